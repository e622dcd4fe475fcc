// The model builder's framework: its language tables, the per-item step,
// parentless nodes and their synthetic owners, references and the kind
// checks, in both languages.
#include <set>
#include <string>
#include <vector>

#include "build_support.hpp"
#include "tests/basic_parser/grammar_fixture.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/annotating_element.hpp"
#include "sysml.model/types/annotation.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::parser_test {
namespace {

using Names = std::set<std::string, std::less<>>;

const Names shared_element_types = {
    "Dependency", "Membership", "OwningMembership", "Namespace", "Comment", "Documentation", "Annotation",
    "TextualRepresentation", "NamespaceImport", "MembershipImport", "Subclassification", "FeatureMembership",
    "Feature", "Subsetting", "Redefinition", "FeatureTyping", "FeatureChaining", "ReferenceSubsetting",
    "EndFeatureMembership", "Package", "LibraryPackage", "Expression", "ElementFilterMembership", "LiteralString",
    "LiteralRational", "FeatureReferenceExpression", "LiteralInteger", "InvocationExpression",
    "ConstructorExpression", "OperatorExpression", "SelectExpression", "CollectExpression", "LiteralBoolean",
    "NullExpression", "LiteralInfinity", "FeatureChainExpression", "MetadataAccessExpression", "ParameterMembership",
    "FeatureValue", "ResultExpressionMembership", "ReturnParameterMembership", "FlowEnd", "PayloadFeature",
    "MultiplicityRange", "IndexExpression", "CrossSubsetting"};
const Names kerml_element_types = {
    "Specialization", "Type", "TypeFeaturing", "FeatureInverting", "Conjugation", "Multiplicity", "Intersecting",
    "Unioning", "Disjoining", "Differencing", "Classifier", "Class", "Structure", "DataType", "Step", "Behavior",
    "Function", "MetadataFeature", "Metaclass", "Association", "AssociationStructure", "BooleanExpression",
    "Predicate", "Invariant", "Connector", "Flow", "Interaction", "Succession", "SuccessionFlow", "BindingConnector"};
const Names sysml_element_types = {
    "Usage", "OccurrenceUsage", "ItemUsage", "PartUsage", "ConnectionUsage", "InterfaceUsage", "VariantMembership",
    "Definition", "ReferenceUsage", "AttributeUsage", "EnumerationUsage", "AttributeDefinition",
    "EnumerationDefinition", "OccurrenceDefinition", "ItemDefinition", "PartDefinition", "PortUsage",
    "PortDefinition", "ActionUsage", "FlowUsage", "AllocationUsage", "ConnectionDefinition", "AllocationDefinition",
    "StateUsage", "TransitionUsage", "AcceptActionUsage", "CalculationUsage", "ConstraintUsage", "RequirementUsage",
    "ConstraintDefinition", "RequirementDefinition", "ConcernUsage", "ConcernDefinition", "CaseUsage",
    "ActionDefinition", "CalculationDefinition", "CaseDefinition", "AnalysisCaseUsage", "AnalysisCaseDefinition",
    "VerificationCaseUsage", "VerificationCaseDefinition", "UseCaseUsage", "UseCaseDefinition", "ViewUsage",
    "ViewDefinition", "ViewpointUsage", "ViewpointDefinition", "RenderingUsage", "RenderingDefinition",
    "MetadataUsage", "InterfaceDefinition", "EventOccurrenceUsage", "MetadataDefinition", "BindingConnectorAsUsage",
    "SuccessionFlowUsage", "SuccessionAsUsage", "FlowDefinition", "RequirementConstraintMembership",
    "RequirementVerificationMembership", "FramedConcernMembership", "SubjectMembership", "ActorMembership",
    "StakeholderMembership", "AssertConstraintUsage", "SatisfyRequirementUsage", "JoinNode", "ForkNode", "MergeNode",
    "ForLoopActionUsage", "TriggerInvocationExpression", "AssignmentActionUsage", "IfActionUsage", "SendActionUsage",
    "PerformActionUsage", "DecisionNode", "WhileLoopActionUsage", "MembershipExpose", "NamespaceExpose",
    "ViewRenderingMembership", "ConjugatedPortTyping", "ObjectiveMembership", "StateDefinition",
    "StateSubactionMembership", "ExhibitStateUsage", "TransitionFeatureMembership", "IncludeUseCaseUsage",
    "TerminateActionUsage"};

struct LanguageCase {
  Language language;
  std::size_t builder_fields;
  std::size_t element_types;
};

const std::vector<LanguageCase>& language_cases() {
  static const std::vector<LanguageCase> cases{{Language::kerml, 43, 76}, {Language::sysml, 65, 133}};
  return cases;
}

// The reference node types of a grammar with the kinds of their stems, as
// the grammar tests pin them.
std::vector<std::pair<std::string, std::string>> reference_types(Language language) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& grammar : basic_parser_test::grammar_cases()) {
    if (grammar.name != language_label(language)) continue;
    for (const auto& [type, stem] : grammar.references) out.emplace_back(type, stem);
  }
  return out;
}

