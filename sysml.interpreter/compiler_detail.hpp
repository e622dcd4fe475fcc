// The compile operations, as members of one class with access to the
// compiler's state; private to the compiler's sources.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "sysml.interpreter/compiler_internal.hpp"
#include "sysml.interpreter/element_text.hpp"

namespace vorlan::sysml {
class Expression;
class FeatureChainExpression;
class FeatureReferenceExpression;
class InstantiationExpression;
class LiteralInteger;
class MetadataAccessExpression;
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

/// An element printed by its readable location text in a message.
struct ElementText {
  const Element* element;
};

namespace detail {

class Internal {
 public:
  explicit Internal(CompilerState& state) noexcept : s(state) {}

  std::optional<CompilerValue> run(Codegen& codegen, const Element& entry, const EvaluationOptions& options,
                                   Compiler::Reporter reporter, bool evaluating, const Value* self_value,
                                   EvaluationMode mode);

  /// Severity Error makes the run fatal; the diagnostic goes to the
  /// reporter with the element stack.
  template <typename... Args>
  void report(DiagnosticSeverity severity, std::string_view code, const Element* element,
              fmt::format_string<Args...> format, Args&&... args) {
    report_args(severity, code, element, format, fmt::make_format_args(args...));
  }
  void report_args(DiagnosticSeverity severity, std::string_view code, const Element* element,
                   fmt::string_view format, fmt::format_args args);
  [[nodiscard]] const Element* top_element() const noexcept;

 private:
  std::optional<CompilerValue> compile_expression(const std::optional<command::AccessFeature>& access,
                                                  const Element* expression, CompilerValue self,
                                                  const Element& root, const Element& entry, EvaluationMode mode);
  void execute_command(CompileCommand& command);

  // Operands.
  Address as_address(CompilerValue& value);
  /// Pops the top operand, freeing its temporary.
  void pop_operand();
  void push_constant(Value value);
  void push_result_slot(TypeDescriptor descriptor, const Type* type = nullptr);
  void overwrite_slot(std::size_t offset, Value value);
  CompilerValue& current_self();
  const Element* current_self_element();

  // Expression kinds.
  void compile_expression_kind(const Element& expression);
  void compile_integer(const LiteralInteger& literal);
  void compile_feature_reference(const FeatureReferenceExpression& expression);
  void compile_function_result(const Element& element, const Element& function);
  void compile_invocation(const InstantiationExpression& expression);
  void compile_constructor(const InstantiationExpression& expression);
  void compile_feature_chain(const FeatureChainExpression& expression);
  void compile_metadata_access(const MetadataAccessExpression& expression);
  void compile_trigger_invocation(const InstantiationExpression& expression);
  static const Expression* first_argument(const InstantiationExpression& expression);

  // Feature access.
  TypeDescriptor static_type_of(const Feature& feature, const Type*& type_element) const;
  void access_feature_command(const command::AccessFeature& access);
  void access_feature(const command::AccessFeature& access);
  void replace_step(const command::AccessFeature& access);
  void evaluate_if_element(const command::EvaluateIfElement& command);
  void enter_value_scope();

  // Sequences and built-ins.
  void make_sequence(std::uint32_t count, bool reversed);
  void call_builtin(BuiltinFunctionID function, std::uint32_t count);
  /// The expression of a built-in call's argument, for its diagnostics.
  const Element* argument_element(std::size_t index);

  // Operators (compile_operators.cpp).
  void call_operator_handler(const InstantiationExpression& expression, std::uint8_t op);
  std::span<const Expression* const> collect_operator_arguments(const InstantiationExpression& expression,
                                                                std::uint8_t op, std::optional<std::size_t> expected);
  void prepare_arithmetic(const InstantiationExpression& expression, std::uint8_t op);
  void prepare_comparison(const InstantiationExpression& expression, std::uint8_t op);
  void prepare_not(const InstantiationExpression& expression, std::uint8_t op);
  void prepare_quantity(const InstantiationExpression& expression, std::uint8_t op);
  void prepare_concat(const InstantiationExpression& expression);
  void prepare_unsupported(std::uint8_t op);
  void prepare_if(const InstantiationExpression& expression, std::uint8_t op);
  void prepare_coalesce(const InstantiationExpression& expression, std::uint8_t op);
  void prepare_logical(const InstantiationExpression& expression, std::uint8_t op, int logic);
  void binary_operator(std::uint8_t op);
  void unary_operator(std::uint8_t op);
  void if_branches(const command::IfBranches& command);
  void else_branch();
  void end_if();
  void coalesce_begin(const Element& right);
  void coalesce_end();
  void logical_operand(int logic, const Element* operand, std::uint32_t end_index, std::uint32_t slot_index);
  void logical_result(int logic, const Element* operand, std::uint32_t pending, std::uint8_t value,
                      std::uint8_t has_value);

  // Classification, casts and indexing (compile_classify.cpp). `test` is
  // the index of the `Classify` command: istype, hastype, @ and @@, as,
  // meta.
  void prepare_classification(const InstantiationExpression& expression, std::uint8_t op, int test);
  void classify(int test, const Element& type);
  void prepare_index(const InstantiationExpression& expression, std::uint8_t op);
  void index_begin();
  void array_index_command();
  void sequence_index();

  // Constraints and requirements (compile_constraints.cpp).
  void compile_invariant(const Element& element);
  void compile_assert_constraint(const Element& element);
  void compile_satisfy_requirement(const Element& element);
  void compile_requirement(const Element& element);
  void compile_conjunction(std::span<const Element* const> elements);
  void negation_prefix(const Element& element);

  // Units of quantities (compile_units.cpp).
  void enter_unit_conversion();
  void apply_unit_conversion();
  /// Whether a unit rule took the access (in `Unit` mode only).
  bool unit_access(const command::AccessFeature& access);

 public:
  CompilerState& s;
};

}  // namespace detail
}  // namespace vorlan::sysml::vm

template <>
struct fmt::formatter<vorlan::sysml::vm::ElementText> : fmt::formatter<fmt::string_view> {
  auto format(vorlan::sysml::vm::ElementText text, fmt::format_context& ctx) const {
    fmt::memory_buffer buffer;
    if (text.element != nullptr) vorlan::sysml::vm::format_element_text(fmt::appender(buffer), *text.element);
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(buffer.data(), buffer.size()), ctx);
  }
};
