#include "sysml.printer/notes.hpp"

#include <algorithm>
#include <cstdio>

#include "core/text.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.parser/note_text.hpp"

namespace vorlan::sysml {

namespace {

constexpr std::string_view pragma_text = "vorlan-format ignore";

std::optional<std::uint32_t> min_row(std::optional<std::uint32_t> a, std::optional<std::uint32_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

std::optional<std::uint32_t> max_row(std::optional<std::uint32_t> a, std::optional<std::uint32_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::max(*a, *b);
}

// The element whose syntax stands for a relationship that has none of its
// own: an owning membership is written as its member.
const Element* syntax_stand_in(const Element& element) {
  if (element.has_cst_node()) return &element;
  if (class_kinds::OwningMembership.contains(element.type_id())) {
    return static_cast<const OwningMembership&>(element).owned_member_element();
  }
  return nullptr;
}

bool is_owning_membership_kind(const Element* relationship) {
  return relationship != nullptr && class_kinds::OwningMembership.contains(relationship->type_id());
}

}  // namespace

bool is_format_ignore_pragma(std::string_view text) noexcept {
  const std::string_view trimmed = trim(text);
  return trimmed.size() >= pragma_text.size() && trimmed.starts_with(pragma_text);
}

bool has_format_ignore_pragma(const Element& element, const ModelPrinterContext& ctx) {
  if (ctx.printer().force_formatting()) return false;
  return std::ranges::any_of(notes_of(element),
                             [](const AstComment& note) { return is_format_ignore_pragma(note.text); });
}

std::optional<pprinter::CommandRef<>> print_verbatim(const Element& element, ModelPrinterContext& ctx) {
  const std::optional<CstNode> node = cst_node(element);
  if (!node) return std::nullopt;
  const std::uint32_t start = node->start_byte();
  const std::uint32_t end = node->end_byte();
  for (const AstComment& note : notes_of(element)) {
    const std::optional<CstNode> own = from_raw_cst(note.comment);
    if (own && own->start_byte() >= start && own->end_byte() <= end) ctx.printer().mark_printed(note);
  }
  return ctx.doc().multiline_text(ctx.source_slice(*node));
}

std::optional<pprinter::CommandRef<>> print_if_format_ignored(const Element& element, ModelPrinterContext& ctx) {
  if (!has_format_ignore_pragma(element, ctx)) return std::nullopt;
  return print_verbatim(element, ctx);
}

pprinter::Comment engine_comment(const AstComment& note, bool with_text) {
  pprinter::Comment comment;
  comment.kind = note.multiline ? pprinter::CommentKind::Block : pprinter::CommentKind::Line;
  comment.placement = static_cast<pprinter::CommentPlacement>(note.position);
  comment.tag = note.kind;
  if (with_text) comment.text.assign(note.text.data(), note.text.size());
  if (const std::optional<CstNode> own = from_raw_cst(note.comment)) {
    comment.start_row = own->start_point().row;
    comment.start_column = own->start_point().column;
    comment.end_row = own->end_point().row;
  }
  if (const std::optional<CstNode> before = from_raw_cst(note.before)) comment.previous_end_row = before->end_point().row;
  if (const std::optional<CstNode> after = from_raw_cst(note.after)) comment.next_start_row = after->start_point().row;
  return comment;
}

pprinter::CommandRef<> draw_note_command(pprinter::Doc& doc, const AstComment& note, const NoteStyle& style) {
  // Notes made by programs may hold what no note can: the rest of the line
  // or of the note would become model text.
  const std::string_view text(note.text.data(), note.text.size());
  if (!note.multiline && text.find_first_of("\r\n") != std::string_view::npos) {
    throw_print_error_at(from_raw_cst(note.comment), "Line note text contains a line break");
  }
  if (note.multiline && text.find("*/") != std::string_view::npos) {
    throw_print_error_at(from_raw_cst(note.comment), "Block note text contains '*/'");
  }
  if (!note.multiline) {
    // What draw_note draws for a line note, without a string of its own.
    if (text.empty()) return doc.double_slash();
    return doc.concat({doc.double_slash(), doc.space(), doc.text(text)});
  }
  const std::string drawn = draw_note(note.text, note.multiline, style.documentation && note.multiline);
  if (drawn.find('\n') == std::string::npos) return doc.text(drawn);
  // Lines after the first start at the note's own indentation and keep
  // their blanks: raw lines return to the root that the note sets.
  return doc.set_root(doc.multiline_text(drawn));
}

const AstComment* append_unprinted_notes(std::pmr::vector<pprinter::CommandHandle>& out,
                                         std::span<const AstComment> notes, CommentPosition position,
                                         ModelPrinterContext& ctx) {
  const AstComment* last = nullptr;
  for (const AstComment& note : notes) {
    if (note.position != position || !ctx.printer().mark_printed(note)) continue;
    out.push_back(draw_note_command(ctx.doc(), note, ctx.style_for(note)).handle());
    last = &note;
  }
  return last;
}

std::optional<pprinter::CommandRef<>> print_inner_notes(std::span<const AstComment> notes, ModelPrinterContext& ctx,
                                                        bool* last_is_line) {
  if (last_is_line != nullptr) *last_is_line = false;
  const AstComment* last = nullptr;
  auto span = ctx.doc().build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
    last = append_unprinted_notes(out, notes, CommentPosition::Inner, ctx);
  });
  if (last == nullptr) return std::nullopt;
  if (last_is_line != nullptr) *last_is_line = !last->multiline;
  return ctx.doc().intersperse(std::move(span), ctx.doc().hard_line());
}

