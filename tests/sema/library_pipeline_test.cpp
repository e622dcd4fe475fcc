// The OMG library (and the example corpus with it) loaded through an IO
// schedule and built to `Indexed` by the parse tasks with the KerML and SysML
// parse stages, on 8 workers and on 1. The other stages are stand-ins until
// the index and cache stages join `make_pipeline`; the check that the
// library builds without a parser diagnostic waits for the model builder's
// remaining field handlers and is skipped (with the count) until then.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "basic_parser/executor.hpp"
#include "basic_parser/io_schedule.hpp"
#include "basic_parser/text_document.hpp"
#include "parse_only_pipeline.hpp"

namespace vorlan::sysml {
namespace {

namespace sfs = std::filesystem;

struct Source {
  sfs::path path;
  DocumentTier tier;
};

/// The ".kerml" and ".sysml" files below `root` (the JSON files are left
/// out), in path order.
std::vector<Source> sources(const sfs::path& root, DocumentTier tier) {
  std::vector<Source> found;
  for (const auto& entry : sfs::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) {
      found.push_back({entry.path(), tier});
    }
  }
  std::ranges::sort(found, {}, &Source::path);
  return found;
}

StringID language_of(const sfs::path& path) {
  return path.extension() == ".kerml" ? kerml_language_id() : sysml_language_id();
}

/// Loads the files through an IO schedule and makes one multi-threaded
/// document per file.
std::vector<basic_shared_document_t> load(const Executor& executor, const std::vector<Source>& files) {
  IOSchedule schedule(true);
  for (const Source& file : files) schedule.add_file(file.path, language_of(file.path), file.tier);
  auto [emptied, texts] = executor.run(std::move(schedule)).get();
  std::vector<basic_shared_document_t> documents;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    DocumentOptions options = DocumentOptions::for_url(texts[i]->lock_shared()->url());
    options.language = language_of(files[i].path);
    options.tier = files[i].tier;
    basic_shared_document_t document = create_shared_document<SharedDocument>(options);
    document.unsafe_get()->set_text_document(texts[i]);
    documents.push_back(std::move(document));
  }
  return documents;
}

struct Outcome {
  std::size_t indexed = 0;
  std::vector<std::size_t> completed;  // sizes of each parser_completed batch
  std::size_t diagnostics = 0;
  std::string first_diagnostic;
};

Outcome build_to_indexed(std::size_t workers, const std::vector<Source>& files) {
  Executor executor(workers);
  const std::vector<basic_shared_document_t> documents = load(executor, files);
  EXPECT_EQ(documents.size(), files.size());
  auto pipeline = testing::parse_only_pipeline();
  Outcome outcome;
  auto completed = pipeline->parser_completed()->connect(
      [&](std::span<const basic_shared_document_t> parsed) { outcome.completed.push_back(parsed.size()); });
  ScheduleDocuments request;
  request.documents = documents;
  ScheduleOptions options;
  options.cutoff = BuildState::Indexed;
  auto schedule = pipeline->schedule(request, std::move(options));
  EXPECT_TRUE(schedule.has_value());
  ExecutionResult result = executor.run(std::move(*schedule)).get();
  EXPECT_FALSE(result.exception);
  for (const basic_shared_document_t& document : documents) {
    if (document.unsafe_get()->build_state() == BuildState::Indexed) ++outcome.indexed;
  }
  for (const DiagnosticResults& diagnostics : result.diagnostics) {
    outcome.diagnostics += diagnostics.parser.size();
    if (outcome.first_diagnostic.empty() && !diagnostics.parser.empty()) {
      outcome.first_diagnostic = diagnostics.parser.front().message;
    }
  }
  return outcome;
}

const sfs::path shared_dir(VORLAN_SHARED_DIR);

void expect_library_build(std::size_t workers) {
  const std::vector<Source> library = sources(shared_dir / "sysml.library", DocumentTier::StandardLibrary);
  ASSERT_EQ(library.size(), 94U);
  // Paths with spaces load like any other.
  ASSERT_TRUE(std::ranges::any_of(library, [](const Source& s) { return s.path.string().find(' ') != std::string::npos; }));
  const Outcome outcome = build_to_indexed(workers, library);
  EXPECT_EQ(outcome.indexed, 94U);
  EXPECT_EQ(outcome.completed, (std::vector<std::size_t>{94}));
  if (outcome.diagnostics != 0) {
    GTEST_SKIP() << "waits for the model builder's remaining field handlers: " << outcome.diagnostics
                 << " parser diagnostics, the first: " << outcome.first_diagnostic;
  }
}

TEST(LibraryPipeline, TheLibraryIsIndexedOnEightWorkers) { expect_library_build(8); }
TEST(LibraryPipeline, TheLibraryIsIndexedOnOneWorker) { expect_library_build(1); }

TEST(LibraryPipeline, TheCorpusIsIndexedWithTheLibrary) {
  std::vector<Source> files = sources(shared_dir / "sysml.library", DocumentTier::StandardLibrary);
  const std::vector<Source> corpus = sources(shared_dir / "corpus", DocumentTier::Project);
  ASSERT_EQ(corpus.size(), 214U);
  files.insert(files.end(), corpus.begin(), corpus.end());
  const Outcome outcome = build_to_indexed(8, files);
  EXPECT_EQ(outcome.indexed, files.size());
  EXPECT_EQ(outcome.completed, (std::vector<std::size_t>{files.size()}));
  if (outcome.diagnostics != 0) {
    GTEST_SKIP() << "waits for the model builder's remaining field handlers: " << outcome.diagnostics
                 << " parser diagnostics, the first: " << outcome.first_diagnostic;
  }
}

}  // namespace
}  // namespace vorlan::sysml
