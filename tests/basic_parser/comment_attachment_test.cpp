// Where notes go: the placement table as fixtures over real text, notes
// inside qualified names, notes of a file without declarations, the
// fallbacks when the chosen neighbour built nothing, and the fields of an
// attached note.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/source_file_builder.hpp"
#include "recording_builder.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::builder_test;

std::string_view placement_name(CommentPlacement placement) {
  switch (placement) {
    case CommentPlacement::AfterPrevious:
      return "after-previous";
    case CommentPlacement::OwnLine:
      return "own-line";
    case CommentPlacement::BeforeNext:
      return "before-next";
  }
  return "?";
}

// Every attached note as "<holder> <text> <position> <placement> [kind]",
// the holder being the node type and the first word of its text, "root", or
// "ref" and the reference's text; in the order holders are listed.
std::vector<std::string> attached(const Built& built) {
  std::vector<std::string> out;
  const std::string_view source = built.document->text_document()->unsafe_get().text();
  const auto add = [&](std::string holder, const AstCommentList& list) {
    for (const AstComment& c : list) {
      std::string line = fmt::format("{} {} {} {}", holder, c.text, comment_position_name(c.position),
                                     placement_name(c.placement));
      if (!c.kind.is_empty()) line += fmt::format(" [{}]", c.kind.view());
      out.push_back(std::move(line));
    }
  };
  add("root", built.document->root().comment_list());
  for (const auto& node : built.document->nodes()) {
    const CstNode cst = *cst_node(*node);
    const std::string_view text = cst.text(source);
    add(fmt::format("{}:{}", cst.type(), text.substr(0, text.find_first_of(" ;\n"))), node->comment_list());
  }
  for (const ReferenceRecord& reference : built.document->parse_result()->references) {
    add(fmt::format("ref:{}", from_raw_cst(reference.node)->text(source)), reference.comments);
  }
  return out;
}

struct Case {
  const char* name;
  std::string text;
  std::vector<std::string> notes;
};

void check(const std::vector<Case>& cases, const std::vector<std::string_view>& unbuilt = {}) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingBuilder builder(tables_for(&tree_sitter_kerml));
    builder.unbuilt_types = unbuilt;
    Built built{make_recording_document("file:///c.kerml", "kerml", c.text), {}, {}};
    run_build(builder, built.document, {collecting_reporter(built.diagnostics), true});
    EXPECT_EQ(messages(built.diagnostics), std::vector<std::string>{});
    EXPECT_EQ(attached(built), c.notes);
  }
}

TEST(CommentAttachment, PlacementTable) {
  check({
      {"leading, on its own line", "package P {\n  feature f;\n  // leading\n  class A;\n}",
       {"OwningMembership:class // leading leading own-line"}},
      {"leading, before the next element on its line", "package P {\n  feature f; //* c */ class A;\n}",
       {"OwningMembership:class //* c */ leading before-next"}},
      {"trailing, at the end of the element's line", "package P {\n  class A; // trailing\n  class B;\n}",
       {"OwningMembership:class // trailing trailing after-previous"}},
      {"trailing, after the last element", "class A {\n  feature x;\n  // last\n}",
       {"FeatureMembership:feature // last trailing own-line"}},
      {"inner, after the opening brace", "class A :> B { // inner\n  feature x;\n}",
       {"Class:class // inner inner after-previous"}},
      {"leading, at the start of a body with nothing typed before", "package P { // first\n  class A;\n}",
       {"OwningMembership:class // first leading after-previous"}},
      {"two notes before one element", "// one\n//* two */\nclass A;",
       {"OwningMembership:class // one leading own-line", "OwningMembership:class //* two */ leading own-line"}},
      {"a file of notes only", "// only\n//* notes */\n",
       {"root // only inner own-line", "root //* notes */ inner own-line"}},
  });
}

