// The task graph runner: its shape after sealing, random graphs with
// repeated edges, throws and stops on 1, 2 and 8 workers, and the deadlock
// a worker would walk into if it took another task for a document it holds
// locked while it joins its children.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <random>
#include <shared_mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/pipeline/task_graph.hpp"

namespace vorlan {
namespace {

constexpr auto guard = std::chrono::seconds(60);

TEST(TaskGraph, RepeatedEdgesCountOnce) {
  TaskGraph graph;
  const auto a = graph.add(0);
  const auto b = graph.add(1, 7);
  const auto c = graph.add(2);
  graph.precede(a, c);
  graph.precede(a, b);
  graph.precede(a, c);
  graph.precede(b, c);
  graph.precede(a, b);
  EXPECT_EQ(graph.edge_count(), 3U);
  EXPECT_EQ(graph.predecessor_count(a), 0U);
  EXPECT_EQ(graph.predecessor_count(b), 1U);
  EXPECT_EQ(graph.predecessor_count(c), 2U);
  const auto successors = graph.successors(a);
  EXPECT_EQ(std::vector<TaskGraph::NodeId>(successors.begin(), successors.end()),
            (std::vector<TaskGraph::NodeId>{b, c}));
  EXPECT_EQ(graph.node(b).payload, 7U);

  // Cleared, the graph is empty and takes new nodes from 0.
  graph.clear();
  EXPECT_TRUE(graph.empty());
  EXPECT_EQ(graph.add(3), 0U);
  EXPECT_EQ(graph.edge_count(), 0U);
}

TEST(TaskGraph, CycleAndSelfEdgeAreContractFailures) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TaskGraph graph;
  const auto a = graph.add(0);
  const auto b = graph.add(0);
  const auto c = graph.add(0);
  graph.precede(a, b);
  graph.precede(b, c);
  graph.precede(c, b);
  EXPECT_EXIT(graph.seal(), ::testing::ExitedWithCode(1), "the task graph has a cycle");
  EXPECT_EXIT(graph.precede(a, a), ::testing::ExitedWithCode(1), "before != after");
}

// One run of a graph and what its nodes did.
struct Probe {
  explicit Probe(std::size_t n) : runs(n), started(n), ended(n) {}

  TaskGraph* graph = nullptr;
  std::vector<char> throws;
  std::vector<char> stops;
  std::vector<std::atomic<int>> runs;
  std::vector<std::atomic<std::uint64_t>> started;
  std::vector<std::atomic<std::uint64_t>> ended;
  std::atomic<std::uint64_t> clock{0};
  std::atomic<int> completions{0};
  std::exception_ptr error;
  std::promise<void> done;

  static void run(void* context, TaskGraph::NodeId id, const TaskGraph::Node& node) {
    auto& p = *static_cast<Probe*>(context);
    ++p.runs[id];
    p.started[id] = ++p.clock;
    if (node.payload != id) throw std::logic_error("payload");
    if (p.stops[id]) p.graph->cancel();
    if (p.throws[id]) {
      p.ended[id] = ++p.clock;
      throw std::runtime_error("node " + std::to_string(id));
    }
    p.ended[id] = ++p.clock;
  }

