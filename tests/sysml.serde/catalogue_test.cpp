// The JSON attribute catalogue: attribute keys, writer orders, the reader's
// key maps, the enumeration texts and the reader's sections, against what
// the model format documents.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/parse.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.model/kinds.hpp"
#include "sysml.serde/attribute_map.hpp"
#include "sysml.serde/catalogue.hpp"
#include "sysml.serde/child_slots.hpp"
#include "sysml.serde/literals.hpp"

namespace vorlan::sysml::serde {
namespace {

using C = AttributeCategory;

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// ---------------------------------------------------------------- keys

TEST(SerdeCatalogue, OneKeyPerWrittenPropertyAndOneWriterPerConcreteKind) {
  EXPECT_EQ(attribute_keys().size(), 416u);
  EXPECT_EQ(writer_layouts().size(), 165u);
  std::size_t writers = 0;
  for (std::size_t i = 0; i < kind_count; ++i) {
    const auto kind = static_cast<Types>(i);
    const WriterLayout* w = writer_of(kind);
    EXPECT_EQ(w == nullptr, kind_sets::abstract.contains(kind)) << type_name(kind);
    if (w == nullptr) continue;
    ++writers;
    EXPECT_EQ(w->kind, kind);
    const auto groups = writer_groups(*w);
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.front(), Types::Element) << type_name(kind);
    EXPECT_EQ(groups.back(), kind) << type_name(kind);
  }
  EXPECT_EQ(writers, 165u);
  EXPECT_EQ(writer_of(Types::Element), nullptr);
  EXPECT_EQ(writer_of(Types::Expose), nullptr);
  EXPECT_EQ(writer_of(static_cast<Types>(175)), nullptr);
  EXPECT_EQ(writer_of(static_cast<Types>(255)), nullptr);
}

TEST(SerdeCatalogue, ARedefiningClassHasAKeyOfItsOwn) {
  std::vector<const AttributeKey*> owning_type;
  for (const AttributeKey& k : attribute_keys())
    if (k.standard_name == "owningType") owning_type.push_back(&k);
  ASSERT_GE(owning_type.size(), 2u);
  const auto of = [&](Types owner) {
    return *std::ranges::find_if(owning_type, [&](const AttributeKey* k) { return k->owner == owner; });
  };
  EXPECT_TRUE(of(Types::Feature)->optional);
  EXPECT_FALSE(of(Types::FeatureMembership)->optional);
  EXPECT_TRUE(of(Types::Feature)->derived);
  EXPECT_TRUE(of(Types::FeatureMembership)->derived);
}

TEST(SerdeCatalogue, KeyFlagsAndDefaults) {
  struct Case {
    Types owner;
    std::string_view standard, internal;
    AttributeHalf half;
    bool derived, optional, owned;
    AttributeDefault default_value;
    AttributeGate gate;
  };
  using H = AttributeHalf;
  using D = AttributeDefault;
  using G = AttributeGate;
  const Case cases[] = {
      {Types::Element, "elementId", "element_id", H::Header, false, false, false, D::None, G::Always},
      {Types::Element, "isLibraryElement", "is_library_element", H::Scalar, true, false, false, D::None, G::Always},
      {Types::Element, "ownedRelationship", "owned_relationships", H::List, false, true, true, D::None, G::Always},
      {Types::Element, "aliasIds", "alias_ids", H::List, false, true, false, D::None, G::Always},
      {Types::Relationship, "ownedRelatedElement", "owned_related_elements", H::List, false, true, true, D::None,
       G::Always},
      {Types::Relationship, "isImplied", "is_implied", H::Scalar, false, false, false, D::False, G::Always},
      {Types::Feature, "isUnique", "is_unique", H::Scalar, false, false, false, D::True, G::Always},
      {Types::Feature, "isNonunique", "is_nonunique", H::Scalar, true, false, false, D::False, G::Always},
      {Types::Feature, "featureTarget", "feature_target", H::Scalar, true, false, false, D::None, G::NeverAbsent},
      {Types::Feature, "direction", "direction", H::Scalar, false, true, false, D::None, G::Always},
      {Types::Membership, "visibility", "visibility", H::Scalar, false, false, false, D::Public, G::Always},
      {Types::Import, "visibility", "visibility", H::Scalar, false, false, false, D::Private, G::Always},
      {Types::Membership, "memberElementId", "member_element_id", H::Scalar, true, false, false, D::None,
       G::WhenPresent},
      {Types::Dependency, "client", "clients", H::List, false, false, false, D::None, G::Always},
      {Types::OperatorExpression, "operator", "operator_", H::Scalar, false, false, false, D::None, G::NeverAbsent},
      {Types::InvocationExpression, "operand", "operands", H::List, true, true, false, D::None, G::Always},
      {Types::Definition, "isVariation", "is_variation", H::Scalar, false, false, false, D::None, G::Always},
      {Types::Specialization, "general", "general", H::Scalar, false, false, false, D::None, G::Always},
  };
  for (const Case& c : cases) {
    const auto found = std::ranges::find_if(attribute_keys(), [&](const AttributeKey& k) {
      return k.owner == c.owner && k.standard_name == c.standard;
    });
    ASSERT_NE(found, attribute_keys().end()) << type_name(c.owner) << "::" << c.standard;
    EXPECT_EQ(found->internal_name, c.internal) << c.standard;
    EXPECT_EQ(found->half, c.half) << c.standard;
    EXPECT_EQ(found->derived, c.derived) << c.standard;
    EXPECT_EQ(found->optional, c.optional) << c.standard;
    EXPECT_EQ(found->owned, c.owned) << c.standard;
    EXPECT_EQ(found->default_value, c.default_value) << c.standard;
    EXPECT_EQ(found->gate, c.gate) << c.standard;
    EXPECT_TRUE(found->always_set);
    EXPECT_EQ(found->key(true), c.standard);
    EXPECT_EQ(found->key(false), c.internal);
  }
}

TEST(SerdeCatalogue, OnlyTheTwoOwnershipListsAreOwned) {
  std::set<std::string_view> owned;
  for (const AttributeKey& k : attribute_keys())
    if (k.owned) owned.insert(k.standard_name);
  EXPECT_EQ(owned, (std::set<std::string_view>{"ownedRelatedElement", "ownedRelationship"}));
}

// ---------------------------------------------------------------- sources

struct SourceCase {
  std::string_view owner, name;
  Collector collector;
  std::string_view accessor, selector, relation, related, kinds, filter, projection;
};

// A few rows of each collector form; `related` is the first related class.
constexpr SourceCase source_cases[] = {
    {"Type", "isAbstract", Collector::Accessor, "is_abstract", "", "", "", "", "", ""},
    {"Documentation", "documentedElement", Collector::Accessor, "owner", "", "", "", "", "", ""},
    {"Element", "declaredName", Collector::Accessor, "declared_name", "", "", "", "", "", ""},
    {"Usage", "nestedPart", Collector::Related, "nested_parts", "nested_parts", "FeatureMembership", "PartUsage", "",
     "", ""},
    {"Type", "endFeature", Collector::Related, "end_features", "end_features", "FeatureMembership", "Feature", "",
     "IsEnd", ""},
    {"ViewpointUsage", "viewpointStakeholder", Collector::Related, "viewpoint_stakeholders", "",
     "FramedConcernMembership", "ConcernUsage", "", "", "stakeholders"},
    {"TransitionUsage", "triggerAction", Collector::Related, "trigger_actions", "", "TransitionFeatureMembership",
     "AcceptActionUsage", "", "IsTrigger", ""},
    {"Namespace", "ownedImport", Collector::Relationships, "owned_imports", "owned_imports", "Import", "Element", "",
     "", ""},
    {"Usage", "variantMembership", Collector::Relationships, "variant_memberships", "variant_memberships",
     "VariantMembership", "Usage", "", "", ""},
    {"Feature", "type", Collector::Types, "types", "", "", "", "", "", ""},
    {"Feature", "featuringType", Collector::FeaturingTypes, "featuring_types", "", "", "", "", "", ""},
    {"ItemUsage", "itemDefinition", Collector::TypesOfKinds, "item_definitions", "item_definitions", "", "",
     "Structure", "", ""},
    {"Usage", "definition", Collector::TypesOfKinds, "definitions", "", "", "", "Classifier", "", ""},
    {"Element", "aliasIds", Collector::Span, "alias_ids", "", "", "", "", "", ""},
    {"Relationship", "source", Collector::Range, "sources", "", "", "", "", "", ""},
    {"RequirementUsage", "text", Collector::Text, "texts", "texts", "", "", "", "", ""},
    {"Relationship", "ownedRelatedElement", Collector::OwnedChildren, "owned_related_elements",
     "owned_related_elements", "", "", "", "", ""},
};

TEST(SerdeCatalogue, WhereEachValueComesFrom) {
  const auto keys = attribute_keys();
  const auto sources = attribute_sources();
  ASSERT_EQ(sources.size(), keys.size());
  for (const SourceCase& c : source_cases) {
    SCOPED_TRACE(fmt::format("{}::{}", c.owner, c.name));
    const auto it = std::ranges::find_if(
        keys, [&](const AttributeKey& k) { return type_name(k.owner) == c.owner && k.standard_name == c.name; });
    ASSERT_NE(it, keys.end());
    const AttributeSource& s = sources[static_cast<std::size_t>(it - keys.begin())];
    EXPECT_EQ(s.collector, c.collector);
    EXPECT_EQ(s.accessor, c.accessor);
    EXPECT_EQ(s.selector, c.selector);
    EXPECT_EQ(s.relation, c.relation);
    EXPECT_EQ(s.related[0], c.related);
    EXPECT_EQ(s.kinds, c.kinds);
    EXPECT_EQ(s.filter, c.filter);
    EXPECT_EQ(s.projection, c.projection);
  }
}

TEST(SerdeCatalogue, ScalarsReadTheirAccessorAndEveryListHasACollector) {
  const auto keys = attribute_keys();
  const auto sources = attribute_sources();
  std::size_t lists = 0;
  std::size_t with_selector = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i].standard_name);
    const AttributeSource& s = sources[i];
    EXPECT_FALSE(s.accessor.empty());
    if (keys[i].half != AttributeHalf::List) {
      EXPECT_EQ(s.collector, Collector::Accessor);
      EXPECT_TRUE(s.selector.empty() && s.relation.empty() && s.kinds.empty());
      continue;
    }
    ++lists;
    with_selector += !s.selector.empty();
    EXPECT_NE(s.collector, Collector::Accessor);
    const bool walks = s.collector == Collector::Related || s.collector == Collector::Relationships;
    EXPECT_EQ(walks, !s.relation.empty());
    EXPECT_EQ(walks, !s.related[0].empty());
    EXPECT_EQ(s.collector == Collector::TypesOfKinds, !s.kinds.empty());
  }
  EXPECT_EQ(lists, 181u);
  EXPECT_EQ(with_selector, 158u);
}

