#include "sysml.model/types/membership.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/detail/typed_refs.hpp"

namespace vorlan::sysml {

namespace {

using detail::typed_ref;

Element* namespace_or_none(Element* element) noexcept {
  return element != nullptr && element->is<Namespace>() ? element : nullptr;
}

// The feature a member stands for: itself, or what its first reference
// subsetting refers to (the end of that feature's chain, when chained). None
// when the result is not of `kinds`.
Element* referenced_through_subsetting(Element* member, const KindSet& kinds) noexcept {
  if (member == nullptr || !kinds.contains(member->type_id())) return nullptr;
  const GenericRelatedElements* heritage = owner_list(*member, OwnerList::Heritage);
  if (heritage == nullptr) return member;
  const auto relationship_kinds = heritage->relationship_kinds();
  Element* feature = nullptr;
  for (std::size_t i = 0; i < relationship_kinds.size(); ++i) {
    if (relationship_kinds[i] == Types::ReferenceSubsetting) {
      feature = heritage->elements()[i];
      break;
    }
  }
  if (feature == nullptr) return member;
  if (feature->is<Feature>()) {
    if (const GenericRelatedElements* chain = owner_list(*feature, OwnerList::TypeRelationships)) {
      const auto chain_kinds = chain->relationship_kinds();
      for (std::size_t i = chain_kinds.size(); i-- > 0;) {
        if (chain_kinds[i] != Types::FeatureChaining) continue;
        Element* last = chain->elements()[i];
        if (last != nullptr && last->is<Feature>()) feature = last;
        break;
      }
    }
  }
  return kinds.contains(feature->type_id()) ? feature : nullptr;
}

constexpr KindSet concern_usage{Types::ConcernUsage};
constexpr KindSet reference_usage{Types::ReferenceUsage};
constexpr KindSet rendering_usage{Types::RenderingUsage};

}  // namespace

// -- Membership ----------------------------------------------------------------------------

Membership::~Membership() = default;

const Element* Membership::owning_related_element() const noexcept { return scoped_owner(); }
Element* Membership::owning_related_element() noexcept { return scoped_owner(); }

ElementSpan<const Element> Membership::sources() const noexcept {
  return ElementSpan<const Element>::single(namespace_or_none(scoped_owner()));
}
ElementSpan<Element> Membership::sources_mut() noexcept {
  return ElementSpan<Element>::single(namespace_or_none(scoped_owner()));
}
ElementSpan<const Element> Membership::targets() const noexcept { return {&member_, member_ != nullptr ? 1U : 0U}; }
ElementSpan<Element> Membership::targets_mut() noexcept { return {&member_, member_ != nullptr ? 1U : 0U}; }

void Membership::set_related_element(NodeRef<Element> element, RelatedElementOptions options) {
  detail::check_writable(*this);
  VORLAN_PRECONDITION_MSG(member_ == nullptr, "The member must be reset first");
  if (type_id() == Types::Membership) {
    VORLAN_PRECONDITION_MSG(detail::RelatedElements::check_valid_owner(*this), "Invalid referent - must be alive!");
    link_ = detail::register_reference(*this, *element, reference_metadata(type_id(), true, options.name));
    member_ = element.get();
    return;
  }
  detail::check_writable(*element);
  member_ = element.get();
  link_ = ReferenceLink();
  Element::take_ownership(*this, *element);
}

void Membership::reset_related_element(bool keep) {
  detail::check_writable(*this);
  Element* const member = std::exchange(member_, nullptr);
  if (member != nullptr) {
    if (link_.is_none()) {
      detail::detach_owned(*member, keep);
    } else {
      detail::unregister_reference(*this, *member, link_);
    }
  }
  link_ = ReferenceLink();
}

bool Membership::do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                          std::optional<ReferenceLink> link) {
  if (static_cast<BasicAstNode*>(member_) != &target) return false;
  if (link) {
    BasicAstNode::apply_link_update(*this, target, link_, link);
    return true;
  }
  BasicAstNode::unresolve_reference_link(*this, target, metadata, link_);
  member_ = nullptr;
  link_ = ReferenceLink();

  const NodeRef<Element> placeholder = relationship_target_placeholder(type_id());
  if (Element* const owner = namespace_or_none(parent_element())) {
    if (auto children = owner_list_adapter(*owner, OwnerList::Children)) {
      const Element* const previous = children->runtime_replace_relationship_end_non_notifying(*this, *placeholder);
      // The referent slot of an assignment and the source slot of a
      // transition hold their membership outside the children.
      const bool slot_member = owner->is_any<AssignmentActionUsage, TransitionUsage>();
      VORLAN_POSTCONDITION_MSG(previous != nullptr || slot_member,
                               "Internal error: referencing relationship Membership is not in its parent's children "
                               "container!");
    }
  }
  set_related_element(placeholder, RelatedElementOptions::referencing(metadata_name(metadata)));
  return true;
}

