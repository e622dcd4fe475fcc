// A workspace manager over real KerML/SysML documents for tests: the
// registry, text documents, executor and pipeline of the sema layer, a
// recording reporter, and a logger whose lines the tests read.
#pragma once

#include <chrono>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "basic_ide/workspace_manager.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/coro/executors.hpp"
#include "sema/pipeline.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan::ide::testing {

/// What one `report` call received.
struct Report {
  /// URL text and text version of each document of the result.
  std::vector<std::pair<std::string, std::uint64_t>> documents;
  StageTimes times;
  bool failed = false;
  std::uint32_t completed_version_then = 0;
};

class RecordingReporter final : public ExecutionReporter {
 public:
  void report(ExecutionResult& result) override {
    if (on_report) std::exchange(on_report, nullptr)();
    Report entry;
    entry.times = result.total_times;
    entry.failed = static_cast<bool>(result.exception);
    for (const basic_shared_document_t& document : result.documents) {
      auto guard = document.lock_shared();
      std::uint64_t version = 0;
      if (auto text = guard->text_document()) version = text->lock_shared()->version();
      entry.documents.emplace_back(std::string(guard->url().buffer()), version);
    }
    if (manager_ != nullptr) entry.completed_version_then = manager_->completed_version();
    {
      std::lock_guard lock(mutex_);
      reports_.push_back(std::move(entry));
    }
    changed_.notify_all();
  }
  void initialize(WorkspaceManager& manager) override { manager_ = &manager; }

  /// Runs once, inside the next report (the manager's write mutex held).
  std::function<void()> on_report;

  /// Waits until `n` reports arrived; false after `timeout`.
  bool wait_for(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return reports_.size() >= n; });
  }
  [[nodiscard]] std::vector<Report> reports() const {
    std::lock_guard lock(mutex_);
    return reports_;
  }
  [[nodiscard]] std::size_t count() const {
    std::lock_guard lock(mutex_);
    return reports_.size();
  }

 private:
  WorkspaceManager* manager_ = nullptr;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Report> reports_;
};

