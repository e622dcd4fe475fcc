// The SysML language record: identity, word token, keywords and reserved
// words, and the node types with the fields each can carry.

#include "sysml_test_support.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace vorlan::sysml_grammar_test;
using FieldSet = std::set<std::string>;

const char* const kGeneratedDir = VORLAN_GRAMMARS_GENERATED_DIR "/sysml/src";

// The 129 keywords of SysML: the 58 both languages have and the 71 of SysML
// alone.
const std::vector<std::string> kSysmlKeywords = {
    // shared with KerML
    "about", "abstract", "alias", "all", "and", "as", "binding", "by", "comment", "crosses",
    "default", "dependency", "derived", "doc", "else", "end", "false", "filter", "first",
    "flow", "for", "from", "hastype", "if", "implies", "import", "in", "inout", "istype",
    "language", "library", "locale", "meta", "metadata", "new", "nonunique", "not", "null",
    "of", "or", "ordered", "out", "package", "private", "protected", "public", "redefines",
    "references", "rep", "return", "specializes", "standard", "subsets", "succession", "then",
    "to", "true", "xor",
    // SysML only
    "accept", "action", "actor", "after", "allocate", "allocation", "analysis", "assert",
    "assign", "assume", "at", "attribute", "bind", "calc", "case", "concern", "connect",
    "connection", "constant", "constraint", "decide", "def", "defined", "do", "entry", "enum",
    "event", "exhibit", "exit", "expose", "fork", "frame", "include", "individual", "interface",
    "item", "join", "loop", "merge", "message", "objective", "occurrence", "parallel", "part",
    "perform", "port", "ref", "render", "rendering", "require", "requirement", "satisfy", "send",
    "snapshot", "stakeholder", "state", "subject", "terminate", "timeslice", "transition",
    "until", "use", "variant", "variation", "verification", "verify", "via", "view", "viewpoint",
    "when", "while"};

// The 67 fields of SysML.
const FieldSet kSysmlFields = {
    "about", "body", "body_action", "bounds_expression", "children", "client", "cross_feature",
    "declared_name", "declared_short_name", "direction", "effect_action", "else_action", "ends",
    "feature_value", "guard_expression", "heritage", "if_argument", "imports_all", "is_abstract",
    "is_composite", "is_constant", "is_default", "is_derived", "is_end", "is_global",
    "is_individual", "is_initial", "is_initial_node", "is_negated", "is_nonunique", "is_ordered",
    "is_parallel", "is_recursive", "is_reference", "is_standard", "is_variation", "kind",
    "language", "locale", "loop_variable", "messages", "multiplicity", "operator", "payload",
    "payload_feature", "portion_kind", "prefixes", "receiver", "referenced_element", "referent",
    "result_expression", "satisfaction_subject", "segment", "sender", "seq", "source", "succession",
    "supplier", "target", "terminated_occurrence", "then_action", "trigger_action",
    "type_relationships", "until_argument", "value", "visibility", "while_argument"};

FieldSet with(FieldSet base, const FieldSet& more) {
  base.insert(more.begin(), more.end());
  return base;
}

FieldSet without(FieldSet base, const FieldSet& less) {
  for (const auto& field : less) base.erase(field);
  return base;
}

