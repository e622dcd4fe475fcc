// A validation reporter for benchmarks: formats each report (so the cost of
// a message is measured) and counts them.
#pragma once

#include <cstddef>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline/validation.hpp"

namespace vorlan::bench {

struct ReportCounter {
  std::size_t count = 0;
  static void report(void* context, const Ref<BasicDocument>&, DiagnosticArgs&& args, fmt::string_view format,
                     fmt::format_args format_args) {
    const Diagnostic d = Diagnostic::with_message(std::move(args), format, format_args);
    benchmark::DoNotOptimize(d.message.data());
    ++static_cast<ReportCounter*>(context)->count;
  }
};

}  // namespace vorlan::bench
