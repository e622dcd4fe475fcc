// Operator expressions: argument collection, the handler of each operator,
// the binary and unary operator commands, and the conditional and logical
// operators that compile an operand only when the result still depends on
// it.
#include <algorithm>
#include <stdexcept>

#include "sysml.interpreter/compiler_detail.hpp"
#include "sysml.interpreter/operators.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm::detail {

namespace {

std::string_view op_text(std::uint8_t op) { return operator_text(static_cast<Operator>(op)); }

std::uint8_t kind_byte(const Value& value) { return static_cast<std::uint8_t>(value.kind()); }

constexpr TypeDescriptor bool_one{TypeKind::Bool, Multiplicity::One};
constexpr TypeDescriptor element_any{TypeKind::Element, Multiplicity::Any};

bool direct_arguments(Types kind) {
  switch (kind) {
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::FeatureChainExpression:
    case Types::IndexExpression: return true;
    default: return false;
  }
}

// The value expressions of the expression's `in` argument features, in
// order; a feature without value contributes nothing.
template <typename F>
void for_each_argument(const InstantiationExpression& expression, F&& f) {
  const Element* holder = expression.arguments().element;
  if (holder == nullptr || !class_kinds::Namespace.contains(holder->type_id())) holder = &expression;
  const GenericRelatedElements& rows = static_cast<const Namespace&>(*holder).children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Types relationship = rows.relationship_kinds()[i];
    if (!class_kinds::FeatureMembership.contains(relationship)) continue;
    // The row's kind column answers without touching the element.
    const Element* member = rows.elements()[i];
    const Types member_kind = rows.element_kinds()[i];
    if (member == nullptr || !class_kinds::Feature.contains(member_kind)) continue;
    const auto& feature = static_cast<const Feature&>(*member);
    // A parameter membership imposes `in`; only other memberships need the
    // (derived) direction.
    if (relationship != Types::ParameterMembership && !is_argument_feature(feature)) continue;
    if (class_kinds::Expression.contains(member_kind)) {
      f(static_cast<const Expression&>(feature));
    } else if (const Expression* value = feature.feature_value_expression()) {
      f(*value);
    }
  }
}

}  // namespace

void Internal::call_operator_handler(const InstantiationExpression& expression, std::uint8_t op) {
  if (op >= operator_count) throw std::out_of_range("invalid array<T, N> subscript");
  switch (static_cast<Operator>(op)) {
    case Operator::If: prepare_if(expression, op); return;
    case Operator::NullCoalescing: prepare_coalesce(expression, op); return;
    case Operator::Implies: prepare_logical(expression, op, logic_implies); return;
    case Operator::LogicalOr: prepare_logical(expression, op, logic_or); return;
    case Operator::LogicalAnd: prepare_logical(expression, op, logic_and); return;
    case Operator::Or:
    case Operator::Xor:
    case Operator::And:
    case Operator::Range:
    case Operator::Plus:
    case Operator::Minus:
    case Operator::Multiply:
    case Operator::Divide:
    case Operator::Modulo:
    case Operator::ExponentStar:
    case Operator::ExponentCaret: prepare_arithmetic(expression, op); return;
    case Operator::Equals:
    case Operator::Same:
    case Operator::NotEquals:
    case Operator::NotSame:
    case Operator::Less:
    case Operator::LessEqual:
    case Operator::Greater:
    case Operator::GreaterEqual: prepare_comparison(expression, op); return;
    case Operator::Not: prepare_not(expression, op); return;
    case Operator::Quantity: prepare_quantity(expression, op); return;
    case Operator::Comma: prepare_concat(expression); return;
    case Operator::IsType: prepare_classification(expression, op, 0); return;
    case Operator::HasType: prepare_classification(expression, op, 1); return;
    case Operator::At:
    case Operator::AtAt: prepare_classification(expression, op, 2); return;
    case Operator::As: prepare_classification(expression, op, 3); return;
    case Operator::Meta: prepare_classification(expression, op, 4); return;
    case Operator::Index: prepare_index(expression, op); return;
    // Conjugation, `all`, collect and select lie outside the model-level
    // subset.
    default: prepare_unsupported(op); return;
  }
}