// The 149 node types of SysML and the fields each can carry, transcribed
// group by group from the node-type list of the grammar's specification.
std::map<std::string, FieldSet> expected_node_types() {
  const FieldSet usage = {"children", "cross_feature", "declared_name", "declared_short_name",
                          "direction", "feature_value", "heritage", "is_abstract", "is_constant",
                          "is_derived", "is_end", "is_individual", "is_nonunique", "is_ordered",
                          "is_reference", "is_variation", "multiplicity", "portion_kind",
                          "prefixes"};
  const FieldSet definition = {"children", "declared_name", "declared_short_name", "heritage",
                               "is_abstract", "is_individual", "is_variation", "prefixes"};
  const std::vector<std::pair<std::vector<std::string>, FieldSet>> groups = {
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
       with(definition, {"result_expression"})},
      {{"StateDefinition"}, with(definition, {"is_parallel"})},
      {{"AttributeDefinition", "PortDefinition", "Definition"},
       without(definition, {"is_individual"})},
      {{"MetadataDefinition"}, without(definition, {"is_individual", "is_variation"})},
      {{"EnumerationDefinition"},
       without(definition, {"is_abstract", "is_individual", "is_variation"})},
      {{"OccurrenceUsage", "EventOccurrenceUsage", "ItemUsage", "PartUsage", "PortUsage",
        "ActionUsage", "PerformActionUsage", "RequirementUsage", "RenderingUsage", "ViewUsage",
        "ViewpointUsage"},
       usage},
      {{"ReferenceUsage", "AttributeUsage", "EnumerationUsage", "Usage"},
       without(usage, {"is_individual", "portion_kind"})},
      {{"CalculationUsage", "ConstraintUsage", "ConcernUsage", "CaseUsage", "AnalysisCaseUsage",
        "VerificationCaseUsage", "UseCaseUsage", "IncludeUseCaseUsage"},
       with(usage, {"result_expression"})},
      {{"AssertConstraintUsage"}, with(usage, {"is_negated", "result_expression"})},
      {{"SatisfyRequirementUsage"}, with(usage, {"is_negated", "satisfaction_subject"})},
      {{"StateUsage", "ExhibitStateUsage"}, with(usage, {"is_parallel"})},
      {{"ConnectionUsage", "InterfaceUsage"}, with(usage, {"ends"})},
      {{"FlowUsage"}, with(usage, {"ends", "messages", "payload_feature"})},
      {{"SuccessionFlowUsage"}, with(usage, {"ends", "payload_feature"})},
      {{"AllocationUsage"}, with(without(usage, {"feature_value"}), {"ends"})},
      {{"SuccessionAsUsage", "BindingConnectorAsUsage"},
       with(without(usage, {"feature_value", "is_individual", "portion_kind"}), {"ends"})},
      {{"AcceptActionUsage"}, with(without(usage, {"feature_value"}), {"payload", "receiver"})},
      {{"SendActionUsage"},
       with(without(usage, {"feature_value"}), {"payload", "receiver", "sender"})},
      {{"TerminateActionUsage"},
       with(without(usage, {"feature_value"}), {"terminated_occurrence"})},
      {{"AssignmentActionUsage"},
       with(without(usage, {"feature_value"}), {"referent", "target", "value"})},
      {{"IfActionUsage"},
       with(without(usage, {"children", "feature_value"}),
            {"if_argument", "then_action", "else_action"})},
      {{"WhileLoopActionUsage"},
       with(without(usage, {"children", "feature_value"}),
            {"while_argument", "until_argument", "body_action"})},
      {{"ForLoopActionUsage"},
       with(without(usage, {"children", "feature_value"}), {"loop_variable", "seq", "body_action"})},
      {{"MergeNode", "DecisionNode", "JoinNode", "ForkNode"},
       with(without(usage, {"cross_feature", "feature_value", "is_end", "is_reference"}),
            {"is_composite"})},
      {{"TransitionUsage"},
       {"children", "declared_name", "declared_short_name", "heritage", "is_nonunique",
        "is_ordered", "multiplicity", "source", "trigger_action", "guard_expression",
        "effect_action", "succession"}},
  };
  std::map<std::string, FieldSet> table;
  for (const auto& [names, fields] : groups) {
    for (const auto& name : names) table.emplace(name, fields);
  }
  return table;
}

// The named tokens: node types of no element, listed apart from the table.
const std::set<std::string> kNamedTokens = {"NAME",           "DECIMAL_VALUE",   "REAL_VALUE",
                                            "STRING_VALUE",   "REGULAR_COMMENT", "SINGLE_LINE_NOTE",
                                            "MULTILINE_NOTE"};

boost::json::array node_types_json() {
  return boost::json::parse(read_file(std::string(kGeneratedDir) + "/node-types.json")).as_array();
}

