// Builders: wrappers, groups, fills, alignment to a column, labels, copies,
// texts and spans.
#include <string>
#include <vector>

#include <gsl/narrow>
#include <gtest/gtest.h>

#include "pprinter/doc.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;
using vorlan::StringID;

struct Abc {
  Doc doc;
  CommandRef<> a = doc.text("a");
  CommandRef<> b = doc.text("b");
  CommandRef<> c = doc.text("c");
};

TEST(PrintDocBuilders, GroupOverLists) {
  Abc t;
  Doc& doc = t.doc;
  // Zero items: a plain group of the predefined empty span.
  const auto none = doc.group(std::span<const CommandRef<>>{}).cast<Group>();
  EXPECT_EQ(none.value().contents, predefined_handle(300));
  EXPECT_FALSE(none.value().has_states);
  // One item: a plain group of it.
  const auto one = doc.group({t.a}).cast<Group>();
  EXPECT_EQ(one.contents(), t.a);
  EXPECT_EQ(one.value().states, t.a.handle());
  EXPECT_FALSE(one.states().has_value());
  // Two: the first is the contents, both are states.
  const auto two = doc.group({t.a, t.b}).cast<Group>();
  EXPECT_EQ(two.contents(), t.a);
  EXPECT_EQ(handles_of(*two.states()), handles_of({t.a, t.b}));
  // Reversed: contents c, states c, b, a.
  const auto reversed = doc.group({t.a, t.b, t.c}, {}, true).cast<Group>();
  EXPECT_EQ(reversed.contents(), t.c);
  EXPECT_EQ(handles_of(*reversed.states()), handles_of({t.c, t.b, t.a}));
  // The same through bare handles.
  const std::vector<CommandHandle> handles{t.a.handle(), t.b.handle(), t.c.handle()};
  const auto by_handles = doc.group(std::span<const CommandHandle>(handles), {}, true).cast<Group>();
  EXPECT_EQ(handles_of(*by_handles.states()), handles_of({t.c, t.b, t.a}));
  EXPECT_EQ(doc.group(std::span<const CommandHandle>(handles).first(1)).cast<Group>().contents(), t.a);
}

TEST(PrintDocBuilders, GroupOfAStatesSpan) {
  Abc t;
  Doc& doc = t.doc;
  const auto empty = doc.group(doc.concat(std::span<const CommandHandle>{})).cast<Group>();
  EXPECT_EQ(empty.value().contents, predefined_handle(300));
  EXPECT_EQ(empty.value().states, predefined_handle(300));
  const auto single = doc.concat({t.b});
  const auto one = doc.group(single).cast<Group>();
  EXPECT_EQ(one.contents(), t.b);  // the span itself is not referred to
  EXPECT_FALSE(one.value().has_states);
  const auto pair = doc.concat({t.a, t.c});
  const auto two = doc.group(pair).cast<Group>();
  EXPECT_EQ(two.contents(), t.a);
  EXPECT_EQ(two.value().states, pair.handle());
  // A plain group of a concatenation goes through the untyped reference.
  const auto plain = doc.group(pair.untyped()).cast<Group>();
  EXPECT_EQ(plain.value().contents, pair.handle());
  EXPECT_FALSE(plain.value().has_states);
}

TEST(PrintDocBuilders, GroupOptions) {
  Abc t;
  Doc& doc = t.doc;
  const auto named_empty = doc.group(t.a, {.id = StringID("")}).cast<Group>();
  const auto unnamed = doc.group(t.a).cast<Group>();
  EXPECT_EQ(named_empty.value().id, unnamed.value().id);
  EXPECT_FALSE(named_empty.id().has_value());
  EXPECT_EQ(unnamed.should_break(), 0);
  EXPECT_EQ(doc.group(t.a, {.should_break = true}).cast<Group>().should_break(), 1);
}

