// The semantic rules of a resolved element, one fixed sequence whose steps
// differ by kind: first steps of invocations and constructors, the implicit
// supertypes of every type that is not conjugated (a conjugated type takes
// its features from the type it conjugates, so it specialises nothing
// implicitly), the implied redefinitions (ends, parameters, result and
// objective; instantiation and constructor arguments, classification
// operands, payloads, state actions, transition features), the implicit
// name of an unnamed feature, then the closing steps: featurings and, for
// usages, the variability.
//
// Which kinds run which recipe is the `semantics_*` kind sets of the
// metaclass table: 117 kinds have rules, the other 58 (abstract kinds,
// relationships but Redefinition, plain namespaces, annotating elements)
// pass through unchanged.
#include "basic_parser/cst_node.hpp"
#include "sema/evaluator_rules.hpp"
#include "sema/featurings.hpp"
#include "sema/feature_semantics.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/implied_ends.hpp"
#include "sema/implied_redefinitions.hpp"
#include "sema/naming.hpp"
#include "sema/linker.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated/rule_kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml::sema {

namespace {

namespace ks = kind_sets;

constexpr KindSet with_rules = ks::semantics_definition | ks::semantics_state_definition | ks::semantics_feature |
                               ks::semantics_multiplicity | ks::semantics_connector | ks::semantics_flow |
                               ks::semantics_expression | ks::semantics_invocation | ks::semantics_trigger_invocation |
                               ks::semantics_operator | ks::semantics_constructor | ks::semantics_usage |
                               ks::semantics_flow_usage | ks::semantics_state_usage | ks::semantics_transition_usage |
                               ks::semantics_redefinition;
// The recipes split the kinds: no kind runs two of them.
static_assert(ks::semantics_definition.count() + ks::semantics_state_definition.count() +
                  ks::semantics_feature.count() + ks::semantics_multiplicity.count() +
                  ks::semantics_connector.count() + ks::semantics_flow.count() + ks::semantics_expression.count() +
                  ks::semantics_invocation.count() + ks::semantics_trigger_invocation.count() +
                  ks::semantics_operator.count() + ks::semantics_constructor.count() + ks::semantics_usage.count() +
                  ks::semantics_flow_usage.count() + ks::semantics_state_usage.count() +
                  ks::semantics_transition_usage.count() + ks::semantics_redefinition.count() ==
              with_rules.count());
static_assert(with_rules.count() == 117);
static_assert(with_rules.complement().count() == 58);
// Every kind with rules is concrete, every type kind with an element has
// rules, and every Feature kind among them names itself (step 5).
static_assert((with_rules & ks::abstract).count() == 0);
static_assert(((class_kinds::Type & ks::concrete) - with_rules).count() == 0);
static_assert((with_rules & class_kinds::Feature).count() == 78);

/// The redefinition step of a recipe (step 4).
enum class Redefinitions : std::uint8_t { general, instantiation, constructor };

/// Steps 2 and 3: the supertypes.
void supertypes(Type& type, const RuleContext& context) {
  // Supertypes requested by semantic metadata join here, before the
  // implicit ones (nothing without an evaluator).
  add_supertypes_from_semantic_metadata(type, context);
  if (type.is_conjugated()) return;
  const GeneralTypes list = general_types_of(type);
  add_implicit_supertypes(type, list, context);
}

void redefinitions(Type& type, Redefinitions step) {
  switch (step) {
    case Redefinitions::general:
      implied_redefinitions(type);
      break;
    case Redefinitions::instantiation:
      instantiation_redefinitions(type);
      break;
    case Redefinitions::constructor:
      constructor_redefinitions(type);
      break;
  }
}

/// Invocation typing: the expression is typed by (or subsets) the type it
/// invokes, so the invoked type's parameters are among its general types.
void invocation_typing(Type& expression) {
  const Type* invoked = static_cast<const InstantiationExpression&>(expression).instantiated_type();
  if (invoked == nullptr || is_placeholder(*invoked)) return;
  auto& target = const_cast<Type&>(*invoked);
  const RelatedResult added = class_kinds::Feature.contains(invoked->type_id())
                                  ? emplace_subsetting(expression.heritage_mut(), target)
                                  : emplace_feature_typing(expression.heritage_mut(), target);
  finish_implied(static_cast<Relationship&>(*added.relationship), true);
}

bool is_state_kind(Types kind) noexcept {
  return kind == Types::StateDefinition || kind == Types::StateUsage || kind == Types::ExhibitStateUsage;
}

/// Redefinitions built outside the parser (by a transformation or the JSON
/// reader) are registered here; the parser's and analysis's own are
/// registered where they are made.
void redefinition_rule(Relationship& redefinition) {
  if (redefinition.is_implied() || cst_node(redefinition).has_value()) return;
  register_redefinition(redefinition);
}

}  // namespace

