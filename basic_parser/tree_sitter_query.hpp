// Tree-sitter queries over the syntax-tree layer: compiled S-expression
// patterns (`Query`) and the cursor that runs them over a tree
// (`QueryCursor`). Nothing in vorlan's own pipeline uses them; they serve
// tools and tests that match tree shapes.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "basic_parser/tree_sitter.hpp"

namespace tree_sitter {

enum class Quantifier : std::uint8_t {
  zero = TSQuantifierZero,
  zero_or_one = TSQuantifierZeroOrOne,
  zero_or_more = TSQuantifierZeroOrMore,
  one = TSQuantifierOne,
  one_or_more = TSQuantifierOneOrMore,
};

enum class PredicateStepType : std::uint32_t {
  done = TSQueryPredicateStepTypeDone,
  capture = TSQueryPredicateStepTypeCapture,
  string = TSQueryPredicateStepTypeString,
};

/// One step of a pattern's predicates, laid out as the runtime's record.
struct QueryPredicateStep {
  PredicateStepType type;
  std::uint32_t value_id;
};

/// One captured node, laid out as the runtime's record.
struct QueryCapture {
  Node node;
  std::uint32_t index;
};

struct QueryMatch {
  std::uint32_t id = 0;
  std::uint16_t pattern_index = 0;
  Span<const QueryCapture> captures;
};

/// A match and the index (within it) of the capture that `next_capture`
/// reached.
struct QueryCaptureMatch {
  QueryMatch match;
  std::uint32_t capture_index = 0;
};

/// The runtime's error kinds, with their numbers.
enum class QueryErrorKind : std::uint8_t {
  none = TSQueryErrorNone,
  syntax = TSQueryErrorSyntax,
  node_type = TSQueryErrorNodeType,
  field = TSQueryErrorField,
  capture = TSQueryErrorCapture,
  structure = TSQueryErrorStructure,
  language = TSQueryErrorLanguage,
};

/// Why a query did not compile. `row` and `column` (0-based, column in
/// bytes) locate `offset` in the query source.
///  - language: "Incompatible language version {}. Expected minimum {},
///    maximum {}" with the grammar's ABI version, 13 and 15; row, column and
///    offset are 0.
///  - node type, field, capture: the name the runtime rejected (the longest
///    run of ASCII letters, digits, '_' and '-' at the offset).
///  - syntax, structure: the source line, a line feed and a caret under the
///    error column.
struct QueryError {
  std::uint32_t row = 0;
  std::uint32_t column = 0;
  std::uint32_t offset = 0;
  std::string message;
  QueryErrorKind kind = QueryErrorKind::none;
};

/// A compiled query. Owns one runtime query; move-only.
class Query {
 public:
  /// Compiles `source` for `language`. Throws gsl::narrowing_error for a
  /// source of 4 GiB or more.
  [[nodiscard]] static std::expected<Query, QueryError> create(const LanguageRef& language, std::string_view source);

  Query(Query&& other) noexcept : query_(std::exchange(other.query_, nullptr)) {}
  Query& operator=(Query&& other) noexcept {
    std::swap(query_, other.query_);
    return *this;
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  ~Query();

  [[nodiscard]] const TSQuery* get() const noexcept { return query_; }

  [[nodiscard]] std::uint32_t pattern_count() const noexcept { return ts_query_pattern_count(query_); }
  [[nodiscard]] std::uint32_t capture_count() const noexcept { return ts_query_capture_count(query_); }
  [[nodiscard]] std::uint32_t string_count() const noexcept { return ts_query_string_count(query_); }

  // A pattern, capture or string id out of range is a contract failure.
  [[nodiscard]] std::uint32_t start_byte_for_pattern(std::uint32_t pattern) const noexcept;
  [[nodiscard]] std::uint32_t end_byte_for_pattern(std::uint32_t pattern) const noexcept;
  [[nodiscard]] Span<const QueryPredicateStep> predicates_for_pattern(std::uint32_t pattern) const noexcept;
  [[nodiscard]] Quantifier capture_quantifier_for_id(std::uint32_t pattern, std::uint32_t capture) const noexcept;
  [[nodiscard]] std::string_view capture_name_for_id(std::uint32_t capture) const noexcept;
  [[nodiscard]] std::string_view string_value_for_id(std::uint32_t string) const noexcept;
  [[nodiscard]] bool is_pattern_rooted(std::uint32_t pattern) const noexcept;
  [[nodiscard]] bool is_pattern_non_local(std::uint32_t pattern) const noexcept;
  [[nodiscard]] bool is_pattern_guaranteed_at_step(std::uint32_t byte_offset) const noexcept {
    return ts_query_is_pattern_guaranteed_at_step(query_, byte_offset);
  }

  /// Throws gsl::narrowing_error for a name of 4 GiB or more.
  void disable_capture(std::string_view name);
  void disable_pattern(std::uint32_t pattern) noexcept;

 private:
  explicit Query(TSQuery* query) noexcept : query_(query) {}

  TSQuery* query_;
};

/// Runs a query over a node. Owns one runtime query cursor; move-only. The
/// query and the tree must outlive the matches taken from the cursor.
class QueryCursor {
 public:
  /// A null cursor (out of memory) ends the process.
  QueryCursor() noexcept;
  QueryCursor(QueryCursor&& other) noexcept : cursor_(std::exchange(other.cursor_, nullptr)) {}
  QueryCursor& operator=(QueryCursor&& other) noexcept {
    std::swap(cursor_, other.cursor_);
    return *this;
  }
  QueryCursor(const QueryCursor&) = delete;
  QueryCursor& operator=(const QueryCursor&) = delete;
  ~QueryCursor();

  void exec(const Query& query, Node node) noexcept { ts_query_cursor_exec(cursor_, query.get(), node.raw()); }
  void exec_with_options(const Query& query, Node node, const TSQueryCursorOptions& options) noexcept {
    ts_query_cursor_exec_with_options(cursor_, query.get(), node.raw(), &options);
  }
  [[nodiscard]] bool did_exceed_match_limit() const noexcept { return ts_query_cursor_did_exceed_match_limit(cursor_); }
  [[nodiscard]] std::uint32_t match_limit() const noexcept { return ts_query_cursor_match_limit(cursor_); }
  void set_match_limit(std::uint32_t limit) noexcept { ts_query_cursor_set_match_limit(cursor_, limit); }
  void set_max_start_depth(std::uint32_t depth) noexcept { ts_query_cursor_set_max_start_depth(cursor_, depth); }
  /// An end of 0 means up to the end; a start after the end is refused
  /// (false, nothing changed).
  bool set_byte_range(std::uint32_t start, std::uint32_t end) noexcept {
    return ts_query_cursor_set_byte_range(cursor_, start, end);
  }
  bool set_point_range(Point start, Point end) noexcept {
    return ts_query_cursor_set_point_range(cursor_, to_raw(start), to_raw(end));
  }

  [[nodiscard]] std::optional<QueryMatch> next_match() noexcept;
  void remove_match(std::uint32_t match_id) noexcept { ts_query_cursor_remove_match(cursor_, match_id); }
  [[nodiscard]] std::optional<QueryCaptureMatch> next_capture() noexcept;

 private:
  TSQueryCursor* cursor_;
};

}  // namespace tree_sitter
