// `PortDefinition` and its conjugate. Every port definition owns exactly
// one `ConjugatedPortDefinition` through the OwningMembership in its slot;
// the conjugate's heritage holds a PortConjugation back to the port
// definition (so its inputs are the port definition's outputs), and its
// names are the port definition's with a leading "~" (`~P`, `~p`), which
// the port definition's member-name index finds.
//
// Invariants:
// - The conjugate is made by the after-create step `create_conjugate` (the
//   table's `after_create` column), never by the constructor: a new port
//   definition has it, and so has one revived after a release (the reset
//   emptied the slot and released the conjugate with the tree).
// - A conjugated port definition makes nothing; its slot stays empty.
// - Renaming a port definition renames its conjugate.
#pragma once

#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

class ConjugatedPortDefinition;
class OwningMembership;
class PortConjugation;

/// The metaclass `SysML::Systems::PortDefinition`.
class PortDefinition : public OccurrenceDefinition {
 public:
  using OccurrenceDefinition::OccurrenceDefinition;
  ~PortDefinition() override;

  /// The conjugate: the slot's member when it is a ConjugatedPortDefinition.
  [[nodiscard]] const ConjugatedPortDefinition* conjugated_port_definition() const noexcept {
    return conjugated_port_definition_member().member_element();
  }
  [[nodiscard]] ConjugatedPortDefinition* conjugated_port_definition() noexcept {
    return conjugated_port_definition_member().member_element();
  }
  /// Makes `conjugate` (owned through `membership`) the conjugate, adding a
  /// PortConjugation to this definition unless its heritage has one;
  /// replaces (and releases) the former conjugate. False, changing
  /// nothing, on a ConjugatedPortDefinition.
  bool set_conjugated_port_definition(OwningMembership& membership, ConjugatedPortDefinition& conjugate);

  /// The after-create step: gives an exact PortDefinition without one its
  /// conjugate, named after it.
  static void create_conjugate(PortDefinition& definition);

  /// Names the conjugate "~" followed by the new name (or short name).
  void on_name_changed(bool is_name, const StringID& old_name, const StringID& new_name) override;

#include "sysml.model/generated/members/port_definition.inc"
};

/// The metaclass `SysML::Systems::ConjugatedPortDefinition`: `~P`.
class ConjugatedPortDefinition final : public PortDefinition {
 public:
  using PortDefinition::PortDefinition;
  ~ConjugatedPortDefinition() override;

  /// The type's owned conjugator when it is a PortConjugation.
  [[nodiscard]] const PortConjugation* owned_port_conjugator() const noexcept;
  /// The owner when it is a port definition (or a conjugated one).
  [[nodiscard]] const PortDefinition* original_port_definition() const noexcept;
};

}  // namespace vorlan::sysml
