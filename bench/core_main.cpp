// The one main() of bench_core: the other bench/core_*.cpp files only
// register benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