std::span<const Expression* const> Internal::collect_operator_arguments(const InstantiationExpression& expression,
                                                                        std::uint8_t op,
                                                                        std::optional<std::size_t> expected) {
  std::span<const Expression* const> arguments;
  bool direct = direct_arguments(expression.type_id());
  if (!direct) {
    const Type* function = nullptr;
    if (const auto cached = s.stdlib->operator_function_for(static_cast<Operator>(op))) function = cached.get_ptr();
    if (function == nullptr) function = expression.instantiated_type();
    if (function == nullptr) {
      direct = true;
    } else {
      arguments = s.collector.collect_named(*function, expression);
      if (arguments.empty()) {
        direct = true;
      } else {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
          if (arguments[i] == nullptr) {
            report(DiagnosticSeverity::Error, "value-error", &expression,
                   "Incomplete operator '{}' arguments - argument {} is not set", op_text(op), i + 1);
            return {};
          }
        }
      }
    }
  }
  if (direct) {
    s.operator_arguments.clear();
    for_each_argument(expression, [&](const Expression& value) { s.operator_arguments.push_back(&value); });
    arguments = std::span<const Expression* const>(s.operator_arguments.data(), s.operator_arguments.size());
  }
  if (expected && arguments.size() != *expected) {
    report(DiagnosticSeverity::Error, "type-error", &expression, "Expected {} arguments for operator '{}' but got {}",
           *expected, op_text(op), arguments.size());
  }
  return arguments;
}

void Internal::prepare_arithmetic(const InstantiationExpression& expression, std::uint8_t op) {
  const auto arguments = collect_operator_arguments(expression, op, std::nullopt);
  if (s.fatal) return;
  const bool signs = op == static_cast<std::uint8_t>(Operator::Plus) || op == static_cast<std::uint8_t>(Operator::Minus);
  if (arguments.size() != 2 && !(signs && arguments.size() == 1)) {
    report(DiagnosticSeverity::Error, "type-error", &expression, "Expected {} arguments for operator '{}' but got {}",
           signs ? "1 or 2" : "2", op_text(op), arguments.size());
    return;
  }
  // Read both before pushing: a push never invalidates them (they live in
  // the collector or the scratch list), but keep the order obvious.
  const Expression* first = arguments[0];
  const Expression* second = arguments.size() == 2 ? arguments[1] : nullptr;
  push_result_slot(element_any);
  if (second != nullptr) {
    s.command_stack.emplace(std::in_place_type<command::BinaryOperator>, op);
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, second);
  } else {
    s.command_stack.emplace(std::in_place_type<command::UnaryOperator>, op);
  }
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, first);
}

void Internal::prepare_comparison(const InstantiationExpression& expression, std::uint8_t op) {
  const auto arguments = collect_operator_arguments(expression, op, 2);
  if (s.fatal) return;
  const Expression* first = arguments[0];
  const Expression* second = arguments[1];
  push_result_slot(bool_one);
  s.command_stack.emplace(std::in_place_type<command::BinaryOperator>, op);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, second);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, first);
}

void Internal::prepare_not(const InstantiationExpression& expression, std::uint8_t op) {
  const auto arguments = collect_operator_arguments(expression, op, 1);
  if (s.fatal) return;
  const Expression* operand = arguments[0];
  push_result_slot(bool_one);
  s.command_stack.emplace(std::in_place_type<command::UnaryOperator>, op);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, operand);
}

