#include "sema/featurings.hpp"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "sema/implicit_supertypes.hpp"
#include "sema/rule_kinds.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml::sema {

namespace {

bool is_feature(const Element* element) noexcept {
  return element != nullptr && class_kinds::Feature.contains(element->type_id());
}

void add_featuring(Feature& feature, const Type& featuring) {
  const RelatedResult added =
      feature.type_relationships_mut().emplace_relationship({const_cast<Type&>(featuring), Types::TypeFeaturing});
  finish_implied(static_cast<Relationship&>(*added.relationship), false);
}

void add_specialization(Type& specific, Element& general, bool ignored) {
  const bool feature = class_kinds::Feature.contains(general.type_id());
  const RelatedResult added =
      feature ? emplace_subsetting(specific.heritage_mut(), general) : emplace_feature_typing(specific.heritage_mut(), general);
  finish_implied(static_cast<Relationship&>(*added.relationship), ignored);
}

}  // namespace

void copy_featuring_types(const Feature& source, Feature& feature) {
  // The featuring types are gathered first: the stream walks pooled state
  // that the additions must not disturb, and the source may be an owner
  // whose list the stream reads.
  boost::container::small_vector<const Type*, 4> featuring;
  Feature::FeaturingTypesStream stream = Feature::featuring_types_stream(source, Feature::FeaturingTypesStream::include_implied);
  while (const auto entry = stream.next()) {
    if (entry->type != nullptr && !is_placeholder(*entry->type)) featuring.push_back(entry->type);
  }
  for (const Type* type : featuring) add_featuring(feature, *type);
}

void expression_featuring(Feature& feature) {
  const Element* owner = feature.owner();
  if (!is_feature(owner)) return;
  const Element* membership = feature.parent_element();
  const bool bound = owner->type_id() == Types::Multiplicity || owner->type_id() == Types::MultiplicityRange;
  if (!bound && (membership == nullptr || membership->type_id() != Types::FeatureValue)) return;
  copy_featuring_types(static_cast<const Feature&>(*owner), feature);
}

void connector_featuring(Feature& feature) {
  if (feature.owning_type() != nullptr) return;
  if (!class_kinds::ConnectorMixin.contains(feature.type_id())) return;
  for (const Types kind : feature.type_relationships_list().relationship_kinds()) {
    if (kind == Types::TypeFeaturing) return;
  }
  const Type* context = ConnectorMixin::default_featuring_type(feature);
  if (context == nullptr || is_placeholder(*context)) return;
  add_featuring(feature, *context);
}

void multiplicity_featuring(Feature& multiplicity) {
  const Element* owner = multiplicity.owner();
  if (!is_feature(owner)) return;
  const auto* feature = static_cast<const Feature*>(owner);
  if (const Element* outer = feature->owner(); is_feature(outer)) {
    if (static_cast<const Feature&>(*outer).owned_cross_feature() == feature) feature = static_cast<const Feature*>(outer);
  }
  copy_featuring_types(*feature, multiplicity);
}

void transition_succession_featuring(Feature& succession) {
  const Element* owner = succession.owner();
  if (owner == nullptr || owner->type_id() != Types::TransitionUsage) return;
  const auto& transition = static_cast<const TransitionUsage&>(*owner);
  if (static_cast<const Element*>(transition.succession()) != &succession) return;
  copy_featuring_types(transition, succession);
}

void variant_featuring(Feature& usage) {
  if (!class_kinds::Usage.contains(usage.type_id()) || !static_cast<const Usage&>(usage).is_variant()) return;
  const Element* owner = usage.owner();
  if (!is_feature(owner)) return;
  copy_featuring_types(static_cast<const Feature&>(*owner), usage);
}

void variant_specialization(Feature& usage) {
  if (!class_kinds::Usage.contains(usage.type_id()) || !static_cast<const Usage&>(usage).is_variant()) return;
  Element* owner = usage.owner();
  if (owner == nullptr) return;
  // Once per analysis: a second run finds its relationship.
  const GenericRelatedElements& heritage = usage.heritage_list();
  if (std::ranges::find(heritage.elements(), owner) != heritage.elements().end()) return;
  if (class_kinds::Usage.contains(owner->type_id())) {
    if (static_cast<const Usage&>(*owner).is_variation()) add_specialization(usage, *owner, true);
  } else if (class_kinds::Definition.contains(owner->type_id())) {
    if (static_cast<const Definition&>(*owner).is_variation()) {
      const RelatedResult added = emplace_feature_typing(usage.heritage_mut(), *owner);
      finish_implied(static_cast<Relationship&>(*added.relationship), true);
    }
  }
}

