// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conf/format_options.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml::printer_kinds {

/// Where `has_children` reads an element's own members.
enum class ChildrenFamily : std::uint8_t { None, Namespace, Membership, Import, TypeRelationship, Dependency };

/// The function-like kinds whose bodies end with their result expression.
inline constexpr KindSet result_expression = KindSet::from_words({0x0ffde50000000000u, 0x3fdfe0000000002cu, 0x00002800040c0003u, 0x0000000000000000u});  // 42
inline constexpr std::size_t result_expression_count = 42;
inline constexpr std::size_t refused_count = 12;
/// Kinds with a printer today (the others fail with a print error).
inline constexpr std::size_t printer_count = 153;

/// The family of every kind, in kind order (abstract kinds: none).
inline constexpr std::array<ChildrenFamily, 175> children_family{
    ChildrenFamily::None,  // Element
    ChildrenFamily::None,  // Relationship
    ChildrenFamily::Dependency,  // Dependency
    ChildrenFamily::Membership,  // Membership
    ChildrenFamily::Membership,  // OwningMembership
    ChildrenFamily::Namespace,  // Namespace
    ChildrenFamily::None,  // Import
    ChildrenFamily::None,  // AnnotatingElement
    ChildrenFamily::None,  // Comment
    ChildrenFamily::None,  // Documentation
    ChildrenFamily::None,  // Annotation
    ChildrenFamily::None,  // TextualRepresentation
    ChildrenFamily::Import,  // NamespaceImport
    ChildrenFamily::Import,  // MembershipImport
    ChildrenFamily::TypeRelationship,  // Specialization
    ChildrenFamily::TypeRelationship,  // Subclassification
    ChildrenFamily::Namespace,  // Type
    ChildrenFamily::Membership,  // FeatureMembership
    ChildrenFamily::Namespace,  // Feature
    ChildrenFamily::TypeRelationship,  // Subsetting
    ChildrenFamily::TypeRelationship,  // Redefinition
    ChildrenFamily::TypeRelationship,  // FeatureTyping
    ChildrenFamily::TypeRelationship,  // TypeFeaturing
    ChildrenFamily::TypeRelationship,  // FeatureInverting
    ChildrenFamily::None,  // FeatureChaining
    ChildrenFamily::TypeRelationship,  // ReferenceSubsetting
    ChildrenFamily::TypeRelationship,  // Conjugation
    ChildrenFamily::Namespace,  // Multiplicity
    ChildrenFamily::None,  // Intersecting
    ChildrenFamily::None,  // Unioning
    ChildrenFamily::TypeRelationship,  // Disjoining
    ChildrenFamily::None,  // Differencing
    ChildrenFamily::Namespace,  // Classifier
    ChildrenFamily::Membership,  // EndFeatureMembership
    ChildrenFamily::Namespace,  // Class
    ChildrenFamily::Namespace,  // Structure
    ChildrenFamily::Namespace,  // DataType
    ChildrenFamily::Namespace,  // Package
    ChildrenFamily::Namespace,  // LibraryPackage
    ChildrenFamily::Namespace,  // Step
    ChildrenFamily::Namespace,  // Expression
    ChildrenFamily::Namespace,  // Behavior
    ChildrenFamily::Namespace,  // Function
    ChildrenFamily::Membership,  // ElementFilterMembership
    ChildrenFamily::None,  // LiteralExpression
    ChildrenFamily::Namespace,  // LiteralString
    ChildrenFamily::Namespace,  // LiteralRational
    ChildrenFamily::Namespace,  // FeatureReferenceExpression
    ChildrenFamily::Namespace,  // LiteralInteger
    ChildrenFamily::None,  // InstantiationExpression
    ChildrenFamily::Namespace,  // InvocationExpression
    ChildrenFamily::Namespace,  // ConstructorExpression
    ChildrenFamily::Namespace,  // OperatorExpression
    ChildrenFamily::Namespace,  // SelectExpression
    ChildrenFamily::Namespace,  // CollectExpression
    ChildrenFamily::Namespace,  // LiteralBoolean
    ChildrenFamily::Namespace,  // NullExpression
    ChildrenFamily::Namespace,  // LiteralInfinity
    ChildrenFamily::Namespace,  // FeatureChainExpression
    ChildrenFamily::Namespace,  // MetadataAccessExpression
    ChildrenFamily::Namespace,  // MetadataFeature
    ChildrenFamily::Namespace,  // Metaclass
    ChildrenFamily::Membership,  // ParameterMembership
    ChildrenFamily::Membership,  // FeatureValue
    ChildrenFamily::Namespace,  // Association
    ChildrenFamily::Namespace,  // AssociationStructure
    ChildrenFamily::Namespace,  // BooleanExpression
    ChildrenFamily::Namespace,  // Predicate
    ChildrenFamily::Membership,  // ResultExpressionMembership
    ChildrenFamily::Namespace,  // Invariant
    ChildrenFamily::Membership,  // ReturnParameterMembership
    ChildrenFamily::Namespace,  // Connector
    ChildrenFamily::Namespace,  // Flow
    ChildrenFamily::Namespace,  // FlowEnd
    ChildrenFamily::Namespace,  // PayloadFeature
    ChildrenFamily::Namespace,  // Interaction
    ChildrenFamily::Namespace,  // Succession
    ChildrenFamily::Namespace,  // SuccessionFlow
    ChildrenFamily::Namespace,  // BindingConnector
    ChildrenFamily::Namespace,  // MultiplicityRange
    ChildrenFamily::Namespace,  // Usage
    ChildrenFamily::None,  // ConnectorAsUsage
    ChildrenFamily::Namespace,  // OccurrenceUsage
    ChildrenFamily::Namespace,  // ItemUsage
    ChildrenFamily::Namespace,  // PartUsage
    ChildrenFamily::Namespace,  // ConnectionUsage
    ChildrenFamily::Namespace,  // InterfaceUsage
    ChildrenFamily::Membership,  // VariantMembership
    ChildrenFamily::Namespace,  // Definition
    ChildrenFamily::Namespace,  // ReferenceUsage
    ChildrenFamily::Namespace,  // AttributeUsage
    ChildrenFamily::Namespace,  // EnumerationUsage
    ChildrenFamily::Namespace,  // AttributeDefinition
    ChildrenFamily::Namespace,  // EnumerationDefinition
    ChildrenFamily::Namespace,  // OccurrenceDefinition
    ChildrenFamily::Namespace,  // ItemDefinition
    ChildrenFamily::Namespace,  // PartDefinition
    ChildrenFamily::Namespace,  // PortUsage
    ChildrenFamily::Namespace,  // PortDefinition
    ChildrenFamily::Namespace,  // ConjugatedPortDefinition
    ChildrenFamily::TypeRelationship,  // PortConjugation
    ChildrenFamily::Namespace,  // ActionUsage
    ChildrenFamily::Namespace,  // FlowUsage
    ChildrenFamily::Namespace,  // AllocationUsage
    ChildrenFamily::Namespace,  // ConnectionDefinition
    ChildrenFamily::Namespace,  // AllocationDefinition
    ChildrenFamily::Namespace,  // StateUsage
    ChildrenFamily::Namespace,  // TransitionUsage
    ChildrenFamily::Namespace,  // AcceptActionUsage
    ChildrenFamily::Namespace,  // CalculationUsage
    ChildrenFamily::Namespace,  // ConstraintUsage
    ChildrenFamily::Namespace,  // RequirementUsage
    ChildrenFamily::Namespace,  // ConstraintDefinition
    ChildrenFamily::Namespace,  // RequirementDefinition
    ChildrenFamily::Namespace,  // ConcernUsage
    ChildrenFamily::Namespace,  // ConcernDefinition
    ChildrenFamily::Namespace,  // CaseUsage
    ChildrenFamily::Namespace,  // ActionDefinition
    ChildrenFamily::Namespace,  // CalculationDefinition
    ChildrenFamily::Namespace,  // CaseDefinition
    ChildrenFamily::Namespace,  // AnalysisCaseUsage
    ChildrenFamily::Namespace,  // AnalysisCaseDefinition
    ChildrenFamily::Namespace,  // VerificationCaseUsage
    ChildrenFamily::Namespace,  // VerificationCaseDefinition
    ChildrenFamily::Namespace,  // UseCaseUsage
    ChildrenFamily::Namespace,  // UseCaseDefinition
    ChildrenFamily::Namespace,  // ViewUsage
    ChildrenFamily::Namespace,  // ViewDefinition
    ChildrenFamily::Namespace,  // ViewpointUsage
    ChildrenFamily::Namespace,  // ViewpointDefinition
    ChildrenFamily::Namespace,  // RenderingUsage
    ChildrenFamily::Namespace,  // RenderingDefinition
    ChildrenFamily::Namespace,  // MetadataUsage
    ChildrenFamily::Namespace,  // InterfaceDefinition
    ChildrenFamily::Namespace,  // EventOccurrenceUsage
    ChildrenFamily::Namespace,  // MetadataDefinition
    ChildrenFamily::Namespace,  // BindingConnectorAsUsage
    ChildrenFamily::Namespace,  // SuccessionFlowUsage
    ChildrenFamily::Namespace,  // SuccessionAsUsage
    ChildrenFamily::Namespace,  // FlowDefinition
    ChildrenFamily::Membership,  // RequirementConstraintMembership
    ChildrenFamily::Membership,  // RequirementVerificationMembership
    ChildrenFamily::Membership,  // FramedConcernMembership
    ChildrenFamily::Membership,  // SubjectMembership
    ChildrenFamily::Membership,  // ActorMembership
    ChildrenFamily::Membership,  // StakeholderMembership
    ChildrenFamily::Namespace,  // AssertConstraintUsage
    ChildrenFamily::Namespace,  // SatisfyRequirementUsage
    ChildrenFamily::None,  // ControlNode
    ChildrenFamily::Namespace,  // JoinNode
    ChildrenFamily::Namespace,  // ForkNode
    ChildrenFamily::Namespace,  // MergeNode
    ChildrenFamily::None,  // LoopActionUsage
    ChildrenFamily::Namespace,  // ForLoopActionUsage
    ChildrenFamily::Namespace,  // TriggerInvocationExpression
    ChildrenFamily::Namespace,  // AssignmentActionUsage
    ChildrenFamily::Namespace,  // IfActionUsage
    ChildrenFamily::Namespace,  // SendActionUsage
    ChildrenFamily::Namespace,  // PerformActionUsage
    ChildrenFamily::Namespace,  // DecisionNode
    ChildrenFamily::Namespace,  // WhileLoopActionUsage
    ChildrenFamily::None,  // Expose
    ChildrenFamily::Import,  // MembershipExpose
    ChildrenFamily::Import,  // NamespaceExpose
    ChildrenFamily::Membership,  // ViewRenderingMembership
    ChildrenFamily::TypeRelationship,  // ConjugatedPortTyping
    ChildrenFamily::Membership,  // ObjectiveMembership
    ChildrenFamily::Namespace,  // StateDefinition
    ChildrenFamily::Membership,  // StateSubactionMembership
    ChildrenFamily::Namespace,  // ExhibitStateUsage
    ChildrenFamily::Membership,  // TransitionFeatureMembership
    ChildrenFamily::Namespace,  // IncludeUseCaseUsage
    ChildrenFamily::Namespace,  // TerminateActionUsage
    ChildrenFamily::Namespace,  // IndexExpression
    ChildrenFamily::TypeRelationship,  // CrossSubsetting
};