// ---------------------------------------------------------------- writers

struct WriterOrder {
  std::string_view kind;
  std::string_view scalar_groups;  // after Element, the classes whose scalars are written, in order
  std::string_view list_groups;    // the same for the lists
};

// The group order of every writer, as the format lists it.
constexpr WriterOrder writer_orders[] = {
#include "writer_orders.inc"
};

std::vector<std::string> groups_of(const WriterLayout& w, bool lists) {
  std::vector<std::string> out;
  for (const std::uint16_t i : lists ? writer_lists(w) : writer_scalars(w)) {
    const std::string owner(type_name(attribute_keys()[i].owner));
    if (owner != "Element" && (out.empty() || out.back() != owner)) out.push_back(owner);
  }
  return out;
}

TEST(SerdeCatalogue, GroupOrderOfEveryWriter) {
  ASSERT_EQ(std::size(writer_orders), 165u);
  std::set<std::string_view> seen;
  for (const WriterOrder& row : writer_orders) {
    const auto kind = type_from_name(row.kind);
    ASSERT_TRUE(kind.has_value()) << row.kind;
    EXPECT_TRUE(seen.insert(row.kind).second) << row.kind;
    const WriterLayout* w = writer_of(*kind);
    ASSERT_NE(w, nullptr) << row.kind;
    EXPECT_EQ(groups_of(*w, false), words(row.scalar_groups)) << row.kind << " scalars";
    EXPECT_EQ(groups_of(*w, true), words(row.list_groups)) << row.kind << " lists";
  }
}

