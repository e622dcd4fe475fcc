// Kinds, kind sets, kind traits and the kind dispatch.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.model/generated/dispatch.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {
namespace {

namespace ck = class_kinds;
namespace mk = metamodel_kinds;
namespace ks = kind_sets;

constexpr Types kind_value(unsigned value) { return static_cast<Types>(value); }

KindSet parse_names(std::string_view names) {
  KindSet set;
  while (!names.empty()) {
    const auto comma = names.find(", ");
    const auto name = names.substr(0, comma);
    const auto kind = type_from_name(name);
    EXPECT_TRUE(kind.has_value()) << name;
    if (kind) set.insert(*kind);
    names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 2);
  }
  return set;
}

TEST(Kinds, EveryKindHasItsNameAndIsFoundByIt) {
  for (unsigned k = 0; k < kind_count; ++k) {
    const Types kind = kind_value(k);
    const auto name = type_name(kind);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(type_from_name(name), kind) << name;
    EXPECT_EQ(kind_traits(kind).name, name);
    EXPECT_EQ(std::to_underlying(kind_traits(kind).kind), k);
  }
  EXPECT_EQ(type_name(Types::Element), "Element");
  EXPECT_EQ(type_name(Types::CrossSubsetting), "CrossSubsetting");
  EXPECT_EQ(std::to_underlying(Types::CrossSubsetting), 174);
}

TEST(Kinds, ValuesBeyondTheLastKindAreUnknownAndInNoSet) {
  for (unsigned v = kind_count; v < 256; ++v) {
    const Types kind = kind_value(v);
    EXPECT_FALSE(is_valid_kind(kind));
    EXPECT_EQ(type_name(kind), "unknown");
    EXPECT_FALSE(KindSet::all().contains(kind));
    EXPECT_FALSE(KindSet::all().complement().contains(kind));
    EXPECT_FALSE(ck::Element.contains(kind));
    EXPECT_FALSE(is_abstract_kind(kind));
    EXPECT_FALSE(is_concrete_kind(kind));
    EXPECT_FALSE(has_mixin(kind, Mixin::StepMixin));
  }
  EXPECT_EQ(fmt::format("{}", kind_value(175)), "unknown");
}

TEST(Kinds, LookupByNameIsExact) {
  for (const std::string_view name : {"", "feature", "FEATURE", "Feature ", "unknown", "detail::TypeRelationship",
                                      "StepMixin", "ElementX", "Elemen"}) {
    EXPECT_FALSE(type_from_name(name).has_value()) << '"' << name << '"';
  }
  static_assert(type_from_name("Feature") == Types::Feature);
  static_assert(type_from_name("Zzz") == std::nullopt);
}

TEST(Kinds, ContractFailuresOnInvalidKinds) {
  EXPECT_EXIT((void)kind_traits(kind_value(200)), ::testing::ExitedWithCode(1), "Kind value out of range");
  EXPECT_EXIT(
      {
        KindSet set;
        set.insert(kind_value(175));
      },
      ::testing::ExitedWithCode(1), "Kind value out of range");
}

TEST(KindSet, SetOperations) {
  const KindSet a{Types::Feature, Types::Usage, Types::Element};
  const KindSet b{Types::Usage, Types::CrossSubsetting};
  EXPECT_EQ(a.count(), 3u);
  EXPECT_EQ((a | b), (KindSet{Types::Element, Types::Feature, Types::Usage, Types::CrossSubsetting}));
  EXPECT_EQ((a & b), KindSet{Types::Usage});
  EXPECT_EQ((a - b), (KindSet{Types::Element, Types::Feature}));
  EXPECT_TRUE(KindSet{}.empty());
  EXPECT_FALSE(a.empty());
  EXPECT_TRUE((a & b).is_subset_of(a));
  EXPECT_FALSE(a.is_subset_of(b));
  EXPECT_TRUE(a.intersects(b));
  EXPECT_FALSE(a.intersects(KindSet{Types::Type}));
  EXPECT_EQ(a.complement().count(), kind_count - 3);
  EXPECT_EQ((a | a.complement()), KindSet::all());
  KindSet c = a;
  c.erase(Types::Feature);
  c.erase(Types::Type);  // not a member: no change
  EXPECT_EQ(c, (KindSet{Types::Element, Types::Usage}));
  c |= b;
  c -= KindSet{Types::Element};
  c &= ck::Feature;
  EXPECT_EQ(c, KindSet{Types::Usage});
}

