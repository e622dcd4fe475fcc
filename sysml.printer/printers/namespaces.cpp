// Namespaces, packages, memberships (owned members, aliases, "first",
// filters) and imports.
#include <boost/container/static_vector.hpp>

#include "sysml.model/enum_conversions.hpp"
#include "sysml.model/escapes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.printer/body.hpp"
#include "sysml.printer/names.hpp"
#include "sysml.printer/notes.hpp"
#include "sysml.printer/printers/printers.hpp"
#include "sysml.printer/references.hpp"

namespace vorlan::sysml {

namespace {

// "private", "protected", "public".
std::string_view visibility_keyword(VisibilityKind visibility) {
  return EnumTexts<VisibilityKind>::names[static_cast<std::size_t>(visibility)];
}

bool is_expose(const Element& element) {
  return element.type_id() == Types::NamespaceExpose || element.type_id() == Types::MembershipExpose;
}

// The keyword and the visibility of an import: always written for imports
// (private when unset), never for exposes.
pprinter::CommandRef<> print_import_visibility(const Import& import, pprinter::CommandRef<> printed,
                                               ModelPrinterContext& ctx) {
  if (is_expose(import)) return printed;
  pprinter::Doc& doc = ctx.doc();
  return doc.concat({doc.static_text(visibility_keyword(import.visibility())), doc.space(), printed});
}

// The children of a relationship's body.
std::span<Element* const> relationship_children(const Element& relationship) {
  if (class_kinds::Membership.contains(relationship.type_id())) {
    return static_cast<const Membership&>(relationship).children_list().elements();
  }
  if (class_kinds::Import.contains(relationship.type_id())) {
    return static_cast<const Import&>(relationship).children_list().elements();
  }
  return {};
}

BodyResult print_relationship_body(const Relationship& relationship, ModelPrinterContext& ctx) {
  return print_body(relationship, relationship_children(relationship), ctx, BodyFormat{.leading_space = false});
}

// "<keyword> " is written by the caller; the target, "::*" and "::**".
pprinter::CommandRef<> import_target(const Import& import, const Element* target, ModelPrinterContext& ctx) {
  return print_relationship_target(import, target, ctx, nullptr);
}

}  // namespace

// ---- Shared pieces ---------------------------------------------------------

pprinter::CommandRef<> print_relationship_target(const Relationship& relationship, const Element* target,
                                                 ModelPrinterContext& ctx, const Element* previous,
                                                 std::string_view field) {
  if (target != nullptr && target->owning_relationship() == &relationship) {
    return print_member(*target, ctx, previous);
  }
  return print_reference(target, relationship, field_syntax_node(relationship, ctx, field), ctx, field);
}

pprinter::CommandRef<> print_member_visibility(const Relationship& relationship, pprinter::CommandRef<> printed,
                                               ModelPrinterContext& ctx) {
  if (relationship.is_visibility_implied()) return printed;
  const VisibilityKind visibility = relationship.visibility();
  if (visibility == VisibilityKind::Public) {
    const auto option = ctx.format().keywords.public_;
    // A visibility set on a parsed relationship was written in the source
    // (in the relationship's syntax, or in its member's when it has none).
    const Element* written_by = &relationship;
    if (!relationship.has_cst_node() && class_kinds::OwningMembership.contains(relationship.type_id())) {
      written_by = static_cast<const OwningMembership&>(relationship).owned_member_element();
    }
    const bool written = option.preserve && written_by != nullptr && written_by->has_cst_node();
    if (!written && option.fallback == conf::AlwaysNever::Never) return printed;
  }
  pprinter::Doc& doc = ctx.doc();
  return doc.concat({doc.static_text(visibility_keyword(visibility)), doc.space(), printed});
}

pprinter::CommandRef<> print_string_literal(std::string_view text, ModelPrinterContext& ctx) {
  fmt::memory_buffer buffer;
  buffer.push_back('"');
  escape_to(buffer, text, EscapeSet::String);
  buffer.push_back('"');
  return ctx.doc().text(std::string_view(buffer.data(), buffer.size()));
}

// ---- Namespaces ------------------------------------------------------------

pprinter::CommandRef<> print_namespace(const Namespace& element, ModelPrinterContext& ctx) {
  if (element.owner() != nullptr || element.owning_relationship() != nullptr) {
    require_mode(element, ctx, PrintMode::KerML);
    return print_namespace_declaration(std::nullopt, "namespace", element, ctx);
  }
  pprinter::Doc& doc = ctx.doc();
  const Element* previous = nullptr;
  auto span = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
    for (const Element* child : element.children_list().relationships()) {
      if (child == nullptr || !is_explicit(*child)) continue;
      out.push_back(print_member(*child, ctx, previous).handle());
      previous = child;
    }
  });
  // The root's own notes that no member took come after the last member,
  // each on its own line.
  bool last_line = false;
  const std::optional<pprinter::CommandRef<>> notes = print_inner_notes(notes_of(element), ctx, &last_line);
  if (previous == nullptr) return notes ? *notes : doc.empty_text();
  pprinter::CommandRef<> members = doc.intersperse(std::move(span), doc.hard_line());
  if (!notes) return members;
  return doc.concat({members, doc.hard_line(), *notes});
}

