// The class tree: type tests and casts by kind set, conversions to mixins,
// node handles over model classes, and the kind derivations with the end
// facts of relationship kinds.

#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "model_support.hpp"
#include "sysml.model/class_info.hpp"
#include "sysml.model/node_ref.hpp"
#include "sysml.model/runtime_util.hpp"

namespace vorlan::sysml {
namespace {

using testing::concrete_kinds;
using testing::empty_document;

// Class derivation is not metamodel derivation.
static_assert(std::is_base_of_v<ConnectorAsUsage, ConnectionUsage> && !std::is_base_of_v<PartUsage, ConnectionUsage>);
static_assert(std::is_base_of_v<PartUsageMixin, ConnectionUsage> && std::is_base_of_v<OccurrenceUsageMixin, ConnectionUsage>);
static_assert(std::is_base_of_v<MembershipImport, MembershipExpose> && !std::is_base_of_v<Expose, MembershipExpose>);
static_assert(std::is_base_of_v<NamespaceImport, NamespaceExpose> && !std::is_base_of_v<Expose, NamespaceExpose>);
static_assert(std::is_base_of_v<detail::TypeRelationship, Subsetting>);
static_assert(std::is_base_of_v<detail::DeclarationRelationship, FeatureChaining>);
static_assert(!std::is_base_of_v<detail::TypeRelationship, FeatureChaining>);
// Classes that add only mixins add no state.
static_assert(sizeof(Step) == sizeof(Feature) && sizeof(OccurrenceUsage) == sizeof(Usage));
static_assert(sizeof(Package) == sizeof(Namespace) && sizeof(LibraryPackage) == sizeof(Namespace));
// Elements are never allocated one by one.
template <typename T>
concept HeapAllocatable = requires { new T(std::declval<GeneratedDocument&>(), Types::Feature); };
static_assert(!HeapAllocatable<Feature>);

// Handles over several classes point to their common class.
static_assert(std::is_same_v<NodeRef<Step, ActionUsage, FlowUsage>::value_type, Feature>);
static_assert(std::is_same_v<NodeRef<PartUsage, ItemUsage>::value_type, ItemUsage>);
static_assert(std::is_same_v<NodeRef<const Comment, TextualRepresentation>::value_type, const AnnotatingElement>);
static_assert(std::is_same_v<NodeRef<StepMixin>::value_type, Element>);
static_assert(std::is_same_v<NodeRef<Feature>::value_type, Feature>);
static_assert(kind_set_of_v<Step, ActionUsage, FlowUsage>.count() == 48);

TEST(Classes, TypeTestsFollowTheClassKindSets) {
  auto document = empty_document();
  for (const Types kind : concrete_kinds()) {
    Element& element = document->create_element(kind);
    EXPECT_TRUE(element.is<Element>());
    EXPECT_EQ(element.is<Feature>(), class_kinds::Feature.contains(kind)) << type_name(kind);
    EXPECT_EQ(element.is<StepMixin>(), class_kinds::StepMixin.contains(kind)) << type_name(kind);
    EXPECT_EQ(element.is<detail::TypeRelationship>(), class_kinds::TypeRelationship.contains(kind));
    EXPECT_EQ(element.is_any<Relationship>(), class_kinds::Relationship.contains(kind));
    EXPECT_EQ(element.cast<Element>().get(), &element);
  }
  Element& binding = document->create_element(Types::BindingConnectorAsUsage);
  EXPECT_TRUE(binding.is<Feature>() && binding.is<ConnectorMixin>() && !binding.is<BindingConnector>());
  EXPECT_FALSE(document->create_element(Types::Type).is<Feature>());
  Element& expose = document->create_element(Types::MembershipExpose);
  EXPECT_TRUE(expose.is<MembershipImport>() && expose.is<Import>() && !expose.is<Expose>());
  EXPECT_TRUE(kind_sets::expose.contains(expose.type_id()));
}

TEST(Classes, CastsGiveTheSameElementAsItsClass) {
  auto document = empty_document();
  Element& usage = document->create_element(Types::ConnectionUsage);
  NodeRef<ConnectionUsage> connection = usage.cast<ConnectionUsage>();
  EXPECT_EQ(static_cast<Element*>(connection.get()), &usage);
  NodeRef<Usage, Connector> either = usage.cast_any<Connector, Usage>();
  EXPECT_EQ(static_cast<Element*>(either.get()), &usage);
  const Element& constant = usage;
  NodeRef<const Feature> feature = constant.cast<Feature>();
  EXPECT_EQ(static_cast<const Element*>(feature.get()), &usage);
  NodeRef<ConnectorMixin> part = usage.cast<ConnectorMixin>();
  EXPECT_EQ(part.get(), &usage);
}

TEST(Classes, FailedCastsNameBothKinds) {
  auto document = empty_document();
  Element& comment = document->create_element(Types::Comment);
  Element& literal = document->create_element(Types::LiteralInteger);
  EXPECT_EXIT((void)comment.cast<Relationship>(), ::testing::ExitedWithCode(1),
              "Postcondition failed: is<T>\\(\\): Cannot cast Comment to Relationship");
  const auto cast_any = [&] { (void)literal.cast_any<OperatorExpression, FeatureReferenceExpression>(); };
  EXPECT_EXIT(cast_any(), ::testing::ExitedWithCode(1),
              "is_any<T...>\\(\\): Cannot cast LiteralInteger to any of OperatorExpression, FeatureReferenceExpression");
  EXPECT_EXIT((void)comment.cast<StepMixin>(), ::testing::ExitedWithCode(1), "Cannot cast Comment to StepMixin");
}

TEST(Classes, MixinPartsOfEveryKindConvertBothWays) {
  auto document = empty_document();
  int conversions = 0;
  for (const Types kind : concrete_kinds()) {
    Element& element = document->create_element(kind);
    const MixinMask mixins = kind_traits(kind).mixins;
    const auto check = [&]<typename M>(std::type_identity<M>) {
      M* part = mixin_cast<M>(element);
      const bool has = ((mixins >> std::to_underlying(ClassTraits<M>::mixin)) & 1u) != 0;
      EXPECT_EQ(part != nullptr, has) << type_name(kind) << " " << class_name_v<M>;
      EXPECT_EQ(element.is<M>(), has);
      const auto offset = mixin_offset(kind, ClassTraits<M>::mixin);
      EXPECT_EQ(offset.has_value(), has);
      if (part != nullptr) {
        EXPECT_EQ(&element_of(*part, kind), &element);
        EXPECT_EQ(reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(&element), *offset);
        ++conversions;
      }
    };
    check(std::type_identity<StepMixin>{});
    check(std::type_identity<ResultExpressionMixin>{});
    check(std::type_identity<OccurrenceUsageMixin>{});
    check(std::type_identity<AnnotatingElementMixin>{});
    check(std::type_identity<ParticipantsMixin>{});
    check(std::type_identity<ConnectorMixin>{});
  }
  EXPECT_EQ(conversions, static_cast<int>((class_kinds::StepMixin & kind_sets::concrete).count() +
                                          (class_kinds::ResultExpressionMixin & kind_sets::concrete).count() +
                                          (class_kinds::OccurrenceUsageMixin & kind_sets::concrete).count() +
                                          (class_kinds::AnnotatingElementMixin & kind_sets::concrete).count() +
                                          (class_kinds::ParticipantsMixin & kind_sets::concrete).count() +
                                          (class_kinds::ConnectorMixin & kind_sets::concrete).count()));
  Element& feature = document->create_element(Types::Feature);
  EXPECT_EQ(mixin_cast<StepMixin>(feature), nullptr);
  StepMixin* step = mixin_cast<StepMixin>(document->create_element(Types::Step));
  EXPECT_EXIT((void)element_of(*step, Types::Feature), ::testing::ExitedWithCode(1), "The kind has no StepMixin");
}

TEST(Classes, TypedRefsKeepTheKindAndCastByIt) {
  auto document = empty_document();
  Element& usage = document->create_element(Types::PartUsage);
  TypedRef<Feature> ref(usage.cast<Feature>());
  EXPECT_EQ(ref.type_id(), Types::PartUsage);
  TypedRef<Usage> narrowed = ref.cast<Usage>();
  EXPECT_EQ(static_cast<Element*>(narrowed.get()), &usage);
  EXPECT_EXIT((void)ref.cast<Relationship>(), ::testing::ExitedWithCode(1),
              "valid_subtypes.has\\(kind_\\): Invalid cast from PartUsage!");
  EXPECT_TRUE(TypedRef<Feature>::valid_subtypes.has(Types::PartUsage));
  EXPECT_FALSE(TypedRef<Feature>::valid_subtypes.has(Types::Type));
}

TEST(Classes, OptionalHandlesFailOrThrowWhenEmpty) {
  OptionalNodeRef<Feature> none;
  EXPECT_THROW((void)none.value_or_throw(), ExceptionWithSource<BadOptionalAccess>);
  EXPECT_EXIT((void)none.value(), ::testing::ExitedWithCode(1), "self\\(\\).has_value\\(\\)");
  EXPECT_EXIT((void)NodeRef<Feature>::unchecked_from(none), ::testing::ExitedWithCode(1), "node.has_value\\(\\)");
}

TEST(Classes, ResultTypingsTagTheLowAddressBits) {
  auto document = empty_document();
  Element& type = document->create_element(Types::Classifier);
  ResultTyping<Type> plain = ResultTyping<Type>::make(&static_cast<Type&>(type));
  EXPECT_EQ(plain.tag(), 0u);
  EXPECT_EQ(static_cast<Element*>(plain.get().get_ptr()), &type);
  ResultTyping<Type> tagged = ResultTyping<Type>::make(&static_cast<Type&>(type), 1);
  const auto [address, tag] = tagged.split();
  EXPECT_EQ(static_cast<Element*>(address.get_ptr()), &type);
  EXPECT_EQ(tag, 1u);
  EXPECT_TRUE(tagged.has_value());
  const ResultTyping<Type> only_tag = ResultTyping<Type>::from_raw(1);
  EXPECT_FALSE(only_tag.has_value());
  EXPECT_FALSE(ResultTyping<Type>().has_value());
  EXPECT_EXIT((void)*only_tag, ::testing::ExitedWithCode(1), "self\\(\\).get\\(\\).has_value\\(\\)");
}

TEST(KindDerivation, ClassAndMetamodelRelationsDiffer) {
  EXPECT_FALSE(is_subtype_kind(Types::ConnectionUsage, Types::PartUsage));
  EXPECT_TRUE(is_metamodel_subtype_kind(Types::ConnectionUsage, Types::PartUsage));
  EXPECT_TRUE(is_subtype_kind(Types::ConnectionUsage, Types::ConnectorAsUsage));
  EXPECT_TRUE(is_metamodel_subtype_kind(Types::ConnectionUsage, Types::ConnectorAsUsage));
  EXPECT_FALSE(is_subtype_kind(Types::MembershipExpose, Types::Expose));
  EXPECT_TRUE(is_metamodel_subtype_kind(Types::MembershipExpose, Types::Expose));
  int differing = 0;
  for (unsigned b = 0; b < kind_count; ++b) {
    const auto base = static_cast<Types>(b);
    EXPECT_TRUE(is_subtype_kind(base, base) && is_metamodel_subtype_kind(base, base));
    EXPECT_TRUE(is_subtype_kind(base, Types::Element) && is_metamodel_subtype_kind(base, Types::Element));
    EXPECT_FALSE(is_subtype_kind(static_cast<Types>(200), base));
    if (class_kind_set(base) != metamodel_kind_set(base)) ++differing;
    // The metamodel relation contains the class relation.
    EXPECT_TRUE(class_kind_set(base).is_subset_of(metamodel_kind_set(base)));
  }
  EXPECT_EQ(differing, 30);
  EXPECT_EQ(metamodel_kind_set(Types::Expression).count(), 33u);
  EXPECT_EQ(metamodel_kind_set(Types::Relationship).count(), 66u);
  EXPECT_EXIT((void)is_subtype_kind(Types::Feature, static_cast<Types>(180)), ::testing::ExitedWithCode(1),
              "Kind value out of range");
  auto document = empty_document();
  EXPECT_TRUE(is_subtype_kind(document->create_element(Types::InterfaceUsage), Types::ConnectionUsage));
}

TEST(KindDerivation, RelationshipEnds) {
  int relationships = 0;
  KindSet chaining;
  for (unsigned k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    const auto& info = relationship_type_info(kind);
    if (class_kinds::Relationship.contains(kind)) {
      ++relationships;
    } else {
      EXPECT_TRUE(info.sources.empty() && info.targets.empty() && info.source_mask.empty() && !info.chaining_allowed);
    }
    if (is_chaining_allowed(kind)) chaining.insert(kind);
  }
  EXPECT_EQ(relationships, 46);
  EXPECT_EQ(chaining, (KindSet{Types::Specialization, Types::Subsetting, Types::Redefinition, Types::FeatureInverting,
                               Types::ReferenceSubsetting, Types::Conjugation, Types::Intersecting, Types::Unioning,
                               Types::Disjoining, Types::Differencing, Types::CrossSubsetting}));
  EXPECT_TRUE(relationship_target_types(Types::Import).empty());
  for (unsigned k = 0; k < kind_count; ++k)
    EXPECT_FALSE(is_valid_relationship_target(Types::Import, static_cast<Types>(k)));
  EXPECT_EQ(relationship_target_mask(Types::Expose).count(), 144u);
  EXPECT_EQ(relationship_target_mask(Types::ActorMembership),
            (KindSet{Types::PartUsage, Types::ViewUsage, Types::RenderingUsage}));
  EXPECT_TRUE(is_valid_relationship_target(Types::PortConjugation, Types::ConjugatedPortDefinition));
  EXPECT_FALSE(is_valid_relationship_target(Types::ConjugatedPortTyping, Types::PortDefinition));
  const auto targets = relationship_target_types(Types::TransitionFeatureMembership);
  EXPECT_EQ(std::vector<Types>(targets.begin(), targets.end()), (std::vector<Types>{Types::ActionUsage, Types::Expression}));
  const auto sources = relationship_source_types(Types::ActorMembership);
  EXPECT_EQ(sources.front(), Types::RequirementUsage);
  EXPECT_EQ(sources.size(), 4u);
  assert_relationship_target_type(Types::FeatureTyping, Types::Classifier);  // valid: returns
  EXPECT_EXIT(assert_relationship_target_type(Types::FeatureTyping, Types::Package), ::testing::ExitedWithCode(1),
              "Postcondition failed: is_valid_relationship_target\\(relationship, target\\): "
              "Invalid target type Package for relationship FeatureTyping, expected one of \\[Type\\]\\.");
  EXPECT_EXIT(assert_relationship_source_type(Types::TransitionFeatureMembership, Types::Feature),
              ::testing::ExitedWithCode(1),
              "Invalid source type Feature for relationship TransitionFeatureMembership, expected one of "
              "\\[TransitionUsage\\]\\.");
  EXPECT_EXIT(assert_relationship_target_type(Types::TransitionFeatureMembership, Types::Feature),
              ::testing::ExitedWithCode(1), "expected one of \\[ActionUsage, Expression\\]\\.");
  EXPECT_EXIT((void)relationship_type_info(static_cast<Types>(175)), ::testing::ExitedWithCode(1),
              "Index 175 is out of bounds for size 175");
}

}  // namespace
}  // namespace vorlan::sysml