TEST(KindSet, IteratesMembersInKindOrderAcrossWords) {
  const KindSet set{Types::CrossSubsetting, Types::Element, Types::ViewUsage, Types::OccurrenceUsage,
                    Types::MetadataFeature, Types::Metaclass};
  std::vector<Types> members(set.begin(), set.end());
  EXPECT_EQ(members, (std::vector{Types::Element, Types::MetadataFeature, Types::Metaclass, Types::OccurrenceUsage,
                                  Types::ViewUsage, Types::CrossSubsetting}));
  EXPECT_EQ(KindSet{}.begin(), KindSet{}.end());
  std::size_t n = 0;
  for (const Types kind : KindSet::all()) EXPECT_EQ(std::to_underlying(kind), n++);
  EXPECT_EQ(n, kind_count);
}

TEST(KindSet, FormatsMemberNames) {
  EXPECT_EQ(fmt::format("{}", ks::expose), "Expose | MembershipExpose | NamespaceExpose");
  EXPECT_EQ(fmt::format("{}", KindSet{}), "");
  EXPECT_EQ(fmt::format("[{:>8}]", Types::Type), "[    Type]");
}

// Member lists of the sets other layers cite, as they are written down there.
TEST(KindSets, MembersOfTheCitedSets) {
  struct Case {
    const char* name;
    KindSet set;
    std::string_view members;
  };
  const Case cases[] = {
      {"Relationship", ck::Relationship,
       "Relationship, Dependency, Membership, OwningMembership, Import, Annotation, NamespaceImport, "
       "MembershipImport, Specialization, Subclassification, FeatureMembership, Subsetting, Redefinition, "
       "FeatureTyping, TypeFeaturing, FeatureInverting, FeatureChaining, ReferenceSubsetting, Conjugation, "
       "Intersecting, Unioning, Disjoining, Differencing, EndFeatureMembership, ElementFilterMembership, "
       "ParameterMembership, FeatureValue, ResultExpressionMembership, ReturnParameterMembership, "
       "VariantMembership, PortConjugation, RequirementConstraintMembership, RequirementVerificationMembership, "
       "FramedConcernMembership, SubjectMembership, ActorMembership, StakeholderMembership, Expose, "
       "MembershipExpose, NamespaceExpose, ViewRenderingMembership, ConjugatedPortTyping, ObjectiveMembership, "
       "StateSubactionMembership, TransitionFeatureMembership, CrossSubsetting"},
      {"FeatureMembership", ck::FeatureMembership,
       "FeatureMembership, EndFeatureMembership, ParameterMembership, ResultExpressionMembership, "
       "ReturnParameterMembership, RequirementConstraintMembership, RequirementVerificationMembership, "
       "FramedConcernMembership, SubjectMembership, ActorMembership, StakeholderMembership, "
       "ViewRenderingMembership, ObjectiveMembership, StateSubactionMembership, TransitionFeatureMembership"},
      {"TypeRelationship", ck::TypeRelationship,
       "Specialization, Subclassification, Subsetting, Redefinition, FeatureTyping, TypeFeaturing, "
       "FeatureInverting, ReferenceSubsetting, Conjugation, Disjoining, PortConjugation, ConjugatedPortTyping, "
       "CrossSubsetting"},
      {"Expression", ck::Expression,
       "Expression, LiteralExpression, LiteralString, LiteralRational, FeatureReferenceExpression, LiteralInteger, "
       "InstantiationExpression, InvocationExpression, ConstructorExpression, OperatorExpression, "
       "SelectExpression, CollectExpression, LiteralBoolean, NullExpression, LiteralInfinity, "
       "FeatureChainExpression, MetadataAccessExpression, BooleanExpression, Invariant, "
       "TriggerInvocationExpression, IndexExpression"},
      {"Definition", ck::Definition,
       "Definition, AttributeDefinition, EnumerationDefinition, OccurrenceDefinition, ItemDefinition, "
       "PartDefinition, PortDefinition, ConjugatedPortDefinition, ConnectionDefinition, AllocationDefinition, "
       "ConstraintDefinition, RequirementDefinition, ConcernDefinition, ActionDefinition, CalculationDefinition, "
       "CaseDefinition, AnalysisCaseDefinition, VerificationCaseDefinition, UseCaseDefinition, ViewDefinition, "
       "ViewpointDefinition, RenderingDefinition, InterfaceDefinition, MetadataDefinition, FlowDefinition, "
       "StateDefinition"},
      {"Usage", ck::Usage,
       "Usage, ConnectorAsUsage, OccurrenceUsage, ItemUsage, PartUsage, ConnectionUsage, InterfaceUsage, "
       "ReferenceUsage, AttributeUsage, EnumerationUsage, PortUsage, ActionUsage, FlowUsage, AllocationUsage, "
       "StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, "
       "ConcernUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, ViewUsage, "
       "ViewpointUsage, RenderingUsage, MetadataUsage, EventOccurrenceUsage, BindingConnectorAsUsage, "
       "SuccessionFlowUsage, SuccessionAsUsage, AssertConstraintUsage, SatisfyRequirementUsage, ControlNode, "
       "JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, AssignmentActionUsage, IfActionUsage, "
       "SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, ExhibitStateUsage, "
       "IncludeUseCaseUsage, TerminateActionUsage"},
      {"StepMixin", ck::StepMixin,
       // Step and its subclasses, ActionUsage and its subclasses, ConstraintUsage and its subclasses, the flows.
       "Step, Expression, LiteralExpression, LiteralString, LiteralRational, FeatureReferenceExpression, "
       "LiteralInteger, InstantiationExpression, InvocationExpression, ConstructorExpression, OperatorExpression, "
       "SelectExpression, CollectExpression, LiteralBoolean, NullExpression, LiteralInfinity, "
       "FeatureChainExpression, MetadataAccessExpression, BooleanExpression, Invariant, "
       "TriggerInvocationExpression, IndexExpression, ActionUsage, StateUsage, TransitionUsage, "
       "AcceptActionUsage, CalculationUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, "
       "ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, AssignmentActionUsage, "
       "IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, ExhibitStateUsage, "
       "IncludeUseCaseUsage, TerminateActionUsage, ConstraintUsage, RequirementUsage, ConcernUsage, "
       "ViewpointUsage, AssertConstraintUsage, SatisfyRequirementUsage, Flow, SuccessionFlow, FlowUsage, "
       "SuccessionFlowUsage"},
      {"ParticipantsMixin", ck::ParticipantsMixin,
       "RequirementDefinition, RequirementUsage, ConcernDefinition, ConcernUsage, ViewpointDefinition, "
       "ViewpointUsage, SatisfyRequirementUsage, CaseDefinition, CaseUsage, AnalysisCaseDefinition, "
       "AnalysisCaseUsage, VerificationCaseDefinition, VerificationCaseUsage, UseCaseDefinition, UseCaseUsage, "
       "IncludeUseCaseUsage"},
      {"association_or_connector", ks::association_or_connector,
       "Association, AssociationStructure, Interaction, ConnectionDefinition, AllocationDefinition, "
       "InterfaceDefinition, FlowDefinition, Connector, Flow, Succession, SuccessionFlow, BindingConnector, "
       "ConnectorAsUsage, ConnectionUsage, InterfaceUsage, FlowUsage, AllocationUsage, BindingConnectorAsUsage, "
       "SuccessionFlowUsage, SuccessionAsUsage"},
      {"behavior", ks::behavior,
       "Behavior, Function, Predicate, ActionDefinition, CalculationDefinition, CaseDefinition, "
       "AnalysisCaseDefinition, VerificationCaseDefinition, UseCaseDefinition, FlowDefinition, StateDefinition"},
  };
  for (const auto& c : cases) {
    const KindSet expected = parse_names(c.members);
    EXPECT_EQ(c.set, expected) << c.name << "\n  missing: " << fmt::format("{}", expected - c.set)
                               << "\n  extra: " << fmt::format("{}", c.set - expected);
  }
}