void Membership::do_reset() {
  // The member and the children are released by the document with this one.
  children_.clear();
  if (member_ != nullptr && !link_.is_none()) detail::unregister_reference(*this, *member_, link_);
  member_ = nullptr;
  link_ = ReferenceLink();
  Relationship::do_reset();
}

VisitAction Membership::visit_owned(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_children_list(children_, visitor);
}
VisitAction Membership::visit_body_relationships(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_children_list(children_, visitor);
}
VisitAction Membership::visit_body(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_children_list(children_, visitor);
}
VisitAction Membership::visit_children(AstNodeVisitor<Element>& visitor) const {
  if (type_id() != Types::Membership && detail::visit_one(member_, visitor) == VisitAction::Stop) {
    return VisitAction::Stop;
  }
  return detail::visit_children_list(children_, visitor);
}

NameID Membership::member_reference_name() const noexcept {
  if (member_ == nullptr || link_.is_none() || !link_.is_valid()) return NameID::Regular;
  return metadata_name(link_.metadata());
}

std::optional<UUID> Membership::member_element_id() const {
  if (member_ == nullptr) return std::nullopt;
  return member_->element_id();
}

std::optional<StringID> Membership::member_name() const {
  if (type_id() == Types::Membership) return name();
  return member_ != nullptr ? member_->name() : std::nullopt;
}

std::optional<StringID> Membership::member_short_name() const {
  if (type_id() == Types::Membership) return short_name();
  return member_ != nullptr ? member_->short_name() : std::nullopt;
}

const Element* Membership::membership_owning_namespace() const noexcept { return namespace_or_none(scoped_owner()); }

OptionalNodeRef<const Namespace> Membership::membership_owning_namespace_ref() const noexcept {
  return typed_ref<Namespace>(membership_owning_namespace());
}

bool Membership::is_initial_node() const noexcept {
  return type_id() == Types::Membership && !name() && !short_name() && attribute(attribute::initial_node) != 0;
}

// -- Subclasses ------------------------------------------------------------------------------

// A member accessor in a const and a mutable form: the member when it is of
// `kinds`, as a T.
#define VORLAN_MEMBER_IF(Class, T, name, kinds)                                                   \
  OptionalNodeRef<const T> Class::name() const noexcept {                                         \
    return typed_ref<T>(static_cast<const Element*>(member_if(kinds)));                            \
  }                                                                                               \
  OptionalNodeRef<T> Class::name() noexcept { return typed_ref<T>(member_if(kinds)); }

// The same for an element computed by `expression` from the membership.
#define VORLAN_DERIVED(Class, T, name, expression)                                                \
  OptionalNodeRef<const T> Class::name() const noexcept {                                         \
    return typed_ref<T>(static_cast<const Element*>(expression));                                  \
  }                                                                                               \
  OptionalNodeRef<T> Class::name() noexcept { return typed_ref<T>(expression); }

VORLAN_DERIVED(FeatureMembership, Type, owning_type,
               (parent_element() != nullptr && parent_element()->is<Type>() ? parent_element() : nullptr))
VORLAN_MEMBER_IF(FeatureMembership, Feature, owned_member_feature, class_kinds::Feature)

