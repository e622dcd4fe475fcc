// What the `check` command makes of a finished build: whether the check
// failed (the process exit code 1, else 0), and the build statistics it
// prints on request, one line per document with its diagnostic count and,
// optionally, its stage times, followed by totals; as a plain-text table or
// as JSON, to a file or to the command's output.
//
// Times arrive in microseconds and are reported in milliseconds; a time or
// speed that is exactly 0 prints as "-" in the table and null in the JSON.
// Reports are built in memory and written with one call; a report file is
// replaced whole (a new file renamed over it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/pipeline/schedule_data.hpp"
#include "core/process.hpp"

namespace vorlan::sysml::cli {

/// The report options of the `check` command.
struct CheckReportOptions {
  /// `--output`/`-o`, "Output results to file": the statistics go here
  /// instead of the output stream.
  std::optional<std::string> output;
  /// `--warnings-as-errors`/`-Werror`: warnings fail the check.
  bool warnings_as_errors = false;
  /// `--quiet`/`-q`, "Supress main output": no statistics.
  bool quiet = false;
  /// `--stats`/`-s`, "Show parsing statistics".
  bool stats = false;
  /// `--x-json`, "Output statistics as json".
  bool json = false;
  /// `--time`/`-t`, "Measure parsing times": the time columns.
  bool time = false;
};

/// The values of one document, in milliseconds (bytes per millisecond for
/// the speed).
struct StatsRow {
  double parse = 0;
  /// `file_size` / `parse`; 0 when `parse` is 0.
  double parse_speed = 0;
  double ast = 0;
  double index = 0;
  double sema = 0;
  double validate = 0;
  /// The semantic-analysis batch.
  std::optional<std::uint32_t> sema_idx;
  /// Bytes of the document's source text; 0 without one.
  std::uint64_t file_size = 0;
};

/// The totals of a run.
struct StatsTotals {
  std::uint64_t diagnostics = 0;
  double parse = 0;
  double parse_speed = 0;
  double ast = 0;
  double index = 0;
  /// Each batch's time once, with the value of its first document.
  double sema = 0;
  double validate = 0;
  /// The number of batches: 1 + the largest batch number, 1 when no
  /// document has one; none without documents.
  std::optional<std::uint32_t> sema_idx;
  std::uint64_t file_size = 0;
  /// Batches counted so far.
  boost::container::small_vector<bool, 512> counted;

  /// Totals ready for the documents of `result`.
  [[nodiscard]] static StatsTotals prepare(const ExecutionResult& result);
  /// Fills `row` from the document and its times and adds it to the totals.
  void add_document(StatsRow& row, const BasicDocument& document, const DocumentTimes& times);
  /// The total speed, once every document was added.
  void finish() noexcept;
};

/// The path text of a document: its URL without "file:" and a following
/// "//" (and the '/' before a drive letter), percent-decoded. A malformed
/// escape throws `boost::system::system_error`.
[[nodiscard]] std::string document_path(const BasicDocument& document);

/// Appends the statistics of `result` as a table (nothing when the result
/// has no documents), with the time columns when `time` is set.
void write_stats_table(fmt::memory_buffer& out, const ExecutionResult& result, bool time);
/// Appends the statistics of `result` as a JSON document.
void write_stats_json(fmt::memory_buffer& out, const ExecutionResult& result, bool time);

/// True when the check failed: a diagnostic of severity at most 1 (2 with
/// `warnings_as_errors`), looked at in document order. An exception that
/// ended the run is rethrown first. Unless `quiet`, and when `stats` is set,
/// prints the statistics to `output` (a file written atomically; a failure
/// throws `std::system_error`), else to `target`, else to standard output.
[[nodiscard]] bool check_exit_code(const ExecutionResult& result, const CheckReportOptions& options,
                                   std::optional<vorlan::detail::PrintTarget> target = std::nullopt);

}  // namespace vorlan::sysml::cli
