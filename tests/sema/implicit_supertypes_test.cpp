// Implicit supertypes: the roles each kind takes in its context (without a
// library), the implied relationships they become against the OMG library,
// the lookup's diagnostics over small fake libraries, and the reset that
// removes what analysis implied.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sema/feature_semantics.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/naming.hpp"
#include "sema/rule_kinds.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/sexp.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;

std::string kinds_text(const sema::GeneralTypes& list) {
  std::string out;
  for (const sema::GeneralType entry : list) {
    if (!out.empty()) out += ", ";
    out += stdlib::enum_text(entry.kind);
    if (entry.relationship != Types{}) out += fmt::format(" as {}", type_name(entry.relationship));
  }
  return out;
}

/// Everything but the lookup's own complaints about a missing library.
std::vector<std::string> other_messages(const TextBuildResult& result) {
  std::vector<std::string> out;
  for (const Diagnostic& d : result.diagnostics) {
    if (code_text(d.code) != "implicit-supertype") out.push_back(d.message);
  }
  return out;
}

TextBuildOptions no_library(bool kerml = false) {
  return TextBuildOptions{kerml, DocumentTier::Project, std::make_shared<SysMLStaticIndex>(), nullptr};
}

/// The implied rows of a type's heritage as "Relationship Qualified::Name".
std::vector<std::string> implied_of(const Element* element) {
  std::vector<std::string> out;
  if (element == nullptr || !class_kinds::Type.contains(element->type_id())) return out;
  const GenericRelatedElements& heritage = static_cast<const Type*>(element)->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    const Element* relationship = heritage.relationships()[i];
    if (relationship == nullptr || !relationship->is_implied()) continue;
    out.push_back(fmt::format("{} {}", type_name(relationship->type_id()), heritage.elements()[i]->path()));
  }
  return out;
}

// ---------------------------------------------------------------------------
// The roles by kind and context

struct KindCase {
  const char* name;
  bool kerml;
  const char* text;
  const char* element;
  const char* expected;
};