  static void complete(void* context, std::exception_ptr error) noexcept {
    auto& p = *static_cast<Probe*>(context);
    p.error = error;
    if (++p.completions == 1) p.done.set_value();
  }
};

TEST(TaskGraph, EmptyGraphCompletesOnAWorker) {
  Executor executor(1);
  TaskGraph graph;
  Probe probe(0);
  graph.prepare_run();
  graph.start(executor, &Probe::run, &probe, &Probe::complete, &probe);
  auto future = probe.done.get_future();
  ASSERT_EQ(future.wait_for(guard), std::future_status::ready);
  EXPECT_EQ(probe.completions, 1);
  EXPECT_EQ(probe.error, nullptr);
}

TEST(TaskGraph, RandomGraphsWithThrowsAndStops) {
  std::mt19937 random(20240611);
  TaskGraph graph;  // reused: every round rebuilds it
  for (const std::size_t workers : {1, 2, 8}) {
    Executor executor(workers);
    for (int round = 0; round < 1000; ++round) {
      SCOPED_TRACE(::testing::Message() << workers << " workers, round " << round);
      const std::size_t n = std::uniform_int_distribution<std::size_t>(0, 2000)(random);
      graph.clear();
      Probe probe(n);
      probe.graph = &graph;
      probe.throws.assign(n, 0);
      probe.stops.assign(n, 0);
      std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
      for (std::uint32_t j = 0; j < n; ++j) {
        graph.add(0, j);
        const int k = j == 0 ? 0 : std::uniform_int_distribution<int>(0, 3)(random);
        for (int e = 0; e < k; ++e) {
          const auto i = std::uniform_int_distribution<std::uint32_t>(0, j - 1)(random);
          edges.emplace_back(i, j);
          graph.precede(i, j);
          if (e == 0 && j % 5 == 0) graph.precede(i, j);  // a repeated edge
        }
      }
      const int mode = round % 8;  // 0-3 clean, 4-5 throws, 6 stop inside, 7 stop before
      if (n > 0 && (mode == 4 || mode == 5)) {
        for (int t = 0; t < 3; ++t) probe.throws[std::uniform_int_distribution<std::size_t>(0, n - 1)(random)] = 1;
      }
      if (n > 0 && mode == 6) probe.stops[std::uniform_int_distribution<std::size_t>(0, n - 1)(random)] = 1;
      graph.prepare_run();
      if (mode == 7) graph.cancel();
      graph.start(executor, &Probe::run, &probe, &Probe::complete, &probe);
      auto future = probe.done.get_future();
      ASSERT_EQ(future.wait_for(guard), std::future_status::ready);
      // Let a second completion show itself if there were one.
      std::this_thread::yield();
      ASSERT_EQ(probe.completions, 1);

      bool any_thrown = false;
      for (std::size_t i = 0; i < n; ++i) {
        ASSERT_LE(probe.runs[i], 1);
        if (probe.runs[i] == 1 && probe.throws[i]) any_thrown = true;
        if (mode < 4) {
          ASSERT_EQ(probe.runs[i], 1);
        }
        if (mode == 7) {
          ASSERT_EQ(probe.runs[i], 0);
        }
      }
      EXPECT_EQ(probe.error != nullptr, any_thrown);
      for (const auto& [a, b] : edges) {
        if (probe.runs[b] == 0) continue;
        // A node that ran did so after its predecessor ended, and never
        // after a predecessor that threw or stopped the run.
        ASSERT_EQ(probe.runs[a], 1) << a << " -> " << b;
        ASSERT_LT(probe.ended[a], probe.started[b]) << a << " -> " << b;
        ASSERT_FALSE(probe.throws[a] || probe.stops[a]) << a << " -> " << b;
      }
    }
  }
}

// A document's reader/writer lock, as schedules hold it.
struct LockedDocument {
  std::shared_mutex mutex;
  std::atomic<int> readers_done{0};
};

struct TwoSchedules {
  Executor* executor;
  LockedDocument document;
  TaskGraph first;
  TaskGraph second;
  std::atomic<int> children{0};
  std::promise<void> first_done;
  std::promise<void> second_done;
  std::exception_ptr first_error;

