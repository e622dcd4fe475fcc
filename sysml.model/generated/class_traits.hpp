// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated/kind_traits.hpp"
#include "sysml.model/generated/types.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml {

// Every class of the tree, declared; the headers that define them are
// listed in sysml.model/generated/classes.hpp.
class Element;
class Relationship;
class Dependency;
class Membership;
class OwningMembership;
class Namespace;
class Import;
class AnnotatingElement;
class Comment;
class Documentation;
class Annotation;
class TextualRepresentation;
class NamespaceImport;
class MembershipImport;
class Specialization;
class Subclassification;
class Type;
class FeatureMembership;
class Feature;
class Subsetting;
class Redefinition;
class FeatureTyping;
class TypeFeaturing;
class FeatureInverting;
class FeatureChaining;
class ReferenceSubsetting;
class Conjugation;
class Multiplicity;
class Intersecting;
class Unioning;
class Disjoining;
class Differencing;
class Classifier;
class EndFeatureMembership;
class Class;
class Structure;
class DataType;
class Package;
class LibraryPackage;
class Step;
class Expression;
class Behavior;
class Function;
class ElementFilterMembership;
class LiteralExpression;
class LiteralString;
class LiteralRational;
class FeatureReferenceExpression;
class LiteralInteger;
class InstantiationExpression;
class InvocationExpression;
class ConstructorExpression;
class OperatorExpression;
class SelectExpression;
class CollectExpression;
class LiteralBoolean;
class NullExpression;
class LiteralInfinity;
class FeatureChainExpression;
class MetadataAccessExpression;
class MetadataFeature;
class Metaclass;
class ParameterMembership;
class FeatureValue;
class Association;
class AssociationStructure;
class BooleanExpression;
class Predicate;
class ResultExpressionMembership;
class Invariant;
class ReturnParameterMembership;
class Connector;
class Flow;
class FlowEnd;
class PayloadFeature;
class Interaction;
class Succession;
class SuccessionFlow;
class BindingConnector;
class MultiplicityRange;
class Usage;
class ConnectorAsUsage;
class OccurrenceUsage;
class ItemUsage;
class PartUsage;
class ConnectionUsage;
class InterfaceUsage;
class VariantMembership;
class Definition;
class ReferenceUsage;
class AttributeUsage;
class EnumerationUsage;
class AttributeDefinition;
class EnumerationDefinition;
class OccurrenceDefinition;
class ItemDefinition;
class PartDefinition;
class PortUsage;
class PortDefinition;
class ConjugatedPortDefinition;
class PortConjugation;
class ActionUsage;
class FlowUsage;
class AllocationUsage;
class ConnectionDefinition;
class AllocationDefinition;
class StateUsage;
class TransitionUsage;
class AcceptActionUsage;
class CalculationUsage;
class ConstraintUsage;
class RequirementUsage;
class ConstraintDefinition;
class RequirementDefinition;
class ConcernUsage;
class ConcernDefinition;
class CaseUsage;
class ActionDefinition;
class CalculationDefinition;
class CaseDefinition;
class AnalysisCaseUsage;
class AnalysisCaseDefinition;
class VerificationCaseUsage;
class VerificationCaseDefinition;
class UseCaseUsage;
class UseCaseDefinition;
class ViewUsage;
class ViewDefinition;
class ViewpointUsage;
class ViewpointDefinition;
class RenderingUsage;
class RenderingDefinition;
class MetadataUsage;
class InterfaceDefinition;
class EventOccurrenceUsage;
class MetadataDefinition;
class BindingConnectorAsUsage;
class SuccessionFlowUsage;
class SuccessionAsUsage;
class FlowDefinition;
class RequirementConstraintMembership;
class RequirementVerificationMembership;
class FramedConcernMembership;
class SubjectMembership;
class ActorMembership;
class StakeholderMembership;
class AssertConstraintUsage;
class SatisfyRequirementUsage;
class ControlNode;
class JoinNode;
class ForkNode;
class MergeNode;
class LoopActionUsage;
class ForLoopActionUsage;
class TriggerInvocationExpression;
class AssignmentActionUsage;
class IfActionUsage;
class SendActionUsage;
class PerformActionUsage;
class DecisionNode;
class WhileLoopActionUsage;
class Expose;
class MembershipExpose;
class NamespaceExpose;
class ViewRenderingMembership;
class ConjugatedPortTyping;
class ObjectiveMembership;
class StateDefinition;
class StateSubactionMembership;
class ExhibitStateUsage;
class TransitionFeatureMembership;
class IncludeUseCaseUsage;
class TerminateActionUsage;
class IndexExpression;
class CrossSubsetting;
namespace detail {
class TypeRelationship;
class DeclarationRelationship;
}  // namespace detail
class ActionDefinitionMixin;
class ActionUsageMixin;
class AnnotatingElementMixin;
class AssertConstraintUsageMixin;
class AssociationMixin;
class BehaviorMixin;
class BooleanExpressionMixin;
class CaseMixin;
class ConnectorMixin;
class EventOccurrenceUsageMixin;
class ExpressionMixin;
class FlowMixin;
class FunctionMixin;
class InstantiationMixin;
class InvariantMixin;
class ItemUsageMixin;
class MetadataFeatureMixin;
class OccurrenceUsageMixin;
class PartUsageMixin;
class ParticipantsMixin;
class PerformActionUsageMixin;
class RequirementMixin;
class ResultExpressionMixin;
class StateMixin;
class StepMixin;
class SuccessionMixin;
class ViewMixin;

/// Where a class stands in the tree.
enum class ClassRole : std::uint8_t {
  /// A metaclass: the class of one kind.
  Metaclass,
  /// An internal class of vorlan::sysml::detail with no kind of its own.
  Detail,
  /// A mixin: shared operations of a second generalisation, never a
  /// primary base.
  Mixin,
};

/// What the metaclass table says about a class, by C++ type: `role`, `name`,
/// `kinds` (its class kind set: the kinds whose class is it or derives from
/// it), `base` (the primary base, or the base mixin; void for none), and
/// `kind` (metaclasses) or `mixin` (mixins). Only declarations are needed,
/// so kind tests compile without the class definitions.
template <typename T>
struct ClassTraits;

