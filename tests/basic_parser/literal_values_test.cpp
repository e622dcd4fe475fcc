// Literal values: each strict converter's edge cases as one table, and the
// builder's diagnostics for literal nodes of real texts, word for word.

#include "basic_parser/literals.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/source_file_builder.hpp"
#include "recording_builder.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::builder_test;

template <typename T>
struct Row {
  std::string_view text;
  T value;
  bool truncated;
  std::string_view reason;  // empty: success
};

template <typename T, typename Convert>
void check_table(const std::vector<Row<T>>& rows, Convert convert) {
  for (const Row<T>& row : rows) {
    SCOPED_TRACE(fmt::format("{:?}", row.text));
    const LiteralResult<T> result = convert(row.text);
    EXPECT_EQ(result.ok, row.reason.empty());
    EXPECT_EQ(result.reason, row.reason);
    if (result.ok) {
      EXPECT_EQ(result.truncated, row.truncated);
      if constexpr (std::is_floating_point_v<T>) {
        EXPECT_EQ(std::signbit(result.value), std::signbit(row.value));
        if (std::isinf(row.value)) {
          EXPECT_TRUE(std::isinf(result.value));
        } else {
          EXPECT_DOUBLE_EQ(result.value, row.value);
        }
      } else {
        EXPECT_EQ(result.value, row.value);
      }
    }
  }
}

TEST(LiteralValues, Unsigned) {
  constexpr auto max = std::numeric_limits<std::uint64_t>::max();
  check_table<std::uint64_t>(
      {
          {"0", 0, false, ""},
          {"007", 7, false, ""},
          {"18446744073709551615", max, false, ""},
          {"18446744073709551616", max, true, ""},
          {"99999999999999999999999", max, true, ""},
          {"184467440737095516150x", max, true, ""},  // the rest is not examined after an overflow
          {"1844674407370955161", 1844674407370955161ULL, false, ""},
          {"", 0, false, "empty string"},
          {"+1", 0, false, "invalid argument"},
          {"-1", 0, false, "invalid argument"},
          {" 1", 0, false, "invalid argument"},
          {"x", 0, false, "invalid argument"},
          {"12a", 0, false, "did not consume full string"},
          {"1.5", 0, false, "did not consume full string"},
      },
      to_unsigned);
}

TEST(LiteralValues, Integer) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  check_table<std::int64_t>(
      {
          {"0", 0, false, ""},
          {"-0", 0, false, ""},
          {"007", 7, false, ""},
          {"-42", -42, false, ""},
          {"9223372036854775807", max, false, ""},
          {"-9223372036854775808", min, false, ""},
          {"9223372036854775808", max, true, ""},
          {"-9223372036854775809", min, true, ""},
          {"123456789012345678901234", max, true, ""},
          {"", 0, false, "empty string"},
          {"-", 0, false, "invalid argument"},
          {"+1", 0, false, "invalid argument"},
          {" 1", 0, false, "invalid argument"},
          {"--1", 0, false, "invalid argument"},
          {"12a", 0, false, "did not consume full string"},
      },
      to_integer);
}

TEST(LiteralValues, Real) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  check_table<double>(
      {
          {"1.5", 1.5, false, ""},
          {"00.5", 0.5, false, ""},
          {"1e5", 1e5, false, ""},
          {"1E+5", 1e5, false, ""},
          {".5", 0.5, false, ""},
          {"-2.5e-3", -2.5e-3, false, ""},
          {"1E999", inf, true, ""},
          {"-1e999", -inf, true, ""},
          {"1e-999", 0.0, true, ""},
          {"-1e-999", -0.0, true, ""},
          {"0.000000001e-320", 0.0, true, ""},
          {"", 0, false, "empty string"},
          {"x", 0, false, "invalid argument"},
          {"1.5e", 0, false, "did not consume full string"},
          {"1.5x", 0, false, "did not consume full string"},
      },
      [](std::string_view text) { return to_real(text); });
}

TEST(LiteralValues, Boolean) {
  struct Case {
    std::string_view text;
    BooleanCase letter_case;
    bool value;
    std::string_view reason;
  };
  const std::vector<Case> cases = {
      {"true", BooleanCase::Lower, true, ""},
      {"false", BooleanCase::Lower, false, ""},
      {"True", BooleanCase::Lower, false, "failed to parse string as lower case boolean"},
      {"TRUE", BooleanCase::Upper, true, ""},
      {"true", BooleanCase::Upper, false, "failed to parse string as upper case boolean"},
      {"False", BooleanCase::Title, false, ""},
      {"false", BooleanCase::Title, false, "failed to parse string as title case boolean"},
      {"tRuE", BooleanCase::Any, true, ""},
      {"FaLsE", BooleanCase::Any, false, ""},
      {"truex", BooleanCase::Any, false, "failed to parse string as any case boolean"},
      {"", BooleanCase::Lower, false, "failed to parse string as lower case boolean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{:?}", c.text));
    const LiteralResult<bool> result = to_boolean(c.text, c.letter_case);
    EXPECT_EQ(result.ok, c.reason.empty());
    EXPECT_EQ(result.reason, c.reason);
    if (result.ok) {
      EXPECT_EQ(result.value, c.value);
    }
  }
}

