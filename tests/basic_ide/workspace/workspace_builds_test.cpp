// The workspace manager's builds over the real pipeline: debounced builds,
// edits applied in version order, cancellation by newer writes, build
// chains, failed schedules, completion messages and released requests.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "basic_ide/workspace_manager_internal.hpp"
#include "tests/basic_ide/workspace_support.hpp"

namespace vorlan::ide {
namespace {

using namespace std::chrono_literals;
using testing::edit16;
using testing::TestWorkspace;
using testing::whole;
using testing::WorkspaceSetup;

constexpr std::string_view kUrl = "file:///ws/a.sysml";
const boost::urls::url url_a{kUrl};

/// Holds every build inside the pipeline's parse signal until opened.
class Gate {
 public:
  void wait() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
  }
  bool wait_entered(std::chrono::milliseconds timeout = 20s) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return entered_; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
};

// The reporter was initialised with the manager object: a build that ends
// after the object is gone must not report (it would reach freed memory).
TEST(WorkspaceBuilds, ABuildEndingAfterTheManagerReportsNothing) {
  WorkspaceSetup setup;
  setup.write_delay = 30s;  // only the explicit flush builds
  auto ws = std::make_unique<TestWorkspace>(std::move(setup));
  ws->add(kUrl, "package P;");
  Gate gate;
  std::atomic<int> held{0};
  auto hold = ws->pipeline->parser_diagnostics()->connect([&](const Ref<BasicDocument>&, std::span<const Diagnostic>) {
    if (held.fetch_add(1) == 0) gate.wait();
  });
  ws->manager->change(url_a, std::vector<TextDocumentEditUtf16>{whole("package Q;")}, 1);
  ws->manager->flush();
  ASSERT_TRUE(gate.wait_entered());
  // The build is held inside the pipeline; the internal state outlives the
  // manager object while it runs.
  std::shared_ptr<WorkspaceManagerInternal> internal = ws->manager->internal();
  ws->manager.reset();
  gate.open();
  const auto deadline = std::chrono::steady_clock::now() + 300s;
  for (;;) {
    {
      std::lock_guard lock(internal->write_mutex);
      if (!internal->write_data.building) break;
    }
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(ws->reporter->count(), 0U);
  hold->disconnect();
  internal.reset();
  ws.reset();
}

TEST(WorkspaceBuilds, BurstOfChangesBuildsOnce) {
  WorkspaceSetup setup;
  setup.write_delay = 40ms;
  TestWorkspace ws(std::move(setup));
  auto document = ws.add(kUrl, "package P;");
  const std::vector<std::string> letters = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) std::this_thread::sleep_for(2ms);
    const TextDocumentEditUtf16 edit = edit16(0, 8, 0, 9, letters[static_cast<std::size_t>(i)]);
    ws.manager->change(url_a, std::span(&edit, 1), i + 1);
  }
  ASSERT_TRUE(ws.reporter->wait_for(1));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(ws.reporter->count(), 1U);
  EXPECT_EQ(ws.manager->handled_version(), ws.manager->write_version());
  EXPECT_EQ(ws.manager->completed_version(), 3U);
  EXPECT_EQ(TestWorkspace::text_of(document), "package C;");
  const auto reports = ws.reporter->reports();
  ASSERT_EQ(reports[0].documents.size(), 1U);
  EXPECT_EQ(reports[0].documents[0].second, 3U);  // the batch version
  EXPECT_EQ(ws.sink->count_containing("Workspace version 3 completed in "), 1U);
  EXPECT_EQ(ws.manager->pending_write_count(), 0U);
  EXPECT_EQ(document.unsafe_get()->build_state(), BuildState::Validated);
}

