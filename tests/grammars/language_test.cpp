// The KerML language record: identity, word token, keywords and reserved
// words.

#include "parse_support.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vorlan::grammar_test;

// The 102 keywords of KerML: the 58 both languages have and the 44 of KerML
// alone. (The published notation's reserved list lacks "new".)
const std::vector<std::string> kKermlKeywords = {
    // shared with SysML
    "about", "abstract", "alias", "all", "and", "as", "binding", "by", "comment", "crosses",
    "default", "dependency", "derived", "doc", "else", "end", "false", "filter", "first",
    "flow", "for", "from", "hastype", "if", "implies", "import", "in", "inout", "istype",
    "language", "library", "locale", "meta", "metadata", "new", "nonunique", "not", "null",
    "of", "or", "ordered", "out", "package", "private", "protected", "public", "redefines",
    "references", "rep", "return", "specializes", "standard", "subsets", "succession", "then",
    "to", "true", "xor",
    // KerML only
    "assoc", "behavior", "bool", "chains", "class", "classifier", "composite", "conjugate",
    "conjugates", "conjugation", "connector", "const", "datatype", "differences", "disjoining",
    "disjoint", "expr", "feature", "featured", "featuring", "function", "interaction",
    "intersects", "inv", "inverse", "inverting", "member", "metaclass", "multiplicity",
    "namespace", "portion", "predicate", "redefinition", "specialization", "step", "struct",
    "subclassifier", "subset", "subtype", "type", "typed", "typing", "unions", "var"};

TEST(KermlLanguage, RecordIdentity) {
  const TSLanguage* language = tree_sitter_kerml();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(ts_language_abi_version(language), 15u);
  EXPECT_STREQ(ts_language_name(language), "kerml");
  const TSLanguageMetadata* metadata = ts_language_metadata(language);
  ASSERT_NE(metadata, nullptr);
  EXPECT_EQ(metadata->major_version, 0);
  EXPECT_EQ(metadata->minor_version, 0);
  EXPECT_EQ(metadata->patch_version, 1);
  // The same record every time: it is static and never freed.
  EXPECT_EQ(tree_sitter_kerml(), language);
}

TEST(KermlLanguage, WordTokenIsNameSymbolOne) {
  const TSLanguage* language = tree_sitter_kerml();
  EXPECT_EQ(ts_language_symbol_for_name(language, "NAME", 4, true), 1);
  EXPECT_STREQ(ts_language_symbol_name(language, 1), "NAME");
}

TEST(KermlLanguage, NoSupertypes) {
  uint32_t count = 99;
  ts_language_supertypes(tree_sitter_kerml(), &count);
  EXPECT_EQ(count, 0u);
}

TEST(KermlLanguage, NoExternalScanner) {
  auto grammar = boost::json::parse(
      read_file(VORLAN_GRAMMARS_GENERATED_DIR "/kerml/src/grammar.json"));
  const auto& object = grammar.as_object();
  EXPECT_EQ(object.at("name").as_string(), "kerml");
  EXPECT_EQ(object.at("word").as_string(), "NAME");
  EXPECT_TRUE(object.at("externals").as_array().empty());
  EXPECT_TRUE(object.at("supertypes").as_array().empty());
}

TEST(KermlLanguage, KeywordsAreExactlyTheKermlKeywords) {
  const TSLanguage* language = tree_sitter_kerml();
  std::set<std::string> keywords;
  const uint32_t count = ts_language_symbol_count(language);
  for (TSSymbol symbol = 0; symbol < count; ++symbol) {
    if (ts_language_symbol_type(language, symbol) != TSSymbolTypeAnonymous) continue;
    const char* name = ts_language_symbol_name(language, symbol);
    if (name != nullptr && std::isalpha(static_cast<unsigned char>(name[0]))) keywords.insert(name);
  }
  const std::set<std::string> expected(kKermlKeywords.begin(), kKermlKeywords.end());
  ASSERT_EQ(expected.size(), 102u);
  EXPECT_EQ(keywords, expected);
}

// Every keyword is reserved wherever a name may stand: as a declared name,
// a declared short name, a qualified-name segment and a feature name. Quoted,
// the same word is an ordinary name.
TEST(KermlLanguage, EveryKeywordIsReservedWhereANameMayStand) {
  auto parser = make_parser(tree_sitter_kerml());
  ASSERT_NE(parser, nullptr);
  const std::vector<std::string> contexts = {
      "package @;",
      "class <@> C;",
      "class C :> A::@;",
      "alias @ for X;",
  };
  for (const auto& keyword : kKermlKeywords) {
    for (const auto& context : contexts) {
      std::string bare = context;
      bare.replace(bare.find('@'), 1, keyword);
      auto tree = parse(parser.get(), bare);
      EXPECT_TRUE(first_problem(tree.get(), bare).has_value()) << "accepted: " << bare;

      std::string quoted = context;
      quoted.replace(quoted.find('@'), 1, "'" + keyword + "'");
      tree = parse(parser.get(), quoted);
      auto problem = first_problem(tree.get(), quoted);
      EXPECT_FALSE(problem.has_value()) << quoted << ": " << *problem;
    }
  }
}

}  // namespace
