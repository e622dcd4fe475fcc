// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// The layout every element class promises (Element at offset 0, the
// primary base and mixins of the table, alignment within the pools' 8
// bytes) as compile-time checks, and the per-kind tables of the most
// derived classes.

#include <array>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "sysml.model/class_info.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {
namespace {

template <typename T>
constexpr bool element_first() {
  return std::is_base_of_v<Element, T> && std::has_virtual_destructor_v<T> &&
         detail::ElementLayout::element_offset<T>() == 0 && alignof(T) <= detail::element_alignment;
}

static_assert(element_first<detail::TypeRelationship>() && std::is_base_of_v<Relationship, detail::TypeRelationship>);
static_assert(element_first<detail::DeclarationRelationship>() && std::is_base_of_v<Relationship, detail::DeclarationRelationship>);
static_assert(element_first<Element>());
static_assert(element_first<Relationship>() &&
              std::is_base_of_v<Element, Relationship>);
static_assert(element_first<Dependency>() &&
              std::is_base_of_v<Relationship, Dependency> &&
              !std::is_abstract_v<Dependency>);
static_assert(element_first<Membership>() &&
              std::is_base_of_v<Relationship, Membership> &&
              !std::is_abstract_v<Membership>);
static_assert(element_first<OwningMembership>() &&
              std::is_base_of_v<Membership, OwningMembership> &&
              !std::is_abstract_v<OwningMembership>);
static_assert(element_first<Namespace>() &&
              std::is_base_of_v<Element, Namespace> &&
              !std::is_abstract_v<Namespace>);
static_assert(element_first<Import>() &&
              std::is_base_of_v<Relationship, Import>);
static_assert(element_first<AnnotatingElement>() &&
              std::is_base_of_v<Element, AnnotatingElement> &&
              std::is_base_of_v<AnnotatingElementMixin, AnnotatingElement>);
static_assert(element_first<Comment>() &&
              std::is_base_of_v<AnnotatingElement, Comment> &&
              std::is_base_of_v<AnnotatingElementMixin, Comment> &&
              !std::is_abstract_v<Comment>);
static_assert(element_first<Documentation>() &&
              std::is_base_of_v<Comment, Documentation> &&
              std::is_base_of_v<AnnotatingElementMixin, Documentation> &&
              !std::is_abstract_v<Documentation>);
static_assert(element_first<Annotation>() &&
              std::is_base_of_v<Relationship, Annotation> &&
              !std::is_abstract_v<Annotation>);
static_assert(element_first<TextualRepresentation>() &&
              std::is_base_of_v<AnnotatingElement, TextualRepresentation> &&
              std::is_base_of_v<AnnotatingElementMixin, TextualRepresentation> &&
              !std::is_abstract_v<TextualRepresentation>);
static_assert(element_first<NamespaceImport>() &&
              std::is_base_of_v<Import, NamespaceImport> &&
              !std::is_abstract_v<NamespaceImport>);
static_assert(element_first<MembershipImport>() &&
              std::is_base_of_v<Import, MembershipImport> &&
              !std::is_abstract_v<MembershipImport>);
static_assert(element_first<Specialization>() &&
              std::is_base_of_v<detail::TypeRelationship, Specialization> &&
              !std::is_abstract_v<Specialization>);
static_assert(element_first<Subclassification>() &&
              std::is_base_of_v<Specialization, Subclassification> &&
              !std::is_abstract_v<Subclassification>);
static_assert(element_first<Type>() &&
              std::is_base_of_v<Namespace, Type> &&
              !std::is_abstract_v<Type>);
static_assert(element_first<FeatureMembership>() &&
              std::is_base_of_v<OwningMembership, FeatureMembership> &&
              !std::is_abstract_v<FeatureMembership>);
static_assert(element_first<Feature>() &&
              std::is_base_of_v<Type, Feature> &&
              !std::is_abstract_v<Feature>);
static_assert(element_first<Subsetting>() &&
              std::is_base_of_v<Specialization, Subsetting> &&
              !std::is_abstract_v<Subsetting>);
static_assert(element_first<Redefinition>() &&
              std::is_base_of_v<Subsetting, Redefinition> &&
              !std::is_abstract_v<Redefinition>);
static_assert(element_first<FeatureTyping>() &&
              std::is_base_of_v<Specialization, FeatureTyping> &&
              !std::is_abstract_v<FeatureTyping>);
static_assert(element_first<TypeFeaturing>() &&
              std::is_base_of_v<detail::TypeRelationship, TypeFeaturing> &&
              !std::is_abstract_v<TypeFeaturing>);
static_assert(element_first<FeatureInverting>() &&
              std::is_base_of_v<detail::TypeRelationship, FeatureInverting> &&
              !std::is_abstract_v<FeatureInverting>);
static_assert(element_first<FeatureChaining>() &&
              std::is_base_of_v<detail::DeclarationRelationship, FeatureChaining> &&
              !std::is_abstract_v<FeatureChaining>);
static_assert(element_first<ReferenceSubsetting>() &&
              std::is_base_of_v<Subsetting, ReferenceSubsetting> &&
              !std::is_abstract_v<ReferenceSubsetting>);
static_assert(element_first<Conjugation>() &&
              std::is_base_of_v<detail::TypeRelationship, Conjugation> &&
              !std::is_abstract_v<Conjugation>);
static_assert(element_first<Multiplicity>() &&
              std::is_base_of_v<Feature, Multiplicity> &&
              !std::is_abstract_v<Multiplicity>);
static_assert(element_first<Intersecting>() &&
              std::is_base_of_v<detail::DeclarationRelationship, Intersecting> &&
              !std::is_abstract_v<Intersecting>);
static_assert(element_first<Unioning>() &&
              std::is_base_of_v<detail::DeclarationRelationship, Unioning> &&
              !std::is_abstract_v<Unioning>);
static_assert(element_first<Disjoining>() &&
              std::is_base_of_v<detail::TypeRelationship, Disjoining> &&
              !std::is_abstract_v<Disjoining>);
static_assert(element_first<Differencing>() &&
              std::is_base_of_v<detail::DeclarationRelationship, Differencing> &&
              !std::is_abstract_v<Differencing>);
static_assert(element_first<Classifier>() &&
              std::is_base_of_v<Type, Classifier> &&
              !std::is_abstract_v<Classifier>);
static_assert(element_first<EndFeatureMembership>() &&
              std::is_base_of_v<FeatureMembership, EndFeatureMembership> &&
              !std::is_abstract_v<EndFeatureMembership>);
static_assert(element_first<Class>() &&
              std::is_base_of_v<Classifier, Class> &&
              !std::is_abstract_v<Class>);
static_assert(element_first<Structure>() &&
              std::is_base_of_v<Class, Structure> &&
              !std::is_abstract_v<Structure>);
static_assert(element_first<DataType>() &&
              std::is_base_of_v<Classifier, DataType> &&
              !std::is_abstract_v<DataType>);
static_assert(element_first<Package>() &&
              std::is_base_of_v<Namespace, Package> &&
              !std::is_abstract_v<Package>);
static_assert(element_first<LibraryPackage>() &&
              std::is_base_of_v<Package, LibraryPackage> &&
              !std::is_abstract_v<LibraryPackage>);
static_assert(element_first<Step>() &&
              std::is_base_of_v<Feature, Step> &&
              std::is_base_of_v<StepMixin, Step> &&
              !std::is_abstract_v<Step>);
static_assert(element_first<Expression>() &&
              std::is_base_of_v<Step, Expression> &&
              std::is_base_of_v<ExpressionMixin, Expression> &&
              std::is_base_of_v<ResultExpressionMixin, Expression> &&
              std::is_base_of_v<StepMixin, Expression> &&
              !std::is_abstract_v<Expression>);
static_assert(element_first<Behavior>() &&
              std::is_base_of_v<Class, Behavior> &&
              std::is_base_of_v<BehaviorMixin, Behavior> &&
              !std::is_abstract_v<Behavior>);
static_assert(element_first<Function>() &&
              std::is_base_of_v<Behavior, Function> &&
              std::is_base_of_v<BehaviorMixin, Function> &&
              std::is_base_of_v<FunctionMixin, Function> &&
              std::is_base_of_v<ResultExpressionMixin, Function> &&
              !std::is_abstract_v<Function>);
static_assert(element_first<ElementFilterMembership>() &&
              std::is_base_of_v<OwningMembership, ElementFilterMembership> &&
              !std::is_abstract_v<ElementFilterMembership>);
static_assert(element_first<LiteralExpression>() &&
              std::is_base_of_v<Expression, LiteralExpression> &&
              std::is_base_of_v<ExpressionMixin, LiteralExpression> &&
              std::is_base_of_v<ResultExpressionMixin, LiteralExpression> &&
              std::is_base_of_v<StepMixin, LiteralExpression>);
static_assert(element_first<LiteralString>() &&
              std::is_base_of_v<LiteralExpression, LiteralString> &&
              std::is_base_of_v<ExpressionMixin, LiteralString> &&
              std::is_base_of_v<ResultExpressionMixin, LiteralString> &&
              std::is_base_of_v<StepMixin, LiteralString> &&
              !std::is_abstract_v<LiteralString>);
static_assert(element_first<LiteralRational>() &&
              std::is_base_of_v<LiteralExpression, LiteralRational> &&
              std::is_base_of_v<ExpressionMixin, LiteralRational> &&
              std::is_base_of_v<ResultExpressionMixin, LiteralRational> &&
              std::is_base_of_v<StepMixin, LiteralRational> &&
              !std::is_abstract_v<LiteralRational>);
static_assert(element_first<FeatureReferenceExpression>() &&
              std::is_base_of_v<Expression, FeatureReferenceExpression> &&
              std::is_base_of_v<ExpressionMixin, FeatureReferenceExpression> &&
              std::is_base_of_v<ResultExpressionMixin, FeatureReferenceExpression> &&
              std::is_base_of_v<StepMixin, FeatureReferenceExpression> &&
              !std::is_abstract_v<FeatureReferenceExpression>);
static_assert(element_first<LiteralInteger>() &&
              std::is_base_of_v<LiteralExpression, LiteralInteger> &&
              std::is_base_of_v<ExpressionMixin, LiteralInteger> &&
              std::is_base_of_v<ResultExpressionMixin, LiteralInteger> &&
              std::is_base_of_v<StepMixin, LiteralInteger> &&
              !std::is_abstract_v<LiteralInteger>);
static_assert(element_first<InstantiationExpression>() &&
              std::is_base_of_v<Expression, InstantiationExpression> &&
              std::is_base_of_v<ExpressionMixin, InstantiationExpression> &&
              std::is_base_of_v<ResultExpressionMixin, InstantiationExpression> &&
              std::is_base_of_v<StepMixin, InstantiationExpression>);
static_assert(element_first<InvocationExpression>() &&
              std::is_base_of_v<InstantiationExpression, InvocationExpression> &&
              std::is_base_of_v<ExpressionMixin, InvocationExpression> &&
              std::is_base_of_v<ResultExpressionMixin, InvocationExpression> &&
              std::is_base_of_v<StepMixin, InvocationExpression> &&
              !std::is_abstract_v<InvocationExpression>);
static_assert(element_first<ConstructorExpression>() &&
              std::is_base_of_v<InstantiationExpression, ConstructorExpression> &&
              std::is_base_of_v<ExpressionMixin, ConstructorExpression> &&
              std::is_base_of_v<ResultExpressionMixin, ConstructorExpression> &&
              std::is_base_of_v<StepMixin, ConstructorExpression> &&
              !std::is_abstract_v<ConstructorExpression>);
static_assert(element_first<OperatorExpression>() &&
              std::is_base_of_v<InvocationExpression, OperatorExpression> &&
              std::is_base_of_v<ExpressionMixin, OperatorExpression> &&
              std::is_base_of_v<InstantiationMixin, OperatorExpression> &&
              std::is_base_of_v<ResultExpressionMixin, OperatorExpression> &&
              std::is_base_of_v<StepMixin, OperatorExpression> &&
              !std::is_abstract_v<OperatorExpression>);
static_assert(element_first<SelectExpression>() &&
              std::is_base_of_v<OperatorExpression, SelectExpression> &&
              std::is_base_of_v<ExpressionMixin, SelectExpression> &&
              std::is_base_of_v<InstantiationMixin, SelectExpression> &&
              std::is_base_of_v<ResultExpressionMixin, SelectExpression> &&
              std::is_base_of_v<StepMixin, SelectExpression> &&
              !std::is_abstract_v<SelectExpression>);
static_assert(element_first<CollectExpression>() &&
              std::is_base_of_v<OperatorExpression, CollectExpression> &&
              std::is_base_of_v<ExpressionMixin, CollectExpression> &&
              std::is_base_of_v<InstantiationMixin, CollectExpression> &&
              std::is_base_of_v<ResultExpressionMixin, CollectExpression> &&
              std::is_base_of_v<StepMixin, CollectExpression> &&
              !std::is_abstract_v<CollectExpression>);
static_assert(element_first<LiteralBoolean>() &&
              std::is_base_of_v<LiteralExpression, LiteralBoolean> &&
              std::is_base_of_v<ExpressionMixin, LiteralBoolean> &&
              std::is_base_of_v<ResultExpressionMixin, LiteralBoolean> &&
              std::is_base_of_v<StepMixin, LiteralBoolean> &&
              !std::is_abstract_v<LiteralBoolean>);
static_assert(element_first<NullExpression>() &&
              std::is_base_of_v<Expression, NullExpression> &&
              std::is_base_of_v<ExpressionMixin, NullExpression> &&
              std::is_base_of_v<ResultExpressionMixin, NullExpression> &&
              std::is_base_of_v<StepMixin, NullExpression> &&
              !std::is_abstract_v<NullExpression>);
static_assert(element_first<LiteralInfinity>() &&
              std::is_base_of_v<LiteralExpression, LiteralInfinity> &&
              std::is_base_of_v<ExpressionMixin, LiteralInfinity> &&
              std::is_base_of_v<ResultExpressionMixin, LiteralInfinity> &&
              std::is_base_of_v<StepMixin, LiteralInfinity> &&
              !std::is_abstract_v<LiteralInfinity>);
static_assert(element_first<FeatureChainExpression>() &&
              std::is_base_of_v<OperatorExpression, FeatureChainExpression> &&
              std::is_base_of_v<ExpressionMixin, FeatureChainExpression> &&
              std::is_base_of_v<InstantiationMixin, FeatureChainExpression> &&
              std::is_base_of_v<ResultExpressionMixin, FeatureChainExpression> &&
              std::is_base_of_v<StepMixin, FeatureChainExpression> &&
              !std::is_abstract_v<FeatureChainExpression>);
static_assert(element_first<MetadataAccessExpression>() &&
              std::is_base_of_v<Expression, MetadataAccessExpression> &&
              std::is_base_of_v<ExpressionMixin, MetadataAccessExpression> &&
              std::is_base_of_v<ResultExpressionMixin, MetadataAccessExpression> &&
              std::is_base_of_v<StepMixin, MetadataAccessExpression> &&
              !std::is_abstract_v<MetadataAccessExpression>);
static_assert(element_first<MetadataFeature>() &&
              std::is_base_of_v<Feature, MetadataFeature> &&
              std::is_base_of_v<AnnotatingElementMixin, MetadataFeature> &&
              std::is_base_of_v<MetadataFeatureMixin, MetadataFeature> &&
              !std::is_abstract_v<MetadataFeature>);
static_assert(element_first<Metaclass>() &&
              std::is_base_of_v<Structure, Metaclass> &&
              !std::is_abstract_v<Metaclass>);
static_assert(element_first<ParameterMembership>() &&
              std::is_base_of_v<FeatureMembership, ParameterMembership> &&
              !std::is_abstract_v<ParameterMembership>);
static_assert(element_first<FeatureValue>() &&
              std::is_base_of_v<OwningMembership, FeatureValue> &&
              !std::is_abstract_v<FeatureValue>);
static_assert(element_first<Association>() &&
              std::is_base_of_v<Classifier, Association> &&
              std::is_base_of_v<AssociationMixin, Association> &&
              !std::is_abstract_v<Association>);
static_assert(element_first<AssociationStructure>() &&
              std::is_base_of_v<Association, AssociationStructure> &&
              std::is_base_of_v<AssociationMixin, AssociationStructure> &&
              !std::is_abstract_v<AssociationStructure>);
static_assert(element_first<BooleanExpression>() &&
              std::is_base_of_v<Expression, BooleanExpression> &&
              std::is_base_of_v<BooleanExpressionMixin, BooleanExpression> &&
              std::is_base_of_v<ExpressionMixin, BooleanExpression> &&
              std::is_base_of_v<ResultExpressionMixin, BooleanExpression> &&
              std::is_base_of_v<StepMixin, BooleanExpression> &&
              !std::is_abstract_v<BooleanExpression>);
static_assert(element_first<Predicate>() &&
              std::is_base_of_v<Function, Predicate> &&
              std::is_base_of_v<BehaviorMixin, Predicate> &&
              std::is_base_of_v<FunctionMixin, Predicate> &&
              std::is_base_of_v<ResultExpressionMixin, Predicate> &&
              !std::is_abstract_v<Predicate>);
static_assert(element_first<ResultExpressionMembership>() &&
              std::is_base_of_v<FeatureMembership, ResultExpressionMembership> &&
              !std::is_abstract_v<ResultExpressionMembership>);
static_assert(element_first<Invariant>() &&
              std::is_base_of_v<BooleanExpression, Invariant> &&
              std::is_base_of_v<BooleanExpressionMixin, Invariant> &&
              std::is_base_of_v<ExpressionMixin, Invariant> &&
              std::is_base_of_v<InvariantMixin, Invariant> &&
              std::is_base_of_v<ResultExpressionMixin, Invariant> &&
              std::is_base_of_v<StepMixin, Invariant> &&
              !std::is_abstract_v<Invariant>);
static_assert(element_first<ReturnParameterMembership>() &&
              std::is_base_of_v<ParameterMembership, ReturnParameterMembership> &&
              !std::is_abstract_v<ReturnParameterMembership>);
static_assert(element_first<Connector>() &&
              std::is_base_of_v<Feature, Connector> &&
              std::is_base_of_v<ConnectorMixin, Connector> &&
              !std::is_abstract_v<Connector>);
static_assert(element_first<Flow>() &&
              std::is_base_of_v<Connector, Flow> &&
              std::is_base_of_v<ConnectorMixin, Flow> &&
              std::is_base_of_v<FlowMixin, Flow> &&
              std::is_base_of_v<StepMixin, Flow> &&
              !std::is_abstract_v<Flow>);
static_assert(element_first<FlowEnd>() &&
              std::is_base_of_v<Feature, FlowEnd> &&
              !std::is_abstract_v<FlowEnd>);
static_assert(element_first<PayloadFeature>() &&
              std::is_base_of_v<Feature, PayloadFeature> &&
              !std::is_abstract_v<PayloadFeature>);
static_assert(element_first<Interaction>() &&
              std::is_base_of_v<Association, Interaction> &&
              std::is_base_of_v<AssociationMixin, Interaction> &&
              std::is_base_of_v<BehaviorMixin, Interaction> &&
              !std::is_abstract_v<Interaction>);
static_assert(element_first<Succession>() &&
              std::is_base_of_v<Connector, Succession> &&
              std::is_base_of_v<ConnectorMixin, Succession> &&
              std::is_base_of_v<SuccessionMixin, Succession> &&
              !std::is_abstract_v<Succession>);
static_assert(element_first<SuccessionFlow>() &&
              std::is_base_of_v<Flow, SuccessionFlow> &&
              std::is_base_of_v<ConnectorMixin, SuccessionFlow> &&
              std::is_base_of_v<FlowMixin, SuccessionFlow> &&
              std::is_base_of_v<StepMixin, SuccessionFlow> &&
              std::is_base_of_v<SuccessionMixin, SuccessionFlow> &&
              !std::is_abstract_v<SuccessionFlow>);
static_assert(element_first<BindingConnector>() &&
              std::is_base_of_v<Connector, BindingConnector> &&
              std::is_base_of_v<ConnectorMixin, BindingConnector> &&
              !std::is_abstract_v<BindingConnector>);
static_assert(element_first<MultiplicityRange>() &&
              std::is_base_of_v<Multiplicity, MultiplicityRange> &&
              !std::is_abstract_v<MultiplicityRange>);
static_assert(element_first<Usage>() &&
              std::is_base_of_v<Feature, Usage> &&
              !std::is_abstract_v<Usage>);
static_assert(element_first<ConnectorAsUsage>() &&
              std::is_base_of_v<Usage, ConnectorAsUsage> &&
              std::is_base_of_v<ConnectorMixin, ConnectorAsUsage>);
static_assert(element_first<OccurrenceUsage>() &&
              std::is_base_of_v<Usage, OccurrenceUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, OccurrenceUsage> &&
              !std::is_abstract_v<OccurrenceUsage>);
static_assert(element_first<ItemUsage>() &&
              std::is_base_of_v<OccurrenceUsage, ItemUsage> &&
              std::is_base_of_v<ItemUsageMixin, ItemUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ItemUsage> &&
              !std::is_abstract_v<ItemUsage>);
static_assert(element_first<PartUsage>() &&
              std::is_base_of_v<ItemUsage, PartUsage> &&
              std::is_base_of_v<ItemUsageMixin, PartUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, PartUsage> &&
              std::is_base_of_v<PartUsageMixin, PartUsage> &&
              !std::is_abstract_v<PartUsage>);
static_assert(element_first<ConnectionUsage>() &&
              std::is_base_of_v<ConnectorAsUsage, ConnectionUsage> &&
              std::is_base_of_v<ConnectorMixin, ConnectionUsage> &&
              std::is_base_of_v<ItemUsageMixin, ConnectionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ConnectionUsage> &&
              std::is_base_of_v<PartUsageMixin, ConnectionUsage> &&
              !std::is_abstract_v<ConnectionUsage>);
static_assert(element_first<InterfaceUsage>() &&
              std::is_base_of_v<ConnectionUsage, InterfaceUsage> &&
              std::is_base_of_v<ConnectorMixin, InterfaceUsage> &&
              std::is_base_of_v<ItemUsageMixin, InterfaceUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, InterfaceUsage> &&
              std::is_base_of_v<PartUsageMixin, InterfaceUsage> &&
              !std::is_abstract_v<InterfaceUsage>);
static_assert(element_first<VariantMembership>() &&
              std::is_base_of_v<OwningMembership, VariantMembership> &&
              !std::is_abstract_v<VariantMembership>);
static_assert(element_first<Definition>() &&
              std::is_base_of_v<Classifier, Definition> &&
              !std::is_abstract_v<Definition>);
static_assert(element_first<ReferenceUsage>() &&
              std::is_base_of_v<Usage, ReferenceUsage> &&
              !std::is_abstract_v<ReferenceUsage>);
static_assert(element_first<AttributeUsage>() &&
              std::is_base_of_v<Usage, AttributeUsage> &&
              !std::is_abstract_v<AttributeUsage>);
static_assert(element_first<EnumerationUsage>() &&
              std::is_base_of_v<AttributeUsage, EnumerationUsage> &&
              !std::is_abstract_v<EnumerationUsage>);
static_assert(element_first<AttributeDefinition>() &&
              std::is_base_of_v<Definition, AttributeDefinition> &&
              !std::is_abstract_v<AttributeDefinition>);
static_assert(element_first<EnumerationDefinition>() &&
              std::is_base_of_v<AttributeDefinition, EnumerationDefinition> &&
              !std::is_abstract_v<EnumerationDefinition>);
static_assert(element_first<OccurrenceDefinition>() &&
              std::is_base_of_v<Definition, OccurrenceDefinition> &&
              !std::is_abstract_v<OccurrenceDefinition>);
static_assert(element_first<ItemDefinition>() &&
              std::is_base_of_v<OccurrenceDefinition, ItemDefinition> &&
              !std::is_abstract_v<ItemDefinition>);
static_assert(element_first<PartDefinition>() &&
              std::is_base_of_v<ItemDefinition, PartDefinition> &&
              !std::is_abstract_v<PartDefinition>);
static_assert(element_first<PortUsage>() &&
              std::is_base_of_v<OccurrenceUsage, PortUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, PortUsage> &&
              !std::is_abstract_v<PortUsage>);
static_assert(element_first<PortDefinition>() &&
              std::is_base_of_v<OccurrenceDefinition, PortDefinition> &&
              !std::is_abstract_v<PortDefinition>);
static_assert(element_first<ConjugatedPortDefinition>() &&
              std::is_base_of_v<PortDefinition, ConjugatedPortDefinition> &&
              !std::is_abstract_v<ConjugatedPortDefinition>);
static_assert(element_first<PortConjugation>() &&
              std::is_base_of_v<Conjugation, PortConjugation> &&
              !std::is_abstract_v<PortConjugation>);
static_assert(element_first<ActionUsage>() &&
              std::is_base_of_v<OccurrenceUsage, ActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, ActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ActionUsage> &&
              std::is_base_of_v<StepMixin, ActionUsage> &&
              !std::is_abstract_v<ActionUsage>);
static_assert(element_first<FlowUsage>() &&
              std::is_base_of_v<ConnectorAsUsage, FlowUsage> &&
              std::is_base_of_v<ActionUsageMixin, FlowUsage> &&
              std::is_base_of_v<ConnectorMixin, FlowUsage> &&
              std::is_base_of_v<FlowMixin, FlowUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, FlowUsage> &&
              std::is_base_of_v<StepMixin, FlowUsage> &&
              !std::is_abstract_v<FlowUsage>);
static_assert(element_first<AllocationUsage>() &&
              std::is_base_of_v<ConnectionUsage, AllocationUsage> &&
              std::is_base_of_v<ConnectorMixin, AllocationUsage> &&
              std::is_base_of_v<ItemUsageMixin, AllocationUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, AllocationUsage> &&
              std::is_base_of_v<PartUsageMixin, AllocationUsage> &&
              !std::is_abstract_v<AllocationUsage>);
static_assert(element_first<ConnectionDefinition>() &&
              std::is_base_of_v<PartDefinition, ConnectionDefinition> &&
              std::is_base_of_v<AssociationMixin, ConnectionDefinition> &&
              !std::is_abstract_v<ConnectionDefinition>);
static_assert(element_first<AllocationDefinition>() &&
              std::is_base_of_v<ConnectionDefinition, AllocationDefinition> &&
              std::is_base_of_v<AssociationMixin, AllocationDefinition> &&
              !std::is_abstract_v<AllocationDefinition>);
static_assert(element_first<StateUsage>() &&
              std::is_base_of_v<ActionUsage, StateUsage> &&
              std::is_base_of_v<ActionUsageMixin, StateUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, StateUsage> &&
              std::is_base_of_v<StateMixin, StateUsage> &&
              std::is_base_of_v<StepMixin, StateUsage> &&
              !std::is_abstract_v<StateUsage>);
static_assert(element_first<TransitionUsage>() &&
              std::is_base_of_v<ActionUsage, TransitionUsage> &&
              std::is_base_of_v<ActionUsageMixin, TransitionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, TransitionUsage> &&
              std::is_base_of_v<StepMixin, TransitionUsage> &&
              !std::is_abstract_v<TransitionUsage>);
static_assert(element_first<AcceptActionUsage>() &&
              std::is_base_of_v<ActionUsage, AcceptActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, AcceptActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, AcceptActionUsage> &&
              std::is_base_of_v<StepMixin, AcceptActionUsage> &&
              !std::is_abstract_v<AcceptActionUsage>);
static_assert(element_first<CalculationUsage>() &&
              std::is_base_of_v<ActionUsage, CalculationUsage> &&
              std::is_base_of_v<ActionUsageMixin, CalculationUsage> &&
              std::is_base_of_v<ExpressionMixin, CalculationUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, CalculationUsage> &&
              std::is_base_of_v<ResultExpressionMixin, CalculationUsage> &&
              std::is_base_of_v<StepMixin, CalculationUsage> &&
              !std::is_abstract_v<CalculationUsage>);
static_assert(element_first<ConstraintUsage>() &&
              std::is_base_of_v<OccurrenceUsage, ConstraintUsage> &&
              std::is_base_of_v<BooleanExpressionMixin, ConstraintUsage> &&
              std::is_base_of_v<ExpressionMixin, ConstraintUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ConstraintUsage> &&
              std::is_base_of_v<ResultExpressionMixin, ConstraintUsage> &&
              std::is_base_of_v<StepMixin, ConstraintUsage> &&
              !std::is_abstract_v<ConstraintUsage>);
static_assert(element_first<RequirementUsage>() &&
              std::is_base_of_v<ConstraintUsage, RequirementUsage> &&
              std::is_base_of_v<BooleanExpressionMixin, RequirementUsage> &&
              std::is_base_of_v<ExpressionMixin, RequirementUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, RequirementUsage> &&
              std::is_base_of_v<ParticipantsMixin, RequirementUsage> &&
              std::is_base_of_v<RequirementMixin, RequirementUsage> &&
              std::is_base_of_v<ResultExpressionMixin, RequirementUsage> &&
              std::is_base_of_v<StepMixin, RequirementUsage> &&
              !std::is_abstract_v<RequirementUsage>);
static_assert(element_first<ConstraintDefinition>() &&
              std::is_base_of_v<OccurrenceDefinition, ConstraintDefinition> &&
              std::is_base_of_v<BehaviorMixin, ConstraintDefinition> &&
              std::is_base_of_v<FunctionMixin, ConstraintDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, ConstraintDefinition> &&
              !std::is_abstract_v<ConstraintDefinition>);
static_assert(element_first<RequirementDefinition>() &&
              std::is_base_of_v<ConstraintDefinition, RequirementDefinition> &&
              std::is_base_of_v<BehaviorMixin, RequirementDefinition> &&
              std::is_base_of_v<FunctionMixin, RequirementDefinition> &&
              std::is_base_of_v<ParticipantsMixin, RequirementDefinition> &&
              std::is_base_of_v<RequirementMixin, RequirementDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, RequirementDefinition> &&
              !std::is_abstract_v<RequirementDefinition>);
static_assert(element_first<ConcernUsage>() &&
              std::is_base_of_v<RequirementUsage, ConcernUsage> &&
              std::is_base_of_v<BooleanExpressionMixin, ConcernUsage> &&
              std::is_base_of_v<ExpressionMixin, ConcernUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ConcernUsage> &&
              std::is_base_of_v<ParticipantsMixin, ConcernUsage> &&
              std::is_base_of_v<RequirementMixin, ConcernUsage> &&
              std::is_base_of_v<ResultExpressionMixin, ConcernUsage> &&
              std::is_base_of_v<StepMixin, ConcernUsage> &&
              !std::is_abstract_v<ConcernUsage>);
static_assert(element_first<ConcernDefinition>() &&
              std::is_base_of_v<RequirementDefinition, ConcernDefinition> &&
              std::is_base_of_v<BehaviorMixin, ConcernDefinition> &&
              std::is_base_of_v<FunctionMixin, ConcernDefinition> &&
              std::is_base_of_v<ParticipantsMixin, ConcernDefinition> &&
              std::is_base_of_v<RequirementMixin, ConcernDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, ConcernDefinition> &&
              !std::is_abstract_v<ConcernDefinition>);
static_assert(element_first<CaseUsage>() &&
              std::is_base_of_v<CalculationUsage, CaseUsage> &&
              std::is_base_of_v<ActionUsageMixin, CaseUsage> &&
              std::is_base_of_v<CaseMixin, CaseUsage> &&
              std::is_base_of_v<ExpressionMixin, CaseUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, CaseUsage> &&
              std::is_base_of_v<ParticipantsMixin, CaseUsage> &&
              std::is_base_of_v<ResultExpressionMixin, CaseUsage> &&
              std::is_base_of_v<StepMixin, CaseUsage> &&
              !std::is_abstract_v<CaseUsage>);
static_assert(element_first<ActionDefinition>() &&
              std::is_base_of_v<OccurrenceDefinition, ActionDefinition> &&
              std::is_base_of_v<ActionDefinitionMixin, ActionDefinition> &&
              std::is_base_of_v<BehaviorMixin, ActionDefinition> &&
              !std::is_abstract_v<ActionDefinition>);
static_assert(element_first<CalculationDefinition>() &&
              std::is_base_of_v<ActionDefinition, CalculationDefinition> &&
              std::is_base_of_v<ActionDefinitionMixin, CalculationDefinition> &&
              std::is_base_of_v<BehaviorMixin, CalculationDefinition> &&
              std::is_base_of_v<FunctionMixin, CalculationDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, CalculationDefinition> &&
              !std::is_abstract_v<CalculationDefinition>);
static_assert(element_first<CaseDefinition>() &&
              std::is_base_of_v<CalculationDefinition, CaseDefinition> &&
              std::is_base_of_v<ActionDefinitionMixin, CaseDefinition> &&
              std::is_base_of_v<BehaviorMixin, CaseDefinition> &&
              std::is_base_of_v<CaseMixin, CaseDefinition> &&
              std::is_base_of_v<FunctionMixin, CaseDefinition> &&
              std::is_base_of_v<ParticipantsMixin, CaseDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, CaseDefinition> &&
              !std::is_abstract_v<CaseDefinition>);
static_assert(element_first<AnalysisCaseUsage>() &&
              std::is_base_of_v<CaseUsage, AnalysisCaseUsage> &&
              std::is_base_of_v<ActionUsageMixin, AnalysisCaseUsage> &&
              std::is_base_of_v<CaseMixin, AnalysisCaseUsage> &&
              std::is_base_of_v<ExpressionMixin, AnalysisCaseUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, AnalysisCaseUsage> &&
              std::is_base_of_v<ParticipantsMixin, AnalysisCaseUsage> &&
              std::is_base_of_v<ResultExpressionMixin, AnalysisCaseUsage> &&
              std::is_base_of_v<StepMixin, AnalysisCaseUsage> &&
              !std::is_abstract_v<AnalysisCaseUsage>);
static_assert(element_first<AnalysisCaseDefinition>() &&
              std::is_base_of_v<CaseDefinition, AnalysisCaseDefinition> &&
              std::is_base_of_v<ActionDefinitionMixin, AnalysisCaseDefinition> &&
              std::is_base_of_v<BehaviorMixin, AnalysisCaseDefinition> &&
              std::is_base_of_v<CaseMixin, AnalysisCaseDefinition> &&
              std::is_base_of_v<FunctionMixin, AnalysisCaseDefinition> &&
              std::is_base_of_v<ParticipantsMixin, AnalysisCaseDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, AnalysisCaseDefinition> &&
              !std::is_abstract_v<AnalysisCaseDefinition>);
static_assert(element_first<VerificationCaseUsage>() &&
              std::is_base_of_v<CaseUsage, VerificationCaseUsage> &&
              std::is_base_of_v<ActionUsageMixin, VerificationCaseUsage> &&
              std::is_base_of_v<CaseMixin, VerificationCaseUsage> &&
              std::is_base_of_v<ExpressionMixin, VerificationCaseUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, VerificationCaseUsage> &&
              std::is_base_of_v<ParticipantsMixin, VerificationCaseUsage> &&
              std::is_base_of_v<ResultExpressionMixin, VerificationCaseUsage> &&
              std::is_base_of_v<StepMixin, VerificationCaseUsage> &&
              !std::is_abstract_v<VerificationCaseUsage>);
static_assert(element_first<VerificationCaseDefinition>() &&
              std::is_base_of_v<CaseDefinition, VerificationCaseDefinition> &&
              std::is_base_of_v<ActionDefinitionMixin, VerificationCaseDefinition> &&
              std::is_base_of_v<BehaviorMixin, VerificationCaseDefinition> &&
              std::is_base_of_v<CaseMixin, VerificationCaseDefinition> &&
              std::is_base_of_v<FunctionMixin, VerificationCaseDefinition> &&
              std::is_base_of_v<ParticipantsMixin, VerificationCaseDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, VerificationCaseDefinition> &&
              !std::is_abstract_v<VerificationCaseDefinition>);
static_assert(element_first<UseCaseUsage>() &&
              std::is_base_of_v<CaseUsage, UseCaseUsage> &&
              std::is_base_of_v<ActionUsageMixin, UseCaseUsage> &&
              std::is_base_of_v<CaseMixin, UseCaseUsage> &&
              std::is_base_of_v<ExpressionMixin, UseCaseUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, UseCaseUsage> &&
              std::is_base_of_v<ParticipantsMixin, UseCaseUsage> &&
              std::is_base_of_v<ResultExpressionMixin, UseCaseUsage> &&
              std::is_base_of_v<StepMixin, UseCaseUsage> &&
              !std::is_abstract_v<UseCaseUsage>);
static_assert(element_first<UseCaseDefinition>() &&
              std::is_base_of_v<CaseDefinition, UseCaseDefinition> &&
              std::is_base_of_v<ActionDefinitionMixin, UseCaseDefinition> &&
              std::is_base_of_v<BehaviorMixin, UseCaseDefinition> &&
              std::is_base_of_v<CaseMixin, UseCaseDefinition> &&
              std::is_base_of_v<FunctionMixin, UseCaseDefinition> &&
              std::is_base_of_v<ParticipantsMixin, UseCaseDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, UseCaseDefinition> &&
              !std::is_abstract_v<UseCaseDefinition>);
static_assert(element_first<ViewUsage>() &&
              std::is_base_of_v<PartUsage, ViewUsage> &&
              std::is_base_of_v<ItemUsageMixin, ViewUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ViewUsage> &&
              std::is_base_of_v<PartUsageMixin, ViewUsage> &&
              std::is_base_of_v<ViewMixin, ViewUsage> &&
              !std::is_abstract_v<ViewUsage>);
static_assert(element_first<ViewDefinition>() &&
              std::is_base_of_v<PartDefinition, ViewDefinition> &&
              std::is_base_of_v<ViewMixin, ViewDefinition> &&
              !std::is_abstract_v<ViewDefinition>);
static_assert(element_first<ViewpointUsage>() &&
              std::is_base_of_v<RequirementUsage, ViewpointUsage> &&
              std::is_base_of_v<BooleanExpressionMixin, ViewpointUsage> &&
              std::is_base_of_v<ExpressionMixin, ViewpointUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ViewpointUsage> &&
              std::is_base_of_v<ParticipantsMixin, ViewpointUsage> &&
              std::is_base_of_v<RequirementMixin, ViewpointUsage> &&
              std::is_base_of_v<ResultExpressionMixin, ViewpointUsage> &&
              std::is_base_of_v<StepMixin, ViewpointUsage> &&
              !std::is_abstract_v<ViewpointUsage>);
static_assert(element_first<ViewpointDefinition>() &&
              std::is_base_of_v<RequirementDefinition, ViewpointDefinition> &&
              std::is_base_of_v<BehaviorMixin, ViewpointDefinition> &&
              std::is_base_of_v<FunctionMixin, ViewpointDefinition> &&
              std::is_base_of_v<ParticipantsMixin, ViewpointDefinition> &&
              std::is_base_of_v<RequirementMixin, ViewpointDefinition> &&
              std::is_base_of_v<ResultExpressionMixin, ViewpointDefinition> &&
              !std::is_abstract_v<ViewpointDefinition>);
static_assert(element_first<RenderingUsage>() &&
              std::is_base_of_v<PartUsage, RenderingUsage> &&
              std::is_base_of_v<ItemUsageMixin, RenderingUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, RenderingUsage> &&
              std::is_base_of_v<PartUsageMixin, RenderingUsage> &&
              !std::is_abstract_v<RenderingUsage>);
static_assert(element_first<RenderingDefinition>() &&
              std::is_base_of_v<PartDefinition, RenderingDefinition> &&
              !std::is_abstract_v<RenderingDefinition>);
static_assert(element_first<MetadataUsage>() &&
              std::is_base_of_v<ItemUsage, MetadataUsage> &&
              std::is_base_of_v<AnnotatingElementMixin, MetadataUsage> &&
              std::is_base_of_v<ItemUsageMixin, MetadataUsage> &&
              std::is_base_of_v<MetadataFeatureMixin, MetadataUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, MetadataUsage> &&
              !std::is_abstract_v<MetadataUsage>);
static_assert(element_first<InterfaceDefinition>() &&
              std::is_base_of_v<ConnectionDefinition, InterfaceDefinition> &&
              std::is_base_of_v<AssociationMixin, InterfaceDefinition> &&
              !std::is_abstract_v<InterfaceDefinition>);
static_assert(element_first<EventOccurrenceUsage>() &&
              std::is_base_of_v<OccurrenceUsage, EventOccurrenceUsage> &&
              std::is_base_of_v<EventOccurrenceUsageMixin, EventOccurrenceUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, EventOccurrenceUsage> &&
              !std::is_abstract_v<EventOccurrenceUsage>);
static_assert(element_first<MetadataDefinition>() &&
              std::is_base_of_v<ItemDefinition, MetadataDefinition> &&
              !std::is_abstract_v<MetadataDefinition>);
static_assert(element_first<BindingConnectorAsUsage>() &&
              std::is_base_of_v<ConnectorAsUsage, BindingConnectorAsUsage> &&
              std::is_base_of_v<ConnectorMixin, BindingConnectorAsUsage> &&
              !std::is_abstract_v<BindingConnectorAsUsage>);
static_assert(element_first<SuccessionFlowUsage>() &&
              std::is_base_of_v<FlowUsage, SuccessionFlowUsage> &&
              std::is_base_of_v<ActionUsageMixin, SuccessionFlowUsage> &&
              std::is_base_of_v<ConnectorMixin, SuccessionFlowUsage> &&
              std::is_base_of_v<FlowMixin, SuccessionFlowUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, SuccessionFlowUsage> &&
              std::is_base_of_v<StepMixin, SuccessionFlowUsage> &&
              std::is_base_of_v<SuccessionMixin, SuccessionFlowUsage> &&
              !std::is_abstract_v<SuccessionFlowUsage>);
static_assert(element_first<SuccessionAsUsage>() &&
              std::is_base_of_v<ConnectorAsUsage, SuccessionAsUsage> &&
              std::is_base_of_v<ConnectorMixin, SuccessionAsUsage> &&
              std::is_base_of_v<SuccessionMixin, SuccessionAsUsage> &&
              !std::is_abstract_v<SuccessionAsUsage>);
static_assert(element_first<FlowDefinition>() &&
              std::is_base_of_v<ActionDefinition, FlowDefinition> &&
              std::is_base_of_v<ActionDefinitionMixin, FlowDefinition> &&
              std::is_base_of_v<AssociationMixin, FlowDefinition> &&
              std::is_base_of_v<BehaviorMixin, FlowDefinition> &&
              !std::is_abstract_v<FlowDefinition>);
static_assert(element_first<RequirementConstraintMembership>() &&
              std::is_base_of_v<FeatureMembership, RequirementConstraintMembership> &&
              !std::is_abstract_v<RequirementConstraintMembership>);
static_assert(element_first<RequirementVerificationMembership>() &&
              std::is_base_of_v<RequirementConstraintMembership, RequirementVerificationMembership> &&
              !std::is_abstract_v<RequirementVerificationMembership>);
static_assert(element_first<FramedConcernMembership>() &&
              std::is_base_of_v<RequirementConstraintMembership, FramedConcernMembership> &&
              !std::is_abstract_v<FramedConcernMembership>);
static_assert(element_first<SubjectMembership>() &&
              std::is_base_of_v<ParameterMembership, SubjectMembership> &&
              !std::is_abstract_v<SubjectMembership>);
static_assert(element_first<ActorMembership>() &&
              std::is_base_of_v<ParameterMembership, ActorMembership> &&
              !std::is_abstract_v<ActorMembership>);
static_assert(element_first<StakeholderMembership>() &&
              std::is_base_of_v<ParameterMembership, StakeholderMembership> &&
              !std::is_abstract_v<StakeholderMembership>);
static_assert(element_first<AssertConstraintUsage>() &&
              std::is_base_of_v<ConstraintUsage, AssertConstraintUsage> &&
              std::is_base_of_v<AssertConstraintUsageMixin, AssertConstraintUsage> &&
              std::is_base_of_v<BooleanExpressionMixin, AssertConstraintUsage> &&
              std::is_base_of_v<ExpressionMixin, AssertConstraintUsage> &&
              std::is_base_of_v<InvariantMixin, AssertConstraintUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, AssertConstraintUsage> &&
              std::is_base_of_v<ResultExpressionMixin, AssertConstraintUsage> &&
              std::is_base_of_v<StepMixin, AssertConstraintUsage> &&
              !std::is_abstract_v<AssertConstraintUsage>);
static_assert(element_first<SatisfyRequirementUsage>() &&
              std::is_base_of_v<RequirementUsage, SatisfyRequirementUsage> &&
              std::is_base_of_v<AssertConstraintUsageMixin, SatisfyRequirementUsage> &&
              std::is_base_of_v<BooleanExpressionMixin, SatisfyRequirementUsage> &&
              std::is_base_of_v<ExpressionMixin, SatisfyRequirementUsage> &&
              std::is_base_of_v<InvariantMixin, SatisfyRequirementUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, SatisfyRequirementUsage> &&
              std::is_base_of_v<ParticipantsMixin, SatisfyRequirementUsage> &&
              std::is_base_of_v<RequirementMixin, SatisfyRequirementUsage> &&
              std::is_base_of_v<ResultExpressionMixin, SatisfyRequirementUsage> &&
              std::is_base_of_v<StepMixin, SatisfyRequirementUsage> &&
              !std::is_abstract_v<SatisfyRequirementUsage>);
static_assert(element_first<ControlNode>() &&
              std::is_base_of_v<ActionUsage, ControlNode> &&
              std::is_base_of_v<ActionUsageMixin, ControlNode> &&
              std::is_base_of_v<OccurrenceUsageMixin, ControlNode> &&
              std::is_base_of_v<StepMixin, ControlNode>);
static_assert(element_first<JoinNode>() &&
              std::is_base_of_v<ControlNode, JoinNode> &&
              std::is_base_of_v<ActionUsageMixin, JoinNode> &&
              std::is_base_of_v<OccurrenceUsageMixin, JoinNode> &&
              std::is_base_of_v<StepMixin, JoinNode> &&
              !std::is_abstract_v<JoinNode>);
static_assert(element_first<ForkNode>() &&
              std::is_base_of_v<ControlNode, ForkNode> &&
              std::is_base_of_v<ActionUsageMixin, ForkNode> &&
              std::is_base_of_v<OccurrenceUsageMixin, ForkNode> &&
              std::is_base_of_v<StepMixin, ForkNode> &&
              !std::is_abstract_v<ForkNode>);
static_assert(element_first<MergeNode>() &&
              std::is_base_of_v<ControlNode, MergeNode> &&
              std::is_base_of_v<ActionUsageMixin, MergeNode> &&
              std::is_base_of_v<OccurrenceUsageMixin, MergeNode> &&
              std::is_base_of_v<StepMixin, MergeNode> &&
              !std::is_abstract_v<MergeNode>);
static_assert(element_first<LoopActionUsage>() &&
              std::is_base_of_v<ActionUsage, LoopActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, LoopActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, LoopActionUsage> &&
              std::is_base_of_v<StepMixin, LoopActionUsage>);
static_assert(element_first<ForLoopActionUsage>() &&
              std::is_base_of_v<LoopActionUsage, ForLoopActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, ForLoopActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ForLoopActionUsage> &&
              std::is_base_of_v<StepMixin, ForLoopActionUsage> &&
              !std::is_abstract_v<ForLoopActionUsage>);
static_assert(element_first<TriggerInvocationExpression>() &&
              std::is_base_of_v<InvocationExpression, TriggerInvocationExpression> &&
              std::is_base_of_v<ExpressionMixin, TriggerInvocationExpression> &&
              std::is_base_of_v<InstantiationMixin, TriggerInvocationExpression> &&
              std::is_base_of_v<ResultExpressionMixin, TriggerInvocationExpression> &&
              std::is_base_of_v<StepMixin, TriggerInvocationExpression> &&
              !std::is_abstract_v<TriggerInvocationExpression>);
static_assert(element_first<AssignmentActionUsage>() &&
              std::is_base_of_v<ActionUsage, AssignmentActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, AssignmentActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, AssignmentActionUsage> &&
              std::is_base_of_v<StepMixin, AssignmentActionUsage> &&
              !std::is_abstract_v<AssignmentActionUsage>);
static_assert(element_first<IfActionUsage>() &&
              std::is_base_of_v<ActionUsage, IfActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, IfActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, IfActionUsage> &&
              std::is_base_of_v<StepMixin, IfActionUsage> &&
              !std::is_abstract_v<IfActionUsage>);
static_assert(element_first<SendActionUsage>() &&
              std::is_base_of_v<ActionUsage, SendActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, SendActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, SendActionUsage> &&
              std::is_base_of_v<StepMixin, SendActionUsage> &&
              !std::is_abstract_v<SendActionUsage>);
static_assert(element_first<PerformActionUsage>() &&
              std::is_base_of_v<ActionUsage, PerformActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, PerformActionUsage> &&
              std::is_base_of_v<EventOccurrenceUsageMixin, PerformActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, PerformActionUsage> &&
              std::is_base_of_v<PerformActionUsageMixin, PerformActionUsage> &&
              std::is_base_of_v<StepMixin, PerformActionUsage> &&
              !std::is_abstract_v<PerformActionUsage>);
static_assert(element_first<DecisionNode>() &&
              std::is_base_of_v<ControlNode, DecisionNode> &&
              std::is_base_of_v<ActionUsageMixin, DecisionNode> &&
              std::is_base_of_v<OccurrenceUsageMixin, DecisionNode> &&
              std::is_base_of_v<StepMixin, DecisionNode> &&
              !std::is_abstract_v<DecisionNode>);
static_assert(element_first<WhileLoopActionUsage>() &&
              std::is_base_of_v<LoopActionUsage, WhileLoopActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, WhileLoopActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, WhileLoopActionUsage> &&
              std::is_base_of_v<StepMixin, WhileLoopActionUsage> &&
              !std::is_abstract_v<WhileLoopActionUsage>);
static_assert(element_first<Expose>() &&
              std::is_base_of_v<Import, Expose>);
static_assert(element_first<MembershipExpose>() &&
              std::is_base_of_v<MembershipImport, MembershipExpose> &&
              !std::is_abstract_v<MembershipExpose>);
static_assert(element_first<NamespaceExpose>() &&
              std::is_base_of_v<NamespaceImport, NamespaceExpose> &&
              !std::is_abstract_v<NamespaceExpose>);
static_assert(element_first<ViewRenderingMembership>() &&
              std::is_base_of_v<FeatureMembership, ViewRenderingMembership> &&
              !std::is_abstract_v<ViewRenderingMembership>);
static_assert(element_first<ConjugatedPortTyping>() &&
              std::is_base_of_v<FeatureTyping, ConjugatedPortTyping> &&
              !std::is_abstract_v<ConjugatedPortTyping>);
static_assert(element_first<ObjectiveMembership>() &&
              std::is_base_of_v<FeatureMembership, ObjectiveMembership> &&
              !std::is_abstract_v<ObjectiveMembership>);
static_assert(element_first<StateDefinition>() &&
              std::is_base_of_v<ActionDefinition, StateDefinition> &&
              std::is_base_of_v<ActionDefinitionMixin, StateDefinition> &&
              std::is_base_of_v<BehaviorMixin, StateDefinition> &&
              std::is_base_of_v<StateMixin, StateDefinition> &&
              !std::is_abstract_v<StateDefinition>);
static_assert(element_first<StateSubactionMembership>() &&
              std::is_base_of_v<FeatureMembership, StateSubactionMembership> &&
              !std::is_abstract_v<StateSubactionMembership>);
static_assert(element_first<ExhibitStateUsage>() &&
              std::is_base_of_v<StateUsage, ExhibitStateUsage> &&
              std::is_base_of_v<ActionUsageMixin, ExhibitStateUsage> &&
              std::is_base_of_v<EventOccurrenceUsageMixin, ExhibitStateUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, ExhibitStateUsage> &&
              std::is_base_of_v<PerformActionUsageMixin, ExhibitStateUsage> &&
              std::is_base_of_v<StateMixin, ExhibitStateUsage> &&
              std::is_base_of_v<StepMixin, ExhibitStateUsage> &&
              !std::is_abstract_v<ExhibitStateUsage>);
static_assert(element_first<TransitionFeatureMembership>() &&
              std::is_base_of_v<FeatureMembership, TransitionFeatureMembership> &&
              !std::is_abstract_v<TransitionFeatureMembership>);
static_assert(element_first<IncludeUseCaseUsage>() &&
              std::is_base_of_v<UseCaseUsage, IncludeUseCaseUsage> &&
              std::is_base_of_v<ActionUsageMixin, IncludeUseCaseUsage> &&
              std::is_base_of_v<CaseMixin, IncludeUseCaseUsage> &&
              std::is_base_of_v<EventOccurrenceUsageMixin, IncludeUseCaseUsage> &&
              std::is_base_of_v<ExpressionMixin, IncludeUseCaseUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, IncludeUseCaseUsage> &&
              std::is_base_of_v<ParticipantsMixin, IncludeUseCaseUsage> &&
              std::is_base_of_v<PerformActionUsageMixin, IncludeUseCaseUsage> &&
              std::is_base_of_v<ResultExpressionMixin, IncludeUseCaseUsage> &&
              std::is_base_of_v<StepMixin, IncludeUseCaseUsage> &&
              !std::is_abstract_v<IncludeUseCaseUsage>);
static_assert(element_first<TerminateActionUsage>() &&
              std::is_base_of_v<ActionUsage, TerminateActionUsage> &&
              std::is_base_of_v<ActionUsageMixin, TerminateActionUsage> &&
              std::is_base_of_v<OccurrenceUsageMixin, TerminateActionUsage> &&
              std::is_base_of_v<StepMixin, TerminateActionUsage> &&
              !std::is_abstract_v<TerminateActionUsage>);
static_assert(element_first<IndexExpression>() &&
              std::is_base_of_v<OperatorExpression, IndexExpression> &&
              std::is_base_of_v<ExpressionMixin, IndexExpression> &&
              std::is_base_of_v<InstantiationMixin, IndexExpression> &&
              std::is_base_of_v<ResultExpressionMixin, IndexExpression> &&
              std::is_base_of_v<StepMixin, IndexExpression> &&
              !std::is_abstract_v<IndexExpression>);
static_assert(element_first<CrossSubsetting>() &&
              std::is_base_of_v<Subsetting, CrossSubsetting> &&
              !std::is_abstract_v<CrossSubsetting>);
static_assert(!std::is_polymorphic_v<ActionDefinitionMixin> && std::is_base_of_v<BehaviorMixin, ActionDefinitionMixin>);
static_assert(!std::is_polymorphic_v<ActionUsageMixin> && std::is_base_of_v<StepMixin, ActionUsageMixin>);
static_assert(!std::is_polymorphic_v<AnnotatingElementMixin>);
static_assert(!std::is_polymorphic_v<AssertConstraintUsageMixin> && std::is_base_of_v<InvariantMixin, AssertConstraintUsageMixin>);
static_assert(!std::is_polymorphic_v<AssociationMixin>);
static_assert(!std::is_polymorphic_v<BehaviorMixin>);
static_assert(!std::is_polymorphic_v<BooleanExpressionMixin>);
static_assert(!std::is_polymorphic_v<CaseMixin> && std::is_base_of_v<ParticipantsMixin, CaseMixin>);
static_assert(!std::is_polymorphic_v<ConnectorMixin>);
static_assert(!std::is_polymorphic_v<EventOccurrenceUsageMixin>);
static_assert(!std::is_polymorphic_v<ExpressionMixin>);
static_assert(!std::is_polymorphic_v<FlowMixin>);
static_assert(!std::is_polymorphic_v<FunctionMixin> && std::is_base_of_v<ResultExpressionMixin, FunctionMixin>);
static_assert(!std::is_polymorphic_v<InstantiationMixin>);
static_assert(!std::is_polymorphic_v<InvariantMixin>);
static_assert(!std::is_polymorphic_v<ItemUsageMixin>);
static_assert(!std::is_polymorphic_v<MetadataFeatureMixin> && std::is_base_of_v<AnnotatingElementMixin, MetadataFeatureMixin>);
static_assert(!std::is_polymorphic_v<OccurrenceUsageMixin>);
static_assert(!std::is_polymorphic_v<PartUsageMixin>);
static_assert(!std::is_polymorphic_v<ParticipantsMixin>);
static_assert(!std::is_polymorphic_v<PerformActionUsageMixin> && std::is_base_of_v<EventOccurrenceUsageMixin, PerformActionUsageMixin>);
static_assert(!std::is_polymorphic_v<RequirementMixin> && std::is_base_of_v<ParticipantsMixin, RequirementMixin>);
static_assert(!std::is_polymorphic_v<ResultExpressionMixin>);
static_assert(!std::is_polymorphic_v<StateMixin>);
static_assert(!std::is_polymorphic_v<StepMixin>);
static_assert(!std::is_polymorphic_v<SuccessionMixin>);
static_assert(!std::is_polymorphic_v<ViewMixin>);

// Storage for the offset computations below: no object is made there.
// Converting a pointer to an object's storage to a non-virtual base
// only adjusts the address, which is all the table needs.
alignas(detail::element_alignment) unsigned char offset_probe[1024];

template <typename T, typename M>
std::int16_t mixin_offset_in() noexcept {
  static_assert(sizeof(T) <= sizeof(offset_probe));
  T* object = reinterpret_cast<T*>(offset_probe);
  M* part = object;
  return static_cast<std::int16_t>(reinterpret_cast<unsigned char*>(part) - offset_probe);
}

}  // namespace