TEST(WorkspaceBuilds, CompletionMessageLayout) {
  TestWorkspace ws;
  ws.add(kUrl, "package P;");
  ws.manager->change(url_a, std::vector<TextDocumentEditUtf16>{whole("package Q;")}, 1);
  ws.manager->flush();
  ASSERT_TRUE(ws.reporter->wait_for(1));
  std::string message;
  for (const std::string& line : ws.sink->lines()) {
    if (line.find("completed in") != std::string::npos) message = line;
  }
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(message.rfind("info|Workspace version 1 completed in ", 0), 0U) << message;
  const auto first_break = message.find('\n');
  ASSERT_NE(first_break, std::string::npos);
  EXPECT_EQ(message[first_break - 1], ':');
  for (const char* label : {"\n    AST:        ", "\n    Sema:       ", "\n    Validation: "}) {
    EXPECT_NE(message.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(ws.sink->count_containing("Building workspace version 1"), 1U);
  EXPECT_EQ(ws.sink->count_containing("Completed previous lifecycle"), 1U);
}

TEST(WorkspaceBuilds, WritesDuringABuildCancelItOnce) {
  TestWorkspace ws;
  auto document = ws.add(kUrl, "package P;");
  Gate gate;
  std::atomic<int> held{0};
  auto hold = ws.pipeline->parser_diagnostics()->connect([&](const Ref<BasicDocument>&, std::span<const Diagnostic>) {
    if (held.fetch_add(1) == 0) gate.wait();
  });
  ws.manager->change(url_a, std::vector<TextDocumentEditUtf16>{whole("package Q;")}, 1);
  ws.manager->flush();
  ASSERT_TRUE(gate.wait_entered());
  ws.manager->change(url_a, std::vector<TextDocumentEditUtf16>{edit16(0, 8, 0, 9, "R")}, 2);
  ws.manager->flush();
  ws.manager->change(url_a, std::vector<TextDocumentEditUtf16>{edit16(0, 8, 0, 9, "S")}, 3);
  ws.manager->flush();
  gate.open();
  ASSERT_TRUE(ws.reporter->wait_for(2));
  std::this_thread::sleep_for(50ms);
  hold->disconnect();
  EXPECT_EQ(ws.reporter->count(), 2U);
  EXPECT_EQ(ws.sink->count_containing("Cancelling write version 1"), 1U);
  EXPECT_EQ(ws.sink->count_containing("Cancelling write version"), 1U);
  EXPECT_EQ(ws.sink->count_containing("Building workspace version 3"), 1U);
  EXPECT_EQ(ws.sink->count_containing("failed with"), 0U);
  EXPECT_EQ(ws.manager->completed_version(), 3U);
  EXPECT_EQ(TestWorkspace::text_of(document), "package S;");
  const auto reports = ws.reporter->reports();
  EXPECT_EQ(reports.back().documents.at(0).second, 3U);
}

/// Submits one pair per document of `chain`, each invalidating that
/// document.
class ChainLifecycle final : public LifecycleManager {
 public:
  explicit ChainLifecycle(std::vector<basic_shared_document_t>* chain) : chain_(chain) {}
  void on_open(const basic_shared_document_t&) override {}
  void on_move(const boost::urls::url&, const boost::urls::url&) override {}
  bool on_close(Ref<BasicDocument>) override { return true; }
  MaybeFuture<void> on_write(WorkspaceLifecycleContext& context, WriteDocuments, std::stop_token) override {
    for (const basic_shared_document_t& document : *chain_) {
      DocumentSetPair pair = context.acquire_sets();
      pair.invalidated.emplace(document.unsafe_get());
      context.submit_sets(std::move(pair));
    }
    // An empty pair while others are queued is pooled, not built.
    context.submit_sets(context.acquire_sets());
    return {};
  }
  MaybeFuture<void> on_build(const Executor&, std::span<const basic_shared_document_t>, std::stop_token) override {
    return {};
  }

 private:
  std::vector<basic_shared_document_t>* chain_;
};

TEST(WorkspaceBuilds, ChainOfThreeBuildsInSubmissionOrder) {
  std::vector<basic_shared_document_t> chain;
  WorkspaceSetup setup;
  setup.lifecycle = std::make_unique<ChainLifecycle>(&chain);
  TestWorkspace ws(std::move(setup));
  auto a = ws.add(kUrl, "package P;");
  chain.push_back(ws.add("file:///ws/b.sysml", "package B;"));
  chain.push_back(ws.add("file:///ws/c.sysml", "package C;"));
  chain.push_back(ws.add("file:///ws/d.sysml", "package D;"));
  ws.manager->change(url_a, std::vector<TextDocumentEditUtf16>{whole("package Q;")}, 1);
  auto waiting = ws.manager->request(boost::urls::url_view(kUrl), RequestLevel::Validation);
  ASSERT_TRUE(ws.settle(waiting));
  ASSERT_TRUE(waiting.get());
  ASSERT_TRUE(ws.reporter->wait_for(3));
  const auto reports = ws.reporter->reports();
  ASSERT_EQ(reports.size(), 3U);
  std::vector<std::size_t> positions;
  for (const char* label : {"Workspace version 1#1/3 ", "Workspace version 1#2/3 ", "Workspace version 1#3/3 "}) {
    const auto lines = ws.sink->lines();
    std::size_t at = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(label) != std::string::npos) at = i;
    }
    ASSERT_LT(at, lines.size()) << label;
    positions.push_back(at);
  }
  EXPECT_TRUE(std::ranges::is_sorted(positions));
  // Only the last build of the chain publishes its version; the reporter
  // runs before that.
  for (const auto& report : reports) EXPECT_EQ(report.completed_version_then, 0U);
  auto wait = ws.manager->wait_version();
  ASSERT_TRUE(ws.settle(wait));
  EXPECT_EQ(ws.manager->completed_version(), 1U);
  // Pair k invalidates document k: each build of the chain holds its pair's
  // document.
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string url(chain[k].unsafe_get()->url().buffer());
    const auto& documents = reports[k].documents;
    EXPECT_TRUE(std::ranges::any_of(documents, [&](const auto& d) { return d.first == url; })) << k;
  }
}