// The builder's operations on literal nodes of real texts: the value they
// return and the one diagnostic (or none) they report, word for word.
TEST(LiteralValues, BuilderDiagnostics) {
  using Convert = std::function<std::string(SourceFileBuilder&, const CstNode&)>;
  struct Case {
    std::string_view text;  // a KerML feature value
    std::string_view token;
    Convert convert;
    std::string value;
    std::string message;  // empty: none
    DiagnosticSeverity severity = DiagnosticSeverity::Error;
  };
  const Convert as_unsigned = [](SourceFileBuilder& b, const CstNode& n) { return fmt::format("{}", b.parse_unsigned(n)); };
  const Convert as_integer = [](SourceFileBuilder& b, const CstNode& n) { return fmt::format("{}", b.parse_integer(n)); };
  const Convert as_real = [](SourceFileBuilder& b, const CstNode& n) { return fmt::format("{}", b.parse_real(n)); };
  const Convert as_lower = [](SourceFileBuilder& b, const CstNode& n) {
    return fmt::format("{}", b.parse_lower_case_boolean(n));
  };
  const Convert as_title = [](SourceFileBuilder& b, const CstNode& n) {
    return fmt::format("{}", b.parse_title_case_boolean(n));
  };
  const std::vector<Case> cases = {
      {"18446744073709551615", "DECIMAL_VALUE", as_unsigned, "18446744073709551615", ""},
      {"18446744073709551616", "DECIMAL_VALUE", as_unsigned, "18446744073709551615",
       "\"18446744073709551616\" does not fit into 64bit unsigned integer, value is truncated to 18446744073709551615",
       DiagnosticSeverity::Warning},
      {"9223372036854775808", "DECIMAL_VALUE", as_integer, "9223372036854775807",
       "\"9223372036854775808\" does not fit into 64bit integer, value is truncated to 9223372036854775807",
       DiagnosticSeverity::Warning},
      {"007", "DECIMAL_VALUE", as_integer, "7", ""},
      {"1.5", "REAL_VALUE", as_unsigned, "0",
       "Failed to parse \"1.5\" as 64bit unsigned integer: did not consume full string"},
      {"1E999", "REAL_VALUE", as_real, "inf",
       "\"1E999\" does not fit into double, value is truncated to inf", DiagnosticSeverity::Warning},
      {"2.5e-3", "REAL_VALUE", as_real, "0.0025", ""},
      {"true", "true", as_lower, "true", ""},
      {"true", "true", as_title, "false",
       "Failed to parse \"true\" as boolean: failed to parse string as title case boolean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = fmt::format("feature x = {};", c.text);
    RecordingBuilder builder(tables_for(&tree_sitter_kerml));
    auto document = make_recording_document("file:///l.kerml", "kerml", text);
    std::vector<Diagnostic> diagnostics;
    auto finalizer = builder.build_document(Ref<BasicDocument>(document), nullptr, {collecting_reporter(diagnostics)});
    const CstNode root = syntax_root(*document);
    const CstNode token = first_of_type(root, c.token);
    EXPECT_EQ(c.convert(builder, token), c.value);
    if (c.message.empty()) {
      EXPECT_TRUE(diagnostics.empty());
      continue;
    }
    ASSERT_EQ(diagnostics.size(), 1U);
    const Diagnostic& d = diagnostics[0];
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(d.severity, c.severity);
    EXPECT_EQ(code_text(d.code), c.severity == DiagnosticSeverity::Warning ? "truncation-warning" : "syntax-error");
    EXPECT_EQ(d.source->view(), "vorlan");
    EXPECT_EQ(d.segment, DocumentSegment::from_cst(token));
  }
}

// Without a text document every node text is empty.
TEST(LiteralValues, WithoutTextTheTextIsEmpty) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///l.kerml", "kerml", "feature x = 5;");
  { auto parse = builder.build_document(Ref<BasicDocument>(document), nullptr, {}); }
  document->set_text_document(nullptr);
  std::vector<Diagnostic> diagnostics;
  auto finalizer = builder.build_document(Ref<BasicDocument>(document), nullptr, {collecting_reporter(diagnostics)});
  const CstNode root = syntax_root(*document);
  EXPECT_EQ(builder.parse_unsigned(first_of_type(root, "DECIMAL_VALUE")), 0U);
  ASSERT_EQ(diagnostics.size(), 1U);
  EXPECT_EQ(diagnostics[0].message, "Failed to parse \"\" as 64bit unsigned integer: empty string");
}

}  // namespace
