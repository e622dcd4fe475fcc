// Dependencies, comments, documentation, textual representations and the
// annotations that attach them.
#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.printer/body.hpp"
#include "sysml.printer/names.hpp"
#include "sysml.printer/notes.hpp"
#include "sysml.printer/printers/printers.hpp"
#include "sysml.printer/references.hpp"

namespace vorlan::sysml {

namespace {

using Parts = boost::container::static_vector<pprinter::CommandRef<>, 8>;

pprinter::CommandRef<> concat_parts(pprinter::Doc& doc, const Parts& parts) {
  return doc.concat(std::span<const pprinter::CommandRef<>>(parts.data(), parts.size()));
}

// A comment, documentation or representation body: "/* text */", or over
// several lines with a " * " column. Lines after the first keep their blanks
// and start at the body's indentation.
pprinter::CommandRef<> print_comment_body(const Element& element, std::string_view body, ModelPrinterContext& ctx) {
  if (body.find("*/") != std::string_view::npos) throw_print_error(element, "{} body contains '*/'", kind_name(element));
  pprinter::Doc& doc = ctx.doc();
  std::string text = "/*";
  if (body.find('\n') == std::string_view::npos) {
    if (!body.empty()) {
      text.push_back(' ');
      text.append(body);
    }
    text.append(" */");
    return doc.text(text);
  }
  std::string_view rest = body;
  while (true) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    text.append(line.empty() ? "\n *" : "\n * ");
    text.append(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  text.append("\n */");
  return doc.set_root(doc.multiline_text(text));
}

// The annotations of an annotating element's own about list.
boost::container::small_vector<const Element*, 4> own_about(const Element& element) {
  boost::container::small_vector<const Element*, 4> about;
  for (const Element* annotation : AnnotatingElementMixin::about(element).relationships()) {
    if (annotation != nullptr && annotation->parent_element() == &element && is_explicit(*annotation)) {
      about.push_back(annotation);
    }
  }
  return about;
}

pprinter::CommandRef<> print_about(std::span<const Element* const> about, bool last_is_line, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  auto targets = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
    for (const Element* annotation : about) out.push_back(print_member(*annotation, ctx).handle());
  });
  const pprinter::CommandRef<> list =
      group(doc, doc.concat({doc.static_text("about"),
                            doc.indent(doc.concat({doc.line(), doc.intersperse(std::move(targets),
                                                                               doc.concat({doc.comma(), doc.line()}))}))}));
  const bool own_line = last_is_line || ctx.format().breaks.about == conf::OptionalKw::Always;
  return doc.indent(doc.concat({own_line ? doc.hard_line() : doc.line(), list}));
}

pprinter::CommandRef<> print_locale(std::string_view locale, ModelPrinterContext& ctx) {
  return ctx.doc().concat({ctx.doc().static_text("locale "), print_string_literal(locale, ctx)});
}

// Header, then the body on the next line (on the same one without header).
pprinter::CommandRef<> header_and_body(const Parts& header, pprinter::CommandRef<> body, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  if (header.empty()) return body;
  return doc.concat({group(doc, concat_parts(doc, header)), doc.hard_line(), body});
}

}  // namespace

pprinter::CommandRef<> print_comment(const Comment& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const auto about = own_about(element);
  const std::optional<pprinter::CommandRef<>> id = print_identification(element, ctx, {.prefix = doc.space()});
  Parts header;
  const auto option = ctx.format().keywords.comment;
  const bool keyword = id || !about.empty() ||
                       (option.preserve && element.has_cst_node() && has_syntax_child(element, "comment", ctx)) ||
                       ((!option.preserve || !element.has_cst_node()) && option.fallback == conf::OptionalKw::Always);
  if (keyword) {
    header.push_back(doc.static_text("comment"));
    if (id) header.push_back(doc.indent(*id));
  }
  bool last_line = false;
  if (const auto notes = print_inner_notes(notes_of(element), ctx, &last_line)) {
    if (!header.empty()) header.push_back(doc.space());
    header.push_back(doc.indent(*notes));
  }
  if (!about.empty()) header.push_back(print_about(about, last_line, ctx));
  if (!element.locale().empty()) {
    if (!header.empty()) header.push_back(doc.indent(last_line ? doc.hard_line() : doc.line()));
    header.push_back(print_locale(element.locale(), ctx));
  }
  return header_and_body(header, print_comment_body(element, element.body(), ctx), ctx);
}

pprinter::CommandRef<> print_documentation(const Documentation& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  Parts header{doc.static_text("doc")};
  if (auto id = print_identification(element, ctx, {.prefix = doc.space()})) header.push_back(doc.indent(*id));
  bool last_line = false;
  if (const auto notes = print_inner_notes(notes_of(element), ctx, &last_line)) {
    header.push_back(doc.line());
    header.push_back(doc.indent(*notes));
  }
  if (!element.locale().empty()) {
    header.push_back(doc.indent(last_line ? doc.hard_line() : doc.line()));
    header.push_back(print_locale(element.locale(), ctx));
  }
  return header_and_body(header, print_comment_body(element, element.body(), ctx), ctx);
}

