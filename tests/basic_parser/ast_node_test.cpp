#include "basic_parser/ast/ast_node.hpp"

#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ast_support.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/diagnostic.hpp"
#include "grammar_fixture.hpp"

namespace vorlan::ast_test {
namespace {

using basic_parser_test::kerml;
using basic_parser_test::parse;

// The first node of a type in document order.
tree_sitter::Node first_of_type(const tree_sitter::Tree& tree, std::string_view type) {
  tree_sitter::TreeCursor cursor(tree.root_node());
  for (;;) {
    if (cursor.current_node().type() == type) return cursor.current_node();
    if (cursor.goto_first_child() || cursor.goto_next_sibling()) continue;
    do {
      if (!cursor.goto_parent()) {
        ADD_FAILURE() << "no " << type;
        std::abort();
      }
    } while (!cursor.goto_next_sibling());
  }
}

std::string_view text_of(std::string_view source, const DocumentSegment& s) {
  return source.substr(s.offset, s.end - s.offset);
}

constexpr std::string_view comment_source = "comment C about A, B::D locale \"en_US\" /* text */";

TEST(DocumentSegment, FromNodesFieldsAndSymbols) {
  const tree_sitter::Tree tree = parse(kerml(), comment_source);
  const tree_sitter::Node comment = first_of_type(tree, "Comment");
  Ref<TestDocument> d = make_document("file:///c.kerml");
  TestNode& node = d->add_node();
  set_cst_node(node, comment);
  ASSERT_TRUE(cst_node(node).has_value());
  EXPECT_EQ(*cst_node(node), comment);

  const DocumentSegment own = DocumentSegment::from_cst(comment);
  EXPECT_EQ(own.offset, comment.start_byte());
  EXPECT_EQ(own.end, comment.end_byte());
  EXPECT_EQ(own.range.start, (Position<Utf8Tag>{0, 0}));
  EXPECT_EQ(DocumentSegment::from_node(node), own);

  struct Case {
    bool field;
    std::string_view name;
    std::uint32_t index;
    std::string_view text;
  };
  const std::vector<Case> cases = {
      {true, "about", 0, "A"},
      {true, "about", 1, "B::D"},
      {true, "about", 5, "B::D"},  // past the last: the last
      {true, "declared_name", 0, "C"},
      {true, "no_such_field", 0, comment_source},
      {false, "Annotation", 0, "A"},
      {false, "Annotation", 1, "B::D"},
      {false, "comment", 0, "comment"},  // unnamed children count too
      {false, "NoSuchType", 3, comment_source},
  };
  for (const Case& c : cases) {
    const DocumentSegment s = c.field ? DocumentSegment::from_node_field(node, c.name, c.index)
                                      : DocumentSegment::from_node_symbol(node, c.name, c.index);
    EXPECT_EQ(text_of(comment_source, s), c.text) << c.name << " " << c.index;
    const DiagnosticLocation location = c.field ? DiagnosticLocation{NodeFieldSegment{&node, c.name, c.index, {}}}
                                                : DiagnosticLocation{NodeSymbolSegment{&node, c.name, c.index, {}}};
    EXPECT_EQ(resolve_segment(location), s);
  }

  // A leaf's lookups give the leaf.
  TestNode& leaf = d->add_node();
  const tree_sitter::Node name = first_of_type(tree, "NAME");
  set_cst_node(leaf, name);
  EXPECT_EQ(text_of(comment_source, DocumentSegment::from_node_field(leaf, "about", 0)), "C");

  // Without a syntax node: the nearest ancestor's, else zero.
  TestNode& implicit = d->add_node();
  implicit.set_parent(&node);
  TestNode& deeper = d->add_node();
  deeper.set_parent(&implicit);
  EXPECT_EQ(DocumentSegment::from_node(deeper), own);
  EXPECT_EQ(DocumentSegment::from_node_field(deeper, "about", 1), own);
  EXPECT_EQ(resolve_segment(DiagnosticLocation{NodeSegment{&deeper, {}}}), own);
  TestNode& orphan = d->add_node();
  EXPECT_EQ(DocumentSegment::from_node(orphan), DocumentSegment{});
  EXPECT_EQ(DocumentSegment::from_node_symbol(orphan, "Annotation", 0), DocumentSegment{});

  const DocumentSegment start = DocumentSegment::from_cst_start(name);
  const DocumentSegment end = DocumentSegment::from_cst_end(name);
  EXPECT_EQ(start.offset, 8U);
  EXPECT_EQ(start.end, 8U);
  EXPECT_EQ(start.range.start, start.range.end);
  EXPECT_EQ(end.offset, 9U);
  EXPECT_EQ(end.range.start, (Position<Utf8Tag>{0, 9}));
  EXPECT_EQ(cst_range(name), (Range<Utf8Tag>{{0, 8}, {0, 9}}));
}

TEST(BasicAstNode, AccessorsAndAttributeBytes) {
  Ref<TestDocument> d = make_document("file:///n");
  TestNode& node = d->add_node(42);
  EXPECT_FALSE(node.parent().has_value());
  EXPECT_EQ(node.kind(), 42);
  EXPECT_EQ(node.flags(), NodeFlags{});
  EXPECT_FALSE(node.has_cst_node());
  EXPECT_EQ(node.back_link_record_ptr(), nullptr);
  EXPECT_TRUE(node.back_links().empty());
  {
    Ref<BasicDocument> counted = node.document();
    EXPECT_EQ(counted.get(), d.get());
    EXPECT_EQ(d->use_count(), 2);  // exactly one count added
  }
  EXPECT_EQ(d->use_count(), 1);
  EXPECT_EQ(document_of(node), d.get());

  for (std::size_t i = 0; i < 7; ++i) node.set_attribute_byte(i, static_cast<std::uint8_t>(0xA0 + i));
  const NodeFlags flags = node.flags();
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(flags.bytes[i], 0xA0 + i);
  EXPECT_EQ(node.flag_word(), 0xA3A2A1A0U);
  EXPECT_EQ(flags.word(), node.flag_word());
  EXPECT_FALSE(node.is_released());  // 0xA0 leaves bit 4 of A0 clear
  node.set_flag_word(0xFFFFFFEFU);
  EXPECT_FALSE(node.is_released());
  EXPECT_FALSE(node.is_released());
  node.set_released(true);
  EXPECT_EQ(node.flag_word(), 0xFFFFFFFFU);
  node.set_flag_word(0);
  node.set_released(true);
  EXPECT_EQ(node.attribute_byte(0), 0x10);
  EXPECT_TRUE(node.flags().is_released());
  EXPECT_EXIT(static_cast<void>(node.attribute_byte(7)), ::testing::ExitedWithCode(1), "out of bounds");

  TestNode& child = d->add_node();
  child.set_parent(&node);
  EXPECT_EQ(child.parent().get_ptr(), &node);
  EXPECT_EQ(&*child.parent(), &node);
  OptionalNodeRef<BasicAstNode> none;
  EXPECT_EXIT(static_cast<void>(*none), ::testing::ExitedWithCode(1),
              "Postcondition failed: self\\(\\).get\\(\\).has_value\\(\\)");
  EXPECT_EXIT(static_cast<void>(none.value()), ::testing::ExitedWithCode(1),
              "Postcondition failed: self\\(\\).has_value\\(\\)");
  EXPECT_THROW(static_cast<void>(none.value_or_throw()), ExceptionWithSource<BadOptionalAccess>);
  EXPECT_EQ(child.parent().value().get(), &node);

  const tree_sitter::Tree tree = parse(kerml(), "class X;");
  set_cst_node(child, tree.root_node());
  child.comment_list().emplace_back(AstComment{});
  child.release_for_reuse();
  EXPECT_FALSE(child.parent().has_value());
  EXPECT_FALSE(child.has_cst_node());
  EXPECT_TRUE(child.comments().empty());
  EXPECT_TRUE(child.is_released());  // TestNode's reset marks it
  EXPECT_EQ(child.kind(), 0);
  EXPECT_EQ(child.document_ptr(), d.get());
}

// Records what a visitor is handed.
class RecordingVisitor : public AstNodeVisitor<BasicAstNode> {
 public:
  explicit RecordingVisitor(VisitAction answer) : answer_(answer) {}
  int calls = 0;

