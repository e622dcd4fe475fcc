// The compiler's working state and its commands; private to the compiler's
// sources.
//
// Invariants of a run:
// - the element stack is never empty (the run's root element stays at the
//   bottom) and the self stack keeps the run's self value at the bottom;
// - a result slot is pushed as a temporary `Address` before the commands
//   that produce its operands; the finishing command finds it below them and
//   either overwrites it with the folded constant or leaves it as the result;
// - the stacks are vectors: no reference into one is kept across a push.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "core/contract.hpp"
#include "sysml.interpreter/compiler.hpp"

namespace vorlan::sysml {
class Feature;
class InstantiationExpression;
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

/// A compile-time operand: a run-time `Address` (0), a constant (1), or a
/// scope value (2), which as an operand is a constant but on the self stack
/// marks a scope whose features may also be found in the enclosing one.
using CompilerValue = std::variant<Address, Value, Value>;

[[nodiscard]] inline bool is_value(const CompilerValue& value) noexcept { return value.index() != 0; }
/// The constant of alternative 1 or 2; an `Address` throws
/// std::bad_variant_access.
[[nodiscard]] const Value& constant_of(const CompilerValue& value);

/// A vector on the compiler's pool with checked peeks.
template <typename T>
class Stack {
 public:
  explicit Stack(std::pmr::memory_resource* resource) : items_(resource) {}

  void push(const T& item) { items_.push_back(item); }
  void push(T&& item) { items_.push_back(std::move(item)); }
  template <typename... Args>
  T& emplace(Args&&... args) {
    return items_.emplace_back(std::forward<Args>(args)...);
  }
  void pop() {
    VORLAN_PRECONDITION(!items_.empty());
    items_.pop_back();
  }
  /// The entry `offset` places below the top (0 is the top).
  [[nodiscard]] T& peek(std::size_t offset = 0) {
    VORLAN_PRECONDITION(offset < this->size());
    return items_[items_.size() - 1 - offset];
  }
  void pop_n(std::size_t n) {
    VORLAN_PRECONDITION(n <= this->size());
    items_.resize(items_.size() - n);
  }
  [[nodiscard]] std::size_t size() const noexcept { return items_.size(); }
  [[nodiscard]] bool empty() const noexcept { return items_.empty(); }
  void clear() noexcept { items_.clear(); }
  [[nodiscard]] T& at(std::size_t index) { return items_.at(index); }
  void erase_from(std::size_t index) { items_.resize(index); }

