// Each KerML rule on names, types, feature chains, redefinitions and
// subsettings run alone over the whole OMG library, built once (analysis
// done, no validation) on one thread: the time of one pass of one rule
// over every library document. Counter `findings`: what the rule reports.
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/documents/source_document.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "fs/file_url.hpp"
#include "library_build.hpp"
#include "library_texts.hpp"
#include "sema/linker.hpp"
#include "sema/parser.hpp"
#include "sema/pipeline.hpp"
#include "validation/registration.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

struct Counter {
  std::size_t count = 0;
  static void report(void* context, const Ref<BasicDocument>&, DiagnosticArgs&&, fmt::string_view,
                     fmt::format_args) {
    ++static_cast<Counter*>(context)->count;
  }
};

/// The library built once for every benchmark of this file.
struct BuiltLibrary {
  std::shared_ptr<Pipeline> pipeline = make_pipeline(PipelineOptions{});
  std::vector<basic_shared_document_t> documents;
  std::shared_ptr<SysMLStaticIndex> index = std::make_shared<SysMLStaticIndex>();
  ValidationData data;
  std::shared_ptr<ValidationRegistry> registry = make_kerml_registry_st(nullptr);

  BuiltLibrary() {
    for (const bench::LibraryText& entry : bench::library_texts()) {
      const StringID language = entry.is_sysml() ? sysml_language_id() : kerml_language_id();
      shared_text_document_t text = TextDocument::create_mt(
          TextDocumentData{fs::path_to_url(entry.path), language, 1, std::pmr::string(entry.text), nullptr});
      basic_shared_document_t document = create_shared_document<SharedDocument>(
          source_document_options(text, SourceDocumentOptions{.tier = DocumentTier::StandardLibrary}));
      attach_text_document(*document.unsafe_get(), std::move(text));
      documents.push_back(std::move(document));
    }
    Executor executor(1);
    Schedule schedule = bench::schedule_library_build(*pipeline, Schedule::make_empty_schedule(), documents,
                                                      BuildState::Built);
    ExecutionResult result = executor.run(std::move(schedule)).get();
    result.rethrow_exception();
    for (const basic_shared_document_t& document : documents) {
      static_cast<void>(index->insert(*document.unsafe_get()));
    }
    data.index = index;
  }
  ~BuiltLibrary() { index->clear(); }

  static BuiltLibrary& instance() {
    static BuiltLibrary library;
    return library;
  }
};

void BM_RuleOverTheLibrary(benchmark::State& state, std::string code) {
  BuiltLibrary& library = BuiltLibrary::instance();
  if (library.documents.empty()) {
    state.SkipWithError("the library is missing");
    return;
  }
  const std::shared_ptr<ValidationRule> rule = library.registry->find(StringID(code));
  if (rule == nullptr) {
    state.SkipWithError("no such rule");
    return;
  }
  std::pmr::unsynchronized_pool_resource resource;
  Counter counter;
  for (auto _ : state) {
    counter.count = 0;
    for (const basic_shared_document_t& shared : library.documents) {
      const Ref<BasicDocument> document(*shared.unsafe_get());
      const BasicValidationContext context{rule.get(), ValidationTiming::OnType, document,
                                           ValidationReporter{&counter, &Counter::report}, {},
                                           ErasedRef(library.data), &resource};
      rule->do_validate(context);
    }
  }
  state.counters["findings"] = static_cast<double>(counter.count);
}

const bool registered = [] {
  const std::vector<std::string> codes{
      "global-namespace-distinguishability",   "namespace-distinguishability",
      "specialization-specific-not-conjugated", "type-at-most-one-conjugator",
      "type-differencing-types-not-self",      "type-intersecting-types-not-self",
      "type-owned-differencing-not-one",       "type-owned-intersecting-not-one",
      "type-owned-multiplicity",               "type-owned-unioning-not-one",
      "type-unioning-types-not-self",          "classifier-multiplicity-domain",
      "feature-chaining-feature-conformance",  "feature-chaining-feature-not-one",
      "feature-chaining-features-not-self",    "feature-multiplicity-domain",
      "feature-owned-reference-subsetting",    "redefinition-direction-conformance",
      "redefinition-featuring-types",          "subsetting-featuring-types",
      "subsetting-uniqueness-conformance",     "feature-chain-expression-conformance",
      "feature-reference-expression-referent-is-feature"};
  for (const std::string& code : codes) {
    benchmark::RegisterBenchmark(("BM_RuleOverTheLibrary/" + code).c_str(), BM_RuleOverTheLibrary, code)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
