// Classification tests, casts and indexing: the handlers schedule the
// operand and a finishing command; the finishing command folds a constant
// operand through the run-time type tests (or the sequence lookup) and
// writes one instruction otherwise. An omitted operand is the current self
// value.
#include "sysml.interpreter/compiler_detail.hpp"
#include "sysml.interpreter/member_access.hpp"
#include "sysml.interpreter/static_type.hpp"
#include "sysml.interpreter/type_tests.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm::detail {

namespace {

constexpr TypeDescriptor bool_one{TypeKind::Bool, Multiplicity::One};
constexpr TypeDescriptor element_any{TypeKind::Element, Multiplicity::Any};

constexpr int test_cast = 3;

Value fold_classification(int test, const Value& value, const Type& type, const stdlib::Cached* cache) {
  switch (test) {
    case 0: return Value(is_type(value, type, cache));
    case 1: return Value(has_type(value, type, cache));
    case 2: return Value(classifies_as(value, type, cache));
    default: return cast_to_type(Value(value), cache, type);
  }
}

void push_classify(Stack<CompileCommand>& commands, int test, const Element* type) {
  switch (test) {
    case 0: commands.emplace(std::in_place_type<command::Classify<0>>, command::Classify<0>{type}); return;
    case 1: commands.emplace(std::in_place_type<command::Classify<1>>, command::Classify<1>{type}); return;
    case 2: commands.emplace(std::in_place_type<command::Classify<2>>, command::Classify<2>{type}); return;
    case 3: commands.emplace(std::in_place_type<command::Classify<3>>, command::Classify<3>{type}); return;
    default: commands.emplace(std::in_place_type<command::Classify<4>>, command::Classify<4>{type}); return;
  }
}

bool specializes(const Type* type, const auto& cached) {
  return type != nullptr && cached && (type == cached.get_ptr() || type->specializes(*cached));
}

}  // namespace

void Internal::prepare_classification(const InstantiationExpression& expression, std::uint8_t, int test) {
  const auto [operand, type] = argument_expression_pair(expression);
  if (type == nullptr) {
    report(DiagnosticSeverity::Error, "model-error", &expression,
           "Invalid classification expression - missing type argument");
    return;
  }
  if (s.fatal) return;
  push_result_slot(test < test_cast ? bool_one : element_any);
  if (operand != nullptr) {
    push_classify(s.command_stack, test, type);
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, operand);
    return;
  }
  // The self stack itself, not the filter mode's view of it: in a filter
  // the metadata of the candidate is what an omitted operand classifies.
  CompilerValue self = s.self_stack.peek();
  if (!is_value(self)) {
    s.operand_stack.push(std::move(self));
    classify(test, *type);
    return;
  }
  Value folded = fold_classification(test, constant_of(self), *type, s.stdlib);
  s.codegen->pop_temporary();
  s.operand_stack.pop();
  push_constant(std::move(folded));
}

void Internal::classify(int test, const Element& type_element) {
  VORLAN_PRECONDITION(s.operand_stack.size() >= 2);
  const auto& type = static_cast<const Type&>(type_element);
  CompilerValue& operand = s.operand_stack.peek(0);
  const Address slot = std::get<0>(s.operand_stack.peek(1));
  if (is_value(operand)) {
    Value result = fold_classification(test, constant_of(operand), type, s.stdlib);
    s.codegen->pop_temporary();
    s.operand_stack.peek(1).emplace<1>(std::move(result));
    s.operand_stack.pop();
    return;
  }
  const Address value = std::get<0>(operand);
  const Address type_address = s.codegen->make_constant(Value(ElementRef(type_element)));
  switch (test) {
    case 0: s.codegen->write_is_type(slot, value, type_address); break;
    case 1: s.codegen->write_has_type(slot, value, type_address); break;
    case 2: s.codegen->write_type_test(slot, value, type_address); break;
    case 3: s.codegen->write_type_cast(slot, value, type_address); break;
    default: s.codegen->write_meta_cast(slot, value, type_address); break;
  }
  pop_operand();
}

// -- # --------------------------------------------------------------------------------------------

