// Operator expressions: precedence levels, parentheses where the model's
// nesting needs them (or where they help the reader), left-associative
// chains flattened into one group, unary and conditional forms.
//
// Stack use: a left-nested chain (a + b + c + ...) is flattened by a loop;
// right operands and unary arguments go through `print_member`, whose depth
// limit defers deep members, so no model shape recurses without bound.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.printer/notes.hpp"
#include "sysml.printer/references.hpp"
#include "sysml.printer/printers/declarations.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml {

namespace {

constexpr std::uint8_t op_if = 0;
constexpr std::uint8_t op_range = 22;
constexpr std::uint8_t op_plus = 23;
constexpr std::uint8_t op_minus = 24;
constexpr std::uint8_t op_modulo = 27;
constexpr std::uint8_t op_power = 28;
constexpr std::uint8_t op_caret = 29;
constexpr std::uint8_t op_tilde = 30;
constexpr std::uint8_t op_not = 31;
constexpr std::uint8_t op_all = 32;
constexpr std::uint8_t op_bracket = 33;
constexpr std::uint8_t op_sequence = 34;
constexpr std::uint8_t op_index = 35;
constexpr std::uint8_t op_chain = 36;
constexpr std::uint8_t op_collect = 37;
constexpr std::uint8_t op_select = 38;
/// The printer's own value for a metadata access (".metadata").
constexpr std::uint8_t op_metadata = 39;
constexpr std::uint8_t level_none = 17;

bool is_operator_family(const Element& element) { return class_kinds::OperatorExpression.contains(element.type_id()); }

bool is_parameter_member(const Element& element) {
  return class_kinds::ParameterMembership.contains(element.type_id()) ||
         element.type_id() == Types::ActorMembership || element.type_id() == Types::StakeholderMembership;
}

/// The operand memberships of an expression: its explicit memberships.
boost::container::small_vector<const Element*, 3> operand_members(const Element& expression) {
  boost::container::small_vector<const Element*, 3> out;
  if (!class_kinds::Namespace.contains(expression.type_id())) return out;
  for (const Element* child : static_cast<const Namespace&>(expression).children_list().relationships()) {
    if (child == nullptr || child->is_implied()) continue;
    // A written type operand ("all T") may stand in the result
    // parameter's place; the implied result parameter is skipped above.
    if (!class_kinds::Membership.contains(child->type_id())) continue;
    out.push_back(child);
  }
  return out;
}

std::string_view operator_spelling(std::uint8_t op) {
  if (op == op_metadata) return ".metadata";
  if (op >= operator_count) return "unknown";
  return operator_texts[op];
}

}  // namespace

std::optional<std::uint8_t> effective_operator(const Element& expression) {
  if (expression.type_id() == Types::MetadataAccessExpression) return op_metadata;
  if (is_operator_family(expression)) {
    return static_cast<std::uint8_t>(static_cast<const OperatorExpression&>(expression).operator_kind());
  }
  return std::nullopt;
}

const Element& argument_value_or_feature(const Element& member) {
  if (is_parameter_member(member)) {
    const Element* feature = static_cast<const Membership&>(member).member_element();
    if (feature != nullptr && class_kinds::Expression.contains(feature->type_id())) return *feature;
    if (feature != nullptr && class_kinds::Feature.contains(feature->type_id())) {
      if (const Expression* value = static_cast<const Feature&>(*feature).feature_value_expression()) return *value;
      return *feature;
    }
  }
  if (class_kinds::Membership.contains(member.type_id())) {
    if (const Element* element = static_cast<const Membership&>(member).member_element()) return *element;
  }
  return member;
}

std::uint8_t operator_expression_info(const Element& expression) {
  const std::optional<std::uint8_t> op = effective_operator(expression);
  if (!op) return level_none;
  switch (*op) {
    case op_sequence: return 0;
    case op_if: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: case 4: return 4;
    case 5: return 5;
    case 6: case 7: return 6;
    case 8: case 9: case 10: case 11: return 7;
    case 12: case 13: case 14: case 15: case 16: case 17: return 8;
    case 18: case 19: case 20: case 21: return 9;
    case op_range: return 10;
    case op_plus:
    case op_minus: return operand_members(expression).size() >= 2 ? 11 : 14;
    case 25: case 26: case op_modulo: return 12;
    case op_power: case op_caret: return 13;
    case op_tilde: case op_not: return 14;
    case op_all: return 15;
    default: return 16;
  }
}

