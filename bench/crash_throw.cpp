// The cost of recording throw sites: throw a std::runtime_error ten frames
// deep and catch it. bench_crash links crash reporting, so a `throw` goes
// through the wrapper that records the raw frames (by the frame-pointer
// walk on this thread, whose stack bounds are known); the Unwrapped case
// throws through the real __cxa_throw, as a program without crash
// reporting does. The difference of the two is the price per throw.
#include <cxxabi.h>

#include <new>
#include <stdexcept>
#include <typeinfo>

#include <benchmark/benchmark.h>

#include "crash_reports/crash_reports.hpp"

extern "C" [[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, void (*destroy)(void*));

namespace {

[[gnu::noinline]] void descend(int depth, bool wrapped) {
  if (depth == 0) {
    if (wrapped) throw std::runtime_error("deep");
    // What `throw` compiles to, minus the wrapper.
    void* object = __cxa_allocate_exception(sizeof(std::runtime_error));
    new (object) std::runtime_error("deep");
    __real___cxa_throw(object, const_cast<std::type_info*>(&typeid(std::runtime_error)),
                       [](void* p) { static_cast<std::runtime_error*>(p)->~runtime_error(); });
  }
  descend(depth - 1, wrapped);
  benchmark::ClobberMemory();  // keeps the calls from becoming a loop
}

void throw_ten_deep(benchmark::State& state, bool wrapped) {
  vorlan::crash_reports::prepare_thread();  // as a project thread
  for (auto _ : state) {
    try {
      descend(10, wrapped);
    } catch (const std::runtime_error& e) {
      benchmark::DoNotOptimize(e.what());
    }
  }
}

void BM_ThrowTenDeep(benchmark::State& state) { throw_ten_deep(state, true); }
void BM_ThrowTenDeepUnwrapped(benchmark::State& state) { throw_ten_deep(state, false); }
BENCHMARK(BM_ThrowTenDeep);
BENCHMARK(BM_ThrowTenDeepUnwrapped);

}  // namespace
