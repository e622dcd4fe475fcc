// The language record of each grammar: identity, word token, keywords,
// punctuation, fields and reserved words.

#include "grammar_descriptor.hpp"
#include "parse_support.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vorlan::grammar_test;

// The anonymous symbols of a language whose name starts (or not) with a
// letter: its keywords, or its punctuation and operators.
std::set<std::string> anonymous_tokens(const TSLanguage* language, bool words) {
  std::set<std::string> tokens;
  const uint32_t count = ts_language_symbol_count(language);
  for (TSSymbol symbol = 1; symbol < count; ++symbol) {
    if (ts_language_symbol_type(language, symbol) != TSSymbolTypeAnonymous) continue;
    const char* name = ts_language_symbol_name(language, symbol);
    if (name != nullptr && (std::isalpha(static_cast<unsigned char>(name[0])) != 0) == words) {
      tokens.insert(name);
    }
  }
  return tokens;
}

class Language : public ::testing::TestWithParam<const GrammarDescriptor*> {
 protected:
  const GrammarDescriptor& grammar() const { return *GetParam(); }
};

TEST_P(Language, RecordIdentity) {
  const TSLanguage* language = grammar().language();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(ts_language_abi_version(language), 15u);
  EXPECT_EQ(std::string(ts_language_name(language)), grammar().name);
  const TSLanguageMetadata* metadata = ts_language_metadata(language);
  ASSERT_NE(metadata, nullptr);
  EXPECT_EQ(metadata->major_version, 0);
  EXPECT_EQ(metadata->minor_version, 0);
  EXPECT_EQ(metadata->patch_version, 1);
  // The same static record every time, distinct from every other language's.
  EXPECT_EQ(grammar().language(), language);
  for (const GrammarDescriptor* other : all_grammars()) {
    if (other != GetParam()) {
      EXPECT_NE(other->language(), language) << other->name;
    }
  }
}

TEST_P(Language, WordTokenIsNameSymbolOne) {
  const TSLanguage* language = grammar().language();
  EXPECT_EQ(ts_language_symbol_for_name(language, "NAME", 4, true), 1);
  EXPECT_STREQ(ts_language_symbol_name(language, 1), "NAME");
}

TEST_P(Language, NoSupertypesAndNoExternalScanner) {
  uint32_t count = 99;
  ts_language_supertypes(grammar().language(), &count);
  EXPECT_EQ(count, 0u);
  const auto json = boost::json::parse(read_file(grammar().generated_dir() / "grammar.json"));
  const auto& object = json.as_object();
  EXPECT_EQ(object.at("name").as_string(), grammar().name);
  EXPECT_EQ(object.at("word").as_string(), "NAME");
  EXPECT_TRUE(object.at("externals").as_array().empty());
  EXPECT_TRUE(object.at("supertypes").as_array().empty());
}

TEST_P(Language, KeywordsAreExactlyTheLanguagesKeywords) {
  const auto keywords = anonymous_tokens(grammar().language(), true);
  const std::set<std::string> expected(grammar().keywords.begin(), grammar().keywords.end());
  ASSERT_EQ(expected.size(), grammar().keyword_count);
  EXPECT_EQ(keywords, expected);
  for (const auto& word : grammar().non_keywords) EXPECT_EQ(keywords.count(word), 0u) << word;
}

// The punctuation and operator tokens are the 44 both languages share.
TEST_P(Language, PunctuationTokensAreTheSharedOnes) {
  ASSERT_EQ(punctuation_tokens().size(), 44u);
  EXPECT_EQ(anonymous_tokens(grammar().language(), false), punctuation_tokens());
}

TEST_P(Language, FieldsAreExactlyTheLanguagesFields) {
  const TSLanguage* language = grammar().language();
  FieldSet fields;
  const uint32_t count = ts_language_field_count(language);
  for (TSFieldId id = 1; id <= count; ++id) {
    fields.insert(ts_language_field_name_for_id(language, id));
  }
  ASSERT_EQ(grammar().fields.size(), grammar().field_count);
  EXPECT_EQ(fields, grammar().fields);
}

// Flag fields hold the keyword that sets the flag: spot checks, mostly of
// keywords that differ from the field's name.
TEST_P(Language, FlagKeywordsStandInTheirFields) {
  auto parser = make_parser(grammar().language());
  ASSERT_NE(parser, nullptr);
  ASSERT_FALSE(grammar().field_tokens.empty());
  for (const auto& [text, type, field, token] : grammar().field_tokens) {
    auto tree = parse(parser.get(), text);
    const auto problem = first_problem(tree.get(), text);
    ASSERT_FALSE(problem.has_value()) << text << ": " << *problem;
    bool found = false;
    for_each_node(ts_tree_root_node(tree.get()), [&](TSNode node) {
      if (ts_node_type(node) != type) return;
      const uint32_t count = ts_node_child_count(node);
      for (uint32_t i = 0; i < count; ++i) {
        const char* name = ts_node_field_name_for_child(node, i);
        if (name != nullptr && name == field && node_text(ts_node_child(node, i), text) == token) {
          found = true;
        }
      }
    });
    EXPECT_TRUE(found) << text << ": no " << token << " in field " << field << " of " << type;
  }
}

// Every keyword is reserved wherever a name may stand. Written bare, the word
// never becomes a NAME (in KerML the text has a syntax problem as well);
// quoted, it is an ordinary name and the text parses cleanly.
TEST_P(Language, EveryKeywordIsReservedWhereANameMayStand) {
  auto parser = make_parser(grammar().language());
  ASSERT_NE(parser, nullptr);
  for (const auto& keyword : grammar().keywords) {
    for (const auto& context : grammar().name_contexts) {
      std::string bare = context;
      bare.replace(bare.find('@'), 1, keyword);
      auto tree = parse(parser.get(), bare);
      for_each_node(ts_tree_root_node(tree.get()), [&](TSNode node) {
        if (std::string_view(ts_node_type(node)) == "NAME") {
          EXPECT_NE(node_text(node, bare), keyword) << "a NAME in: " << bare;
        }
      });
      if (grammar().bare_keyword_is_problem) {
        EXPECT_TRUE(first_problem(tree.get(), bare).has_value()) << "accepted: " << bare;
      }

      std::string quoted = context;
      quoted.replace(quoted.find('@'), 1, "'" + keyword + "'");
      tree = parse(parser.get(), quoted);
      const auto problem = first_problem(tree.get(), quoted);
      EXPECT_FALSE(problem.has_value()) << quoted << ": " << *problem;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Grammars, Language, ::testing::ValuesIn(all_grammars()),
                         [](const auto& info) { return info.param->suite; });

}  // namespace