TEST(KindSets, ClassAndMetamodelSetsOfEachKindContainIt) {
  for (const Types kind : KindSet::all()) {
    EXPECT_TRUE(class_kind_set(kind).contains(kind)) << kind_traits(kind).name;
    EXPECT_TRUE(class_kind_set(kind).is_subset_of(metamodel_kind_set(kind))) << kind_traits(kind).name;
    // A kind's class set is its own kind plus the class sets of the kinds whose primary base it is.
    for (const Types other : class_kind_set(kind)) {
      if (other == kind) continue;
      EXPECT_TRUE(class_kind_set(*kind_traits(other).base_kind).is_subset_of(class_kind_set(kind)));
    }
  }
}

TEST(KindTraits, PrimaryBasesMixinsAndMetamodelSupertypes) {
  const auto& specialization = kind_traits(Types::Specialization);
  EXPECT_EQ(specialization.base_kind, Types::Relationship);
  EXPECT_EQ(specialization.base_class, "detail::TypeRelationship");
  EXPECT_EQ(kind_traits(Types::Element).base_kind, std::nullopt);
  EXPECT_EQ(kind_traits(Types::Element).base_class, "");
  EXPECT_EQ(kind_traits(Types::Documentation).base_kind, Types::Comment);

  const auto& connection = kind_traits(Types::ConnectionUsage);
  EXPECT_EQ(std::vector(connection.direct_mixins.begin(), connection.direct_mixins.end()),
            (std::vector{Mixin::OccurrenceUsageMixin, Mixin::ItemUsageMixin, Mixin::PartUsageMixin}));
  EXPECT_TRUE(has_mixin(Types::ConnectionUsage, Mixin::ConnectorMixin));  // from ConnectorAsUsage
  EXPECT_TRUE(has_mixin(Types::ViewUsage, Mixin::PartUsageMixin));        // from PartUsage
  EXPECT_TRUE(has_mixin(Types::CaseUsage, Mixin::ParticipantsMixin));     // through CaseMixin
  EXPECT_FALSE(has_mixin(Types::PartUsage, Mixin::ConnectorMixin));
  EXPECT_EQ(mixin_base(Mixin::CaseMixin), Mixin::ParticipantsMixin);
  EXPECT_EQ(mixin_base(Mixin::StepMixin), std::nullopt);
  EXPECT_EQ(mixin_name(Mixin::ViewMixin), "ViewMixin");
  for (unsigned m = 0; m < mixin_count; ++m) {
    const auto mixin = static_cast<Mixin>(m);
    for (const Types kind : KindSet::all())
      EXPECT_EQ(has_mixin(kind, mixin), mixin_kind_set(mixin).contains(kind)) << mixin_name(mixin);
  }
  EXPECT_EQ(mixin_kind_set(Mixin::StepMixin), ck::StepMixin);

  const auto& sfu = kind_traits(Types::SuccessionFlowUsage);
  EXPECT_EQ(std::vector(sfu.metamodel_supertypes.begin(), sfu.metamodel_supertypes.end()),
            (std::vector{Types::SuccessionFlow, Types::FlowUsage}));
  EXPECT_TRUE(kind_traits(Types::Element).metamodel_supertypes.empty());

  EXPECT_EQ(kind_traits(Types::CrossSubsetting).library_name, "KerML::Core::CrossSubsetting");
  EXPECT_EQ(kind_traits(Types::Element).library_name, "KerML::Root::Element");
  EXPECT_EQ(kind_traits(Types::Behavior).library_name, "KerML::Kernel::Behavior");
  EXPECT_EQ(kind_traits(Types::PartUsage).library_name, "SysML::Systems::PartUsage");
  EXPECT_EQ(package_name(kind_traits(Types::PartUsage).package), "SysML::Systems");
}