const ModelBuilder::LanguageTables& tables_of(Language language) {
  return ModelBuilder::tables_for(language == Language::kerml);
}

TEST(ModelBuilder, EveryBuilderFieldIsAGrammarField) {
  for (const LanguageCase& c : language_cases()) {
    const auto& tables = tables_of(c.language);
    EXPECT_EQ(tables.fields_in_order.size(), c.builder_fields) << language_label(c.language);
    for (const BuilderField field : tables.fields_in_order) {
      const auto id = tables.language().field_id_for_name(builder_field_name(field));
      ASSERT_TRUE(id.has_value()) << builder_field_name(field) << " in " << language_label(c.language);
      EXPECT_EQ(tables.builder_field(*id), field);
    }
  }
}

TEST(ModelBuilder, OnlyIsGlobalAndSegmentHaveNoBuilderField) {
  for (const LanguageCase& c : language_cases()) {
    const auto& tables = tables_of(c.language);
    Names without;
    for (std::uint32_t id = 1; id <= tables.language().field_count(); ++id) {
      const tree_sitter::FieldId field(static_cast<std::uint16_t>(id));
      if (!tables.builder_field(field)) without.emplace(*tables.language().field_name_for_id(field));
    }
    EXPECT_EQ(without, (Names{"is_global", "segment"})) << language_label(c.language);
  }
}

TEST(ModelBuilder, NodeTypeMapHoldsTheElementAndReferenceNodeTypes) {
  for (const LanguageCase& c : language_cases()) {
    const auto& tables = tables_of(c.language);
    Names elements;
    std::vector<std::pair<std::string, std::string>> references;
    for (const auto& [symbol, type] : tables.symbol_types()) {
      const std::string name(*tables.language().symbol_name(symbol));
      const Types kind = static_cast<Types>(type.index);
      if (type.has_affix) {
        references.emplace_back(name, std::string(type_name(kind)));
        continue;
      }
      EXPECT_EQ(name, type_name(kind));
      EXPECT_FALSE(is_abstract_kind(kind)) << name;
      EXPECT_NE(kind, Types::ConjugatedPortDefinition);
      EXPECT_NE(kind, Types::PortConjugation);
      elements.insert(name);
    }
    Names expected = shared_element_types;
    const Names& own = c.language == Language::kerml ? kerml_element_types : sysml_element_types;
    expected.insert(own.begin(), own.end());
    EXPECT_EQ(elements.size(), c.element_types) << language_label(c.language);
    EXPECT_EQ(elements, expected) << language_label(c.language);
    std::ranges::sort(references);
    auto expected_references = reference_types(c.language);
    EXPECT_EQ(expected_references.size(), c.language == Language::kerml ? 7U : 8U);
    std::ranges::sort(expected_references);
    EXPECT_EQ(references, expected_references) << language_label(c.language);
  }
}

TEST(ModelBuilder, TablesAreBuiltOncePerLanguage) {
  EXPECT_EQ(&ModelBuilder::sysml_tables(), &ModelBuilder::tables_for(false));
  EXPECT_EQ(&ModelBuilder::kerml_tables(), &ModelBuilder::tables_for(true));
  ModelBuilder a(false);
  ModelBuilder b(false);
  EXPECT_EQ(&a.language_tables(), &b.language_tables());
  EXPECT_EQ(&a.tables(), static_cast<const BasicLanguageTables*>(&ModelBuilder::sysml_tables()));
  EXPECT_NE(ModelBuilder::sysml_tables().open_paren.value(), 0);
  EXPECT_NE(ModelBuilder::kerml_tables().comma.value(), 0);
}

constexpr std::array both{Language::kerml, Language::sysml};

TEST(ModelBuilder, BuildsNamesAndBodiesOfAPackage) {
  for (const Language language : both) {
    const std::string text = language == Language::kerml ? "package 'P\\'1' { class <s> C; feature f; }"
                                                         : "package 'P\\'1' { part def <s> C; part f; }";
    const Built built = build(text, language);
    const auto* package = built.first(Types::Package);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->declared_name(), StringID("P'1"));
    const Element& root = *built.document->root_if_any();
    ASSERT_EQ(static_cast<const Namespace&>(root).children_list().size(), 1U);
    EXPECT_EQ(static_cast<const Namespace*>(package)->children_list().size(), 2U);
    const Types definition = language == Language::kerml ? Types::Class : Types::PartDefinition;
    ASSERT_NE(built.first(definition), nullptr);
    EXPECT_EQ(built.first(definition)->declared_short_name(), StringID("s"));
    EXPECT_EQ(built.first(definition)->declared_name(), StringID("C"));
    EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
  }
}