TEST(SerdeCatalogue, ClassOrderFollowsTheBreadthFirstRule) {
  // The two worked examples: the lists of Step come before those of
  // OccurrenceUsage, and the Relationship groups of a SuccessionFlow sit
  // between Type and Feature.
  const auto order = [](Types kind) {
    std::vector<std::string> out;
    for (const Types t : writer_groups(*writer_of(kind))) out.emplace_back(type_name(t));
    return out;
  };
  EXPECT_EQ(order(Types::StateUsage), words("Element Namespace Type Feature Usage Step OccurrenceUsage ActionUsage "
                                            "StateUsage"));
  EXPECT_EQ(order(Types::SuccessionFlow), words("Element Namespace Type Relationship Feature Connector Step "
                                                "Succession Flow SuccessionFlow"));
  // Within a group, keys stand in byte order of their standard names.
  const WriterLayout& membership = *writer_of(Types::Membership);
  std::vector<std::string_view> names;
  for (const std::uint16_t i : writer_scalars(membership))
    if (attribute_keys()[i].owner == Types::Membership) names.push_back(attribute_keys()[i].standard_name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"memberElement", "memberElementId", "memberName",
                                                  "memberShortName", "membershipOwningNamespace", "visibility"}));
}

TEST(SerdeCatalogue, ElementGroupOpensEveryWriter) {
  const WriterLayout& w = *writer_of(Types::Package);
  std::vector<std::string_view> scalars;
  for (const std::uint16_t i : writer_scalars(w)) scalars.push_back(attribute_keys()[i].standard_name);
  EXPECT_EQ(scalars, (std::vector<std::string_view>{"isLibraryElement", "owner", "owningMembership",
                                                    "owningNamespace", "owningRelationship"}));
  std::vector<std::string_view> lists;
  for (const std::uint16_t i : writer_lists(w)) lists.push_back(attribute_keys()[i].standard_name);
  ASSERT_GE(lists.size(), 6u);
  EXPECT_EQ(std::vector(lists.begin(), lists.begin() + 6),
            (std::vector<std::string_view>{"aliasIds", "documentation", "ownedAnnotation", "ownedElement",
                                           "ownedRelationship", "textualRepresentation"}));
  EXPECT_NE(find_writer_key(w, "filterCondition"), nullptr);
  EXPECT_EQ(find_writer_key(w, "elementId"), nullptr);  // the header's, not the writer's
  EXPECT_EQ(find_writer_key(w, "general"), nullptr);
}

// ---------------------------------------------------------------- key maps

struct Effect {
  std::string_view standard, internal;
  AttributeCategory category;
  std::string_view what;  // the data attribute or the section
  std::string_view kind;  // the kind an entry is bound to, if any
};

constexpr Effect effects[] = {
#include "reader_effects.inc"
};