namespace {

bool needs_parentheses(std::uint8_t p, std::uint8_t q) {
  if (q <= p) return true;
  if (q == 6) return p == 3 || p == 4 || p == 5;
  if (p == 5) return false;
  if (q == 4) return p == 3;
  if (q == 14 || q == 15) return p >= 10 && p <= 13;
  if (p == 10) return q >= 11 && q <= 13;
  return false;
}

pprinter::CommandRef<> parenthesized(pprinter::CommandRef<> command, bool parenthesize, pprinter::Doc& doc) {
  if (!parenthesize) return command;
  return doc.concat({doc.open_paren(), doc.indent(command), doc.close_paren()});
}

/// One operand printed in full: a reference for a plain membership, the
/// parameter's value expression (or the type of a value-less parameter).
/// None: an owned plain feature, which prints as nothing.
std::optional<pprinter::CommandRef<>> print_operand_or_nothing(const Element& member, ModelPrinterContext& ctx) {
  if (member.type_id() == Types::Membership) {
    const auto& membership = static_cast<const Membership&>(member);
    return print_relationship_target(membership, membership.member_element(), ctx, nullptr);
  }
  const Element* feature = static_cast<const Membership&>(member).member_element();
  if (feature == nullptr || !class_kinds::Feature.contains(feature->type_id())) {
    throw_print_error(member, "Descendant operator expression member chain interrupted at 0 link");
  }
  if (member.type_id() == Types::OwningMembership) return print_member(*feature, ctx);
  // An expression may stand in the parameter's place itself.
  if (class_kinds::Expression.contains(feature->type_id())) return print_member(*feature, ctx);
  const auto& parameter = static_cast<const Feature&>(*feature);
  if (const Expression* value = parameter.feature_value_expression()) {
    return print_with_notes(print_member(*value, ctx), parameter, ctx);
  }
  if (is_parameter_member(member)) {
    // A parameter without value stands for the type it is typed by.
    for (const Element* relationship : parameter.heritage_list().relationships()) {
      if (relationship == nullptr || relationship->is_implied()) continue;
      if (relationship->type_id() != Types::FeatureTyping) continue;
      const auto& typing = static_cast<const Relationship&>(*relationship);
      const auto targets = typing.targets();
      const Element* type = targets.empty() ? nullptr : targets[0];
      if (typing.has_cst_node() || (type != nullptr && type->owning_relationship() == &typing)) {
        return print_relationship_target(typing, type, ctx, nullptr);
      }
      // The builder makes the typing of a type operand without syntax of
      // its own: the reference was written at the member's target.
      return print_reference(type, typing, field_syntax_node(member, ctx, "target"), ctx, "target");
    }
    if (parameter.type_id() == Types::Feature) return std::nullopt;
    throw_print_error(member, "Descendant operator expression member chain interrupted at 1 link");
  }
  return print_member(*feature, ctx);
}

pprinter::CommandRef<> print_operand(const Element& member, ModelPrinterContext& ctx) {
  const auto printed = print_operand_or_nothing(member, ctx);
  return printed ? *printed : ctx.doc().empty_text();
}

/// An operand with the notes of its membership around it (a note after an
/// operator belongs to the operand that follows).
std::optional<pprinter::CommandRef<>> print_operand_with_notes(const Element& member, ModelPrinterContext& ctx) {
  const auto printed = print_operand_or_nothing(member, ctx);
  if (!printed) return printed;
  return print_with_notes(*printed, member, ctx);
}

/// The operator and the right operand of a binary expression.
pprinter::CommandRef<> operator_part(const Element& expression, std::uint8_t op, bool has_left,
                                     pprinter::CommandRef<> right, bool parenthesize_right, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  switch (op) {
    case op_if:
    case op_tilde:
    case op_not:
    case op_all:
    case op_sequence:
    case op_metadata:
      throw_print_error(expression, "Cannot print {} as binary operator expression", operator_spelling(op));
    case op_bracket:
      return doc.concat({doc.space(), group(doc, doc.concat({doc.open_bracket(),
                                                             doc.indent(doc.concat({doc.soft_line(), right})),
                                                             doc.soft_line(), doc.close_bracket()}))});
    case op_index:
      return group(doc, doc.concat({doc.character('#'), doc.open_paren(),
                                    doc.indent(doc.concat({doc.soft_line(), right})), doc.soft_line(),
                                    doc.close_paren()}));
    case op_chain:
      return doc.indent(doc.concat({doc.soft_line(), doc.dot(), right}));
    case op_collect:
      return doc.concat({doc.dot(), right});
    case op_select:
      return doc.concat({doc.dot(), doc.character('?'), right});
    default:
      break;
  }
  right = parenthesized(right, parenthesize_right, doc);
  if (op >= operator_count) {
    throw_print_error(expression, "Invalid operator expression - unknown operator {}", op);
  }
  const pprinter::CommandRef<> spelling = doc.text(operator_spelling(op));
  const bool tight = op == op_range || op == op_power || op == op_caret;
  const bool type_test = op >= 12 && op <= 17;
  const pprinter::CommandRef<> after = tight ? doc.soft_line() : doc.line();
  std::optional<pprinter::CommandRef<>> before;
  if (!tight && !(type_test && !has_left)) before = doc.space();
  if (ctx.format().breaks.operator_ == conf::OperatorBreak::Before) {
    const pprinter::CommandRef<> list =
        doc.concat({after, spelling, before ? *before : doc.space(), right});
    return tight ? doc.indent(list) : list;
  }
  return doc.concat({before ? *before : doc.empty_text(), spelling, after, right});
}

/// Whether the left operand `left` of `expression` joins its chain.
bool flattens(const Element& expression, const Element& left) {
  const std::uint8_t level = operator_expression_info(expression);
  if (level != operator_expression_info(left) || level == 7 || level == 13 || level == level_none) return false;
  if (!is_operator_family(left)) return false;
  if (level == 12) {
    const auto op = effective_operator(expression);
    return op == effective_operator(left) && op != op_modulo;
  }
  return true;
}

}  // namespace