template <>
struct ClassTraits<Element> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Element";
  static constexpr Types kind = Types::Element;
  static constexpr const KindSet& kinds = class_kinds::Element;
  using base = void;
};
template <>
struct ClassTraits<Relationship> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Relationship";
  static constexpr Types kind = Types::Relationship;
  static constexpr const KindSet& kinds = class_kinds::Relationship;
  using base = Element;
};
template <>
struct ClassTraits<Dependency> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Dependency";
  static constexpr Types kind = Types::Dependency;
  static constexpr const KindSet& kinds = class_kinds::Dependency;
  using base = Relationship;
};
template <>
struct ClassTraits<Membership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Membership";
  static constexpr Types kind = Types::Membership;
  static constexpr const KindSet& kinds = class_kinds::Membership;
  using base = Relationship;
};
template <>
struct ClassTraits<OwningMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "OwningMembership";
  static constexpr Types kind = Types::OwningMembership;
  static constexpr const KindSet& kinds = class_kinds::OwningMembership;
  using base = Membership;
};
template <>
struct ClassTraits<Namespace> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Namespace";
  static constexpr Types kind = Types::Namespace;
  static constexpr const KindSet& kinds = class_kinds::Namespace;
  using base = Element;
};
template <>
struct ClassTraits<Import> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Import";
  static constexpr Types kind = Types::Import;
  static constexpr const KindSet& kinds = class_kinds::Import;
  using base = Relationship;
};
template <>
struct ClassTraits<AnnotatingElement> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AnnotatingElement";
  static constexpr Types kind = Types::AnnotatingElement;
  static constexpr const KindSet& kinds = class_kinds::AnnotatingElement;
  using base = Element;
};
template <>
struct ClassTraits<Comment> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Comment";
  static constexpr Types kind = Types::Comment;
  static constexpr const KindSet& kinds = class_kinds::Comment;
  using base = AnnotatingElement;
};
template <>
struct ClassTraits<Documentation> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Documentation";
  static constexpr Types kind = Types::Documentation;
  static constexpr const KindSet& kinds = class_kinds::Documentation;
  using base = Comment;
};
template <>
struct ClassTraits<Annotation> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Annotation";
  static constexpr Types kind = Types::Annotation;
  static constexpr const KindSet& kinds = class_kinds::Annotation;
  using base = Relationship;
};
template <>
struct ClassTraits<TextualRepresentation> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "TextualRepresentation";
  static constexpr Types kind = Types::TextualRepresentation;
  static constexpr const KindSet& kinds = class_kinds::TextualRepresentation;
  using base = AnnotatingElement;
};
template <>
struct ClassTraits<NamespaceImport> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "NamespaceImport";
  static constexpr Types kind = Types::NamespaceImport;
  static constexpr const KindSet& kinds = class_kinds::NamespaceImport;
  using base = Import;
};
template <>
struct ClassTraits<MembershipImport> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "MembershipImport";
  static constexpr Types kind = Types::MembershipImport;
  static constexpr const KindSet& kinds = class_kinds::MembershipImport;
  using base = Import;
};
template <>
struct ClassTraits<Specialization> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Specialization";
  static constexpr Types kind = Types::Specialization;
  static constexpr const KindSet& kinds = class_kinds::Specialization;
  using base = detail::TypeRelationship;
};
template <>
struct ClassTraits<Subclassification> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Subclassification";
  static constexpr Types kind = Types::Subclassification;
  static constexpr const KindSet& kinds = class_kinds::Subclassification;
  using base = Specialization;
};
template <>
struct ClassTraits<Type> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Type";
  static constexpr Types kind = Types::Type;
  static constexpr const KindSet& kinds = class_kinds::Type;
  using base = Namespace;
};
template <>
struct ClassTraits<FeatureMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FeatureMembership";
  static constexpr Types kind = Types::FeatureMembership;
  static constexpr const KindSet& kinds = class_kinds::FeatureMembership;
  using base = OwningMembership;
};
template <>
struct ClassTraits<Feature> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Feature";
  static constexpr Types kind = Types::Feature;
  static constexpr const KindSet& kinds = class_kinds::Feature;
  using base = Type;
};
template <>
struct ClassTraits<Subsetting> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Subsetting";
  static constexpr Types kind = Types::Subsetting;
  static constexpr const KindSet& kinds = class_kinds::Subsetting;
  using base = Specialization;
};
template <>
struct ClassTraits<Redefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Redefinition";
  static constexpr Types kind = Types::Redefinition;
  static constexpr const KindSet& kinds = class_kinds::Redefinition;
  using base = Subsetting;
};
template <>
struct ClassTraits<FeatureTyping> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FeatureTyping";
  static constexpr Types kind = Types::FeatureTyping;
  static constexpr const KindSet& kinds = class_kinds::FeatureTyping;
  using base = Specialization;
};
template <>
struct ClassTraits<TypeFeaturing> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "TypeFeaturing";
  static constexpr Types kind = Types::TypeFeaturing;
  static constexpr const KindSet& kinds = class_kinds::TypeFeaturing;
  using base = detail::TypeRelationship;
};
template <>
struct ClassTraits<FeatureInverting> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FeatureInverting";
  static constexpr Types kind = Types::FeatureInverting;
  static constexpr const KindSet& kinds = class_kinds::FeatureInverting;
  using base = detail::TypeRelationship;
};
template <>
struct ClassTraits<FeatureChaining> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FeatureChaining";
  static constexpr Types kind = Types::FeatureChaining;
  static constexpr const KindSet& kinds = class_kinds::FeatureChaining;
  using base = detail::DeclarationRelationship;
};
template <>
struct ClassTraits<ReferenceSubsetting> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ReferenceSubsetting";
  static constexpr Types kind = Types::ReferenceSubsetting;
  static constexpr const KindSet& kinds = class_kinds::ReferenceSubsetting;
  using base = Subsetting;
};
template <>
struct ClassTraits<Conjugation> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Conjugation";
  static constexpr Types kind = Types::Conjugation;
  static constexpr const KindSet& kinds = class_kinds::Conjugation;
  using base = detail::TypeRelationship;
};
template <>
struct ClassTraits<Multiplicity> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Multiplicity";
  static constexpr Types kind = Types::Multiplicity;
  static constexpr const KindSet& kinds = class_kinds::Multiplicity;
  using base = Feature;
};
template <>
struct ClassTraits<Intersecting> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Intersecting";
  static constexpr Types kind = Types::Intersecting;
  static constexpr const KindSet& kinds = class_kinds::Intersecting;
  using base = detail::DeclarationRelationship;
};
template <>
struct ClassTraits<Unioning> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Unioning";
  static constexpr Types kind = Types::Unioning;
  static constexpr const KindSet& kinds = class_kinds::Unioning;
  using base = detail::DeclarationRelationship;
};
template <>
struct ClassTraits<Disjoining> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Disjoining";
  static constexpr Types kind = Types::Disjoining;
  static constexpr const KindSet& kinds = class_kinds::Disjoining;
  using base = detail::TypeRelationship;
};
template <>
struct ClassTraits<Differencing> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Differencing";
  static constexpr Types kind = Types::Differencing;
  static constexpr const KindSet& kinds = class_kinds::Differencing;
  using base = detail::DeclarationRelationship;
};
template <>
struct ClassTraits<Classifier> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Classifier";
  static constexpr Types kind = Types::Classifier;
  static constexpr const KindSet& kinds = class_kinds::Classifier;
  using base = Type;
};
template <>
struct ClassTraits<EndFeatureMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "EndFeatureMembership";
  static constexpr Types kind = Types::EndFeatureMembership;
  static constexpr const KindSet& kinds = class_kinds::EndFeatureMembership;
  using base = FeatureMembership;
};
template <>
struct ClassTraits<Class> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Class";
  static constexpr Types kind = Types::Class;
  static constexpr const KindSet& kinds = class_kinds::Class;
  using base = Classifier;
};
template <>
struct ClassTraits<Structure> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Structure";
  static constexpr Types kind = Types::Structure;
  static constexpr const KindSet& kinds = class_kinds::Structure;
  using base = Class;
};
template <>
struct ClassTraits<DataType> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "DataType";
  static constexpr Types kind = Types::DataType;
  static constexpr const KindSet& kinds = class_kinds::DataType;
  using base = Classifier;
};
template <>
struct ClassTraits<Package> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Package";
  static constexpr Types kind = Types::Package;
  static constexpr const KindSet& kinds = class_kinds::Package;
  using base = Namespace;
};
template <>
struct ClassTraits<LibraryPackage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "LibraryPackage";
  static constexpr Types kind = Types::LibraryPackage;
  static constexpr const KindSet& kinds = class_kinds::LibraryPackage;
  using base = Package;
};
template <>
struct ClassTraits<Step> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Step";
  static constexpr Types kind = Types::Step;
  static constexpr const KindSet& kinds = class_kinds::Step;
  using base = Feature;
};
template <>
struct ClassTraits<Expression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Expression";
  static constexpr Types kind = Types::Expression;
  static constexpr const KindSet& kinds = class_kinds::Expression;
  using base = Step;
};
template <>
struct ClassTraits<Behavior> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Behavior";
  static constexpr Types kind = Types::Behavior;
  static constexpr const KindSet& kinds = class_kinds::Behavior;
  using base = Class;
};
template <>
struct ClassTraits<Function> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Function";
  static constexpr Types kind = Types::Function;
  static constexpr const KindSet& kinds = class_kinds::Function;
  using base = Behavior;
};
template <>
struct ClassTraits<ElementFilterMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ElementFilterMembership";
  static constexpr Types kind = Types::ElementFilterMembership;
  static constexpr const KindSet& kinds = class_kinds::ElementFilterMembership;
  using base = OwningMembership;
};
template <>
struct ClassTraits<LiteralExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "LiteralExpression";
  static constexpr Types kind = Types::LiteralExpression;
  static constexpr const KindSet& kinds = class_kinds::LiteralExpression;
  using base = Expression;
};
template <>
struct ClassTraits<LiteralString> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "LiteralString";
  static constexpr Types kind = Types::LiteralString;
  static constexpr const KindSet& kinds = class_kinds::LiteralString;
  using base = LiteralExpression;
};
template <>
struct ClassTraits<LiteralRational> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "LiteralRational";
  static constexpr Types kind = Types::LiteralRational;
  static constexpr const KindSet& kinds = class_kinds::LiteralRational;
  using base = LiteralExpression;
};
template <>
struct ClassTraits<FeatureReferenceExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FeatureReferenceExpression";
  static constexpr Types kind = Types::FeatureReferenceExpression;
  static constexpr const KindSet& kinds = class_kinds::FeatureReferenceExpression;
  using base = Expression;
};
template <>
struct ClassTraits<LiteralInteger> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "LiteralInteger";
  static constexpr Types kind = Types::LiteralInteger;
  static constexpr const KindSet& kinds = class_kinds::LiteralInteger;
  using base = LiteralExpression;
};
template <>
struct ClassTraits<InstantiationExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "InstantiationExpression";
  static constexpr Types kind = Types::InstantiationExpression;
  static constexpr const KindSet& kinds = class_kinds::InstantiationExpression;
  using base = Expression;
};
template <>
struct ClassTraits<InvocationExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "InvocationExpression";
  static constexpr Types kind = Types::InvocationExpression;
  static constexpr const KindSet& kinds = class_kinds::InvocationExpression;
  using base = InstantiationExpression;
};
template <>
struct ClassTraits<ConstructorExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConstructorExpression";
  static constexpr Types kind = Types::ConstructorExpression;
  static constexpr const KindSet& kinds = class_kinds::ConstructorExpression;
  using base = InstantiationExpression;
};
template <>
struct ClassTraits<OperatorExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "OperatorExpression";
  static constexpr Types kind = Types::OperatorExpression;
  static constexpr const KindSet& kinds = class_kinds::OperatorExpression;
  using base = InvocationExpression;
};
template <>
struct ClassTraits<SelectExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "SelectExpression";
  static constexpr Types kind = Types::SelectExpression;
  static constexpr const KindSet& kinds = class_kinds::SelectExpression;
  using base = OperatorExpression;
};
template <>
struct ClassTraits<CollectExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "CollectExpression";
  static constexpr Types kind = Types::CollectExpression;
  static constexpr const KindSet& kinds = class_kinds::CollectExpression;
  using base = OperatorExpression;
};
template <>
struct ClassTraits<LiteralBoolean> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "LiteralBoolean";
  static constexpr Types kind = Types::LiteralBoolean;
  static constexpr const KindSet& kinds = class_kinds::LiteralBoolean;
  using base = LiteralExpression;
};
template <>
struct ClassTraits<NullExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "NullExpression";
  static constexpr Types kind = Types::NullExpression;
  static constexpr const KindSet& kinds = class_kinds::NullExpression;
  using base = Expression;
};
template <>
struct ClassTraits<LiteralInfinity> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "LiteralInfinity";
  static constexpr Types kind = Types::LiteralInfinity;
  static constexpr const KindSet& kinds = class_kinds::LiteralInfinity;
  using base = LiteralExpression;
};
template <>
struct ClassTraits<FeatureChainExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FeatureChainExpression";
  static constexpr Types kind = Types::FeatureChainExpression;
  static constexpr const KindSet& kinds = class_kinds::FeatureChainExpression;
  using base = OperatorExpression;
};
template <>
struct ClassTraits<MetadataAccessExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "MetadataAccessExpression";
  static constexpr Types kind = Types::MetadataAccessExpression;
  static constexpr const KindSet& kinds = class_kinds::MetadataAccessExpression;
  using base = Expression;
};
template <>
struct ClassTraits<MetadataFeature> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "MetadataFeature";
  static constexpr Types kind = Types::MetadataFeature;
  static constexpr const KindSet& kinds = class_kinds::MetadataFeature;
  using base = Feature;
};
template <>
struct ClassTraits<Metaclass> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Metaclass";
  static constexpr Types kind = Types::Metaclass;
  static constexpr const KindSet& kinds = class_kinds::Metaclass;
  using base = Structure;
};
template <>
struct ClassTraits<ParameterMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ParameterMembership";
  static constexpr Types kind = Types::ParameterMembership;
  static constexpr const KindSet& kinds = class_kinds::ParameterMembership;
  using base = FeatureMembership;
};
template <>
struct ClassTraits<FeatureValue> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FeatureValue";
  static constexpr Types kind = Types::FeatureValue;
  static constexpr const KindSet& kinds = class_kinds::FeatureValue;
  using base = OwningMembership;
};
template <>
struct ClassTraits<Association> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Association";
  static constexpr Types kind = Types::Association;
  static constexpr const KindSet& kinds = class_kinds::Association;
  using base = Classifier;
};
template <>
struct ClassTraits<AssociationStructure> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AssociationStructure";
  static constexpr Types kind = Types::AssociationStructure;
  static constexpr const KindSet& kinds = class_kinds::AssociationStructure;
  using base = Association;
};
template <>
struct ClassTraits<BooleanExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "BooleanExpression";
  static constexpr Types kind = Types::BooleanExpression;
  static constexpr const KindSet& kinds = class_kinds::BooleanExpression;
  using base = Expression;
};
template <>
struct ClassTraits<Predicate> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Predicate";
  static constexpr Types kind = Types::Predicate;
  static constexpr const KindSet& kinds = class_kinds::Predicate;
  using base = Function;
};
template <>
struct ClassTraits<ResultExpressionMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ResultExpressionMembership";
  static constexpr Types kind = Types::ResultExpressionMembership;
  static constexpr const KindSet& kinds = class_kinds::ResultExpressionMembership;
  using base = FeatureMembership;
};
template <>
struct ClassTraits<Invariant> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Invariant";
  static constexpr Types kind = Types::Invariant;
  static constexpr const KindSet& kinds = class_kinds::Invariant;
  using base = BooleanExpression;
};
template <>
struct ClassTraits<ReturnParameterMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ReturnParameterMembership";
  static constexpr Types kind = Types::ReturnParameterMembership;
  static constexpr const KindSet& kinds = class_kinds::ReturnParameterMembership;
  using base = ParameterMembership;
};
template <>
struct ClassTraits<Connector> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Connector";
  static constexpr Types kind = Types::Connector;
  static constexpr const KindSet& kinds = class_kinds::Connector;
  using base = Feature;
};
template <>
struct ClassTraits<Flow> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Flow";
  static constexpr Types kind = Types::Flow;
  static constexpr const KindSet& kinds = class_kinds::Flow;
  using base = Connector;
};
template <>
struct ClassTraits<FlowEnd> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FlowEnd";
  static constexpr Types kind = Types::FlowEnd;
  static constexpr const KindSet& kinds = class_kinds::FlowEnd;
  using base = Feature;
};
template <>
struct ClassTraits<PayloadFeature> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "PayloadFeature";
  static constexpr Types kind = Types::PayloadFeature;
  static constexpr const KindSet& kinds = class_kinds::PayloadFeature;
  using base = Feature;
};
template <>
struct ClassTraits<Interaction> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Interaction";
  static constexpr Types kind = Types::Interaction;
  static constexpr const KindSet& kinds = class_kinds::Interaction;
  using base = Association;
};
template <>
struct ClassTraits<Succession> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Succession";
  static constexpr Types kind = Types::Succession;
  static constexpr const KindSet& kinds = class_kinds::Succession;
  using base = Connector;
};
template <>
struct ClassTraits<SuccessionFlow> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "SuccessionFlow";
  static constexpr Types kind = Types::SuccessionFlow;
  static constexpr const KindSet& kinds = class_kinds::SuccessionFlow;
  using base = Flow;
};
template <>
struct ClassTraits<BindingConnector> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "BindingConnector";
  static constexpr Types kind = Types::BindingConnector;
  static constexpr const KindSet& kinds = class_kinds::BindingConnector;
  using base = Connector;
};
template <>
struct ClassTraits<MultiplicityRange> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "MultiplicityRange";
  static constexpr Types kind = Types::MultiplicityRange;
  static constexpr const KindSet& kinds = class_kinds::MultiplicityRange;
  using base = Multiplicity;
};
template <>
struct ClassTraits<Usage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Usage";
  static constexpr Types kind = Types::Usage;
  static constexpr const KindSet& kinds = class_kinds::Usage;
  using base = Feature;
};
template <>
struct ClassTraits<ConnectorAsUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConnectorAsUsage";
  static constexpr Types kind = Types::ConnectorAsUsage;
  static constexpr const KindSet& kinds = class_kinds::ConnectorAsUsage;
  using base = Usage;
};
template <>
struct ClassTraits<OccurrenceUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "OccurrenceUsage";
  static constexpr Types kind = Types::OccurrenceUsage;
  static constexpr const KindSet& kinds = class_kinds::OccurrenceUsage;
  using base = Usage;
};
template <>
struct ClassTraits<ItemUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ItemUsage";
  static constexpr Types kind = Types::ItemUsage;
  static constexpr const KindSet& kinds = class_kinds::ItemUsage;
  using base = OccurrenceUsage;
};
template <>
struct ClassTraits<PartUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "PartUsage";
  static constexpr Types kind = Types::PartUsage;
  static constexpr const KindSet& kinds = class_kinds::PartUsage;
  using base = ItemUsage;
};
template <>
struct ClassTraits<ConnectionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConnectionUsage";
  static constexpr Types kind = Types::ConnectionUsage;
  static constexpr const KindSet& kinds = class_kinds::ConnectionUsage;
  using base = ConnectorAsUsage;
};
template <>
struct ClassTraits<InterfaceUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "InterfaceUsage";
  static constexpr Types kind = Types::InterfaceUsage;
  static constexpr const KindSet& kinds = class_kinds::InterfaceUsage;
  using base = ConnectionUsage;
};
template <>
struct ClassTraits<VariantMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "VariantMembership";
  static constexpr Types kind = Types::VariantMembership;
  static constexpr const KindSet& kinds = class_kinds::VariantMembership;
  using base = OwningMembership;
};
template <>
struct ClassTraits<Definition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Definition";
  static constexpr Types kind = Types::Definition;
  static constexpr const KindSet& kinds = class_kinds::Definition;
  using base = Classifier;
};
template <>
struct ClassTraits<ReferenceUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ReferenceUsage";
  static constexpr Types kind = Types::ReferenceUsage;
  static constexpr const KindSet& kinds = class_kinds::ReferenceUsage;
  using base = Usage;
};
template <>
struct ClassTraits<AttributeUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AttributeUsage";
  static constexpr Types kind = Types::AttributeUsage;
  static constexpr const KindSet& kinds = class_kinds::AttributeUsage;
  using base = Usage;
};
template <>
struct ClassTraits<EnumerationUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "EnumerationUsage";
  static constexpr Types kind = Types::EnumerationUsage;
  static constexpr const KindSet& kinds = class_kinds::EnumerationUsage;
  using base = AttributeUsage;
};
template <>
struct ClassTraits<AttributeDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AttributeDefinition";
  static constexpr Types kind = Types::AttributeDefinition;
  static constexpr const KindSet& kinds = class_kinds::AttributeDefinition;
  using base = Definition;
};
template <>
struct ClassTraits<EnumerationDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "EnumerationDefinition";
  static constexpr Types kind = Types::EnumerationDefinition;
  static constexpr const KindSet& kinds = class_kinds::EnumerationDefinition;
  using base = AttributeDefinition;
};
template <>
struct ClassTraits<OccurrenceDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "OccurrenceDefinition";
  static constexpr Types kind = Types::OccurrenceDefinition;
  static constexpr const KindSet& kinds = class_kinds::OccurrenceDefinition;
  using base = Definition;
};
template <>
struct ClassTraits<ItemDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ItemDefinition";
  static constexpr Types kind = Types::ItemDefinition;
  static constexpr const KindSet& kinds = class_kinds::ItemDefinition;
  using base = OccurrenceDefinition;
};
template <>
struct ClassTraits<PartDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "PartDefinition";
  static constexpr Types kind = Types::PartDefinition;
  static constexpr const KindSet& kinds = class_kinds::PartDefinition;
  using base = ItemDefinition;
};
template <>
struct ClassTraits<PortUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "PortUsage";
  static constexpr Types kind = Types::PortUsage;
  static constexpr const KindSet& kinds = class_kinds::PortUsage;
  using base = OccurrenceUsage;
};
template <>
struct ClassTraits<PortDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "PortDefinition";
  static constexpr Types kind = Types::PortDefinition;
  static constexpr const KindSet& kinds = class_kinds::PortDefinition;
  using base = OccurrenceDefinition;
};
template <>
struct ClassTraits<ConjugatedPortDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConjugatedPortDefinition";
  static constexpr Types kind = Types::ConjugatedPortDefinition;
  static constexpr const KindSet& kinds = class_kinds::ConjugatedPortDefinition;
  using base = PortDefinition;
};
template <>
struct ClassTraits<PortConjugation> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "PortConjugation";
  static constexpr Types kind = Types::PortConjugation;
  static constexpr const KindSet& kinds = class_kinds::PortConjugation;
  using base = Conjugation;
};
template <>
struct ClassTraits<ActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ActionUsage";
  static constexpr Types kind = Types::ActionUsage;
  static constexpr const KindSet& kinds = class_kinds::ActionUsage;
  using base = OccurrenceUsage;
};
template <>
struct ClassTraits<FlowUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FlowUsage";
  static constexpr Types kind = Types::FlowUsage;
  static constexpr const KindSet& kinds = class_kinds::FlowUsage;
  using base = ConnectorAsUsage;
};
template <>
struct ClassTraits<AllocationUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AllocationUsage";
  static constexpr Types kind = Types::AllocationUsage;
  static constexpr const KindSet& kinds = class_kinds::AllocationUsage;
  using base = ConnectionUsage;
};
template <>
struct ClassTraits<ConnectionDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConnectionDefinition";
  static constexpr Types kind = Types::ConnectionDefinition;
  static constexpr const KindSet& kinds = class_kinds::ConnectionDefinition;
  using base = PartDefinition;
};
template <>
struct ClassTraits<AllocationDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AllocationDefinition";
  static constexpr Types kind = Types::AllocationDefinition;
  static constexpr const KindSet& kinds = class_kinds::AllocationDefinition;
  using base = ConnectionDefinition;
};
template <>
struct ClassTraits<StateUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "StateUsage";
  static constexpr Types kind = Types::StateUsage;
  static constexpr const KindSet& kinds = class_kinds::StateUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<TransitionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "TransitionUsage";
  static constexpr Types kind = Types::TransitionUsage;
  static constexpr const KindSet& kinds = class_kinds::TransitionUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<AcceptActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AcceptActionUsage";
  static constexpr Types kind = Types::AcceptActionUsage;
  static constexpr const KindSet& kinds = class_kinds::AcceptActionUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<CalculationUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "CalculationUsage";
  static constexpr Types kind = Types::CalculationUsage;
  static constexpr const KindSet& kinds = class_kinds::CalculationUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<ConstraintUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConstraintUsage";
  static constexpr Types kind = Types::ConstraintUsage;
  static constexpr const KindSet& kinds = class_kinds::ConstraintUsage;
  using base = OccurrenceUsage;
};
template <>
struct ClassTraits<RequirementUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "RequirementUsage";
  static constexpr Types kind = Types::RequirementUsage;
  static constexpr const KindSet& kinds = class_kinds::RequirementUsage;
  using base = ConstraintUsage;
};
template <>
struct ClassTraits<ConstraintDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConstraintDefinition";
  static constexpr Types kind = Types::ConstraintDefinition;
  static constexpr const KindSet& kinds = class_kinds::ConstraintDefinition;
  using base = OccurrenceDefinition;
};
template <>
struct ClassTraits<RequirementDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "RequirementDefinition";
  static constexpr Types kind = Types::RequirementDefinition;
  static constexpr const KindSet& kinds = class_kinds::RequirementDefinition;
  using base = ConstraintDefinition;
};
template <>
struct ClassTraits<ConcernUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConcernUsage";
  static constexpr Types kind = Types::ConcernUsage;
  static constexpr const KindSet& kinds = class_kinds::ConcernUsage;
  using base = RequirementUsage;
};
template <>
struct ClassTraits<ConcernDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConcernDefinition";
  static constexpr Types kind = Types::ConcernDefinition;
  static constexpr const KindSet& kinds = class_kinds::ConcernDefinition;
  using base = RequirementDefinition;
};
template <>
struct ClassTraits<CaseUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "CaseUsage";
  static constexpr Types kind = Types::CaseUsage;
  static constexpr const KindSet& kinds = class_kinds::CaseUsage;
  using base = CalculationUsage;
};
template <>
struct ClassTraits<ActionDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ActionDefinition";
  static constexpr Types kind = Types::ActionDefinition;
  static constexpr const KindSet& kinds = class_kinds::ActionDefinition;
  using base = OccurrenceDefinition;
};
template <>
struct ClassTraits<CalculationDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "CalculationDefinition";
  static constexpr Types kind = Types::CalculationDefinition;
  static constexpr const KindSet& kinds = class_kinds::CalculationDefinition;
  using base = ActionDefinition;
};
template <>
struct ClassTraits<CaseDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "CaseDefinition";
  static constexpr Types kind = Types::CaseDefinition;
  static constexpr const KindSet& kinds = class_kinds::CaseDefinition;
  using base = CalculationDefinition;
};
template <>
struct ClassTraits<AnalysisCaseUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AnalysisCaseUsage";
  static constexpr Types kind = Types::AnalysisCaseUsage;
  static constexpr const KindSet& kinds = class_kinds::AnalysisCaseUsage;
  using base = CaseUsage;
};
template <>
struct ClassTraits<AnalysisCaseDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AnalysisCaseDefinition";
  static constexpr Types kind = Types::AnalysisCaseDefinition;
  static constexpr const KindSet& kinds = class_kinds::AnalysisCaseDefinition;
  using base = CaseDefinition;
};
template <>
struct ClassTraits<VerificationCaseUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "VerificationCaseUsage";
  static constexpr Types kind = Types::VerificationCaseUsage;
  static constexpr const KindSet& kinds = class_kinds::VerificationCaseUsage;
  using base = CaseUsage;
};
template <>
struct ClassTraits<VerificationCaseDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "VerificationCaseDefinition";
  static constexpr Types kind = Types::VerificationCaseDefinition;
  static constexpr const KindSet& kinds = class_kinds::VerificationCaseDefinition;
  using base = CaseDefinition;
};
template <>
struct ClassTraits<UseCaseUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "UseCaseUsage";
  static constexpr Types kind = Types::UseCaseUsage;
  static constexpr const KindSet& kinds = class_kinds::UseCaseUsage;
  using base = CaseUsage;
};
template <>
struct ClassTraits<UseCaseDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "UseCaseDefinition";
  static constexpr Types kind = Types::UseCaseDefinition;
  static constexpr const KindSet& kinds = class_kinds::UseCaseDefinition;
  using base = CaseDefinition;
};
template <>
struct ClassTraits<ViewUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ViewUsage";
  static constexpr Types kind = Types::ViewUsage;
  static constexpr const KindSet& kinds = class_kinds::ViewUsage;
  using base = PartUsage;
};
template <>
struct ClassTraits<ViewDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ViewDefinition";
  static constexpr Types kind = Types::ViewDefinition;
  static constexpr const KindSet& kinds = class_kinds::ViewDefinition;
  using base = PartDefinition;
};
template <>
struct ClassTraits<ViewpointUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ViewpointUsage";
  static constexpr Types kind = Types::ViewpointUsage;
  static constexpr const KindSet& kinds = class_kinds::ViewpointUsage;
  using base = RequirementUsage;
};
template <>
struct ClassTraits<ViewpointDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ViewpointDefinition";
  static constexpr Types kind = Types::ViewpointDefinition;
  static constexpr const KindSet& kinds = class_kinds::ViewpointDefinition;
  using base = RequirementDefinition;
};
template <>
struct ClassTraits<RenderingUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "RenderingUsage";
  static constexpr Types kind = Types::RenderingUsage;
  static constexpr const KindSet& kinds = class_kinds::RenderingUsage;
  using base = PartUsage;
};
template <>
struct ClassTraits<RenderingDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "RenderingDefinition";
  static constexpr Types kind = Types::RenderingDefinition;
  static constexpr const KindSet& kinds = class_kinds::RenderingDefinition;
  using base = PartDefinition;
};
template <>
struct ClassTraits<MetadataUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "MetadataUsage";
  static constexpr Types kind = Types::MetadataUsage;
  static constexpr const KindSet& kinds = class_kinds::MetadataUsage;
  using base = ItemUsage;
};
template <>
struct ClassTraits<InterfaceDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "InterfaceDefinition";
  static constexpr Types kind = Types::InterfaceDefinition;
  static constexpr const KindSet& kinds = class_kinds::InterfaceDefinition;
  using base = ConnectionDefinition;
};
template <>
struct ClassTraits<EventOccurrenceUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "EventOccurrenceUsage";
  static constexpr Types kind = Types::EventOccurrenceUsage;
  static constexpr const KindSet& kinds = class_kinds::EventOccurrenceUsage;
  using base = OccurrenceUsage;
};
template <>
struct ClassTraits<MetadataDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "MetadataDefinition";
  static constexpr Types kind = Types::MetadataDefinition;
  static constexpr const KindSet& kinds = class_kinds::MetadataDefinition;
  using base = ItemDefinition;
};
template <>
struct ClassTraits<BindingConnectorAsUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "BindingConnectorAsUsage";
  static constexpr Types kind = Types::BindingConnectorAsUsage;
  static constexpr const KindSet& kinds = class_kinds::BindingConnectorAsUsage;
  using base = ConnectorAsUsage;
};
template <>
struct ClassTraits<SuccessionFlowUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "SuccessionFlowUsage";
  static constexpr Types kind = Types::SuccessionFlowUsage;
  static constexpr const KindSet& kinds = class_kinds::SuccessionFlowUsage;
  using base = FlowUsage;
};
template <>
struct ClassTraits<SuccessionAsUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "SuccessionAsUsage";
  static constexpr Types kind = Types::SuccessionAsUsage;
  static constexpr const KindSet& kinds = class_kinds::SuccessionAsUsage;
  using base = ConnectorAsUsage;
};
template <>
struct ClassTraits<FlowDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FlowDefinition";
  static constexpr Types kind = Types::FlowDefinition;
  static constexpr const KindSet& kinds = class_kinds::FlowDefinition;
  using base = ActionDefinition;
};
template <>
struct ClassTraits<RequirementConstraintMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "RequirementConstraintMembership";
  static constexpr Types kind = Types::RequirementConstraintMembership;
  static constexpr const KindSet& kinds = class_kinds::RequirementConstraintMembership;
  using base = FeatureMembership;
};
template <>
struct ClassTraits<RequirementVerificationMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "RequirementVerificationMembership";
  static constexpr Types kind = Types::RequirementVerificationMembership;
  static constexpr const KindSet& kinds = class_kinds::RequirementVerificationMembership;
  using base = RequirementConstraintMembership;
};
template <>
struct ClassTraits<FramedConcernMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "FramedConcernMembership";
  static constexpr Types kind = Types::FramedConcernMembership;
  static constexpr const KindSet& kinds = class_kinds::FramedConcernMembership;
  using base = RequirementConstraintMembership;
};
template <>
struct ClassTraits<SubjectMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "SubjectMembership";
  static constexpr Types kind = Types::SubjectMembership;
  static constexpr const KindSet& kinds = class_kinds::SubjectMembership;
  using base = ParameterMembership;
};
template <>
struct ClassTraits<ActorMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ActorMembership";
  static constexpr Types kind = Types::ActorMembership;
  static constexpr const KindSet& kinds = class_kinds::ActorMembership;
  using base = ParameterMembership;
};
template <>
struct ClassTraits<StakeholderMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "StakeholderMembership";
  static constexpr Types kind = Types::StakeholderMembership;
  static constexpr const KindSet& kinds = class_kinds::StakeholderMembership;
  using base = ParameterMembership;
};
template <>
struct ClassTraits<AssertConstraintUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AssertConstraintUsage";
  static constexpr Types kind = Types::AssertConstraintUsage;
  static constexpr const KindSet& kinds = class_kinds::AssertConstraintUsage;
  using base = ConstraintUsage;
};
template <>
struct ClassTraits<SatisfyRequirementUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "SatisfyRequirementUsage";
  static constexpr Types kind = Types::SatisfyRequirementUsage;
  static constexpr const KindSet& kinds = class_kinds::SatisfyRequirementUsage;
  using base = RequirementUsage;
};
template <>
struct ClassTraits<ControlNode> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ControlNode";
  static constexpr Types kind = Types::ControlNode;
  static constexpr const KindSet& kinds = class_kinds::ControlNode;
  using base = ActionUsage;
};
template <>
struct ClassTraits<JoinNode> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "JoinNode";
  static constexpr Types kind = Types::JoinNode;
  static constexpr const KindSet& kinds = class_kinds::JoinNode;
  using base = ControlNode;
};
template <>
struct ClassTraits<ForkNode> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ForkNode";
  static constexpr Types kind = Types::ForkNode;
  static constexpr const KindSet& kinds = class_kinds::ForkNode;
  using base = ControlNode;
};
template <>
struct ClassTraits<MergeNode> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "MergeNode";
  static constexpr Types kind = Types::MergeNode;
  static constexpr const KindSet& kinds = class_kinds::MergeNode;
  using base = ControlNode;
};
template <>
struct ClassTraits<LoopActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "LoopActionUsage";
  static constexpr Types kind = Types::LoopActionUsage;
  static constexpr const KindSet& kinds = class_kinds::LoopActionUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<ForLoopActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ForLoopActionUsage";
  static constexpr Types kind = Types::ForLoopActionUsage;
  static constexpr const KindSet& kinds = class_kinds::ForLoopActionUsage;
  using base = LoopActionUsage;
};
template <>
struct ClassTraits<TriggerInvocationExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "TriggerInvocationExpression";
  static constexpr Types kind = Types::TriggerInvocationExpression;
  static constexpr const KindSet& kinds = class_kinds::TriggerInvocationExpression;
  using base = InvocationExpression;
};
template <>
struct ClassTraits<AssignmentActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "AssignmentActionUsage";
  static constexpr Types kind = Types::AssignmentActionUsage;
  static constexpr const KindSet& kinds = class_kinds::AssignmentActionUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<IfActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "IfActionUsage";
  static constexpr Types kind = Types::IfActionUsage;
  static constexpr const KindSet& kinds = class_kinds::IfActionUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<SendActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "SendActionUsage";
  static constexpr Types kind = Types::SendActionUsage;
  static constexpr const KindSet& kinds = class_kinds::SendActionUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<PerformActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "PerformActionUsage";
  static constexpr Types kind = Types::PerformActionUsage;
  static constexpr const KindSet& kinds = class_kinds::PerformActionUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<DecisionNode> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "DecisionNode";
  static constexpr Types kind = Types::DecisionNode;
  static constexpr const KindSet& kinds = class_kinds::DecisionNode;
  using base = ControlNode;
};
template <>
struct ClassTraits<WhileLoopActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "WhileLoopActionUsage";
  static constexpr Types kind = Types::WhileLoopActionUsage;
  static constexpr const KindSet& kinds = class_kinds::WhileLoopActionUsage;
  using base = LoopActionUsage;
};
template <>
struct ClassTraits<Expose> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "Expose";
  static constexpr Types kind = Types::Expose;
  static constexpr const KindSet& kinds = class_kinds::Expose;
  using base = Import;
};
template <>
struct ClassTraits<MembershipExpose> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "MembershipExpose";
  static constexpr Types kind = Types::MembershipExpose;
  static constexpr const KindSet& kinds = class_kinds::MembershipExpose;
  using base = MembershipImport;
};
template <>
struct ClassTraits<NamespaceExpose> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "NamespaceExpose";
  static constexpr Types kind = Types::NamespaceExpose;
  static constexpr const KindSet& kinds = class_kinds::NamespaceExpose;
  using base = NamespaceImport;
};
template <>
struct ClassTraits<ViewRenderingMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ViewRenderingMembership";
  static constexpr Types kind = Types::ViewRenderingMembership;
  static constexpr const KindSet& kinds = class_kinds::ViewRenderingMembership;
  using base = FeatureMembership;
};
template <>
struct ClassTraits<ConjugatedPortTyping> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ConjugatedPortTyping";
  static constexpr Types kind = Types::ConjugatedPortTyping;
  static constexpr const KindSet& kinds = class_kinds::ConjugatedPortTyping;
  using base = FeatureTyping;
};
template <>
struct ClassTraits<ObjectiveMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ObjectiveMembership";
  static constexpr Types kind = Types::ObjectiveMembership;
  static constexpr const KindSet& kinds = class_kinds::ObjectiveMembership;
  using base = FeatureMembership;
};
template <>
struct ClassTraits<StateDefinition> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "StateDefinition";
  static constexpr Types kind = Types::StateDefinition;
  static constexpr const KindSet& kinds = class_kinds::StateDefinition;
  using base = ActionDefinition;
};
template <>
struct ClassTraits<StateSubactionMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "StateSubactionMembership";
  static constexpr Types kind = Types::StateSubactionMembership;
  static constexpr const KindSet& kinds = class_kinds::StateSubactionMembership;
  using base = FeatureMembership;
};
template <>
struct ClassTraits<ExhibitStateUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "ExhibitStateUsage";
  static constexpr Types kind = Types::ExhibitStateUsage;
  static constexpr const KindSet& kinds = class_kinds::ExhibitStateUsage;
  using base = StateUsage;
};
template <>
struct ClassTraits<TransitionFeatureMembership> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "TransitionFeatureMembership";
  static constexpr Types kind = Types::TransitionFeatureMembership;
  static constexpr const KindSet& kinds = class_kinds::TransitionFeatureMembership;
  using base = FeatureMembership;
};
template <>
struct ClassTraits<IncludeUseCaseUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "IncludeUseCaseUsage";
  static constexpr Types kind = Types::IncludeUseCaseUsage;
  static constexpr const KindSet& kinds = class_kinds::IncludeUseCaseUsage;
  using base = UseCaseUsage;
};
template <>
struct ClassTraits<TerminateActionUsage> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "TerminateActionUsage";
  static constexpr Types kind = Types::TerminateActionUsage;
  static constexpr const KindSet& kinds = class_kinds::TerminateActionUsage;
  using base = ActionUsage;
};
template <>
struct ClassTraits<IndexExpression> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "IndexExpression";
  static constexpr Types kind = Types::IndexExpression;
  static constexpr const KindSet& kinds = class_kinds::IndexExpression;
  using base = OperatorExpression;
};
template <>
struct ClassTraits<CrossSubsetting> {
  static constexpr ClassRole role = ClassRole::Metaclass;
  static constexpr std::string_view name = "CrossSubsetting";
  static constexpr Types kind = Types::CrossSubsetting;
  static constexpr const KindSet& kinds = class_kinds::CrossSubsetting;
  using base = Subsetting;
};
template <>
struct ClassTraits<detail::TypeRelationship> {
  static constexpr ClassRole role = ClassRole::Detail;
  static constexpr std::string_view name = "detail::TypeRelationship";
  static constexpr const KindSet& kinds = class_kinds::TypeRelationship;
  using base = Relationship;
};
template <>
struct ClassTraits<detail::DeclarationRelationship> {
  static constexpr ClassRole role = ClassRole::Detail;
  static constexpr std::string_view name = "detail::DeclarationRelationship";
  static constexpr const KindSet& kinds = class_kinds::DeclarationRelationship;
  using base = Relationship;
};
template <>
struct ClassTraits<ActionDefinitionMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "ActionDefinitionMixin";
  static constexpr Mixin mixin = Mixin::ActionDefinitionMixin;
  static constexpr const KindSet& kinds = class_kinds::ActionDefinitionMixin;
  using base = BehaviorMixin;
};
template <>
struct ClassTraits<ActionUsageMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "ActionUsageMixin";
  static constexpr Mixin mixin = Mixin::ActionUsageMixin;
  static constexpr const KindSet& kinds = class_kinds::ActionUsageMixin;
  using base = StepMixin;
};
template <>
struct ClassTraits<AnnotatingElementMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "AnnotatingElementMixin";
  static constexpr Mixin mixin = Mixin::AnnotatingElementMixin;
  static constexpr const KindSet& kinds = class_kinds::AnnotatingElementMixin;
  using base = void;
};
template <>
struct ClassTraits<AssertConstraintUsageMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "AssertConstraintUsageMixin";
  static constexpr Mixin mixin = Mixin::AssertConstraintUsageMixin;
  static constexpr const KindSet& kinds = class_kinds::AssertConstraintUsageMixin;
  using base = InvariantMixin;
};
template <>
struct ClassTraits<AssociationMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "AssociationMixin";
  static constexpr Mixin mixin = Mixin::AssociationMixin;
  static constexpr const KindSet& kinds = class_kinds::AssociationMixin;
  using base = void;
};
template <>
struct ClassTraits<BehaviorMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "BehaviorMixin";
  static constexpr Mixin mixin = Mixin::BehaviorMixin;
  static constexpr const KindSet& kinds = class_kinds::BehaviorMixin;
  using base = void;
};
template <>
struct ClassTraits<BooleanExpressionMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "BooleanExpressionMixin";
  static constexpr Mixin mixin = Mixin::BooleanExpressionMixin;
  static constexpr const KindSet& kinds = class_kinds::BooleanExpressionMixin;
  using base = void;
};
template <>
struct ClassTraits<CaseMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "CaseMixin";
  static constexpr Mixin mixin = Mixin::CaseMixin;
  static constexpr const KindSet& kinds = class_kinds::CaseMixin;
  using base = ParticipantsMixin;
};
template <>
struct ClassTraits<ConnectorMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "ConnectorMixin";
  static constexpr Mixin mixin = Mixin::ConnectorMixin;
  static constexpr const KindSet& kinds = class_kinds::ConnectorMixin;
  using base = void;
};
template <>
struct ClassTraits<EventOccurrenceUsageMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "EventOccurrenceUsageMixin";
  static constexpr Mixin mixin = Mixin::EventOccurrenceUsageMixin;
  static constexpr const KindSet& kinds = class_kinds::EventOccurrenceUsageMixin;
  using base = void;
};
template <>
struct ClassTraits<ExpressionMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "ExpressionMixin";
  static constexpr Mixin mixin = Mixin::ExpressionMixin;
  static constexpr const KindSet& kinds = class_kinds::ExpressionMixin;
  using base = void;
};
template <>
struct ClassTraits<FlowMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "FlowMixin";
  static constexpr Mixin mixin = Mixin::FlowMixin;
  static constexpr const KindSet& kinds = class_kinds::FlowMixin;
  using base = void;
};
template <>
struct ClassTraits<FunctionMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "FunctionMixin";
  static constexpr Mixin mixin = Mixin::FunctionMixin;
  static constexpr const KindSet& kinds = class_kinds::FunctionMixin;
  using base = ResultExpressionMixin;
};
template <>
struct ClassTraits<InstantiationMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "InstantiationMixin";
  static constexpr Mixin mixin = Mixin::InstantiationMixin;
  static constexpr const KindSet& kinds = class_kinds::InstantiationMixin;
  using base = void;
};
template <>
struct ClassTraits<InvariantMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "InvariantMixin";
  static constexpr Mixin mixin = Mixin::InvariantMixin;
  static constexpr const KindSet& kinds = class_kinds::InvariantMixin;
  using base = void;
};
template <>
struct ClassTraits<ItemUsageMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "ItemUsageMixin";
  static constexpr Mixin mixin = Mixin::ItemUsageMixin;
  static constexpr const KindSet& kinds = class_kinds::ItemUsageMixin;
  using base = void;
};
template <>
struct ClassTraits<MetadataFeatureMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "MetadataFeatureMixin";
  static constexpr Mixin mixin = Mixin::MetadataFeatureMixin;
  static constexpr const KindSet& kinds = class_kinds::MetadataFeatureMixin;
  using base = AnnotatingElementMixin;
};
template <>
struct ClassTraits<OccurrenceUsageMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "OccurrenceUsageMixin";
  static constexpr Mixin mixin = Mixin::OccurrenceUsageMixin;
  static constexpr const KindSet& kinds = class_kinds::OccurrenceUsageMixin;
  using base = void;
};
template <>
struct ClassTraits<PartUsageMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "PartUsageMixin";
  static constexpr Mixin mixin = Mixin::PartUsageMixin;
  static constexpr const KindSet& kinds = class_kinds::PartUsageMixin;
  using base = void;
};
template <>
struct ClassTraits<ParticipantsMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "ParticipantsMixin";
  static constexpr Mixin mixin = Mixin::ParticipantsMixin;
  static constexpr const KindSet& kinds = class_kinds::ParticipantsMixin;
  using base = void;
};
template <>
struct ClassTraits<PerformActionUsageMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "PerformActionUsageMixin";
  static constexpr Mixin mixin = Mixin::PerformActionUsageMixin;
  static constexpr const KindSet& kinds = class_kinds::PerformActionUsageMixin;
  using base = EventOccurrenceUsageMixin;
};
template <>
struct ClassTraits<RequirementMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "RequirementMixin";
  static constexpr Mixin mixin = Mixin::RequirementMixin;
  static constexpr const KindSet& kinds = class_kinds::RequirementMixin;
  using base = ParticipantsMixin;
};
template <>
struct ClassTraits<ResultExpressionMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "ResultExpressionMixin";
  static constexpr Mixin mixin = Mixin::ResultExpressionMixin;
  static constexpr const KindSet& kinds = class_kinds::ResultExpressionMixin;
  using base = void;
};
template <>
struct ClassTraits<StateMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "StateMixin";
  static constexpr Mixin mixin = Mixin::StateMixin;
  static constexpr const KindSet& kinds = class_kinds::StateMixin;
  using base = void;
};
template <>
struct ClassTraits<StepMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "StepMixin";
  static constexpr Mixin mixin = Mixin::StepMixin;
  static constexpr const KindSet& kinds = class_kinds::StepMixin;
  using base = void;
};
template <>
struct ClassTraits<SuccessionMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "SuccessionMixin";
  static constexpr Mixin mixin = Mixin::SuccessionMixin;
  static constexpr const KindSet& kinds = class_kinds::SuccessionMixin;
  using base = void;
};
template <>
struct ClassTraits<ViewMixin> {
  static constexpr ClassRole role = ClassRole::Mixin;
  static constexpr std::string_view name = "ViewMixin";
  static constexpr Mixin mixin = Mixin::ViewMixin;
  static constexpr const KindSet& kinds = class_kinds::ViewMixin;
  using base = void;
};

