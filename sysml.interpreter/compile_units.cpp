// Units of quantities: in `Unit` mode (the unit operand of `[`) a unit
// evaluates to its factor to SI as a real. `kilogram` is 1 and `gram` 0.001;
// a unit prefix is its `conversionFactor`; any other unit is its
// conversion's factor times the value of the conversion's reference unit,
// recursively, until a unit without conversion (factor 1).
//
// Every rule names the library elements it needs up front and applies only
// when the cache holds them all; the commands it schedules check again, so a
// cache that lost an element ends the run with a "model-error" rather than
// a contract failure. Every rule leaves exactly one operand for its access.
#include "sysml.interpreter/compiler_detail.hpp"
#include "sysml.interpreter/member_access.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm::detail {

namespace {

bool in_library(const Element& element) {
  return element.generated_document().document_tier() == DocumentTier::StandardLibrary;
}

constexpr TypeDescriptor real_any{TypeKind::Real, Multiplicity::Any};

}  // namespace

bool Internal::unit_access(const command::AccessFeature& access) {
  const Feature& f = *access.feature;
  const stdlib::Cached& lib = *s.stdlib;
  const auto prefix = lib.unit_prefix();
  const auto prefix_factor = lib.unit_prefix_factor();

  // 1. The number on top already stands for the prefix's factor.
  if (access.from_operand && prefix_factor && f.document_ptr() == prefix_factor->document_ptr() &&
      !s.operand_stack.empty()) {
    const CompilerValue& top = s.operand_stack.peek();
    if (is_value(top) && !constant_of(top).is_element()) return true;
  }

  // 2. A prefix: its conversion factor.
  if (prefix && prefix_factor && f.specializes(*prefix)) {
    const command::EvaluateIfElement factor_of_operand{prefix_factor.get_ptr(), 0, true, true};
    if (f.owning_type() != nullptr) {
      s.command_stack.emplace(std::in_place_type<command::EvaluateIfElement>, factor_of_operand);
      access_feature(access);
    } else if (const Expression* value = f.feature_value_expression()) {
      s.command_stack.emplace(std::in_place_type<command::EvaluateIfElement>, factor_of_operand);
      s.command_stack.emplace(std::in_place_type<command::CompileExpression>, value);
    } else {
      s.self_stack.emplace(std::in_place_index<1>, Value(ElementRef(f)));
      s.command_stack.emplace(std::in_place_type<command::PopSelf>);
      access_feature(command::AccessFeature{prefix_factor.get_ptr(), false, false, false});
    }
    return true;
  }

  // 3. The base units.
  if (in_library(f)) {
    if (const auto name = f.declared_name()) {
      if (name->view() == "kilogram") {
        push_constant(Value(1.0));
        return true;
      }
      if (name->view() == "gram") {
        push_constant(Value(0.001));
        return true;
      }
    }
  }

  // 4. A conversion to a reference unit.
  const auto conversion = lib.measurement_unit_conversion();
  if (!conversion || !lib.unit_conversion_factor() || !lib.unit_conversion_reference()) return false;
  if (const Expression* value = f.feature_value_expression()) {
    enter_unit_conversion();
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, value);
    return true;
  }
  const auto found = member_feature(Value(ElementRef(f)), *conversion, false);
  if (!found || !found->is_element()) return false;
  const Element* element = found->get_element().get();
  if (!class_kinds::Feature.contains(element->type_id())) return false;
  const auto& c = static_cast<const Feature&>(*element);
  if (&c == conversion.get_ptr() || (c.children_list().size() == 0 && c.feature_value() == nullptr)) {
    push_constant(Value(1.0));
    return true;
  }
  if (const Expression* value = c.feature_value_expression()) {
    s.command_stack.emplace(std::in_place_type<command::PopSelf>);
    apply_unit_conversion();
    s.command_stack.emplace(std::in_place_type<command::EnterValueScope>);
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, value);
    return true;
  }
  push_result_slot(real_any);
  s.self_stack.emplace(std::in_place_index<1>, Value(ElementRef(c)));
  s.command_stack.emplace(std::in_place_type<command::PopSelf>);
  apply_unit_conversion();
  return true;
}

void Internal::enter_unit_conversion() {
  const auto conversion = s.stdlib->measurement_unit_conversion();
  if (!conversion) {
    report(DiagnosticSeverity::Error, "model-error", top_element(), "Standard library element '{}' is missing",
           "MeasurementReferences::MeasurementUnit::unitConversion");
    return;
  }
  s.command_stack.emplace(std::in_place_type<command::PopSelf>);
  apply_unit_conversion();
  s.command_stack.emplace(std::in_place_type<command::EnterValueScope>);
  s.command_stack.emplace(std::in_place_type<command::EvaluateIfElement>,
                          command::EvaluateIfElement{conversion.get_ptr(), 5, true, true});
}

void Internal::apply_unit_conversion() {
  const auto factor = s.stdlib->unit_conversion_factor();
  const auto reference = s.stdlib->unit_conversion_reference();
  if (!factor || !reference) {
    report(DiagnosticSeverity::Error, "model-error", top_element(), "Standard library element '{}' is missing",
           !factor ? "MeasurementReferences::UnitConversion::conversionFactor"
                   : "MeasurementReferences::UnitConversion::referenceUnit");
    return;
  }
  s.command_stack.emplace(std::in_place_type<command::BinaryOperator>, static_cast<std::uint8_t>(Operator::Multiply));
  s.command_stack.emplace(std::in_place_type<command::EvaluateIfElement>,
                          command::EvaluateIfElement{reference.get_ptr(), 1, false, false});
  s.command_stack.emplace(std::in_place_type<command::EvaluateIfElement>,
                          command::EvaluateIfElement{factor.get_ptr(), 2, false, false});
}

}  // namespace vorlan::sysml::vm::detail
