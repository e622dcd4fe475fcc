#include "sysml.printer/references.hpp"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "basic_parser/ast/document.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/scopes.hpp"
#include "sysml.printer/names.hpp"
#include "sysml.printer/notes.hpp"

namespace vorlan::sysml {

namespace {

using Chain = boost::container::small_vector<const Element*, 16>;
using Handles = boost::container::small_vector<pprinter::CommandHandle, 16>;

bool is_root(const Element& element) { return element.owner() == nullptr; }

// From the element up to, not including, the root namespace.
Chain ancestors(const Element* element) {
  Chain chain;
  for (const Element* e = element; e != nullptr && !is_root(*e); e = e->owner()) chain.push_back(e);
  return chain;
}

bool on_chain(const Element* element, const Element* target) {
  for (const Element* e = target; e != nullptr; e = e->owner()) {
    if (e == element) return true;
  }
  return false;
}


// Whether V's names, looked up in W, find V (or nothing).
bool name_resolves_to(const Element& v, const Element& w) {
  if (!class_kinds::Namespace.contains(w.type_id())) return true;
  const auto& ns = static_cast<const Namespace&>(w);
  if (ns.name_index() == nullptr) return true;
  for (const std::optional<StringID>& name : {v.name(), v.short_name()}) {
    if (!name) continue;
    const Element* found = ns.find_member(*name);
    if (found == nullptr || found == &v || found == v.owning_membership()) continue;
    if (class_kinds::Membership.contains(found->type_id()) &&
        static_cast<const Membership*>(found)->member_element() == &v) {
      continue;
    }
    return false;
  }
  return true;
}

bool is_import_or_expose(const Element& element) {
  switch (element.type_id()) {
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::NamespaceExpose:
    case Types::MembershipExpose:
      return true;
    default:
      return false;
  }
}

struct Stop {
  const Element* element = nullptr;  // null: the root namespace
  bool global = false;
};

// Rule a: both in one document.
std::optional<Stop> stop_in_same_document(const Element& t, const Element& s) {
  Chain ct = ancestors(&t);
  Chain cs = ancestors(&s);
  std::ranges::reverse(ct);
  std::ranges::reverse(cs);
  std::size_t k = 0;
  while (k < ct.size() && k < cs.size() && ct[k] == cs[k]) ++k;
  if (k == 0 && !(ct.empty() || cs.empty())) {
    if (ct.front() != cs.front()) return std::nullopt;
  }
  if (k == ct.size()) return Stop{&t, false};
  std::size_t level = k;  // index of V in ct; the check starts at cs[level]
  while (true) {
    const Element* v = ct[level];
    if (!v->name() && !v->short_name()) return Stop{nullptr, false};  // the full path
    bool resolves = true;
    for (std::size_t i = level; i < cs.size(); ++i) {
      if (!name_resolves_to(*v, *cs[i])) {
        resolves = false;
        break;
      }
    }
    if (resolves) return Stop{v->owner() != nullptr && !is_root(*v->owner()) ? v->owner() : nullptr, false};
    if (level == 0) return Stop{nullptr, true};
    --level;
  }
}

// Rule b: an import on the way out from S that shows T.
std::optional<Stop> stop_by_import(const Element& t, const Element& s) {
  for (const Element* e = &s; e != nullptr; e = e->owner()) {
    if (!class_kinds::Namespace.contains(e->type_id())) continue;
    const auto& ns = static_cast<const Namespace&>(*e);
    for (const Element* relationship : ns.children_list().relationships()) {
      if (relationship == nullptr || !class_kinds::Import.contains(relationship->type_id())) continue;
      const auto& import = static_cast<const Import&>(*relationship);
      const Element* imported = import.imported_element();
      if (imported == nullptr || is_placeholder(*imported)) continue;
      if (class_kinds::Membership.contains(imported->type_id())) {
        imported = static_cast<const Membership*>(imported)->member_element();
        if (imported == nullptr) continue;
      }
      if (!on_chain(imported, &t)) continue;
      if (import.is_recursive()) return Stop{t.owner(), false};
      if (class_kinds::NamespaceImport.contains(import.type_id()) ||
          class_kinds::NamespaceExpose.contains(import.type_id())) {
        return Stop{imported, false};
      }
      return Stop{imported->owner(), false};
    }
  }
  return std::nullopt;
}

// Rule c: up to S, else to the root; global when the top-level name of T is
// shadowed at S.
Stop stop_at_scope(const Element& t, const Element& s, const Element& referent, bool same_document) {
  if (on_chain(&s, &t) && &s != &t) return Stop{&s, false};
  Stop stop{nullptr, false};
  if (is_import_or_expose(referent) || !same_document) return stop;
  const Chain chain = ancestors(&t);
  if (chain.empty()) return stop;
  const Element* top = chain.back();
  if (!top->name() && !top->short_name()) return stop;
  for (const Element* e = &s; e != nullptr; e = e->owner()) {
    if (!name_resolves_to(*top, *e)) {
      stop.global = true;
      break;
    }
  }
  return stop;
}

}  // namespace

const ReferenceRecord* find_parsed_reference(const Element& referent, const CstNode& node, ModelPrinterContext& ctx) {
  const BasicDocument* document = referent.document_ptr();
  if (document == nullptr) return nullptr;
  const ParseResult* parse = document->parse_result();
  if (parse == nullptr) return nullptr;
  // The field's node, or the first node below it that a reference was
  // recorded for (a wrapper around the qualified name).
  tree_sitter::TreeCursor& cursor = ctx.printer().syntax_cursor(node);
  while (true) {
    if (const std::optional<NodeMapValue> value = document->find_syntax_node(cursor.current_node().id())) {
      if (const std::optional<ReferenceID> id = value->reference(); id && id->raw < parse->references.size()) {
        return &parse->references[id->raw];
      }
      // An element's node (an owned end that was dropped): no reference.
      if (value->node() != nullptr) return nullptr;
    }
    if (!cursor.goto_first_child()) return nullptr;
  }
}

pprinter::CommandRef<> join_reference_path(std::span<const pprinter::CommandHandle> segments, pprinter::Doc& doc,
                                           bool global) {
  Handles handles;
  if (global) handles.push_back(doc.character('$').handle());
  handles.insert(handles.end(), segments.begin(), segments.end());
  auto span = doc.concat(std::span<const pprinter::CommandHandle>(handles.data(), handles.size()));
  if (handles.size() == 1) return span;
  const pprinter::CommandRef<> separator = doc.concat({doc.soft_line(), doc.double_colon()});
  return doc.fill(doc.intersperse(std::move(span), separator));
}

pprinter::CommandRef<> print_reference_segments(std::span<const StringID> names, ModelPrinterContext& ctx,
                                                bool global) {
  Handles handles;
  for (const StringID& name : names) handles.push_back(print_plain_name(name, ctx).handle());
  return join_reference_path(std::span<const pprinter::CommandHandle>(handles.data(), handles.size()), ctx.doc(),
                             global);
}

pprinter::CommandRef<> print_reference_from_source(const Element& referent, const ReferenceRecord& record,
                                                   ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const BasicDocument& document = *referent.document_ptr();
  const ParseResult& parse = *document.parse_result();
  const std::span<const AstComment> notes = BasicAstNode::comments(record.comments);
  const bool tagged = std::ranges::any_of(notes, [](const AstComment& n) { return !n.kind.view().empty(); });
  const bool global = (record.metadata.flags & reference_flags::global) != 0;

  // Draws the notes tagged `tag`; answers whether the last is a line note.
  auto tagged_notes = [&](std::string_view tag, bool& last_line) -> std::optional<pprinter::CommandRef<>> {
    const AstComment* last = nullptr;
    auto span = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
      for (const AstComment& note : notes) {
        if (note.kind.view() != tag || !ctx.printer().mark_printed(note)) continue;
        out.push_back(draw_note_command(doc, note, ctx.style_for(note)).handle());
        last = &note;
      }
    });
    if (last == nullptr) return std::nullopt;
    last_line = !last->multiline;
    return doc.intersperse(std::move(span), doc.hard_line());
  };

  auto parts = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
    if (global) {
      out.push_back(doc.character('$').handle());
      out.push_back(doc.double_colon().handle());
    }
    pprinter::CommandRef<> separator = doc.soft_line();
    for (std::uint32_t i = record.first_segment; i < record.end_segment && i < parse.segments.size(); ++i) {
      const ReferenceSegment& segment = parse.segments[i];
      const std::uint32_t n = i - record.first_segment;
      StringID name = segment.name;
      if (const auto* membership_node = static_cast<const Element*>(segment.target);
          membership_node != nullptr && class_kinds::Membership.contains(membership_node->type_id())) {
        const std::optional<StringID> own = membership_node->name();
        const std::optional<StringID> own_short = membership_node->short_name();
        if (name != own && name != own_short && (own || own_short)) name = own ? *own : *own_short;
      }
      bool quote = ctx.printer().needs_quotes(name);
      if (!quote && !ctx.format().strip_unnecessary_quotes) {
        if (const std::optional<CstNode> node = from_raw_cst(segment.node)) {
          const std::string_view text = ctx.source_slice(*node);
          quote = !text.empty() && text.front() == '\'';
        }
      }
      pprinter::CommandRef<> item = print_name(doc, name, quote);
      pprinter::CommandRef<> next_separator = doc.soft_line();
      if (tagged) {
        bool leading_line = false;
        bool trailing_line = false;
        const auto leading = tagged_notes(fmt::format("leading-{}", n), leading_line);
        const auto trailing = tagged_notes(fmt::format("trailing-{}", n), trailing_line);
        if (leading) {
          pprinter::CommandRef<> before = leading_line ? doc.concat({*leading, doc.hard_line()}).untyped() : *leading;
          if (n > 0) before = doc.indent(doc.concat({doc.line(), before}));
          item = group(doc, doc.concat({before, leading_line ? doc.empty_text() : doc.line(), item}));
        }
        if (trailing) {
          item = group(doc, doc.concat({item, doc.indent(doc.concat({doc.line(), *trailing}))}));
          next_separator = trailing_line ? doc.hard_line() : doc.line();
        }
      }
      if (n > 0) {
        out.push_back(doc.indent(separator).handle());
        out.push_back(doc.indent(doc.concat({doc.double_colon(), item})).handle());
      } else {
        out.push_back(item.handle());
      }
      separator = next_separator;
    }
  });
  pprinter::CommandRef<> result = group(doc, parts);
  result = append_inner_notes(std::move(result), notes, ctx, "element reference");
  return attach_outer_notes(std::move(result), notes, ctx);
}