void Internal::prepare_index(const InstantiationExpression& expression, std::uint8_t op) {
  const auto arguments = collect_operator_arguments(expression, op, 2);
  if (s.fatal) return;
  const Expression* sequence = arguments[0];
  const Expression* index = arguments[1];
  push_result_slot(element_any);
  s.command_stack.emplace(std::in_place_type<command::IndexBegin>, command::IndexBegin{sequence});
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, sequence);
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, index);
}

void Internal::index_begin() {
  VORLAN_PRECONDITION(s.operand_stack.size() >= 3);
  const CompilerValue& sequence = s.operand_stack.peek();
  const Type* type = is_value(sequence) ? descriptor_of(constant_of(sequence)).type : std::get<0>(sequence).type;
  s.command_stack.emplace(std::in_place_type<command::SequenceIndex>);
  const stdlib::Cached& lib = *s.stdlib;
  const auto elements = lib.collection_elements();
  if (!elements) return;
  if (lib.array_dimensions() && specializes(type, lib.array())) {
    s.command_stack.emplace(std::in_place_type<command::AccessFeature>,
                            command::AccessFeature{elements.get_ptr(), true, true, false});
    s.command_stack.emplace(std::in_place_type<command::ArrayIndex>, command::ArrayIndex{nullptr});
    access_feature_command(command::AccessFeature{lib.array_dimensions().get_ptr(), true, false, false});
    return;
  }
  if (specializes(type, lib.ordered_collection())) {
    access_feature_command(command::AccessFeature{elements.get_ptr(), true, true, false});
  }
}

void Internal::array_index_command() {
  VORLAN_PRECONDITION(s.operand_stack.size() >= 4);
  CompilerValue& dimensions = s.operand_stack.peek(0);
  CompilerValue& index = s.operand_stack.peek(2);
  if (is_value(index) && is_value(dimensions)) {
    const auto flat = array_index(constant_of(index), constant_of(dimensions));
    if (!flat) {
      report(DiagnosticSeverity::Error, flat.error().code, top_element(), "{}", flat.error().message);
      return;
    }
    index.emplace<1>(Value(*flat));
    s.operand_stack.pop();
    return;
  }
  Address flat;
  if (index.index() == 0 && std::get<0>(index).is_temporary()) {
    flat = std::get<0>(index);
  } else {
    flat = s.codegen->push_temporary(Address{{TypeKind::Integer, Multiplicity::One}, {}, nullptr});
  }
  const Address index_address = as_address(s.operand_stack.peek(2));
  const Address dimensions_address = as_address(s.operand_stack.peek(0));
  s.codegen->write_get_array_index(flat, dimensions_address, index_address);
  pop_operand();
  s.operand_stack.peek(1).emplace<0>(flat);
}

void Internal::sequence_index() {
  VORLAN_PRECONDITION(s.operand_stack.size() >= 3);
  CompilerValue& sequence = s.operand_stack.peek(0);
  CompilerValue& index = s.operand_stack.peek(1);
  if (is_value(index) && is_value(sequence)) {
    const Value& position = constant_of(index);
    if (!position.is_integer()) {
      report(DiagnosticSeverity::Error, "type-error", top_element(),
             "Expected integer value as a sequence index but got {}", position);
      return;
    }
    const Integer i = position.get_integer();
    const Value& items = constant_of(sequence);
    // Positions are 1-based; 0 and negative ones have no item.
    std::optional<ScalarView> item;
    if (i >= 1) item = value_at_index(items, i - 1);
    if (!item) {
      report(DiagnosticSeverity::Error, "index-error", top_element(), "Index {} is out of bounds for size {}", i,
             items.size());
      return;
    }
    Value found(*item);
    s.codegen->pop_temporary();
    s.operand_stack.peek(2).emplace<1>(std::move(found));
    s.operand_stack.pop_n(2);
    return;
  }
  const Address slot = std::get<0>(s.operand_stack.peek(2));
  const Address sequence_address = as_address(sequence);
  const Address index_address = as_address(s.operand_stack.peek(1));
  s.codegen->write_get_indexed(slot, sequence_address, index_address);
  pop_operand();
  pop_operand();
}

}  // namespace vorlan::sysml::vm::detail
