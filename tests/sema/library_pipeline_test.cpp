// The OMG library (and the example corpus with it) loaded through an IO
// schedule and built by `make_pipeline` to `Indexed`, then to `Validated`,
// on 8 workers and on 1: no parser diagnostic, and a complete
// standard-library cache after one update.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/linking/basic_linker.hpp"
#include "model_sources.hpp"
#include "sema/pipeline.hpp"
#include "sema/owned_children.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/sexp.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml {
namespace {

namespace sfs = std::filesystem;

using testing::Source;
using testing::add_sources;
using testing::language_of;
using testing::load;
using testing::sources;




/// Types whose supertypes come with the next rules (flow ends, transition
/// triggers and payload parameters) or that no rule gives one.
bool waits(const Element& element) {
  const Types kind = element.type_id();
  if (kind == Types::FlowEnd) return true;
  const Element* owner = element.owner();
  if (owner != nullptr && owner->type_id() == Types::TransitionUsage) return true;
  const Element* membership = element.parent_element();
  if (membership != nullptr && membership->type_id() == Types::TransitionFeatureMembership) return true;
  // Features analysis itself creates under an implied relationship (the
  // chains, crossing and product features of cross features) are finished
  // where they are made and never analysed.
  if (membership != nullptr && membership->is_implied()) return true;
  return false;
}

struct Outcome {
  std::size_t indexed = 0;
  std::vector<std::size_t> parsed;    // sizes of each parser_completed batch
  std::vector<std::size_t> analysed;  // sizes of each sema_completed batch
  std::size_t built = 0;
  std::size_t validated = 0;
  std::size_t completed = 0;  // documents whose run completed
  bool top_level_names = false;
  bool cache_complete = false;
  std::size_t diagnostics = 0;
  std::string first_diagnostic;
  /// The analysis diagnostics, as "url: message", sorted.
  std::vector<std::string> sema;
  /// Reference records left unresolved or failed after analysis.
  std::size_t unresolved = 0;
  std::size_t references = 0;
  /// Diagnostics of the implicit-supertype lookup and internal errors.
  std::size_t implicit_supertype = 0;
  std::size_t internal_error = 0;
  /// What the collector released at the end.
  std::uint64_t unreachable = 0;
  std::uint64_t collected = 0;
  /// Documents whose dump (implied elements included) after the reset
  /// differs from their dump once indexed, before analysis.
  std::size_t reset_differences = 0;
  /// Types that do not reach `Base::Anything` (flow ends, transition
  /// triggers and payload parameters aside), and the first of them.
  std::size_t not_anything = 0;
  std::string first_not_anything;
  /// Implied relationships that are not `resolved`.
  std::size_t unfinished_implied = 0;
  std::string first_reset_difference;
  /// The first reported reference as "file:line:column: message".
  std::string first_unresolved;
};

Outcome build(std::size_t workers, const std::vector<Source>& files, bool check_reset = false) {
  Executor executor(workers);
  std::vector<basic_shared_document_t> documents = load(executor, files);
  EXPECT_EQ(documents.size(), files.size());
  PipelineOptions options;
  auto pipeline = make_pipeline(options);
  Outcome outcome;
  auto parsed = pipeline->parser_completed()->connect(
      [&](std::span<const basic_shared_document_t> batch) { outcome.parsed.push_back(batch.size()); });
  auto analysed = pipeline->sema_completed()->connect(
      [&](std::span<const basic_shared_document_t> batch) { outcome.analysed.push_back(batch.size()); });
  auto count = [&](BuildState state) {
    return static_cast<std::size_t>(std::ranges::count_if(
        documents, [state](const basic_shared_document_t& d) { return d.unsafe_get()->build_state() == state; }));
  };
  ScheduleDocuments request;
  request.documents = documents;
  auto run = [&](ScheduleOptions schedule_options) {
    auto schedule = pipeline->schedule(request, std::move(schedule_options));
    EXPECT_TRUE(schedule.has_value());
    ExecutionResult result = executor.run(std::move(*schedule)).get();
    EXPECT_FALSE(result.exception);
    return result;
  };

  ScheduleOptions to_indexed;
  to_indexed.cutoff = BuildState::Indexed;
  ExecutionResult indexed = run(std::move(to_indexed));
  outcome.indexed = count(BuildState::Indexed);
  for (const DiagnosticResults& diagnostics : indexed.diagnostics) {
    outcome.diagnostics += diagnostics.parser.size();
    if (outcome.first_diagnostic.empty() && !diagnostics.parser.empty()) {
      outcome.first_diagnostic = diagnostics.parser.front().message;
    }
  }
  std::vector<std::string> dumps;
  if (check_reset) {
    for (const basic_shared_document_t& d : documents) {
      const Element* root = static_cast<SysMLDocument&>(*d.unsafe_get()).root_if_any();
      dumps.push_back(root != nullptr ? sexp(*root) : std::string());
    }
  }
  outcome.top_level_names = options.static_index->first(StringID("Base")).has_value() &&
                            options.static_index->first(StringID("SysML")).has_value();

  // Then on: the library is not validated by default, only analysed.
  ExecutionResult built = run(ScheduleOptions{});
  outcome.built = count(BuildState::Built);
  for (std::size_t i = 0; i < built.diagnostics.size(); ++i) {
    for (const Diagnostic& d : built.diagnostics[i].sema) {
      const std::string_view code = code_text(d.code);
      if (code == "implicit-supertype") {
        ++outcome.implicit_supertype;
      } else if (code == "internal-error") {
        ++outcome.internal_error;
      } else {
        outcome.sema.push_back(d.message);
        if (outcome.first_unresolved.empty() && i < documents.size()) {
          const auto& start = d.segment.range.start;
          outcome.first_unresolved = fmt::format("{}:{}:{}: {}", documents[i].unsafe_get()->url().buffer(),
                                                 start.line + 1, start.character + 1, d.message);
        }
      }
    }
  }
  std::ranges::sort(outcome.sema);
  if (std::getenv("VORLAN_DUMP_SEMA") != nullptr) {
    for (std::size_t i = 0; i < built.diagnostics.size(); ++i) {
      for (const Diagnostic& d : built.diagnostics[i].sema) std::fprintf(stderr, "SEMA %zu %s\n", i, d.message.c_str());
    }
  }
  for (const basic_shared_document_t& d : documents) {
    const ParseResult* parsed = d.unsafe_get()->parse_result();
    if (parsed == nullptr) continue;
    for (const ReferenceRecord& record : parsed->references) {
      ++outcome.references;
      if (reference_state(record) != ReferenceState::resolved) ++outcome.unresolved;
    }
  }
  outcome.cache_complete = options.lib->read()->all_complete();
  if (const auto anything = options.lib->read()->anything()) {
    for (const basic_shared_document_t& d : documents) {
      Element* root = static_cast<SysMLDocument&>(*d.unsafe_get()).root_if_any();
      std::vector<Element*> pending{root};
      while (!pending.empty()) {
        Element* element = pending.back();
        pending.pop_back();
        if (element == nullptr) continue;
        // Implied elements that are no relationships (the ends and members
        // a shorthand leaves out) are analysed like written ones.
        if (element->is_implied() && class_kinds::Relationship.contains(element->type_id()) &&
            element->sema_state() != std::to_underlying(SemaState::resolved)) {
          ++outcome.unfinished_implied;
        }
        if (class_kinds::Type.contains(element->type_id()) && element != anything.get_ptr() && !waits(*element) &&
            !static_cast<const Type&>(*element).specializes(*anything)) {
          if (outcome.not_anything++ == 0) outcome.first_not_anything = fmt::format("{}", element->path());
        }
        OwnedChildren children(*element, pending);
        (void)element->visit_children(children);
      }
    }
  }
  ScheduleOptions library_too;
  library_too.validation_tier = DocumentTier::StandardLibrary;
  static_cast<void>(run(std::move(library_too)));
  outcome.validated = count(BuildState::Validated);
  outcome.completed = static_cast<std::size_t>(std::ranges::count_if(documents, [](const basic_shared_document_t& d) {
    return d.unsafe_get()->document_state() == DocumentState::Completed;
  }));
  if (check_reset) {
    // What analysis added goes again: every dump is the one made before it.
    Linker linker(options.static_index);
    for (std::size_t i = 0; i < documents.size(); ++i) {
      auto& model = static_cast<SysMLDocument&>(*documents[i].unsafe_get());
      reset_all_references(model, linker, [](const UnexpectedDifferentReference&) {});
      const Element* root = model.root_if_any();
      if ((root != nullptr ? sexp(*root) : std::string()) != dumps[i]) {
        if (outcome.reset_differences++ == 0) outcome.first_reset_difference = model.url().buffer();
      }
    }
  }
  // The linked documents hold each other; once the results, the pipeline
  // and its caches are gone, the collector must release every one of them.
  indexed = ExecutionResult{};
  built = ExecutionResult{};
  parsed->disconnect();
  analysed->disconnect();
  pipeline.reset();
  options = PipelineOptions{};
  const GCStats collected = collect_documents(std::move(documents), executor);
  outcome.collected = collected.collected;
  outcome.unreachable = collected.unreachable;
  return outcome;
}

const sfs::path shared_dir(VORLAN_SHARED_DIR);

void expect_library_build(std::size_t workers) {
  const std::vector<Source> library = sources(shared_dir / "sysml.library", DocumentTier::StandardLibrary);
  ASSERT_EQ(library.size(), 94U);
  // Paths with spaces load like any other.
  ASSERT_TRUE(std::ranges::any_of(library, [](const Source& s) { return s.path.string().find(' ') != std::string::npos; }));
  const Outcome outcome = build(workers, library);
  EXPECT_EQ(outcome.indexed, 94U);
  EXPECT_EQ(outcome.parsed, (std::vector<std::size_t>{94}));
  EXPECT_TRUE(outcome.top_level_names);
  EXPECT_EQ(outcome.analysed, (std::vector<std::size_t>{94}));
  EXPECT_EQ(outcome.built, 94U);
  EXPECT_EQ(outcome.validated, 94U);
  EXPECT_EQ(outcome.completed, 94U);
  EXPECT_EQ(outcome.diagnostics, 0U) << "the first: " << outcome.first_diagnostic;
  EXPECT_TRUE(outcome.cache_complete);
  // The library provides every implicit supertype it needs itself.
  EXPECT_EQ(outcome.implicit_supertype, 0U);
  EXPECT_EQ(outcome.internal_error, 0U);
  EXPECT_EQ(outcome.unfinished_implied, 0U);
  // Every type reaches `Base::Anything` through its (implied) supertypes.
  EXPECT_EQ(outcome.not_anything, 0U) << "the first: " << outcome.first_not_anything;
  EXPECT_EQ(outcome.unreachable, library.size());
  EXPECT_EQ(outcome.collected, library.size());
  // Every record is resolved or reported: a failed one carries exactly one
  // diagnostic, so there are at least as many diagnostics as failures of
  // records that have segments.
  std::printf("library on %zu workers: %zu of %zu references left unresolved, %zu analysis diagnostics\n", workers,
              outcome.unresolved, outcome.references, outcome.sema.size());
  EXPECT_EQ(outcome.unresolved, outcome.sema.size()) << "a failed reference is reported exactly once";
  EXPECT_EQ(outcome.unresolved, 0U) << "the first: " << outcome.first_unresolved;
  static std::vector<std::string> first_run;
  if (first_run.empty()) {
    first_run = outcome.sema;
  } else {
    EXPECT_EQ(outcome.sema, first_run) << "the sorted diagnostics differ between worker counts";
  }
}

TEST(LibraryPipeline, TheLibraryIsBuiltOnEightWorkers) { expect_library_build(8); }
TEST(LibraryPipeline, TheLibraryIsBuiltOnOneWorker) { expect_library_build(1); }

TEST(LibraryPipeline, TheResetLeavesEachLibraryDocumentAsItWasBeforeAnalysis) {
  const std::vector<Source> library = sources(shared_dir / "sysml.library", DocumentTier::StandardLibrary);
  const Outcome outcome = build(4, library, true);
  EXPECT_EQ(outcome.built, library.size());
  EXPECT_EQ(outcome.reset_differences, 0U) << "the first: " << outcome.first_reset_difference;
}

TEST(LibraryPipeline, TheCorpusIsBuiltWithTheLibrary) {
  std::vector<Source> files = sources(shared_dir / "sysml.library", DocumentTier::StandardLibrary);
  const std::vector<Source> corpus = sources(shared_dir / "corpus", DocumentTier::Project);
  ASSERT_EQ(corpus.size(), 214U);
  files.insert(files.end(), corpus.begin(), corpus.end());
  const Outcome outcome = build(8, files);
  EXPECT_EQ(outcome.indexed, files.size());
  EXPECT_EQ(outcome.parsed, (std::vector<std::size_t>{files.size()}));
  EXPECT_EQ(outcome.analysed, (std::vector<std::size_t>{files.size()}));
  EXPECT_EQ(outcome.validated, files.size());
  EXPECT_EQ(outcome.diagnostics, 0U) << "the first: " << outcome.first_diagnostic;
  EXPECT_TRUE(outcome.cache_complete);
  EXPECT_EQ(outcome.internal_error, 0U);
  std::printf("library and corpus: %zu of %zu references left unresolved, %zu implicit-supertype diagnostics\n",
              outcome.unresolved, outcome.references, outcome.implicit_supertype);
  // Left: members redefined in the bodies of user-keyword metadata usages
  // (their supertypes come from semantic metadata, which the null
  // evaluator of this build does not evaluate) and of a metadata feature.
  EXPECT_LE(outcome.unresolved, 6U) << "the first: " << outcome.first_unresolved;
}

}  // namespace
}  // namespace vorlan::sysml
