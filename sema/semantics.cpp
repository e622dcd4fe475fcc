// The semantic rules of a resolved element, in their fixed order: the
// implicit supertypes of every type that is not conjugated (a conjugated
// type takes its features from the type it conjugates, so it specialises
// nothing implicitly), the implied redefinitions of its ends, parameters,
// result, objective, state actions, transition features and payload, then
// the implicit names of unnamed features.
#include "sema/implicit_supertypes.hpp"
#include "sema/implied_redefinitions.hpp"
#include "sema/naming.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

void apply_semantics(Element& element, const RuleContext& context) {
  if (!class_kinds::Type.contains(element.type_id())) return;
  auto& type = static_cast<Type&>(element);
  if (!type.is_conjugated()) {
    const GeneralTypes list = general_types_of(type);
    add_implicit_supertypes(type, list, context);
  }
  implied_redefinitions(type);
  switch (type.type_id()) {
    case Types::StateUsage: case Types::StateDefinition: case Types::ExhibitStateUsage:
      redefine_state_subactions(type);
      break;
    case Types::TransitionUsage:
      redefine_transition_features(type);
      break;
    case Types::Flow: case Types::SuccessionFlow: case Types::FlowUsage: case Types::SuccessionFlowUsage:
      redefine_payload(type);
      break;
    default:
      break;
  }
  if (class_kinds::Feature.contains(element.type_id())) assign_implicit_names(static_cast<Feature&>(element));
}

}  // namespace vorlan::sysml::sema
