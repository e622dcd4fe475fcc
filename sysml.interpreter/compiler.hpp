// The expression compiler and evaluator: "A non-recursive compiler/virtual
// machine for KerML and SysML expressions".
//
// A `Compiler` turns an entry element (an expression, or a feature accessed
// on a scope) into one result operand. It never recurses on the native
// stack: pending work is a `CompileCommand` on an explicit stack, partial
// results are `CompilerValue`s on an operand stack, so nesting depth costs
// stack entries only. A run pops one command per step and stops when the
// command stack is empty, an error was reported, or `max_steps` commands
// have run (a run needs fewer than `max_steps` commands to finish).
//
// Which code generator a run uses decides what it produces: the evaluation
// entries run with `NullCodegen`, fold every operand to a constant and end
// with one `Value`; `compile` hands a caller's generator every instruction
// of operands only known at run time.
//
// Diagnostics go through a non-owning `Reporter` with the element stack
// (outermost first); severity Error makes the run fatal. Only
// "integer-truncation" and "implicit-conversion" are warnings.
//
// Threads: one compiler serves one run at a time on one thread; its
// stacks live in its own unsynchronised pool and keep their capacity from
// run to run.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/ast/node_ref.hpp"
#include "basic_parser/diagnostic.hpp"
#include "core/function_ref.hpp"
#include "sysml.interpreter/codegen.hpp"
#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml {
class Element;
class Expression;
namespace stdlib {
class Cached;
}
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

namespace detail {
class Internal;
struct CompilerState;
}  // namespace detail

/// How feature accesses are read: ordinarily, as units of a quantity
/// (reserved for quantity evaluation), or as import filter conditions.
enum class EvaluationMode : std::uint8_t { Ordinary = 0, Unit = 1, Filter = 2 };

struct EvaluationOptions {
  /// For a feature entry the element the feature is accessed on; for an
  /// expression entry the value of `self`.
  OptionalNodeRef<const Element> scope;
  /// The standard-library elements of the run; none: an empty cache.
  const stdlib::Cached* stdlib = nullptr;
  /// The bottom of the element stack; null means `self`'s element.
  const Element* report_element = nullptr;
  bool experimental_quantities = false;
  bool user_functions = true;
  bool builtin_functions = true;
};

/// What a filter run receives: the filter condition, the library cache and
/// whether functions (user-defined and built-in) are evaluated.
struct FilterOptions {
  const Element* filter = nullptr;
  const stdlib::Cached* stdlib = nullptr;
  bool functions = false;
};

struct CompilationReport {
  /// The run produced no result.
  bool fatal = false;
  std::pmr::vector<Diagnostic> diagnostics;
};

struct EvaluationResult {
  std::optional<Value> value;
  CompilationReport report;
};

/// The truth of a value: non-zero numbers, true, non-empty strings and
/// ranges, and every element, metaclass, complex, rational, infinity and
/// array value are true; null is false.
[[nodiscard]] bool is_truthy(const Value& value) noexcept;

class Compiler {
 public:
  /// Called once per diagnostic with the element stack (outermost first),
  /// the diagnostic without its message, and the message's format and
  /// arguments. Stores nothing.
  using Reporter =
      FunctionRef<void(std::span<const Element* const>, DiagnosticArgs&&, fmt::string_view, fmt::format_args)>;

  static constexpr std::uint64_t default_max_steps = 100000;

  Compiler();
  explicit Compiler(std::uint64_t max_steps);
  Compiler(const Compiler&) = delete;
  Compiler& operator=(const Compiler&) = delete;
  ~Compiler();

  [[nodiscard]] std::uint64_t max_steps() const noexcept;
  void set_max_steps(std::uint64_t max_steps) noexcept;

  /// Evaluates with the null generator: the value when the run ended
  /// without an error on a constant, else none.
  std::optional<Value> evaluate(const Element& entry, const EvaluationOptions& options, Reporter reporter);
  /// The same, collecting the diagnostics into a report on `resource`.
  EvaluationResult evaluate(const Element& entry, const EvaluationOptions& options,
                            std::pmr::memory_resource* resource = std::pmr::get_default_resource());

  /// Evaluates an import filter condition on `target`: `self` is the
  /// target's owned metadata followed by the target bound to its metaclass
  /// (one value or a sequence), the run is in filter mode and its
  /// diagnostics are located at the filter.
  std::optional<Value> evaluate_filter(const Element& target, const FilterOptions& options, Reporter reporter);
  EvaluationResult evaluate_filter(const Element& target, const FilterOptions& options,
                                   std::pmr::memory_resource* resource);
  /// False as soon as one filter evaluates to a value that is not truthy;
  /// a filter that yields no value does not fail the test. Diagnostics are
  /// dropped; functions are not evaluated.
  bool passes_filters(const Element& target, std::span<const Element* const> filters,
                      const stdlib::Cached* stdlib = nullptr);

  /// Compiles with the caller's generator: true when it received a
  /// complete function; on failure the function is discarded.
  bool compile(Codegen& codegen, const Element& entry, const EvaluationOptions& options, Reporter reporter);
  CompilationReport compile(Codegen& codegen, const Element& entry, const EvaluationOptions& options,
                            std::pmr::memory_resource* resource);

  /// The number of commands the last run executed.
  [[nodiscard]] std::uint64_t last_step_count() const noexcept;

 private:
  friend class detail::Internal;
  std::unique_ptr<detail::CompilerState> state_;
};

}  // namespace vorlan::sysml::vm
