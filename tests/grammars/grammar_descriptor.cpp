#include "grammar_descriptor.hpp"

#include <gtest/gtest.h>

#include <cctype>

namespace vorlan::grammar_test {

std::filesystem::path GrammarDescriptor::generated_dir() const {
  return std::filesystem::path{VORLAN_GRAMMARS_GENERATED_DIR} / name / "src";
}

std::filesystem::path GrammarDescriptor::corpus_test_dir() const {
  return std::filesystem::path{VORLAN_SOURCE_DIR} / "grammars" / name / "test" / "corpus";
}

std::vector<const GrammarDescriptor*> all_grammars() { return {&kerml_grammar(), &sysml_grammar()}; }

std::vector<std::string> with_shared_keywords(std::vector<std::string> own) {
  std::vector<std::string> keywords = {
      "about", "abstract", "alias", "all", "and", "as", "binding", "by", "comment", "crosses",
      "default", "dependency", "derived", "doc", "else", "end", "false", "filter", "first",
      "flow", "for", "from", "hastype", "if", "implies", "import", "in", "inout", "istype",
      "language", "library", "locale", "meta", "metadata", "new", "nonunique", "not", "null",
      "of", "or", "ordered", "out", "package", "private", "protected", "public", "redefines",
      "references", "rep", "return", "specializes", "standard", "subsets", "succession", "then",
      "to", "true", "xor"};
  keywords.insert(keywords.end(), own.begin(), own.end());
  return keywords;
}

const std::set<std::string>& named_tokens() {
  static const std::set<std::string> tokens = {"NAME",           "DECIMAL_VALUE",   "REAL_VALUE",
                                               "STRING_VALUE",   "REGULAR_COMMENT", "SINGLE_LINE_NOTE",
                                               "MULTILINE_NOTE"};
  return tokens;
}

const std::set<std::string>& punctuation_tokens() {
  static const std::set<std::string> tokens = {
      ";",  "{",  "}",  ",",   "::",  "**", "*",  "[",  "]",   ".",   "?",  "??", "+",  "-",  "|",
      "&",  "==", "!=", "===", "!==", "<",  ">",  "<=", ">=",  "..",  "/",  "%",  "^",  "~",  "@",
      "@@", "#",  "(",  ")",   ".?",  "->", "=",  ":=", ":>",  "::>", "=>", ":>>", ":", "$"};
  return tokens;
}

NodeTypeTable node_type_table(const std::vector<NodeTypeGroup>& groups) {
  NodeTypeTable table;
  for (const auto& group : groups) {
    for (const auto& type : group.types) {
      EXPECT_TRUE(table.emplace(type, group.fields).second) << "listed twice: " << type;
    }
  }
  return table;
}

std::string test_name_of(std::string text) {
  for (char& c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return text;
}

}  // namespace vorlan::grammar_test
