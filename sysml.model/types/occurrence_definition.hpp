// `OccurrenceDefinition` (and what derives from it: items, parts, actions,
// states, ...): the flag of an individual definition.
#pragma once

#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::OccurrenceDefinition`.
class OccurrenceDefinition : public Definition {
 public:
  using Definition::Definition;
  ~OccurrenceDefinition() override;

  /// The definition classifies a single individual (keyword "individual").
  [[nodiscard]] bool is_individual() const noexcept { return attribute(attribute::individual) != 0; }
  void set_is_individual(bool value) noexcept;
};

}  // namespace vorlan::sysml
