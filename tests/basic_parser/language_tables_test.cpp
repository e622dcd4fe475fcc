#include "basic_parser/language_tables.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gsl/narrow>
#include <gtest/gtest.h>

#include "grammar_fixture.hpp"
#include "sysml.model/kinds.hpp"

namespace {

using namespace vorlan::basic_parser_test;
using tree_sitter::Symbol;
using vorlan::SymbolType;

// The 175 metaclass names, in kind order: what the model builder passes.
std::vector<std::string_view> kind_names() {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < vorlan::sysml::kind_count; ++i) {
    names.push_back(vorlan::sysml::type_name(static_cast<vorlan::sysml::Types>(i)));
  }
  return names;
}

std::size_t kind_index(std::string_view name) {
  const auto kind = vorlan::sysml::type_from_name(name);
  if (!kind) ADD_FAILURE() << "no kind " << name;
  return std::to_underlying(kind.value_or(vorlan::sysml::Types::Element));
}

bool is_named_token(std::string_view name) {
  static const std::set<std::string_view> tokens{"NAME",           "DECIMAL_VALUE",    "REAL_VALUE",
                                                 "STRING_VALUE",   "REGULAR_COMMENT",  "SINGLE_LINE_NOTE",
                                                 "MULTILINE_NOTE"};
  return tokens.contains(name);
}

TEST(LanguageTables, EveryNodeTypeMapsToItsKind) {
  const auto types = kind_names();
  ASSERT_EQ(types.size(), 175u);
  for (const auto& grammar : grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    const tree_sitter::LanguageRef language(grammar.entry());
    const auto map = vorlan::map_language_types(language, types, vorlan::Suffix{"Reference"});

    std::set<std::string_view> seen;
    for (std::uint32_t id = 0; id < language.symbol_count(); ++id) {
      const Symbol symbol(static_cast<std::uint16_t>(id));
      if (language.symbol_type(symbol) != tree_sitter::SymbolType::regular) continue;
      const std::string_view name = *language.symbol_name(symbol);
      seen.insert(name);
      const auto it = map.find(symbol);
      const bool unmapped = is_named_token(name) || std::ranges::find(grammar.unmapped_node_types, name) !=
                                                        grammar.unmapped_node_types.end();
      if (unmapped) {
        EXPECT_EQ(it, map.end()) << name;
        continue;
      }
      ASSERT_NE(it, map.end()) << name << " is not mapped";
      const bool reference = name.ends_with("Reference");
      EXPECT_EQ(it->second.has_affix, reference) << name;
      const std::string_view stem = reference ? name.substr(0, name.size() - 9) : name;
      EXPECT_EQ(types[it->second.index], stem) << name;
    }
    for (const auto& [reference, kind] : grammar.references) {
      EXPECT_TRUE(seen.contains(reference)) << reference;
      const auto symbol = language.symbol_for_name(reference, true);
      ASSERT_TRUE(symbol.has_value()) << reference;
      EXPECT_EQ(map.at(*symbol), (SymbolType<>{static_cast<std::uint8_t>(kind_index(kind)), true})) << reference;
    }
    for (const auto name : grammar.unmapped_node_types) EXPECT_TRUE(seen.contains(name)) << name;

    const auto type_reference = *language.symbol_for_name("TypeReference", true);
    const auto type = *language.symbol_for_name("Type", true);
    EXPECT_EQ(map.at(type_reference), (SymbolType<>{static_cast<std::uint8_t>(kind_index("Type")), true}));
    EXPECT_EQ(map.at(type), (SymbolType<>{static_cast<std::uint8_t>(kind_index("Type")), false}));

    // Without the affix the reference node types find no kind of their name.
    const auto plain = vorlan::map_language_types(language, types);
    EXPECT_FALSE(plain.contains(type_reference));
    EXPECT_EQ(plain.at(type), map.at(type));
  }
}

