// The compiler's entries, its command loop and the commands that are not
// operator-specific: literals, feature references and accesses, function
// results, invocations and built-in calls, sequences, feature chains,
// metadata access and trigger invocations. The operator commands are in
// compile_operators.cpp.
#include "sysml.interpreter/compiler.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/compiler_detail.hpp"
#include "sysml.interpreter/member_access.hpp"
#include "sysml.interpreter/reflection.hpp"
#include "sysml.interpreter/sequence.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm {

const Value& constant_of(const CompilerValue& value) {
  if (value.index() == 2) return std::get<2>(value);
  return std::get<1>(value);
}

bool is_truthy(const Value& value) noexcept {
  switch (value.kind()) {
    case ValueKind::Integer: return value.get_integer() != 0;
    case ValueKind::Real: return value.get_real() != 0.0;
    case ValueKind::Bool: return value.get_bool();
    case ValueKind::String: return !value.get_string().empty();
    case ValueKind::Null: return false;
    case ValueKind::Range: return !value.get_range().empty();
    default: return true;
  }
}

namespace detail {

namespace {

const StringID& source_name() {
  static const StringID name("vorlan");
  return name;
}

const stdlib::Cached& empty_cache() {
  static const stdlib::Cached cache;
  return cache;
}

bool is_expression_entry(Types kind) {
  return class_kinds::Expression.contains(kind) || class_kinds::CalculationUsage.contains(kind) ||
         class_kinds::ConstraintUsage.contains(kind);
}

bool continues_self_walk(Types kind) {
  switch (kind) {
    case Types::InvocationExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::FeatureChainExpression:
    case Types::TriggerInvocationExpression:
    case Types::IndexExpression: return true;
    default: return false;
  }
}

// The element `self` stands for when a run is given no scope: the type
// that owns the feature whose value the expression is, through the
// arguments of enclosing invocations.
const Element& implicit_self(const Element& expression) {
  const Element* candidate = &expression;
  const Element* current = &expression;
  while (true) {
    const Element* relationship = current->owning_relationship();
    if (relationship == nullptr || relationship->type_id() != Types::FeatureValue) break;
    const Element* feature = current->owner();
    if (feature == nullptr) break;
    const Element* owner = feature->owner();
    if (owner == nullptr || !class_kinds::Type.contains(owner->type_id())) break;
    candidate = owner;
    if (!continues_self_walk(owner->type_id())) break;
    current = owner;
  }
  return *candidate;
}

}  // namespace

CompilerState::CompilerState(std::uint64_t steps)
    : element_stack(&pool),
      command_stack(&pool),
      operand_stack(&pool),
      self_stack(&pool),
      max_steps(steps),
      reporter(nullptr) {}

void Internal::report_args(DiagnosticSeverity severity, std::string_view code, const Element* element,
                           fmt::string_view format, fmt::format_args args) {
  if (severity == DiagnosticSeverity::Error) s.fatal = true;
  if (!s.reporter) return;
  DiagnosticArgs diagnostic;
  diagnostic.segment = NodeSegment{element, {}};
  diagnostic.code = code;
  diagnostic.severity = severity;
  diagnostic.source = source_name();
  s.reporter(std::span<const Element* const>(s.element_stack.data(), s.element_stack.size()), std::move(diagnostic),
             format, args);
}

const Element* Internal::top_element() const noexcept {
  return s.element_stack.empty() ? nullptr : s.element_stack.back();
}

// -- Operands -------------------------------------------------------------------------------

Address Internal::as_address(CompilerValue& value) {
  if (value.index() != 0) {
    Address address = s.codegen->make_constant(constant_of(value));
    value.emplace<0>(address);
  }
  return std::get<0>(value);
}

void Internal::pop_operand() {
  CompilerValue& top = s.operand_stack.peek();
  if (top.index() == 0 && std::get<0>(top).is_temporary()) s.codegen->pop_temporary();
  s.operand_stack.pop();
}

void Internal::push_constant(Value value) { s.operand_stack.emplace(std::in_place_index<1>, std::move(value)); }

void Internal::push_result_slot(TypeDescriptor descriptor, const Type* type) {
  const Address slot = s.codegen->push_temporary(Address{descriptor, {}, type});
  s.operand_stack.emplace(std::in_place_index<0>, slot);
}

void Internal::overwrite_slot(std::size_t offset, Value value) {
  s.operand_stack.peek(offset).emplace<1>(std::move(value));
}

CompilerValue& Internal::current_self() {
  if (s.mode == EvaluationMode::Filter && s.self_stack.size() < 2) return s.filter_self;
  return s.self_stack.peek();
}

const Element* Internal::current_self_element() {
  const CompilerValue& self = s.self_stack.peek();
  if (!is_value(self)) return nullptr;
  const Value& value = constant_of(self);
  return value.is_element() ? value.get_element().get() : nullptr;
}

// -- The loop -------------------------------------------------------------------------------

namespace {
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

void Internal::execute_command(CompileCommand& command) {
  std::visit(
      Overloaded{
          [&](command::PushElement& c) { push_constant(Value(ElementRef(*c.element))); },
          [&](command::CompileExpression& c) { compile_expression_kind(*c.expression); },
          [&](command::BinaryOperator& c) { binary_operator(c.op); },
          [&](command::UnaryOperator& c) { unary_operator(c.op); },
          [&](command::MakeSequence& c) { make_sequence(c.count, false); },
          [&](command::CallBuiltin& c) { call_builtin(c.function, c.count); },
          [&](command::AccessFeature& c) { access_feature_command(c); },
          [&](command::CollectValues& c) { make_sequence(c.count, true); },
          [&](command::PopElement&) { s.element_stack.pop_back(); },
          [&](command::IfBranches& c) { if_branches(c); },
          [&](command::ElseBranch&) { else_branch(); },
          [&](command::EndIf&) { end_if(); },
          [&](command::LogicalOperand<logic_and>& c) { logical_operand(logic_and, c.operand, c.end_index, c.slot_index); },
          [&](command::LogicalOperand<logic_or>& c) { logical_operand(logic_or, c.operand, c.end_index, c.slot_index); },
          [&](command::LogicalOperand<logic_implies>& c) {
            logical_operand(logic_implies, c.operand, c.end_index, c.slot_index);
          },
          [&](command::LogicalResult<logic_and>& c) { logical_result(logic_and, c.operand, c.pending, c.value, c.has_value); },
          [&](command::LogicalResult<logic_or>& c) { logical_result(logic_or, c.operand, c.pending, c.value, c.has_value); },
          [&](command::LogicalResult<logic_implies>& c) {
            logical_result(logic_implies, c.operand, c.pending, c.value, c.has_value);
          },
          [&](command::CoalesceBegin& c) { coalesce_begin(*c.right); },
          [&](command::CoalesceEnd&) { coalesce_end(); },
          [&](command::PushSelf& c) {
            if (c.as_scope) {
              s.self_stack.emplace(std::in_place_index<2>, Value(ElementRef(*c.element)));
            } else {
              s.self_stack.emplace(std::in_place_index<1>, Value(ElementRef(*c.element)));
            }
          },
          [&](command::EnterValueScope&) { enter_value_scope(); },
          [&](command::PopSelf&) { s.self_stack.pop(); },
          [&](command::SetAccessMode& c) { s.mode = c.mode; },
          [&](command::EvaluateIfElement& c) { evaluate_if_element(c); },
          [&](command::PushNull&) { push_constant(Value()); },
          [&](command::Classify<0>& c) { classify(0, *c.type); },
          [&](command::Classify<1>& c) { classify(1, *c.type); },
          [&](command::Classify<2>& c) { classify(2, *c.type); },
          [&](command::Classify<3>& c) { classify(3, *c.type); },
          [&](command::Classify<4>& c) { classify(4, *c.type); },
          [&](command::IndexBegin&) { index_begin(); },
          [&](command::ArrayIndex&) { array_index_command(); },
          [&](command::SequenceIndex&) { sequence_index(); },
      },
      command);
}

std::optional<CompilerValue> Internal::compile_expression(const std::optional<command::AccessFeature>& access,
                                                          const Element* expression, CompilerValue self,
                                                          const Element& root, const Element& entry,
                                                          EvaluationMode mode) {
  s.operand_stack.clear();
  s.self_stack.clear();
  s.element_stack.clear();
  s.command_stack.clear();
  s.mode = mode;
  s.element_stack.push_back(&root);
  if (access) {
    s.command_stack.emplace(std::in_place_type<command::AccessFeature>, *access);
  } else {
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, expression);
  }
  const bool evaluating_self = is_value(self);
  s.self_stack.push(std::move(self));

