#include "sysml.model/types/port_definition.hpp"

#include <string>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml {

namespace {

// "~" and the port definition's name: the conjugate's name.
StringID conjugate_name(const StringID& name) {
  std::string text = "~";
  text += name.view();
  return StringID(text);
}

bool conjugates(const ConjugatedPortDefinition& conjugate, const PortDefinition& definition) noexcept {
  const GenericRelatedElements& heritage = conjugate.heritage_list();
  const auto kinds = heritage.relationship_kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == Types::PortConjugation && heritage.elements()[i] == &definition) return true;
  }
  return false;
}

}  // namespace

PortDefinition::~PortDefinition() = default;
ConjugatedPortDefinition::~ConjugatedPortDefinition() = default;

void PortDefinition::create_conjugate(PortDefinition& definition) {
  if (definition.type_id() != Types::PortDefinition || definition.conjugated_port_definition_slot() != nullptr) return;
  GeneratedDocument& document = definition.generated_document();
  auto& conjugate = static_cast<ConjugatedPortDefinition&>(document.create_element(Types::ConjugatedPortDefinition));
  try {
    (void)definition.conjugated_port_definition_member().set_member_element(conjugate);
  } catch (...) {
    // Not attached yet: the caller's release of the definition would miss it.
    document.release_tree(conjugate);
    throw;
  }
  // From here the conjugate hangs in the definition's tree, which the
  // caller releases whole when anything below throws.
  (void)conjugate.heritage().emplace_relationship({definition, Types::PortConjugation});
  if (const auto name = definition.name()) conjugate.set_declared_name(conjugate_name(*name));
  if (const auto name = definition.short_name()) conjugate.set_declared_short_name(conjugate_name(*name));
}

bool PortDefinition::set_conjugated_port_definition(OwningMembership& membership,
                                                    ConjugatedPortDefinition& conjugate) {
  if (type_id() != Types::PortDefinition) return false;
  detail::check_writable(*this);
  if (&conjugate != conjugated_port_definition() && !conjugates(conjugate, *this)) {
    (void)conjugate.heritage().emplace_relationship({*this, Types::PortConjugation});
  }
  (void)conjugated_port_definition_member().set_member_element(membership, conjugate);
  return true;
}

void PortDefinition::on_name_changed(bool is_name, const StringID& old_name, const StringID& new_name) {
  OccurrenceDefinition::on_name_changed(is_name, old_name, new_name);
  ConjugatedPortDefinition* conjugate = conjugated_port_definition();
  if (conjugate == nullptr) return;
  if (is_name) {
    conjugate->set_declared_name(conjugate_name(new_name));
  } else {
    conjugate->set_declared_short_name(conjugate_name(new_name));
  }
}

const PortConjugation* ConjugatedPortDefinition::owned_port_conjugator() const noexcept {
  const Element* conjugator = owned_conjugator();
  return conjugator != nullptr && conjugator->type_id() == Types::PortConjugation
             ? static_cast<const PortConjugation*>(conjugator)
             : nullptr;
}

const PortDefinition* ConjugatedPortDefinition::original_port_definition() const noexcept {
  const Element* owner = this->owner();
  return owner != nullptr && owner->is<PortDefinition>() ? static_cast<const PortDefinition*>(owner) : nullptr;
}

}  // namespace vorlan::sysml