/// A relationship's place in a declaration's relationship list.
struct GroupRow {
  using Style = conf::FormatPreserved<conf::KwToken> (*)(const conf::KeywordOptions&) noexcept;
  std::string_view keyword;
  std::string_view token;  ///< empty: the keyword always
  std::string_view sysml_keyword;
  Style style = nullptr;
  Style sysml_style = nullptr;
  /// The `decl.merge` flag gathering the kind in one group (in member
  /// order, disjoining 0 ... type_featuring 5), -1 for none.
  std::int8_t merge = -1;
  std::string_view item_prefix;
  bool chain = false;  ///< items joined by a soft break and "."
  bool join = false;   ///< a run of the kind shares one group
  std::int8_t mode = -1;  ///< the one language it prints in (0 KerML, 1 SysML), -1 both
  bool present = false;
};

inline constexpr std::size_t group_row_count = 16;
/// The row of every kind, in kind order (`present` false: none).
inline constexpr std::array<GroupRow, 175> group_rows{{
    {},  // Element
    {},  // Relationship
    {},  // Dependency
    {},  // Membership
    {},  // OwningMembership
    {},  // Namespace
    {},  // Import
    {},  // AnnotatingElement
    {},  // Comment
    {},  // Documentation
    {},  // Annotation
    {},  // TextualRepresentation
    {},  // NamespaceImport
    {},  // MembershipImport
    {"specializes", ":>", "specializes", +[](const conf::KeywordOptions& k) noexcept { return k.specializes; }, +[](const conf::KeywordOptions& k) noexcept { return k.specializes; }, -1, "", false, true, 0, true},  // Specialization
    {"specializes", ":>", "specializes", +[](const conf::KeywordOptions& k) noexcept { return k.specializes; }, +[](const conf::KeywordOptions& k) noexcept { return k.specializes; }, -1, "", false, true, -1, true},  // Subclassification
    {},  // Type
    {},  // FeatureMembership
    {},  // Feature
    {"subsets", ":>", "subsets", +[](const conf::KeywordOptions& k) noexcept { return k.subsets; }, +[](const conf::KeywordOptions& k) noexcept { return k.subsets; }, -1, "", false, true, -1, true},  // Subsetting
    {"redefines", ":>>", "redefines", +[](const conf::KeywordOptions& k) noexcept { return k.redefines.feature; }, +[](const conf::KeywordOptions& k) noexcept { return k.redefines.feature; }, -1, "", false, true, -1, true},  // Redefinition
    {"typed by", ":", "defined by", +[](const conf::KeywordOptions& k) noexcept { return k.typed_by; }, +[](const conf::KeywordOptions& k) noexcept { return k.defined_by; }, -1, "", false, true, -1, true},  // FeatureTyping
    {"featured by", "", "featured by", nullptr, nullptr, 5, "", false, true, 0, true},  // TypeFeaturing
    {"inverse of", "", "inverse of", nullptr, nullptr, -1, "", false, false, 0, true},  // FeatureInverting
    {"chains", "", "chains", nullptr, nullptr, 4, "", true, true, 0, true},  // FeatureChaining
    {"references", "::>", "references", +[](const conf::KeywordOptions& k) noexcept { return k.references; }, +[](const conf::KeywordOptions& k) noexcept { return k.references; }, -1, "", false, false, -1, true},  // ReferenceSubsetting
    {"conjugates", "~", "conjugates", +[](const conf::KeywordOptions& k) noexcept { return k.conjugates; }, +[](const conf::KeywordOptions& k) noexcept { return k.conjugates; }, -1, "", false, false, 0, true},  // Conjugation
    {},  // Multiplicity
    {"intersects", "", "intersects", nullptr, nullptr, 2, "", false, true, 0, true},  // Intersecting
    {"unions", "", "unions", nullptr, nullptr, 1, "", false, true, 0, true},  // Unioning
    {"disjoint from", "", "disjoint from", nullptr, nullptr, 0, "", false, true, 0, true},  // Disjoining
    {"differences", "", "differences", nullptr, nullptr, 3, "", false, true, 0, true},  // Differencing
    {},  // Classifier
    {},  // EndFeatureMembership
    {},  // Class
    {},  // Structure
    {},  // DataType
    {},  // Package
    {},  // LibraryPackage
    {},  // Step
    {},  // Expression
    {},  // Behavior
    {},  // Function
    {},  // ElementFilterMembership
    {},  // LiteralExpression
    {},  // LiteralString
    {},  // LiteralRational
    {},  // FeatureReferenceExpression
    {},  // LiteralInteger
    {},  // InstantiationExpression
    {},  // InvocationExpression
    {},  // ConstructorExpression
    {},  // OperatorExpression
    {},  // SelectExpression
    {},  // CollectExpression
    {},  // LiteralBoolean
    {},  // NullExpression
    {},  // LiteralInfinity
    {},  // FeatureChainExpression
    {},  // MetadataAccessExpression
    {},  // MetadataFeature
    {},  // Metaclass
    {},  // ParameterMembership
    {},  // FeatureValue
    {},  // Association
    {},  // AssociationStructure
    {},  // BooleanExpression
    {},  // Predicate
    {},  // ResultExpressionMembership
    {},  // Invariant
    {},  // ReturnParameterMembership
    {},  // Connector
    {},  // Flow
    {},  // FlowEnd
    {},  // PayloadFeature
    {},  // Interaction
    {},  // Succession
    {},  // SuccessionFlow
    {},  // BindingConnector
    {},  // MultiplicityRange
    {},  // Usage
    {},  // ConnectorAsUsage
    {},  // OccurrenceUsage
    {},  // ItemUsage
    {},  // PartUsage
    {},  // ConnectionUsage
    {},  // InterfaceUsage
    {},  // VariantMembership
    {},  // Definition
    {},  // ReferenceUsage
    {},  // AttributeUsage
    {},  // EnumerationUsage
    {},  // AttributeDefinition
    {},  // EnumerationDefinition
    {},  // OccurrenceDefinition
    {},  // ItemDefinition
    {},  // PartDefinition
    {},  // PortUsage
    {},  // PortDefinition
    {},  // ConjugatedPortDefinition
    {},  // PortConjugation
    {},  // ActionUsage
    {},  // FlowUsage
    {},  // AllocationUsage
    {},  // ConnectionDefinition
    {},  // AllocationDefinition
    {},  // StateUsage
    {},  // TransitionUsage
    {},  // AcceptActionUsage
    {},  // CalculationUsage
    {},  // ConstraintUsage
    {},  // RequirementUsage
    {},  // ConstraintDefinition
    {},  // RequirementDefinition
    {},  // ConcernUsage
    {},  // ConcernDefinition
    {},  // CaseUsage
    {},  // ActionDefinition
    {},  // CalculationDefinition
    {},  // CaseDefinition
    {},  // AnalysisCaseUsage
    {},  // AnalysisCaseDefinition
    {},  // VerificationCaseUsage
    {},  // VerificationCaseDefinition
    {},  // UseCaseUsage
    {},  // UseCaseDefinition
    {},  // ViewUsage
    {},  // ViewDefinition
    {},  // ViewpointUsage
    {},  // ViewpointDefinition
    {},  // RenderingUsage
    {},  // RenderingDefinition
    {},  // MetadataUsage
    {},  // InterfaceDefinition
    {},  // EventOccurrenceUsage
    {},  // MetadataDefinition
    {},  // BindingConnectorAsUsage
    {},  // SuccessionFlowUsage
    {},  // SuccessionAsUsage
    {},  // FlowDefinition
    {},  // RequirementConstraintMembership
    {},  // RequirementVerificationMembership
    {},  // FramedConcernMembership
    {},  // SubjectMembership
    {},  // ActorMembership
    {},  // StakeholderMembership
    {},  // AssertConstraintUsage
    {},  // SatisfyRequirementUsage
    {},  // ControlNode
    {},  // JoinNode
    {},  // ForkNode
    {},  // MergeNode
    {},  // LoopActionUsage
    {},  // ForLoopActionUsage
    {},  // TriggerInvocationExpression
    {},  // AssignmentActionUsage
    {},  // IfActionUsage
    {},  // SendActionUsage
    {},  // PerformActionUsage
    {},  // DecisionNode
    {},  // WhileLoopActionUsage
    {},  // Expose
    {},  // MembershipExpose
    {},  // NamespaceExpose
    {},  // ViewRenderingMembership
    {"defined by", ":", "defined by", +[](const conf::KeywordOptions& k) noexcept { return k.defined_by; }, +[](const conf::KeywordOptions& k) noexcept { return k.defined_by; }, -1, "~", false, true, 1, true},  // ConjugatedPortTyping
    {},  // ObjectiveMembership
    {},  // StateDefinition
    {},  // StateSubactionMembership
    {},  // ExhibitStateUsage
    {},  // TransitionFeatureMembership
    {},  // IncludeUseCaseUsage
    {},  // TerminateActionUsage
    {},  // IndexExpression
    {"crosses", "=>", "crosses", +[](const conf::KeywordOptions& k) noexcept { return k.crosses; }, +[](const conf::KeywordOptions& k) noexcept { return k.crosses; }, -1, "", false, false, -1, true},  // CrossSubsetting
}};

}  // namespace vorlan::sysml::printer_kinds