TEST(ImplicitKinds, EachKindGetsItsListInItsContext) {
  const KindCase cases[] = {
      {"part def", false, "part def P;", "P", "base"},
      {"individual part def", false, "individual part def P;", "P", "base, life"},
      {"part in part def typed by a structure", false, "part def P { part x : P; }", "P::x", "subitem, object"},
      {"untyped part in part def", false, "part def P { part x; }", "P::x", "subitem"},
      {"part at top level", false, "part def P; part x : P;", "x", "base, object"},
      {"part in an occurrence typed by a structure", false, "part def P; occurrence o : P { part x : P; }", "o::x",
       "base, subobject"},
      {"item in part def", false, "part def P { item i; }", "P::i", "subitem"},
      {"actor of a requirement", false, "requirement def R { actor a; }", "R::a", "requirement_actor"},
      {"stakeholder of a requirement", false, "requirement def R { stakeholder s; }", "R::s",
       "requirement_stakeholder"},
      {"actor of a case", false, "case def C { actor a; }", "C::a", "case_actor"},
      {"action in action def", false, "action def A { action b; }", "A::b", "base, subaction, subperformance"},
      {"action in part def", false, "part def P { action b; }", "P::b",
       "base, suboccurrence, owned_action, owned_performance"},
      // Entry actions, ports and exhibited states are not composite in the
      // model, so the composite-only roles stay away.
      {"entry action of a state", false, "state def S { entry action b; }", "S::b", "base, enclosed_performance"},
      {"reference action", false, "action b;", "b", "base"},
      {"port in part def", false, "part def P { port q; }", "P::q", "owned_port"},
      {"attribute", false, "attribute def D; attribute a : D;", "a", "data_value"},
      {"message flow", false, "part def P { flow of D from a to b; attribute def D; }", "", ""},
      {"binary association", true, "assoc A { end feature a; end feature b; }", "A", "binary"},
      {"ternary association", true, "assoc A { end feature a; end feature b; end feature c; }", "A", "base"},
      {"participant of an association", true, "assoc A { end feature a; end feature b; }", "A::a",
       "base, participant"},
      {"end of a class", true, "class C { end feature a; }", "C::a", "base"},
      {"connector with two ends", true, "classifier K { feature a; feature b; connector c from a to b; }", "K::c",
       "binary"},
      {"class", true, "class C;", "C", "base"},
      {"feature typed by a class", true, "class C; classifier K { composite feature f : C; }", "K::f", "occurrence"},
      {"invariant negated", true, "classifier K { inv not { true } }", "", ""},
      {"multiplicity of a classifier", true, "classifier K;", "K", "base"},
      {"rendering in a view", false, "view def V { rendering r; }", "V::r", "base, subpart"},
      {"view in a view", false, "view def V { view w; }", "V::w", "subview, subpart"},
      {"transition in a state from a state", false,
       "state def S { state a; state b; transition t first a then b; }", "S::t", "state_transition, subaction, subperformance"},
      {"exhibit state in part def", false, "part def P { exhibit state s; }", "P::s",
       "base, performed_action"},
      {"required constraint", false, "requirement def R { require constraint c; }", "R::c",
       "requirement, base, suboccurrence, subperformance"},
      {"requirement in a requirement def", false, "requirement def R { requirement r; }", "R::r",
       "base, suboccurrence, subperformance"},
      {"calculation in a calculation def", false, "calc def C { calc c; }", "C::c", "base, subaction, subperformance"},
      {"step in a behavior", true, "behavior B { step s; }", "B::s", "enclosed_performance"},
      {"composite step in a behavior", true, "behavior B { composite step s; }", "B::s", "subperformance"},
      {"assumption of a requirement", false,
       "requirement def R { assume constraint c; }", "R::c", "assumption, base, suboccurrence, subperformance"},
  };
  for (const KindCase& c : cases) {
    if (c.element[0] == '\0') continue;  // the row documents a context only
    SCOPED_TRACE(c.name);
    const TextBuildResult result = build_document_from_text(c.text, no_library(c.kerml));
    EXPECT_EQ(other_messages(result), std::vector<std::string>{});
    const Element* element = find(*result.document, c.element);
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(class_kinds::Type.contains(element->type_id()));
    EXPECT_EQ(kinds_text(sema::general_types_of(static_cast<const Type&>(*element))), c.expected)
        << "owned through " << type_name(element->parent_element()->type_id());
  }
}

TEST(ImplicitKinds, KindSetsHaveTheirSizes) {
  EXPECT_EQ(sema::rule_kinds::structures.count(), 13U);
  EXPECT_EQ(sema::rule_kinds::classes.count(), 31U);
  EXPECT_EQ(sema::rule_kinds::connection_like.count(), 20U);
  EXPECT_EQ(sema::rule_kinds::performances.count(), 72U);
  EXPECT_EQ(sema::rule_kinds::actions.count(), 34U);
  EXPECT_EQ(sema::rule_kinds::action_usages.count(), 24U);
  EXPECT_EQ(sema::rule_kinds::occurrences.count(), 66U);
  EXPECT_EQ(sema::rule_kinds::items.count(), 16U);
  EXPECT_EQ(sema::rule_kinds::parts.count(), 12U);
  EXPECT_EQ(sema::rule_kinds::item_usages.count(), 8U);
  EXPECT_EQ(sema::rule_kinds::requirements.count(), 7U);
  EXPECT_EQ(sema::rule_kinds::cases.count(), 9U);
  EXPECT_EQ(kind_sets::implicit_features.count(), 83U);
}

TEST(ImplicitKinds, DefaultRelationshipByMetaclass) {
  EXPECT_EQ(sema::default_implicit_relationship(Types::Type), Types::Specialization);
  EXPECT_EQ(sema::default_implicit_relationship(Types::PartDefinition), Types::Subclassification);
  EXPECT_EQ(sema::default_implicit_relationship(Types::PartUsage), Types::Subsetting);
  EXPECT_EQ(sema::default_implicit_relationship(Types::PayloadFeature), Types::Redefinition);
}

// ---------------------------------------------------------------------------
// Against the OMG library