pprinter::CommandRef<> print_operator_expression_body(const Element& expression, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  // The chain from the outermost expression down to the first whose left
  // operand does not flatten into it.
  std::vector<const Element*> chain{&expression};
  std::vector<boost::container::small_vector<const Element*, 3>> operands;
  for (;;) {
    const Element& current = *chain.back();
    auto members = operand_members(current);
    if (members.empty()) throw_print_error(current, "Invalid operator expression - no arguments");
    if (members.size() > 2) {
      throw_print_error(current, "Invalid operator expression - {} operands for a binary operator",
                        members.size());
    }
    operands.push_back(members);
    if (members.size() < 2) break;
    const Element& left = argument_value_or_feature(*members[0]);
    if (!flattens(current, left)) break;
    chain.push_back(&left);
  }
  std::optional<pprinter::CommandRef<>> result;
  // The innermost expression's left operand, printed on its own.
  {
    const Element& innermost = *chain.back();
    const auto& members = operands.back();
    if (members.size() == 2) {
      const Element& left_value = argument_value_or_feature(*members[0]);
      const std::optional<pprinter::CommandRef<>> left = print_operand_with_notes(*members[0], ctx);
      const bool sequence = effective_operator(left_value) == op_sequence;
      const bool parenthesize =
          !sequence && needs_parentheses(operator_expression_info(innermost), operator_expression_info(left_value));
      if (left) result = parenthesized(*left, parenthesize, doc);
    }
  }
  for (std::size_t i = chain.size(); i-- > 0;) {
    const Element& current = *chain[i];
    const auto& members = operands[i];
    const Element& right_member = *members.back();
    const Element& right_value = argument_value_or_feature(right_member);
    const std::optional<std::uint8_t> op = effective_operator(current);
    if (!op) throw_print_error(current, "Invalid operator expression - no operator");
    const bool parenthesize = needs_parentheses(operator_expression_info(current), operator_expression_info(right_value));
    const std::optional<pprinter::CommandRef<>> right = print_operand_with_notes(right_member, ctx);
    pprinter::CommandRef<> part =
        operator_part(current, *op, result.has_value(), right ? *right : doc.empty_text(), parenthesize, ctx);
    if (i + 1 < chain.size()) {
      // A flattened expression's own notes go around its operator part.
      part = print_with_notes(part, current, ctx);
    }
    result = result ? doc.concat({*result, part}) : part;
  }
  return *result;
}