TEST(SysmlLanguage, RecordIdentity) {
  const TSLanguage* language = tree_sitter_sysml();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(ts_language_abi_version(language), 15u);
  EXPECT_STREQ(ts_language_name(language), "sysml");
  const TSLanguageMetadata* metadata = ts_language_metadata(language);
  ASSERT_NE(metadata, nullptr);
  EXPECT_EQ(metadata->major_version, 0);
  EXPECT_EQ(metadata->minor_version, 0);
  EXPECT_EQ(metadata->patch_version, 1);
  // The same static record every time, distinct from KerML's.
  EXPECT_EQ(tree_sitter_sysml(), language);
  EXPECT_NE(tree_sitter_kerml(), language);
}

TEST(SysmlLanguage, WordTokenIsNameSymbolOne) {
  const TSLanguage* language = tree_sitter_sysml();
  EXPECT_EQ(ts_language_symbol_for_name(language, "NAME", 4, true), 1);
  EXPECT_STREQ(ts_language_symbol_name(language, 1), "NAME");
}

TEST(SysmlLanguage, NoSupertypesAndNoExternalScanner) {
  uint32_t count = 99;
  ts_language_supertypes(tree_sitter_sysml(), &count);
  EXPECT_EQ(count, 0u);
  const auto grammar = boost::json::parse(read_file(std::string(kGeneratedDir) + "/grammar.json"));
  const auto& object = grammar.as_object();
  EXPECT_EQ(object.at("name").as_string(), "sysml");
  EXPECT_EQ(object.at("word").as_string(), "NAME");
  EXPECT_TRUE(object.at("externals").as_array().empty());
  EXPECT_TRUE(object.at("supertypes").as_array().empty());
}

TEST(SysmlLanguage, KeywordsAreExactlyTheSysmlKeywords) {
  const TSLanguage* language = tree_sitter_sysml();
  std::set<std::string> keywords;
  const uint32_t count = ts_language_symbol_count(language);
  for (TSSymbol symbol = 0; symbol < count; ++symbol) {
    if (ts_language_symbol_type(language, symbol) != TSSymbolTypeAnonymous) continue;
    const char* name = ts_language_symbol_name(language, symbol);
    if (name != nullptr && std::isalpha(static_cast<unsigned char>(name[0]))) keywords.insert(name);
  }
  const std::set<std::string> expected(kSysmlKeywords.begin(), kSysmlKeywords.end());
  ASSERT_EQ(expected.size(), 129u);
  EXPECT_EQ(keywords, expected);
  // "typed" (of KerML's "typed by") is not one of them.
  EXPECT_EQ(keywords.count("typed"), 0u);
}

TEST(SysmlLanguage, FieldsAreExactlyTheSysmlFields) {
  const TSLanguage* language = tree_sitter_sysml();
  FieldSet fields;
  const uint32_t count = ts_language_field_count(language);
  for (TSFieldId id = 1; id <= count; ++id) fields.insert(ts_language_field_name_for_id(language, id));
  ASSERT_EQ(kSysmlFields.size(), 67u);
  EXPECT_EQ(fields, kSysmlFields);
}

TEST(SysmlLanguage, NodeTypesAndTheirFieldsAreThoseOfTheTable) {
  const auto expected = expected_node_types();
  ASSERT_EQ(expected.size(), 149u);
  std::map<std::string, FieldSet> actual;
  for (const auto& value : node_types_json()) {
    const auto& node = value.as_object();
    if (!node.at("named").as_bool()) continue;
    const std::string type{node.at("type").as_string()};
    if (kNamedTokens.count(type) != 0) continue;
    FieldSet fields;
    if (const auto* object = node.if_contains("fields")) {
      for (const auto& [name, _] : object->as_object()) fields.insert(std::string(name));
    }
    actual.emplace(type, std::move(fields));
  }
  for (const auto& [type, fields] : expected) {
    auto found = actual.find(type);
    if (found == actual.end()) {
      ADD_FAILURE() << "no node type " << type;
      continue;
    }
    EXPECT_EQ(found->second, fields) << "fields of " << type;
  }
  for (const auto& [type, fields] : actual) {
    EXPECT_EQ(expected.count(type), 1u) << "node type " << type << " is not in the table";
  }
  // Every node type is a visible named symbol of the language record.
  const TSLanguage* language = tree_sitter_sysml();
  for (const auto& [type, fields] : expected) {
    const TSSymbol symbol = ts_language_symbol_for_name(
        language, type.data(), static_cast<uint32_t>(type.size()), true);
    EXPECT_NE(symbol, 0) << type;
    if (symbol != 0) {
      EXPECT_EQ(ts_language_symbol_type(language, symbol), TSSymbolTypeRegular) << type;
    }
  }
}