/// The class of a kind: `KindClass<Types::Feature>::type` is `Feature`.
template <Types K>
struct KindClass;
template <>
struct KindClass<Types::Element> {
  using type = Element;
};
template <>
struct KindClass<Types::Relationship> {
  using type = Relationship;
};
template <>
struct KindClass<Types::Dependency> {
  using type = Dependency;
};
template <>
struct KindClass<Types::Membership> {
  using type = Membership;
};
template <>
struct KindClass<Types::OwningMembership> {
  using type = OwningMembership;
};
template <>
struct KindClass<Types::Namespace> {
  using type = Namespace;
};
template <>
struct KindClass<Types::Import> {
  using type = Import;
};
template <>
struct KindClass<Types::AnnotatingElement> {
  using type = AnnotatingElement;
};
template <>
struct KindClass<Types::Comment> {
  using type = Comment;
};
template <>
struct KindClass<Types::Documentation> {
  using type = Documentation;
};
template <>
struct KindClass<Types::Annotation> {
  using type = Annotation;
};
template <>
struct KindClass<Types::TextualRepresentation> {
  using type = TextualRepresentation;
};
template <>
struct KindClass<Types::NamespaceImport> {
  using type = NamespaceImport;
};
template <>
struct KindClass<Types::MembershipImport> {
  using type = MembershipImport;
};
template <>
struct KindClass<Types::Specialization> {
  using type = Specialization;
};
template <>
struct KindClass<Types::Subclassification> {
  using type = Subclassification;
};
template <>
struct KindClass<Types::Type> {
  using type = Type;
};
template <>
struct KindClass<Types::FeatureMembership> {
  using type = FeatureMembership;
};
template <>
struct KindClass<Types::Feature> {
  using type = Feature;
};
template <>
struct KindClass<Types::Subsetting> {
  using type = Subsetting;
};
template <>
struct KindClass<Types::Redefinition> {
  using type = Redefinition;
};
template <>
struct KindClass<Types::FeatureTyping> {
  using type = FeatureTyping;
};
template <>
struct KindClass<Types::TypeFeaturing> {
  using type = TypeFeaturing;
};
template <>
struct KindClass<Types::FeatureInverting> {
  using type = FeatureInverting;
};
template <>
struct KindClass<Types::FeatureChaining> {
  using type = FeatureChaining;
};
template <>
struct KindClass<Types::ReferenceSubsetting> {
  using type = ReferenceSubsetting;
};
template <>
struct KindClass<Types::Conjugation> {
  using type = Conjugation;
};
template <>
struct KindClass<Types::Multiplicity> {
  using type = Multiplicity;
};
template <>
struct KindClass<Types::Intersecting> {
  using type = Intersecting;
};
template <>
struct KindClass<Types::Unioning> {
  using type = Unioning;
};
template <>
struct KindClass<Types::Disjoining> {
  using type = Disjoining;
};
template <>
struct KindClass<Types::Differencing> {
  using type = Differencing;
};
template <>
struct KindClass<Types::Classifier> {
  using type = Classifier;
};
template <>
struct KindClass<Types::EndFeatureMembership> {
  using type = EndFeatureMembership;
};
template <>
struct KindClass<Types::Class> {
  using type = Class;
};
template <>
struct KindClass<Types::Structure> {
  using type = Structure;
};
template <>
struct KindClass<Types::DataType> {
  using type = DataType;
};
template <>
struct KindClass<Types::Package> {
  using type = Package;
};
template <>
struct KindClass<Types::LibraryPackage> {
  using type = LibraryPackage;
};
template <>
struct KindClass<Types::Step> {
  using type = Step;
};
template <>
struct KindClass<Types::Expression> {
  using type = Expression;
};
template <>
struct KindClass<Types::Behavior> {
  using type = Behavior;
};
template <>
struct KindClass<Types::Function> {
  using type = Function;
};
template <>
struct KindClass<Types::ElementFilterMembership> {
  using type = ElementFilterMembership;
};
template <>
struct KindClass<Types::LiteralExpression> {
  using type = LiteralExpression;
};
template <>
struct KindClass<Types::LiteralString> {
  using type = LiteralString;
};
template <>
struct KindClass<Types::LiteralRational> {
  using type = LiteralRational;
};
template <>
struct KindClass<Types::FeatureReferenceExpression> {
  using type = FeatureReferenceExpression;
};
template <>
struct KindClass<Types::LiteralInteger> {
  using type = LiteralInteger;
};
template <>
struct KindClass<Types::InstantiationExpression> {
  using type = InstantiationExpression;
};
template <>
struct KindClass<Types::InvocationExpression> {
  using type = InvocationExpression;
};
template <>
struct KindClass<Types::ConstructorExpression> {
  using type = ConstructorExpression;
};
template <>
struct KindClass<Types::OperatorExpression> {
  using type = OperatorExpression;
};
template <>
struct KindClass<Types::SelectExpression> {
  using type = SelectExpression;
};
template <>
struct KindClass<Types::CollectExpression> {
  using type = CollectExpression;
};
template <>
struct KindClass<Types::LiteralBoolean> {
  using type = LiteralBoolean;
};
template <>
struct KindClass<Types::NullExpression> {
  using type = NullExpression;
};
template <>
struct KindClass<Types::LiteralInfinity> {
  using type = LiteralInfinity;
};
template <>
struct KindClass<Types::FeatureChainExpression> {
  using type = FeatureChainExpression;
};
template <>
struct KindClass<Types::MetadataAccessExpression> {
  using type = MetadataAccessExpression;
};
template <>
struct KindClass<Types::MetadataFeature> {
  using type = MetadataFeature;
};
template <>
struct KindClass<Types::Metaclass> {
  using type = Metaclass;
};
template <>
struct KindClass<Types::ParameterMembership> {
  using type = ParameterMembership;
};
template <>
struct KindClass<Types::FeatureValue> {
  using type = FeatureValue;
};
template <>
struct KindClass<Types::Association> {
  using type = Association;
};
template <>
struct KindClass<Types::AssociationStructure> {
  using type = AssociationStructure;
};
template <>
struct KindClass<Types::BooleanExpression> {
  using type = BooleanExpression;
};
template <>
struct KindClass<Types::Predicate> {
  using type = Predicate;
};
template <>
struct KindClass<Types::ResultExpressionMembership> {
  using type = ResultExpressionMembership;
};
template <>
struct KindClass<Types::Invariant> {
  using type = Invariant;
};
template <>
struct KindClass<Types::ReturnParameterMembership> {
  using type = ReturnParameterMembership;
};
template <>
struct KindClass<Types::Connector> {
  using type = Connector;
};
template <>
struct KindClass<Types::Flow> {
  using type = Flow;
};
template <>
struct KindClass<Types::FlowEnd> {
  using type = FlowEnd;
};
template <>
struct KindClass<Types::PayloadFeature> {
  using type = PayloadFeature;
};
template <>
struct KindClass<Types::Interaction> {
  using type = Interaction;
};
template <>
struct KindClass<Types::Succession> {
  using type = Succession;
};
template <>
struct KindClass<Types::SuccessionFlow> {
  using type = SuccessionFlow;
};
template <>
struct KindClass<Types::BindingConnector> {
  using type = BindingConnector;
};
template <>
struct KindClass<Types::MultiplicityRange> {
  using type = MultiplicityRange;
};
template <>
struct KindClass<Types::Usage> {
  using type = Usage;
};
template <>
struct KindClass<Types::ConnectorAsUsage> {
  using type = ConnectorAsUsage;
};
template <>
struct KindClass<Types::OccurrenceUsage> {
  using type = OccurrenceUsage;
};
template <>
struct KindClass<Types::ItemUsage> {
  using type = ItemUsage;
};
template <>
struct KindClass<Types::PartUsage> {
  using type = PartUsage;
};
template <>
struct KindClass<Types::ConnectionUsage> {
  using type = ConnectionUsage;
};
template <>
struct KindClass<Types::InterfaceUsage> {
  using type = InterfaceUsage;
};
template <>
struct KindClass<Types::VariantMembership> {
  using type = VariantMembership;
};
template <>
struct KindClass<Types::Definition> {
  using type = Definition;
};
template <>
struct KindClass<Types::ReferenceUsage> {
  using type = ReferenceUsage;
};
template <>
struct KindClass<Types::AttributeUsage> {
  using type = AttributeUsage;
};
template <>
struct KindClass<Types::EnumerationUsage> {
  using type = EnumerationUsage;
};
template <>
struct KindClass<Types::AttributeDefinition> {
  using type = AttributeDefinition;
};
template <>
struct KindClass<Types::EnumerationDefinition> {
  using type = EnumerationDefinition;
};
template <>
struct KindClass<Types::OccurrenceDefinition> {
  using type = OccurrenceDefinition;
};
template <>
struct KindClass<Types::ItemDefinition> {
  using type = ItemDefinition;
};
template <>
struct KindClass<Types::PartDefinition> {
  using type = PartDefinition;
};
template <>
struct KindClass<Types::PortUsage> {
  using type = PortUsage;
};
template <>
struct KindClass<Types::PortDefinition> {
  using type = PortDefinition;
};
template <>
struct KindClass<Types::ConjugatedPortDefinition> {
  using type = ConjugatedPortDefinition;
};
template <>
struct KindClass<Types::PortConjugation> {
  using type = PortConjugation;
};
template <>
struct KindClass<Types::ActionUsage> {
  using type = ActionUsage;
};
template <>
struct KindClass<Types::FlowUsage> {
  using type = FlowUsage;
};
template <>
struct KindClass<Types::AllocationUsage> {
  using type = AllocationUsage;
};
template <>
struct KindClass<Types::ConnectionDefinition> {
  using type = ConnectionDefinition;
};
template <>
struct KindClass<Types::AllocationDefinition> {
  using type = AllocationDefinition;
};
template <>
struct KindClass<Types::StateUsage> {
  using type = StateUsage;
};
template <>
struct KindClass<Types::TransitionUsage> {
  using type = TransitionUsage;
};
template <>
struct KindClass<Types::AcceptActionUsage> {
  using type = AcceptActionUsage;
};
template <>
struct KindClass<Types::CalculationUsage> {
  using type = CalculationUsage;
};
template <>
struct KindClass<Types::ConstraintUsage> {
  using type = ConstraintUsage;
};
template <>
struct KindClass<Types::RequirementUsage> {
  using type = RequirementUsage;
};
template <>
struct KindClass<Types::ConstraintDefinition> {
  using type = ConstraintDefinition;
};
template <>
struct KindClass<Types::RequirementDefinition> {
  using type = RequirementDefinition;
};
template <>
struct KindClass<Types::ConcernUsage> {
  using type = ConcernUsage;
};
template <>
struct KindClass<Types::ConcernDefinition> {
  using type = ConcernDefinition;
};
template <>
struct KindClass<Types::CaseUsage> {
  using type = CaseUsage;
};
template <>
struct KindClass<Types::ActionDefinition> {
  using type = ActionDefinition;
};
template <>
struct KindClass<Types::CalculationDefinition> {
  using type = CalculationDefinition;
};
template <>
struct KindClass<Types::CaseDefinition> {
  using type = CaseDefinition;
};
template <>
struct KindClass<Types::AnalysisCaseUsage> {
  using type = AnalysisCaseUsage;
};
template <>
struct KindClass<Types::AnalysisCaseDefinition> {
  using type = AnalysisCaseDefinition;
};
template <>
struct KindClass<Types::VerificationCaseUsage> {
  using type = VerificationCaseUsage;
};
template <>
struct KindClass<Types::VerificationCaseDefinition> {
  using type = VerificationCaseDefinition;
};
template <>
struct KindClass<Types::UseCaseUsage> {
  using type = UseCaseUsage;
};
template <>
struct KindClass<Types::UseCaseDefinition> {
  using type = UseCaseDefinition;
};
template <>
struct KindClass<Types::ViewUsage> {
  using type = ViewUsage;
};
template <>
struct KindClass<Types::ViewDefinition> {
  using type = ViewDefinition;
};
template <>
struct KindClass<Types::ViewpointUsage> {
  using type = ViewpointUsage;
};
template <>
struct KindClass<Types::ViewpointDefinition> {
  using type = ViewpointDefinition;
};
template <>
struct KindClass<Types::RenderingUsage> {
  using type = RenderingUsage;
};
template <>
struct KindClass<Types::RenderingDefinition> {
  using type = RenderingDefinition;
};
template <>
struct KindClass<Types::MetadataUsage> {
  using type = MetadataUsage;
};
template <>
struct KindClass<Types::InterfaceDefinition> {
  using type = InterfaceDefinition;
};
template <>
struct KindClass<Types::EventOccurrenceUsage> {
  using type = EventOccurrenceUsage;
};
template <>
struct KindClass<Types::MetadataDefinition> {
  using type = MetadataDefinition;
};
template <>
struct KindClass<Types::BindingConnectorAsUsage> {
  using type = BindingConnectorAsUsage;
};
template <>
struct KindClass<Types::SuccessionFlowUsage> {
  using type = SuccessionFlowUsage;
};
template <>
struct KindClass<Types::SuccessionAsUsage> {
  using type = SuccessionAsUsage;
};
template <>
struct KindClass<Types::FlowDefinition> {
  using type = FlowDefinition;
};
template <>
struct KindClass<Types::RequirementConstraintMembership> {
  using type = RequirementConstraintMembership;
};
template <>
struct KindClass<Types::RequirementVerificationMembership> {
  using type = RequirementVerificationMembership;
};
template <>
struct KindClass<Types::FramedConcernMembership> {
  using type = FramedConcernMembership;
};
template <>
struct KindClass<Types::SubjectMembership> {
  using type = SubjectMembership;
};
template <>
struct KindClass<Types::ActorMembership> {
  using type = ActorMembership;
};
template <>
struct KindClass<Types::StakeholderMembership> {
  using type = StakeholderMembership;
};
template <>
struct KindClass<Types::AssertConstraintUsage> {
  using type = AssertConstraintUsage;
};
template <>
struct KindClass<Types::SatisfyRequirementUsage> {
  using type = SatisfyRequirementUsage;
};
template <>
struct KindClass<Types::ControlNode> {
  using type = ControlNode;
};
template <>
struct KindClass<Types::JoinNode> {
  using type = JoinNode;
};
template <>
struct KindClass<Types::ForkNode> {
  using type = ForkNode;
};
template <>
struct KindClass<Types::MergeNode> {
  using type = MergeNode;
};
template <>
struct KindClass<Types::LoopActionUsage> {
  using type = LoopActionUsage;
};
template <>
struct KindClass<Types::ForLoopActionUsage> {
  using type = ForLoopActionUsage;
};
template <>
struct KindClass<Types::TriggerInvocationExpression> {
  using type = TriggerInvocationExpression;
};
template <>
struct KindClass<Types::AssignmentActionUsage> {
  using type = AssignmentActionUsage;
};
template <>
struct KindClass<Types::IfActionUsage> {
  using type = IfActionUsage;
};
template <>
struct KindClass<Types::SendActionUsage> {
  using type = SendActionUsage;
};
template <>
struct KindClass<Types::PerformActionUsage> {
  using type = PerformActionUsage;
};
template <>
struct KindClass<Types::DecisionNode> {
  using type = DecisionNode;
};
template <>
struct KindClass<Types::WhileLoopActionUsage> {
  using type = WhileLoopActionUsage;
};
template <>
struct KindClass<Types::Expose> {
  using type = Expose;
};
template <>
struct KindClass<Types::MembershipExpose> {
  using type = MembershipExpose;
};
template <>
struct KindClass<Types::NamespaceExpose> {
  using type = NamespaceExpose;
};
template <>
struct KindClass<Types::ViewRenderingMembership> {
  using type = ViewRenderingMembership;
};
template <>
struct KindClass<Types::ConjugatedPortTyping> {
  using type = ConjugatedPortTyping;
};
template <>
struct KindClass<Types::ObjectiveMembership> {
  using type = ObjectiveMembership;
};
template <>
struct KindClass<Types::StateDefinition> {
  using type = StateDefinition;
};
template <>
struct KindClass<Types::StateSubactionMembership> {
  using type = StateSubactionMembership;
};
template <>
struct KindClass<Types::ExhibitStateUsage> {
  using type = ExhibitStateUsage;
};
template <>
struct KindClass<Types::TransitionFeatureMembership> {
  using type = TransitionFeatureMembership;
};
template <>
struct KindClass<Types::IncludeUseCaseUsage> {
  using type = IncludeUseCaseUsage;
};
template <>
struct KindClass<Types::TerminateActionUsage> {
  using type = TerminateActionUsage;
};
template <>
struct KindClass<Types::IndexExpression> {
  using type = IndexExpression;
};
template <>
struct KindClass<Types::CrossSubsetting> {
  using type = CrossSubsetting;
};

