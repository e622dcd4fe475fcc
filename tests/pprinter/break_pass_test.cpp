// The break pre-pass and the command walker.
#include <vector>

#include <gtest/gtest.h>

#include "pprinter/walker.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;
using vorlan::StringID;

std::uint8_t mark(const CommandRef<>& group) { return group.cast<Group>().should_break(); }

TEST(PrintDocBreakPass, PropagatingLineMarksEveryEnclosingGroup) {
  Doc doc;
  const auto inner = doc.group(doc.concat({doc.text("a"), doc.hard_line(), doc.text("b")}).untyped());
  const auto middle = doc.group(doc.indent(inner));
  const auto outer = doc.group(doc.concat({doc.text("x"), middle}).untyped());
  doc.mark_broken_groups(outer);
  EXPECT_EQ(mark(inner), 2);
  EXPECT_EQ(mark(middle), 2);
  EXPECT_EQ(mark(outer), 2);
}

TEST(PrintDocBreakPass, StopsBelowTheFirstGroupWithStates) {
  Doc doc;
  const auto inner = doc.group(doc.concat({doc.text("a"), doc.hard_line()}).untyped());
  const auto with_states = doc.group({inner, doc.text("short")});
  const auto outer = doc.group(with_states);
  doc.mark_broken_groups(outer);
  EXPECT_EQ(mark(inner), 2);
  EXPECT_EQ(mark(with_states), 0);
  EXPECT_EQ(mark(outer), 0);
  // A hard line directly in a group with states marks nothing.
  const auto direct = doc.group({doc.concat({doc.text("a"), doc.hard_line()}).untyped(), doc.text("b")});
  const auto parent = doc.group(direct);
  doc.mark_broken_groups(parent);
  EXPECT_EQ(mark(direct), 0);
  EXPECT_EQ(mark(parent), 0);
}