// Flag fields hold the keyword that sets the flag: spot checks of the
// keywords that differ from the field's name.
TEST(SysmlLanguage, KindKeywordsStandInTheirFields) {
  auto parser = make_parser(tree_sitter_sysml());
  ASSERT_NE(parser, nullptr);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"action def A { merge m; }", "MergeNode is_composite merge"},
      {"action def A { decide d; }", "DecisionNode is_composite decide"},
      {"action def A { join j; }", "JoinNode is_composite join"},
      {"action def A { fork f; }", "ForkNode is_composite fork"},
      {"part p { assert not c; }", "AssertConstraintUsage is_negated not"},
      {"action def A { first start; }", "Membership is_initial_node first"},
      {"state s parallel { }", "StateUsage is_parallel parallel"},
      {"package P { import all A::*::**; }", "NamespaceImport is_recursive **"},
  };
  for (const auto& [text, expectation] : cases) {
    auto tree = parse(parser.get(), text);
    const auto problem = first_problem(tree.get(), text);
    ASSERT_FALSE(problem.has_value()) << text << ": " << *problem;
    std::istringstream words(expectation);
    std::string type, field, token;
    words >> type >> field >> token;
    bool found = false;
    for_each_node(ts_tree_root_node(tree.get()), [&](TSNode node) {
      if (ts_node_type(node) != type) return;
      const uint32_t count = ts_node_child_count(node);
      for (uint32_t i = 0; i < count; ++i) {
        const char* name = ts_node_field_name_for_child(node, i);
        if (name != nullptr && name == field &&
            node_text(ts_node_child(node, i), text) == token) {
          found = true;
        }
      }
    });
    EXPECT_TRUE(found) << text << ": no " << token << " in field " << field << " of " << type;
  }
}

// Every keyword is reserved wherever a name may stand: as a declared name, a
// declared short name, a qualified-name segment, a feature name, a connector
// end name and a name in an expression. Written bare, the word never becomes
// a NAME; quoted, it is an ordinary name and the text parses cleanly.
TEST(SysmlLanguage, EveryKeywordIsReservedWhereANameMayStand) {
  auto parser = make_parser(tree_sitter_sysml());
  ASSERT_NE(parser, nullptr);
  const std::vector<std::string> contexts = {
      "package @;",
      "part def <@> P;",
      "part def P :> A::@;",
      "part def P { attribute @ : T; }",
      "part p { connect @ ::> a to b; }",
      "attribute x = @ + 1;",
      "@ : T;",
  };
  for (const auto& keyword : kSysmlKeywords) {
    for (const auto& context : contexts) {
      std::string bare = context;
      bare.replace(bare.find('@'), 1, keyword);
      auto tree = parse(parser.get(), bare);
      for_each_node(ts_tree_root_node(tree.get()), [&](TSNode node) {
        if (std::string_view(ts_node_type(node)) == "NAME") {
          EXPECT_NE(node_text(node, bare), keyword) << "a NAME in: " << bare;
        }
      });

      std::string quoted = context;
      quoted.replace(quoted.find('@'), 1, "'" + keyword + "'");
      tree = parse(parser.get(), quoted);
      const auto problem = first_problem(tree.get(), quoted);
      EXPECT_FALSE(problem.has_value()) << quoted << ": " << *problem;
    }
  }
}

}  // namespace