pprinter::CommandRef<> print_textual_representation(const TextualRepresentation& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const std::optional<pprinter::CommandRef<>> id = print_identification(element, ctx, {.prefix = doc.space()});
  const auto option = ctx.format().keywords.rep;
  const bool keyword = id || (option.preserve && element.has_cst_node() && has_syntax_child(element, "rep", ctx)) ||
                       ((!option.preserve || !element.has_cst_node()) && option.fallback == conf::OptionalKw::Always);
  Parts header;
  Parts language;
  if (keyword) {
    header.push_back(id ? group(doc, doc.concat({doc.static_text("rep"), doc.indent(*id)})).untyped()
                        : doc.static_text("rep"));
    language.push_back(ctx.format().breaks.language == conf::OptionalKw::Always ? doc.hard_line() : doc.line());
  }
  language.push_back(doc.static_text("language "));
  language.push_back(print_string_literal(element.language().view(), ctx));
  header.push_back(doc.indent(concat_parts(doc, language)));
  bool last_line = false;
  if (const auto notes = print_inner_notes(notes_of(element), ctx, &last_line)) {
    header.push_back(doc.line());
    header.push_back(*notes);
  }
  return header_and_body(header, print_comment_body(element, element.body(), ctx), ctx);
}

pprinter::CommandRef<> print_annotation(const Annotation& element, ModelPrinterContext& ctx) {
  const Element* annotating = element.owned_annotating_element();
  if (annotating != nullptr && annotating->parent_element() == &element) return print_member(*annotating, ctx);
  return print_relationship_target(element, element.annotated_element(), ctx, nullptr);
}

pprinter::CommandRef<> print_dependency(const Dependency& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  Parts head;
  if (!element.prefix_list().empty()) {
    auto prefixes = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
      for (const Element* prefix : element.prefix_list().relationships()) {
        if (prefix != nullptr && is_explicit(*prefix)) out.push_back(print_member(*prefix, ctx).handle());
      }
    });
    head.push_back(doc.indent(doc.fill(doc.intersperse(std::move(prefixes), doc.line()))));
    head.push_back(doc.space());
  }
  head.push_back(doc.static_text("dependency"));
  const std::optional<pprinter::CommandRef<>> id = print_identification(element, ctx, {.prefix = doc.space()});
  if (id) head.push_back(doc.indent(*id));
  const auto option = ctx.format().keywords.from_.dependency;
  const bool from = id || (option.preserve && element.has_cst_node() && has_syntax_child(element, "from", ctx)) ||
                    option.fallback == conf::OptionalKw::Always;
  const pprinter::CommandRef<> separator = doc.concat({doc.comma(), doc.line()});

  // The ends of one list: those the source wrote, in the order of its
  // nodes of that field (an unresolved one as written), then the ends the
  // source has no node for (added to the model since).
  auto print_ends = [&](const DependencyEnds& ends, std::string_view field) {
    return doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
      auto append = [&](const Element* end, const std::optional<CstNode>& node) {
        if (!out.empty()) out.push_back(separator.handle());
        out.push_back(print_reference(end, element, node, ctx, field).handle());
      };
      const std::span<Element* const> rows = ends.elements();
      boost::container::small_vector<bool, 8> used(rows.size(), false);
      if (const std::optional<CstNode> node = cst_node(element)) {
        boost::container::small_vector<CstNode, 8> nodes;
        tree_sitter::TreeCursor& cursor = ctx.printer().syntax_cursor(*node);
        if (cursor.goto_first_child()) {
          do {
            if (cursor.current_field_name() == field) nodes.push_back(cursor.current_node());
          } while (cursor.goto_next_sibling());
        }
        for (const CstNode& end_node : nodes) {
          const ReferenceRecord* record = find_parsed_reference(element, end_node, ctx);
          const Element* resolved = record != nullptr ? static_cast<const Element*>(record->target) : nullptr;
          if (resolved != nullptr && class_kinds::Membership.contains(resolved->type_id())) {
            resolved = static_cast<const Membership*>(resolved)->member_element();
          }
          const Element* end = nullptr;
          for (std::size_t i = 0; i < rows.size() && resolved != nullptr; ++i) {
            if (!used[i] && rows[i] == resolved) {
              used[i] = true;
              end = rows[i];
              break;
            }
          }
          append(end, end_node);
        }
      }
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!used[i] && rows[i] != nullptr && !is_placeholder(*rows[i])) append(rows[i], std::nullopt);
      }
    });
  };
  Parts clients;
  if (from) {
    clients.push_back(doc.static_text("from"));
    clients.push_back(doc.line());
  } else {
    clients.push_back(doc.choose_by_mode(doc.concat({doc.static_text("from"), doc.line()}), doc.empty_text()));
  }
  clients.push_back(print_ends(element.clients(), "client"));
  Parts suppliers{doc.static_text("to"), doc.line(), print_ends(element.suppliers(), "supplier")};
  const pprinter::CommandRef<> declaration = group(doc, doc.concat({
      group(doc, concat_parts(doc, head)),
      doc.indent(doc.concat({doc.line(), group(doc, doc.indent(concat_parts(doc, clients)))})),
      doc.indent(doc.concat({doc.line(), group(doc, doc.indent(concat_parts(doc, suppliers)))})),
  }));
  BodyResult body = print_body(element, element.body_list().elements(), ctx, BodyFormat{});
  return join_declaration_and_body(declaration, std::move(body), ctx);
}

