#include "sysml.printer/body.hpp"

#include <boost/container/small_vector.hpp>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/type_relationship.hpp"
#include "sysml.printer/action_body.hpp"
#include "sysml.printer/generated/kind_info.hpp"
#include "sysml.printer/notes.hpp"

namespace vorlan::sysml {

static_assert(printer_kinds::result_expression_count == 42);
static_assert(printer_kinds::refused_count == 12);

namespace {

// Whether the source opened the body on a line before its first member.
bool source_breaks_body(const Element& element, const Element& first_member, ModelPrinterContext& ctx) {
  const std::optional<CstNode> node = cst_node(element);
  const std::optional<std::uint32_t> member_row = outer_start_row(first_member);
  if (!node || !member_row) return false;
  tree_sitter::TreeCursor& cursor = ctx.printer().syntax_cursor(*node);
  if (!cursor.goto_first_child()) return false;
  do {
    const CstNode child = cursor.current_node();
    if (!child.is_named() && child.type() == "{") return child.start_point().row < *member_row;
  } while (cursor.goto_next_sibling());
  return false;
}

// The first trailing note on the line where the element ends, of the
// element or of the membership that owns it.
const AstComment* same_line_trailing_note(const Element& element) {
  for (const Element* e : {&element, static_cast<const Element*>(element.owning_membership())}) {
    if (e == nullptr) continue;
    for (const AstComment& note : notes_of(*e)) {
      if (note.position != CommentPosition::Trailing) continue;
      const std::optional<CstNode> own = from_raw_cst(note.comment);
      const std::optional<CstNode> before = from_raw_cst(note.before);
      if (own && before && own->start_point().row == before->end_point().row) return &note;
    }
  }
  return nullptr;
}

// The group of a block, with the closing label when the element has none of
// its own: a note after "}" that stands there only while the block breaks.
// A trailing note already on that line takes the label's place (and is
// printed where it always is); it is never marked from here.
pprinter::CommandRef<> finish_block(const Element& element, pprinter::CommandRef<> block, ModelPrinterContext& ctx,
                                    const BodyFormat& format, bool break_block) {
  pprinter::Doc& doc = ctx.doc();
  if (!format.label || same_line_trailing_note(element) != nullptr) {
    return group(doc, block, {.should_break = break_block});
  }
  // The label belongs to the block's group: printed when it breaks.
  const pprinter::CommandRef<> label = doc.concat({doc.space(), doc.double_slash(), doc.space(), *format.label});
  return group(doc, doc.concat({block, doc.choose_by_mode(label, doc.empty_text())}), {.should_break = break_block});
}

}  // namespace

const Element* result_expression_membership(const Element& element) {
  if (!printer_kinds::result_expression.contains(element.type_id())) return nullptr;
  const Expression* expression = ResultExpressionMixin::result_expression(element);
  return expression != nullptr ? expression->owning_relationship() : nullptr;
}

bool has_children(const Element& element) {
  const Element* e = &element;
  if (class_kinds::OwningMembership.contains(e->type_id())) {
    e = static_cast<const OwningMembership&>(element).owned_member_element();
    if (e == nullptr) return false;
  }
  switch (printer_kinds::children_family[static_cast<std::size_t>(e->type_id())]) {
    case printer_kinds::ChildrenFamily::Namespace:
      return !static_cast<const Namespace*>(e)->children_list().empty();
    case printer_kinds::ChildrenFamily::Membership:
      return !static_cast<const Membership*>(e)->children_list().empty();
    case printer_kinds::ChildrenFamily::Import:
      return !static_cast<const Import*>(e)->children_list().empty();
    case printer_kinds::ChildrenFamily::TypeRelationship:
      return !static_cast<const detail::TypeRelationship*>(e)->children_list().empty();
    case printer_kinds::ChildrenFamily::Dependency:
      return !static_cast<const Dependency*>(e)->body_list().empty();
    case printer_kinds::ChildrenFamily::None:
      return false;
  }
  return false;
}

BodyResult print_empty_body(const Element& element, ModelPrinterContext& ctx, const BodyFormat& format) {
  pprinter::Doc& doc = ctx.doc();
  bool braces = format.always_braces;
  if (!braces) {
    const auto option = ctx.format().empty_brackets;
    if (option.preserve && element.has_cst_node()) {
      braces = has_syntax_child(element, "{", ctx);
    } else {
      braces = option.fallback == conf::AlwaysNever::Always;
    }
  }
  bool last_line = false;
  const std::optional<pprinter::CommandRef<>> notes = print_inner_notes(notes_of(element), ctx, &last_line);
  if (!braces) {
    const pprinter::CommandRef<> terminator = format.empty_terminator ? doc.empty_text() : doc.semicolon();
    if (!notes) return {terminator, true};
    // Nothing may follow a line note on its line: the notes wait for the
    // end of the line.
    if (last_line) {
      return {doc.concat({terminator, doc.defer_to_line_end(doc.concat({doc.space(), *notes})), doc.force_break()}),
              true};
    }
    return {doc.concat({terminator, doc.line(), *notes}), true};
  }
  pprinter::CommandRef<> inside = doc.empty_text();
  if (notes) {
    inside = doc.concat({doc.indent(doc.concat({doc.line(), *notes})),
                         last_line || format.broken ? doc.hard_line() : doc.line()});
  } else if (format.broken) {
    inside = doc.hard_line();
  }
  pprinter::CommandRef<> block = doc.concat({doc.open_brace(), inside, doc.close_brace()});
  block = finish_block(element, block, ctx, format, false);
  if (format.leading_space) block = doc.concat({doc.space(), block});
  return {block, format.leading_space};
}

BodyResult print_body(const Element& element, std::span<Element* const> members, ModelPrinterContext& ctx,
                      BodyFormat format) {
  pprinter::Doc& doc = ctx.doc();
  boost::container::small_vector<const Element*, 16> printed;
  for (const Element* member : members) {
    if (member != nullptr && is_explicit(*member)) printed.push_back(member);
  }
  const Element* result = format.with_result ? result_expression_membership(element) : nullptr;
  if (result != nullptr && is_explicit(*result) && std::ranges::find(printed, result) == printed.end()) {
    printed.push_back(result);
  }
  if (printed.empty()) return print_empty_body(element, ctx, format);

  if (ctx.format().breaks.force_bodies) {
    format.broken = true;
  } else if (!format.no_auto_break && printed.size() >= 2 &&
             std::ranges::any_of(printed, [](const Element* m) { return has_children(*m); })) {
    format.broken = true;
  }
  const bool own_lines = format.broken || source_breaks_body(element, *printed.front(), ctx);

  const pprinter::CommandRef<> separator = format.broken ? doc.hard_line() : doc.line();
  const Element* previous = nullptr;
  // The joiner puts the separator before each member but the first, holds
  // a "then" shorthand back for the member it leads to and indents the
  // branches of fork and decision nodes.
  ActionBodyJoiner joiner;
  const pprinter::CommandRef<> joined = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
    out.reserve(printed.size());
    for (const Element* member : printed) {
      out.push_back(joiner.join(doc, *member, print_member(*member, ctx, previous), separator).handle());
      previous = member;
    }
    if (const auto pending = joiner.take_pending(doc, separator)) out.push_back(pending->handle());
  });

  // Notes inside the body that no member took: those before the first
  // member go first, the others after the last.
  const std::optional<std::uint32_t> first_row = outer_start_row(*printed.front());
  bool before_last_line = false;
  bool after_last_line = false;
  const AstComment* before_last = nullptr;
  const AstComment* after_last = nullptr;
  auto before = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
    for (const AstComment& note : notes_of(element)) {
      if (note.position != CommentPosition::Inner || ctx.printer().is_printed(note)) continue;
      const std::optional<CstNode> own = from_raw_cst(note.comment);
      if (first_row && own && own->start_point().row > *first_row) continue;
      ctx.printer().mark_printed(note);
      out.push_back(draw_note_command(doc, note, ctx.style_for(note)).handle());
      before_last = &note;
    }
  });
  auto after = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
    for (const AstComment& note : notes_of(element)) {
      if (note.position != CommentPosition::Inner || !ctx.printer().mark_printed(note)) continue;
      out.push_back(draw_note_command(doc, note, ctx.style_for(note)).handle());
      after_last = &note;
    }
  });
  before_last_line = before_last != nullptr && !before_last->multiline;
  after_last_line = after_last != nullptr && !after_last->multiline;

  boost::container::small_vector<pprinter::CommandRef<>, 6> inner;
  if (before_last != nullptr) {
    inner.push_back(doc.hard_line());
    inner.push_back(doc.intersperse(std::move(before), doc.hard_line()));
    inner.push_back(before_last_line || own_lines ? doc.hard_line() : doc.line());
  } else {
    inner.push_back(separator);
  }
  inner.push_back(joined);
  if (after_last != nullptr) {
    inner.push_back(doc.hard_line());
    inner.push_back(doc.intersperse(std::move(after), doc.hard_line()));
  }
  const pprinter::CommandRef<> closing = after_last_line ? doc.hard_line() : separator;
  pprinter::CommandRef<> block =
      doc.concat({doc.open_brace(), doc.indent(doc.concat(std::span<const pprinter::CommandRef<>>(inner.data(), inner.size()))),
                  closing, doc.close_brace()});
  block = finish_block(element, block, ctx, format, own_lines);
  if (format.leading_space) block = doc.concat({doc.space(), block});
  return {block, format.leading_space};
}

pprinter::CommandRef<> join_declaration_and_body(std::optional<pprinter::CommandRef<>> declaration, BodyResult body,
                                                 ModelPrinterContext& ctx) {
  if (!declaration) return body.command;
  pprinter::Doc& doc = ctx.doc();
  if (body.self_separated) return doc.concat({*declaration, body.command});
  return doc.concat({*declaration, doc.space(), body.command});
}

}  // namespace vorlan::sysml
