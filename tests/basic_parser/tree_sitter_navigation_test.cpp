#include "basic_parser/tree_sitter_navigation.hpp"

#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "grammar_fixture.hpp"

namespace {

using namespace vorlan::basic_parser_test;
using tree_sitter::LeafOptions;
using tree_sitter::Node;
using tree_sitter::TreeCursor;

// "{type}:{text}" of a node, "-" for none: one string per expectation.
std::string describe(const std::optional<Node>& node, std::string_view source) {
  if (!node) return "-";
  return fmt::format("{}:{}{}", node->type(), node->text(source), node->is_missing() ? " (missing)" : "");
}

TEST(TreeSitterLeaves, NextAndPreviousStepOverNotes) {
  const std::string source = "package P { class A; // note\n class B; /* c */ }";
  const auto tree = parse(kerml(), source);
  const Node semicolon = find(tree, source, ";", ";");
  const Node second_class = find(tree, source, "class", "class", 1);
  const Node comment = find(tree, source, "REGULAR_COMMENT", "/* c */");
  const Node last_brace = find(tree, source, "}", "}");
  const LeafOptions extras{.include_extras = true};

  struct Case {
    Node node;
    LeafOptions options;
    std::string next;
    std::string previous;
  };
  const Case cases[] = {
      {semicolon, {}, "class:class", "NAME:A"},
      {semicolon, extras, "SINGLE_LINE_NOTE:// note", "NAME:A"},
      {second_class, {}, "NAME:B", ";:;"},
      {second_class, extras, "NAME:B", "SINGLE_LINE_NOTE:// note"},
      // A regular comment is a Comment element, not an extra.
      {comment, {}, "}:}", ";:;"},
      {last_brace, {}, "-", "REGULAR_COMMENT:/* c */"},
      {find(tree, source, "package", "package"), {}, "NAME:P", "-"},
      // An inner node: the leaves around it, not inside it.
      {*second_class.parent(), {}, "REGULAR_COMMENT:/* c */", ";:;"},
      {*second_class.parent(), extras, "REGULAR_COMMENT:/* c */", "SINGLE_LINE_NOTE:// note"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(describe(c.node, source) + (c.options.include_extras ? " with extras" : ""));
    // Thread cursor forms.
    const auto next = tree_sitter::next_leaf(c.node, c.options);
    const auto previous = tree_sitter::previous_leaf(c.node, c.options);
    EXPECT_EQ(describe(next, source), c.next);
    EXPECT_EQ(describe(previous, source), c.previous);
    // Cursor forms, from a cursor standing anywhere in the tree.
    TreeCursor cursor(tree.root_node());
    tree_sitter::descend_to_last_leaf(cursor);
    const bool moved = tree_sitter::next_leaf(cursor, c.node, c.options);
    EXPECT_EQ(moved ? describe(cursor.current_node(), source) : "-", c.next);
    const bool moved_back = tree_sitter::previous_leaf(cursor, c.node, c.options);
    EXPECT_EQ(moved_back ? describe(cursor.current_node(), source) : "-", c.previous);
  }
}

TEST(TreeSitterLeaves, LastLeafOfTheTreeHasNoNext) {
  const std::string source = "class A; // trailing note";
  const auto tree = parse(kerml(), source);
  const Node last = tree_sitter::last_leaf(tree.root_node());
  EXPECT_EQ(describe(last, source), "SINGLE_LINE_NOTE:// trailing note");
  EXPECT_EQ(tree_sitter::next_leaf(last), std::nullopt);
  EXPECT_EQ(tree_sitter::next_leaf(last, {.include_extras = true}), std::nullopt);
  const Node semicolon = find(tree, source, ";", ";");
  EXPECT_EQ(tree_sitter::next_leaf(semicolon), std::nullopt);  // only a note follows
  EXPECT_EQ(describe(tree_sitter::next_leaf(semicolon, {.include_extras = true}), source),
            "SINGLE_LINE_NOTE:// trailing note");
  EXPECT_EQ(describe(tree_sitter::first_leaf(tree.root_node()), source), "class:class");
  EXPECT_EQ(tree_sitter::previous_leaf(tree_sitter::first_leaf(tree.root_node())), std::nullopt);
  const Node root = tree.root_node();
  EXPECT_EQ(tree_sitter::root_of(semicolon), root);
  EXPECT_EQ(tree_sitter::root_of(root), root);
}

TEST(TreeSitterLeaves, HintLimitsTheSearch) {
  const std::string source = "class A { feature f; } class B;";
  const auto tree = parse(kerml(), source);
  const Node inner_semicolon = find(tree, source, ";", ";");
  const Node class_a = find(tree, source, "Class", "class A { feature f; }");
  // Within class A the next leaf is its closing brace; the one after that
  // is outside the hint.
  const Node brace = find(tree, source, "}", "}");
  EXPECT_EQ(describe(tree_sitter::next_leaf(inner_semicolon, {.hint = class_a}), source), "}:}");
  EXPECT_EQ(tree_sitter::next_leaf(brace, {.hint = class_a}), std::nullopt);
  EXPECT_EQ(describe(tree_sitter::next_leaf(brace), source), "class:class");
  // A hint that does not enclose the node is ignored: the root is used.
  const Node class_b = find(tree, source, "Class", "class B;");
  EXPECT_EQ(describe(tree_sitter::next_leaf(brace, {.hint = class_b}), source), "class:class");
  // A hint from another tree is ignored too.
  const auto other = parse(kerml(), source);
  EXPECT_EQ(describe(tree_sitter::next_leaf(brace, {.hint = other.root_node()}), source), "class:class");

  // A cursor made at the node itself cannot climb out; the hint re-seats it.
  TreeCursor cursor(brace);
  ASSERT_TRUE(tree_sitter::next_leaf(cursor, brace, {.hint = tree.root_node()}));
  EXPECT_EQ(describe(cursor.current_node(), source), "class:class");
}

TEST(TreeSitterLeaves, ZeroWidthMissingTokens) {
  // The parser inserts a zero-width ";" right before "}": a node that the
  // descent by byte offset alone cannot reach.
  const std::string source = "class A { feature f }";
  const auto tree = parse(kerml(), source);
  TreeCursor cursor(tree.root_node());
  std::optional<Node> missing;
  for (;;) {
    if (cursor.current_node().is_missing()) {
      missing = cursor.current_node();
      break;
    }
    if (cursor.goto_first_child() || cursor.goto_next_sibling()) continue;
    bool done = true;
    while (cursor.goto_parent()) {
      if (cursor.goto_next_sibling()) {
        done = false;
        break;
      }
    }
    if (done) break;
  }
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->start_byte(), missing->end_byte());
  EXPECT_EQ(describe(tree_sitter::next_leaf(*missing), source), "}:}");
  EXPECT_EQ(describe(tree_sitter::previous_leaf(*missing), source), "NAME:f");
  EXPECT_EQ(describe(tree_sitter::previous_leaf(find(tree, source, "}", "}")), source), ";: (missing)");

  TreeCursor other(tree.root_node());
  ASSERT_TRUE(tree_sitter::goto_node(other, *missing));
  EXPECT_EQ(other.current_node(), *missing);
  ASSERT_TRUE(other.goto_parent());
  EXPECT_EQ(other.current_node().type(), "Feature");

  // A missing name deep in zero-width nodes of an expression.
  const std::string expression = "feature a = 1 + ;";
  const auto expression_tree = parse(kerml(), expression);
  const Node reference = find(expression_tree, expression, "FeatureReference", "");
  const Node name = *reference.child(0);
  ASSERT_TRUE(name.is_missing());
  EXPECT_EQ(describe(tree_sitter::previous_leaf(name), expression), "+:+");
  EXPECT_EQ(describe(tree_sitter::next_leaf(name), expression), ";:;");
  TreeCursor deep(expression_tree.root_node());
  ASSERT_TRUE(tree_sitter::goto_node(deep, name));
  EXPECT_EQ(deep.current_node(), name);
}

TEST(TreeSitterCursorMoves, GotoNodeFromAnywhere) {
  const std::string source = "package P { class A :> B; class C; } package Q;";
  const auto tree = parse(kerml(), source);
  const Node b = find(tree, source, "NAME", "B");
  const Node c = find(tree, source, "NAME", "C");
  const Node q = find(tree, source, "NAME", "Q");

  TreeCursor cursor(tree.root_node());
  ASSERT_TRUE(tree_sitter::goto_node(cursor, b));
  EXPECT_EQ(cursor.current_node(), b);
  ASSERT_TRUE(tree_sitter::goto_node(cursor, c));  // climbs, then descends
  EXPECT_EQ(cursor.current_node(), c);
  ASSERT_TRUE(tree_sitter::goto_node(cursor, q));  // climbs to the root
  EXPECT_EQ(cursor.current_node(), q);
  ASSERT_TRUE(tree_sitter::goto_node(cursor, tree.root_node()));
  EXPECT_EQ(cursor.current_depth(), 0u);

  // A cursor whose top is elsewhere, or walks another tree, starts over at
  // the root of the node's tree.
  TreeCursor narrow(b);
  ASSERT_TRUE(tree_sitter::goto_node(narrow, q));
  EXPECT_EQ(narrow.current_node(), q);
  const auto other = parse(kerml(), source);
  TreeCursor elsewhere(other.root_node());
  ASSERT_TRUE(tree_sitter::goto_node(elsewhere, b));
  EXPECT_EQ(elsewhere.tree(), tree.get());
  ASSERT_TRUE(elsewhere.goto_parent());
  EXPECT_EQ(elsewhere.current_node().type(), "ClassifierReference");
}

TEST(TreeSitterIterators, ChildrenAndSiblings) {
  const std::string source = "class A; class B; class C;";
  const auto tree = parse(kerml(), source);
  TreeCursor cursor(tree.root_node());

  std::vector<std::string> children;
  for (tree_sitter::ChildIterator it(cursor); it.current(); it.next()) {
    children.push_back(std::string(it.current()->text(source)));
  }
  EXPECT_EQ(children, (std::vector<std::string>{"class A;", "class B;", "class C;"}));
  EXPECT_TRUE(cursor.goto_parent());  // the cursor stayed on the last child

  std::vector<Node> by_range;
  for (Node child : tree_sitter::ChildIterator(cursor)) by_range.push_back(child);
  ASSERT_EQ(by_range.size(), 3u);
  EXPECT_EQ(by_range[1], *tree.root_node().child(1));
  cursor.goto_parent();

  // Deferred: the cursor's own node first, then the children.
  auto deferred = tree_sitter::ChildIterator::deferred(cursor);
  EXPECT_EQ(deferred.current(), tree.root_node());
  EXPECT_EQ(deferred.next(), tree.root_node().child(0));
  EXPECT_EQ(deferred.next(), tree.root_node().child(1));

  // A leaf has no children; nothing moves.
  const Node name = find(tree, source, "NAME", "A");
  TreeCursor leaf(name);
  tree_sitter::ChildIterator none(leaf);
  EXPECT_FALSE(none.current().has_value());
  EXPECT_FALSE(none.next().has_value());
  EXPECT_EQ(leaf.current_node(), name);

  // Siblings: the node itself, then those after it.
  TreeCursor at_b(tree.root_node());
  ASSERT_TRUE(tree_sitter::goto_node(at_b, *tree.root_node().child(1)));
  tree_sitter::SiblingIterator siblings(at_b);
  EXPECT_EQ(siblings.next()->text(source), "class B;");
  EXPECT_EQ(siblings.next()->text(source), "class C;");
  EXPECT_FALSE(siblings.next().has_value());
  EXPECT_FALSE(siblings.next().has_value());
}

TEST(TreeSitterLeaves, EachThreadHasItsOwnCursor) {
  const std::string source = "class A; // note\n class B; class C;";
  const auto tree = parse(kerml(), source);
  const Node first = tree_sitter::first_leaf(tree.root_node());
  std::vector<std::vector<std::string>> walks(4);
  std::vector<std::thread> threads;
  for (auto& walk : walks) {
    threads.emplace_back([&walk, first, &source] {
      for (int round = 0; round < 50; ++round) {
        walk.clear();
        for (std::optional<Node> leaf = first; leaf; leaf = tree_sitter::next_leaf(*leaf)) {
          walk.emplace_back(leaf->text(source));
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const std::vector<std::string> expected{"class", "A", ";", "class", "B", ";", "class", "C", ";"};
  for (const auto& walk : walks) EXPECT_EQ(walk, expected);
}

}  // namespace
