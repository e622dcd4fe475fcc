// Run-time type tests and casts of interpreter values against model types:
// `istype` (classification through specialisation), `hastype` (the exact
// type), `@` (some item classifies) and `as`/`meta` (keep the items that
// classify), plus the split of a classification expression into its operand
// and its type argument.
//
// The tests never fail: a kind a test does not know answers false, and a
// library type missing from the cache falls back to its qualified name.
#pragma once

#include <optional>
#include <utility>

#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml {
class Expression;
class Type;
namespace stdlib {
class Cached;
}
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

/// `istype` of one item: a library scalar kind through its library type's
/// specialisations, a feature through its types, a bound metaclass through
/// the metamodel's kind hierarchy (only against library metaclasses).
[[nodiscard]] bool scalar_classifies(const stdlib::Cached* cache, const ScalarView& item, const Type& type);
/// `hastype` of one item: the same with identity in place of
/// specialisation.
[[nodiscard]] bool scalar_has_type(const stdlib::Cached* cache, const ScalarView& item, const Type& type);

/// Whole-value tests: null fails, a range tests as the integer 0, a
/// sequence passes `is_type` and `has_type` when every item does (an empty
/// one too) and `classifies_as` when some item does.
[[nodiscard]] bool is_type(const Value& value, const Type& type, const stdlib::Cached* cache);
[[nodiscard]] bool has_type(const Value& value, const Type& type, const stdlib::Cached* cache);
[[nodiscard]] bool classifies_as(const Value& value, const Type& type, const stdlib::Cached* cache);

/// The items that classify, in order and normalised: null for none, a
/// scalar or range kept whole when it classifies.
[[nodiscard]] Value cast_to_type(Value&& value, const stdlib::Cached* cache, const Type& type);

namespace detail {
/// The operand expression (the value of a leading parameter, when it has
/// one) and the type argument (the first typing of the parameter where the
/// walk stops; none when that type is a placeholder) of a classification
/// or cast expression.
[[nodiscard]] std::pair<const Expression*, const Type*> argument_expression_pair(const Expression& expression);
}  // namespace detail

}  // namespace vorlan::sysml::vm
