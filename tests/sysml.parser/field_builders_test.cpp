// The field builders: fields of a node, relationships with their targets,
// the target filter of every relationship kind, the "children" of every
// owner and the handlers built on them.
#include <map>
#include <string>
#include <vector>

#include "build_support.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/import.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::parser_test {
namespace {

constexpr std::array both{Language::kerml, Language::sysml};

TEST(FieldBuilders, TargetFilterOfEveryRelationshipKind) {
  const std::map<Types, std::vector<Types>> table{
      {Types::Relationship, {Types::Element}},
      {Types::Dependency, {Types::Element}},
      {Types::Membership, {Types::Element}},
      {Types::OwningMembership, {Types::Element}},
      {Types::Annotation, {Types::Element}},
      {Types::NamespaceImport, {Types::Namespace}},
      {Types::NamespaceExpose, {Types::Namespace}},
      {Types::MembershipImport, {Types::Membership}},
      {Types::MembershipExpose, {Types::Membership}},
      {Types::Expose, {Types::Namespace, Types::Membership}},
      {Types::Specialization, {Types::Type}},
      {Types::FeatureTyping, {Types::Type}},
      {Types::TypeFeaturing, {Types::Type}},
      {Types::Conjugation, {Types::Type}},
      {Types::Intersecting, {Types::Type}},
      {Types::Unioning, {Types::Type}},
      {Types::Disjoining, {Types::Type}},
      {Types::Differencing, {Types::Type}},
      {Types::Subclassification, {Types::Classifier}},
      {Types::FeatureMembership, {Types::Feature}},
      {Types::EndFeatureMembership, {Types::Feature}},
      {Types::ParameterMembership, {Types::Feature}},
      {Types::ReturnParameterMembership, {Types::Feature}},
      {Types::Subsetting, {Types::Feature}},
      {Types::Redefinition, {Types::Feature}},
      {Types::ReferenceSubsetting, {Types::Feature}},
      {Types::CrossSubsetting, {Types::Feature}},
      {Types::FeatureInverting, {Types::Feature}},
      {Types::FeatureChaining, {Types::Feature}},
      {Types::ElementFilterMembership, {Types::Expression}},
      {Types::FeatureValue, {Types::Expression}},
      {Types::ResultExpressionMembership, {Types::Expression}},
      {Types::VariantMembership, {Types::Usage}},
      {Types::PortConjugation, {Types::PortDefinition}},
      {Types::ConjugatedPortTyping, {Types::ConjugatedPortDefinition}},
      {Types::RequirementConstraintMembership, {Types::ConstraintUsage}},
      {Types::RequirementVerificationMembership, {Types::RequirementUsage}},
      {Types::ObjectiveMembership, {Types::RequirementUsage}},
      {Types::FramedConcernMembership, {Types::ConcernUsage}},
      {Types::SubjectMembership, {Types::ReferenceUsage}},
      {Types::ActorMembership, {Types::PartUsage}},
      {Types::StakeholderMembership, {Types::PartUsage}},
      {Types::ViewRenderingMembership, {Types::RenderingUsage}},
      {Types::StateSubactionMembership, {Types::ActionUsage}},
      {Types::TransitionFeatureMembership, {Types::ActionUsage, Types::Expression}},
  };
  std::size_t relationships = 0;
  for (const Types kind : class_kinds::Relationship) {
    ++relationships;
    const KindFilter filter = target_filter(kind);
    if (kind == Types::Import) {
      EXPECT_TRUE(filter.kinds.empty());
      EXPECT_TRUE(filter.mask.empty());
      continue;
    }
    const auto row = table.find(kind);
    ASSERT_NE(row, table.end()) << type_name(kind);
    EXPECT_EQ(std::vector<Types>(filter.kinds.begin(), filter.kinds.end()), row->second) << type_name(kind);
    KindSet mask;
    for (const Types target : row->second) mask |= class_kind_set(target);
    EXPECT_EQ(filter.mask, mask) << type_name(kind);
  }
  EXPECT_EQ(relationships, table.size() + 1);
  EXPECT_EQ(fmt::format("{}", target_filter(Types::TransitionFeatureMembership)), "[ActionUsage, Expression]");
  EXPECT_EQ(fmt::format("{:n}", target_filter(Types::TransitionFeatureMembership)), "ActionUsage, Expression");
  EXPECT_EQ(filters::namespace_body.mask.count(), 24U);
  EXPECT_EQ(filters::heritage.mask.count(), 10U);
  EXPECT_EQ(filters::type_relationships.mask.count(), 7U);
  EXPECT_EQ(filters::annotating.mask.count(), 6U);
}

TEST(FieldBuilders, KindFilterRefusesOtherFormatSpecifiers) {
  EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:s}"), filters::type)), fmt::format_error);
  EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:?}"), filters::type)), fmt::format_error);
}

