// The SysML language record: identity, word token, keywords, fields and
// reserved words.

#include "sysml_test_support.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vorlan::sysml_grammar_test;
using FieldSet = std::set<std::string>;

const char* const kGeneratedDir = VORLAN_GRAMMARS_GENERATED_DIR "/sysml/src";

// The 129 keywords of SysML: the 58 both languages have and the 71 of SysML
// alone.
const std::vector<std::string> kSysmlKeywords = {
    // shared with KerML
    "about", "abstract", "alias", "all", "and", "as", "binding", "by", "comment", "crosses",
    "default", "dependency", "derived", "doc", "else", "end", "false", "filter", "first",
    "flow", "for", "from", "hastype", "if", "implies", "import", "in", "inout", "istype",
    "language", "library", "locale", "meta", "metadata", "new", "nonunique", "not", "null",
    "of", "or", "ordered", "out", "package", "private", "protected", "public", "redefines",
    "references", "rep", "return", "specializes", "standard", "subsets", "succession", "then",
    "to", "true", "xor",
    // SysML only
    "accept", "action", "actor", "after", "allocate", "allocation", "analysis", "assert",
    "assign", "assume", "at", "attribute", "bind", "calc", "case", "concern", "connect",
    "connection", "constant", "constraint", "decide", "def", "defined", "do", "entry", "enum",
    "event", "exhibit", "exit", "expose", "fork", "frame", "include", "individual", "interface",
    "item", "join", "loop", "merge", "message", "objective", "occurrence", "parallel", "part",
    "perform", "port", "ref", "render", "rendering", "require", "requirement", "satisfy", "send",
    "snapshot", "stakeholder", "state", "subject", "terminate", "timeslice", "transition",
    "until", "use", "variant", "variation", "verification", "verify", "via", "view", "viewpoint",
    "when", "while"};

// The 67 fields of SysML.
const FieldSet kSysmlFields = {
    "about", "body", "body_action", "bounds_expression", "children", "client", "cross_feature",
    "declared_name", "declared_short_name", "direction", "effect_action", "else_action", "ends",
    "feature_value", "guard_expression", "heritage", "if_argument", "imports_all", "is_abstract",
    "is_composite", "is_constant", "is_default", "is_derived", "is_end", "is_global",
    "is_individual", "is_initial", "is_initial_node", "is_negated", "is_nonunique", "is_ordered",
    "is_parallel", "is_recursive", "is_reference", "is_standard", "is_variation", "kind",
    "language", "locale", "loop_variable", "messages", "multiplicity", "operator", "payload",
    "payload_feature", "portion_kind", "prefixes", "receiver", "referenced_element", "referent",
    "result_expression", "satisfaction_subject", "segment", "sender", "seq", "source", "succession",
    "supplier", "target", "terminated_occurrence", "then_action", "trigger_action",
    "type_relationships", "until_argument", "value", "visibility", "while_argument"};

TEST(SysmlLanguage, RecordIdentity) {
  const TSLanguage* language = tree_sitter_sysml();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(ts_language_abi_version(language), 15u);
  EXPECT_STREQ(ts_language_name(language), "sysml");
  const TSLanguageMetadata* metadata = ts_language_metadata(language);
  ASSERT_NE(metadata, nullptr);
  EXPECT_EQ(metadata->major_version, 0);
  EXPECT_EQ(metadata->minor_version, 0);
  EXPECT_EQ(metadata->patch_version, 1);
  // The same static record every time, distinct from KerML's.
  EXPECT_EQ(tree_sitter_sysml(), language);
  EXPECT_NE(tree_sitter_kerml(), language);
}

TEST(SysmlLanguage, WordTokenIsNameSymbolOne) {
  const TSLanguage* language = tree_sitter_sysml();
  EXPECT_EQ(ts_language_symbol_for_name(language, "NAME", 4, true), 1);
  EXPECT_STREQ(ts_language_symbol_name(language, 1), "NAME");
}

TEST(SysmlLanguage, NoSupertypesAndNoExternalScanner) {
  uint32_t count = 99;
  ts_language_supertypes(tree_sitter_sysml(), &count);
  EXPECT_EQ(count, 0u);
  const auto grammar = boost::json::parse(read_file(std::string(kGeneratedDir) + "/grammar.json"));
  const auto& object = grammar.as_object();
  EXPECT_EQ(object.at("name").as_string(), "sysml");
  EXPECT_EQ(object.at("word").as_string(), "NAME");
  EXPECT_TRUE(object.at("externals").as_array().empty());
  EXPECT_TRUE(object.at("supertypes").as_array().empty());
}

TEST(SysmlLanguage, KeywordsAreExactlyTheSysmlKeywords) {
  const TSLanguage* language = tree_sitter_sysml();
  std::set<std::string> keywords;
  const uint32_t count = ts_language_symbol_count(language);
  for (TSSymbol symbol = 0; symbol < count; ++symbol) {
    if (ts_language_symbol_type(language, symbol) != TSSymbolTypeAnonymous) continue;
    const char* name = ts_language_symbol_name(language, symbol);
    if (name != nullptr && std::isalpha(static_cast<unsigned char>(name[0]))) keywords.insert(name);
  }
  const std::set<std::string> expected(kSysmlKeywords.begin(), kSysmlKeywords.end());
  ASSERT_EQ(expected.size(), 129u);
  EXPECT_EQ(keywords, expected);
  // "typed" (of KerML's "typed by") is not one of them.
  EXPECT_EQ(keywords.count("typed"), 0u);
}

