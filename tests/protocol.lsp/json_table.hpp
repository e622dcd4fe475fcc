// Table-driven tests of the LSP record conversions. A row names a record,
// gives the JSON to read, and expects either the JSON that writing the read
// record back produces (exact text, so key order counts) or the error: an
// invalid argument or a JSON library enumerator, and whether one of our
// checks or the JSON library located it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include <boost/json/error.hpp>
#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/result.hpp>

namespace vorlan::protocol::lsp::testing {

namespace json = boost::json;

/// One record's conversions, reached by its name.
struct Converter {
  std::string_view name;
  /// Reads `input` as the record and writes it into `target`.
  boost::system::result<json::value> (*read_and_write)(const json::value& input, json::value target);
  /// Writes a default-constructed record.
  json::value (*write_empty)();
  /// A JSON value of the record with every member present.
  std::string_view sample;
};

/// Every generated record, the extension records and a few of the base
/// layer (in the model's order for the generated ones).
[[nodiscard]] std::span<const Converter> converters();
/// The converter of a record; a test failure (and null) for an unknown name.
[[nodiscard]] const Converter* converter(std::string_view name);

/// Who located an error.
enum class Located { Us, Library };

struct Failure {
  bool invalid_argument = false;  // else `json`
  json::error json{};
  Located by = Located::Us;
  /// A text the location's function name must contain (when not empty).
  std::string_view where{};
};

/// The located invalid-argument error of one of our checks.
[[nodiscard]] constexpr Failure invalid(std::string_view where = {}) { return {true, {}, Located::Us, where}; }
/// A JSON library enumerator, located by one of our checks.
[[nodiscard]] constexpr Failure ours(json::error e) { return {false, e, Located::Us, {}}; }
/// A JSON library enumerator, located by the JSON library itself.
[[nodiscard]] constexpr Failure library(json::error e) { return {false, e, Located::Library, {}}; }

struct Row {
  /// The read succeeds and writing the record back gives `output`; `target`
  /// is the JSON written into (null when empty).
  Row(std::string_view record, std::string_view input, std::string_view output, std::string_view target = {})
      : record(record), input(input), output(output), target(target) {}
  /// The read fails so.
  Row(std::string_view record, std::string_view input, Failure failure)
      : record(record), input(input), fails(true), failure(failure) {}

  std::string_view record;
  std::string_view input;
  std::string_view output;
  std::string_view target;
  bool fails = false;
  Failure failure;
};

/// Runs every row (each failing row is reported with its input).
void run(std::initializer_list<Row> rows);

/// Whether an error is the expected one (a message when not).
[[nodiscard]] std::string mismatch(const boost::system::error_code& error, const Failure& expected);

/// The compact JSON text of a value, keys in the object's order.
[[nodiscard]] std::string text(const json::value& value);

}  // namespace vorlan::protocol::lsp::testing