struct SupertypeCase {
  const char* name;
  bool kerml;
  const char* text;
  const char* element;
  std::vector<std::string> expected;
};

TEST(ImplicitSupertypes, EachKindSpecialisesItsLibraryElements) {
  const auto build = testing::library_build();
  const SupertypeCase cases[] = {
      {"part def", false, "part def P;", "P", {"Subclassification Parts::Part"}},
      // The list [subitem, object]: `Items::Item::subparts` specialises
      // `Objects::objects`, so only the first is added.
      {"part in part def", false, "part def P { part x : P; }", "P::x", {"Subsetting Items::Item::subparts"}},
      {"part at top level", false, "part x;", "x", {"Subsetting Parts::parts"}},
      {"attribute", false, "attribute a;", "a", {"Subsetting Base::dataValues"}},
      {"action in action def", false, "action def A { action b; }", "A::b", {"Subsetting Actions::Action::subactions"}},
      {"port in part def", false, "part def P { port q; }", "P::q", {"Subsetting Parts::Part::ownedPorts"}},
      {"class", true, "class C;", "C", {"Subclassification Occurrences::Occurrence"}},
      {"datatype", true, "datatype D;", "D", {"Subclassification Base::DataValue"}},
      {"plain type", true, "type T;", "T", {"Specialization Base::Anything"}},
      {"feature", true, "feature f;", "f", {"Subsetting Base::things"}},
      {"binary association", true, "assoc A { end feature a; end feature b; }", "A",
       {"Subclassification Links::BinaryLink"}},
      {"explicit subsetting of subparts", false, "part def P { part x :> Items::Item::subparts; }", "P::x", {}},
  };
  for (const SupertypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBuildResult result = build_document_from_text(c.text, build.options(c.kerml));
    EXPECT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics.front().message);
    EXPECT_EQ(implied_of(find(*result.document, c.element)), c.expected);
  }
}

TEST(ImplicitSupertypes, ImpliedRelationshipsAreMarked) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text("part def P { part x : P; }", build.options(false));
  ASSERT_TRUE(result.ok);
  const auto* x = static_cast<const Type*>(find(*result.document, "P::x"));
  ASSERT_NE(x, nullptr);
  const GenericRelatedElements& heritage = x->heritage_list();
  std::size_t implied = 0;
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    const Element* relationship = heritage.relationships()[i];
    if (!relationship->is_implied()) continue;
    ++implied;
    EXPECT_EQ(relationship->sema_state(), std::to_underlying(SemaState::resolved));
    EXPECT_TRUE(static_cast<const Specialization*>(relationship)->is_ignored());
    EXPECT_EQ(relationship->document_ptr(), result.document.get());
    EXPECT_EQ(relationship->parent_element(), x);
  }
  EXPECT_EQ(implied, 1U);
  // `Type::specializes` follows the implied relationship.
  const auto* subparts = static_cast<const Type*>(heritage.elements()[heritage.size() - 1]);
  EXPECT_TRUE(x->specializes(*subparts));
}

TEST(ImplicitSupertypes, InheritedNamesResolveThroughImplicitSupertypes) {
  const auto build = testing::library_build();
  const TextBuildResult redefinition = build_document_from_text(
      testing::read_text(std::filesystem::path(VORLAN_SHARED_DIR) / "corpus/kerml/Simple Tests/Redefinition.kerml"),
      build.options(true));
  // `startShot` and `endShot` come from `Occurrences::Occurrence`, the
  // implicit supertype of class X.
  // `f` in C (which specialises A and then B) is B's redefinition of A's
  // `f`: A's is no inherited member of C, so the body's `g` is B's.
  EXPECT_EQ(testing::messages(redefinition), std::vector<std::string>{});
  const Element* c = find(*redefinition.document, "Redefinition::C");
  ASSERT_NE(c, nullptr);
  const Element* subsetting = static_cast<const Namespace*>(c)->children_list().elements()[0];
  EXPECT_EQ(fmt::format("{}", testing::first_general(subsetting)->path()), "Redefinition::B::f");
  const TextBuildResult inherited =
      build_document_from_text("part def P { part x :> subparts; action a :> ownedActions; }", build.options(false));
  EXPECT_TRUE(inherited.ok) << (inherited.diagnostics.empty() ? "" : inherited.diagnostics.front().message);
}

