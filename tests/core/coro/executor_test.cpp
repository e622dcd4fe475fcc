// Executors, executor switching, combinators, the async lock and timers.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/coro/coro.hpp"
#include "core/process.hpp"

namespace vorlan::coro {
namespace {

using namespace std::chrono_literals;

std::string current_thread_name() {
  char buffer[32] = {};
  pthread_getname_np(pthread_self(), buffer, sizeof buffer);
  return buffer;
}

/// Waits (bounded) until `condition` holds; not a timing assertion, only a
/// guard against hanging.
template <typename F>
bool eventually(F condition, std::chrono::milliseconds limit = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(Task, InterruptTellsTheCallableClearDoesNot) {
  struct Probe {
    int* interrupts;
    void operator()() {}
    void interrupt() { ++*interrupts; }
  };
  int interrupts = 0;
  task a(Probe{&interrupts});
  a.interrupt();
  EXPECT_FALSE(a);
  EXPECT_EQ(interrupts, 1);
  task b(Probe{&interrupts});
  b.clear();
  EXPECT_EQ(interrupts, 1);

  // A callable too big for the inline buffer lives on the heap; moving the
  // task moves the pointer.
  std::array<char, 256> big{};
  big[0] = 'x';
  char seen = 0;
  task c([big, &seen] { seen = big[0]; });
  task d = std::move(c);
  EXPECT_FALSE(c);
  d();
  EXPECT_EQ(seen, 'x');
  EXPECT_FALSE(d) << "a task runs once";
}


TEST(InlineExecutor, RunsAtOnceAndRefusesAfterShutdown) {
  auto ex = std::make_shared<inline_executor>();
  int ran = 0;
  ex->post([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  ex->shutdown();
  EXPECT_THROW(ex->post([&] { ++ran; }), errors::runtime_shutdown);
  EXPECT_EQ(ran, 1);
}

TEST(ManualExecutor, RunsOnlyWhenLooped) {
  auto ex = std::make_shared<manual_executor>();
  EXPECT_FALSE(ex->loop_once());
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) ex->post([&order, i] { order.push_back(i); });
  task batch[2] = {task([&] { order.push_back(5); }), task([&] { order.push_back(6); })};
  ex->enqueue(std::span<task>(batch));
  EXPECT_EQ(ex->size(), 7u);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(ex->loop(3), 3u);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ex->loop(100), 4u);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(ex->wait_for_task_for(1ms));

  std::thread producer([&] { ex->post([&] { order.push_back(7); }); });
  EXPECT_TRUE(ex->loop_once_for(10s));
  producer.join();
  EXPECT_EQ(order.back(), 7);

  // Clearing interrupts a waiting coroutine.
  auto hop = [](std::shared_ptr<executor> target) -> result<void> { co_await resume_on(target); };
  result<void> r = hop(ex);
  EXPECT_EQ(ex->clear(), 1u);
  EXPECT_THROW(r.get(), errors::interrupted_task);
}

TEST(ResumeOn, SwitchesThreadsAndFailsOnAShutDownExecutor) {
  auto worker = std::make_shared<worker_thread_executor>(thread_callbacks{}, "vorlan-worker");
  auto body = [](std::shared_ptr<executor> target) -> result<std::thread::id> {
    co_await resume_on(target);
    co_return std::this_thread::get_id();
  };
  const auto worker_id = body(worker).get();
  EXPECT_NE(worker_id, std::this_thread::get_id());
  EXPECT_EQ(body(worker).get(), worker_id) << "one dedicated thread";

  auto name = worker->submit([] { return current_thread_name(); });
  EXPECT_EQ(name.get(), "vorlan-worker");

  worker->shutdown();
  EXPECT_THROW(body(worker).get(), errors::interrupted_task);

  try {
    body(nullptr).get();
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "concurrencpp::resume_on - given executor is null.");
  }

  // Switching to the inline executor continues on the same thread.
  EXPECT_EQ(body(std::make_shared<inline_executor>()).get(), std::this_thread::get_id());
}

TEST(WorkerThreadExecutor, RunsTasksInFifoOrderOnOneThread) {
  auto worker = std::make_shared<worker_thread_executor>();
  std::vector<int> order;
  std::set<std::thread::id> threads;
  constexpr int count = 1000;
  for (int i = 0; i < count; ++i) {
    worker->post([&, i] {
      order.push_back(i);
      threads.insert(std::this_thread::get_id());
    });
  }
  worker->submit([] {}).get();
  ASSERT_EQ(order.size(), std::size_t{count});
  for (int i = 0; i < count; ++i) ASSERT_EQ(order[i], i);
  EXPECT_EQ(threads.size(), 1u);
}

TEST(ThreadPoolExecutor, NamesItsThreadsAndRetiresIdleOnes) {
  std::mutex mutex;
  std::vector<std::string> started;
  std::atomic<int> terminated{0};
  thread_callbacks callbacks{[&](std::string_view name) {
                               std::lock_guard lock(mutex);
                               started.emplace_back(name);
                             },
                             [&](std::string_view) { ++terminated; }};
  auto pool = std::make_shared<thread_pool_executor>("vorlan-pool-with-a-long-name", 3, 20ms, callbacks);
  EXPECT_EQ(pool->max_concurrency_level(), 3);

  std::vector<result<std::string>> names;
  for (int i = 0; i < 20; ++i) names.push_back(pool->submit([] { return current_thread_name(); }));
  for (auto& n : names) EXPECT_EQ(n.get(), "vorlan-pool-wit");
  {
    std::lock_guard lock(mutex);
    EXPECT_GE(started.size(), 1u);
    EXPECT_LE(started.size(), 3u);
    for (const auto& s : started) EXPECT_EQ(s, "vorlan-pool-with-a-long-name");
  }
  EXPECT_TRUE(eventually([&] { return pool->thread_count() == 0; })) << "idle threads end";
  EXPECT_TRUE(eventually([&] {
    std::lock_guard lock(mutex);
    return terminated.load() == static_cast<int>(started.size());
  }));
  // And come back when work arrives.
  EXPECT_EQ(pool->submit([] { return 5; }).get(), 5);
  pool->shutdown();
  EXPECT_THROW(pool->post([] {}), errors::runtime_shutdown);
}

TEST(ThreadPoolExecutor, ShutdownInterruptsQueuedWork) {
  auto pool = std::make_shared<thread_pool_executor>("pool", 1, 1s);
  std::atomic<bool> release{false};
  pool->post([&] {
    while (!release) std::this_thread::sleep_for(1ms);
  });
  auto hop = [](std::shared_ptr<executor> target) -> result<void> { co_await resume_on(target); };
  result<void> queued = hop(pool);
  std::thread stopper([&] { pool->shutdown(); });
  // The queued coroutine is interrupted before the running task finishes.
  EXPECT_THROW(queued.get(), errors::interrupted_task);
  release = true;
  stopper.join();
}

TEST(ThreadPoolExecutor, ShutdownFromItsOwnThreadDoesNotDeadlock) {
  auto pool = std::make_shared<thread_pool_executor>("pool", 2, 1s);
  std::weak_ptr<thread_pool_executor> weak = pool;
  result<void> done = pool->submit([owned = std::move(pool)]() mutable { owned.reset(); });
  // The task held the last reference: the executor was destroyed (and shut
  // down) on its own thread.
  done.get();
  EXPECT_TRUE(eventually([&] { return weak.expired(); }));
}

result<int> produce_on(std::shared_ptr<executor> target, int value) {
  co_await resume_on(target);
  if (value < 0) throw std::domain_error("negative");
  co_return value;
}

TEST(WhenAll, KeepsEveryOutcomeAndResumesOnTheGivenExecutor) {
  auto pool = std::make_shared<thread_pool_executor>("pool", 4, 1s);
  auto resume = std::make_shared<manual_executor>();
  std::vector<result<int>> inputs;
  for (int i : {1, -2, 3}) inputs.push_back(produce_on(pool, i));
  std::atomic<bool> continued{false};
  auto body = [](std::shared_ptr<executor> resume, std::vector<result<int>> inputs,
                 std::atomic<bool>& continued) -> result<std::vector<result<int>>> {
    auto all = co_await when_all(resume, inputs.begin(), inputs.end());
    continued = true;
    co_return all;
  };
  result<std::vector<result<int>>> r = body(resume, std::move(inputs), continued);
  // Everything is ready, but the continuation waits for the resume executor.
  EXPECT_TRUE(resume->loop_once_for(10s));
  EXPECT_TRUE(continued);
  auto all = r.get();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].get(), 1);
  EXPECT_THROW(all[1].get(), std::domain_error);
  EXPECT_EQ(all[2].get(), 3);