pprinter::CommandRef<> print_unary_operator_expression(const OperatorExpression& expression, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const auto members = operand_members(expression);
  if (members.size() != 1) {
    throw_print_error(expression, "Invalid operator expression - {} operands for a unary operator", members.size());
  }
  const auto op = static_cast<std::uint8_t>(expression.operator_kind());
  const Element& value = argument_value_or_feature(*members[0]);
  const bool parenthesize = operator_expression_info(value) < 14 && effective_operator(value) != op_sequence;
  const pprinter::CommandRef<> argument = parenthesized(print_operand(*members[0], ctx), parenthesize, doc);
  const bool spaced = op == op_not || op == op_all;
  return doc.concat({doc.text(operator_spelling(op)), spaced ? doc.space() : doc.empty_text(), argument});
}

pprinter::CommandRef<> print_conditional_expression(const OperatorExpression& expression, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  // An else-if chain is walked by a loop: each nested conditional in the
  // else position shares the outer group and indentation.
  boost::container::small_vector<pprinter::CommandRef<>, 8> pieces;
  const Element* current = &expression;
  std::optional<pprinter::CommandRef<>> last_else;
  bool first = true;
  for (;;) {
    const auto members = operand_members(*current);
    if (members.size() != 3) {
      throw_print_error(*current, "Invalid conditional expression - {} arguments, expected 3", members.size());
    }
    const Element& condition_value = argument_value_or_feature(*members[0]);
    const pprinter::CommandRef<> condition = print_operand(*members[0], ctx);
    const pprinter::CommandRef<> then_part = print_operand(*members[1], ctx);
    const pprinter::CommandRef<> shown_condition =
        effective_operator(condition_value) == op_if
            ? group(doc, doc.concat({doc.open_paren(), doc.indent(doc.concat({doc.soft_line(), condition})),
                                     doc.soft_line(), doc.close_paren()}))
            : doc.indent(condition);
    const pprinter::CommandRef<> head =
        group(doc, doc.concat({doc.static_text("if"), doc.space(), shown_condition}));
    if (!first) pieces.push_back(doc.static_text("else "));
    pieces.push_back(head);
    pieces.push_back(doc.line());
    pieces.push_back(doc.static_text("? "));
    pieces.push_back(doc.indent(then_part));
    pieces.push_back(doc.line());
    first = false;
    const Element& else_value = argument_value_or_feature(*members[2]);
    if (effective_operator(else_value) == op_if && else_value.type_id() == Types::OperatorExpression &&
        members[2]->type_id() != Types::Membership) {
      current = &else_value;
      continue;
    }
    pieces.push_back(doc.static_text("else "));
    pieces.push_back(doc.indent(print_operand(*members[2], ctx)));
    break;
  }
  // The first head stands unindented; the rest is one level in.
  const pprinter::CommandRef<> head = pieces.front();
  const pprinter::CommandRef<> tail =
      doc.concat(std::span<const pprinter::CommandRef<>>(pieces.data() + 1, pieces.size() - 1));
  return group(doc, doc.concat({head, doc.indent(tail)}));
}

