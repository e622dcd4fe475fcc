// generated from sysml.model/metaclasses.toml and bindings/python/classes.toml by tools/gen_metaclasses.py; do not edit
#include <cstdint>

#include <nanobind/nanobind.h>

#include "sysml/elements.hpp"

namespace vorlan::py {

namespace {

// One handle type per class, derived as the Python classes are: the
// binding library needs a native type per class and its native base.
namespace handles {
using Element = KindHandle<0, AstNodeHandle>;
using Namespace = KindHandle<5, Element>;
using Relationship = KindHandle<1, Element>;
using Membership = KindHandle<3, Relationship>;
using OwningMembership = KindHandle<4, Membership>;
using Dependency = KindHandle<2, Relationship>;
using Import = KindHandle<6, Relationship>;
using AnnotatingElement = KindHandle<7, Element>;
using Comment = KindHandle<8, AnnotatingElement>;
using Documentation = KindHandle<9, Comment>;
using Annotation = KindHandle<10, Relationship>;
using TextualRepresentation = KindHandle<11, AnnotatingElement>;
using NamespaceImport = KindHandle<12, Import>;
using MembershipImport = KindHandle<13, Import>;
using Specialization = KindHandle<14, Relationship>;
using Subclassification = KindHandle<15, Specialization>;
using Type = KindHandle<16, Namespace>;
using FeatureMembership = KindHandle<17, OwningMembership>;
using Feature = KindHandle<18, Type>;
using Subsetting = KindHandle<19, Specialization>;
using Redefinition = KindHandle<20, Subsetting>;
using FeatureTyping = KindHandle<21, Specialization>;
using TypeFeaturing = KindHandle<22, Relationship>;
using FeatureInverting = KindHandle<23, Relationship>;
using FeatureChaining = KindHandle<24, Relationship>;
using ReferenceSubsetting = KindHandle<25, Subsetting>;
using Conjugation = KindHandle<26, Relationship>;
using Multiplicity = KindHandle<27, Feature>;
using Intersecting = KindHandle<28, Relationship>;
using Unioning = KindHandle<29, Relationship>;
using Disjoining = KindHandle<30, Relationship>;
using Differencing = KindHandle<31, Relationship>;
using Classifier = KindHandle<32, Type>;
using EndFeatureMembership = KindHandle<33, FeatureMembership>;
using Class = KindHandle<34, Classifier>;
using Structure = KindHandle<35, Class>;
using DataType = KindHandle<36, Classifier>;
using Package = KindHandle<37, Namespace>;
using LibraryPackage = KindHandle<38, Package>;
using Step = KindHandle<39, Feature>;
using Expression = KindHandle<40, Step>;
using Behavior = KindHandle<41, Class>;
using Function = KindHandle<42, Behavior>;
using ElementFilterMembership = KindHandle<43, OwningMembership>;
using LiteralExpression = KindHandle<44, Expression>;
using LiteralString = KindHandle<45, LiteralExpression>;
using LiteralRational = KindHandle<46, LiteralExpression>;
using FeatureReferenceExpression = KindHandle<47, Expression>;
using LiteralInteger = KindHandle<48, LiteralExpression>;
using InstantiationExpression = KindHandle<49, Expression>;
using InvocationExpression = KindHandle<50, InstantiationExpression>;
using ConstructorExpression = KindHandle<51, InstantiationExpression>;
using OperatorExpression = KindHandle<52, InvocationExpression>;
using SelectExpression = KindHandle<53, OperatorExpression>;
using CollectExpression = KindHandle<54, OperatorExpression>;
using LiteralBoolean = KindHandle<55, LiteralExpression>;
using NullExpression = KindHandle<56, Expression>;
using LiteralInfinity = KindHandle<57, LiteralExpression>;
using FeatureChainExpression = KindHandle<58, OperatorExpression>;
using MetadataAccessExpression = KindHandle<59, Expression>;
using MetadataFeature = KindHandle<60, Feature>;
using Metaclass = KindHandle<61, Structure>;
using ParameterMembership = KindHandle<62, FeatureMembership>;
using FeatureValue = KindHandle<63, OwningMembership>;
using Association = KindHandle<64, Classifier>;
using AssociationStructure = KindHandle<65, Association>;
using BooleanExpression = KindHandle<66, Expression>;
using Predicate = KindHandle<67, Function>;
using ResultExpressionMembership = KindHandle<68, FeatureMembership>;
using Invariant = KindHandle<69, BooleanExpression>;
using ReturnParameterMembership = KindHandle<70, ParameterMembership>;
using Connector = KindHandle<71, Feature>;
using Flow = KindHandle<72, Connector>;
using FlowEnd = KindHandle<73, Feature>;
using PayloadFeature = KindHandle<74, Feature>;
using Interaction = KindHandle<75, Association>;
using SuccessionFlow = KindHandle<77, Flow>;
using Succession = KindHandle<76, Connector>;
using BindingConnector = KindHandle<78, Connector>;
using MultiplicityRange = KindHandle<79, Multiplicity>;
using Usage = KindHandle<80, Feature>;
using ConnectorAsUsage = KindHandle<81, Usage>;
using ConnectionUsage = KindHandle<85, ConnectorAsUsage>;
using InterfaceUsage = KindHandle<86, ConnectionUsage>;
using VariantMembership = KindHandle<87, OwningMembership>;
using Definition = KindHandle<88, Classifier>;
using ReferenceUsage = KindHandle<89, Usage>;
using AttributeUsage = KindHandle<90, Usage>;
using EnumerationUsage = KindHandle<91, AttributeUsage>;
using AttributeDefinition = KindHandle<92, Definition>;
using EnumerationDefinition = KindHandle<93, AttributeDefinition>;
using OccurrenceUsage = KindHandle<82, Usage>;
using OccurrenceDefinition = KindHandle<94, Definition>;
using ItemUsage = KindHandle<83, OccurrenceUsage>;
using PartUsage = KindHandle<84, ItemUsage>;
using ItemDefinition = KindHandle<95, OccurrenceDefinition>;
using PartDefinition = KindHandle<96, ItemDefinition>;
using PortUsage = KindHandle<97, OccurrenceUsage>;
using PortDefinition = KindHandle<98, OccurrenceDefinition>;
using ConjugatedPortDefinition = KindHandle<99, PortDefinition>;
using PortConjugation = KindHandle<100, Conjugation>;
using FlowUsage = KindHandle<102, ConnectorAsUsage>;
using ActionUsage = KindHandle<101, OccurrenceUsage>;
using AllocationUsage = KindHandle<103, ConnectionUsage>;
using ConnectionDefinition = KindHandle<104, PartDefinition>;
using AllocationDefinition = KindHandle<105, ConnectionDefinition>;
using StateUsage = KindHandle<106, ActionUsage>;
using TransitionUsage = KindHandle<107, ActionUsage>;
using AcceptActionUsage = KindHandle<108, ActionUsage>;
using CalculationUsage = KindHandle<109, ActionUsage>;
using ConstraintUsage = KindHandle<110, OccurrenceUsage>;
using RequirementUsage = KindHandle<111, ConstraintUsage>;
using ConstraintDefinition = KindHandle<112, OccurrenceDefinition>;
using RequirementDefinition = KindHandle<113, ConstraintDefinition>;
using ConcernUsage = KindHandle<114, RequirementUsage>;
using ConcernDefinition = KindHandle<115, RequirementDefinition>;
using CaseUsage = KindHandle<116, CalculationUsage>;
using ActionDefinition = KindHandle<117, OccurrenceDefinition>;
using CalculationDefinition = KindHandle<118, ActionDefinition>;
using CaseDefinition = KindHandle<119, CalculationDefinition>;
using AnalysisCaseUsage = KindHandle<120, CaseUsage>;
using AnalysisCaseDefinition = KindHandle<121, CaseDefinition>;
using VerificationCaseUsage = KindHandle<122, CaseUsage>;
using VerificationCaseDefinition = KindHandle<123, CaseDefinition>;
using UseCaseUsage = KindHandle<124, CaseUsage>;
using UseCaseDefinition = KindHandle<125, CaseDefinition>;
using ViewUsage = KindHandle<126, PartUsage>;
using ViewDefinition = KindHandle<127, PartDefinition>;
using ViewpointUsage = KindHandle<128, RequirementUsage>;
using ViewpointDefinition = KindHandle<129, RequirementDefinition>;
using RenderingUsage = KindHandle<130, PartUsage>;
using RenderingDefinition = KindHandle<131, PartDefinition>;
using MetadataUsage = KindHandle<132, ItemUsage>;
using InterfaceDefinition = KindHandle<133, ConnectionDefinition>;
using EventOccurrenceUsage = KindHandle<134, OccurrenceUsage>;
using MetadataDefinition = KindHandle<135, ItemDefinition>;
using BindingConnectorAsUsage = KindHandle<136, ConnectorAsUsage>;
using SuccessionFlowUsage = KindHandle<137, FlowUsage>;
using SuccessionAsUsage = KindHandle<138, ConnectorAsUsage>;
using FlowDefinition = KindHandle<139, ActionDefinition>;
using RequirementConstraintMembership = KindHandle<140, FeatureMembership>;
using RequirementVerificationMembership = KindHandle<141, RequirementConstraintMembership>;
using FramedConcernMembership = KindHandle<142, RequirementConstraintMembership>;
using SubjectMembership = KindHandle<143, ParameterMembership>;
using ActorMembership = KindHandle<144, ParameterMembership>;
using StakeholderMembership = KindHandle<145, ParameterMembership>;
using SatisfyRequirementUsage = KindHandle<147, RequirementUsage>;
using AssertConstraintUsage = KindHandle<146, ConstraintUsage>;
using ControlNode = KindHandle<148, ActionUsage>;
using JoinNode = KindHandle<149, ControlNode>;
using ForkNode = KindHandle<150, ControlNode>;
using MergeNode = KindHandle<151, ControlNode>;
using LoopActionUsage = KindHandle<152, ActionUsage>;
using ForLoopActionUsage = KindHandle<153, LoopActionUsage>;
using TriggerInvocationExpression = KindHandle<154, InvocationExpression>;
using AssignmentActionUsage = KindHandle<155, ActionUsage>;
using IfActionUsage = KindHandle<156, ActionUsage>;
using SendActionUsage = KindHandle<157, ActionUsage>;
using PerformActionUsage = KindHandle<158, ActionUsage>;
using DecisionNode = KindHandle<159, ControlNode>;
using WhileLoopActionUsage = KindHandle<160, LoopActionUsage>;
using Expose = KindHandle<161, Import>;
using MembershipExpose = KindHandle<162, MembershipImport>;
using NamespaceExpose = KindHandle<163, NamespaceImport>;
using ViewRenderingMembership = KindHandle<164, FeatureMembership>;
using ConjugatedPortTyping = KindHandle<165, FeatureTyping>;
using ObjectiveMembership = KindHandle<166, FeatureMembership>;
using StateDefinition = KindHandle<167, ActionDefinition>;
using StateSubactionMembership = KindHandle<168, FeatureMembership>;
using ExhibitStateUsage = KindHandle<169, StateUsage>;
using TransitionFeatureMembership = KindHandle<170, FeatureMembership>;
using IncludeUseCaseUsage = KindHandle<171, UseCaseUsage>;
using TerminateActionUsage = KindHandle<172, ActionUsage>;
using CrossSubsetting = KindHandle<174, Subsetting>;
using IndexExpression = KindHandle<173, OperatorExpression>;
}  // namespace handles

// The class docstrings.
constexpr const char doc_Element[] =
    "\n"
    "    Implementation of ``Element`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Namespace[] =
    "\n"
    "    Implementation of ``Namespace`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Relationship[] =
    "\n"
    "    Implementation of ``Relationship`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Membership[] =
    "\n"
    "    Implementation of ``Membership`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_OwningMembership[] =
    "\n"
    "    Implementation of ``OwningMembership`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Dependency[] =
    "\n"
    "    Implementation of ``Dependency`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Import[] =
    "\n"
    "    Implementation of ``Import`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_AnnotatingElement[] =
    "\n"
    "    Implementation of ``AnnotatingElement`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Comment[] =
    "\n"
    "    Implementation of ``Comment`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Documentation[] =
    "\n"
    "    Implementation of ``Documentation`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Annotation[] =
    "\n"
    "    Implementation of ``Annotation`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_TextualRepresentation[] =
    "\n"
    "    Implementation of ``TextualRepresentation`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_NamespaceImport[] =
    "\n"
    "    Implementation of ``NamespaceImport`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_MembershipImport[] =
    "\n"
    "    Implementation of ``MembershipImport`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Specialization[] =
    "\n"
    "    Implementation of ``Specialization`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Subclassification[] =
    "\n"
    "    Implementation of ``Subclassification`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Type[] =
    "\n"
    "    Implementation of ``Type`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_FeatureMembership[] =
    "\n"
    "    Implementation of ``FeatureMembership`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Feature[] =
    "\n"
    "    Implementation of ``Feature`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Subsetting[] =
    "\n"
    "    Implementation of ``Subsetting`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Redefinition[] =
    "\n"
    "    Implementation of ``Redefinition`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_FeatureTyping[] =
    "\n"
    "    Implementation of ``FeatureTyping`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_TypeFeaturing[] =
    "\n"
    "    Implementation of ``TypeFeaturing`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_FeatureInverting[] =
    "\n"
    "    Implementation of ``FeatureInverting`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_FeatureChaining[] =
    "\n"
    "    Implementation of ``FeatureChaining`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ReferenceSubsetting[] =
    "\n"
    "    Implementation of ``ReferenceSubsetting`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Conjugation[] =
    "\n"
    "    Implementation of ``Conjugation`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Multiplicity[] =
    "\n"
    "    Implementation of ``Multiplicity`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Intersecting[] =
    "\n"
    "    Implementation of ``Intersecting`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Unioning[] =
    "\n"
    "    Implementation of ``Unioning`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Disjoining[] =
    "\n"
    "    Implementation of ``Disjoining`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Differencing[] =
    "\n"
    "    Implementation of ``Differencing`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Classifier[] =
    "\n"
    "    Implementation of ``Classifier`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_EndFeatureMembership[] =
    "\n"
    "    Implementation of ``EndFeatureMembership`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Class[] =
    "\n"
    "    Implementation of ``Class`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Structure[] =
    "\n"
    "    Implementation of ``Structure`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_DataType[] =
    "\n"
    "    Implementation of ``DataType`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Package[] =
    "\n"
    "    Implementation of ``Package`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_LibraryPackage[] =
    "\n"
    "    Implementation of ``LibraryPackage`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Step[] =
    "\n"
    "    Implementation of ``Step`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Expression[] =
    "\n"
    "    Implementation of ``Expression`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Behavior[] =
    "\n"
    "    Implementation of ``Behavior`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Function[] =
    "\n"
    "    Implementation of ``Function`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_ElementFilterMembership[] =
    "\n"
    "    Implementation of ``ElementFilterMembership`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_LiteralExpression[] =
    "\n"
    "    Implementation of ``LiteralExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_LiteralString[] =
    "\n"
    "    Implementation of ``LiteralString`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_LiteralRational[] =
    "\n"
    "    Implementation of ``LiteralRational`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_FeatureReferenceExpression[] =
    "\n"
    "    Implementation of ``FeatureReferenceExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_LiteralInteger[] =
    "\n"
    "    Implementation of ``LiteralInteger`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_InstantiationExpression[] =
    "\n"
    "    Implementation of ``InstantiationExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_InvocationExpression[] =
    "\n"
    "    Implementation of ``InvocationExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ConstructorExpression[] =
    "\n"
    "    Implementation of ``ConstructorExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_OperatorExpression[] =
    "\n"
    "    Implementation of ``OperatorExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_SelectExpression[] =
    "\n"
    "    Implementation of ``SelectExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_CollectExpression[] =
    "\n"
    "    Implementation of ``CollectExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_LiteralBoolean[] =
    "\n"
    "    Implementation of ``LiteralBoolean`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_NullExpression[] =
    "\n"
    "    Implementation of ``NullExpression`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_LiteralInfinity[] =
    "\n"
    "    Implementation of ``LiteralInfinity`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_FeatureChainExpression[] =
    "\n"
    "    Implementation of ``FeatureChainExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_MetadataAccessExpression[] =
    "\n"
    "    Implementation of ``MetadataAccessExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_MetadataFeature[] =
    "\n"
    "    Implementation of ``MetadataFeature`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Metaclass[] =
    "\n"
    "    Implementation of ``Metaclass`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_ParameterMembership[] =
    "\n"
    "    Implementation of ``ParameterMembership`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_FeatureValue[] =
    "\n"
    "    Implementation of ``FeatureValue`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Association[] =
    "\n"
    "    Implementation of ``Association`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_AssociationStructure[] =
    "\n"
    "    Implementation of ``AssociationStructure`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_BooleanExpression[] =
    "\n"
    "    Implementation of ``BooleanExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Predicate[] =
    "\n"
    "    Implementation of ``Predicate`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_ResultExpressionMembership[] =
    "\n"
    "    Implementation of ``ResultExpressionMembership`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Invariant[] =
    "\n"
    "    Implementation of ``Invariant`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_ReturnParameterMembership[] =
    "\n"
    "    Implementation of ``ReturnParameterMembership`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Connector[] =
    "\n"
    "    Implementation of ``Connector`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Flow[] =
    "\n"
    "    Implementation of ``Flow`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_FlowEnd[] =
    "\n"
    "    Implementation of ``FlowEnd`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_PayloadFeature[] =
    "\n"
    "    Implementation of ``PayloadFeature`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Interaction[] =
    "\n"
    "    Implementation of ``Interaction`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_SuccessionFlow[] =
    "\n"
    "    Implementation of ``SuccessionFlow`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_Succession[] =
    "\n"
    "    Implementation of ``Succession`` defined in the KerML specification.\n"
    "  ";
constexpr const char doc_BindingConnector[] =
    "\n"
    "    Implementation of ``BindingConnector`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_MultiplicityRange[] =
    "\n"
    "    Implementation of ``MultiplicityRange`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Usage[] =
    "\n"
    "    Implementation of ``Usage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ConnectorAsUsage[] =
    "\n"
    "    Implementation of ``ConnectorAsUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ConnectionUsage[] =
    "\n"
    "    Implementation of ``ConnectionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_InterfaceUsage[] =
    "\n"
    "    Implementation of ``InterfaceUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_VariantMembership[] =
    "\n"
    "    Implementation of ``VariantMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Definition[] =
    "\n"
    "    Implementation of ``Definition`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ReferenceUsage[] =
    "\n"
    "    Implementation of ``ReferenceUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_AttributeUsage[] =
    "\n"
    "    Implementation of ``AttributeUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_EnumerationUsage[] =
    "\n"
    "    Implementation of ``EnumerationUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_AttributeDefinition[] =
    "\n"
    "    Implementation of ``AttributeDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_EnumerationDefinition[] =
    "\n"
    "    Implementation of ``EnumerationDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_OccurrenceUsage[] =
    "\n"
    "    Implementation of ``OccurrenceUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_OccurrenceDefinition[] =
    "\n"
    "    Implementation of ``OccurrenceDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ItemUsage[] =
    "\n"
    "    Implementation of ``ItemUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_PartUsage[] =
    "\n"
    "    Implementation of ``PartUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ItemDefinition[] =
    "\n"
    "    Implementation of ``ItemDefinition`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_PartDefinition[] =
    "\n"
    "    Implementation of ``PartDefinition`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_PortUsage[] =
    "\n"
    "    Implementation of ``PortUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_PortDefinition[] =
    "\n"
    "    Implementation of ``PortDefinition`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ConjugatedPortDefinition[] =
    "\n"
    "    Implementation of ``ConjugatedPortDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_PortConjugation[] =
    "\n"
    "    Implementation of ``PortConjugation`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_FlowUsage[] =
    "\n"
    "    Implementation of ``FlowUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ActionUsage[] =
    "\n"
    "    Implementation of ``ActionUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_AllocationUsage[] =
    "\n"
    "    Implementation of ``AllocationUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ConnectionDefinition[] =
    "\n"
    "    Implementation of ``ConnectionDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_AllocationDefinition[] =
    "\n"
    "    Implementation of ``AllocationDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_StateUsage[] =
    "\n"
    "    Implementation of ``StateUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_TransitionUsage[] =
    "\n"
    "    Implementation of ``TransitionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_AcceptActionUsage[] =
    "\n"
    "    Implementation of ``AcceptActionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_CalculationUsage[] =
    "\n"
    "    Implementation of ``CalculationUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ConstraintUsage[] =
    "\n"
    "    Implementation of ``ConstraintUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_RequirementUsage[] =
    "\n"
    "    Implementation of ``RequirementUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ConstraintDefinition[] =
    "\n"
    "    Implementation of ``ConstraintDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_RequirementDefinition[] =
    "\n"
    "    Implementation of ``RequirementDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ConcernUsage[] =
    "\n"
    "    Implementation of ``ConcernUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ConcernDefinition[] =
    "\n"
    "    Implementation of ``ConcernDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_CaseUsage[] =
    "\n"
    "    Implementation of ``CaseUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ActionDefinition[] =
    "\n"
    "    Implementation of ``ActionDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_CalculationDefinition[] =
    "\n"
    "    Implementation of ``CalculationDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_CaseDefinition[] =
    "\n"
    "    Implementation of ``CaseDefinition`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_AnalysisCaseUsage[] =
    "\n"
    "    Implementation of ``AnalysisCaseUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_AnalysisCaseDefinition[] =
    "\n"
    "    Implementation of ``AnalysisCaseDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_VerificationCaseUsage[] =
    "\n"
    "    Implementation of ``VerificationCaseUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_VerificationCaseDefinition[] =
    "\n"
    "    Implementation of ``VerificationCaseDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_UseCaseUsage[] =
    "\n"
    "    Implementation of ``UseCaseUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_UseCaseDefinition[] =
    "\n"
    "    Implementation of ``UseCaseDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ViewUsage[] =
    "\n"
    "    Implementation of ``ViewUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ViewDefinition[] =
    "\n"
    "    Implementation of ``ViewDefinition`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ViewpointUsage[] =
    "\n"
    "    Implementation of ``ViewpointUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ViewpointDefinition[] =
    "\n"
    "    Implementation of ``ViewpointDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_RenderingUsage[] =
    "\n"
    "    Implementation of ``RenderingUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_RenderingDefinition[] =
    "\n"
    "    Implementation of ``RenderingDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_MetadataUsage[] =
    "\n"
    "    Implementation of ``MetadataUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_InterfaceDefinition[] =
    "\n"
    "    Implementation of ``InterfaceDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_EventOccurrenceUsage[] =
    "\n"
    "    Implementation of ``EventOccurrenceUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_MetadataDefinition[] =
    "\n"
    "    Implementation of ``MetadataDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_BindingConnectorAsUsage[] =
    "\n"
    "    Implementation of ``BindingConnectorAsUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_SuccessionFlowUsage[] =
    "\n"
    "    Implementation of ``SuccessionFlowUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_SuccessionAsUsage[] =
    "\n"
    "    Implementation of ``SuccessionAsUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_FlowDefinition[] =
    "\n"
    "    Implementation of ``FlowDefinition`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_RequirementConstraintMembership[] =
    "\n"
    "    Implementation of ``RequirementConstraintMembership`` defined in the\n"
    "    SysML specification.\n"
    "  ";
constexpr const char doc_RequirementVerificationMembership[] =
    "\n"
    "    Implementation of ``RequirementVerificationMembership`` defined in the\n"
    "    SysML specification.\n"
    "  ";
constexpr const char doc_FramedConcernMembership[] =
    "\n"
    "    Implementation of ``FramedConcernMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_SubjectMembership[] =
    "\n"
    "    Implementation of ``SubjectMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ActorMembership[] =
    "\n"
    "    Implementation of ``ActorMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_StakeholderMembership[] =
    "\n"
    "    Implementation of ``StakeholderMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_SatisfyRequirementUsage[] =
    "\n"
    "    Implementation of ``SatisfyRequirementUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_AssertConstraintUsage[] =
    "\n"
    "    Implementation of ``AssertConstraintUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ControlNode[] =
    "\n"
    "    Implementation of ``ControlNode`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_JoinNode[] =
    "\n"
    "    Implementation of ``JoinNode`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_ForkNode[] =
    "\n"
    "    Implementation of ``ForkNode`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_MergeNode[] =
    "\n"
    "    Implementation of ``MergeNode`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_LoopActionUsage[] =
    "\n"
    "    Implementation of ``LoopActionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ForLoopActionUsage[] =
    "\n"
    "    Implementation of ``ForLoopActionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_TriggerInvocationExpression[] =
    "\n"
    "    Implementation of ``TriggerInvocationExpression`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_AssignmentActionUsage[] =
    "\n"
    "    Implementation of ``AssignmentActionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_IfActionUsage[] =
    "\n"
    "    Implementation of ``IfActionUsage`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_SendActionUsage[] =
    "\n"
    "    Implementation of ``SendActionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_PerformActionUsage[] =
    "\n"
    "    Implementation of ``PerformActionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_DecisionNode[] =
    "\n"
    "    Implementation of ``DecisionNode`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_WhileLoopActionUsage[] =
    "\n"
    "    Implementation of ``WhileLoopActionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_Expose[] =
    "\n"
    "    Implementation of ``Expose`` defined in the SysML specification.\n"
    "  ";
constexpr const char doc_MembershipExpose[] =
    "\n"
    "    Implementation of ``MembershipExpose`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_NamespaceExpose[] =
    "\n"
    "    Implementation of ``NamespaceExpose`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ViewRenderingMembership[] =
    "\n"
    "    Implementation of ``ViewRenderingMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ConjugatedPortTyping[] =
    "\n"
    "    Implementation of ``ConjugatedPortTyping`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ObjectiveMembership[] =
    "\n"
    "    Implementation of ``ObjectiveMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_StateDefinition[] =
    "\n"
    "    Implementation of ``StateDefinition`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_StateSubactionMembership[] =
    "\n"
    "    Implementation of ``StateSubactionMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_ExhibitStateUsage[] =
    "\n"
    "    Implementation of ``ExhibitStateUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_TransitionFeatureMembership[] =
    "\n"
    "    Implementation of ``TransitionFeatureMembership`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_IncludeUseCaseUsage[] =
    "\n"
    "    Implementation of ``IncludeUseCaseUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_TerminateActionUsage[] =
    "\n"
    "    Implementation of ``TerminateActionUsage`` defined in the SysML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_CrossSubsetting[] =
    "\n"
    "    Implementation of ``CrossSubsetting`` defined in the KerML\n"
    "    specification.\n"
    "  ";
constexpr const char doc_IndexExpression[] =
    "\n"
    "    Implementation of ``IndexExpression`` defined in the KerML\n"
    "    specification.\n"
    "  ";

}  // namespace

void bind_metaclass_classes(nanobind::module_& scope, ClassTable& classes) {
  classes[0] = define_metaclass<handles::Element>(scope, "Element", doc_Element, "vorlan::sysml::Element");
  classes[5] = define_metaclass<handles::Namespace>(scope, "Namespace", doc_Namespace, "vorlan::sysml::Namespace");
  classes[1] = define_metaclass<handles::Relationship>(scope, "Relationship", doc_Relationship, "vorlan::sysml::Relationship");
  classes[3] = define_metaclass<handles::Membership>(scope, "Membership", doc_Membership, "vorlan::sysml::Membership");
  classes[4] = define_metaclass<handles::OwningMembership>(scope, "OwningMembership", doc_OwningMembership, "vorlan::sysml::OwningMembership");
  classes[2] = define_metaclass<handles::Dependency>(scope, "Dependency", doc_Dependency, "vorlan::sysml::Dependency");
  classes[6] = define_metaclass<handles::Import>(scope, "Import", doc_Import, "vorlan::sysml::Import");
  classes[7] = define_metaclass<handles::AnnotatingElement>(scope, "AnnotatingElement", doc_AnnotatingElement, "vorlan::sysml::AnnotatingElement");
  classes[8] = define_metaclass<handles::Comment>(scope, "Comment", doc_Comment, "vorlan::sysml::Comment");
  classes[9] = define_metaclass<handles::Documentation>(scope, "Documentation", doc_Documentation, "vorlan::sysml::Documentation");
  classes[10] = define_metaclass<handles::Annotation>(scope, "Annotation", doc_Annotation, "vorlan::sysml::Annotation");
  classes[11] = define_metaclass<handles::TextualRepresentation>(scope, "TextualRepresentation", doc_TextualRepresentation, "vorlan::sysml::TextualRepresentation");
  classes[12] = define_metaclass<handles::NamespaceImport>(scope, "NamespaceImport", doc_NamespaceImport, "vorlan::sysml::NamespaceImport");
  classes[13] = define_metaclass<handles::MembershipImport>(scope, "MembershipImport", doc_MembershipImport, "vorlan::sysml::MembershipImport");
  classes[14] = define_metaclass<handles::Specialization>(scope, "Specialization", doc_Specialization, "vorlan::sysml::Specialization");
  classes[15] = define_metaclass<handles::Subclassification>(scope, "Subclassification", doc_Subclassification, "vorlan::sysml::Subclassification");
  classes[16] = define_metaclass<handles::Type>(scope, "Type", doc_Type, "vorlan::sysml::Type");
  classes[17] = define_metaclass<handles::FeatureMembership>(scope, "FeatureMembership", doc_FeatureMembership, "vorlan::sysml::FeatureMembership");
  classes[18] = define_metaclass<handles::Feature>(scope, "Feature", doc_Feature, "vorlan::sysml::Feature");
  classes[19] = define_metaclass<handles::Subsetting>(scope, "Subsetting", doc_Subsetting, "vorlan::sysml::Subsetting");
  classes[20] = define_metaclass<handles::Redefinition>(scope, "Redefinition", doc_Redefinition, "vorlan::sysml::Redefinition");
  classes[21] = define_metaclass<handles::FeatureTyping>(scope, "FeatureTyping", doc_FeatureTyping, "vorlan::sysml::FeatureTyping");
  classes[22] = define_metaclass<handles::TypeFeaturing>(scope, "TypeFeaturing", doc_TypeFeaturing, "vorlan::sysml::TypeFeaturing");
  classes[23] = define_metaclass<handles::FeatureInverting>(scope, "FeatureInverting", doc_FeatureInverting, "vorlan::sysml::FeatureInverting");
  classes[24] = define_metaclass<handles::FeatureChaining>(scope, "FeatureChaining", doc_FeatureChaining, "vorlan::sysml::FeatureChaining");
  classes[25] = define_metaclass<handles::ReferenceSubsetting>(scope, "ReferenceSubsetting", doc_ReferenceSubsetting, "vorlan::sysml::ReferenceSubsetting");
  classes[26] = define_metaclass<handles::Conjugation>(scope, "Conjugation", doc_Conjugation, "vorlan::sysml::Conjugation");
  classes[27] = define_metaclass<handles::Multiplicity>(scope, "Multiplicity", doc_Multiplicity, "vorlan::sysml::Multiplicity");
  classes[28] = define_metaclass<handles::Intersecting>(scope, "Intersecting", doc_Intersecting, "vorlan::sysml::Intersecting");
  classes[29] = define_metaclass<handles::Unioning>(scope, "Unioning", doc_Unioning, "vorlan::sysml::Unioning");
  classes[30] = define_metaclass<handles::Disjoining>(scope, "Disjoining", doc_Disjoining, "vorlan::sysml::Disjoining");
  classes[31] = define_metaclass<handles::Differencing>(scope, "Differencing", doc_Differencing, "vorlan::sysml::Differencing");
  classes[32] = define_metaclass<handles::Classifier>(scope, "Classifier", doc_Classifier, "vorlan::sysml::Classifier");
  classes[33] = define_metaclass<handles::EndFeatureMembership>(scope, "EndFeatureMembership", doc_EndFeatureMembership, "vorlan::sysml::EndFeatureMembership");
  classes[34] = define_metaclass<handles::Class>(scope, "Class", doc_Class, "vorlan::sysml::Class");
  classes[35] = define_metaclass<handles::Structure>(scope, "Structure", doc_Structure, "vorlan::sysml::Structure");
  classes[36] = define_metaclass<handles::DataType>(scope, "DataType", doc_DataType, "vorlan::sysml::DataType");
  classes[37] = define_metaclass<handles::Package>(scope, "Package", doc_Package, "vorlan::sysml::Package");
  classes[38] = define_metaclass<handles::LibraryPackage>(scope, "LibraryPackage", doc_LibraryPackage, "vorlan::sysml::LibraryPackage");
  classes[39] = define_metaclass<handles::Step>(scope, "Step", doc_Step, "vorlan::sysml::Step");
  classes[40] = define_metaclass<handles::Expression>(scope, "Expression", doc_Expression, "vorlan::sysml::Expression");
  classes[41] = define_metaclass<handles::Behavior>(scope, "Behavior", doc_Behavior, "vorlan::sysml::Behavior");
  classes[42] = define_metaclass<handles::Function>(scope, "Function", doc_Function, "vorlan::sysml::Function");
  classes[43] = define_metaclass<handles::ElementFilterMembership>(scope, "ElementFilterMembership", doc_ElementFilterMembership, "vorlan::sysml::ElementFilterMembership");
  classes[44] = define_metaclass<handles::LiteralExpression>(scope, "LiteralExpression", doc_LiteralExpression, "vorlan::sysml::LiteralExpression");
  classes[45] = define_metaclass<handles::LiteralString>(scope, "LiteralString", doc_LiteralString, "vorlan::sysml::LiteralString");
  classes[46] = define_metaclass<handles::LiteralRational>(scope, "LiteralRational", doc_LiteralRational, "vorlan::sysml::LiteralRational");
  classes[47] = define_metaclass<handles::FeatureReferenceExpression>(scope, "FeatureReferenceExpression", doc_FeatureReferenceExpression, "vorlan::sysml::FeatureReferenceExpression");
  classes[48] = define_metaclass<handles::LiteralInteger>(scope, "LiteralInteger", doc_LiteralInteger, "vorlan::sysml::LiteralInteger");
  classes[49] = define_metaclass<handles::InstantiationExpression>(scope, "InstantiationExpression", doc_InstantiationExpression, "vorlan::sysml::InstantiationExpression");
  classes[50] = define_metaclass<handles::InvocationExpression>(scope, "InvocationExpression", doc_InvocationExpression, "vorlan::sysml::InvocationExpression");
  classes[51] = define_metaclass<handles::ConstructorExpression>(scope, "ConstructorExpression", doc_ConstructorExpression, "vorlan::sysml::ConstructorExpression");
  classes[52] = define_metaclass<handles::OperatorExpression>(scope, "OperatorExpression", doc_OperatorExpression, "vorlan::sysml::OperatorExpression");
  classes[53] = define_metaclass<handles::SelectExpression>(scope, "SelectExpression", doc_SelectExpression, "vorlan::sysml::SelectExpression");
  classes[54] = define_metaclass<handles::CollectExpression>(scope, "CollectExpression", doc_CollectExpression, "vorlan::sysml::CollectExpression");
  classes[55] = define_metaclass<handles::LiteralBoolean>(scope, "LiteralBoolean", doc_LiteralBoolean, "vorlan::sysml::LiteralBoolean");
  classes[56] = define_metaclass<handles::NullExpression>(scope, "NullExpression", doc_NullExpression, "vorlan::sysml::NullExpression");
  classes[57] = define_metaclass<handles::LiteralInfinity>(scope, "LiteralInfinity", doc_LiteralInfinity, "vorlan::sysml::LiteralInfinity");
  classes[58] = define_metaclass<handles::FeatureChainExpression>(scope, "FeatureChainExpression", doc_FeatureChainExpression, "vorlan::sysml::FeatureChainExpression");
  classes[59] = define_metaclass<handles::MetadataAccessExpression>(scope, "MetadataAccessExpression", doc_MetadataAccessExpression, "vorlan::sysml::MetadataAccessExpression");
  classes[60] = define_metaclass<handles::MetadataFeature>(scope, "MetadataFeature", doc_MetadataFeature, "vorlan::sysml::MetadataFeature");
  classes[61] = define_metaclass<handles::Metaclass>(scope, "Metaclass", doc_Metaclass, "vorlan::sysml::Metaclass");
  classes[62] = define_metaclass<handles::ParameterMembership>(scope, "ParameterMembership", doc_ParameterMembership, "vorlan::sysml::ParameterMembership");
  classes[63] = define_metaclass<handles::FeatureValue>(scope, "FeatureValue", doc_FeatureValue, "vorlan::sysml::FeatureValue");
  classes[64] = define_metaclass<handles::Association>(scope, "Association", doc_Association, "vorlan::sysml::Association");
  classes[65] = define_metaclass<handles::AssociationStructure>(scope, "AssociationStructure", doc_AssociationStructure, "vorlan::sysml::AssociationStructure");
  classes[66] = define_metaclass<handles::BooleanExpression>(scope, "BooleanExpression", doc_BooleanExpression, "vorlan::sysml::BooleanExpression");
  classes[67] = define_metaclass<handles::Predicate>(scope, "Predicate", doc_Predicate, "vorlan::sysml::Predicate");
  classes[68] = define_metaclass<handles::ResultExpressionMembership>(scope, "ResultExpressionMembership", doc_ResultExpressionMembership, "vorlan::sysml::ResultExpressionMembership");
  classes[69] = define_metaclass<handles::Invariant>(scope, "Invariant", doc_Invariant, "vorlan::sysml::Invariant");
  classes[70] = define_metaclass<handles::ReturnParameterMembership>(scope, "ReturnParameterMembership", doc_ReturnParameterMembership, "vorlan::sysml::ReturnParameterMembership");
  classes[71] = define_metaclass<handles::Connector>(scope, "Connector", doc_Connector, "vorlan::sysml::Connector");
  classes[72] = define_metaclass<handles::Flow>(scope, "Flow", doc_Flow, "vorlan::sysml::Flow");
  classes[73] = define_metaclass<handles::FlowEnd>(scope, "FlowEnd", doc_FlowEnd, "vorlan::sysml::FlowEnd");
  classes[74] = define_metaclass<handles::PayloadFeature>(scope, "PayloadFeature", doc_PayloadFeature, "vorlan::sysml::PayloadFeature");
  classes[75] = define_metaclass<handles::Interaction>(scope, "Interaction", doc_Interaction, "vorlan::sysml::Interaction");
  classes[77] = define_metaclass<handles::SuccessionFlow>(scope, "SuccessionFlow", doc_SuccessionFlow, "vorlan::sysml::SuccessionFlow");
  classes[76] = define_metaclass<handles::Succession>(scope, "Succession", doc_Succession, "vorlan::sysml::Succession");
  classes[78] = define_metaclass<handles::BindingConnector>(scope, "BindingConnector", doc_BindingConnector, "vorlan::sysml::BindingConnector");
  classes[79] = define_metaclass<handles::MultiplicityRange>(scope, "MultiplicityRange", doc_MultiplicityRange, "vorlan::sysml::MultiplicityRange");
  classes[80] = define_metaclass<handles::Usage>(scope, "Usage", doc_Usage, "vorlan::sysml::Usage");
  classes[81] = define_metaclass<handles::ConnectorAsUsage>(scope, "ConnectorAsUsage", doc_ConnectorAsUsage, "vorlan::sysml::ConnectorAsUsage");
  classes[85] = define_metaclass<handles::ConnectionUsage>(scope, "ConnectionUsage", doc_ConnectionUsage, "vorlan::sysml::ConnectionUsage");
  classes[86] = define_metaclass<handles::InterfaceUsage>(scope, "InterfaceUsage", doc_InterfaceUsage, "vorlan::sysml::InterfaceUsage");
  classes[87] = define_metaclass<handles::VariantMembership>(scope, "VariantMembership", doc_VariantMembership, "vorlan::sysml::VariantMembership");
  classes[88] = define_metaclass<handles::Definition>(scope, "Definition", doc_Definition, "vorlan::sysml::Definition");
  classes[89] = define_metaclass<handles::ReferenceUsage>(scope, "ReferenceUsage", doc_ReferenceUsage, "vorlan::sysml::ReferenceUsage");
  classes[90] = define_metaclass<handles::AttributeUsage>(scope, "AttributeUsage", doc_AttributeUsage, "vorlan::sysml::AttributeUsage");
  classes[91] = define_metaclass<handles::EnumerationUsage>(scope, "EnumerationUsage", doc_EnumerationUsage, "vorlan::sysml::EnumerationUsage");
  classes[92] = define_metaclass<handles::AttributeDefinition>(scope, "AttributeDefinition", doc_AttributeDefinition, "vorlan::sysml::AttributeDefinition");
  classes[93] = define_metaclass<handles::EnumerationDefinition>(scope, "EnumerationDefinition", doc_EnumerationDefinition, "vorlan::sysml::EnumerationDefinition");
  classes[82] = define_metaclass<handles::OccurrenceUsage>(scope, "OccurrenceUsage", doc_OccurrenceUsage, "vorlan::sysml::OccurrenceUsage");
  classes[94] = define_metaclass<handles::OccurrenceDefinition>(scope, "OccurrenceDefinition", doc_OccurrenceDefinition, "vorlan::sysml::OccurrenceDefinition");
  classes[83] = define_metaclass<handles::ItemUsage>(scope, "ItemUsage", doc_ItemUsage, "vorlan::sysml::ItemUsage");
  classes[84] = define_metaclass<handles::PartUsage>(scope, "PartUsage", doc_PartUsage, "vorlan::sysml::PartUsage");
  classes[95] = define_metaclass<handles::ItemDefinition>(scope, "ItemDefinition", doc_ItemDefinition, "vorlan::sysml::ItemDefinition");
  classes[96] = define_metaclass<handles::PartDefinition>(scope, "PartDefinition", doc_PartDefinition, "vorlan::sysml::PartDefinition");
  classes[97] = define_metaclass<handles::PortUsage>(scope, "PortUsage", doc_PortUsage, "vorlan::sysml::PortUsage");
  classes[98] = define_metaclass<handles::PortDefinition>(scope, "PortDefinition", doc_PortDefinition, "vorlan::sysml::PortDefinition");
  classes[99] = define_metaclass<handles::ConjugatedPortDefinition>(scope, "ConjugatedPortDefinition", doc_ConjugatedPortDefinition, "vorlan::sysml::ConjugatedPortDefinition");
  classes[100] = define_metaclass<handles::PortConjugation>(scope, "PortConjugation", doc_PortConjugation, "vorlan::sysml::PortConjugation");
  classes[102] = define_metaclass<handles::FlowUsage>(scope, "FlowUsage", doc_FlowUsage, "vorlan::sysml::FlowUsage");
  classes[101] = define_metaclass<handles::ActionUsage>(scope, "ActionUsage", doc_ActionUsage, "vorlan::sysml::ActionUsage");
  classes[103] = define_metaclass<handles::AllocationUsage>(scope, "AllocationUsage", doc_AllocationUsage, "vorlan::sysml::AllocationUsage");
  classes[104] = define_metaclass<handles::ConnectionDefinition>(scope, "ConnectionDefinition", doc_ConnectionDefinition, "vorlan::sysml::ConnectionDefinition");
  classes[105] = define_metaclass<handles::AllocationDefinition>(scope, "AllocationDefinition", doc_AllocationDefinition, "vorlan::sysml::AllocationDefinition");
  classes[106] = define_metaclass<handles::StateUsage>(scope, "StateUsage", doc_StateUsage, "vorlan::sysml::StateUsage");
  classes[107] = define_metaclass<handles::TransitionUsage>(scope, "TransitionUsage", doc_TransitionUsage, "vorlan::sysml::TransitionUsage");
  classes[108] = define_metaclass<handles::AcceptActionUsage>(scope, "AcceptActionUsage", doc_AcceptActionUsage, "vorlan::sysml::AcceptActionUsage");
  classes[109] = define_metaclass<handles::CalculationUsage>(scope, "CalculationUsage", doc_CalculationUsage, "vorlan::sysml::CalculationUsage");
  classes[110] = define_metaclass<handles::ConstraintUsage>(scope, "ConstraintUsage", doc_ConstraintUsage, "vorlan::sysml::ConstraintUsage");
  classes[111] = define_metaclass<handles::RequirementUsage>(scope, "RequirementUsage", doc_RequirementUsage, "vorlan::sysml::RequirementUsage");
  classes[112] = define_metaclass<handles::ConstraintDefinition>(scope, "ConstraintDefinition", doc_ConstraintDefinition, "vorlan::sysml::ConstraintDefinition");
  classes[113] = define_metaclass<handles::RequirementDefinition>(scope, "RequirementDefinition", doc_RequirementDefinition, "vorlan::sysml::RequirementDefinition");
  classes[114] = define_metaclass<handles::ConcernUsage>(scope, "ConcernUsage", doc_ConcernUsage, "vorlan::sysml::ConcernUsage");
  classes[115] = define_metaclass<handles::ConcernDefinition>(scope, "ConcernDefinition", doc_ConcernDefinition, "vorlan::sysml::ConcernDefinition");
  classes[116] = define_metaclass<handles::CaseUsage>(scope, "CaseUsage", doc_CaseUsage, "vorlan::sysml::CaseUsage");
  classes[117] = define_metaclass<handles::ActionDefinition>(scope, "ActionDefinition", doc_ActionDefinition, "vorlan::sysml::ActionDefinition");
  classes[118] = define_metaclass<handles::CalculationDefinition>(scope, "CalculationDefinition", doc_CalculationDefinition, "vorlan::sysml::CalculationDefinition");
  classes[119] = define_metaclass<handles::CaseDefinition>(scope, "CaseDefinition", doc_CaseDefinition, "vorlan::sysml::CaseDefinition");
  classes[120] = define_metaclass<handles::AnalysisCaseUsage>(scope, "AnalysisCaseUsage", doc_AnalysisCaseUsage, "vorlan::sysml::AnalysisCaseUsage");
  classes[121] = define_metaclass<handles::AnalysisCaseDefinition>(scope, "AnalysisCaseDefinition", doc_AnalysisCaseDefinition, "vorlan::sysml::AnalysisCaseDefinition");
  classes[122] = define_metaclass<handles::VerificationCaseUsage>(scope, "VerificationCaseUsage", doc_VerificationCaseUsage, "vorlan::sysml::VerificationCaseUsage");
  classes[123] = define_metaclass<handles::VerificationCaseDefinition>(scope, "VerificationCaseDefinition", doc_VerificationCaseDefinition, "vorlan::sysml::VerificationCaseDefinition");
  classes[124] = define_metaclass<handles::UseCaseUsage>(scope, "UseCaseUsage", doc_UseCaseUsage, "vorlan::sysml::UseCaseUsage");
  classes[125] = define_metaclass<handles::UseCaseDefinition>(scope, "UseCaseDefinition", doc_UseCaseDefinition, "vorlan::sysml::UseCaseDefinition");
  classes[126] = define_metaclass<handles::ViewUsage>(scope, "ViewUsage", doc_ViewUsage, "vorlan::sysml::ViewUsage");
  classes[127] = define_metaclass<handles::ViewDefinition>(scope, "ViewDefinition", doc_ViewDefinition, "vorlan::sysml::ViewDefinition");
  classes[128] = define_metaclass<handles::ViewpointUsage>(scope, "ViewpointUsage", doc_ViewpointUsage, "vorlan::sysml::ViewpointUsage");
  classes[129] = define_metaclass<handles::ViewpointDefinition>(scope, "ViewpointDefinition", doc_ViewpointDefinition, "vorlan::sysml::ViewpointDefinition");
  classes[130] = define_metaclass<handles::RenderingUsage>(scope, "RenderingUsage", doc_RenderingUsage, "vorlan::sysml::RenderingUsage");
  classes[131] = define_metaclass<handles::RenderingDefinition>(scope, "RenderingDefinition", doc_RenderingDefinition, "vorlan::sysml::RenderingDefinition");
  classes[132] = define_metaclass<handles::MetadataUsage>(scope, "MetadataUsage", doc_MetadataUsage, "vorlan::sysml::MetadataUsage");
  classes[133] = define_metaclass<handles::InterfaceDefinition>(scope, "InterfaceDefinition", doc_InterfaceDefinition, "vorlan::sysml::InterfaceDefinition");
  classes[134] = define_metaclass<handles::EventOccurrenceUsage>(scope, "EventOccurrenceUsage", doc_EventOccurrenceUsage, "vorlan::sysml::EventOccurrenceUsage");
  classes[135] = define_metaclass<handles::MetadataDefinition>(scope, "MetadataDefinition", doc_MetadataDefinition, "vorlan::sysml::MetadataDefinition");
  classes[136] = define_metaclass<handles::BindingConnectorAsUsage>(scope, "BindingConnectorAsUsage", doc_BindingConnectorAsUsage, "vorlan::sysml::BindingConnectorAsUsage");
  classes[137] = define_metaclass<handles::SuccessionFlowUsage>(scope, "SuccessionFlowUsage", doc_SuccessionFlowUsage, "vorlan::sysml::SuccessionFlowUsage");
  classes[138] = define_metaclass<handles::SuccessionAsUsage>(scope, "SuccessionAsUsage", doc_SuccessionAsUsage, "vorlan::sysml::SuccessionAsUsage");
  classes[139] = define_metaclass<handles::FlowDefinition>(scope, "FlowDefinition", doc_FlowDefinition, "vorlan::sysml::FlowDefinition");
  classes[140] = define_metaclass<handles::RequirementConstraintMembership>(scope, "RequirementConstraintMembership", doc_RequirementConstraintMembership, "vorlan::sysml::RequirementConstraintMembership");
  classes[141] = define_metaclass<handles::RequirementVerificationMembership>(scope, "RequirementVerificationMembership", doc_RequirementVerificationMembership, "vorlan::sysml::RequirementVerificationMembership");
  classes[142] = define_metaclass<handles::FramedConcernMembership>(scope, "FramedConcernMembership", doc_FramedConcernMembership, "vorlan::sysml::FramedConcernMembership");
  classes[143] = define_metaclass<handles::SubjectMembership>(scope, "SubjectMembership", doc_SubjectMembership, "vorlan::sysml::SubjectMembership");
  classes[144] = define_metaclass<handles::ActorMembership>(scope, "ActorMembership", doc_ActorMembership, "vorlan::sysml::ActorMembership");
  classes[145] = define_metaclass<handles::StakeholderMembership>(scope, "StakeholderMembership", doc_StakeholderMembership, "vorlan::sysml::StakeholderMembership");
  classes[147] = define_metaclass<handles::SatisfyRequirementUsage>(scope, "SatisfyRequirementUsage", doc_SatisfyRequirementUsage, "vorlan::sysml::SatisfyRequirementUsage");
  classes[146] = define_metaclass<handles::AssertConstraintUsage>(scope, "AssertConstraintUsage", doc_AssertConstraintUsage, "vorlan::sysml::AssertConstraintUsage");
  classes[148] = define_metaclass<handles::ControlNode>(scope, "ControlNode", doc_ControlNode, "vorlan::sysml::ControlNode");
  classes[149] = define_metaclass<handles::JoinNode>(scope, "JoinNode", doc_JoinNode, "vorlan::sysml::JoinNode");
  classes[150] = define_metaclass<handles::ForkNode>(scope, "ForkNode", doc_ForkNode, "vorlan::sysml::ForkNode");
  classes[151] = define_metaclass<handles::MergeNode>(scope, "MergeNode", doc_MergeNode, "vorlan::sysml::MergeNode");
  classes[152] = define_metaclass<handles::LoopActionUsage>(scope, "LoopActionUsage", doc_LoopActionUsage, "vorlan::sysml::LoopActionUsage");
  classes[153] = define_metaclass<handles::ForLoopActionUsage>(scope, "ForLoopActionUsage", doc_ForLoopActionUsage, "vorlan::sysml::ForLoopActionUsage");
  classes[154] = define_metaclass<handles::TriggerInvocationExpression>(scope, "TriggerInvocationExpression", doc_TriggerInvocationExpression, "vorlan::sysml::TriggerInvocationExpression");
  classes[155] = define_metaclass<handles::AssignmentActionUsage>(scope, "AssignmentActionUsage", doc_AssignmentActionUsage, "vorlan::sysml::AssignmentActionUsage");
  classes[156] = define_metaclass<handles::IfActionUsage>(scope, "IfActionUsage", doc_IfActionUsage, "vorlan::sysml::IfActionUsage");
  classes[157] = define_metaclass<handles::SendActionUsage>(scope, "SendActionUsage", doc_SendActionUsage, "vorlan::sysml::SendActionUsage");
  classes[158] = define_metaclass<handles::PerformActionUsage>(scope, "PerformActionUsage", doc_PerformActionUsage, "vorlan::sysml::PerformActionUsage");
  classes[159] = define_metaclass<handles::DecisionNode>(scope, "DecisionNode", doc_DecisionNode, "vorlan::sysml::DecisionNode");
  classes[160] = define_metaclass<handles::WhileLoopActionUsage>(scope, "WhileLoopActionUsage", doc_WhileLoopActionUsage, "vorlan::sysml::WhileLoopActionUsage");
  classes[161] = define_metaclass<handles::Expose>(scope, "Expose", doc_Expose, "vorlan::sysml::Expose");
  classes[162] = define_metaclass<handles::MembershipExpose>(scope, "MembershipExpose", doc_MembershipExpose, "vorlan::sysml::MembershipExpose");
  classes[163] = define_metaclass<handles::NamespaceExpose>(scope, "NamespaceExpose", doc_NamespaceExpose, "vorlan::sysml::NamespaceExpose");
  classes[164] = define_metaclass<handles::ViewRenderingMembership>(scope, "ViewRenderingMembership", doc_ViewRenderingMembership, "vorlan::sysml::ViewRenderingMembership");
  classes[165] = define_metaclass<handles::ConjugatedPortTyping>(scope, "ConjugatedPortTyping", doc_ConjugatedPortTyping, "vorlan::sysml::ConjugatedPortTyping");
  classes[166] = define_metaclass<handles::ObjectiveMembership>(scope, "ObjectiveMembership", doc_ObjectiveMembership, "vorlan::sysml::ObjectiveMembership");
  classes[167] = define_metaclass<handles::StateDefinition>(scope, "StateDefinition", doc_StateDefinition, "vorlan::sysml::StateDefinition");
  classes[168] = define_metaclass<handles::StateSubactionMembership>(scope, "StateSubactionMembership", doc_StateSubactionMembership, "vorlan::sysml::StateSubactionMembership");
  classes[169] = define_metaclass<handles::ExhibitStateUsage>(scope, "ExhibitStateUsage", doc_ExhibitStateUsage, "vorlan::sysml::ExhibitStateUsage");
  classes[170] = define_metaclass<handles::TransitionFeatureMembership>(scope, "TransitionFeatureMembership", doc_TransitionFeatureMembership, "vorlan::sysml::TransitionFeatureMembership");
  classes[171] = define_metaclass<handles::IncludeUseCaseUsage>(scope, "IncludeUseCaseUsage", doc_IncludeUseCaseUsage, "vorlan::sysml::IncludeUseCaseUsage");
  classes[172] = define_metaclass<handles::TerminateActionUsage>(scope, "TerminateActionUsage", doc_TerminateActionUsage, "vorlan::sysml::TerminateActionUsage");
  classes[174] = define_metaclass<handles::CrossSubsetting>(scope, "CrossSubsetting", doc_CrossSubsetting, "vorlan::sysml::CrossSubsetting");
  classes[173] = define_metaclass<handles::IndexExpression>(scope, "IndexExpression", doc_IndexExpression, "vorlan::sysml::IndexExpression");
}

}  // namespace vorlan::py
