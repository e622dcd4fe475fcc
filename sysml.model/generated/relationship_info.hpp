// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "sysml.model/generated/kind_traits.hpp"
#include "sysml.model/generated/types.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml {

namespace detail {

/// The end metaclasses of all relationship kinds: sources, then targets,
/// kind after kind.
inline constexpr std::array<Types, 107> relationship_end_list{
    Types::Element, Types::Element,  // Relationship
    Types::Element, Types::Element,  // Dependency
    Types::Namespace, Types::Element,  // Membership
    Types::Namespace, Types::Element,  // OwningMembership
    Types::AnnotatingElement, Types::MetadataFeature, Types::MetadataUsage, Types::Element,  // Annotation
    Types::Namespace, Types::Namespace,  // NamespaceImport
    Types::Namespace, Types::Membership,  // MembershipImport
    Types::Type, Types::Type,  // Specialization
    Types::Classifier, Types::Classifier,  // Subclassification
    Types::Type, Types::Feature,  // FeatureMembership
    Types::Feature, Types::Feature,  // Subsetting
    Types::Feature, Types::Feature,  // Redefinition
    Types::Feature, Types::Type,  // FeatureTyping
    Types::Feature, Types::Type,  // TypeFeaturing
    Types::Feature, Types::Feature,  // FeatureInverting
    Types::Feature, Types::Feature,  // FeatureChaining
    Types::Feature, Types::Feature,  // ReferenceSubsetting
    Types::Type, Types::Type,  // Conjugation
    Types::Type, Types::Type,  // Intersecting
    Types::Type, Types::Type,  // Unioning
    Types::Type, Types::Type,  // Disjoining
    Types::Type, Types::Type,  // Differencing
    Types::Type, Types::Feature,  // EndFeatureMembership
    Types::Namespace, Types::Expression,  // ElementFilterMembership
    Types::Feature, Types::Feature,  // ParameterMembership
    Types::Feature, Types::Expression,  // FeatureValue
    Types::Type, Types::Expression,  // ResultExpressionMembership
    Types::Type, Types::Feature,  // ReturnParameterMembership
    Types::Definition, Types::Usage, Types::Usage,  // VariantMembership
    Types::Type, Types::PortDefinition,  // PortConjugation
    Types::RequirementDefinition, Types::RequirementUsage, Types::ConstraintUsage,  // RequirementConstraintMembership
    Types::Type, Types::RequirementUsage,  // RequirementVerificationMembership
    Types::RequirementDefinition, Types::RequirementUsage, Types::ConcernUsage,  // FramedConcernMembership
    Types::RequirementDefinition, Types::RequirementUsage, Types::CaseDefinition, Types::CaseUsage, Types::ReferenceUsage,  // SubjectMembership
    Types::RequirementUsage, Types::RequirementDefinition, Types::CaseDefinition, Types::CaseUsage, Types::PartUsage,  // ActorMembership
    Types::RequirementUsage, Types::RequirementDefinition, Types::PartUsage,  // StakeholderMembership
    Types::Namespace, Types::Namespace, Types::Membership,  // Expose
    Types::Namespace, Types::Membership,  // MembershipExpose
    Types::Namespace, Types::Namespace,  // NamespaceExpose
    Types::ViewDefinition, Types::ViewUsage, Types::RenderingUsage,  // ViewRenderingMembership
    Types::PortUsage, Types::ConjugatedPortDefinition,  // ConjugatedPortTyping
    Types::CaseDefinition, Types::CaseUsage, Types::RequirementUsage,  // ObjectiveMembership
    Types::StateDefinition, Types::StateUsage, Types::ActionUsage,  // StateSubactionMembership
    Types::TransitionUsage, Types::ActionUsage, Types::Expression,  // TransitionFeatureMembership
    Types::Feature, Types::Feature,  // CrossSubsetting
};

}  // namespace detail