 protected:
  VisitAction do_visit_nodes(std::span<BasicAstNode* const>) override { return ++calls, answer_; }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<BasicAstNode* const>) override {
    return ++calls, answer_;
  }

 private:
  VisitAction answer_;
};

TEST(AstNodeVisitor, StopEndsTheVisitAndEmptyBatchesChangeNothing) {
  Ref<TestDocument> d = make_document("file:///v");
  TestNode& parent = d->add_node();
  TestNode& a = d->add_node();
  parent.children = {&a, &a};
  RecordingVisitor go(VisitAction::Continue);
  EXPECT_EQ(go.visit(std::span<BasicAstNode* const>()), VisitAction::Continue);
  EXPECT_EQ(go.calls, 0);
  EXPECT_EQ(parent.do_visit(go), VisitAction::Continue);
  EXPECT_EQ(go.calls, 1);

  RecordingVisitor stop(VisitAction::Stop);
  EXPECT_EQ(parent.do_visit(stop), VisitAction::Stop);
  EXPECT_EQ(parent.do_visit(stop), VisitAction::Stop);
  const std::uint8_t kinds[] = {0, 0};
  EXPECT_EQ(stop.visit(kinds, std::span<BasicAstNode* const>(parent.children)), VisitAction::Stop);
  EXPECT_EQ(stop.calls, 1);
  EXPECT_TRUE(stop.stopped());
}

TEST(ReferenceLink, WordsTagsAndMetadata) {
  const ReferenceMetadata m{0xDEADBEEF, 0x1234, 0x56};
  EXPECT_EQ(ReferenceMetadata::unpack(m.packed()), m);
  EXPECT_EQ(m.packed(), 0x0056'1234'DEADBEEFULL);
  const ReferenceLink pending = ReferenceLink::make(m, LinkTag::pending);
  EXPECT_EQ(pending.raw(), m.packed() << 8 | 2);
  EXPECT_TRUE(pending.is_announced());
  EXPECT_EQ(pending.metadata(), m);
  EXPECT_EQ(pending.released(), ReferenceLink::make(m, LinkTag::released));
  EXPECT_TRUE(ReferenceLink::is_released(pending.released()));
  EXPECT_TRUE(ReferenceLink().is_none());
  EXPECT_EQ(ReferenceLink().released(), ReferenceLink::none());
  EXPECT_FALSE(ReferenceLink::make(m, LinkTag::untracked).is_announced());
  EXPECT_FALSE(ReferenceLink::from_raw(9).is_valid());  // tag 1 other than the value 1
  EXPECT_FALSE(ReferenceLink::from_raw(6).is_valid());
  BackLinkEntry entry(nullptr, m, 4);
  const ReferenceLink confirmed = ReferenceLink::from_entry(&entry);
  EXPECT_EQ(confirmed.entry(), &entry);
  EXPECT_EQ(confirmed.metadata(), m);
  EXPECT_EQ(confirmed.released(), ReferenceLink::make(m, LinkTag::released));
  EXPECT_EXIT(static_cast<void>(ReferenceLink::none().metadata()), ::testing::ExitedWithCode(1),
              "A reference link without metadata");
}

TEST(ReferenceLink, ReleaseOfStoredWords) {
  Ref<TestDocument> s = make_document("file:///s");
  Ref<TestDocument> t = make_document("file:///t", ReferenceTracking::Full);
  TestNode& n = t->add_node();
  const ReferenceMetadata m{5, 6, 7};

  ReferenceLink released = ReferenceLink::make(m, LinkTag::released);
  BasicAstNode::release_reference_link(n, *s, released);
  EXPECT_EQ(released, ReferenceLink::make(m, LinkTag::released));

  ReferenceLink none = ReferenceLink::none();
  BasicAstNode::release_reference_link(n, *s, none);
  EXPECT_TRUE(none.is_none());
  EXPECT_EQ(t->use_count(), 1);  // nothing was dropped for either

  // A pending word sends nothing and becomes released.
  TestNode& r = s->add_node();
  ReferenceLink word = BasicAstNode::make_reference_link(n, ReferencingNode{&r, m, r.kind()}, *s);
  EXPECT_TRUE(word.is_pending());
  t->process_messages();  // the request, answered with a confirmation to s
  BasicAstNode::release_reference_link(n, *s, word, &r);
  EXPECT_EQ(word, ReferenceLink::make(m, LinkTag::released));
  EXPECT_FALSE(t->has_messages());

  ReferenceLink quiet = ReferenceLink::make(m, LinkTag::counted);
  BasicAstNode::released_reference_link(quiet);
  EXPECT_EQ(quiet, ReferenceLink::make(m, LinkTag::released));
  ReferenceLink bad = ReferenceLink::from_raw(7);
  EXPECT_EXIT(BasicAstNode::released_reference_link(bad), ::testing::ExitedWithCode(1), "without metadata");

  // The late confirmation for the dropped word: r's node ignores the target
  // (it holds no target), so the entry is removed again.
  s->process_messages();
  t->process_messages();
  EXPECT_TRUE(n.back_links().empty());
  EXPECT_TRUE(t->dependents().empty());
  EXPECT_EQ(s->use_count(), 1);
  EXPECT_EQ(t->use_count(), 1);
}

TEST(ApplyLinkUpdate, ConfirmsPendingAndAnswersStaleReplies) {
  const ReferenceMetadata m{1, 2, 3};
  Ref<TestDocument> s = make_document("file:///s");
  Ref<TestDocument> t = make_document("file:///t", ReferenceTracking::Full);
  TestNode& r = s->add_node();
  TestNode& n = t->add_node();

  // An entry reply for a word that is already released: one removal posted
  // for that entry, the word stays.
  r.link_to(n);
  t->process_messages();
  ASSERT_TRUE(s->has_messages());
  BackLinkEntry* entry = &*n.back_links().begin();
  ReferenceLink word = ReferenceLink::make(m, LinkTag::released);
  BasicAstNode::apply_link_update(r, n, word, ReferenceLink::from_entry(entry));
  EXPECT_EQ(word, ReferenceLink::make(m, LinkTag::released));
  EXPECT_TRUE(t->has_messages());
  t->process_messages();
  EXPECT_TRUE(n.back_links().empty());  // removed, and uncounted once
  EXPECT_TRUE(t->dependents().empty());

  // A pending word takes whatever the reply says.
  ReferenceLink pending = ReferenceLink::make(m, LinkTag::pending);
  BasicAstNode::apply_link_update(r, n, pending, ReferenceLink::make(m, LinkTag::untracked));
  EXPECT_EQ(pending, ReferenceLink::make(m, LinkTag::untracked));

  // A reply without a link is the release path, never this step.
  EXPECT_EXIT(BasicAstNode::apply_link_update(r, n, word, std::nullopt), ::testing::ExitedWithCode(1),
              "update.has_value\\(\\)");
  // r drops its own pending link; the confirmation still queued for it then
  // concerns a target it no longer has and an entry that is gone already.
  r.unlink();
  r.target = nullptr;
  s->process_messages();
  EXPECT_TRUE(t->has_messages());
  t->process_messages();
  EXPECT_TRUE(t->dependents().empty());
  EXPECT_EQ(s->use_count(), 1);
  EXPECT_EQ(t->use_count(), 1);
}

}  // namespace
}  // namespace vorlan::ast_test

