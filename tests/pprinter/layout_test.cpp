// Layout to a line width: goldens, groups and their modes, lines, fills,
// indentation through the printer, deferral and trimming.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pprinter/print.hpp"
#include "pprinter/print_comments.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;
using vorlan::StringID;

std::string layout(const CommandRef<>& root, PrinterConfig config = {}, PrintStart start = {}) {
  Printer printer;
  return printer.print(root, config, start).text();
}

PrinterConfig width(std::uint32_t columns) { return PrinterConfig{.line_width = columns}; }

PrinterConfig tabs(std::uint32_t columns = 80) { return PrinterConfig{.line_width = columns, .use_spaces = false}; }

// G[...] group, N[...] indent, [...] concat.
struct Build {
  Doc& doc;
  CommandRef<> t(std::string_view s) { return doc.text(s); }
  CommandRef<> cat(std::initializer_list<CommandRef<>> items) { return doc.concat(items).untyped(); }
  CommandRef<> g(std::initializer_list<CommandRef<>> items, GroupOptions options = {}) {
    return doc.group(cat(items), std::move(options));
  }
  CommandRef<> n(std::initializer_list<CommandRef<>> items) { return doc.indent(cat(items)); }
};

struct Golden {
  const char* name;
  std::function<CommandRef<>(Build&)> build;
  PrinterConfig config;
  PrintStart start;
  std::string expected;
};

CommandRef<> call_args(Build& b) {
  return b.g({b.t("f("), b.n({b.doc.soft_line(), b.t("a,"), b.doc.line(), b.t("b")}), b.doc.soft_line(), b.t(")")});
}

CommandRef<> trailing_comma_args(Build& b) {
  const StringID args("args");
  auto& d = b.doc;
  return b.g({b.t("("),
              b.n({d.soft_line(), b.t("a"), b.t(","), d.line(), b.t("b"), d.choose_by_mode(b.t(","), b.t(""), args)}),
              d.soft_line(), b.t(")")},
             {.id = args});
}

CommandRef<> states(Build& b) { return b.doc.group({b.t("aaaaaaaaaa"), b.t("bbbbb"), b.t("c")}); }

CommandRef<> words_fill(Build& b) {
  auto& d = b.doc;
  return d.fill({b.t("aaa"), d.line(), b.t("bbb"), d.line(), b.t("ccc"), d.line(), b.t("ddd")});
}

CommandRef<> trailing_note(Build& b) {
  auto& d = b.doc;
  const CommentStyle style{.line_marker = d.double_slash(), .block = {.open = d.block_comment_open(),
                                                                      .close = d.block_comment_close()}};
  Comment note{.kind = CommentKind::Line, .placement = CommentPlacement::Trailing, .text = "c"};
  note.start_row = 0;
  note.previous_end_row = 0;
  const auto placed = print_trailing_comment(d, note, style, nullptr);
  return b.g({b.t("a;"), placed.doc, d.line(), b.t("b;")});
}

CommandRef<> block_note(Build& b) {
  auto& d = b.doc;
  const BlockCommentStyle style{.open = d.block_comment_open(),
                                .close = d.block_comment_close(),
                                .line_prefix = d.comment_star(),
                                .close_align = 1,
                                .line_mode = 1,
                                .multiline = 2};
  return print_block_comment(d, "a\nb", style);
}

