// The node types of the SysML grammar and the fields each can carry must be
// exactly those the model builder expects: compared with the generated
// node-types.json.

#include "parse_support.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vorlan::grammar_test;
using FieldSet = std::set<std::string>;

struct Group {
  std::vector<std::string> types;
  FieldSet fields;
};

FieldSet operator+(FieldSet a, const FieldSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

FieldSet operator-(FieldSet a, const FieldSet& b) {
  for (const auto& field : b) a.erase(field);
  return a;
}

// The 149 node types of SysML, grouped by the fields they carry: the node
// types and fields the model builder reads.
std::map<std::string, FieldSet> expected_node_types() {
  const FieldSet usage = {"children", "cross_feature", "declared_name", "declared_short_name",
                          "direction", "feature_value", "heritage", "is_abstract", "is_constant",
                          "is_derived", "is_end", "is_individual", "is_nonunique", "is_ordered",
                          "is_reference", "is_variation", "multiplicity", "portion_kind",
                          "prefixes"};
  const FieldSet definition = {"children", "declared_name", "declared_short_name", "heritage",
                               "is_abstract", "is_individual", "is_variation", "prefixes"};
  const std::vector<Group> groups = {
      {{"VisibilityKind", "FeatureDirectionKind", "NullExpression", "LiteralInfinity",
        "PortionKind", "TriggerKind", "StateSubactionKind", "TransitionFeatureKind",
        "RequirementConstraintKind", "UNEXPECTED"},
       {}},
      {{"FeatureReferenceExpression"}, {"referent"}},
      {{"LiteralBoolean", "LiteralString", "LiteralInteger", "LiteralRational"}, {"value"}},
      {{"MetadataAccessExpression"}, {"referenced_element"}},
      {{"MultiplicityRange"}, {"bounds_expression"}},
      {{"Namespace", "IndexExpression", "FeatureChainExpression", "CollectExpression",
        "SelectExpression", "InvocationExpression", "ConstructorExpression"},
       {"children"}},
      {{"Subclassification", "FeatureTyping", "Subsetting", "ReferenceSubsetting",
        "CrossSubsetting", "Redefinition", "FeatureChaining", "ParameterMembership",
        "EndFeatureMembership", "ConjugatedPortTyping"},
       {"target"}},
      {{"Annotation"}, {"source", "target"}},
      {{"ElementReference", "MetaclassReference", "ClassifierReference",
        "ConjugatedPortDefinitionReference", "FeatureReference", "MembershipReference",
        "NamespaceReference", "TypeReference"},
       {"is_global", "segment"}},
      {{"FlowEnd"}, {"children", "heritage"}},
      {{"OperatorExpression"}, {"children", "operator"}},
      {{"OwningMembership", "ElementFilterMembership", "ResultExpressionMembership",
        "FeatureMembership", "ReturnParameterMembership", "VariantMembership",
        "SubjectMembership", "FramedConcernMembership", "ActorMembership",
        "StakeholderMembership", "ObjectiveMembership", "RequirementVerificationMembership",
        "ViewRenderingMembership"},
       {"target", "visibility"}},
      {{"TransitionFeatureMembership"}, {"kind", "target"}},
      {{"TriggerInvocationExpression"}, {"children", "kind"}},
      {{"Expression"}, {"children", "heritage", "result_expression"}},
      {{"FeatureValue"}, {"is_default", "is_initial", "target"}},
      {{"StateSubactionMembership", "RequirementConstraintMembership"},
       {"kind", "target", "visibility"}},
      {{"Documentation"}, {"body", "declared_name", "declared_short_name", "locale"}},
      {{"MembershipExpose", "NamespaceExpose"},
       {"children", "is_recursive", "target", "visibility"}},
      {{"Package"}, {"children", "declared_name", "declared_short_name", "prefixes"}},
      {{"TextualRepresentation"}, {"body", "declared_name", "declared_short_name", "language"}},
      {{"Comment"}, {"about", "body", "declared_name", "declared_short_name", "locale"}},
      {{"LibraryPackage"},
       {"children", "declared_name", "declared_short_name", "is_standard", "prefixes"}},
      {{"MembershipImport", "NamespaceImport"},
       {"children", "imports_all", "is_recursive", "target", "visibility"}},
      {{"Dependency"},
       {"children", "client", "declared_name", "declared_short_name", "prefixes", "supplier"}},
      {{"Membership"},
       {"children", "declared_name", "declared_short_name", "is_initial_node", "target",
        "visibility"}},
      {{"MetadataUsage"},
       {"about", "children", "declared_name", "declared_short_name", "heritage", "prefixes"}},
      {{"Feature"},
       {"children", "cross_feature", "declared_name", "feature_value", "heritage",
        "multiplicity", "type_relationships"}},
      {{"PayloadFeature"},
       {"declared_name", "declared_short_name", "feature_value", "heritage", "is_nonunique",
        "is_ordered", "multiplicity"}},
      {{"OccurrenceDefinition", "ItemDefinition", "PartDefinition", "ConnectionDefinition",
        "FlowDefinition", "InterfaceDefinition", "AllocationDefinition", "ActionDefinition",
        "RequirementDefinition", "ConcernDefinition", "ViewDefinition", "ViewpointDefinition",
        "RenderingDefinition"},
       definition},
      {{"CalculationDefinition", "ConstraintDefinition", "CaseDefinition",
        "AnalysisCaseDefinition", "VerificationCaseDefinition", "UseCaseDefinition"},
       definition + FieldSet{"result_expression"}},
      {{"StateDefinition"}, definition + FieldSet{"is_parallel"}},
      {{"AttributeDefinition", "PortDefinition", "Definition"},
       definition - FieldSet{"is_individual"}},
      {{"MetadataDefinition"}, definition - FieldSet{"is_individual", "is_variation"}},
      {{"EnumerationDefinition"},
       definition - FieldSet{"is_abstract", "is_individual", "is_variation"}},
      {{"OccurrenceUsage", "EventOccurrenceUsage", "ItemUsage", "PartUsage", "PortUsage",
        "ActionUsage", "PerformActionUsage", "RequirementUsage", "RenderingUsage", "ViewUsage",
        "ViewpointUsage"},
       usage},
      {{"ReferenceUsage", "AttributeUsage", "EnumerationUsage", "Usage"},
       usage - FieldSet{"is_individual", "portion_kind"}},
      {{"CalculationUsage", "ConstraintUsage", "ConcernUsage", "CaseUsage", "AnalysisCaseUsage",
        "VerificationCaseUsage", "UseCaseUsage", "IncludeUseCaseUsage"},
       usage + FieldSet{"result_expression"}},
      {{"AssertConstraintUsage"}, usage + FieldSet{"is_negated", "result_expression"}},
      {{"SatisfyRequirementUsage"}, usage + FieldSet{"is_negated", "satisfaction_subject"}},
      {{"StateUsage", "ExhibitStateUsage"}, usage + FieldSet{"is_parallel"}},
      {{"ConnectionUsage", "InterfaceUsage"}, usage + FieldSet{"ends"}},
      {{"FlowUsage"}, usage + FieldSet{"ends", "messages", "payload_feature"}},
      {{"SuccessionFlowUsage"}, usage + FieldSet{"ends", "payload_feature"}},
      {{"AllocationUsage"}, usage - FieldSet{"feature_value"} + FieldSet{"ends"}},
      {{"SuccessionAsUsage", "BindingConnectorAsUsage"},
       usage - FieldSet{"feature_value", "is_individual", "portion_kind"} + FieldSet{"ends"}},
      {{"AcceptActionUsage"}, usage - FieldSet{"feature_value"} + FieldSet{"payload", "receiver"}},
      {{"SendActionUsage"},
       usage - FieldSet{"feature_value"} + FieldSet{"payload", "receiver", "sender"}},
      {{"TerminateActionUsage"},
       usage - FieldSet{"feature_value"} + FieldSet{"terminated_occurrence"}},
      {{"AssignmentActionUsage"},
       usage - FieldSet{"feature_value"} + FieldSet{"referent", "target", "value"}},
      {{"IfActionUsage"},
       usage - FieldSet{"children", "feature_value"} +
           FieldSet{"if_argument", "then_action", "else_action"}},
      {{"WhileLoopActionUsage"},
       usage - FieldSet{"children", "feature_value"} +
           FieldSet{"while_argument", "until_argument", "body_action"}},
      {{"ForLoopActionUsage"},
       usage - FieldSet{"children", "feature_value"} +
           FieldSet{"loop_variable", "seq", "body_action"}},
      {{"MergeNode", "DecisionNode", "JoinNode", "ForkNode"},
       usage - FieldSet{"cross_feature", "feature_value", "is_end", "is_reference"} +
           FieldSet{"is_composite"}},
      {{"TransitionUsage"},
       {"children", "declared_name", "declared_short_name", "heritage", "is_nonunique",
        "is_ordered", "multiplicity", "source", "trigger_action", "guard_expression",
        "effect_action", "succession"}},
  };
  std::map<std::string, FieldSet> table;
  for (const auto& group : groups) {
    for (const auto& type : group.types) {
      EXPECT_TRUE(table.emplace(type, group.fields).second) << "listed twice: " << type;
    }
  }
  return table;
}

// The named tokens: node types of no element, listed apart from the table.
const std::set<std::string> kNamedTokens = {"NAME",          "DECIMAL_VALUE",
                                            "REAL_VALUE",    "STRING_VALUE",
                                            "REGULAR_COMMENT", "SINGLE_LINE_NOTE",
                                            "MULTILINE_NOTE"};

boost::json::array load_node_types() {
  return boost::json::parse(
             read_file(VORLAN_GRAMMARS_GENERATED_DIR "/sysml/src/node-types.json"))
      .as_array();
}

TEST(SysmlNodeTypes, ExactlyTheNodeTypesAndFieldsOfSysml) {
  const auto expected = expected_node_types();
  ASSERT_EQ(expected.size(), 149u);

  std::map<std::string, FieldSet> actual;
  std::set<std::string> tokens;
  for (const auto& entry : load_node_types()) {
    const auto& object = entry.as_object();
    if (!object.at("named").as_bool()) continue;
    std::string type{object.at("type").as_string()};
    if (kNamedTokens.contains(type)) {
      tokens.insert(type);
      continue;
    }
    FieldSet fields;
    if (const auto* found = object.if_contains("fields")) {
      for (const auto& field : found->as_object()) fields.insert(std::string{field.key()});
    }
    actual.emplace(type, std::move(fields));
  }
  EXPECT_EQ(tokens, kNamedTokens);
  EXPECT_EQ(actual.size(), expected.size());
  for (const auto& [type, fields] : expected) {
    auto found = actual.find(type);
    if (found == actual.end()) {
      ADD_FAILURE() << "node type missing from the grammar: " << type;
      continue;
    }
    EXPECT_EQ(found->second, fields) << "fields of " << type;
  }
  for (const auto& [type, fields] : actual) {
    EXPECT_TRUE(expected.contains(type)) << "node type not expected: " << type;
  }
  // Each is a visible named symbol of the language record, which is how the
  // builder's tables find it.
  for (const auto& [type, fields] : expected) {
    const TSSymbol symbol = ts_language_symbol_for_name(
        tree_sitter_sysml(), type.data(), static_cast<uint32_t>(type.size()), true);
    EXPECT_NE(symbol, 0) << type;
  }
}

// Reference node types are aliases of ElementReference, not rules of their
// own (MetaclassReference is the one reference rule besides it); in SysML
// they include ConjugatedPortDefinitionReference, the name after "~".
TEST(SysmlNodeTypes, ReferenceTypesAreAliases) {
  auto grammar = boost::json::parse(
                     read_file(VORLAN_GRAMMARS_GENERATED_DIR "/sysml/src/grammar.json"))
                     .as_object();
  const auto& rules = grammar.at("rules").as_object();
  EXPECT_TRUE(rules.contains("ElementReference"));
  EXPECT_TRUE(rules.contains("MetaclassReference"));
  for (const char* alias : {"TypeReference", "ClassifierReference", "FeatureReference",
                            "MembershipReference", "NamespaceReference",
                            "ConjugatedPortDefinitionReference"}) {
    EXPECT_FALSE(rules.contains(alias)) << alias;
    const auto length = static_cast<uint32_t>(std::char_traits<char>::length(alias));
    EXPECT_GE(ts_language_symbol_for_name(tree_sitter_sysml(), alias, length, true), 1) << alias;
  }
}

// Only UNEXPECTED may stand outside a field: every other named child of an
// element node is reached through a field.
TEST(SysmlNodeTypes, OnlyUnexpectedStandsOutsideFields) {
  for (const auto& entry : load_node_types()) {
    const auto& object = entry.as_object();
    const auto* children = object.if_contains("children");
    if (children == nullptr) continue;
    for (const auto& child : children->as_object().at("types").as_array()) {
      EXPECT_EQ(child.as_object().at("type").as_string(), "UNEXPECTED")
          << "unfielded child of " << object.at("type").as_string();
    }
  }
}

}  // namespace
