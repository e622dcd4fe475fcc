// Cost of locking through the type-erased lock reference and the guards,
// against the lock used directly.
#include <shared_mutex>

#include <benchmark/benchmark.h>

#include "core/intrusive_refcount.hpp"
#include "core/shared_mutex.hpp"

namespace {

struct Doc : vorlan::AtomicIntrusiveBase {
  int value = 0;
  std::shared_mutex lock;
};

void BM_DirectSharedLock(benchmark::State& state) {
  static Doc doc;
  for (auto _ : state) {
    std::shared_lock guard(doc.lock);
    benchmark::DoNotOptimize(doc.value);
  }
}
BENCHMARK(BM_DirectSharedLock)->ThreadRange(1, 4);

void BM_GuardSharedLock(benchmark::State& state) {
  static auto doc = vorlan::make_ref<Doc>();
  const vorlan::SharedMutex<vorlan::Ref<Doc>> shared(doc, vorlan::SharedMutexRef(doc->lock));
  for (auto _ : state) {
    auto guard = shared.lock_shared();
    benchmark::DoNotOptimize(guard->value);
  }
}
BENCHMARK(BM_GuardSharedLock)->ThreadRange(1, 4);

void BM_GuardExclusiveLock(benchmark::State& state) {
  static auto doc = vorlan::make_ref<Doc>();
  vorlan::SharedMutex<vorlan::Ref<Doc>> shared(doc, vorlan::SharedMutexRef(doc->lock));
  for (auto _ : state) {
    auto guard = shared.lock();
    ++guard->value;
  }
}
BENCHMARK(BM_GuardExclusiveLock);

void BM_NoopGuard(benchmark::State& state) {
  vorlan::SharedMutex<int> shared(0, vorlan::SharedMutexRef::noop());
  for (auto _ : state) {
    auto guard = shared.lock();
    ++*guard;
    benchmark::DoNotOptimize(*guard);
  }
}
BENCHMARK(BM_NoopGuard);

}  // namespace
