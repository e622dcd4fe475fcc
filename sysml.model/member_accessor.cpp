#include "sysml.model/member_accessor.hpp"

#include <stdexcept>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/related_elements.hpp"

namespace vorlan::sysml {
namespace detail {

namespace {

bool is_owning(Types membership_kind) noexcept { return class_kinds::OwningMembership.contains(membership_kind); }

Relationship& new_membership(Element& owner, Types kind) {
  Element& created = owner.generated_document().create_element(kind);
  return *created.cast<Relationship>();
}

// Attaches a membership that already sits in the slot: the owner takes it,
// it takes (or references) the element, the owner hears of it.
void attach(Element& owner, Relationship& membership, Element& element, NameID name) {
  Element::take_ownership(owner, membership);
  if (static_cast<const Membership&>(membership).member_element() == &element) {
    // A pair built before it reached the slot (the JSON reader builds
    // pairs first): its member saw no parent change here, yet the
    // direction a parameter membership imposes depends on the slot (an
    // accept's payload is inout), so it is computed again.
    if (element.parent_ptr() == &membership && element.is<Feature>()) {
      static_cast<Feature&>(element).refresh_parameter_direction();
    }
  } else {
    const std::uint8_t owned = is_owning(membership.type_id()) ? 1 : 0;
    membership.set_related_element(NodeRef<Element>(element), RelatedElementOptions{owned, name});
  }
  owner.on_child_attached(membership, &element);
}

// Unhooks the slot's pair: hook, reset of the membership's member (owned
// members are detached and, unless kept, released).
void unhook(Element& owner, Element& membership, Element* element, bool keep) {
  owner.on_child_detached(membership, element);
  static_cast<Relationship&>(membership).reset_related_element(keep);
}

// The release rule for a member the reset left attached.
void release_leftover(Element* element, Types membership_kind, bool keep) {
  if (element != nullptr && !keep && element->is_alive() && element->parent_ptr() != nullptr &&
      is_owning(membership_kind)) {
    detach_owned(*element, false);
  }
}

void mark_transition(Element* membership, const SlotSpec& spec) noexcept {
  if (spec.transition_kind && membership != nullptr && membership->type_id() == Types::TransitionFeatureMembership) {
    membership->set_attribute(attribute::transition_feature_kind, static_cast<std::uint8_t>(*spec.transition_kind));
  }
}

Element* require_member(Element* membership, const KindSet& kinds) noexcept {
  Element* member = SlotOps::member_of(membership, kinds);
  VORLAN_POSTCONDITION_MSG(member != nullptr, "A filled member slot holds a member of the accessor's kinds");
  return member;
}

}  // namespace

Element* SlotOps::member_of(const Element* membership, const KindSet& kinds) noexcept {
  if (membership == nullptr) return nullptr;
  Element* member = static_cast<const Membership&>(*membership).member_element_mut_unchecked();
  return member != nullptr && kinds.contains(member->type_id()) ? member : nullptr;
}

MemberPair SlotOps::set(Element& owner, Element*& slot, const SlotSpec& spec, Element* given_membership,
                        Types membership_kind, Element& element, NameID name) {
  check_writable(owner);
  Element* const cur_m = slot;
  const bool reuse =
      cur_m != nullptr && (given_membership != nullptr ? cur_m == given_membership : cur_m->type_id() == membership_kind);
  Element* membership = nullptr;
  if (reuse) {
    Element* const cur_e = require_member(cur_m, spec.element_kinds);
    if (cur_e == &element) {
      mark_transition(cur_m, spec);
      return MemberPair{cur_m->type_id(), element.type_id(), cur_m, &element, false};
    }
    unhook(owner, *cur_m, cur_e, false);
    release_leftover(cur_e, cur_m->type_id(), false);
    membership = cur_m;
  } else {
    if (cur_m != nullptr) {
      Element* const cur_e = require_member(cur_m, spec.element_kinds);
      unhook(owner, *cur_m, cur_e, false);
      slot = nullptr;
      if (cur_m->is_alive()) cur_m->generated_document().release_tree(*cur_m);
      release_leftover(cur_e, cur_m->type_id(), false);
    }
    membership = given_membership != nullptr ? given_membership : &new_membership(owner, membership_kind);
    VORLAN_POSTCONDITION_FMT(membership->is<Relationship>(), "Cannot cast {} to {}", membership->type_id(),
                             class_name_v<Relationship>);
  }
  // The slot is filled before the owner takes the membership: hooks that
  // run on the way (a parameter's direction) find it in place.
  slot = membership;
  attach(owner, static_cast<Relationship&>(*membership), element, name);
  mark_transition(membership, spec);
  return MemberPair{membership->type_id(), element.type_id(), membership, &element, true};
}

MemberPair SlotOps::set_kind(Element& owner, Element*& slot, const SlotSpec& spec, Types element_kind) {
  VORLAN_PRECONDITION_FMT(spec.element_kinds.contains(element_kind), "{} is no valid member of this slot",
                          element_kind);
  Element& element = owner.generated_document().create_element(element_kind);  // abstract kinds throw here
  return set(owner, slot, spec, nullptr, spec.membership_kind, element, NameID::Regular);
}

MemberPair SlotOps::add(Element& owner, Element*& slot, const SlotSpec& spec) {
  if (slot != nullptr) {
    Element* const cur_e = require_member(slot, spec.element_kinds);
    return MemberPair{slot->type_id(), cur_e->type_id(), slot, cur_e, false};
  }
  check_writable(owner);
  VORLAN_PRECONDITION_MSG(spec.default_element.has_value(), "This slot has no default member kind");
  Element& element = owner.generated_document().create_element(*spec.default_element);
  Relationship& membership = new_membership(owner, spec.membership_kind);
  slot = &membership;
  attach(owner, membership, element, NameID::Regular);
  mark_transition(&membership, spec);
  return MemberPair{membership.type_id(), element.type_id(), &membership, &element, true};
}

Element* SlotOps::reset(Element& owner, Element*& slot, const SlotSpec& spec, bool keep) {
  Element* const cur_m = slot;
  if (cur_m == nullptr) return nullptr;
  check_writable(owner);
  Element* const cur_e = require_member(cur_m, spec.element_kinds);
  unhook(owner, *cur_m, cur_e, keep);
  const Types membership_kind = cur_m->type_id();
  slot = nullptr;
  if (cur_m->is_alive()) cur_m->generated_document().release_tree(*cur_m);
  release_leftover(cur_e, membership_kind, keep);
  return keep ? cur_e : nullptr;
}

// -- The instances ------------------------------------------------------------------

template <typename M, typename E>
SlotSpec make_spec(std::optional<TransitionFeatureKind> transition = std::nullopt) {
  constexpr Types membership = type_enum_v<M>;
  std::optional<Types> default_element;
  if constexpr (requires { type_enum_v<E>; }) {
    if (class_kinds::OwningMembership.contains(membership) && !kind_traits(type_enum_v<E>).is_abstract) {
      default_element = type_enum_v<E>;
    }
  }
  return SlotSpec{membership, kind_set_v<E>, default_element, transition};
}

}  // namespace detail

#define VORLAN_SLOT_SPEC(M, E, ...)                                                          \
  template <>                                                                                \
  const detail::SlotSpec detail::SlotSpecOf<M, E>::value = detail::make_spec<M, E>(__VA_ARGS__); \
  template class MemberAccessor<M, E, Mut>;                                                  \
  template class MemberAccessor<M, E, Const>;

// Explicit instantiations: every slot of the model uses one of these.
VORLAN_SLOT_SPEC(FeatureMembership, PayloadFeature)
VORLAN_SLOT_SPEC(ResultExpressionMembership, Expression)
VORLAN_SLOT_SPEC(ParameterMembership, ReferenceUsage)
VORLAN_SLOT_SPEC(Membership, Feature)
VORLAN_SLOT_SPEC(Membership, Element)
VORLAN_SLOT_SPEC(FeatureValue, Expression)
VORLAN_SLOT_SPEC(FeatureMembership, ReferenceUsage)
VORLAN_SLOT_SPEC(ParameterMembership, Expression)
VORLAN_SLOT_SPEC(ParameterMembership, ActionUsage)
VORLAN_SLOT_SPEC(OwningMembership, Expression)
VORLAN_SLOT_SPEC(OwningMembership, ConjugatedPortDefinition)
VORLAN_SLOT_SPEC(SubjectMembership, ReferenceUsage)
VORLAN_SLOT_SPEC(TransitionFeatureMembership, AcceptActionUsage, TransitionFeatureKind::Trigger)
VORLAN_SLOT_SPEC(TransitionFeatureMembership, Expression, TransitionFeatureKind::Guard)
VORLAN_SLOT_SPEC(TransitionFeatureMembership, ActionUsage, TransitionFeatureKind::Effect)
VORLAN_SLOT_SPEC(OwningMembership, SuccessionAsUsage)
VORLAN_SLOT_SPEC(OwningMembership, MultiplicityRange)
VORLAN_SLOT_SPEC(OwningMembership, Feature)
#undef VORLAN_SLOT_SPEC

// -- Parameters ---------------------------------------------------------------------

Expression* parameter_argument(const Element* parameter_membership) noexcept {
  if (parameter_membership == nullptr) return nullptr;
  Element* usage = static_cast<const Membership&>(*parameter_membership).member_element_mut_unchecked();
  VORLAN_POSTCONDITION_MSG(usage != nullptr && usage->type_id() == Types::ReferenceUsage,
                           "A parameter's member is a ReferenceUsage");
  auto& feature = static_cast<Feature&>(*usage);
  return feature.feature_value_member().member_element();
}

namespace {
Feature& parameter_usage(Element* membership) noexcept {
  Element* usage = static_cast<Membership&>(*membership).member_element_mut_unchecked();
  VORLAN_POSTCONDITION_MSG(usage != nullptr && usage->type_id() == Types::ReferenceUsage,
                           "A parameter's member is a ReferenceUsage");
  return static_cast<Feature&>(*usage);
}
}  // namespace

template <typename Form>
std::optional<MemberPair> ParameterAccessor<Form>::set_argument(Expression* expression) const
  requires std::is_same_v<Form, Mut>
{
  if (!*this) {
    if (expression == nullptr) return std::nullopt;
    auto& usage = static_cast<ReferenceUsage&>(this->owner().generated_document().create_element(Types::ReferenceUsage));
    (void)this->set_member_element(usage);
  }
  Feature& usage = parameter_usage(*this->slot_);
  return usage.feature_value_member().set_member_element(expression);
}

template <typename Form>
MemberPair ParameterAccessor<Form>::set_argument(Types kind) const
  requires std::is_same_v<Form, Mut>
{
  Element& created = this->owner().generated_document().create_element(kind);
  VORLAN_POSTCONDITION_FMT(created.is<Expression>(), "Cannot cast {} to {}", created.type_id(),
                           class_name_v<Expression>);
  return *set_argument(&static_cast<Expression&>(created));
}

template <typename Form>
void ParameterAccessor<Form>::remove_argument() const
  requires std::is_same_v<Form, Mut>
{
  if (!*this) return;
  parameter_usage(*this->slot_).feature_value_member().remove_member_element();
}

template <typename Form>
Expression* ParameterAccessor<Form>::extract_argument() const
  requires std::is_same_v<Form, Mut>
{
  if (!*this) return nullptr;
  return parameter_usage(*this->slot_).feature_value_member().extract_member_element();
}

template class ParameterAccessor<Mut>;
template class ParameterAccessor<Const>;

// -- Chains -------------------------------------------------------------------------

Feature& make_chaining_feature(Element& owner, std::span<Feature* const> chain) {
  auto& feature = static_cast<Feature&>(owner.generated_document().create_element(Types::Feature));
  auto chainings = feature.type_relationships_mut();
  for (Feature* link : chain) {
    VORLAN_PRECONDITION(link != nullptr);
    (void)chainings.emplace_relationship({*link, Types::FeatureChaining, Ownership::AsKind, NameID::Regular});
  }
  return feature;
}

template <typename Form>
MemberPair ChainedMemberAccessor<Form>::set_owned_member_element(Feature& feature) const
  requires std::is_same_v<Form, Mut>
{
  return detail::SlotOps::set(this->owner(), *this->slot_, this->spec(), nullptr, Types::OwningMembership,
                              feature, NameID::Regular);
}

template <typename Form>
MemberPair ChainedMemberAccessor<Form>::set_member_element_chain(std::span<Feature* const> chain) const
  requires std::is_same_v<Form, Mut>
{
  Element* const cur_m = *this->slot_;
  Element* cur_e = detail::SlotOps::member_of(cur_m, class_kinds::Element);
  Feature* feature = nullptr;
  MemberPair pair;
  if (cur_m != nullptr && cur_m->type_id() == Types::OwningMembership && cur_e != nullptr &&
      cur_e->type_id() == Types::Feature) {
    feature = static_cast<Feature*>(cur_e);
    feature->type_relationships_mut().clear();
    pair = MemberPair{cur_m->type_id(), Types::Feature, cur_m, cur_e, true};
  } else {
    feature = &static_cast<Feature&>(this->owner().generated_document().create_element(Types::Feature));
    pair = set_owned_member_element(*feature);
  }
  auto chainings = feature->type_relationships_mut();
  for (Feature* link : chain) {
    VORLAN_PRECONDITION(link != nullptr);
    (void)chainings.emplace_relationship({*link, Types::FeatureChaining, Ownership::AsKind, NameID::Regular});
  }
  return pair;
}

template class ChainedMemberAccessor<Mut>;
template class ChainedMemberAccessor<Const>;

// -- The catalogue --------------------------------------------------------------------

const SlotInfo* find_slot(Types owner_kind, std::string_view name) noexcept {
  for (const SlotInfo& info : slot_catalogue()) {
    if (info.name == name && info.owner_kinds.contains(owner_kind)) return &info;
  }
  return nullptr;
}

SlotHandle::SlotHandle(Element& owner, const SlotInfo& info) noexcept : owner_(&owner), slot_(nullptr), info_(&info) {
  VORLAN_PRECONDITION_FMT(info.owner_kinds.contains(owner.type_id()), "{} has no slot {}::{}", owner.type_id(),
                          info.owner, info.name);
  slot_ = &info.field(owner);
}

Element* SlotHandle::member_element() const noexcept { return detail::SlotOps::member_of(*slot_, info_->element_kinds); }

bool SlotHandle::accepts(Types kind) const noexcept {
  return is_valid_kind(kind) && info_->element_kinds.contains(kind) && !kind_traits(kind).is_abstract;
}

std::optional<MemberPair> SlotHandle::try_set_member_element(Types kind) const {
  if (!accepts(kind)) return std::nullopt;
  return detail::SlotOps::set_kind(*owner_, *slot_, info_->spec(), kind);
}

MemberPair SlotHandle::set_member_element(Element& element) const {
  VORLAN_PRECONDITION_FMT(info_->element_kinds.contains(element.type_id()), "Cannot cast {} to {}", element.type_id(),
                          info_->element);
  const detail::SlotSpec& spec = info_->spec();
  return detail::SlotOps::set(*owner_, *slot_, spec, nullptr, spec.membership_kind, element, NameID::Regular);
}

MemberPair SlotHandle::add_member_element() const { return detail::SlotOps::add(*owner_, *slot_, info_->spec()); }

void SlotHandle::remove_member_element() const { (void)detail::SlotOps::reset(*owner_, *slot_, info_->spec(), false); }

Element* SlotHandle::extract_member_element() const {
  return detail::SlotOps::reset(*owner_, *slot_, info_->spec(), true);
}

// -- Visits -------------------------------------------------------------------------

VisitAction visit_slot_memberships(AstNodeVisitor<Element>& visitor, std::initializer_list<Element*> slots) {
  for (Element* membership : slots) {
    if (membership == nullptr) continue;
    if (visitor.visit(std::span<Element* const>(&membership, 1)) == VisitAction::Stop) return VisitAction::Stop;
  }
  return visitor.state();
}

}  // namespace vorlan::sysml