FeatureDirectionKind ParameterMembership::parameter_direction() const noexcept {
  if (type_id() == Types::ReturnParameterMembership) return FeatureDirectionKind::Out;
  // An accept action's payload flows in and out: it receives the accepted
  // value and hands it on.
  const Element* parent = parent_element();
  if (parent != nullptr && parent->type_id() == Types::AcceptActionUsage &&
      static_cast<const AcceptActionUsage&>(*parent).payload_member().membership() == this) {
    return FeatureDirectionKind::Inout;
  }
  return FeatureDirectionKind::In;
}

VORLAN_MEMBER_IF(ElementFilterMembership, Expression, condition, class_kinds::Expression)

void ElementFilterMembership::update_visibility() noexcept {
  const Element* package = parent_element();
  if (package == nullptr || package->type_id() != Types::Package) return;
  const Element* import = package->parent_element();
  if (import != nullptr && import->is<NamespaceImport>()) (void)set_visibility(VisibilityKind::Private);
}

void ElementFilterMembership::on_parent_changed(const ParentChange& change) {
  OwningMembership::on_parent_changed(change);
  update_visibility();
}

void ElementFilterMembership::on_owner_changed(const OwnerChange& change) {
  OwningMembership::on_owner_changed(change);
  update_visibility();
}

VORLAN_DERIVED(FeatureValue, Feature, feature_with_value, namespace_or_none(scoped_owner()))
VORLAN_MEMBER_IF(FeatureValue, Expression, value, class_kinds::Expression)
VORLAN_MEMBER_IF(ResultExpressionMembership, Expression, owned_result_expression, class_kinds::Expression)
VORLAN_MEMBER_IF(VariantMembership, Usage, owned_variant_usage, class_kinds::Usage)

bool RequirementConstraintMembership::try_set_kind(RequirementConstraintKind kind) noexcept {
  if (type_id() != Types::RequirementConstraintMembership) return false;
  set_attribute(attribute::requirement_constraint_kind, static_cast<std::uint8_t>(kind));
  return true;
}

VORLAN_MEMBER_IF(RequirementConstraintMembership, ConstraintUsage, owned_constraint, class_kinds::ConstraintUsage)
VORLAN_DERIVED(RequirementConstraintMembership, ConstraintUsage, referenced_constraint,
               referenced_through_subsetting(member_if(class_kinds::ConstraintUsage), class_kinds::ConstraintUsage))
VORLAN_MEMBER_IF(RequirementVerificationMembership, RequirementUsage, owned_requirement, class_kinds::RequirementUsage)
VORLAN_DERIVED(RequirementVerificationMembership, RequirementUsage, verified_requirement,
               referenced_through_subsetting(member_if(class_kinds::ConstraintUsage), class_kinds::RequirementUsage))
VORLAN_MEMBER_IF(FramedConcernMembership, ConcernUsage, owned_concern, concern_usage)
VORLAN_DERIVED(FramedConcernMembership, ConcernUsage, referenced_concern,
               referenced_through_subsetting(member_if(class_kinds::ConstraintUsage), concern_usage))
VORLAN_MEMBER_IF(SubjectMembership, ReferenceUsage, owned_subject_parameter, reference_usage)
VORLAN_MEMBER_IF(ActorMembership, PartUsage, owned_actor_parameter, class_kinds::PartUsage)
VORLAN_MEMBER_IF(StakeholderMembership, PartUsage, owned_stakeholder_parameter, class_kinds::PartUsage)
VORLAN_MEMBER_IF(ViewRenderingMembership, RenderingUsage, owned_rendering, rendering_usage)
VORLAN_DERIVED(ViewRenderingMembership, RenderingUsage, referenced_rendering,
               referenced_through_subsetting(member_if(rendering_usage), rendering_usage))
VORLAN_MEMBER_IF(ObjectiveMembership, RequirementUsage, owned_objective_requirement, class_kinds::RequirementUsage)
VORLAN_MEMBER_IF(StateSubactionMembership, ActionUsage, action, class_kinds::ActionUsage)

#undef VORLAN_MEMBER_IF
#undef VORLAN_DERIVED

const Element* TransitionFeatureMembership::transition_feature() const noexcept {
  return member_if(class_kinds::ActionUsage | class_kinds::Expression);
}
Element* TransitionFeatureMembership::transition_feature() noexcept {
  return member_if(class_kinds::ActionUsage | class_kinds::Expression);
}

}  // namespace vorlan::sysml
