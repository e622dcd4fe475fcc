#include "sysml.model/types/satisfy_requirement_usage.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/queries.hpp"
#include "sysml.model/types/detail/lookups.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

namespace {

const FeatureReferenceExpression* reference_value(const Element& subject) noexcept {
  VORLAN_POSTCONDITION_MSG(subject.type_id() == Types::ReferenceUsage, "A satisfaction subject is a ReferenceUsage");
  const Expression* value = static_cast<const Feature&>(subject).feature_value_expression();
  return value != nullptr && value->type_id() == Types::FeatureReferenceExpression
             ? static_cast<const FeatureReferenceExpression*>(value)
             : nullptr;
}

}  // namespace

template <typename Form>
const Feature* SatisfactionSubjectAccessor<Form>::target() const noexcept {
  if (!*this) return nullptr;
  const Element* subject = static_cast<const Membership&>(*this->membership()).member_element();
  VORLAN_POSTCONDITION_MSG(subject != nullptr, "A satisfaction subject is a ReferenceUsage");
  const FeatureReferenceExpression* value = reference_value(*subject);
  return value != nullptr ? value->referent() : nullptr;
}

template <typename Form>
FeatureReferenceExpression& SatisfactionSubjectAccessor<Form>::prepare_value() const
  requires is_mut
{
  const MemberPair subject = this->add_member_element();
  VORLAN_POSTCONDITION_MSG(subject.element != nullptr && subject.element->type_id() == Types::ReferenceUsage,
                           "A satisfaction subject is a ReferenceUsage");
  auto& usage = static_cast<Feature&>(*subject.element);
  if (const FeatureReferenceExpression* existing = reference_value(usage)) {
    auto& value = const_cast<FeatureReferenceExpression&>(*existing);
    value.children().clear();
    return value;
  }
  const MemberPair value = usage.feature_value_member().set_member_element(Types::FeatureReferenceExpression);
  return static_cast<FeatureReferenceExpression&>(*value.element);
}

template <typename Form>
std::pair<Membership*, Feature*> SatisfactionSubjectAccessor<Form>::set_target(Feature& feature, NameID name) const
  requires is_mut
{
  FeatureReferenceExpression& value = prepare_value();
  const RelatedResult row = value.children().emplace_relationship({feature, Types::Membership, Ownership::AsKind, name});
  return {static_cast<Membership*>(row.relationship), &feature};
}

template <typename Form>
std::optional<std::pair<Membership*, Feature*>> SatisfactionSubjectAccessor<Form>::set_target(Feature* feature) const
  requires is_mut
{
  if (feature == nullptr) {
    this->remove_member_element();
    return std::nullopt;
  }
  return set_target(*feature);
}

template <typename Form>
std::pair<OwningMembership*, Feature*> SatisfactionSubjectAccessor<Form>::set_target_chain(
    std::span<Feature* const> chain, NameID name) const
  requires is_mut
{
  FeatureReferenceExpression& value = prepare_value();
  auto& chaining = static_cast<Feature&>(value.generated_document().create_element(Types::Feature));
  const RelatedResult row =
      value.children().emplace_relationship({chaining, Types::OwningMembership, Ownership::AsKind, NameID::Regular});
  auto chainings = chaining.type_relationships_mut();
  for (Feature* link : chain) {
    VORLAN_PRECONDITION(link != nullptr);
    (void)chainings.emplace_relationship({*link, Types::FeatureChaining, Ownership::AsKind, name});
  }
  return {static_cast<OwningMembership*>(row.relationship), &chaining};
}

template class SatisfactionSubjectAccessor<Mut>;
template class SatisfactionSubjectAccessor<Const>;

SatisfyRequirementUsage::~SatisfyRequirementUsage() = default;

const RequirementUsage* SatisfyRequirementUsage::satisfied_requirement() const noexcept {
  const Feature* referenced = referenced_feature();
  return referenced != nullptr && referenced->is<RequirementUsage>() ? static_cast<const RequirementUsage*>(referenced)
                                                                      : nullptr;
}

const Feature* SatisfyRequirementUsage::satisfying_feature() const {
  if (const Feature* target = satisfaction_subject_member().target(); target != nullptr && !is_placeholder(*target)) {
    return target;
  }
  constexpr KindSet subject_membership{Types::SubjectMembership};
  const GenericRelatedElements& body = children_list();
  const Element* subject = detail::first_row_element(body, subject_membership, class_kinds::Element);
  if (subject == nullptr) return nullptr;
  constexpr KindSet binding_connectors{Types::BindingConnector, Types::BindingConnectorAsUsage};
  const auto relationship_kinds = body.relationship_kinds();
  const auto element_kinds = body.element_kinds();
  for (std::size_t i = 0; i < relationship_kinds.size(); ++i) {
    if (!class_kinds::OwningMembership.contains(relationship_kinds[i]) || body.elements()[i] == nullptr ||
        !binding_connectors.contains(element_kinds[i])) {
      continue;
    }
    // Pairs the connector's ends: one referencing the subject, the other
    // naming the result (null when it names nothing resolved or the subject
    // again).
    const Feature* result = nullptr;
    bool found = false;
    for_each_element(ConnectorMixin::related_features(*body.elements()[i]), [&](const Feature& end) {
      const auto referenced = resolved_referenced_feature(end);
      if (!referenced) return VisitAction::Continue;
      if (referenced->get() == subject) {
        found = true;
        return result != nullptr ? VisitAction::Stop : VisitAction::Continue;
      }
      result = referenced->get();
      return found ? VisitAction::Stop : VisitAction::Continue;
    });
    if (found) return result;
  }
  return nullptr;
}

}  // namespace vorlan::sysml
