// The command store: handles, the predefined table, typed references,
// recycling, clearing and the store's limit.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "pprinter/doc.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;
using vorlan::StringID;

TEST(PrintDocHandles, ValidityInAFreshDocument) {
  Doc doc;
  struct Case {
    std::uint32_t raw;
    bool valid;
  };
  const Case cases[] = {
      {0x0000'0000U, false}, {0x0000'0001U, false}, {0x7fff'ffffU, false}, {0x8000'0000U, true},
      {0x8000'012CU, true},  {0x8000'012DU, false}, {0xffff'ffffU, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(doc.is_valid(CommandHandle(c.raw)), c.valid);
    EXPECT_EQ(doc.try_get(CommandHandle(c.raw)) != nullptr, c.valid);
    EXPECT_EQ(CommandHandle(c.raw).try_resolve(doc).has_value(), c.valid);
  }
}

TEST(PrintDocHandles, ConstructionKeepsTheLowBitsAndTheFlag) {
  EXPECT_EQ(CommandHandle(5, true).raw(), 0x8000'0005U);
  EXPECT_EQ(CommandHandle(0x8000'0005U, false).raw(), 5U);
  EXPECT_TRUE(CommandHandle(0x8000'0000U).is_predefined());
  EXPECT_EQ(CommandHandle(0x8000'012CU).index(), 300U);
}

TEST(PrintDocHandles, RuntimeHandlesAreIndicesInTheStore) {
  Doc doc;
  const auto a = doc.text("a");
  const auto b = doc.text("b");
  EXPECT_EQ(a.handle(), CommandHandle(0, false));
  EXPECT_EQ(b.handle(), CommandHandle(1, false));
  EXPECT_TRUE(doc.is_valid(CommandHandle(1, false)));
  EXPECT_FALSE(doc.is_valid(CommandHandle(2, false)));
}

TEST(PrintDocHandles, PredefinedHandlesWorkInEveryDocument) {
  Doc first;
  Doc second;
  const auto space = first.space();
  EXPECT_TRUE(second.is_valid(space.handle()));
  EXPECT_EQ(&second.get(space.handle()), &first.get(space.handle()));
  const auto resolved = space.handle().resolve(second);
  EXPECT_EQ(resolved.cast<StaticAsciiText>().text(), " ");
  // Predefined handles survive a clear.
  second.clear();
  EXPECT_TRUE(second.is_valid(space.handle()));
}

TEST(PrintDocHandles, ReferencesKeepTheirDocumentAlive) {
  std::optional<CommandRef<Text>> kept;
  {
    Doc doc;
    kept = doc.text_ref("alive");
    EXPECT_EQ(doc.data().use_count(), 2);
  }
  EXPECT_EQ(kept->doc().data().use_count(), 1);
  EXPECT_EQ(kept->text(), "alive");
}

TEST(PrintDocPredefined, OneByteTexts) {
  const auto& table = static_commands();
  ASSERT_EQ(table.size(), 301U);
  struct Case {
    std::size_t entry;
    char byte;
  };
  const Case cases[] = {{128, '\0'}, {127, '\xff'}, {0, '\x80'}, {160, ' '}, {137, '\t'}, {138, '\n'},
                        {168, '('},  {169, ')'},    {172, ','},  {174, '.'}, {175, '/'},  {186, ':'},
                        {187, ';'},  {188, '<'},    {190, '>'},  {219, '['}, {221, ']'},  {251, '{'},
                        {253, '}'},  {254, '~'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const auto& text = std::get<StaticAsciiText>(table[c.entry]);
    ASSERT_EQ(text.text.size(), 1U);
    EXPECT_EQ(text.text[0], c.byte);
  }
  // No entry holds the byte 0x7F.
  for (const auto& command : table) EXPECT_NE(text_of(command), std::string_view("\x7f", 1));
}

TEST(PrintDocPredefined, NamedEntries) {
  const auto& table = static_commands();
  struct Case {
    std::size_t entry;
    std::string_view text;
  };
  const Case cases[] = {{255, "("},    {262, ">"},   {263, "true"}, {265, "null"}, {271, "::"}, {272, ""},
                        {273, " "},    {274, "\t"},  {275, "\n"},   {276, "\r\n"}, {277, "  "}, {278, "   "},
                        {280, "//"},   {282, "/*"},  {283, "/**"},  {284, " *"},   {285, "*/"}, {286, "//*"},
                        {287, "//**"}, {288, "  *"}};
  Doc doc;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(std::get<StaticAsciiText>(table[c.entry]).text, c.text);
    EXPECT_EQ(doc.predefined(static_cast<std::uint32_t>(c.entry)).cast<StaticAsciiText>().width(), c.text.size());
  }
  EXPECT_EQ(doc.empty_text().cast<StaticAsciiText>().width(), 0U);
  EXPECT_EQ(doc.crlf().cast<StaticAsciiText>().width(), 2U);
}

TEST(PrintDocPredefined, LayoutEntries) {
  const auto& table = static_commands();
  EXPECT_TRUE(std::holds_alternative<FlushDeferred>(table[289]));
  EXPECT_TRUE(std::holds_alternative<ForceBreak>(table[290]));
  EXPECT_TRUE(std::holds_alternative<Trim>(table[291]));
  struct Case {
    std::size_t entry;
    LineKind kind;
    bool propagates;
    bool leftward;
  };
  const Case lines[] = {{292, LineKind::Hard, false, false}, {293, LineKind::Raw, false, false},
                        {294, LineKind::Line, false, false}, {295, LineKind::Soft, false, false},
                        {296, LineKind::Hard, true, false},  {297, LineKind::Raw, true, false},
                        {298, LineKind::Line, false, true}};
  for (const auto& c : lines) {
    SCOPED_TRACE(c.entry);
    const auto& line = std::get<Line>(table[c.entry]);
    EXPECT_EQ(line.kind, c.kind);
    EXPECT_EQ(line.propagates, c.propagates);
    EXPECT_EQ(line.leftward, c.leftward);
  }
  EXPECT_TRUE(std::holds_alternative<Marker>(table[299]));
  Doc doc;
  const auto empty = doc.empty_span().cast<CommandSpan>();
  EXPECT_EQ(empty.size(), 0U);
  EXPECT_TRUE(empty.empty());
  EXPECT_FALSE(empty.at(0).has_value());
}

TEST(PrintDocPredefined, AccessorsNameTheirEntries) {
  Doc doc;
  struct Case {
    CommandRef<> ref;
    std::uint32_t entry;
  };
  const Case cases[] = {
      {doc.flush_deferred(), 289},    {doc.force_break(), 290},
      {doc.trim(), 291},              {doc.hard_line_no_propagation(), 292},
      {doc.raw_line_no_propagation(), 293}, {doc.line(), 294},
      {doc.soft_line(), 295},         {doc.hard_line(), 296},
      {doc.raw_line(), 297},          {doc.leftward_line(), 298},
      {doc.marker(), 299},            {doc.open_paren(), 168},
      {doc.close_paren(), 169},       {doc.open_bracket(), 219},
      {doc.close_bracket(), 221},     {doc.open_brace(), 251},
      {doc.close_brace(), 253},       {doc.less_than(), 188},
      {doc.greater_than(), 190},      {doc.true_text(), 263},
      {doc.false_text(), 264},        {doc.null_text(), 265},
      {doc.dot(), 174},               {doc.comma(), 172},
      {doc.colon(), 186},             {doc.semicolon(), 187},
      {doc.tilde(), 254},             {doc.double_colon(), 271},
      {doc.empty_text(), 272},        {doc.space(), 160},
      {doc.tab(), 137},               {doc.newline(), 138},
      {doc.crlf(), 276},              {doc.two_spaces(), 277},
      {doc.three_spaces(), 278},      {doc.slash(), 175},
      {doc.double_slash(), 280},      {doc.triple_slash(), 281},
      {doc.block_comment_open(), 282}, {doc.doc_comment_open(), 283},
      {doc.block_comment_close(), 285}, {doc.doc_comment_close(), 285},
      {doc.comment_star(), 284},      {doc.line_comment_star(), 286},
      {doc.line_comment_double_star(), 287}, {doc.indented_star(), 288},
      {doc.empty_span(), 300},
  };
  for (const auto& c : cases) EXPECT_EQ(c.ref.handle(), predefined_handle(c.entry)) << c.entry;
  EXPECT_NE(doc.open_paren().handle(), predefined_handle(255));  // same text, distinct command
  EXPECT_EQ(doc.data().commands.size(), 0U);
}

TEST(PrintDocPredefined, CharacterOfEveryByte) {
  Doc doc;
  EXPECT_EQ(doc.character(' ').handle(), doc.space().handle());
  EXPECT_EQ(doc.character('(').handle(), predefined_handle(168));
  for (int value = 0; value < 256; ++value) {
    const char c = static_cast<char>(value);
    const auto text = doc.character(c);
    EXPECT_EQ(text_of(text.get()), std::string_view(&c, 1)) << value;
    EXPECT_EQ(text.handle().is_predefined(), value != 0x7f) << value;
  }
  // 0x7F: one text per document, kept until its slot goes.
  EXPECT_EQ(doc.data().commands.size(), 1U);
  EXPECT_EQ(doc.character('\x7f').handle(), doc.character('\x7f').handle());
  doc.clear();
  EXPECT_EQ(text_of(doc.character('\x7f').get()), "\x7f");
  EXPECT_EQ(doc.data().commands.size(), 1U);
}

TEST(PrintDocRefs, TypedAccessorsReadTheFields) {
  Doc doc;
  const auto x = doc.text("x");
  const auto nest = doc.indent(x);
  EXPECT_EQ(nest.cast<Nest>().contents(), x);
  EXPECT_EQ(nest.index(), 0U);
  EXPECT_TRUE(nest.holds<Nest>());
  EXPECT_FALSE(nest.holds<CommandSpan>());

  const auto group = doc.group(x, {.id = StringID("g"), .break_with = StringID("h"), .should_break = true}).cast<Group>();
  EXPECT_EQ(group.id(), StringID("g"));
  EXPECT_EQ(group.break_with(), StringID("h"));
  EXPECT_EQ(group.should_break(), 1);
  EXPECT_FALSE(group.states().has_value());
  EXPECT_FALSE(group.states_handle().has_value());
  group.set_should_break(2);
  EXPECT_EQ(group.should_break(), 2);

  const auto choose = doc.choose_by_mode(x, doc.space(), StringID("args")).cast<ChooseByMode>();
  EXPECT_EQ(choose.break_contents(), x);
  EXPECT_EQ(choose.flat_contents().handle(), doc.space().handle());
  EXPECT_EQ(choose.group_id(), StringID("args"));
  EXPECT_FALSE(doc.choose_by_mode(x, x).cast<ChooseByMode>().group_id().has_value());

  const auto by_mode = doc.nest_by_mode(x, StringID("g"), true).cast<NestByMode>();
  EXPECT_EQ(by_mode.group_id(), StringID("g"));
  EXPECT_TRUE(by_mode.negate());
  EXPECT_EQ(by_mode.contents(), x);

  const auto label = doc.label(StringID("decl"), x).cast<Label>();
  EXPECT_EQ(label.label(), StringID("decl"));
  EXPECT_EQ(label.contents(), x);

  const auto line = doc.leftward_line().cast<Line>();
  EXPECT_EQ(line.kind(), LineKind::Line);
  EXPECT_FALSE(line.propagates());
  EXPECT_TRUE(line.leftward());
}

TEST(PrintDocRefs, TextWidthIsMeasuredOnceAndCached) {
  Doc doc;
  const auto text = doc.text_ref("a\xc3\xa9z");  // "aéz": three characters, four bytes
  EXPECT_EQ(text.value().width.load(), Text::unmeasured);
  EXPECT_EQ(text.width(), 3U);
  EXPECT_EQ(text.value().width.load(), 3);
  EXPECT_EQ(doc.text_ref("\xe4\xb8\xad").width(), 2U);  // a wide ideograph
  // Concurrent first readers agree.
  const auto shared = doc.text_ref("\xe4\xb8\xad\xe4\xb8\xad-");
  std::vector<std::thread> readers;
  std::atomic<int> wrong{0};
  for (int i = 0; i < 4; ++i)
    readers.emplace_back([&] {
      if (shared.value().measured_width() != 5) wrong.fetch_add(1);
    });
  for (auto& r : readers) r.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST(PrintDocRefs, UnwrapOneLevelAndChildren) {
  Doc doc;
  const auto x = doc.text("x");
  const auto dedent = doc.dedent(x);
  const auto nest = doc.indent(dedent);
  EXPECT_EQ(nest.unwrap(), dedent);
  EXPECT_EQ(x.unwrap(), x);

  const auto plain = doc.group(x);
  EXPECT_EQ(*plain.child(0, true), x);
  EXPECT_EQ(*plain.child(0, false), x);
  EXPECT_FALSE(plain.child(1, true).has_value());
  const auto choose = doc.choose_by_mode(x, doc.space());
  EXPECT_EQ(choose.child(1)->handle(), doc.space().handle());
  EXPECT_FALSE(choose.child(2).has_value());
  EXPECT_FALSE(nest.child(1).has_value());
  EXPECT_FALSE(x.child(0).has_value());

  const auto y = doc.text("y");
  const auto states = doc.group({x, y});
  EXPECT_EQ(*states.child(0, false), x);
  EXPECT_TRUE(states.child(0, true)->holds<CommandSpan>());
}

TEST(PrintDocRefs, AlignAmountForms) {
  Doc doc;
  const auto x = doc.text("x");
  EXPECT_EQ(std::get<SpacesAmount>(doc.align_spaces(3, x).cast<Align>().amount()).n, 3);
  EXPECT_EQ(std::get<TabsAmount>(doc.align_tabs(-1, x).cast<Align>().amount()).n, -1);
  const auto star = doc.static_text_ref(" *");
  const auto by_static = doc.align_text(star, x).cast<Align>().amount();
  ASSERT_TRUE(std::holds_alternative<CommandRef<StaticAsciiText>>(by_static));
  EXPECT_EQ(std::get<CommandRef<StaticAsciiText>>(by_static).text(), " *");
  const auto by_text = doc.align_text(doc.text_ref("--"), x).cast<Align>().amount();
  ASSERT_TRUE(std::holds_alternative<CommandRef<Text>>(by_text));
  EXPECT_EQ(std::get<CommandRef<Text>>(by_text).text(), "--");
}

TEST(PrintDocRefs, SpanAccess) {
  Doc doc;
  const auto a = doc.text("a");
  const auto b = doc.text("b");
  const auto span = doc.concat({a, b});
  EXPECT_EQ(span.size(), 2U);
  EXPECT_EQ(span[1], b);
  EXPECT_EQ(span.front(), a);
  EXPECT_EQ(span.back(), b);
  EXPECT_EQ(span.front_handle(), a.handle());
  EXPECT_EQ(span.back_handle(), b.handle());
  EXPECT_FALSE(span.at(2).has_value());
  std::vector<CommandRef<>> seen(span.refs().begin(), span.refs().end());
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[0], a);
}

TEST(PrintDocRecycle, LastInFirstOutPerAlternative) {
  Doc doc;
  const auto x = doc.text("x");
  const auto g1 = doc.group(x);
  const auto g2 = doc.group(x);
  doc.recycle(g1.handle());
  doc.recycle(g2.handle());
  EXPECT_EQ(doc.data().free_lists[alternative_index<Group>].handles.size(), 2U);
  EXPECT_EQ(doc.group(x).handle(), g2.handle());
  EXPECT_EQ(doc.group(x).handle(), g1.handle());
  // Other alternatives do not take the recycled group slots.
  doc.recycle(g1.handle());
  EXPECT_NE(doc.indent(x).handle(), g1.handle());
  EXPECT_EQ(doc.group(x).handle(), g1.handle());
  // A handle beyond the store is ignored.
  doc.recycle(CommandHandle(1000, false));
  EXPECT_TRUE(doc.data().free_lists[alternative_index<Group>].handles.empty());
}

TEST(PrintDocRecycle, ReuseOverwritesTheOldValue) {
  Doc doc;
  auto text = doc.text_ref("first");
  doc.recycle(text.handle());
  const auto again = doc.text_ref("second");
  EXPECT_EQ(again.handle(), text.handle());
  EXPECT_EQ(again.text(), "second");
  EXPECT_EQ(again.value().width.load(), Text::unmeasured);
}

TEST(PrintDocRecycle, ClearInvalidatesRuntimeHandles) {
  Doc doc;
  const auto a = doc.text("a");
  const auto b = doc.text("b");
  doc.recycle(a.handle());
  doc.clear();
  EXPECT_FALSE(doc.is_valid(a.handle()));
  EXPECT_FALSE(doc.is_valid(b.handle()));
  EXPECT_TRUE(doc.data().free_lists[alternative_index<Text>].handles.empty());
  const auto c = doc.text("c");
  EXPECT_EQ(c.handle(), a.handle());
  EXPECT_TRUE(doc.is_valid(a.handle()));
  EXPECT_EQ(a.cast<Text>().text(), "c");  // the stale reference reads what is there now
}

TEST(PrintDocRecycle, ReusedIndexOfTheSameAlternativeReadsTheNewCommand) {
  Doc doc;
  const auto x = doc.text("x");
  const auto group = doc.group(x, {.id = StringID("old")}).cast<Group>();
  doc.clear();
  const auto y = doc.text("y");
  const auto fresh = doc.group(y, {.id = StringID("new")});
  ASSERT_EQ(fresh.handle(), group.handle());
  EXPECT_EQ(group.id(), StringID("new"));
}

TEST(PrintDocRecycle, TwoDocumentsAreNeverTheSame) {
  Doc a;
  Doc b;
  EXPECT_FALSE(a == b);
  Doc c = a;
  EXPECT_TRUE(a == c);
  EXPECT_EQ(a.data().use_count(), 2);
}

// ---- Contract failures ------------------------------------------------------

TEST(PrintDocContracts, ForeignReferences) {
  Doc a;
  Doc b;
  const auto x = a.text("x");
  const auto empty_from_a = a.empty_text();
  EXPECT_EXIT(b.assert_command_ref(empty_from_a), ::testing::ExitedWithCode(1),
              "Logic error: cannot use references from other contexts!");
  EXPECT_EXIT(b.indent(x), ::testing::ExitedWithCode(1), "command.ctx_.data_ == data_");
  const std::vector<CommandRef<>> list{b.space(), x};
  EXPECT_EXIT(b.concat(list), ::testing::ExitedWithCode(1), "Logic error: cannot use references from other contexts!");
  // The builders that store handles unchecked elsewhere are checked here.
  EXPECT_EXIT(b.defer_to_line_end(x), ::testing::ExitedWithCode(1), "cannot use references from other contexts");
  EXPECT_EXIT(b.label(StringID("l"), x), ::testing::ExitedWithCode(1), "cannot use references from other contexts");
  EXPECT_EXIT(b.choose_by_mode(b.space(), x), ::testing::ExitedWithCode(1), "cannot use references from other contexts");
  EXPECT_EXIT(b.nest_by_mode(x, StringID("g")), ::testing::ExitedWithCode(1), "cannot use references from other contexts");
  EXPECT_EXIT(b.copy(x), ::testing::ExitedWithCode(1), "cannot use references from other contexts");
  EXPECT_EXIT(b.align_text(a.static_text_ref("*"), b.space()), ::testing::ExitedWithCode(1),
              "cannot use references from other contexts");
}

TEST(PrintDocContracts, InvalidHandles) {
  Doc doc;
  const CommandHandle stale(7, false);
  const CommandHandle beyond = predefined_handle(301);
  const std::vector<CommandHandle> list{doc.space().handle(), stale};
  EXPECT_EXIT(doc.concat(list), ::testing::ExitedWithCode(1), "An invalid handle was passed!");
  EXPECT_EXIT(static_cast<void>(stale.resolve(doc)), ::testing::ExitedWithCode(1), "ctx.is_valid\\(\\*this\\)");
  EXPECT_EXIT(static_cast<void>(doc.get(beyond)), ::testing::ExitedWithCode(1), "static_commands\\(\\).size\\(\\)");
  EXPECT_EXIT(static_cast<void>(doc.get(stale)), ::testing::ExitedWithCode(1), "commands.size\\(\\)");
  EXPECT_EXIT(doc.group(std::span<const CommandHandle>(&stale, 1)), ::testing::ExitedWithCode(1),
              "ctx.is_valid\\(\\*this\\)");
}

TEST(PrintDocContracts, PredefinedCommandsAreNeverWritten) {
  Doc doc;
  EXPECT_EXIT(doc.recycle(doc.space().handle()), ::testing::ExitedWithCode(1), "!runtime_only");
}

TEST(PrintDocContracts, TypedAccessToAnotherAlternative) {
  Doc doc;
  const auto x = doc.text("x");
  const auto group = doc.group(x).cast<Group>();
  doc.clear();
  const auto text = doc.text("reused");
  ASSERT_EQ(text.handle(), CommandHandle(0, false));
  static_cast<void>(doc.text("pad"));
  EXPECT_EXIT(static_cast<void>(group.should_break()), ::testing::ExitedWithCode(1),
              "Attempting to access invalidated value, 3 != 15");
  const auto gone = doc.group(x);
  doc.clear();
  EXPECT_EXIT(static_cast<void>(gone.get()), ::testing::ExitedWithCode(1), "handle.index_ < commands.size\\(\\)");
  EXPECT_EXIT(static_cast<void>(doc.text("t").cast<Group>()), ::testing::ExitedWithCode(1), "holds<U>\\(\\)");
  EXPECT_EXIT(static_cast<void>(doc.text("t").cast<CommandSpan>()), ::testing::ExitedWithCode(1), "holds<U>\\(\\)");
  const auto not_a_span = CommandRef<CommandSpan>(doc, doc.text("t").handle());
  EXPECT_EXIT(static_cast<void>(not_a_span.size()), ::testing::ExitedWithCode(1), "large != nullptr");
  const auto empty = doc.empty_span().cast<CommandSpan>();
  EXPECT_EXIT(static_cast<void>(empty.front_handle()), ::testing::ExitedWithCode(1), "!span.empty\\(\\)");
  EXPECT_EXIT(static_cast<void>(empty[0]), ::testing::ExitedWithCode(1), "i < span.size\\(\\)");
}

TEST(PrintDocContracts, ClearWhilePrinting) {
  Doc doc;
  doc.data().printing = true;
  EXPECT_EXIT(doc.clear(), ::testing::ExitedWithCode(1), "Cannot clear Doc while it is being printed");
  doc.data().printing = false;
  doc.clear();
}

TEST(PrintDocContracts, TheStoreLimitEndsTheBuildWithItsOwnMessage) {
  Doc doc;
  // Lowered so that the limit is reached quickly; the real one is 2^31.
  doc.data().command_limit = 3;
  static_cast<void>(doc.text("a"));
  static_cast<void>(doc.text("b"));
  const auto c = doc.text("c");
  // Reuse still works at the limit; only appending fails.
  doc.recycle(c.handle());
  EXPECT_EQ(doc.text("d").handle(), c.handle());
  EXPECT_EXIT(static_cast<void>(doc.text("e")), ::testing::ExitedWithCode(1), "A print document holds at most 3 commands");
  EXPECT_EQ(Doc::Data::max_commands, 2147483648U);
  EXPECT_EQ(Doc().data().command_limit, Doc::Data::max_commands);
}

}  // namespace
