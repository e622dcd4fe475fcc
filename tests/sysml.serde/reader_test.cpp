// The JSON reader: records, root inference, member decoding, references,
// the deserializer, linking and the id map, against untrusted input.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/uuid/string_generator.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.serde/deserializer.hpp"
#include "sysml.serde/id_map.hpp"
#include "sysml.serde/json_reader.hpp"

namespace vorlan::sysml::serde {
namespace {

std::string id(int n) { return fmt::format("00000000-0000-4000-8000-{:012}", n); }

Ref<SysMLDocument> fresh(std::string_view url = "memory://test/model.sysml") {
  return SysMLDocument::create(DocumentOptions::for_url(boost::urls::url(url)));
}

/// One record: "@type", "@id" and further members (JSON text, may be empty).
std::string rec(std::string_view type, int n, std::string_view members = {}) {
  return fmt::format(R"({{"@type":"{}","@id":"{}"{}{}}})", type, id(n), members.empty() ? "" : ",", members);
}
std::string ref(int n) { return fmt::format(R"({{"@id":"{}"}})", id(n)); }

std::size_t live_count(const SysMLDocument& document) {
  std::size_t n = 0;
  for (std::size_t k = 0; k < kind_count; ++k) {
    if (is_concrete_kind(static_cast<Types>(k))) document.for_each_live(static_cast<Types>(k), [&](Element&) { ++n; });
  }
  return n;
}

/// What the second pass closed, with copies of the child entries.
struct Closed {
  Element* element;
  ChildSlot slot;
  bool slot_given;
  std::vector<detail::ChildEntry> entries;
};

struct Reading {
  Ref<SysMLDocument> document;
  Deserializer deserializer;
  std::vector<ReadMessage> messages;
  std::vector<Closed> closed;
  std::expected<DeserializedModel, std::string> result = std::unexpected(std::string("not run"));

  explicit Reading(Ref<SysMLDocument> d = fresh()) : document(d), deserializer(std::move(d)) {}

  Reading& read(std::string_view text, const AttributeMap* map = &DESERIALIZE_STANDARD) {
    messages.clear();
    closed.clear();
    detail::set_close_hook(
        [](void* self, const detail::OpenElement& e) noexcept {
          auto& out = static_cast<Reading*>(self)->closed;
          out.push_back({e.element, e.slot, (e.flags & detail::slot_given_flag) != 0, e.children->entries});
        },
        this);
    result = deserializer.accept_text(text, map, PendingList{}, ReportSink::into(messages));
    detail::set_close_hook(nullptr, nullptr);
    return *this;
  }
  Element& root() { return *result->root().element; }
  /// The messages as "place|severity|text" lines, the no-scheme warning aside.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(fmt::format("{}|{}|{}", m.place, static_cast<int>(m.severity), m.text));
    return out;
  }
};

std::string one(std::string_view record) { return fmt::format("[{}]", record); }

// ------------------------------------------------------------------ first pass

TEST(SerdeReader, MalformedRecordsFailTheReadWithTheirPlace) {
  struct Case {
    std::string text;
    std::string failure;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"[]", "Nothing to deserialize - array is empty", {}},
      {"[1]", "Invalid JSON - '/0' is not an object", {}},
      {fmt::format(R"([{{"@id":"{}"}}])", id(1)), "Invalid JSON - '/0' does not contain \"@type\" value", {}},
      {fmt::format(R"([{{"@type":5,"@id":"{}"}}])", id(1)), "Invalid JSON - '/0/@type' is not a string", {}},
      {R"([{"@type":"Package"}])", "Invalid JSON - '/0' does not contain \"@id\" value", {}},
      {R"([{"@type":"Package","@id":7}])", "Invalid JSON - '/0/@id' is not a string", {}},
      {one(rec("Namespace ", 1)),
       "Invalid '/0/@type' - unexpected abstract type \"Namespace \"",
       {"/0|1|Invalid element type \"Namespace \""}},
      {one(rec("namespace", 1)),
       "Invalid '/0/@type' - unexpected abstract type \"namespace\"",
       {"/0|1|Invalid element type \"namespace\""}},
      {one(rec("Relationship", 1)),
       "Invalid '/0/@type' - unexpected abstract type \"Relationship\"",
       {"/0|1|Invalid element type \"Relationship\" - is abstract"}},
      {fmt::format("[{},{}]", rec("Package", 1), rec("Bogus", 2)),
       "Invalid '/1/@type' - unexpected abstract type \"Bogus\"",
       {"/1|1|Invalid element type \"Bogus\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Reading run;
    run.read(c.text);
    ASSERT_FALSE(run.result.has_value());
    EXPECT_EQ(run.result.error(), c.failure);
    EXPECT_EQ(run.lines(), c.messages);
    EXPECT_EQ(live_count(*run.document), 1u) << "only the root namespace is left";
  }
}

TEST(SerdeReader, AFailureReleasesTheCreatedElementsButNeverTheRootNamespace) {
  Reading run;
  const std::string text = fmt::format("[{},{},{},{},{},{}]", rec("Package", 0), rec("PartUsage", 1),
                                       rec("OwningMembership", 2), rec("Namespace", 3), rec("Comment", 4), "7");
  run.read(text);
  ASSERT_FALSE(run.result.has_value());
  EXPECT_EQ(run.result.error(), "Invalid JSON - '/5' is not an object");
  EXPECT_EQ(live_count(*run.document), 1u);
  EXPECT_TRUE(run.document->root_namespace().is_alive());
  EXPECT_EQ(run.deserializer.cached_count(), 0u);
}

TEST(SerdeReader, ABadIdKeepsTheRecordWithoutAnId) {
  Reading run;
  run.read(one(R"({"@type":"Package","@id":"nope"})"));
  ASSERT_TRUE(run.result.has_value()) << run.result.error();
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].place, "/0/@id");
  EXPECT_TRUE(run.messages[0].text.starts_with("Invalid UUID \"nope\": ")) << run.messages[0].text;
  EXPECT_EQ(run.root().type_id(), Types::Package);
}

