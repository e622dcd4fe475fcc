// The list collectors: Element's derived lists and the generic related and
// relationship collectors, on small models, with the scratch list's
// lifecycle under errors.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../sysml.model/allocation_counter.hpp"
#include "basic_parser/diagnostic_reporter.hpp"
#include "serde_support.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.serde/collectors.hpp"

namespace vorlan::sysml::serde_test {
namespace {

SharedModelDocument build_text(std::string_view text) {
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(diagnostics);
  return build_model_from_text(text, false, options);
}

struct Text {
  SharedModelDocument handle;
  SysMLDocument* document;

  explicit Text(std::string_view text)
      : handle(build_text(text)), document(static_cast<SysMLDocument*>(handle.unsafe_get().get())) {}
  [[nodiscard]] std::vector<Element*> all(Types kind) const {
    std::vector<Element*> out;
    document->for_each_live(kind, [&](Element& e) { out.push_back(&e); });
    return out;
  }
  [[nodiscard]] Element& named(Types kind, std::string_view name) const {
    for (Element* e : all(kind)) {
      if (e->declared_name() && e->declared_name()->view() == name) return *e;
    }
    ADD_FAILURE() << "no " << type_name(kind) << " " << name;
    return *all(kind).front();
  }
};

std::string id_of(const Element& e) { return fmt::format("{}", e.element_id()); }

std::vector<std::string> ids(const boost::json::object& record, std::string_view key) {
  std::vector<std::string> out;
  const auto* list = record.if_contains(key);
  if (list == nullptr) return out;
  for (const auto& item : list->as_array()) out.push_back(str(item.as_object().at("@id")));
  return out;
}

const boost::json::object& record_of(const boost::json::value& value, const Element& e) {
  const std::string id = id_of(e);
  for (const auto& record : value.as_array()) {
    if (str(record.as_object().at("@id")) == id) return record.as_object();
  }
  ADD_FAILURE() << "no record for " << id;
  static const boost::json::object none;
  return none;
}

boost::json::value write_derived(const Element& root) {
  SerializationOptions options;
  options.include_derived = true;
  JsonStringWriter writer;
  // Hand-built fixtures lack what semantic analysis computes: required
  // derived attributes may be reported; the lists under test are written
  // whatever (Ignore).
  (void)serialize(root, writer, options);
  return parse_json(writer.result());
}

TEST(SerdeCollectors, ElementsDerivedLists) {
  const Text model(R"(package P {
    part def A {
      doc /* first */
      doc /* second */
      rep inOCL language "ocl" /* self */
      part x;
    }
  })");
  const boost::json::value value = write_derived(model.document->root_namespace());
  expect_structure(value);
  const Element& a = model.named(Types::PartDefinition, "A");
  const auto& record = record_of(value, a);
  const std::vector<Element*> docs = model.all(Types::Documentation);
  ASSERT_EQ(docs.size(), 2U);
  EXPECT_EQ(ids(record, "documentation"), (std::vector<std::string>{id_of(*docs[0]), id_of(*docs[1])}));
  const std::vector<Element*> reps = model.all(Types::TextualRepresentation);
  ASSERT_EQ(reps.size(), 1U);
  EXPECT_EQ(ids(record, "textualRepresentation"), std::vector<std::string>{id_of(*reps[0])});
  // ownedElement: what A's relationships own, in order.
  const std::vector<std::string> owned = ids(record, "ownedElement");
  ASSERT_EQ(owned.size(), 4U);
  EXPECT_EQ(owned[0], id_of(*docs[0]));
  EXPECT_EQ(owned[3], id_of(model.named(Types::PartUsage, "x")));
  // Keys stand in the catalogue's order.
  std::vector<std::string> keys;
  for (const auto& member : record) keys.emplace_back(member.key());
  const auto at = [&](std::string_view key) { return std::ranges::find(keys, key) - keys.begin(); };
  EXPECT_LT(at("documentation"), at("ownedElement"));
  EXPECT_LT(at("ownedElement"), at("ownedRelationship"));
  EXPECT_LT(at("ownedRelationship"), at("textualRepresentation"));
}

// A dependency's owned elements are in its owner's "ownedElement" like any
// other; an annotation of a relationship is listed but what it owns is not.
TEST(SerdeCollectors, OwnedElementFollowsTheCompositeLists) {
  const Text model(R"(package P {
    part def A;
    part def B;
    dependency d from A to B;
    comment about A /* c */
  })");
  const boost::json::value value = write_derived(model.document->root_namespace());
  expect_structure(value);
  const Element& p = model.named(Types::Package, "P");
  const std::vector<std::string> owned = ids(record_of(value, p), "ownedElement");
  for (const Types kind : {Types::PartDefinition, Types::Dependency, Types::Comment}) {
    for (const Element* e : model.all(kind)) {
      EXPECT_NE(std::ranges::find(owned, id_of(*e)), owned.end()) << type_name(kind);
    }
  }
}