  std::uint64_t steps = 0;
  while (!s.command_stack.empty()) {
    CompileCommand command = std::move(s.command_stack.peek());
    s.command_stack.pop();
    try {
      execute_command(command);
    } catch (const std::exception& error) {
      report(DiagnosticSeverity::Error, "internal", top_element(), "Internal error: {}", std::string(error.what()));
    } catch (...) {
      report(DiagnosticSeverity::Error, "internal", top_element(), "Internal error: unknown error");
    }
    ++steps;
    if (steps >= s.max_steps && !s.fatal) {
      s.element_stack.push_back(&entry);
      report(DiagnosticSeverity::Error, "expression-error", &entry,
             "{} expression took too long, try increasing the evaluation step limit unless the expression "
             "contains infinite recursion",
             evaluating_self ? "Evaluating" : "Compiling");
      s.element_stack.pop_back();
    }
    if (s.fatal) break;
  }
  s.step_count = steps;
  if (s.fatal) return std::nullopt;
  // A well-formed run leaves exactly its result. Anything else is a fault
  // of the compiler (reachable from odd models), reported instead of
  // aborting the host.
  if (s.operand_stack.size() != 1) {
    report(DiagnosticSeverity::Error, "internal", top_element(), "Internal error: {}",
           fmt::format("the run ended with {} operands instead of one", s.operand_stack.size()));
    return std::nullopt;
  }
  CompilerValue result = std::move(s.operand_stack.peek());
  s.operand_stack.pop();
  return result;
}

std::optional<CompilerValue> Internal::run(Codegen& codegen, const Element& entry, const EvaluationOptions& options,
                                           Compiler::Reporter reporter, bool evaluating, const Value* self_value,
                                           EvaluationMode mode) {
  s.codegen = &codegen;
  s.evaluating = evaluating;
  s.reporter = reporter;
  s.stdlib = options.stdlib != nullptr ? options.stdlib : &empty_cache();
  s.experimental_quantities = options.experimental_quantities;
  s.user_functions = options.user_functions;
  s.builtin_functions = options.builtin_functions;
  s.fatal = false;
  s.step_count = 0;
  s.element_stack.clear();

  const Types kind = entry.type_id();
  const Element* expression = nullptr;
  const Element* self_element = nullptr;
  std::optional<command::AccessFeature> access;
  if (is_expression_entry(kind)) {
    expression = &entry;
    self_element = options.scope ? options.scope.get_ptr() : &implicit_self(entry);
  } else if (class_kinds::Feature.contains(kind)) {
    const auto& feature = static_cast<const Feature&>(entry);
    if (options.scope) {
      access = command::AccessFeature{&feature, false, false, false};
      self_element = options.scope.get_ptr();
    } else if (const Expression* value = feature.feature_value_expression()) {
      expression = value;
      self_element = &implicit_self(*value);
    } else {
      // A feature without value is its own value; no command runs.
      Value self_value_of_feature(ElementRef{entry});
      if (evaluating) return CompilerValue(std::in_place_index<1>, std::move(self_value_of_feature));
      codegen.begin_function(entry);
      const Address address = codegen.make_constant(std::move(self_value_of_feature));
      codegen.end_function(address);
      return CompilerValue(std::in_place_index<0>, address);
    }
  } else {
    s.element_stack.push_back(&entry);
    report(DiagnosticSeverity::Error, "unsupported-type", &entry, "Unsupported compilation entry point '{}'",
           type_name(kind));
    return std::nullopt;
  }

  CompilerValue self;
  if (evaluating) {
    self.emplace<1>(self_value != nullptr ? *self_value : Value(ElementRef(*self_element)));
  } else {
    codegen.begin_function(entry);
    self.emplace<0>(Address{{TypeKind::Element, Multiplicity::One}, self_pointer, type_element_of(entry)});
  }
  const Element& root = options.report_element != nullptr ? *options.report_element : *self_element;
  std::optional<CompilerValue> result = compile_expression(access, expression, std::move(self), root, entry, mode);
  if (!evaluating) {
    if (result) {
      try {
        const Address address = as_address(*result);
        codegen.end_function(address);
      } catch (const std::exception& error) {
        // A generator past its limits (the 28-bit constant pool) refuses the
        // result's constant: the function is discarded whole.
        report(DiagnosticSeverity::Error, "internal", top_element(), "Internal error: {}", std::string(error.what()));
        result.reset();
      }
    }
    if (!result) codegen.discard_function();
  }
  return result;
}

// -- Expression kinds ---------------------------------------------------------------------------

void Internal::compile_expression_kind(const Element& expression) {
  switch (expression.type_id()) {
    case Types::Expression:
    case Types::BooleanExpression:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::IncludeUseCaseUsage: compile_function_result(expression, expression); return;
    case Types::LiteralString:
      push_constant(Value(std::string(static_cast<const LiteralString&>(expression).value())));
      return;
    case Types::LiteralRational: push_constant(Value(static_cast<const LiteralRational&>(expression).value())); return;
    case Types::LiteralInteger: compile_integer(static_cast<const LiteralInteger&>(expression)); return;
    case Types::LiteralBoolean: push_constant(Value(static_cast<const LiteralBoolean&>(expression).value())); return;
    case Types::LiteralInfinity: push_constant(Value(Infinity{true})); return;
    case Types::FeatureReferenceExpression:
      compile_feature_reference(static_cast<const FeatureReferenceExpression&>(expression));
      return;
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
      compile_invocation(static_cast<const InstantiationExpression&>(expression));
      return;
    case Types::OperatorExpression:
    case Types::IndexExpression: {
      const auto& op = static_cast<const OperatorExpression&>(expression);
      s.element_stack.push_back(&expression);
      s.command_stack.emplace(std::in_place_type<command::PopElement>);
      call_operator_handler(op, static_cast<std::uint8_t>(op.operator_kind()));
      return;
    }
    case Types::FeatureChainExpression:
      s.element_stack.push_back(&expression);
      s.command_stack.emplace(std::in_place_type<command::PopElement>);
      compile_feature_chain(static_cast<const FeatureChainExpression&>(expression));
      return;
    case Types::SelectExpression:
      report(DiagnosticSeverity::Error, "unsupported-type", &expression, "SelectExpression compilation is not supported");
      return;
    case Types::CollectExpression:
      report(DiagnosticSeverity::Error, "unsupported-type", &expression,
             "CollectExpression compilation is not supported");
      return;
    case Types::NullExpression: push_constant(Value()); return;
    case Types::MetadataAccessExpression:
      compile_metadata_access(static_cast<const MetadataAccessExpression&>(expression));
      return;
    case Types::TriggerInvocationExpression:
      compile_trigger_invocation(static_cast<const InstantiationExpression&>(expression));
      return;
    case Types::Invariant: compile_invariant(expression); return;
    case Types::AssertConstraintUsage: compile_assert_constraint(expression); return;
    case Types::SatisfyRequirementUsage: compile_satisfy_requirement(expression); return;
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::ViewpointUsage: compile_requirement(expression); return;
    default:
      report(DiagnosticSeverity::Error, "unsupported-type", &expression, "{} compilation is not supported",
             type_name(expression.type_id()));
      return;
  }
}

void Internal::compile_integer(const LiteralInteger& literal) {
  constexpr std::uint64_t largest = static_cast<std::uint64_t>(INT64_MAX);
  const std::uint64_t value = literal.value();
  if (value > largest) {
    s.element_stack.push_back(&literal);
    report(DiagnosticSeverity::Warning, "integer-truncation", &literal, "Value {} is truncated to {}", value,
           static_cast<std::int64_t>(largest));
    s.element_stack.pop_back();
    push_constant(Value(static_cast<Integer>(largest)));
    return;
  }
  push_constant(Value(static_cast<Integer>(value)));
}

void Internal::compile_feature_reference(const FeatureReferenceExpression& expression) {
  s.element_stack.push_back(&expression);
  s.command_stack.emplace(std::in_place_type<command::PopElement>);
  const Feature* referent = expression.referent();
  if (referent == nullptr || is_placeholder(*referent)) {
    report(DiagnosticSeverity::Error, "reference-error", &expression, "Cannot access values of an unlinked feature");
    return;
  }
  if (referent->owner() == &expression && class_kinds::Expression.contains(referent->type_id())) {
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, referent);
    return;
  }
  command::AccessFeature access{referent, false, false, false};
  access_feature_command(access);
}

