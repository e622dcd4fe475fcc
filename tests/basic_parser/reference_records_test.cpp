// Reference records: one per qualified name, one segment per name part, the
// node-map entries they make, the order they end in and the index every
// segment keeps of its reference.

#include <gtest/gtest.h>

#include <vector>

#include "ast_support.hpp"
#include "basic_parser/source_file_builder.hpp"
#include "recording_builder.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::builder_test;

std::vector<std::string_view> names_of(const BasicDocument& document, const ReferenceRecord& reference) {
  std::vector<std::string_view> names;
  for (std::uint32_t s = reference.first_segment; s < reference.end_segment; ++s) {
    names.push_back(document.segment_at(s)->name.view());
  }
  return names;
}

TEST(ReferenceRecords, SegmentsAndNodeMapOfABuild) {
  const Built built = build_text("kerml", "feature x : A::B::C;\nfeature y : $::D;");
  const BasicDocument& document = *built.document;
  ASSERT_EQ(document.reference_count(), 2U);
  const ReferenceRecord& qualified = *document.reference_at(0);
  const ReferenceRecord& global = *document.reference_at(1);
  EXPECT_EQ(names_of(document, qualified), (std::vector<std::string_view>{"A", "B", "C"}));
  EXPECT_EQ(names_of(document, global), (std::vector<std::string_view>{"D"}));
  EXPECT_EQ(qualified.metadata, (ReferenceMetadata{1, 1, 0}));
  EXPECT_EQ(global.metadata, (ReferenceMetadata{1, 1, 1}));  // "$::" marks it global
  EXPECT_EQ(qualified.target, nullptr);
  EXPECT_EQ(document.segment_at(0)->link, ReferenceLink::none());
  for (std::uint32_t index = 0; index < 2; ++index) {
    const ReferenceRecord& reference = *document.reference_at(index);
    EXPECT_EQ(document.find_syntax_node(reference.node.id)->reference(), ReferenceID{index});
    for (std::uint32_t s = reference.first_segment; s < reference.end_segment; ++s) {
      const ReferenceSegment& segment = *document.segment_at(s);
      EXPECT_EQ(segment.reference, index);
      EXPECT_EQ(document.find_syntax_node(segment.node.id)->segment(), ReferenceSegmentID{s});
    }
  }
}

// References made out of source order are sorted when the build ends, each
// segment then names its reference's new index, an element mapped to a
// reference's node keeps the node map, and a reference without name parts
// still gets its entry.
TEST(ReferenceRecords, FinaliserSortsAndCompletes) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///r.kerml", "kerml", "feature a : A;\nfeature b : B;\nfeature c : C;");
  {
    auto finalizer = builder.build_document(Ref<BasicDocument>(document), nullptr, {});
    const auto references = all_of_type(syntax_root(*document), "TypeReference");
    ASSERT_EQ(references.size(), 3U);
    const auto name_of = [](const CstNode& reference) { return *reference.child(0); };
    RecordNode& owner = document->make_node();
    // c, then a, then b (without segments).
    const ReferenceID c = builder.add_reference(*document, owner, references[2], std::nullopt, 5, {}, 0);
    SourceFileBuilder::add_reference_segment(*document, c, StringID("C"), name_of(references[2]));
    const ReferenceID a = builder.add_reference(*document, owner, references[0], std::nullopt, 5, {}, 0);
    SourceFileBuilder::add_reference_segment(*document, a, StringID("A"), name_of(references[0]));
    builder.add_reference(*document, owner, references[1], std::nullopt, 5, {}, 0);
    EXPECT_EQ(c, ReferenceID{0});
    EXPECT_EQ(a, ReferenceID{1});
    EXPECT_EQ(document->segment_at(0)->reference, 0U);
    // An element built for the first reference's node wins over it.
    RecordNode& element = document->make_node();
    builder.map_node(element, references[0]);
    // The drained queue makes this a complete build.
    while (builder.process_pending()) {
    }
  }
  ASSERT_EQ(document->reference_count(), 3U);
  EXPECT_EQ(names_of(*document, *document->reference_at(0)), (std::vector<std::string_view>{"A"}));
  EXPECT_EQ(names_of(*document, *document->reference_at(1)), (std::vector<std::string_view>{}));
  EXPECT_EQ(names_of(*document, *document->reference_at(2)), (std::vector<std::string_view>{"C"}));
  EXPECT_EQ(document->segment_at(0)->reference, 2U);  // C's segment, made first
  EXPECT_EQ(document->segment_at(1)->reference, 0U);
  EXPECT_NE(document->find_syntax_node(document->reference_at(0)->node.id)->node(), nullptr);
  EXPECT_EQ(document->find_syntax_node(document->reference_at(1)->node.id)->reference(), ReferenceID{1});
  EXPECT_EQ(document->find_syntax_node(document->reference_at(2)->node.id)->reference(), ReferenceID{2});
  EXPECT_EQ(document->build_state(), BuildState::Parsed);
}

TEST(ReferenceRecords, ScopesAndMetadata) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///r.kerml", "kerml", "feature a : A;");
  auto finalizer = builder.build_document(Ref<BasicDocument>(document), nullptr, {});
  const CstNode reference = all_of_type(syntax_root(*document), "TypeReference").front();
  ast_test::TestNode owner(*document, 3);
  ast_test::TestNode first(*document, 7);
  ast_test::TestNode second(*document, 9);
  const ReferenceID id = builder.add_reference(*document, owner, reference, std::nullopt, 42, {0, 1, 0}, 2);
  const ReferenceRecord& record = *document->reference_at(id.raw);
  EXPECT_EQ(record.scope, &owner);
  EXPECT_EQ(record.scope_kind, 3);
  EXPECT_EQ(record.kind, 42);
  EXPECT_EQ(record.flag, 2);
  EXPECT_EQ(record.first_segment, record.end_segment);
  // The last scope wins, with its kind.
  SourceFileBuilder::assign_reference_scope(*document, id, first);
  SourceFileBuilder::assign_reference_scope(*document, id, second);
  EXPECT_EQ(record.scope, &second);
  EXPECT_EQ(record.scope_kind, 9);
  builder.reference_metadata(id).flags = 1;
  EXPECT_EQ(record.metadata, (ReferenceMetadata{0, 1, 1}));
  fmt::memory_buffer out;
  fmt::format_to(std::back_inserter(out), "{}", id);
  EXPECT_EQ(fmt::to_string(out), "Reference#0");
}

TEST(ReferenceRecords, SegmentsOnlyForTheLastReference) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///r.kerml", "kerml", "feature a : A;");
  auto finalizer = builder.build_document(Ref<BasicDocument>(document), nullptr, {});
  const CstNode reference = all_of_type(syntax_root(*document), "TypeReference").front();
  RecordNode& owner = document->make_node();
  const ReferenceID first = builder.add_reference(*document, owner, reference, std::nullopt, 0, {}, 0);
  builder.add_reference(*document, owner, reference, std::nullopt, 0, {}, 0);
  EXPECT_DEATH(SourceFileBuilder::add_reference_segment(*document, first, StringID("A"), reference),
               "Precondition failed: reference.raw == document.parse_result_->references.size\\(\\) - 1: Can only "
               "add reference segments to the last reference: Reference#0 is not Reference#1");
  EXPECT_DEATH(SourceFileBuilder::assign_reference_scope(*document, ReferenceID{2}, owner),
               "Precondition failed: id.raw < document.parse_result_->references.size\\(\\)");
}

}  // namespace
