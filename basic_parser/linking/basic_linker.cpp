#include "basic_parser/linking/basic_linker.hpp"

#include <utility>

#include "basic_parser/ast/ast_node.hpp"
#include "basic_parser/cst_node.hpp"
#include "core/contract.hpp"

namespace vorlan {

namespace {

const StringID& vorlan_source() {
  static const StringID name("vorlan");
  return name;
}

ReferenceRecord& record_at(BasicDocument& document, std::uint32_t index) {
  ParseResult* result = document.parse_result();
  VORLAN_PRECONDITION_MSG(result != nullptr && index < result->references.size(), "Reference index out of range");
  return result->references[index];
}

ReferenceSegment& segment_at(BasicDocument& document, std::uint32_t index) {
  ParseResult* result = document.parse_result();
  VORLAN_PRECONDITION_MSG(result != nullptr && index < result->segments.size(), "Segment index out of range");
  return result->segments[index];
}

DocumentSegment segment_of(const RawCstNode& node) {
  if (const std::optional<CstNode> cst = from_raw_cst(node)) return DocumentSegment::from_cst(*cst);
  return {};
}

DiagnosticArgs prepared(DocumentSegment segment, std::string_view code) {
  DiagnosticArgs args;
  args.segment = segment;
  args.code = code;
  args.severity = DiagnosticSeverity::Error;
  args.source = vorlan_source();
  return args;
}

// Drops what a segment's earlier link holds, so that a re-resolution never
// leaks a count.
void drop_segment_link(BasicDocument& document, ReferenceSegment& segment) {
  if (segment.target == nullptr) return;
  const ReferenceLink word = segment.link;
  if (!word.is_none() && !word.is_released()) {
    const ReferenceMetadata metadata = word.metadata();
    segment.target->document_ref().unlink_reference(*segment.target, document, word);
    segment.link = ReferenceLink::make(metadata, LinkTag::released);
  }
  segment.target = nullptr;
}

void drop_reference_target(BasicDocument& document, ReferenceRecord& record) {
  if (record.target == nullptr) return;
  BasicDocument* target_document = record.target->document_ptr();
  record.target = nullptr;
  if (target_document != &document) detail::release_ref(target_document);
}

}  // namespace

void BasicLinker::resolve_references(LinkReporter reporter, BasicDocument& document, const std::stop_token* stop) {
  const ParseResult* result = document.parse_result();
  if (result == nullptr) return;
  const auto count = static_cast<std::uint32_t>(result->references.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    if (reference_state(result->references[i]) != ReferenceState::unresolved) continue;
    if (stop != nullptr && stop->stop_requested()) return;
    (void)resolve_reference_at(reporter, document, i);
  }
}

void BasicLinker::release_dependency_links(BasicDocument& document) {
  ParseResult* result = document.parse_result();
  if (result == nullptr) return;
  document.release_reference_links();
  for (ReferenceRecord& record : result->references) set_reference_state(record, ReferenceState::unresolved);
}

std::uint32_t failed_segment(const BasicDocument& document, const ReferenceRecord& record) noexcept {
  if (record.first_segment == record.end_segment) return record.first_segment;
  for (std::uint32_t s = record.first_segment; s < record.end_segment; ++s) {
    const ReferenceSegment* segment = document.segment_at(s);
    if (segment == nullptr || segment->target == nullptr) return s;
  }
  return record.end_segment - 1;
}

BasicAstNode* BasicLinker::resolve_reference_at(LinkReporter reporter, BasicDocument& document,
                                                std::uint32_t index) {
  ReferenceRecord& record = record_at(document, index);
  const std::uint32_t first = record.first_segment;
  const std::uint32_t end = record.end_segment;
  if (first == end) return nullptr;
  VORLAN_PRECONDITION_MSG(record.scope != nullptr, "A reference without a scope node");
  const TypedNode holder{record.scope_kind, record.scope};
  std::optional<TypedNode> previous;
  {
    const SegmentKey key{segment_at(document, first).name, index, first};
    const ResolutionContext context{record.scope->document_ptr(), &key, reporter};
    previous = record_segment(document, key, do_resolve_reference(holder, context));
  }
  if (!previous) return nullptr;
  for (std::uint32_t j = first + 1; j < end; ++j) {
    const SegmentKey key{segment_at(document, j).name, index, j};
    const ResolutionContext context{&document, &key, reporter};
    previous = record_segment(document, key, do_resolve_membership_reference(*previous, context));
    if (!previous) return nullptr;
  }
  return resolve_target(reporter, document, holder, *previous, {record.kind, ReferenceID{index}}, index);
}

std::optional<TypedNode> BasicLinker::resolve_first_segment(LinkReporter reporter, TypedNode start,
                                                            const SegmentKey& key) {
  VORLAN_PRECONDITION(start.node != nullptr);
  BasicDocument& document = start.node->document_ref();
  const ResolutionContext context{&document, &key, reporter};
  return record_segment(document, key, do_resolve_reference(start, context));
}

std::optional<TypedNode> BasicLinker::resolve_next_segment(LinkReporter reporter, BasicDocument& document,
                                                           TypedNode start, const SegmentKey& key) {
  const ResolutionContext context{&document, &key, reporter};
  return record_segment(document, key, do_resolve_membership_reference(start, context));
}

std::optional<TypedNode> BasicLinker::record_segment(BasicDocument& document, const SegmentKey& key,
                                                     const std::optional<ResolvedLink>& result) {
  if (!result || result->target == nullptr) {
    set_reference_state(record_at(document, key.reference), ReferenceState::failed);
    return std::nullopt;
  }
  ReferenceSegment& segment = segment_at(document, key.segment);
  drop_segment_link(document, segment);
  BasicAstNode& target = *result->target;
  BasicDocument& target_document = target.document_ref();
  segment.target = &target;
  if (&target_document == &document) {
    segment.link = ReferenceLink::make(
        result->link,
        document.reference_tracking() == ReferenceTracking::Off ? LinkTag::untracked : LinkTag::counted);
  } else {
    target_document.link_reference_counted(target, segment.link, document, result->link);
  }
  return TypedNode{target.kind(), &target};
}

BasicAstNode* BasicLinker::resolve_target(LinkReporter reporter, BasicDocument& document, TypedNode holder,
                                          TypedNode target, ReferenceDescription description,
                                          std::uint32_t index) {
  ReferenceRecord& record = record_at(document, index);
  SegmentKey key{StringID(), index, 0};
  const ResolutionContext context{&document, &key, reporter};
  if (record.first_segment == record.end_segment) {
    reporter(index, prepared(segment_of(record.node), "internal-error"), "Reference has no segments!", {});
  } else {
    key.segment = record.end_segment - 1;
    key.name = segment_at(document, key.segment).name;
  }
  const std::optional<ResolvedLink> result = do_resolve_path(holder, target, description, context);
  ReferenceRecord& after = record_at(document, index);  // the table does not move, but be exact
  drop_reference_target(document, after);
  if (!result || result->target == nullptr) {
    set_reference_state(after, ReferenceState::failed);
    return nullptr;
  }
  BasicAstNode* resolved = result->target;
  if (BasicDocument* target_document = resolved->document_ptr(); target_document != &document) {
    target_document->add_ref();
  }
  after.target = resolved;
  set_reference_state(after, ReferenceState::resolved);
  return resolved;
}

std::optional<TypedNode> BasicLinker::referencing_element(const BasicDocument& document,
                                                          std::uint32_t index) noexcept {
  const ReferenceRecord* record = document.reference_at(index);
  if (record == nullptr || record->scope == nullptr) return std::nullopt;
  return TypedNode{record->scope_kind, record->scope};
}

void BasicLinker::report_error_args(const ResolutionContext& context, fmt::string_view format,
                                    fmt::format_args args) {
  VORLAN_PRECONDITION(context.document != nullptr && context.key != nullptr);
  DocumentSegment where;
  if (const ReferenceSegment* segment = context.document->segment_at(context.key->segment)) {
    where = segment_of(segment->node);
  } else if (const ReferenceRecord* record = context.document->reference_at(context.key->reference)) {
    where = segment_of(record->node);
  }
  context.reporter(context.key->reference, prepared(where, "reference-error"), format, args);
}

}  // namespace vorlan
