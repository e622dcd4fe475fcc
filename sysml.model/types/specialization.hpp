// The type relationship kinds with the names the metamodel gives their ends.
// Each name reads an end of `detail::TypeRelationship` filtered by a class
// kind set: the target is the general side, the source the specific side
// (the owning type when no source is stored). The `_target` forms hand out
// the end itself for editing (`TypeRelationshipEnd`).
#pragma once

#include "sysml.model/types/type_relationship.hpp"

namespace vorlan::sysml {

class PortDefinition;
class ConjugatedPortDefinition;

/// `KerML::Core::Specialization`.
class Specialization : public detail::TypeRelationship {
 public:
  using detail::TypeRelationship::TypeRelationship;

  /// Implied relationships whose checks validation skips (A3 bit 7).
  [[nodiscard]] bool is_ignored() const noexcept { return attribute(attribute::ignored) != 0; }
  void set_ignored(bool ignored) noexcept { set_attribute(attribute::ignored, ignored ? 1 : 0); }

  [[nodiscard]] OptionalNodeRef<const Type> general() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> general() noexcept;
  [[nodiscard]] OptionalNodeRef<const Type> specific() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> specific() noexcept;
  [[nodiscard]] OptionalNodeRef<const Type> owning_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> owning_type() noexcept;
  [[nodiscard]] TypeRelationshipEnd general_target() noexcept { return {*this, RelationshipEnd::Target}; }
  [[nodiscard]] TypeRelationshipEnd specific_target() noexcept { return {*this, RelationshipEnd::Source}; }
};

/// `KerML::Core::Subclassification`: between classifiers.
class Subclassification final : public Specialization {
 public:
  using Specialization::Specialization;
  [[nodiscard]] OptionalNodeRef<const Classifier> superclassifier() const noexcept;
  [[nodiscard]] OptionalNodeRef<Classifier> superclassifier() noexcept;
  [[nodiscard]] OptionalNodeRef<const Classifier> subclassifier() const noexcept;
  [[nodiscard]] OptionalNodeRef<Classifier> subclassifier() noexcept;
  /// The owning related element when of a Type and a Classifier kind.
  [[nodiscard]] OptionalNodeRef<const Classifier> owning_classifier() const noexcept;
  [[nodiscard]] OptionalNodeRef<Classifier> owning_classifier() noexcept;
  [[nodiscard]] TypeRelationshipEnd superclassifier_target() noexcept { return general_target(); }
  [[nodiscard]] TypeRelationshipEnd subclassifier_target() noexcept { return specific_target(); }
};

/// `KerML::Core::Subsetting`: between features.
class Subsetting : public Specialization {
 public:
  using Specialization::Specialization;
  [[nodiscard]] OptionalNodeRef<const Feature> subsetted_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> subsetted_feature() noexcept;
  [[nodiscard]] OptionalNodeRef<const Feature> subsetting_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> subsetting_feature() noexcept;
  /// The owning related element when of a Type and a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> owning_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> owning_feature() noexcept;
  [[nodiscard]] TypeRelationshipEnd subsetted_feature_target() noexcept { return general_target(); }
  [[nodiscard]] TypeRelationshipEnd subsetting_feature_target() noexcept { return specific_target(); }
};

/// `KerML::Core::Redefinition`.
class Redefinition final : public Subsetting {
 public:
  using Subsetting::Subsetting;
  [[nodiscard]] OptionalNodeRef<const Feature> redefined_feature() const noexcept { return subsetted_feature(); }
  [[nodiscard]] OptionalNodeRef<Feature> redefined_feature() noexcept { return subsetted_feature(); }
  [[nodiscard]] OptionalNodeRef<const Feature> redefining_feature() const noexcept { return subsetting_feature(); }
  [[nodiscard]] OptionalNodeRef<Feature> redefining_feature() noexcept { return subsetting_feature(); }
  [[nodiscard]] TypeRelationshipEnd redefined_feature_target() noexcept { return general_target(); }
  [[nodiscard]] TypeRelationshipEnd redefining_feature_target() noexcept { return specific_target(); }
};

/// `KerML::Core::ReferenceSubsetting`.
class ReferenceSubsetting final : public Subsetting {
 public:
  using Subsetting::Subsetting;
  [[nodiscard]] OptionalNodeRef<const Feature> referenced_feature() const noexcept { return subsetted_feature(); }
  [[nodiscard]] OptionalNodeRef<Feature> referenced_feature() noexcept { return subsetted_feature(); }
  [[nodiscard]] OptionalNodeRef<const Feature> referencing_feature() const noexcept { return subsetting_feature(); }
  [[nodiscard]] OptionalNodeRef<Feature> referencing_feature() noexcept { return subsetting_feature(); }
  [[nodiscard]] TypeRelationshipEnd referenced_feature_target() noexcept { return general_target(); }
  [[nodiscard]] TypeRelationshipEnd referencing_feature_target() noexcept { return specific_target(); }
};

/// `KerML::Core::CrossSubsetting`.
class CrossSubsetting final : public Subsetting {
 public:
  using Subsetting::Subsetting;
  [[nodiscard]] OptionalNodeRef<const Feature> crossed_feature() const noexcept { return subsetted_feature(); }
  [[nodiscard]] OptionalNodeRef<Feature> crossed_feature() noexcept { return subsetted_feature(); }
  [[nodiscard]] OptionalNodeRef<const Feature> crossing_feature() const noexcept { return subsetting_feature(); }
  [[nodiscard]] OptionalNodeRef<Feature> crossing_feature() noexcept { return subsetting_feature(); }
  [[nodiscard]] TypeRelationshipEnd crossed_feature_target() noexcept { return general_target(); }
  [[nodiscard]] TypeRelationshipEnd crossing_feature_target() noexcept { return specific_target(); }
};

/// `KerML::Core::FeatureTyping`: a typed feature and its type.
class FeatureTyping : public Specialization {
 public:
  using Specialization::Specialization;
  /// The stored source when of a Feature kind; without a stored source the
  /// parent when of a Type and a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> typed_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> typed_feature() noexcept;
  [[nodiscard]] OptionalNodeRef<const Type> type() const noexcept { return general(); }
  [[nodiscard]] OptionalNodeRef<Type> type() noexcept { return general(); }
  /// The owning related element when of a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> owning_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> owning_feature() noexcept;
  [[nodiscard]] TypeRelationshipEnd typed_feature_target() noexcept { return specific_target(); }
  [[nodiscard]] TypeRelationshipEnd type_target() noexcept { return general_target(); }
};

/// `SysML::Systems::ConjugatedPortTyping`: a port typed by `~P`.
class ConjugatedPortTyping final : public FeatureTyping {
 public:
  using FeatureTyping::FeatureTyping;
  /// The general end when it is a ConjugatedPortDefinition.
  [[nodiscard]] OptionalNodeRef<const ConjugatedPortDefinition> conjugated_port_definition() const noexcept;
  [[nodiscard]] OptionalNodeRef<ConjugatedPortDefinition> conjugated_port_definition() noexcept;
  /// The owner of that conjugated port definition when it is a
  /// PortDefinition (or ConjugatedPortDefinition).
  [[nodiscard]] OptionalNodeRef<const PortDefinition> port_definition() const noexcept;
  [[nodiscard]] OptionalNodeRef<PortDefinition> port_definition() noexcept;
};

/// `KerML::Core::TypeFeaturing`: a feature and a type that features it.
class TypeFeaturing final : public detail::TypeRelationship {
 public:
  using detail::TypeRelationship::TypeRelationship;
  [[nodiscard]] OptionalNodeRef<const Type> featuring_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> featuring_type() noexcept;
  [[nodiscard]] OptionalNodeRef<const Feature> feature_of_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> feature_of_type() noexcept;
  /// The owning related element when of a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> owning_feature_of_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> owning_feature_of_type() noexcept;
  [[nodiscard]] TypeRelationshipEnd featuring_type_target() noexcept { return {*this, RelationshipEnd::Target}; }
  [[nodiscard]] TypeRelationshipEnd feature_of_type_target() noexcept { return {*this, RelationshipEnd::Source}; }
};

/// `KerML::Core::FeatureInverting`.
class FeatureInverting final : public detail::TypeRelationship {
 public:
  using detail::TypeRelationship::TypeRelationship;
  /// The stored target when of a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> inverting_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> inverting_feature() noexcept;
  /// As FeatureTyping::typed_feature.
  [[nodiscard]] OptionalNodeRef<const Feature> feature_inverted() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> feature_inverted() noexcept;
  /// The parent when no source is stored and it is of a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> owning_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> owning_feature() noexcept;
  [[nodiscard]] TypeRelationshipEnd inverting_feature_target() noexcept { return {*this, RelationshipEnd::Target}; }
  [[nodiscard]] TypeRelationshipEnd feature_inverted_target() noexcept { return {*this, RelationshipEnd::Source}; }
};

/// `KerML::Core::Conjugation`.
class Conjugation : public detail::TypeRelationship {
 public:
  using detail::TypeRelationship::TypeRelationship;
  [[nodiscard]] OptionalNodeRef<const Type> original_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> original_type() noexcept;
  /// The stored source; else the parent when of a Type kind.
  [[nodiscard]] OptionalNodeRef<const Type> conjugated_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> conjugated_type() noexcept;
  [[nodiscard]] OptionalNodeRef<const Type> owning_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> owning_type() noexcept;
  [[nodiscard]] TypeRelationshipEnd original_type_target() noexcept { return {*this, RelationshipEnd::Target}; }
  [[nodiscard]] TypeRelationshipEnd conjugated_type_target() noexcept { return {*this, RelationshipEnd::Source}; }
};

/// `SysML::Systems::PortConjugation`: the conjugation of a conjugated port
/// definition to its port definition.
class PortConjugation final : public Conjugation {
 public:
  using Conjugation::Conjugation;
  /// The general end when it is a port definition (or a conjugated one).
  [[nodiscard]] OptionalNodeRef<const PortDefinition> original_port_definition() const noexcept;
  [[nodiscard]] OptionalNodeRef<PortDefinition> original_port_definition() noexcept;
  /// The specific end (the owning type when none is stored) when it is a
  /// conjugated port definition.
  [[nodiscard]] OptionalNodeRef<const ConjugatedPortDefinition> conjugated_port_definition() const noexcept;
  [[nodiscard]] OptionalNodeRef<ConjugatedPortDefinition> conjugated_port_definition() noexcept;
};

/// `KerML::Core::Disjoining`.
class Disjoining final : public detail::TypeRelationship {
 public:
  using detail::TypeRelationship::TypeRelationship;
  [[nodiscard]] OptionalNodeRef<const Type> disjoining_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> disjoining_type() noexcept;
  [[nodiscard]] OptionalNodeRef<const Type> type_disjoined() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> type_disjoined() noexcept;
};

}  // namespace vorlan::sysml