/// What the metamodel says about the ends of a relationship kind. Empty for
/// the kinds that are no relationship.
struct RelationshipTypeInfo {
  /// The metaclasses of the source end, in declared order.
  std::span<const Types> sources;
  /// The metaclasses of the target end, in declared order; the first is
  /// the one reported as expected.
  std::span<const Types> targets;
  /// Every kind that derives (class derivation) from one of `sources`.
  KindSet source_mask;
  KindSet target_mask;
  /// The target may be a feature chain.
  bool chaining_allowed = false;
  /// The kind may own its related element (the OwningMembership kinds
  /// and Annotation).
  bool owning = false;
  /// The placeholder a cleared target is pointed at; none without targets.
  std::optional<PlaceholderRole> target_placeholder;
};

namespace detail {

inline constexpr std::array<RelationshipTypeInfo, kind_count> relationship_type_infos{{
    {},  // Element
    {.sources = {relationship_end_list.data() + 0, 1},  // Relationship
     .targets = {relationship_end_list.data() + 1, 1},
     .source_mask = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u}),  // 175
     .target_mask = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u}),  // 175
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Element},
    {.sources = {relationship_end_list.data() + 2, 1},  // Dependency
     .targets = {relationship_end_list.data() + 3, 1},
     .source_mask = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u}),  // 175
     .target_mask = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u}),  // 175
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Element},
    {.sources = {relationship_end_list.data() + 4, 1},  // Membership
     .targets = {relationship_end_list.data() + 5, 1},
     .source_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .target_mask = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u}),  // 175
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 6, 1},  // OwningMembership
     .targets = {relationship_end_list.data() + 7, 1},
     .source_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .target_mask = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u}),  // 175
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = PlaceholderRole::Feature},
    {},  // Namespace
    {.sources = {relationship_end_list.data() + 8, 0},  // Import
     .targets = {relationship_end_list.data() + 8, 0},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 0
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 0
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = std::nullopt},
    {},  // AnnotatingElement
    {},  // Comment
    {},  // Documentation
    {.sources = {relationship_end_list.data() + 8, 3},  // Annotation
     .targets = {relationship_end_list.data() + 11, 1},
     .source_mask = KindSet::from_words({0x1000000000000b80u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u}),  // 6
     .target_mask = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u}),  // 175
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = PlaceholderRole::Element},
    {},  // TextualRepresentation
    {.sources = {relationship_end_list.data() + 12, 1},  // NamespaceImport
     .targets = {relationship_end_list.data() + 13, 1},
     .source_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .target_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Namespace},
    {.sources = {relationship_end_list.data() + 14, 1},  // MembershipImport
     .targets = {relationship_end_list.data() + 15, 1},
     .source_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .target_mask = KindSet::from_words({0xc000080200020018u, 0x0000000000800050u, 0x000005500003f000u, 0x0000000000000000u}),  // 20
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Membership},
    {.sources = {relationship_end_list.data() + 16, 1},  // Specialization
     .targets = {relationship_end_list.data() + 17, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Type},
    {.sources = {relationship_end_list.data() + 18, 1},  // Subclassification
     .targets = {relationship_end_list.data() + 19, 1},
     .source_mask = KindSet::from_words({0x2000061d00000000u, 0xaaeb030df100080bu, 0x00000080000008aau, 0x0000000000000000u}),  // 37
     .target_mask = KindSet::from_words({0x2000061d00000000u, 0xaaeb030df100080bu, 0x00000080000008aau, 0x0000000000000000u}),  // 37
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Classifier},
    {},  // Type
    {.sources = {relationship_end_list.data() + 20, 1},  // FeatureMembership
     .targets = {relationship_end_list.data() + 21, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = PlaceholderRole::Feature},
    {},  // Feature
    {.sources = {relationship_end_list.data() + 22, 1},  // Subsetting
     .targets = {relationship_end_list.data() + 23, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 24, 1},  // Redefinition
     .targets = {relationship_end_list.data() + 25, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 26, 1},  // FeatureTyping
     .targets = {relationship_end_list.data() + 27, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Type},
    {.sources = {relationship_end_list.data() + 28, 1},  // TypeFeaturing
     .targets = {relationship_end_list.data() + 29, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Type},
    {.sources = {relationship_end_list.data() + 30, 1},  // FeatureInverting
     .targets = {relationship_end_list.data() + 31, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 32, 1},  // FeatureChaining
     .targets = {relationship_end_list.data() + 33, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 34, 1},  // ReferenceSubsetting
     .targets = {relationship_end_list.data() + 35, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 36, 1},  // Conjugation
     .targets = {relationship_end_list.data() + 37, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Type},
    {},  // Multiplicity
    {.sources = {relationship_end_list.data() + 38, 1},  // Intersecting
     .targets = {relationship_end_list.data() + 39, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 40, 1},  // Unioning
     .targets = {relationship_end_list.data() + 41, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 42, 1},  // Disjoining
     .targets = {relationship_end_list.data() + 43, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Type},
    {.sources = {relationship_end_list.data() + 44, 1},  // Differencing
     .targets = {relationship_end_list.data() + 45, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
    {},  // Classifier
    {.sources = {relationship_end_list.data() + 46, 1},  // EndFeatureMembership
     .targets = {relationship_end_list.data() + 47, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = PlaceholderRole::Feature},
    {},  // Class
    {},  // Structure
    {},  // DataType
    {},  // Package
    {},  // LibraryPackage
    {},  // Step
    {},  // Expression
    {},  // Behavior
    {},  // Function
    {.sources = {relationship_end_list.data() + 48, 1},  // ElementFilterMembership
     .targets = {relationship_end_list.data() + 49, 1},
     .source_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .target_mask = KindSet::from_words({0x0ffff10000000000u, 0x0000000000000024u, 0x0000200004000000u, 0x0000000000000000u}),  // 21
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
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
    {.sources = {relationship_end_list.data() + 50, 1},  // ParameterMembership
     .targets = {relationship_end_list.data() + 51, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = PlaceholderRole::Feature},
    {.sources = {relationship_end_list.data() + 52, 1},  // FeatureValue
     .targets = {relationship_end_list.data() + 53, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x0ffff10000000000u, 0x0000000000000024u, 0x0000200004000000u, 0x0000000000000000u}),  // 21
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {},  // Association
    {},  // AssociationStructure
    {},  // BooleanExpression
    {},  // Predicate
    {.sources = {relationship_end_list.data() + 54, 1},  // ResultExpressionMembership
     .targets = {relationship_end_list.data() + 55, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x0ffff10000000000u, 0x0000000000000024u, 0x0000200004000000u, 0x0000000000000000u}),  // 21
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {},  // Invariant
    {.sources = {relationship_end_list.data() + 56, 1},  // ReturnParameterMembership
     .targets = {relationship_end_list.data() + 57, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = PlaceholderRole::Feature},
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
    {.sources = {relationship_end_list.data() + 58, 2},  // VariantMembership
     .targets = {relationship_end_list.data() + 60, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0xffffffefff7f0000u, 0x00001a81fbfc0fffu, 0x0000000000000000u}),  // 76
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x5514fce20e7f0000u, 0x00001a01fbfc0755u, 0x0000000000000000u}),  // 50
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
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
    {.sources = {relationship_end_list.data() + 61, 1},  // PortConjugation
     .targets = {relationship_end_list.data() + 62, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0000000c00000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 2
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::ConjugatedPortDefinition},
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
    {.sources = {relationship_end_list.data() + 63, 2},  // RequirementConstraintMembership
     .targets = {relationship_end_list.data() + 65, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x000e800000000000u, 0x0000000000080003u, 0x0000000000000000u}),  // 7
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0004c00000000000u, 0x00000000000c0001u, 0x0000000000000000u}),  // 6
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {.sources = {relationship_end_list.data() + 66, 1},  // RequirementVerificationMembership
     .targets = {relationship_end_list.data() + 67, 1},
     .source_mask = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 121
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0004800000000000u, 0x0000000000080001u, 0x0000000000000000u}),  // 4
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {.sources = {relationship_end_list.data() + 68, 2},  // FramedConcernMembership
     .targets = {relationship_end_list.data() + 70, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x000e800000000000u, 0x0000000000080003u, 0x0000000000000000u}),  // 7
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0004000000000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 1
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {.sources = {relationship_end_list.data() + 71, 4},  // SubjectMembership
     .targets = {relationship_end_list.data() + 75, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x3f9e800000000000u, 0x0000080000080003u, 0x0000000000000000u}),  // 16
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0000000002000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 1
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {.sources = {relationship_end_list.data() + 76, 4},  // ActorMembership
     .targets = {relationship_end_list.data() + 80, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x3f9e800000000000u, 0x0000080000080003u, 0x0000000000000000u}),  // 16
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x4000000000100000u, 0x0000000000000004u, 0x0000000000000000u}),  // 3
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {.sources = {relationship_end_list.data() + 81, 2},  // StakeholderMembership
     .targets = {relationship_end_list.data() + 83, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x000e800000000000u, 0x0000000000080003u, 0x0000000000000000u}),  // 7
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x4000000000100000u, 0x0000000000000004u, 0x0000000000000000u}),  // 3
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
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
    {.sources = {relationship_end_list.data() + 84, 1},  // Expose
     .targets = {relationship_end_list.data() + 85, 2},
     .source_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .target_mask = KindSet::from_words({0xffffffff08070038u, 0xffffffefffffffffu, 0x00003fd1ffffffffu, 0x0000000000000000u}),  // 144
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Namespace},
    {.sources = {relationship_end_list.data() + 87, 1},  // MembershipExpose
     .targets = {relationship_end_list.data() + 88, 1},
     .source_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .target_mask = KindSet::from_words({0xc000080200020018u, 0x0000000000800050u, 0x000005500003f000u, 0x0000000000000000u}),  // 20
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Membership},
    {.sources = {relationship_end_list.data() + 89, 1},  // NamespaceExpose
     .targets = {relationship_end_list.data() + 90, 1},
     .source_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .target_mask = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u}),  // 124
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::Namespace},
    {.sources = {relationship_end_list.data() + 91, 2},  // ViewRenderingMembership
     .targets = {relationship_end_list.data() + 93, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0xc000000000000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 2
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000004u, 0x0000000000000000u}),  // 1
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {.sources = {relationship_end_list.data() + 94, 1},  // ConjugatedPortTyping
     .targets = {relationship_end_list.data() + 95, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x0000000200000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 1
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0000000800000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 1
     .chaining_allowed = false,
     .owning = false,
     .target_placeholder = PlaceholderRole::ConjugatedPortDefinition},
    {.sources = {relationship_end_list.data() + 96, 2},  // ObjectiveMembership
     .targets = {relationship_end_list.data() + 98, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x3f90000000000000u, 0x0000080000000000u, 0x0000000000000000u}),  // 9
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x0004800000000000u, 0x0000000000080001u, 0x0000000000000000u}),  // 4
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {},  // StateDefinition
    {.sources = {relationship_end_list.data() + 99, 2},  // StateSubactionMembership
     .targets = {relationship_end_list.data() + 101, 1},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x0000040000000000u, 0x0000028000000000u, 0x0000000000000000u}),  // 3
     .target_mask = KindSet::from_words({0x0000000000000000u, 0x15103c2000000000u, 0x00001a01fbf00000u, 0x0000000000000000u}),  // 24
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {},  // ExhibitStateUsage
    {.sources = {relationship_end_list.data() + 102, 1},  // TransitionFeatureMembership
     .targets = {relationship_end_list.data() + 103, 2},
     .source_mask = KindSet::from_words({0x0000000000000000u, 0x0000080000000000u, 0x0000000000000000u, 0x0000000000000000u}),  // 1
     .target_mask = KindSet::from_words({0x0ffff10000000000u, 0x15103c2000000024u, 0x00003a01fff00000u, 0x0000000000000000u}),  // 45
     .chaining_allowed = false,
     .owning = true,
     .target_placeholder = std::nullopt},
    {},  // IncludeUseCaseUsage
    {},  // TerminateActionUsage
    {},  // IndexExpression
    {.sources = {relationship_end_list.data() + 105, 1},  // CrossSubsetting
     .targets = {relationship_end_list.data() + 106, 1},
     .source_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .target_mask = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u}),  // 83
     .chaining_allowed = true,
     .owning = false,
     .target_placeholder = PlaceholderRole::Feature},
}};

