#include "sysml.model/types/occurrence_definition.hpp"

#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {

OccurrenceDefinition::~OccurrenceDefinition() = default;

void OccurrenceDefinition::set_is_individual(bool value) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::individual, value ? 1 : 0);
}

}  // namespace vorlan::sysml