TEST(ImplicitSupertypes, ConjugatedTypesAndEmptyListsAddNothing) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "port def Q; part def P { port p : ~Q; } ", build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics.front().message);
  // The conjugated port definition that `Q` owns specialises nothing implicitly.
  const auto* q = static_cast<const Namespace*>(find(*result.document, "Q"));
  ASSERT_NE(q, nullptr);
  const GenericRelatedElements& body = q->children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    const Element* member = body.elements()[i];
    if (member != nullptr && member->type_id() == Types::ConjugatedPortDefinition) {
      EXPECT_EQ(implied_of(member), std::vector<std::string>{});
    }
  }
}

TEST(ImplicitSupertypes, TheRedundancyStepCanBeSwitchedOff) {
  const auto build = testing::library_build();
  // [base, object]: `Objects::objects` specialises `Occurrences::occurrences`,
  // so the step drops the first; switched off, both are added.
  sema::set_prune_redundant_supertypes(false);
  const TextBuildResult unpruned = build_document_from_text("part def P; occurrence o : P;", build.options(false));
  sema::set_prune_redundant_supertypes(true);
  EXPECT_EQ(implied_of(find(*unpruned.document, "o")),
            (std::vector<std::string>{"Subsetting Occurrences::occurrences", "Subsetting Objects::objects"}));
  const TextBuildResult pruned = build_document_from_text("part def P; occurrence o : P;", build.options(false));
  EXPECT_EQ(implied_of(find(*pruned.document, "o")), std::vector<std::string>{"Subsetting Objects::objects"});
}

// ---------------------------------------------------------------------------
// Fake libraries: the lookup and its diagnostics

struct FakeLibrary {
  std::shared_ptr<SysMLStaticIndex> index = std::make_shared<SysMLStaticIndex>();
  std::vector<Ref<SysMLDocument>> documents;
  std::unique_ptr<stdlib::Cached> cache;

  void add(std::string_view text) {
    TextBuildOptions options{false, DocumentTier::StandardLibrary, index, nullptr};
    TextBuildResult built = build_document_from_text(text, options);
    // The top-level memberships, under both names, as the indexer would.
    const GenericRelatedElements& members =
        static_cast<const Namespace*>(built.document->root_if_any())->children_list();
    for (std::size_t i = 0; i < members.size(); ++i) {
      auto* membership = static_cast<Membership*>(members.relationships()[i]);
      for (const std::optional<StringID>& name : {membership->member_name(), membership->member_short_name()}) {
        if (name) (void)index->insert(*name, NodeRef<BasicAstNode>(*membership));
      }
    }
    documents.push_back(built.document);
  }
  TextBuildResult build(std::string_view text) {
    cache = std::make_unique<stdlib::Cached>(*index);
    return build_document_from_text(text, TextBuildOptions{false, DocumentTier::Project, index, cache.get()});
  }
};

std::vector<const Diagnostic*> with_code(const TextBuildResult& result, std::string_view code) {
  std::vector<const Diagnostic*> out;
  for (const Diagnostic& d : result.diagnostics) {
    if (code_text(d.code) == code) out.push_back(&d);
  }
  return out;
}

const Diagnostic* with_message(const TextBuildResult& result, std::string_view message) {
  for (const Diagnostic& d : result.diagnostics) {
    if (d.message == message) return &d;
  }
  return nullptr;
}

TEST(ImplicitSupertypes, ALibraryElementOfTheWrongMetaclassIsReported) {
  FakeLibrary library;
  library.add("package Items { part def Item { part def subparts; } }");
  const TextBuildResult result = library.build("part def P { part x; }");
  const Diagnostic* invalid = with_message(
      result, "Invalid implicit supertype PartUsage.subitem, expected Feature but got PartDefinition "
              "('Items'::'Item'::'subparts').");
  ASSERT_NE(invalid, nullptr) << testing::messages(result).size() << ": " << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  EXPECT_EQ(code_text(invalid->code), "implicit-supertype");
  EXPECT_EQ(invalid->severity, DiagnosticSeverity::Error);
  EXPECT_EQ(implied_of(find(*result.document, "P::x")), std::vector<std::string>{});
}