pprinter::CommandRef<> print_operator_expression(const OperatorExpression& element, ModelPrinterContext& ctx) {
  const auto op = static_cast<std::uint8_t>(element.operator_kind());
  if (op == op_if) return print_conditional_expression(element, ctx);
  if (op == op_sequence) {
    pprinter::Doc& doc = ctx.doc();
    const auto members = operand_members(element);
    if (members.size() != 2) throw_print_error(element, "Invalid operator expression - no arguments");
    // A sequence brings its own parentheses; a right-nested tail joins the
    // list.
    boost::container::small_vector<pprinter::CommandRef<>, 8> items;
    const Element* current = &element;
    for (;;) {
      const auto parts = operand_members(*current);
      if (parts.size() != 2) throw_print_error(*current, "Invalid operator expression - no arguments");
      items.push_back(print_operand(*parts[0], ctx));
      const Element& right = argument_value_or_feature(*parts[1]);
      if (right.type_id() == Types::OperatorExpression && effective_operator(right) == op_sequence) {
        current = &right;
        continue;
      }
      items.push_back(print_operand(*parts[1], ctx));
      break;
    }
    boost::container::small_vector<pprinter::CommandRef<>, 16> joined;
    for (const auto& item : items) {
      if (!joined.empty()) joined.insert(joined.end(), {doc.comma(), doc.line()});
      joined.push_back(item);
    }
    return group(doc, doc.concat({doc.open_paren(),
                                  doc.indent(doc.concat({doc.soft_line(),
                                                         doc.concat(std::span<const pprinter::CommandRef<>>(
                                                             joined.data(), joined.size()))})),
                                  doc.soft_line(), doc.close_paren()}));
  }
  if (op == op_tilde || op == op_not || op == op_all ||
      ((op == op_plus || op == op_minus) && operand_members(element).size() == 1)) {
    return print_unary_operator_expression(element, ctx);
  }
  return group(ctx.doc(), print_operator_expression_body(element, ctx));
}

}  // namespace vorlan::sysml

// ---- Invocations ---------------------------------------------------------------

namespace vorlan::sysml {

pprinter::CommandRef<> print_argument(const Element& member, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const Element* feature = static_cast<const Membership&>(member).member_element();
  if (feature == nullptr) throw_print_error(member, "Invalid argument - missing feature value");
  if (class_kinds::Expression.contains(feature->type_id())) return print_member(*feature, ctx);
  if (!class_kinds::Feature.contains(feature->type_id())) {
    throw_print_error(member, "Invalid argument - missing feature value");
  }
  const auto& argument = static_cast<const Feature&>(*feature);
  const Element* value_relationship = argument.feature_value();
  if (value_relationship == nullptr) throw_print_error(*feature, "Invalid argument - missing feature value");
  const Expression* value = argument.feature_value_expression();
  if (value == nullptr) throw_print_error(*value_relationship, "Descendant argument value chain interrupted at 0 link");
  const pprinter::CommandRef<> printed = print_with_notes(print_member(*value, ctx), *value_relationship, ctx);
  for (const Element* relationship : argument.heritage_list().relationships()) {
    if (relationship == nullptr || relationship->is_implied() || relationship->type_id() != Types::Redefinition) {
      continue;
    }
    // A named argument: the redefined parameter, "=", the value.
    const auto& redefinition = static_cast<const Relationship&>(*relationship);
    const auto targets = redefinition.targets();
    const pprinter::CommandRef<> name =
        print_relationship_target(redefinition, targets.empty() ? nullptr : targets[0], ctx, nullptr);
    return group(doc, doc.concat({name, doc.character('='), doc.indent(printed)}));
  }
  return printed;
}

pprinter::CommandRef<> print_parenthesized_arguments(const Element& expression, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  boost::container::small_vector<pprinter::CommandRef<>, 8> items;
  // A constructor's arguments belong to its result parameter.
  const Element* holder = &expression;
  if (class_kinds::InstantiationExpression.contains(expression.type_id())) {
    holder = static_cast<const InstantiationExpression&>(expression).arguments().element;
  }
  if (holder == nullptr || !class_kinds::Namespace.contains(holder->type_id())) holder = &expression;
  for (const Element* child : static_cast<const Namespace&>(*holder).children_list().relationships()) {
    if (child == nullptr || child->is_implied()) continue;
    if (child->type_id() != Types::ParameterMembership && child->type_id() != Types::FeatureMembership) continue;
    if (!items.empty()) items.insert(items.end(), {doc.comma(), doc.line()});
    items.push_back(print_argument(*child, ctx));
  }
  return group(doc, doc.concat({doc.open_paren(),
                                doc.indent(doc.concat({doc.soft_line(), doc.concat(std::span<const pprinter::CommandRef<>>(
                                                                            items.data(), items.size()))})),
                                doc.soft_line(), doc.close_paren()}));
}

namespace {

/// "a->f(b, c)": the first argument before the arrow (in parentheses when
/// it is an operator expression other than a sequence), the invoked type,
/// then the other arguments; a body or function reference as the only
/// other argument follows the type after a space ("a->reduce '+'",
/// "a->select {in x; x > 0}"). None when there is no first argument.
std::optional<pprinter::CommandRef<>> print_arrow_invocation(const InstantiationExpression& element,
                                                             pprinter::CommandRef<> type, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  boost::container::small_vector<const Element*, 4> arguments;
  for (const Element* child : element.children_list().relationships()) {
    if (child != nullptr && !child->is_implied() && child->type_id() == Types::ParameterMembership) {
      arguments.push_back(child);
    }
  }
  if (arguments.empty()) return std::nullopt;
  const Element& first_value = argument_value_or_feature(*arguments[0]);
  pprinter::CommandRef<> first = print_argument(*arguments[0], ctx);
  if (operator_expression_info(first_value) <= 15 && effective_operator(first_value) != op_sequence) {
    first = doc.concat({doc.open_paren(), doc.indent(first), doc.close_paren()});
  }
  const pprinter::CommandRef<> target = doc.indent(doc.concat({doc.static_text("->"), type}));
  if (arguments.size() == 2) {
    const Element& second = argument_value_or_feature(*arguments[1]);
    if (second.type_id() == Types::FeatureReferenceExpression) {
      const Element* membership = static_cast<const FeatureReferenceExpression&>(second).referent_member().membership();
      const Element* referent =
          membership != nullptr ? static_cast<const Membership&>(*membership).member_element() : nullptr;
      if (referent != nullptr && class_kinds::Expression.contains(referent->type_id()) &&
          referent->owning_relationship() == membership &&
          class_kinds::FeatureMembership.contains(membership->type_id())) {
        bool declared = false;
        for (const Element* relationship : static_cast<const Type&>(*referent).heritage_list().relationships()) {
          declared |= relationship != nullptr && !relationship->is_implied();
        }
        const pprinter::CommandRef<> body = print_argument(*arguments[1], ctx);
        if (!declared) return group(doc, doc.concat({first, target, doc.space(), body}));
        const std::array<pprinter::CommandRef<>, 5> parts{first, doc.soft_line(), target, doc.indent(doc.line()),
                                                          doc.indent(body)};
        return doc.fill(std::span<const pprinter::CommandRef<>>(parts));
      }
    }
  }
  boost::container::small_vector<pprinter::CommandRef<>, 8> items;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (!items.empty()) items.insert(items.end(), {doc.comma(), doc.line()});
    items.push_back(print_argument(*arguments[i], ctx));
  }
  return group(doc, doc.concat({first, target, doc.open_paren(),
                                doc.indent(doc.concat({doc.soft_line(), doc.concat(std::span<const pprinter::CommandRef<>>(
                                                                            items.data(), items.size()))})),
                                doc.soft_line(), doc.close_paren()}));
}

}  // namespace