TEST(KindTraits, OnePoolPerConcreteKindInKindOrder) {
  unsigned next_pool = 0;
  for (const Types kind : KindSet::all()) {
    const auto& traits = kind_traits(kind);
    EXPECT_EQ(traits.is_abstract, is_abstract_kind(kind));
    if (traits.is_abstract) {
      EXPECT_EQ(traits.pool_index, std::nullopt) << traits.name;
      EXPECT_EQ(traits.block_items, 0) << traits.name;
      continue;
    }
    EXPECT_EQ(traits.pool_index, next_pool++) << traits.name;
    const bool small = kind == Types::Dependency || kind == Types::Namespace;
    EXPECT_EQ(traits.block_items, small ? 4 : 16) << traits.name;
  }
  EXPECT_EQ(next_pool, concrete_kind_count);
}

TEST(KindTraits, DefaultAttributeBytes) {
  using B = AttributeBytes;
  constexpr B base{0x00, 0x60, 0x04, 0x00, 0xD7, 0x03, 0x00};
  EXPECT_EQ(base_default_attributes, base);
  struct Case {
    Types kind;
    B bytes;
  };
  const Case cases[] = {
      {Types::Element, base},
      {Types::Namespace, base},
      {Types::NamespaceImport, base},
      {Types::OperatorExpression, base},                                  // operator 23, Plus
      {Types::ConnectorAsUsage, base},                                    // abstract: no constructor defaults
      {Types::PartUsage, {0x04, 0x60, 0x04, 0x00, 0xD7, 0x03, 0x00}},     // declared composite
      {Types::AttributeUsage, {0x04, 0x60, 0x04, 0x00, 0xD7, 0x03, 0x00}},
      {Types::LiteralInteger, {0x00, 0x60, 0x04, 0x00, 0xD7, 0x03, 0x30}},  // evaluable for good
      {Types::InvocationExpression, base},                                  // not evaluable until set
      {Types::ConstraintUsage, {0x04, 0x60, 0x04, 0x00, 0xD7, 0x03, 0x20}},  // not evaluable for good
      {Types::CollectExpression, {0x00, 0x60, 0x04, 0x00, 0xE5, 0x03, 0x00}},  // operator 37, Collect
      {Types::IndexExpression, {0x00, 0x60, 0x04, 0x00, 0xE3, 0x03, 0x00}},    // operator 35, Index
      {Types::NamespaceExpose, {0x00, 0x30, 0x04, 0x00, 0xD7, 0x03, 0x00}},    // import all, protected
      {Types::MembershipExpose, {0x00, 0x30, 0x04, 0x00, 0xD7, 0x03, 0x00}},
      {Types::FlowEnd, {0x00, 0x60, 0x04, 0x00, 0xD7, 0x03, 0x02}},          // implied end
      {Types::EnumerationDefinition, {0x00, 0x62, 0x04, 0x00, 0xD7, 0x03, 0x00}},  // variation
      {Types::FramedConcernMembership, {0x00, 0x60, 0x0C, 0x00, 0xD7, 0x03, 0x00}},  // requirement
  };
  for (const auto& c : cases) EXPECT_EQ(kind_traits(c.kind).default_attributes, c.bytes) << type_name(c.kind);

  EXPECT_EQ(attribute::visibility.get(kind_traits(Types::NamespaceExpose).default_attributes), 1);
  EXPECT_EQ(attribute::operator_.get(kind_traits(Types::SelectExpression).default_attributes), 38);
  EXPECT_EQ(attribute::declared_direction.get(base), 3);
  // Every concrete Usage kind starts declared composite, and nothing else does.
  for (const Types kind : KindSet::all())
    EXPECT_EQ(attribute::declared_composite.get(kind_traits(kind).default_attributes) == 1,
              ck::Usage.contains(kind) && is_concrete_kind(kind))
        << type_name(kind);

  B bytes = base;
  attribute::operator_.set(bytes, 0xFF);  // only the low six bits are kept
  EXPECT_EQ(bytes[4], 0xFF);
  attribute::operator_.set(bytes, 1);
  EXPECT_EQ(bytes[4], 0xC1);
}

