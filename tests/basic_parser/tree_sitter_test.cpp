#include "basic_parser/tree_sitter.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gsl/narrow>
#include <gtest/gtest.h>

#include "grammar_fixture.hpp"

namespace {

using namespace vorlan::basic_parser_test;
using tree_sitter::FieldId;
using tree_sitter::Node;
using tree_sitter::StateId;
using tree_sitter::Symbol;

// A view of 4 GiB whose bytes are never read: the length check comes first.
std::string_view four_gib() { return {"x", std::size_t{1} << 32}; }

TEST(TreeSitterLanguage, SymbolNamesAtTheEdges) {
  for (const auto& grammar : grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    const tree_sitter::LanguageRef language(grammar.entry());
    EXPECT_EQ(language.name(), grammar.name);
    EXPECT_EQ(language.abi_version(), 15u);
    EXPECT_EQ(language.version(), 15u);
    EXPECT_EQ(language.metadata(), (tree_sitter::LanguageMetadata{0, 0, 1}));
    EXPECT_FALSE(language.is_wasm());
    EXPECT_TRUE(language.supertypes().empty());

    const std::uint32_t count = language.symbol_count();
    EXPECT_EQ(language.symbol_name(tree_sitter::error_symbol), "ERROR");
    EXPECT_EQ(language.symbol_name(Symbol(65534)), "_ERROR");
    EXPECT_EQ(language.symbol_name(Symbol(static_cast<std::uint16_t>(count))), std::nullopt);
    EXPECT_TRUE(language.symbol_name(Symbol(static_cast<std::uint16_t>(count - 1))).has_value());
    EXPECT_EQ(language.symbol_name(Symbol(1)), "NAME");
    EXPECT_EQ(language.symbol_type(tree_sitter::error_symbol), tree_sitter::SymbolType::regular);
    EXPECT_EQ(language.symbol_type(tree_sitter::error_repeat_symbol), tree_sitter::SymbolType::auxiliary);

    EXPECT_EQ(language.symbol_for_name("ERROR", true), tree_sitter::error_symbol);
    EXPECT_EQ(language.symbol_for_name("NoSuchNodeType", true), std::nullopt);
    EXPECT_EQ(language.symbol_for_name("NAME", true), Symbol(1));
    const auto brace = language.symbol_for_name("{", false);
    ASSERT_TRUE(brace.has_value());
    EXPECT_EQ(language.symbol_name(*brace), "{");
    EXPECT_EQ(language.symbol_type(*brace), tree_sitter::SymbolType::anonymous);
    EXPECT_EQ(language.symbol_for_name("{", true), std::nullopt);
    // The runtime takes every prefix of "ERROR" for the error symbol, and a
    // name with a NUL inside for the name before the NUL.
    for (const std::string_view bad : {"", "E", "ERRO"}) EXPECT_EQ(language.symbol_for_name(bad, true), std::nullopt);
    EXPECT_EQ(language.symbol_for_name(std::string_view("NAME\0xyz", 8), true), std::nullopt);
    EXPECT_EQ(language.symbol_for_name(std::string_view("NAME\0", 5), true), std::nullopt);
    EXPECT_THROW((void)language.symbol_for_name(four_gib(), true), gsl::narrowing_error);
  }
}

TEST(TreeSitterLanguage, FieldsByNameAndId) {
  for (const auto& grammar : grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    const tree_sitter::LanguageRef language(grammar.entry());
    const auto target = language.field_id_for_name("target");
    ASSERT_TRUE(target.has_value());
    EXPECT_NE(target->value(), 0);
    EXPECT_EQ(language.field_name_for_id(*target), "target");
    EXPECT_EQ(language.field_name_for_id(FieldId(0)), std::nullopt);
    EXPECT_EQ(language.field_name_for_id(FieldId(static_cast<std::uint16_t>(language.field_count() + 1))),
              std::nullopt);
    EXPECT_EQ(language.field_id_for_name("no_such_field"), std::nullopt);
    EXPECT_EQ(language.field_id_for_name(""), std::nullopt);
    EXPECT_EQ(language.field_id_for_name(std::string_view("target\0", 7)), std::nullopt);
    EXPECT_THROW((void)language.field_id_for_name(four_gib()), gsl::narrowing_error);
    // Every id from 1 to the count has a name that maps back to it.
    for (std::uint32_t id = 1; id <= language.field_count(); ++id) {
      const FieldId field(static_cast<std::uint16_t>(id));
      const auto name = language.field_name_for_id(field);
      ASSERT_TRUE(name.has_value()) << id;
      EXPECT_EQ(language.field_id_for_name(*name), field) << *name;
    }
  }
}

TEST(TreeSitterLanguage, StatesAndLookahead) {
  const auto language = kerml();
  const auto out_of_range = StateId(static_cast<std::uint16_t>(language.state_count()));
  EXPECT_FALSE(language.lookahead(out_of_range).has_value());
  EXPECT_TRUE(tree_sitter::LookaheadRange(language, out_of_range).empty());
  EXPECT_EQ(language.next_state(out_of_range, Symbol(1)), StateId(0));
  EXPECT_EQ(language.next_state(StateId(1), Symbol(static_cast<std::uint16_t>(language.symbol_count()))), StateId(0));

  // State 1 is the start state: a file may begin with "package" or a name of
  // nothing, but never with "}".
  std::vector<std::string_view> names;
  for (const tree_sitter::Lookahead& entry : tree_sitter::LookaheadRange(language, StateId(1))) {
    EXPECT_EQ(language.symbol_name(entry.symbol), entry.name);
    names.push_back(entry.name);
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "package"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "}"), names.end());