pprinter::CommandRef<> print_namespace_declaration(std::optional<std::string_view> prefix, std::string_view keyword,
                                                   const Namespace& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  // The closing label: the keywords and the names, as commands.
  boost::container::static_vector<pprinter::CommandRef<>, 9> label;
  if (prefix) label.insert(label.end(), {doc.static_text(*prefix), doc.space()});
  label.push_back(doc.static_text(keyword));
  if (const std::optional<StringID> short_name = element.short_name()) {
    label.insert(label.end(), {doc.space(), doc.less_than(), print_plain_name(*short_name, ctx), doc.greater_than()});
  }
  if (const std::optional<StringID> name = element.name()) {
    label.insert(label.end(), {doc.space(), print_plain_name(*name, ctx)});
  }
  boost::container::static_vector<pprinter::CommandRef<>, 6> parts;
  if (!element.prefixes_list().empty()) {
    auto prefixes = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
      for (const Element* prefix_membership : element.prefixes_list().relationships()) {
        if (prefix_membership == nullptr || !is_explicit(*prefix_membership)) continue;
        out.push_back(print_member(*prefix_membership, ctx).handle());
      }
    });
    parts.push_back(doc.fill(doc.intersperse(std::move(prefixes), doc.line())));
    parts.push_back(doc.space());
  }
  if (prefix) {
    parts.push_back(doc.static_text(*prefix));
    parts.push_back(doc.space());
  }
  parts.push_back(doc.static_text(keyword));
  if (auto id = print_identification(element, ctx, {.prefix = doc.space()})) parts.push_back(doc.indent(*id));
  const pprinter::CommandRef<> declaration =
      group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(parts.data(), parts.size())));
  BodyResult body = print_body(element, element.children_list().relationships(), ctx,
                               BodyFormat{.leading_space = true,
                                          .label = doc.concat(std::span<const pprinter::CommandRef<>>(label.data(), label.size()))});
  return join_declaration_and_body(declaration, std::move(body), ctx);
}

pprinter::CommandRef<> print_package(const Package& element, ModelPrinterContext& ctx) {
  return print_namespace_declaration(std::nullopt, "package", element, ctx);
}

pprinter::CommandRef<> print_library_package(const LibraryPackage& element, ModelPrinterContext& ctx) {
  return print_namespace_declaration(element.is_standard() ? "standard library" : "library", "package", element, ctx);
}

// ---- Memberships -----------------------------------------------------------