TEST(SerdeReader, ADuplicateIdIsReportedNamingBothRecords) {
  Reading run;
  run.read(fmt::format("[{},{}]", rec("Package", 1), rec("Package", 1)));
  ASSERT_TRUE(run.result.has_value());
  const auto lines = run.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], fmt::format("/1/@id|2|Duplicate id {} of /0 and /1: references go to /1", id(1)));
}

// ------------------------------------------------------------------ root inference

TEST(SerdeReader, RootInference) {
  struct Case {
    std::string name;
    std::string text;
    std::uint64_t root;
    bool root_namespace = false;
  };
  const auto owning_ns = [](int n) { return fmt::format(R"("owningNamespace":{})", ref(n)); };
  const std::vector<Case> cases = {
      {"a root Namespace record is the document's root namespace", fmt::format("[{}]", rec("Namespace", 0)), 0, true},
      {"a null owningRelationship still makes the root namespace",
       fmt::format("[{}]", rec("Namespace", 0, R"("owningRelationship":null)")), 0, true},
      {"an owned Namespace record is no root",
       fmt::format("[{},{}]", rec("Namespace", 0, fmt::format(R"("owning_relationship":{})", ref(1))),
                   rec("OwningMembership", 1)),
       1},
      {"the topmost owning namespace",
       fmt::format("[{},{},{}]", rec("PartUsage", 0, owning_ns(1)), rec("Package", 1, owning_ns(2)), rec("Package", 2)),
       2},
      {"record 0 without owners is the root", fmt::format("[{},{}]", rec("Package", 0), rec("Package", 1)), 0},
      {"the relationship walk",
       fmt::format("[{},{},{}]", rec("PartUsage", 0, fmt::format(R"("owningRelationship":{})", ref(1))),
                   rec("OwningMembership", 1, fmt::format(R"("owningRelatedElement":{})", ref(2))), rec("Package", 2)),
       2},
      {"the first record without the standard key fixes the internal one",
       fmt::format("[{},{},{}]", rec("PartUsage", 0, fmt::format(R"("owning_namespace":{})", ref(1))),
                   rec("Package", 1, owning_ns(2)), rec("Package", 2)),
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reading run;
    run.read(c.text);
    ASSERT_TRUE(run.result.has_value()) << run.result.error();
    EXPECT_EQ(run.result->root().index, c.root);
    EXPECT_EQ(&run.root() == &run.document->root_namespace(), c.root_namespace);
  }
}

TEST(SerdeReader, AnOwnerCycleWithoutRootFailsNamingARecordOfTheCycle) {
  Reading run;
  const std::string text =
      fmt::format("[{},{}]", rec("PartUsage", 0, fmt::format(R"("owningRelationship":{})", ref(1))),
                  rec("OwningMembership", 1, fmt::format(R"("owningRelatedElement":{})", ref(0))));
  run.read(text);
  ASSERT_FALSE(run.result.has_value());
  EXPECT_TRUE(run.result.error().starts_with("Invalid JSON - the owners of '/")) << run.result.error();
  EXPECT_EQ(live_count(*run.document), 1u);
}

// ------------------------------------------------------------------ data attributes

struct DataCase {
  std::string type;
  std::string members;
  std::vector<std::string> messages;
  std::function<void(Element&)> check = [](Element&) {};
};

void run_data_cases(const std::vector<DataCase>& cases) {
  for (const DataCase& c : cases) {
    SCOPED_TRACE(c.type + " " + c.members);
    Reading run;
    run.read(one(rec(c.type, 1, c.members)));
    ASSERT_TRUE(run.result.has_value()) << run.result.error();
    EXPECT_EQ(run.lines(), c.messages);
    c.check(run.root());
  }
}

TEST(SerdeReader, DataAttributes) {
  run_data_cases({
      {"PartUsage", R"("isAbstract":true)", {}, [](Element& e) { EXPECT_TRUE(e.cast<Type>()->is_abstract()); }},
      {"Membership", R"("isAbstract":true)", {"/0/isAbstract|2|Invalid attribute value Membership::is_abstract (true): not a Type"}},
      {"PartUsage",
       R"("isAbstract":"true")",
       {R"(/0/isAbstract|2|Invalid attribute value PartUsage::is_abstract ("true"): expected a boolean value)"},
       [](Element& e) { EXPECT_FALSE(e.cast<Type>()->is_abstract()); }},
      {"PartUsage", R"("isAbstract":[true])", {}},
      {"PartUsage", R"("isAbstract":{"a":1})", {R"(/0/isAbstract/@id|1|Invalid element reference - missing field)"}},
      {"PartUsage", fmt::format(R"("isAbstract":{})", ref(1)), {R"(/0/isAbstract|1|Invalid node attribute "isAbstract")"}},
      {"PartUsage", R"("isVariable":true)", {}, [](Element& e) { EXPECT_TRUE(e.cast<Usage>()->may_time_vary()); }},
      {"Feature", R"("isUnique":false)", {}, [](Element& e) { EXPECT_TRUE(e.cast<Feature>()->is_nonunique()); }},
      {"PartUsage", R"("isParallel":true)", {"/0/isParallel|2|Invalid attribute value PartUsage::is_parallel (true): not an Occurrence"}},
      {"Membership", R"("isRecursive":true)", {"/0/isRecursive|2|Invalid attribute value Membership::is_recursive (true): not a Import"}},
      {"LiteralRational", R"("value":5)", {}, [](Element& e) { EXPECT_EQ(e.cast<LiteralRational>()->value(), 5.0); }},
      {"LiteralInteger", R"("value":5)", {}, [](Element& e) { EXPECT_EQ(e.cast<LiteralInteger>()->value(), 5u); }},
      {"LiteralInteger", R"("value":18446744073709551615)", {},
       [](Element& e) { EXPECT_EQ(e.cast<LiteralInteger>()->value(), std::numeric_limits<std::uint64_t>::max()); }},
      {"LiteralInteger", R"("value":-5)", {"/0/value|2|Invalid attribute value LiteralInteger::literal (-5): not a LiteralRational"}},
      {"LiteralInteger", R"("value":2.0)", {"/0/value|2|Invalid attribute value LiteralInteger::literal (2): not a LiteralRational"}},
      {"LiteralInteger",
       R"("value":18446744073709551616)",
       {"/0/value|2|Invalid attribute value LiteralInteger::literal (1.8446744073709552e+19): not a LiteralRational"},
       [](Element& e) { EXPECT_EQ(e.cast<LiteralInteger>()->value(), 0u); }},
      {"LiteralRational", R"("value":-2.5)", {}, [](Element& e) { EXPECT_EQ(e.cast<LiteralRational>()->value(), -2.5); }},
      {"LiteralBoolean", R"("value":true)", {}, [](Element& e) { EXPECT_TRUE(e.cast<LiteralBoolean>()->value()); }},
      {"FeatureValue", R"("value":true)", {"/0/value|2|Invalid attribute value FeatureValue::literal (true): not a LiteralBoolean"}},
      {"FeatureValue", R"("value":null)", {}},
      {"LiteralString", R"("value":null)", {"/0/value|2|invalid null literal value: expected a value"}},
      {"LiteralString", R"("value":"text")", {}, [](Element& e) { EXPECT_EQ(e.cast<LiteralString>()->value(), "text"); }},
      {"Package", R"("declaredName":null)", {}, [](Element& e) { EXPECT_FALSE(e.declared_name()); }},
      {"Package", R"("declaredName":"")", {}, [](Element& e) { EXPECT_FALSE(e.declared_name()); }},
      {"Package", R"("declaredName":"P")", {}, [](Element& e) { EXPECT_EQ(e.declared_name()->view(), "P"); }},
      {"Package", R"("name":"N")", {}, [](Element& e) {
         EXPECT_EQ(e.name()->view(), "N");
         EXPECT_FALSE(e.declared_name());
       }},
      {"RequirementUsage", R"("reqId":"R1")", {}, [](Element& e) { EXPECT_EQ(e.declared_short_name()->view(), "R1"); }},
      {"Package", R"("declaredShortName":"A","reqId":"B")", {},
       [](Element& e) { EXPECT_EQ(e.declared_short_name()->view(), "B"); }},
      {"Package", R"("elementId":"xyz")", {R"(/0/elementId|2|Invalid attribute value Package::element_id ("xyz"): could not parse UUID)"}},
      {"Package", fmt::format(R"("elementId":"{}")", id(42)), {}, [](Element& e) { EXPECT_EQ(fmt::format("{}", e.element_id()), id(42)); }},
      {"Comment", R"("locale":null)", {}},
      {"Package", R"("locale":null)", {"/0/locale|2|invalid null locale value: not a Comment"}},
      {"NamespaceExpose", R"("visibility":null)", {}},
      {"Documentation", R"("body":"text")", {}, [](Element& e) { EXPECT_EQ(e.cast<Comment>()->body(), "text"); }},
      {"Package", R"("body":"text")", {R"(/0/body|2|Invalid attribute value Package::body ("text"): not a Comment or TextualRepresentation)"}},
      {"NamespaceExpose", R"("isImportAll":true)", {}},
      {"NamespaceExpose", R"("isImportAll":false)", {"/0/isImportAll|2|Invalid attribute value NamespaceExpose::imports_all (false): does not match default value"}},
      {"EnumerationDefinition", R"("isVariation":false)", {"/0/isVariation|2|Invalid attribute value EnumerationDefinition::is_variation (false): does not match default value"}},
      {"Subclassification", R"("general":true)", {R"(/0/general|1|Invalid data attribute "general")"}},
      {"Subclassification", R"("general":null)", {}},
      {"Package", R"("ownedRelationship":null)", {"/0/ownedRelationship|2|missing attribute for null reference"}},
      {"Package", R"("ownedRelatedElement":null)", {}},
      {"Package", R"("isNonunique":5,"qualifiedName":"x")", {}},
      {"Package", R"("bogus":1)", {R"(/0/bogus|2|Unknown attribute "bogus")"}},
      {"Package", R"("aliasIds":["a","b"])", {"/0/aliasIds|2|2 alias id(s) dropped: the model keeps no alias ids"}},
      {"Package", R"("aliasIds":[])", {}},
  });
}

TEST(SerdeReader, EnumerationAttributes) {
  run_data_cases({
      {"Feature", R"("direction":"In")", {R"(/0/direction|2|Invalid attribute value Feature::direction ("In"): invalid FeatureDirectionKind value)"}},
      {"Feature", R"("direction":"in ")", {R"(/0/direction|2|Invalid attribute value Feature::direction ("in "): invalid FeatureDirectionKind value)"}},
      {"Feature", R"("direction":"inout")", {}, [](Element& e) { EXPECT_EQ(e.cast<Feature>()->direction(), FeatureDirectionKind::Inout); }},
      {"Package", R"("direction":"inout")", {R"(/0/direction|2|Invalid attribute value Package::direction ("inout"): not a Feature)"}},
      // The model fixes an expose's visibility at protected.
      {"NamespaceExpose", R"("visibility":"protected")", {}},
      {"NamespaceExpose", R"("visibility":"public")", {R"(/0/visibility|2|Invalid attribute value NamespaceExpose::visibility ("public"): invalid visibility kind value, does not match default)"}},
      {"OwningMembership", R"("visibility":"protected")", {},
       [](Element& e) { EXPECT_EQ(e.cast<Relationship>()->visibility(), VisibilityKind::Protected); }},
      {"OperatorExpression", R"("operator":"select")", {R"(/0/operator|2|Invalid attribute value OperatorExpression::operator ("select"): invalid Operator value)"}},
      {"OperatorExpression", R"("operator":"*")", {},
       [](Element& e) { EXPECT_EQ(static_cast<int>(e.cast<OperatorExpression>()->operator_kind()), 25); }},
      {"FeatureChainExpression", R"("operator":"+")", {R"(/0/operator|2|Invalid attribute value FeatureChainExpression::operator ("+"): invalid operator value, does not match default)"}},
      {"FeatureChainExpression", R"("operator":".")", {}},
      {"LiteralInteger", R"("operator":"+")", {R"(/0/operator|2|Invalid attribute value LiteralInteger::operator ("+"): not an OperatorExpression)"}},
      {"FramedConcernMembership", R"("kind":"requirement")", {}},
      {"FramedConcernMembership", R"("kind":"assumption")", {R"(/0/kind|2|Invalid attribute value FramedConcernMembership::kind ("assumption"): invalid constraint kind value, does not match default)"}},
      {"RequirementConstraintMembership", R"("kind":"assumption")", {},
       [](Element& e) { EXPECT_EQ(e.cast<RequirementConstraintMembership>()->kind(), RequirementConstraintKind::Assumption); }},
      {"TransitionFeatureMembership", R"("kind":"guard")", {},
       [](Element& e) { EXPECT_EQ(e.cast<TransitionFeatureMembership>()->kind(), TransitionFeatureKind::Guard); }},
      {"TransitionFeatureMembership", R"("kind":"when")", {R"(/0/kind|2|Invalid attribute value TransitionFeatureMembership::kind ("when"): invalid TransitionFeatureKind value)"}},
      {"OperatorExpression", R"("kind":"when")", {R"(/0/kind|2|Invalid attribute value OperatorExpression::kind ("when"): invalid kind)"}},
      {"TriggerInvocationExpression", R"("kind":"later")", {R"(/0/kind|2|Invalid attribute value TriggerInvocationExpression::kind ("later"): invalid TriggerKind value)"}},
      {"TriggerInvocationExpression", R"("kind":"after")", {},
       [](Element& e) { EXPECT_EQ(e.cast<TriggerInvocationExpression>()->kind(), TriggerKind::After); }},
      {"StateSubactionMembership", R"("kind":"exit")", {},
       [](Element& e) { EXPECT_EQ(e.cast<StateSubactionMembership>()->kind(), StateSubactionKind::Exit); }},
      {"PartUsage", R"("portionKind":"snapshot")", {},
       [](Element& e) { EXPECT_EQ(OccurrenceUsageMixin::portion_kind(e), PortionKind::Snapshot); }},
      {"PartDefinition", R"("portionKind":"snapshot")", {R"(/0/portionKind|2|Invalid attribute value PartDefinition::portion_kind ("snapshot"): not an OccurrenceUsage)"}},
      {"PartUsage", R"("portionKind":true)", {"/0/portionKind|2|Invalid attribute value PartUsage::portion_kind (true): expected a PortionKind"}},
  });
}

TEST(SerdeReader, TheGuardKindPlacesTheOpenMembership) {
  Reading run;
  run.read(one(rec("TransitionFeatureMembership", 1, R"("kind":"guard")")));
  ASSERT_TRUE(run.result.has_value());
  ASSERT_EQ(run.closed.size(), 1u);
  EXPECT_TRUE(run.closed[0].slot_given);
  EXPECT_EQ(run.closed[0].slot, ChildSlot::Guard);
}

// ------------------------------------------------------------------ untrusted input

TEST(SerdeReader, TextThatIsNoModelFailsBeforeAnythingIsCreated) {
  struct Case {
    std::string text;
    std::string failure;
  };
  const std::string deep = std::string(33, '[') + std::string(33, ']');
  const std::vector<Case> cases = {
      {"not json", "JSON parse error at line 1, column 1 (byte 0): "},
      {"{}", "Invalid JSON - the top level is not an array"},
      {"[]\n x", "JSON parse error at line 2, column 2 (byte 4): "},
      {"[1,]", "JSON parse error at line 1, column 4 (byte 3): "},
      {"[/* c */]", "JSON parse error at line 1, column 2 (byte 1): "},
      {deep, "JSON parse error at line 1, column 33 (byte 32): "},
      {"[\"\xff\"]", "JSON parse error at line 1, column 3 (byte 2): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Reading run;
    run.read(c.text);
    ASSERT_FALSE(run.result.has_value());
    EXPECT_TRUE(run.result.error().starts_with(c.failure)) << run.result.error();
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(live_count(*run.document), 1u);
  }
}

TEST(SerdeReader, StringsAboveTheLimitAreRefusedAtTheirPlace) {
  Reading run;
  run.deserializer.limits().max_string_bytes = 8;
  run.read(one(rec("Package", 1, R"("declaredName":"123456789","name":"12345678")")));
  ASSERT_TRUE(run.result.has_value());
  EXPECT_EQ(run.lines(), std::vector<std::string>{"/0/declaredName|1|String of 9 bytes exceeds the limit of 8 bytes"});
  EXPECT_FALSE(run.root().declared_name());
  EXPECT_EQ(run.root().name()->view(), "12345678");
}

TEST(SerdeReader, MessagesQuoteAtMost256BytesOfAValue) {
  Reading run;
  const std::string long_key(1000, 'k');
  run.read(one(rec("Package", 1, fmt::format(R"("{}":1)", long_key))));
  ASSERT_TRUE(run.result.has_value());
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_LT(run.messages[0].text.size(), 300u);
  EXPECT_LT(run.messages[0].place.size(), 300u);
  EXPECT_NE(run.messages[0].text.find("(1000 bytes)"), std::string::npos);
}

TEST(SerdeReader, NonFiniteNumbersAreNeverStored) {
  // The parser reads an out-of-range exponent as an infinity.
  Reading run;
  run.read(one(rec("LiteralRational", 1, R"("value":-1e400)")));
  ASSERT_TRUE(run.result.has_value()) << run.result.error();
  EXPECT_EQ(run.root().cast<LiteralRational>()->value(), 0.0);
  EXPECT_EQ(run.lines(),
            std::vector<std::string>{"/0/value|2|Invalid attribute value LiteralRational::literal (-inf): not a finite number"});
}

TEST(SerdeReader, NumbersWhereABooleanOrEnumerationBelongsAreRefused) {
  run_data_cases({
      {"PartUsage", R"("isAbstract":5)", {"/0/isAbstract|2|Invalid attribute value PartUsage::is_abstract (5): not a LiteralInteger or a LiteralRational"}},
      {"PartUsage", R"("isAbstract":-5)", {"/0/isAbstract|2|Invalid attribute value PartUsage::is_abstract (-5): not a LiteralRational"}},
      {"OwningMembership", R"("visibility":1.5)", {"/0/visibility|2|Invalid attribute value OwningMembership::visibility (1.5): not a LiteralRational"}},
      {"Package", R"("declaredName":7)", {"/0/declaredName|2|Invalid attribute value Package::declared_name (7): not a LiteralInteger or a LiteralRational"}},
  });
}

TEST(SerdeReader, AnyValueForAnyMemberIsAMessageNeverACrash) {
  // Every member of a small model, with every kind of JSON value in its
  // place: the read succeeds (the records stay well formed) and whatever
  // does not fit is a message.
  const std::vector<std::string> values = {
      "null", "true", "0", "-5", "18446744073709551615", "1.5", "\"\"", "\"x\"", "[]", "[1]", "[null]",
      "{}", R"({"@id":7})", R"({"@id":"x"})", R"({"@id":"x","@uri":"%%"})", fmt::format("[{}]", ref(1)), ref(2),
      fmt::format(R"({{"@id":"{}","@uri":"other.sysml"}})", id(3))};
  const std::vector<std::string> types = {"Package", "OwningMembership", "FeatureTyping", "PartUsage",
                                          "TransitionFeatureMembership", "LiteralInteger", "Dependency",
                                          "NamespaceExpose", "OperatorExpression", "Comment"};
  const std::vector<std::string> keys = {
      "declaredName", "isAbstract", "value", "visibility", "kind", "operator", "direction", "elementId",
      "ownedRelationship", "ownedRelatedElement", "type", "client", "supplier", "general", "body", "aliasIds",
      "owningRelationship", "source", "unknownKey", "@type"};
  std::size_t reads = 0;
  for (const std::string& type : types) {
    for (const std::string& key : keys) {
      if (key == "@type") continue;  // the record's own shape is the first pass's
      for (const std::string& value : values) {
        SCOPED_TRACE(fmt::format("{} {} {}", type, key, value));
        Reading run;
        run.read(fmt::format("[{},{},{}]", rec(type, 0, fmt::format(R"("{}":{})", key, value)),
                             rec("OwningMembership", 1), rec("PartDefinition", 2)));
        ASSERT_TRUE(run.result.has_value()) << run.result.error();
        ++reads;
      }
    }
  }
  EXPECT_EQ(reads, types.size() * (keys.size() - 1) * values.size());
}

// ------------------------------------------------------------------ references

TEST(SerdeReader, References) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::string> messages;
    std::size_t entries;  // entries recorded on record 0
    std::size_t pending;
    std::string pending_uri = {};
  };
  const std::string doc = "memory://test/model.sysml";
  const std::string unread1 = "/1|2|Element /1 (PartDefinition) is not owned by the root element: it was not read";
  const std::vector<Case> cases = {
      {"a local target", fmt::format("[{},{}]", rec("FeatureTyping", 0, fmt::format(R"("type":{})", ref(1))), rec("PartDefinition", 1)),
       {unread1}, 1, 0},
      {"a given uri is never looked up locally",
       fmt::format("[{},{}]", rec("FeatureTyping", 0, fmt::format(R"("type":{{"@id":"{}","@uri":"{}"}})", id(1), doc)),
                   rec("PartDefinition", 1)),
       {unread1}, 1, 1, doc},
      {"an unknown id is pending with an empty uri",
       one(rec("FeatureTyping", 0, fmt::format(R"("type":{})", ref(9)))),
       {fmt::format("/0/type|2|Could not find reference to \"{}\"", id(9))}, 1, 1, ""},
      {"a relative uri is resolved against the document",
       one(rec("FeatureTyping", 0, fmt::format(R"("type":{{"@id":"{}","@uri":"other.sysml"}})", id(9)))),
       {}, 1, 1, "memory://test/other.sysml"},
      {"type on a Feature records nothing", one(rec("Feature", 0, fmt::format(R"("type":{})", ref(9)))), {}, 0, 0},
      {"client on a Membership",
       one(rec("Membership", 0, fmt::format(R"("client":[{}])", ref(9)))),
       {fmt::format("/0/client/0|2|Could not find reference to \"{}\"", id(9)),
        "/0/client/0|1|Invalid reference Membership::client: only applicable to Dependencies"},
       0, 0},
      {"an unresolved owned reference",
       one(rec("Package", 0, fmt::format(R"("ownedRelationship":[{}])", ref(9)))),
       {fmt::format("/0/ownedRelationship/0|2|Could not find reference to \"{}\"", id(9)),
        fmt::format("/0/ownedRelationship/0|1|Invalid reference Package::<unknown>: Unresolved owned reference to {}", id(9))},
       0, 0},
      {"an item that is no object", one(rec("Package", 0, R"("ownedRelationship":[1])")),
       {"/0/ownedRelationship/0|1|Unexpected int64 - expected a reference object"}, 0, 0},
      {"an id that is no string", one(rec("FeatureTyping", 0, R"("type":{"@id":7})")),
       {"/0/type/@id|1|Invalid element reference - expected a string value"}, 0, 0},
      {"a uri that is no string", one(rec("FeatureTyping", 0, fmt::format(R"("type":{{"@id":"{}","@uri":1}})", id(1)))),
       {"/0/type/@uri|1|Invalid element reference - expected a string value"}, 0, 0},
      {"a bad uri", one(rec("FeatureTyping", 0, fmt::format(R"("type":{{"@id":"{}","@uri":"a b"}})", id(1)))),
       {}, 0, 0},
      {"an explicit null of a section", one(rec("FeatureTyping", 0, R"("type":null)")), {}, 1, 0},
      {"a null of a section the kind lacks", one(rec("Membership", 0, R"("client":null)")),
       {"/0/client|2|invalid null client reference: only applicable to Dependencies"}, 0, 0},
      {"a placeholder id is the placeholder",
       one(rec("FeatureTyping", 0,
               fmt::format(R"("type":{{"@id":"{}"}})", placeholder_classifier_reference()->stored_element_id()))),
       {}, 1, 0},
      {"a placeholder id with the placeholder document's uri is the placeholder",
       one(rec("FeatureTyping", 0,
               fmt::format(R"("type":{{"@id":"{}","@uri":"{}"}})",
                           placeholder_classifier_reference()->stored_element_id(), placeholder_document_url))),
       {}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reading run;
    run.read(c.text);
    ASSERT_TRUE(run.result.has_value()) << run.result.error();
    auto lines = run.lines();
    if (c.name == "a bad uri") {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_TRUE(lines[0].starts_with("/0/type|1|Invalid URI \"a b\": ")) << lines[0];
    } else {
      EXPECT_EQ(lines, c.messages);
    }
    const Closed* root = nullptr;
    for (const auto& closed : run.closed) {
      if (closed.element == &run.root()) root = &closed;
    }
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->entries.size(), c.entries);
    ASSERT_EQ(run.result->pending_references().size(), c.pending);
    if (c.pending == 1) {
      const PendingReference& p = run.result->pending_references()[0];
      EXPECT_EQ(p.uri.view(), c.pending_uri);
      EXPECT_EQ(p.referent, &run.root());
      EXPECT_EQ(p.slot, ChildSlot::Target);
      EXPECT_EQ(root->entries[0].flags, detail::slot_given_flag | detail::pending_flag);
      EXPECT_EQ(root->entries[0].pending, 0u);
    } else if (c.entries == 1 && c.name == "a local target") {
      const detail::ChildEntry& e = root->entries[0];
      EXPECT_EQ(e.element, run.deserializer.cached_element(1));
      EXPECT_EQ(e.flags, detail::slot_given_flag);
      EXPECT_EQ(e.slot, ChildSlot::Target);
      EXPECT_EQ(e.index, 1u);
    } else if (c.name == "an explicit null of a section") {
      EXPECT_EQ(root->entries[0].flags, detail::slot_given_flag | detail::owned_flag);
      EXPECT_EQ(root->entries[0].element, nullptr);
    } else if (c.name.starts_with("a placeholder id")) {
      EXPECT_TRUE(is_placeholder(*root->entries[0].element));
    }
  }
}