  auto iterator = language.lookahead(StateId(1));
  ASSERT_TRUE(iterator.has_value());
  EXPECT_EQ(iterator->language(), language);
  std::size_t count = 0;
  while (const auto name = iterator->next_symbol_name()) {
    EXPECT_EQ(*name, names.at(count));
    ++count;
  }
  EXPECT_EQ(count, names.size());
  EXPECT_FALSE(iterator->reset_state(out_of_range));
  EXPECT_TRUE(iterator->reset_state(StateId(1)));
  EXPECT_EQ(iterator->next_symbol_name(), names.front());
  const auto second = iterator->next_symbol();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, iterator->current_symbol());
  EXPECT_EQ(language.symbol_name(*second), names.at(1));
}

TEST(TreeSitterLanguage, CopiesShareTheRecord) {
  tree_sitter::LanguageRef a = kerml();
  tree_sitter::LanguageRef b = a;
  EXPECT_EQ(a, b);
  tree_sitter::LanguageRef c = std::move(a);
  EXPECT_FALSE(a);  // NOLINT(bugprone-use-after-move): a moved-from reference holds nothing
  EXPECT_EQ(c, b);
  swap(a, c);
  EXPECT_EQ(a, b);
  EXPECT_FALSE(c);
}

TEST(TreeSitterNode, NullNodesAreNeverHandedOut) {
  EXPECT_FALSE(tree_sitter::maybe_node(TSNode{}).has_value());
  const std::string source = "class A;";
  const auto tree = parse(kerml(), source);
  const Node root = tree.root_node();
  EXPECT_TRUE(tree_sitter::maybe_node(root.raw()).has_value());
  EXPECT_FALSE(root.parent().has_value());
  EXPECT_FALSE(root.next_sibling().has_value());
  EXPECT_FALSE(root.child(root.child_count()).has_value());
  EXPECT_FALSE(root.child_by_field_name("no_such_field").has_value());
  EXPECT_FALSE(root.child_by_field_id(FieldId(0)).has_value());
  EXPECT_FALSE(root.first_child_for_byte(1000).has_value());
  const Node semicolon = find(tree, source, ";", ";");
  EXPECT_FALSE(semicolon.child(0).has_value());
  EXPECT_FALSE(semicolon.next_sibling().has_value());
  EXPECT_THROW((void)root.child_by_field_name(four_gib()), gsl::narrowing_error);
}