TEST(SerdeCollectors, ImpliedRelationshipsOnlyWithIncludeImplied) {
  testing::Builder model;
  Namespace& root = model.document->root_namespace();
  auto& a = model.member<PartDefinition>(root, "A");
  auto& b = model.member<PartDefinition>(root, "B");
  Element& implied = model.specialize(b, a, Types::Subclassification, true);
  SerializationOptions options;
  options.include_derived = true;
  for (const bool include : {false, true}) {
    options.include_implied = include;
    JsonStringWriter writer;
    ASSERT_EQ(serialize(root, writer, options), "");
    const boost::json::value value = parse_json(writer.result());
    expect_structure(value);
    const std::vector<std::string> owned = ids(record_of(value, b), "ownedRelationship");
    EXPECT_EQ(std::ranges::find(owned, id_of(implied)) != owned.end(), include);
  }
}

// A Fail error inside a list leaves the scratch list empty, and the next run
// writes no stray elements.
TEST(SerdeCollectors, AFailInsideAListLeavesTheScratchListEmpty) {
  testing::Builder model;
  Namespace& root = model.document->root_namespace();
  auto& a = model.member<PartDefinition>(root, "A");
  auto& x = model.member<PartUsage>(a, "x");
  SerializerState state;
  JsonStringWriter writer;
  SerializationOptions options;
  options.fail_action = FailAction::Fail;
  Accepter accepter(state, writer, options, nullptr);
  // A required key whose list is empty: "ownedRelationship" made required.
  AttributeKey required = *find_writer_key(*writer_of(Types::PartDefinition), "ownedRelationship");
  required.optional = false;
  state.scratch.push_back(&a);  // garbage a careless collector might leave
  EXPECT_THROW(
      {
        ScratchList scratch(accepter);
        accepter.write_reference_list(a, required, scratch.elements());
      },
      SerializationError);
  EXPECT_TRUE(state.scratch.empty());
  EXPECT_GT(state.scratch.capacity(), 0U) << "the list keeps its memory";

  // The generic collectors: an empty walk under Fail throws and leaves the
  // list empty; a non-empty one writes the walk's pairs.
  EXPECT_THROW(write_related(accepter, a, required, a.documentation()), SerializationError);
  EXPECT_TRUE(state.scratch.empty());
  writer.clear();
  write_relationships(accepter, a, required, a.owned_relationships());
  EXPECT_TRUE(state.scratch.empty());
  const std::string text(writer.partial_result());
  EXPECT_EQ(text, ",\n    \"ownedRelationship\": [\n      { \"@id\": \"" + id_of(*x.parent_element()) +
                      "\" }\n    ]");
}

// Runs one collector outside a run and answers the ids it wrote.
template <typename F>
std::vector<std::string> collected(bool include_implied, F&& collect) {
  SerializerState state;
  JsonStringWriter writer;
  SerializationOptions options;
  options.include_implied = include_implied;
  options.include_optional = true;
  Accepter accepter(state, writer, options, nullptr);
  collect(accepter);
  EXPECT_TRUE(state.scratch.empty());
  std::vector<std::string> out;
  const std::string text(writer.partial_result());
  for (std::size_t at = text.find("\"@id\": \""); at != std::string::npos; at = text.find("\"@id\": \"", at + 1)) {
    out.push_back(text.substr(at + 8, 36));
  }
  return out;
}

const AttributeKey& key_of(Types kind, std::string_view name) {
  const AttributeKey* key = find_writer_key(*writer_of(kind), name);
  EXPECT_NE(key, nullptr) << name;
  return *key;
}

TEST(SerdeCollectors, TypesFollowImpliedTypingsOnlyWithIncludeImplied) {
  testing::Builder b;
  auto& a = b.named<Classifier>("A");
  auto& c = b.named<Classifier>("C");
  auto& f = b.named<Feature>("f");
  (void)b.specialize(f, a, Types::FeatureTyping);
  (void)b.specialize(f, c, Types::FeatureTyping, true);
  const AttributeKey& type = key_of(Types::Feature, "type");
  const TypesView view{&f, KindSet::all()};
  EXPECT_EQ(collected(false, [&](Accepter& acc) { write_types(acc, f, type, view); }),
            std::vector<std::string>{id_of(a)});
  EXPECT_EQ(collected(true, [&](Accepter& acc) { write_types(acc, f, type, view); }),
            (std::vector<std::string>{id_of(a), id_of(c)}));
  // Kept to a kind set: no classifier is a class.
  EXPECT_TRUE(collected(true, [&](Accepter& acc) {
                write_types(acc, f, type, TypesView{&f, class_kinds::Class});
              }).empty());
}

