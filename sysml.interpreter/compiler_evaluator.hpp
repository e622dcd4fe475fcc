// The compiler as semantic analysis's evaluator: the two services analysis
// needs (an expression's value on a target element, and the filter
// conditions of an import on a candidate) over one `Compiler` with the
// default step limit.
//
// Semantic analysis sits above this layer and receives its evaluator by
// injection; this class is what the injection hands it once the seam's
// interface exists beside it. Threads: like `Compiler`, one run at a time on
// one thread; keep one per analysis worker.
#pragma once

#include <optional>
#include <span>

#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/filters.hpp"

namespace vorlan::sysml::vm {

/// Where an expression is evaluated: the element `self` stands for (none:
/// the expression's own context) and the library cache (null: empty).
struct EvaluationTarget {
  const Element* target = nullptr;
  const stdlib::Cached* stdlib = nullptr;
};

class CompilerEvaluator {
 public:
  CompilerEvaluator() = default;
  explicit CompilerEvaluator(std::uint64_t max_steps) : compiler_(max_steps) {}

  [[nodiscard]] static constexpr bool available() noexcept { return true; }

  /// The value, or none after the reporter heard why. The reporter gets the
  /// element stack outermost first (the innermost element last).
  std::optional<Value> evaluate_expression(const Expression& expression, const EvaluationTarget& target,
                                           Compiler::Reporter reporter);

  /// `evaluate_filter_conditions` with this evaluator's compiler.
  bool evaluate_filter_conditions(const Element& target, std::span<const Expression* const> conditions,
                                  const stdlib::Cached* stdlib, FilterReporter reporter);

  [[nodiscard]] Compiler& compiler() noexcept { return compiler_; }

 private:
  Compiler compiler_;
};

}  // namespace vorlan::sysml::vm