TEST(SerdeCatalogue, SeventyKeysWithTheSameEffectInBothMaps) {
  ASSERT_EQ(std::size(effects), 70u);
  for (const Effect& e : effects) {
    const auto standard = DESERIALIZE_STANDARD.find(e.standard);
    const auto internal = DESERIALIZE_INTERNAL.find(e.internal);
    ASSERT_TRUE(standard && internal) << e.standard;
    EXPECT_EQ(*standard, *internal) << e.standard;
    EXPECT_EQ(standard->category, e.category) << e.standard;
    switch (e.category) {
      case C::Data:
        EXPECT_EQ(literal_text(standard->data()), e.what) << e.standard;
        break;
      case C::Literal:
        EXPECT_EQ(standard->data(), DataAttribute::Literal);
        break;
      case C::OwnedList:
        EXPECT_EQ(standard->node(), (NodeAttribute{ChildSlot{}, false, true}));
        break;
      default: {
        const NodeAttribute node = standard->node();
        EXPECT_EQ(literal_text(node.slot), e.what) << e.standard;
        EXPECT_TRUE(node.slot_given);
        EXPECT_FALSE(node.owned);
      }
    }
    const auto bound = standard->bound_kind();
    EXPECT_EQ(bound ? type_name(*bound) : std::string_view(), e.kind) << e.standard;
  }
}

std::map<C, std::size_t> census(const AttributeMap& map) {
  std::map<C, std::size_t> out;
  std::size_t keys = 0;
  for (const KeySlot& slot : map.slots()) {
    if (slot.key.empty()) continue;
    ++keys;
    ++out[slot.value.category];
    // Every key of the table is found again through the hash.
    EXPECT_EQ(map.find(slot.key), slot.value) << slot.key;
  }
  EXPECT_EQ(keys, map.size());
  return out;
}

TEST(SerdeCatalogue, IgnoredKeysAndUnknownKeys) {
  const auto standard = census(DESERIALIZE_STANDARD);
  const auto internal = census(DESERIALIZE_INTERNAL);
  EXPECT_EQ(standard.at(C::Ignored), 275u);
  EXPECT_EQ(internal.at(C::Ignored), 293u);
  EXPECT_EQ(DESERIALIZE_STANDARD.size(), 345u);
  EXPECT_EQ(DESERIALIZE_INTERNAL.size(), 363u);
  for (const auto* map : {&DESERIALIZE_STANDARD, &DESERIALIZE_INTERNAL}) {
    for (const std::string_view key : {"@id", "@type"}) EXPECT_EQ(map->find(key)->category, C::Ignored) << key;
    EXPECT_FALSE(map->find("isAbstractt"));
    EXPECT_FALSE(map->find("@ID"));
  }
  EXPECT_TRUE(DESERIALIZE_STANDARD.standard());
  EXPECT_FALSE(DESERIALIZE_INTERNAL.standard());
  EXPECT_EQ(&attribute_map(true), &DESERIALIZE_STANDARD);
  EXPECT_FALSE(DESERIALIZE_STANDARD == DESERIALIZE_INTERNAL);
}

TEST(SerdeCatalogue, ReaderEdgeCases) {
  struct Case {
    const AttributeMap* map;
    std::string_view key;
    std::optional<C> category;  // empty: unknown
  };
  const AttributeMap* s = &DESERIALIZE_STANDARD;
  const AttributeMap* i = &DESERIALIZE_INTERNAL;
  const Case cases[] = {
      {s, "operator", C::Data},           {i, "operator_", C::Data},
      {i, "operator", std::nullopt},      {s, "operator_", std::nullopt},
      {s, "client", C::Node},             {i, "clients", C::Node},
      {i, "client", std::nullopt},        {s, "supplier", C::Node},
      {i, "suppliers", C::Node},          {s, "type", C::NodeOfKind},
      {i, "type", C::NodeOfKind},         {i, "types", C::Ignored},
      {s, "importedMembership", C::NodeOfKindOrBelow},
      {i, "imported_membership", C::NodeOfKindOrBelow},
      {i, "imported_memberships", C::Ignored},
      {s, "reqId", C::Data},              {i, "req_id", C::Data},
      {s, "name", C::Data},               {s, "shortName", C::Data},
      {i, "short_name", C::Data},         {s, "isNonunique", C::Ignored},
      {s, "qualifiedName", C::Ignored},   {s, "value", C::Literal},
  };
  for (const Case& c : cases) {
    const auto found = c.map->find(c.key);
    EXPECT_EQ(found ? std::optional(found->category) : std::nullopt, c.category)
        << (c.map == s ? "standard " : "internal ") << c.key;
  }
  EXPECT_EQ(DESERIALIZE_STANDARD.find("type")->bound_kind(), Types::FeatureTyping);
  EXPECT_EQ(DESERIALIZE_STANDARD.find("importedMembership")->bound_kind(), Types::MembershipImport);
  EXPECT_EQ(DESERIALIZE_STANDARD.find("reqId")->data(), DataAttribute::DeclaredShortName);
  EXPECT_EQ(DESERIALIZE_STANDARD.find("name")->data(), DataAttribute::Name);
  EXPECT_EQ(DESERIALIZE_STANDARD.find("client")->node().slot, ChildSlot::Client);
}

