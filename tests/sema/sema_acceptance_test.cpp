// Acceptance of analysis over OMG models:
// - SemaGolden: twelve corpus files linked against the library; per file
//   the resolved references, the whole analysis (implied relationships
//   included) and the sorted analysis diagnostics, the same on 1 and on 8
//   workers, compared with the files kept in `tests/sema/goldens/`.
//   VORLAN_UPDATE_GOLDENS=1 rewrites them instead (review the diff).
// - SemaRoundTrip: for every library and corpus document, the reset gives
//   back the model the builder made (dump and live elements per kind),
//   state `Indexed`, without a complaint; analysing again gives the first
//   analysis's dumps and diagnostics.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "model_sources.hpp"
#include "sema/pipeline.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/sexp.hpp"

namespace vorlan::sysml {
namespace {

namespace sfs = std::filesystem;

const sfs::path shared_dir(VORLAN_SHARED_DIR);

struct Golden {
  const char* name;
  const char* path;  // below the corpus
};

constexpr std::array<Golden, 12> goldens{{
    {"kerml_scoping", "kerml/Simple Tests/Scoping.kerml"},
    {"kerml_circular", "kerml/Simple Tests/Circular.kerml"},
    {"kerml_redefinition", "kerml/Simple Tests/Redefinition.kerml"},
    {"kerml_imports", "kerml/Simple Tests/Imports.kerml"},
    {"kerml_filtering", "kerml/Simple Tests/Filtering.kerml"},
    {"kerml_vehicle_usages", "kerml/Vehicle Example/VehicleUsages.kerml"},
    {"sysml_redefinition_example", "sysml/training/05. Redefinition/Redefinition Example.sysml"},
    {"sysml_flow_usage_example", "sysml/training/13. Flows/Flow Usage Example.sysml"},
    {"sysml_transition_actions", "sysml/training/25. Transitions/Transition Actions.sysml"},
    {"sysml_variation_usages", "sysml/training/36. Variability/Variation Usages.sysml"},
    {"sysml_filtering_example_2", "sysml/training/40. Filtering/Filtering Example-2.sysml"},
    {"sysml_semantic_metadata_example", "sysml/training/41. Language Extension/Semantic Metadata Example.sysml"},
}};

using testing::Source;
using testing::add_sources;
using testing::language_of;
using testing::load;
using testing::sources;




SysMLDocument& model(const basic_shared_document_t& document) {
  return static_cast<SysMLDocument&>(*document.unsafe_get());
}

std::string dump(const SysMLDocument& document, SexpOptions options) {
  const Element* root = const_cast<SysMLDocument&>(document).root_if_any();
  return root != nullptr ? sexp(*root, options) : std::string();
}

/// The diagnostics as "line:column: code: message" lines, sorted.
std::string diagnostics_text(const std::vector<Diagnostic>& diagnostics) {
  std::vector<std::string> lines;
  for (const Diagnostic& d : diagnostics) {
    lines.push_back(fmt::format("{}:{}: {} {}: {}", d.segment.range.start.line + 1, d.segment.range.start.character + 1,
                                d.severity == DiagnosticSeverity::Error ? "error" : "warning", code_text(d.code),
                                d.message));
  }
  std::ranges::sort(lines);
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

/// Live elements per kind.
std::vector<std::size_t> live_counts(SysMLDocument& document) {
  std::vector<std::size_t> counts(kind_count, 0);
  for (std::size_t kind = 0; kind < kind_count; ++kind) {
    document.for_each_live(static_cast<Types>(kind), [&](Element&) { ++counts[kind]; });
  }
  return counts;
}

/// A pipeline over a set of documents, built to `Built`.
struct Build {
  Executor executor;
  std::vector<basic_shared_document_t> documents;
  PipelineOptions options;
  std::shared_ptr<Pipeline> pipeline = make_pipeline(options);

  Build(std::size_t workers, const std::vector<Source>& files) : executor(workers), documents(load(executor, files)) {}
  ~Build() {
    pipeline.reset();
    options = PipelineOptions{};
    (void)collect_documents(std::move(documents), executor);
  }
  Build(const Build&) = delete;
  Build& operator=(const Build&) = delete;

  ExecutionResult run(BuildState cutoff) {
    ScheduleDocuments request;
    request.documents = documents;
    ScheduleOptions schedule_options;
    schedule_options.cutoff = cutoff;
    auto schedule = pipeline->schedule(request, std::move(schedule_options));
    EXPECT_TRUE(schedule.has_value());
    ExecutionResult result = executor.run(std::move(*schedule)).get();
    EXPECT_FALSE(result.exception);
    return result;
  }
};

std::vector<Source> golden_sources() {
  std::vector<Source> files;
  add_sources(shared_dir / "sysml.library", DocumentTier::StandardLibrary, files);
  // Whole folders: the golden files import their neighbours.
  std::vector<sfs::path> folders;
  for (const Golden& golden : goldens) {
    const sfs::path folder = (shared_dir / "corpus" / golden.path).parent_path();
    if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
  }
  for (const sfs::path& folder : folders) add_sources(folder, DocumentTier::Project, files);
  return files;
}

/// The golden text of each golden file, built on `workers` workers.
std::map<std::string, std::string> golden_texts(std::size_t workers) {
  const std::vector<Source> files = golden_sources();
  Build build(workers, files);
  const ExecutionResult result = build.run(BuildState::Built);
  std::map<std::string, std::string> out;
  for (const Golden& golden : goldens) {
    const sfs::path path = shared_dir / "corpus" / golden.path;
    const auto it = std::ranges::find(files, path, &Source::path);
    if (it == files.end()) continue;
    const auto i = static_cast<std::size_t>(it - files.begin());
    const SysMLDocument& document = model(build.documents[i]);
    std::string text = fmt::format(";; {}\n;; resolved references\n", golden.path);
    text += dump(document, SexpOptions{2, false, true}) + "\n;; analysis\n";
    text += dump(document, SexpOptions{2, true, true}) + "\n;; diagnostics\n";
    text += i < result.diagnostics.size() ? diagnostics_text(result.diagnostics[i].sema) : std::string();
    out.emplace(golden.name, std::move(text));
  }
  return out;
}

std::string read(const sfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(SemaGolden, TwelveCorpusFilesLinkAsKept) {
  if (!sfs::exists(shared_dir / "corpus")) GTEST_SKIP() << "no corpus";
  const std::map<std::string, std::string> one = golden_texts(1);
  const std::map<std::string, std::string> eight = golden_texts(8);
  ASSERT_EQ(one.size(), goldens.size());
  const sfs::path kept_dir = sfs::path(VORLAN_SOURCE_DIR) / "tests/sema/goldens";
  const char* update = std::getenv("VORLAN_UPDATE_GOLDENS");
  const bool rewrite = update != nullptr && std::string_view(update) == "1";
  for (const auto& [name, text] : one) {
    SCOPED_TRACE(name);
    EXPECT_EQ(text, eight.at(name)) << "1 and 8 workers differ";
    const sfs::path kept = kept_dir / (name + ".sexp");
    if (rewrite) {
      sfs::create_directories(kept_dir);
      std::ofstream(kept, std::ios::binary) << text;
      continue;
    }
    ASSERT_TRUE(sfs::exists(kept)) << kept << " is missing: run with VORLAN_UPDATE_GOLDENS=1";
    EXPECT_EQ(text, read(kept));
  }
}

TEST(SemaRoundTrip, TheResetGivesBackTheBuiltModelAndAnotherAnalysisTheSameResult) {
  std::vector<Source> files;
  add_sources(shared_dir / "sysml.library", DocumentTier::StandardLibrary, files);
  if (sfs::exists(shared_dir / "corpus")) add_sources(shared_dir / "corpus", DocumentTier::Project, files);
  Build build(8, files);
  const SexpOptions all{2, true, true};

  (void)build.run(BuildState::Indexed);
  std::vector<std::string> indexed_dumps;
  std::vector<std::vector<std::size_t>> indexed_counts;
  for (const basic_shared_document_t& document : build.documents) {
    indexed_dumps.push_back(dump(model(document), all));
    indexed_counts.push_back(live_counts(model(document)));
  }

  const ExecutionResult first = build.run(BuildState::Built);
  std::vector<std::string> analysed_dumps;
  std::vector<std::string> analysed_diagnostics;
  for (std::size_t i = 0; i < build.documents.size(); ++i) {
    analysed_dumps.push_back(dump(model(build.documents[i]), all));
    analysed_diagnostics.push_back(i < first.diagnostics.size() ? diagnostics_text(first.diagnostics[i].sema) : "");
  }

  Linker linker(build.options.static_index);
  std::size_t complaints = 0;
  std::size_t dump_differences = 0;
  std::size_t count_differences = 0;
  for (std::size_t i = 0; i < build.documents.size(); ++i) {
    SysMLDocument& document = model(build.documents[i]);
    reset_all_references(document, linker, [&](const UnexpectedDifferentReference&) { ++complaints; });
    document.set_build_state(BuildState::Indexed);
    const std::string url(document.url().buffer());
    if (dump(document, all) != indexed_dumps[i]) {
      ++dump_differences;
      ADD_FAILURE() << url << ": the reset left another dump";
    }
    if (live_counts(document) != indexed_counts[i]) {
      ++count_differences;
      ADD_FAILURE() << url << ": the reset left other live elements";
    }
    if (dump_differences + count_differences > 5) break;
  }
  EXPECT_EQ(complaints, 0u);
  ASSERT_EQ(dump_differences + count_differences, 0u);

  const ExecutionResult second = build.run(BuildState::Built);
  std::size_t differences = 0;
  for (std::size_t i = 0; i < build.documents.size() && differences < 5; ++i) {
    const std::string url(model(build.documents[i]).url().buffer());
    if (dump(model(build.documents[i]), all) != analysed_dumps[i]) {
      ++differences;
      ADD_FAILURE() << url << ": another analysis dump";
    }
    const std::string again = i < second.diagnostics.size() ? diagnostics_text(second.diagnostics[i].sema) : "";
    if (again != analysed_diagnostics[i]) {
      ++differences;
      ADD_FAILURE() << url << ": other diagnostics";
    }
  }
}

}  // namespace
}  // namespace vorlan::sysml