TEST(PrintDocBreakPass, WhatMarksAndWhatDoesNot) {
  struct Case {
    const char* name;
    CommandRef<> (*inside)(Doc&);
    std::uint8_t expected;
  };
  const Case cases[] = {
      {"hard line", [](Doc& d) { return d.hard_line(); }, 2},
      {"raw line", [](Doc& d) { return d.raw_line(); }, 2},
      {"force break", [](Doc& d) { return d.force_break(); }, 2},
      {"hard line without propagation", [](Doc& d) { return d.hard_line_no_propagation(); }, 0},
      {"raw line without propagation", [](Doc& d) { return d.raw_line_no_propagation(); }, 0},
      {"line", [](Doc& d) { return d.line(); }, 0},
      {"in a deferred part", [](Doc& d) { return d.defer_to_line_end(d.hard_line()); }, 2},
      {"in the break branch", [](Doc& d) { return d.choose_by_mode(d.hard_line(), d.text("x")); }, 2},
      {"in the flat branch", [](Doc& d) { return d.choose_by_mode(d.text("x"), d.hard_line()); }, 2},
      {"in a fill", [](Doc& d) { return d.fill({d.text("x"), d.hard_line()}); }, 2},
      {"in a label", [](Doc& d) { return d.label(StringID("l"), d.force_break()); }, 2},
      {"builder-forced inner group", [](Doc& d) { return d.group(d.text("x"), {.should_break = true}); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doc doc;
    const auto group = doc.group(doc.concat({doc.text("a"), c.inside(doc)}).untyped());
    doc.mark_broken_groups(group);
    EXPECT_EQ(mark(group), c.expected);
  }
}

TEST(PrintDocBreakPass, ForceBreakOutsideAnyGroupChangesNothing) {
  Doc doc;
  const auto group = doc.group(doc.text("a"));
  const auto root = doc.concat({doc.force_break(), group});
  doc.mark_broken_groups(root);
  EXPECT_EQ(mark(group), 0);
}

TEST(PrintDocBreakPass, ABuilderMarkStaysAndPassesOn) {
  Doc doc;
  const auto inner = doc.group(doc.hard_line());
  const auto forced = doc.group(inner, {.should_break = true});
  const auto outer = doc.group(forced);
  doc.mark_broken_groups(outer);
  EXPECT_EQ(mark(inner), 2);
  EXPECT_EQ(mark(forced), 1);
  EXPECT_EQ(mark(outer), 2);
}

TEST(PrintDocBreakPass, SharedGroupIsWalkedOnceAndMarksBothParents) {
  Doc doc;
  const auto shared = doc.group(doc.concat({doc.text("s"), doc.hard_line()}).untyped());
  const auto after = doc.group(doc.text("after"));
  const auto first = doc.group(shared);
  const auto second = doc.group(doc.concat({shared, after}).untyped());
  const auto root = doc.concat({first, second});
  doc.mark_broken_groups(root);
  EXPECT_EQ(mark(shared), 2);
  EXPECT_EQ(mark(first), 2);
  EXPECT_EQ(mark(second), 2);
  EXPECT_EQ(mark(after), 0);
  EXPECT_EQ(doc.data().visited_groups.size(), 4U);  // shared, after, first, second
  EXPECT_TRUE(doc.data().group_stack.empty());
}

TEST(PrintDocBreakPass, CommandsAfterASharedGroupAreStillWalked) {
  Doc doc;
  const auto shared = doc.group(doc.text("s"));
  const auto first = doc.group(shared);
  const auto second = doc.group(doc.concat({shared, doc.force_break()}).untyped());
  doc.mark_broken_groups(doc.concat({first, second}));
  EXPECT_EQ(mark(first), 0);
  EXPECT_EQ(mark(second), 2);
}

TEST(PrintDocBreakPass, RepeatedRunsGiveTheSameMarks) {
  Doc doc;
  const auto a = doc.group(doc.concat({doc.text("a"), doc.hard_line()}).untyped());
  const auto b = doc.group(doc.text("b"));
  const auto root = doc.group(doc.concat({a, b}).untyped());
  std::vector<std::uint8_t> first;
  std::vector<std::uint8_t> second;
  doc.mark_broken_groups(root);
  for (const auto& g : {a, b, root}) first.push_back(mark(g));
  doc.mark_broken_groups(root);
  for (const auto& g : {a, b, root}) second.push_back(mark(g));
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, (std::vector<std::uint8_t>{2, 0, 2}));
}

TEST(PrintDocBreakPass, RootGroupAndForeignRoot) {
  Doc doc;
  const auto root = doc.group(doc.hard_line());
  doc.mark_broken_groups(root);
  EXPECT_EQ(mark(root), 2);  // the root group encloses the line
  const auto leaf_root = doc.text("x");
  doc.mark_broken_groups(leaf_root);
  Doc other;
  EXPECT_EXIT(other.mark_broken_groups(root), ::testing::ExitedWithCode(1),
              "Logic error: cannot use references from other contexts!");
}

TEST(PrintDocWalker, MovesAtTheRootAndBetweenSiblings) {
  Doc doc;
  const auto a = doc.text("a");
  const auto b = doc.text("b");
  const auto c = doc.text("c");
  const auto root = doc.concat({a, doc.indent(b), c});
  CommandWalker walker(root, true);
  EXPECT_EQ(walker.depth(), 1U);
  EXPECT_FALSE(walker.to_parent());
  EXPECT_FALSE(walker.next_sibling());
  EXPECT_FALSE(walker.prev_sibling());
  EXPECT_EQ(walker.ref(), root);

  ASSERT_TRUE(walker.first_child());
  EXPECT_EQ(walker.ref(), a);
  EXPECT_EQ(walker.depth(), 2U);
  EXPECT_FALSE(walker.prev_sibling());
  EXPECT_FALSE(walker.first_child());  // a text has no children
  ASSERT_TRUE(walker.next_sibling());
  EXPECT_TRUE(std::holds_alternative<Nest>(walker.command()));
  ASSERT_TRUE(walker.first_child());
  EXPECT_EQ(walker.ref(), b);
  EXPECT_FALSE(walker.next_sibling());  // the nest's only child
  ASSERT_TRUE(walker.to_parent());
  ASSERT_TRUE(walker.next_sibling());
  EXPECT_EQ(walker.ref(), c);
  EXPECT_FALSE(walker.next_sibling());
  ASSERT_TRUE(walker.prev_sibling());
  EXPECT_EQ(walker.index(), 1U);
  ASSERT_TRUE(walker.to_parent());
  ASSERT_TRUE(walker.last_child());
  EXPECT_EQ(walker.ref(), c);
  EXPECT_EQ(walker.index(), 2U);

  walker.reset(c, false);
  EXPECT_EQ(walker.depth(), 1U);
  EXPECT_EQ(walker.ref(), c);
  EXPECT_FALSE(walker.last_child());
}

TEST(PrintDocWalker, GroupChildFollowsTraverseStates) {
  Doc doc;
  const auto a = doc.text("a");
  const auto b = doc.text("b");
  const auto group = doc.group({a, b});
  CommandWalker walker(group, false);
  ASSERT_TRUE(walker.first_child());
  EXPECT_EQ(walker.ref(), a);
  walker.reset(group, true);
  EXPECT_TRUE(walker.traverse_states());
  ASSERT_TRUE(walker.first_child());
  EXPECT_TRUE(walker.ref().holds<CommandSpan>());
  ASSERT_TRUE(walker.last_child());
  EXPECT_EQ(walker.ref(), b);
  EXPECT_EQ(CommandWalker::child_count(doc.get(doc.choose_by_mode(a, b).handle()), true), 2U);
  EXPECT_EQ(CommandWalker::child_count(static_commands()[300], true), 0U);
}

TEST(PrintDocWalker, AValuelessCommandThrowsWhenCountedAndTheWalkCleansUp) {
  Doc doc;
  const auto x = doc.text("x");
  const auto group = doc.group(doc.concat({doc.text("a"), x}).untyped());
  make_valueless(doc.data().commands[x.handle().index()]);
  EXPECT_THROW(static_cast<void>(CommandWalker::child_count(doc.get(x.handle()), true)), std::bad_variant_access);
  EXPECT_THROW(doc.mark_broken_groups(group), std::bad_variant_access);
  EXPECT_TRUE(doc.data().group_stack.empty());
  EXPECT_TRUE(doc.data().walk_stack.empty());
}

}  // namespace