/// The relationship kinds that carry references, in `reference_order`.
inline constexpr std::array<Types, 24> reference_relationship_kind_list{
    Types::Dependency,
    Types::Membership,
    Types::Annotation,
    Types::MembershipImport,
    Types::MembershipExpose,
    Types::FeatureChaining,
    Types::ConjugatedPortTyping,
    Types::NamespaceImport,
    Types::NamespaceExpose,
    Types::ReferenceSubsetting,
    Types::Unioning,
    Types::Intersecting,
    Types::Differencing,
    Types::Specialization,
    Types::Subclassification,
    Types::Conjugation,
    Types::Disjoining,
    Types::FeatureInverting,
    Types::TypeFeaturing,
    Types::FeatureTyping,
    Types::Subsetting,
    Types::Redefinition,
    Types::PortConjugation,
    Types::CrossSubsetting,
};

}  // namespace detail

/// Which ends of a relationship the walk over a model's references reads
/// (the table's `referenced_ends`).
enum class ReferencedEnds : std::uint8_t {
  /// Every source, then every target.
  SourcesAndTargets,
  /// The target, unless it is the relationship's parent.
  Annotated,
  /// The target, when it is of the kind's target classes.
  Target,
  /// The same, unless the relationship owns it.
  UnownedTarget,
  /// The source, then the target, through the referenced-end filter.
  BothEnds,
};