namespace {

bool is_function_like(Types kind) {
  return class_kinds::Expression.contains(kind) || class_kinds::FunctionMixin.contains(kind) ||
         class_kinds::CalculationUsage.contains(kind) || class_kinds::ConstraintUsage.contains(kind);
}

const Feature* own_result_parameter(const Type& type) {
  const GenericRelatedElements& rows = type.children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.relationship_kinds()[i] != Types::ReturnParameterMembership) continue;
    const Element* member = rows.elements()[i];
    if (member != nullptr && class_kinds::Feature.contains(member->type_id())) {
      return static_cast<const Feature*>(member);
    }
  }
  return nullptr;
}

struct FunctionResult {
  const Element* element = nullptr;
  bool is_expression = false;
};

FunctionResult own_result(const Type& type) {
  if (is_function_like(type.type_id())) {
    if (const Expression* expression = ResultExpressionMixin::result_expression(type)) return {expression, true};
  }
  if (const Feature* parameter = own_result_parameter(type)) return {parameter, false};
  return {};
}

FunctionResult find_result(const Type& type) {
  if (const FunctionResult own = own_result(type); own.element != nullptr) return own;
  Type::HeritageStream stream(type, Type::HeritageStream::all_options);
  while (const auto* entry = stream.next()) {
    const Types kind = entry->target_kind;
    if (entry->target == nullptr ||
        !(class_kinds::Step.contains(kind) || class_kinds::FunctionMixin.contains(kind) ||
          class_kinds::CalculationUsage.contains(kind) || class_kinds::ConstraintUsage.contains(kind))) {
      stream.pop();
      continue;
    }
    if (const FunctionResult found = own_result(*entry->target); found.element != nullptr) return found;
  }
  return {};
}

}  // namespace