TEST(PrintLayoutGolden, Table) {
  const Golden goldens[] = {
      {"call fits at 80", call_args, width(80), {}, "f(a, b)"},
      {"call fits exactly at 7", call_args, width(7), {}, "f(a, b)"},
      {"call breaks at 6", call_args, width(6), {}, "f(\n    a,\n    b\n)"},
      {"call breaks at 6 with tabs", call_args, tabs(6), {}, "f(\n\ta,\n\tb\n)"},
      {"named group flat", trailing_comma_args, width(80), {}, "(a, b)"},
      {"named group broken adds the comma", trailing_comma_args, width(4), {}, "(\n    a,\n    b,\n)"},
      {"second state fits", states, width(6), {}, "bbbbb"},
      {"last state", states, width(4), {}, "c"},
      {"fill", words_fill, width(10), {}, "aaa bbb\nccc ddd"},
      {"leftward line stays flat", [](Build& b) { return b.cat({b.t("ab"), b.n({b.doc.leftward_line(), b.t("c")})}); },
       width(80), {}, "ab c"},
      {"leftward line breaks", [](Build& b) { return b.cat({b.t("abcd"), b.n({b.doc.leftward_line(), b.t("c")})}); },
       width(80), {}, "abcd\n    c"},
      {"spaces alignment with tabs",
       [](Build& b) { return b.doc.align_spaces(6, b.cat({b.t("x"), b.doc.hard_line(), b.t("y")})); }, tabs(), {},
       "x\n\t  y"},
      {"raw line to the root",
       [](Build& b) { return b.doc.indent(b.doc.set_root(b.n({b.t("a"), b.doc.raw_line(), b.t("b")}))); }, width(80),
       {}, "a\n    b"},
      {"hard line under the root",
       [](Build& b) { return b.doc.indent(b.doc.set_root(b.n({b.t("a"), b.doc.hard_line(), b.t("b")}))); }, width(80),
       {}, "a\n        b"},
      {"raw line keeps blanks", [](Build& b) { return b.cat({b.t("a  "), b.doc.raw_line(), b.t("b")}); }, width(80), {},
       "a  \nb"},
      {"hard line trims blanks", [](Build& b) { return b.cat({b.t("a  "), b.doc.hard_line(), b.t("b")}); }, width(80),
       {}, "a\nb"},
      {"trailing line note", trailing_note, width(80), {}, "a; // c\nb;"},
      {"start indent level 2", [](Build& b) { return b.cat({b.t("a"), b.doc.hard_line(), b.t("b")}); }, width(80),
       {.column = 0, .indent_level = 2}, "a\n        b"},
      {"start column 10", [](Build& b) { return b.g({b.t("aaaa"), b.doc.line(), b.t("bbbb")}); }, width(15),
       {.column = 10}, "aaaa\nbbbb"},
      {"start column 0", [](Build& b) { return b.g({b.t("aaaa"), b.doc.line(), b.t("bbbb")}); }, width(15), {},
       "aaaa bbbb"},
      {"CRLF and final newline", [](Build& b) { return b.cat({b.t("a"), b.doc.hard_line(), b.t("b")}); },
       PrinterConfig{.line_end = LineEnd::CRLF, .add_final_newline = true}, {}, "a\r\nb\r\n"},
      {"block note", block_note, width(80), {}, "/* a\n * b\n */"},
  };
  for (const auto& golden : goldens) {
    SCOPED_TRACE(golden.name);
    Doc doc;
    Build b{doc};
    EXPECT_EQ(layout(golden.build(b), golden.config, golden.start), golden.expected);
  }
}

