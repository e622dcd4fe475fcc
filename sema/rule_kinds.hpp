// The kind sets of the implicit-supertype rules under their short names.
// They are hand lists, not class closures (a Structure kind is not every
// subclass of Structure: the library's metaclass tree and the rules' sets
// differ), so they are rows of the metaclass table with their sizes
// checked by the generator and again here.
#pragma once

#include "sysml.model/generated/rule_kind_sets.hpp"

namespace vorlan::sysml::sema::rule_kinds {

inline constexpr const KindSet& structures = kind_sets::rule_structures;
inline constexpr const KindSet& classes = kind_sets::rule_classes;
inline constexpr const KindSet& data_types = kind_sets::rule_data_types;
inline constexpr const KindSet& connection_like = kind_sets::rule_connection_like;
inline constexpr const KindSet& performances = kind_sets::rule_performances;
inline constexpr const KindSet& actions = kind_sets::rule_actions;
inline constexpr const KindSet& action_usages = kind_sets::rule_action_usages;
inline constexpr const KindSet& occurrences = kind_sets::rule_occurrences;
inline constexpr const KindSet& items = kind_sets::rule_items;
inline constexpr const KindSet& parts = kind_sets::rule_parts;
inline constexpr const KindSet& item_usages = kind_sets::rule_item_usages;
inline constexpr const KindSet& requirements = kind_sets::rule_requirements;
inline constexpr const KindSet& requirement_usages = kind_sets::rule_requirement_usages;
inline constexpr const KindSet& cases = kind_sets::rule_cases;
/// Step and Behavior and everything that specialises them.
inline constexpr const KindSet& behavioural = kind_sets::rule_behavioural;
/// The owners under which a usage may vary in time.
inline constexpr const KindSet& occurrence_definitions = kind_sets::rule_occurrence_definitions;
/// The expressions whose argument bodies copy their parameters' specialisations.
inline constexpr const KindSet& invocation_like = kind_sets::rule_invocation_like;

static_assert(structures.count() == 13);
static_assert(classes.count() == 31);
static_assert(data_types.count() == 3);
static_assert(connection_like.count() == 20);
static_assert(performances.count() == 72);
static_assert(actions.count() == 34);
static_assert(action_usages.count() == 24);
static_assert(occurrences.count() == 66);
static_assert(items.count() == 16);
static_assert(parts.count() == 12);
static_assert(item_usages.count() == 8);
static_assert(requirements.count() == 7);
static_assert(requirement_usages.count() == 4);
static_assert(cases.count() == 9);
static_assert(behavioural.count() == 72);
static_assert(occurrence_definitions.count() == 31);
static_assert(invocation_like.count() == 7);

}  // namespace vorlan::sysml::sema::rule_kinds
