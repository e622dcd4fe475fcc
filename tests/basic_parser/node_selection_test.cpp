// Which model nodes a byte range selects, on a small model mirrored from a
// parsed KerML snippet: every Class and Feature becomes a node whose only
// child group lists the nodes below it, and a note is attached to the node
// that follows it.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ast_support.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/node_selection.hpp"
#include "grammar_fixture.hpp"

namespace vorlan {
namespace {

using ast_test::TestDocument;
using ast_test::TestNode;
using basic_parser_test::kerml;
using basic_parser_test::parse;

constexpr std::string_view source =
    "\n"
    "class A;\n"
    "// about B\n"
    "class B { feature x; feature y; }\n"
    "class C;\n";

struct Model {
  tree_sitter::Tree tree = parse(kerml(), source);
  Ref<TestDocument> document = ast_test::make_document("file:///w/select.kerml");
  TestNode* root = nullptr;
  std::vector<TestNode*> by_name;  // A, B, x, y, C in source order

  Model() {
    root = &document->add_node();
    set_cst_node(*root, tree.root_node());
    // Mirror the tree with a work stack of (syntax node, model parent).
    std::vector<std::pair<tree_sitter::Node, TestNode*>> stack{{tree.root_node(), root}};
    std::optional<tree_sitter::Node> pending_note;
    std::vector<std::pair<std::uint32_t, TestNode*>> ordered;
    while (!stack.empty()) {
      auto [syntax, parent] = stack.back();
      stack.pop_back();
      const std::uint32_t count = syntax.child_count();
      for (std::uint32_t i = count; i-- > 0;) {
        const tree_sitter::Node child = *syntax.child(i);
        const std::string_view type = child.type();
        if (type == "Class" || type == "Feature") {
          TestNode& node = document->add_node();
          set_cst_node(node, child);
          parent->children.push_back(&node);
          ordered.emplace_back(child.start_byte(), &node);
          stack.emplace_back(child, &node);
        } else if (type == "SINGLE_LINE_NOTE") {
          pending_note = child;
        } else {
          stack.emplace_back(child, parent);
        }
      }
    }
    std::sort(ordered.begin(), ordered.end());
    for (auto& [start, node] : ordered) by_name.push_back(node);
    // The walk met siblings in no particular order: put them in source order.
    const auto start_of = [](const BasicAstNode* n) { return cst_node(*n)->start_byte(); };
    for (TestNode* node : by_name) {
      std::ranges::sort(node->children, {}, start_of);
    }
    std::ranges::sort(root->children, {}, start_of);
    // The note belongs to B, the node after it.
    AstComment note;
    note.comment = to_raw_cst(*pending_note);
    by_name[1]->comment_list().emplace_back(std::move(note));
  }

  [[nodiscard]] ByteRange of(std::string_view text, std::size_t from = 0) const {
    const auto start = static_cast<std::uint32_t>(source.find(text, from));
    return {start, start + static_cast<std::uint32_t>(text.size())};
  }

  std::optional<NodeSelection> select(ByteRange range) const {
    return select_nodes_in_range(*root, range, [](const BasicAstNode& node, std::uint32_t group) -> std::optional<ChildGroup> {
      const auto& children = static_cast<const TestNode&>(node).children;
      if (group > 0 || children.empty()) return std::nullopt;
      return ChildGroup(std::span<const BasicAstNode* const>(
          const_cast<const BasicAstNode* const*>(children.data()), children.size()));
    });
  }
};

TEST(NodeSelection, TheModelMirrorsTheSnippet) {
  const Model model;
  ASSERT_EQ(model.by_name.size(), 5U);
  EXPECT_EQ(model.root->children.size(), 3U);
  EXPECT_EQ(model.by_name[1]->children.size(), 2U);
  // B's covered range starts at its note.
  EXPECT_EQ(covered_range(*model.by_name[1])->start, model.of("// about B").start);
}

TEST(NodeSelection, RangeOutsideTheRootSelectsNothing) {
  const Model model;
  const auto end = static_cast<std::uint32_t>(source.size());
  EXPECT_FALSE(model.select({end + 5, end + 10}).has_value());
  EXPECT_FALSE(model.select({end, end + 1}).has_value());
}

TEST(NodeSelection, RangeInsideALeafChildSelectsIt) {
  const Model model;
  const auto selection = model.select(model.of("A"));
  ASSERT_TRUE(selection.has_value());
  EXPECT_EQ(selection->tag(), 2);
  EXPECT_EQ(selection->depth, 0U);
  EXPECT_EQ(selection->node(), model.by_name[0]);
  EXPECT_FALSE(selection->run().has_value());
}

TEST(NodeSelection, RangeOverTwoChildrenSelectsTheirRun) {
  const Model model;
  const ByteRange b = model.of("class B");
  const ByteRange c = model.of("class C");
  const auto selection = model.select({b.start + 2, c.start + 3});
  ASSERT_TRUE(selection.has_value());
  EXPECT_EQ(selection->tag(), 0);
  EXPECT_EQ(selection->depth, 0U);
  const auto run = selection->run();
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->parent, model.root);
  EXPECT_EQ(run->first, (ChildPosition{0, 1}));
  EXPECT_EQ(run->last, (ChildPosition{0, 3}));
  EXPECT_FALSE(selection->node().has_value());
}

TEST(NodeSelection, CommentCountsAsPartOfItsNode) {
  const Model model;
  const auto selection = model.select(model.of("about"));
  ASSERT_TRUE(selection.has_value());
  EXPECT_EQ(selection->node(), model.by_name[1]);
  // B has children, none of which the range touches.
  EXPECT_EQ(selection->tag(), 1);
  EXPECT_EQ(selection->depth, 0U);
}

TEST(NodeSelection, RangeInsideANestedChild) {
  const Model model;
  const auto selection = model.select(model.of("x"));
  ASSERT_TRUE(selection.has_value());
  EXPECT_EQ(selection->node(), model.by_name[2]);
  EXPECT_EQ(selection->tag(), 2);
  EXPECT_EQ(selection->depth, 1U);
}

TEST(NodeSelection, RangeFromBeforeTheFirstChildToTheEndSelectsTheWholeNode) {
  const Model model;
  const auto selection = model.select({0, static_cast<std::uint32_t>(source.size())});
  ASSERT_TRUE(selection.has_value());
  EXPECT_EQ(selection->tag(), 2);
  EXPECT_EQ(selection->depth, 0U);
  EXPECT_EQ(selection->node(), model.root);
}

TEST(NodeSelection, RangeFunctions) {
  EXPECT_TRUE(ranges_overlap({2, 5}, {4, 9}));
  EXPECT_TRUE(ranges_overlap({4, 5}, {4, 9}));
  EXPECT_FALSE(ranges_overlap({2, 4}, {4, 9}));
  EXPECT_FALSE(ranges_overlap({9, 12}, {4, 9}));
  EXPECT_EQ(range_union({3, 5}, {1, 4}), (ByteRange{1, 5}));
  std::vector<const BasicAstNode*> none{nullptr};
  EXPECT_FALSE(covered_range(std::span<const BasicAstNode* const>(none)).has_value());
}

}  // namespace
}  // namespace vorlan