TEST(PrintLayoutRun, EmptyRootAndFinalNewline) {
  Doc doc;
  Printer printer;
  const PrinterConfig final_newline{.add_final_newline = true};
  EXPECT_TRUE(printer.print(doc.empty_span(), final_newline).pieces().empty());
  Build b{doc};
  struct Case {
    CommandRef<> root;
    PrinterConfig config;
    std::string expected;
  };
  const Case cases[] = {
      {b.cat({b.t("a\n"), doc.empty_text(), doc.marker()}), final_newline, "a\n"},
      {b.cat({b.t("a\n")}), {.line_end = LineEnd::CRLF, .add_final_newline = true}, "a\n\r\n"},
      {b.cat({b.t("a\r\n")}), {.line_end = LineEnd::CRLF, .add_final_newline = true}, "a\r\n"},
      {b.cat({b.t("a")}), {.line_end = static_cast<LineEnd>(2), .add_final_newline = true}, "a\n"},
      {b.cat({doc.empty_text(), doc.marker()}), final_newline, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(printer.print(c.root, c.config).text(), c.expected);
}

TEST(PrintLayoutRun, OutputPiecesPointIntoTheDocument) {
  Doc doc;
  const auto a = doc.text("a");
  const auto root = doc.concat({a, doc.space(), doc.marker()});
  Printer printer;
  const auto out = printer.print(root, {});
  ASSERT_EQ(out.pieces().size(), 3U);
  EXPECT_EQ(out.pieces()[0], &doc.get(a.handle()));
  EXPECT_EQ(out.pieces()[1], &static_commands()[160]);
  EXPECT_EQ(out.pieces()[2], &static_commands()[299]);
  EXPECT_EQ(fmt::format("[{}]", out), "[a ]");
  EXPECT_TRUE(printer.idle());
  EXPECT_EQ(doc.make_printer()->print(root, {}).text(), "a ");
}

TEST(PrintLayoutLines, Table) {
  struct Case {
    const char* name;
    std::function<CommandRef<>(Build&)> build;
    PrinterConfig config;
    std::string expected;
  };
  const Case cases[] = {
      {"soft line in break mode is a line break",
       [](Build& b) { return b.n({b.t("a  "), b.doc.soft_line(), b.t("b")}); }, width(80), "a\n    b"},
      {"soft line flat is nothing", [](Build& b) { return b.g({b.t("a"), b.doc.soft_line(), b.t("b")}); }, width(80),
       "ab"},
      {"hard line in a flat group breaks",
       [](Build& b) {
         return b.g({b.t("a"), b.doc.hard_line_no_propagation(), b.t("b"), b.g({b.t("c"), b.doc.line(), b.t("d")})});
       },
       width(3), "a\nbc\nd"},
      {"raw line without root goes to column 0", [](Build& b) { return b.n({b.t("a"), b.doc.raw_line(), b.t("b")}); },
       width(80), "a\nb"},
      {"deferred contents print before the break, in order",
       [](Build& b) {
         auto& d = b.doc;
         return b.cat({b.t("x"), d.defer_to_line_end(b.t(" 1")), d.defer_to_line_end(b.t(" 2")), d.hard_line(),
                       b.t("y")});
       },
       width(80), "x 1 2\ny"},
      {"deferred contents at the end of the document",
       [](Build& b) { return b.cat({b.t("x"), b.doc.defer_to_line_end(b.t(" 1"))}); }, width(80), "x 1"},
      {"flush without deferred prints nothing",
       [](Build& b) { return b.cat({b.t("x"), b.doc.flush_deferred(), b.t("y")}); }, width(80), "xy"},
      {"flush with deferred breaks after it",
       [](Build& b) { return b.cat({b.t("x"), b.doc.defer_to_line_end(b.t(" 1")), b.doc.flush_deferred(), b.t("y")}); },
       width(80), "x 1\ny"},
      {"choose by mode of an unrecorded group follows the item",
       [](Build& b) {
         return b.g({b.doc.choose_by_mode(b.t("B"), b.t("F"), StringID("later")), b.doc.line(), b.t("long")});
       },
       width(3), "B\nlong"},
      {"nest by mode with negate indents under a flat group",
       [](Build& b) {
         const StringID g("g");
         auto& d = b.doc;
         return b.cat({d.group(b.t("ok"), {.id = g}), d.nest_by_mode(b.cat({d.hard_line(), b.t("x")}), g, true)});
       },
       width(80), "ok\n    x"},
      {"nest by mode indents under a broken group",
       [](Build& b) {
         const StringID g("g");
         auto& d = b.doc;
         return b.cat({d.group(b.cat({b.t("long"), d.line(), b.t("text")}), {.id = g}),
                       d.nest_by_mode(b.cat({d.hard_line(), b.t("x")}), g)});
       },
       width(5), "long\ntext\n    x"},
      {"fill of two letters fits", [](Build& b) { return b.doc.fill({b.t("a"), b.doc.line(), b.t("b")}); }, width(3),
       "a b"},
      {"fill of two letters breaks", [](Build& b) { return b.doc.fill({b.t("a"), b.doc.line(), b.t("b")}); }, width(2),
       "a\nb"},
      {"fill content too long alone breaks inside",
       [](Build& b) {
         return b.doc.fill({b.g({b.t("aaa"), b.doc.line(), b.t("bbb")}), b.doc.line(), b.t("c")});
       },
       width(4), "aaa\nbbb\nc"},
      {"wide characters count two columns",
       [](Build& b) { return b.g({b.t("\xe4\xb8\xad\xe4\xb8\xad"), b.doc.line(), b.t("x")}); }, width(5),
       "\xe4\xb8\xad\xe4\xb8\xad\nx"},
      {"trim removes blanks before it", [](Build& b) { return b.cat({b.t("a \t"), b.doc.trim(), b.t("b")}); },
       width(80), "ab"},
      {"label prints its contents", [](Build& b) { return b.doc.label(StringID("l"), b.t("x")); }, width(80), "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doc doc;
    Build b{doc};
    EXPECT_EQ(layout(c.build(b), c.config), c.expected);
  }
}

TEST(PrintLayoutGroups, Table) {
  struct Case {
    const char* name;
    std::function<CommandRef<>(Build&)> build;
    PrinterConfig config;
    PrintStart start;
    std::string expected;
  };
  const Case cases[] = {
      {"a group inside a flat group stays flat",
       [](Build& b) {
         const StringID inner("inner");
         auto& d = b.doc;
         return b.g({b.t("a"), d.group(b.cat({d.line(), b.t("b")}), {.id = inner}), d.choose_by_mode(b.t("B"), b.t("F"), inner)});
       },
       width(4), {}, "a bF"},
      {"a forced group in a flat parent breaks with its contents, not its last state",
       [](Build& b) {
         // The parent has states, so the pre-pass leaves it unmarked; it is
         // measured with the forced group's last state and laid out flat.
         auto& d = b.doc;
         const auto forced = d.group({b.cat({b.t("x"), d.line(), b.t("y")}), b.t("LAST")}, {.should_break = true});
         return d.group({forced, b.t("alternative")});
       },
       width(80), {}, "x\ny"},
      {"past the width every group breaks; states take the last",
       [](Build& b) { return b.doc.group({b.t("a"), b.t("b")}); }, width(4), {.column = 10}, "b"},
      {"line width 0 breaks every group",
       [](Build& b) { return b.g({b.t("a"), b.doc.line(), b.t("b")}); }, width(0), {}, "a\nb"},
      {"text ending exactly at the width fits", [](Build& b) { return b.g({b.t("abc"), b.doc.line(), b.t("d")}); },
       width(5), {}, "abc d"},
      {"one column more breaks", [](Build& b) { return b.g({b.t("abcd"), b.doc.line(), b.t("e")}); }, width(5), {},
       "abcd\ne"},
      {"what follows the group counts", [](Build& b) { return b.cat({b.g({b.t("a"), b.doc.line(), b.t("b")}), b.t("cc")}); },
       width(4), {}, "a\nbcc"},
      {"the first group of a name decides it",
       [](Build& b) {
         const StringID g("g");
         auto& d = b.doc;
         return b.cat({d.group(b.cat({b.t("aaaaaa"), d.line(), b.t("b")}), {.id = g}), d.hard_line(),
                       d.group(b.t("c"), {.id = g}), d.choose_by_mode(b.t("B"), b.t("F"), g)});
       },
       width(5), {}, "aaaaaa\nb\ncB"},
      {"break_with follows a broken group",
       [](Build& b) {
         const StringID g("g");
         auto& d = b.doc;
         return b.cat({d.group(b.cat({b.t("aaaaaa"), d.line(), b.t("b")}), {.id = g}), d.hard_line(),
                       d.group(b.cat({b.t("c"), d.line(), b.t("d")}), {.break_with = g})});
       },
       width(5), {}, "aaaaaa\nb\nc\nd"},
      {"break_with naming a later group has no effect",
       [](Build& b) {
         const StringID g("g");
         auto& d = b.doc;
         return b.cat({d.group(b.cat({b.t("c"), d.line(), b.t("d")}), {.break_with = g}), d.hard_line(),
                       d.group(b.cat({b.t("aaaaaa"), d.line(), b.t("b")}), {.id = g})});
       },
       width(5), {}, "c d\naaaaaa\nb"},
      {"a pending deferred item makes a flush fail the measurement",
       [](Build& b) {
         auto& d = b.doc;
         return b.cat({d.defer_to_line_end(b.t("!")), b.g({b.t("a"), d.flush_deferred(), d.line(), b.t("b")})});
       },
       width(80), {}, "a!\n\nb"},
      {"a hard line in flat mode makes the next group measure again",
       [](Build& b) {
         auto& d = b.doc;
         return b.g({b.t("x"), d.hard_line_no_propagation(), b.t("yyyy"),
                     b.g({b.t("zz"), d.line(), b.t("w")})});
       },
       width(6), {}, "x\nyyyyzz\nw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doc doc;
    Build b{doc};
    EXPECT_EQ(layout(c.build(b), c.config, c.start), c.expected);
  }
}

TEST(PrintLayoutTrim, PieceLists) {
  Doc doc;
  std::pmr::vector<const Command*> pieces;
  const auto piece = [&](const CommandRef<>& ref) { return &doc.get(ref.handle()); };
  // x, two spaces, a tab: only x stays.
  pieces = {piece(doc.text("x")), piece(doc.two_spaces()), piece(doc.tab())};
  EXPECT_EQ(trim_trailing_blanks(pieces, doc), 2U);  // a tab has no display width
  ASSERT_EQ(pieces.size(), 1U);
  EXPECT_EQ(text_of(*pieces[0]), "x");
  // One piece "x  ": replaced by a new text.
  const auto blank_tail = doc.text("x  ");
  pieces = {piece(blank_tail)};
  const auto before = doc.data().commands.size();
  EXPECT_EQ(trim_trailing_blanks(pieces, doc), 2U);
  ASSERT_EQ(pieces.size(), 1U);
  EXPECT_EQ(text_of(*pieces[0]), "x");
  EXPECT_NE(pieces[0], piece(blank_tail));
  EXPECT_EQ(doc.data().commands.size(), before + 1);
  // A line break is never crossed.
  pieces = {piece(doc.text("a\n")), piece(doc.two_spaces())};
  EXPECT_EQ(trim_trailing_blanks(pieces, doc), 2U);
  ASSERT_EQ(pieces.size(), 1U);
  EXPECT_EQ(text_of(*pieces[0]), "a\n");
  // Markers survive at the end.
  pieces = {piece(doc.text("y")), piece(doc.space()), piece(doc.marker()), piece(doc.space())};
  EXPECT_EQ(trim_trailing_blanks(pieces, doc), 2U);
  ASSERT_EQ(pieces.size(), 2U);
  EXPECT_EQ(text_of(*pieces[0]), "y");
  EXPECT_TRUE(std::holds_alternative<Marker>(*pieces[1]));
  // Nothing to trim: unchanged.
  pieces = {piece(doc.text("z"))};
  EXPECT_EQ(trim_trailing_blanks(pieces, doc), 0U);
  EXPECT_EQ(pieces.size(), 1U);
}

}  // namespace
