// `Usage`, the base of every SysML usage, and `Definition`, the base of
// every SysML definition: the usage-level reading of the feature flags
// (reference, variation, time variance, variant), the owning definition or
// usage, the types of a usage, and the selectors of nested and owned usages;
// `OccurrenceDefinition` with its individual flag.
#pragma once

#include <optional>

#include "sysml.model/generated/types/classifier.hpp"
#include "sysml.model/types/feature.hpp"

namespace vorlan::sysml {

class Definition;

class Usage : public Feature {
 public:
  using Feature::Feature;
  ~Usage() override;

  /// Not composite (the composite flag with its implied values).
  [[nodiscard]] bool is_reference() const noexcept { return !is_composite(); }
  /// Declares the usage a reference (clears the declared composite flag).
  void set_is_reference(bool value) noexcept { set_is_composite(!value); }
  [[nodiscard]] bool is_reference_explicitly() const noexcept { return !is_composite_explicitly(); }
  [[nodiscard]] bool is_variation() const noexcept { return attribute(attribute::variation) != 0; }
  void set_is_variation(bool value) noexcept;
  [[nodiscard]] bool may_time_vary() const noexcept { return is_variable_explicitly(); }
  void set_may_time_vary(bool value) noexcept;
  /// Owned through a VariantMembership.
  [[nodiscard]] bool is_variant() const noexcept { return attribute(attribute::owned_by_variant_membership) != 0; }

  /// The owner when the usage is owned through a feature membership and the
  /// owner is a definition (or a usage).
  [[nodiscard]] const Definition* owning_definition() const noexcept;
  [[nodiscard]] const Usage* owning_usage() const noexcept;

  /// The types of the usage that are classifiers, as the typing walk finds
  /// them (implied typings included).
  [[nodiscard]] TypesView definitions() const noexcept { return {this, class_kinds::Classifier}; }

#include "sysml.model/generated/members/usage.inc"
};

class Definition : public Classifier {
 public:
  using Classifier::Classifier;
  ~Definition() override;

  [[nodiscard]] bool is_variation() const noexcept { return attribute(attribute::variation) != 0; }
  void set_is_variation(bool value) noexcept;
  /// Stores the flag and answers true, except on an enumeration definition,
  /// which is always a variation: false, and nothing changes.
  bool try_set_is_variation(bool value) noexcept;

#include "sysml.model/generated/members/definition.inc"
};

/// The metaclass `SysML::Systems::OccurrenceDefinition`.
class OccurrenceDefinition : public Definition {
 public:
  using Definition::Definition;
  ~OccurrenceDefinition() override;

  /// The individual bit (A1.3), which occurrence usages share
  /// (`OccurrenceUsageMixin::is_individual`).
  [[nodiscard]] bool is_individual() const noexcept { return attribute(attribute::individual) != 0; }
  void set_is_individual(bool value) noexcept;
};

}  // namespace vorlan::sysml
