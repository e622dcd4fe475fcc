// The per-kind semantic rules over 10^4 part usages of one part definition
// (each a composite part of an item: the role subitem, the library feature
// `Items::Item::subparts`), against a small library: every pass removes what
// the previous one implied and applies the rules again. Counters:
// "allocs", heap allocations per pass (none once the pools hold the freed
// relationships and the heritage rows keep their room), and the time per
// element through items processed.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_alloc_counter.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/text_build.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/type.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

constexpr int usage_count = 10000;

void discard(void*, std::uint32_t, DiagnosticArgs&&, fmt::string_view, fmt::format_args) {}

void BM_ApplySemanticsToPartUsages(benchmark::State& state) {
  auto index = std::make_shared<SysMLStaticIndex>();
  const TextBuildResult library = build_document_from_text(
      "package Base { abstract classifier Anything; abstract feature things; }\n"
      "package Occurrences { class Occurrence; }\n"
      "package Objects { struct Object; feature objects : Object; }\n"
      "package Items { item def Item { part subparts : Parts::Part; } item items : Item; }\n"
      "package Parts { part def Part :> Items::Item; part parts : Part :> Items::items; }\n",
      TextBuildOptions{false, DocumentTier::StandardLibrary, index, nullptr});
  const GenericRelatedElements& top = static_cast<const Namespace*>(library.document->root_if_any())->children_list();
  for (std::size_t i = 0; i < top.size(); ++i) {
    auto* membership = static_cast<Membership*>(top.relationships()[i]);
    if (const auto name = membership->member_name()) (void)index->insert(*name, NodeRef<BasicAstNode>(*membership));
  }
  const stdlib::Cached cache(*index);

  std::string text = "part def D {\n";
  for (int i = 0; i < usage_count; ++i) text += fmt::format("  part u{};\n", i);
  text += "}\n";
  const TextBuildResult model =
      build_document_from_text(text, TextBuildOptions{false, DocumentTier::Project, index, &cache});
  std::vector<Type*> usages;
  const GenericRelatedElements& body =
      static_cast<const Namespace*>(static_cast<const Namespace*>(model.document->root_if_any())
                                        ->children_list()
                                        .elements()[0])
          ->children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (Element* e = body.elements()[i]; e != nullptr && e->type_id() == Types::PartUsage) {
      usages.push_back(static_cast<Type*>(e));
    }
  }
  sysml::Linker linker(index);
  const SemaContext context{linker, cache, SemaReporter{nullptr, &discard}};
  const sema::RuleContext rules{context, 0};
  auto pass = [&] {
    for (Type* usage : usages) {
      sema::remove_implied_relationships(*usage);
      sema::apply_semantics(*usage, rules);
    }
  };
  pass();  // warm: the pools hold the freed slots from here on
  std::size_t implied = 0;
  {
    const bench::AllocationCount allocations(state);
    for (auto _ : state) pass();
  }
  for (const Type* usage : usages) {
    const GenericRelatedElements& heritage = usage->heritage_list();
    for (std::size_t i = 0; i < heritage.size(); ++i) implied += heritage.relationships()[i]->is_implied() ? 1 : 0;
  }
  if (implied != usages.size()) state.SkipWithError("every usage should subset Items::Item::subparts once");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(usages.size()));
}
BENCHMARK(BM_ApplySemanticsToPartUsages)->Unit(benchmark::kMillisecond);

}  // namespace