TEST(TreeSitterNode, FactsOfARealTree) {
  const std::string source = "package P { class A :> B; }";
  const auto language = kerml();
  const auto tree = parse(language, source);
  const Node root = tree.root_node();
  EXPECT_EQ(root.type(), "Namespace");
  EXPECT_EQ(root.language(), language);
  EXPECT_EQ(root.start_byte(), 0u);
  EXPECT_EQ(root.end_byte(), source.size());
  EXPECT_FALSE(root.has_error());

  const Node name = find(tree, source, "NAME", "A");
  EXPECT_EQ(name.descendant_count(), 1u);  // a leaf counts itself
  EXPECT_EQ(name.symbol(), Symbol(1));
  EXPECT_TRUE(name.is_named());
  EXPECT_EQ(name.start_point(), (tree_sitter::Point{0, 18}));
  EXPECT_EQ(name.text(source), "A");

  const Node type = *name.parent();
  EXPECT_EQ(type.type(), "Class");
  EXPECT_EQ(type.child_by_field_name("declared_name"), name);
  EXPECT_EQ(type.child_by_field_id(*language.field_id_for_name("declared_name")), name);
  EXPECT_EQ(type.field_name_for_child(1), "declared_name");
  EXPECT_EQ(type.field_name_for_child(0), std::nullopt);  // the keyword
  EXPECT_EQ(type.child(0)->type(), "class");
  EXPECT_FALSE(type.child(0)->is_named());
  EXPECT_GT(type.descendant_count(), type.child_count());

  // The reference B is aliased: its type names the context, its grammar
  // type the rule.
  const Node reference = find(tree, source, "ClassifierReference", "B");
  EXPECT_EQ(reference.grammar_type(), "ElementReference");
  EXPECT_NE(reference.symbol(), reference.grammar_symbol());
  EXPECT_EQ(reference.descendant_count(), 2u);

  // The S-expression is runtime memory the value owns.
  tree_sitter::OwnedString text = reference.string();
  EXPECT_EQ(text, "(ClassifierReference segment: (NAME))");
  tree_sitter::OwnedString moved = std::move(text);
  EXPECT_EQ(text.view(), "");  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(moved.view(), "(ClassifierReference segment: (NAME))");
}

TEST(TreeSitterNode, EqualityIsIdentityOrderIsPosition) {
  const std::string source = "class A :> B;";
  const auto tree = parse(kerml(), source);
  // A reference with a single segment: a node and its only child share the
  // same bytes.
  const Node reference = find(tree, source, "ClassifierReference", "B");
  const Node segment = *reference.child(0);
  EXPECT_EQ(segment.start_byte(), reference.start_byte());
  EXPECT_EQ(segment.end_byte(), reference.end_byte());
  EXPECT_NE(reference, segment);
  EXPECT_EQ(tree_sitter::compare(reference, segment), std::weak_ordering::equivalent);
  EXPECT_TRUE(reference <= segment && segment <= reference);

  const Node name = find(tree, source, "NAME", "A");
  EXPECT_LT(name, segment);
  EXPECT_EQ(tree_sitter::compare(segment, name), std::weak_ordering::greater);
  // A node that starts at the same byte but ends later orders after.
  const Node root = tree.root_node();
  const Node keyword = find(tree, source, "class", "class");
  EXPECT_LT(keyword, root);

  // The same node found twice is equal and hashes alike; the same position
  // in a copy of the tree is another node.
  EXPECT_EQ(*segment.parent(), reference);
  std::unordered_set<Node> seen{reference, segment, *segment.parent()};
  EXPECT_EQ(seen.size(), 2u);
  const tree_sitter::Tree copy = tree;
  const Node copied = find(copy, source, "ClassifierReference", "B");
  EXPECT_NE(copied, reference);
  EXPECT_EQ(copied.id(), reference.id());  // the copy shares the nodes
}

TEST(TreeSitterNode, TextOfAStaleTreeIsEmpty) {
  std::string source = "class Alpha;";
  const auto tree = parse(kerml(), source);
  const Node name = find(tree, source, "NAME", "Alpha");
  source = "class Al";  // shorter than the node's end: the tree is stale
  EXPECT_EQ(name.text(source), "");
  EXPECT_EQ(name.text(""), "");
  EXPECT_EQ(name.text("class Alphabet;"), "Alpha");  // still in range: sliced
}

