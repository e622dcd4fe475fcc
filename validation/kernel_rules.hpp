// The KerML kernel rules on classifiers, associations, connectors and
// behaviours; on the memberships through which behaviours, functions and
// expressions own parameters, results and return parameters; on invocation,
// instantiation and constructor expressions; on flows and feature values.
//
// - Kind sets are closed over the class tree (a mixin counts as a base),
//   and each is checked against its size at compile time: a table change
//   that moves a kind in or out fails the build here, not a model.
// - Checks read the model only. Models read from other formats or made by
//   programs may hold elements of unexpected classes where the text allows
//   one: such members and relationships are passed over, never cast blind.
// - Scratch lists live on the stack with inline room (16 or 32 entries); a
//   clean element allocates nothing.
// - Walks over redefinitions and heritage are loops over explicit lists,
//   never recursion: a chain of any length costs no stack.
#pragma once

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.model/node_ref.hpp"
#include "validation/context.hpp"

namespace vorlan::sysml {

namespace kernel_kinds {

using K = Types;

/// `DataType`, `AttributeDefinition` and what derives from them.
inline constexpr KindSet data_type = class_kinds::DataType | class_kinds::AttributeDefinition;
/// The classes with the association mixin.
inline constexpr KindSet association = class_kinds::AssociationMixin;
/// `Class`, `OccurrenceDefinition`, `AssociationStructure` and what derives
/// from them (no `Interaction`: its class is no class).
inline constexpr KindSet class_ =
    class_kinds::Class | class_kinds::OccurrenceDefinition | class_kinds::AssociationStructure;
inline constexpr KindSet class_or_association = class_ | class_kinds::Association;
inline constexpr KindSet data_type_or_association = data_type | association;
inline constexpr KindSet structure = class_kinds::Structure | class_kinds::AssociationStructure |
                                     class_kinds::ItemDefinition | class_kinds::PortDefinition;
/// Roots `Behavior`, `Interaction`, `ConstraintDefinition`, `ActionDefinition`.
inline constexpr KindSet behavior = class_kinds::BehaviorMixin;
/// `Behavior`, `ActionDefinition` and what derives from them but flow
/// definitions.
inline constexpr KindSet behavior_definition =
    (class_kinds::Behavior | class_kinds::ActionDefinition) - KindSet{K::FlowDefinition};
/// `Connector`, `ConnectorAsUsage` and what derives from them.
inline constexpr KindSet connector = class_kinds::ConnectorMixin;
inline constexpr KindSet concrete_connector = connector & kind_sets::concrete;
inline constexpr KindSet association_or_connector = association | connector;
inline constexpr KindSet behavior_or_step =
    class_kinds::Behavior | class_kinds::Step | class_kinds::BehaviorMixin | class_kinds::StepMixin;
inline constexpr KindSet function_or_expression = class_kinds::ResultExpressionMixin;
/// `Expression`, `CalculationUsage`, `ConstraintUsage` and what derives
/// from them.
inline constexpr KindSet expression =
    class_kinds::Expression | class_kinds::CalculationUsage | class_kinds::ConstraintUsage;
/// `Function`, `CalculationDefinition`, `ConstraintDefinition` and what
/// derives from them.
inline constexpr KindSet function =
    class_kinds::Function | class_kinds::CalculationDefinition | class_kinds::ConstraintDefinition;
/// `ParameterMembership` and its specialisations but return parameters.
inline constexpr KindSet parameter_membership =
    class_kinds::ParameterMembership - KindSet{K::ReturnParameterMembership};
inline constexpr KindSet feature_membership = class_kinds::FeatureMembership;
inline constexpr KindSet instantiation =
    class_kinds::InstantiationExpression - class_kinds::OperatorExpression - class_kinds::TriggerInvocationExpression;
inline constexpr KindSet flow_owner{K::Flow, K::SuccessionFlow, K::FlowUsage, K::SuccessionFlowUsage};

static_assert(data_type.count() == 3);
static_assert(association.count() == 7);
static_assert(class_.count() == 30 && !class_.contains(K::Interaction));
static_assert(class_or_association.count() == 32);
static_assert(data_type_or_association.count() == 10);
static_assert(structure.count() == 13 && !structure.contains(K::FlowDefinition));
static_assert(behavior.count() == 16);
static_assert(behavior_definition.count() == 10);
static_assert(connector.count() == 13 && concrete_connector.count() == 12);
static_assert(association_or_connector.count() == 20);
static_assert(behavior_or_step.count() == 72);
static_assert(function_or_expression.count() == 44);
static_assert(expression.count() == 33 && (expression & kind_sets::concrete).count() == 31);
static_assert(function.count() == 11);
static_assert((expression | function) == function_or_expression);
static_assert(parameter_membership.count() == 4);
static_assert(feature_membership.count() == 15);
static_assert(instantiation.count() == 3);

}  // namespace kernel_kinds

// -- Classifiers, associations, connectors, behaviours -------------------------------

/// A data type specializes no class and no association.
struct DataTypeSpecialization {
  static constexpr KindSet kinds = kernel_kinds::data_type;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A class specializes no data type, nor an association unless it is one.
struct ClassSpecialization {
  static constexpr KindSet kinds = kernel_kinds::class_;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A structure specializes no behaviour.
struct StructureSpecialization {
  static constexpr KindSet kinds = kernel_kinds::structure;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// An association with more than two ends does not specialize
/// `Links::BinaryLink`.
struct AssociationBinarySpecialization {
  static constexpr KindSet kinds = kernel_kinds::association;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// Every owned end of an association has exactly one (most specific) type.
struct AssociationEndTypes {
  static constexpr KindSet kinds = kernel_kinds::association;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A concrete association has two related types, of its own or inherited.
struct AssociationRelatedTypes {
  static constexpr KindSet kinds = kernel_kinds::association;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A binding connector has exactly two ends.
struct BindingConnectorIsBinary {
  static constexpr KindSet kinds{Types::BindingConnector, Types::BindingConnectorAsUsage};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A connector with more than two ends does not specialize
/// `Links::BinaryLink`.
struct ConnectorBinarySpecialization {
  static constexpr KindSet kinds = kernel_kinds::connector;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A concrete connector relates two features, of its own or inherited.
struct ConnectorRelatedFeatures {
  static constexpr KindSet kinds = kernel_kinds::connector;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A behaviour specializes no structure.
struct BehaviorSpecialization {
  static constexpr KindSet kinds = kernel_kinds::behavior_definition;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

// -- Parameter, result and return memberships ----------------------------------------

/// A parameter is owned by a behaviour, a step, or the result of a
/// constructor expression.
struct ParameterMembershipOwningType {
  static constexpr KindSet kinds = kernel_kinds::parameter_membership;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> membership, ModelValidationContext context) const;
};

/// An expression owns or inherits at most one result expression.
struct ExpressionResultExpressionMembership {
  static constexpr KindSet kinds = kernel_kinds::expression;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// An expression owns at most one return parameter.
struct ExpressionReturnParameterMembership {
  static constexpr KindSet kinds = kernel_kinds::expression;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A function owns or inherits at most one result expression.
struct FunctionResultExpressionMembership {
  static constexpr KindSet kinds = kernel_kinds::function;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A function owns at most one return parameter.
struct FunctionReturnParameterMembership {
  static constexpr KindSet kinds = kernel_kinds::function;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A result expression is owned by a function or an expression.
struct ResultExpressionMembershipOwningType {
  static constexpr KindSet kinds{Types::ResultExpressionMembership};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> membership, ModelValidationContext context) const;
};

/// A return parameter is owned by a function or an expression.
struct ReturnParameterMembershipOwningType {
  static constexpr KindSet kinds{Types::ReturnParameterMembership};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> membership, ModelValidationContext context) const;
};

// -- Invocation, instantiation and constructor expressions ---------------------------

/// An invocation invokes a behaviour (or a feature typed by one), binds each
/// argument to one input parameter, no parameter twice, and owns only input
/// features and its result.
struct InvocationExpressionParameterRedefinition {
  static constexpr KindSet kinds{Types::InvocationExpression};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> expression, ModelValidationContext context) const;
};

/// An instantiation expression names its instantiated type.
struct InstantiationExpressionInstantiatedType {
  static constexpr KindSet kinds = kernel_kinds::instantiation;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> expression, ModelValidationContext context) const;
};

/// A constructor's arguments bind public features of the constructed type,
/// each once; the expression owns no feature but its result.
struct ConstructorExpressionParameterRedefinition {
  static constexpr KindSet kinds{Types::ConstructorExpression};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> expression, ModelValidationContext context) const;
};

// -- Flows and feature values --------------------------------------------------------

/// A flow owns at most one payload feature.
struct FlowPayloadFeature {
  static constexpr KindSet kinds = class_kinds::Flow;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> flow, ModelValidationContext context) const;
};

/// A flow end has exactly one nested feature.
struct FlowEndNestedFeature {
  static constexpr KindSet kinds{Types::FlowEnd};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> end, ModelValidationContext context) const;
};

/// A flow end is owned by a flow.
struct FlowEndOwningType {
  static constexpr KindSet kinds{Types::FlowEnd};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> end, ModelValidationContext context) const;
};

/// A feature value does not override a bound value of a redefined feature;
/// an initial value needs a variable feature.
struct FeatureValueOverriding {
  static constexpr KindSet kinds{Types::FeatureValue};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> value, ModelValidationContext context) const;
};

}  // namespace vorlan::sysml