TEST(StdlibLookup, TheThreeReasonsWithTheirRelatedInformation) {
  const char* user = "part def P; occurrence o : P { part x : P; }";
  const std::string expected = "Could not find implicit supertype PartUsage.subobject ('Objects'::'Object'::'subobjects') - ";
  {
    FakeLibrary none;
    const TextBuildResult result = none.build(user);
    const Diagnostic* d = with_message(result, expected + "no standard library found.");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->related_information.empty());
    EXPECT_EQ(d->source, DiagnosticName(sema::sema_source()));
  }
  {
    FakeLibrary one;
    one.add("package Objects;");
    const TextBuildResult result = one.build(user);
    const Diagnostic* d = with_message(result, expected + "invalid standard library.");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->related_information.size(), 1U);
    EXPECT_EQ(d->related_information[0].message, "Top-level element declared here");
    EXPECT_EQ(d->related_information[0].segment.range.start.character, 8U);
  }
  {
    FakeLibrary two;
    two.add("package Objects;");
    two.add("package <Objects>;");
    const TextBuildResult result = two.build(user);
    const Diagnostic* d = with_message(result, expected + "multiple ambiguous top-level elements found.");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->related_information.size(), 2U);
    // The short-named one points at its short name.
    EXPECT_EQ(d->related_information[1].segment.range.start.character, 9U);
  }
}

TEST(StdlibLookup, ModelsWithCyclesAndNoLibraryAreAnalysedToTheEnd) {
  const char* texts[] = {
      "part def A :> B; part def B :> A; part a : A;",
      "part def A :> A; part x : A { part y; }",
      "classifier C conjugates C;",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const TextBuildResult result = build_document_from_text(text, no_library(text[0] == 'c'));
    for (const Diagnostic& d : result.diagnostics) {
      const std::string_view code = code_text(d.code);
      EXPECT_TRUE(code == "implicit-supertype" || code == "reference-error") << d.message;
      if (code == "implicit-supertype") EXPECT_NE(d.message.find("no standard library found"), std::string::npos);
    }
    EXPECT_EQ(result.document->build_state(), BuildState::Built);
  }
}

// ---------------------------------------------------------------------------
// Reset

TEST(ImplicitSupertypes, ResetRemovesWhatAnalysisImplied) {
  const auto build = testing::library_build();
  const TextBuildResult result =
      build_document_from_text("part def P { part x : P; action a; } part p : P;", build.options(false));
  ASSERT_TRUE(result.ok);
  ASSERT_FALSE(implied_of(find(*result.document, "P::x")).empty());
  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  for (const char* path : {"P", "P::x", "P::a", "p"}) {
    EXPECT_EQ(implied_of(find(*result.document, path)), std::vector<std::string>{}) << path;
  }
  // Analysed again, the same relationships come back.
  TextBuildResult again{result.document, {}, false};
  link_single_document(again, *result.document, build.options(false));
  EXPECT_TRUE(again.ok);
  EXPECT_EQ(implied_of(find(*result.document, "P::x")),
            std::vector<std::string>{"Subsetting Items::Item::subparts"});
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

// ---------------------------------------------------------------------------
// Implied redefinitions and implicit names

/// The targets of a feature's Redefinitions as "path" or "path (implied)".
std::vector<std::string> redefined_of(const Element* element) {
  std::vector<std::string> out;
  if (element == nullptr || !class_kinds::Type.contains(element->type_id())) return out;
  const GenericRelatedElements& heritage = static_cast<const Type*>(element)->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] != Types::Redefinition) continue;
    out.push_back(fmt::format("{}{}", heritage.elements()[i]->path(),
                              heritage.relationships()[i]->is_implied() ? " (implied)" : ""));
  }
  return out;
}

struct RedefinitionCase {
  const char* name;
  const char* text;
  const char* element;
  std::vector<std::string> expected;
};