TEST(LanguageTables, TypeListEdges) {
  const auto language = kerml();
  EXPECT_TRUE(vorlan::map_language_types(language, {}).empty());

  // The first equal entry wins; names of hidden symbols and names that begin
  // with a digit are never mapped even when listed.
  const std::vector<std::string_view> types{"_ERROR", "Class", "ERROR", "Class", "_WHITE_SPACE", "0", "", "Type"};
  const auto map = vorlan::map_language_types(language, types);
  EXPECT_EQ(map.at(*language.symbol_for_name("Class", true)), (SymbolType<>{1, false}));
  EXPECT_EQ(map.size(), 2u);  // Class and Type: ERROR (65535) is no symbol below the count
  for (const auto& [symbol, type] : map) EXPECT_TRUE(type.index == 1 || type.index == 7);

  // A name that is exactly the affix is cut to the empty name, which no
  // type name matches, not even an empty one.
  const auto prefixed = vorlan::map_language_types(language, types, vorlan::Prefix{"TypeReference"});
  EXPECT_FALSE(prefixed.contains(*language.symbol_for_name("TypeReference", true)));
  // A prefix is cut from the front; a name carrying it is looked up only
  // without it.
  const std::vector<std::string_view> stems{"Reference", "Class"};
  const auto by_prefix = vorlan::map_language_types(language, stems, vorlan::Prefix{"Type"});
  EXPECT_EQ(by_prefix.at(*language.symbol_for_name("TypeReference", true)), (SymbolType<>{0, true}));
  EXPECT_EQ(by_prefix.at(*language.symbol_for_name("Class", true)), (SymbolType<>{1, false}));
  EXPECT_FALSE(by_prefix.contains(*language.symbol_for_name("Type", true)));  // "Type" -> "" matches nothing

  std::vector<std::string> many(254);
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = "Kind" + std::to_string(i);
  many[253] = "Feature";
  const std::vector<std::string_view> views(many.begin(), many.end());
  const auto full = vorlan::map_language_types(language, views);
  EXPECT_EQ(full.at(*language.symbol_for_name("Feature", true)).index, 253);
}

using LanguageTablesDeathTest = ::testing::Test;

TEST_F(LanguageTablesDeathTest, AtMost254TypeNames) {
  const std::vector<std::string_view> too_many(255, "Feature");
  EXPECT_EXIT((void)vorlan::map_language_types(kerml(), too_many), ::testing::ExitedWithCode(1),
              "Precondition failed: types.size\\(\\) < std::numeric_limits<std::uint8_t>::max\\(\\): Only up to 255 "
              "types are supported!");
}

TEST(LanguageTables, FieldTable) {
  for (const auto& grammar : grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    const tree_sitter::LanguageRef language(grammar.entry());
    const std::vector<std::string_view> fields{"target", "no_such_field", "children", "target"};
    const auto table = vorlan::map_language_fields(language, fields);
    ASSERT_EQ(table.size(), language.field_count() + 1);
    EXPECT_FALSE(table[0].has_value());
    EXPECT_EQ(table[language.field_id_for_name("target")->value()], 0);  // first equal entry
    EXPECT_EQ(table[language.field_id_for_name("children")->value()], 2);
    EXPECT_FALSE(table[language.field_id_for_name("declared_name")->value()].has_value());
    EXPECT_EQ(std::ranges::count_if(table, [](const auto& entry) { return entry.has_value(); }), 2);
    const auto empty = vorlan::map_language_fields(language, {});
    EXPECT_EQ(empty.size(), table.size());
    EXPECT_TRUE(std::ranges::none_of(empty, [](const auto& entry) { return entry.has_value(); }));
  }
}

TEST(LanguageTables, KeywordsAreTheNotationsKeywords) {
  ASSERT_EQ(shared_keywords.size(), 58u);
  for (const auto& grammar : grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    const tree_sitter::LanguageRef language(grammar.entry());
    const auto keywords = vorlan::language_keywords(language);
    std::set<std::string_view> expected(shared_keywords.begin(), shared_keywords.end());
    expected.insert(grammar.own_keywords.begin(), grammar.own_keywords.end());
    EXPECT_EQ(expected.size(), grammar.keyword_count);
    EXPECT_EQ(keywords.size(), grammar.keyword_count);
    EXPECT_TRUE(std::ranges::equal(keywords, expected));
    EXPECT_TRUE(std::ranges::is_sorted(keywords));
    // The views point into the grammar's static name table.
    const auto again = vorlan::language_keywords(language);
    EXPECT_EQ(again.begin()->data(), keywords.begin()->data());
    EXPECT_FALSE(keywords.contains("NAME"));
    EXPECT_FALSE(keywords.contains("{"));
  }
}