TEST(KindTraits, PlaceholderRolesFollowTheClassSets) {
  struct Case {
    PlaceholderRole role;
    KindSet kinds;
  };
  const KindSet own_placeholder{Types::Metaclass, Types::ConjugatedPortDefinition};
  const KindSet namespaces{Types::Namespace, Types::Package, Types::LibraryPackage};
  const Case cases[] = {
      {PlaceholderRole::Membership, ck::Membership},
      {PlaceholderRole::Feature, ck::Feature},
      {PlaceholderRole::Type, KindSet{Types::Type}},
      {PlaceholderRole::Classifier, ck::Classifier - own_placeholder},
      {PlaceholderRole::Metaclass, KindSet{Types::Metaclass}},
      {PlaceholderRole::ConjugatedPortDefinition, KindSet{Types::ConjugatedPortDefinition}},
      {PlaceholderRole::Namespace, namespaces},
      {PlaceholderRole::Element, KindSet::all() - ck::Membership - ck::Type - namespaces},
  };
  for (const auto& c : cases) {
    KindSet actual;
    for (const Types kind : KindSet::all())
      if (kind_traits(kind).placeholder == c.role) actual.insert(kind);
    EXPECT_EQ(actual, c.kinds) << placeholder_element_name(c.role);
  }
  EXPECT_EQ(placeholder_kind(PlaceholderRole::Type), Types::Classifier);
  EXPECT_EQ(placeholder_kind(PlaceholderRole::Element), Types::Namespace);
  EXPECT_EQ(placeholder_element_name(PlaceholderRole::ConjugatedPortDefinition),
            "<placeholder ConjugatedPortDefinition>");
}