TEST(CommentAttachment, InsideQualifiedNames) {
  check({
      {"after the first name", "feature x : A //* c */ :: B;",
       {"ref:A //* c */ :: B //* c */ trailing before-next [trailing-0]"}},
      {"before the second name", "feature x : A:: //* c */ B;",
       {"ref:A:: //* c */ B //* c */ leading before-next [leading-1]"}},
  });
}

// A note whose chosen neighbour built nothing used to be dropped with a
// warning, and reprinting the model lost it. It goes to the nearest built
// neighbour, else to the nearest enclosing built node.
TEST(CommentAttachment, FallsBackToWhatWasBuilt) {
  check({{"to the previous element", "package P {\n  alias a for b;\n  // note\n  class C;\n}",
          {"Membership:alias // note trailing own-line"}}},
        {"OwningMembership"});
  check({{"to the owner", "package P {\n  // note\n  class C;\n}", {"Package:package // note inner own-line"}}},
        {"OwningMembership"});
  check({{"to the enclosing node", "package P {\n  private // note\n  class C;\n}",
          {"Package:package // note inner after-previous"}}},
        {"OwningMembership", "Class"});
}

// Only when nothing around a note was built does it go unattached, with a
// warning.
TEST(CommentAttachment, WarnsOnlyWhenNothingIsMapped) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///c.kerml", "kerml", "package P {\n  // note\n  class C;\n}");
  std::vector<Diagnostic> diagnostics;
  {
    auto finalizer = builder.build_document(Ref<BasicDocument>(document), nullptr,
                                            {collecting_reporter(diagnostics), true});
    // Walk everything, build and map nothing (not even the root).
    while (const auto item = builder.process_pending()) {
      for (auto walk = builder.children(item->node, nullptr); !walk.at_end(); walk.next()) {
        builder.push_pending(nullptr, walk.current().first, walk.current().second);
      }
    }
  }
  ASSERT_EQ(diagnostics.size(), 1U);
  EXPECT_EQ(diagnostics[0].message, "Could not attach comment to a symbol");
  EXPECT_EQ(code_text(diagnostics[0].code), "comment");
  EXPECT_EQ(diagnostics[0].severity, DiagnosticSeverity::Warning);
  EXPECT_EQ(diagnostics[0].segment.offset, 14U);
}

TEST(CommentAttachment, NothingWithoutAttachComments) {
  const Built built = build_text("kerml", "// one\npackage P { // two\n  class A; //* three */\n}", false);
  EXPECT_TRUE(built.diagnostics.empty());
  EXPECT_EQ(attached(built), std::vector<std::string>{});
}

TEST(CommentAttachment, TheRecordOfOneNote) {
  const std::string text = "package P {\n  feature f;\n  //* doc */\n  class A;\n}";
  const Built built = build_text("kerml", text);
  const RecordNode* holder = nullptr;
  for (const auto& node : built.document->nodes()) {
    if (!node->comments().empty()) holder = node.get();
  }
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->comments().size(), 1U);
  const AstComment& note = holder->comments()[0];
  const auto text_of = [&](const RawCstNode& raw) { return std::string(from_raw_cst(raw)->text(text)); };
  EXPECT_EQ(note.text, "//* doc */");  // the token as written: the printer can write it back
  EXPECT_TRUE(note.multiline);
  EXPECT_EQ(text_of(note.comment), "//* doc */");
  EXPECT_EQ(text_of(note.before), "feature f;");
  EXPECT_EQ(text_of(note.after), "class A;");
  EXPECT_EQ(note.position, CommentPosition::Leading);
  EXPECT_EQ(note.placement, CommentPlacement::OwnLine);
  EXPECT_TRUE(note.kind.is_empty());
  ASSERT_NE(note.previous, nullptr);
  ASSERT_NE(note.next, nullptr);
  ASSERT_NE(note.owner, nullptr);
  EXPECT_EQ(note.next, holder);
  EXPECT_EQ(text_of(note.previous->cst_node_raw()), "feature f;");
  EXPECT_EQ(from_raw_cst(note.owner->cst_node_raw())->type(), "Package");
}

}  // namespace
