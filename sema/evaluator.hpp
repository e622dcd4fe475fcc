// The evaluator seam: what semantic analysis asks of an expression
// interpreter (an expression's value on a target element, the filter
// conditions of an import on a candidate) without knowing which one answers.
//
// Analysis never includes the interpreter: whoever builds a pipeline injects
// an `Evaluator` through `PipelineOptions::evaluator` (the command line
// injects the compiler-backed one of `sysml.cli/evaluator.hpp`); the default
// is `NullEvaluator`, which evaluates nothing. The steps that evaluate
// (multiplicity bounds, semantic metadata, import filters) are written so
// that the null evaluator leaves the model exactly as an analysis without
// those steps would: bounds keep their defaults, semantic metadata adds and
// reports nothing, filters admit every candidate.
//
// Values cross the seam as `EvaluatedValue`, the few distinctions analysis
// makes (integer, infinity, integer range, element, metaclass) plus the
// interpreter's text form of the value for messages.
//
// Threads: one evaluator object is shared by every worker of a pipeline, so
// its operations are const and must be safe to call from several threads
// at once; an implementation over a single-threaded interpreter keeps one
// interpreter per concurrent call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "core/function_ref.hpp"

namespace vorlan::sysml {
class Element;
class Expression;
namespace stdlib {
class Cached;
}
}  // namespace vorlan::sysml

namespace vorlan::sysml::sema {

/// A value as analysis sees it.
struct EvaluatedValue {
  enum class Kind : std::uint8_t {
    integer,
    /// `*`.
    infinity,
    /// An integer range (`1..*`): `lower` and, unless unbounded, `upper`
    /// (exclusive: one past the largest member).
    range,
    /// A model element; `element` is set.
    element,
    /// A metaclass (the result of `meta`, or a metaclass named as a value);
    /// `element` is the metaclass element.
    metaclass,
    /// Anything else (reals, booleans, strings, sequences, null, ...).
    other,
  };

  Kind kind = Kind::other;
  /// The integer, or the range's lower bound.
  std::int64_t lower = 0;
  /// The range's exclusive upper bound; none: unbounded.
  std::optional<std::int64_t> upper;
  const Element* element = nullptr;
  /// The interpreter's text form of the value (used in messages).
  std::string text;

  [[nodiscard]] static EvaluatedValue of_integer(std::int64_t n) {
    return EvaluatedValue{Kind::integer, n, std::nullopt, nullptr, fmt::format("{}", n)};
  }
  [[nodiscard]] static EvaluatedValue of_infinity() { return EvaluatedValue{Kind::infinity, 0, std::nullopt, nullptr, "*"}; }
  [[nodiscard]] static EvaluatedValue of_range(std::int64_t lower, std::optional<std::int64_t> upper, std::string text) {
    return EvaluatedValue{Kind::range, lower, upper, nullptr, std::move(text)};
  }
  [[nodiscard]] static EvaluatedValue of_element(const Element& element, std::string text) {
    return EvaluatedValue{Kind::element, 0, std::nullopt, &element, std::move(text)};
  }
  [[nodiscard]] static EvaluatedValue of_metaclass(const Element& metaclass, std::string text) {
    return EvaluatedValue{Kind::metaclass, 0, std::nullopt, &metaclass, std::move(text)};
  }
  [[nodiscard]] static EvaluatedValue of_other(std::string text) {
    return EvaluatedValue{Kind::other, 0, std::nullopt, nullptr, std::move(text)};
  }
};

/// Where an expression is evaluated: the element `self` stands for (null:
/// the expression's own context) and the library cache (null: none).
struct EvaluationInput {
  const Element* target = nullptr;
  const stdlib::Cached* stdlib = nullptr;
};

/// Receives each diagnostic of an evaluation: the expression being
/// evaluated when it arose (the innermost one), the diagnostic without its
/// message, the elements being evaluated (outermost first, so the innermost
/// last; empty for a diagnostic about the whole condition), and the
/// message's format and arguments. Stores nothing.
using EvaluationReporter = FunctionRef<void(const Element& source, DiagnosticArgs&&,
                                            std::span<const Element* const> stack, fmt::string_view,
                                            fmt::format_args)>;

class Evaluator {
 public:
  Evaluator() = default;
  Evaluator(const Evaluator&) = delete;
  Evaluator& operator=(const Evaluator&) = delete;
  virtual ~Evaluator() = default;

  /// False for an evaluator that evaluates nothing: the steps that need
  /// values then skip their work silently.
  [[nodiscard]] virtual bool available() const noexcept = 0;

  /// The value of `expression`, or none (after the reporter heard why, if
  /// the evaluation failed; a null reporter hears nothing).
  [[nodiscard]] virtual std::optional<EvaluatedValue> evaluate_expression(const Expression& expression,
                                                                          const EvaluationInput& input,
                                                                          EvaluationReporter reporter) const = 0;

  /// Whether `target` passes every condition, in order: false at the first
  /// one that evaluates to false. A condition that fails to evaluate, or
  /// yields no Boolean, is reported and counts as passed.
  [[nodiscard]] virtual bool evaluate_filter_conditions(const Element& target,
                                                        std::span<const Expression* const> conditions,
                                                        const stdlib::Cached* stdlib,
                                                        EvaluationReporter reporter) const = 0;
};

/// Evaluates nothing: unavailable, no value, every condition passes,
/// nothing reported.
class NullEvaluator final : public Evaluator {
 public:
  [[nodiscard]] bool available() const noexcept override { return false; }
  [[nodiscard]] std::optional<EvaluatedValue> evaluate_expression(const Expression&, const EvaluationInput&,
                                                                  EvaluationReporter) const override {
    return std::nullopt;
  }
  [[nodiscard]] bool evaluate_filter_conditions(const Element&, std::span<const Expression* const>,
                                                const stdlib::Cached*, EvaluationReporter) const override {
    return true;
  }
};

/// The process-wide null evaluator (the default of `PipelineOptions`).
[[nodiscard]] const std::shared_ptr<const Evaluator>& null_evaluator();

/// `evaluator` when set, else the null evaluator.
[[nodiscard]] inline const Evaluator& evaluator_or_null(const Evaluator* evaluator) {
  return evaluator != nullptr ? *evaluator : *null_evaluator();
}

}  // namespace vorlan::sysml::sema