void Internal::compile_function_result(const Element& element, const Element& function) {
  const Expression* expression = nullptr;
  if (class_kinds::Type.contains(function.type_id())) {
    const FunctionResult result = find_result(static_cast<const Type&>(function));
    if (result.is_expression) {
      expression = static_cast<const Expression*>(result.element);
    } else if (result.element != nullptr) {
      expression = static_cast<const Feature*>(result.element)->feature_value_expression();
    }
  }
  if (expression == nullptr) {
    report(DiagnosticSeverity::Error, "model-error", &element,
           "Function '{}' has no result expression or return parameter to evaluate", ElementText{&function});
    return;
  }
  s.self_stack.emplace(std::in_place_index<2>, Value(ElementRef(element)));
  s.command_stack.emplace(std::in_place_type<command::PopSelf>);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, expression);
}

namespace {

bool in_library(const Element& element) {
  return element.generated_document().document_tier() == DocumentTier::StandardLibrary;
}

// The operator a standard-library function stands for, by its name.
std::optional<std::uint8_t> operator_named(const Element& function) {
  if (!in_library(function)) return std::nullopt;
  const auto name = function.name();
  if (!name) return std::nullopt;
  if (name->view() == "array#") return static_cast<std::uint8_t>(Operator::Index);
  for (std::size_t i = 0; i < operator_count; ++i) {
    if (operator_texts[i] == name->view()) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

}  // namespace

void Internal::compile_invocation(const InstantiationExpression& expression) {
  s.element_stack.push_back(&expression);
  s.command_stack.emplace(std::in_place_type<command::PopElement>);
  const bool constructor = expression.type_id() == Types::ConstructorExpression;
  const Type* type = expression.instantiated_type();
  if (type == nullptr) type = type_element_of(expression);
  std::optional<BuiltinFunctionID> builtin;
  if (type != nullptr && !is_placeholder(*type)) builtin = find_builtin_function(*type);
  const bool callable =
      type != nullptr && !is_placeholder(*type) && (builtin ? s.builtin_functions : s.user_functions);
  const auto unknown = [&] {
    report(DiagnosticSeverity::Error, "reference-error", &expression, "Cannot call an unknown {}",
           constructor ? "constructor" : "function");
  };
  if (!callable) {
    unknown();
    return;
  }
  if (builtin) {
    const auto result_type = builtin_function_return_type(*builtin);
    push_result_slot(result_type ? result_type->descriptor : TypeDescriptor{TypeKind::Element, Multiplicity::Any});
    const std::span<const Expression* const> arguments = s.collector.collect_named(*type, expression);
    const auto [required, arity] = builtin_function_argument_count(*builtin);
    const std::uint64_t n = arguments.size();
    if (n > arity || n < required) {
      report(DiagnosticSeverity::Error, "type-error", &expression, "Too {} arguments for {}, expected {} but got {}",
             n > arity ? "many" : "few", builtin_function_name(*builtin), format_argument_bounds(required, arity), n);
      return;
    }
    // A row whose body is not written yet is refused like a switched-off
    // built-in, after the count check that needs only its signature.
    if (!builtin_function_evaluator(*builtin)) {
      unknown();
      return;
    }
    // The arguments are read from the collector before anything else can
    // collect again.
    s.command_stack.emplace(std::in_place_type<command::CallBuiltin>, *builtin, static_cast<std::uint32_t>(n));
    for (std::uint64_t i = n; i-- > 0;) {
      if (arguments[i] != nullptr) {
        s.command_stack.emplace(std::in_place_type<command::CompileExpression>, arguments[i]);
      } else {
        s.command_stack.emplace(std::in_place_type<command::PushNull>);
      }
    }
    return;
  }
  if (constructor) {
    compile_constructor(expression);
    return;
  }
  if (const auto op = operator_named(*type)) {
    call_operator_handler(expression, *op);
    return;
  }
  compile_function_result(expression, *type);
}

void Internal::compile_constructor(const InstantiationExpression& expression) {
  const GenericRelatedElements& rows = expression.children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.relationship_kinds()[i] == Types::ReturnParameterMembership && rows.elements()[i] != nullptr) {
      push_constant(Value(ElementRef(*rows.elements()[i])));
      return;
    }
  }
  report(DiagnosticSeverity::Error, "expression-error", &expression,
         "Constructor expression is missing return parameter");
}

// -- Feature access -----------------------------------------------------------------------------

TypeDescriptor Internal::static_type_of(const Feature& feature, const Type*& type_element) const {
  const Type* first = type_element_of(feature);
  type_element = nullptr;
  if (first != nullptr) {
    const stdlib::Cached& lib = *s.stdlib;
    const auto is = [&](const auto& cached) { return cached && static_cast<const Type*>(cached.get_ptr()) == first; };
    if (is(lib.boolean())) return {TypeKind::Bool, Multiplicity::One};
    if (is(lib.integer())) return {TypeKind::Integer, Multiplicity::One};
    if (is(lib.positive())) return {TypeKind::Infinity, Multiplicity::One};
    if (is(lib.real())) return {TypeKind::Real, Multiplicity::One};
    if (is(lib.rational())) return {TypeKind::Rational, Multiplicity::One};
    if (is(lib.string())) return {TypeKind::String, Multiplicity::One};
    if (is(lib.complex())) return {TypeKind::Complex, Multiplicity::One};
    type_element = first;
  }
  return {TypeKind::Element, Multiplicity::Any};
}

