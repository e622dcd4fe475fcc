// Result typing: by what the values a type or an expression produces are
// typed. Each expression caches its answer (set by its post transformation,
// read by the typing of features from their values, by the operator and
// library-function typings and by name lookup after `x.`).
//
// Invariants:
// - Nothing here reports or throws on model content: a typing that cannot
//   be found is empty, and an empty typing is a valid answer.
// - Bit 0 of a typing's tag is the predicate flag: the typing stands for the
//   Boolean outcome of a classification test against the referenced type
//   (`x istype T` refers to T with the flag). Presence tests look at the
//   reference only.
// - Readers go one level deep: a cached typing is read, never recomputed, so
//   the depth of a nested expression costs no native stack. Expressions are
//   post-transformed bottom up (owned elements first), which is what makes
//   the cached typings of arguments available to their invocation.
// - Nothing allocates: argument lists live in fixed-capacity vectors.
//
// Threads: the worker thread of the expression's slice; the library cache is
// read under the caller's shared lock.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <boost/container/static_vector.hpp>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/node_ref.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::sema {

using Typing = ResultTyping<Type>;

/// Whether a feature reference expression is looked through to the element
/// it references.
enum class TransparentRef : std::uint8_t { No = 0, Yes = 1 };

/// The predicate flag of a typing.
inline constexpr unsigned predicate_flag = 1;

[[nodiscard]] inline Typing typing_of(const Element* type, unsigned tag = 0) noexcept {
  if (type == nullptr) return {};
  return Typing::make(const_cast<Type*>(static_cast<const Type*>(type)), tag);
}
[[nodiscard]] inline bool has_predicate_flag(Typing typing) noexcept { return (typing.tag() & predicate_flag) != 0; }
[[nodiscard]] inline const Type* type_of(Typing typing) noexcept { return typing.get().get_ptr(); }

/// Argument numbers an invocation is typed with when it is typed as an
/// operator (`reduce` types both operands from argument 0).
using ArgumentMapping = boost::container::static_vector<std::uint8_t, 2>;

/// The input arguments' value expressions of an invocation, in order: the
/// features its argument owner (the expression, or a constructor's result
/// parameter) owns through feature memberships, not of direction out, that
/// are expressions themselves (as the parser builds arguments) or have a
/// value expression. Calls `f(index, value)` until it answers false.
template <typename F>
void for_each_argument(const Expression& expression, F&& f);

/// At most the first two argument values.
using ArgumentPair = boost::container::static_vector<const Expression*, 2>;
[[nodiscard]] ArgumentPair arguments_of(const Expression& expression);
/// Argument `n`, or null.
[[nodiscard]] const Expression* argument_at(const Expression& expression, std::uint64_t n);

/// The result typing of any type, by kind: expressions their cached typing
/// (before their post transformation, `function_result_typing`; looked
/// through to the referent when transparent), function-like types
/// `function_result_typing`, every other type itself. Non-types: empty.
[[nodiscard]] Typing result_typing_of(const Element& type, TransparentRef transparent);
/// The result of a function-like type or expression: its own return
/// parameter, else its result expression's cached typing, else the result
/// parameter it inherits.
[[nodiscard]] Typing function_result_typing(const Element& type);
/// The first argument from `first` on that is not a null expression and is
/// typed (or carries the flag); empty once `last` is passed.
[[nodiscard]] Typing infer_from_argument(const Expression& expression, std::uint64_t first, std::uint64_t last,
                                         TransparentRef transparent);
/// The index of the most specific candidate that `type` is or specialises
/// through feature and data-type supertypes; candidates are ordered general
/// to specific.
[[nodiscard]] std::optional<std::size_t> most_specific_general_in(const Type& type,
                                                                  std::span<const Type* const> candidates);
/// The thirteen scalar classification entries of the cache, by index.
using ScalarList = std::array<const Type*, 13>;
[[nodiscard]] ScalarList scalar_list(const stdlib::Cached& cache) noexcept;
[[nodiscard]] std::optional<std::uint8_t> classify_scalar_type(const Type& type, bool predicate,
                                                               const stdlib::Cached& cache);

[[nodiscard]] Typing select_result_typing(const Expression& expression, const stdlib::Cached& cache);
[[nodiscard]] Typing collect_result_typing(const Expression& expression, const stdlib::Cached& cache);
[[nodiscard]] Typing range_result_typing(const Expression& expression, const stdlib::Cached& cache);

/// The typing of an expression as operator `op` (an operator expression with
/// its own operator, or an invocation of a library function that behaves as
/// one), with an optional argument mapping.
[[nodiscard]] Typing operator_result_typing(const Expression& expression, Operator op, const stdlib::Cached& cache,
                                            const ArgumentMapping* mapping);
/// Numeric promotion of Plus to ExponentCaret over the scalar types.
[[nodiscard]] Typing arithmetic_result_typing(const Expression& expression, Operator op,
                                              const stdlib::Cached& cache, const ArgumentMapping* mapping);
/// The promotion on classification indices (absent entries as none): the
/// index of the result, or none. One entry is the unary use.
[[nodiscard]] std::optional<std::uint8_t> promote(Operator op,
                                                  std::span<const std::optional<std::uint8_t>> classes) noexcept;

/// The typing of an invocation of `function`: the library-function table
/// for library functions it names (which may replace `function`, the reduce
/// rule), else `result_typing_of(function)`.
[[nodiscard]] Typing invocation_result_typing(const Expression& expression, const Type*& function,
                                              const stdlib::Cached& cache);

/// The library-function table's sizes: keys, package lists, children lists,
/// mappings.
struct GenericsCounts {
  std::size_t keys;
  std::size_t package_lists;
  std::size_t children_lists;
  std::size_t mappings;
};
[[nodiscard]] GenericsCounts generics_counts() noexcept;

// ---------------------------------------------------------------------------

template <typename F>
void for_each_argument(const Expression& expression, F&& f) {
  const Element* holder = &expression;
  if (class_kinds::InstantiationExpression.contains(expression.type_id())) {
    if (const Element* owner = static_cast<const InstantiationExpression&>(expression).arguments().element) {
      holder = owner;
    }
  }
  if (!class_kinds::Namespace.contains(holder->type_id())) return;
  const GenericRelatedElements& body = static_cast<const Namespace&>(*holder).children_list();
  std::uint64_t index = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (!class_kinds::FeatureMembership.contains(body.relationship_kinds()[i])) continue;
    const Element* member = body.elements()[i];
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
    const auto& feature = static_cast<const Feature&>(*member);
    const auto direction = feature.direction();
    if (direction && *direction == FeatureDirectionKind::Out) continue;
    // The parser owns an argument expression as the parameter itself; a
    // parameter may also carry it as its value.
    const Expression* value = class_kinds::Expression.contains(feature.type_id())
                                  ? static_cast<const Expression*>(&feature)
                                  : feature.feature_value_expression();
    if (value == nullptr) continue;
    if (!f(index++, *value)) return;
  }
}

}  // namespace vorlan::sysml::sema