TEST(WorkspaceBuilds, FailedScheduleReleasesAndBuildsAgain) {
  WorkspaceSetup setup;
  setup.plaintext = true;
  TestWorkspace ws(std::move(setup));
  ws.add("file:///ws/notes.txt", "hello", DocumentTier::Project, StringID("plaintext"));
  const boost::urls::url notes("file:///ws/notes.txt");
  ws.manager->change(notes, std::vector<TextDocumentEditUtf16>{whole("hello again")}, 1);
  auto waiting = ws.manager->request(boost::urls::url_view(notes), RequestLevel::Validation);
  ASSERT_TRUE(ws.settle(waiting));
  EXPECT_TRUE(waiting.get());
  EXPECT_FALSE(ws.manager->building());
  EXPECT_EQ(ws.manager->completed_version(), 1U);
  EXPECT_EQ(ws.sink->count_containing("error|Workspace version 1 failed with: "), 1U);
  auto wait = ws.manager->wait_version();
  ASSERT_TRUE(ws.settle(wait));
  // The next write builds (and fails) again.
  ws.manager->change(notes, std::vector<TextDocumentEditUtf16>{whole("third")}, 2);
  ws.manager->flush();
  EXPECT_EQ(ws.sink->count_containing("error|Workspace version 2 failed with: "), 1U);
  EXPECT_EQ(ws.manager->completed_version(), 2U);
}

TEST(WorkspaceBuilds, DocumentBelowTheValidationTierIsBuiltOnly) {
  TestWorkspace ws;
  auto document = ws.add("file:///ws/lib.sysml", "package L;", DocumentTier::External);
  ws.manager->change(boost::urls::url("file:///ws/lib.sysml"), std::vector<TextDocumentEditUtf16>{whole("package M;")},
                     1);
  auto info = ws.manager->pending_write(*document.unsafe_get());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->target, BuildState::Built);
  auto waiting = ws.manager->request(boost::urls::url_view("file:///ws/lib.sysml"), RequestLevel::Semantic);
  ASSERT_TRUE(ws.settle(waiting));
  ASSERT_TRUE(ws.reporter->wait_for(1));
  auto wait = ws.manager->wait_version();
  ASSERT_TRUE(ws.settle(wait));
  EXPECT_EQ(document.unsafe_get()->build_state(), BuildState::Built);
}

TEST(WorkspaceWaits, RequestStartsThePendingWriteAtOnce) {
  TestWorkspace ws;  // the debounce delay is 30 s
  auto document = ws.add(kUrl, "package P;");
  ws.manager->change(url_a, std::vector<TextDocumentEditUtf16>{whole("package Q { part x; }")}, 4);
  const auto start = std::chrono::steady_clock::now();
  auto waiting = ws.manager->request(boost::urls::url_view(kUrl), RequestLevel::Validation);
  ASSERT_TRUE(ws.settle(waiting));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
  auto answer = waiting.get();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->unsafe_get().get(), document.unsafe_get().get());
  EXPECT_EQ(document.unsafe_get()->build_state(), BuildState::Validated);
  EXPECT_EQ(TestWorkspace::text_of(document), "package Q { part x; }");
  EXPECT_FALSE(ws.manager->debounce_armed());
}

