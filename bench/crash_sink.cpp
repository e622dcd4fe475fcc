// The recent-message sink on the logging path: one short message (under
// 250 bytes) into the full ring. "allocs" must stay 0.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/details/log_msg.h>
#include <spdlog/sinks/sink.h>

#include "core_alloc_counter.hpp"
#include "crash_reports/crash_reports.hpp"

namespace {

void BM_SinkLogShortMessage(benchmark::State& state) {
  const auto sink = vorlan::crash_reports::backtrace_sink();
  const std::string payload(200, 'p');
  const spdlog::details::log_msg message(spdlog::source_loc{"file.cpp", 1, "f"}, "Vorlan", spdlog::level::info,
                                         payload);
  for (int i = 0; i < 256; ++i) sink->log(message);  // the ring exists and is full
  vorlan::bench::AllocationCount allocations(state);
  for (auto _ : state) sink->log(message);
}
BENCHMARK(BM_SinkLogShortMessage);

}  // namespace
