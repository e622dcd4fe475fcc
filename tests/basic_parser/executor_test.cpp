// The executor's services: detached and asynchronous tasks, the index loop,
// runtime children, cooperative waits, worker indices, thread names and
// teardown. Waits for work in these tests are bounded by a generous guard
// so that a deadlock fails instead of hanging; nothing is timed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "basic_parser/pipeline/executor.hpp"
#include "core/process.hpp"

namespace vorlan {
namespace {

constexpr auto guard = std::chrono::seconds(60);

template <typename T>
bool ready(std::future<T>& future) {
  return future.wait_for(guard) == std::future_status::ready;
}

TEST(Executor, WorkerCounts) {
  EXPECT_EQ(Executor(0).num_workers(), 1U);
  EXPECT_EQ(Executor(3).num_workers(), 3U);
  EXPECT_EQ(Executor(std::size_t{1} << 40).num_workers(), Executor::max_workers);
  EXPECT_GE(Executor().num_workers(), 1U);
}

TEST(Executor, AsyncDeliversValuesAndExceptions) {
  Executor executor(2);
  auto value = executor.async([] { return 42; });
  auto failure = executor.async([]() -> int { throw std::runtime_error("bad"); });
  auto nothing = executor.async([] {});
  ASSERT_TRUE(ready(value));
  EXPECT_EQ(value.get(), 42);
  ASSERT_TRUE(ready(failure));
  EXPECT_THROW(failure.get(), std::runtime_error);
  ASSERT_TRUE(ready(nothing));
}

TEST(Executor, PostedExceptionIsLoggedAndTheExecutorGoesOn) {
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  auto previous = spdlog::default_logger();
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", sink));
  {
    Executor executor(1);
    executor.post([] { throw std::runtime_error("lost in the pool"); });
    executor.post([] { throw 7; });
    auto after = executor.async([] { return 1; });
    ASSERT_TRUE(ready(after));
  }
  spdlog::set_default_logger(previous);
  // Posted tasks run in no particular order.
  auto lines = sink->last_formatted();
  ASSERT_EQ(lines.size(), 2U);
  std::ranges::sort(lines, {}, [](const std::string& line) { return line.find("unknown") != std::string::npos; });
  EXPECT_NE(lines[0].find("Unhandled exception in executor task: lost in the pool"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Unhandled exception in executor task: unknown exception"), std::string::npos) << lines[1];
}

TEST(Executor, WorkerIndicesAndThreadNames) {
  Executor executor(4);
  Executor other(2);
  EXPECT_FALSE(executor.runs_current_task());
  EXPECT_EQ(executor.worker_index(), 0U);
  std::mutex mutex;
  std::set<std::size_t> indices;
  std::vector<std::string> names;
  std::atomic<bool> wrong{false};
  std::vector<std::future<void>> done;
  for (int i = 0; i < 64; ++i) {
    done.push_back(executor.async([&] {
      if (!executor.runs_current_task() || other.runs_current_task()) wrong = true;
      // Another executor's index of this thread is 0.
      if (other.worker_index() != 0) wrong = true;
      const std::lock_guard lock(mutex);
      indices.insert(executor.worker_index());
      names.push_back(detail::current_thread_name());
    }));
  }
  for (auto& d : done) ASSERT_TRUE(ready(d));
  EXPECT_FALSE(wrong);
  for (std::size_t index : indices) EXPECT_LT(index, 4U);
  for (const auto& name : names) EXPECT_EQ(name.rfind("vorlan-w", 0), 0U) << name;
  // The index function holds no handle and gives the same answers.
  auto index = executor.worker_index_function();
  EXPECT_EQ(index(), 0U);
  auto inside = executor.async([&] { return index() == executor.worker_index(); });
  ASSERT_TRUE(ready(inside));
  EXPECT_TRUE(inside.get());
}

TEST(Executor, IndexLoopVisitsEveryIndexOnce) {
  for (const std::size_t workers : {1, 2, 8}) {
    Executor executor(workers);
    for (const std::size_t count : {0, 1, 7, 1000}) {
      std::vector<std::atomic<int>> seen(count);
      std::promise<void> finished;
      std::atomic<int> done_calls{0};
      executor.for_each_index(
          count, [&](std::size_t i) { ++seen[i]; },
          [&] {
            ++done_calls;
            finished.set_value();
          });
      auto future = finished.get_future();
      ASSERT_TRUE(ready(future));
      EXPECT_EQ(done_calls, 1);
      for (const auto& s : seen) EXPECT_EQ(s, 1);
    }
  }
}

TEST(Executor, IndexLoopOnOneWorkerRunsInOrder) {
  Executor executor(1);
  std::vector<std::size_t> order;
  std::promise<void> finished;
  executor.for_each_index(100, [&](std::size_t i) { order.push_back(i); }, [&] { finished.set_value(); });
  auto future = finished.get_future();
  ASSERT_TRUE(ready(future));
  std::vector<std::size_t> expected(100);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(order, expected);
}

TEST(Executor, IndexLoopStopsTakingIndicesAndStillCompletes) {
  Executor executor(1);
  std::stop_source stop;
  std::atomic<int> calls{0};
  std::promise<void> finished;
  executor.for_each_index(
      100,
      [&](std::size_t i) {
        ++calls;
        if (i == 9) stop.request_stop();
        if (i == 3) throw std::runtime_error("one index fails");
      },
      [&] { finished.set_value(); }, stop.get_token());
  auto future = finished.get_future();
  ASSERT_TRUE(ready(future));
  // The throw at 3 ended the only loop.
  EXPECT_EQ(calls, 4);
}

TEST(Executor, RuntimeJoinsEveryChildAndRethrowsTheFirstException) {
  for (const std::size_t workers : {1, 4}) {
    Executor executor(workers);
    std::atomic<int> ran{0};
    auto result = executor.async([&] {
      executor.run_isolated([&](Runtime& runtime) {
        for (int i = 0; i < 50; ++i) {
          runtime.spawn([&, i] {
            ++ran;
            if (i % 10 == 3) throw std::runtime_error("child failed");
          });
        }
      });
    });
    ASSERT_TRUE(ready(result));
    EXPECT_THROW(result.get(), std::runtime_error);
    // A failing child stops no sibling.
    EXPECT_EQ(ran, 50);
  }
}

TEST(Executor, RuntimeJoinOnlyRethrowsOnce) {
  Executor executor(2);
  auto result = executor.async([&] {
    int thrown = 0;
    executor.run_isolated([&](Runtime& runtime) {
      runtime.spawn([] { throw std::logic_error("x"); });
      try {
        runtime.join();
      } catch (const std::logic_error&) {
        ++thrown;
      }
      runtime.spawn([] {});
      runtime.join();
    });
    return thrown;
  });
  ASSERT_TRUE(ready(result));
  EXPECT_EQ(result.get(), 1);
}

TEST(Executor, RunIsolatedFromOutsideRunsAsATask) {
  Executor executor(2);
  std::atomic<int> ran{0};
  bool on_worker = false;
  executor.run_isolated([&](Runtime& runtime) {
    on_worker = executor.runs_current_task();
    runtime.spawn([&] { ++ran; });
  });
  EXPECT_TRUE(on_worker);
  EXPECT_EQ(ran, 1);
}

TEST(Executor, LatchWaitOnTheOnlyWorkerLetsOthersRun) {
  // The waiting task is suspended: the one worker runs the task that
  // releases it.
  Executor executor(1);
  TaskLatch latch(1);
  auto waiter = executor.async([&] {
    latch.wait();
    return executor.runs_current_task();
  });
  executor.post([&] { latch.count_down(); });
  ASSERT_TRUE(ready(waiter));
  EXPECT_TRUE(waiter.get());
}

TEST(Executor, LatchWaitsOutsideAndManyTimes) {
  Executor executor(2);
  TaskLatch latch(0);
  latch.wait();  // ready at once
  constexpr int tasks = 200;
  latch.add(tasks);
  std::atomic<int> inner_waits{0};
  for (int i = 0; i < tasks; ++i) {
    executor.post([&] {
      TaskLatch local(1);
      executor.post([&local] { local.count_down(); });
      local.wait();
      ++inner_waits;
      latch.count_down();
    });
  }
  latch.wait();
  EXPECT_EQ(inner_waits, tasks);
  EXPECT_TRUE(latch.ready());
}

TEST(Executor, DestructionWaitsForWorkInFlight) {
  std::atomic<bool> finished{false};
  {
    Executor executor(2);
    executor.post([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished = true;
    });
  }
  EXPECT_TRUE(finished);
}

TEST(Executor, LastHandleDroppedOnItsOwnWorker) {
  // The task owns the last handle: dropping it on the worker must not make
  // the worker wait for itself.
  std::promise<void> outside_dropped;
  std::promise<void> dropped;
  auto future = dropped.get_future();
  {
    auto* executor = new Executor(2);
    executor->post([keep = *executor, wait = outside_dropped.get_future().share(), &dropped]() mutable {
      wait.wait();
      keep = Executor(1);  // the last handle to the first executor goes here
      dropped.set_value();
    });
    delete executor;
    outside_dropped.set_value();
  }
  ASSERT_TRUE(ready(future));
}

}  // namespace
}  // namespace vorlan
