// Post transformations: the last step of analysis for one feature, run once
// after the feature and everything it owns are resolved (the worker takes
// a feature's post transformation after those of its owned elements). For
// expressions they compute the cached result typing and the model-level
// evaluability; multiplicity bounds and cross features have their own
// seams, which do nothing yet.
//
// Invariants:
// - `post_transform` never changes the element's semantic state; the worker
//   sets `cached` after it.
// - Nothing here reports for model content; only a direct call on a kind
//   that is no feature reports "internal-error" (the worker never makes one).
#pragma once

#include <cstdint>

#include "sema/result_typing.hpp"

namespace vorlan::sysml {
class Element;
struct SemaContext;
}  // namespace vorlan::sysml

namespace vorlan::sysml::sema {

struct RuleContext;

/// The post transformation of the element's kind.
void post_transform(Element& element, const RuleContext& context);

/// The typing and evaluability of a plain expression (Expression,
/// BooleanExpression, Invariant).
void expression_post_transformation(Expression& expression);
/// The typing and evaluability of an operator or index expression.
void operator_post_transformation(Expression& expression, const stdlib::Cached& cache);

/// Whether `predicate` holds for the value of every owned feature of
/// direction `in` (or inout) that has one.
template <typename Predicate>
[[nodiscard]] bool all_input_values(const Expression& expression, Predicate&& predicate) {
  bool result = true;
  for_each_argument(expression, [&](std::uint64_t, const Expression& value) {
    result = predicate(value);
    return result;
  });
  return result;
}

}  // namespace vorlan::sysml::sema
