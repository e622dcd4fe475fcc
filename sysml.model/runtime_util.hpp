// Kind derivation and the ends of relationship kinds, as run-time lookups
// over the generated tables (constant data, any thread, no allocation).
//
// Two derivations, never mixed up:
// - class derivation (`is_subtype_kind`): the model's class tree, each
//   class's single primary base (mixins do not count). This is what type
//   tests and casts follow: a ConnectionUsage is no PartUsage class, and
//   MembershipExpose derives from MembershipImport, not from Expose.
// - metamodel derivation (`is_metamodel_subtype_kind`): every generalisation
//   of the KerML and SysML metamodels; wider (ConnectionUsage is a metamodel
//   PartUsage, MembershipExpose a metamodel Expose).
#pragma once

#include <span>

#include "sysml.model/generated/relationship_info.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {

class Element;

/// Whether `kind` is `base` or derives from it in the class tree. A `kind`
/// that is no kind gives false; a `base` that is no kind is a contract
/// failure.
[[nodiscard]] bool is_subtype_kind(Types kind, Types base) noexcept;
[[nodiscard]] bool is_subtype_kind(const Element& element, Types base) noexcept;
/// Whether `kind` is `base` or specialises it in the metamodel.
[[nodiscard]] bool is_metamodel_subtype_kind(Types kind, Types base) noexcept;
[[nodiscard]] bool is_metamodel_subtype_kind(const Element& element, Types base) noexcept;

/// The end facts of a relationship kind (empty for other kinds). A value
/// that is no kind is a contract failure.
[[nodiscard]] const RelationshipTypeInfo& relationship_type_info(Types relationship) noexcept;
[[nodiscard]] std::span<const Types> relationship_source_types(Types relationship) noexcept;
[[nodiscard]] std::span<const Types> relationship_target_types(Types relationship) noexcept;
[[nodiscard]] const KindSet& relationship_source_mask(Types relationship) noexcept;
[[nodiscard]] const KindSet& relationship_target_mask(Types relationship) noexcept;
/// Whether an element of kind `source` may stand at the relationship's
/// source end (class derivation from one of its source metaclasses).
[[nodiscard]] bool is_valid_relationship_source(Types relationship, Types source) noexcept;
[[nodiscard]] bool is_valid_relationship_target(Types relationship, Types target) noexcept;
/// Whether the relationship's target may be a feature chain.
[[nodiscard]] bool is_chaining_allowed(Types relationship) noexcept;

/// Contract failure "Invalid source type {} for relationship {}, expected
/// one of {}." (the source's kind, the relationship, its sources as "[A,
/// B]") unless the source is valid.
void assert_relationship_source_type(Types relationship, Types source) noexcept;
/// The same for the target end ("Invalid target type ...").
void assert_relationship_target_type(Types relationship, Types target) noexcept;

}  // namespace vorlan::sysml
