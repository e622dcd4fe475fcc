#include "basic_parser/ast/ast_comment.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../ast_support.hpp"

namespace vorlan::ast_test {
namespace {

AstComment note(std::string_view text) {
  AstComment c;
  c.text = text;
  c.kind = StringID("comment-test-kind");
  return c;
}

std::vector<std::string> texts(const AstCommentList& list) {
  std::vector<std::string> out;
  for (const AstComment& c : list) out.emplace_back(c.text);
  return out;
}

AstCommentList list_of(std::initializer_list<std::string_view> items) {
  AstCommentList list;
  for (auto t : items) list.emplace_back(note(t));
  return list;
}

TEST(AstCommentList, GrowsByDoublingFromOne) {
  AstCommentList list;
  EXPECT_EQ(list.capacity(), 0U);
  EXPECT_EQ(list.allocation_size(), 0U);
  EXPECT_EQ(list.span().data(), nullptr);
  EXPECT_EQ(list.get_allocator(), std::pmr::get_default_resource());
  const std::vector<std::uint64_t> expected = {1, 2, 4, 4, 8};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list.emplace_back(note(std::to_string(i))), i);
    EXPECT_EQ(list.capacity(), expected[i]) << "after row " << i;
  }
  EXPECT_EQ(list.allocation_size(), AstCommentList::header_size() + 8 * sizeof(AstComment));
  EXPECT_EQ(texts(list), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

TEST(AstCommentList, ReserveRoundsUpReserveExactDoesNot) {
  struct Case {
    bool exact;
    std::uint64_t n;
    std::uint64_t capacity;
  };
  for (const Case c : {Case{false, 3, 4}, Case{true, 3, 3}, Case{false, 1, 1}, Case{false, 0, 0}, Case{true, 5, 5}}) {
    AstCommentList list;
    c.exact ? list.reserve_exact(c.n) : list.reserve(c.n);
    EXPECT_EQ(list.capacity(), c.capacity) << c.exact << " " << c.n;
  }
  AstCommentList list = list_of({"a", "b", "c"});
  list.reserve(2);  // never shrinks
  EXPECT_EQ(list.capacity(), 4U);
  list.shrink_to_fit();
  EXPECT_EQ(list.capacity(), 3U);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(AstCommentList, InsertAndExtractKeepOrder) {
  struct Case {
    std::uint64_t at;
    std::vector<std::string> result;
  };
  for (const Case& c : {Case{0, {"x", "a", "b"}}, Case{1, {"a", "x", "b"}}, Case{2, {"a", "b", "x"}}}) {
    AstCommentList list = list_of({"a", "b"});
    EXPECT_EQ(list.insert(c.at, note("x")), c.at);
    EXPECT_EQ(texts(list), c.result);
  }
  AstCommentList list = list_of({"a", "b", "c"});
  auto [first] = list.extract_at(0);
  EXPECT_EQ(first.text, "a");
  EXPECT_EQ(texts(list), (std::vector<std::string>{"b", "c"}));
  list.erase_at(1);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"b"}));
}

TEST(AstCommentList, ContractFailures) {
  AstCommentList list = list_of({"a", "b", "c"});
  EXPECT_EXIT(static_cast<void>(list.extract_at(3)), ::testing::ExitedWithCode(1),
              "Precondition failed: i < sz: Index 3 is out of bounds for size 3");
  EXPECT_EXIT(list.realloc(0), ::testing::ExitedWithCode(1), "Precondition failed: cap > 0");
  EXPECT_EXIT(list.insert(4, note("x")), ::testing::ExitedWithCode(1), "index <= size\\(\\)");
  EXPECT_EXIT(list.append_n(2, note("x")), ::testing::ExitedWithCode(1), "size\\(\\) \\+ n <= capacity\\(\\)");
  EXPECT_EXIT(static_cast<void>(list[3]), ::testing::ExitedWithCode(1), "out of bounds");
  AstCommentList empty;
  EXPECT_EXIT(empty.shrink_to_fit(), ::testing::ExitedWithCode(1), "size\\(\\) > 0");
}

TEST(AstCommentList, ReallocSmallerDropsTheRestAndReleaseFreesEverything) {
  const StringID kind("comment-test-kind");
  const auto baseline = kind.get()->refs.load();
  AstCommentList list = list_of({"a", "b", "c", "d"});
  EXPECT_EQ(kind.get()->refs.load(), baseline + 4);
  list.realloc(2);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(kind.get()->refs.load(), baseline + 2);

  list.reserve_exact(5);
  list.append_n(3, note("z"));
  EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b", "z", "z", "z"}));
  list.pop_back_n(2);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b", "z"}));
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.capacity(), 5U);  // the block stays
  list.emplace_back(note("q"));
  list.release();
  EXPECT_EQ(list.capacity(), 0U);
  EXPECT_EQ(kind.get()->refs.load(), baseline);
}

TEST(AstCommentList, RowsLiveOnTheNodesResourceAndGoWithTheNode) {
  Ref<TestDocument> d = make_document("file:///c");
  TestNode& node = d->add_node();
  EXPECT_TRUE(node.comments().empty());
  EXPECT_EQ(node.comments().data(), nullptr);
  node.comment_list().realloc(2, d->memory_resource());
  AstComment c(d->memory_resource());
  c.text = "a note long enough not to fit the small buffer of a string";
  c.position = CommentPosition::Trailing;
  node.comment_list().emplace_back(std::move(c));
  node.comment_list().append_n(1, AstComment(node.comments()[0]));
  ASSERT_EQ(node.comments().size(), 2U);
  EXPECT_EQ(node.comment_list().get_allocator(), d->memory_resource());
  EXPECT_EQ(node.comments()[1].text.get_allocator().resource(), d->memory_resource());  // copies keep the resource
  EXPECT_EQ(comment_position_name(node.comments()[1].position), "trailing");
  EXPECT_EQ(comment_position_name(static_cast<CommentPosition>(7)), "unknown");
  node.release_for_reuse();
  EXPECT_FALSE(node.comment_list().has_block());
}

}  // namespace
}  // namespace vorlan::ast_test
