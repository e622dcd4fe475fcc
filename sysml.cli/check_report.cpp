#include "sysml.cli/check_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <system_error>

#include <boost/system/system_error.hpp>

#include "basic_parser/documents/text_document.hpp"
#include "fs/file.hpp"
#include "fs/file_url.hpp"
#include "jsonrpc/json_text.hpp"

namespace vorlan::sysml::cli {

namespace {

double milliseconds(std::chrono::microseconds time) noexcept {
  return static_cast<double>(static_cast<std::uint64_t>(time.count())) / 1000.0;
}

std::uint64_t diagnostic_count(const DiagnosticResults& results) noexcept {
  return results.parser.size() + results.sema.size() + results.validation.size();
}

constexpr std::string_view table_none = "-";

/// Appends a time or speed right-aligned in `width`: the number with two
/// decimals when it is not exactly 0 (NaN is not), else "-".
void put_cell(fmt::memory_buffer& out, double value, int width) {
  if (value != 0.0) {
    fmt::format_to(fmt::appender(out), "{:>{}.2f}", value, width);
  } else {
    fmt::format_to(fmt::appender(out), "{:>{}}", table_none, width);
  }
}

/// Appends a batch number right-aligned in `width`, or "-".
void put_index(fmt::memory_buffer& out, std::optional<std::uint32_t> value, int width) {
  if (value) {
    fmt::format_to(fmt::appender(out), "{:>{}d}", *value, width);
  } else {
    fmt::format_to(fmt::appender(out), "{:>{}}", table_none, width);
  }
}

/// Appends a time or speed as a JSON number, or null for 0 (and for what
/// JSON cannot hold).
void put_json(fmt::memory_buffer& out, double value) {
  if (value != 0.0 && std::isfinite(value)) {
    fmt::format_to(fmt::appender(out), "{:.2f}", value);
  } else {
    out.append(std::string_view("null"));
  }
}

/// Appends `text` as a JSON string: quotes, backslashes and controls
/// escaped, ill-formed UTF-8 as U+FFFD.
void append_json_string(fmt::memory_buffer& out, std::string_view text) {
  out.push_back('"');
  jsonrpc::escape_json_text(text, [&out](const char* first, const char* last) { out.append(first, last); });
  out.push_back('"');
}

/// The rows of a result with the totals, paths computed once.
struct Report {
  std::vector<std::string> paths;
  std::vector<StatsRow> rows;
  std::vector<std::uint64_t> counts;
  StatsTotals totals;

  explicit Report(const ExecutionResult& result) : totals(StatsTotals::prepare(result)) {
    const std::size_t n = result.documents.size();
    paths.reserve(n);
    rows.resize(n);
    counts.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const BasicDocument& document = *result.documents[i].unsafe_get();
      {
        const auto reader = result.documents[i].lock_shared();
        paths.push_back(document_path(document));
      }
      const std::uint64_t count = diagnostic_count(result.diagnostics.at(i));
      counts.push_back(count);
      totals.diagnostics += count;
      totals.add_document(rows[i], document, result.times.at(i));
    }
    totals.finish();
  }
};

void write_table_times(fmt::memory_buffer& out, double parse, double parse_speed, double ast, double index,
                       double sema, std::optional<std::uint32_t> sema_idx, double validate) {
  constexpr std::string_view separator = " | ";
  out.append(separator);
  put_cell(out, parse, 9);
  out.append(separator);
  put_cell(out, parse_speed, 17);
  out.append(separator);
  put_cell(out, ast, 7);
  out.append(separator);
  put_cell(out, index, 9);
  out.append(separator);
  put_cell(out, sema, 8);
  out.append(separator);
  put_index(out, sema_idx, 8);
  out.append(separator);
  put_cell(out, validate, 12);
  out.push_back('\n');
}

void write_json_times(fmt::memory_buffer& out, std::string_view indent, const StatsRow& row) {
  const auto member = [&](std::string_view name) {
    fmt::format_to(fmt::appender(out), ",\n{}\"{}\": ", indent, name);
  };
  member("parse");
  put_json(out, row.parse);
  member("parse_speed");
  put_json(out, row.parse_speed);
  member("ast");
  put_json(out, row.ast);
  member("index");
  put_json(out, row.index);
  member("sema");
  put_json(out, row.sema);
  member("sema_idx");
  if (row.sema_idx) {
    fmt::format_to(fmt::appender(out), "{}", *row.sema_idx);
  } else {
    out.append(std::string_view("null"));
  }
  member("validate");
  put_json(out, row.validate);
  member("file_size");
  fmt::format_to(fmt::appender(out), "{}", row.file_size);
}

}  // namespace

// ---------------------------------------------------------------------------
// Totals

StatsTotals StatsTotals::prepare(const ExecutionResult& result) {
  StatsTotals totals;
  if (result.documents.empty()) return totals;
  std::optional<std::uint32_t> largest;
  for (const DocumentTimes& times : result.times) {
    if (times.sema_group && (!largest || *times.sema_group > *largest)) largest = times.sema_group;
  }
  const std::uint32_t batches = largest ? *largest + 1 : 1;
  totals.sema_idx = batches;
  totals.counted.assign(batches, false);
  return totals;
}

