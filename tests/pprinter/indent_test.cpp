// Indentation records: levels, alignments, dedents, roots and the pool.
#include <string>

#include <gtest/gtest.h>

#include "pprinter/indent.hpp"
#include "pprinter/print.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;
using Kind = IndentPart::Kind;

std::string text(const Indent& indent) {
  std::pmr::vector<const Command*> pieces;
  indent.append_pieces(pieces);
  std::string out;
  for (const Command* piece : pieces) out += text_of(*piece);
  return out;
}

const IndentStyle spaces4{4, true};
const IndentStyle tabs4{4, false};

struct Pool {
  PoolResource resource;
  IndentPool pool{&resource};
};

TEST(PrintLayoutIndent, LevelsAndAlignments) {
  Pool p;
  auto& pool = p.pool;
  const Indent empty = pool.empty();
  struct Case {
    const char* name;
    Indent indent;
    std::string text;
    std::uint64_t width;
  };
  const Indent one_space_level = pool.generate_indent(empty, {.kind = Kind::Level}, spaces4);
  const Indent aligned2_tabs = pool.generate_indent(empty, {.kind = Kind::Spaces, .n = 2}, tabs4);
  const Indent aligned2_spaces = pool.generate_indent(empty, {.kind = Kind::Spaces, .n = 2}, spaces4);
  const Indent tab_level = pool.generate_indent(empty, {.kind = Kind::Level}, tabs4);
  Doc doc;
  const auto dashes = doc.text_ref("-->");
  const Case cases[] = {
      {"one level, spaces", one_space_level, "    ", 4},
      {"two levels, spaces", pool.generate_indent(one_space_level, {.kind = Kind::Level}, spaces4), "        ", 8},
      {"one level, tabs", tab_level, "\t", 4},
      {"a level after 2 spaces, tabs", pool.generate_indent(aligned2_tabs, {.kind = Kind::Level}, tabs4), "  \t", 4},
      {"a level after 2 spaces, spaces", pool.generate_indent(aligned2_spaces, {.kind = Kind::Level}, spaces4),
       "    ", 4},
      {"6 spaces from 0 with tabs", pool.generate_indent(empty, {.kind = Kind::Spaces, .n = 6}, tabs4), "\t  ", 6},
      {"3 spaces from 4 with tabs", pool.generate_indent(tab_level, {.kind = Kind::Spaces, .n = 3}, tabs4), "\t   ",
       7},
      {"two tab levels", pool.generate_indent(empty, {.kind = Kind::Tabs, .n = 2}, tabs4), "\t\t", 8},
      {"a text at width 4",
       pool.generate_indent(tab_level, {.kind = Kind::Text, .text = &doc.get(dashes.handle())}, tabs4), "\t-->", 7},
      {"start at two levels, spaces", pool.start(2, spaces4), "        ", 8},
      {"start at two levels, tabs", pool.start(2, tabs4), "\t\t", 8},
      {"start at level 0", pool.start(0, tabs4), "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text(c.indent), c.text);
    EXPECT_EQ(c.indent.width(), c.width);
  }
}

TEST(PrintLayoutIndent, DedentsRestoreThePartBefore) {
  Pool p;
  auto& pool = p.pool;
  const Indent empty = pool.empty();
  const Indent one = pool.generate_indent(empty, {.kind = Kind::Level}, spaces4);
  const Indent aligned = pool.generate_indent(one, {.kind = Kind::Spaces, .n = 3}, spaces4);
  const Indent two = pool.generate_indent(aligned, {.kind = Kind::Level}, spaces4);
  EXPECT_EQ(two.width(), 8U);
  EXPECT_EQ(two.last_width(), 1U);  // from 7 up to the next stop
  const Indent back = pool.dedent(two);
  EXPECT_TRUE(back.is(aligned));
  EXPECT_EQ(back.width(), 7U);
  EXPECT_EQ(back.last_count(), 3U);
  EXPECT_EQ(back.last_width(), 3U);
  EXPECT_TRUE(pool.dedent(pool.dedent(back)).is(empty));
  // Without parts the indentation stays as it is (also a run's start).
  EXPECT_TRUE(pool.dedent(empty).is(empty));
  const Indent start = pool.start(2, spaces4);
  EXPECT_TRUE(pool.dedent(start).is(start));
  EXPECT_EQ(text(pool.dedent(pool.generate_indent(start, {.kind = Kind::Level}, spaces4))), std::string(8, ' '));
}

TEST(PrintLayoutIndent, AlignAmounts) {
  Pool p;
  auto& pool = p.pool;
  const Indent empty = pool.empty();
  const Indent one = pool.generate_indent(empty, {.kind = Kind::Level}, spaces4);
  const Indent two = pool.generate_indent(one, {.kind = Kind::Level}, spaces4);
  const auto align = [](std::int32_t n, AlignUnit unit = AlignUnit::Spaces) {
    return Align{.n = n, .text = {}, .unit = unit, .contents = {}};
  };
  EXPECT_TRUE(pool.make_align(two, align(0), nullptr, spaces4).is(two));
  EXPECT_TRUE(pool.make_align(two, align(-1), nullptr, spaces4).is(one));
  EXPECT_TRUE(pool.make_align(two, align(-5), nullptr, spaces4).is(one));
  EXPECT_EQ(pool.make_align(two, align(2, AlignUnit::Tabs), nullptr, spaces4).width(), 16U);
  // To the root: without a root, the empty indentation (not the run's start).
  const Indent start = pool.start(1, spaces4);
  const Indent no_root = pool.make_align(pool.generate_indent(start, {.kind = Kind::Level}, spaces4),
                                         align(Align::to_root), nullptr, spaces4);
  EXPECT_EQ(no_root.width(), 0U);
  EXPECT_EQ(text(no_root), "");
  // With a root: the marked indentation.
  const Indent marked = pool.mark_root(one);
  EXPECT_EQ(marked.width(), 4U);
  EXPECT_TRUE(marked.has_root());
  const Indent deeper = pool.generate_indent(pool.generate_indent(marked, {.kind = Kind::Level}, spaces4),
                                             {.kind = Kind::Level}, spaces4);
  const Indent at_root = pool.make_align(deeper, align(Align::to_root), nullptr, spaces4);
  EXPECT_TRUE(at_root.is(one));
  // A dedent across the root mark keeps the root.
  const Indent across = pool.dedent(pool.dedent(pool.dedent(deeper)));
  EXPECT_EQ(across.width(), 0U);
  EXPECT_TRUE(across.has_root());
  EXPECT_TRUE(across.root().is(one));
}

TEST(PrintLayoutIndent, RecordsAreRecycledWithoutRecursion) {
  Pool p;
  auto& pool = p.pool;
  {
    Indent current = pool.empty();
    for (int i = 0; i < 100'000; ++i) current = pool.generate_indent(current, {.kind = Kind::Level}, tabs4);
    EXPECT_EQ(current.width(), 400'000U);
    EXPECT_EQ(current.piece_count(), 100'000U);
    EXPECT_EQ(pool.live_records(), 100'001U);
  }  // the chain is released here, iteratively
  EXPECT_EQ(pool.live_records(), 0U);
  const std::size_t made = pool.made_records();
  { const Indent again = pool.generate_indent(pool.empty(), {.kind = Kind::Level}, tabs4); }
  EXPECT_EQ(pool.made_records(), made);
}

TEST(PrintLayoutIndent, NegativeCountsAreContractFailures) {
  Pool p;
  const Indent empty = p.pool.empty();
  EXPECT_EXIT(static_cast<void>(p.pool.generate_indent(empty, {.kind = Kind::Spaces, .n = -1}, spaces4)),
              ::testing::ExitedWithCode(1), "part.n >= 0");
  EXPECT_EXIT(static_cast<void>(p.pool.generate_indent(empty, {.kind = Kind::Tabs, .n = -1}, spaces4)),
              ::testing::ExitedWithCode(1), "part.n >= 0");
}

TEST(PrintLayoutIndent, ThroughThePrinter) {
  Doc doc;
  const auto line_then = [&](const char* s) { return doc.concat({doc.hard_line(), doc.text(s)}).untyped(); };
  // Indent, Indent, Dedent: one level; Indent, Indent, Dedent, Dedent: none.
  const auto one = doc.indent(doc.indent(doc.dedent(line_then("x"))));
  const auto none = doc.indent(doc.indent(doc.dedent(doc.dedent(line_then("y")))));
  // A three-character text alignment at width 4, written after each break.
  const auto by_text = doc.indent(doc.align_text(doc.static_text_ref("-->"),
                                                 doc.concat({line_then("a"), line_then("b")}).untyped()));
  Printer printer;
  EXPECT_EQ(printer.print(doc.concat({doc.text("."), one, none}), {}).text(), ".\n    x\ny");
  EXPECT_EQ(printer.print(by_text, {}).text(), "\n    -->a\n    -->b");
  // A tab width of 0 is taken as 1.
  EXPECT_EQ(printer.print(doc.indent(doc.indent(line_then("z"))), {.tab_width = 0}).text(), "\n  z");
  EXPECT_EQ(printer.print(doc.align_spaces(3, line_then("w")), {.tab_width = 0, .use_spaces = false}).text(),
            "\n\t\t\tw");
}

}  // namespace