TEST(SerdeReader, ARelativeUriStaysAsWrittenInADocumentWithoutScheme) {
  Reading run(fresh("model.sysml"));
  run.read(one(rec("FeatureTyping", 0, fmt::format(R"("type":{{"@id":"{}","@uri":"other.sysml"}})", id(9)))));
  ASSERT_TRUE(run.result.has_value());
  ASSERT_EQ(run.result->pending_references().size(), 1u);
  EXPECT_EQ(run.result->pending_references()[0].uri.view(), "other.sysml");
  ASSERT_FALSE(run.messages.empty());
  EXPECT_EQ(run.messages[0].place, "document");
  EXPECT_EQ(run.messages[0].text,
            "Deserialization target document URI has no scheme, relative URI references will fail to resolve. URI: "
            "\"model.sysml\"");
}

// ------------------------------------------------------------------ the second pass

TEST(SerdeReader, OwnedElementsAreReadDepthFirstUnderTheirSections) {
  Reading run;
  const std::string text = fmt::format(
      "[{},{},{},{}]", rec("Package", 0, fmt::format(R"("ownedRelationship":[{},{}])", ref(1), ref(3))),
      rec("OwningMembership", 1, fmt::format(R"("ownedRelatedElement":[{}])", ref(2))),
      rec("PartDefinition", 2, R"("declaredName":"A")"), rec("OwningMembership", 3));
  run.read(text);
  ASSERT_TRUE(run.result.has_value());
  // The empty membership is refused by the assembly of the package.
  EXPECT_EQ(run.lines(), std::vector<std::string>{fmt::format(
                             "OwningMembership ({})|1|Invalid namespace body relationship - missing owned related element",
                             id(3))});
  ASSERT_EQ(run.closed.size(), 4u);
  // Closed children first: 2, 1, 3, then the root.
  EXPECT_EQ(run.closed[0].element, run.deserializer.cached_element(2));
  EXPECT_EQ(run.closed[1].element, run.deserializer.cached_element(1));
  EXPECT_EQ(run.closed[2].element, run.deserializer.cached_element(3));
  EXPECT_EQ(run.closed[3].element, run.deserializer.cached_element(0));
  EXPECT_EQ(run.closed[3].entries.size(), 2u);
  // Owned, and its related element is owned by it (from its own assembly).
  EXPECT_EQ(run.closed[3].entries[0].flags, detail::owned_flag | detail::assembled_flag);
  EXPECT_EQ(run.deserializer.cached_element(2)->declared_name()->view(), "A");
}

