// Checks and model queries that several SysML rules share: the variation
// checks, the composite features a type inherits, the parallel-state and
// state-action checks, the library-type tests of trigger arguments (result
// types compared by qualified name), the argument stack of operator
// expressions, the owned conjugate of a port definition and the effective
// end list of a flow definition. Each rule group adds what its rules share
// here; the rules themselves live in their group's file.
//
// - Checks report in the calling rule's name (its main code), at elements
//   owned by the checked element, so always into the validated document;
//   related entries may point into other documents, never at placeholders.
// - Nothing here fails on a model: missing members, unresolved references,
//   empty slots and elements of unexpected classes make a test false or
//   drop out of a walk. Walks over supertypes are heritage streams and
//   expression walks use explicit stacks: no recursion over user nesting.
// - Library types are compared by qualified name with the model; nothing
//   here looks the library up.
// - Scratch space lives on the caller's stack (small vectors) and is
//   allocated only beyond its inline room.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "core/string_id.hpp"
#include "sysml.model/containers.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_set.hpp"
#include "validation/context.hpp"

namespace vorlan::sysml {

// ---------------------------------------------------------------------------
// Kind sets the SysML rules share (metamodel closures: mixins count)

namespace sysml_kinds {

/// The memberships a variation may own features through: parameters of
/// every sort and objectives.
inline constexpr KindSet parameter_like_memberships =
    metamodel_kinds::ParameterMembership | KindSet{Types::ObjectiveMembership};
/// Definitions and usages: the kinds that carry the variation flag.
inline constexpr KindSet definition_or_usage = metamodel_kinds::Definition | metamodel_kinds::Usage;
/// Attribute definitions and usages, enumerations included.
inline constexpr KindSet attribute_kinds = metamodel_kinds::AttributeDefinition | metamodel_kinds::AttributeUsage;
/// Expressions with the calculation, constraint and case usages.
inline constexpr KindSet expression_like = metamodel_kinds::Expression;
/// Successions of every form and transitions.
inline constexpr KindSet succession_like = metamodel_kinds::Succession | KindSet{Types::TransitionUsage};
/// Operator expressions and the four kinds with a fixed operator.
inline constexpr KindSet operator_kinds = class_kinds::OperatorExpression;
/// Action usages, flow usages included.
inline constexpr KindSet action_like = metamodel_kinds::ActionUsage;

static_assert(parameter_like_memberships.count() == 6);
static_assert(definition_or_usage.count() == 76);
static_assert(attribute_kinds.count() == 4);
static_assert(expression_like.count() == 33);
static_assert(succession_like.count() == 5);
static_assert(operator_kinds.count() == 5);
static_assert(action_like.count() == 26);

}  // namespace sysml_kinds

// ---------------------------------------------------------------------------
// Variations

/// Reports "Owned features are not allowed in `variations`, did you forget
/// `variant`?" at every feature membership of a variation that is not a
/// parameter-like membership and whose feature has no direction (the
/// notation owns the directed parameters of actions and calculations
/// through plain feature memberships). Nothing for a non-variation.
void check_variation_owned_feature_memberships(const Type& type, ModelValidationContext context);
/// Reports "A `variation` must not specialize another `variation`" at every
/// owned specialization of a variation whose general is a variation.
void check_variation_specializations(const Type& type, ModelValidationContext context);

// ---------------------------------------------------------------------------
// Composite features

/// A composite feature found in a supertype, with the index of the direct
/// heritage entry it came through.
struct CompositeFeature {
  const Feature* feature = nullptr;
  std::uint64_t heritage_index = 0;
};
using CompositeFeatureList = boost::container::small_vector<CompositeFeature, 16>;

/// Appends the composite features `type` owns through non-private feature
/// memberships (expression-like members left out), each with `index`.
void collect_composite_features(const Type& type, std::uint64_t index, CompositeFeatureList& list);
/// Reports the composite features `type` inherits, grouped by the direct
/// heritage entry they come through: `inherited` at an explicit entry,
/// `implied` at an implied one, with one "Inherited feature is composite"
/// entry per feature. Supertypes of an attribute kind are left alone with
/// everything above them.
void check_inherited_features_non_composite(const Type& type, ModelValidationContext context,
                                            std::string_view inherited, std::string_view implied);

// ---------------------------------------------------------------------------
// States

/// For a parallel state: reports "A parallel state cannot have successions
/// or transitions" at every succession or transition it owns.
void check_no_state_transitions(const Type& state, ModelValidationContext context);
/// One state's first membership of each subaction kind (entry, do, exit).
using StateActionSlots = std::array<const Element*, 3>;
/// The slot index of a subaction kind value: 1 do, 2 exit, anything else
/// entry.
[[nodiscard]] std::size_t state_action_slot(std::uint8_t kind) noexcept;
/// Remembers `membership` in an empty slot, else reports "A state may have
/// at most one '{}' action" at it with "'{}' action already declared here"
/// at the slot's membership.
void check_single_state_action(ModelValidationContext context, const Element*& slot, const Element& membership,
                               std::string_view kind_name);

// ---------------------------------------------------------------------------
// Library-type tests of expressions

/// The qualified names the tests compare with, interned once.
[[nodiscard]] std::span<const StringID> duration_unit_name();
[[nodiscard]] std::span<const StringID> duration_value_name();
[[nodiscard]] std::span<const StringID> time_instant_value_name();
[[nodiscard]] std::span<const StringID> boolean_name();

/// The result type semantic analysis stored (tag removed), or null.
[[nodiscard]] const Type* result_type_of(const Expression& expression) noexcept;
/// The expression's result type is, or reaches through its supertypes
/// (chains resolved, implied ones included), a type of that qualified name.
/// False without a result type.
[[nodiscard]] bool type_conforms_to(const Expression& expression, std::span<const StringID> qualified_name);
/// A quantity (`[` operator) whose unit argument conforms to
/// `ISQBase::DurationUnit`.
[[nodiscard]] bool is_duration_quantity(const Expression& expression);
[[nodiscard]] bool is_duration_value(const Expression& expression);
[[nodiscard]] bool is_time_instant_value(const Expression& expression);

/// The work stack of expression walks: 32 entries inline.
using ExpressionStack = boost::container::small_vector<const Expression*, 32>;
/// Appends the argument values of an instantiation expression (the
/// features of its body that are no outputs, as expressions or through
/// their values; the bracketed operand of a quantity included), in order;
/// answers how many were appended.
std::size_t append_arguments(const Expression& expression, ExpressionStack& stack);
/// The argument at `position` (counting from 0), or null.
[[nodiscard]] const Expression* argument_at(const Expression& expression, std::size_t position);

// ---------------------------------------------------------------------------
// Port definitions

/// The conjugate a port definition owns: the slot's member when it is a
/// conjugated port definition, else the first owning membership of the
/// body whose member is one. Null when there is none.
[[nodiscard]] const Element* first_conjugated_port_definition(const Type& definition) noexcept;

// ---------------------------------------------------------------------------
// Flow definitions

/// The end list of a flow definition, on the caller's resource.
using EndList = std::pmr::vector<const Feature*>;
/// Appends the end features `type` owns, in order.
void collect_owned_ends(const Type& type, EndList& ends);
/// For each supertype (heritage stream, each once): its n-th owned end is
/// appended when the list holds fewer than n ends.
void collect_inherited_ends(const Type& type, EndList& ends);

}  // namespace vorlan::sysml