// "relatedType" follows implied typings even with include_implied off,
// unlike "type"; "targetType" leaves out the first end.
TEST(SerdeCollectors, FeatureTypesOfAssociationEnds) {
  testing::Builder b;
  auto& two = b.named<Association>("Two");
  auto& a = b.named<Classifier>("A");
  auto& bt = b.named<Classifier>("B");
  auto& ct = b.named<Classifier>("C");
  auto& end_a = b.feature<Feature>(two, "a", Types::EndFeatureMembership);
  auto& end_b = b.feature<Feature>(two, "b", Types::EndFeatureMembership);
  auto& end_c = b.feature<Feature>(two, "c", Types::EndFeatureMembership);
  (void)b.specialize(end_a, a, Types::FeatureTyping);
  (void)b.specialize(end_b, bt, Types::FeatureTyping);
  (void)b.specialize(end_c, ct, Types::FeatureTyping, true);
  const AttributeKey& related = key_of(Types::Association, "relatedType");
  const AttributeKey& target = key_of(Types::Association, "targetType");
  const AttributeKey& target_list = key_of(Types::Association, "target");
  EXPECT_EQ(collected(false, [&](Accepter& acc) {
              write_feature_types(acc, two, related, AssociationMixin::related_types(two));
            }),
            (std::vector<std::string>{id_of(a), id_of(bt), id_of(ct)}));
  EXPECT_EQ(collected(false, [&](Accepter& acc) {
              write_feature_types(acc, two, target, AssociationMixin::target_types(two));
            }),
            (std::vector<std::string>{id_of(bt), id_of(ct)}));
  EXPECT_EQ(collected(false, [&](Accepter& acc) {
              write_related(acc, two, target_list, AssociationMixin::targets(two));
            }),
            (std::vector<std::string>{id_of(end_b), id_of(end_c)}));
  // The end's own "type" leaves the implied typing out.
  EXPECT_TRUE(collected(false, [&](Accepter& acc) {
                write_types(acc, end_c, key_of(Types::Feature, "type"), TypesView{&end_c, KindSet::all()});
              }).empty());
}

TEST(SerdeCollectors, FeaturingTypes) {
  testing::Builder b;
  auto& t1 = b.named<Classifier>("T1");
  auto& t2 = b.named<Classifier>("T2");
  auto& f = b.named<Feature>("f");
  (void)b.featured_by(f, t1);
  (void)b.featured_by(f, t2, true);
  const AttributeKey& key = key_of(Types::Feature, "featuringType");
  EXPECT_EQ(collected(false, [&](Accepter& acc) { write_featuring_types(acc, f, key); }),
            std::vector<std::string>{id_of(t1)});
  EXPECT_EQ(collected(true, [&](Accepter& acc) { write_featuring_types(acc, f, key); }),
            (std::vector<std::string>{id_of(t1), id_of(t2)}));
  EXPECT_TRUE(collected(true, [&](Accepter& acc) { write_featuring_types(acc, t1, key); }).empty());
}

// A 10,000-long specialisation chain: the type stream needs no call stack.
TEST(SerdeCollectors, ALongChainOfTypesWithoutStackGrowth) {
  testing::Builder b;
  std::vector<Feature*> chain;
  for (int i = 0; i < 10000; ++i) chain.push_back(&b.named<Feature>("f"));
  auto& top = b.named<Classifier>("T");
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) (void)b.specialize(*chain[i], *chain[i + 1], Types::Subsetting);
  (void)b.specialize(*chain.back(), top, Types::FeatureTyping);
  const std::vector<std::string> types = collected(false, [&](Accepter& acc) {
    write_types(acc, *chain.front(), key_of(Types::Feature, "type"), TypesView{chain.front(), KindSet::all()});
  });
  EXPECT_EQ(types, std::vector<std::string>{id_of(top)});
}

