// Attaching the notes a build collected: each note goes to the element,
// reference or name part beside it, with the side it sat on, so that the
// printer can put it back in the same place and the editor can show it.
#include <stdexcept>

#include "basic_parser/tree_sitter_navigation.hpp"

#include <fmt/format.h>

#include "basic_parser/source_file_builder.hpp"
#include "basic_parser/source_file_builder_detail.hpp"

namespace vorlan {

namespace {

RawCstNode raw_or_none(const std::optional<CstNode>& node) noexcept {
  return node ? to_raw_cst(*node) : RawCstNode{};
}

BasicAstNode* node_of(const std::optional<NodeMapValue>& value) noexcept { return value ? value->node() : nullptr; }

CommentPlacement placement_of(const CommentRecord& record) noexcept {
  const std::uint32_t comment_start = record.comment.start_point().row;
  const std::uint32_t comment_end = record.comment.end_point().row;
  if (record.after_plain && record.after_plain->start_point().row == comment_end) return CommentPlacement::BeforeNext;
  if (record.before_plain && record.before_plain->end_point().row == comment_start) {
    return CommentPlacement::AfterPrevious;
  }
  return CommentPlacement::OwnLine;
}

}  // namespace

void SourceFileBuilder::do_attach_comment(std::optional<NodeMapValue>& target, AstComment& comment,
                                          const CommentCandidates& candidates, const CommentRecord& record) {
  const bool has_previous = record.before_typed.has_value();
  const bool has_next = record.target.has_value();
  const bool after_brace = record.before_plain && record.before_plain->symbol() == tables_->symbols().block_open;
  const auto choose = [&](const std::optional<NodeMapValue>& candidate, std::optional<CommentPosition> position) {
    target = candidate;
    if (position) comment.position = *position;
  };
  // The previous element, unless the note opens a body: then it is inside
  // the body's owner.
  const auto previous_or_owner = [&] {
    if (after_brace) {
      choose(candidates.owner, CommentPosition::Inner);
    } else {
      choose(candidates.previous, CommentPosition::Trailing);
    }
  };
  target = candidates.owner;
  switch (comment.placement) {
    case CommentPlacement::BeforeNext:
      if (has_previous && has_next) {
        if (record.after_plain && *record.after_plain == *record.target) {
          choose(candidates.next, CommentPosition::Leading);
        } else {
          choose(candidates.previous, CommentPosition::Trailing);
        }
      } else if (has_previous) {
        previous_or_owner();
      } else if (has_next) {
        choose(candidates.next, CommentPosition::Leading);
      }
      break;
    case CommentPlacement::OwnLine:
      if (has_next) {
        choose(candidates.next, CommentPosition::Leading);
      } else if (has_previous) {
        previous_or_owner();
      }
      break;
    case CommentPlacement::AfterPrevious:
      if (has_previous) {
        previous_or_owner();
      } else if (has_next) {
        choose(candidates.next, CommentPosition::Leading);
      }
      break;
  }
}

bool SourceFileBuilder::append_comment(const NodeMapValue& target, AstComment&& comment) {
  ParseResult& result = *document_->parse_result();
  if (BasicAstNode* node = target.node()) {
    node->comment_list().emplace_back(std::move(comment));
    return true;
  }
  if (const auto reference = target.reference()) {
    result.references.at(reference->raw).comments.emplace_back(std::move(comment));
    return true;
  }
  if (const auto segment = target.segment()) {
    const ReferenceSegment& part = result.segments.at(segment->raw);
    ReferenceRecord& owner = result.references.at(part.reference);
    if (comment.position != CommentPosition::Inner && comment.kind.is_empty()) {
      // The side and the index of the name part within its reference:
      // "leading-0" sits before the first name.
      comment.kind = StringID(
          fmt::format("{}-{}", comment_position_name(comment.position), segment->raw - owner.first_segment));
    }
    owner.comments.emplace_back(std::move(comment));
    return true;
  }
  return false;
}

std::optional<NodeMapValue> SourceFileBuilder::enclosing_built_node(const CstNode& node) const {
  const ParseResult& result = *document_->parse_result();
  std::optional<NodeMapValue> nearest;
  // Down from the root, so that each level costs one step (asking a node
  // for its parent walks down from the root every time).
  CstNode at = tree_sitter::root_of(node);
  while (!(at == node)) {
    if (auto value = result.find(at.id())) nearest = value;
    const std::optional<CstNode> child = at.child_with_descendant(node);
    if (!child) break;
    at = *child;
  }
  return nearest;
}

void SourceFileBuilder::attach_comment(const CommentRecord& record) {
  const ParseResult& result = *document_->parse_result();
  const auto lookup = [&](const std::optional<CstNode>& node) -> std::optional<NodeMapValue> {
    if (!node) return std::nullopt;
    return result.find(node->id());
  };
  const CommentCandidates candidates{lookup(record.before_typed), result.find(record.owner.id()),
                                     lookup(record.target)};

  AstComment comment(std::pmr::get_default_resource());
  comment.before = raw_or_none(record.before);
  comment.comment = to_raw_cst(record.comment);
  comment.after = raw_or_none(record.after);
  comment.multiline = record.comment.symbol() == tables_->symbols().multiline_note;
  comment.placement = placement_of(record);
  comment.position = CommentPosition::Inner;
  // The token as written, markers included: the printer can write it back
  // as it is, and a language builder may normalise it in its override.
  comment.text = node_text(record.comment);
  comment.previous = node_of(candidates.previous);
  comment.next = node_of(candidates.next);
  comment.owner = record.parent != nullptr ? record.parent : node_of(candidates.owner);

  std::optional<NodeMapValue> target;
  do_attach_comment(target, comment, candidates, record);
  if (target && append_comment(*target, std::move(comment))) return;

  // The chosen neighbour built nothing. Dropping the note would lose it when
  // the model is printed again: take the nearest neighbour that was built,
  // then the nearest enclosing node that was.
  const std::pair<const std::optional<NodeMapValue>*, CommentPosition> fallbacks[] = {
      {&candidates.next, CommentPosition::Leading},
      {&candidates.previous, CommentPosition::Trailing},
      {&candidates.owner, CommentPosition::Inner},
  };
  for (const auto& [candidate, position] : fallbacks) {
    if (!*candidate) continue;
    comment.position = position;
    if (append_comment(**candidate, std::move(comment))) return;
  }
  if (const auto enclosing = enclosing_built_node(record.comment)) {
    comment.position = CommentPosition::Inner;
    if (append_comment(*enclosing, std::move(comment))) return;
  }
  report(detail::builder_diagnostic(record.comment, "comment", DiagnosticSeverity::Warning),
         "Could not attach comment to a symbol");
}

}  // namespace vorlan
