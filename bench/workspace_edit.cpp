// From keystroke to diagnostics: one project document of about 2,000 lines
// against the OMG library (built once, as standard library), edited through
// the workspace manager in UTF-16. Each iteration changes one character of
// a type reference, alternately breaking and mending it, and stops when the
// reporter has received the build of that write (the 5 ms debounce
// included). p50 and p95 are custom statistics; the stage split is the mean
// of the builds' stage times.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_ide/workspace_manager.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/coro/executors.hpp"
#include "library_texts.hpp"
#include "sema/pipeline.hpp"
#include "support/sysml_project_gen.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/traits.hpp"
#include "validation/registration.hpp"

namespace vorlan::bench {
namespace {

using namespace std::chrono_literals;

basic_shared_document_t construct(const DocumentOptions& options) {
  return create_shared_document<sysml::SharedDocument>(options);
}

/// Wakes the benchmark when the project document's text version arrives.
class VersionReporter final : public ide::ExecutionReporter {
 public:
  explicit VersionReporter(const BasicDocument* project) : project_(project) {}
  void report(ExecutionResult& result) override {
    std::lock_guard lock(mutex_);
    ++builds_;
    times_.ast += result.total_times.ast;
    times_.sema += result.total_times.sema;
    times_.validate += result.total_times.validate;
    times_.total += result.total_times.total;
    for (const basic_shared_document_t& document : result.documents) {
      if (document.unsafe_get().get() != project_) continue;
      auto text = document.lock_shared()->text_document();
      if (text) version_ = std::max(version_, text->lock_shared()->version());
    }
    changed_.notify_all();
  }
  void initialize(ide::WorkspaceManager& /*manager*/) override {}
  void wait_for(std::uint64_t version) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, 60s, [&] { return version_ >= version; })) {
      throw std::runtime_error("the build of a write never arrived");
    }
  }
  std::size_t builds() {
    std::lock_guard lock(mutex_);
    return builds_;
  }
  StageTimes take_times() {
    std::lock_guard lock(mutex_);
    return std::exchange(times_, StageTimes{});
  }

 private:
  const BasicDocument* project_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t version_ = 0;
  std::size_t builds_ = 0;
  StageTimes times_;
};

struct Workspace {
  explicit Workspace(std::size_t workers) {
    GenericDocuments generic(sysml::sysml_language_id(), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                             &construct);
    generic.register_language(sysml::kerml_language_id(), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                              &construct);
    registry = generic.as_shared();
    texts = std::make_shared<TextDocuments>(TextDocuments::create_mt());
    executor = std::make_shared<Executor>(workers);
    sysml::PipelineOptions options;
    sysml::add_validation_rules(options, nullptr);
    pipeline = sysml::make_pipeline(options);

    std::vector<basic_shared_document_t> library;
    std::size_t index = 0;
    for (const LibraryText& file : library_texts()) {
      const StringID language = file.is_sysml() ? sysml::sysml_language_id() : sysml::kerml_language_id();
      library.push_back(add(fmt::format("file:///library/{}{}", index++, file.path.extension().string()), file.text,
                            language, DocumentTier::StandardLibrary));
    }
    if (library.empty()) throw std::runtime_error("the OMG library is missing");
    ScheduleDocuments request;
    request.documents = library;
    auto schedule = pipeline->schedule(request, ScheduleOptions{});
    if (!schedule) throw std::runtime_error(schedule.error().message);
    ExecutionResult built = executor->run(std::move(*schedule)).get();
    if (built.exception) std::rethrow_exception(built.exception);

    GeneratedProject generated = generate_project("Project", 2000);
    reference = generated.reference;
    project = add("file:///project/model.sysml", "package Project;", sysml::sysml_language_id(), DocumentTier::Project);
    reporter = std::make_shared<VersionReporter>(project->unsafe_get().get());

    ide::WorkspaceFeatures features;
    features.text_documents = texts;
    features.documents = registry;
    features.executor = executor;
    features.pipeline = pipeline;
    features.lifecycle = ide::make_independent_lifecycle();
    features.coro_executor = std::make_shared<coro::thread_pool_executor>("bench-coro", 2, 1000ms);
    features.reporter = reporter;
    manager.emplace(std::move(features));
    const TextDocumentEditUtf16 whole{generated.text, std::nullopt};
    manager->change(url, std::span(&whole, 1), ++version);
    reporter->wait_for(version);
    size = generated.text.size();
  }

