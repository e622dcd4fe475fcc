#include "sysml.model/types/usage.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {

Usage::~Usage() = default;
Definition::~Definition() = default;
OccurrenceDefinition::~OccurrenceDefinition() = default;

void OccurrenceDefinition::set_is_individual(bool value) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::individual, value ? 1 : 0);
}

void Usage::set_is_variation(bool value) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::variation, value ? 1 : 0);
}
void Definition::set_is_variation(bool value) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::variation, value ? 1 : 0);
}
bool Definition::try_set_is_variation(bool value) noexcept {
  if (type_id() == Types::EnumerationDefinition) return false;
  set_is_variation(value);
  return true;
}
void Usage::set_may_time_vary(bool value) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::declared_variable, value ? 1 : 0);
}

const Definition* Usage::owning_definition() const noexcept {
  const Element* owner = scoped_owner();
  if (attribute(attribute::owned_by_feature_membership) == 0 || owner == nullptr || !owner->is<Definition>()) {
    return nullptr;
  }
  return static_cast<const Definition*>(owner);
}

const Usage* Usage::owning_usage() const noexcept {
  const Element* owner = scoped_owner();
  if (attribute(attribute::owned_by_feature_membership) == 0 || owner == nullptr || !owner->is<Usage>()) {
    return nullptr;
  }
  return static_cast<const Usage*>(owner);
}

}  // namespace vorlan::sysml
