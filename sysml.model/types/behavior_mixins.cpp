// The mixins of behaviours, steps, functions, expressions and their results:
// result parameters, functions, predicates, evaluability, negation and
// asserted constraints.

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/types/detail/lookups.hpp"

namespace vorlan::sysml {

namespace {

// The element as the Type every kind of these mixins is, after the mixin's
// kind test.
template <typename M>
const Type& as_type(const Element& element) noexcept {
  return static_cast<const Type&>(*element.cast<M>());
}

}  // namespace

// -- Results --------------------------------------------------------------------------------

const Expression* ResultExpressionMixin::result_expression(const Element& element) noexcept {
  return result_expression_member(element).member_element();
}

bool ResultExpressionMixin::is_model_level_evaluable(const Element& element) noexcept {
  (void)element.cast<ResultExpressionMixin>();
  return element.attribute(attribute::model_level_evaluable) != 0;
}

bool ResultExpressionMixin::set_is_model_level_evaluable(Element& element, bool value) noexcept {
  (void)element.cast<ResultExpressionMixin>();
  if (element.attribute(attribute::model_level_evaluability_fixed) != 0) return false;
  detail::check_writable(element);
  element.set_attribute(attribute::model_level_evaluable, value ? 1 : 0);
  element.set_attribute(attribute::model_level_evaluability_fixed, 0);
  return true;
}

const Feature* FunctionMixin::result(const Element& element) {
  const Type& function = as_type<FunctionMixin>(element);
  if (const Feature* own = detail::own_result_parameter(function)) return own;
  // Chains are not resolved here: a result is declared in a body, never
  // reached through a chained feature.
  Type::HeritageStream stream(function, Type::HeritageStream::include_implied | Type::HeritageStream::skip_visited);
  while (const auto entry = stream.next()) {
    // A supertype that is no function is searched, but what lies behind it
    // is not.
    if (!class_kinds::FunctionMixin.contains(entry->target_kind)) stream.pop();
    if (const Feature* own = detail::own_result_parameter(*entry->target)) return own;
  }
  return nullptr;
}

const Feature* ExpressionMixin::result(const Element& element) {
  const Type& expression = as_type<ExpressionMixin>(element);
  if (const Feature* own = detail::own_result_parameter(expression)) return own;
  const Type* function =
      detail::first_supertype(expression, kind_sets::result_function, Type::HeritageStream::all_options);
  return function != nullptr ? FunctionMixin::result(*function) : nullptr;
}

const Type* ExpressionMixin::function(const Element& element) {
  const Type& expression = as_type<ExpressionMixin>(element);
  if (expression.is<InstantiationExpression>()) {
    if (const Type* instantiated = static_cast<const InstantiationExpression&>(expression).instantiated_type()) {
      if (instantiated->is<Feature>()) {
        return detail::first_supertype(*instantiated, class_kinds::FunctionMixin, Type::HeritageStream::all_options);
      }
      return instantiated->is<FunctionMixin>() ? instantiated : nullptr;
    }
  }
  return detail::first_supertype(expression, class_kinds::FunctionMixin, Type::HeritageStream::all_options);
}

// -- Predicates, invariants and assertions -----------------------------------------------------

const Type* BooleanExpressionMixin::predicate(const Element& element) {
  return detail::first_supertype(as_type<BooleanExpressionMixin>(element), kind_sets::predicate,
                                 Type::HeritageStream::all_options);
}

bool InvariantMixin::is_negated(const Element& element) noexcept {
  (void)element.cast<InvariantMixin>();
  return element.attribute(attribute::negated) != 0;
}

void InvariantMixin::set_is_negated(Element& element, bool value) noexcept {
  (void)element.cast<InvariantMixin>();
  detail::check_writable(element);
  element.set_attribute(attribute::negated, value ? 1 : 0);
}

const ConstraintUsage* AssertConstraintUsageMixin::asserted_constraint(const Element& element) noexcept {
  const auto& assertion = static_cast<const Feature&>(*element.cast<AssertConstraintUsageMixin>());
  return static_cast<const ConstraintUsage*>(detail::referenced_target(assertion, class_kinds::ConstraintUsage));
}

}  // namespace vorlan::sysml
