// The kind sets the diagram code reads, named as the rules name them. The
// construction and ranking sets come from the metaclass table
// (sysml.model/generated/viz_kind_sets.hpp); the rest are class closures.
#pragma once

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated/viz_kind_sets.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml::viz::kinds {

/// Owning memberships: the node of the owned element hangs below the owner.
inline constexpr KindSet owning_memberships = class_kinds::OwningMembership;
/// Comments, documentation, textual representations and metadata.
inline constexpr KindSet annotating = class_kinds::AnnotatingElementMixin;
inline constexpr KindSet packages{Types::Package, Types::LibraryPackage};
inline constexpr KindSet features = class_kinds::Feature;
inline constexpr KindSet feature_memberships = class_kinds::FeatureMembership;
inline constexpr KindSet types = class_kinds::Type;
/// Occurrence usages and definitions as the metamodel has them (a flow or
/// a connection is an occurrence usage).
inline constexpr KindSet occurrence_usages = metamodel_kinds::OccurrenceUsage;
inline constexpr KindSet occurrences = metamodel_kinds::OccurrenceUsage | metamodel_kinds::OccurrenceDefinition;

static_assert(owning_memberships.count() == 19);
static_assert(annotating.count() == 6);
static_assert(features.count() == 83);
static_assert(feature_memberships.count() == 15);
static_assert(occurrence_usages.count() == 43);
static_assert(occurrences.count() == 66);
static_assert(kind_sets::viz_typed_node.count() == 84);
static_assert(kind_sets::viz_skipped.count() == 29);
static_assert(kind_sets::viz_non_ranking.count() == 25);

}  // namespace vorlan::sysml::viz::kinds