TEST(TreeSitterTree, EditReparseAndChangedRanges) {
  const auto language = kerml();
  tree_sitter::Parser parser;
  ASSERT_TRUE(parser.set_language(language));
  const std::string before = "class A; class B;";
  auto old_tree = parser.parse_string(before);
  ASSERT_TRUE(old_tree.has_value());

  // Rename B to Bee: bytes 15..16 become 15..18.
  const std::string after = "class A; class Bee;";
  const tree_sitter::InputEdit edit{15, 16, 18, {0, 15}, {0, 16}, {0, 18}};
  old_tree->edit(edit);
  EXPECT_TRUE(old_tree->root_node().has_changes());
  auto new_tree = parser.parse_string(after, &*old_tree);
  ASSERT_TRUE(new_tree.has_value());
  EXPECT_EQ(new_tree->root_node().end_byte(), after.size());
  EXPECT_FALSE(new_tree->root_node().has_error());
  // A rename changes no structure.
  EXPECT_TRUE(old_tree->get_changed_ranges(*new_tree).empty());

  // A new member does.
  const std::string grown = "class A; class Bee; class C;";
  new_tree->edit({19, 19, 28, {0, 19}, {0, 19}, {0, 28}});
  auto third = parser.parse_string(grown, &*new_tree);
  ASSERT_TRUE(third.has_value());
  auto changed = new_tree->get_changed_ranges(*third);
  ASSERT_FALSE(changed.empty());
  EXPECT_LE(changed.at(0).start_byte, 20u);
  EXPECT_GE(changed.span().back().end_byte, 27u);
  auto moved = std::move(changed);
  EXPECT_TRUE(changed.empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_FALSE(moved.empty());

  // The whole document is the one included range.
  const auto ranges = third->included_ranges();
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges.at(0).start_byte, 0u);
  EXPECT_EQ(ranges.at(0).end_byte, UINT32_MAX);
}

