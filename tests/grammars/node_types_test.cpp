// The node types of each grammar and the fields each can carry must be
// exactly those the model builder expects: compared with the generated
// node-types.json.

#include "grammar_descriptor.hpp"
#include "parse_support.hpp"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <map>
#include <set>
#include <string>

namespace {

using namespace vorlan::grammar_test;

class NodeTypes : public ::testing::TestWithParam<const GrammarDescriptor*> {
 protected:
  const GrammarDescriptor& grammar() const { return *GetParam(); }

  boost::json::array load_node_types() const {
    return boost::json::parse(read_file(grammar().generated_dir() / "node-types.json")).as_array();
  }
};

TEST_P(NodeTypes, ExactlyTheLanguagesNodeTypesAndFields) {
  const auto expected = grammar().node_types();
  ASSERT_EQ(expected.size(), grammar().node_type_count);

  NodeTypeTable actual;
  std::set<std::string> tokens;
  for (const auto& entry : load_node_types()) {
    const auto& object = entry.as_object();
    if (!object.at("named").as_bool()) continue;
    std::string type{object.at("type").as_string()};
    if (named_tokens().contains(type)) {
      tokens.insert(type);
      continue;
    }
    FieldSet fields;
    if (const auto* found = object.if_contains("fields")) {
      for (const auto& field : found->as_object()) fields.insert(std::string{field.key()});
    }
    actual.emplace(type, std::move(fields));
  }
  EXPECT_EQ(tokens, named_tokens());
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
        grammar().language(), type.data(), static_cast<uint32_t>(type.size()), true);
    EXPECT_NE(symbol, 0) << type;
  }
}

// Reference node types are aliases of ElementReference, not rules of their
// own (MetaclassReference is the one reference rule besides it).
TEST_P(NodeTypes, ReferenceTypesAreAliases) {
  const auto json = boost::json::parse(read_file(grammar().generated_dir() / "grammar.json"));
  const auto& rules = json.as_object().at("rules").as_object();
  EXPECT_TRUE(rules.contains("ElementReference"));
  EXPECT_TRUE(rules.contains("MetaclassReference"));
  ASSERT_FALSE(grammar().reference_aliases.empty());
  for (const auto& alias : grammar().reference_aliases) {
    EXPECT_FALSE(rules.contains(alias)) << alias;
    const auto length = static_cast<uint32_t>(alias.size());
    EXPECT_GE(ts_language_symbol_for_name(grammar().language(), alias.data(), length, true), 1)
        << alias;
  }
}

// Only UNEXPECTED may stand outside a field: every other named child of an
// element node is reached through a field.
TEST_P(NodeTypes, OnlyUnexpectedStandsOutsideFields) {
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

INSTANTIATE_TEST_SUITE_P(Grammars, NodeTypes, ::testing::ValuesIn(all_grammars()),
                         [](const auto& info) { return info.param->suite; });

}  // namespace