void Internal::access_feature_command(const command::AccessFeature& access) {
  if (s.mode == EvaluationMode::Unit && unit_access(access)) return;
  access_feature(access);
}

namespace {
bool is_or_specializes(const Feature& feature, const Feature* library) {
  return library != nullptr && (&feature == library || feature.specializes(*library));
}

// Whether reflection reads the value: one metaclass value, or an array of
// them only.
bool reflectable(const Value& value) {
  if (value.is_metaclass()) return true;
  if (!value.is_array()) return false;
  const auto items = value.as_array();
  return items && !items->empty() && std::ranges::all_of(*items, [](const Scalar& item) { return item.is_metaclass(); });
}
}  // namespace

void Internal::replace_step(const command::AccessFeature& access) {
  if (!access.replace_operand) return;
  CompilerValue& subject = s.operand_stack.peek(1);
  VORLAN_PRECONDITION(is_value(subject) || std::get<0>(subject).is_temporary());
  subject = std::move(s.operand_stack.peek());
  s.operand_stack.pop();
}

void Internal::access_feature(const command::AccessFeature& access) {
  const Feature& feature = *access.feature;
  if (find_builtin_constant(feature)) {
    push_constant(builtin_constant_value(0));
    return;
  }
  const stdlib::Cached& lib = *s.stdlib;
  const auto self_reference = lib.self_reference();
  if (is_or_specializes(feature, self_reference ? self_reference.get_ptr() : nullptr)) {
    if (!access.from_operand) {
      CompilerValue copy = current_self();
      s.operand_stack.push(std::move(copy));
    }
    return;
  }

  // A replacing access leaves its result where the subject stood, which
  // must be a constant or a temporary; a run-time subject at another address
  // (`self` in `self.x`) is copied into a temporary of its own first.
  if (access.from_operand && access.replace_operand) {
    CompilerValue& operand = s.operand_stack.peek();
    if (operand.index() == 0 && !std::get<0>(operand).is_temporary()) {
      const Address source = std::get<0>(operand);
      const Address copy = s.codegen->push_temporary(source);
      s.codegen->write_assign(copy, source);
      operand.emplace<0>(copy);
    }
  }

  const Type* slot_type = nullptr;
  const TypeDescriptor slot_descriptor = static_type_of(feature, slot_type);
  push_result_slot(slot_descriptor, slot_type);
  // The subject is copied: the stacks may grow below.
  CompilerValue subject = access.from_operand ? s.operand_stack.peek(1) : current_self();

  const auto annotated = lib.metadata_annotated_element();
  if (is_or_specializes(feature, annotated ? annotated.get_ptr() : nullptr)) {
    if (is_value(subject)) {
      const Value& value = constant_of(subject);
      const bool metadata = value.is_metaclass() ||
                            (value.is_element() && (value.get_element()->type_id() == Types::MetadataFeature ||
                                                    value.get_element()->type_id() == Types::MetadataUsage));
      if (!metadata) {
        report(DiagnosticSeverity::Error, "type-error", top_element(),
               "Cannot access annotated elements of non-metadata feature");
      }
      s.codegen->pop_temporary();
      auto elements = annotated_elements(lib, value);
      if (!elements) {
        report(DiagnosticSeverity::Error, "type-error", top_element(), "{}", elements.error().message);
      } else {
        overwrite_slot(0, std::move(*elements));
      }
    } else {
      const Address slot = std::get<0>(s.operand_stack.peek());
      s.codegen->write_get_annotated_elements(slot, std::get<0>(subject));
    }
    replace_step(access);
    return;
  }

  // A property a library metaclass declares, read on metaobjects: each
  // metaclass scalar of the subject goes through the property's accessor and
  // the results are concatenated. A subject with anything but metaclass
  // scalars is an ordinary feature access.
  if (const vm::detail::PropertyAccessor accessor = vm::detail::find_reflected_accessor(feature)) {
    if (!is_value(subject)) {
      report(DiagnosticSeverity::Error, "value-error", top_element(), "Cannot reflect a runtime value!");
    } else if (const Value& target = constant_of(subject); reflectable(target)) {
      s.codegen->pop_temporary();
      const vm::detail::Context context{lib};
      Value result;
      const auto reflect_one = [&](const Scalar& item) {
        auto value = accessor(*item.get_metaclass().element, context);
        if (!value) {
          report(DiagnosticSeverity::Error, value.error().code, top_element(), "{}", value.error().message);
          return false;
        }
        if (auto joined = concat(result, std::move(*value)); !joined) {
          report(DiagnosticSeverity::Error, "model-error", top_element(), "{}", joined.error());
          return false;
        }
        return true;
      };
      if (target.is_array()) {
        const std::span<const Scalar> items = *target.as_array();
        for (const Scalar& item : items) {
          if (!reflect_one(item)) break;
        }
      } else {
        (void)reflect_one(Scalar(target.get_metaclass()));
      }
      overwrite_slot(0, std::move(result));
      replace_step(access);
      return;
    }
  }

  if (!is_value(subject)) {
    const Address slot = std::get<0>(s.operand_stack.peek());
    s.codegen->write_member_feature(slot, std::get<0>(subject), &feature);
    replace_step(access);
    return;
  }

  Value subject_value = constant_of(subject);
  if (subject_value.is_metaclass()) {
    report(DiagnosticSeverity::Error, "type-error", top_element(), "No reflection associated with {}",
           ElementText{&feature});
  }
  Value found;
  bool as_scope = !access.from_operand && s.self_stack.peek().index() == 2;
  if (s.mode == EvaluationMode::Filter && subject_value.is_null()) {
    found = Value(ElementRef(feature));
  } else {
    auto lookup = member_feature(subject_value, feature, access.prefer_redefinition);
    if (!lookup) {
      report(DiagnosticSeverity::Error, "type-error", top_element(), "{}", lookup.error().message);
      replace_step(access);
      return;
    }
    found = std::move(*lookup);
    // A parameter the invocation does not redefine is looked up again in
    // the scope enclosing the function body.
    std::size_t n = s.self_stack.size();
    while (!access.from_operand && found.is_element() && found.get_element().get() == &feature && n >= 2 &&
           s.self_stack.at(n - 1).index() == 2) {
      const CompilerValue& outer = s.self_stack.at(n - 2);
      if (!is_value(outer)) break;
      subject_value = constant_of(outer);
      as_scope = outer.index() == 2;
      --n;
      auto again = member_feature(subject_value, feature, access.prefer_redefinition);
      if (!again) {
        report(DiagnosticSeverity::Error, "type-error", top_element(), "{}", again.error().message);
        replace_step(access);
        return;
      }
      found = std::move(*again);
    }
  }

  const std::size_t count = found.size();
  s.command_stack.emplace(std::in_place_type<command::CollectValues>, static_cast<std::uint32_t>(count));
  const Element* self_element = current_self_element();
  const auto schedule = [&](std::size_t i, const Element& found_element) {
    if (!class_kinds::Feature.contains(found_element.type_id())) {
      throw std::logic_error("a member lookup found a non-feature");
    }
    const auto& found_feature = static_cast<const Feature&>(found_element);
    const Expression* value = found_feature.feature_value_expression();
    if (value == nullptr) {
      s.command_stack.emplace(std::in_place_type<command::PushElement>, &found_feature);
      return;
    }
    const auto item = value_at_index(subject_value, static_cast<std::int64_t>(i));
    const Element* item_element = item && item->is_element() ? item->get_element().get() : nullptr;
    const bool rescope = item_element != nullptr && class_kinds::Type.contains(item_element->type_id()) &&
                         item_element != self_element;
    if (rescope) s.command_stack.emplace(std::in_place_type<command::PopSelf>);
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, value);
    if (rescope) s.command_stack.emplace(std::in_place_type<command::PushSelf>, item_element, as_scope);
  };
  if (found.is_element()) {
    schedule(0, *found.get_element());
  } else if (const auto elements = found.as_elements(); elements && !found.is_null()) {
    for (std::size_t i = 0; i < elements->size(); ++i) schedule(i, *(*elements)[i]);
  } else if (const auto items = found.as_array()) {
    for (std::size_t i = 0; i < items->size(); ++i) {
      const Scalar& item = (*items)[i];
      if (!item.is_element()) throw std::logic_error("a member lookup found a non-element");
      schedule(i, *item.get_element());
    }
  } else if (!found.is_null()) {
    report(DiagnosticSeverity::Error, "type-error", top_element(), "Non-features cannot be evaluated");
  }
  replace_step(access);
}