TEST(ImpliedRedefinitions, OwnFeaturesRedefineThoseOfTheGeneralTypes) {
  const auto build = testing::library_build();
  const RedefinitionCase cases[] = {
      {"first parameter", "calc def G { in a; in b; in c; } calc def S :> G { in x; in y; }", "S::x",
       {"G::a (implied)"}},
      {"second parameter", "calc def G { in a; in b; in c; } calc def S :> G { in x; in y; }", "S::y",
       {"G::b (implied)"}},
      {"explicit redefinition kept", "calc def G { in a; in b; } calc def S :> G { in x :>> b; in y; }", "S::x",
       {"G::b"}},
      {"parameters of a class are none", "class G { in a; } class S :> G { in x; }", "S::x", {}},
      {"do action of a state", "state def G { do action d; } state def S :> G { do action e; }", "S::e",
       {"G::d (implied)"}},
      {"ends of an association", "", "", {}},
  };
  for (const RedefinitionCase& c : cases) {
    if (c.element[0] == '\0') continue;
    SCOPED_TRACE(c.name);
    const bool kerml = std::string_view(c.text).starts_with("class");
    const TextBuildResult result = build_document_from_text(c.text, build.options(kerml));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    EXPECT_EQ(redefined_of(find(*result.document, c.element)), c.expected);
  }
}

TEST(ImpliedRedefinitions, AssociationEndsArePaired) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "assoc G { end feature a; end feature b; } assoc S specializes G { end feature x; end feature y; }",
      build.options(true));
  EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
  EXPECT_EQ(redefined_of(find(*result.document, "S::x")), std::vector<std::string>{"G::a (implied)"});
  EXPECT_EQ(redefined_of(find(*result.document, "S::y")), std::vector<std::string>{"G::b (implied)"});
}

struct NamingCase {
  const char* name;
  const char* text;
  const char* owner;
  const char* expected_name;
  const char* expected_short_name;
};

TEST(NamingFeatures, UnnamedFeaturesTakeTheNamesOfTheirNamingFeatures) {
  const auto build = testing::library_build();
  const NamingCase cases[] = {
      {"redefined attribute", "part def A { attribute mass; } part def B :> A { attribute :>> mass = 1; }", "B",
       "mass", ""},
      {"redefined attribute with a short name",
       "part def A { attribute <m> mass; } part def B :> A { attribute :>> mass; }", "B", "mass", "m"},
      {"declared short name only", "part def A { attribute mass; } part def B :> A { attribute <x> :>> mass; }",
       "B", "", "x"},
      {"declared name kept", "part def A { attribute mass; } part def B :> A { attribute weight :>> mass; }", "B",
       "weight", ""},
      {"performed action", "action a; part def P { perform a; }", "P", "a", ""},
  };
  for (const NamingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBuildResult result = build_document_from_text(c.text, build.options(false));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    const auto* owner = static_cast<const Namespace*>(find(*result.document, c.owner));
    ASSERT_NE(owner, nullptr);
    const GenericRelatedElements& body = owner->children_list();
    const Element* feature = nullptr;
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body.elements()[i] != nullptr && class_kinds::Feature.contains(body.elements()[i]->type_id())) {
        feature = body.elements()[i];
      }
    }
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(feature->name() ? std::string(feature->name()->view()) : "", c.expected_name);
    EXPECT_EQ(feature->short_name() ? std::string(feature->short_name()->view()) : "", c.expected_short_name);
  }
}

TEST(NamingFeatures, InheritedNamesAreFoundAndResetClearsThem) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "part def A { attribute mass; } part def B :> A { attribute :>> mass; } part def C :> B { attribute m :>> mass; }",
      build.options(false));
  EXPECT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics.front().message);
  // `mass` in C is B's unnamed redefinition, found by its inherited name.
  const Element* m = find(*result.document, "C::m");
  ASSERT_NE(m, nullptr);
  const Element* redefined = static_cast<const Type*>(m)->heritage_list().elements()[0];
  EXPECT_EQ(redefined->owner(), find(*result.document, "B"));
  const auto* unnamed = static_cast<const Feature*>(redefined);
  EXPECT_EQ(sema::named_naming_feature(*unnamed), unnamed);
  EXPECT_FALSE(unnamed->declared_name().has_value());
  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  EXPECT_FALSE(unnamed->name().has_value());
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