void Internal::prepare_quantity(const InstantiationExpression& expression, std::uint8_t op) {
  if (!s.experimental_quantities) {
    report(DiagnosticSeverity::Error, "unsupported-operator", &expression, "Operator '{}' is not model-level evaluable",
           op_text(op));
    return;
  }
  const auto arguments = collect_operator_arguments(expression, op, 2);
  if (s.fatal) return;
  const Expression* value = arguments[0];
  const Expression* unit = arguments[1];
  push_result_slot({TypeKind::Real, Multiplicity::Any});
  s.command_stack.emplace(std::in_place_type<command::BinaryOperator>, static_cast<std::uint8_t>(Operator::Multiply));
  s.command_stack.emplace(std::in_place_type<command::SetAccessMode>, s.mode);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, unit);
  s.command_stack.emplace(std::in_place_type<command::SetAccessMode>, EvaluationMode::Unit);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, value);
}

void Internal::prepare_concat(const InstantiationExpression& expression) {
  // The items are pushed in source order and then reversed with the
  // `MakeSequence` above them, so that they compile first to last.
  const std::size_t base = s.command_stack.size();
  std::uint32_t count = 0;
  for_each_argument(expression, [&](const Expression& value) {
    if (count == 0) push_result_slot(element_any);
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, &value);
    ++count;
  });
  if (count == 0) {
    push_constant(Value());
    return;
  }
  s.command_stack.emplace(std::in_place_type<command::MakeSequence>, count);
  for (std::size_t lo = base, hi = s.command_stack.size() - 1; lo < hi; ++lo, --hi) {
    std::swap(s.command_stack.at(lo), s.command_stack.at(hi));
  }
}

void Internal::prepare_unsupported(std::uint8_t op) {
  report(DiagnosticSeverity::Error, "unsupported-operator", top_element(), "Operator '{}' is not model-level evaluable",
         op_text(op));
}

void Internal::binary_operator(std::uint8_t op) {
  CompilerValue& right = s.operand_stack.peek(0);
  CompilerValue& left = s.operand_stack.peek(1);
  const Address slot = std::get<0>(s.operand_stack.peek(2));
  if (is_value(left) && is_value(right)) {
    const Value& lhs = constant_of(left);
    const Value& rhs = constant_of(right);
    const auto handler = find_fallible_handler(op, kind_byte(lhs), kind_byte(rhs));
    if (!handler) {
      report(DiagnosticSeverity::Error, "type-error", top_element(), "Invalid operator '{}' for types '{}' and '{}'",
             op_text(op), lhs.kind(), rhs.kind());
      return;
    }
    auto result = (*handler)(lhs, rhs);
    if (!result) {
      report(DiagnosticSeverity::Error, "evaluation-error", top_element(), "Evaluation error: {}", result.error());
      return;
    }
    // The folded value takes the result slot's place; its temporary goes.
    s.codegen->pop_temporary();
    s.operand_stack.peek(2).emplace<1>(std::move(*result));
    s.operand_stack.pop_n(2);
    return;
  }
  const Address lhs = as_address(left);
  const Address rhs = as_address(s.operand_stack.peek(0));
  s.codegen->write_binary_operator(slot, op, lhs, rhs);
  pop_operand();
  pop_operand();
}

void Internal::unary_operator(std::uint8_t op) {
  CompilerValue& operand = s.operand_stack.peek(0);
  const Address slot = std::get<0>(s.operand_stack.peek(1));
  if (is_value(operand)) {
    const Value& value = constant_of(operand);
    const auto handler = find_fallible_handler(op, kind_byte(value), static_cast<std::uint8_t>(ValueKind::Null));
    if (!handler) {
      report(DiagnosticSeverity::Error, "type-error", top_element(), "Invalid operator '{}' for type '{}'", op_text(op),
             value.kind());
      return;
    }
    auto result = (*handler)(value, Value());
    if (!result) {
      report(DiagnosticSeverity::Error, "evaluation-error", top_element(), "Evaluation error: {}", result.error());
      return;
    }
    s.codegen->pop_temporary();
    s.operand_stack.peek(1).emplace<1>(std::move(*result));
    s.operand_stack.pop();
    return;
  }
  s.codegen->write_unary_operator(slot, op, std::get<0>(operand));
  pop_operand();
}

// -- if and ?? ----------------------------------------------------------------------------------