TEST(SerdeReader, RecordsTheRootDoesNotReachAreReportedOnce) {
  Reading run;
  run.read(fmt::format("[{},{}]", rec("Package", 0), rec("PartDefinition", 1, R"("declaredName":"lost")")));
  ASSERT_TRUE(run.result.has_value());
  EXPECT_EQ(run.lines(),
            std::vector<std::string>{"/1|2|Element /1 (PartDefinition) is not owned by the root element: it was not read"});
  EXPECT_FALSE(run.deserializer.cached_element(1)->declared_name());
}

TEST(SerdeReader, AnElementIsReadOnceWhateverOwnsItAgain) {
  // What the reader leaves out, the owner's assembly then finds missing.
  static constexpr std::string_view MISSING =
      "OwningMembership ({})|1|Invalid namespace body relationship - missing owned related element";
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::string> messages;
    std::size_t closed;
  };
  const std::vector<Case> cases = {
      {"twice by one owner",
       fmt::format("[{},{}]", rec("Package", 0, fmt::format(R"("ownedRelationship":[{},{}])", ref(1), ref(1))),
                   rec("OwningMembership", 1)),
       {fmt::format("Package ({})|2|Applying ownership to OwningMembership ({}) multiple times", id(0), id(1)),
        fmt::format(MISSING, id(1)), fmt::format(MISSING, id(1))},
       2},
      {"by two owners",
       fmt::format("[{},{},{},{}]", rec("Package", 0, fmt::format(R"("ownedRelationship":[{},{}])", ref(1), ref(2))),
                   rec("OwningMembership", 1, fmt::format(R"("ownedRelatedElement":[{}])", ref(3))),
                   rec("OwningMembership", 2, fmt::format(R"("ownedRelatedElement":[{}])", ref(3))),
                   rec("PartDefinition", 3)),
       {"/2/ownedRelatedElement/0|2|Element /3 (PartDefinition) is already read: it is not read again",
        fmt::format(MISSING, id(2))},
       4},
      {"through a cycle",
       fmt::format("[{},{}]", rec("Package", 0, fmt::format(R"("ownedRelationship":[{}])", ref(1))),
                   rec("OwningMembership", 1, fmt::format(R"("ownedRelatedElement":[{}])", ref(0)))),
       {"/1/ownedRelatedElement/0|2|Element /0 (Package) is already open (an ownership cycle): it is not read again",
        fmt::format(MISSING, id(1))},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reading run;
    run.read(c.text);
    ASSERT_TRUE(run.result.has_value()) << run.result.error();
    EXPECT_EQ(run.lines(), c.messages);
    EXPECT_EQ(run.closed.size(), c.closed);
  }
}

