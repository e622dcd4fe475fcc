#include "sysml.model/runtime_util.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/contract.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

bool is_subtype_kind(Types kind, Types base) noexcept { return class_kind_set(base).contains(kind); }

bool is_subtype_kind(const Element& element, Types base) noexcept {
  return is_subtype_kind(element.type_id(), base);
}

bool is_metamodel_subtype_kind(Types kind, Types base) noexcept { return metamodel_kind_set(base).contains(kind); }

bool is_metamodel_subtype_kind(const Element& element, Types base) noexcept {
  return is_metamodel_subtype_kind(element.type_id(), base);
}

const RelationshipTypeInfo& relationship_type_info(Types relationship) noexcept {
  VORLAN_CHECK_INDEX(std::to_underlying(relationship), kind_count);
  return detail::relationship_type_infos[std::to_underlying(relationship)];
}

std::span<const Types> relationship_source_types(Types relationship) noexcept {
  return relationship_type_info(relationship).sources;
}

std::span<const Types> relationship_target_types(Types relationship) noexcept {
  return relationship_type_info(relationship).targets;
}

const KindSet& relationship_source_mask(Types relationship) noexcept {
  return relationship_type_info(relationship).source_mask;
}

const KindSet& relationship_target_mask(Types relationship) noexcept {
  return relationship_type_info(relationship).target_mask;
}

bool is_valid_relationship_source(Types relationship, Types source) noexcept {
  return relationship_source_mask(relationship).contains(source);
}

bool is_valid_relationship_target(Types relationship, Types target) noexcept {
  return relationship_target_mask(relationship).contains(target);
}

bool is_chaining_allowed(Types relationship) noexcept { return relationship_type_info(relationship).chaining_allowed; }

void assert_relationship_source_type(Types relationship, Types source) noexcept {
  VORLAN_POSTCONDITION_FMT(is_valid_relationship_source(relationship, source),
                           "Invalid source type {} for relationship {}, expected one of {}.", source, relationship,
                           relationship_source_types(relationship));
}

void assert_relationship_target_type(Types relationship, Types target) noexcept {
  VORLAN_POSTCONDITION_FMT(is_valid_relationship_target(relationship, target),
                           "Invalid target type {} for relationship {}, expected one of {}.", target, relationship,
                           relationship_target_types(relationship));
}

}  // namespace vorlan::sysml