void Internal::prepare_if(const InstantiationExpression& expression, std::uint8_t op) {
  const auto arguments = collect_operator_arguments(expression, op, 3);
  if (s.fatal) return;
  const Expression* condition = arguments[0];
  const command::IfBranches branches{arguments[1], arguments[2]};
  push_result_slot(element_any);
  s.command_stack.emplace(std::in_place_type<command::IfBranches>, branches);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, condition);
}

void Internal::if_branches(const command::IfBranches& command) {
  CompilerValue& condition = s.operand_stack.peek();
  if (is_value(condition)) {
    const bool truth = is_truthy(constant_of(condition));
    s.operand_stack.pop();
    pop_operand();
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>,
                            truth ? command.then_expression : command.else_expression);
    return;
  }
  s.codegen->write_if_condition(std::get<0>(condition));
  pop_operand();
  s.command_stack.emplace(std::in_place_type<command::EndIf>);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, command.else_expression);
  s.command_stack.emplace(std::in_place_type<command::ElseBranch>);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, command.then_expression);
}

void Internal::else_branch() {
  const Address value = as_address(s.operand_stack.peek());
  s.codegen->write_else(std::get<0>(s.operand_stack.peek(1)), value);
  pop_operand();
}

void Internal::end_if() {
  const Address value = as_address(s.operand_stack.peek());
  s.codegen->write_else_result(std::get<0>(s.operand_stack.peek(1)), value);
  pop_operand();
  s.codegen->write_end_if();
}

void Internal::prepare_coalesce(const InstantiationExpression& expression, std::uint8_t op) {
  const auto arguments = collect_operator_arguments(expression, op, 2);
  if (s.fatal) return;
  const Expression* left = arguments[0];
  const Expression* right = arguments[1];
  push_result_slot(element_any);
  s.command_stack.emplace(std::in_place_type<command::CoalesceBegin>, right);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, left);
}

void Internal::coalesce_begin(const Element& right) {
  CompilerValue& left = s.operand_stack.peek();
  if (is_value(left)) {
    (void)std::get<0>(s.operand_stack.peek(1));
    s.codegen->pop_temporary();
    if (!constant_of(left).is_null()) {
      CompilerValue kept = std::move(left);
      s.operand_stack.pop();
      s.operand_stack.peek() = std::move(kept);
      return;
    }
    s.operand_stack.pop_n(2);
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, &right);
    return;
  }
  s.codegen->write_coalesce_left(std::get<0>(s.operand_stack.peek(1)), std::get<0>(left));
  pop_operand();
  s.command_stack.emplace(std::in_place_type<command::CoalesceEnd>);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, &right);
}

void Internal::coalesce_end() {
  const Address value = as_address(s.operand_stack.peek());
  s.codegen->write_coalesce_right(std::get<0>(s.operand_stack.peek(1)), value);
  pop_operand();
}

// -- and, or, implies ---------------------------------------------------------------------------

namespace {

template <int Logic>
void push_logical(Stack<CompileCommand>& commands, const Expression* first, const Expression* second,
                  std::uint32_t end_index, std::uint32_t slot_index) {
  commands.emplace(std::in_place_type<command::LogicalResult<Logic>>,
                   command::LogicalResult<Logic>{second, 0, 0, 0});
  commands.emplace(std::in_place_type<command::CompileExpression>, second);
  commands.emplace(std::in_place_type<command::LogicalOperand<Logic>>,
                   command::LogicalOperand<Logic>{first, end_index, slot_index});
  commands.emplace(std::in_place_type<command::CompileExpression>, first);
}

template <int Logic>
command::LogicalResult<Logic>* result_command_at(Stack<CompileCommand>& commands, std::uint32_t index) {
  if (index >= commands.size()) return nullptr;
  return std::get_if<command::LogicalResult<Logic>>(&commands.at(index));
}

}  // namespace