/// One step of that walk: the live relationships of one kind's own pool.
struct ReferencedWalkStep {
  Types kind;
  ReferencedEnds ends;
};

namespace detail {

/// The walk's steps, in `referenced_order`: every reference-carrying kind once.
inline constexpr std::array<ReferencedWalkStep, 24> referenced_walk_steps{{
    {Types::Dependency, ReferencedEnds::SourcesAndTargets},
    {Types::Annotation, ReferencedEnds::Annotated},
    {Types::Membership, ReferencedEnds::Target},
    {Types::MembershipImport, ReferencedEnds::Target},
    {Types::MembershipExpose, ReferencedEnds::Target},
    {Types::FeatureChaining, ReferencedEnds::Target},
    {Types::ConjugatedPortTyping, ReferencedEnds::Target},
    {Types::PortConjugation, ReferencedEnds::Target},
    {Types::NamespaceImport, ReferencedEnds::UnownedTarget},
    {Types::NamespaceExpose, ReferencedEnds::UnownedTarget},
    {Types::ReferenceSubsetting, ReferencedEnds::UnownedTarget},
    {Types::Unioning, ReferencedEnds::UnownedTarget},
    {Types::Intersecting, ReferencedEnds::UnownedTarget},
    {Types::Differencing, ReferencedEnds::UnownedTarget},
    {Types::Specialization, ReferencedEnds::BothEnds},
    {Types::Subclassification, ReferencedEnds::BothEnds},
    {Types::Conjugation, ReferencedEnds::BothEnds},
    {Types::Disjoining, ReferencedEnds::BothEnds},
    {Types::FeatureInverting, ReferencedEnds::BothEnds},
    {Types::TypeFeaturing, ReferencedEnds::BothEnds},
    {Types::FeatureTyping, ReferencedEnds::BothEnds},
    {Types::Subsetting, ReferencedEnds::BothEnds},
    {Types::Redefinition, ReferencedEnds::BothEnds},
    {Types::CrossSubsetting, ReferencedEnds::BothEnds},
}};

}  // namespace detail
}  // namespace vorlan::sysml