void Internal::evaluate_if_element(const command::EvaluateIfElement& command) {
  const CompilerValue& subject = command.from_operand ? s.operand_stack.peek() : current_self();
  if (is_value(subject) && constant_of(subject).is_element()) {
    access_feature(command::AccessFeature{command.feature, command.from_operand, command.replace_operand, true});
    return;
  }
  s.command_stack.pop_n(command.skip);
}

void Internal::enter_value_scope() {
  CompilerValue top = s.operand_stack.peek();
  const bool constant = is_value(top);
  s.self_stack.push(std::move(top));
  if (constant) {
    const Address slot =
        s.codegen->push_temporary(Address{{TypeKind::Element, Multiplicity::Any}, {}, nullptr});
    s.operand_stack.peek().emplace<0>(slot);
  }
}

// -- Sequences and built-in calls ---------------------------------------------------------------

void Internal::make_sequence(std::uint32_t count, bool reversed) {
  VORLAN_PRECONDITION(s.operand_stack.size() > count);
  const Address slot = std::get<0>(s.operand_stack.peek(count));
  bool all_constant = true;
  for (std::uint32_t i = 0; i < count; ++i) all_constant = all_constant && is_value(s.operand_stack.peek(i));
  if (all_constant) {
    std::vector<Scalar> items;
    if (reversed) items.reserve(count);
    for (std::uint32_t k = 0; k < count; ++k) {
      // Deepest first, or top first when collecting.
      const std::uint32_t offset = reversed ? k : count - 1 - k;
      const auto appended = append_items_to(constant_of(s.operand_stack.peek(offset)), items);
      if (!appended) {
        report(DiagnosticSeverity::Error, "value-error", top_element(), "{}", appended.error());
        return;
      }
    }
    s.codegen->pop_temporary();
    s.operand_stack.pop_n(count);
    overwrite_slot(0, Value(std::move(items)));
    return;
  }
  std::uint32_t temporaries = 0;
  const std::size_t base = s.address_scratch.size();
  s.address_scratch.resize(base + count);
  for (std::uint32_t k = 0; k < count; ++k) {
    const std::uint32_t offset = reversed ? k : count - 1 - k;
    CompilerValue& operand = s.operand_stack.peek(offset);
    if (operand.index() == 0 && std::get<0>(operand).is_temporary()) ++temporaries;
    s.address_scratch[base + k] = as_address(operand);
  }
  s.codegen->write_concat(slot, std::span<const Address>(s.address_scratch.data() + base, count));
  if (temporaries > 0) s.codegen->pop_temporaries(temporaries);
  s.operand_stack.pop_n(count);
  s.address_scratch.resize(base);
}