 private:
  std::pmr::vector<T> items_;
};

namespace command {
struct PushElement {
  const Element* element;
};
struct CompileExpression {
  const Element* expression;
};
struct BinaryOperator {
  std::uint8_t op;
};
struct UnaryOperator {
  std::uint8_t op;
};
struct MakeSequence {
  std::uint32_t count;
};
struct CallBuiltin {
  BuiltinFunctionID function;
  std::uint32_t count;
};
struct AccessFeature {
  const Feature* feature;
  bool from_operand = false;
  bool replace_operand = false;
  bool prefer_redefinition = false;
};
struct CollectValues {
  std::uint32_t count;
};
struct PopElement {};
struct IfBranches {
  const Element* then_expression;
  const Element* else_expression;
};
struct ElseBranch {};
struct EndIf {};
/// The left operand of `and` (0), `or` (1) or `implies` (2).
template <int Logic>
struct LogicalOperand {
  const Element* operand;
  std::uint32_t end_index;
  std::uint32_t slot_index;
};
/// The result step of `and`, `or` or `implies`.
template <int Logic>
struct LogicalResult {
  const Element* operand;
  std::uint32_t pending;
  std::uint8_t value;
  std::uint8_t has_value;
};
/// The classification commands (built with the classification operators).
template <int Test>
struct Classify {
  const Element* type;
};
struct CoalesceBegin {
  const Element* right;
};
struct CoalesceEnd {};
struct IndexBegin {
  const Element* sequence;
};
struct ArrayIndex {
  const Element* sequence;
};
struct SequenceIndex {};
struct PushSelf {
  const Element* element;
  bool as_scope;
};
struct EnterValueScope {};
struct PopSelf {};
struct SetAccessMode {
  EvaluationMode mode;
};
struct EvaluateIfElement {
  const Feature* feature;
  std::uint32_t skip;
  bool from_operand;
  bool replace_operand;
};
struct PushNull {};
}  // namespace command

inline constexpr int logic_and = 0;
inline constexpr int logic_or = 1;
inline constexpr int logic_implies = 2;

/// The 34 command kinds; the variant index is the kind number.
using CompileCommand =
    std::variant<command::PushElement, command::CompileExpression, command::BinaryOperator, command::UnaryOperator,
                 command::MakeSequence, command::CallBuiltin, command::AccessFeature, command::CollectValues,
                 command::PopElement, command::IfBranches, command::ElseBranch, command::EndIf,
                 command::LogicalOperand<logic_and>, command::LogicalOperand<logic_or>,
                 command::LogicalOperand<logic_implies>, command::LogicalResult<logic_and>,
                 command::LogicalResult<logic_or>, command::LogicalResult<logic_implies>, command::Classify<0>,
                 command::Classify<1>, command::Classify<2>, command::Classify<3>, command::Classify<4>,
                 command::CoalesceBegin, command::CoalesceEnd, command::IndexBegin, command::ArrayIndex,
                 command::SequenceIndex, command::PushSelf, command::EnterValueScope, command::PopSelf,
                 command::SetAccessMode, command::EvaluateIfElement, command::PushNull>;
static_assert(std::variant_size_v<CompileCommand> == 34);

/// The expression an argument stands for: an argument written as an
/// expression is its own parameter; a named argument is a feature whose
/// value is the expression. Null when there is none.
[[nodiscard]] const Expression* argument_value(const Feature& argument) noexcept;

/// Whether an owned feature of an expression carries an argument: its
/// direction admits `in`, or it has none (the items of a sequence
/// expression are plain feature members).
[[nodiscard]] bool is_argument_feature(const Feature& feature) noexcept;

/// The positional and named arguments of an invocation lined up with the
/// invoked type's parameters; reused from collection to collection.
class ArgumentCollector {
 public:
  /// One entry per parameter (empty where no argument was given) when the
  /// expression names its arguments, else its argument expressions in
  /// source order. Valid until the next collection.
  std::span<const Expression* const> collect_named(const Type& type, const InstantiationExpression& expression);

 private:
  boost::container::small_vector<const Expression*, 8> arguments_;
  std::vector<std::pair<StringID, const Expression*>> named_;
};

namespace detail {

struct CompilerState {
  explicit CompilerState(std::uint64_t steps);

  std::pmr::unsynchronized_pool_resource pool;
  std::pmr::vector<const Element*> element_stack;
  Stack<CompileCommand> command_stack;
  Stack<CompilerValue> operand_stack;
  Stack<CompilerValue> self_stack;
  std::uint64_t max_steps;
  std::uint64_t step_count = 0;
  bool fatal = false;
  bool evaluating = false;
  bool experimental_quantities = false;
  bool user_functions = true;
  bool builtin_functions = true;
  EvaluationMode mode = EvaluationMode::Ordinary;
  Codegen* codegen = nullptr;
  const stdlib::Cached* stdlib = nullptr;
  Compiler::Reporter reporter;
  boost::container::small_vector<Address, 16> address_scratch;
  boost::container::small_vector<const Value*, 16> value_scratch;
  boost::container::small_vector<const Expression*, 8> operator_arguments;
  ArgumentCollector collector;
  CompilerValue filter_self{std::in_place_index<1>};
  /// A filter run's metadata values; its storage is reused from run to run.
  std::vector<Scalar> metadata_scratch;
};

}  // namespace detail

}  // namespace vorlan::sysml::vm
