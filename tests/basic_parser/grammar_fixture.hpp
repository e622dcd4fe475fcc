#pragma once
// The grammars the syntax-tree tests run against, and a parse helper.
// Every grammar that the build generated is listed; the SysML grammar joins
// the list when its target exists (VORLAN_HAVE_SYSML_GRAMMAR).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "basic_parser/tree_sitter.hpp"
#include "grammars/languages.hpp"

#if VORLAN_HAVE_SYSML_GRAMMAR
extern "C" const TSLanguage* tree_sitter_sysml(void);
#endif

namespace vorlan::basic_parser_test {

struct GrammarCase {
  std::string_view name;
  const TSLanguage* (*entry)();
  /// Node types the symbol map leaves out on purpose: the kind nodes and
  /// UNEXPECTED.
  std::vector<std::string_view> unmapped_node_types;
  /// Reference node types and the kind of their stem.
  std::vector<std::pair<std::string_view, std::string_view>> references;
  /// The grammar's keywords only (the shared ones are added by the test).
  std::vector<std::string_view> own_keywords;
  std::size_t keyword_count;
};

inline const std::vector<GrammarCase>& grammar_cases() {
  static const std::vector<GrammarCase> cases = [] {
    std::vector<GrammarCase> result;
    result.push_back(GrammarCase{
        "kerml",
        &tree_sitter_kerml,
        {"VisibilityKind", "FeatureDirectionKind", "UNEXPECTED"},
        {{"ElementReference", "Element"},
         {"TypeReference", "Type"},
         {"ClassifierReference", "Classifier"},
         {"FeatureReference", "Feature"},
         {"MembershipReference", "Membership"},
         {"NamespaceReference", "Namespace"},
         {"MetaclassReference", "Metaclass"}},
        {"assoc",      "behavior",   "bool",        "chains",        "class",       "classifier",   "composite",
         "conjugate",  "conjugates", "conjugation", "connector",     "const",       "datatype",     "differences",
         "disjoining", "disjoint",   "expr",        "feature",       "featured",    "featuring",    "function",
         "interaction", "intersects", "inv",        "inverse",       "inverting",   "member",       "metaclass",
         "multiplicity", "namespace", "portion",    "predicate",     "redefinition", "specialization", "step",
         "struct",     "subclassifier", "subset",   "subtype",       "type",        "typed",        "typing",
         "unions",     "var"},
        102,
    });
#if VORLAN_HAVE_SYSML_GRAMMAR
    result.push_back(GrammarCase{
        "sysml",
        &tree_sitter_sysml,
        {"VisibilityKind", "FeatureDirectionKind", "PortionKind", "RequirementConstraintKind", "StateSubactionKind",
         "TransitionFeatureKind", "TriggerKind", "UNEXPECTED"},
        {{"ElementReference", "Element"},
         {"TypeReference", "Type"},
         {"ClassifierReference", "Classifier"},
         {"FeatureReference", "Feature"},
         {"MembershipReference", "Membership"},
         {"NamespaceReference", "Namespace"},
         {"MetaclassReference", "Metaclass"},
         {"ConjugatedPortDefinitionReference", "ConjugatedPortDefinition"}},
        {"accept",     "action",     "actor",     "after",     "allocate",  "allocation",  "analysis",  "assert",
         "assign",     "assume",     "at",        "attribute", "bind",      "calc",        "case",      "concern",
         "connect",    "connection", "constant",  "constraint", "decide",   "def",         "defined",   "do",
         "entry",      "enum",       "event",     "exhibit",   "exit",      "expose",      "fork",      "frame",
         "include",    "individual", "interface", "item",      "join",      "loop",        "merge",     "message",
         "objective",  "occurrence", "parallel",  "part",      "perform",   "port",        "ref",       "render",
         "rendering",  "require",    "requirement", "satisfy", "send",      "snapshot",    "stakeholder", "state",
         "subject",    "terminate",  "timeslice", "transition", "until",    "use",         "variant",   "variation",
         "verification", "verify",   "via",       "view",      "viewpoint", "when",        "while"},
        129,
    });
#endif
    return result;
  }();
  return cases;
}

/// The keywords of both languages.
inline const std::vector<std::string_view> shared_keywords = {
    "about",     "abstract", "alias",      "all",      "and",        "as",        "binding",    "by",
    "comment",   "crosses",  "default",    "dependency", "derived",  "doc",       "else",       "end",
    "false",     "filter",   "first",      "flow",     "for",        "from",      "hastype",    "if",
    "implies",   "import",   "in",         "inout",    "istype",     "language",  "library",    "locale",
    "meta",      "metadata", "new",        "nonunique", "not",       "null",      "of",         "or",
    "ordered",   "out",      "package",    "private",  "protected",  "public",    "redefines",  "references",
    "rep",       "return",   "specializes", "standard", "subsets",   "succession", "then",      "to",
    "true",      "xor"};

inline tree_sitter::LanguageRef kerml() { return tree_sitter::LanguageRef(tree_sitter_kerml()); }

/// Parses `text` with `language`; fails the test when the runtime gives no
/// tree.
inline tree_sitter::Tree parse(const tree_sitter::LanguageRef& language, std::string_view text) {
  tree_sitter::Parser parser;
  EXPECT_TRUE(parser.set_language(language));
  auto tree = parser.parse_string(text);
  if (!tree) {
    ADD_FAILURE() << "no tree for " << text;
    std::abort();
  }
  return std::move(*tree);
}

/// The first node in document order (iterative walk) of the given type and
/// text; fails the test when there is none.
inline tree_sitter::Node find(const tree_sitter::Tree& tree, std::string_view source, std::string_view type,
                              std::string_view text, int occurrence = 0) {
  tree_sitter::TreeCursor cursor(tree.root_node());
  for (;;) {
    const tree_sitter::Node node = cursor.current_node();
    if (node.type() == type && node.text(source) == text && occurrence-- == 0) return node;
    if (cursor.goto_first_child() || cursor.goto_next_sibling()) continue;
    for (;;) {
      if (!cursor.goto_parent()) {
        ADD_FAILURE() << "no " << type << " '" << text << "' in " << source;
        std::abort();
      }
      if (cursor.goto_next_sibling()) break;
    }
  }
}

}  // namespace vorlan::basic_parser_test