namespace detail {

// Conversions between an element and its mixin parts. A mixin's offset in
// the object differs from class to class, so both directions go through
// the element's kind (sysml.model/generated/mixin_casts.cpp). `to_mixin`
// answers null when the element's class has no such mixin; `from_mixin`
// needs the kind of the element that holds the part.
[[nodiscard]] ActionDefinitionMixin* to_mixin(Element& element, std::type_identity<ActionDefinitionMixin>) noexcept;
[[nodiscard]] Element& from_mixin(ActionDefinitionMixin& part, Types kind) noexcept;
[[nodiscard]] ActionUsageMixin* to_mixin(Element& element, std::type_identity<ActionUsageMixin>) noexcept;
[[nodiscard]] Element& from_mixin(ActionUsageMixin& part, Types kind) noexcept;
[[nodiscard]] AnnotatingElementMixin* to_mixin(Element& element, std::type_identity<AnnotatingElementMixin>) noexcept;
[[nodiscard]] Element& from_mixin(AnnotatingElementMixin& part, Types kind) noexcept;
[[nodiscard]] AssertConstraintUsageMixin* to_mixin(Element& element, std::type_identity<AssertConstraintUsageMixin>) noexcept;
[[nodiscard]] Element& from_mixin(AssertConstraintUsageMixin& part, Types kind) noexcept;
[[nodiscard]] AssociationMixin* to_mixin(Element& element, std::type_identity<AssociationMixin>) noexcept;
[[nodiscard]] Element& from_mixin(AssociationMixin& part, Types kind) noexcept;
[[nodiscard]] BehaviorMixin* to_mixin(Element& element, std::type_identity<BehaviorMixin>) noexcept;
[[nodiscard]] Element& from_mixin(BehaviorMixin& part, Types kind) noexcept;
[[nodiscard]] BooleanExpressionMixin* to_mixin(Element& element, std::type_identity<BooleanExpressionMixin>) noexcept;
[[nodiscard]] Element& from_mixin(BooleanExpressionMixin& part, Types kind) noexcept;
[[nodiscard]] CaseMixin* to_mixin(Element& element, std::type_identity<CaseMixin>) noexcept;
[[nodiscard]] Element& from_mixin(CaseMixin& part, Types kind) noexcept;
[[nodiscard]] ConnectorMixin* to_mixin(Element& element, std::type_identity<ConnectorMixin>) noexcept;
[[nodiscard]] Element& from_mixin(ConnectorMixin& part, Types kind) noexcept;
[[nodiscard]] EventOccurrenceUsageMixin* to_mixin(Element& element, std::type_identity<EventOccurrenceUsageMixin>) noexcept;
[[nodiscard]] Element& from_mixin(EventOccurrenceUsageMixin& part, Types kind) noexcept;
[[nodiscard]] ExpressionMixin* to_mixin(Element& element, std::type_identity<ExpressionMixin>) noexcept;
[[nodiscard]] Element& from_mixin(ExpressionMixin& part, Types kind) noexcept;
[[nodiscard]] FlowMixin* to_mixin(Element& element, std::type_identity<FlowMixin>) noexcept;
[[nodiscard]] Element& from_mixin(FlowMixin& part, Types kind) noexcept;
[[nodiscard]] FunctionMixin* to_mixin(Element& element, std::type_identity<FunctionMixin>) noexcept;
[[nodiscard]] Element& from_mixin(FunctionMixin& part, Types kind) noexcept;
[[nodiscard]] InstantiationMixin* to_mixin(Element& element, std::type_identity<InstantiationMixin>) noexcept;
[[nodiscard]] Element& from_mixin(InstantiationMixin& part, Types kind) noexcept;
[[nodiscard]] InvariantMixin* to_mixin(Element& element, std::type_identity<InvariantMixin>) noexcept;
[[nodiscard]] Element& from_mixin(InvariantMixin& part, Types kind) noexcept;
[[nodiscard]] ItemUsageMixin* to_mixin(Element& element, std::type_identity<ItemUsageMixin>) noexcept;
[[nodiscard]] Element& from_mixin(ItemUsageMixin& part, Types kind) noexcept;
[[nodiscard]] MetadataFeatureMixin* to_mixin(Element& element, std::type_identity<MetadataFeatureMixin>) noexcept;
[[nodiscard]] Element& from_mixin(MetadataFeatureMixin& part, Types kind) noexcept;
[[nodiscard]] OccurrenceUsageMixin* to_mixin(Element& element, std::type_identity<OccurrenceUsageMixin>) noexcept;
[[nodiscard]] Element& from_mixin(OccurrenceUsageMixin& part, Types kind) noexcept;
[[nodiscard]] PartUsageMixin* to_mixin(Element& element, std::type_identity<PartUsageMixin>) noexcept;
[[nodiscard]] Element& from_mixin(PartUsageMixin& part, Types kind) noexcept;
[[nodiscard]] ParticipantsMixin* to_mixin(Element& element, std::type_identity<ParticipantsMixin>) noexcept;
[[nodiscard]] Element& from_mixin(ParticipantsMixin& part, Types kind) noexcept;
[[nodiscard]] PerformActionUsageMixin* to_mixin(Element& element, std::type_identity<PerformActionUsageMixin>) noexcept;
[[nodiscard]] Element& from_mixin(PerformActionUsageMixin& part, Types kind) noexcept;
[[nodiscard]] RequirementMixin* to_mixin(Element& element, std::type_identity<RequirementMixin>) noexcept;
[[nodiscard]] Element& from_mixin(RequirementMixin& part, Types kind) noexcept;
[[nodiscard]] ResultExpressionMixin* to_mixin(Element& element, std::type_identity<ResultExpressionMixin>) noexcept;
[[nodiscard]] Element& from_mixin(ResultExpressionMixin& part, Types kind) noexcept;
[[nodiscard]] StateMixin* to_mixin(Element& element, std::type_identity<StateMixin>) noexcept;
[[nodiscard]] Element& from_mixin(StateMixin& part, Types kind) noexcept;
[[nodiscard]] StepMixin* to_mixin(Element& element, std::type_identity<StepMixin>) noexcept;
[[nodiscard]] Element& from_mixin(StepMixin& part, Types kind) noexcept;
[[nodiscard]] SuccessionMixin* to_mixin(Element& element, std::type_identity<SuccessionMixin>) noexcept;
[[nodiscard]] Element& from_mixin(SuccessionMixin& part, Types kind) noexcept;
[[nodiscard]] ViewMixin* to_mixin(Element& element, std::type_identity<ViewMixin>) noexcept;
[[nodiscard]] Element& from_mixin(ViewMixin& part, Types kind) noexcept;

}  // namespace detail
}  // namespace vorlan::sysml