// Under the sanitizers (ten to thirty times slower, and with larger frames,
// so a recursion would overflow sooner) a fifth of the depth suffices.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int deep_chain = 20000;
#else
constexpr int deep_chain = 100000;
#endif

TEST(SerdeReader, A100000DeepOwnershipChainReadsWithoutRecursion) {
  constexpr int depth = deep_chain;
  std::string text = "[";
  for (int i = 0; i < depth; ++i) {
    if (i > 0) text += ',';
    const bool membership = i % 2 == 1;
    const std::string next = i + 1 < depth ? ref(i + 1) : std::string();
    if (membership) {
      text += rec("OwningMembership", i, next.empty() ? "" : fmt::format(R"("ownedRelatedElement":[{}])", next));
    } else {
      text += rec("Package", i, next.empty() ? "" : fmt::format(R"("ownedRelationship":[{}])", next));
    }
  }
  text += "]";
  Reading run;
  run.read(text);
  ASSERT_TRUE(run.result.has_value()) << run.result.error();
  // The innermost membership owns nothing.
  EXPECT_EQ(run.lines(), std::vector<std::string>{fmt::format(
                             "OwningMembership ({})|1|Invalid namespace body relationship - missing owned related element",
                             id(depth - 1))});
  EXPECT_EQ(run.closed.size(), static_cast<std::size_t>(depth));
  EXPECT_EQ(run.result->root().index, 0u);
}