  // The first schedule's runtime task: holds the document exclusively while
  // it joins children; meanwhile the second schedule's task for the same
  // document is queued on the same executor.
  static void first_task(void* context, TaskGraph::NodeId, const TaskGraph::Node&) {
    auto& s = *static_cast<TwoSchedules*>(context);
    const std::unique_lock lock(s.document.mutex);
    s.second.prepare_run();
    s.second.start(*s.executor, &second_task, &s, &second_complete, &s);
    s.executor->run_isolated([&s](Runtime& runtime) {
      for (int i = 0; i < 32; ++i) {
        runtime.spawn([&s] {
          std::this_thread::yield();
          ++s.children;
        });
      }
    });
  }
  static void second_task(void* context, TaskGraph::NodeId, const TaskGraph::Node&) {
    auto& s = *static_cast<TwoSchedules*>(context);
    const std::shared_lock lock(s.document.mutex);
    ++s.document.readers_done;
  }
  static void first_complete(void* context, std::exception_ptr error) noexcept {
    auto& s = *static_cast<TwoSchedules*>(context);
    s.first_error = error;
    s.first_done.set_value();
  }
  static void second_complete(void* context, std::exception_ptr) noexcept {
    static_cast<TwoSchedules*>(context)->second_done.set_value();
  }
};

TEST(TaskGraph, JoinUnderADocumentLockTakesNoOtherScheduleTask) {
  for (const std::size_t workers : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << workers << " workers");
    Executor executor(workers);
    for (int round = 0; round < 20; ++round) {
      TwoSchedules s;
      s.executor = &executor;
      s.first.add(0);
      s.second.add(0);
      s.first.prepare_run();
      s.first.start(executor, &TwoSchedules::first_task, &s, &TwoSchedules::first_complete, &s);
      auto first = s.first_done.get_future();
      auto second = s.second_done.get_future();
      ASSERT_EQ(first.wait_for(guard), std::future_status::ready);
      ASSERT_EQ(second.wait_for(guard), std::future_status::ready);
      EXPECT_EQ(s.first_error, nullptr);
      EXPECT_EQ(s.children, 32);
      EXPECT_EQ(s.document.readers_done, 1);
    }
  }
}


// Two runtime tasks on four workers. A holds the document exclusively and
// joins its one child, which another worker runs for a while; only then does
// B spawn children that need the document. A's worker, waiting with nothing
// of its own left to run, must not steal one of B's children: it would wait
// for its own lock. (glibc reports that wait as "resource deadlock would
// occur", which the count below catches.)
struct StealingSchedules {
  Executor* executor;
  std::shared_mutex document;
  TaskGraph graph;
  std::atomic<bool> a_child_running{false};
  std::atomic<int> b_children{0};
  std::exception_ptr error;
  std::promise<void> done;

  static void task(void* context, TaskGraph::NodeId id, const TaskGraph::Node&) {
    auto& s = *static_cast<StealingSchedules*>(context);
    if (id == 0) {
      const std::unique_lock lock(s.document);
      s.executor->run_isolated([&s](Runtime& runtime) {
        runtime.spawn([&s] {
          s.a_child_running = true;
          std::this_thread::sleep_for(std::chrono::milliseconds(30));
        });
        // An idle worker takes the child; the join then waits with an
        // empty pool.
        while (!s.a_child_running) std::this_thread::yield();
      });
      return;
    }
    while (!s.a_child_running) std::this_thread::yield();
    s.executor->run_isolated([&s](Runtime& runtime) {
      for (int i = 0; i < 16; ++i) {
        runtime.spawn([&s] {
          const std::unique_lock lock(s.document);
          ++s.b_children;
        });
      }
    });
  }
  static void complete(void* context, std::exception_ptr error) noexcept {
    auto& s = *static_cast<StealingSchedules*>(context);
    s.error = error;
    s.done.set_value();
  }
};

TEST(TaskGraph, JoiningWorkerStealsNoOtherRuntimesChildren) {
  Executor executor(4);
  for (int round = 0; round < 10; ++round) {
    StealingSchedules s;
    s.executor = &executor;
    s.graph.add(0);
    s.graph.add(0);
    s.graph.prepare_run();
    s.graph.start(executor, &StealingSchedules::task, &s, &StealingSchedules::complete, &s);
    auto done = s.done.get_future();
    ASSERT_EQ(done.wait_for(guard), std::future_status::ready);
    EXPECT_EQ(s.error, nullptr);
    EXPECT_EQ(s.b_children, 16);
  }
}

}  // namespace
}  // namespace vorlan