TEST(ModelBuilder, ParentlessPartUsageBuildsWithoutOwner) {
  // The element node of each language's part: a parentless item has no
  // owner and no node mapping, but its name and members still build.
  for (const Language language : both) {
    const bool kerml = language == Language::kerml;
    const std::string text = kerml ? "feature p { feature q; }" : "part p { part q; }";
    const Types kind = kerml ? Types::Feature : Types::PartUsage;
    const Built built = build_parentless(text, language, type_name(kind));
    const auto parts = built.elements(kind);
    ASSERT_EQ(parts.size(), 2U) << language_label(language);
    Element* p = parts[0]->declared_name() == StringID("p") ? parts[0] : parts[1];
    EXPECT_EQ(p->parent_element(), nullptr);
    EXPECT_FALSE(cst_node(*p).has_value());
    EXPECT_EQ(static_cast<const Namespace*>(p)->children_list().size(), 1U);
  }
}

TEST(ModelBuilder, ParentlessSpecializationGetsASyntheticType) {
  for (const Language language : both) {
    const bool kerml = language == Language::kerml;
    const std::string text = kerml ? "specialization S subtype A specializes B;" : "part p :> q;";
    const std::string_view type = kerml ? "Specialization" : "Subsetting";
    const Types kind = kerml ? Types::Specialization : Types::Subsetting;
    std::optional<CstNode> parent_node;
    const Built built = build_parentless(text, language, type, 0, [&](ModelBuilder& builder, const CstNode& node) {
      parent_node = node.parent();
      builder.push_pending(nullptr, node, std::nullopt);
    });
    const auto types = built.elements(Types::Type);
    ASSERT_EQ(types.size(), 1U) << language_label(language);
    const auto& owner = static_cast<const Type&>(*types[0]);
    ASSERT_EQ(owner.heritage_list().size(), 1U);
    EXPECT_EQ(owner.heritage_list()[0].relationship->type_id(), kind);
    ASSERT_TRUE(parent_node.has_value());
    const auto mapped = built.parse_result().find(parent_node->id());
    ASSERT_TRUE(mapped.has_value());
    EXPECT_EQ(mapped->node(), types[0]);
  }
}

TEST(ModelBuilder, ParentlessDependencyFailsTheTypeRelationshipFilter) {
  for (const Language language : both) {
    const Built built = build_parentless("dependency A to B;", language, "Dependency");
    EXPECT_EQ(built.count(Types::Dependency), 0U);
    EXPECT_TRUE(built.has_message(
        "Invalid type 'Dependency', expected one of [TypeFeaturing, FeatureInverting, FeatureChaining, "
        "Intersecting, Unioning, Disjoining, Differencing]"))
        << language_label(language);
  }
}

TEST(ModelBuilder, ParentlessAnnotationWithTargetGoesIntoACommentsAboutList) {
  // "#M ]" leaves the prefix annotation inside an ERROR node.
  for (const Language language : both) {
    const Built built = build("#M ]", language);
    const auto comments = built.elements(Types::Comment);
    ASSERT_EQ(comments.size(), 1U) << language_label(language);
    const auto& comment = static_cast<const Comment&>(*comments[0]);
    ASSERT_EQ(static_cast<const AnnotatingElementMixin&>(static_cast<const AnnotatingElement&>(comment))
                  .about_list()
                  .size(),
              1U);
    EXPECT_EQ(built.count(Types::Annotation), 1U);
  }
}

TEST(ModelBuilder, ParentlessAnnotationWithoutTargetGoesIntoAMembership) {
  for (const Language language : both) {
    const Built built = build_parentless("dependency A to B { comment /* c */ }", language, "Annotation");
    const auto memberships = built.elements(Types::Membership);
    ASSERT_EQ(memberships.size(), 1U) << language_label(language);
    const auto& membership = static_cast<const Membership&>(*memberships[0]);
    ASSERT_EQ(membership.children_list().size(), 1U);
    const auto annotations = built.elements(Types::Annotation);
    ASSERT_EQ(annotations.size(), 1U);
    EXPECT_EQ(annotations[0]->parent_element(), memberships[0]);
    EXPECT_EQ(static_cast<const Annotation*>(annotations[0])->owned_annotating_element(), built.first(Types::Comment));
  }
}