TEST(SerdeCatalogue, KeyHashIsTheGeneratorsHash) {
  // Values of tools/metaclasses/writers/serde_catalogue.py's key_hash: the
  // tables were placed with it.
  EXPECT_EQ(detail::key_hash(""), 0x9e3779b97f4a7c15u);
  EXPECT_EQ(detail::key_hash("@id"), 0x10f6f8aab024fc73u);
  EXPECT_EQ(detail::key_hash("name"), 0xf7fa5a225641f338u);
  EXPECT_EQ(detail::key_hash("ownedRelationship"), 0xa9243572d1e723beu);
}

TEST(SerdeCatalogue, LookupsTakeAnyBytes) {
  const std::string nul_inside("name\0x", 6);
  const std::string invalid_utf8 = "\xff\xfe\x80name";
  const std::string huge(1 << 20, 'a');
  const std::string long_known_prefix = "ownedRelationship" + std::string(1 << 20, 'x');
  for (const auto* map : {&DESERIALIZE_STANDARD, &DESERIALIZE_INTERNAL}) {
    for (const std::string_view key : {std::string_view(), std::string_view(nul_inside),
                                       std::string_view(invalid_utf8), std::string_view(huge),
                                       std::string_view(long_known_prefix), std::string_view("name ", 5),
                                       std::string_view("Name"), std::string_view("\0", 1)}) {
      EXPECT_FALSE(map->find(key)) << key.size();
    }
  }
  EXPECT_EQ(type_from_name("Namespace"), Types::Namespace);
  EXPECT_FALSE(type_from_name("Namespace "));
  EXPECT_FALSE(type_from_name("namespace"));
  EXPECT_FALSE(type_from_name(nul_inside));
  EXPECT_FALSE(decode<FeatureDirectionKind>("In"));
  EXPECT_FALSE(decode<FeatureDirectionKind>("in "));
  EXPECT_FALSE(decode<Operator>(huge));
  EXPECT_FALSE(decode<Operator>(std::string_view("+\0", 2)));
}

TEST(SerdeCatalogue, AttributeHint) {
  struct Case {
    std::string_view json;
    const AttributeMap* expected;
  };
  const Case cases[] = {
      {R"([{"@id": "a", "@type": "Package", "elementId": "a"}])", &DESERIALIZE_STANDARD},
      {R"([{"@id": "a", "@type": "Package", "element_id": "a"}])", &DESERIALIZE_INTERNAL},
      {R"([{"ownedRelationship": []}])", &DESERIALIZE_STANDARD},
      {R"([{"ownedRelatedElement": []}])", &DESERIALIZE_STANDARD},
      {R"([{"@id": "a"}, {"elementId": "b"}])", &DESERIALIZE_INTERNAL},  // only the first item counts
      {R"([])", nullptr},
      {R"(["Package"])", nullptr},
      {R"([{}])", &DESERIALIZE_INTERNAL},
  };
  for (const Case& c : cases) EXPECT_EQ(attribute_hint(boost::json::parse(c.json).as_array()), c.expected) << c.json;
}

// ---------------------------------------------------------------- enumerations

TEST(SerdeCatalogue, LiteralTextsAndTheUnknownRule) {
  EXPECT_EQ(literal_text(PortionKind{0}), "timeslice");
  EXPECT_EQ(literal_text(PortionKind{1}), "snapshot");
  EXPECT_EQ(literal_text(PortionKind{2}), "unknown");
  EXPECT_EQ(fmt::format("{:>10}", VisibilityKind{2}), "    public");
  EXPECT_EQ(fmt::format("{:.3}", VisibilityKind{1}), "pro");
  EXPECT_EQ(fmt::format("{}", Operator{38}), ".?");
  EXPECT_EQ(fmt::format("{}", ExplicitOperator{35}), "unknown");
  EXPECT_EQ(fmt::format("{}", Operator{39}), "unknown");
  EXPECT_EQ(fmt::format("{}", Operator{255}), "unknown");
  EXPECT_EQ(fmt::format("{}", DataAttribute{5}), "imports_all");
  EXPECT_EQ(fmt::format("{:*<6}", TriggerKind{1}), "at****");
  EXPECT_EQ(fmt::format("{}", ChildSlot{37}), "result");
  EXPECT_EQ(fmt::format("{}", ChildSlot{38}), "unknown");
}