struct VariabilityCase {
  const char* name;
  const char* text;
  const char* element;
  bool variable;
};

TEST(FeatureSemanticsOps, ImpliedVariability) {
  const auto build = testing::library_build();
  const VariabilityCase cases[] = {
      {"reference part in a part def", "part def P { ref part q; }", "P::q", true},
      {"composite part in a part def", "part def P { part q; }", "P::q", true},
      {"composite action in a part def", "part def P { action a; }", "P::a", false},
      {"portion", "part def P { timeslice t; }", "P::t", false},
      {"attribute in an attribute def", "attribute def D { attribute x; }", "D::x", false},
      {"top-level usage", "part q;", "q", false},
      // The library declares the association `Links::SelfLink`; a usage
      // typed by it is a self link and never varies.
      {"self link in a part def", "part def P { ref l : Links::SelfLink; }", "P::l", false},
  };
  for (const VariabilityCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBuildResult result = build_document_from_text(c.text, build.options(false));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    const Element* element = find(*result.document, c.element);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(sema::implied_variability(static_cast<const Feature&>(*element)), c.variable);
  }
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

// The redundancy step keeps the most specific supertype whatever the order
// of the roles: `Links::BinaryLink` specialises `Links::Link`.
TEST(ApplySemantics, TheRedundancyStepKeepsTheSpecificSupertypeInEitherOrder) {
  const auto build = testing::library_build();
  const TextBuildResult result =
      build_document_from_text("assoc A { end feature a; end feature b; }", build.options(true));
  ASSERT_TRUE(result.ok);
  auto& a = static_cast<Type&>(*find(*result.document, "A"));
  Linker linker(build.index);
  std::vector<std::string> reported;
  const SemaContext context{linker, *build.cache,
                            SemaReporter{&reported, [](void* to, std::uint32_t, DiagnosticArgs&& args,
                                                       fmt::string_view format, fmt::format_args format_args) {
                                           static_cast<std::vector<std::string>*>(to)->push_back(
                                               Diagnostic::with_message(std::move(args), format, format_args).message);
                                         }}};
  using K = stdlib::ImplicitSpecializationKind;
  for (const auto& list : {std::vector<sema::GeneralType>{{K::Base, {}}, {K::Binary, {}}},
                           std::vector<sema::GeneralType>{{K::Binary, {}}, {K::Base, {}}}}) {
    sema::remove_implied_relationships(a);
    sema::add_implicit_supertypes(a, list, sema::RuleContext{context, 0});
    EXPECT_EQ(implied_of(&a), std::vector<std::string>{"Subclassification Links::BinaryLink"});
  }
  // A role the table has no cell for is an internal error, and skipped.
  sema::remove_implied_relationships(a);
  sema::add_implicit_supertypes(a, std::vector<sema::GeneralType>{{K::Do, {}}}, sema::RuleContext{context, 0});
  EXPECT_EQ(reported, std::vector<std::string>{"Association.do has no implicit supertype assigned."});
  EXPECT_EQ(implied_of(&a), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

// A document whose only tie to the library is an implied supertype still
// reports the library document as referenced: the document graph then makes
// it a dependent, so it is reset before the library model goes.
TEST(ImplicitSupertypes, TheLibraryDocumentOfAnImpliedSupertypeIsReferenced) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text("part def A;", build.options(false));
  ASSERT_TRUE(result.ok);
  const auto* a = static_cast<const Type*>(find(*result.document, "A"));
  const GenericRelatedElements& heritage = a->heritage_list();
  ASSERT_EQ(heritage.size(), 1U);
  const BasicDocument* library = heritage.elements()[0]->document_ptr();
  ASSERT_NE(library, result.document.get());
  bool reported = false;
  (void)result.document->visit_references([&](const BasicDocument& document) {
    reported = reported || &document == library;
    return true;
  });
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace vorlan::sysml
