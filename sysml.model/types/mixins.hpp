// Mixin classes: what a metaclass inherits from a second generalisation of
// the KerML and SysML metamodels (a ConnectorAsUsage is a Usage that also
// behaves as a Connector: its class derives from Usage and ConnectorMixin).
//
// Invariants:
// - A mixin has no virtual operation and is never a primary base: the
//   Element part of every element object stays at offset 0, and a mixin
//   part lies at an offset that differs from class to class.
// - Converting between an element and one of its mixin parts goes through
//   the element's kind (`mixin_cast`, `element_of` in class_info.hpp), and
//   only after a kind-set test showed that the class has the mixin.
// - No class reaches one mixin twice (the generator refuses such a table),
//   so every conversion is unambiguous.
//
// The operations of the mixins come with the classes that use them. Data a
// mixin holds is reset and visited by the classes that have the mixin. The table
// (sysml.model/metaclasses.toml, [[mixin]]) lists them with their bases; the
// classes here must follow it (sysml.model/generated/class_checks.cpp).
#pragma once

#include "sysml.model/containers.hpp"

namespace vorlan::sysml {

// Mixins that other mixins derive from come first.

/// Named by Behavior, Interaction, ConstraintDefinition.
class BehaviorMixin {};
/// Named by Step, Flow, ConstraintUsage.
class StepMixin {};
/// Named by AnnotatingElement. Holds the about list: the Annotation
/// relationships the annotating element owns, with the annotated elements.
class AnnotatingElementMixin {
 public:
  [[nodiscard]] const GenericRelatedElements& about_list() const noexcept { return about_; }
  [[nodiscard]] GenericRelatedElements& about_list_mut() noexcept { return about_; }

 private:
  GenericRelatedElements about_;
};
/// Named by Invariant.
class InvariantMixin {};
/// Through CaseMixin and RequirementMixin only.
class ParticipantsMixin {};
/// Named by Expression, CalculationUsage, ConstraintUsage.
class ResultExpressionMixin {};
/// Named by EventOccurrenceUsage.
class EventOccurrenceUsageMixin {};

/// Named by ActionDefinition.
class ActionDefinitionMixin : public BehaviorMixin {};
/// Named by ActionUsage, FlowUsage.
class ActionUsageMixin : public StepMixin {};
/// Named by AssertConstraintUsage, SatisfyRequirementUsage.
class AssertConstraintUsageMixin : public InvariantMixin {};
/// Named by Association, ConnectionDefinition, FlowDefinition.
class AssociationMixin {};
/// Named by BooleanExpression, ConstraintUsage.
class BooleanExpressionMixin {};
/// Named by CaseUsage, CaseDefinition.
class CaseMixin : public ParticipantsMixin {};
/// Named by Connector, ConnectorAsUsage.
class ConnectorMixin {};
/// Named by Expression, CalculationUsage, ConstraintUsage.
class ExpressionMixin {};
/// Named by Flow, FlowUsage.
class FlowMixin {};
/// Named by Function, ConstraintDefinition, CalculationDefinition.
class FunctionMixin : public ResultExpressionMixin {};
/// Named by OperatorExpression, TriggerInvocationExpression.
class InstantiationMixin {};
/// Named by ItemUsage, ConnectionUsage.
class ItemUsageMixin {};
/// Named by MetadataFeature, MetadataUsage.
class MetadataFeatureMixin : public AnnotatingElementMixin {};
/// Named by OccurrenceUsage, ConnectionUsage, FlowUsage.
class OccurrenceUsageMixin {};
/// Named by PartUsage, ConnectionUsage.
class PartUsageMixin {};
/// Named by PerformActionUsage, ExhibitStateUsage, IncludeUseCaseUsage.
class PerformActionUsageMixin : public EventOccurrenceUsageMixin {};
/// Named by RequirementUsage, RequirementDefinition.
class RequirementMixin : public ParticipantsMixin {};
/// Named by StateUsage, StateDefinition.
class StateMixin {};
/// Named by Succession, SuccessionFlow, SuccessionFlowUsage, SuccessionAsUsage.
class SuccessionMixin {};
/// Named by ViewUsage, ViewDefinition.
class ViewMixin {};

}  // namespace vorlan::sysml
