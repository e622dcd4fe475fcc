// Opening a workspace: 2,000 generated project files of about 5 KB (10 MB,
// each package importing its predecessor, features typed by ISQ and SI
// quantities) as the only workspace folder, and the OMG library as the
// standard-library resource, under the conservative lifecycle.
//
// BM_InitializeWorkspace: from `initialize` to its result (every project
// document validated, the reporter called), on 8, 4 and 2 workers; the
// counters give the folder scan and the build's stage split.
// BM_OpenOneMoreDocument: in the initialised workspace, opening one more
// document and requesting it at level Validation (which publishes the open
// at once and skips the debounce); p50 and p95 of the wait.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "basic_ide/workspace_documents.hpp"
#include "basic_ide/workspace_manager.hpp"
#include "basic_ide/workspace_resource.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/coro/executors.hpp"
#include "fs/file_url.hpp"
#include "sema/pipeline.hpp"
#include "support/sysml_project_gen.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/traits.hpp"
#include "validation/registration.hpp"

namespace vorlan::bench {
namespace {

using namespace std::chrono_literals;
namespace sfs = std::filesystem;

constexpr std::size_t kFiles = 2000;

basic_shared_document_t construct(const DocumentOptions& options) {
  return create_shared_document<sysml::SharedDocument>(options);
}

/// The generated folder, written once per process (the generator is
/// deterministic, so an existing folder with every file is reused).
const sfs::path& generated_folder() {
  static const sfs::path root = [] {
    const sfs::path dir = sfs::temp_directory_path() / "vorlan_bench_workspace_open";
    sfs::create_directories(dir);
    for (std::size_t i = 0; i < kFiles; ++i) {
      const sfs::path file = dir / fmt::format("pkg{:04}.sysml", i);
      const std::string text = generate_workspace_file(i);
      std::error_code error;
      if (sfs::file_size(file, error) == text.size() && !error) continue;
      std::ofstream(file, std::ios::binary) << text;
    }
    return dir;
  }();
  return root;
}

/// Keeps the scan time of "Workspace scan completed in {:.2f} ms".
class ScanSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::atomic<double> scan_ms{0};

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    const std::string text(message.payload.data(), message.payload.size());
    double ms = 0;
    if (std::sscanf(text.c_str(), "Workspace scan completed in %lf ms", &ms) == 1) scan_ms = ms;
    // Failures and warnings are never expected: shown at once.
    if (message.level >= spdlog::level::warn) std::fprintf(stderr, "%s\n", text.c_str());
  }
  void flush_() override {}
};

/// Counts the builds and sums their stage times.
class SplitReporter final : public ide::ExecutionReporter {
 public:
  void report(ExecutionResult& result) override {
    std::lock_guard lock(mutex_);
    ++builds_;
    times_.ast += result.total_times.ast;
    times_.sema += result.total_times.sema;
    times_.validate += result.total_times.validate;
    times_.total += result.total_times.total;
  }
  void initialize(ide::WorkspaceManager& /*manager*/) override {}
  std::pair<std::size_t, StageTimes> take() {
    std::lock_guard lock(mutex_);
    return {std::exchange(builds_, 0), std::exchange(times_, StageTimes{})};
  }

 private:
  std::mutex mutex_;
  std::size_t builds_ = 0;
  StageTimes times_;
};

std::shared_ptr<const ide::FilesystemSearchOptions> search_options() {
  ide::FilesystemSearchOptions options;
  options.extensions.emplace("sysml", sysml::sysml_language_id());
  options.extensions.emplace("kerml", sysml::kerml_language_id());
  return std::make_shared<const ide::FilesystemSearchOptions>(std::move(options));
}

/// A language server's workspace over the generated folder, not yet
/// initialised.
struct Workspace {
  explicit Workspace(std::size_t workers) {
    GenericDocuments generic(sysml::sysml_language_id(), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                             &construct);
    generic.register_language(sysml::kerml_language_id(), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                              &construct);
    registry = generic.as_shared();
    sysml::PipelineOptions pipeline_options;
    sysml::add_validation_rules(pipeline_options, nullptr);
    auto graph = std::make_shared<DocumentGraph>();
    sink = std::make_shared<ScanSink>();
    auto logger = std::make_shared<spdlog::logger>("workspace", sink);
    logger->set_level(spdlog::level::info);
    reporter = std::make_shared<SplitReporter>();

    const auto options = search_options();
    const sfs::path library = sfs::absolute(sfs::path(VORLAN_SHARED_DIR) / "sysml.library");
    if (!sfs::exists(library)) throw std::runtime_error("the OMG library is missing");
    std::vector<ide::IncludeEntry> includes;
    includes.emplace_back(library);

    ide::WorkspaceFeatures features;
    features.text_documents = std::make_shared<TextDocuments>(TextDocuments::create_mt());
    features.documents = registry;
    features.executor = std::make_shared<Executor>(workers);
    features.pipeline = sysml::make_pipeline(pipeline_options);
    features.workspace_documents = ide::make_filesystem_documents(options, DocumentTier::Project);
    features.lifecycle = ide::make_conservative_lifecycle(*graph);
    features.document_graph = graph;
    features.coro_executor = std::make_shared<coro::thread_pool_executor>("bench-coro", 2, 1000ms);
    features.resources.push_back(ide::make_filesystem_resource(
        ide::ResourceParams{library, std::move(includes), options, DocumentTier::StandardLibrary}));
    features.logger = logger;
    features.reporter = reporter;
    manager.emplace(std::move(features));
    const std::vector<ide::WorkspaceFolder> folders = {
        ide::WorkspaceFolder{fs::path_to_url(generated_folder().string()), std::pmr::string("generated")}};
    manager->add_folders(folders);
  }