  // An empty list continues at once on the executor.
  auto none = when_all(std::make_shared<inline_executor>(), std::vector<result<int>>{}).run().get();
  EXPECT_TRUE(none.empty());

  std::vector<result<int>> with_empty(1);
  EXPECT_THROW((void)when_all(resume, std::move(with_empty)), errors::empty_result);

  std::vector<result<int>> one;
  one.push_back(make_ready_result<int>(1));
  try {
    when_all(nullptr, std::move(one)).run().get();
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "concurrencpp::resume_on - given executor is null.");
  }
}

TEST(WhenAny, ReturnsTheFirstAndLeavesTheOtherAwaitable) {
  auto resume = std::make_shared<inline_executor>();
  result_promise<int> slow;
  result_promise<std::string> fast;
  auto race = when_any(resume, slow.get_result(), fast.get_result()).run();
  EXPECT_EQ(race.status(), result_status::idle);
  std::thread t([&] { fast.set_result("first"); });
  auto outcome = race.get();
  t.join();
  EXPECT_EQ(outcome.index, 1u);
  EXPECT_EQ(std::get<1>(outcome.results).get(), "first");

  // The loser was detached and can still be awaited.
  auto& loser = std::get<0>(outcome.results);
  EXPECT_EQ(loser.status(), result_status::idle);
  slow.set_result(2);
  EXPECT_EQ(loser.get(), 2);

  // Already ready: no suspension, lowest index wins.
  auto ready = when_any(resume, make_ready_result<int>(1), make_ready_result<int>(2)).run().get();
  EXPECT_EQ(ready.index, 0u);
}