void finish_usage(Feature& usage) {
  switch (usage.type_id()) {
    case Types::ConnectionUsage: case Types::InterfaceUsage: case Types::FlowUsage: case Types::AllocationUsage:
    case Types::BindingConnectorAsUsage: case Types::SuccessionFlowUsage:
      connector_featuring(usage);
      break;
    case Types::SuccessionAsUsage:
      transition_succession_featuring(usage);
      break;
    default:
      variant_featuring(usage);
      break;
  }
  if (class_kinds::Usage.contains(usage.type_id())) {
    // An initial value (`:=`) is one the usage may change later: the usage
    // is variable whatever its owner.
    const FeatureValue* value = usage.feature_value_member().membership();
    const bool initial = value != nullptr && value->is_initial();
    static_cast<Usage&>(usage).set_may_time_vary(initial || implied_variability(usage));
  }
}

void apply_semantics(Element& element, const RuleContext& context) {
  const Types kind = element.type_id();
  if (!with_rules.contains(kind)) return;
  if (kind == Types::Redefinition) {
    redefinition_rule(static_cast<Relationship&>(element));
    return;
  }
  auto& type = static_cast<Type&>(element);

  // 1. First steps.
  if (ks::semantics_invocation.contains(kind)) invocation_typing(type);
  if (ks::semantics_constructor.contains(kind)) constructor_step(type);

  // 2, 3. Supertypes.
  supertypes(type, context);

  // 4. Implied redefinitions, then the kind's own.
  Redefinitions step = Redefinitions::general;
  if (ks::semantics_invocation.contains(kind) || ks::semantics_trigger_invocation.contains(kind) ||
      ks::semantics_operator.contains(kind)) {
    step = Redefinitions::instantiation;
  } else if (ks::semantics_constructor.contains(kind)) {
    step = Redefinitions::constructor;
  }
  redefinitions(type, step);
  if (ks::semantics_operator.contains(kind)) redefine_classification_operand(type);
  if (is_state_kind(kind)) redefine_state_subactions(type);
  if (kind == Types::TransitionUsage) redefine_transition_features(type);
  if (ks::semantics_flow.contains(kind) || ks::semantics_flow_usage.contains(kind)) redefine_payload(type);

  // 5. The implicit name.
  if (!class_kinds::Feature.contains(kind)) return;
  auto& feature = static_cast<Feature&>(type);
  assign_implicit_names(feature);

  // 6. Closing steps; the ends of flows first, before the flow's featuring.
  if (ks::semantics_flow.contains(kind) || ks::semantics_flow_usage.contains(kind)) flow_end_step(type, context);
  if (ks::semantics_multiplicity.contains(kind)) {
    multiplicity_featuring(feature);
  } else if (ks::semantics_connector.contains(kind) || ks::semantics_flow.contains(kind)) {
    connector_featuring(feature);
  } else if (ks::semantics_expression.contains(kind) || ks::semantics_invocation.contains(kind) ||
             ks::semantics_trigger_invocation.contains(kind) || ks::semantics_operator.contains(kind) ||
             ks::semantics_constructor.contains(kind)) {
    expression_featuring(feature);
  } else if (ks::semantics_usage.contains(kind) || ks::semantics_flow_usage.contains(kind) ||
             ks::semantics_state_usage.contains(kind) || ks::semantics_transition_usage.contains(kind)) {
    finish_usage(feature);
  }
}

}  // namespace vorlan::sysml::sema
