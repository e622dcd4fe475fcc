#include "sysml.model/types/specialization.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/detail/typed_refs.hpp"

namespace vorlan::sysml {

namespace {

using detail::typed_ref;

const Element* cend(const detail::TypeRelationship& r, RelationshipEnd end) { return r.end(end); }

// The owning related element when it is of class T (and a Type kind).
template <typename T>
const Element* owning_as(const detail::TypeRelationship& r) noexcept {
  const Element* owner = r.owning_related_element();
  return owner != nullptr && owner->is<T>() ? owner : nullptr;
}

}  // namespace

// Each named end in a const and a mutable form: `Class::name` reads `end`
// of the relationship as a T.
// Each named end in a const and a mutable form: `Class::name` reads the end
// `end_expression` of the relationship as a T. The elements of a relationship
// are as mutable as the relationship itself.
#define VORLAN_NAMED_END(Class, T, name, end_expression)                                          \
  OptionalNodeRef<const T> Class::name() const noexcept {                                         \
    return typed_ref<T>(static_cast<const Element*>(end_expression));                             \
  }                                                                                               \
  OptionalNodeRef<T> Class::name() noexcept {                                                     \
    return typed_ref<T>(const_cast<Element*>(static_cast<const Element*>(end_expression)));       \
  }

VORLAN_NAMED_END(Specialization, Type, general, cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(Specialization, Type, specific, cend(*this, RelationshipEnd::Source))
VORLAN_NAMED_END(Specialization, Type, owning_type, owning_related_element())

VORLAN_NAMED_END(Subclassification, Classifier, superclassifier, cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(Subclassification, Classifier, subclassifier, cend(*this, RelationshipEnd::Source))
VORLAN_NAMED_END(Subclassification, Classifier, owning_classifier, owning_as<Classifier>(*this))

VORLAN_NAMED_END(Subsetting, Feature, subsetted_feature, cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(Subsetting, Feature, subsetting_feature, cend(*this, RelationshipEnd::Source))
VORLAN_NAMED_END(Subsetting, Feature, owning_feature, owning_as<Feature>(*this))

VORLAN_NAMED_END(FeatureTyping, Feature, typed_feature, cend(*this, RelationshipEnd::Source))
VORLAN_NAMED_END(FeatureTyping, Feature, owning_feature, owning_as<Feature>(*this))

VORLAN_NAMED_END(TypeFeaturing, Type, featuring_type, cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(TypeFeaturing, Feature, feature_of_type, cend(*this, RelationshipEnd::Source))
VORLAN_NAMED_END(TypeFeaturing, Feature, owning_feature_of_type, owning_as<Feature>(*this))

VORLAN_NAMED_END(FeatureInverting, Feature, inverting_feature, cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(FeatureInverting, Feature, feature_inverted, cend(*this, RelationshipEnd::Source))
VORLAN_NAMED_END(FeatureInverting, Feature, owning_feature, owning_as<Feature>(*this))

VORLAN_NAMED_END(Conjugation, Type, original_type, cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(Conjugation, Type, conjugated_type, cend(*this, RelationshipEnd::Source))
VORLAN_NAMED_END(Conjugation, Type, owning_type, owning_related_element())

VORLAN_NAMED_END(PortConjugation, PortDefinition, original_port_definition, cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(PortConjugation, ConjugatedPortDefinition, conjugated_port_definition,
                 cend(*this, RelationshipEnd::Source))

VORLAN_NAMED_END(Disjoining, Type, disjoining_type, cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(Disjoining, Type, type_disjoined, cend(*this, RelationshipEnd::Source))

namespace {

// The owner of an element: its owning relationship's owning related element.
const Element* owner_of(const Element& element) noexcept {
  const Element* relationship = element.owning_relationship();
  if (relationship == nullptr) return nullptr;
  return static_cast<const Relationship&>(*relationship).owning_related_element();
}

const Element* port_definition_of(const ConjugatedPortTyping& typing) noexcept {
  const auto conjugated = typing.conjugated_port_definition();
  if (!conjugated) return nullptr;
  const Element* owner = owner_of(*conjugated);
  return owner != nullptr && owner->is<Namespace>() && owner->is<PortDefinition>() ? owner : nullptr;
}

}  // namespace

VORLAN_NAMED_END(ConjugatedPortTyping, ConjugatedPortDefinition, conjugated_port_definition,
                 cend(*this, RelationshipEnd::Target))
VORLAN_NAMED_END(ConjugatedPortTyping, PortDefinition, port_definition, port_definition_of(*this))

#undef VORLAN_NAMED_END

}  // namespace vorlan::sysml