pprinter::CommandRef<> print_owning_membership(const OwningMembership& element, ModelPrinterContext& ctx,
                                               const Element* previous) {
  const Element* member = element.owned_member_element();
  pprinter::CommandRef<> printed = print_relationship_target(element, member, ctx, previous);
  pprinter::Doc& doc = ctx.doc();
  const Element* owner = element.owning_related_element();
  // A feature owned by a type through a plain membership is written with
  // "member"; metadata is an annotating element and goes without.
  if (!ctx.is_sysml() && member != nullptr && class_kinds::Feature.contains(member->type_id()) &&
      member->type_id() != Types::MetadataFeature && owner != nullptr &&
      class_kinds::Type.contains(owner->type_id())) {
    printed = doc.concat({doc.static_text("member"), doc.space(), printed});
  }
  return print_member_visibility(element, std::move(printed), ctx);
}

pprinter::CommandRef<> print_feature_membership(const FeatureMembership& element, ModelPrinterContext& ctx,
                                                const Element* previous) {
  pprinter::CommandRef<> printed = print_relationship_target(element, element.owned_member_element(), ctx, previous);
  return print_member_visibility(element, std::move(printed), ctx);
}

pprinter::CommandRef<> print_membership(const Membership& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const Element* owner = element.owning_related_element();
  if (owner != nullptr && class_kinds::Expression.contains(owner->type_id()) &&
      owner->type_id() != Types::Expression && !class_kinds::Usage.contains(owner->type_id()) &&
      owner->type_id() != Types::Predicate) {
    return doc.indent(print_relationship_target(element, element.member_element(), ctx, nullptr));
  }
  const bool anonymous = !element.declared_name() && !element.declared_short_name();
  if (element.type_id() == Types::Membership && anonymous && element.is_initial_node()) {
    require_mode(element, ctx, PrintMode::SysML);
    const pprinter::CommandRef<> target = print_relationship_target(element, element.member_element(), ctx, nullptr);
    BodyResult body = print_relationship_body(element, ctx);
    pprinter::CommandRef<> first = group(doc, doc.concat({doc.static_text("first"), doc.space(), target}));
    return print_member_visibility(element, join_declaration_and_body(first, std::move(body), ctx), ctx);
  }
  const pprinter::CommandRef<> target = print_relationship_target(element, element.member_element(), ctx, nullptr);
  const std::optional<pprinter::CommandRef<>> id = print_identification(element, ctx, {.prefix = doc.space()});
  const pprinter::CommandRef<> tail =
      doc.concat({id ? *id : doc.empty_text(), doc.line(), doc.static_text("for "), doc.indent(target)});
  const pprinter::CommandRef<> declaration = group(doc, doc.concat({doc.static_text("alias"), doc.indent(tail)}));
  BodyResult body = print_relationship_body(element, ctx);
  return print_member_visibility(element, join_declaration_and_body(declaration, std::move(body), ctx), ctx);
}

pprinter::CommandRef<> print_element_filter_membership(const ElementFilterMembership& element,
                                                       ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const pprinter::CommandRef<> target = print_relationship_target(element, element.member_element(), ctx, nullptr);
  const Element* owner = element.owning_related_element();
  const Element* owner_owner = owner != nullptr ? owner->owning_relationship() : nullptr;
  if (owner != nullptr && owner->type_id() == Types::Package && owner_owner != nullptr &&
      (owner_owner->type_id() == Types::NamespaceImport || owner_owner->type_id() == Types::NamespaceExpose)) {
    return group(doc, doc.concat({doc.open_bracket(), doc.indent(doc.concat({doc.soft_line(), target})), doc.soft_line(),
                                 doc.close_bracket()}));
  }
  const pprinter::CommandRef<> condition =
      group(doc, doc.concat({doc.static_text("filter"), doc.indent(doc.concat({doc.line(), target})), doc.semicolon()}));
  return print_member_visibility(element, condition, ctx);
}

// ---- Imports ---------------------------------------------------------------

