#include "sema/naming.hpp"

#include <boost/container/small_vector.hpp>

#include "sema/rule_kinds.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/action_usages.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/generated/types/reference_usage.hpp"
#include "sysml.model/types/transition_usage.hpp"

namespace vorlan::sysml::sema {

namespace {

// The rules cover every Feature kind; 78 of the 83 have elements.
static_assert(kind_sets::implicit_features.count() == 83);
static_assert((kind_sets::implicit_features & kind_sets::concrete).count() == 78);
static_assert(kind_sets::implicit_features == class_kinds::Feature);

constexpr KindSet constraint_kinds{Types::ConstraintUsage,    Types::RequirementUsage,
                                   Types::ConcernUsage,       Types::ViewpointUsage,
                                   Types::AssertConstraintUsage, Types::SatisfyRequirementUsage};
constexpr KindSet exhibit_kinds{Types::StateUsage, Types::ExhibitStateUsage};
constexpr KindSet include_kinds{Types::UseCaseUsage, Types::IncludeUseCaseUsage};

/// The first heritage row of `relationship` kind whose target is of
/// `kinds`: its target, null when that target is a placeholder.
const Feature* first_target(const Feature& feature, Types relationship, const KindSet& kinds) noexcept {
  const GenericRelatedElements& heritage = feature.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] != relationship) continue;
    const Element* target = heritage.elements()[i];
    if (target == nullptr || is_placeholder(*target)) return nullptr;
    if (!kinds.contains(heritage.element_kinds()[i])) continue;
    return static_cast<const Feature*>(target);
  }
  return nullptr;
}

const Feature* first_redefined(const Feature& feature) noexcept {
  return first_target(feature, Types::Redefinition, class_kinds::Feature);
}

const Feature* usage_rule(const Feature& usage) noexcept {
  const Element* membership = usage.parent_element();
  if (membership != nullptr && membership->type_id() == Types::VariantMembership) {
    if (const Feature* referenced = first_target(usage, Types::ReferenceSubsetting, class_kinds::Feature)) {
      return referenced;
    }
  }
  return first_redefined(usage);
}

const Feature* constraint_rule(const Feature& usage) noexcept {
  const Element* membership = usage.parent_element();
  if (membership != nullptr && (membership->type_id() == Types::RequirementConstraintMembership ||
                                membership->type_id() == Types::RequirementVerificationMembership ||
                                membership->type_id() == Types::FramedConcernMembership)) {
    if (const Feature* referenced = first_target(usage, Types::ReferenceSubsetting, constraint_kinds)) {
      return &referenced->feature_target();
    }
  }
  return usage_rule(usage);
}

const Feature* reference_rule(const Feature& usage) noexcept {
  const Type* owner = usage.owning_type();
  if (owner != nullptr && owner->type_id() == Types::TransitionUsage) {
    const auto& transition = static_cast<const TransitionUsage&>(*owner);
    if (transition.payload_parameter() == &usage) {
      const AcceptActionUsage* trigger = transition.trigger_action();
      return trigger != nullptr ? trigger->payload_parameter() : nullptr;
    }
  }
  return usage_rule(usage);
}

const Feature* performed_rule(const Feature& usage, const KindSet& kinds) noexcept {
  const Feature* performed = PerformActionUsageMixin::performed_action(usage);
  if (performed != nullptr && performed != &usage && kinds.contains(performed->type_id())) return performed;
  return usage_rule(usage);
}

}  // namespace

const Feature* naming_feature(const Feature& feature) noexcept {
  switch (feature.type_id()) {
    case Types::ConstraintUsage: case Types::RequirementUsage: case Types::ConcernUsage: case Types::ViewpointUsage:
    case Types::AssertConstraintUsage: case Types::SatisfyRequirementUsage:
      return constraint_rule(feature);
    case Types::ReferenceUsage:
      return reference_rule(feature);
    case Types::PerformActionUsage:
      return performed_rule(feature, rule_kinds::action_usages);
    case Types::ExhibitStateUsage:
      return performed_rule(feature, exhibit_kinds);
    case Types::IncludeUseCaseUsage:
      return performed_rule(feature, include_kinds);
    default:
      break;
  }
  if (class_kinds::Usage.contains(feature.type_id())) return usage_rule(feature);
  return first_redefined(feature);
}

const Feature* named_naming_feature(const Feature& feature) {
  boost::container::small_vector<const Feature*, 8> met;
  for (const Feature* current = &feature; current != nullptr; current = naming_feature(*current)) {
    if (current->name() || current->short_name()) return current;
    for (const Feature* seen : met) {
      if (seen == current) return nullptr;
    }
    met.push_back(current);
  }
  return nullptr;
}

void copy_names(const Element& source, Feature& target) {
  target.set_name(source.name());
  target.set_short_name(source.short_name());
}

void assign_implicit_names(Feature& feature) {
  if (feature.declared_name() || feature.declared_short_name()) return;
  if (const Feature* naming = naming_feature(feature); naming != nullptr && naming != &feature) {
    copy_names(*naming, feature);
  }
}

void name_feature_with_value(FeatureValue& value) {
  if (Feature* feature = value.feature_with_value().get_ptr()) assign_implicit_names(*feature);
}

void clear_inherited_names(Element& element) {
  if (!element.declared_name() && element.name()) element.set_name(std::nullopt);
  if (!element.declared_short_name() && element.short_name()) element.set_short_name(std::nullopt);
}

}  // namespace vorlan::sysml::sema