TEST(FieldBuilders, FieldCarriedByAKeywordFallsBackToTheNamedChild) {
  for (const Language language : both) {
    const std::string text = language == Language::kerml ? "feature x = (1, 2);" : "attribute x = (1, 2);";
    with_builder(text, language, [&](ModelBuilder& builder, const CstNode& root) {
      const CstNode value = *find_node(root, "FeatureValue");
      ASSERT_FALSE(value.child_by_field_id(builder.language_tables().target)->is_named());
      const auto result =
          builder.build_field(value, builder.language_tables().target, filters::expression, builder_metadata::target);
      ASSERT_TRUE(result);
      EXPECT_EQ(result.element->type_id(), Types::OperatorExpression);
      EXPECT_FALSE(result.is_reference);
    });
  }
}

// A single-valued field whose node holds two named nodes would build the
// first and drop the second: reported at the second, never ignored (and a
// contract failure where contracts of debug builds stop it).
TEST(FieldBuilders, ASecondNodeInASingleValuedFieldIsReported) {
  for (const Language language : both) {
    const auto build_children_as_one = [language] {
      return with_builder("package P; package Q;", language, [&](ModelBuilder& builder, const CstNode& root) {
        const auto children = builder.language_tables().language().field_id_for_name("children");
        ASSERT_TRUE(children.has_value());
        const auto result = builder.build_field(root, *children, filters::element, builder_metadata::target);
        ASSERT_TRUE(result);  // the first node is still built
        EXPECT_EQ(result.element->type_id(), Types::OwningMembership);
      });
    };
#ifdef NDEBUG
    const Built built = build_children_as_one();
    ASSERT_EQ(built.messages(), std::vector<std::string>{"Namespace has more than one node in field 'children'"});
    EXPECT_EQ(code_text(built.diagnostics[0].code), "internal-error");
    EXPECT_EQ(built.diagnostics[0].segment.offset, std::string_view("package P; ").size());
#else
    EXPECT_EXIT(build_children_as_one(), ::testing::ExitedWithCode(1),
                "Namespace has more than one node in field 'children'");
#endif
  }
}

TEST(FieldBuilders, MissingMandatoryFieldIsReportedOrDefaulted) {
  for (const Language language : both) {
    const Built built = with_builder("alias X for A;", language, [&](ModelBuilder& builder, const CstNode& root) {
      const CstNode membership = *find_node(root, "Membership");
      EXPECT_FALSE(builder.build_field(membership, builder.language_tables().source, filters::element,
                                       builder_metadata::target));
      // A transition's missing action stands in as an empty ActionUsage.
      const auto fallback = builder.build_field(membership, builder.language_tables().source,
                                                target_filter(Types::TransitionFeatureMembership),
                                                builder_metadata::target, Types::ActionUsage);
      ASSERT_TRUE(fallback);
      EXPECT_EQ(fallback.element->type_id(), Types::ActionUsage);
    });
    EXPECT_EQ(built.messages(), std::vector<std::string>{"Membership is missing mandatory field 'source'"});
    EXPECT_EQ(code_text(built.diagnostics[0].code), "internal-error");
  }
}