pprinter::CommandRef<> print_synthetic_reference(const Element& target, const Element& referent,
                                                 ModelPrinterContext& ctx, NamePreference preference) {
  const bool sysml = ctx.is_sysml();
  const Element* t = &target;
  // A conjugated port definition is written as its port definition: the
  // typing writes the conjugation marker itself.
  if (t->type_id() == Types::ConjugatedPortDefinition && referent.type_id() == Types::ConjugatedPortTyping &&
      t->owner() != nullptr) {
    t = t->owner();
  }
  const ReferenceScope scope = relationship_scope(referent);
  const Element* s = scope.scope != nullptr ? scope.scope : &referent;
  if (scope.expression_context) {
    const std::optional<StringID> name = select_reference_name(*t, preference, sysml);
    if (!name) {
      throw_print_error(*t, "Cannot print reference to an anonymous element `{}`", element_path_string(*t));
    }
    return print_plain_name(*name, ctx);
  }
  const Element* written = t;
  if (class_kinds::OwningMembership.contains(t->type_id())) {
    if (const Element* member = static_cast<const OwningMembership*>(t)->owned_member_element()) written = member;
  }
  const bool same_document = t->document_ptr() == s->document_ptr();
  std::optional<Stop> stop;
  if (same_document) stop = stop_in_same_document(*written, *s);
  if (!stop && !is_import_or_expose(referent)) stop = stop_by_import(*written, *s);
  if (!stop) stop = stop_at_scope(*written, *s, referent, same_document);
  // Inherited members are named from the type that inherits them.
  if (stop->element != nullptr && class_kinds::Type.contains(stop->element->type_id())) {
    const Element* owner = written->owner();
    if (owner != nullptr && owner != stop->element && class_kinds::Type.contains(owner->type_id()) &&
        static_cast<const Type*>(stop->element)->specializes(*static_cast<const Type*>(owner))) {
      stop = Stop{owner, false};
    }
  }
  if (stop->element == written) stop->element = written->owner() != nullptr && !is_root(*written->owner())
                                                    ? written->owner()
                                                    : nullptr;
  Handles segments;
  for (const Element* current = written;;) {
    if (current == stop->element || is_root(*current)) break;
    const std::optional<StringID> name = select_reference_name(*current, preference, sysml);
    if (!name) {
      throw_print_error(referent, "Cannot print reference to {}: no path found because one of its ancestors is unnamed",
                        element_path_string(*t));
    }
    segments.push_back(print_plain_name(*name, ctx).handle());
    if (stop->element != nullptr && current->owning_relationship() == stop->element) break;
    current = current->owner();
    if (current == nullptr) {
      throw_print_error(referent, "Cannot print reference to {}: path terminates early", element_path_string(*t));
    }
  }
  if (segments.empty()) {
    throw_print_error(referent, "Cannot print reference to {}: path terminates early", element_path_string(*t));
  }
  std::ranges::reverse(segments);
  return join_reference_path(std::span<const pprinter::CommandHandle>(segments.data(), segments.size()), ctx.doc(),
                             stop->global);
}