TEST(WhenAny, RacingProducersResumeExactlyOnce) {
  auto pool = std::make_shared<thread_pool_executor>("pool", 4, 1s);
  auto resume = std::make_shared<inline_executor>();
  for (int round = 0; round < 500; ++round) {
    auto outcome = when_any(resume, produce_on(pool, 1), produce_on(pool, 2)).run().get();
    const int winner = outcome.index == 0 ? std::get<0>(outcome.results).get() : std::get<1>(outcome.results).get();
    ASSERT_EQ(winner, static_cast<int>(outcome.index) + 1);
  }
}

TEST(AsyncLock, SerialisesCoroutinesAcrossSuspension) {
  auto pool = std::make_shared<thread_pool_executor>("pool", 4, 1s);
  async_lock lock;
  int counter = 0;  // guarded by `lock` only
  int inside = 0;
  int max_inside = 0;
  auto body = [](std::shared_ptr<executor> pool, async_lock& lock, int& counter, int& inside,
                 int& max_inside) -> result<void> {
    co_await resume_on(pool);
    for (int i = 0; i < 50; ++i) {
      auto guard = co_await lock.lock(pool);
      max_inside = std::max(max_inside, ++inside);
      const int seen = counter;
      co_await resume_on(pool);  // held across a suspension
      counter = seen + 1;
      --inside;
    }
  };
  std::vector<result<void>> all;
  for (int i = 0; i < 8; ++i) all.push_back(body(pool, lock, counter, inside, max_inside));
  for (auto& r : all) r.get();
  EXPECT_EQ(counter, 400);
  EXPECT_EQ(max_inside, 1);
  EXPECT_TRUE(lock.try_lock());
  lock.unlock();
}

TEST(AsyncLock, WaitersAreServedInOrderOnTheirExecutor) {
  auto manual = std::make_shared<manual_executor>();
  async_lock lock;
  ASSERT_TRUE(lock.try_lock());
  std::vector<int> order;
  auto waiter = [](std::shared_ptr<executor> ex, async_lock& lock, std::vector<int>& order, int id) -> result<void> {
    auto guard = co_await lock.lock(ex);
    order.push_back(id);
  };
  std::vector<result<void>> waits;
  for (int i = 0; i < 3; ++i) waits.push_back(waiter(manual, lock, order, i));
  EXPECT_TRUE(manual->empty());
  lock.unlock();  // hands the lock to waiter 0 through the manual executor
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(manual->loop(10), 3u);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (auto& w : waits) w.get();

  // A waiter whose executor shuts down passes the lock on.
  ASSERT_TRUE(lock.try_lock());
  auto dead = std::make_shared<manual_executor>();
  result<void> interrupted = waiter(dead, lock, order, 9);
  result<void> next = waiter(manual, lock, order, 10);
  lock.unlock();  // to the waiter on `dead`
  dead->shutdown();
  EXPECT_THROW(interrupted.get(), errors::interrupted_task);
  EXPECT_EQ(manual->loop(10), 1u);
  next.get();
  EXPECT_EQ(order.back(), 10);
  EXPECT_TRUE(lock.try_lock());
  lock.unlock();
}