  void initialize() {
    auto result = manager->initialize();
    result.get();
  }

  /// Project documents not validated (must be 0), and all documents.
  [[nodiscard]] std::pair<std::size_t, std::size_t> census() const {
    std::size_t unvalidated = 0;
    std::size_t total = 0;
    registry->visit([&](const boost::urls::url_view_base&, basic_shared_document_t document) {
      ++total;
      const BasicDocument& d = *document.unsafe_get();
      if (d.tier_mirror() == DocumentTier::Project && d.build_state() != BuildState::Validated) ++unvalidated;
    });
    return {unvalidated, total};
  }

  std::shared_ptr<Documents<BasicDocument>> registry;
  std::shared_ptr<ScanSink> sink;
  std::shared_ptr<SplitReporter> reporter;
  std::optional<ide::WorkspaceManager> manager;
};

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

void split_counters(benchmark::State& state, std::size_t builds, const StageTimes& times) {
  const double n = static_cast<double>(std::max<std::size_t>(builds, 1));
  state.counters["ast_ms"] = static_cast<double>(times.ast.count()) / 1000.0 / n;
  state.counters["sema_ms"] = static_cast<double>(times.sema.count()) / 1000.0 / n;
  state.counters["validation_ms"] = static_cast<double>(times.validate.count()) / 1000.0 / n;
  state.counters["build_ms"] = static_cast<double>(times.total.count()) / 1000.0 / n;
}

void BM_InitializeWorkspace(benchmark::State& state) {
  generated_folder();
  double scan_ms = 0;
  std::size_t builds = 0;
  StageTimes times;
  std::size_t documents = 0;
  for (auto _ : state) {
    Workspace ws(static_cast<std::size_t>(state.range(0)));
    const auto start = std::chrono::steady_clock::now();
    ws.initialize();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    const auto [unvalidated, total] = ws.census();
    if (unvalidated != 0) state.SkipWithError("project documents left unvalidated");
    documents = total;
    scan_ms += ws.sink->scan_ms.load();
    auto [n, split] = ws.reporter->take();
    if (n == 0) state.SkipWithError("the reporter was not called");
    builds += n;
    times.ast += split.ast;
    times.sema += split.sema;
    times.validate += split.validate;
    times.total += split.total;
  }
  const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["scan_ms"] = scan_ms / iterations;
  state.counters["documents"] = static_cast<double>(documents);
  split_counters(state, builds, times);
}
BENCHMARK(BM_InitializeWorkspace)->Arg(8)->Arg(4)->Arg(2)->Iterations(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);

void BM_OpenOneMoreDocument(benchmark::State& state) {
  Workspace ws(8);
  ws.initialize();
  ws.reporter->take();
  std::vector<double> latencies;
  std::size_t n = 0;
  for (auto _ : state) {
    TextDocumentData data;
    data.url = fs::path_to_url((generated_folder() / fmt::format("extra{}.sysml", n)).string());
    data.language = sysml::sysml_language_id();
    data.version = 1;
    data.content = std::pmr::string(fmt::format(
        "package Extra{} {{\n    private import Pkg{}::*;\n    part extra : P{}Part0;\n}}\n", n, kFiles - 1, kFiles - 1));
    const boost::urls::url url = data.url;
    ++n;
    const auto start = std::chrono::steady_clock::now();
    ws.manager->open(std::move(data));
    auto request = ws.manager->request(url, RequestLevel::Validation);
    const auto document = request.get();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!document || (*document).unsafe_get()->build_state() != BuildState::Validated) {
      state.SkipWithError("the opened document was not validated");
      break;
    }
    state.SetIterationTime(elapsed.count());
    latencies.push_back(elapsed.count() * 1000.0);
  }
  state.counters["p50_ms"] = percentile(latencies, 0.5);
  state.counters["p95_ms"] = percentile(latencies, 0.95);
  auto [builds, times] = ws.reporter->take();
  split_counters(state, builds, times);
}
BENCHMARK(BM_OpenOneMoreDocument)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan::bench
