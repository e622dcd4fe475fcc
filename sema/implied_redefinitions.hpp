// Implied redefinitions: the ends and parameters of a specialising type
// redefine, position by position, those of its general types; so do its
// result and objective, the entry, do and exit actions of a state, the
// guard, effect and trigger of a transition and the payload of a flow.
// Every redefinition comes from `add_implied_redefinition`, which adds
// nothing where the feature already redefines the target; a feature whose
// first redefinition is explicit is left alone.
#pragma once

#include <optional>

#include <boost/container/small_vector.hpp>

#include "sysml.model/kind_set.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

/// The owned ends, parameters (other than the result), result and
/// objective of one type, in model order.
struct RelatedFeatures {
  boost::container::small_vector<Feature*, 8> ends;
  boost::container::small_vector<Feature*, 8> parameters;
  Feature* result = nullptr;
  Feature* objective = nullptr;

  void clear() noexcept {
    ends.clear();
    parameters.clear();
    result = nullptr;
    objective = nullptr;
  }
};

/// Collects the type's owned features by the rules of ends (end-marked,
/// flow ends, EndFeatureMembership), parameters (parameter memberships, or
/// directed features; only when `parameters_allowed`), result (the first
/// ReturnParameterMembership) and objective (the first ObjectiveMembership).
/// The first `skip_ends` ends and `skip_parameters` parameters are counted
/// but not stored.
void collect_owned_related_features(const Type& type, RelatedFeatures& out, bool parameters_allowed,
                                    std::size_t skip_ends = 0, std::size_t skip_parameters = 0);

/// The first Redefinition row of a feature's heritage, or null.
[[nodiscard]] const Element* first_redefinition(const Feature& feature) noexcept;

/// Pairs the lists index by index: own[i] redefines general[i] unless its
/// first redefinition is explicit.
void redefine_positionally(std::span<Feature* const> own, std::span<Feature* const> general);

/// The general types of `type` whose kind is in `mask`: the targets of its
/// specialisation-like heritage rows, distinct, in order, then the last
/// chaining feature of a chained feature.
[[nodiscard]] boost::container::small_vector<const Type*, 8> direct_general_types(const Type& type,
                                                                                 const KindSet& mask);

/// Ends, parameters, result and objective against every general type.
void implied_redefinitions(Type& type);

/// The arguments of `constructor` (the features it owns through a plain
/// ParameterMembership, in order) redefine the public features of `type`,
/// inherited ones included, in order; non-public features are passed over.
/// Nothing when the first argument redefines explicitly. The redefinitions
/// are implied, `resolved` and registered but never ignored by validation:
/// they carry the values the user wrote.
void redefine_ctor_args(const Type& type, Type& constructor);
/// An invocation-like expression by its instantiated type: a function-like
/// type's parameters by position (`implied_redefinitions`), any other type's
/// public features by `redefine_ctor_args`.
void instantiation_redefinitions(Type& expression);
/// A constructor expression: the parameters of its result parameter redefine
/// the public features of the instantiated type.
void constructor_redefinitions(Type& constructor);
/// A classification expression (`istype`, `hastype`, `@`, `@@`): its type
/// operand redefines those of the general classification expressions.
void redefine_classification_operand(Type& expression);
/// Entry, do and exit actions against those of the general states.
void redefine_state_subactions(Type& state);
/// Guard, effect and trigger against those of the general transitions.
void redefine_transition_features(Type& transition);
/// The payload of a flow against the payloads of the general flows.
void redefine_payload(Type& flow);

}  // namespace vorlan::sysml::sema