Feature* find_return_parameter(const Type& type) noexcept {
  const GenericRelatedElements& body = type.children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body.relationship_kinds()[i] != Types::ReturnParameterMembership) continue;
    Element* member = body.elements()[i];
    return is_feature(member) ? static_cast<Feature*>(member) : nullptr;
  }
  return nullptr;
}

void constructor_step(Type& constructor) {
  if (!class_kinds::InstantiationExpression.contains(constructor.type_id())) return;
  const Type* instantiated = static_cast<const InstantiationExpression&>(constructor).instantiated_type();
  if (instantiated == nullptr || is_placeholder(*instantiated)) return;
  Feature* result = find_return_parameter(constructor);
  if (result == nullptr) return;
  add_specialization(*result, const_cast<Type&>(*instantiated), true);
}

namespace {

/// The argument whose body `expression` is, or null: the parameter of an
/// invocation-like expression that holds the body's reference expression.
/// The parser owns the reference expression as the parameter itself
/// (`ParameterMembership`); a model read from JSON may instead give a
/// directed parameter feature the reference expression as its value.
const Feature* argument_of_body(const Type& expression) noexcept {
  if (expression.type_id() != Types::Expression) return nullptr;
  const Type* reference = static_cast<const Feature&>(expression).owning_type();
  if (reference == nullptr || reference->type_id() != Types::FeatureReferenceExpression) return nullptr;
  const Element* holder = reference->owning_relationship();
  if (holder == nullptr) return nullptr;
  const Feature* parameter = nullptr;
  if (holder->type_id() == Types::ParameterMembership) {
    parameter = static_cast<const Feature*>(reference);
  } else if (holder->type_id() == Types::FeatureValue) {
    const Element* owner = reference->owner();
    if (owner == nullptr || owner->type_id() != Types::Feature) return nullptr;
    parameter = static_cast<const Feature*>(owner);
    if (!parameter->direction()) return nullptr;
  } else {
    return nullptr;
  }
  const Element* invocation = parameter->owner();
  if (invocation == nullptr || !rule_kinds::invocation_like.contains(invocation->type_id())) return nullptr;
  return parameter;
}

}  // namespace

void inherit_argument_specializations(Type& expression) {
  const Feature* parameter = argument_of_body(expression);
  if (parameter == nullptr) return;

  const GenericRelatedElements& rows = parameter->heritage_list();
  expression.heritage_mut().reserve(expression.heritage_list().size() + rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Element* target = rows.elements()[i];
    if (target == nullptr || target == &expression || is_placeholder(*target)) continue;
    // A target the body already specialises (the evaluations every
    // expression subsets) is not added a second time.
    const GenericRelatedElements& own = expression.heritage_list();
    if (std::ranges::find(own.elements(), target) != own.elements().end()) continue;
    Types kind = rows.relationship_kinds()[i];
    switch (kind) {
      case Types::Subsetting: case Types::Redefinition: case Types::ReferenceSubsetting: case Types::CrossSubsetting:
        kind = Types::Subsetting;
        break;
      default:
        break;
    }
    if (!detail::RelatedElements::check_valid_relationship_type(kind, expression.heritage_mut().config())) continue;
    const RelatedResult added = expression.heritage_mut().emplace_relationship({*target, kind});
    finish_implied(static_cast<Relationship&>(*added.relationship), false);
  }
}

RelatedResult emplace_subsetting(detail::RelatedElements heritage, Element& target) {
  return heritage.emplace_relationship({target, Types::Subsetting});
}

RelatedResult emplace_feature_typing(detail::RelatedElements heritage, Element& target) {
  return heritage.emplace_relationship({target, Types::FeatureTyping});
}

}  // namespace vorlan::sysml::sema