const Element* Internal::argument_element(std::size_t index) {
  // The call's arguments are collected again: nested calls have used the
  // collector since.
  const Element* top = top_element();
  if (top == nullptr || !class_kinds::InstantiationExpression.contains(top->type_id())) return top;
  const auto& invocation = static_cast<const InstantiationExpression&>(*top);
  const Type* type = invocation.instantiated_type();
  if (type == nullptr) return top;
  const auto arguments = s.collector.collect_named(*type, invocation);
  return index < arguments.size() && arguments[index] != nullptr ? arguments[index] : top;
}

void Internal::call_builtin(BuiltinFunctionID function, std::uint32_t count) {
  VORLAN_PRECONDITION(s.operand_stack.size() > count);
  const Address slot = std::get<0>(s.operand_stack.peek(count));
  const auto types = builtin_function_argument_types(function);
  for (std::uint32_t i = 0; i < count && i < types.size(); ++i) {
    if (!types[i]) continue;
    const CompilerValue& argument = s.operand_stack.peek(count - 1 - i);
    const OperandType actual =
        is_value(argument) ? constant_type_of(constant_of(argument)) : std::get<0>(argument).operand_type();
    if (conforms_to_parameter(actual, *types[i]) == 0) {
      report(DiagnosticSeverity::Error, "type-error", argument_element(i),
             "Invalid type '{}' for argument {}, expected '{}'", actual.descriptor, i + 1, types[i]->descriptor);
    }
  }
  if (s.fatal) return;
  bool all_constant = true;
  for (std::uint32_t i = 0; i < count; ++i) all_constant = all_constant && is_value(s.operand_stack.peek(i));
  if (all_constant) {
    const auto evaluator = builtin_function_evaluator(function);
    if (!evaluator) throw std::logic_error("a built-in without body reached its call");
    const std::size_t base = s.value_scratch.size();
    s.value_scratch.resize(base + types.size(), nullptr);
    for (std::uint32_t i = 0; i < count && i < types.size(); ++i) {
      s.value_scratch[base + i] = &constant_of(s.operand_stack.peek(count - 1 - i));
    }
    auto result = (*evaluator)(std::span<const Value* const>(s.value_scratch.data() + base, types.size()));
    s.value_scratch.resize(base);
    if (!result) {
      report(DiagnosticSeverity::Error, result.error().code, top_element(), "{}", result.error().message);
      return;
    }
    s.codegen->pop_temporary();
    s.operand_stack.pop_n(count);
    overwrite_slot(0, std::move(*result));
    return;
  }
  std::uint32_t temporaries = 0;
  const std::size_t base = s.address_scratch.size();
  s.address_scratch.resize(base + count);
  for (std::uint32_t k = 0; k < count; ++k) {
    CompilerValue& operand = s.operand_stack.peek(count - 1 - k);
    if (operand.index() == 0 && std::get<0>(operand).is_temporary()) ++temporaries;
    s.address_scratch[base + k] = as_address(operand);
  }
  // Byte code stores exactly one pointer per parameter: a parameter the
  // call does not give reads as null, as it does when folding.
  const std::size_t arity = types.size();
  s.address_scratch.resize(base + std::max<std::size_t>(count, arity),
                           Address{{TypeKind::Null, Multiplicity::Optional}, null_pointer, nullptr});
  s.codegen->write_call_builtin_function(slot, function,
                                         std::span<const Address>(s.address_scratch.data() + base, arity));
  if (temporaries > 0) s.codegen->pop_temporaries(temporaries);
  s.operand_stack.pop_n(count);
  s.address_scratch.resize(base);
}

// -- Chains, metadata, triggers --------------------------------------------------------------------

const Expression* Internal::first_argument(const InstantiationExpression& expression) {
  const Element* holder = expression.arguments().element;
  if (holder == nullptr || !class_kinds::Namespace.contains(holder->type_id())) holder = &expression;
  const GenericRelatedElements& rows = static_cast<const Namespace&>(*holder).children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!class_kinds::FeatureMembership.contains(rows.relationship_kinds()[i])) continue;
    const Element* member = rows.elements()[i];
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
    const auto& feature = static_cast<const Feature&>(*member);
    if (!is_argument_feature(feature)) continue;
    if (const Expression* value = argument_value(feature)) return value;
  }
  return nullptr;
}

void Internal::compile_feature_chain(const FeatureChainExpression& expression) {
  const Expression* operand = first_argument(expression);
  if (operand == nullptr) {
    report(DiagnosticSeverity::Error, "model-error", &expression, "Feature chain expression missing an operand");
    return;
  }
  const Feature* target = expression.target_feature();
  if (target == nullptr || is_placeholder(*target)) {
    report(DiagnosticSeverity::Error, "reference-error", &expression, "Cannot access values of an unlinked member");
    return;
  }
  const auto self_reference = s.stdlib->self_reference();
  if (is_or_specializes(*target, self_reference ? self_reference.get_ptr() : nullptr)) {
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, operand);
    return;
  }
  const GenericRelatedElements& relationships = target->type_relationships_list();
  std::size_t chainings = 0;
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (relationships.relationship_kinds()[i] == Types::FeatureChaining) ++chainings;
  }
  const auto push_access = [&](const Element* feature) {
    if (feature == nullptr || !class_kinds::Feature.contains(feature->type_id())) {
      throw std::logic_error("a feature chaining without chaining feature");
    }
    s.command_stack.emplace(std::in_place_type<command::AccessFeature>,
                            command::AccessFeature{static_cast<const Feature*>(feature), true, true, false});
  };
  if (chainings == 0) {
    push_access(target);
  } else {
    for (std::size_t i = relationships.size(); i-- > 0;) {
      if (relationships.relationship_kinds()[i] == Types::FeatureChaining) push_access(relationships.elements()[i]);
    }
  }
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, operand);
}

void Internal::compile_metadata_access(const MetadataAccessExpression& expression) {
  const Element* element = expression.referenced_element();
  if (element == nullptr || is_placeholder(*element)) {
    s.element_stack.push_back(&expression);
    report(DiagnosticSeverity::Error, "reference-error", &expression, "Cannot access metadata of an unlinked element");
    s.element_stack.pop_back();
    s.operand_stack.emplace(std::in_place_index<0>, Address{{TypeKind::Element, Multiplicity::Any}, null_pointer, nullptr});
    return;
  }
  std::vector<Scalar> items;
  collect_metadata_to(items, *element, s.stdlib);
  push_constant(Value(std::move(items)));
}

