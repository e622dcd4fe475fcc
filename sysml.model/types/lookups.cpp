#include "sysml.model/types/detail/lookups.hpp"

#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml::detail {

std::optional<std::size_t> first_row(const GenericRelatedElements& rows, const KindSet& relationships,
                                     const KindSet& elements) noexcept {
  const auto relationship_kinds = rows.relationship_kinds();
  const auto element_kinds = rows.element_kinds();
  const auto members = rows.elements();
  for (std::size_t i = 0; i < relationship_kinds.size(); ++i) {
    if (relationships.contains(relationship_kinds[i]) && members[i] != nullptr && elements.contains(element_kinds[i])) {
      return i;
    }
  }
  return std::nullopt;
}

Element* first_row_element(const GenericRelatedElements& rows, const KindSet& relationships,
                           const KindSet& elements) noexcept {
  const auto row = first_row(rows, relationships, elements);
  return row ? rows.elements()[*row] : nullptr;
}

const Feature* own_result_parameter(const Namespace& owner) noexcept {
  // Asked of every supertype of a function: one scan of the kind column,
  // no other column read until a row matches.
  const GenericRelatedElements& body = owner.children_list();
  const auto relationship_kinds = body.relationship_kinds();
  for (std::size_t i = 0; i < relationship_kinds.size(); ++i) {
    if (relationship_kinds[i] != Types::ReturnParameterMembership) continue;
    const Element* member = body.elements()[i];
    if (member != nullptr && class_kinds::Feature.contains(body.element_kinds()[i])) {
      return static_cast<const Feature*>(member);
    }
  }
  return nullptr;
}

const Type* first_supertype(const Type& type, const KindSet& kinds, std::uint32_t options) {
  Type::HeritageStream stream(type, options);
  while (const auto entry = stream.next()) {
    if (kinds.contains(entry->target_kind)) return entry->target;
  }
  return nullptr;
}

const Feature* referenced_target(const Feature& element, const KindSet& kinds) noexcept {
  if (element.owned_reference_subsetting() == nullptr) return &element;
  const Feature* target = element.referenced_feature_target();
  return target != nullptr && kinds.contains(target->type_id()) ? target : nullptr;
}

}  // namespace vorlan::sysml::detail
