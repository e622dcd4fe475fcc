#pragma once
// What the grammar tests know of each language: one descriptor per grammar,
// so that every check is written once and runs for KerML and SysML alike.
// The data (keywords, fields, node types, file counts) lives in
// kerml_grammar_data.cpp and sysml_grammar_data.cpp.

#include "grammars/languages.hpp"

#include <cstddef>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace vorlan::grammar_test {

using FieldSet = std::set<std::string>;
using NodeTypeTable = std::map<std::string, FieldSet>;

// A flag field holds the keyword that sets it: in `text`, some node of type
// `type` has `token` as a child in field `field`.
struct FieldTokenCase {
  std::string text;
  std::string type;
  std::string field;
  std::string token;
};

struct GrammarDescriptor {
  std::string name;                      // the language name, "kerml"
  std::string suite;                     // the name in test names, "Kerml"
  const TSLanguage* (*language)();
  std::string extension;                 // of its source files, ".kerml"

  std::vector<std::string> keywords;     // every keyword, all reserved
  std::size_t keyword_count;             // how many there are meant to be
  std::vector<std::string> non_keywords; // words of the other language that are no keyword here
  FieldSet fields;                       // every field of the language
  std::size_t field_count;
  std::vector<FieldTokenCase> field_tokens;

  // Texts with one "@" where a name stands; a keyword put there must never
  // become a NAME, and quoted it must parse cleanly.
  std::vector<std::string> name_contexts;
  // Whether a bare keyword in those contexts is also a syntax problem
  // (SysML reads some of them as other constructs: "in : T;").
  bool bare_keyword_is_problem;

  NodeTypeTable (*node_types)();         // node type -> its fields
  std::size_t node_type_count;
  std::vector<std::string> reference_aliases;

  std::size_t library_file_count;        // files of `extension` in sysml.library
  std::size_t corpus_file_count;         // and in corpus/<name>
  // The corpus test files, grammars/<name>/test/corpus/<stem>.txt, sorted.
  std::vector<std::string> corpus_test_files;

  std::filesystem::path generated_dir() const;  // node-types.json, grammar.json
  std::filesystem::path corpus_test_dir() const;  // grammars/<name>/test/corpus
};

const GrammarDescriptor& kerml_grammar();
const GrammarDescriptor& sysml_grammar();
// Both grammars, KerML first.
std::vector<const GrammarDescriptor*> all_grammars();

// The 58 keywords both languages have, followed by `own`.
std::vector<std::string> with_shared_keywords(std::vector<std::string> own);

// The named tokens of both languages: node types of no element.
const std::set<std::string>& named_tokens();
// The 44 punctuation and operator tokens both languages share.
const std::set<std::string>& punctuation_tokens();

// Groups of node types that carry the same fields, flattened into a table;
// a type listed twice is a test failure.
struct NodeTypeGroup {
  std::vector<std::string> types;
  FieldSet fields;
};
NodeTypeTable node_type_table(const std::vector<NodeTypeGroup>& groups);

inline FieldSet operator+(FieldSet a, const FieldSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

inline FieldSet operator-(FieldSet a, const FieldSet& b) {
  for (const auto& field : b) a.erase(field);
  return a;
}

// Shown by gtest and ctest in place of the raw bytes of the parameter.
inline void PrintTo(const GrammarDescriptor* grammar, std::ostream* out) { *out << grammar->name; }

// A gtest parameter name: letters and digits, everything else "_".
std::string test_name_of(std::string text);

}  // namespace vorlan::grammar_test