ReferencePrinter preference_reference_printer(NamePreference preference) {
  return [preference](const Element& target, const Element& referent, ModelPrinterContext& ctx) {
    return print_synthetic_reference(target, referent, ctx, preference);
  };
}

pprinter::CommandRef<> print_reference(const Element* target, const Element& referent,
                                       const std::optional<CstNode>& node, ModelPrinterContext& ctx,
                                       std::string_view field) {
  const ReferenceRecord* record = node ? find_parsed_reference(referent, *node, ctx) : nullptr;
  if (target == nullptr || is_placeholder(*target)) {
    if (record != nullptr) return print_reference_from_source(referent, *record, ctx);
    if (!field.empty()) throw_print_error(referent, "{} is missing {} reference", kind_name(referent), field);
    throw_print_error(referent, "Missing reference in {}", kind_name(referent));
  }
  if (!target->is_alive()) {
    throw_print_error(referent, "Cannot print reference to a dead element referenced by {}",
                      element_path_string(referent));
  }
  if (record != nullptr) {
    // The text as written stands unless the model's end is a real element
    // other than the one the record resolved to.
    const auto* resolved = static_cast<const Element*>(record->target);
    const bool same = resolved == target ||
                      (resolved != nullptr && class_kinds::Membership.contains(resolved->type_id()) &&
                       static_cast<const Membership*>(resolved)->member_element() == target);
    if (same) return print_reference_from_source(referent, *record, ctx);
  }
  const ReferencePrinter* hook = ctx.printer().reference_printer();
  if (hook == nullptr) throw std::bad_optional_access();
  pprinter::CommandRef<> printed = (*hook)(*target, referent, ctx);
  if (record != nullptr) {
    // The notes of the reference as written stay around the new name.
    const std::span<const AstComment> notes = BasicAstNode::comments(record->comments);
    auto inner = ctx.doc().build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
      for (const AstComment& note : notes) {
        if (note.position == CommentPosition::Inner || note.position == CommentPosition::Trailing ||
            note.position == CommentPosition::Leading) {
          if (!note.kind.view().empty() && ctx.printer().mark_printed(note)) {
            pprinter::Comment comment = engine_comment(note, false);
            comment.placement = pprinter::CommentPlacement::Trailing;
            out.push_back(pprinter::place_trailing_comment(ctx.doc(), comment,
                                                           draw_note_command(ctx.doc(), note, ctx.style_for(note)),
                                                           nullptr)
                              .doc.handle());
          }
        }
      }
    });
    printed = ctx.doc().concat({printed, inner});
    printed = append_inner_notes(std::move(printed), notes, ctx, "element reference");
    printed = attach_outer_notes(std::move(printed), notes, ctx);
  }
  return printed;
}

}  // namespace vorlan::sysml
