// Text documents: line tables, the conversions of each encoding (one table
// per encoding, ill-formed UTF-8 included), ranged and whole-text changes
// with their tree edits, and the mended faults: a "\r" and a "\n" that meet
// at the edge of an edit, `take_text`, and edits the tree runtime cannot
// describe.

#include "basic_parser/documents/text_document.hpp"

#include <gtest/gtest.h>

#include <memory_resource>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "grammar_fixture.hpp"
#include "text_document_support.hpp"

namespace {

using namespace vorlan;
using vorlan::text_test::make_document;
using vorlan::text_test::scan_line_starts;
using vorlan::text_test::tree_shape;

std::vector<std::uint64_t> starts_of(const TextDocument& document) {
  return {document.line_starts().begin(), document.line_starts().end()};
}

// -- Line tables ---------------------------------------------------------------

TEST(TextDocument, LineStartsOfTexts) {
  struct Case {
    std::string text;
    std::vector<std::uint64_t> starts;
  };
  const std::vector<Case> cases = {
      {"", {0}},
      {"a", {0}},
      {"a\r\nb", {0, 3}},
      {"a\rb", {0, 2}},
      {"a\n", {0, 2}},
      {"\r\r\n\n", {0, 1, 3, 4}},
      {"\n\r", {0, 1, 2}},
      {"x\xE2\x82\ny", {0, 4}},  // a broken sequence never hides a break
  };
  for (const Case& c : cases) {
    auto shared = make_document(c.text);
    const TextDocument& document = shared->unsafe_get();
    EXPECT_EQ(starts_of(document), c.starts) << fmt::format("{:?}", c.text);
    EXPECT_EQ(document.line_count(), c.starts.size());
  }
}

TEST(TextDocument, EmptyText) {
  auto shared = make_document("");
  const TextDocument& document = shared->unsafe_get();
  EXPECT_EQ(document.line_count(), 1U);
  EXPECT_EQ(document.utf8_position_at(0), (PositionUtf8{0, 0}));
  EXPECT_EQ(document.utf8_position_at(7), (PositionUtf8{0, 0}));
  EXPECT_EQ(document.offset_at(PositionUtf8{3, 4}), 0U);
  EXPECT_EQ(document.offset_at(PositionUtf16{0, 4}), 0U);
  EXPECT_EQ(document.offset_at(PositionUtf32{1, 0}), 0U);
}

// -- Conversions, one table per encoding -------------------------------------------

// Line 0 "a😀b" (6 bytes) + "\r\n"; line 1 "xé" (3 bytes) + a lone "\r";
// line 2 "z" + "\n"; line 3 empty. Starts [0, 8, 12, 14].
const std::string mixed = "a\xF0\x9F\x98\x80" "b\r\nx\xC3\xA9\rz\n";

TEST(TextDocument, Utf8Table) {
  auto shared = make_document(mixed);
  const TextDocument& document = shared->unsafe_get();
  ASSERT_EQ(starts_of(document), (std::vector<std::uint64_t>{0, 8, 12, 14}));
  const std::vector<std::pair<std::uint64_t, PositionUtf8>> positions = {
      {0, {0, 0}}, {1, {0, 1}}, {3, {0, 3}},  {6, {0, 6}},  {7, {0, 7}},  {8, {1, 0}},
      {11, {1, 3}}, {12, {2, 0}}, {13, {2, 1}}, {14, {3, 0}}, {99, {3, 0}},
  };
  for (const auto& [offset, position] : positions) {
    EXPECT_EQ(document.utf8_position_at(offset), position) << offset;
  }
  const std::vector<std::pair<PositionUtf8, std::uint64_t>> offsets = {
      {{0, 0}, 0},  {{0, 3}, 3},  {{0, 6}, 6},  {{0, 99}, 6}, {{1, 1}, 9},
      {{1, 99}, 11}, {{2, 1}, 13}, {{3, 0}, 14}, {{3, 5}, 14}, {{99, 0}, 14},
  };
  for (const auto& [position, offset] : offsets) {
    EXPECT_EQ(document.offset_at(position), offset) << fmt::format("{}", position);
  }
}

TEST(TextDocument, Utf16Table) {
  auto shared = make_document(mixed);
  const TextDocument& document = shared->unsafe_get();
  const std::vector<std::pair<std::uint64_t, PositionUtf16>> positions = {
      {0, {0, 0}},  {1, {0, 1}},  {2, {0, 2}},  {3, {0, 2}}, {5, {0, 3}},  {6, {0, 4}},
      {7, {0, 5}},  {8, {1, 0}},  {10, {1, 2}}, {11, {1, 2}}, {12, {2, 0}}, {14, {3, 0}},
      {99, {3, 0}},
  };
  for (const auto& [offset, position] : positions) {
    EXPECT_EQ(document.utf16_position_at(offset), position) << offset;
  }
  const std::vector<std::pair<PositionUtf16, std::uint64_t>> offsets = {
      {{0, 1}, 1},  {{0, 2}, 1},  {{0, 3}, 5},  {{0, 4}, 6}, {{0, 99}, 6},
      {{1, 1}, 9},  {{1, 2}, 11}, {{2, 0}, 12}, {{3, 0}, 14}, {{7, 0}, 14},
  };
  for (const auto& [position, offset] : offsets) {
    EXPECT_EQ(document.offset_at(position), offset) << fmt::format("{}", position);
  }
}

TEST(TextDocument, Utf32Table) {
  auto shared = make_document(mixed);
  const TextDocument& document = shared->unsafe_get();
  const std::vector<std::pair<std::uint64_t, PositionUtf32>> positions = {
      {0, {0, 0}}, {1, {0, 1}}, {2, {0, 2}}, {5, {0, 2}}, {6, {0, 3}}, {8, {1, 0}}, {11, {1, 2}}, {14, {3, 0}},
  };
  for (const auto& [offset, position] : positions) {
    EXPECT_EQ(document.utf32_position_at(offset), position) << offset;
  }
  const std::vector<std::pair<PositionUtf32, std::uint64_t>> offsets = {
      {{0, 1}, 1}, {{0, 2}, 5}, {{0, 3}, 6}, {{0, 9}, 6}, {{1, 2}, 11}, {{4, 4}, 14},
  };
  for (const auto& [position, offset] : offsets) {
    EXPECT_EQ(document.offset_at(position), offset) << fmt::format("{}", position);
  }
}

TEST(TextDocument, IllFormedUtf8NeverLeavesTheLine) {
  // "a", a byte that starts nothing, a lead byte cut short by "b", "\n";
  // then "x" and a sequence cut short by the break, "\n", "y".
  const std::string text = "a\xFF\xC3" "b\nx\xE2\x82\ny";
  auto shared = make_document(text);
  const TextDocument& document = shared->unsafe_get();
  ASSERT_EQ(starts_of(document), (std::vector<std::uint64_t>{0, 5, 9}));
  EXPECT_EQ(document.utf16_position_at(3), (PositionUtf16{0, 3}));
  EXPECT_EQ(document.utf32_position_at(4), (PositionUtf32{0, 4}));
  EXPECT_EQ(document.offset_at(PositionUtf16{0, 2}), 2U);
  EXPECT_EQ(document.offset_at(PositionUtf16{0, 3}), 3U);
  EXPECT_EQ(document.offset_at(PositionUtf16{0, 99}), 4U);
  EXPECT_EQ(document.utf16_position_at(8), (PositionUtf16{1, 2}));
  EXPECT_EQ(document.offset_at(PositionUtf16{1, 2}), 8U);
  EXPECT_EQ(document.offset_at(PositionUtf32{1, 5}), 8U);  // before the "\n"
  EXPECT_EQ(document.offset_at(PositionUtf32{2, 5}), 10U);
}

TEST(TextDocument, SpecifiedEdgeCases) {
  auto two_lines = make_document("ab\ncd");
  const TextDocument& document = two_lines->unsafe_get();
  EXPECT_EQ(document.offset_at(PositionUtf8{0, 99}), 2U);
  EXPECT_EQ(document.offset_at(PositionUtf8{1, 1}), 4U);
  EXPECT_EQ(document.offset_at(PositionUtf8{7, 0}), 5U);
  EXPECT_EQ(document.utf8_position_at(5), (PositionUtf8{1, 2}));
  EXPECT_EQ(document.utf8_position_at(500), (PositionUtf8{1, 2}));

  auto emoji = make_document("\xF0\x9F\x98\x80z");
  const TextDocument& e = emoji->unsafe_get();
  EXPECT_EQ(e.utf16_position_at(4), (PositionUtf16{0, 2}));
  EXPECT_EQ(e.utf32_position_at(4), (PositionUtf32{0, 1}));
  EXPECT_EQ(e.offset_at(PositionUtf16{0, 1}), 0U);
  EXPECT_EQ(e.offset_at(PositionUtf16{0, 2}), 4U);
}

TEST(TextDocument, GetText) {
  auto shared = make_document(mixed);
  const TextDocument& document = shared->unsafe_get();
  EXPECT_EQ(document.get_text(RangeUtf8{{0, 1}, {0, 5}}), "\xF0\x9F\x98\x80");
  EXPECT_EQ(document.get_text(RangeUtf16{{0, 1}, {0, 3}}), "\xF0\x9F\x98\x80");
  EXPECT_EQ(document.get_text(RangeUtf32{{0, 2}, {1, 1}}), "b\r\nx");
  EXPECT_EQ(document.get_text(RangeUtf8{{0, 5}, {0, 1}}), "");
  EXPECT_EQ(document.get_text(RangeUtf8{{1, 1}, {1, 1}}), "");
  EXPECT_EQ(document.get_text(RangeUtf8{{2, 0}, {99, 0}}), "z\n");
}

TEST(TextDocument, PositionsOrderAndPrint) {
  EXPECT_LT((PositionUtf8{0, 9}), (PositionUtf8{1, 0}));
  EXPECT_GT((PositionUtf16{1, 2}), (PositionUtf16{1, 1}));
  EXPECT_EQ((RangeUtf8{{2, 0}, {1, 5}}.ordered()), (RangeUtf8{{1, 5}, {2, 0}}));
  EXPECT_EQ((RangeUtf8{{1, 5}, {1, 5}}.ordered()), (RangeUtf8{{1, 5}, {1, 5}}));

  EXPECT_EQ(fmt::format("{}", PositionUtf8{1, 4}), "{ .line = 1, .character = 4, }");
  EXPECT_EQ(fmt::format("{:#}", PositionUtf16{1, 4}), "PositionUtf16 { .line = 1, .character = 4, }");
  EXPECT_EQ(fmt::format("{:##}", PositionUtf32{0, 2}), "vorlan::PositionUtf32 { .line = 0, .character = 2, }");
  EXPECT_EQ(fmt::format("{:#}", RangeUtf8{{0, 1}, {2, 3}}),
            "RangeUtf8 { .start = PositionUtf8 { .line = 0, .character = 1, }, "
            ".end = PositionUtf8 { .line = 2, .character = 3, }, }");
  EXPECT_EQ(fmt::format("{:?}", RangeUtf16{{0, 1}, {2, 3}}),
            "{\n  .start = {\n    .line = 0,\n    .character = 1,\n  },\n"
            "  .end = {\n    .line = 2,\n    .character = 3,\n  },\n}");
}

// -- Creation ----------------------------------------------------------------------

TEST(TextDocument, CreationAndLockTypes) {
  auto st = TextDocument::create_st();
  auto mt = TextDocument::create_mt();
  EXPECT_EQ(st->mutex().mutex_type(), typeid(noop_mutex));
  EXPECT_EQ(mt->mutex().mutex_type(), typeid(std::shared_mutex));
  for (const auto* shared : {&st, &mt}) {
    const TextDocument& document = (*shared)->unsafe_get();
    EXPECT_TRUE(document.url().empty());
    EXPECT_EQ(document.language_id(), StringID("plaintext"));
    EXPECT_EQ(document.version(), 0U);
    EXPECT_EQ(document.text(), "");
    EXPECT_EQ(document.tree(), nullptr);
  }

  std::pmr::monotonic_buffer_resource resource;
  auto data = TextDocumentData{boost::urls::url("file:///a.kerml"), StringID("kerml"), 7,
                               std::pmr::string("package P;\n", &resource), nullptr};
  auto document = TextDocument::create_mt(std::move(data));
  auto guard = document->lock_shared();
  EXPECT_EQ(guard->memory_resource(), &resource);
  EXPECT_EQ(guard->url().buffer(), "file:///a.kerml");
  EXPECT_EQ(guard->language_id(), StringID("kerml"));
  EXPECT_EQ(guard->version(), 7U);
  EXPECT_EQ(guard->line_count(), 2U);
}

TEST(TextDocument, DataWithTreeGivesACopy) {
  const std::string text = "package P;";
  tree_sitter::Tree tree = basic_parser_test::parse(basic_parser_test::kerml(), text);
  auto shared = TextDocument::create_st(TextDocumentData{boost::urls::url("file:///t.kerml"), StringID("kerml"), 1,
                                                         std::pmr::string(text), &tree});
  const TextDocument& document = shared->unsafe_get();
  ASSERT_NE(document.tree(), nullptr);
  EXPECT_NE(document.tree()->get(), tree.get());
  EXPECT_EQ(tree_shape(*document.tree()), tree_shape(tree));
}

TEST(TextDocument, MovingUnderANewUrl) {
  auto old = make_document("package P;\n", "kerml");
  tree_sitter::Parser parser;
  ASSERT_TRUE(parser.set_language(basic_parser_test::kerml()));
  {
    auto guard = old->lock();
    ASSERT_NE(guard->parse(parser), nullptr);
    guard->update(std::vector<TextDocumentEditUtf8>{}, 5);
  }
  auto moved = TextDocument::create_st(boost::urls::url("file:///b.kerml"), std::move(old->unsafe_get()));
  const TextDocument& before = old->unsafe_get();
  const TextDocument& after = moved->unsafe_get();
  EXPECT_EQ(before.url().buffer(), "file:///test.kerml");
  EXPECT_EQ(before.text(), "");
  EXPECT_EQ(before.line_count(), 1U);
  EXPECT_EQ(before.tree(), nullptr);
  EXPECT_EQ(before.version(), 5U);
  EXPECT_EQ(after.url().buffer(), "file:///b.kerml");
  EXPECT_EQ(after.text(), "package P;\n");
  EXPECT_EQ(after.line_count(), 2U);
  EXPECT_NE(after.tree(), nullptr);
  EXPECT_EQ(after.version(), 5U);
  EXPECT_EQ(after.language_id(), StringID("kerml"));
}

// -- Changes -----------------------------------------------------------------------

TEST(TextDocument, RangedChanges) {
  auto shared = make_document("ab");
  TextDocument& document = shared->unsafe_get();
  document.update(std::vector<TextDocumentEditUtf8>{{"x\ny", RangeUtf8{{0, 1}, {0, 1}}}});
  EXPECT_EQ(document.text(), "ax\nyb");
  EXPECT_EQ(starts_of(document), (std::vector<std::uint64_t>{0, 3}));
  EXPECT_EQ(document.version(), 1U);

  document.update(std::vector<TextDocumentEditUtf8>{{"", RangeUtf8{{0, 1}, {1, 1}}}});
  EXPECT_EQ(document.text(), "ab");
  EXPECT_EQ(starts_of(document), (std::vector<std::uint64_t>{0}));

  // A reversed range edits what the ordered one does; lines past the end
  // append.
  document.update(std::vector<TextDocumentEditUtf16>{{"-", RangeUtf16{{0, 2}, {0, 1}}}});
  EXPECT_EQ(document.text(), "a-");
  document.update(std::vector<TextDocumentEditUtf32>{{"\nZ", RangeUtf32{{5, 0}, {6, 3}}}}, 40);
  EXPECT_EQ(document.text(), "a-\nZ");
  EXPECT_EQ(document.version(), 40U);

  // An empty batch still moves the version.
  document.update(std::vector<TextDocumentEditUtf8>{});
  EXPECT_EQ(document.version(), 41U);
  document.update(std::vector<TextDocumentEditUtf8>{}, 3);
  EXPECT_EQ(document.version(), 3U);
}

// The old table update scanned the inserted text alone, so a "\r" and a "\n"
// that meet at an edge of the edit counted as two breaks.
TEST(TextDocument, BreaksThatMeetAtTheEdgeOfAnEdit) {
  struct Case {
    const char* name;
    std::string text;
    TextDocumentEditUtf8 edit;
    std::string result;
  };
  const std::vector<Case> cases = {
      {"newline after a lone CR", "a\rb", {"\n", RangeUtf8{{1, 0}, {1, 0}}}, "a\r\nb"},
      {"CR before a newline", "ab\ncd", {"\r", RangeUtf8{{0, 2}, {0, 2}}}, "ab\r\ncd"},
      {"text ending in CR before a newline", "ab\ncd", {"x\r", RangeUtf8{{0, 2}, {0, 2}}}, "abx\r\ncd"},
      {"deletion joins CR and newline", "a\rX\nb", {"", RangeUtf8{{1, 0}, {1, 1}}}, "a\r\nb"},
      {"insertion parts CR and newline", "a\r\nb", {"y", RangeUtf8{{1, 0}, {1, 0}}}, "a\r\nyb"},
      {"replacement at the start", "\r\nb", {"\n", RangeUtf8{{0, 0}, {1, 0}}}, "\nb"},
      {"replacement over several lines", "1\n2\r3\r\n4", {"\r", RangeUtf8{{0, 1}, {2, 1}}}, "1\r\r\n4"},
  };
  for (const Case& c : cases) {
    auto shared = make_document(c.text);
    TextDocument& document = shared->unsafe_get();
    document.update(std::span<const TextDocumentEditUtf8>(&c.edit, 1));
    EXPECT_EQ(document.text(), c.result) << c.name;
    EXPECT_EQ(starts_of(document), scan_line_starts(c.result)) << c.name;
  }
}

TEST(TextDocument, MixedBatchRescansOnceAndEditsTheTreeTwice) {
  const std::string first = "package P;\n";
  auto shared = make_document(first, "kerml");
  TextDocument& document = shared->unsafe_get();
  tree_sitter::Parser parser;
  ASSERT_TRUE(parser.set_language(basic_parser_test::kerml()));
  ASSERT_NE(document.parse(parser), nullptr);

  // What the tree must see: the first ranged change, then one edit from the
  // text after it to the final text.
  tree_sitter::Tree expected = *document.tree();
  expected.edit({0, 0, 2, {0, 0}, {0, 0}, {1, 0}});
  const std::string final_text = "\r\npackage Q { }\r\n";
  expected.edit({0, 13, static_cast<std::uint32_t>(final_text.size()), {0, 0}, {2, 0}, {2, 0}});

  const std::vector<TextDocumentEditUtf8> batch = {
      {"\r\n", RangeUtf8{{0, 0}, {0, 0}}},
      {"package Q { }\r\n", std::nullopt},
      {"\r\n", RangeUtf8{{0, 0}, {0, 0}}},
  };
  document.update(batch);
  EXPECT_EQ(document.text(), final_text);
  EXPECT_EQ(starts_of(document), scan_line_starts(final_text));
  ASSERT_NE(document.tree(), nullptr);
  EXPECT_EQ(tree_shape(*document.tree()), tree_shape(expected));

  ASSERT_NE(document.parse(parser), nullptr);
  EXPECT_EQ(tree_shape(*document.tree()), tree_shape(basic_parser_test::parse(basic_parser_test::kerml(), final_text)));
}

TEST(TextDocument, TakeTextLeavesAValidEmptyDocument) {
  auto shared = make_document("package P;\npackage Q;\n", "kerml");
  TextDocument& document = shared->unsafe_get();
  tree_sitter::Parser parser;
  ASSERT_TRUE(parser.set_language(basic_parser_test::kerml()));
  ASSERT_NE(document.parse(parser), nullptr);

  const std::pmr::string text = document.take_text();
  EXPECT_EQ(text, "package P;\npackage Q;\n");
  EXPECT_EQ(document.text(), "");
  EXPECT_EQ(document.line_count(), 1U);
  EXPECT_EQ(document.tree(), nullptr);
  EXPECT_EQ(document.utf16_position_at(15), (PositionUtf16{0, 0}));
  EXPECT_EQ(document.offset_at(PositionUtf8{1, 3}), 0U);
  EXPECT_EQ(document.get_text(RangeUtf32{{0, 0}, {2, 0}}), "");

  // The next parse starts afresh.
  document.update(std::vector<TextDocumentEditUtf8>{{"package R;", std::nullopt}});
  ASSERT_NE(document.parse(parser), nullptr);
  EXPECT_EQ(tree_shape(*document.tree()), tree_shape(basic_parser_test::parse(basic_parser_test::kerml(), "package R;")));
}

// Lowers the tree runtime's limit for one test.
class TreeEditLimit {
 public:
  explicit TreeEditLimit(std::uint64_t limit) : saved_(detail::tree_edit_limit.exchange(limit)) {}
  ~TreeEditLimit() { detail::tree_edit_limit.store(saved_); }
  TreeEditLimit(const TreeEditLimit&) = delete;
  TreeEditLimit& operator=(const TreeEditLimit&) = delete;