TEST(SerdeCatalogue, EnumerationTextsReadBackExactly) {
  EXPECT_EQ(Literals<VisibilityKind>::texts.size(), 3u);
  EXPECT_EQ(Literals<FeatureDirectionKind>::texts.size(), 3u);
  EXPECT_EQ(Literals<PortionKind>::texts.size(), 2u);
  EXPECT_EQ(Literals<TriggerKind>::texts.size(), 3u);
  EXPECT_EQ(Literals<RequirementConstraintKind>::texts.size(), 2u);
  EXPECT_EQ(Literals<StateSubactionKind>::texts.size(), 3u);
  EXPECT_EQ(Literals<TransitionFeatureKind>::texts.size(), 3u);
  EXPECT_EQ(Literals<DataAttribute>::texts.size(), 37u);
  const std::string_view operators =
      "if ?? implies or | xor and & == === != !== istype hastype @ @@ as meta < <= > >= .. + - * / % ** ^ ~ not "
      "all [ , # . collect .?";
  const auto expected = words(operators);
  ASSERT_EQ(expected.size(), 39u);
  ASSERT_EQ(Literals<Operator>::texts.size(), 39u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Literals<Operator>::texts[i], expected[i]);
    EXPECT_EQ(decode<Operator>(expected[i]), Operator(i));
  }
  EXPECT_EQ(Literals<ExplicitOperator>::texts.size(), 35u);
  EXPECT_EQ(decode<Operator>("select"), std::nullopt);
  EXPECT_EQ(decode<VisibilityKind>("protected"), VisibilityKind::Protected);
  EXPECT_EQ(decode<TransitionFeatureKind>("guard"), TransitionFeatureKind::Guard);
  EXPECT_EQ(decode<RequirementConstraintKind>("requirement"), RequirementConstraintKind::Requirement);
  EXPECT_EQ(decode<StateSubactionKind>("do"), StateSubactionKind::Do);
  EXPECT_EQ(decode<DataAttribute>("imports_all"), DataAttribute::ImportsAll);
}

// ---------------------------------------------------------------- sections

TEST(SerdeCatalogue, SectionsAndTheKindsTheyApplyTo) {
  struct Case {
    ChildSlot slot;
    std::string_view text;
    std::size_t kinds;
    Types inside, outside;
    std::string_view refusal;
  };
  using S = ChildSlot;
  using T = Types;
  constexpr std::string_view features = "only applicable to Features";
  constexpr std::string_view types = "only applicable to Types";
  constexpr std::string_view transitions = "only applicable to TransitionUsages";
  const Case cases[] = {
      {S::CrossingFeature, "crossing_feature", 83, T::PartUsage, T::Package, features},
      {S::Prefixes, "prefixes", 125, T::Dependency, T::Membership, "only applicable to Dependencies and Namespaces"},
      {S::Heritage, "heritage", 121, T::Classifier, T::Comment, types},
      {S::Multiplicity, "multiplicity", 121, T::Feature, T::Package, types},
      {S::TypeRelationships, "type_relationships", 121, T::Type, T::Namespace, types},
      {S::Value, "value", 83, T::AttributeUsage, T::AttributeDefinition, features},
      {S::About, "about", 6, T::MetadataUsage, T::Feature, "only applicable to standard AnnotatingElements"},
      {S::TransitionSource, "transition_source", 1, T::TransitionUsage, T::ActionUsage, transitions},
      {S::TransitionLinkSource, "transition_link_source", 1, T::TransitionUsage, T::Succession, transitions},
      {S::Payload, "payload", 7, T::SuccessionFlow, T::Connector,
       "only applicable to AcceptActionUsages, SendActionUsages, Flows, and TransitionUsages"},
      {S::Ends, "ends", 13, T::BindingConnectorAsUsage, T::PartUsage, "only applicable to standard Connectors"},
      {S::Messages, "messages", 2, T::SuccessionFlowUsage, T::Flow, "only applicable to FlowUsages"},
      {S::Trigger, "trigger", 1, T::TransitionUsage, T::AcceptActionUsage, transitions},
      {S::Guard, "guard", 1, T::TransitionUsage, T::StateUsage, transitions},
      {S::Effect, "effect", 1, T::TransitionUsage, T::PerformActionUsage, transitions},
      {S::TransitionSuccession, "transition_succession", 1, T::TransitionUsage, T::SuccessionAsUsage, transitions},
      {S::TransitionLink, "transition_link", 1, T::TransitionUsage, T::Feature, transitions},
      {S::Source, "source", 46, T::Annotation, T::Comment, "only applicable to Relationships"},
      {S::Target, "target", 46, T::FeatureTyping, T::FlowUsage, "only applicable to Relationships"},
      {S::TargetMember, "target_member", 1, T::AssignmentActionUsage, T::ActionUsage,
       "only applicable to AssignmentActionUsages"},
      {S::AssignedValue, "assigned_value", 1, T::AssignmentActionUsage, T::FeatureValue,
       "only applicable to AssignmentActionUsages"},
      {S::Client, "client", 1, T::Dependency, T::Membership, "only applicable to Dependencies"},
      {S::Supplier, "supplier", 1, T::Dependency, T::Annotation, "only applicable to Dependencies"},
      {S::Condition, "condition", 2, T::IfActionUsage, T::ForLoopActionUsage,
       "only applicable to IfActionUsages and WhileLoopActionUsages"},
      {S::Variable, "variable", 1, T::ForLoopActionUsage, T::WhileLoopActionUsage,
       "only applicable to ForLoopActionUsages"},
      {S::Sequence, "sequence", 1, T::ForLoopActionUsage, T::LoopActionUsage, "only applicable to ForLoopActionUsages"},
      {S::Body, "body", 2, T::WhileLoopActionUsage, T::IfActionUsage,
       "only applicable to WhileLoopActionUsages and ForLoopActionUsages"},
      {S::Until, "until", 1, T::WhileLoopActionUsage, T::ForLoopActionUsage, "only applicable to WhileLoopActionUsages"},
      {S::Else, "else", 1, T::IfActionUsage, T::DecisionNode, "only applicable to IfActionUsages"},
      {S::Then, "then", 1, T::IfActionUsage, T::WhileLoopActionUsage, "only applicable to IfActionUsages"},
      {S::Range, "range", 1, T::MultiplicityRange, T::Multiplicity, "only applicable to MultiplicityRanges"},
      {S::Sender, "sender", 1, T::SendActionUsage, T::AcceptActionUsage, "only applicable to SendActionUsages"},
      {S::Receiver, "receiver", 2, T::AcceptActionUsage, T::ActionUsage,
       "only applicable to AcceptActionUsages, SendActionUsages"},
      {S::SatisfactionSubject, "satisfaction_subject", 1, T::SatisfyRequirementUsage, T::AssertConstraintUsage,
       "only applicable to SatisfyRequirementUsages"},
      {S::Terminate, "terminate", 1, T::TerminateActionUsage, T::ActionUsage,
       "only applicable to TerminateActionUsages"},
      {S::Reference, "reference", 1, T::MetadataAccessExpression, T::FeatureReferenceExpression,
       "only applicable to MetadataAccessExpressions"},
      {S::Children, "children", 170, T::Membership, T::Comment, "only applicable to Relationships and Namespaces"},
      {S::Result, "result", 44, T::ConstraintDefinition, T::ActionUsage,
       "only applicable to standard Functions and Expressions"},
  };
  ASSERT_EQ(std::size(cases), 38u);
  ASSERT_EQ(child_slot_rules().size(), 38u);
  for (const Case& c : cases) {
    EXPECT_EQ(literal_text(c.slot), c.text);
    EXPECT_EQ(child_slot_rules()[std::to_underlying(c.slot)].kinds.count(), c.kinds) << c.text;
    EXPECT_EQ(check_slot(c.inside, c.slot), std::nullopt) << c.text;
    EXPECT_EQ(check_slot(c.outside, c.slot), c.refusal) << c.text;
  }
  EXPECT_EQ(check_slot(T::Package, ChildSlot{38}), "not a section");
}