pprinter::CommandRef<> print_namespace_import_as(std::string_view keyword, const NamespaceImport& element,
                                                 ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  boost::container::static_vector<pprinter::CommandRef<>, 10> parts{doc.static_text(keyword), doc.space()};
  std::optional<pprinter::CommandRef<>> filter;
  const Element* imported = element.import_target();
  if (imported == nullptr || imported->owning_relationship() != &element || imported->type_id() != Types::Package) {
    parts.push_back(doc.indent(import_target(element, imported, ctx)));
    parts.push_back(doc.double_colon());
    parts.push_back(doc.character('*'));
    if (element.is_recursive()) {
      parts.push_back(doc.double_colon());
      parts.push_back(doc.character('*'));
      parts.push_back(doc.character('*'));
    }
  } else {
    // A filtered import: its package holds the import proper, then the
    // filter conditions.
    const auto& package = static_cast<const Package&>(*imported);
    const std::span<Element* const> children = package.children_list().relationships();
    if (children.empty() || children.front() == nullptr) {
      throw_print_error(element, "Invalid filter package - missing owned package children");
    }
    const Element& inner = *children.front();
    if (!class_kinds::Import.contains(inner.type_id())) {
      throw_print_error(element, "Invalid filter package - its first child is no import");
    }
    const auto& inner_import = static_cast<const Import&>(inner);
    parts.push_back(doc.indent(print_with_notes(import_target(inner_import, inner_import.import_target(), ctx),
                                                inner_import, ctx)));
    if (class_kinds::NamespaceImport.contains(inner.type_id())) {
      parts.push_back(doc.double_colon());
      parts.push_back(doc.character('*'));
    }
    if (inner_import.is_recursive()) {
      parts.push_back(doc.double_colon());
      parts.push_back(doc.static_text("**"));
    }
    auto filters = doc.build_span([&](std::pmr::vector<pprinter::CommandHandle>& out) {
      for (const Element* child : children.subspan(1)) {
        if (child == nullptr || !is_explicit(*child)) continue;
        out.push_back(print_member(*child, ctx).handle());
      }
    });
    filter = doc.indent(filters);
  }
  const pprinter::CommandRef<> declaration =
      group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(parts.data(), parts.size())));
  BodyResult body = print_relationship_body(element, ctx);
  pprinter::CommandRef<> head = filter ? doc.concat({declaration, *filter}).untyped() : declaration;
  return print_import_visibility(element, join_declaration_and_body(head, std::move(body), ctx), ctx);
}

pprinter::CommandRef<> print_membership_import_as(std::string_view keyword, const MembershipImport& element,
                                                  ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  boost::container::static_vector<pprinter::CommandRef<>, 6> parts{doc.static_text(keyword), doc.space(),
                                                                   doc.indent(import_target(element, element.import_target(), ctx))};
  if (element.is_recursive()) {
    parts.push_back(doc.double_colon());
    parts.push_back(doc.static_text("**"));
  }
  const pprinter::CommandRef<> declaration =
      group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(parts.data(), parts.size())));
  BodyResult body = print_relationship_body(element, ctx);
  return print_import_visibility(element, join_declaration_and_body(declaration, std::move(body), ctx), ctx);
}

pprinter::CommandRef<> print_namespace_import(const NamespaceImport& element, ModelPrinterContext& ctx) {
  return print_namespace_import_as(element.is_import_all() ? "import all" : "import", element, ctx);
}

pprinter::CommandRef<> print_membership_import(const MembershipImport& element, ModelPrinterContext& ctx) {
  return print_membership_import_as(element.is_import_all() ? "import all" : "import", element, ctx);
}

pprinter::CommandRef<> print_namespace_expose(const NamespaceExpose& element, ModelPrinterContext& ctx) {
  return print_namespace_import_as("expose", element, ctx);
}

pprinter::CommandRef<> print_membership_expose(const MembershipExpose& element, ModelPrinterContext& ctx) {
  return print_membership_import_as("expose", element, ctx);
}

}  // namespace vorlan::sysml
