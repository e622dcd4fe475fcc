#include "basic_parser/tree_sitter_query.hpp"

#include <algorithm>
#include <type_traits>

#include <fmt/format.h>

#include "core/utility.hpp"

namespace tree_sitter {

static_assert(sizeof(QueryPredicateStep) == sizeof(TSQueryPredicateStep) &&
              offsetof(QueryPredicateStep, value_id) == offsetof(TSQueryPredicateStep, value_id));
static_assert(sizeof(QueryCapture) == sizeof(TSQueryCapture) &&
              offsetof(QueryCapture, index) == offsetof(TSQueryCapture, index));
static_assert(std::is_trivially_copyable_v<QueryCapture>);

namespace {

// The minimum and maximum grammar ABI versions the runtime accepts.
constexpr std::uint32_t min_abi_version = TREE_SITTER_MIN_COMPATIBLE_LANGUAGE_VERSION;
constexpr std::uint32_t max_abi_version = TREE_SITTER_LANGUAGE_VERSION;

constexpr bool is_name_char(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

QueryError make_error(const LanguageRef& language, std::string_view source, std::uint32_t offset,
                      TSQueryError kind) {
  QueryError error;
  error.kind = static_cast<QueryErrorKind>(kind);
  if (kind == TSQueryErrorLanguage) {
    error.message = fmt::format("Incompatible language version {}. Expected minimum {}, maximum {}",
                                language ? language.abi_version() : 0u, min_abi_version, max_abi_version);
    return error;
  }
  const std::size_t at = std::min<std::size_t>(offset, source.size());
  const std::string_view before = source.substr(0, at);
  const std::size_t line_start = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  error.offset = offset;
  error.row = static_cast<std::uint32_t>(std::count(before.begin(), before.end(), '\n'));
  error.column = static_cast<std::uint32_t>(at - line_start);
  if (kind == TSQueryErrorNodeType || kind == TSQueryErrorField || kind == TSQueryErrorCapture) {
    std::size_t end = at;
    while (end < source.size() && is_name_char(source[end])) ++end;
    error.message = std::string(source.substr(at, end - at));
    return error;
  }
  std::size_t line_end = source.find('\n', line_start);
  if (line_end == std::string_view::npos) line_end = source.size();
  // The caret stands under the error column: `column` spaces, then '^'.
  error.message = fmt::format("{}\n{: >{}}", source.substr(line_start, line_end - line_start), "^",
                              static_cast<std::size_t>(error.column) + 1);
  return error;
}

}  // namespace

std::expected<Query, QueryError> Query::create(const LanguageRef& language, std::string_view source) {
  const std::uint32_t length = detail::narrow_length(source.size());
  std::uint32_t error_offset = 0;
  TSQueryError error_kind = TSQueryErrorNone;
  TSQuery* query = ts_query_new(language.get(), source.data(), length, &error_offset, &error_kind);
  if (query == nullptr) {
    if (error_kind == TSQueryErrorNone) [[unlikely]]
      vorlan::detail::terminate_on_null();
    return std::unexpected(make_error(language, source, error_offset, error_kind));
  }
  return Query(query);
}

Query::~Query() {
  if (query_ != nullptr) ts_query_delete(query_);
}

std::uint32_t Query::start_byte_for_pattern(std::uint32_t pattern) const noexcept {
  VORLAN_CHECK_INDEX(pattern, pattern_count());
  return ts_query_start_byte_for_pattern(query_, pattern);
}

std::uint32_t Query::end_byte_for_pattern(std::uint32_t pattern) const noexcept {
  VORLAN_CHECK_INDEX(pattern, pattern_count());
  return ts_query_end_byte_for_pattern(query_, pattern);
}

Span<const QueryPredicateStep> Query::predicates_for_pattern(std::uint32_t pattern) const noexcept {
  VORLAN_CHECK_INDEX(pattern, pattern_count());
  std::uint32_t count = 0;
  const TSQueryPredicateStep* steps = ts_query_predicates_for_pattern(query_, pattern, &count);
  if (steps == nullptr) return {};
  return {reinterpret_cast<const QueryPredicateStep*>(steps), count};
}

Quantifier Query::capture_quantifier_for_id(std::uint32_t pattern, std::uint32_t capture) const noexcept {
  VORLAN_CHECK_INDEX(pattern, pattern_count());
  return static_cast<Quantifier>(ts_query_capture_quantifier_for_id(query_, pattern, capture));
}

std::string_view Query::capture_name_for_id(std::uint32_t capture) const noexcept {
  VORLAN_CHECK_INDEX(capture, capture_count());
  std::uint32_t length = 0;
  const char* name = ts_query_capture_name_for_id(query_, capture, &length);
  return {name, length};
}

std::string_view Query::string_value_for_id(std::uint32_t string) const noexcept {
  VORLAN_CHECK_INDEX(string, string_count());
  std::uint32_t length = 0;
  const char* value = ts_query_string_value_for_id(query_, string, &length);
  return {value, length};
}

bool Query::is_pattern_rooted(std::uint32_t pattern) const noexcept {
  VORLAN_CHECK_INDEX(pattern, pattern_count());
  return ts_query_is_pattern_rooted(query_, pattern);
}

bool Query::is_pattern_non_local(std::uint32_t pattern) const noexcept {
  VORLAN_CHECK_INDEX(pattern, pattern_count());
  return ts_query_is_pattern_non_local(query_, pattern);
}

void Query::disable_capture(std::string_view name) {
  const std::uint32_t length = detail::narrow_length(name.size());
  ts_query_disable_capture(query_, name.data(), length);
}

void Query::disable_pattern(std::uint32_t pattern) noexcept {
  VORLAN_CHECK_INDEX(pattern, pattern_count());
  ts_query_disable_pattern(query_, pattern);
}

QueryCursor::QueryCursor() noexcept : cursor_(ts_query_cursor_new()) {
  if (cursor_ == nullptr) [[unlikely]]
    vorlan::detail::terminate_on_null();
}

QueryCursor::~QueryCursor() {
  if (cursor_ != nullptr) ts_query_cursor_delete(cursor_);
}

namespace {

QueryMatch to_match(const TSQueryMatch& match) noexcept {
  return {match.id, match.pattern_index,
          Span<const QueryCapture>(reinterpret_cast<const QueryCapture*>(match.captures), match.capture_count)};
}

}  // namespace

std::optional<QueryMatch> QueryCursor::next_match() noexcept {
  TSQueryMatch match{};
  if (!ts_query_cursor_next_match(cursor_, &match)) return std::nullopt;
  return to_match(match);
}

std::optional<QueryCaptureMatch> QueryCursor::next_capture() noexcept {
  TSQueryMatch match{};
  std::uint32_t capture_index = 0;
  if (!ts_query_cursor_next_capture(cursor_, &match, &capture_index)) return std::nullopt;
  return QueryCaptureMatch{to_match(match), capture_index};
}

}  // namespace tree_sitter