pprinter::CommandRef<> print_invocation_expression(const InstantiationExpression& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const Element* membership = element.instantiated_type_membership();
  if (membership == nullptr) {
    throw_print_error(element, "Invalid invocation expression - missing instantiated type member");
  }
  const auto& relationship = static_cast<const Membership&>(*membership);
  const Element* type = relationship.member_element();
  pprinter::CommandRef<> printed_type = doc.empty_text();
  if (type != nullptr && type->owning_relationship() == membership) {
    if (!class_kinds::Feature.contains(type->type_id())) {
      throw_print_error(*membership, "Descendant instantiated type chaining chain interrupted at 0 link");
    }
    printed_type = print_feature_chain(static_cast<const Feature&>(*type), ctx);
  } else {
    printed_type = print_relationship_target(relationship, type, ctx, nullptr);
  }
  if (element.type_id() == Types::InvocationExpression && element.has_cst_node() &&
      has_syntax_child(element, "->", ctx)) {
    if (auto arrow = print_arrow_invocation(element, printed_type, ctx)) return *arrow;
  }
  const pprinter::CommandRef<> arguments = print_parenthesized_arguments(element, ctx);
  if (element.type_id() == Types::ConstructorExpression) {
    return doc.concat({doc.static_text("new"), doc.space(), printed_type, arguments});
  }
  return doc.concat({printed_type, arguments});
}

}  // namespace vorlan::sysml