TEST(ModelBuilder, ReferencesInsideErrorNodesAreMarked) {
  for (const Language language : both) {
    const Built built = build("alias X for A::B ]", language);
    const auto& references = built.parse_result().references;
    ASSERT_EQ(references.size(), 1U) << language_label(language);
    EXPECT_EQ(references[0].flag, 1);
    EXPECT_EQ(references[0].scope, built.document->root_if_any());
    EXPECT_EQ(references[0].end_segment - references[0].first_segment, 2U);
    EXPECT_EQ(references[0].kind, static_cast<std::uint8_t>(Types::Element));
    const auto& segments = built.parse_result().segments;
    EXPECT_EQ(segments[references[0].first_segment].name, StringID("A"));
  }
}

TEST(ModelBuilder, ReferenceWithoutBuiltEnclosingNodeKeepsThePlaceholderScope) {
  for (const Language language : both) {
    const Built built = build_parentless("alias X for A::B;", language, "ElementReference");
    const auto& references = built.parse_result().references;
    ASSERT_EQ(references.size(), 1U);
    ASSERT_NE(references[0].scope, nullptr);
    EXPECT_TRUE(is_placeholder(static_cast<const Element&>(*references[0].scope)));
    EXPECT_TRUE(placeholder_document_is_pristine());
  }
}

TEST(ModelBuilder, ChildrenWithoutBuilderFieldAreOrphans) {
  // "is_global" and "segment" are no builder fields: handed to an element,
  // each child is an orphan, as a child without field is, and the walk goes
  // on.
  for (const Language language : both) {
    const bool kerml = language == Language::kerml;
    const std::string text = kerml ? "feature p : $::A;" : "part p : $::A;";
    Built built = build_parentless(text, language, "TypeReference", 0, [&](ModelBuilder& builder, const CstNode& node) {
      Element& element = builder.typed_document_ref().create_element(Types::Namespace);
      builder.push_pending(nullptr, node, std::nullopt, &element);
      ModelBuilder::BuildResult out{&element, true};
      builder.dispatch_field(out, element, *find_node(node, "NAME"), std::nullopt);
      EXPECT_EQ(out.element, nullptr);
    });
    const std::string label = kerml ? "KerML" : "SysML";
    EXPECT_EQ(built.messages(), (std::vector<std::string>{"Orphan " + label + " node without a field: NAME",
                                                          "Orphan " + label + " node without a field: $",
                                                          "Orphan " + label + " node without a field: NAME"}))
        << label;
    for (const Diagnostic& d : built.diagnostics) EXPECT_EQ(code_text(d.code), "internal-error");
  }
}

TEST(ModelBuilder, UnknownAndMismatchedKindsAreDiagnostics) {
  const Built built = with_builder("part p : A;", Language::sysml, [](ModelBuilder& builder, const CstNode& root) {
    const CstNode part = *find_node(root, "PartUsage");
    const CstNode reference = *find_node(root, "TypeReference");
    const CstNode name = *find_node(root, "NAME");
    EXPECT_TRUE(builder.check_kind(part, static_cast<std::uint8_t>(Types::PartUsage), filters::feature));
    EXPECT_FALSE(builder.check_kind(part, static_cast<std::uint8_t>(Types::PartUsage), filters::classifier));
    EXPECT_FALSE(builder.check_kind(part, 255, filters::classifier));
    EXPECT_TRUE(builder.expect_kind(part, Types::PartUsage));
    EXPECT_FALSE(builder.expect_kind(reference, Types::Type));
    EXPECT_FALSE(builder.expect_kind(name, Types::Type));
    EXPECT_FALSE(builder.lookup_node_type(name, false).has_value());
    EXPECT_FALSE(builder.lookup_node_type(name, true).has_value());
  });
  EXPECT_EQ(built.messages(), (std::vector<std::string>{"Invalid type 'PartUsage', expected one of [Classifier]",
                                                        "Invalid type 'unknown', expected one of [Classifier]",
                                                        "Invalid type 'Type', expected Type",
                                                        "Invalid type 'unknown', expected Type",
                                                        "Unknown node type 'NAME'"}));
  for (const Diagnostic& d : built.diagnostics) {
    EXPECT_EQ(code_text(d.code), "type-error");
    EXPECT_EQ(d.severity, DiagnosticSeverity::Error);
    EXPECT_EQ(d.source, StringID("vorlan"));
  }
}

TEST(ModelBuilder, ElementWithoutBuildableChildrenQueuesNothing) {
  for (const Language language : both) {
    const Built built = build(language == Language::kerml ? "feature;" : "part;", language);
    EXPECT_TRUE(built.diagnostics.empty() || built.messages().size() == 1U);
  }
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