/// Collects formatted log lines ("level|message").
class LineSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  [[nodiscard]] std::vector<std::string> lines() {
    std::lock_guard lock(this->mutex_);
    return lines_;
  }
  [[nodiscard]] std::size_t count_containing(std::string_view text) {
    std::size_t n = 0;
    for (const std::string& line : lines()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    lines_.push_back(std::string(spdlog::level::to_string_view(message.level).data()) + "|" +
                     std::string(message.payload.data(), message.payload.size()));
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

inline basic_shared_document_t construct_sysml(const DocumentOptions& options) {
  return create_shared_document<sysml::SharedDocument>(options);
}

struct WorkspaceSetup {
  std::size_t workers = 2;
  /// A manual coroutine executor (the test drives it) instead of a pool.
  bool manual = false;
  std::optional<std::chrono::milliseconds> write_delay = std::chrono::seconds(30);
  std::unique_ptr<LifecycleManager> lifecycle;
  /// Registers "plaintext" too, a language the pipeline does not build.
  bool plaintext = false;
  std::unique_ptr<WorkspaceDocuments> workspace_documents;
  std::optional<std::chrono::milliseconds> open_close_delay;
  /// The conservative lifecycle over the workspace's graph (instead of
  /// `lifecycle`).
  bool conservative = false;
};

/// Workspace folders that hold every URL, or none.
class FixedWorkspaceDocuments final : public WorkspaceDocuments {
 public:
  explicit FixedWorkspaceDocuments(bool contains_all) : contains_all_(contains_all) {}
  void scan(IOScheduler& /*scheduler*/, std::span<const WorkspaceFolder> /*folders*/) override {}
  [[nodiscard]] bool contains(const boost::urls::url_view_base& /*url*/) const override { return contains_all_; }

 private:
  bool contains_all_;
};

/// Keeps every closed document (as the conservative lifecycle does).
class KeepingLifecycle final : public LifecycleManager {
 public:
  void on_open(const basic_shared_document_t&) override { ++opens; }
  void on_move(const boost::urls::url&, const boost::urls::url&) override { ++moves; }
  bool on_close(Ref<BasicDocument>) override { return false; }
  MaybeFuture<void> on_write(WorkspaceLifecycleContext&, WriteDocuments, std::stop_token) override { return {}; }
  MaybeFuture<void> on_build(const Executor&, std::span<const basic_shared_document_t>, std::stop_token) override {
    return {};
  }
  std::atomic<int> opens{0};
  std::atomic<int> moves{0};
};

class TestWorkspace {
 public:
  explicit TestWorkspace(WorkspaceSetup setup = {}) {
    if (setup.manual) {
      manual = std::make_shared<coro::manual_executor>();
      coro = manual;
    } else {
      coro = std::make_shared<coro::thread_pool_executor>("ws-coro", 2, std::chrono::milliseconds(1000));
    }
    GenericDocuments generic(sysml::sysml_language_id(), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                             &construct_sysml);
    generic.register_language(sysml::kerml_language_id(), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                              &construct_sysml);
    if (setup.plaintext) {
      generic.register_language(StringID("plaintext"), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                                &construct_sysml);
    }
    registry = generic.as_shared();
    texts = std::make_shared<TextDocuments>(TextDocuments::create_mt());
    executor = std::make_shared<Executor>(setup.workers);
    pipeline = sysml::make_pipeline(sysml::PipelineOptions{});
    reporter = std::make_shared<RecordingReporter>();
    sink = std::make_shared<LineSink>();
    logger = std::make_shared<spdlog::logger>("workspace", sink);
    logger->set_level(spdlog::level::trace);

    WorkspaceFeatures features;
    features.text_documents = texts;
    features.documents = registry;
    features.executor = executor;
    features.pipeline = pipeline;
    graph = std::make_shared<DocumentGraph>();
    features.document_graph = graph;
    if (setup.conservative) {
      features.lifecycle = make_conservative_lifecycle(*graph);
    } else {
      features.lifecycle = setup.lifecycle ? std::move(setup.lifecycle) : make_independent_lifecycle();
    }
    features.coro_executor = coro;
    features.logger = logger;
    features.reporter = reporter;
    features.workspace_documents = std::move(setup.workspace_documents);
    WorkspaceOptions options;
    options.write_delay = setup.write_delay;
    options.open_close_delay = setup.open_close_delay;
    manager.emplace(std::move(features), options);
  }

  ~TestWorkspace() {
    manager.reset();
    if (manual) manual->clear();
    // The graph's sets hold counts on the documents.
    graph->internal().clear();
  }

  basic_shared_document_t add(std::string_view url, std::string_view text, DocumentTier tier = DocumentTier::Project,
                              StringID language = sysml::sysml_language_id()) {
    boost::urls::url parsed(url);
    shared_text_document_t opened = texts->open(parsed, language, std::pmr::string(text), 0);
    DocumentOptions options = DocumentOptions::for_url(parsed);
    options.language = language;
    options.tier = tier;
    auto [document, created] = registry->find_or_create(options);
    EXPECT_TRUE(created);
    document.lock()->set_text_document(opened);
    return document;
  }

  [[nodiscard]] static std::string text_of(const basic_shared_document_t& document) {
    auto guard = document.lock_shared();
    auto text = guard->text_document();
    return text ? std::string(text->lock_shared()->text()) : std::string();
  }

  /// Runs the manual executor until `result` is ready (false after
  /// `timeout`); with a pool, waits.
  template <typename T>
  bool settle(coro::result<T>& result, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (result.status() == coro::result_status::idle) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (manual) {
        manual->loop_once_for(std::chrono::milliseconds(5));
      } else {
        result.wait_for(std::chrono::milliseconds(5));
      }
    }
    return true;
  }

  std::shared_ptr<coro::manual_executor> manual;
  std::shared_ptr<coro::executor> coro;
  std::shared_ptr<Documents<BasicDocument>> registry;
  std::shared_ptr<TextDocuments> texts;
  std::shared_ptr<Executor> executor;
  std::shared_ptr<Pipeline> pipeline;
  std::shared_ptr<RecordingReporter> reporter;
  std::shared_ptr<DocumentGraph> graph;
  std::shared_ptr<LineSink> sink;
  std::shared_ptr<spdlog::logger> logger;
  std::optional<WorkspaceManager> manager;
};

inline TextDocumentEditUtf16 whole(std::string_view text) { return {text, std::nullopt}; }
inline TextDocumentEditUtf16 edit16(std::uint64_t l0, std::uint64_t c0, std::uint64_t l1, std::uint64_t c1,
                                    std::string_view text) {
  return {text, RangeUtf16{{l0, c0}, {l1, c1}}};
}

}  // namespace vorlan::ide::testing