 private:
  std::uint64_t saved_;
};

// An edit past the runtime's 32 bits used to throw after the text had
// changed, leaving a tree that had not seen it. Now the text is applied and
// the tree dropped, so the next parse is a fresh one.
TEST(TextDocument, EditsBeyondTheTreeLimitDropTheTree) {
  const TreeEditLimit limit(24);
  tree_sitter::Parser parser;
  ASSERT_TRUE(parser.set_language(basic_parser_test::kerml()));

  struct Case {
    const char* name;
    std::vector<TextDocumentEditUtf8> batch;
    std::string result;
    bool keeps_tree;
  };
  const std::vector<Case> cases = {
      {"within the limit", {{"Q", RangeUtf8{{0, 8}, {0, 9}}}}, "package Q;\n", true},
      {"ranged past the limit", {{"package R;\npackage S;\n", RangeUtf8{{1, 0}, {1, 0}}}},
       "package P;\npackage R;\npackage S;\n", false},
      {"whole text past the limit", {{"package Whole;\npackage More;", std::nullopt}},
       "package Whole;\npackage More;", false},
      {"whole text within the limit", {{"package W;", std::nullopt}}, "package W;", true},
  };
  for (const Case& c : cases) {
    auto shared = make_document("package P;\n", "kerml");
    TextDocument& document = shared->unsafe_get();
    ASSERT_NE(document.parse(parser), nullptr);
    document.update(c.batch);
    EXPECT_EQ(document.text(), c.result) << c.name;
    EXPECT_EQ(document.version(), 1U) << c.name;
    EXPECT_EQ(document.tree() != nullptr, c.keeps_tree) << c.name;
    EXPECT_EQ(starts_of(document), scan_line_starts(c.result)) << c.name;
    ASSERT_NE(document.parse(parser), nullptr);
    EXPECT_EQ(tree_shape(*document.tree()), tree_shape(basic_parser_test::parse(basic_parser_test::kerml(), c.result)))
        << c.name;
  }
}

TEST(TextDocument, ParseWithoutALanguageKeepsTheTree) {
  auto shared = make_document("package P;", "kerml");
  TextDocument& document = shared->unsafe_get();
  tree_sitter::Parser parser;
  ASSERT_TRUE(parser.set_language(basic_parser_test::kerml()));
  tree_sitter::Tree* tree = document.parse(parser);
  ASSERT_NE(tree, nullptr);
  const TSTree* held = tree->get();
  tree_sitter::Parser no_language;
  EXPECT_EQ(document.parse(no_language), nullptr);
  ASSERT_NE(document.tree(), nullptr);
  EXPECT_EQ(document.tree()->get(), held);
  document.set_tree(std::nullopt);
  EXPECT_EQ(document.tree(), nullptr);
}

}  // namespace
