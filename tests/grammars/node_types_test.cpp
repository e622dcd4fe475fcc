// The node types of the KerML grammar and the fields each can carry must be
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

const FieldSet kTypeFields = {"children",     "declared_name", "declared_short_name",
                              "heritage",     "is_abstract",   "is_sufficient",
                              "multiplicity", "prefixes",      "type_relationships"};

const FieldSet kFeatureFields = {
    "children",      "cross_feature", "declared_name", "declared_short_name", "direction",
    "feature_value", "heritage",      "is_abstract",   "is_composite",        "is_constant",
    "is_derived",    "is_end",        "is_nonunique",  "is_ordered",          "is_portion",
    "is_sufficient", "is_variable",   "multiplicity",  "prefixes",            "type_relationships"};

// The 86 node types of KerML, grouped by the fields they carry.
std::map<std::string, FieldSet> expected_node_types() {
  const std::vector<Group> groups = {
      {{"VisibilityKind", "FeatureDirectionKind", "NullExpression", "LiteralInfinity", "UNEXPECTED"},
       {}},
      {{"FeatureReferenceExpression"}, {"referent"}},
      {{"IndexExpression", "FeatureChainExpression", "CollectExpression", "SelectExpression",
        "InvocationExpression", "ConstructorExpression"},
       {"children"}},
      {{"LiteralBoolean", "LiteralString", "LiteralInteger", "LiteralRational"}, {"value"}},
      {{"MetadataAccessExpression"}, {"referenced_element"}},
      {{"ReferenceSubsetting", "CrossSubsetting", "FeatureChaining", "ParameterMembership",
        "Unioning", "Intersecting", "Differencing", "EndFeatureMembership"},
       {"target"}},
      {{"Annotation"}, {"source", "target"}},
      {{"ElementFilterMembership", "OwningMembership", "ResultExpressionMembership",
        "FeatureMembership", "ReturnParameterMembership"},
       {"target", "visibility"}},
      {{"ElementReference", "MetaclassReference", "ClassifierReference", "FeatureReference",
        "MembershipReference", "NamespaceReference", "TypeReference"},
       {"is_global", "segment"}},
      {{"FlowEnd"}, {"children", "heritage"}},
      {{"OperatorExpression"}, {"children", "operator"}},
      {{"FeatureValue"}, {"is_default", "is_initial", "target"}},
      {{"Documentation"}, {"body", "declared_name", "declared_short_name", "locale"}},
      {{"Multiplicity"}, {"children", "declared_name", "declared_short_name", "heritage"}},
      {{"MultiplicityRange"},
       {"bounds_expression", "children", "declared_name", "declared_short_name"}},
      {{"Namespace", "Package"}, {"children", "declared_name", "declared_short_name", "prefixes"}},
      {{"TextualRepresentation"}, {"body", "declared_name", "declared_short_name", "language"}},
      {{"Comment"}, {"about", "body", "declared_name", "declared_short_name", "locale"}},
      {{"LibraryPackage"},
       {"children", "declared_name", "declared_short_name", "is_standard", "prefixes"}},
      {{"Membership"},
       {"children", "declared_name", "declared_short_name", "target", "visibility"}},
      {{"MembershipImport", "NamespaceImport"},
       {"children", "imports_all", "is_recursive", "target", "visibility"}},
      {{"Subclassification", "FeatureTyping", "Subsetting", "Redefinition", "Specialization",
        "Conjugation", "Disjoining", "FeatureInverting", "TypeFeaturing"},
       {"children", "declared_name", "declared_short_name", "source", "target"}},
      {{"Dependency"},
       {"children", "client", "declared_name", "declared_short_name", "prefixes", "supplier"}},
      {{"MetadataFeature"},
       {"about", "children", "declared_name", "declared_short_name", "heritage", "prefixes"}},
      {{"PayloadFeature"},
       {"declared_name", "declared_short_name", "feature_value", "heritage", "is_nonunique",
        "is_ordered", "multiplicity"}},
      {{"Type", "Classifier", "DataType", "Class", "Structure", "Association",
        "AssociationStructure", "Behavior", "Interaction", "Metaclass"},
       kTypeFields},
      {{"Function", "Predicate"}, kTypeFields + FieldSet{"result_expression"}},
      {{"Feature", "Step"}, kFeatureFields},
      {{"BindingConnector", "Succession"}, kFeatureFields - FieldSet{"feature_value"} + FieldSet{"ends"}},
      {{"Connector"}, kFeatureFields + FieldSet{"ends"}},
      {{"Expression", "BooleanExpression"}, kFeatureFields + FieldSet{"result_expression"}},
      {{"Invariant"}, kFeatureFields + FieldSet{"is_negated", "result_expression"}},
      {{"Flow", "SuccessionFlow"}, kFeatureFields + FieldSet{"ends", "payload_feature"}},
  };
  std::map<std::string, FieldSet> table;
  for (const auto& group : groups) {
    for (const auto& type : group.types) {
      EXPECT_TRUE(table.emplace(type, group.fields).second) << "listed twice: " << type;
    }
  }
  return table;
}

const std::set<std::string> kNamedTokens = {"NAME",           "DECIMAL_VALUE",    "REAL_VALUE",
                                            "STRING_VALUE",   "REGULAR_COMMENT",  "SINGLE_LINE_NOTE",
                                            "MULTILINE_NOTE"};

boost::json::array load_node_types() {
  return boost::json::parse(read_file(VORLAN_GRAMMARS_GENERATED_DIR "/kerml/src/node-types.json"))
      .as_array();
}

TEST(KermlNodeTypes, ExactlyTheNodeTypesAndFieldsOfKerml) {
  const auto expected = expected_node_types();
  ASSERT_EQ(expected.size(), 86u);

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
}

// Reference node types are aliases of ElementReference, not rules of their
// own (MetaclassReference is the one reference rule besides it).
TEST(KermlNodeTypes, ReferenceTypesAreAliases) {
  auto grammar = boost::json::parse(
                     read_file(VORLAN_GRAMMARS_GENERATED_DIR "/kerml/src/grammar.json"))
                     .as_object();
  const auto& rules = grammar.at("rules").as_object();
  EXPECT_TRUE(rules.contains("ElementReference"));
  EXPECT_TRUE(rules.contains("MetaclassReference"));
  for (const char* alias : {"TypeReference", "ClassifierReference", "FeatureReference",
                            "MembershipReference", "NamespaceReference"}) {
    EXPECT_FALSE(rules.contains(alias)) << alias;
    EXPECT_GE(ts_language_symbol_for_name(tree_sitter_kerml(), alias,
                                          static_cast<uint32_t>(std::char_traits<char>::length(alias)),
                                          true),
              1)
        << alias;
  }
}

// Only UNEXPECTED may stand outside a field: every other named child of an
// element node is reached through a field.
TEST(KermlNodeTypes, OnlyUnexpectedStandsOutsideFields) {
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