  basic_shared_document_t add(const std::string& text_url, std::string_view text, StringID language,
                              DocumentTier tier) {
    boost::urls::url parsed(text_url);
    shared_text_document_t opened = texts->open(parsed, language, std::pmr::string(text), 0);
    DocumentOptions options = DocumentOptions::for_url(parsed);
    options.language = language;
    options.tier = tier;
    auto [document, created] = registry->find_or_create(options);
    document.lock()->set_text_document(opened);
    return document;
  }

  std::shared_ptr<Documents<BasicDocument>> registry;
  std::shared_ptr<TextDocuments> texts;
  std::shared_ptr<Executor> executor;
  std::shared_ptr<Pipeline> pipeline;
  std::shared_ptr<VersionReporter> reporter;
  std::optional<basic_shared_document_t> project;
  std::optional<ide::WorkspaceManager> manager;
  boost::urls::url url{"file:///project/model.sysml"};
  ReferenceSpot reference;
  std::uint64_t version = 0;
  std::size_t size = 0;
};

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

void BM_KeystrokeToDiagnostics(benchmark::State& state) {
  Workspace ws(static_cast<std::size_t>(state.range(0)));
  ws.reporter->take_times();
  const std::size_t builds_before = ws.reporter->builds();
  std::vector<double> latencies;
  bool broken = false;
  for (auto _ : state) {
    broken = !broken;
    const std::string_view letter = broken ? "Q" : "P";
    const TextDocumentEditUtf16 edit{
        letter, RangeUtf16{{ws.reference.line, ws.reference.character}, {ws.reference.line, ws.reference.character + 1}}};
    const auto start = std::chrono::steady_clock::now();
    ws.manager->change(ws.url, std::span(&edit, 1), ++ws.version);
    ws.reporter->wait_for(ws.version);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    latencies.push_back(elapsed.count() * 1000.0);
  }
  const StageTimes times = ws.reporter->take_times();
  const double builds = static_cast<double>(std::max<std::size_t>(ws.reporter->builds() - builds_before, 1));
  state.counters["p50_ms"] = percentile(latencies, 0.5);
  state.counters["p95_ms"] = percentile(latencies, 0.95);
  state.counters["ast_ms"] = static_cast<double>(times.ast.count()) / 1000.0 / builds;
  state.counters["sema_ms"] = static_cast<double>(times.sema.count()) / 1000.0 / builds;
  state.counters["validation_ms"] = static_cast<double>(times.validate.count()) / 1000.0 / builds;
  state.counters["build_ms"] = static_cast<double>(times.total.count()) / 1000.0 / builds;
  state.counters["bytes"] = static_cast<double>(ws.size);
}
BENCHMARK(BM_KeystrokeToDiagnostics)->Arg(8)->Arg(2)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

/// 50 changes 1 ms apart: the debounce should give one build after the last.
void BM_BurstOfFiftyChanges(benchmark::State& state) {
  Workspace ws(8);
  double builds_total = 0;
  bool broken = false;
  for (auto _ : state) {
    const std::size_t before = ws.reporter->builds();
    for (int i = 0; i < 50; ++i) {
      broken = !broken;
      const std::string_view letter = broken ? "Q" : "P";
      const TextDocumentEditUtf16 edit{letter, RangeUtf16{{ws.reference.line, ws.reference.character},
                                                          {ws.reference.line, ws.reference.character + 1}}};
      ws.manager->change(ws.url, std::span(&edit, 1), ++ws.version);
      std::this_thread::sleep_for(1ms);
    }
    ws.reporter->wait_for(ws.version);
    std::this_thread::sleep_for(50ms);
    builds_total += static_cast<double>(ws.reporter->builds() - before);
  }
  state.counters["builds_per_burst"] = builds_total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BurstOfFiftyChanges)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan::bench
