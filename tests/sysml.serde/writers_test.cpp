// The generated per-kind writers: the value rules (defaults, reals without
// JSON form, memberName), the key order of every record against the
// catalogue, and every concrete kind written alone under both option sets.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "serde_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.serde/catalogue.hpp"
#include "sysml.serde/serializer.hpp"

namespace vorlan::sysml::serde_test {
namespace {

using testing::Builder;

struct Out {
  std::string result;
  std::string text;
  std::vector<std::string> messages;
};

Out write(const Element& root, const SerializationOptions& options = {}) {
  Out out;
  JsonStringWriter writer;
  out.result = serialize(root, writer, options,
                         [&](const Element&, int, std::string_view format, fmt::format_args args) {
                           out.messages.push_back(fmt::vformat(format, args));
                         });
  out.text = std::string(writer.result());
  return out;
}

const boost::json::object& record(const boost::json::value& value, const Element& element) {
  const std::string id = fmt::format("{}", element.element_id());
  for (const auto& r : value.as_array()) {
    if (str(r.as_object().at("@id")) == id) return r.as_object();
  }
  ADD_FAILURE() << "no record for " << id;
  static const boost::json::object none;
  return none;
}

SerializationOptions everything() {
  SerializationOptions all;
  all.include_derived = all.include_default = all.include_optional = all.include_implied = all.include_redefined =
      true;
  return all;
}

TEST(SerdeWriters, DefaultsAreWrittenOnlyWhenTheyDiffer) {
  struct Case {
    bool unique;
    bool include_default;
    int expected;  // the "isUnique" member: -1 absent, 0 false, 1 true
  };
  const Case cases[] = {
      {true, false, -1},
      {false, false, 0},
      {true, true, 1},
      {false, true, 0},
  };
  for (const Case& c : cases) {
    Builder model;
    Namespace& root = model.document->root_namespace();
    auto& part = model.member<PartUsage>(root, "p");
    part.set_is_unique(c.unique);
    SerializationOptions options;
    options.include_default = c.include_default;
    const Out out = write(root, options);
    const auto value = parse_json(out.text);
    const auto* unique = record(value, part).if_contains("isUnique");
    if (c.expected < 0) {
      EXPECT_EQ(unique, nullptr) << c.unique << c.include_default;
    } else {
      ASSERT_NE(unique, nullptr) << c.unique << c.include_default;
      EXPECT_EQ(unique->as_bool(), c.expected == 1);
    }
    // "visibility" of the owning membership: public is the default.
    const auto* visibility = record(value, *part.parent_element()).if_contains("visibility");
    EXPECT_EQ(visibility != nullptr, c.include_default);
  }
}

TEST(SerdeWriters, MemberNameIsWhatTheMembershipDeclares) {
  Builder model;
  Namespace& root = model.document->root_namespace();
  auto& a = model.member<PartDefinition>(root, "A");
  Membership& alias = model.alias(root, a, "B");
  SerializationOptions derived;
  derived.include_derived = true;
  const Out out = write(root, derived);
  const auto value = parse_json(out.text);
  const auto& owning = record(value, *a.parent_element());
  EXPECT_EQ(owning.if_contains("memberName"), nullptr);
  ASSERT_NE(owning.if_contains("ownedMemberName"), nullptr);
  EXPECT_EQ(str(owning.at("ownedMemberName")), "A");
  const auto& aliased = record(value, alias);
  ASSERT_NE(aliased.if_contains("memberName"), nullptr);
  EXPECT_EQ(str(aliased.at("memberName")), "B");
}

TEST(SerdeWriters, ARealWithoutJsonFormIsReportedAndWrittenNull) {
  for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    Builder model;
    Namespace& root = model.document->root_namespace();
    auto& literal = model.member<LiteralRational>(root, "r");
    literal.set_value(v);
    const Out out = write(root);
    EXPECT_EQ(out.result, serialization_errors_text);
    ASSERT_EQ(out.messages.size(), 1U);
    EXPECT_EQ(out.messages[0], "Attribute 'LiteralRational::value' has no JSON value");
    const auto value = parse_json(out.text);
    ASSERT_NE(record(value, literal).if_contains("value"), nullptr);
    EXPECT_TRUE(record(value, literal).at("value").is_null());
  }
  Builder model;
  Namespace& root = model.document->root_namespace();
  auto& literal = model.member<LiteralRational>(root, "r");
  literal.set_value(2.5);
  const Out out = write(root);
  EXPECT_EQ(out.result, "");
  EXPECT_EQ(record(parse_json(out.text), literal).at("value").as_double(), 2.5);
}

// A derived value an unlinked model lacks (an expression's result, which
// analysis adds) is no error: null under include_optional, absent
// otherwise. A required list that is not derived (a dependency's clients)
// is still reported empty.
TEST(SerdeWriters, OnlyRequiredValuesThatAreNotDerivedAreReportedAbsent) {
  struct Case {
    bool optional;
    std::string_view result_json;  // "result" of the literal: "" absent, "null"
  };
  for (const Case& c : {Case{false, ""}, Case{true, "null"}}) {
    Builder model;
    Namespace& root = model.document->root_namespace();
    auto& literal = model.member<LiteralInteger>(root, "x");
    auto& dependency = model.member<Dependency>(root, "d");
    SerializationOptions options = everything();
    options.include_optional = c.optional;
    const Out out = write(root, options);
    EXPECT_EQ(out.result, serialization_errors_text);
    ASSERT_EQ(out.messages.size(), 2U) << fmt::format("{}", fmt::join(out.messages, "\n"));
    EXPECT_EQ(out.messages[0], "Attribute 'Dependency::client' cannot be null or empty");
    EXPECT_EQ(out.messages[1], "Attribute 'Dependency::supplier' cannot be null or empty");
    const auto value = parse_json(out.text);
    const auto* result = record(value, literal).if_contains("result");
    if (c.result_json.empty()) {
      EXPECT_EQ(result, nullptr);
    } else {
      ASSERT_NE(result, nullptr);
      EXPECT_TRUE(result->is_null());
    }
    (void)dependency;
  }
}

// Every concrete kind, alone in a namespace, under all options off and all
// on: no contract failure, JSON that parses, and the keys the catalogue
// gives its writer in the writer's order.
TEST(SerdeWriters, EveryKindAloneFollowsItsWriter) {
  for (const Types kind : kind_sets::concrete) {
    if (kind == Types::Namespace) continue;
    Builder model;
    Namespace& root = model.document->root_namespace();
    Element& element = model.named(kind, "x");
    if (!class_kinds::Relationship.contains(kind)) model.own(root, element);
    for (const SerializationOptions& options : {SerializationOptions{}, everything()}) {
      const Out out = write(class_kinds::Relationship.contains(kind) ? element : root, options);
      const auto value = parse_json(out.text);
      ASSERT_TRUE(value.is_array()) << type_name(kind);
      const auto& written = record(value, element);
      EXPECT_EQ(str(written.at("@type")), type_name(kind));
      expect_writer_order(written);
    }
  }
}

// Every concrete kind alone, under all options off and all on: the keys of
// its record, golden. A change to a writer's keys shows here as a diff of
// tests/sysml.serde/writer_keys.golden (VORLAN_UPDATE_GOLDENS=1 rewrites
// it; review the diff).
std::string key_lines() {
  std::string out;
  for (const Types kind : kind_sets::concrete) {
    if (kind == Types::Namespace) continue;
    Builder model;
    Namespace& root = model.document->root_namespace();
    Element& element = model.named(kind, "x");
    const bool relationship = class_kinds::Relationship.contains(kind);
    if (!relationship) model.own(root, element);
    for (const auto& [name, options] : {std::pair{"off", SerializationOptions{}}, std::pair{"all", everything()}}) {
      const Out written = write(relationship ? element : root, options);
      const auto value = parse_json(written.text);
      out += fmt::format("{} {}:", type_name(kind), name);
      for (const auto& member : record(value, element)) out += fmt::format(" {}", std::string_view(member.key()));
      out += '\n';
    }
  }
  return out;
}

TEST(SerdeWriters, GoldenKeysOfEveryKind) {
  const auto golden = std::filesystem::path(VORLAN_SOURCE_DIR) / "tests" / "sysml.serde" / "writer_keys.golden";
  const std::string written = key_lines();
  if (std::getenv("VORLAN_UPDATE_GOLDENS") != nullptr) {
    std::ofstream(golden, std::ios::binary) << written;
    GTEST_SKIP() << "rewrote " << golden;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden << " is missing: run with VORLAN_UPDATE_GOLDENS=1";
  std::stringstream kept;
  kept << in.rdbuf();
  std::istringstream a(kept.str());
  std::istringstream b(written);
  std::size_t lines = 0;
  for (std::string expected, actual; std::getline(a, expected);) {
    ++lines;
    std::getline(b, actual);
    EXPECT_EQ(actual, expected);
  }
  EXPECT_EQ(lines, 2U * 164U) << "every concrete kind but Namespace, under both option sets";
  EXPECT_EQ(kept.str(), written);
}

// Writers the format's description gives at full length, with all options
// on: the key sequence from the first list key on, group by group.
TEST(SerdeWriters, FullLengthKeyLists) {
  struct Case {
    Types kind;
    std::vector<std::string_view> keys;  // a subsequence of the record's keys, in order
  };
  const std::vector<Case> cases = {
      // Scalars: Type's, then the connector form of Relationship's, then
      // Feature's, Connector's and Flow's; lists likewise after Element's,
      // Namespace's and Type's.
      {Types::SuccessionFlow,
       {"isAbstract", "ownedConjugator", "isImplied", "owningRelatedElement", "crossFeature", "owningType",
        "defaultFeaturingType", "sourceFeature", "payloadFeature", "sourceOutputFeature", "targetInputFeature",
        "ownedRelatedElement", "relatedElement", "source", "target", "chainingFeature", "type", "association",
        "connectorEnd", "relatedFeature", "targetFeature", "behavior", "parameter", "flowEnd", "interaction",
        "payloadType"}},
      {Types::UseCaseDefinition,
       {"isAbstract", "ownedConjugator", "isVariation", "isIndividual", "isModelLevelEvaluable", "result",
        "objectiveRequirement", "subjectParameter", "ownedSubclassification", "variantMembership", "parameter", "step",
        "expression", "action", "calculation", "actorParameter", "includedUseCase"}},
      {Types::SatisfyRequirementUsage,
       {"isAbstract", "isConjugated", "isSufficient", "multiplicity", "ownedConjugator", "crossFeature", "owningType",
        "function", "isModelLevelEvaluable", "result", "isReference", "isVariation", "mayTimeVary",
        "owningDefinition", "owningUsage", "predicate", "individualDefinition", "isIndividual", "portionKind",
        "isNegated", "constraintDefinition", "assertedConstraint", "reqId", "requirementDefinition",
        "subjectParameter", "satisfiedRequirement", "satisfyingFeature", "chainingFeature", "type", "behavior",
        "parameter", "definition", "variantMembership", "occurrenceDefinition", "actorParameter",
        "assumedConstraint", "framedConcern", "requiredConstraint", "stakeholderParameter", "text"}},
      {Types::TransitionUsage,
       {"isAbstract", "ownedConjugator", "crossFeature", "owningType", "isReference", "owningUsage",
        "individualDefinition", "isIndividual", "portionKind", "source", "succession", "target", "chainingFeature",
        "type", "definition", "variantMembership", "behavior", "parameter", "occurrenceDefinition",
        "actionDefinition", "effectAction", "guardExpression", "triggerAction"}},
      {Types::SuccessionFlowUsage,
       {"isAbstract", "crossFeature", "owningType", "isImplied", "owningRelatedElement", "isReference",
        "owningUsage", "defaultFeaturingType", "sourceFeature", "individualDefinition", "isIndividual",
        "portionKind", "payloadFeature", "sourceOutputFeature", "targetInputFeature", "chainingFeature", "type",
        "ownedRelatedElement", "relatedElement", "source", "target", "definition", "variantMembership",
        "association", "connectorEnd", "relatedFeature", "targetFeature", "behavior", "parameter",
        "occurrenceDefinition", "flowEnd", "interaction", "payloadType", "actionDefinition", "flowDefinition"}},
      // The two association writers order their shared groups differently.
      {Types::FlowDefinition,
       {"isImplied", "owningRelatedElement", "isVariation", "sourceType", "isIndividual", "ownedSubclassification",
        "ownedRelatedElement", "relatedElement", "source", "target", "variantMembership", "parameter", "step",
        "associationEnd", "relatedType", "targetType", "action", "flowEnd"}},
      {Types::InterfaceDefinition,
       {"isVariation", "isImplied", "owningRelatedElement", "isIndividual", "sourceType", "ownedSubclassification",
        "variantMembership", "ownedRelatedElement", "relatedElement", "source", "target", "associationEnd",
        "relatedType", "targetType", "connectionEnd", "interfaceEnd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(type_name(c.kind));
    Builder model;
    Element& element = model.named(c.kind, "x");
    model.own(model.document->root_namespace(), element);
    const auto value = parse_json(write(model.document->root_namespace(), everything()).text);
    std::vector<std::string_view> keys;
    for (const auto& member : record(value, element)) keys.emplace_back(member.key());
    std::size_t at = 0;
    for (const std::string_view key : c.keys) {
      const auto it = std::find(keys.begin() + static_cast<std::ptrdiff_t>(at), keys.end(), key);
      ASSERT_NE(it, keys.end()) << "\"" << key << "\" missing or out of order";
      at = static_cast<std::size_t>(it - keys.begin()) + 1;
    }
  }
}

}  // namespace
}  // namespace vorlan::sysml::serde_test