// A specialisation cycle ends.
TEST(SerdeCollectors, CyclesEnd) {
  testing::Builder b;
  auto& a = b.named<Feature>("a");
  auto& c = b.named<Feature>("c");
  auto& t = b.named<Classifier>("T");
  (void)b.specialize(a, c, Types::Subsetting);
  (void)b.specialize(c, a, Types::Subsetting);
  (void)b.specialize(c, t, Types::FeatureTyping);
  EXPECT_EQ(collected(false, [&](Accepter& acc) {
              write_types(acc, a, key_of(Types::Feature, "type"), TypesView{&a, KindSet::all()});
            }),
            std::vector<std::string>{id_of(t)});
}

TEST(SerdeCollectors, RequirementTextsInOrder) {
  const Text model(R"(package P {
    requirement def R {
      doc /* one */
      doc /* two */
    }
    requirement def Empty;
  })");
  const Element& r = model.named(Types::RequirementDefinition, "R");
  const AttributeKey& key = key_of(Types::RequirementDefinition, "text");
  SerializerState state;
  JsonStringWriter writer;
  SerializationOptions options;
  Accepter accepter(state, writer, options, nullptr);
  write_text_list(accepter, r, key, RequirementMixin::texts(r));
  EXPECT_TRUE(state.scratch_texts.empty());
  const std::vector<Element*> docs = model.all(Types::Documentation);
  ASSERT_EQ(docs.size(), 2U);
  const auto body = [](const Element* e) { return std::string(static_cast<const Comment*>(e)->body()); };
  const boost::json::value texts =
      parse_json(fmt::format("{{{}}}", std::string_view(writer.partial_result()).substr(1)));
  EXPECT_EQ(str(texts.as_object().at("text").as_array()[0]), body(docs[0]));
  EXPECT_EQ(str(texts.as_object().at("text").as_array()[1]), body(docs[1]));
  // No documentation: nothing, or [] with include_optional.
  writer.clear();
  const Element& empty = model.named(Types::RequirementDefinition, "Empty");
  write_text_list(accepter, empty, key, RequirementMixin::texts(empty));
  EXPECT_EQ(writer.partial_result(), "");
}

TEST(SerdeCollectors, ViewpointStakeholdersConcernByConcern) {
  testing::Builder b;
  auto& v = b.named<ViewpointDefinition>("V");
  auto& c1 = b.member<ConcernUsage>(v, "c1", Types::FramedConcernMembership);
  auto& c2 = b.member<ConcernUsage>(v, "c2", Types::FramedConcernMembership);
  auto& s1 = b.member<PartUsage>(c1, "s1", Types::StakeholderMembership);
  auto& s2 = b.member<PartUsage>(c1, "s2", Types::StakeholderMembership);
  auto& s3 = b.member<PartUsage>(c2, "s3", Types::StakeholderMembership);
  // An implied stakeholder membership and an implied framing.
  auto& hidden = b.member<PartUsage>(c2, "h", Types::StakeholderMembership);
  hidden.parent_element()->set_implied(true);
  auto& c3 = b.member<ConcernUsage>(v, "c3", Types::FramedConcernMembership);
  c3.parent_element()->set_implied(true);
  auto& s4 = b.member<PartUsage>(c3, "s4", Types::StakeholderMembership);
  const AttributeKey& key = key_of(Types::ViewpointDefinition, "viewpointStakeholder");
  EXPECT_EQ(collected(false, [&](Accepter& acc) { write_viewpoint_stakeholders(acc, v, key); }),
            (std::vector<std::string>{id_of(s1), id_of(s2), id_of(s3)}));
  EXPECT_EQ(collected(true, [&](Accepter& acc) { write_viewpoint_stakeholders(acc, v, key); }),
            (std::vector<std::string>{id_of(s1), id_of(s2), id_of(s3), id_of(hidden), id_of(s4)}));
}

TEST(SerdeCollectors, AWarmRunWithEveryOptionAllocatesOnlyOutputGrowth) {
  const Text model(R"(package P {
    part def A { doc /* d */ part x; }
    part def B :> A;
  })");
  const Element& root = model.document->root_namespace();
  Serializer serializer;
  JsonStringWriter writer;
  SerializationOptions options;
  options.include_derived = options.include_default = options.include_optional = options.include_implied =
      options.include_redefined = true;
  ASSERT_EQ(serializer.accept(root, writer, options), "");
  const std::string first(writer.result());
  const std::size_t allocations = testing::allocations_during([&] {
    EXPECT_EQ(serializer.accept(root, writer, options), "");
  });
  EXPECT_EQ(writer.result(), first);
  EXPECT_EQ(allocations, 0U);
}

}  // namespace
}  // namespace vorlan::sysml::serde_test
