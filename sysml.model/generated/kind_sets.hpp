// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include <array>

#include "sysml.model/generated/kind_traits.hpp"
#include "sysml.model/generated/types.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml {

/// Class kind sets: the kinds whose class is C or derives from C, through
/// the primary bases and the mixins. `class_kinds::Feature` holds every kind
/// whose element is a `Feature` object. Abstract kinds are members too.
namespace class_kinds {

// Metaclasses, in kind order.
inline constexpr KindSet Element = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u});  // 175
inline constexpr KindSet Relationship = KindSet::from_words({0xc0000802f7faf45eu, 0x0000001000800050u, 0x0000457e0003f000u, 0x0000000000000000u});  // 46
inline constexpr KindSet Dependency = KindSet::from_words({0x0000000000000004u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Membership = KindSet::from_words({0xc000080200020018u, 0x0000000000800050u, 0x000005500003f000u, 0x0000000000000000u});  // 20
inline constexpr KindSet OwningMembership = KindSet::from_words({0xc000080200020010u, 0x0000000000800050u, 0x000005500003f000u, 0x0000000000000000u});  // 19
inline constexpr KindSet Namespace = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u});  // 124
inline constexpr KindSet Import = KindSet::from_words({0x0000000000003040u, 0x0000000000000000u, 0x0000000e00000000u, 0x0000000000000000u});  // 6
inline constexpr KindSet AnnotatingElement = KindSet::from_words({0x0000000000000b80u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 4
inline constexpr KindSet Comment = KindSet::from_words({0x0000000000000300u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Documentation = KindSet::from_words({0x0000000000000200u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Annotation = KindSet::from_words({0x0000000000000400u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet TextualRepresentation = KindSet::from_words({0x0000000000000800u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet NamespaceImport = KindSet::from_words({0x0000000000001000u, 0x0000000000000000u, 0x0000000800000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet MembershipImport = KindSet::from_words({0x0000000000002000u, 0x0000000000000000u, 0x0000000400000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Specialization = KindSet::from_words({0x000000000238c000u, 0x0000000000000000u, 0x0000402000000000u, 0x0000000000000000u});  // 8
inline constexpr KindSet Subclassification = KindSet::from_words({0x0000000000008000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Type = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u});  // 121
inline constexpr KindSet FeatureMembership = KindSet::from_words({0x4000000200020000u, 0x0000000000000050u, 0x000005500003f000u, 0x0000000000000000u});  // 15
inline constexpr KindSet Feature = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u});  // 83
inline constexpr KindSet Subsetting = KindSet::from_words({0x0000000002180000u, 0x0000000000000000u, 0x0000400000000000u, 0x0000000000000000u});  // 4
inline constexpr KindSet Redefinition = KindSet::from_words({0x0000000000100000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureTyping = KindSet::from_words({0x0000000000200000u, 0x0000000000000000u, 0x0000002000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet TypeFeaturing = KindSet::from_words({0x0000000000400000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureInverting = KindSet::from_words({0x0000000000800000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureChaining = KindSet::from_words({0x0000000001000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ReferenceSubsetting = KindSet::from_words({0x0000000002000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Conjugation = KindSet::from_words({0x0000000004000000u, 0x0000001000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Multiplicity = KindSet::from_words({0x0000000008000000u, 0x0000000000008000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Intersecting = KindSet::from_words({0x0000000010000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Unioning = KindSet::from_words({0x0000000020000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Disjoining = KindSet::from_words({0x0000000040000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Differencing = KindSet::from_words({0x0000000080000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Classifier = KindSet::from_words({0x2000061d00000000u, 0xaaeb030df100080bu, 0x00000080000008aau, 0x0000000000000000u});  // 37
inline constexpr KindSet EndFeatureMembership = KindSet::from_words({0x0000000200000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Class = KindSet::from_words({0x2000060c00000000u, 0x0000000000000008u, 0x0000000000000000u, 0x0000000000000000u});  // 6
inline constexpr KindSet Structure = KindSet::from_words({0x2000000800000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet DataType = KindSet::from_words({0x0000001000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Package = KindSet::from_words({0x0000006000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet LibraryPackage = KindSet::from_words({0x0000004000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Step = KindSet::from_words({0x0ffff18000000000u, 0x0000000000000024u, 0x0000200004000000u, 0x0000000000000000u});  // 22
inline constexpr KindSet Expression = KindSet::from_words({0x0ffff10000000000u, 0x0000000000000024u, 0x0000200004000000u, 0x0000000000000000u});  // 21
inline constexpr KindSet Behavior = KindSet::from_words({0x0000060000000000u, 0x0000000000000008u, 0x0000000000000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet Function = KindSet::from_words({0x0000040000000000u, 0x0000000000000008u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet ElementFilterMembership = KindSet::from_words({0x0000080000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralExpression = KindSet::from_words({0x0281700000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 6
inline constexpr KindSet LiteralString = KindSet::from_words({0x0000200000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralRational = KindSet::from_words({0x0000400000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureReferenceExpression = KindSet::from_words({0x0000800000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralInteger = KindSet::from_words({0x0001000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet InstantiationExpression = KindSet::from_words({0x047e000000000000u, 0x0000000000000000u, 0x0000200004000000u, 0x0000000000000000u});  // 9
inline constexpr KindSet InvocationExpression = KindSet::from_words({0x0474000000000000u, 0x0000000000000000u, 0x0000200004000000u, 0x0000000000000000u});  // 7
inline constexpr KindSet ConstructorExpression = KindSet::from_words({0x0008000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet OperatorExpression = KindSet::from_words({0x0470000000000000u, 0x0000000000000000u, 0x0000200000000000u, 0x0000000000000000u});  // 5
inline constexpr KindSet SelectExpression = KindSet::from_words({0x0020000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet CollectExpression = KindSet::from_words({0x0040000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralBoolean = KindSet::from_words({0x0080000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet NullExpression = KindSet::from_words({0x0100000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralInfinity = KindSet::from_words({0x0200000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureChainExpression = KindSet::from_words({0x0400000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet MetadataAccessExpression = KindSet::from_words({0x0800000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet MetadataFeature = KindSet::from_words({0x1000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Metaclass = KindSet::from_words({0x2000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ParameterMembership = KindSet::from_words({0x4000000000000000u, 0x0000000000000040u, 0x0000000000038000u, 0x0000000000000000u});  // 5
inline constexpr KindSet FeatureValue = KindSet::from_words({0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Association = KindSet::from_words({0x0000000000000000u, 0x0000000000000803u, 0x0000000000000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet AssociationStructure = KindSet::from_words({0x0000000000000000u, 0x0000000000000002u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet BooleanExpression = KindSet::from_words({0x0000000000000000u, 0x0000000000000024u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Predicate = KindSet::from_words({0x0000000000000000u, 0x0000000000000008u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ResultExpressionMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Invariant = KindSet::from_words({0x0000000000000000u, 0x0000000000000020u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ReturnParameterMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000040u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Connector = KindSet::from_words({0x0000000000000000u, 0x0000000000007180u, 0x0000000000000000u, 0x0000000000000000u});  // 5
inline constexpr KindSet Flow = KindSet::from_words({0x0000000000000000u, 0x0000000000002100u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet FlowEnd = KindSet::from_words({0x0000000000000000u, 0x0000000000000200u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet PayloadFeature = KindSet::from_words({0x0000000000000000u, 0x0000000000000400u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Interaction = KindSet::from_words({0x0000000000000000u, 0x0000000000000800u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Succession = KindSet::from_words({0x0000000000000000u, 0x0000000000001000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet SuccessionFlow = KindSet::from_words({0x0000000000000000u, 0x0000000000002000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet BindingConnector = KindSet::from_words({0x0000000000000000u, 0x0000000000004000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet MultiplicityRange = KindSet::from_words({0x0000000000000000u, 0x0000000000008000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Usage = KindSet::from_words({0x0000000000000000u, 0x5514fce20e7f0000u, 0x00001a01fbfc0755u, 0x0000000000000000u});  // 50
inline constexpr KindSet ConnectorAsUsage = KindSet::from_words({0x0000000000000000u, 0x000000c000620000u, 0x0000000000000700u, 0x0000000000000000u});  // 8
inline constexpr KindSet OccurrenceUsage = KindSet::from_words({0x0000000000000000u, 0x5514fc22001c0000u, 0x00001a01fbfc0055u, 0x0000000000000000u});  // 38
inline constexpr KindSet ItemUsage = KindSet::from_words({0x0000000000000000u, 0x4000000000180000u, 0x0000000000000014u, 0x0000000000000000u});  // 5
inline constexpr KindSet PartUsage = KindSet::from_words({0x0000000000000000u, 0x4000000000100000u, 0x0000000000000004u, 0x0000000000000000u});  // 3
inline constexpr KindSet ConnectionUsage = KindSet::from_words({0x0000000000000000u, 0x0000008000600000u, 0x0000000000000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet InterfaceUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000400000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet VariantMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000800000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Definition = KindSet::from_words({0x0000000000000000u, 0xaaeb030df1000000u, 0x00000080000008aau, 0x0000000000000000u});  // 26
inline constexpr KindSet ReferenceUsage = KindSet::from_words({0x0000000000000000u, 0x0000000002000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AttributeUsage = KindSet::from_words({0x0000000000000000u, 0x000000000c000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet EnumerationUsage = KindSet::from_words({0x0000000000000000u, 0x0000000008000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AttributeDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000030000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet EnumerationDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000020000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet OccurrenceDefinition = KindSet::from_words({0x0000000000000000u, 0xaaeb030dc0000000u, 0x00000080000008aau, 0x0000000000000000u});  // 23
inline constexpr KindSet ItemDefinition = KindSet::from_words({0x0000000000000000u, 0x8000030180000000u, 0x00000000000000a8u, 0x0000000000000000u});  // 8
inline constexpr KindSet PartDefinition = KindSet::from_words({0x0000000000000000u, 0x8000030100000000u, 0x0000000000000028u, 0x0000000000000000u});  // 6
inline constexpr KindSet PortUsage = KindSet::from_words({0x0000000000000000u, 0x0000000200000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet PortDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000c00000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet ConjugatedPortDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000800000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet PortConjugation = KindSet::from_words({0x0000000000000000u, 0x0000001000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ActionUsage = KindSet::from_words({0x0000000000000000u, 0x15103c2000000000u, 0x00001a01fbf00000u, 0x0000000000000000u});  // 24
inline constexpr KindSet FlowUsage = KindSet::from_words({0x0000000000000000u, 0x0000004000000000u, 0x0000000000000200u, 0x0000000000000000u});  // 2
inline constexpr KindSet AllocationUsage = KindSet::from_words({0x0000000000000000u, 0x0000008000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ConnectionDefinition = KindSet::from_words({0x0000000000000000u, 0x0000030000000000u, 0x0000000000000020u, 0x0000000000000000u});  // 3
inline constexpr KindSet AllocationDefinition = KindSet::from_words({0x0000000000000000u, 0x0000020000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet StateUsage = KindSet::from_words({0x0000000000000000u, 0x0000040000000000u, 0x0000020000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet TransitionUsage = KindSet::from_words({0x0000000000000000u, 0x0000080000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AcceptActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000100000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet CalculationUsage = KindSet::from_words({0x0000000000000000u, 0x1510200000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 6
inline constexpr KindSet ConstraintUsage = KindSet::from_words({0x0000000000000000u, 0x0004c00000000000u, 0x00000000000c0001u, 0x0000000000000000u});  // 6
inline constexpr KindSet RequirementUsage = KindSet::from_words({0x0000000000000000u, 0x0004800000000000u, 0x0000000000080001u, 0x0000000000000000u});  // 4
inline constexpr KindSet ConstraintDefinition = KindSet::from_words({0x0000000000000000u, 0x000b000000000000u, 0x0000000000000002u, 0x0000000000000000u});  // 4
inline constexpr KindSet RequirementDefinition = KindSet::from_words({0x0000000000000000u, 0x000a000000000000u, 0x0000000000000002u, 0x0000000000000000u});  // 3
inline constexpr KindSet ConcernUsage = KindSet::from_words({0x0000000000000000u, 0x0004000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ConcernDefinition = KindSet::from_words({0x0000000000000000u, 0x0008000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet CaseUsage = KindSet::from_words({0x0000000000000000u, 0x1510000000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 5
inline constexpr KindSet ActionDefinition = KindSet::from_words({0x0000000000000000u, 0x2ae0000000000000u, 0x0000008000000800u, 0x0000000000000000u});  // 8
inline constexpr KindSet CalculationDefinition = KindSet::from_words({0x0000000000000000u, 0x2ac0000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 5
inline constexpr KindSet CaseDefinition = KindSet::from_words({0x0000000000000000u, 0x2a80000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 4
inline constexpr KindSet AnalysisCaseUsage = KindSet::from_words({0x0000000000000000u, 0x0100000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AnalysisCaseDefinition = KindSet::from_words({0x0000000000000000u, 0x0200000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet VerificationCaseUsage = KindSet::from_words({0x0000000000000000u, 0x0400000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet VerificationCaseDefinition = KindSet::from_words({0x0000000000000000u, 0x0800000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet UseCaseUsage = KindSet::from_words({0x0000000000000000u, 0x1000000000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet UseCaseDefinition = KindSet::from_words({0x0000000000000000u, 0x2000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewUsage = KindSet::from_words({0x0000000000000000u, 0x4000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewDefinition = KindSet::from_words({0x0000000000000000u, 0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewpointUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000001u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewpointDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000002u, 0x0000000000000000u});  // 1
inline constexpr KindSet RenderingUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000004u, 0x0000000000000000u});  // 1
inline constexpr KindSet RenderingDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000008u, 0x0000000000000000u});  // 1
inline constexpr KindSet MetadataUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u});  // 1
inline constexpr KindSet InterfaceDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000020u, 0x0000000000000000u});  // 1
inline constexpr KindSet EventOccurrenceUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000040u, 0x0000000000000000u});  // 1
inline constexpr KindSet MetadataDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000080u, 0x0000000000000000u});  // 1
inline constexpr KindSet BindingConnectorAsUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000100u, 0x0000000000000000u});  // 1
inline constexpr KindSet SuccessionFlowUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000200u, 0x0000000000000000u});  // 1
inline constexpr KindSet SuccessionAsUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000400u, 0x0000000000000000u});  // 1
inline constexpr KindSet FlowDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000800u, 0x0000000000000000u});  // 1
inline constexpr KindSet RequirementConstraintMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000007000u, 0x0000000000000000u});  // 3
inline constexpr KindSet RequirementVerificationMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000002000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FramedConcernMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000004000u, 0x0000000000000000u});  // 1
inline constexpr KindSet SubjectMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000008000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ActorMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000010000u, 0x0000000000000000u});  // 1
inline constexpr KindSet StakeholderMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000020000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AssertConstraintUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000040000u, 0x0000000000000000u});  // 1
inline constexpr KindSet SatisfyRequirementUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000080000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ControlNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000080f00000u, 0x0000000000000000u});  // 5
inline constexpr KindSet JoinNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000200000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ForkNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000400000u, 0x0000000000000000u});  // 1
inline constexpr KindSet MergeNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000800000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LoopActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000103000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet ForLoopActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000002000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet TriggerInvocationExpression = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000004000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AssignmentActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000008000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet IfActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000010000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet SendActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000020000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet PerformActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000040000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet DecisionNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000080000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet WhileLoopActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000100000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Expose = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000200000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet MembershipExpose = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000400000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet NamespaceExpose = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000800000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewRenderingMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000001000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ConjugatedPortTyping = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000002000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ObjectiveMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000004000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet StateDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000008000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet StateSubactionMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000010000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ExhibitStateUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000020000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet TransitionFeatureMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000040000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet IncludeUseCaseUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet TerminateActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000100000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet IndexExpression = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000200000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet CrossSubsetting = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000400000000000u, 0x0000000000000000u});  // 1

// Internal classes of vorlan::sysml::detail.
inline constexpr KindSet TypeRelationship = KindSet::from_words({0x0000000046f8c000u, 0x0000001000000000u, 0x0000402000000000u, 0x0000000000000000u});  // 13
inline constexpr KindSet DeclarationRelationship = KindSet::from_words({0x00000000b1000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 4

// Mixins: the kinds whose class has the mixin, directly, through a base
// class or through a derived mixin.
inline constexpr KindSet ActionDefinitionMixin = KindSet::from_words({0x0000000000000000u, 0x2ae0000000000000u, 0x0000008000000800u, 0x0000000000000000u});  // 8
inline constexpr KindSet ActionUsageMixin = KindSet::from_words({0x0000000000000000u, 0x15103c6000000000u, 0x00001a01fbf00200u, 0x0000000000000000u});  // 26
inline constexpr KindSet AnnotatingElementMixin = KindSet::from_words({0x1000000000000b80u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u});  // 6
inline constexpr KindSet AssertConstraintUsageMixin = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x00000000000c0000u, 0x0000000000000000u});  // 2
inline constexpr KindSet AssociationMixin = KindSet::from_words({0x0000000000000000u, 0x0000030000000803u, 0x0000000000000820u, 0x0000000000000000u});  // 7
inline constexpr KindSet BehaviorMixin = KindSet::from_words({0x0000060000000000u, 0x2aeb000000000808u, 0x0000008000000802u, 0x0000000000000000u});  // 16
inline constexpr KindSet BooleanExpressionMixin = KindSet::from_words({0x0000000000000000u, 0x0004c00000000024u, 0x00000000000c0001u, 0x0000000000000000u});  // 8
inline constexpr KindSet CaseMixin = KindSet::from_words({0x0000000000000000u, 0x3f90000000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 9
inline constexpr KindSet ConnectorMixin = KindSet::from_words({0x0000000000000000u, 0x000000c000627180u, 0x0000000000000700u, 0x0000000000000000u});  // 13
inline constexpr KindSet EventOccurrenceUsageMixin = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x00000a0040000040u, 0x0000000000000000u});  // 4
inline constexpr KindSet ExpressionMixin = KindSet::from_words({0x0ffff10000000000u, 0x1514e00000000024u, 0x00002800040c0001u, 0x0000000000000000u});  // 33
inline constexpr KindSet FlowMixin = KindSet::from_words({0x0000000000000000u, 0x0000004000002100u, 0x0000000000000200u, 0x0000000000000000u});  // 4
inline constexpr KindSet FunctionMixin = KindSet::from_words({0x0000040000000000u, 0x2acb000000000008u, 0x0000000000000002u, 0x0000000000000000u});  // 11
inline constexpr KindSet InstantiationMixin = KindSet::from_words({0x0470000000000000u, 0x0000000000000000u, 0x0000200004000000u, 0x0000000000000000u});  // 6
inline constexpr KindSet InvariantMixin = KindSet::from_words({0x0000000000000000u, 0x0000000000000020u, 0x00000000000c0000u, 0x0000000000000000u});  // 3
inline constexpr KindSet ItemUsageMixin = KindSet::from_words({0x0000000000000000u, 0x4000008000780000u, 0x0000000000000014u, 0x0000000000000000u});  // 8
inline constexpr KindSet MetadataFeatureMixin = KindSet::from_words({0x1000000000000000u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u});  // 2
inline constexpr KindSet OccurrenceUsageMixin = KindSet::from_words({0x0000000000000000u, 0x5514fce2007c0000u, 0x00001a01fbfc0255u, 0x0000000000000000u});  // 43
inline constexpr KindSet PartUsageMixin = KindSet::from_words({0x0000000000000000u, 0x4000008000700000u, 0x0000000000000004u, 0x0000000000000000u});  // 6
inline constexpr KindSet ParticipantsMixin = KindSet::from_words({0x0000000000000000u, 0x3f9e800000000000u, 0x0000080000080003u, 0x0000000000000000u});  // 16
inline constexpr KindSet PerformActionUsageMixin = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x00000a0040000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet RequirementMixin = KindSet::from_words({0x0000000000000000u, 0x000e800000000000u, 0x0000000000080003u, 0x0000000000000000u});  // 7
inline constexpr KindSet ResultExpressionMixin = KindSet::from_words({0x0ffff50000000000u, 0x3fdfe0000000002cu, 0x00002800040c0003u, 0x0000000000000000u});  // 44
inline constexpr KindSet StateMixin = KindSet::from_words({0x0000000000000000u, 0x0000040000000000u, 0x0000028000000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet StepMixin = KindSet::from_words({0x0ffff18000000000u, 0x1514fc6000002124u, 0x00003a01fffc0201u, 0x0000000000000000u});  // 56
inline constexpr KindSet SuccessionMixin = KindSet::from_words({0x0000000000000000u, 0x0000000000003000u, 0x0000000000000600u, 0x0000000000000000u});  // 4
inline constexpr KindSet ViewMixin = KindSet::from_words({0x0000000000000000u, 0xc000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2

}  // namespace class_kinds

/// Metamodel kind sets: the kinds whose metaclass is M or specialises M in
/// the KerML/SysML metamodel (all generalisations, not only the primary
/// base). `metamodel_kinds::Expression` includes `ConstraintUsage`;
/// `class_kinds::Expression` does not.
namespace metamodel_kinds {

inline constexpr KindSet Element = KindSet::from_words({0xffffffffffffffffu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u});  // 175
inline constexpr KindSet Relationship = KindSet::from_words({0xc0000802f7faf45eu, 0x000003d000e279d3u, 0x0000457e0003ff20u, 0x0000000000000000u});  // 66
inline constexpr KindSet Dependency = KindSet::from_words({0x0000000000000004u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Membership = KindSet::from_words({0xc000080200020018u, 0x0000000000800050u, 0x000005500003f000u, 0x0000000000000000u});  // 20
inline constexpr KindSet OwningMembership = KindSet::from_words({0xc000080200020010u, 0x0000000000800050u, 0x000005500003f000u, 0x0000000000000000u});  // 19
inline constexpr KindSet Namespace = KindSet::from_words({0x3ffff7fd08050020u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u});  // 124
inline constexpr KindSet Import = KindSet::from_words({0x0000000000003040u, 0x0000000000000000u, 0x0000000e00000000u, 0x0000000000000000u});  // 6
inline constexpr KindSet AnnotatingElement = KindSet::from_words({0x1000000000000b80u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u});  // 6
inline constexpr KindSet Comment = KindSet::from_words({0x0000000000000300u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Documentation = KindSet::from_words({0x0000000000000200u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Annotation = KindSet::from_words({0x0000000000000400u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet TextualRepresentation = KindSet::from_words({0x0000000000000800u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet NamespaceImport = KindSet::from_words({0x0000000000001000u, 0x0000000000000000u, 0x0000000800000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet MembershipImport = KindSet::from_words({0x0000000000002000u, 0x0000000000000000u, 0x0000000400000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Specialization = KindSet::from_words({0x000000000238c000u, 0x0000000000000000u, 0x0000402000000000u, 0x0000000000000000u});  // 8
inline constexpr KindSet Subclassification = KindSet::from_words({0x0000000000008000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Type = KindSet::from_words({0x3ffff79d08050000u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u});  // 121
inline constexpr KindSet FeatureMembership = KindSet::from_words({0x4000000200020000u, 0x0000000000000050u, 0x000005500003f000u, 0x0000000000000000u});  // 15
inline constexpr KindSet Feature = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u});  // 83
inline constexpr KindSet Subsetting = KindSet::from_words({0x0000000002180000u, 0x0000000000000000u, 0x0000400000000000u, 0x0000000000000000u});  // 4
inline constexpr KindSet Redefinition = KindSet::from_words({0x0000000000100000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureTyping = KindSet::from_words({0x0000000000200000u, 0x0000000000000000u, 0x0000002000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet TypeFeaturing = KindSet::from_words({0x0000000000400000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureInverting = KindSet::from_words({0x0000000000800000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureChaining = KindSet::from_words({0x0000000001000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ReferenceSubsetting = KindSet::from_words({0x0000000002000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Conjugation = KindSet::from_words({0x0000000004000000u, 0x0000001000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Multiplicity = KindSet::from_words({0x0000000008000000u, 0x0000000000008000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet Intersecting = KindSet::from_words({0x0000000010000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Unioning = KindSet::from_words({0x0000000020000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Disjoining = KindSet::from_words({0x0000000040000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Differencing = KindSet::from_words({0x0000000080000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Classifier = KindSet::from_words({0x2000061d00000000u, 0xaaeb030df100080bu, 0x00000080000008aau, 0x0000000000000000u});  // 37
inline constexpr KindSet EndFeatureMembership = KindSet::from_words({0x0000000200000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Class = KindSet::from_words({0x2000060c00000000u, 0xaaeb030dc000080au, 0x00000080000008aau, 0x0000000000000000u});  // 31
inline constexpr KindSet Structure = KindSet::from_words({0x2000000800000000u, 0x8000030d80000002u, 0x00000000000000a8u, 0x0000000000000000u});  // 13
inline constexpr KindSet DataType = KindSet::from_words({0x0000001000000000u, 0x0000000030000000u, 0x0000000000000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet Package = KindSet::from_words({0x0000006000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet LibraryPackage = KindSet::from_words({0x0000004000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Step = KindSet::from_words({0x0ffff18000000000u, 0x1514fc6000002124u, 0x00003a01fffc0201u, 0x0000000000000000u});  // 56
inline constexpr KindSet Expression = KindSet::from_words({0x0ffff10000000000u, 0x1514e00000000024u, 0x00002800040c0001u, 0x0000000000000000u});  // 33
inline constexpr KindSet Behavior = KindSet::from_words({0x0000060000000000u, 0x2aeb000000000808u, 0x0000008000000802u, 0x0000000000000000u});  // 16
inline constexpr KindSet Function = KindSet::from_words({0x0000040000000000u, 0x2acb000000000008u, 0x0000000000000002u, 0x0000000000000000u});  // 11
inline constexpr KindSet ElementFilterMembership = KindSet::from_words({0x0000080000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralExpression = KindSet::from_words({0x0281700000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 6
inline constexpr KindSet LiteralString = KindSet::from_words({0x0000200000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralRational = KindSet::from_words({0x0000400000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureReferenceExpression = KindSet::from_words({0x0000800000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralInteger = KindSet::from_words({0x0001000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet InstantiationExpression = KindSet::from_words({0x047e000000000000u, 0x0000000000000000u, 0x0000200004000000u, 0x0000000000000000u});  // 9
inline constexpr KindSet InvocationExpression = KindSet::from_words({0x0474000000000000u, 0x0000000000000000u, 0x0000200004000000u, 0x0000000000000000u});  // 7
inline constexpr KindSet ConstructorExpression = KindSet::from_words({0x0008000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet OperatorExpression = KindSet::from_words({0x0470000000000000u, 0x0000000000000000u, 0x0000200000000000u, 0x0000000000000000u});  // 5
inline constexpr KindSet SelectExpression = KindSet::from_words({0x0020000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet CollectExpression = KindSet::from_words({0x0040000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralBoolean = KindSet::from_words({0x0080000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet NullExpression = KindSet::from_words({0x0100000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LiteralInfinity = KindSet::from_words({0x0200000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FeatureChainExpression = KindSet::from_words({0x0400000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet MetadataAccessExpression = KindSet::from_words({0x0800000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet MetadataFeature = KindSet::from_words({0x1000000000000000u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u});  // 2
inline constexpr KindSet Metaclass = KindSet::from_words({0x2000000000000000u, 0x0000000000000000u, 0x0000000000000080u, 0x0000000000000000u});  // 2
inline constexpr KindSet ParameterMembership = KindSet::from_words({0x4000000000000000u, 0x0000000000000040u, 0x0000000000038000u, 0x0000000000000000u});  // 5
inline constexpr KindSet FeatureValue = KindSet::from_words({0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Association = KindSet::from_words({0x0000000000000000u, 0x0000030000000803u, 0x0000000000000820u, 0x0000000000000000u});  // 7
inline constexpr KindSet AssociationStructure = KindSet::from_words({0x0000000000000000u, 0x0000030000000002u, 0x0000000000000020u, 0x0000000000000000u});  // 4
inline constexpr KindSet BooleanExpression = KindSet::from_words({0x0000000000000000u, 0x0004c00000000024u, 0x00000000000c0001u, 0x0000000000000000u});  // 8
inline constexpr KindSet Predicate = KindSet::from_words({0x0000000000000000u, 0x000b000000000008u, 0x0000000000000002u, 0x0000000000000000u});  // 5
inline constexpr KindSet ResultExpressionMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Invariant = KindSet::from_words({0x0000000000000000u, 0x0000000000000020u, 0x00000000000c0000u, 0x0000000000000000u});  // 3
inline constexpr KindSet ReturnParameterMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000040u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Connector = KindSet::from_words({0x0000000000000000u, 0x000000c000627180u, 0x0000000000000700u, 0x0000000000000000u});  // 13
inline constexpr KindSet Flow = KindSet::from_words({0x0000000000000000u, 0x0000004000002100u, 0x0000000000000200u, 0x0000000000000000u});  // 4
inline constexpr KindSet FlowEnd = KindSet::from_words({0x0000000000000000u, 0x0000000000000200u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet PayloadFeature = KindSet::from_words({0x0000000000000000u, 0x0000000000000400u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Interaction = KindSet::from_words({0x0000000000000000u, 0x0000000000000800u, 0x0000000000000800u, 0x0000000000000000u});  // 2
inline constexpr KindSet Succession = KindSet::from_words({0x0000000000000000u, 0x0000000000003000u, 0x0000000000000600u, 0x0000000000000000u});  // 4
inline constexpr KindSet SuccessionFlow = KindSet::from_words({0x0000000000000000u, 0x0000000000002000u, 0x0000000000000200u, 0x0000000000000000u});  // 2
inline constexpr KindSet BindingConnector = KindSet::from_words({0x0000000000000000u, 0x0000000000004000u, 0x0000000000000100u, 0x0000000000000000u});  // 2
inline constexpr KindSet MultiplicityRange = KindSet::from_words({0x0000000000000000u, 0x0000000000008000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Usage = KindSet::from_words({0x0000000000000000u, 0x5514fce20e7f0000u, 0x00001a01fbfc0755u, 0x0000000000000000u});  // 50
inline constexpr KindSet ConnectorAsUsage = KindSet::from_words({0x0000000000000000u, 0x000000c000620000u, 0x0000000000000700u, 0x0000000000000000u});  // 8
inline constexpr KindSet OccurrenceUsage = KindSet::from_words({0x0000000000000000u, 0x5514fce2007c0000u, 0x00001a01fbfc0255u, 0x0000000000000000u});  // 43
inline constexpr KindSet ItemUsage = KindSet::from_words({0x0000000000000000u, 0x4000008000780000u, 0x0000000000000014u, 0x0000000000000000u});  // 8
inline constexpr KindSet PartUsage = KindSet::from_words({0x0000000000000000u, 0x4000008000700000u, 0x0000000000000004u, 0x0000000000000000u});  // 6
inline constexpr KindSet ConnectionUsage = KindSet::from_words({0x0000000000000000u, 0x0000008000600000u, 0x0000000000000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet InterfaceUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000400000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet VariantMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000800000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Definition = KindSet::from_words({0x0000000000000000u, 0xaaeb030df1000000u, 0x00000080000008aau, 0x0000000000000000u});  // 26
inline constexpr KindSet ReferenceUsage = KindSet::from_words({0x0000000000000000u, 0x0000000002000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AttributeUsage = KindSet::from_words({0x0000000000000000u, 0x000000000c000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet EnumerationUsage = KindSet::from_words({0x0000000000000000u, 0x0000000008000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AttributeDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000030000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet EnumerationDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000020000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet OccurrenceDefinition = KindSet::from_words({0x0000000000000000u, 0xaaeb030dc0000000u, 0x00000080000008aau, 0x0000000000000000u});  // 23
inline constexpr KindSet ItemDefinition = KindSet::from_words({0x0000000000000000u, 0x8000030180000000u, 0x00000000000000a8u, 0x0000000000000000u});  // 8
inline constexpr KindSet PartDefinition = KindSet::from_words({0x0000000000000000u, 0x8000030100000000u, 0x0000000000000028u, 0x0000000000000000u});  // 6
inline constexpr KindSet PortUsage = KindSet::from_words({0x0000000000000000u, 0x0000000200000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet PortDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000c00000000u, 0x0000000000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet ConjugatedPortDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000800000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet PortConjugation = KindSet::from_words({0x0000000000000000u, 0x0000001000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ActionUsage = KindSet::from_words({0x0000000000000000u, 0x15103c6000000000u, 0x00001a01fbf00200u, 0x0000000000000000u});  // 26
inline constexpr KindSet FlowUsage = KindSet::from_words({0x0000000000000000u, 0x0000004000000000u, 0x0000000000000200u, 0x0000000000000000u});  // 2
inline constexpr KindSet AllocationUsage = KindSet::from_words({0x0000000000000000u, 0x0000008000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ConnectionDefinition = KindSet::from_words({0x0000000000000000u, 0x0000030000000000u, 0x0000000000000020u, 0x0000000000000000u});  // 3
inline constexpr KindSet AllocationDefinition = KindSet::from_words({0x0000000000000000u, 0x0000020000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet StateUsage = KindSet::from_words({0x0000000000000000u, 0x0000040000000000u, 0x0000020000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet TransitionUsage = KindSet::from_words({0x0000000000000000u, 0x0000080000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AcceptActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000100000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet CalculationUsage = KindSet::from_words({0x0000000000000000u, 0x1510200000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 6
inline constexpr KindSet ConstraintUsage = KindSet::from_words({0x0000000000000000u, 0x0004c00000000000u, 0x00000000000c0001u, 0x0000000000000000u});  // 6
inline constexpr KindSet RequirementUsage = KindSet::from_words({0x0000000000000000u, 0x0004800000000000u, 0x0000000000080001u, 0x0000000000000000u});  // 4
inline constexpr KindSet ConstraintDefinition = KindSet::from_words({0x0000000000000000u, 0x000b000000000000u, 0x0000000000000002u, 0x0000000000000000u});  // 4
inline constexpr KindSet RequirementDefinition = KindSet::from_words({0x0000000000000000u, 0x000a000000000000u, 0x0000000000000002u, 0x0000000000000000u});  // 3
inline constexpr KindSet ConcernUsage = KindSet::from_words({0x0000000000000000u, 0x0004000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ConcernDefinition = KindSet::from_words({0x0000000000000000u, 0x0008000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet CaseUsage = KindSet::from_words({0x0000000000000000u, 0x1510000000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 5
inline constexpr KindSet ActionDefinition = KindSet::from_words({0x0000000000000000u, 0x2ae0000000000000u, 0x0000008000000800u, 0x0000000000000000u});  // 8
inline constexpr KindSet CalculationDefinition = KindSet::from_words({0x0000000000000000u, 0x2ac0000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 5
inline constexpr KindSet CaseDefinition = KindSet::from_words({0x0000000000000000u, 0x2a80000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 4
inline constexpr KindSet AnalysisCaseUsage = KindSet::from_words({0x0000000000000000u, 0x0100000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AnalysisCaseDefinition = KindSet::from_words({0x0000000000000000u, 0x0200000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet VerificationCaseUsage = KindSet::from_words({0x0000000000000000u, 0x0400000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet VerificationCaseDefinition = KindSet::from_words({0x0000000000000000u, 0x0800000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet UseCaseUsage = KindSet::from_words({0x0000000000000000u, 0x1000000000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 2
inline constexpr KindSet UseCaseDefinition = KindSet::from_words({0x0000000000000000u, 0x2000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewUsage = KindSet::from_words({0x0000000000000000u, 0x4000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewDefinition = KindSet::from_words({0x0000000000000000u, 0x8000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewpointUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000001u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewpointDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000002u, 0x0000000000000000u});  // 1
inline constexpr KindSet RenderingUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000004u, 0x0000000000000000u});  // 1
inline constexpr KindSet RenderingDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000008u, 0x0000000000000000u});  // 1
inline constexpr KindSet MetadataUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u});  // 1
inline constexpr KindSet InterfaceDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000020u, 0x0000000000000000u});  // 1
inline constexpr KindSet EventOccurrenceUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x00000a0040000040u, 0x0000000000000000u});  // 4
inline constexpr KindSet MetadataDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000080u, 0x0000000000000000u});  // 1
inline constexpr KindSet BindingConnectorAsUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000100u, 0x0000000000000000u});  // 1
inline constexpr KindSet SuccessionFlowUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000200u, 0x0000000000000000u});  // 1
inline constexpr KindSet SuccessionAsUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000400u, 0x0000000000000000u});  // 1
inline constexpr KindSet FlowDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000000800u, 0x0000000000000000u});  // 1
inline constexpr KindSet RequirementConstraintMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000007000u, 0x0000000000000000u});  // 3
inline constexpr KindSet RequirementVerificationMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000002000u, 0x0000000000000000u});  // 1
inline constexpr KindSet FramedConcernMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000004000u, 0x0000000000000000u});  // 1
inline constexpr KindSet SubjectMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000008000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ActorMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000010000u, 0x0000000000000000u});  // 1
inline constexpr KindSet StakeholderMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000020000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AssertConstraintUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x00000000000c0000u, 0x0000000000000000u});  // 2
inline constexpr KindSet SatisfyRequirementUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000080000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ControlNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000080f00000u, 0x0000000000000000u});  // 5
inline constexpr KindSet JoinNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000200000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ForkNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000400000u, 0x0000000000000000u});  // 1
inline constexpr KindSet MergeNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000000800000u, 0x0000000000000000u});  // 1
inline constexpr KindSet LoopActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000103000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet ForLoopActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000002000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet TriggerInvocationExpression = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000004000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet AssignmentActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000008000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet IfActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000010000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet SendActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000020000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet PerformActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x00000a0040000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet DecisionNode = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000080000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet WhileLoopActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000100000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet Expose = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000e00000000u, 0x0000000000000000u});  // 3
inline constexpr KindSet MembershipExpose = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000400000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet NamespaceExpose = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000800000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ViewRenderingMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000001000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ConjugatedPortTyping = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000002000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ObjectiveMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000004000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet StateDefinition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000008000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet StateSubactionMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000010000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet ExhibitStateUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000020000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet TransitionFeatureMembership = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000040000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet IncludeUseCaseUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet TerminateActionUsage = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000100000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet IndexExpression = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000200000000000u, 0x0000000000000000u});  // 1
inline constexpr KindSet CrossSubsetting = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000400000000000u, 0x0000000000000000u});  // 1

}  // namespace metamodel_kinds

/// Named kind sets that are no single class closure.
namespace kind_sets {

/// Kinds that no element ever has.
inline constexpr KindSet abstract = KindSet::from_words({0x00021000000000c3u, 0x0000000000020000u, 0x0000000201100000u, 0x0000000000000000u});  // 10
/// Kinds with a pool.
inline constexpr KindSet concrete = KindSet::from_words({0xfffdefffffffff3cu, 0xfffffffffffdffffu, 0x00007ffdfeefffffu, 0x0000000000000000u});  // 165

/// Set F of the implicit specialisations: the Feature kinds.
/// From: kinds Feature, Multiplicity, Step, Expression, LiteralExpression, LiteralString, LiteralRational, FeatureReferenceExpression, LiteralInteger, InstantiationExpression, InvocationExpression, ConstructorExpression, OperatorExpression, SelectExpression, CollectExpression, LiteralBoolean, NullExpression, LiteralInfinity, FeatureChainExpression, MetadataAccessExpression, MetadataFeature, BooleanExpression, Invariant, Connector, Flow, FlowEnd, PayloadFeature, Succession, SuccessionFlow, BindingConnector, MultiplicityRange, Usage, ConnectorAsUsage, OccurrenceUsage, ItemUsage, PartUsage, ConnectionUsage, InterfaceUsage, ReferenceUsage, AttributeUsage, EnumerationUsage, PortUsage, ActionUsage, FlowUsage, AllocationUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, ConcernUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, ViewUsage, ViewpointUsage, RenderingUsage, MetadataUsage, EventOccurrenceUsage, BindingConnectorAsUsage, SuccessionFlowUsage, SuccessionAsUsage, AssertConstraintUsage, SatisfyRequirementUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, TriggerInvocationExpression, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage, IndexExpression.
inline constexpr KindSet implicit_features = KindSet::from_words({0x1ffff18008040000u, 0x5514fce20e7ff7a4u, 0x00003a01fffc0755u, 0x0000000000000000u});  // 83

/// Set P of the implicit specialisations: the performing features: steps, flows and the action and constraint usages.
/// From: kinds Step, Expression, LiteralExpression, LiteralString, LiteralRational, FeatureReferenceExpression, LiteralInteger, InstantiationExpression, InvocationExpression, ConstructorExpression, OperatorExpression, SelectExpression, CollectExpression, LiteralBoolean, NullExpression, LiteralInfinity, FeatureChainExpression, MetadataAccessExpression, BooleanExpression, Invariant, Flow, SuccessionFlow, ActionUsage, FlowUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, ConcernUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, ViewpointUsage, SuccessionFlowUsage, AssertConstraintUsage, SatisfyRequirementUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, TriggerInvocationExpression, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage, IndexExpression.
inline constexpr KindSet implicit_performances = KindSet::from_words({0x0ffff18000000000u, 0x1514fc6000002124u, 0x00003a01fffc0201u, 0x0000000000000000u});  // 56

/// Set O of the implicit specialisations: the occurrence usages.
/// From: kinds OccurrenceUsage, ItemUsage, PartUsage, PortUsage, ActionUsage, FlowUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, ConcernUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, ViewUsage, ViewpointUsage, RenderingUsage, MetadataUsage, EventOccurrenceUsage, SuccessionFlowUsage, AssertConstraintUsage, SatisfyRequirementUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage.
inline constexpr KindSet implicit_occurrence_usages = KindSet::from_words({0x0000000000000000u, 0x5514fc62001c0000u, 0x00001a01fbfc0255u, 0x0000000000000000u});  // 40

/// Set A of the implicit specialisations: the action usages.
/// From: kinds ActionUsage, FlowUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, SuccessionFlowUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage.
inline constexpr KindSet implicit_action_usages = KindSet::from_words({0x0000000000000000u, 0x15103c6000000000u, 0x00001a01fbf00200u, 0x0000000000000000u});  // 26

/// Set D of the implicit specialisations: the occurrence definitions.
/// From: kinds OccurrenceDefinition, ItemDefinition, PartDefinition, PortDefinition, ConjugatedPortDefinition, ConnectionDefinition, AllocationDefinition, ConstraintDefinition, RequirementDefinition, ConcernDefinition, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseDefinition, VerificationCaseDefinition, UseCaseDefinition, ViewDefinition, ViewpointDefinition, RenderingDefinition, InterfaceDefinition, MetadataDefinition, FlowDefinition, StateDefinition.
inline constexpr KindSet implicit_occurrence_definitions = KindSet::from_words({0x0000000000000000u, 0xaaeb030dc0000000u, 0x00000080000008aau, 0x0000000000000000u});  // 23

/// Set E of the implicit specialisations: the KerML steps and expressions.
/// From: kinds Step, Expression, LiteralExpression, LiteralString, LiteralRational, FeatureReferenceExpression, LiteralInteger, InstantiationExpression, InvocationExpression, ConstructorExpression, OperatorExpression, SelectExpression, CollectExpression, LiteralBoolean, NullExpression, LiteralInfinity, FeatureChainExpression, MetadataAccessExpression, BooleanExpression, Invariant, TriggerInvocationExpression, IndexExpression.
inline constexpr KindSet implicit_kernel_steps = KindSet::from_words({0x0ffff18000000000u, 0x0000000000000024u, 0x0000200004000000u, 0x0000000000000000u});  // 22

/// Set C of the implicit specialisations: the constraint usages.
/// From: kinds ConstraintUsage, RequirementUsage, ConcernUsage, ViewpointUsage, AssertConstraintUsage, SatisfyRequirementUsage.
inline constexpr KindSet implicit_constraint_usages = KindSet::from_words({0x0000000000000000u, 0x0004c00000000000u, 0x00000000000c0001u, 0x0000000000000000u});  // 6

/// The Expose kinds. MembershipExpose and NamespaceExpose derive from the import classes, not from Expose, so this set is no class closure.
/// From: kinds Expose, MembershipExpose, NamespaceExpose.
inline constexpr KindSet expose = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000e00000000u, 0x0000000000000000u});  // 3

/// Relationships that may own their related element.
/// From: kinds Annotation; classes OwningMembership.
inline constexpr KindSet owning_relationship = KindSet::from_words({0xc000080200020410u, 0x0000000000800050u, 0x000005500003f000u, 0x0000000000000000u});  // 20

/// The relationships a namespace keeps in its child lists.
/// From: kinds NamespaceImport, MembershipImport, NamespaceExpose, MembershipExpose; classes Membership.
inline constexpr KindSet membership_or_import = KindSet::from_words({0xc000080200023018u, 0x0000000000800050u, 0x0000055c0003f000u, 0x0000000000000000u});  // 24

/// The kinds a relationship may own as plain children.
/// From: kinds Dependency; classes Namespace, detail::TypeRelationship.
inline constexpr KindSet relationship_child = KindSet::from_words({0x3ffff7fd4efdc024u, 0xffffffffff7fffafu, 0x00007aa1fffc0fffu, 0x0000000000000000u});  // 138

/// Type relationships kept in a type's heritage list.
/// From: kinds Conjugation, PortConjugation; classes Specialization.
inline constexpr KindSet heritage = KindSet::from_words({0x000000000638c000u, 0x0000001000000000u, 0x0000402000000000u, 0x0000000000000000u});  // 10

/// Type relationships kept in a type's other relationship list.
/// From: kinds TypeFeaturing, FeatureInverting, FeatureChaining, Intersecting, Unioning, Disjoining, Differencing.
inline constexpr KindSet type_relationship_list = KindSet::from_words({0x00000000f1c00000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 7

/// Elements with related features (ends): the association and connector classes.
/// From: classes AssociationMixin, ConnectorMixin.
inline constexpr KindSet association_or_connector = KindSet::from_words({0x0000000000000000u, 0x000003c000627983u, 0x0000000000000f20u, 0x0000000000000000u});  // 20

/// The annotating element kinds, metadata features and usages included.
/// From: classes AnnotatingElementMixin.
inline constexpr KindSet annotating_element = KindSet::from_words({0x1000000000000b80u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u});  // 6

/// The behaviour kinds of reflection and the interpreter: the Behavior and ActionDefinition classes; not Interaction, not the constraint definitions.
/// From: classes Behavior, ActionDefinition.
inline constexpr KindSet behavior = KindSet::from_words({0x0000060000000000u, 0x2ae0000000000008u, 0x0000008000000800u, 0x0000000000000000u});  // 11

/// Metadata features and usages and their classifiers.
/// From: kinds MetadataFeature, Metaclass, MetadataUsage, MetadataDefinition.
inline constexpr KindSet metadata = KindSet::from_words({0x3000000000000000u, 0x0000000000000000u, 0x0000000000000090u, 0x0000000000000000u});  // 4

/// Usage kinds that are never composite, whatever their declared flag.
/// From: kinds ReferenceUsage, AttributeUsage, EnumerationUsage, EventOccurrenceUsage, BindingConnectorAsUsage, SuccessionAsUsage, PerformActionUsage, ExhibitStateUsage, IncludeUseCaseUsage.
inline constexpr KindSet never_composite_usage = KindSet::from_words({0x0000000000000000u, 0x000000000e000000u, 0x00000a0040000540u, 0x0000000000000000u});  // 9

/// Namespaces whose element filter conditions the import stream gathers.
/// From: kinds Namespace, Package, LibraryPackage, ViewUsage, ViewDefinition.
inline constexpr KindSet import_filtering = KindSet::from_words({0x0000006000000020u, 0xc000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 5

/// The relationships the import stream follows: the Import kinds and the Expose kinds.
/// From: kinds Expose; classes Import.
inline constexpr KindSet import_or_expose = KindSet::from_words({0x0000000000003040u, 0x0000000000000000u, 0x0000000e00000000u, 0x0000000000000000u});  // 6

/// Owners under which a port usage is composite.
/// From: kinds PortUsage, PortDefinition, ConjugatedPortDefinition.
inline constexpr KindSet port_owner = KindSet::from_words({0x0000000000000000u, 0x0000000e00000000u, 0x0000000000000000u, 0x0000000000000000u});  // 3

/// Definitions that are sufficient whatever their flag says.
/// From: kinds ConnectionDefinition, AllocationDefinition, InterfaceDefinition.
inline constexpr KindSet always_sufficient = KindSet::from_words({0x0000000000000000u, 0x0000030000000000u, 0x0000000000000020u, 0x0000000000000000u});  // 3

/// The functions whose result an expression typed by them takes as its own: Function, Predicate and the calculation and case definitions (not the constraint definitions).
/// From: kinds Function, Predicate, CalculationDefinition, CaseDefinition, AnalysisCaseDefinition, VerificationCaseDefinition, UseCaseDefinition.
inline constexpr KindSet result_function = KindSet::from_words({0x0000040000000000u, 0x2ac0000000000008u, 0x0000000000000000u, 0x0000000000000000u});  // 7

/// The predicates of boolean expressions and constraint usages.
/// From: kinds Predicate, ConstraintDefinition, RequirementDefinition, ConcernDefinition, ViewpointDefinition.
inline constexpr KindSet predicate = KindSet::from_words({0x0000000000000000u, 0x000b000000000008u, 0x0000000000000002u, 0x0000000000000000u});  // 5

/// The memberships that are no parameter memberships: the first of them with a feature is the referent of a feature reference expression and the target of a feature chain expression.
/// From: kinds Membership, OwningMembership, FeatureMembership, EndFeatureMembership, ElementFilterMembership, FeatureValue, ResultExpressionMembership, VariantMembership, RequirementConstraintMembership, RequirementVerificationMembership, FramedConcernMembership, ViewRenderingMembership, ObjectiveMembership, StateSubactionMembership, TransitionFeatureMembership.
inline constexpr KindSet non_parameter_membership = KindSet::from_words({0x8000080200020018u, 0x0000000000800010u, 0x0000055000007000u, 0x0000000000000000u});  // 15

/// The memberships that are no feature memberships: the first of them names the instantiated type of an instantiation expression.
/// From: kinds Membership, OwningMembership, ElementFilterMembership, FeatureValue, VariantMembership.
inline constexpr KindSet non_feature_membership = KindSet::from_words({0x8000080000000018u, 0x0000000000800000u, 0x0000000000000000u, 0x0000000000000000u});  // 5

/// What an occurrence usage's definitions may be: the metamodel's classes.
/// From: metamodel Class.
inline constexpr KindSet occurrence_definition_type = KindSet::from_words({0x2000060c00000000u, 0xaaeb030dc000080au, 0x00000080000008aau, 0x0000000000000000u});  // 31

/// What an item usage's definitions may be: the metamodel's structures.
/// From: metamodel Structure.
inline constexpr KindSet item_definition_type = KindSet::from_words({0x2000000800000000u, 0x8000030d80000002u, 0x00000000000000a8u, 0x0000000000000000u});  // 13

/// Reader section prefixes: namespaces and dependencies.
/// From: classes Namespace, Dependency.
inline constexpr KindSet child_slot_prefixes = KindSet::from_words({0x3ffff7fd08050024u, 0xffffffefff7fffafu, 0x00003a81fffc0fffu, 0x0000000000000000u});  // 125

/// Reader section payload: flows, flow usages, transitions, accept and send actions.
/// From: classes Flow, FlowUsage, TransitionUsage, AcceptActionUsage, SendActionUsage.
inline constexpr KindSet child_slot_payload = KindSet::from_words({0x0000000000000000u, 0x0000184000002100u, 0x0000000020000200u, 0x0000000000000000u});  // 7

/// Reader section ends: connectors and connector usages.
/// From: classes ConnectorAsUsage, Connector.
inline constexpr KindSet child_slot_ends = KindSet::from_words({0x0000000000000000u, 0x000000c000627180u, 0x0000000000000700u, 0x0000000000000000u});  // 13

/// Reader section receiver: accept and send actions.
/// From: classes AcceptActionUsage, SendActionUsage.
inline constexpr KindSet child_slot_receiver = KindSet::from_words({0x0000000000000000u, 0x0000100000000000u, 0x0000000020000000u, 0x0000000000000000u});  // 2

/// Reader section condition: if and while actions.
/// From: classes IfActionUsage, WhileLoopActionUsage.
inline constexpr KindSet child_slot_condition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000110000000u, 0x0000000000000000u});  // 2

/// Reader section body: for and while loops.
/// From: classes ForLoopActionUsage, WhileLoopActionUsage.
inline constexpr KindSet child_slot_body = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000102000000u, 0x0000000000000000u});  // 2

/// Reader section children: relationships and namespaces.
/// From: classes Namespace, Relationship.
inline constexpr KindSet child_slot_children = KindSet::from_words({0xfffffffffffff47eu, 0xffffffffffffffffu, 0x00007fffffffffffu, 0x0000000000000000u});  // 170

/// Reader section result: functions, expressions and the calculation and constraint kinds.
/// From: classes Expression, CalculationUsage, ConstraintUsage, CalculationDefinition, ConstraintDefinition, Function.
inline constexpr KindSet child_slot_result = KindSet::from_words({0x0ffff50000000000u, 0x3fdfe0000000002cu, 0x00002800040c0003u, 0x0000000000000000u});  // 44

}  // namespace kind_sets

namespace detail {

/// The class kind set of each kind's own class, in kind order.
inline constexpr std::array<KindSet, kind_count> class_kind_sets{
    class_kinds::Element,
    class_kinds::Relationship,
    class_kinds::Dependency,
    class_kinds::Membership,
    class_kinds::OwningMembership,
    class_kinds::Namespace,
    class_kinds::Import,
    class_kinds::AnnotatingElement,
    class_kinds::Comment,
    class_kinds::Documentation,
    class_kinds::Annotation,
    class_kinds::TextualRepresentation,
    class_kinds::NamespaceImport,
    class_kinds::MembershipImport,
    class_kinds::Specialization,
    class_kinds::Subclassification,
    class_kinds::Type,
    class_kinds::FeatureMembership,
    class_kinds::Feature,
    class_kinds::Subsetting,
    class_kinds::Redefinition,
    class_kinds::FeatureTyping,
    class_kinds::TypeFeaturing,
    class_kinds::FeatureInverting,
    class_kinds::FeatureChaining,
    class_kinds::ReferenceSubsetting,
    class_kinds::Conjugation,
    class_kinds::Multiplicity,
    class_kinds::Intersecting,
    class_kinds::Unioning,
    class_kinds::Disjoining,
    class_kinds::Differencing,
    class_kinds::Classifier,
    class_kinds::EndFeatureMembership,
    class_kinds::Class,
    class_kinds::Structure,
    class_kinds::DataType,
    class_kinds::Package,
    class_kinds::LibraryPackage,
    class_kinds::Step,
    class_kinds::Expression,
    class_kinds::Behavior,
    class_kinds::Function,
    class_kinds::ElementFilterMembership,
    class_kinds::LiteralExpression,
    class_kinds::LiteralString,
    class_kinds::LiteralRational,
    class_kinds::FeatureReferenceExpression,
    class_kinds::LiteralInteger,
    class_kinds::InstantiationExpression,
    class_kinds::InvocationExpression,
    class_kinds::ConstructorExpression,
    class_kinds::OperatorExpression,
    class_kinds::SelectExpression,
    class_kinds::CollectExpression,
    class_kinds::LiteralBoolean,
    class_kinds::NullExpression,
    class_kinds::LiteralInfinity,
    class_kinds::FeatureChainExpression,
    class_kinds::MetadataAccessExpression,
    class_kinds::MetadataFeature,
    class_kinds::Metaclass,
    class_kinds::ParameterMembership,
    class_kinds::FeatureValue,
    class_kinds::Association,
    class_kinds::AssociationStructure,
    class_kinds::BooleanExpression,
    class_kinds::Predicate,
    class_kinds::ResultExpressionMembership,
    class_kinds::Invariant,
    class_kinds::ReturnParameterMembership,
    class_kinds::Connector,
    class_kinds::Flow,
    class_kinds::FlowEnd,
    class_kinds::PayloadFeature,
    class_kinds::Interaction,
    class_kinds::Succession,
    class_kinds::SuccessionFlow,
    class_kinds::BindingConnector,
    class_kinds::MultiplicityRange,
    class_kinds::Usage,
    class_kinds::ConnectorAsUsage,
    class_kinds::OccurrenceUsage,
    class_kinds::ItemUsage,
    class_kinds::PartUsage,
    class_kinds::ConnectionUsage,
    class_kinds::InterfaceUsage,
    class_kinds::VariantMembership,
    class_kinds::Definition,
    class_kinds::ReferenceUsage,
    class_kinds::AttributeUsage,
    class_kinds::EnumerationUsage,
    class_kinds::AttributeDefinition,
    class_kinds::EnumerationDefinition,
    class_kinds::OccurrenceDefinition,
    class_kinds::ItemDefinition,
    class_kinds::PartDefinition,
    class_kinds::PortUsage,
    class_kinds::PortDefinition,
    class_kinds::ConjugatedPortDefinition,
    class_kinds::PortConjugation,
    class_kinds::ActionUsage,
    class_kinds::FlowUsage,
    class_kinds::AllocationUsage,
    class_kinds::ConnectionDefinition,
    class_kinds::AllocationDefinition,
    class_kinds::StateUsage,
    class_kinds::TransitionUsage,
    class_kinds::AcceptActionUsage,
    class_kinds::CalculationUsage,
    class_kinds::ConstraintUsage,
    class_kinds::RequirementUsage,
    class_kinds::ConstraintDefinition,
    class_kinds::RequirementDefinition,
    class_kinds::ConcernUsage,
    class_kinds::ConcernDefinition,
    class_kinds::CaseUsage,
    class_kinds::ActionDefinition,
    class_kinds::CalculationDefinition,
    class_kinds::CaseDefinition,
    class_kinds::AnalysisCaseUsage,
    class_kinds::AnalysisCaseDefinition,
    class_kinds::VerificationCaseUsage,
    class_kinds::VerificationCaseDefinition,
    class_kinds::UseCaseUsage,
    class_kinds::UseCaseDefinition,
    class_kinds::ViewUsage,
    class_kinds::ViewDefinition,
    class_kinds::ViewpointUsage,
    class_kinds::ViewpointDefinition,
    class_kinds::RenderingUsage,
    class_kinds::RenderingDefinition,
    class_kinds::MetadataUsage,
    class_kinds::InterfaceDefinition,
    class_kinds::EventOccurrenceUsage,
    class_kinds::MetadataDefinition,
    class_kinds::BindingConnectorAsUsage,
    class_kinds::SuccessionFlowUsage,
    class_kinds::SuccessionAsUsage,
    class_kinds::FlowDefinition,
    class_kinds::RequirementConstraintMembership,
    class_kinds::RequirementVerificationMembership,
    class_kinds::FramedConcernMembership,
    class_kinds::SubjectMembership,
    class_kinds::ActorMembership,
    class_kinds::StakeholderMembership,
    class_kinds::AssertConstraintUsage,
    class_kinds::SatisfyRequirementUsage,
    class_kinds::ControlNode,
    class_kinds::JoinNode,
    class_kinds::ForkNode,
    class_kinds::MergeNode,
    class_kinds::LoopActionUsage,
    class_kinds::ForLoopActionUsage,
    class_kinds::TriggerInvocationExpression,
    class_kinds::AssignmentActionUsage,
    class_kinds::IfActionUsage,
    class_kinds::SendActionUsage,
    class_kinds::PerformActionUsage,
    class_kinds::DecisionNode,
    class_kinds::WhileLoopActionUsage,
    class_kinds::Expose,
    class_kinds::MembershipExpose,
    class_kinds::NamespaceExpose,
    class_kinds::ViewRenderingMembership,
    class_kinds::ConjugatedPortTyping,
    class_kinds::ObjectiveMembership,
    class_kinds::StateDefinition,
    class_kinds::StateSubactionMembership,
    class_kinds::ExhibitStateUsage,
    class_kinds::TransitionFeatureMembership,
    class_kinds::IncludeUseCaseUsage,
    class_kinds::TerminateActionUsage,
    class_kinds::IndexExpression,
    class_kinds::CrossSubsetting,
};

/// The class kind set of each mixin, in `Mixin` order.
inline constexpr std::array<KindSet, mixin_count> mixin_kind_sets{
    class_kinds::ActionDefinitionMixin,
    class_kinds::ActionUsageMixin,
    class_kinds::AnnotatingElementMixin,
    class_kinds::AssertConstraintUsageMixin,
    class_kinds::AssociationMixin,
    class_kinds::BehaviorMixin,
    class_kinds::BooleanExpressionMixin,
    class_kinds::CaseMixin,
    class_kinds::ConnectorMixin,
    class_kinds::EventOccurrenceUsageMixin,
    class_kinds::ExpressionMixin,
    class_kinds::FlowMixin,
    class_kinds::FunctionMixin,
    class_kinds::InstantiationMixin,
    class_kinds::InvariantMixin,
    class_kinds::ItemUsageMixin,
    class_kinds::MetadataFeatureMixin,
    class_kinds::OccurrenceUsageMixin,
    class_kinds::PartUsageMixin,
    class_kinds::ParticipantsMixin,
    class_kinds::PerformActionUsageMixin,
    class_kinds::RequirementMixin,
    class_kinds::ResultExpressionMixin,
    class_kinds::StateMixin,
    class_kinds::StepMixin,
    class_kinds::SuccessionMixin,
    class_kinds::ViewMixin,
};

/// The metamodel kind set of each kind, in kind order.
inline constexpr std::array<KindSet, kind_count> metamodel_kind_sets{
    metamodel_kinds::Element,
    metamodel_kinds::Relationship,
    metamodel_kinds::Dependency,
    metamodel_kinds::Membership,
    metamodel_kinds::OwningMembership,
    metamodel_kinds::Namespace,
    metamodel_kinds::Import,
    metamodel_kinds::AnnotatingElement,
    metamodel_kinds::Comment,
    metamodel_kinds::Documentation,
    metamodel_kinds::Annotation,
    metamodel_kinds::TextualRepresentation,
    metamodel_kinds::NamespaceImport,
    metamodel_kinds::MembershipImport,
    metamodel_kinds::Specialization,
    metamodel_kinds::Subclassification,
    metamodel_kinds::Type,
    metamodel_kinds::FeatureMembership,
    metamodel_kinds::Feature,
    metamodel_kinds::Subsetting,
    metamodel_kinds::Redefinition,
    metamodel_kinds::FeatureTyping,
    metamodel_kinds::TypeFeaturing,
    metamodel_kinds::FeatureInverting,
    metamodel_kinds::FeatureChaining,
    metamodel_kinds::ReferenceSubsetting,
    metamodel_kinds::Conjugation,
    metamodel_kinds::Multiplicity,
    metamodel_kinds::Intersecting,
    metamodel_kinds::Unioning,
    metamodel_kinds::Disjoining,
    metamodel_kinds::Differencing,
    metamodel_kinds::Classifier,
    metamodel_kinds::EndFeatureMembership,
    metamodel_kinds::Class,
    metamodel_kinds::Structure,
    metamodel_kinds::DataType,
    metamodel_kinds::Package,
    metamodel_kinds::LibraryPackage,
    metamodel_kinds::Step,
    metamodel_kinds::Expression,
    metamodel_kinds::Behavior,
    metamodel_kinds::Function,
    metamodel_kinds::ElementFilterMembership,
    metamodel_kinds::LiteralExpression,
    metamodel_kinds::LiteralString,
    metamodel_kinds::LiteralRational,
    metamodel_kinds::FeatureReferenceExpression,
    metamodel_kinds::LiteralInteger,
    metamodel_kinds::InstantiationExpression,
    metamodel_kinds::InvocationExpression,
    metamodel_kinds::ConstructorExpression,
    metamodel_kinds::OperatorExpression,
    metamodel_kinds::SelectExpression,
    metamodel_kinds::CollectExpression,
    metamodel_kinds::LiteralBoolean,
    metamodel_kinds::NullExpression,
    metamodel_kinds::LiteralInfinity,
    metamodel_kinds::FeatureChainExpression,
    metamodel_kinds::MetadataAccessExpression,
    metamodel_kinds::MetadataFeature,
    metamodel_kinds::Metaclass,
    metamodel_kinds::ParameterMembership,
    metamodel_kinds::FeatureValue,
    metamodel_kinds::Association,
    metamodel_kinds::AssociationStructure,
    metamodel_kinds::BooleanExpression,
    metamodel_kinds::Predicate,
    metamodel_kinds::ResultExpressionMembership,
    metamodel_kinds::Invariant,
    metamodel_kinds::ReturnParameterMembership,
    metamodel_kinds::Connector,
    metamodel_kinds::Flow,
    metamodel_kinds::FlowEnd,
    metamodel_kinds::PayloadFeature,
    metamodel_kinds::Interaction,
    metamodel_kinds::Succession,
    metamodel_kinds::SuccessionFlow,
    metamodel_kinds::BindingConnector,
    metamodel_kinds::MultiplicityRange,
    metamodel_kinds::Usage,
    metamodel_kinds::ConnectorAsUsage,
    metamodel_kinds::OccurrenceUsage,
    metamodel_kinds::ItemUsage,
    metamodel_kinds::PartUsage,
    metamodel_kinds::ConnectionUsage,
    metamodel_kinds::InterfaceUsage,
    metamodel_kinds::VariantMembership,
    metamodel_kinds::Definition,
    metamodel_kinds::ReferenceUsage,
    metamodel_kinds::AttributeUsage,
    metamodel_kinds::EnumerationUsage,
    metamodel_kinds::AttributeDefinition,
    metamodel_kinds::EnumerationDefinition,
    metamodel_kinds::OccurrenceDefinition,
    metamodel_kinds::ItemDefinition,
    metamodel_kinds::PartDefinition,
    metamodel_kinds::PortUsage,
    metamodel_kinds::PortDefinition,
    metamodel_kinds::ConjugatedPortDefinition,
    metamodel_kinds::PortConjugation,
    metamodel_kinds::ActionUsage,
    metamodel_kinds::FlowUsage,
    metamodel_kinds::AllocationUsage,
    metamodel_kinds::ConnectionDefinition,
    metamodel_kinds::AllocationDefinition,
    metamodel_kinds::StateUsage,
    metamodel_kinds::TransitionUsage,
    metamodel_kinds::AcceptActionUsage,
    metamodel_kinds::CalculationUsage,
    metamodel_kinds::ConstraintUsage,
    metamodel_kinds::RequirementUsage,
    metamodel_kinds::ConstraintDefinition,
    metamodel_kinds::RequirementDefinition,
    metamodel_kinds::ConcernUsage,
    metamodel_kinds::ConcernDefinition,
    metamodel_kinds::CaseUsage,
    metamodel_kinds::ActionDefinition,
    metamodel_kinds::CalculationDefinition,
    metamodel_kinds::CaseDefinition,
    metamodel_kinds::AnalysisCaseUsage,
    metamodel_kinds::AnalysisCaseDefinition,
    metamodel_kinds::VerificationCaseUsage,
    metamodel_kinds::VerificationCaseDefinition,
    metamodel_kinds::UseCaseUsage,
    metamodel_kinds::UseCaseDefinition,
    metamodel_kinds::ViewUsage,
    metamodel_kinds::ViewDefinition,
    metamodel_kinds::ViewpointUsage,
    metamodel_kinds::ViewpointDefinition,
    metamodel_kinds::RenderingUsage,
    metamodel_kinds::RenderingDefinition,
    metamodel_kinds::MetadataUsage,
    metamodel_kinds::InterfaceDefinition,
    metamodel_kinds::EventOccurrenceUsage,
    metamodel_kinds::MetadataDefinition,
    metamodel_kinds::BindingConnectorAsUsage,
    metamodel_kinds::SuccessionFlowUsage,
    metamodel_kinds::SuccessionAsUsage,
    metamodel_kinds::FlowDefinition,
    metamodel_kinds::RequirementConstraintMembership,
    metamodel_kinds::RequirementVerificationMembership,
    metamodel_kinds::FramedConcernMembership,
    metamodel_kinds::SubjectMembership,
    metamodel_kinds::ActorMembership,
    metamodel_kinds::StakeholderMembership,
    metamodel_kinds::AssertConstraintUsage,
    metamodel_kinds::SatisfyRequirementUsage,
    metamodel_kinds::ControlNode,
    metamodel_kinds::JoinNode,
    metamodel_kinds::ForkNode,
    metamodel_kinds::MergeNode,
    metamodel_kinds::LoopActionUsage,
    metamodel_kinds::ForLoopActionUsage,
    metamodel_kinds::TriggerInvocationExpression,
    metamodel_kinds::AssignmentActionUsage,
    metamodel_kinds::IfActionUsage,
    metamodel_kinds::SendActionUsage,
    metamodel_kinds::PerformActionUsage,
    metamodel_kinds::DecisionNode,
    metamodel_kinds::WhileLoopActionUsage,
    metamodel_kinds::Expose,
    metamodel_kinds::MembershipExpose,
    metamodel_kinds::NamespaceExpose,
    metamodel_kinds::ViewRenderingMembership,
    metamodel_kinds::ConjugatedPortTyping,
    metamodel_kinds::ObjectiveMembership,
    metamodel_kinds::StateDefinition,
    metamodel_kinds::StateSubactionMembership,
    metamodel_kinds::ExhibitStateUsage,
    metamodel_kinds::TransitionFeatureMembership,
    metamodel_kinds::IncludeUseCaseUsage,
    metamodel_kinds::TerminateActionUsage,
    metamodel_kinds::IndexExpression,
    metamodel_kinds::CrossSubsetting,
};

}  // namespace detail
}  // namespace vorlan::sysml