void Internal::compile_trigger_invocation(const InstantiationExpression& expression) {
  s.element_stack.push_back(&expression);
  s.command_stack.emplace(std::in_place_type<command::PopElement>);
  if (const Expression* argument = first_argument(expression)) {
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, argument);
    return;
  }
  report(DiagnosticSeverity::Error, "model-error", &expression, "TriggerInvocationExpression is missing an argument.");
}

}  // namespace detail

// -- Compiler ---------------------------------------------------------------------------------------

Compiler::Compiler() : Compiler(default_max_steps) {}
Compiler::Compiler(std::uint64_t max_steps) : state_(std::make_unique<detail::CompilerState>(max_steps)) {}
Compiler::~Compiler() = default;

std::uint64_t Compiler::max_steps() const noexcept { return state_->max_steps; }
void Compiler::set_max_steps(std::uint64_t max_steps) noexcept { state_->max_steps = max_steps; }
std::uint64_t Compiler::last_step_count() const noexcept { return state_->step_count; }

namespace {

// The value an evaluation ended on. Only a run that compiled code can end on
// a run-time operand; an evaluation that does is a fault, reported rather
// than thrown.
std::optional<Value> evaluated_value(detail::Internal& internal, const std::optional<CompilerValue>& result) {
  if (!result) return std::nullopt;
  if (!is_value(*result)) {
    internal.report(DiagnosticSeverity::Error, "internal", internal.top_element(), "Internal error: {}",
                    "the evaluation ended on a run-time operand");
    return std::nullopt;
  }
  return constant_of(*result);
}

}  // namespace

std::optional<Value> Compiler::evaluate(const Element& entry, const EvaluationOptions& options, Reporter reporter) {
  NullCodegen codegen;
  detail::Internal internal(*state_);
  std::optional<CompilerValue> result =
      internal.run(codegen, entry, options, reporter, true, nullptr, EvaluationMode::Ordinary);
  return evaluated_value(internal, result);
}

std::optional<Value> Compiler::evaluate_filter(const Element& target, const FilterOptions& options,
                                              Reporter reporter) {
  if (options.filter == nullptr) return std::nullopt;
  detail::CompilerState& s = *state_;
  s.metadata_scratch.clear();
  // The owned metadata, then the target bound to its metaclass: `@T`
  // against a metaclass (`filter @SysML::PartUsage`) reads the latter.
  collect_metadata_to(s.metadata_scratch, target, options.stdlib);
  Value self(std::move(s.metadata_scratch));
  EvaluationOptions run_options;
  run_options.stdlib = options.stdlib;
  run_options.report_element = options.filter;
  run_options.user_functions = options.functions;
  run_options.builtin_functions = options.functions;
  NullCodegen codegen;
  detail::Internal internal(s);
  std::optional<CompilerValue> result =
      internal.run(codegen, *options.filter, run_options, reporter, true, &self, EvaluationMode::Filter);
  // Keep the scratch storage for the next run.
  s.metadata_scratch = take_array(self);
  s.metadata_scratch.clear();
  return evaluated_value(internal, result);
}

bool Compiler::passes_filters(const Element& target, std::span<const Element* const> filters,
                              const stdlib::Cached* stdlib) {
  for (const Element* filter : filters) {
    if (filter == nullptr) continue;
    const std::optional<Value> value = evaluate_filter(target, FilterOptions{filter, stdlib, false}, Reporter());
    if (value && !is_truthy(*value)) return false;
  }
  return true;
}

namespace {
Compiler::Reporter collector_for(CompilationReport& report, auto& storage) {
  storage = [&report](std::span<const Element* const>, DiagnosticArgs&& args, fmt::string_view format,
                      fmt::format_args format_args) {
    report.diagnostics.push_back(Diagnostic::with_message(std::move(args), format, format_args));
  };
  return Compiler::Reporter(storage);
}
}  // namespace

EvaluationResult Compiler::evaluate(const Element& entry, const EvaluationOptions& options,
                                    std::pmr::memory_resource* resource) {
  EvaluationResult result{std::nullopt, CompilationReport{false, std::pmr::vector<Diagnostic>(resource)}};
  std::function<void(std::span<const Element* const>, DiagnosticArgs&&, fmt::string_view, fmt::format_args)> sink;
  result.value = evaluate(entry, options, collector_for(result.report, sink));
  result.report.fatal = !result.value.has_value();
  return result;
}

EvaluationResult Compiler::evaluate_filter(const Element& target, const FilterOptions& options,
                                           std::pmr::memory_resource* resource) {
  EvaluationResult result{std::nullopt, CompilationReport{false, std::pmr::vector<Diagnostic>(resource)}};
  std::function<void(std::span<const Element* const>, DiagnosticArgs&&, fmt::string_view, fmt::format_args)> sink;
  result.value = evaluate_filter(target, options, collector_for(result.report, sink));
  result.report.fatal = !result.value.has_value();
  return result;
}

bool Compiler::compile(Codegen& codegen, const Element& entry, const EvaluationOptions& options, Reporter reporter) {
  detail::Internal internal(*state_);
  return internal.run(codegen, entry, options, reporter, false, nullptr, EvaluationMode::Ordinary).has_value();
}

CompilationReport Compiler::compile(Codegen& codegen, const Element& entry, const EvaluationOptions& options,
                                    std::pmr::memory_resource* resource) {
  CompilationReport report{false, std::pmr::vector<Diagnostic>(resource)};
  std::function<void(std::span<const Element* const>, DiagnosticArgs&&, fmt::string_view, fmt::format_args)> sink;
  report.fatal = !compile(codegen, entry, options, collector_for(report, sink));
  return report;
}

}  // namespace vorlan::sysml::vm