TEST(WorkspaceWaits, WaiterForALaterVersionStaysQueued) {
  TestWorkspace ws;
  auto a = ws.add(kUrl, "package P;");
  ws.add("file:///ws/b.sysml", "package B;");
  Gate gate;
  std::atomic<int> held{0};
  auto hold = ws.pipeline->parser_diagnostics()->connect([&](const Ref<BasicDocument>&, std::span<const Diagnostic>) {
    if (held.fetch_add(1) == 0) gate.wait();
  });
  ws.manager->change(url_a, std::vector<TextDocumentEditUtf16>{whole("package Q;")}, 1);
  ws.manager->flush();
  ASSERT_TRUE(gate.wait_entered());
  // A write to another document: the request below wants version 2.
  ws.manager->change(boost::urls::url("file:///ws/b.sysml"), std::vector<TextDocumentEditUtf16>{whole("package C;")},
                     1);
  auto waiting = ws.manager->request(boost::urls::url_view(kUrl), RequestLevel::Syntax);
  auto info = ws.manager->pending_write(*a.unsafe_get());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->waiters[0], 1U);
  gate.open();
  ASSERT_TRUE(ws.settle(waiting));
  EXPECT_TRUE(waiting.get());
  hold->disconnect();
  // Released by the build of version 2, after the cancelled one.
  auto wait = ws.manager->wait_version();
  ASSERT_TRUE(ws.settle(wait));
  EXPECT_EQ(ws.manager->completed_version(), 2U);
  EXPECT_GE(ws.reporter->count(), 2U);
}

TEST(WorkspaceWaits, StressManyDocumentsFromFourThreads) {
  constexpr int documents = 50;
  constexpr int threads = 4;
  constexpr int rounds = 6;
  WorkspaceSetup setup;
  setup.workers = 4;
  setup.write_delay = 1ms;
  TestWorkspace ws(std::move(setup));
  std::vector<basic_shared_document_t> handles;
  std::vector<boost::urls::url> urls;
  for (int i = 0; i < documents; ++i) {
    urls.emplace_back(fmt::format("file:///ws/d{}.sysml", i));
    handles.push_back(ws.add(urls.back().buffer(), fmt::format("package D{};", i)));
  }
  std::atomic<int> answered{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int round = 1; round <= rounds; ++round) {
        for (int i = t; i < documents; i += threads) {
          const std::string text = fmt::format("package D{}_{};", i, round);
          ws.manager->change(urls[static_cast<std::size_t>(i)], std::vector<TextDocumentEditUtf16>{whole(text)},
                             round);
        }
        auto waiting = ws.manager->request(boost::urls::url_view(urls[static_cast<std::size_t>(t)]),
                                           round % 2 == 0 ? RequestLevel::Validation : RequestLevel::Syntax);
        if (waiting.wait_for(60s) != coro::result_status::idle && waiting.get()) ++answered;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(answered.load(), threads * rounds);
  auto wait = ws.manager->wait_version();
  ASSERT_EQ(wait.wait_for(60s), coro::result_status::value);
  for (int i = 0; i < documents; ++i) {
    EXPECT_EQ(TestWorkspace::text_of(handles[static_cast<std::size_t>(i)]), fmt::format("package D{}_{};", i, rounds));
  }
  // Every build's report names the text versions it built; the last version
  // of every document was reported.
  std::vector<std::uint64_t> highest(documents, 0);
  for (const auto& report : ws.reporter->reports()) {
    for (const auto& [url, version] : report.documents) {
      for (int i = 0; i < documents; ++i) {
        if (url == urls[static_cast<std::size_t>(i)].buffer()) {
          highest[static_cast<std::size_t>(i)] = std::max(highest[static_cast<std::size_t>(i)], version);
        }
      }
    }
  }
  for (int i = 0; i < documents; ++i) EXPECT_EQ(highest[static_cast<std::size_t>(i)], rounds) << i;
}

TEST(WorkspaceBuildsDeathTest, InlineCoroutineExecutorIsRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        TestWorkspace ws;
        WorkspaceFeatures features;
        features.text_documents = ws.texts;
        features.documents = ws.registry;
        features.executor = ws.executor;
        features.pipeline = ws.pipeline;
        features.lifecycle = make_independent_lifecycle();
        features.coro_executor = std::make_shared<coro::inline_executor>();
        WorkspaceManager manager(std::move(features));
      },
      "Inline coroutine executor is not supported");
}

}  // namespace
}  // namespace vorlan::ide
