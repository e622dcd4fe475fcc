// The namespace at a syntax node: the nearest enclosing node that built an
// element answers, a namespace with itself, another element with its
// lookup namespace; nodes inside ERROR nodes reach the nearest built one.
#include "build_support.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.parser/scope_at_node.hpp"

namespace vorlan::sysml::parser_test {
namespace {

struct Case {
  std::string_view text;
  std::string_view node_type;
  int occurrence;
  Types scope_kind;
  std::string_view scope_name;
};

TEST(ScopeAtSyntaxNode, TheNearestBuiltNamespaceAnswers) {
  const Case cases[] = {
      // The closing brace of a package body.
      {"package P { part x; }", "}", 0, Types::Package, "P"},
      // The typing of a part usage: the typing's lookup namespace.
      {"package P { part p : T; }", "FeatureTyping", 0, Types::PartUsage, "p"},
      // An operand inside an expression: the expression itself.
      {"package P { attribute a = b + 1; }", "LiteralInteger", 0, Types::LiteralInteger, ""},
      // Inside an ERROR node of a package body: the package.
      {"package P { part x; ) ) ) }", "ERROR", 0, Types::Package, "P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Built built = build(c.text, Language::sysml);
    const tree_sitter::Tree* tree = built.document->text_document()->unsafe_get().tree();
    ASSERT_NE(tree, nullptr);
    const std::optional<CstNode> node = find_node(tree->root_node(), c.node_type, c.occurrence);
    ASSERT_TRUE(node.has_value()) << c.node_type;
    tree_sitter::TreeCursor cursor(tree->root_node());
    const Namespace* scope = scope_at_syntax_node(*built.document, *node, cursor);
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->type_id(), c.scope_kind);
    if (!c.scope_name.empty()) EXPECT_EQ(scope->declared_name(), StringID(c.scope_name));
  }
}

TEST(ScopeAtSyntaxNode, ACursorOnAnotherTreeIsRepositioned) {
  const Built first = build("package A;", Language::sysml);
  const Built second = build("package B { part x; }", Language::sysml);
  const tree_sitter::Tree* other = first.document->text_document()->unsafe_get().tree();
  const tree_sitter::Tree* tree = second.document->text_document()->unsafe_get().tree();
  tree_sitter::TreeCursor cursor(other->root_node());
  const std::optional<CstNode> brace = find_node(tree->root_node(), "}");
  ASSERT_TRUE(brace.has_value());
  const Namespace* scope = scope_at_syntax_node(*second.document, *brace, cursor);
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->declared_name(), StringID("B"));
  // The root node built no element itself: nothing answers there.
  EXPECT_EQ(scope_at_syntax_node(*second.document, tree->root_node(), cursor), nullptr);
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
