#include "sysml.model/references.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/reference_rules.hpp"
#include "sysml.model/member_accessor.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/runtime_util.hpp"

namespace vorlan::sysml {

namespace {

using detail::DeclarationRelationship;
using detail::TypeRelationship;

bool is_resolved(const Element* element) noexcept { return element != nullptr && !is_placeholder(*element); }

bool is_owning_membership(const Element& membership) noexcept {
  return class_kinds::OwningMembership.contains(membership.type_id());
}

ReferenceOk ok(Element& element, ReferenceInfo info) { return ReferenceOk{NodeRef<Element>(element), info}; }
std::unexpected<ReferenceError> invalid(Types expected, Element& found) {
  return std::unexpected(ReferenceError(InvalidReferenceType{expected, NodeRef<Element>(found)}));
}
std::unexpected<ReferenceError> already_set(Element& current, Element& requested) {
  return std::unexpected(ReferenceError(ReferenceAlreadySet{NodeRef<Element>(current), NodeRef<Element>(requested)}));
}
std::unexpected<ReferenceError> unsettable(Element& relationship, Element& requested) {
  return std::unexpected(
      ReferenceError(UnsettableReference{NodeRef<Element>(relationship), NodeRef<Element>(requested)}));
}
std::unexpected<UnexpectedDifferentReference> different(const Element* found, const Element& expected) {
  return std::unexpected(UnexpectedDifferentReference{OptionalNodeRef<Element>(const_cast<Element*>(found)),
                                                      NodeRef<Element>(const_cast<Element&>(expected))});
}

// A membership stands for its member; an empty membership for itself.
Element& follow_membership(Element& referent) noexcept {
  if (!referent.is<Membership>()) return referent;
  Element* const member = static_cast<Membership&>(referent).member_element_mut();
  return member != nullptr ? *member : referent;
}

/// The element the kind's reset puts back.
Element& reset_placeholder(const Relationship& relationship) {
  const auto role = reference_rules(relationship.type_id()).reset_placeholder;
  VORLAN_PRECONDITION_FMT(role.has_value(), "{} ends cannot be left at a placeholder", relationship.type_id());
  return *placeholder_for_role(*role);
}

// -- The owner's row and the relationship's own end, together ---------------------------

// The row of `relationship` in `owner`'s list: the hint when it points at
// it, else a search. A relationship missing from the list that must hold it
// is the model's inconsistency.
struct OwnerRow {
  detail::RelatedElements rows;
  std::optional<std::size_t> index;