static_assert(dispatch_kind(Types::Feature, [](auto tag) { return decltype(tag)::value; }) == Types::Feature);
static_assert(!dispatch_concrete_kind(Types::Expose, [](auto) {}));

TEST(Dispatch, EveryKindReachesItsOwnBranch) {
  for (unsigned k = 0; k < kind_count; ++k) {
    const Types kind = kind_value(k);
    const Types seen = dispatch_kind(kind, [](auto tag) { return decltype(tag)::value; });
    EXPECT_EQ(seen, kind);
    // The branch's kind is a constant expression.
    const bool abstract = dispatch_kind(kind, [](auto tag) {
      constexpr bool value = kind_traits(tag).is_abstract;
      return value;
    });
    EXPECT_EQ(abstract, is_abstract_kind(kind));
  }
}

TEST(Dispatch, ConcreteDispatchSkipsAbstractKindsAndNonKinds) {
  unsigned calls = 0;
  for (unsigned v = 0; v < 256; ++v) {
    const Types kind = kind_value(v);
    Types seen = kind_value(255);
    const bool ran = dispatch_concrete_kind(kind, [&](auto tag) {
      static_assert(!kind_traits(tag).is_abstract);
      seen = tag;
      ++calls;
    });
    EXPECT_EQ(ran, is_concrete_kind(kind)) << v;
    EXPECT_EQ(seen, ran ? kind : kind_value(255)) << v;
  }
  EXPECT_EQ(calls, concrete_kind_count);
}

TEST(Dispatch, ANonKindIsAContractFailure) {
  EXPECT_EXIT((void)dispatch_kind(kind_value(175), [](auto) { return 0; }), ::testing::ExitedWithCode(1),
              "is_valid_kind\\(kind\\)");
}

}  // namespace
}  // namespace vorlan::sysml
