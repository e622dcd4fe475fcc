#include "snippet_harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>
#include <utility>

#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "fs/file_url.hpp"
#include "sema/pipeline.hpp"
#include "validation/registration.hpp"

namespace vorlan::sysml::testing {

namespace {

namespace sfs = std::filesystem;

std::string read_file(const sfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

StringID language_id(Lang lang) { return lang == Lang::KerML ? kerml_language_id() : sysml_language_id(); }

/// A document with its text.
basic_shared_document_t make_document(const boost::urls::url& url, Lang lang, DocumentTier tier,
                                      const std::string& text) {
  DocumentOptions options = DocumentOptions::for_url(url);
  options.language = language_id(lang);
  options.tier = tier;
  basic_shared_document_t document = create_shared_document<SharedDocument>(options);
  document.unsafe_get()->set_text_document(
      TextDocument::create_mt(TextDocumentData{url, options.language, 1, std::pmr::string(text), nullptr}));
  return document;
}

/// The process's library, its texts, and one pipeline per lint section
/// asked for (all sharing the library's index and cache).
class World {
 public:
  static World& instance() {
    static World world;
    return world;
  }

  std::shared_ptr<Pipeline> pipeline(const std::optional<conf::Lint>& lint) {
    for (auto& [key, pipeline] : pipelines_) {
      if (key == lint) return pipeline;
    }
    PipelineOptions options = base_;
    add_validation_rules(options, lint ? &*lint : nullptr);
    pipelines_.emplace_back(lint, make_pipeline(options));
    return pipelines_.back().second;
  }

  const std::vector<basic_shared_document_t>& library() const noexcept { return library_; }

  Executor executor{4};
  /// Document URL text -> its text, for the covered texts of findings.
  std::map<std::string, std::string, std::less<>> texts;

 private:
  World() {
    add_validation_rules(base_, nullptr);
    const sfs::path root = sfs::path(VORLAN_SHARED_DIR) / "sysml.library";
    std::vector<sfs::path> files;
    for (const auto& entry : sfs::recursive_directory_iterator(root)) {
      const auto extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    for (const sfs::path& file : files) {
      const boost::urls::url url = fs::path_to_url(sfs::absolute(file).string());
      std::string text = read_file(file);
      library_.push_back(make_document(url, file.extension() == ".kerml" ? Lang::KerML : Lang::SysML,
                                       DocumentTier::StandardLibrary, text));
      texts.emplace(std::string(url.buffer()), std::move(text));
    }
    std::shared_ptr<Pipeline> pipeline = make_pipeline(base_);
    pipelines_.emplace_back(std::nullopt, pipeline);
    ScheduleDocuments request;
    request.documents = library_;
    auto schedule = pipeline->schedule(request, ScheduleOptions{});
    if (!schedule) throw std::runtime_error("the library does not schedule");
    ExecutionResult result = executor.run(std::move(*schedule)).get();
    result.rethrow_exception();
    for (const DiagnosticResults& diagnostics : result.diagnostics) {
      if (!diagnostics.parser.empty()) throw std::runtime_error(diagnostics.parser.front().message);
    }
  }

  PipelineOptions base_;
  std::vector<basic_shared_document_t> library_;
  std::vector<std::pair<std::optional<conf::Lint>, std::shared_ptr<Pipeline>>> pipelines_;
};

std::string covered(const World& world, const boost::urls::url& url, const DocumentSegment& segment) {
  const auto it = world.texts.find(url.buffer());
  if (it == world.texts.end() || segment.end > it->second.size() || segment.offset > segment.end) return {};
  return it->second.substr(segment.offset, segment.end - segment.offset);
}

std::string file_name(const boost::urls::url& url) {
  const std::string_view path = url.encoded_path();
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

ExecutionResult run(World& world, Pipeline& pipeline, const ScheduleDocuments& request, ScheduleOptions options) {
  auto schedule = pipeline.schedule(request, std::move(options));
  if (!schedule) {
    ADD_FAILURE() << "the snippets do not schedule";
    return {};
  }
  ExecutionResult result = world.executor.run(std::move(*schedule)).get();
  if (result.exception) {
    try {
      result.rethrow_exception();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "the run failed: " << error.what();
    }
  }
  return result;
}

/// The diagnostics of `document` in a run's results.
const DiagnosticResults* results_of(const ExecutionResult& result, const BasicDocument* document) {
  for (std::size_t i = 0; i < result.documents.size() && i < result.diagnostics.size(); ++i) {
    if (result.documents[i].unsafe_get().get() == document) return &result.diagnostics[i];
  }
  return nullptr;
}

/// One run at a time: every run shares the library's index.
std::mutex& run_gate() {
  static std::mutex gate;
  return gate;
}

std::vector<Finding> collect(const World& world, const ExecutionResult& validated,
                             std::span<const basic_shared_document_t> documents, const SnippetOptions& options) {
  std::vector<Finding> findings;
  for (const basic_shared_document_t& document : documents) {
    const DiagnosticResults* results = results_of(validated, document.unsafe_get().get());
    if (results == nullptr) continue;
    std::vector<Finding> own;
    for (const Diagnostic& d : results->validation) {
      Finding finding{std::string(code_text(d.code)), static_cast<int>(d.severity), d.message,
                      covered(world, document.unsafe_get()->url(), d.segment), {}};
      if (!options.codes.empty() && std::ranges::find(options.codes, finding.code) == options.codes.end()) continue;
      if (options.places) {
        const boost::urls::url& url = document.unsafe_get()->url();
        finding.file = file_name(url);
        const auto text = world.texts.find(url.buffer());
        if (text != world.texts.end()) {
          const std::string_view before = std::string_view(text->second).substr(0, std::min<std::size_t>(d.segment.offset, text->second.size()));
          finding.line = static_cast<std::uint32_t>(std::ranges::count(before, '\n'));
        }
      }
      for (const DiagnosticRelatedInformation& r : d.related_information) {
        finding.related.push_back({file_name(r.location), covered(world, r.location, r.segment), r.message, r.depth});
      }
      own.push_back(std::move(finding));
    }
    std::ranges::sort(own);
    findings.insert(findings.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
  }
  return findings;
}

}  // namespace

std::vector<Finding> validate_library(const SnippetOptions& options) {
  const std::lock_guard lock(run_gate());
  World& world = World::instance();
  std::shared_ptr<Pipeline> pipeline = world.pipeline(options.lint);
  ScheduleDocuments request;
  request.documents = world.library();
  ScheduleOptions schedule_options;
  schedule_options.validation_tier = DocumentTier::StandardLibrary;
  schedule_options.force_revalidation = true;
  const ExecutionResult validated = run(world, *pipeline, request, std::move(schedule_options));
  return collect(world, validated, world.library(), options);
}

void PrintTo(const Finding& finding, std::ostream* out) {
  *out << "{" << finding.code << ", " << finding.severity << ", \"" << finding.message << "\", \"" << finding.text
       << "\"";
  for (const RelatedFinding& r : finding.related) {
    *out << ", [" << r.file << ", \"" << r.text << "\", \"" << r.message << "\", " << r.depth << "]";
  }
  *out << "}";
}

std::vector<Finding> validate_snippets(const std::vector<Snippet>& snippets, const SnippetOptions& options) {
  const std::lock_guard lock(run_gate());
  World& world = World::instance();
  std::shared_ptr<Pipeline> pipeline = world.pipeline(options.lint);

  std::vector<basic_shared_document_t> documents;
  std::vector<std::string> urls;
  for (const Snippet& snippet : snippets) {
    const boost::urls::url url = fs::path_to_url("/snippets/" + snippet.name);
    documents.push_back(make_document(url, snippet.lang, DocumentTier::Project, snippet.text));
    urls.emplace_back(url.buffer());
    world.texts.insert_or_assign(urls.back(), snippet.text);
  }
  ScheduleDocuments request;
  request.documents = documents;

  // Analysis first, then the edit, then validation.
  ScheduleOptions analyse;
  analyse.cutoff = BuildState::Built;
  const ExecutionResult built = run(world, *pipeline, request, std::move(analyse));
  for (std::size_t i = 0; i < documents.size(); ++i) {
    const DiagnosticResults* results = results_of(built, documents[i].unsafe_get().get());
    if (results == nullptr || options.allow_build_diagnostics) continue;
    for (const Diagnostic& d : results->parser) ADD_FAILURE() << snippets[i].name << ": parser: " << d.message;
    for (const Diagnostic& d : results->sema) ADD_FAILURE() << snippets[i].name << ": analysis: " << d.message;
  }
  if (options.edit) {
    std::vector<SysMLDocument*> models;
    for (const basic_shared_document_t& document : documents) {
      models.push_back(static_cast<SysMLDocument*>(document.unsafe_get().get()));
    }
    options.edit(models);
  }
  const ExecutionResult validated = run(world, *pipeline, request, ScheduleOptions{});

  std::vector<Finding> findings = collect(world, validated, documents, options);

  ScheduleDocuments removal;
  removal.deleted = documents;
  static_cast<void>(run(world, *pipeline, removal, ScheduleOptions{}));
  for (const std::string& url : urls) world.texts.erase(url);
  return findings;
}

std::vector<Finding> validate_snippet(std::string_view text, Lang lang, std::vector<std::string> codes) {
  SnippetOptions options;
  options.codes = std::move(codes);
  return validate_snippets({Snippet{lang == Lang::KerML ? "snippet.kerml" : "snippet.sysml", std::string(text), lang}},
                           options);
}

std::string findings_text(const std::vector<Finding>& findings) {
  std::ostringstream text;
  for (const Finding& finding : findings) {
    text << finding.code << " | " << finding.severity << " | " << finding.message << " | " << finding.text << "\n";
    for (const RelatedFinding& related : finding.related) {
      text << "    " << related.file << " | " << related.message << " | " << related.text << "\n";
    }
  }
  return std::move(text).str();
}

void expect_golden(const std::string& text, const std::string& name) {
  const sfs::path kept = sfs::path(VORLAN_SOURCE_DIR) / "tests/validation/golden" / name;
  const char* update = std::getenv("VORLAN_UPDATE_GOLDENS");
  if (update != nullptr && std::string_view(update) == "1") {
    sfs::create_directories(kept.parent_path());
    std::ofstream(kept, std::ios::binary) << text;
    return;
  }
  ASSERT_TRUE(sfs::exists(kept)) << kept << " is missing: run with VORLAN_UPDATE_GOLDENS=1";
  EXPECT_EQ(text, read_file(kept));
}

void expect_corpus_golden(const std::vector<std::string>& codes, const std::string& name) {
  const sfs::path root = sfs::path(VORLAN_SHARED_DIR) / "corpus";
  if (!sfs::exists(root)) GTEST_SKIP() << "no corpus";
  std::vector<sfs::path> files;
  for (const auto& entry : sfs::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".sysml" || extension == ".kerml")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  ASSERT_GT(files.size(), 200U);
  std::vector<Snippet> corpus;
  for (const sfs::path& path : files) {
    std::string file_name = sfs::relative(path, root).string();
    std::ranges::replace(file_name, '/', '_');
    std::ranges::replace(file_name, ' ', '_');
    corpus.push_back({file_name, read_file(path), path.extension() == ".kerml" ? Lang::KerML : Lang::SysML});
  }
  SnippetOptions options;
  options.codes = codes;
  options.allow_build_diagnostics = true;
  expect_golden(findings_text(validate_snippets(corpus, options)), name);
}

}  // namespace vorlan::sysml::testing
