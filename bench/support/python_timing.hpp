// Timed Python statements for bench_python, in the namespace of the
// embedded interpreter's `__main__` (python_embed.hpp starts it).
#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace vorlan::bench::python {

/// Starts the interpreter on first use and runs `setup` in the shared
/// namespace (module `__main__`); false, with the Python error printed, when
/// it raised.
bool run(const std::string& setup);

/// Times `statement`, repeated `repeat` times per benchmark iteration in a
/// Python loop compiled once; `ns_per_op` counts per statement (the loop's
/// own cost included: see the empty-loop baseline).
void time_statement(benchmark::State& state, const std::string& statement, int repeat);

}  // namespace vorlan::bench::python