pprinter::CommandRef<> append_inner_notes(pprinter::CommandRef<> printed, std::span<const AstComment> notes,
                                          ModelPrinterContext& ctx, std::string_view label) {
  if (std::ranges::none_of(notes, [](const AstComment& n) { return n.position == CommentPosition::Inner; })) {
    return printed;
  }
  pprinter::Doc& doc = ctx.doc();
  bool any = false;
  auto span = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
    for (const AstComment& note : notes) {
      if (note.position != CommentPosition::Inner || !ctx.printer().mark_printed(note)) continue;
      any = true;
      // Each on a line of its own after the element, written before the
      // next line break so that nothing can follow a line note.
      pprinter::Comment comment = engine_comment(note, false);
      comment.placement = pprinter::CommentPlacement::Trailing;
      comment.previous_end_row = 0;
      comment.start_row = 1;
      out.push_back(pprinter::place_trailing_comment(doc, comment, draw_note_command(doc, note, ctx.style_for(note)),
                                                     nullptr)
                        .doc.handle());
    }
  });
  if (!any) return printed;
  std::fprintf(stderr, "Internal issue: not all inner notes were explicitly printed for %.*s\n",
               static_cast<int>(label.size()), label.data());
  return doc.concat({printed, span});
}

pprinter::CommandRef<> attach_outer_notes(pprinter::CommandRef<> printed, std::span<const AstComment> notes,
                                          ModelPrinterContext& ctx) {
  if (notes.empty()) return printed;
  pprinter::Doc& doc = ctx.doc();
  const std::optional<pprinter::OuterComments> outer = pprinter::print_outer_comments(
      doc, notes,
      // The text only where the engine reports it: an inner note left over.
      [](const AstComment& note) { return engine_comment(note, note.position == CommentPosition::Inner); },
      [&](const AstComment& note) { return draw_note_command(doc, note, ctx.style_for(note)); },
      [&](const AstComment& note) { return ctx.printer().mark_printed(note); });
  if (!outer) return printed;
  return doc.concat({outer->leading, printed, outer->trailing});
}

pprinter::CommandRef<> print_with_notes(pprinter::CommandRef<> printed, const Element& element,
                                        ModelPrinterContext& ctx) {
  const std::span<const AstComment> notes = notes_of(element);
  if (notes.empty()) return printed;
  return attach_outer_notes(append_inner_notes(std::move(printed), notes, ctx, kind_name(element)), notes, ctx);
}

namespace {

// The first (start) or last (end) row of the element with its leading or
// trailing notes.
template <bool Start>
std::optional<std::uint32_t> outer_row(const Element& element) {
  constexpr CommentPosition side = Start ? CommentPosition::Leading : CommentPosition::Trailing;
  const auto row_of = [](const CstNode& node) { return Start ? node.start_point().row : node.end_point().row; };
  const auto pick = [](std::optional<std::uint32_t> a, std::optional<std::uint32_t> b) {
    return Start ? min_row(a, b) : max_row(a, b);
  };
  std::optional<std::uint32_t> row;
  if (const Element* stand_in = syntax_stand_in(element)) {
    if (const std::optional<CstNode> node = cst_node(*stand_in)) row = row_of(*node);
    if (stand_in != &element) row = pick(row, outer_row<Start>(*stand_in));
  }
  for (const AstComment& note : notes_of(element)) {
    if (note.position != side) continue;
    if (const std::optional<CstNode> own = from_raw_cst(note.comment)) row = pick(row, row_of(*own));
  }
  return row;
}

}  // namespace

std::optional<std::uint32_t> outer_start_row(const Element& element) { return outer_row<true>(element); }
std::optional<std::uint32_t> outer_end_row(const Element& element) { return outer_row<false>(element); }

pprinter::CommandRef<> finish_member(const Element& element, pprinter::CommandRef<> printed, ModelPrinterContext& ctx,
                                     const Element* previous) {
  pprinter::CommandRef<> result = print_with_notes(std::move(printed), element, ctx);
  if (previous == nullptr || is_owning_membership_kind(element.owning_relationship())) return result;
  const std::optional<std::uint32_t> start = outer_start_row(element);
  const std::optional<std::uint32_t> end = outer_end_row(*previous);
  if (start && end && *start > *end + 1) return ctx.doc().concat({ctx.doc().hard_line(), result});
  return result;
}

}  // namespace vorlan::sysml
