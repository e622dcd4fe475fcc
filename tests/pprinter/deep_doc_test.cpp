// Documents nest as deeply as the models they print. Building, the break
// pre-pass, walking and destroying them must not recurse on the C++ stack:
// everything here runs on a thread with a 256 KiB stack.
#include <cstddef>

#include <gtest/gtest.h>

#include "pprinter/walker.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;

constexpr std::size_t depth = 100'000;

TEST(PrintDocDepth, HundredThousandLevelsBuildMarkWalkAndDie) {
  run_on_small_stack([] {
    Doc doc;
    CommandRef<> current = doc.concat({doc.text("leaf"), doc.hard_line()});
    CommandRef<> innermost_group = doc.group(current);
    current = innermost_group;
    for (std::size_t i = 1; i < depth; ++i) {
      switch (i % 3) {
        case 0:
          current = doc.group(current);
          break;
        case 1:
          current = doc.indent(current);
          break;
        default:
          current = doc.concat({doc.text("x"), current, doc.line()});
          break;
      }
    }
    const auto root = doc.group(current);
    doc.mark_broken_groups(root);
    EXPECT_EQ(innermost_group.cast<Group>().should_break(), 2);
    EXPECT_EQ(root.cast<Group>().should_break(), 2);

    // Down the spine to the innermost group with the walker, and back up.
    CommandWalker walker(root, true);
    std::size_t levels = 0;
    while (walker.ref() != innermost_group) {
      if (walker.command().index() == alternative_index<SmallSpan>) {
        ASSERT_TRUE(walker.first_child());
        ASSERT_TRUE(walker.next_sibling());
      } else {
        ASSERT_TRUE(walker.first_child());
      }
      ++levels;
    }
    EXPECT_GE(levels, depth - 1);
    while (walker.to_parent()) {
    }
    EXPECT_EQ(walker.ref(), root);
  });  // the document dies here, on the small stack
}

TEST(PrintDocDepth, HundredThousandSharedLevelsCostTheirSizeOnce) {
  run_on_small_stack([] {
    // Each level refers to the group below it twice: the unfolded tree has
    // 2^100000 leaves, the walk visits each group once.
    Doc doc;
    CommandRef<> current = doc.group(doc.hard_line());
    for (std::size_t i = 0; i < depth; ++i) current = doc.group(doc.concat({current, current}).untyped());
    doc.mark_broken_groups(current);
    EXPECT_EQ(current.cast<Group>().should_break(), 2);
    EXPECT_EQ(doc.data().visited_groups.size(), depth + 1);
  });
}

}  // namespace