// ---- Metadata ------------------------------------------------------------------

namespace {

/// The first explicit typing of a metadata element, or null.
const Relationship* explicit_typing(const Type& metadata) {
  for (const Element* relationship : metadata.heritage_list().relationships()) {
    if (relationship == nullptr || relationship->is_implied()) continue;
    if (relationship->type_id() == Types::FeatureTyping || relationship->type_id() == Types::ConjugatedPortTyping) {
      return static_cast<const Relationship*>(relationship);
    }
  }
  return nullptr;
}

const Element* first_target(const Relationship& relationship) {
  const auto targets = relationship.targets();
  return targets.empty() ? nullptr : targets[0];
}

}  // namespace

pprinter::CommandRef<> print_metadata_feature(const Feature& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const auto keyword_option = ctx.format().keywords.metadata;
  const bool keyword = keyword_option.preserve && element.has_cst_node()
                           ? has_syntax_child(element, "metadata", ctx)
                           : keyword_option.fallback == conf::KwToken::Keyword;
  boost::container::small_vector<pprinter::CommandRef<>, 8> first;
  // Prefix metadata of the metadata itself: "#Security metadata m : M;".
  for (const Element* prefix : element.prefixes_list().relationships()) {
    if (prefix == nullptr || !is_explicit(*prefix)) continue;
    first.insert(first.end(), {print_prefix_entry(*prefix, ctx), doc.line()});
  }
  first.push_back(keyword ? doc.static_text("metadata ") : doc.character('@'));
  Parts second;
  if (auto id = print_identification(element, ctx, {.suffix = doc.indent(doc.line())})) {
    first.push_back(*id);
    // KerML writes ":" or "typed by"; SysML's grammar reads only ":" here
    // ("typed" is no SysML keyword, and "defined by" is not metadata's).
    const auto typing_option = ctx.format().keywords.typed_by;
    const bool typing_keyword = !ctx.is_sysml() && (typing_option.preserve && element.has_cst_node()
                                                        ? !has_syntax_child(element, ":", ctx)
                                                        : typing_option.fallback == conf::KwToken::Keyword);
    if (typing_keyword) {
      second.push_back(doc.static_text("typed by "));
    } else {
      second.push_back(doc.static_text(": "));
    }
  }
  const Relationship* typing = explicit_typing(element);
  if (typing == nullptr) throw_print_error(element, "Invalid MetadataFeature - missing FeatureTyping");
  second.push_back(print_relationship_target(*typing, first_target(*typing), ctx, nullptr));
  Parts declaration;
  declaration.push_back(group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(first.data(), first.size()))));
  declaration.push_back(doc.indent(group(doc, concat_parts(doc, second))));
  pprinter::CommandRef<> head = group(doc, concat_parts(doc, declaration));
  const auto about = own_about(element);
  if (!about.empty()) head = group(doc, doc.concat({head, print_about(about, false, ctx)}));
  BodyResult body = print_body(element, element.children_list().relationships(), ctx, BodyFormat{});
  return join_declaration_and_body(head, std::move(body), ctx);
}

pprinter::CommandRef<> print_metadata_usage(const MetadataUsage& element, ModelPrinterContext& ctx) {
  return print_metadata_feature(element, ctx);
}

pprinter::CommandRef<> print_prefix_metadata(const Element& metadata, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  if (!class_kinds::Feature.contains(metadata.type_id())) {
    throw_print_error(metadata, "Invalid prefix metadata - {} is no metadata feature", kind_name(metadata));
  }
  const Relationship* typing = explicit_typing(static_cast<const Feature&>(metadata));
  if (typing == nullptr) throw_print_error(metadata, "Invalid prefix metadata - missing explicit feature typing");
  const pprinter::CommandRef<> type = print_relationship_target(*typing, first_target(*typing), ctx, nullptr);
  return print_with_notes(doc.concat({doc.character('#'), doc.indent(type)}), metadata, ctx);
}

pprinter::CommandRef<> print_prefix_entry(const Element& entry, ModelPrinterContext& ctx) {
  if (!class_kinds::Relationship.contains(entry.type_id())) {
    throw_print_error(entry, "Invalid prefix metadata - {} is no relationship", kind_name(entry));
  }
  const auto& relationship = static_cast<const Relationship&>(entry);
  const Element* target = first_target(relationship);
  if (target != nullptr && target->owning_relationship() == &relationship) {
    return print_with_notes(print_prefix_metadata(*target, ctx), entry, ctx);
  }
  // A prefix that refers to metadata declared elsewhere.
  return print_with_notes(print_relationship_target(relationship, target, ctx, nullptr), entry, ctx);
}

}  // namespace vorlan::sysml
