// An evaluator for tests: every answer comes from a script the test sets,
// and every call is counted. Calls may come from several workers at once;
// the scripts must then be safe to call concurrently (the counters are).
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <span>

#include "sema/evaluator.hpp"

namespace vorlan::sysml::testing {

class ScriptedEvaluator final : public sema::Evaluator {
 public:
  using ExpressionScript = std::function<std::optional<sema::EvaluatedValue>(
      const Expression&, const sema::EvaluationInput&, sema::EvaluationReporter)>;
  using FilterScript =
      std::function<bool(const Element&, std::span<const Expression* const>, sema::EvaluationReporter)>;

  ExpressionScript on_expression;
  FilterScript on_filter;
  mutable std::atomic<int> expression_calls{0};
  mutable std::atomic<int> filter_calls{0};

  [[nodiscard]] bool available() const noexcept override { return true; }
  [[nodiscard]] std::optional<sema::EvaluatedValue> evaluate_expression(
      const Expression& expression, const sema::EvaluationInput& input,
      sema::EvaluationReporter reporter) const override {
    expression_calls.fetch_add(1, std::memory_order_relaxed);
    return on_expression ? on_expression(expression, input, reporter) : std::nullopt;
  }
  [[nodiscard]] bool evaluate_filter_conditions(const Element& target, std::span<const Expression* const> conditions,
                                                const stdlib::Cached*,
                                                sema::EvaluationReporter reporter) const override {
    filter_calls.fetch_add(1, std::memory_order_relaxed);
    return on_filter ? on_filter(target, conditions, reporter) : true;
  }
};

}  // namespace vorlan::sysml::testing