void Internal::prepare_logical(const InstantiationExpression& expression, std::uint8_t op, int logic) {
  const auto arguments = collect_operator_arguments(expression, op, 2);
  if (s.fatal) return;
  const Expression* first = arguments[0];
  const Expression* second = arguments[1];
  const auto end_index = static_cast<std::uint32_t>(s.command_stack.size());
  const auto slot_index = static_cast<std::uint32_t>(s.operand_stack.size());
  push_result_slot(bool_one);
  switch (logic) {
    case logic_and: push_logical<logic_and>(s.command_stack, first, second, end_index, slot_index); break;
    case logic_or: push_logical<logic_or>(s.command_stack, first, second, end_index, slot_index); break;
    default: push_logical<logic_implies>(s.command_stack, first, second, end_index, slot_index); break;
  }
}

void Internal::logical_operand(int logic, const Element* operand, std::uint32_t end_index, std::uint32_t slot_index) {
  CompilerValue& left = s.operand_stack.peek();
  const auto pending_of = [&]() -> std::uint32_t* {
    switch (logic) {
      case logic_and: {
        auto* c = result_command_at<logic_and>(s.command_stack, end_index);
        return c != nullptr ? &c->pending : nullptr;
      }
      case logic_or: {
        auto* c = result_command_at<logic_or>(s.command_stack, end_index);
        return c != nullptr ? &c->pending : nullptr;
      }
      default: {
        auto* c = result_command_at<logic_implies>(s.command_stack, end_index);
        return c != nullptr ? &c->pending : nullptr;
      }
    }
  };
  if (is_value(left)) {
    const bool truth = is_truthy(constant_of(left));
    const bool decides = logic == logic_or ? truth : !truth;
    if (!decides) {
      pop_operand();
      return;
    }
    const std::uint32_t* pending = pending_of();
    if (pending == nullptr) throw std::logic_error("the result command of a logical operator is missing");
    const std::uint32_t pending_count = *pending;
    // The deciding left value becomes the operand above the result slot;
    // the right operand's commands and anything above them go.
    CompilerValue decider = std::move(left);
    s.command_stack.erase_from(end_index);
    while (s.operand_stack.size() > slot_index + 1) pop_operand();
    s.operand_stack.push(std::move(decider));
    logical_result(logic, operand, pending_count, logic == logic_and ? 0 : 1, 1);
    return;
  }
  std::uint32_t* pending = pending_of();
  if (pending == nullptr) throw std::logic_error("the result command of a logical operator is missing");
  ++*pending;
  if (logic == logic_or) {
    s.codegen->write_or_operand(std::get<0>(left));
  } else {
    s.codegen->write_and_operand(std::get<0>(left));
  }
  pop_operand();
}

void Internal::logical_result(int logic, const Element* operand, std::uint32_t pending, std::uint8_t value,
                              std::uint8_t has_value) {
  CompilerValue& top = s.operand_stack.peek();
  const Address slot = std::get<0>(s.operand_stack.peek(1));
  if (pending > 0) {
    const Address last = as_address(top);
    if (logic == logic_and) {
      s.codegen->write_and_operand(last);
    } else {
      s.codegen->write_or_operand(last);
    }
    pop_operand();
    if (logic == logic_and) {
      s.codegen->write_and_result(slot, pending + 1);
    } else {
      s.codegen->write_or_result(slot, pending + 1);
    }
    return;
  }
  if (is_value(top)) {
    s.codegen->pop_temporary();
    const Value& constant = constant_of(top);
    if (!constant.is_bool() && operand != nullptr) {
      report(DiagnosticSeverity::Warning, "implicit-conversion", operand, "Implicit conversion of {} to {}",
             constant_type_of(constant).descriptor, bool_one);
    }
    const bool result = has_value != 0 ? value != 0 : is_truthy(constant);
    overwrite_slot(1, Value(result));
    s.operand_stack.pop();
    return;
  }
  s.codegen->write_if_condition(std::get<0>(top));
  s.codegen->write_else(slot, s.codegen->make_constant(Value(true)));
  s.codegen->write_else_result(slot, s.codegen->make_constant(Value(false)));
  s.codegen->write_end_if();
  pop_operand();
}

}  // namespace vorlan::sysml::vm::detail
