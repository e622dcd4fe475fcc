#include "sysml.interpreter/compiler_evaluator.hpp"

#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml::vm {

std::optional<Value> CompilerEvaluator::evaluate_expression(const Expression& expression,
                                                            const EvaluationTarget& target,
                                                            Compiler::Reporter reporter) {
  EvaluationOptions options;
  if (target.target != nullptr) options.scope = OptionalNodeRef<const Element>(target.target);
  options.stdlib = target.stdlib;
  return compiler_.evaluate(expression, options, reporter);
}

bool CompilerEvaluator::evaluate_filter_conditions(const Element& target,
                                                   std::span<const Expression* const> conditions,
                                                   const stdlib::Cached* stdlib, FilterReporter reporter) {
  return vm::evaluate_filter_conditions(compiler_, target, FilterInput{conditions, stdlib}, reporter);
}

}  // namespace vorlan::sysml::vm
