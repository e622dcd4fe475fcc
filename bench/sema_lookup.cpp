// One name looked up through 5 enclosing scopes, 10 supertypes and 100
// imports before it is found at the root: the linker's first-segment
// resolution of a typing, repeated on a warm linker. Counter "allocs": heap
// allocations per lookup (none once the query's storage and the per-thread
// streams are warm).
#include <string>

#include <benchmark/benchmark.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "core_alloc_counter.hpp"
#include "sema/linker.hpp"
#include "sysml.parser/build_model.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

std::string lookup_model() {
  std::string text = "part def Target;\n";
  for (int i = 0; i < 100; ++i) text += fmt::format("package I{} {{ part def N{}; }}\n", i, i);
  text += "package P1 { package P2 { package P3 { package P4 {\n";
  for (int i = 0; i < 100; ++i) text += fmt::format("  import I{}::*;\n", i);
  text += "  part def S0;\n";
  for (int i = 1; i < 10; ++i) text += fmt::format("  part def S{} :> S{};\n", i, i - 1);
  text += "  part def T :> S9 { part x : Target; }\n";
  text += "} } } }\n";
  return text;
}

void discard(void*, std::uint32_t, DiagnosticArgs&&, fmt::string_view, fmt::format_args) {}

void BM_LookupThroughScopesSupertypesAndImports(benchmark::State& state) {
  SourceFileBuildOptions options;
  options.reporter = discarding_reporter();
  SharedModelDocument shared = build_model_from_text(lookup_model(), false, options);
  auto& document = static_cast<SysMLDocument&>(*shared.unsafe_get());
  // Resolve every name once (the supertypes and imports must be set), then
  // time the typing's first segment alone.
  auto index = std::make_shared<SysMLStaticIndex>();
  sysml::Linker linker(index);
  const LinkReporter reporter{nullptr, &discard};
  linker.resolve_references(reporter, document, nullptr);
  std::uint32_t target_reference = 0;
  const ParseResult& parsed = *document.parse_result();
  for (std::uint32_t i = 0; i < parsed.references.size(); ++i) {
    const ReferenceRecord& record = parsed.references[i];
    if (record.end_segment > record.first_segment && parsed.segments[record.first_segment].name.view() == "Target") {
      target_reference = i;
    }
  }
  const ReferenceRecord& record = parsed.references[target_reference];
  const SegmentKey key{parsed.segments[record.first_segment].name, target_reference, record.first_segment};
  for (int warm = 0; warm < 3; ++warm) (void)linker.resolve_first_segment(reporter, {record.scope_kind, record.scope}, key);
  bool found = true;
  {
    const bench::AllocationCount allocations(state);
    for (auto _ : state) {
      const auto result = linker.resolve_first_segment(reporter, {record.scope_kind, record.scope}, key);
      found = found && result.has_value();
      benchmark::DoNotOptimize(result);
    }
  }
  if (!found) state.SkipWithError("the name was not found");
}
BENCHMARK(BM_LookupThroughScopesSupertypesAndImports);

}  // namespace
