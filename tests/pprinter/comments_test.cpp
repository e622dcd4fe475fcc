// Source notes as print commands, their placement, and the unprinted-note
// error.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "pprinter/print.hpp"
#include "pprinter/print_comments.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;

std::string layout(const CommandRef<>& root, std::uint32_t line_width = 80) {
  return Printer().print(root, {.line_width = line_width}).text();
}

CommentStyle style_of(Doc& doc, std::uint8_t line_mode = 0, std::uint8_t multiline = 0, bool prefix = false) {
  BlockCommentStyle block{.open = doc.block_comment_open(),
                          .close = doc.block_comment_close(),
                          .line_prefix = std::nullopt,
                          .close_align = 0,
                          .line_mode = line_mode,
                          .multiline = multiline};
  if (prefix) block.line_prefix = doc.comment_star();
  return CommentStyle{.line_marker = doc.double_slash(), .block = std::move(block)};
}

Comment note(CommentKind kind, std::string text) {
  Comment comment;
  comment.kind = kind;
  comment.text = std::move(text);
  return comment;
}

TEST(PrintLayoutComments, BlockBodies) {
  struct Case {
    const char* name;
    std::string body;
    std::uint8_t line_mode;
    std::uint8_t multiline;
    bool prefix;
    std::string expected;
  };
  const Case cases[] = {
      {"one letter on one line", "x", 0, 0, false, "/* x */"},
      {"a final line feed makes it multi-line, and is not a line", "x\n", 0, 0, false, "/* x\n*/"},
      {"multiline 2 without a line feed", "x", 0, 2, false, "/* x */"},
      {"multiline 2 with a line feed", "x\ny", 0, 2, false, "/* x\ny\n*/"},
      {"multiline 1 always", "x", 0, 1, false, "/* x\n*/"},
      {"a leading line feed: no space, an empty first line", "\nx", 0, 2, false, "/*\nx\n*/"},
      {"re-indent drops trailing blanks", "a  \nb", 1, 2, true, "/* a\n * b\n*/"},
      {"verbatim keeps carriage returns out", "a\r\nb", 0, 2, false, "/* a\nb\n*/"},
      {"blank lines leave no blank after the prefix", "a\n   \nb", 2, 2, true, "/* a\n *\n * b\n*/"},
      {"never multi-line keeps lines apart", "a\nb", 0, 0, false, "/* a\nb */"},
      {"empty body", "", 0, 0, false, "/*  */"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doc doc;
    const auto style = style_of(doc, c.line_mode, c.multiline, c.prefix);
    EXPECT_EQ(layout(print_block_comment(doc, c.body, style.block)), c.expected);
  }
}

TEST(PrintLayoutComments, CloseAlignAndIndentation) {
  Doc doc;
  const BlockCommentStyle block{.open = doc.block_comment_open(),
                                .close = doc.block_comment_close(),
                                .line_prefix = doc.comment_star(),
                                .close_align = 1,
                                .line_mode = 1,
                                .multiline = 1};
  const auto comment = print_block_comment(doc, "a\nb", block);
  EXPECT_EQ(layout(doc.indent(doc.concat({doc.hard_line(), comment}).untyped())), "\n    /* a\n     * b\n     */");
}

TEST(PrintLayoutComments, LineNote) {
  Doc doc;
  const auto style = style_of(doc);
  const auto printed = print_line_comment(doc, " x", style).cast<CommandSpan>();
  ASSERT_EQ(printed.size(), 3U);
  EXPECT_EQ(printed[0].handle(), doc.double_slash().handle());
  EXPECT_EQ(printed[1].handle(), doc.space().handle());
  EXPECT_EQ(printed[2].cast<Text>().text(), " x");
  EXPECT_EQ(layout(print_comment(doc, note(CommentKind::Line, "c"), style)), "// c");
  EXPECT_EQ(layout(print_comment(doc, note(CommentKind::Block, "c"), style)), "/* c */");
}

TEST(PrintLayoutComments, LeadingSeparators) {
  struct Case {
    const char* name;
    CommentKind kind;
    std::optional<std::uint32_t> previous_end, start, end, next_start;
    std::string expected;  // note, then the element "E"
  };
  const Case cases[] = {
      {"line note, element on the next row", CommentKind::Line, {}, 0, 0, 1, "// n\nE"},
      {"line note, a blank row between", CommentKind::Line, {}, 0, 0, 2, "// n\n\nE"},
      {"line note without rows", CommentKind::Line, {}, {}, {}, {}, "// n\nE"},
      {"block note on the element's row", CommentKind::Block, {}, 3, 3, 3, "/* n */ E"},
      {"block note after the previous row", CommentKind::Block, 2, 3, 3, 4, "/* n */\nE"},
      {"block note on the previous row's line", CommentKind::Block, 3, 3, 3, 4, "/* n */ E"},
      {"block note without syntax before", CommentKind::Block, {}, 3, 3, 4, "/* n */ E"},
      {"block note, a blank row between", CommentKind::Block, 2, 3, 3, 5, "/* n */\n\nE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doc doc;
    Comment comment = note(c.kind, "n");
    comment.previous_end_row = c.previous_end;
    comment.start_row = c.start;
    comment.end_row = c.end;
    comment.next_start_row = c.next_start;
    const auto leading = print_leading_comment(doc, comment, style_of(doc));
    EXPECT_EQ(layout(doc.group(doc.concat({leading, doc.text("E")}).untyped())), c.expected);
  }
}

TEST(PrintLayoutComments, TrailingPlacement) {
  Doc doc;
  const auto style = style_of(doc);
  auto same_row = [](CommentKind kind, const char* text) {
    Comment c = note(kind, text);
    c.start_row = 0;
    c.previous_end_row = 0;
    return c;
  };
  // A line note on the same row: deferred to the line end, the group breaks.
  const auto first = print_trailing_comment(doc, same_row(CommentKind::Line, "one"), style, nullptr);
  EXPECT_TRUE(first.deferred);
  EXPECT_FALSE(first.is_block);
  const auto parts = first.doc.cast<CommandSpan>();
  ASSERT_EQ(parts.size(), 2U);
  EXPECT_TRUE(parts[0].holds<DeferToLineEnd>());
  EXPECT_EQ(parts[1].handle(), doc.force_break().handle());
  // A second note on the same row after it goes to its own line.
  const auto second = print_trailing_comment(doc, same_row(CommentKind::Line, "two"), style, &first);
  EXPECT_TRUE(second.deferred);
  EXPECT_EQ(layout(doc.group(doc.concat({doc.text("a;"), first.doc, second.doc, doc.line(), doc.text("b;")}).untyped())),
            "a; // one\n// two\nb;");
  // A block note on the same row stays inline; the next is placed like a first.
  const auto block = print_trailing_comment(doc, same_row(CommentKind::Block, "b"), style, nullptr);
  EXPECT_FALSE(block.deferred);
  EXPECT_TRUE(block.is_block);
  const auto after_block = print_trailing_comment(doc, same_row(CommentKind::Line, "l"), style, &block);
  EXPECT_EQ(layout(doc.group(doc.concat({doc.text("a;"), block.doc, after_block.doc, doc.line(), doc.text("b;")}).untyped())),
            "a; /* b */ // l\nb;");
  // A note on a later row: on its own line, with the blank row kept.
  Comment later = note(CommentKind::Line, "later");
  later.start_row = 2;
  later.previous_end_row = 0;
  const auto own_line = print_trailing_comment(doc, later, style, nullptr);
  EXPECT_TRUE(own_line.deferred);
  EXPECT_EQ(layout(doc.concat({doc.text("a;"), own_line.doc, doc.hard_line(), doc.text("b;")})), "a;\n\n// later\nb;");
  // After a deferred block note, a note on the same row stays beside it.
  const auto deferred_block = print_trailing_comment(doc, [&] {
    Comment c = note(CommentKind::Block, "x");
    c.start_row = 1;
    c.previous_end_row = 0;
    return c;
  }(), style, nullptr);
  ASSERT_TRUE(deferred_block.deferred);
  const auto beside = print_trailing_comment(doc, same_row(CommentKind::Block, "y"), style, &deferred_block);
  EXPECT_EQ(layout(doc.concat({doc.text("a;"), deferred_block.doc, beside.doc, doc.hard_line(), doc.text("b;")})),
            "a;\n/* x */ /* y */\nb;");
}

TEST(PrintLayoutComments, UnprintedNoteMessages) {
  Comment line = note(CommentKind::Line, " x");
  line.start_row = 4;
  line.start_column = 2;
  try {
    throw_unprinted_comment(line);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unprinted inner line comment ' x' at 5:3");
  }
  const Comment block = note(CommentKind::Block, "b");
  EXPECT_THROW(
      {
        try {
          throw_unprinted_comment(block);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Unprinted inner block comment 'b' at 1:1");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(fmt::format("[{:>8}|{:<6}|{}]", static_cast<CommentKind>(7), CommentKind::Line, CommentKind::Block),
            "[ unknown|line  |block]");
}

}  // namespace
