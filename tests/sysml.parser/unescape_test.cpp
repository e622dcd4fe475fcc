// Names and strings: quotes, escapes and the invalid-escape warnings.
#include <string>
#include <vector>

#include "build_support.hpp"

namespace vorlan::sysml::parser_test {
namespace {

struct Escape {
  std::size_t offset;
  std::string rest;
  friend bool operator==(const Escape&, const Escape&) = default;
};

struct Decoded {
  std::string value;
  std::vector<Escape> escapes;
};

Decoded identifier(std::string_view name, std::size_t offset = 0) {
  Decoded out;
  const auto cb = [&](std::size_t at, std::string_view rest) { out.escapes.push_back({at, std::string(rest)}); };
  out.value = std::string(parse_as_identifier(name, cb, offset).view());
  return out;
}

Decoded string_value(std::string_view text, std::size_t offset = 0) {
  Decoded out;
  const auto cb = [&](std::size_t at, std::string_view rest) { out.escapes.push_back({at, std::string(rest)}); };
  std::pmr::string value("<");
  parse_as_string_to(std::back_inserter(value), text, cb, offset);
  out.value = std::string(value);
  return out;
}

TEST(Unescape, Identifiers) {
  struct Case {
    std::string_view name;
    std::string value;
    std::vector<Escape> escapes;
  };
  const std::vector<Case> cases{
      {"", "", {}},
      {"plain", "plain", {}},
      {"a\\qb", "a\\qb", {}},  // unquoted: escapes are not looked at
      {"'a\\'b'", "a'b", {}},
      {"'a\\qb'", "a\\qb", {{12, "qb"}}},
      {"'a\\'", "a\\", {}},  // the closing quote is escaped: a trailing lone backslash stays
      {"''", "", {}},
      {"'", "", {}},
      {"'\\\\\\\"\\b\\f\\n\\r\\t'", "\\\"\b\f\n\r\t", {}},
      {"'\\x\\y'", "\\x\\y", {{11, "x\\y"}, {13, "y"}}},
      {"'caf\xc3\xa9'", "caf\xc3\xa9", {}},
      // Unbalanced quotes are tolerated: the opening one goes, the closing
      // one only when it is there.
      {"'open", "open", {}},
      {"'open\\n", "open\n", {}},
  };
  for (const Case& c : cases) {
    const Decoded decoded = identifier(c.name, 10);
    EXPECT_EQ(decoded.value, c.value) << c.name;
    EXPECT_EQ(decoded.escapes, c.escapes) << c.name;
  }
}

TEST(Unescape, Strings) {
  struct Case {
    std::string text;
    std::string value;
    std::vector<Escape> escapes;
  };
  const std::vector<Case> cases{
      {"\"a\\tb\"", "<a\tb", {}},
      {"\"\"", "<", {}},
      {"\"", "<", {}},
      {"\"open", "<open", {}},
      {"bare\\n", "<bare\n", {}},
      {"\"x\\zy\\w\"", "<x\\zy\\w", {{2, "zy\\w"}, {5, "w"}}},
      {"\"long " + std::string(600, 'x') + "\"", "<long " + std::string(600, 'x'), {}},
  };
  for (const Case& c : cases) {
    const Decoded decoded = string_value(c.text);
    EXPECT_EQ(decoded.value, c.value) << c.text;
    EXPECT_EQ(decoded.escapes, c.escapes) << c.text;
  }
  UnescapeBuffer buffer;
  unescape_to(buffer, std::string(700, 'y') + "\\n", nullptr, 0);
  EXPECT_EQ(buffer.size(), 701U);
  EXPECT_EQ(buffer[700], '\n');
}

TEST(Unescape, DeclaredNamesWarnAtTheBackslash) {
  for (const Language language : {Language::kerml, Language::sysml}) {
    Built built = build("package 'x\\qy\\zw';", language);
    const Element* package = built.first(Types::Package);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->declared_name(), StringID("x\\qy\\zw"));
    std::erase_if(built.diagnostics, [](const Diagnostic& d) { return code_text(d.code) != "invalid-escape"; });
    ASSERT_EQ(built.diagnostics.size(), 2U);
    const Diagnostic& first = built.diagnostics[0];
    EXPECT_EQ(first.message, "Invalid escape sequence '\\q'");
    EXPECT_EQ(first.severity, DiagnosticSeverity::Warning);
    EXPECT_EQ(first.source, StringID("vorlan"));
    const DocumentSegment segment = resolve_segment(first.segment);
    EXPECT_EQ(segment.offset, 10U);
    EXPECT_EQ(segment.end, 12U);
    EXPECT_EQ(segment.range.start.character, 10U);
    EXPECT_EQ(segment.range.end.character, 12U);
    EXPECT_EQ(built.diagnostics[1].message, "Invalid escape sequence '\\z'");
    EXPECT_EQ(resolve_segment(built.diagnostics[1].segment).offset, 13U);
  }
}

TEST(Unescape, StringLiteralsTolerateUnbalancedQuotes) {
  // The reader takes a node's whole text: the root node of a document that
  // is only that text stands in for a string token.
  struct Case {
    std::string_view text;
    std::string value;
    std::vector<std::size_t> warnings;
  };
  const std::vector<Case> cases{
      {"\"ab\\tc\"", "ab\tc", {}}, {"ab\"", "ab", {}}, {"\"ab", "ab", {}},
      {"\"", "", {}},                {"\"\"", "", {}},  {"\"a\\qb\\w\"", "a\\qb\\w", {2, 5}},
  };
  for (const Case& c : cases) {
    std::string value;
    Built built = with_builder(c.text, Language::sysml, [&](ModelBuilder& builder, const CstNode& root) {
      ASSERT_EQ(root.start_byte(), 0U) << c.text;
      ASSERT_EQ(root.end_byte(), c.text.size()) << c.text;
      const UnescapeBuffer decoded = builder.parse_string_literal(root);
      value.assign(decoded.data(), decoded.size());
    });
    EXPECT_EQ(value, c.value) << c.text;
    std::vector<std::size_t> warnings;
    for (const Diagnostic& d : built.diagnostics) {
      if (code_text(d.code) == "invalid-escape") warnings.push_back(resolve_segment(d.segment).offset);
    }
    EXPECT_EQ(warnings, c.warnings) << c.text;
  }
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
