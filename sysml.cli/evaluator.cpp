#include "sysml.cli/evaluator.hpp"

#include <mutex>
#include <utility>
#include <vector>

#include "sysml.interpreter/compiler_evaluator.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml::cli {

namespace {

using sema::EvaluatedValue;

// What analysis distinguishes of a value; the text is the interpreter's.
EvaluatedValue to_evaluated(const vm::Value& value) {
  std::string text = fmt::format("{}", value);
  if (value.is_integer()) return EvaluatedValue::of_integer(value.get_integer());
  if (value.is_infinity() && value.get_infinity().positive) return EvaluatedValue::of_infinity();
  if (value.is_range()) {
    const vm::IntegerRange& range = value.get_range();
    return EvaluatedValue::of_range(range.first(), range.end(), std::move(text));
  }
  if (value.is_metaclass()) {
    const vm::BoundMetaclass bound = value.get_metaclass();
    return EvaluatedValue::of_metaclass(*bound.element, std::move(text));
  }
  if (value.is_element()) return EvaluatedValue::of_element(*value.get_element(), std::move(text));
  return EvaluatedValue::of_other(std::move(text));
}

class InterpreterEvaluator final : public sema::Evaluator {
 public:
  [[nodiscard]] bool available() const noexcept override { return true; }

  [[nodiscard]] std::optional<EvaluatedValue> evaluate_expression(const Expression& expression,
                                                                  const sema::EvaluationInput& input,
                                                                  sema::EvaluationReporter reporter) const override {
    const Lease lease(*this);
    const auto forward = [&](std::span<const Element* const> stack, DiagnosticArgs&& args, fmt::string_view format,
                             fmt::format_args format_args) {
      if (!reporter) return;
      const Element& source = stack.empty() ? static_cast<const Element&>(expression) : *stack.back();
      reporter(source, std::move(args), stack, format, format_args);
    };
    const std::optional<vm::Value> value = lease.evaluator->evaluate_expression(
        expression, vm::EvaluationTarget{input.target, input.stdlib}, vm::Compiler::Reporter(forward));
    if (!value) return std::nullopt;
    return to_evaluated(*value);
  }

  [[nodiscard]] bool evaluate_filter_conditions(const Element& target, std::span<const Expression* const> conditions,
                                                const stdlib::Cached* stdlib,
                                                sema::EvaluationReporter reporter) const override {
    const Lease lease(*this);
    const auto forward = [&](const Element& source, DiagnosticArgs&& args, std::span<const Element* const> stack,
                             fmt::string_view format, fmt::format_args format_args) {
      if (reporter) reporter(source, std::move(args), stack, format, format_args);
    };
    return lease.evaluator->evaluate_filter_conditions(target, conditions, stdlib, vm::FilterReporter(forward));
  }

 private:
  // One compiler for the length of a call.
  struct Lease {
    explicit Lease(const InterpreterEvaluator& owner) : owner(owner) {
      {
        const std::lock_guard lock(owner.mutex_);
        if (!owner.idle_.empty()) {
          evaluator = std::move(owner.idle_.back());
          owner.idle_.pop_back();
        }
      }
      if (evaluator == nullptr) evaluator = std::make_unique<vm::CompilerEvaluator>();
    }
    ~Lease() {
      const std::lock_guard lock(owner.mutex_);
      owner.idle_.push_back(std::move(evaluator));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    const InterpreterEvaluator& owner;
    std::unique_ptr<vm::CompilerEvaluator> evaluator;
  };

  mutable std::mutex mutex_;
  mutable std::vector<std::unique_ptr<vm::CompilerEvaluator>> idle_;
};

}  // namespace

std::shared_ptr<const sema::Evaluator> make_interpreter_evaluator() {
  return std::make_shared<InterpreterEvaluator>();
}

}  // namespace vorlan::sysml::cli
