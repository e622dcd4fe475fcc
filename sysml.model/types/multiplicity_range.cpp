#include "sysml.model/types/multiplicity_range.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

MultiplicityRange::~MultiplicityRange() = default;

void MultiplicityRange::set_cached_bounds(std::int64_t lower, std::optional<std::int64_t> upper) noexcept {
  detail::check_writable(*this);
  lower_ = lower;
  upper_ = upper.value_or(no_upper_bound);
  set_attribute(attribute::has_cached_bounds, 1);
}

void MultiplicityRange::reset_cached_bounds() noexcept {
  detail::check_writable(*this);
  lower_ = 0;
  upper_ = no_upper_bound;
  set_attribute(attribute::has_cached_bounds, 0);
}

std::optional<CachedBounds> MultiplicityRange::cached_bounds_from(std::uint64_t lower,
                                                                  std::optional<std::uint64_t> upper) noexcept {
  constexpr auto largest = static_cast<std::uint64_t>(no_upper_bound);
  if (lower > largest || (upper && *upper >= largest)) return std::nullopt;
  CachedBounds bounds{static_cast<std::int64_t>(lower), std::nullopt};
  if (upper) bounds.upper = static_cast<std::int64_t>(*upper);
  return bounds;
}

MultiplicityBounds MultiplicityRange::bounds() const {
  const Expression* bound = bounds_expression();
  if (bound == nullptr) return {nullptr, nullptr};
  if (bound->type_id() != Types::OperatorExpression ||
      static_cast<const OperatorExpression&>(*bound).operator_kind() != Operator::Range) {
    return {nullptr, bound};
  }
  // The arguments of the ".." expression, in order; the walk stops at the
  // second. An input parameter carries its argument as its value, or is
  // the argument expression itself (the form the model builder writes).
  MultiplicityBounds found{nullptr, nullptr};
  std::size_t count = 0;
  for_each(Visitable<const FeatureMembership, const Feature, filters::WithDirection>{bound, visit_mode::make(2)},
           [&](const FeatureMembership&, const Feature& parameter) {
             const Expression* argument = parameter.feature_value_expression();
             if (argument == nullptr && parameter.is<Expression>()) argument = static_cast<const Expression*>(&parameter);
             if (argument == nullptr) return VisitAction::Continue;
             // `at` throws rather than write a third bound past the array.
             found.at(count++) = argument;
             return count == found.size() ? VisitAction::Stop : VisitAction::Continue;
           });
  if (count == 1) return {nullptr, found[0]};
  return found;
}

void MultiplicityRange::do_reset() {
  clear_multiplicity_range_slots();
  lower_ = 0;
  upper_ = no_upper_bound;
  Multiplicity::do_reset();
}

VisitAction MultiplicityRange::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (visit_multiplicity_range_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;
  return Multiplicity::visit_body(visitor);
}

}  // namespace vorlan::sysml