TEST(SerdeReader, TheHintPicksTheInternalVocabulary) {
  Reading run;
  run.read(one(rec("Package", 0, R"("declared_name":"P")")), nullptr);
  ASSERT_TRUE(run.result.has_value());
  EXPECT_TRUE(run.lines().empty()) << fmt::format("{}", fmt::join(run.lines(), "\n"));
  EXPECT_EQ(run.root().declared_name()->view(), "P");
}

// ------------------------------------------------------------------ deserializer and linking

TEST(SerdeReader, AnAcceptAfterAFailedOneStartsClean) {
  Reading run;
  run.read(fmt::format("[{},{}]", rec("Package", 0), "3"));
  ASSERT_FALSE(run.result.has_value());
  run.read(one(rec("Package", 0, fmt::format(R"("ownedRelationship":[{}])", ref(7)))));
  ASSERT_TRUE(run.result.has_value());
  EXPECT_EQ(live_count(*run.document), 2u);
  EXPECT_EQ(run.deserializer.cached_count(), 1u);
  EXPECT_TRUE(run.deserializer.pending_references().empty());
}

TEST(SerdeReader, LinkingResolvesThroughAnIdMapAndKeepsWhatItCannot) {
  // The target: a part definition in another document.
  Ref<SysMLDocument> other = fresh("memory://test/other.sysml");
  Reading library(other);
  library.read(one(rec("PartDefinition", 5)));
  ASSERT_TRUE(library.result.has_value());
  Element& target = library.root();
  IdMap ids;
  target.set_element_id(boost::uuids::string_generator{}(id(5)));
  // The document's root namespace and the part definition.
  EXPECT_EQ(ids.insert_or_assign(other), (std::pair<std::size_t, bool>(2, true)));

  Reading run;
  run.read(one(rec("FeatureTyping", 0,
                   fmt::format(R"("type":{{"@id":"{}","@uri":"other.sysml"}},"typedFeature":{})", id(5), ref(6)))));
  ASSERT_TRUE(run.result.has_value());
  DeserializedModel& model = *run.result;
  ASSERT_EQ(model.pending_references().size(), 2u);

  std::vector<ReadMessage> messages;
  EXPECT_FALSE(model.link(Resolver(ids), ReportSink::into(messages)));
  ASSERT_EQ(model.pending_references().size(), 1u) << (messages.empty() ? "" : messages[0].text);
  EXPECT_EQ(model.pending_references()[0].id, boost::uuids::string_generator{}(id(6)));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].place, "linker");
  EXPECT_EQ(messages[0].text, fmt::format("Failed to resolve reference to #{}", id(6)));

  // A resolver that finds nothing: one error per reference, list unchanged.
  messages.clear();
  EXPECT_FALSE(model.link([](std::string_view, const UUID&) -> Element* { return nullptr; }, ReportSink::into(messages)));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(model.pending_references().size(), 1u);
}