// The punctuation and operator tokens are the 44 both languages share.
TEST(SysmlLanguage, PunctuationTokensAreTheSharedOnes) {
  const TSLanguage* language = tree_sitter_sysml();
  std::set<std::string> tokens;
  const uint32_t count = ts_language_symbol_count(language);
  for (TSSymbol symbol = 1; symbol < count; ++symbol) {
    if (ts_language_symbol_type(language, symbol) != TSSymbolTypeAnonymous) continue;
    const char* name = ts_language_symbol_name(language, symbol);
    if (name != nullptr && !std::isalpha(static_cast<unsigned char>(name[0]))) tokens.insert(name);
  }
  const std::set<std::string> expected = {
      ";",  "{",  "}",  ",",   "::",  "**", "*",  "[",  "]",   ".",   "?",  "??", "+",  "-",  "|",
      "&",  "==", "!=", "===", "!==", "<",  ">",  "<=", ">=",  "..",  "/",  "%",  "^",  "~",  "@",
      "@@", "#",  "(",  ")",   ".?",  "->", "=",  ":=", ":>",  "::>", "=>", ":>>", ":", "$"};
  ASSERT_EQ(expected.size(), 44u);
  EXPECT_EQ(tokens, expected);
}

TEST(SysmlLanguage, FieldsAreExactlyTheSysmlFields) {
  const TSLanguage* language = tree_sitter_sysml();
  FieldSet fields;
  const uint32_t count = ts_language_field_count(language);
  for (TSFieldId id = 1; id <= count; ++id) {
    fields.insert(ts_language_field_name_for_id(language, id));
  }
  ASSERT_EQ(kSysmlFields.size(), 67u);
  EXPECT_EQ(fields, kSysmlFields);
}

// Flag fields hold the keyword that sets the flag: spot checks of the
// keywords that differ from the field's name.
TEST(SysmlLanguage, KindKeywordsStandInTheirFields) {
  auto parser = make_parser(tree_sitter_sysml());
  ASSERT_NE(parser, nullptr);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"action def A { merge m; }", "MergeNode is_composite merge"},
      {"action def A { decide d; }", "DecisionNode is_composite decide"},
      {"action def A { join j; }", "JoinNode is_composite join"},
      {"action def A { fork f; }", "ForkNode is_composite fork"},
      {"part p { assert not c; }", "AssertConstraintUsage is_negated not"},
      {"action def A { first start; }", "Membership is_initial_node first"},
      {"state s parallel { }", "StateUsage is_parallel parallel"},
      {"package P { import all A::*::**; }", "NamespaceImport is_recursive **"},
  };
  for (const auto& [text, expectation] : cases) {
    auto tree = parse(parser.get(), text);
    const auto problem = first_problem(tree.get(), text);
    ASSERT_FALSE(problem.has_value()) << text << ": " << *problem;
    std::istringstream words(expectation);
    std::string type, field, token;
    words >> type >> field >> token;
    bool found = false;
    for_each_node(ts_tree_root_node(tree.get()), [&](TSNode node) {
      if (ts_node_type(node) != type) return;
      const uint32_t count = ts_node_child_count(node);
      for (uint32_t i = 0; i < count; ++i) {
        const char* name = ts_node_field_name_for_child(node, i);
        if (name != nullptr && name == field &&
            node_text(ts_node_child(node, i), text) == token) {
          found = true;
        }
      }
    });
    EXPECT_TRUE(found) << text << ": no " << token << " in field " << field << " of " << type;
  }
}

// Every keyword is reserved wherever a name may stand: as a declared name, a
// declared short name, a qualified-name segment, a feature name, a connector
// end name and a name in an expression. Written bare, the word never becomes
// a NAME; quoted, it is an ordinary name and the text parses cleanly.
TEST(SysmlLanguage, EveryKeywordIsReservedWhereANameMayStand) {
  auto parser = make_parser(tree_sitter_sysml());
  ASSERT_NE(parser, nullptr);
  const std::vector<std::string> contexts = {
      "package @;",
      "part def <@> P;",
      "part def P :> A::@;",
      "part def P { attribute @ : T; }",
      "part p { connect @ ::> a to b; }",
      "attribute x = @ + 1;",
      "@ : T;",
  };
  for (const auto& keyword : kSysmlKeywords) {
    for (const auto& context : contexts) {
      std::string bare = context;
      bare.replace(bare.find('@'), 1, keyword);
      auto tree = parse(parser.get(), bare);
      for_each_node(ts_tree_root_node(tree.get()), [&](TSNode node) {
        if (std::string_view(ts_node_type(node)) == "NAME") {
          EXPECT_NE(node_text(node, bare), keyword) << "a NAME in: " << bare;
        }
      });

      std::string quoted = context;
      quoted.replace(quoted.find('@'), 1, "'" + keyword + "'");
      tree = parse(parser.get(), quoted);
      const auto problem = first_problem(tree.get(), quoted);
      EXPECT_FALSE(problem.has_value()) << quoted << ": " << *problem;
    }
  }
}

}  // namespace