TEST(TimerQueue, OneShotTimerRunsOnItsExecutor) {
  auto queue = std::make_shared<timer_queue>(50ms, thread_callbacks{[](std::string_view) {
                                               vorlan::detail::set_thread_name("vorlan-timers");
                                             }});
  auto manual = std::make_shared<manual_executor>();
  int fired = 0;
  timer t = queue->make_one_shot_timer(1ms, manual, [&fired](int by) { fired += by; }, 2);
  EXPECT_EQ(t.get_due_time(), 1ms);
  EXPECT_EQ(t.get_executor(), manual);
  ASSERT_TRUE(manual->loop_once_for(10s));
  EXPECT_EQ(fired, 2);

  try {
    (void)queue->make_one_shot_timer(1ms, nullptr, [] {});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "concurrencpp::timer_queue::make_one_shot_timer() - executor is null.");
  }
}

TEST(TimerQueue, DestroyedTimerNeverFires) {
  auto queue = std::make_shared<timer_queue>(1s);
  auto manual = std::make_shared<manual_executor>();
  std::atomic<int> fired{0};
  { timer t = queue->make_one_shot_timer(5ms, manual, [&] { ++fired; }); }
  timer cancelled = queue->make_one_shot_timer(5ms, manual, [&] { ++fired; });
  cancelled.cancel();
  EXPECT_FALSE(cancelled);
  // A later timer proves the queue went past the cancelled due times.
  timer later = queue->make_one_shot_timer(30ms, manual, [&] { fired += 10; });
  while (fired.load() < 10 && manual->loop_once_for(10s)) {
  }
  manual->loop(100);
  EXPECT_EQ(fired.load(), 10);
}

TEST(TimerQueue, TimerFiredButNotRunIsStillCancelledByDestruction) {
  auto queue = std::make_shared<timer_queue>(1s);
  auto manual = std::make_shared<manual_executor>();
  int fired = 0;
  {
    timer t = queue->make_one_shot_timer(1ms, manual, [&] { ++fired; });
    ASSERT_TRUE(manual->wait_for_task_for(10s));  // handed to the executor
  }
  manual->loop(10);
  EXPECT_EQ(fired, 0);
}

TEST(TimerQueue, DelayObjectResumesOnTheExecutorAndShutdownInterrupts) {
  auto queue = std::make_shared<timer_queue>(1s);
  auto manual = std::make_shared<manual_executor>();
  auto sleeper = [](std::shared_ptr<timer_queue> q, std::shared_ptr<executor> ex) -> result<void> {
    co_await q->make_delay_object(1ms, ex);
  };
  result<void> r = sleeper(queue, manual);
  ASSERT_TRUE(manual->loop_once_for(10s));
  r.get();

  result<void> never = sleeper(queue, manual);
  queue->shutdown();
  queue->shutdown();  // idempotent
  EXPECT_THROW(never.get(), errors::interrupted_task);
  EXPECT_THROW((void)queue->make_one_shot_timer(1ms, manual, [] {}), errors::runtime_shutdown);
}

TEST(Runtime, OwnsSharedExecutorsAndShutsThemDown) {
  std::atomic<int> started{0};
  runtime_options options;
  options.max_cpu_threads = 2;
  options.thread_started_callback = [&](std::string_view) {
    vorlan::detail::set_thread_name("vorlan-rpc");
    ++started;
  };
  std::shared_ptr<worker_thread_executor> worker;
  {
    runtime rt(options);
    EXPECT_EQ(rt.thread_pool_executor()->max_concurrency_level(), 2);
    EXPECT_EQ(rt.thread_pool_executor()->submit([] { return current_thread_name(); }).get(), "vorlan-rpc");
    EXPECT_EQ(rt.background_executor()->submit([] { return 1; }).get(), 1);
    worker = rt.make_worker_thread_executor();
    EXPECT_EQ(worker->submit([] { return 2; }).get(), 2);
    EXPECT_GE(started.load(), 3);
  }
  EXPECT_TRUE(worker->shutdown_requested());
}

}  // namespace
}  // namespace vorlan::coro