TEST(SerdeReader, LinkingNothingSucceedsSilently) {
  Reading run;
  run.read(one(rec("Package", 0)));
  ASSERT_TRUE(run.result.has_value());
  std::vector<ReadMessage> messages;
  IdMap ids;
  EXPECT_TRUE(run.result->link(Resolver(ids), ReportSink::into(messages)));
  EXPECT_TRUE(messages.empty());
}

TEST(SerdeReader, ARefusedEndStaysPending) {
  Reading run;
  run.read(one(rec("FeatureTyping", 0, fmt::format(R"("type":{})", ref(9)))));
  ASSERT_TRUE(run.result.has_value());
  Ref<SysMLDocument> other = fresh("memory://test/other.sysml");
  Package& wrong = other->create_element<Package>();
  std::vector<ReadMessage> messages;
  EXPECT_FALSE(run.result->link([&](std::string_view uri, const UUID&) -> Element* { return uri.empty() ? &wrong : nullptr; },
                                ReportSink::into(messages)));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.starts_with("Could not apply reference Package (")) << messages[0].text;
  EXPECT_EQ(run.result->pending_references().size(), 1u);
}

// ------------------------------------------------------------------ id map

TEST(SerdeReader, IdMap) {
  Ref<SysMLDocument> a = fresh("memory://test/a.sysml");
  Ref<SysMLDocument> b = fresh("memory://test/b.sysml");
  Package& pa = a->create_element<Package>();
  Package& pb = b->create_element<Package>();
  const UUID shared = boost::uuids::string_generator{}(id(1));
  pa.set_element_id(shared);
  pb.set_element_id(shared);

  IdMap ids;
  const auto first = ids.insert_or_assign(a);
  EXPECT_TRUE(first.second);
  EXPECT_EQ(ids.insert_or_assign(a), std::pair(first.first, false));
  EXPECT_EQ(ids.try_insert(a), (std::pair<std::size_t, bool>(0, false)));
  EXPECT_EQ(ids.erase("memory://test/none.sysml"), 0u);
  EXPECT_EQ(ids.find("memory://test/a.sysml", shared), &pa);
  EXPECT_EQ(ids.find("MEMORY://test/a.sysml", shared), nullptr);
  EXPECT_EQ(ids.find("memory://test/%61.sysml", shared), nullptr);
  EXPECT_TRUE(ids.try_insert(b).second);
  EXPECT_EQ(ids("", shared), &pa);
  EXPECT_EQ(ids.search(boost::uuids::string_generator{}(id(2))), nullptr);
  EXPECT_EQ(ids.erase(*b), 2u);  // its root namespace and the package
  EXPECT_EQ(ids("", shared), &pa);
}