namespace detail {

const MixinOffsetTable& mixin_offset_table() noexcept {
  static const MixinOffsetTable table = [] {
    MixinOffsetTable t;
    for (auto& row : t) row.fill(-1);
    t[7][2] = mixin_offset_in<AnnotatingElement, AnnotatingElementMixin>();
    t[8][2] = mixin_offset_in<Comment, AnnotatingElementMixin>();
    t[9][2] = mixin_offset_in<Documentation, AnnotatingElementMixin>();
    t[11][2] = mixin_offset_in<TextualRepresentation, AnnotatingElementMixin>();
    t[39][24] = mixin_offset_in<Step, StepMixin>();
    t[40][10] = mixin_offset_in<Expression, ExpressionMixin>();
    t[40][22] = mixin_offset_in<Expression, ResultExpressionMixin>();
    t[40][24] = mixin_offset_in<Expression, StepMixin>();
    t[41][5] = mixin_offset_in<Behavior, BehaviorMixin>();
    t[42][5] = mixin_offset_in<Function, BehaviorMixin>();
    t[42][12] = mixin_offset_in<Function, FunctionMixin>();
    t[42][22] = mixin_offset_in<Function, ResultExpressionMixin>();
    t[44][10] = mixin_offset_in<LiteralExpression, ExpressionMixin>();
    t[44][22] = mixin_offset_in<LiteralExpression, ResultExpressionMixin>();
    t[44][24] = mixin_offset_in<LiteralExpression, StepMixin>();
    t[45][10] = mixin_offset_in<LiteralString, ExpressionMixin>();
    t[45][22] = mixin_offset_in<LiteralString, ResultExpressionMixin>();
    t[45][24] = mixin_offset_in<LiteralString, StepMixin>();
    t[46][10] = mixin_offset_in<LiteralRational, ExpressionMixin>();
    t[46][22] = mixin_offset_in<LiteralRational, ResultExpressionMixin>();
    t[46][24] = mixin_offset_in<LiteralRational, StepMixin>();
    t[47][10] = mixin_offset_in<FeatureReferenceExpression, ExpressionMixin>();
    t[47][22] = mixin_offset_in<FeatureReferenceExpression, ResultExpressionMixin>();
    t[47][24] = mixin_offset_in<FeatureReferenceExpression, StepMixin>();
    t[48][10] = mixin_offset_in<LiteralInteger, ExpressionMixin>();
    t[48][22] = mixin_offset_in<LiteralInteger, ResultExpressionMixin>();
    t[48][24] = mixin_offset_in<LiteralInteger, StepMixin>();
    t[49][10] = mixin_offset_in<InstantiationExpression, ExpressionMixin>();
    t[49][22] = mixin_offset_in<InstantiationExpression, ResultExpressionMixin>();
    t[49][24] = mixin_offset_in<InstantiationExpression, StepMixin>();
    t[50][10] = mixin_offset_in<InvocationExpression, ExpressionMixin>();
    t[50][22] = mixin_offset_in<InvocationExpression, ResultExpressionMixin>();
    t[50][24] = mixin_offset_in<InvocationExpression, StepMixin>();
    t[51][10] = mixin_offset_in<ConstructorExpression, ExpressionMixin>();
    t[51][22] = mixin_offset_in<ConstructorExpression, ResultExpressionMixin>();
    t[51][24] = mixin_offset_in<ConstructorExpression, StepMixin>();
    t[52][10] = mixin_offset_in<OperatorExpression, ExpressionMixin>();
    t[52][13] = mixin_offset_in<OperatorExpression, InstantiationMixin>();
    t[52][22] = mixin_offset_in<OperatorExpression, ResultExpressionMixin>();
    t[52][24] = mixin_offset_in<OperatorExpression, StepMixin>();
    t[53][10] = mixin_offset_in<SelectExpression, ExpressionMixin>();
    t[53][13] = mixin_offset_in<SelectExpression, InstantiationMixin>();
    t[53][22] = mixin_offset_in<SelectExpression, ResultExpressionMixin>();
    t[53][24] = mixin_offset_in<SelectExpression, StepMixin>();
    t[54][10] = mixin_offset_in<CollectExpression, ExpressionMixin>();
    t[54][13] = mixin_offset_in<CollectExpression, InstantiationMixin>();
    t[54][22] = mixin_offset_in<CollectExpression, ResultExpressionMixin>();
    t[54][24] = mixin_offset_in<CollectExpression, StepMixin>();
    t[55][10] = mixin_offset_in<LiteralBoolean, ExpressionMixin>();
    t[55][22] = mixin_offset_in<LiteralBoolean, ResultExpressionMixin>();
    t[55][24] = mixin_offset_in<LiteralBoolean, StepMixin>();
    t[56][10] = mixin_offset_in<NullExpression, ExpressionMixin>();
    t[56][22] = mixin_offset_in<NullExpression, ResultExpressionMixin>();
    t[56][24] = mixin_offset_in<NullExpression, StepMixin>();
    t[57][10] = mixin_offset_in<LiteralInfinity, ExpressionMixin>();
    t[57][22] = mixin_offset_in<LiteralInfinity, ResultExpressionMixin>();
    t[57][24] = mixin_offset_in<LiteralInfinity, StepMixin>();
    t[58][10] = mixin_offset_in<FeatureChainExpression, ExpressionMixin>();
    t[58][13] = mixin_offset_in<FeatureChainExpression, InstantiationMixin>();
    t[58][22] = mixin_offset_in<FeatureChainExpression, ResultExpressionMixin>();
    t[58][24] = mixin_offset_in<FeatureChainExpression, StepMixin>();
    t[59][10] = mixin_offset_in<MetadataAccessExpression, ExpressionMixin>();
    t[59][22] = mixin_offset_in<MetadataAccessExpression, ResultExpressionMixin>();
    t[59][24] = mixin_offset_in<MetadataAccessExpression, StepMixin>();
    t[60][2] = mixin_offset_in<MetadataFeature, AnnotatingElementMixin>();
    t[60][16] = mixin_offset_in<MetadataFeature, MetadataFeatureMixin>();
    t[64][4] = mixin_offset_in<Association, AssociationMixin>();
    t[65][4] = mixin_offset_in<AssociationStructure, AssociationMixin>();
    t[66][6] = mixin_offset_in<BooleanExpression, BooleanExpressionMixin>();
    t[66][10] = mixin_offset_in<BooleanExpression, ExpressionMixin>();
    t[66][22] = mixin_offset_in<BooleanExpression, ResultExpressionMixin>();
    t[66][24] = mixin_offset_in<BooleanExpression, StepMixin>();
    t[67][5] = mixin_offset_in<Predicate, BehaviorMixin>();
    t[67][12] = mixin_offset_in<Predicate, FunctionMixin>();
    t[67][22] = mixin_offset_in<Predicate, ResultExpressionMixin>();
    t[69][6] = mixin_offset_in<Invariant, BooleanExpressionMixin>();
    t[69][10] = mixin_offset_in<Invariant, ExpressionMixin>();
    t[69][14] = mixin_offset_in<Invariant, InvariantMixin>();
    t[69][22] = mixin_offset_in<Invariant, ResultExpressionMixin>();
    t[69][24] = mixin_offset_in<Invariant, StepMixin>();
    t[71][8] = mixin_offset_in<Connector, ConnectorMixin>();
    t[72][8] = mixin_offset_in<Flow, ConnectorMixin>();
    t[72][11] = mixin_offset_in<Flow, FlowMixin>();
    t[72][24] = mixin_offset_in<Flow, StepMixin>();
    t[75][4] = mixin_offset_in<Interaction, AssociationMixin>();
    t[75][5] = mixin_offset_in<Interaction, BehaviorMixin>();
    t[76][8] = mixin_offset_in<Succession, ConnectorMixin>();
    t[76][25] = mixin_offset_in<Succession, SuccessionMixin>();
    t[77][8] = mixin_offset_in<SuccessionFlow, ConnectorMixin>();
    t[77][11] = mixin_offset_in<SuccessionFlow, FlowMixin>();
    t[77][24] = mixin_offset_in<SuccessionFlow, StepMixin>();
    t[77][25] = mixin_offset_in<SuccessionFlow, SuccessionMixin>();
    t[78][8] = mixin_offset_in<BindingConnector, ConnectorMixin>();
    t[81][8] = mixin_offset_in<ConnectorAsUsage, ConnectorMixin>();
    t[82][17] = mixin_offset_in<OccurrenceUsage, OccurrenceUsageMixin>();
    t[83][15] = mixin_offset_in<ItemUsage, ItemUsageMixin>();
    t[83][17] = mixin_offset_in<ItemUsage, OccurrenceUsageMixin>();
    t[84][15] = mixin_offset_in<PartUsage, ItemUsageMixin>();
    t[84][17] = mixin_offset_in<PartUsage, OccurrenceUsageMixin>();
    t[84][18] = mixin_offset_in<PartUsage, PartUsageMixin>();
    t[85][8] = mixin_offset_in<ConnectionUsage, ConnectorMixin>();
    t[85][15] = mixin_offset_in<ConnectionUsage, ItemUsageMixin>();
    t[85][17] = mixin_offset_in<ConnectionUsage, OccurrenceUsageMixin>();
    t[85][18] = mixin_offset_in<ConnectionUsage, PartUsageMixin>();
    t[86][8] = mixin_offset_in<InterfaceUsage, ConnectorMixin>();
    t[86][15] = mixin_offset_in<InterfaceUsage, ItemUsageMixin>();
    t[86][17] = mixin_offset_in<InterfaceUsage, OccurrenceUsageMixin>();
    t[86][18] = mixin_offset_in<InterfaceUsage, PartUsageMixin>();
    t[97][17] = mixin_offset_in<PortUsage, OccurrenceUsageMixin>();
    t[101][1] = mixin_offset_in<ActionUsage, ActionUsageMixin>();
    t[101][17] = mixin_offset_in<ActionUsage, OccurrenceUsageMixin>();
    t[101][24] = mixin_offset_in<ActionUsage, StepMixin>();
    t[102][1] = mixin_offset_in<FlowUsage, ActionUsageMixin>();
    t[102][8] = mixin_offset_in<FlowUsage, ConnectorMixin>();
    t[102][11] = mixin_offset_in<FlowUsage, FlowMixin>();
    t[102][17] = mixin_offset_in<FlowUsage, OccurrenceUsageMixin>();
    t[102][24] = mixin_offset_in<FlowUsage, StepMixin>();
    t[103][8] = mixin_offset_in<AllocationUsage, ConnectorMixin>();
    t[103][15] = mixin_offset_in<AllocationUsage, ItemUsageMixin>();
    t[103][17] = mixin_offset_in<AllocationUsage, OccurrenceUsageMixin>();
    t[103][18] = mixin_offset_in<AllocationUsage, PartUsageMixin>();
    t[104][4] = mixin_offset_in<ConnectionDefinition, AssociationMixin>();
    t[105][4] = mixin_offset_in<AllocationDefinition, AssociationMixin>();
    t[106][1] = mixin_offset_in<StateUsage, ActionUsageMixin>();
    t[106][17] = mixin_offset_in<StateUsage, OccurrenceUsageMixin>();
    t[106][23] = mixin_offset_in<StateUsage, StateMixin>();
    t[106][24] = mixin_offset_in<StateUsage, StepMixin>();
    t[107][1] = mixin_offset_in<TransitionUsage, ActionUsageMixin>();
    t[107][17] = mixin_offset_in<TransitionUsage, OccurrenceUsageMixin>();
    t[107][24] = mixin_offset_in<TransitionUsage, StepMixin>();
    t[108][1] = mixin_offset_in<AcceptActionUsage, ActionUsageMixin>();
    t[108][17] = mixin_offset_in<AcceptActionUsage, OccurrenceUsageMixin>();
    t[108][24] = mixin_offset_in<AcceptActionUsage, StepMixin>();
    t[109][1] = mixin_offset_in<CalculationUsage, ActionUsageMixin>();
    t[109][10] = mixin_offset_in<CalculationUsage, ExpressionMixin>();
    t[109][17] = mixin_offset_in<CalculationUsage, OccurrenceUsageMixin>();
    t[109][22] = mixin_offset_in<CalculationUsage, ResultExpressionMixin>();
    t[109][24] = mixin_offset_in<CalculationUsage, StepMixin>();
    t[110][6] = mixin_offset_in<ConstraintUsage, BooleanExpressionMixin>();
    t[110][10] = mixin_offset_in<ConstraintUsage, ExpressionMixin>();
    t[110][17] = mixin_offset_in<ConstraintUsage, OccurrenceUsageMixin>();
    t[110][22] = mixin_offset_in<ConstraintUsage, ResultExpressionMixin>();
    t[110][24] = mixin_offset_in<ConstraintUsage, StepMixin>();
    t[111][6] = mixin_offset_in<RequirementUsage, BooleanExpressionMixin>();
    t[111][10] = mixin_offset_in<RequirementUsage, ExpressionMixin>();
    t[111][17] = mixin_offset_in<RequirementUsage, OccurrenceUsageMixin>();
    t[111][19] = mixin_offset_in<RequirementUsage, ParticipantsMixin>();
    t[111][21] = mixin_offset_in<RequirementUsage, RequirementMixin>();
    t[111][22] = mixin_offset_in<RequirementUsage, ResultExpressionMixin>();
    t[111][24] = mixin_offset_in<RequirementUsage, StepMixin>();
    t[112][5] = mixin_offset_in<ConstraintDefinition, BehaviorMixin>();
    t[112][12] = mixin_offset_in<ConstraintDefinition, FunctionMixin>();
    t[112][22] = mixin_offset_in<ConstraintDefinition, ResultExpressionMixin>();
    t[113][5] = mixin_offset_in<RequirementDefinition, BehaviorMixin>();
    t[113][12] = mixin_offset_in<RequirementDefinition, FunctionMixin>();
    t[113][19] = mixin_offset_in<RequirementDefinition, ParticipantsMixin>();
    t[113][21] = mixin_offset_in<RequirementDefinition, RequirementMixin>();
    t[113][22] = mixin_offset_in<RequirementDefinition, ResultExpressionMixin>();
    t[114][6] = mixin_offset_in<ConcernUsage, BooleanExpressionMixin>();
    t[114][10] = mixin_offset_in<ConcernUsage, ExpressionMixin>();
    t[114][17] = mixin_offset_in<ConcernUsage, OccurrenceUsageMixin>();
    t[114][19] = mixin_offset_in<ConcernUsage, ParticipantsMixin>();
    t[114][21] = mixin_offset_in<ConcernUsage, RequirementMixin>();
    t[114][22] = mixin_offset_in<ConcernUsage, ResultExpressionMixin>();
    t[114][24] = mixin_offset_in<ConcernUsage, StepMixin>();
    t[115][5] = mixin_offset_in<ConcernDefinition, BehaviorMixin>();
    t[115][12] = mixin_offset_in<ConcernDefinition, FunctionMixin>();
    t[115][19] = mixin_offset_in<ConcernDefinition, ParticipantsMixin>();
    t[115][21] = mixin_offset_in<ConcernDefinition, RequirementMixin>();
    t[115][22] = mixin_offset_in<ConcernDefinition, ResultExpressionMixin>();
    t[116][1] = mixin_offset_in<CaseUsage, ActionUsageMixin>();
    t[116][7] = mixin_offset_in<CaseUsage, CaseMixin>();
    t[116][10] = mixin_offset_in<CaseUsage, ExpressionMixin>();
    t[116][17] = mixin_offset_in<CaseUsage, OccurrenceUsageMixin>();
    t[116][19] = mixin_offset_in<CaseUsage, ParticipantsMixin>();
    t[116][22] = mixin_offset_in<CaseUsage, ResultExpressionMixin>();
    t[116][24] = mixin_offset_in<CaseUsage, StepMixin>();
    t[117][0] = mixin_offset_in<ActionDefinition, ActionDefinitionMixin>();
    t[117][5] = mixin_offset_in<ActionDefinition, BehaviorMixin>();
    t[118][0] = mixin_offset_in<CalculationDefinition, ActionDefinitionMixin>();
    t[118][5] = mixin_offset_in<CalculationDefinition, BehaviorMixin>();
    t[118][12] = mixin_offset_in<CalculationDefinition, FunctionMixin>();
    t[118][22] = mixin_offset_in<CalculationDefinition, ResultExpressionMixin>();
    t[119][0] = mixin_offset_in<CaseDefinition, ActionDefinitionMixin>();
    t[119][5] = mixin_offset_in<CaseDefinition, BehaviorMixin>();
    t[119][7] = mixin_offset_in<CaseDefinition, CaseMixin>();
    t[119][12] = mixin_offset_in<CaseDefinition, FunctionMixin>();
    t[119][19] = mixin_offset_in<CaseDefinition, ParticipantsMixin>();
    t[119][22] = mixin_offset_in<CaseDefinition, ResultExpressionMixin>();
    t[120][1] = mixin_offset_in<AnalysisCaseUsage, ActionUsageMixin>();
    t[120][7] = mixin_offset_in<AnalysisCaseUsage, CaseMixin>();
    t[120][10] = mixin_offset_in<AnalysisCaseUsage, ExpressionMixin>();
    t[120][17] = mixin_offset_in<AnalysisCaseUsage, OccurrenceUsageMixin>();
    t[120][19] = mixin_offset_in<AnalysisCaseUsage, ParticipantsMixin>();
    t[120][22] = mixin_offset_in<AnalysisCaseUsage, ResultExpressionMixin>();
    t[120][24] = mixin_offset_in<AnalysisCaseUsage, StepMixin>();
    t[121][0] = mixin_offset_in<AnalysisCaseDefinition, ActionDefinitionMixin>();
    t[121][5] = mixin_offset_in<AnalysisCaseDefinition, BehaviorMixin>();
    t[121][7] = mixin_offset_in<AnalysisCaseDefinition, CaseMixin>();
    t[121][12] = mixin_offset_in<AnalysisCaseDefinition, FunctionMixin>();
    t[121][19] = mixin_offset_in<AnalysisCaseDefinition, ParticipantsMixin>();
    t[121][22] = mixin_offset_in<AnalysisCaseDefinition, ResultExpressionMixin>();
    t[122][1] = mixin_offset_in<VerificationCaseUsage, ActionUsageMixin>();
    t[122][7] = mixin_offset_in<VerificationCaseUsage, CaseMixin>();
    t[122][10] = mixin_offset_in<VerificationCaseUsage, ExpressionMixin>();
    t[122][17] = mixin_offset_in<VerificationCaseUsage, OccurrenceUsageMixin>();
    t[122][19] = mixin_offset_in<VerificationCaseUsage, ParticipantsMixin>();
    t[122][22] = mixin_offset_in<VerificationCaseUsage, ResultExpressionMixin>();
    t[122][24] = mixin_offset_in<VerificationCaseUsage, StepMixin>();
    t[123][0] = mixin_offset_in<VerificationCaseDefinition, ActionDefinitionMixin>();
    t[123][5] = mixin_offset_in<VerificationCaseDefinition, BehaviorMixin>();
    t[123][7] = mixin_offset_in<VerificationCaseDefinition, CaseMixin>();
    t[123][12] = mixin_offset_in<VerificationCaseDefinition, FunctionMixin>();
    t[123][19] = mixin_offset_in<VerificationCaseDefinition, ParticipantsMixin>();
    t[123][22] = mixin_offset_in<VerificationCaseDefinition, ResultExpressionMixin>();
    t[124][1] = mixin_offset_in<UseCaseUsage, ActionUsageMixin>();
    t[124][7] = mixin_offset_in<UseCaseUsage, CaseMixin>();
    t[124][10] = mixin_offset_in<UseCaseUsage, ExpressionMixin>();
    t[124][17] = mixin_offset_in<UseCaseUsage, OccurrenceUsageMixin>();
    t[124][19] = mixin_offset_in<UseCaseUsage, ParticipantsMixin>();
    t[124][22] = mixin_offset_in<UseCaseUsage, ResultExpressionMixin>();
    t[124][24] = mixin_offset_in<UseCaseUsage, StepMixin>();
    t[125][0] = mixin_offset_in<UseCaseDefinition, ActionDefinitionMixin>();
    t[125][5] = mixin_offset_in<UseCaseDefinition, BehaviorMixin>();
    t[125][7] = mixin_offset_in<UseCaseDefinition, CaseMixin>();
    t[125][12] = mixin_offset_in<UseCaseDefinition, FunctionMixin>();
    t[125][19] = mixin_offset_in<UseCaseDefinition, ParticipantsMixin>();
    t[125][22] = mixin_offset_in<UseCaseDefinition, ResultExpressionMixin>();
    t[126][15] = mixin_offset_in<ViewUsage, ItemUsageMixin>();
    t[126][17] = mixin_offset_in<ViewUsage, OccurrenceUsageMixin>();
    t[126][18] = mixin_offset_in<ViewUsage, PartUsageMixin>();
    t[126][26] = mixin_offset_in<ViewUsage, ViewMixin>();
    t[127][26] = mixin_offset_in<ViewDefinition, ViewMixin>();
    t[128][6] = mixin_offset_in<ViewpointUsage, BooleanExpressionMixin>();
    t[128][10] = mixin_offset_in<ViewpointUsage, ExpressionMixin>();
    t[128][17] = mixin_offset_in<ViewpointUsage, OccurrenceUsageMixin>();
    t[128][19] = mixin_offset_in<ViewpointUsage, ParticipantsMixin>();
    t[128][21] = mixin_offset_in<ViewpointUsage, RequirementMixin>();
    t[128][22] = mixin_offset_in<ViewpointUsage, ResultExpressionMixin>();
    t[128][24] = mixin_offset_in<ViewpointUsage, StepMixin>();
    t[129][5] = mixin_offset_in<ViewpointDefinition, BehaviorMixin>();
    t[129][12] = mixin_offset_in<ViewpointDefinition, FunctionMixin>();
    t[129][19] = mixin_offset_in<ViewpointDefinition, ParticipantsMixin>();
    t[129][21] = mixin_offset_in<ViewpointDefinition, RequirementMixin>();
    t[129][22] = mixin_offset_in<ViewpointDefinition, ResultExpressionMixin>();
    t[130][15] = mixin_offset_in<RenderingUsage, ItemUsageMixin>();
    t[130][17] = mixin_offset_in<RenderingUsage, OccurrenceUsageMixin>();
    t[130][18] = mixin_offset_in<RenderingUsage, PartUsageMixin>();
    t[132][2] = mixin_offset_in<MetadataUsage, AnnotatingElementMixin>();
    t[132][15] = mixin_offset_in<MetadataUsage, ItemUsageMixin>();
    t[132][16] = mixin_offset_in<MetadataUsage, MetadataFeatureMixin>();
    t[132][17] = mixin_offset_in<MetadataUsage, OccurrenceUsageMixin>();
    t[133][4] = mixin_offset_in<InterfaceDefinition, AssociationMixin>();
    t[134][9] = mixin_offset_in<EventOccurrenceUsage, EventOccurrenceUsageMixin>();
    t[134][17] = mixin_offset_in<EventOccurrenceUsage, OccurrenceUsageMixin>();
    t[136][8] = mixin_offset_in<BindingConnectorAsUsage, ConnectorMixin>();
    t[137][1] = mixin_offset_in<SuccessionFlowUsage, ActionUsageMixin>();
    t[137][8] = mixin_offset_in<SuccessionFlowUsage, ConnectorMixin>();
    t[137][11] = mixin_offset_in<SuccessionFlowUsage, FlowMixin>();
    t[137][17] = mixin_offset_in<SuccessionFlowUsage, OccurrenceUsageMixin>();
    t[137][24] = mixin_offset_in<SuccessionFlowUsage, StepMixin>();
    t[137][25] = mixin_offset_in<SuccessionFlowUsage, SuccessionMixin>();
    t[138][8] = mixin_offset_in<SuccessionAsUsage, ConnectorMixin>();
    t[138][25] = mixin_offset_in<SuccessionAsUsage, SuccessionMixin>();
    t[139][0] = mixin_offset_in<FlowDefinition, ActionDefinitionMixin>();
    t[139][4] = mixin_offset_in<FlowDefinition, AssociationMixin>();
    t[139][5] = mixin_offset_in<FlowDefinition, BehaviorMixin>();
    t[146][3] = mixin_offset_in<AssertConstraintUsage, AssertConstraintUsageMixin>();
    t[146][6] = mixin_offset_in<AssertConstraintUsage, BooleanExpressionMixin>();
    t[146][10] = mixin_offset_in<AssertConstraintUsage, ExpressionMixin>();
    t[146][14] = mixin_offset_in<AssertConstraintUsage, InvariantMixin>();
    t[146][17] = mixin_offset_in<AssertConstraintUsage, OccurrenceUsageMixin>();
    t[146][22] = mixin_offset_in<AssertConstraintUsage, ResultExpressionMixin>();
    t[146][24] = mixin_offset_in<AssertConstraintUsage, StepMixin>();
    t[147][3] = mixin_offset_in<SatisfyRequirementUsage, AssertConstraintUsageMixin>();
    t[147][6] = mixin_offset_in<SatisfyRequirementUsage, BooleanExpressionMixin>();
    t[147][10] = mixin_offset_in<SatisfyRequirementUsage, ExpressionMixin>();
    t[147][14] = mixin_offset_in<SatisfyRequirementUsage, InvariantMixin>();
    t[147][17] = mixin_offset_in<SatisfyRequirementUsage, OccurrenceUsageMixin>();
    t[147][19] = mixin_offset_in<SatisfyRequirementUsage, ParticipantsMixin>();
    t[147][21] = mixin_offset_in<SatisfyRequirementUsage, RequirementMixin>();
    t[147][22] = mixin_offset_in<SatisfyRequirementUsage, ResultExpressionMixin>();
    t[147][24] = mixin_offset_in<SatisfyRequirementUsage, StepMixin>();
    t[148][1] = mixin_offset_in<ControlNode, ActionUsageMixin>();
    t[148][17] = mixin_offset_in<ControlNode, OccurrenceUsageMixin>();
    t[148][24] = mixin_offset_in<ControlNode, StepMixin>();
    t[149][1] = mixin_offset_in<JoinNode, ActionUsageMixin>();
    t[149][17] = mixin_offset_in<JoinNode, OccurrenceUsageMixin>();
    t[149][24] = mixin_offset_in<JoinNode, StepMixin>();
    t[150][1] = mixin_offset_in<ForkNode, ActionUsageMixin>();
    t[150][17] = mixin_offset_in<ForkNode, OccurrenceUsageMixin>();
    t[150][24] = mixin_offset_in<ForkNode, StepMixin>();
    t[151][1] = mixin_offset_in<MergeNode, ActionUsageMixin>();
    t[151][17] = mixin_offset_in<MergeNode, OccurrenceUsageMixin>();
    t[151][24] = mixin_offset_in<MergeNode, StepMixin>();
    t[152][1] = mixin_offset_in<LoopActionUsage, ActionUsageMixin>();
    t[152][17] = mixin_offset_in<LoopActionUsage, OccurrenceUsageMixin>();
    t[152][24] = mixin_offset_in<LoopActionUsage, StepMixin>();
    t[153][1] = mixin_offset_in<ForLoopActionUsage, ActionUsageMixin>();
    t[153][17] = mixin_offset_in<ForLoopActionUsage, OccurrenceUsageMixin>();
    t[153][24] = mixin_offset_in<ForLoopActionUsage, StepMixin>();
    t[154][10] = mixin_offset_in<TriggerInvocationExpression, ExpressionMixin>();
    t[154][13] = mixin_offset_in<TriggerInvocationExpression, InstantiationMixin>();
    t[154][22] = mixin_offset_in<TriggerInvocationExpression, ResultExpressionMixin>();
    t[154][24] = mixin_offset_in<TriggerInvocationExpression, StepMixin>();
    t[155][1] = mixin_offset_in<AssignmentActionUsage, ActionUsageMixin>();
    t[155][17] = mixin_offset_in<AssignmentActionUsage, OccurrenceUsageMixin>();
    t[155][24] = mixin_offset_in<AssignmentActionUsage, StepMixin>();
    t[156][1] = mixin_offset_in<IfActionUsage, ActionUsageMixin>();
    t[156][17] = mixin_offset_in<IfActionUsage, OccurrenceUsageMixin>();
    t[156][24] = mixin_offset_in<IfActionUsage, StepMixin>();
    t[157][1] = mixin_offset_in<SendActionUsage, ActionUsageMixin>();
    t[157][17] = mixin_offset_in<SendActionUsage, OccurrenceUsageMixin>();
    t[157][24] = mixin_offset_in<SendActionUsage, StepMixin>();
    t[158][1] = mixin_offset_in<PerformActionUsage, ActionUsageMixin>();
    t[158][9] = mixin_offset_in<PerformActionUsage, EventOccurrenceUsageMixin>();
    t[158][17] = mixin_offset_in<PerformActionUsage, OccurrenceUsageMixin>();
    t[158][20] = mixin_offset_in<PerformActionUsage, PerformActionUsageMixin>();
    t[158][24] = mixin_offset_in<PerformActionUsage, StepMixin>();
    t[159][1] = mixin_offset_in<DecisionNode, ActionUsageMixin>();
    t[159][17] = mixin_offset_in<DecisionNode, OccurrenceUsageMixin>();
    t[159][24] = mixin_offset_in<DecisionNode, StepMixin>();
    t[160][1] = mixin_offset_in<WhileLoopActionUsage, ActionUsageMixin>();
    t[160][17] = mixin_offset_in<WhileLoopActionUsage, OccurrenceUsageMixin>();
    t[160][24] = mixin_offset_in<WhileLoopActionUsage, StepMixin>();
    t[167][0] = mixin_offset_in<StateDefinition, ActionDefinitionMixin>();
    t[167][5] = mixin_offset_in<StateDefinition, BehaviorMixin>();
    t[167][23] = mixin_offset_in<StateDefinition, StateMixin>();
    t[169][1] = mixin_offset_in<ExhibitStateUsage, ActionUsageMixin>();
    t[169][9] = mixin_offset_in<ExhibitStateUsage, EventOccurrenceUsageMixin>();
    t[169][17] = mixin_offset_in<ExhibitStateUsage, OccurrenceUsageMixin>();
    t[169][20] = mixin_offset_in<ExhibitStateUsage, PerformActionUsageMixin>();
    t[169][23] = mixin_offset_in<ExhibitStateUsage, StateMixin>();
    t[169][24] = mixin_offset_in<ExhibitStateUsage, StepMixin>();
    t[171][1] = mixin_offset_in<IncludeUseCaseUsage, ActionUsageMixin>();
    t[171][7] = mixin_offset_in<IncludeUseCaseUsage, CaseMixin>();
    t[171][9] = mixin_offset_in<IncludeUseCaseUsage, EventOccurrenceUsageMixin>();
    t[171][10] = mixin_offset_in<IncludeUseCaseUsage, ExpressionMixin>();
    t[171][17] = mixin_offset_in<IncludeUseCaseUsage, OccurrenceUsageMixin>();
    t[171][19] = mixin_offset_in<IncludeUseCaseUsage, ParticipantsMixin>();
    t[171][20] = mixin_offset_in<IncludeUseCaseUsage, PerformActionUsageMixin>();
    t[171][22] = mixin_offset_in<IncludeUseCaseUsage, ResultExpressionMixin>();
    t[171][24] = mixin_offset_in<IncludeUseCaseUsage, StepMixin>();
    t[172][1] = mixin_offset_in<TerminateActionUsage, ActionUsageMixin>();
    t[172][17] = mixin_offset_in<TerminateActionUsage, OccurrenceUsageMixin>();
    t[172][24] = mixin_offset_in<TerminateActionUsage, StepMixin>();
    t[173][10] = mixin_offset_in<IndexExpression, ExpressionMixin>();
    t[173][13] = mixin_offset_in<IndexExpression, InstantiationMixin>();
    t[173][22] = mixin_offset_in<IndexExpression, ResultExpressionMixin>();
    t[173][24] = mixin_offset_in<IndexExpression, StepMixin>();
    return t;
  }();
  return table;
}

const std::array<const std::type_info*, kind_count> kind_type_infos{
    &typeid(Element),
    &typeid(Relationship),
    &typeid(Dependency),
    &typeid(Membership),
    &typeid(OwningMembership),
    &typeid(Namespace),
    &typeid(Import),
    &typeid(AnnotatingElement),
    &typeid(Comment),
    &typeid(Documentation),
    &typeid(Annotation),
    &typeid(TextualRepresentation),
    &typeid(NamespaceImport),
    &typeid(MembershipImport),
    &typeid(Specialization),
    &typeid(Subclassification),
    &typeid(Type),
    &typeid(FeatureMembership),
    &typeid(Feature),
    &typeid(Subsetting),
    &typeid(Redefinition),
    &typeid(FeatureTyping),
    &typeid(TypeFeaturing),
    &typeid(FeatureInverting),
    &typeid(FeatureChaining),
    &typeid(ReferenceSubsetting),
    &typeid(Conjugation),
    &typeid(Multiplicity),
    &typeid(Intersecting),
    &typeid(Unioning),
    &typeid(Disjoining),
    &typeid(Differencing),
    &typeid(Classifier),
    &typeid(EndFeatureMembership),
    &typeid(Class),
    &typeid(Structure),
    &typeid(DataType),
    &typeid(Package),
    &typeid(LibraryPackage),
    &typeid(Step),
    &typeid(Expression),
    &typeid(Behavior),
    &typeid(Function),
    &typeid(ElementFilterMembership),
    &typeid(LiteralExpression),
    &typeid(LiteralString),
    &typeid(LiteralRational),
    &typeid(FeatureReferenceExpression),
    &typeid(LiteralInteger),
    &typeid(InstantiationExpression),
    &typeid(InvocationExpression),
    &typeid(ConstructorExpression),
    &typeid(OperatorExpression),
    &typeid(SelectExpression),
    &typeid(CollectExpression),
    &typeid(LiteralBoolean),
    &typeid(NullExpression),
    &typeid(LiteralInfinity),
    &typeid(FeatureChainExpression),
    &typeid(MetadataAccessExpression),
    &typeid(MetadataFeature),
    &typeid(Metaclass),
    &typeid(ParameterMembership),
    &typeid(FeatureValue),
    &typeid(Association),
    &typeid(AssociationStructure),
    &typeid(BooleanExpression),
    &typeid(Predicate),
    &typeid(ResultExpressionMembership),
    &typeid(Invariant),
    &typeid(ReturnParameterMembership),
    &typeid(Connector),
    &typeid(Flow),
    &typeid(FlowEnd),
    &typeid(PayloadFeature),
    &typeid(Interaction),
    &typeid(Succession),
    &typeid(SuccessionFlow),
    &typeid(BindingConnector),
    &typeid(MultiplicityRange),
    &typeid(Usage),
    &typeid(ConnectorAsUsage),
    &typeid(OccurrenceUsage),
    &typeid(ItemUsage),
    &typeid(PartUsage),
    &typeid(ConnectionUsage),
    &typeid(InterfaceUsage),
    &typeid(VariantMembership),
    &typeid(Definition),
    &typeid(ReferenceUsage),
    &typeid(AttributeUsage),
    &typeid(EnumerationUsage),
    &typeid(AttributeDefinition),
    &typeid(EnumerationDefinition),
    &typeid(OccurrenceDefinition),
    &typeid(ItemDefinition),
    &typeid(PartDefinition),
    &typeid(PortUsage),
    &typeid(PortDefinition),
    &typeid(ConjugatedPortDefinition),
    &typeid(PortConjugation),
    &typeid(ActionUsage),
    &typeid(FlowUsage),
    &typeid(AllocationUsage),
    &typeid(ConnectionDefinition),
    &typeid(AllocationDefinition),
    &typeid(StateUsage),
    &typeid(TransitionUsage),
    &typeid(AcceptActionUsage),
    &typeid(CalculationUsage),
    &typeid(ConstraintUsage),
    &typeid(RequirementUsage),
    &typeid(ConstraintDefinition),
    &typeid(RequirementDefinition),
    &typeid(ConcernUsage),
    &typeid(ConcernDefinition),
    &typeid(CaseUsage),
    &typeid(ActionDefinition),
    &typeid(CalculationDefinition),
    &typeid(CaseDefinition),
    &typeid(AnalysisCaseUsage),
    &typeid(AnalysisCaseDefinition),
    &typeid(VerificationCaseUsage),
    &typeid(VerificationCaseDefinition),
    &typeid(UseCaseUsage),
    &typeid(UseCaseDefinition),
    &typeid(ViewUsage),
    &typeid(ViewDefinition),
    &typeid(ViewpointUsage),
    &typeid(ViewpointDefinition),
    &typeid(RenderingUsage),
    &typeid(RenderingDefinition),
    &typeid(MetadataUsage),
    &typeid(InterfaceDefinition),
    &typeid(EventOccurrenceUsage),
    &typeid(MetadataDefinition),
    &typeid(BindingConnectorAsUsage),
    &typeid(SuccessionFlowUsage),
    &typeid(SuccessionAsUsage),
    &typeid(FlowDefinition),
    &typeid(RequirementConstraintMembership),
    &typeid(RequirementVerificationMembership),
    &typeid(FramedConcernMembership),
    &typeid(SubjectMembership),
    &typeid(ActorMembership),
    &typeid(StakeholderMembership),
    &typeid(AssertConstraintUsage),
    &typeid(SatisfyRequirementUsage),
    &typeid(ControlNode),
    &typeid(JoinNode),
    &typeid(ForkNode),
    &typeid(MergeNode),
    &typeid(LoopActionUsage),
    &typeid(ForLoopActionUsage),
    &typeid(TriggerInvocationExpression),
    &typeid(AssignmentActionUsage),
    &typeid(IfActionUsage),
    &typeid(SendActionUsage),
    &typeid(PerformActionUsage),
    &typeid(DecisionNode),
    &typeid(WhileLoopActionUsage),
    &typeid(Expose),
    &typeid(MembershipExpose),
    &typeid(NamespaceExpose),
    &typeid(ViewRenderingMembership),
    &typeid(ConjugatedPortTyping),
    &typeid(ObjectiveMembership),
    &typeid(StateDefinition),
    &typeid(StateSubactionMembership),
    &typeid(ExhibitStateUsage),
    &typeid(TransitionFeatureMembership),
    &typeid(IncludeUseCaseUsage),
    &typeid(TerminateActionUsage),
    &typeid(IndexExpression),
    &typeid(CrossSubsetting),
};

const std::array<std::uint32_t, kind_count> kind_object_sizes{
    sizeof(Element),
    sizeof(Relationship),
    sizeof(Dependency),
    sizeof(Membership),
    sizeof(OwningMembership),
    sizeof(Namespace),
    sizeof(Import),
    sizeof(AnnotatingElement),
    sizeof(Comment),
    sizeof(Documentation),
    sizeof(Annotation),
    sizeof(TextualRepresentation),
    sizeof(NamespaceImport),
    sizeof(MembershipImport),
    sizeof(Specialization),
    sizeof(Subclassification),
    sizeof(Type),
    sizeof(FeatureMembership),
    sizeof(Feature),
    sizeof(Subsetting),
    sizeof(Redefinition),
    sizeof(FeatureTyping),
    sizeof(TypeFeaturing),
    sizeof(FeatureInverting),
    sizeof(FeatureChaining),
    sizeof(ReferenceSubsetting),
    sizeof(Conjugation),
    sizeof(Multiplicity),
    sizeof(Intersecting),
    sizeof(Unioning),
    sizeof(Disjoining),
    sizeof(Differencing),
    sizeof(Classifier),
    sizeof(EndFeatureMembership),
    sizeof(Class),
    sizeof(Structure),
    sizeof(DataType),
    sizeof(Package),
    sizeof(LibraryPackage),
    sizeof(Step),
    sizeof(Expression),
    sizeof(Behavior),
    sizeof(Function),
    sizeof(ElementFilterMembership),
    sizeof(LiteralExpression),
    sizeof(LiteralString),
    sizeof(LiteralRational),
    sizeof(FeatureReferenceExpression),
    sizeof(LiteralInteger),
    sizeof(InstantiationExpression),
    sizeof(InvocationExpression),
    sizeof(ConstructorExpression),
    sizeof(OperatorExpression),
    sizeof(SelectExpression),
    sizeof(CollectExpression),
    sizeof(LiteralBoolean),
    sizeof(NullExpression),
    sizeof(LiteralInfinity),
    sizeof(FeatureChainExpression),
    sizeof(MetadataAccessExpression),
    sizeof(MetadataFeature),
    sizeof(Metaclass),
    sizeof(ParameterMembership),
    sizeof(FeatureValue),
    sizeof(Association),
    sizeof(AssociationStructure),
    sizeof(BooleanExpression),
    sizeof(Predicate),
    sizeof(ResultExpressionMembership),
    sizeof(Invariant),
    sizeof(ReturnParameterMembership),
    sizeof(Connector),
    sizeof(Flow),
    sizeof(FlowEnd),
    sizeof(PayloadFeature),
    sizeof(Interaction),
    sizeof(Succession),
    sizeof(SuccessionFlow),
    sizeof(BindingConnector),
    sizeof(MultiplicityRange),
    sizeof(Usage),
    sizeof(ConnectorAsUsage),
    sizeof(OccurrenceUsage),
    sizeof(ItemUsage),
    sizeof(PartUsage),
    sizeof(ConnectionUsage),
    sizeof(InterfaceUsage),
    sizeof(VariantMembership),
    sizeof(Definition),
    sizeof(ReferenceUsage),
    sizeof(AttributeUsage),
    sizeof(EnumerationUsage),
    sizeof(AttributeDefinition),
    sizeof(EnumerationDefinition),
    sizeof(OccurrenceDefinition),
    sizeof(ItemDefinition),
    sizeof(PartDefinition),
    sizeof(PortUsage),
    sizeof(PortDefinition),
    sizeof(ConjugatedPortDefinition),
    sizeof(PortConjugation),
    sizeof(ActionUsage),
    sizeof(FlowUsage),
    sizeof(AllocationUsage),
    sizeof(ConnectionDefinition),
    sizeof(AllocationDefinition),
    sizeof(StateUsage),
    sizeof(TransitionUsage),
    sizeof(AcceptActionUsage),
    sizeof(CalculationUsage),
    sizeof(ConstraintUsage),
    sizeof(RequirementUsage),
    sizeof(ConstraintDefinition),
    sizeof(RequirementDefinition),
    sizeof(ConcernUsage),
    sizeof(ConcernDefinition),
    sizeof(CaseUsage),
    sizeof(ActionDefinition),
    sizeof(CalculationDefinition),
    sizeof(CaseDefinition),
    sizeof(AnalysisCaseUsage),
    sizeof(AnalysisCaseDefinition),
    sizeof(VerificationCaseUsage),
    sizeof(VerificationCaseDefinition),
    sizeof(UseCaseUsage),
    sizeof(UseCaseDefinition),
    sizeof(ViewUsage),
    sizeof(ViewDefinition),
    sizeof(ViewpointUsage),
    sizeof(ViewpointDefinition),
    sizeof(RenderingUsage),
    sizeof(RenderingDefinition),
    sizeof(MetadataUsage),
    sizeof(InterfaceDefinition),
    sizeof(EventOccurrenceUsage),
    sizeof(MetadataDefinition),
    sizeof(BindingConnectorAsUsage),
    sizeof(SuccessionFlowUsage),
    sizeof(SuccessionAsUsage),
    sizeof(FlowDefinition),
    sizeof(RequirementConstraintMembership),
    sizeof(RequirementVerificationMembership),
    sizeof(FramedConcernMembership),
    sizeof(SubjectMembership),
    sizeof(ActorMembership),
    sizeof(StakeholderMembership),
    sizeof(AssertConstraintUsage),
    sizeof(SatisfyRequirementUsage),
    sizeof(ControlNode),
    sizeof(JoinNode),
    sizeof(ForkNode),
    sizeof(MergeNode),
    sizeof(LoopActionUsage),
    sizeof(ForLoopActionUsage),
    sizeof(TriggerInvocationExpression),
    sizeof(AssignmentActionUsage),
    sizeof(IfActionUsage),
    sizeof(SendActionUsage),
    sizeof(PerformActionUsage),
    sizeof(DecisionNode),
    sizeof(WhileLoopActionUsage),
    sizeof(Expose),
    sizeof(MembershipExpose),
    sizeof(NamespaceExpose),
    sizeof(ViewRenderingMembership),
    sizeof(ConjugatedPortTyping),
    sizeof(ObjectiveMembership),
    sizeof(StateDefinition),
    sizeof(StateSubactionMembership),
    sizeof(ExhibitStateUsage),
    sizeof(TransitionFeatureMembership),
    sizeof(IncludeUseCaseUsage),
    sizeof(TerminateActionUsage),
    sizeof(IndexExpression),
    sizeof(CrossSubsetting),
};

}  // namespace detail
}  // namespace vorlan::sysml