TEST(PrintDocBuilders, AlignToColumn) {
  Abc t;
  Doc& doc = t.doc;
  const auto x = t.a;
  // Column 10, tab width 4: to_root(indent(indent(align_spaces(2, x)))).
  const auto ten = doc.align_to_column(x, 10, 4).cast<Align>();
  EXPECT_EQ(ten.value().n, Align::to_root);
  EXPECT_EQ(ten.value().unit, AlignUnit::Spaces);
  const auto outer_nest = ten.contents().cast<Nest>();
  const auto inner_nest = outer_nest.contents().cast<Nest>();
  const auto spaces = inner_nest.contents().cast<Align>();
  EXPECT_EQ(std::get<SpacesAmount>(spaces.amount()).n, 2);
  EXPECT_EQ(spaces.contents(), x);
  // Column 8: no spaces.
  const auto eight = doc.align_to_column(x, 8, 4).cast<Align>();
  EXPECT_EQ(eight.contents().cast<Nest>().contents().cast<Nest>().contents(), x);
  // Column 0 (and anything not positive as int32): x itself, unchecked.
  Doc other;
  EXPECT_EQ(other.align_to_column(x, 0, 4), x);
  EXPECT_EQ(other.align_to_column(x, 0x8000'0000U, 4), x);
  // Tab width 0 is taken as 1: three levels for column 3.
  const auto zero = doc.align_to_column(x, 3, 0).cast<Align>();
  EXPECT_EQ(zero.contents().cast<Nest>().contents().cast<Nest>().contents().cast<Nest>().contents(), x);
}

TEST(PrintDocBuilders, AlignToColumnRefusesAHugeTabWidthBeforeBuilding) {
  Abc t;
  const auto before = t.doc.data().commands.size();
  EXPECT_THROW(static_cast<void>(t.doc.align_to_column(t.a, 10, std::size_t{1} << 31)), gsl::narrowing_error);
  EXPECT_EQ(t.doc.data().commands.size(), before);
  EXPECT_NO_THROW(static_cast<void>(t.doc.align_to_column(t.a, 10, 0x7fff'ffff)));
}

TEST(PrintDocBuilders, WrappersStoreTheirFields) {
  Abc t;
  Doc& doc = t.doc;
  EXPECT_EQ(doc.to_root(t.a).cast<Align>().value().n, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(doc.set_root(t.a).cast<SetRoot>().contents(), t.a);
  EXPECT_EQ(doc.defer_to_line_end(t.a).cast<DeferToLineEnd>().contents(), t.a);
  EXPECT_EQ(doc.fill({t.a, doc.line(), t.b}).cast<Fill>().parts().size(), 3U);
  const auto reversed = doc.fill({t.a, t.b}, true).cast<Fill>();
  EXPECT_EQ(handles_of(reversed.parts()), handles_of({t.b, t.a}));
}

TEST(PrintDocBuilders, KeepLabelKeepsTheLabelOutermost) {
  Abc t;
  Doc& doc = t.doc;
  const auto wrap = [&](const CommandRef<>& inner) { return doc.indent(inner); };
  const auto plain = doc.keep_label(t.a, wrap);
  EXPECT_EQ(plain.cast<Nest>().contents(), t.a);
  const auto labelled = doc.label(StringID("decl"), t.b);
  const auto kept = doc.keep_label(labelled, wrap).cast<Label>();
  EXPECT_NE(kept.handle(), labelled.handle());
  EXPECT_EQ(kept.label(), StringID("decl"));
  EXPECT_EQ(kept.contents().cast<Nest>().contents(), t.b);
  EXPECT_EQ(labelled.cast<Label>().contents(), t.b);  // untouched
}

TEST(PrintDocBuilders, CopySharesChildren) {
  Abc t;
  Doc& doc = t.doc;
  const auto group = doc.group(t.a, {.id = StringID("g")});
  const auto copy = doc.copy(group).cast<Group>();
  EXPECT_NE(copy.handle(), group.handle());
  EXPECT_EQ(copy.contents(), t.a);
  EXPECT_EQ(copy.id(), StringID("g"));
  const auto text_copy = doc.copy(doc.text("abc")).cast<Text>();
  EXPECT_EQ(text_copy.text(), "abc");
  const auto line_copy = doc.copy(doc.hard_line());
  EXPECT_FALSE(line_copy.handle().is_predefined());
  EXPECT_TRUE(line_copy.cast<Line>().propagates());
  const auto span = doc.concat({t.a, t.b, t.c, t.a, t.b, t.c, t.a});
  EXPECT_EQ(handles_of(doc.copy(span).cast<CommandSpan>()), handles_of(span));
}

TEST(PrintDocTexts, TextCopiesStaticTextRefers) {
  Doc doc;
  std::string source = "twenty characters ok";
  const auto copied = doc.text_ref(source);
  source[0] = 'X';
  EXPECT_EQ(copied.text(), "twenty characters ok");
  static constexpr std::string_view literal = "keyword";
  const auto referred = doc.static_text_ref(literal);
  EXPECT_EQ(referred.text().data(), literal.data());
  EXPECT_EQ(referred.width(), 7U);
}

TEST(PrintDocTexts, MultilineText) {
  Doc doc;
  const auto span = doc.multiline_text("a\r\nb\n").cast<CommandSpan>();
  ASSERT_EQ(span.size(), 5U);
  EXPECT_EQ(span[0].cast<Text>().text(), "a");
  EXPECT_EQ(span[1].handle(), predefined_handle(293));
  EXPECT_EQ(span[2].cast<Text>().text(), "b");
  EXPECT_EQ(span[3].handle(), predefined_handle(293));
  EXPECT_EQ(span[4].cast<Text>().text(), "");
  EXPECT_EQ(doc.multiline_text("").handle(), predefined_handle(300));
  const auto one = doc.multiline_text("single").cast<CommandSpan>();
  ASSERT_EQ(one.size(), 1U);
  EXPECT_EQ(one[0].cast<Text>().text(), "single");
  EXPECT_EQ(doc.multiline_text("\n").cast<CommandSpan>().size(), 3U);
}

TEST(PrintDocSpans, Concat) {
  Doc doc;
  std::vector<CommandRef<>> items;
  for (int i = 0; i < 7; ++i) items.push_back(doc.text(std::to_string(i)));
  EXPECT_EQ(doc.concat(std::span<const CommandRef<>>{}).handle(), predefined_handle(300));
  const auto six = doc.concat(std::span(items).first(6));
  EXPECT_TRUE(six.holds<SmallSpan>());
  EXPECT_EQ(six.size(), 6U);
  const auto seven = doc.concat(items);
  EXPECT_TRUE(seven.holds<LargeSpan>());
  EXPECT_EQ(seven.size(), 7U);
  EXPECT_EQ(seven.cast<LargeSpan>().value().handles.capacity(), 7U);
  const auto reversed = doc.concat({items[0], items[1], items[2]}, true);
  EXPECT_EQ(handles_of(reversed), handles_of({items[2], items[1], items[0]}));
  const std::vector<CommandHandle> handles{items[3].handle(), items[4].handle()};
  EXPECT_EQ(handles_of(doc.concat(handles, true)), handles_of({items[4], items[3]}));
  // Empty concatenations never look at the document.
  Doc other;
  EXPECT_EQ(other.concat(std::span<const CommandHandle>{}).handle(), predefined_handle(300));
}

TEST(PrintDocSpans, BuildSpanReusesItsHeapSpan) {
  Doc doc;
  const auto x = doc.text("x");
  const auto nothing = doc.build_span([](auto&) {});
  EXPECT_EQ(nothing.handle(), predefined_handle(300));
  auto& heap_list = doc.data().free_lists[alternative_index<LargeSpan>].handles;
  ASSERT_EQ(heap_list.size(), 1U);
  const CommandHandle heap = heap_list.back();

  const auto three = doc.build_span([&](auto& v) {
    v.push_back(x.handle());
    v.push_back(doc.space().handle());
    v.push_back(x.handle());
  });
  EXPECT_TRUE(three.holds<SmallSpan>());
  ASSERT_EQ(heap_list.size(), 1U);
  EXPECT_EQ(heap_list.back(), heap);

  const auto seven = doc.build_span(
      [&](auto& v) {
        for (int i = 0; i < 7; ++i) v.push_back(doc.text(std::to_string(i)).handle());
      },
      true);
  EXPECT_EQ(seven.handle(), heap);  // the heap span it filled
  EXPECT_TRUE(heap_list.empty());
  EXPECT_EQ(seven[0].cast<Text>().text(), "6");
  EXPECT_EQ(seven[6].cast<Text>().text(), "0");
}

TEST(PrintDocSpans, BuildSpanGivesItsHeapSpanBackWhenTheCallbackThrows) {
  Doc doc;
  EXPECT_THROW(doc.build_span([](auto&) { throw std::runtime_error("stop"); }), std::runtime_error);
  EXPECT_EQ(doc.data().free_lists[alternative_index<LargeSpan>].handles.size(), 1U);
}

TEST(PrintDocSpans, Intersperse) {
  Abc t;
  Doc& doc = t.doc;
  const auto s = doc.line();
  struct Case {
    std::vector<CommandRef<>> items;
    bool trailing;
    std::vector<CommandHandle> expected;
  };
  const Case cases[] = {
      {{t.a, t.b, t.c}, false, handles_of({t.a, s, t.b, s, t.c})},
      {{t.a, t.b, t.c}, true, handles_of({t.a, s, t.b, s, t.c, s})},
      {{t.a}, false, handles_of({t.a})},
      {{t.a}, true, handles_of({t.a, s})},
      {{t.a, t.b, t.c, t.a}, false, handles_of({t.a, s, t.b, s, t.c, s, t.a})},
      {{t.a, t.b, t.c, t.a, t.b, t.c, t.a}, true,
       handles_of({t.a, s, t.b, s, t.c, s, t.a, s, t.b, s, t.c, s, t.a, s})},
  };
  for (const auto& c : cases) {
    auto span = doc.concat(c.items);
    EXPECT_EQ(handles_of(doc.intersperse(std::move(span), s, c.trailing)), c.expected);
  }
  // The empty span comes back unchanged, unchecked.
  Doc other;
  EXPECT_EQ(other.intersperse(doc.concat(std::span<const CommandHandle>{}), s).handle(), predefined_handle(300));
}

TEST(PrintDocSpans, IntersperseMovesAGrownInlineSpanToTheHeap) {
  Abc t;
  Doc& doc = t.doc;
  auto span = doc.concat({t.a, t.b, t.c, t.a});
  const CommandHandle inline_handle = span.handle();
  const auto result = doc.intersperse(std::move(span), doc.line());
  EXPECT_NE(result.handle(), inline_handle);
  EXPECT_TRUE(result.holds<LargeSpan>());
  EXPECT_EQ(result.size(), 7U);
  const auto& inline_list = doc.data().free_lists[alternative_index<SmallSpan>].handles;
  ASSERT_EQ(inline_list.size(), 1U);
  EXPECT_EQ(inline_list.back(), inline_handle);
  EXPECT_EQ(std::get<SmallSpan>(doc.get(inline_handle)).count, 0);
}

TEST(PrintDocSpans, FillAppend) {
  Abc t;
  Doc& doc = t.doc;
  const auto l = doc.line();
  // A fill with four inline parts and two items: in place.
  const auto four = doc.fill({t.a, l, t.b, l});
  const auto six = doc.fill_append(four, {t.c, l});
  EXPECT_EQ(six.handle(), four.handle());
  EXPECT_EQ(handles_of(six.cast<Fill>().parts()), handles_of({t.a, l, t.b, l, t.c, l}));
  // Three items: a heap span of seven; the new fill takes the old fill's handle.
  const auto base = doc.fill({t.a, l, t.b, l});
  const CommandHandle old_parts = base.cast<Fill>().value().parts;
  const auto seven = doc.fill_append(base, {t.c, l, t.a});
  EXPECT_EQ(seven.handle(), base.handle());
  const auto parts = seven.cast<Fill>().parts();
  EXPECT_TRUE(parts.holds<LargeSpan>());
  EXPECT_EQ(handles_of(parts), handles_of({t.a, l, t.b, l, t.c, l, t.a}));
  EXPECT_EQ(doc.data().free_lists[alternative_index<SmallSpan>].handles.back(), old_parts);
  // A heap fill grows in place.
  const auto eight = doc.fill_append(seven, {l}, false);
  EXPECT_EQ(eight.handle(), seven.handle());
  EXPECT_EQ(eight.cast<Fill>().parts().size(), 8U);
  // No items: the base itself.
  EXPECT_EQ(doc.fill_append(eight, std::span<const CommandHandle>{}), eight);
  // A fill with empty parts: a new fill, the base unchanged.
  const auto empty_fill = doc.fill(std::span<const CommandHandle>{});
  const auto from_empty = doc.fill_append(empty_fill, {t.a, t.b}, true);
  EXPECT_NE(from_empty.handle(), empty_fill.handle());
  EXPECT_EQ(handles_of(from_empty.cast<Fill>().parts()), handles_of({t.b, t.a}));
  EXPECT_EQ(empty_fill.cast<Fill>().parts().handle(), predefined_handle(300));
  // Not a fill: base first, items after (reversed with `reverse`).
  const auto x_y_z = doc.fill_append(t.a, {t.b, t.c}, true);
  EXPECT_EQ(handles_of(x_y_z.cast<Fill>().parts()), handles_of({t.a, t.c, t.b}));
  const auto from_span = doc.fill_append(doc.empty_span(), {t.b, t.c});
  EXPECT_EQ(handles_of(from_span.cast<Fill>().parts()), handles_of({t.b, t.c}));
  const auto nothing = doc.fill_append(doc.empty_span(), std::span<const CommandHandle>{});
  const auto nothing_parts = nothing.cast<Fill>().parts();
  EXPECT_FALSE(nothing_parts.handle().is_predefined());
  EXPECT_EQ(nothing_parts.size(), 0U);
  const auto long_base = doc.fill_append(t.a, {t.b, t.c, t.a, t.b, t.c, t.a});
  EXPECT_TRUE(long_base.cast<Fill>().parts().holds<LargeSpan>());
}

TEST(PrintDocSpans, WhilePrintingAppendsReserveFreeListRoom) {
  Doc doc;
  doc.data().printing = true;
  const auto x = doc.text("x");
  const std::size_t expected[] = {1, 2, 4, 4, 8};
  for (const std::size_t capacity : expected) {
    static_cast<void>(doc.indent(x));
    EXPECT_GE(doc.data().free_lists[alternative_index<Nest>].handles.capacity(), capacity);
  }
  EXPECT_EQ(doc.data().free_lists[alternative_index<Nest>].printing_count, 5U);
  doc.data().printing = false;
}

}  // namespace