TEST(TreeSitterTree, CopiesAndAssignment) {
  const auto language = kerml();
  auto a = parse(language, "class A;");
  auto b = parse(language, "class B; class C;");
  tree_sitter::Tree c = a;
  EXPECT_NE(c.get(), a.get());
  EXPECT_EQ(c.root_node().end_byte(), a.root_node().end_byte());
  c = b;  // releases the copy of a
  EXPECT_EQ(c.root_node().child_count(), 2u);
  c = c;  // self-assignment keeps the tree
  EXPECT_EQ(c.root_node().child_count(), 2u);
  tree_sitter::Tree d = std::move(c);
  EXPECT_EQ(c.get(), nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(d.language(), language);
  TSTree* raw = d.release();
  EXPECT_EQ(d.get(), nullptr);
  ts_tree_delete(raw);
}

TEST(TreeSitterTree, DotGraphKeepsTheCallersDescriptor) {
  const auto tree = parse(kerml(), "class A;");
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_TRUE(tree.print_dot_graph(fds[1]));
  EXPECT_NE(::fcntl(fds[1], F_GETFD), -1);
  ::close(fds[1]);
  char buffer[16] = {};
  EXPECT_GT(::read(fds[0], buffer, sizeof buffer), 0);
  ::close(fds[0]);
  EXPECT_FALSE(tree.print_dot_graph(fds[1]));  // closed now
  EXPECT_FALSE(tree.print_dot_graph(-1));
}

TEST(TreeSitterCursor, FirstChildForBytePastTheEnd) {
  const std::string source = "class A; class B;   ";
  const auto tree = parse(kerml(), source);
  tree_sitter::TreeCursor cursor(tree.root_node());
  EXPECT_EQ(cursor.goto_first_child_for_byte(static_cast<std::uint32_t>(source.size()) + 10), -1);
  EXPECT_EQ(cursor.current_node(), tree.root_node());  // nothing moved
  EXPECT_EQ(cursor.goto_first_child_for_byte(10), 1);
  EXPECT_EQ(cursor.current_node().text(source), "class B;");
  EXPECT_EQ(cursor.current_depth(), 1u);
  EXPECT_EQ(cursor.current_field_name(), "children");

  cursor.reset(tree.root_node());
  EXPECT_EQ(cursor.goto_first_child_for_point({0, 2}), 0);
  EXPECT_TRUE(cursor.goto_first_child());  // Class
  EXPECT_TRUE(cursor.goto_first_child());  // "class"
  EXPECT_FALSE(cursor.current_field_id().has_value());
  EXPECT_TRUE(cursor.goto_next_sibling());  // A
  EXPECT_EQ(cursor.current_field_id(), tree.language().field_id_for_name("declared_name"));
  EXPECT_EQ(cursor.current_descendant_index(), 4u);
  EXPECT_FALSE(cursor.goto_last_child());
  EXPECT_TRUE(cursor.goto_previous_sibling());
  EXPECT_EQ(cursor.current_node().type(), "class");
  EXPECT_EQ(cursor.current_descendant_index(), 3u);  // still counted after a step back
  EXPECT_FALSE(cursor.goto_previous_sibling());      // the first child
  EXPECT_EQ(cursor.current_node().type(), "class");
  cursor.goto_descendant(0);
  EXPECT_EQ(cursor.current_node(), tree.root_node());
  EXPECT_FALSE(cursor.goto_previous_sibling());  // the top has no siblings
}

TEST(TreeSitterCursor, StepsBackOverHundredsOfSiblings) {
  // 300 notes are 300 direct children of the root: the step back must not
  // stop at the 256th.
  std::string source;
  for (int i = 0; i < 300; ++i) source += fmt::format("// note {}\n", i);
  source += "class A;";
  const auto tree = parse(kerml(), source);
  tree_sitter::TreeCursor cursor(tree.root_node());
  ASSERT_TRUE(cursor.goto_last_child());
  int steps = 0;
  while (cursor.goto_previous_sibling()) {
    ++steps;
    EXPECT_EQ(cursor.current_node().text(source), fmt::format("// note {}", 300 - steps));
  }
  EXPECT_EQ(steps, 300);
  EXPECT_EQ(cursor.current_descendant_index(), 1u);
}

TEST(TreeSitterCursor, MovesCopiesAndResets) {
  const std::string source = "class A; class B;";
  const auto tree = parse(kerml(), source);
  tree_sitter::TreeCursor a(tree.root_node());
  ASSERT_TRUE(a.goto_first_child());
  tree_sitter::TreeCursor copy = a.copy();
  EXPECT_EQ(copy.current_node(), a.current_node());
  ASSERT_TRUE(copy.goto_next_sibling());
  EXPECT_NE(copy.current_node(), a.current_node());

  tree_sitter::TreeCursor moved = std::move(a);
  EXPECT_FALSE(a.has_tree());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(moved.tree(), tree.get());
  a.reset(tree.root_node());  // a moved-from cursor can be reset
  EXPECT_EQ(a.current_node(), tree.root_node());
  a.reset_to(copy);
  EXPECT_EQ(a.current_node().text(source), "class B;");
  EXPECT_TRUE(a.goto_parent());  // reset_to takes the other cursor's top too
  moved = std::move(copy);  // move-assignment swaps
  EXPECT_TRUE(copy.has_tree());
}

TEST(TreeSitterParser, LanguageLoggingAndFailures) {
  tree_sitter::Parser parser;
  EXPECT_FALSE(parser.language().has_value());
  EXPECT_FALSE(parser.parse_string("class A;").has_value());  // no language: no tree
  ASSERT_TRUE(parser.set_language(kerml()));
  EXPECT_EQ(parser.language(), kerml());

  std::vector<std::string> messages;
  parser.set_logger([&messages](tree_sitter::LogType, std::string_view message) {
    EXPECT_FALSE(message.empty());
    messages.emplace_back(message);
  });
  EXPECT_NE(parser.logger().log, nullptr);
  ASSERT_TRUE(parser.parse_string("class A;").has_value());
  EXPECT_FALSE(messages.empty());
  const auto logged = messages.size();
  parser.set_logger({});
  EXPECT_EQ(parser.logger().log, nullptr);
  ASSERT_TRUE(parser.parse_string("class A;").has_value());
  EXPECT_EQ(messages.size(), logged);

  EXPECT_THROW((void)parser.parse_string(four_gib()), gsl::narrowing_error);
  EXPECT_THROW((void)parser.parse_string_encoding(four_gib(), nullptr, tree_sitter::InputEncoding::utf8),
               gsl::narrowing_error);
  const auto utf16 = parser.parse_string_encoding(std::string_view("c\0l\0a\0s\0s\0 \0A\0;\0", 16), nullptr,
                                                  tree_sitter::InputEncoding::utf16le);
  ASSERT_TRUE(utf16.has_value());
  EXPECT_EQ(utf16->root_node().string(), "(Namespace children: (OwningMembership target: (Class declared_name: (NAME))))");

  const std::vector<tree_sitter::Range> ranges{{{0, 0}, {0, 8}, 0, 8}};
  EXPECT_TRUE(parser.set_included_ranges(ranges));
  ASSERT_EQ(parser.included_ranges().size(), 1u);
  EXPECT_EQ(parser.included_ranges().at(0).end_byte, 8u);
  const auto partial = parser.parse_string("class A; class B;");
  ASSERT_TRUE(partial.has_value());
  EXPECT_EQ(partial->root_node().child_count(), 1u);
  // Overlapping ranges are refused.
  const std::vector<tree_sitter::Range> overlapping{{{0, 0}, {0, 8}, 0, 8}, {{0, 4}, {0, 9}, 4, 9}};
  EXPECT_FALSE(parser.set_included_ranges(overlapping));
  EXPECT_THROW((void)parser.set_included_ranges(std::span<const tree_sitter::Range>(ranges.data(), std::size_t{1} << 32)),
               gsl::narrowing_error);

  // The dot-graph output goes to a duplicate: the caller's descriptor stays
  // open after the parser is gone.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
  {
    tree_sitter::Parser graphs;
    ASSERT_TRUE(graphs.set_language(kerml()));
    EXPECT_TRUE(graphs.print_dot_graphs(fds[1]));
    ASSERT_TRUE(graphs.parse_string("class A;").has_value());
  }
  EXPECT_NE(::fcntl(fds[1], F_GETFD), -1);
  char buffer[64] = {};
  EXPECT_GT(::read(fds[0], buffer, sizeof buffer), 0);
  ::close(fds[0]);
  ::close(fds[1]);
  tree_sitter::Parser closed;
  EXPECT_FALSE(closed.print_dot_graphs(fds[1]));
  EXPECT_TRUE(closed.print_dot_graphs(-1));
}

TEST(TreeSitterRecords, PointsAndRangesCompareAsDocumented) {
  using tree_sitter::Point;
  using tree_sitter::Range;
  EXPECT_LT((Point{0, 9}), (Point{1, 0}));
  EXPECT_LT((Point{1, 2}), (Point{1, 3}));
  EXPECT_EQ((Point{1, 2}), (Point{1, 2}));
  // Ranges: by start byte, then end byte; points do not count.
  EXPECT_EQ((Range{{0, 0}, {0, 1}, 5, 6}), (Range{{7, 7}, {8, 8}, 5, 6}));
  EXPECT_LT((Range{{9, 9}, {9, 9}, 5, 6}), (Range{{0, 0}, {0, 0}, 5, 7}));
  EXPECT_GT((Range{{0, 0}, {0, 0}, 6, 6}), (Range{{0, 0}, {0, 0}, 5, 9}));
}

TEST(TreeSitterRecords, EditsMovePointsAndRanges) {
  // Replace "bc" (bytes 1..3) of "abc\ndef" by "XYZ\nW" (bytes 1..6).
  const tree_sitter::InputEdit edit{1, 3, 6, {0, 1}, {0, 3}, {1, 1}};
  struct Case {
    std::uint32_t byte;
    tree_sitter::Point point;
    std::uint32_t expected_byte;
    tree_sitter::Point expected_point;
  };
  const Case cases[] = {
      {0, {0, 0}, 0, {0, 0}},  // before the edit: stays
      {1, {0, 1}, 1, {0, 1}},  // at the start: stays
      {2, {0, 2}, 6, {1, 1}},  // inside the replaced text: to the new end
      {3, {0, 3}, 6, {1, 1}},  // at the old end: shifted
      {4, {1, 0}, 7, {2, 0}},  // on a later line: the row moves, not the column
      {5, {1, 1}, 8, {2, 1}},
  };
  for (const auto& c : cases) {
    tree_sitter::Point point = c.point;
    std::uint32_t byte = c.byte;
    tree_sitter::edit(point, byte, edit);
    EXPECT_EQ(byte, c.expected_byte) << c.byte;
    EXPECT_EQ(point, c.expected_point) << c.byte;
  }

  tree_sitter::Range around{{0, 0}, {1, 1}, 0, 5};
  tree_sitter::edit(around, edit);
  EXPECT_EQ(around.start_byte, 0u);
  EXPECT_EQ(around.end_byte, 8u);
  EXPECT_EQ(around.end_point, (tree_sitter::Point{2, 1}));
  tree_sitter::Range inside{{0, 2}, {0, 3}, 2, 3};  // ends at the old end
  tree_sitter::edit(inside, edit);
  EXPECT_EQ(inside.start_byte, 1u);  // a start inside moves to the edit's start
  EXPECT_EQ(inside.end_byte, 6u);
  tree_sitter::Range open{{0, 4}, {UINT32_MAX, UINT32_MAX}, 4, UINT32_MAX};
  tree_sitter::edit(open, edit);
  EXPECT_EQ(open.start_byte, 7u);
  EXPECT_EQ(open.end_byte, UINT32_MAX);  // "to the end" stays
  // A shift past the end of the byte range saturates.
  tree_sitter::Range far{{0, 0}, {0, 0}, UINT32_MAX - 1, UINT32_MAX - 1};
  tree_sitter::edit(far, {0, 0, 10, {0, 0}, {0, 0}, {0, 10}});
  EXPECT_EQ(far.start_byte, UINT32_MAX);
}

using TreeSitterSpanDeathTest = ::testing::Test;

TEST_F(TreeSitterSpanDeathTest, AtChecksTheIndex) {
  const Symbol symbols[] = {Symbol(1), Symbol(2), Symbol(3)};
  const tree_sitter::Span<const Symbol> span(symbols);
  EXPECT_EQ(span.at(2), Symbol(3));
  EXPECT_EQ(span.subspan(1).at(1), Symbol(3));
  EXPECT_EQ(span.first(1).size(), 1u);
  EXPECT_EQ(span.last(2).front(), Symbol(2));
  EXPECT_EXIT((void)span.at(3), ::testing::ExitedWithCode(1), "Index 3 is out of bounds for size 3");
  EXPECT_EXIT((void)span.subspan(2).at(1), ::testing::ExitedWithCode(1), "Index 1 is out of bounds for size 1");
  EXPECT_EXIT((void)tree_sitter::Span<const Symbol>().at(0), ::testing::ExitedWithCode(1),
              "Index 0 is out of bounds for size 0");
}

TEST_F(TreeSitterSpanDeathTest, SymbolTypeOutOfRange) {
  const auto language = kerml();
  const auto count = static_cast<std::uint16_t>(language.symbol_count());
  EXPECT_EXIT((void)language.symbol_type(Symbol(count)), ::testing::ExitedWithCode(1),
              "Index [0-9]+ is out of bounds for size [0-9]+");
  EXPECT_EXIT((void)tree_sitter::LanguageRef().symbol_count(), ::testing::ExitedWithCode(1),
              "The language reference holds no language");
  EXPECT_EXIT((void)Node::from_raw(TSNode{}), ::testing::ExitedWithCode(1), "The null node is no node");
}

}  // namespace