  OwnerRow(Element& owner, Relationship& relationship, OwnerList list, std::optional<std::uint32_t> hint)
      : rows(*owner_list_adapter(owner, list)) {
    const auto column = rows.list().relationships();
    if (hint && *hint < column.size() && column[*hint] == &relationship) {
      index = *hint;
    } else {
      index = rows.list().find_relationship(relationship);
    }
    VORLAN_POSTCONDITION_FMT(index.has_value(),
                             "Internal error: referencing relationship {} is not in its parent's {} container!",
                             relationship.type_id(), owner_list_name(list));
  }
  [[nodiscard]] Element* current() const noexcept { return rows.list().elements()[*index]; }
  void replace(Relationship& relationship, Element& element) {
    Element* const previous = rows.runtime_replace_relationship_end(relationship, element, index);
    VORLAN_POSTCONDITION(previous != nullptr);
  }
};

// Step 7: the row and the relationship's end get the element, unless the
// row holds a resolved element and no replacement was asked for.
ReferenceResult replace_in_row(Element& owner, Relationship& relationship, OwnerList list, Element& element,
                               const ReferenceContext& context, bool replace_existing) {
  if (!owner_list(owner, list)) return unsettable(relationship, element);
  OwnerRow row(owner, relationship, list, context.index);
  Element* const previous = row.current();
  if (!replace_existing && is_resolved(previous)) return already_set(*previous, element);
  row.replace(relationship, element);
  return ok(element, context.info);
}

ResetReferenceResult reset_in_row(Element& owner, Relationship& relationship, OwnerList list,
                                  const Element& expected) {
  OwnerRow row(owner, relationship, list, std::nullopt);
  if (row.current() != &expected) return different(row.current(), expected);
  row.replace(relationship, reset_placeholder(relationship));
  return {};
}

// A relationship that keeps its single end itself (no owner row): the end
// becomes a reference to `element`.
void replace_own_end(Relationship& relationship, Element& element) {
  relationship.reset_related_element(false);
  relationship.set_related_element(NodeRef<Element>(element), RelatedElementOptions::referencing());
}

// -- Memberships ------------------------------------------------------------------------

// The slot of `owner` that holds `membership`, if any.
const SlotInfo* slot_holding(Element& owner, const Element& membership) noexcept {
  for (const SlotInfo& info : slot_catalogue()) {
    if (info.owner_kinds.contains(owner.type_id()) && info.field(owner) == &membership) return &info;
  }
  return nullptr;
}

// The kind of the slot's element class (reported when a target does not fit).
Types slot_element_kind(const SlotInfo& info) noexcept {
  for (const Types kind : info.element_kinds) {
    if (type_name(kind) == info.element) return kind;
  }
  return Types::Element;
}

// Step 8: the membership's member becomes `target`, wherever the membership
// keeps it: an owner's slot, the owner's children row, or its own end.
std::expected<void, ReferenceError> set_reference_on(Membership& membership, Element& target,
                                                     std::optional<std::uint32_t> index) {
  if (is_owning_membership(membership)) return unsettable(membership, target);
  Element* const owner = const_cast<Element*>(membership.membership_owning_namespace());
  if (owner == nullptr) {
    replace_own_end(membership, target);
    return {};
  }
  if (const SlotInfo* slot = slot_holding(*owner, membership)) {
    if (!slot->element_kinds.contains(target.type_id())) return invalid(slot_element_kind(*slot), target);
    (void)SlotHandle(*owner, *slot).set_member_element(target);
    return {};
  }
  OwnerRow row(*owner, membership, OwnerList::Children, index);
  row.replace(membership, target);
  return {};
}

ReferenceResult apply_membership(Membership& membership, Element& referent, const ReferenceContext& context,
                                 bool replace_existing) {
  Element& target = follow_membership(referent);
  Element* const current = membership.member_element_mut();
  if (!replace_existing && is_resolved(current)) return already_set(*current, target);
  if (auto set = set_reference_on(membership, target, context.index); !set) return std::unexpected(set.error());
  return ok(target, context.info);
}

ResetReferenceResult reset_membership(Membership& membership, const Element& expected) {
  if (membership.member_element() != &expected) return different(membership.member_element(), expected);
  const auto set = set_reference_on(membership, reset_placeholder(membership), std::nullopt);
  VORLAN_POSTCONDITION_MSG(set.has_value(), "The member of a membership cannot be left at a placeholder");
  return {};
}

// -- Imports ----------------------------------------------------------------------------

ReferenceResult apply_import(Import& import, Element& referent, const ReferenceContext& context,
                             bool replace_existing, bool follow, Types expected) {
  Element& target = follow ? follow_membership(referent) : referent;
  if (Element* const current = import.import_target(); !replace_existing && is_resolved(current)) {
    return already_set(*current, target);
  }
  if (!is_subtype_kind(target, expected)) return invalid(expected, target);
  Element* const owner = import.import_owning_namespace();
  if (owner == nullptr) {
    replace_own_end(import, target);
    return ok(target, context.info);
  }
  return replace_in_row(*owner, import, OwnerList::Children, target, context, replace_existing);
}

ResetReferenceResult reset_import(Import& import, const Element& expected) {
  Element* const owner = import.import_owning_namespace();
  if (owner != nullptr) return reset_in_row(*owner, import, OwnerList::Children, expected);
  if (import.import_target() != &expected) return different(import.import_target(), expected);
  replace_own_end(import, reset_placeholder(import));
  return {};
}

// -- Annotations --------------------------------------------------------------------------

ReferenceResult apply_annotation(Annotation& annotation, Element& referent, const ReferenceContext& context,
                                 bool replace_existing) {
  Element& target = follow_membership(referent);
  if (Element* const current = annotation.annotated_element(); !replace_existing && is_resolved(current)) {
    return already_set(*current, target);
  }
  // Owned by the element it annotates (or by nothing), the annotation has
  // no annotated end of its own to write.
  Element* const owner = annotation.owning_annotating_element();
  if (owner == nullptr) return unsettable(annotation, target);
  return replace_in_row(*owner, annotation, OwnerList::About, target, context, replace_existing);
}

ResetReferenceResult reset_annotation(Annotation& annotation, const Element& expected) {
  Element* const owner = annotation.owning_annotating_element();
  if (owner == nullptr) return different(annotation.annotated_element(), expected);
  return reset_in_row(*owner, annotation, OwnerList::About, expected);
}

// -- Dependencies -------------------------------------------------------------------------

ReferenceResult apply_dependency(Dependency& dependency, Element& referent, const ReferenceContext& context) {
  Element& target = follow_membership(referent);
  auto ends = context.info.end == RelationshipEnd::Target ? dependency.suppliers_mut() : dependency.clients_mut();
  ends.push_back(target, NameID::Regular);
  return ok(target, context.info);
}

ResetReferenceResult reset_dependency(Dependency& dependency, const Element& expected) {
  if (dependency.clients_mut().remove(expected) || dependency.suppliers_mut().remove(expected)) return {};
  return different(nullptr, expected);
}

// -- Type relationships -------------------------------------------------------------------

OwnerList declaration_list(Types kind) noexcept {
  return kind_sets::heritage.contains(kind) ? OwnerList::Heritage : OwnerList::TypeRelationships;
}

// Step 4: one end of a type relationship that no type owns.
ReferenceResult apply_member_end(TypeRelationship& relationship, Element& referent, ReferenceInfo info,
                                 bool replace_existing) {
  const ReferenceRules& rules = reference_rules(relationship.type_id());
  const RelationshipEnd end = info.end == RelationshipEnd::Target ? RelationshipEnd::Target : RelationshipEnd::Source;
  const Types end_type = end == RelationshipEnd::Target ? rules.target_end : rules.source_end;
  if (!is_subtype_kind(referent, end_type)) return invalid(end_type, referent);
  if (Element* const current = relationship.end(end); !replace_existing && is_resolved(current)) {
    return already_set(*current, referent);
  }
  Element* const stored = relationship.try_set(end, referent, NameID::Regular);
  VORLAN_POSTCONDITION(stored != nullptr);
  return ok(referent, info);
}

// Step 5: the target of a type relationship owned by a type, in the
// owner's row and the relationship's end.
ReferenceResult apply_declaration(Relationship& relationship, Element& owner, Element& referent,
                                  const ReferenceContext& context, bool replace_existing) {
  const Types kind = relationship.type_id();
  Element* target = &referent;
  if (kind == Types::ConjugatedPortTyping && referent.type_id() == Types::PortDefinition) {
    if (auto* conjugate = static_cast<PortDefinition&>(referent).conjugated_port_definition()) target = conjugate;
  }
  if (!is_valid_relationship_target(kind, target->type_id())) {
    return invalid(relationship_target_types(kind).front(), *target);
  }
  return replace_in_row(owner, relationship, declaration_list(kind), *target, context, replace_existing);
}

ReferenceResult apply_type_relationship(TypeRelationship& relationship, Element& referent,
                                        const ReferenceContext& context, bool replace_existing) {
  Element& target = follow_membership(referent);
  if (!relationship.settable()) {
    return apply_declaration(relationship, *relationship.parent_element(), target, context, replace_existing);
  }
  return apply_member_end(relationship, target, context.info, replace_existing);
}

ResetReferenceResult reset_type_relationship(TypeRelationship& relationship, const Element& expected) {
  if (!relationship.settable()) {
    return reset_in_row(*relationship.parent_element(), relationship, declaration_list(relationship.type_id()),
                        expected);
  }
  const ReferenceRules& rules = reference_rules(relationship.type_id());
  for (const RelationshipEnd end : {RelationshipEnd::Source, RelationshipEnd::Target}) {
    if (relationship.end(end) != &expected) continue;
    const Types end_type = end == RelationshipEnd::Target ? rules.target_end : rules.source_end;
    Element* const stored = relationship.try_set(end, *select_placeholder_reference(end_type), NameID::Regular);
    VORLAN_POSTCONDITION(stored != nullptr);
    return {};
  }
  return different(nullptr, expected);
}

// Step 6: chainings, intersectings, unionings, differencings.
ReferenceResult apply_declared_target(DeclarationRelationship& relationship, Element& referent,
                                      const ReferenceContext& context, bool replace_existing) {
  Element& target = follow_membership(referent);
  const Types kind = relationship.type_id();
  if (Element* const current = relationship.raw_target(); !replace_existing && is_resolved(current)) {
    return already_set(*current, target);
  }
  if (!is_valid_relationship_target(kind, target.type_id())) {
    return invalid(relationship_target_types(kind).front(), target);
  }
  if (Element* const owner = relationship.owning_type()) {
    return replace_in_row(*owner, relationship, OwnerList::TypeRelationships, target, context, replace_existing);
  }
  replace_own_end(relationship, target);
  return ok(target, context.info);
}

ResetReferenceResult reset_declared_target(DeclarationRelationship& relationship, const Element& expected) {
  if (Element* const owner = relationship.owning_type()) {
    return reset_in_row(*owner, relationship, OwnerList::TypeRelationships, expected);
  }
  if (relationship.raw_target() != &expected) return different(relationship.raw_target(), expected);
  replace_own_end(relationship, reset_placeholder(relationship));
  return {};
}

ReferencePath checked_path(const Relationship& relationship) noexcept {
  const ReferencePath path = reference_rules(relationship.type_id()).path;
  VORLAN_PRECONDITION_FMT(path != ReferencePath::None, "{} carries no reference", relationship.type_id());
  return path;
}

void require_member_relationship(const TypeRelationship& relationship) noexcept {
  VORLAN_PRECONDITION_MSG(relationship.settable(), "Expected a member relationship, not a declaration relationship");
  VORLAN_PRECONDITION_FMT(reference_rules(relationship.type_id()).path == ReferencePath::TypeRelationship,
                          "{} has no source and target ends of its own", relationship.type_id());
}

}  // namespace

ReferenceResult apply_reference_to(Relationship& relationship, Element& referent, ReferenceContext context,
                                   bool replace_existing) {
  switch (checked_path(relationship)) {
    case ReferencePath::Membership:
      return apply_membership(static_cast<Membership&>(relationship), referent, context, replace_existing);
    case ReferencePath::NamespaceImport:
      return apply_import(static_cast<Import&>(relationship), referent, context, replace_existing, true,
                          Types::Namespace);
    case ReferencePath::MembershipImport:
      return apply_import(static_cast<Import&>(relationship), referent, context, replace_existing, false,
                          Types::Membership);
    case ReferencePath::Annotation:
      return apply_annotation(static_cast<Annotation&>(relationship), referent, context, replace_existing);
    case ReferencePath::Dependency:
      return apply_dependency(static_cast<Dependency&>(relationship), referent, context);
    case ReferencePath::TypeRelationship:
      return apply_type_relationship(static_cast<TypeRelationship&>(relationship), referent, context,
                                     replace_existing);
    case ReferencePath::DeclaredTarget:
      return apply_declared_target(static_cast<DeclarationRelationship&>(relationship), referent, context,
                                   replace_existing);
    case ReferencePath::None:
      break;
  }
  VORLAN_UNREACHABLE();
}

ReferenceResult apply_member_relationship_reference_to(TypeRelationship& relationship, Element& referent,
                                                       ReferenceInfo info, bool replace_existing) {
  require_member_relationship(relationship);
  return apply_member_end(relationship, follow_membership(referent), info, replace_existing);
}

std::expected<ReferenceOk, NotChainableError> apply_member_relationship_chaining_to(TypeRelationship& relationship,
                                                                                   Feature& chaining,
                                                                                   ReferenceInfo info) {
  require_member_relationship(relationship);
  const ReferenceRules& rules = reference_rules(relationship.type_id());
  const RelationshipEnd end = info.end == RelationshipEnd::Target ? RelationshipEnd::Target : RelationshipEnd::Source;
  // A chain is a Feature: it fits ends of Type or Feature, never a
  // Classifier end, and never a relationship whose ends hold different
  // classes (a featuring).
  if (rules.source_end != rules.target_end ||
      (rules.source_end != Types::Type && rules.source_end != Types::Feature)) {
    return std::unexpected(NotChainableError{relationship.type_id(), info.end});
  }
  Element* const stored = relationship.set_owned(end, chaining);
  VORLAN_POSTCONDITION(stored != nullptr);
  return ReferenceOk{NodeRef<Element>(static_cast<Element&>(chaining)), info};
}

ResetReferenceResult reset_reference(Relationship& relationship, const Element& expected) {
  switch (checked_path(relationship)) {
    case ReferencePath::Membership:
      return reset_membership(static_cast<Membership&>(relationship), expected);
    case ReferencePath::NamespaceImport:
    case ReferencePath::MembershipImport:
      return reset_import(static_cast<Import&>(relationship), expected);
    case ReferencePath::Annotation:
      return reset_annotation(static_cast<Annotation&>(relationship), expected);
    case ReferencePath::Dependency:
      return reset_dependency(static_cast<Dependency&>(relationship), expected);
    case ReferencePath::TypeRelationship:
      return reset_type_relationship(static_cast<TypeRelationship&>(relationship), expected);
    case ReferencePath::DeclaredTarget:
      return reset_declared_target(static_cast<DeclarationRelationship&>(relationship), expected);
    case ReferencePath::None:
      break;
  }
  VORLAN_UNREACHABLE();
}

}  // namespace vorlan::sysml