void StatsTotals::add_document(StatsRow& row, const BasicDocument& document, const DocumentTimes& times) {
  row.parse = milliseconds(times.parse);
  row.ast = milliseconds(times.ast);
  row.index = milliseconds(times.index);
  row.sema = milliseconds(times.sema);
  row.validate = milliseconds(times.validate);
  row.sema_idx = times.sema_group;
  parse += row.parse;
  ast += row.ast;
  index += row.index;
  validate += row.validate;
  if (times.sema_group) {
    const std::uint32_t batch = *times.sema_group;
    if (batch >= counted.size()) counted.resize(batch + 1, false);
    if (!counted[batch]) {
      counted[batch] = true;
      sema += row.sema;
    }
  }
  row.file_size = 0;
  if (const shared_text_document_t text = document.text_document()) {
    auto reader = text->lock_shared();
    row.file_size = reader->text().size();
  }
  file_size += row.file_size;
  row.parse_speed = row.parse != 0.0 ? static_cast<double>(row.file_size) / row.parse : 0.0;
}

void StatsTotals::finish() noexcept {
  parse_speed = parse != 0.0 ? static_cast<double>(file_size) / parse : 0.0;
}

std::string document_path(const BasicDocument& document) {
  auto decoded = fs::decode_file_url_path(document.url());
  if (!decoded) throw boost::system::system_error(decoded.error());
  return std::move(*decoded);
}

// ---------------------------------------------------------------------------
// Writers

void write_stats_table(fmt::memory_buffer& out, const ExecutionResult& result, bool time) {
  if (result.documents.empty()) return;
  const Report report(result);
  std::size_t width = 4;
  for (const std::string& path : report.paths) width = std::max(width, path.size());
  auto appender = fmt::appender(out);

  fmt::format_to(appender, "{:<{}s} | {:s}\n", "Path", width,
                 time ? "Diagnostics | Parse, ms | Parse speed, B/ms | AST, ms | Index, ms | Sema, ms | Sema idx | "
                        "Validate, ms"
                      : "Diagnostics");
  const std::size_t rule = width + (time ? 105 : 14);
  fmt::format_to(appender, "{:=<{}}\n", "", rule);
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    const StatsRow& row = report.rows[i];
    fmt::format_to(appender, "{:<{}s} | {:>11d}", report.paths[i], width, report.counts[i]);
    if (time) {
      write_table_times(out, row.parse, row.parse_speed, row.ast, row.index, row.sema, row.sema_idx, row.validate);
    } else {
      out.push_back('\n');
    }
  }
  fmt::format_to(appender, "{:=<{}}\n", "", rule);
  const StatsTotals& totals = report.totals;
  fmt::format_to(appender, "{:<{}s} | {:>11d}", "Total", width, totals.diagnostics);
  if (!time) {
    out.push_back('\n');
    return;
  }
  write_table_times(out, totals.parse, totals.parse_speed, totals.ast, totals.index, totals.sema, totals.sema_idx,
                    totals.validate);
  fmt::format_to(appender, "{:<{}s} | {:>11d}", "Real", width, totals.diagnostics);
  write_table_times(out, 0, 0, milliseconds(result.total_times.ast), 0, milliseconds(result.total_times.sema),
                    std::nullopt, milliseconds(result.total_times.validate));
}

void write_stats_json(fmt::memory_buffer& out, const ExecutionResult& result, bool time) {
  const Report report(result);
  auto appender = fmt::appender(out);
  fmt::format_to(appender, "{{\n  \"documents\": [");
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    fmt::format_to(appender, "{}\n      \"path\": ", i == 0 ? "\n    {" : ",\n    {");
    append_json_string(out, report.paths[i]);
    fmt::format_to(appender, ",\n      \"diagnostics\": {}", report.counts[i]);
    if (time) write_json_times(out, "      ", report.rows[i]);
    fmt::format_to(appender, "\n    }}");
  }
  fmt::format_to(appender, "{}],\n  \"total\": {{\n    \"diagnostics\": {}", report.rows.empty() ? "" : "\n  ",
                 report.totals.diagnostics);
  if (time) {
    const StatsTotals& totals = report.totals;
    StatsRow row{totals.parse, totals.parse_speed, totals.ast,      totals.index,
                 totals.sema,  totals.validate,    totals.sema_idx, totals.file_size};
    write_json_times(out, "    ", row);
    fmt::format_to(appender, "\n  }},\n  \"real\": {{\n    \"ast\": ");
    put_json(out, milliseconds(result.total_times.ast));
    fmt::format_to(appender, ",\n    \"sema\": ");
    put_json(out, milliseconds(result.total_times.sema));
    fmt::format_to(appender, ",\n    \"validate\": ");
    put_json(out, milliseconds(result.total_times.validate));
    fmt::format_to(appender, ",\n    \"total\": ");
    put_json(out, milliseconds(result.total_times.total));
  }
  fmt::format_to(appender, "\n  }}\n}}\n");
}

// ---------------------------------------------------------------------------
// The exit code

bool check_exit_code(const ExecutionResult& result, const CheckReportOptions& options,
                     std::optional<vorlan::detail::PrintTarget> target) {
  const bool failed = std::ranges::any_of(result.diagnostics, [&options](const DiagnosticResults& diagnostics) {
    return !diagnostics.passed(options.warnings_as_errors);
  });
  result.rethrow_exception();
  if (options.quiet || !options.stats) return failed;

  fmt::memory_buffer report;
  if (options.json) {
    write_stats_json(report, result, options.time);
  } else {
    write_stats_table(report, result, options.time);
  }
  const std::string_view text(report.data(), report.size());
  if (options.output) {
    if (auto written = fs::write_file_atomically(*options.output, text); !written) {
      throw std::system_error(std::error_code(written.error().value(), std::system_category()),
                              fmt::format("cannot write {}", *options.output));
    }
    return failed;
  }
  vorlan::detail::PrintTarget out = target ? *target : vorlan::detail::PrintTarget(stdout);
  vorlan::detail::vprint_to(out, vorlan::detail::PrintMessage::text(text));
  return failed;
}

}  // namespace vorlan::sysml::cli
