// The type checker over every feature value of the OMG library, and the
// three metadata rules over a generated package of 1,000 metadata usages
// (the library has none). The library
// is built once (analysis done, no validation) on one thread, with its
// standard-library cache; each iteration checks every value once.
// Counters: `values` (or `metadata`) checked per pass, `findings`, and
// `allocs`, the heap allocations of one pass (0 when warm).
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "basic_parser/documents/source_document.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "core_alloc_counter.hpp"
#include "fs/file_url.hpp"
#include "library_build.hpp"
#include "library_texts.hpp"
#include "sema/linker.hpp"
#include "sema/parser.hpp"
#include "sema/pipeline.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.stdlib/cached.hpp"
#include "validation/kernel_rules_iii.hpp"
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
  std::unique_ptr<stdlib::Cached> cache;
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
    // A user package of 1,000 parts with metadata, so that the metadata
    // rules have work (the library itself holds no metadata usages).
    std::string generated = "package MetadataBench { metadata def M { :>> annotatedElement : SysML::PartUsage; "
                            "attribute x : ScalarValues::Integer; } ";
    for (int i = 0; i < 1000; ++i) generated += fmt::format("part p{} {{ @M {{ :>> x = {}; }} }} ", i, i);
    generated += "}";
    shared_text_document_t text = TextDocument::create_mt(TextDocumentData{
        fs::path_to_url("/metadata_bench.sysml"), sysml_language_id(), 1, std::pmr::string(generated), nullptr});
    basic_shared_document_t document = create_shared_document<SharedDocument>(
        source_document_options(text, SourceDocumentOptions{.tier = DocumentTier::Project}));
    attach_text_document(*document.unsafe_get(), std::move(text));
    documents.push_back(std::move(document));

    Executor executor(1);
    Schedule schedule = bench::schedule_library_build(*pipeline, Schedule::make_empty_schedule(), documents,
                                                      BuildState::Built);
    ExecutionResult result = executor.run(std::move(schedule)).get();
    result.rethrow_exception();
    for (const basic_shared_document_t& document : documents) {
      static_cast<void>(index->insert(*document.unsafe_get()));
    }
    cache = std::make_unique<stdlib::Cached>(*index);
    data.cache = cache.get();
    data.index = index;
  }
  ~BuiltLibrary() {
    cache.reset();
    index->clear();
  }

  static BuiltLibrary& instance() {
    static BuiltLibrary library;
    return library;
  }
};

/// Elements of `kinds` in one document.
std::size_t count_elements(const BasicDocument& document, std::initializer_list<Types> kinds) {
  const auto& model = static_cast<const GeneratedDocument&>(document);
  std::size_t n = 0;
  for (const Types kind : kinds) {
    if (model.slot_count(kind) == 0) continue;
    for (const Element& element : model.pool_range(kind)) n += element.is_alive() ? 1 : 0;
  }
  return n;
}

void run_rules(benchmark::State& state, const std::vector<std::string>& codes, std::initializer_list<Types> kinds,
               const char* counted) {
  BuiltLibrary& library = BuiltLibrary::instance();
  if (library.documents.empty()) {
    state.SkipWithError("the library is missing");
    return;
  }
  std::vector<std::shared_ptr<ValidationRule>> rules;
  for (const std::string& code : codes) {
    rules.push_back(library.registry->find(StringID(code)));
    if (rules.back() == nullptr) {
      state.SkipWithError("no such rule");
      return;
    }
  }
  std::size_t elements = 0;
  for (const basic_shared_document_t& shared : library.documents) elements += count_elements(*shared.unsafe_get(), kinds);
  std::pmr::unsynchronized_pool_resource resource;
  Counter counter;
  auto pass = [&] {
    for (const auto& rule : rules) {
      for (const basic_shared_document_t& shared : library.documents) {
        const Ref<BasicDocument> document(*shared.unsafe_get());
        const BasicValidationContext context{rule.get(), ValidationTiming::OnType, document,
                                             ValidationReporter{&counter, &Counter::report}, {},
                                             ErasedRef(library.data), &resource};
        rule->do_validate(context);
      }
    }
  };
  pass();  // warm the per-thread stream states and the pool
  {
    const bench::AllocationCount allocations(state);
    for (auto _ : state) {
      counter.count = 0;
      pass();
    }
  }
  state.counters[counted] = static_cast<double>(elements);
  state.counters["findings"] = static_cast<double>(counter.count);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * elements));
}

void BM_TypeCheckerOverTheLibrary(benchmark::State& state) {
  run_rules(state, {"type-error"}, {Types::FeatureValue}, "values");
}
BENCHMARK(BM_TypeCheckerOverTheLibrary)->Unit(benchmark::kMillisecond);

void BM_MetadataRulesOverTheLibrary(benchmark::State& state) {
  run_rules(state, {"metadata-feature-annotated-element", "metadata-feature-body", "metadata-feature-metaclass"},
            {Types::MetadataFeature, Types::MetadataUsage}, "metadata");
}
BENCHMARK(BM_MetadataRulesOverTheLibrary)->Unit(benchmark::kMillisecond);

/// One pass of each rule of this group alone, for the per-rule figures.
void BM_RuleIIIOverTheLibrary(benchmark::State& state, std::string code) {
  run_rules(state, {code}, {}, "elements");
}

const bool registered = [] {
  const std::vector<std::string> codes{
      "multiplicity-range-bound-result-types", "metadata-feature-annotated-element", "metadata-feature-body",
      "metadata-feature-metaclass", "element-filter-membership-condition-is-boolean",
      "element-filter-membership-condition-is-model-level-evaluable", "annotation-annotating-element",
      "cross-subsetting-crossed-feature", "feature-cross-feature-specialization", "type-error",
      "feature-constant-is-variable", "standard-library-package", "type-specialization", "feature-specialization"};
  for (const std::string& code : codes) {
    benchmark::RegisterBenchmark(("BM_RuleIIIOverTheLibrary/" + code).c_str(), BM_RuleIIIOverTheLibrary, code)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