namespace {

// The tracker answers what the runtime's own lookup answers, at every node
// of a walk that goes down, across, up and restarts within the tree; a
// clear lets it serve another tree.
TEST(TreeSitterFieldTracker, AgreesWithTheCursorEverywhere) {
  const std::string source =
      "package P {\n"
      "  // a note between members\n"
      "  feature x : T = ((1 + (2)) * ((((3)))));\n"
      "  classifier A :> B, C { feature y[2] : A = (x); }\n"
      "  /* another */ feature z = f(1, (2, 3));\n"
      "}\n";
  for (const auto& grammar : grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    tree_sitter::Parser parser;
    ASSERT_TRUE(parser.set_language(tree_sitter::LanguageRef(grammar.entry())));
    const auto tree = parser.parse_string(source);
    const auto other = parser.parse_string("package Q { feature v = (((1))); }");
    ASSERT_TRUE(tree && other);
    tree_sitter::FieldTracker tracker;
    std::size_t checked = 0;
    std::size_t with_field = 0;
    const auto walk = [&](const Node& root, bool clear) {
      tree_sitter::TreeCursor cursor(root);
      if (clear) tracker.clear();
      for (bool done = false; !done;) {
        const auto expected = cursor.current_field_id();
        EXPECT_EQ(tracker.current_field_id(cursor), expected) << cursor.current_node().type();
        ++checked;
        with_field += expected.has_value() ? 1 : 0;
        if (cursor.goto_first_child()) continue;
        while (!cursor.goto_next_sibling()) {
          if (!cursor.goto_parent()) {
            done = true;
            break;
          }
          // Asked again on the way up, where the stack shrank.
          EXPECT_EQ(tracker.current_field_id(cursor), cursor.current_field_id());
        }
      }
    };
    walk(tree->root_node(), true);
    // A cursor restarted below the root in the same tree needs no clear.
    tree_sitter::TreeCursor inner(tree->root_node());
    ASSERT_TRUE(inner.goto_first_child());
    walk(inner.current_node(), false);
    walk(tree->root_node(), false);
    walk(other->root_node(), true);
    EXPECT_GT(with_field, 20U);
    EXPECT_GT(checked, with_field);
  }
}

}  // namespace