TEST(SerdeCatalogue, ReaderKindSetsAreTheModelsSets) {
  // The kind sets the reader tests element kinds against, with the sizes the
  // format gives them, found among the model's sets.
  namespace ck = class_kinds;
  namespace mk = metamodel_kinds;
  namespace ks = kind_sets;
  struct Case {
    std::string_view name;
    KindSet set;
    std::size_t count;
  };
  const Case cases[] = {
      {"features", ck::Feature, 83},
      {"types", ck::Type, 121},
      {"relationships", ck::Relationship, 46},
      {"relationship-like", mk::Relationship, 66},
      {"occurrence usages", mk::OccurrenceUsage, 43},
      {"occurrences", mk::OccurrenceUsage | mk::OccurrenceDefinition, 66},
      {"usages", mk::Usage, 50},
      {"definitions", mk::Definition, 26},
      {"owning kinds", ck::OwningMembership, 19},
      {"membership kinds", ks::membership_or_import, 24},
      {"heritage kinds", ks::heritage, 10},
      {"type-relationship kinds", ks::type_relationship_list, 7},
      {"annotating kinds", ks::annotating_element, 6},
      {"relationship-child kinds", ks::relationship_child, 138},
      {"expression kinds", ck::Expression, 21},
      {"action kinds", ck::ActionUsage, 24},
      {"operator expression kinds", ck::OperatorExpression, 5},
      {"requirement constraint membership kinds", ck::RequirementConstraintMembership, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(c.set.count(), c.count) << c.name;
  // Relationship-like: the relationships, associations and connectors.
  EXPECT_EQ(mk::Relationship, ck::Relationship | ks::association_or_connector);
}

// ---------------------------------------------------------------- per-kind rules

std::set<std::string> redefined_of(Types kind) {
  std::set<std::string> out;
  const WriterLayout& w = *writer_of(kind);
  for (const std::uint16_t i : writer_redefined(w)) {
    const AttributeKey& k = attribute_keys()[i];
    out.insert(fmt::format("{}::{}", type_name(k.owner), k.standard_name));
    EXPECT_TRUE(is_redefined(w, i));
  }
  return out;
}

TEST(SerdeCatalogue, AttributesWrittenOnlyWithIncludeRedefined) {
  using Set = std::set<std::string>;
  const Set ends{"Relationship::source", "Relationship::target"};
  EXPECT_EQ(redefined_of(Types::Annotation), ends);
  EXPECT_EQ(redefined_of(Types::ActorMembership), ends);
  EXPECT_EQ(redefined_of(Types::Conjugation), ends);
  EXPECT_EQ(redefined_of(Types::ElementFilterMembership), ends);
  EXPECT_EQ(redefined_of(Types::MembershipExpose), ends);
  EXPECT_EQ(redefined_of(Types::Dependency), Set{});
  EXPECT_EQ(redefined_of(Types::Association), Set{"Relationship::source"});
  EXPECT_EQ(redefined_of(Types::AllocationUsage), Set{"Relationship::source"});
  EXPECT_EQ(redefined_of(Types::BindingConnector), Set{"Relationship::source"});
  EXPECT_EQ(redefined_of(Types::Documentation), Set{"AnnotatingElement::annotatedElement"});
  EXPECT_EQ(redefined_of(Types::Comment), Set{});
  EXPECT_EQ(redefined_of(Types::SelectExpression), Set{"Step::behavior"});
  EXPECT_EQ(redefined_of(Types::ConstraintUsage), Set{"Step::behavior"});
  EXPECT_EQ(redefined_of(Types::DecisionNode), Set{});
  EXPECT_EQ(redefined_of(Types::Step), Set{});
  EXPECT_EQ(redefined_of(Types::AnalysisCaseUsage), (Set{"Step::behavior", "ActionUsage::actionDefinition"}));
  EXPECT_EQ(redefined_of(Types::IncludeUseCaseUsage), (Set{"Step::behavior", "ActionUsage::actionDefinition"}));
  EXPECT_EQ(redefined_of(Types::EnumerationUsage), Set{"AttributeUsage::attributeDefinition"});
  EXPECT_EQ(redefined_of(Types::AttributeUsage), Set{});
  EXPECT_EQ(redefined_of(Types::ViewUsage), Set{"PartUsage::partDefinition"});
  EXPECT_EQ(redefined_of(Types::MetadataUsage), Set{"ItemUsage::itemDefinition"});
  EXPECT_EQ(redefined_of(Types::PortUsage), Set{});
  EXPECT_EQ(redefined_of(Types::SuccessionFlowUsage), Set{"Relationship::source"});
}

TEST(SerdeCatalogue, RelationshipGroupForms) {
  using F = RelationshipForm;
  std::map<F, std::size_t> count;
  for (const WriterLayout& w : writer_layouts()) ++count[w.relationship_form];
  EXPECT_EQ(count[F::Association], 7u);  // Association and the six association definitions
  EXPECT_EQ(count[F::Connector], 12u);   // the connectors, flows and connector usages
  EXPECT_EQ(count[F::Plain], 43u);       // every other concrete relationship kind
  EXPECT_EQ(writer_of(Types::Dependency)->relationship_form, F::Plain);
  EXPECT_EQ(writer_of(Types::InterfaceDefinition)->relationship_form, F::Association);
  EXPECT_EQ(writer_of(Types::SuccessionAsUsage)->relationship_form, F::Connector);
  EXPECT_EQ(writer_of(Types::PartUsage)->relationship_form, F::None);
}

TEST(SerdeCatalogue, AssemblyAndSlotHandlers) {
  std::map<AssemblyHandler, std::size_t> assembly;
  std::map<SlotHandlerKind, std::size_t> slots;
  for (std::size_t i = 0; i < kind_count; ++i) {
    const auto kind = static_cast<Types>(i);
    ++assembly[assembly_handler(kind)];
    if (assembly_handler(kind) == AssemblyHandler::Type) {
      ++slots[slot_handler(kind)];
    } else {
      EXPECT_EQ(slot_handler(kind), SlotHandlerKind::Default) << type_name(kind);
    }
    if (kind_sets::abstract.contains(kind)) {
      EXPECT_EQ(assembly_handler(kind), AssemblyHandler::None);
    }
  }
  using A = AssemblyHandler;
  EXPECT_EQ(assembly[A::None], 11u);  // the ten abstract kinds and TextualRepresentation
  EXPECT_EQ(assembly[A::SingleEnd], 23u);
  EXPECT_EQ(assembly[A::TypeRelationship], 13u);
  EXPECT_EQ(assembly[A::Import], 4u);
  EXPECT_EQ(assembly[A::Namespace], 3u);
  EXPECT_EQ(assembly[A::Comment], 2u);
  EXPECT_EQ(assembly[A::Type], 116u);
  using S = SlotHandlerKind;
  EXPECT_EQ(slots[S::Default], 37u);
  EXPECT_EQ(slots[S::Result], 40u);
  EXPECT_EQ(slots[S::Definition], 13u);
  EXPECT_EQ(slots[S::ConnectorUsage], 5u);
  EXPECT_EQ(slots[S::Metadata], 2u);
  EXPECT_EQ(assembly_handler(Types::TransitionFeatureMembership), A::SingleEnd);
  EXPECT_EQ(assembly_handler(Types::Differencing), A::SingleEnd);
  EXPECT_EQ(assembly_handler(Types::Disjoining), A::TypeRelationship);
  EXPECT_EQ(slot_handler(Types::ConjugatedPortDefinition), S::Definition);
  EXPECT_EQ(slot_handler(Types::PortDefinition), S::PortDefinition);
  EXPECT_EQ(slot_handler(Types::IndexExpression), S::Result);
  EXPECT_EQ(slot_handler(Types::ExhibitStateUsage), S::Default);
  EXPECT_EQ(assembly_handler(static_cast<Types>(200)), A::None);
}

}  // namespace
}  // namespace vorlan::sysml::serde
