// Invariants, assertions and requirements evaluate to a bool. A requirement
// is "all assumed constraints imply all required constraints", gathered from
// the requirement and its requirement-like supertypes and compiled with the
// requirement as self; a constraint that one of the gathered ones redefines
// is dropped. Negation (`not`, `assert not`, `not satisfy`) runs after the
// body.
#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "sysml.interpreter/compiler_detail.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml::vm::detail {

namespace {

constexpr TypeDescriptor bool_one{TypeKind::Bool, Multiplicity::One};

using ElementList = boost::container::small_vector<const Element*, 16>;

struct RequirementConstraints {
  ElementList assumed;
  ElementList required;
  ElementList redefined;
};

bool is_constraint_membership(Types kind) {
  return kind == Types::RequirementConstraintMembership || kind == Types::RequirementVerificationMembership ||
         kind == Types::FramedConcernMembership;
}

bool is_constraint_member(Types kind) {
  switch (kind) {
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage: return true;
    default: return false;
  }
}

bool is_nested_requirement(Types kind) {
  return kind == Types::RequirementUsage || kind == Types::ConcernUsage || kind == Types::ViewpointUsage ||
         kind == Types::SatisfyRequirementUsage;
}

bool is_requirement_like(Types kind) {
  switch (kind) {
    case Types::RequirementUsage:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::SatisfyRequirementUsage: return true;
    default: return false;
  }
}

bool in_library(const Element& element) {
  return element.generated_document().document_tier() == DocumentTier::StandardLibrary;
}

void gather(const Type& type, RequirementConstraints& out) {
  const GenericRelatedElements& rows = type.children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Element* member = rows.elements()[i];
    if (member == nullptr || !is_constraint_member(rows.element_kinds()[i])) continue;
    const Types relationship = rows.relationship_kinds()[i];
    if (is_constraint_membership(relationship)) {
      const auto* membership = static_cast<const RequirementConstraintMembership*>(rows.relationships()[i]);
      if (membership != nullptr && membership->kind() == RequirementConstraintKind::Assumption) {
        out.assumed.push_back(member);
      } else {
        out.required.push_back(member);
      }
    } else {
      // Nested requirements count as required constraints of the user's
      // own models only: the library's are declarations for every
      // requirement, not checks of this one.
      const auto& feature = static_cast<const Feature&>(*member);
      if (!is_nested_requirement(member->type_id()) || in_library(*member) || !feature.is_composite()) continue;
      out.required.push_back(member);
    }
    const GenericRelatedElements& heritage = static_cast<const Feature&>(*member).heritage_list();
    for (std::size_t k = 0; k < heritage.size(); ++k) {
      if (heritage.relationship_kinds()[k] != Types::Redefinition) continue;
      const Element* redefined = heritage.elements()[k];
      if (redefined == nullptr || !class_kinds::Feature.contains(redefined->type_id())) continue;
      out.redefined.push_back(&static_cast<const Feature*>(redefined)->feature_target());
    }
  }
}

}  // namespace

void Internal::negation_prefix(const Element& element) {
  if (!InvariantMixin::is_negated(element)) return;
  push_result_slot(bool_one);
  s.command_stack.emplace(std::in_place_type<command::UnaryOperator>, static_cast<std::uint8_t>(Operator::Not));
}

void Internal::compile_invariant(const Element& element) {
  negation_prefix(element);
  compile_function_result(element, element);
}

void Internal::compile_assert_constraint(const Element& element) {
  negation_prefix(element);
  compile_function_result(element, element);
}

void Internal::compile_satisfy_requirement(const Element& element) {
  negation_prefix(element);
  compile_requirement(element);
}

void Internal::compile_requirement(const Element& element) {
  const auto& requirement = static_cast<const Type&>(element);
  RequirementConstraints constraints;
  gather(requirement, constraints);
  Type::HeritageStream stream(requirement, Type::HeritageStream::all_options);
  while (const auto* entry = stream.next()) {
    if (entry->target == nullptr) continue;
    if (!is_requirement_like(entry->target_kind)) stream.pop();
    gather(*entry->target, constraints);
  }
  const auto redefined = [&](const Element* e) { return std::ranges::find(constraints.redefined, e) != constraints.redefined.end(); };
  for (ElementList* list : {&constraints.assumed, &constraints.required}) {
    list->erase(std::remove_if(list->begin(), list->end(), redefined), list->end());
  }
  if (constraints.required.empty()) {
    push_constant(Value(true));
    return;
  }
  s.command_stack.emplace(std::in_place_type<command::PopSelf>);
  s.self_stack.emplace(std::in_place_index<2>, Value(ElementRef(element)));
  if (constraints.assumed.empty()) {
    compile_conjunction(constraints.required);
    return;
  }
  const auto end_index = static_cast<std::uint32_t>(s.command_stack.size());
  const auto slot_index = static_cast<std::uint32_t>(s.operand_stack.size());
  push_result_slot(bool_one);
  s.command_stack.emplace(std::in_place_type<command::LogicalResult<logic_implies>>,
                          command::LogicalResult<logic_implies>{nullptr, 0, 0, 0});
  compile_conjunction(constraints.required);
  s.command_stack.emplace(std::in_place_type<command::LogicalOperand<logic_implies>>,
                          command::LogicalOperand<logic_implies>{nullptr, end_index, slot_index});
  compile_conjunction(constraints.assumed);
}

void Internal::compile_conjunction(std::span<const Element* const> elements) {
  VORLAN_PRECONDITION(!elements.empty());
  if (elements.size() == 1) {
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, elements.front());
    return;
  }
  const auto end_index = static_cast<std::uint32_t>(s.command_stack.size());
  const auto slot_index = static_cast<std::uint32_t>(s.operand_stack.size());
  push_result_slot(bool_one);
  s.command_stack.emplace(std::in_place_type<command::LogicalResult<logic_and>>,
                          command::LogicalResult<logic_and>{elements.back(), 0, 0, 0});
  s.command_stack.emplace(std::in_place_type<command::CompileExpression>, elements.back());
  for (std::size_t i = elements.size() - 1; i-- > 0;) {
    s.command_stack.emplace(std::in_place_type<command::LogicalOperand<logic_and>>,
                            command::LogicalOperand<logic_and>{elements[i], end_index, slot_index});
    s.command_stack.emplace(std::in_place_type<command::CompileExpression>, elements[i]);
  }
}

}  // namespace vorlan::sysml::vm::detail