TEST(FieldBuilders, ImportTargetIsAPlaceholderScopedByTheImport) {
  for (const Language language : both) {
    const Built built = build("import A::B::*;", language);
    const auto imports = built.elements(Types::NamespaceImport);
    ASSERT_EQ(imports.size(), 1U);
    const auto& import = static_cast<const Import&>(*imports[0]);
    ASSERT_NE(import.target(), nullptr);
    EXPECT_TRUE(is_placeholder(*import.target()));
    ASSERT_EQ(built.parse_result().references.size(), 1U);
    EXPECT_EQ(built.parse_result().references[0].scope, imports[0]);
    EXPECT_EQ(built.parse_result().references[0].metadata, builder_metadata::target);
  }
}

TEST(FieldBuilders, HeritageAndTypeRelationshipsGoIntoTheirLists) {
  const Built built = build("class C :> A, B unions U disjoint from D;", Language::kerml);
  const auto& type = static_cast<const Type&>(*built.first(Types::Class));
  EXPECT_EQ(type.heritage_list().size(), 2U);
  EXPECT_EQ(type.type_relationships_list().size(), 2U);
  for (const ReferenceRecord& r : built.parse_result().references) {
    EXPECT_TRUE(class_kinds::Relationship.contains(static_cast<Types>(r.scope_kind)));
  }
  const Built sysml = build("part def C :> A, B;", Language::sysml);
  EXPECT_EQ(static_cast<const Type&>(*sysml.first(Types::PartDefinition)).heritage_list().size(), 2U);
}

TEST(FieldBuilders, WrongKindsInListsAreTypeErrors) {
  for (const Language language : both) {
    const std::string text = language == Language::kerml ? "specialization S subtype A specializes B; classifier C;"
                                                         : "part def C :> A;";
    const Built built = with_builder(text, language, [&](ModelBuilder& builder, const CstNode& root) {
      Element& ns = builder.typed_document_ref().create_element(Types::Namespace);
      const CstNode specialization =
          *find_node(root, language == Language::kerml ? "Specialization" : "Subclassification");
      EXPECT_EQ(builder.build_children(ns, specialization), nullptr);
      Element& comment = builder.typed_document_ref().create_element(Types::Comment);
      EXPECT_EQ(builder.build_children(comment, specialization), nullptr);
      // A subclassification's target must be a classifier.
      Element& type = builder.typed_document_ref().create_element(Types::Classifier);
      const CstNode name = *find_node(root, "NAME");
      const std::uint8_t feature = static_cast<std::uint8_t>(Types::Feature);
      EXPECT_FALSE(builder.check_kind(name, feature, target_filter(Types::Subclassification)));
      static_cast<void>(type);
    });
    const std::string found = language == Language::kerml ? "Specialization" : "Subclassification";
    EXPECT_EQ(built.messages(),
              (std::vector<std::string>{
                  "Invalid type '" + found + "', expected one of [MembershipImport, NamespaceImport, Membership]",
                  "I don't know how to parse field 'children' for `Comment`",
                  "Invalid type 'Feature', expected one of [Classifier]"}));
  }
}

TEST(FieldBuilders, UnhandledFieldsAreReportedWithOwnerKind) {
  for (const Language language : both) {
    const Built built = with_builder("package P;", language, [&](ModelBuilder& builder, const CstNode& root) {
      Element& package = builder.typed_document_ref().create_element(Types::Package);
      ModelBuilder::BuildResult out;
      const auto heritage = builder.language_tables().language().field_id_for_name("heritage");
      builder.dispatch_field(out, package, *find_node(root, "NAME"), heritage);
      EXPECT_EQ(out.element, nullptr);
    });
    EXPECT_EQ(built.messages(), std::vector<std::string>{"I don't know how to parse field 'heritage' for `Package`"});
  }
}

TEST(FieldBuilders, RelationshipsWithContentAreQueuedOthersAreNot) {
  // The import with a visibility is walked again (3 or more nodes); the
  // alias's membership only for its own name.
  for (const Language language : both) {
    const Built built = build("private import A::*; alias X for Y;", language);
    const auto* import = static_cast<const Import*>(built.first(Types::NamespaceImport));
    ASSERT_NE(import, nullptr);
    EXPECT_TRUE(cst_node(*import).has_value());  // mapped by its own item
    EXPECT_EQ(import->visibility(), VisibilityKind::Private);  // set by that walk
    EXPECT_TRUE(built.diagnostics.empty());
  }
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