TEST(LanguageTables, SpecialSymbols) {
  for (const auto& grammar : grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    const tree_sitter::LanguageRef language(grammar.entry());
    const auto symbols = vorlan::resolve_language_symbols(language);
    EXPECT_EQ(language.symbol_name(symbols.single_line_note), "SINGLE_LINE_NOTE");
    EXPECT_EQ(language.symbol_name(symbols.multiline_note), "MULTILINE_NOTE");
    EXPECT_EQ(language.symbol_name(symbols.block_open), "{");
    EXPECT_EQ(language.symbol_type(symbols.block_open), tree_sitter::SymbolType::anonymous);
    EXPECT_EQ(language.symbol_name(symbols.unexpected), "UNEXPECTED");
    EXPECT_NE(symbols.unexpected, tree_sitter::error_symbol);

    // Names the grammar lacks: 0 for the first three, 65535 for the last.
    const auto missing = vorlan::resolve_language_symbols(language, "NOTE", "NOTES", "{{", "NOTHING");
    EXPECT_EQ(missing, (vorlan::LanguageSymbols{Symbol(0), Symbol(0), Symbol(0), tree_sitter::error_symbol}));
    const auto no_unexpected =
        vorlan::resolve_language_symbols(language, "SINGLE_LINE_NOTE", "MULTILINE_NOTE", "{", std::nullopt);
    EXPECT_EQ(no_unexpected.unexpected, tree_sitter::error_symbol);
    // The notes are looked up as named symbols, the block opener as an
    // anonymous one; the unexpected symbol falls back to an anonymous token.
    EXPECT_EQ(vorlan::resolve_language_symbols(language, "{", "}", "NAME", ";").block_open, Symbol(0));
    EXPECT_EQ(vorlan::resolve_language_symbols(language, "{", "}", "NAME", ";").single_line_note, Symbol(0));
    EXPECT_EQ(vorlan::resolve_language_symbols(language, "{", "}", "NAME", ";").unexpected,
              language.symbol_for_name(";", false));
    EXPECT_THROW((void)vorlan::resolve_language_symbols(language, std::string_view("x", std::size_t{1} << 32)),
                 gsl::narrowing_error);
  }
}

TEST(LanguageTables, BasicLanguageTables) {
  const auto types = kind_names();
  const std::vector<std::string_view> fields{"children", "target", "declared_name"};
  for (const auto& grammar : grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    const tree_sitter::LanguageRef language(grammar.entry());
    vorlan::BasicLanguageTables tables(
        language, {types, fields, vorlan::resolve_language_symbols(language), vorlan::Suffix{"Reference"}});
    EXPECT_EQ(tables.language(), language);
    EXPECT_EQ(tables.keywords().size(), grammar.keyword_count);
    EXPECT_TRUE(tables.is_keyword("package"));
    EXPECT_FALSE(tables.is_keyword("Package"));
    EXPECT_EQ(language.symbol_name(tables.symbols().unexpected), "UNEXPECTED");
    const auto feature = *language.symbol_for_name("Feature", true);
    EXPECT_EQ(tables.symbol_type(feature), (SymbolType<>{static_cast<std::uint8_t>(kind_index("Feature")), false}));
    EXPECT_EQ(tables.symbol_type(*language.symbol_for_name("UNEXPECTED", true)), std::nullopt);
    EXPECT_EQ(tables.field_index(*language.field_id_for_name("target")), 1);
    EXPECT_EQ(tables.field_index(tree_sitter::FieldId(0)), std::nullopt);
    EXPECT_EQ(tables.field_index(tree_sitter::FieldId(60000)), std::nullopt);

    // Moving takes the grammar along.
    vorlan::BasicLanguageTables moved = std::move(tables);
    EXPECT_EQ(moved.language(), language);
    EXPECT_FALSE(tables.language());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.symbol_type(feature)->index, kind_index("Feature"));
  }
}

}  // namespace
