#include "sysml.model/types/type_relationship.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/detail/typed_refs.hpp"

namespace vorlan::sysml {

namespace {

Element* type_parent(const Element& relationship) noexcept {
  Element* const parent = relationship.parent_element();
  return parent != nullptr && parent->is<Type>() ? parent : nullptr;
}

// Points the owner's row of a relationship whose target went away at the
// placeholder, without hooks. An owner that keeps no such list has no row
// to point.
void repoint_owner_row(Element& owner, const Element& relationship, OwnerList list, Element& placeholder) {
  auto rows = owner_list_adapter(owner, list);
  if (!rows) return;
  Element* const previous = rows->runtime_replace_relationship_end_non_notifying(relationship, placeholder);
  VORLAN_POSTCONDITION_FMT(previous != nullptr, "Internal error: referencing relationship {} is not in its parent's {} container!",
                           relationship.type_id(), owner_list_name(list));
}

}  // namespace

namespace detail {

// -- TypeRelationship -----------------------------------------------------------------

TypeRelationship::~TypeRelationship() = default;

const Element* TypeRelationship::owning_related_element() const noexcept {
  return source_.has_value() ? nullptr : type_parent(*this);
}

Element* TypeRelationship::owning_related_element() noexcept {
  return source_.has_value() ? nullptr : type_parent(*this);
}

ElementSpan<const Element> TypeRelationship::sources() const noexcept {
  return ElementSpan<const Element>::single(source_.has_value() ? source_.get() : type_parent(*this));
}

ElementSpan<Element> TypeRelationship::sources_mut() noexcept {
  return ElementSpan<Element>::single(source_.has_value() ? source_.get() : type_parent(*this));
}

ElementSpan<const Element> TypeRelationship::targets() const noexcept {
  return ElementSpan<const Element>::single(target_.get());
}

ElementSpan<Element> TypeRelationship::targets_mut() noexcept { return ElementSpan<Element>::single(target_.get()); }

void TypeRelationship::reset_end(RelationshipEnd end, bool keep) { (void)end_ref(end).reset(*this, keep); }

void TypeRelationship::set_related_element(NodeRef<Element> element, RelatedElementOptions options) {
  check_writable(*this);
  // The owner is the source again.
  if (source_.has_value()) reset_end(RelationshipEnd::Source, false);
  Element* const target = element->is<Type>() ? element.get() : nullptr;
  VORLAN_POSTCONDITION_FMT(target, "Can only specialize Types! {} is not a Type", element->type_id());
  VORLAN_PRECONDITION_MSG(!target_.has_value(), "The target end must be reset first");
  if (options.is_owned()) {
    Element::take_ownership(*this, *target);
    target_.set_owned(*target);
    return;
  }
  VORLAN_PRECONDITION_MSG(detail::RelatedElements::check_valid_owner(*this), "Invalid referent - must be alive!");
  target_.set_reference(*target,
                        register_reference(*this, *target, reference_metadata(type_id(), true, options.name)));
}

void TypeRelationship::reset_related_element(bool keep) {
  check_writable(*this);
  reset_end(RelationshipEnd::Target, keep);
}

bool TypeRelationship::do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                                std::optional<ReferenceLink> link) {
  const RelationshipEnd end = metadata_end_flag(metadata) ? RelationshipEnd::Target : RelationshipEnd::Source;
  OwnedNodeReference& reference = end_ref(end);
  if (static_cast<BasicAstNode*>(reference.get()) != &target) return false;
  if (!reference.update(*this, metadata, link)) return true;
  Element* const owner = type_parent(*this);
  if (owner == nullptr || end != RelationshipEnd::Target) return true;
  const NodeRef<Element> placeholder = relationship_target_placeholder(type_id());
  repoint_owner_row(*owner, *this,
                    kind_sets::heritage.contains(type_id()) ? OwnerList::Heritage : OwnerList::TypeRelationships,
                    *placeholder);
  set_related_element(placeholder, RelatedElementOptions::referencing(metadata_name(metadata)));
  return true;
}

void TypeRelationship::do_reset() {
  // Owned ends and children are released by the document with this one.
  for (OwnedNodeReference* end : {&source_, &target_}) {
    if (end->is_reference()) {
      ReferenceLink link = end->link();
      unregister_reference(*this, *end->get(), link);
    }
    end->clear();
  }
  children_.clear();
  Relationship::do_reset();
}

VisitAction TypeRelationship::visit_owned(AstNodeVisitor<Element>& visitor) const {
  return visit_children_list(children_, visitor);
}

VisitAction TypeRelationship::visit_body_relationships(AstNodeVisitor<Element>& visitor) const {
  return visit_children_list(children_, visitor);
}

VisitAction TypeRelationship::visit_body(AstNodeVisitor<Element>& visitor) const {
  return visit_children_list(children_, visitor);
}

VisitAction TypeRelationship::visit_children(AstNodeVisitor<Element>& visitor) const {
  if (source_.is_owned() && visit_one(source_.get(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  if (target_.is_owned() && visit_one(target_.get(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  return visit_children_list(children_, visitor);
}

bool TypeRelationship::settable() const noexcept { return type_parent(*this) == nullptr; }

const Element* TypeRelationship::end(RelationshipEnd end) const noexcept {
  const Element* stored = end_ref(end).get();
  if (stored == nullptr && end == RelationshipEnd::Source) return type_parent(*this);
  return stored;
}

Element* TypeRelationship::end(RelationshipEnd end) noexcept {
  Element* stored = end_ref(end).get();
  if (stored == nullptr && end == RelationshipEnd::Source) return type_parent(*this);
  return stored;
}

const Element* TypeRelationship::end_in(RelationshipEnd which, const KindSet& kinds) const noexcept {
  const Element* element = end(which);
  return element != nullptr && kinds.contains(element->type_id()) ? element : nullptr;
}

Element* TypeRelationship::end_in(RelationshipEnd which, const KindSet& kinds) noexcept {
  Element* element = end(which);
  return element != nullptr && kinds.contains(element->type_id()) ? element : nullptr;
}

Element* TypeRelationship::try_set(RelationshipEnd end, Element& type, NameID name) {
  if (!settable()) return nullptr;
  check_writable(*this);
  reset_end(end, false);
  VORLAN_PRECONDITION_MSG(detail::RelatedElements::check_valid_owner(*this), "Invalid referent - must be alive!");
  Element* const target = type.is<Type>() ? &type : nullptr;
  VORLAN_POSTCONDITION_FMT(target, "Can only specialize Types! {} is not a Type", type.type_id());
  end_ref(end).set_reference(
      type, register_reference(*this, type, reference_metadata(type_id(), end == RelationshipEnd::Target, name)));
  return &type;
}

Element* TypeRelationship::set_owned(RelationshipEnd end, Element& element) {
  if (!settable()) return nullptr;
  check_writable(*this);
  reset_end(end, false);
  Element* const target = element.is<Type>() ? &element : nullptr;
  VORLAN_POSTCONDITION_FMT(target, "Can only specialize Types! {} is not a Type", element.type_id());
  Element::take_ownership(*this, element);
  end_ref(end).set_owned(element);
  return &element;
}

Element* TypeRelationship::set_node_chain(RelationshipEnd end, std::span<Element* const> chain) {
  if (!settable()) return nullptr;
  check_writable(*this);
  OwnedNodeReference& reference = end_ref(end);
  Element* feature = nullptr;
  if (reference.is_owned()) {
    Element* const chaining = reference.get()->is<Feature>() ? reference.get() : nullptr;
    VORLAN_POSTCONDITION_MSG(chaining != nullptr, "Owned related feature must be a Feature");
    feature = chaining;
  } else if (reference.is_reference()) {
    reset_end(end, false);
  }
  if (feature == nullptr) {
    feature = &generated_document().create_element(Types::Feature);
    Element::take_ownership(*this, *feature);
  }
  auto chainings = owner_list_adapter(*feature, OwnerList::TypeRelationships);
  VORLAN_PRECONDITION_MSG(chainings.has_value(), "Features keep no type relationship list yet");
  chainings->clear();
  for (Element* step : chain) {
    chainings->emplace_relationship(
        RelatedElements::EmplaceArgs{*step, Types::FeatureChaining, Ownership::AsKind, NameID::Regular});
  }
  reference.set_owned(*feature);
  return feature;
}

// -- DeclarationRelationship -------------------------------------------------------------

const Element* DeclarationRelationship::owning_related_element() const noexcept { return parent_element(); }
Element* DeclarationRelationship::owning_related_element() noexcept { return parent_element(); }

ElementSpan<const Element> DeclarationRelationship::sources() const noexcept {
  return ElementSpan<const Element>::single(parent_element());
}
ElementSpan<Element> DeclarationRelationship::sources_mut() noexcept {
  return ElementSpan<Element>::single(parent_element());
}
ElementSpan<const Element> DeclarationRelationship::targets() const noexcept {
  return ElementSpan<const Element>::single(target_.get());
}
ElementSpan<Element> DeclarationRelationship::targets_mut() noexcept {
  return ElementSpan<Element>::single(target_.get());
}

void DeclarationRelationship::set_related_element(NodeRef<Element> element, RelatedElementOptions options) {
  check_writable(*this);
  Element* const target = element->is<Type>() ? element.get() : nullptr;
  VORLAN_POSTCONDITION_MSG(target, "Expected a Type related element!");
  VORLAN_PRECONDITION_MSG(!target_.has_value(), "The target end must be reset first");
  if (options.is_owned()) {
    VORLAN_POSTCONDITION_MSG(target->type_id() == Types::Feature,
                             "Owned declaration relationship types can only be Features!");
    Element::take_ownership(*this, *target);
    target_.set_owned(*target);
    return;
  }
  VORLAN_PRECONDITION_MSG(detail::RelatedElements::check_valid_owner(*this), "Invalid referent - must be alive!");
  target_.set_reference(*target,
                        register_reference(*this, *target, reference_metadata(type_id(), true, options.name)));
}

void DeclarationRelationship::reset_related_element(bool keep) {
  check_writable(*this);
  (void)target_.reset(*this, keep);
}

bool DeclarationRelationship::do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                                       std::optional<ReferenceLink> link) {
  if (static_cast<BasicAstNode*>(target_.get()) != &target) return false;
  if (!target_.update(*this, metadata, link)) return true;
  Element* const owner = type_parent(*this);
  if (owner == nullptr) return true;
  const NodeRef<Element> placeholder = relationship_target_placeholder(type_id());
  repoint_owner_row(*owner, *this, OwnerList::TypeRelationships, *placeholder);
  set_related_element(placeholder, RelatedElementOptions::referencing(metadata_name(metadata)));
  return true;
}

void DeclarationRelationship::do_reset() {
  if (target_.is_reference()) {
    ReferenceLink link = target_.link();
    unregister_reference(*this, *target_.get(), link);
  }
  target_.clear();
  Relationship::do_reset();
}

VisitAction DeclarationRelationship::visit_owned(AstNodeVisitor<Element>& visitor) const { return visitor.state(); }
VisitAction DeclarationRelationship::visit_body_relationships(AstNodeVisitor<Element>& visitor) const {
  return visitor.state();
}
VisitAction DeclarationRelationship::visit_body(AstNodeVisitor<Element>& visitor) const { return visitor.state(); }
VisitAction DeclarationRelationship::visit_children(AstNodeVisitor<Element>& visitor) const {
  return target_.is_owned() ? visit_one(target_.get(), visitor) : visitor.state();
}

const Element* DeclarationRelationship::owning_type() const noexcept { return type_parent(*this); }
Element* DeclarationRelationship::owning_type() noexcept { return type_parent(*this); }

}  // namespace detail

// -- End accessor ----------------------------------------------------------------------------

OptionalNodeRef<Type> TypeRelationshipEnd::get_type() const noexcept { return detail::typed_ref<Type>(get()); }
OptionalNodeRef<Feature> TypeRelationshipEnd::get_feature() const noexcept {
  return detail::typed_ref<Feature>(get());
}
OptionalNodeRef<Classifier> TypeRelationshipEnd::get_classifier() const noexcept {
  return detail::typed_ref<Classifier>(get());
}

// -- Declaration kinds -----------------------------------------------------------------------

OptionalNodeRef<const Feature> FeatureChaining::chaining_feature() const noexcept {
  return detail::typed_ref<Feature>(static_cast<const Element*>(raw_target()));
}
OptionalNodeRef<Feature> FeatureChaining::chaining_feature() noexcept { return detail::typed_ref<Feature>(raw_target()); }
OptionalNodeRef<const Feature> FeatureChaining::feature_chained() const noexcept {
  return detail::typed_ref<Feature>(static_cast<const Element*>(parent_element()));
}
OptionalNodeRef<Feature> FeatureChaining::feature_chained() noexcept {
  return detail::typed_ref<Feature>(parent_element());
}

#define VORLAN_DECLARATION_ENDS(Class, target_name, owner_name)                                  \
  OptionalNodeRef<const Type> Class::target_name() const noexcept {                               \
    return detail::typed_ref<Type>(static_cast<const Element*>(raw_target()));                    \
  }                                                                                               \
  OptionalNodeRef<Type> Class::target_name() noexcept { return detail::typed_ref<Type>(raw_target()); } \
  OptionalNodeRef<const Type> Class::owner_name() const noexcept {                                \
    return detail::typed_ref<Type>(owning_type());                                                \
  }                                                                                               \
  OptionalNodeRef<Type> Class::owner_name() noexcept { return detail::typed_ref<Type>(owning_type()); }

VORLAN_DECLARATION_ENDS(Intersecting, intersecting_type, type_intersected)
VORLAN_DECLARATION_ENDS(Unioning, unioning_type, type_unioned)
VORLAN_DECLARATION_ENDS(Differencing, differencing_type, type_differenced)
#undef VORLAN_DECLARATION_ENDS

}  // namespace vorlan::sysml