namespace vorlan::ast_test {
namespace {

TEST(ParseResult, OwnsItsTreeAndMapsSyntaxNodes) {
  Ref<TestDocument> d = make_document("file:///p.kerml");
  TestNode& node = d->add_node();
  tree_sitter::Tree tree = parse(kerml(), comment_source);
  const tree_sitter::Node comment = first_of_type(tree, "Comment");
  const tree_sitter::Node name = first_of_type(tree, "NAME");
  ParseResult& result = d->emplace_parse_result(adopt_tree(std::move(tree)), 4);
  EXPECT_NE(raw_tree(result.tree), nullptr);
  EXPECT_EQ(d->version().source, 4U);

  result.nodes.emplace(comment.id(), NodeMapValue::from_node(&node));
  result.nodes.emplace(name.id(), NodeMapValue::from_segment(ReferenceSegmentID{6}));
  const auto found = find_syntax_node(*d, comment);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->tag(), 0);
  EXPECT_EQ(found->node(), &node);
  EXPECT_FALSE(found->reference().has_value());
  const auto segment = find_syntax_node(*d, name);
  ASSERT_TRUE(segment.has_value());
  EXPECT_EQ(segment->segment(), ReferenceSegmentID{6});
  EXPECT_EQ(segment->node(), nullptr);
  EXPECT_EQ(NodeMapValue::from_reference(ReferenceID{3}).raw(), (3U << 3) | 1U);
  EXPECT_EQ(MutSymbol::from_reference(ReferenceID{3}).reference(), ReferenceID{3});
  EXPECT_FALSE(find_syntax_node(*d, first_of_type(parse(kerml(), "class X;"), "Class")).has_value());
  EXPECT_EQ(fmt::format("{}", ReferenceID{3}), "Reference#3");
  // The tree goes with the parse result (leak-checked under the sanitizers).
  d->reset_parse_result();
  EXPECT_EQ(d->parse_result(), nullptr);
}

}  // namespace
}  // namespace vorlan::ast_test
