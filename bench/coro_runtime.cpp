// Costs of the coroutine runtime's basic moves and of a signal emission.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/coro/coro.hpp"
#include "core/signal.hpp"

namespace {

using namespace vorlan::coro;

result<int> value(int x) { co_return x; }

// Eager coroutine that completes at once, then get(): frame allocation plus
// the hand-shake.
void BM_ReadyResultRoundTrip(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(value(++i).get());
}
BENCHMARK(BM_ReadyResultRoundTrip);

// A coroutine awaiting a ready result (no suspension), consumed by get().
void BM_AwaitReadyResult(benchmark::State& state) {
  auto outer = [](int x) -> result<int> { co_return co_await value(x) + 1; };
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(outer(++i).get());
}
BENCHMARK(BM_AwaitReadyResult);

// Enqueue on a manual executor and run it on the same thread.
void BM_ManualEnqueueAndRun(benchmark::State& state) {
  auto ex = std::make_shared<manual_executor>();
  int counter = 0;
  for (auto _ : state) {
    ex->post([&counter] { ++counter; });
    ex->loop_once();
  }
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_ManualEnqueueAndRun);

// Cross-thread round trip: submit to a worker thread and block on get().
void BM_WorkerThreadSubmitGet(benchmark::State& state) {
  auto ex = std::make_shared<worker_thread_executor>();
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ex->submit([x = ++i] { return x; }).get());
}
BENCHMARK(BM_WorkerThreadSubmitGet)->UseRealTime();

// Coroutine hop: resume_on a thread pool and back to the caller via get().
void BM_ThreadPoolResumeOn(benchmark::State& state) {
  auto pool = std::make_shared<thread_pool_executor>("bench", 4, std::chrono::seconds(10));
  auto hop = [](std::shared_ptr<executor> ex) -> result<void> { co_await resume_on(ex); };
  for (auto _ : state) hop(pool).get();
}
BENCHMARK(BM_ThreadPoolResumeOn)->UseRealTime();

void BM_SignalEmitThreeSlots(benchmark::State& state) {
  vorlan::Signal<void(int)> signal;
  int sum = 0;
  for (int i = 0; i < 3; ++i) signal.connect([&sum](int x) { sum += x; });
  for (auto _ : state) signal.emit(1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SignalEmitThreeSlots);

}  // namespace
BENCHMARK_MAIN();
