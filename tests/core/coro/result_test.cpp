// Eager and lazy results, result promises and the executor-tag start.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/coro/coro.hpp"

namespace vorlan::coro {
namespace {

/// Counts live objects, to see coroutine frames being freed.
struct FrameProbe {
  explicit FrameProbe(std::atomic<int>& live) : live(live) { ++live; }
  ~FrameProbe() { --live; }
  std::atomic<int>& live;
};

result<int> answer() { co_return 42; }

result<int> throws_after(result<int> input) {
  const int value = co_await input;
  throw std::runtime_error("failed after " + std::to_string(value));
}

result<void> record_thread(std::thread::id& where, bool& started) {
  started = true;
  where = std::this_thread::get_id();
  co_return;
}

TEST(Result, StartsEagerlyOnTheCallersThread) {
  std::thread::id where;
  bool started = false;
  result<void> r = record_thread(where, started);
  EXPECT_TRUE(started);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_EQ(r.status(), result_status::value);
  r.get();
  EXPECT_FALSE(r) << "get() consumes the result";
}

TEST(Result, AwaitingAReadyResultDoesNotSuspend) {
  auto outer = []() -> result<int> { co_return co_await answer() + co_await make_ready_result<int>(1); };
  result<int> r = outer();
  // No executor, no other thread: it can only be ready if nothing suspended.
  ASSERT_EQ(r.status(), result_status::value);
  EXPECT_EQ(r.get(), 43);
}

TEST(Result, AwaiterResumesOnTheCompletingThread) {
  result_promise<int> promise;
  std::thread::id resumed_on;
  auto waiter = [](result<int> input, std::thread::id& where) -> result<int> {
    const int value = co_await input;
    where = std::this_thread::get_id();
    co_return value * 2;
  };
  result<int> r = waiter(promise.get_result(), resumed_on);
  EXPECT_EQ(r.status(), result_status::idle);
  std::thread::id completer;
  std::thread t([&] {
    completer = std::this_thread::get_id();
    promise.set_result(21);
  });
  t.join();
  EXPECT_EQ(r.get(), 42);
  EXPECT_EQ(resumed_on, completer);
}

TEST(Result, DroppedResultStillRunsToCompletionAndFreesItsFrame) {
  std::atomic<int> live{0};
  std::atomic<int> finished{0};
  result_promise<void> gate;
  auto body = [](result<void> wait_for, std::atomic<int>& live, std::atomic<int>& finished) -> result<void> {
    FrameProbe probe(live);
    co_await wait_for;
    ++finished;
  };
  { (void)body(gate.get_result(), live, finished); }  // result dropped at once
  EXPECT_EQ(live.load(), 1) << "the suspended coroutine is still alive";
  EXPECT_EQ(finished.load(), 0);
  gate.set_result();
  EXPECT_EQ(finished.load(), 1) << "dropping the result did not cancel the coroutine";
  EXPECT_EQ(live.load(), 0) << "the frame is freed when the coroutine ends";
}

TEST(Result, ExceptionsAreStoredAndRethrown) {
  result<int> r = throws_after(answer());
  EXPECT_EQ(r.status(), result_status::exception);
  try {
    r.get();
    FAIL() << "expected an exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "failed after 42");
  }

  auto rethrow_through_await = []() -> result<std::string> {
    try {
      co_await throws_after(answer());
    } catch (const std::runtime_error& e) {
      co_return std::string("caught: ") + e.what();
    }
    co_return "not reached";
  };
  EXPECT_EQ(rethrow_through_await().get(), "caught: failed after 42");
}

TEST(Result, EmptyResultsThrow) {
  result<int> empty;
  EXPECT_THROW(empty.get(), errors::empty_result);
  EXPECT_THROW((void)empty.status(), errors::empty_result);
  EXPECT_THROW(empty.wait(), errors::empty_result);

  auto await_empty = []() -> result<void> {
    result<int> nothing;
    co_await nothing;
  };
  try {
    await_empty().get();
    FAIL();
  } catch (const errors::empty_result& e) {
    EXPECT_STREQ(e.what(), "concurrencpp::result::operator co_await() - result is empty.");
  }

  auto await_empty_lazy = []() -> result<void> {
    lazy_result<int> nothing;
    co_await nothing;
  };
  try {
    await_empty_lazy().get();
    FAIL();
  } catch (const errors::empty_result& e) {
    EXPECT_STREQ(e.what(), "concurrencpp::lazy_result::operator co_await - result is empty.");
  }
}

TEST(Result, WaitForTimesOutWhileTheProducerRuns) {
  result_promise<int> promise;
  result<int> r = promise.get_result();
  EXPECT_EQ(r.wait_for(std::chrono::milliseconds(1)), result_status::idle);
  std::thread t([&] { promise.set_result(7); });
  r.wait();
  t.join();
  EXPECT_EQ(r.wait_for(std::chrono::milliseconds(0)), result_status::value);
  EXPECT_EQ(r.get(), 7);
}

TEST(Result, ResolveYieldsTheReadyResultWithoutThrowing) {
  auto body = []() -> result<result_status> {
    result<int> failing = throws_after(answer());
    result<int> ready = co_await failing.resolve();
    co_return ready.status();
  };
  EXPECT_EQ(body().get(), result_status::exception);
}

TEST(Result, ReferencesAndMoveOnlyValues) {
  int target = 1;
  auto ref = [](int& x) -> result<int&> { co_return x; };
  ref(target).get() = 5;
  EXPECT_EQ(target, 5);

  auto owned = []() -> result<std::unique_ptr<int>> { co_return std::make_unique<int>(9); };
  EXPECT_EQ(*owned().get(), 9);
}

TEST(LazyResult, StartsOnlyWhenAwaited) {
  bool started = false;
  auto lazy = [](bool& flag) -> lazy_result<int> {
    flag = true;
    co_return 3;
  };
  lazy_result<int> pending = lazy(started);
  EXPECT_FALSE(started);
  auto outer = [](lazy_result<int> inner) -> result<int> { co_return co_await inner + 1; };
  result<int> r = outer(std::move(pending));
  EXPECT_TRUE(started);
  EXPECT_EQ(r.get(), 4);

  bool never = false;
  { lazy_result<int> dropped = lazy(never); }
  EXPECT_FALSE(never) << "a lazy coroutine dropped before it started never runs";

  bool via_run = false;
  EXPECT_EQ(lazy(via_run).run().get(), 3);
  EXPECT_TRUE(via_run);
}

TEST(LazyResult, ExceptionsPropagateToTheAwaiter) {
  auto failing = []() -> lazy_result<void> {
    throw std::logic_error("lazy failure");
    co_return;
  };
  EXPECT_THROW(failing().run().get(), std::logic_error);
}

TEST(ResultPromise, FulfilledOnceBrokenWhenDropped) {
  result_promise<int> promise;
  result<int> r = promise.get_result();
  EXPECT_THROW((void)promise.get_result(), errors::result_already_retrieved);
  promise.set_result(1);
  EXPECT_FALSE(promise);
  EXPECT_THROW(promise.set_result(2), errors::empty_result_promise);
  EXPECT_EQ(r.get(), 1);

  result<int> broken;
  {
    result_promise<int> dropped;
    broken = dropped.get_result();
  }
  try {
    broken.get();
    FAIL();
  } catch (const errors::broken_task& e) {
    EXPECT_STREQ(e.what(), "concurrencpp::result - associated task was interrupted abnormally");
  }

  // Set before the result is taken, and never taken: nothing leaks (ASan).
  result_promise<std::string> unclaimed;
  unclaimed.set_result("x");

  result_promise<int> from_function;
  result<int> thrown = from_function.get_result();
  from_function.set_from_function([]() -> int { throw std::out_of_range("nope"); });
  EXPECT_THROW(thrown.get(), std::out_of_range);
}

TEST(ExecutorTag, StartsTheCoroutineOnTheGivenExecutor) {
  auto manual = std::make_shared<manual_executor>();
  bool started = false;
  auto body = [](executor_tag, std::shared_ptr<manual_executor>, bool& flag) -> result<int> {
    flag = true;
    co_return 11;
  };
  result<int> r = body({}, manual, started);
  EXPECT_FALSE(started) << "the body waits for the executor";
  EXPECT_EQ(manual->size(), 1u);
  EXPECT_TRUE(manual->loop_once());
  EXPECT_TRUE(started);
  EXPECT_EQ(r.get(), 11);
}

TEST(ExecutorTag, ShutDownExecutorBreaksTheResult) {
  auto manual = std::make_shared<manual_executor>();
  auto body = [](executor_tag, std::shared_ptr<executor>) -> result<int> { co_return 1; };

  result<int> queued = body({}, manual);  // accepted, then interrupted
  manual->shutdown();
  EXPECT_THROW(queued.get(), errors::interrupted_task);

  result<int> refused = body({}, manual);  // refused outright
  EXPECT_THROW(refused.get(), errors::broken_task);

  EXPECT_THROW(body({}, std::shared_ptr<executor>()), std::invalid_argument);
}

TEST(Submit, RunsOnTheExecutorAndReportsThroughTheResult) {
  auto worker = std::make_shared<worker_thread_executor>();
  result<std::thread::id> id = worker->submit([] { return std::this_thread::get_id(); });
  EXPECT_NE(id.get(), std::this_thread::get_id());
  result<int> failing = worker->submit([](int x) -> int { throw std::runtime_error(std::to_string(x)); }, 5);
  EXPECT_THROW(failing.get(), std::runtime_error);

  auto manual = std::make_shared<manual_executor>();
  result<int> interrupted = manual->submit([] { return 1; });
  manual->shutdown();
  EXPECT_THROW(interrupted.get(), errors::broken_task);
}

// Producers and consumers on different threads, results dropped and awaited
// in every order: a race detector's target (run under -fsanitize=thread or
// address to check the hand-shake).
TEST(Result, ConcurrentCompletionAndRelease) {
  constexpr int rounds = 2000;
  auto pool = std::make_shared<thread_pool_executor>("stress", 4, std::chrono::milliseconds(1000));
  std::atomic<int> live{0};
  std::atomic<int> sum{0};
  auto producer = [](executor_tag, std::shared_ptr<executor>, int i, std::atomic<int>& live) -> result<int> {
    FrameProbe probe(live);
    co_return i;
  };
  auto consumer = [](result<int> input, std::atomic<int>& sum) -> result<void> { sum += co_await input; };
  std::vector<result<void>> waits;
  for (int i = 0; i < rounds; ++i) {
    result<int> r = producer({}, pool, i, live);
    if (i % 3 == 0) continue;  // dropped while running
    if (i % 3 == 1) {
      sum += r.get();
    } else {
      waits.push_back(consumer(std::move(r), sum));
    }
  }
  for (auto& w : waits) w.get();
  pool->shutdown();
  EXPECT_EQ(live.load(), 0);
  int expected = 0;
  for (int i = 0; i < rounds; ++i) expected += i % 3 == 0 ? 0 : i;
  EXPECT_EQ(sum.load(), expected);
}

}  // namespace
}  // namespace vorlan::coro