// Ids derived from qualified names repeat across documents declaring the
// same name; a search must answer the first document inserted whatever the
// URLs hash to (they change with the folder the files sit in).
TEST(SerdeReader, IdMapSearchFollowsInsertionOrder) {
  const UUID shared = boost::uuids::string_generator{}(id(1));
  std::vector<Ref<SysMLDocument>> documents;
  std::vector<Element*> packages;
  for (int i = 0; i < 64; ++i) {
    documents.push_back(fresh(fmt::format("memory://test/{}/Camera.sysml", 97 * (64 - i))));
    packages.push_back(&documents.back()->create_element<Package>());
    packages.back()->set_element_id(shared);
  }
  IdMap ids;
  for (const Ref<SysMLDocument>& document : documents) ids.insert_or_assign(document);
  EXPECT_EQ(ids.search(shared), packages[0]);
  ids.insert_or_assign(documents[0]);  // refilled: keeps its place
  EXPECT_EQ(ids.search(shared), packages[0]);
  EXPECT_EQ(ids.erase(*documents[0]), 2u);
  EXPECT_EQ(ids.search(shared), packages[1]);
  ids.insert_or_assign(documents[0]);  // inserted again: now the last
  EXPECT_EQ(ids.search(shared), packages[1]);
  EXPECT_EQ(ids.size(), 64u);
}

TEST(SerdeReader, IdMapDropsADocumentsElementsWhenItsModelIsReleased) {
  Ref<SysMLDocument> a = fresh("memory://test/a.sysml");
  Package& pa = a->create_element<Package>();
  const UUID uuid = boost::uuids::string_generator{}(id(1));
  pa.set_element_id(uuid);
  IdMap ids;
  ids.insert_or_assign(a);
  ASSERT_EQ(ids.find("memory://test/a.sysml", uuid), &pa);
  a->release_model();
  EXPECT_EQ(ids.find("memory://test/a.sysml", uuid), nullptr);
  EXPECT_EQ(ids.search(uuid), nullptr);
  // Refilling brings it up to date.
  Package& again = a->create_element<Package>();
  again.set_element_id(uuid);
  ids.insert_or_assign(a);
  EXPECT_EQ(ids.find("memory://test/a.sysml", uuid), &again);
}

TEST(SerdeReader, IdMapMayHoldTheLastCountOfItsDocuments) {
  // Dropping the last count destroys the document, whose teardown tells the
  // map: the map must be consistent by then.
  for (int way = 0; way < 4; ++way) {
    SCOPED_TRACE(way);
    auto ids = std::make_unique<IdMap>();
    ids->insert_or_assign(fresh("memory://test/a.sysml"));
    ids->insert_or_assign(fresh("memory://test/b.sysml"));
    switch (way) {
      case 0: EXPECT_EQ(ids->erase("memory://test/a.sysml"), 1u); break;
      case 1: ids->clear(); break;
      case 2: ids->insert_or_assign(fresh("memory://test/a.sysml")); break;
      default: ids.reset(); break;
    }
  }
}

}  // namespace
}  // namespace vorlan::sysml::serde
