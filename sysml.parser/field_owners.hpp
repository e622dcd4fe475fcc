// Which element kinds own each builder field: the first test of every field
// handler. A child in a field its element's kind does not own is reported
// ("I don't know how to parse field '{}' for `{}`") and builds nothing.
// "Kinds of C" below means C and every kind whose class derives from C.
#pragma once

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.parser/builder_fields.hpp"

namespace vorlan::sysml {

namespace field_owner_sets {
/// The 13 relationships with a source and a target end of their own.
inline constexpr KindSet type_relationships = class_kinds::TypeRelationship;
/// The relationships whose "target" field was built with the relationship:
/// memberships, imports, exposes and the four declaration relationships.
inline constexpr KindSet built_targets = class_kinds::Membership | class_kinds::Import | class_kinds::FeatureChaining |
                                         class_kinds::Intersecting | class_kinds::Unioning |
                                         class_kinds::Differencing;
/// The occurrences, among them the connections and flows that are
/// occurrences through their mixin.
inline constexpr KindSet occurrence_usages = class_kinds::OccurrenceUsage | class_kinds::OccurrenceUsageMixin;
/// The owners of a result expression.
inline constexpr KindSet result_expression_owners =
    class_kinds::Expression | class_kinds::Function | class_kinds::CalculationUsage | class_kinds::ConstraintUsage |
    class_kinds::CalculationDefinition | class_kinds::ConstraintDefinition;
}  // namespace field_owner_sets

/// The element kinds that own `field`.
[[nodiscard]] constexpr KindSet field_owner_kinds(BuilderField field) noexcept {
  using F = BuilderField;
  namespace ck = class_kinds;
  switch (field) {
    case F::about: return KindSet{Types::Comment, Types::Documentation, Types::MetadataFeature, Types::MetadataUsage};
    case F::body: return KindSet{Types::Comment, Types::Documentation, Types::TextualRepresentation};
    case F::body_action: return ck::LoopActionUsage;
    case F::bounds_expression: return KindSet{Types::MultiplicityRange};
    // The "children" builders answer the kinds without a body themselves.
    case F::children: return KindSet::all();
    case F::client: return KindSet{Types::Dependency};
    case F::cross_feature: return ck::Feature;
    case F::declared_name: return KindSet::all();
    case F::declared_short_name: return KindSet::all();
    case F::direction: return ck::Feature;
    case F::effect_action: return KindSet{Types::TransitionUsage};
    case F::else_action: return KindSet{Types::IfActionUsage};
    case F::ends: return ck::ConnectorAsUsage | ck::Connector;
    case F::feature_value: return ck::Feature;
    case F::guard_expression: return KindSet{Types::TransitionUsage};
    case F::heritage: return ck::Type;
    case F::if_argument: return KindSet{Types::IfActionUsage};
    case F::imports_all: return ck::Import;
    case F::is_abstract: return ck::Type;
    case F::is_composite: return ck::Feature;
    case F::is_constant: return ck::Feature;
    case F::is_default: return KindSet{Types::FeatureValue};
    case F::is_derived: return ck::Feature;
    case F::is_end: return ck::Feature;
    case F::is_individual: return field_owner_sets::occurrence_usages | ck::OccurrenceDefinition;
    case F::is_initial: return KindSet{Types::FeatureValue};
    case F::is_initial_node: return ck::Membership;
    case F::is_negated: return KindSet{Types::Invariant, Types::AssertConstraintUsage, Types::SatisfyRequirementUsage};
    case F::is_nonunique: return ck::Feature;
    case F::is_ordered: return ck::Feature;
    case F::is_parallel: return KindSet{Types::StateUsage, Types::StateDefinition, Types::ExhibitStateUsage};
    case F::is_portion: return ck::Feature;
    case F::is_recursive: return ck::Import;
    case F::is_reference: return ck::Usage;
    case F::is_standard: return KindSet{Types::LibraryPackage};
    case F::is_sufficient: return ck::Type;
    case F::is_variable: return ck::Feature;
    case F::is_variation: return ck::Usage | ck::Definition;
    case F::kind:
      return KindSet{Types::RequirementConstraintMembership, Types::RequirementVerificationMembership,
                     Types::FramedConcernMembership,         Types::StateSubactionMembership,
                     Types::TransitionFeatureMembership,     Types::TriggerInvocationExpression};
    case F::language: return KindSet{Types::TextualRepresentation};
    case F::locale: return KindSet{Types::Comment, Types::Documentation};
    case F::loop_variable: return KindSet{Types::ForLoopActionUsage};
    case F::messages: return KindSet{Types::FlowUsage, Types::SuccessionFlowUsage};
    case F::multiplicity: return ck::Type;
    case F::operator_:
      return KindSet{Types::OperatorExpression, Types::SelectExpression, Types::CollectExpression,
                     Types::FeatureChainExpression, Types::IndexExpression};
    case F::payload: return KindSet{Types::AcceptActionUsage, Types::SendActionUsage};
    case F::payload_feature:
      return KindSet{Types::Flow, Types::SuccessionFlow, Types::FlowUsage, Types::SuccessionFlowUsage};
    case F::portion_kind: return field_owner_sets::occurrence_usages;
    case F::prefixes: return KindSet{Types::Dependency} | ck::Namespace;
    case F::receiver: return KindSet{Types::AcceptActionUsage, Types::SendActionUsage};
    case F::referenced_element: return KindSet{Types::MetadataAccessExpression};
    case F::referent: return KindSet{Types::AssignmentActionUsage, Types::FeatureReferenceExpression};
    case F::result_expression: return field_owner_sets::result_expression_owners;
    case F::satisfaction_subject: return KindSet{Types::SatisfyRequirementUsage};
    case F::sender: return KindSet{Types::SendActionUsage};
    case F::seq: return KindSet{Types::ForLoopActionUsage};
    case F::source: return KindSet{Types::Annotation, Types::TransitionUsage} | field_owner_sets::type_relationships;
    case F::succession: return KindSet{Types::TransitionUsage};
    case F::supplier: return KindSet{Types::Dependency};
    case F::target:
      return KindSet{Types::Annotation, Types::AssignmentActionUsage} | field_owner_sets::built_targets |
             field_owner_sets::type_relationships;
    case F::terminated_occurrence: return KindSet{Types::TerminateActionUsage};
    case F::then_action: return KindSet{Types::IfActionUsage};
    case F::trigger_action: return KindSet{Types::TransitionUsage};
    case F::type_relationships: return ck::Type;
    case F::until_argument: return KindSet{Types::WhileLoopActionUsage};
    case F::value:
      return KindSet{Types::LiteralString, Types::LiteralRational, Types::LiteralInteger, Types::LiteralBoolean,
                     Types::AssignmentActionUsage};
    case F::visibility: return ck::Relationship;
    case F::while_argument: return KindSet{Types::WhileLoopActionUsage};
  }
  return {};
}

}  // namespace vorlan::sysml
