// The per-kind semantic rules: the recipes by kind, the first and closing
// steps (invocation typing, constructor step, featurings, variability), the
// argument and operand redefinitions, the second naming through a
// FeatureValue and which step sets the validation-ignored mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "sema/featurings.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/implied_redefinitions.hpp"
#include "sema/naming.hpp"
#include "sema/owned_children.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/generated/rule_kind_sets.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/redefinition_map.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/usage.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.stdlib/implicit_specializations.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;

/// One implied row as "Kind target[ ignored]"; for a TypeFeaturing the
/// featuring type's path.
std::string row_text(const Element& relationship, const Element* target) {
  const bool ignored = class_kinds::Specialization.contains(relationship.type_id()) &&
                       static_cast<const Specialization&>(relationship).is_ignored();
  return fmt::format("{} {}{}", type_name(relationship.type_id()), target != nullptr ? fmt::format("{}", target->path()) : std::string("?"),
                     ignored ? " ignored" : "");
}

/// The implied rows of the element's heritage and type relationships.
std::vector<std::string> implied_rows(const Element* element) {
  std::vector<std::string> out;
  if (element == nullptr || !class_kinds::Type.contains(element->type_id())) return out;
  const auto& type = static_cast<const Type&>(*element);
  for (const GenericRelatedElements* list : {&type.heritage_list(), &type.type_relationships_list()}) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const Element* relationship = list->relationships()[i];
      if (relationship == nullptr || !relationship->is_implied()) continue;
      EXPECT_EQ(relationship->sema_state(), std::to_underlying(SemaState::resolved));
      out.push_back(row_text(*relationship, list->elements()[i]));
    }
  }
  return out;
}

/// The implied rows whose target is `prefix` or lies in it (the library
/// supertypes are tested elsewhere).
std::vector<std::string> implied_to(const Element* element, std::string_view prefix) {
  std::vector<std::string> out;
  const std::string p(prefix);
  for (std::string& row : implied_rows(element)) {
    const std::string target = row.substr(row.find(' ') + 1);
    if (target.starts_with(p + "::") || target == p || target.starts_with(p + " ")) out.push_back(std::move(row));
  }
  return out;
}

/// Depth-first in model order, the first element of `kind` that `root`
/// owns (directly or not; slots included), or null.
Element* first_of_kind(Element* root, Types kind) {
  if (root == nullptr) return nullptr;
  std::vector<Element*> children;
  {
    OwnedChildren collector(*root, children);
    (void)root->visit_children(collector);
  }
  std::vector<Element*> pending(children.rbegin(), children.rend());
  while (!pending.empty()) {
    Element* element = pending.back();
    pending.pop_back();
    if (element->type_id() == kind) return element;
    children.clear();
    OwnedChildren collector(*element, children);
    (void)element->visit_children(collector);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// The recipes

TEST(ApplySemantics, TheRecipesSplitTheKinds) {
  namespace ks = kind_sets;
  const KindSet sets[] = {ks::semantics_definition,     ks::semantics_state_definition, ks::semantics_feature,
                          ks::semantics_multiplicity,   ks::semantics_connector,        ks::semantics_flow,
                          ks::semantics_expression,     ks::semantics_invocation,       ks::semantics_trigger_invocation,
                          ks::semantics_operator,       ks::semantics_constructor,      ks::semantics_usage,
                          ks::semantics_flow_usage,     ks::semantics_state_usage,      ks::semantics_transition_usage,
                          ks::semantics_redefinition};
  KindSet all;
  std::size_t sum = 0;
  for (const KindSet& set : sets) {
    EXPECT_EQ((all & set).count(), 0U);
    all |= set;
    sum += set.count();
  }
  EXPECT_EQ(sum, 117U);
  EXPECT_EQ(all.complement().count(), 58U);
  for (const Types kind : {Types::Namespace, Types::Package, Types::LibraryPackage, Types::Comment,
                           Types::Specialization, Types::FeatureTyping, Types::Subsetting, Types::FeatureValue}) {
    EXPECT_FALSE(all.contains(kind)) << type_name(kind);
  }
}

struct StepCase {
  const char* name;
  bool kerml;
  const char* text;
  const char* owner;  // path of the owner; "" the root namespace
  Types kind;         // the element: the first body member of this kind
  std::string prefix; // only rows to targets starting with this
  std::vector<std::string> expected;
  // Run the rules once more after the build.
  bool again = false;
};

// Which implied relationships each step adds and which of them carry the
// validation-ignored mark: the supertypes and the invocation, variant and
// constructor specialisations do; featurings and argument redefinitions
// never do.
TEST(ApplySemantics, EachStepAddsItsRelationshipsWithItsMark) {
  const auto build = testing::library_build();
  const StepCase cases[] = {
      {"invocation of a calculation definition", false, "calc def C { in x; } attribute a = C(1);", "a",
       Types::InvocationExpression, "C", {"FeatureTyping C ignored"}},
      {"invocation of a calculation usage", false, "calc c { in x; } attribute a = c(1);", "a",
       Types::InvocationExpression, "c", {"Subsetting c ignored"}},
      {"variant in a variation usage", false, "part def P { variation part w { variant part v; } }", "P::w",
       Types::PartUsage, "P", {"Subsetting P::w ignored", "TypeFeaturing P"}},
      {"enumerated value typed by its enumeration", false, "enum def E { a; b; }", "E", Types::EnumerationUsage,
       "E", {"FeatureTyping E ignored"}},
      {"body of an argument takes the argument's specialisations", false,
       "private import ControlFunctions::collect; attribute xs[*]; attribute ys = xs->collect { in i; i };", "ys",
       Types::Expression, "ControlFunctions::collect", {"Subsetting ControlFunctions::collect::mapper"}},
      {"its parameter redefines the function parameter's", false,
       "private import ControlFunctions::collect; attribute xs[*]; attribute ys = xs->collect { in i; i };", "ys",
       Types::ReferenceUsage, "ControlFunctions::collect", {"Redefinition ControlFunctions::collect::mapper::argument ignored"}},
      {"nested usage that is no variant", false, "part def P { part w { part v; } }", "P::w", Types::PartUsage,
       "P", {}},
      {"value expression featured by the owner's featuring type", false, "part def P { attribute f = 1; }", "P::f",
       Types::LiteralInteger, "P", {"TypeFeaturing P"}},
      {"multiplicity featured like its feature", false, "part def P { attribute f[1]; }", "P::f",
       Types::MultiplicityRange, "P", {"TypeFeaturing P"}},
      {"connector in a package featured by its context", true,
       "classifier K { feature a; feature b; } connector c from K::a to K::b;", "", Types::Connector, "K",
       {"TypeFeaturing K"}, true},
      {"connector owned by a type", true, "classifier K { feature a; feature b; connector c from a to b; }", "K",
       Types::Connector, "K", {}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBuildResult result = build_document_from_text(c.text, build.options(c.kerml));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    Element* owner = c.owner[0] == '\0' ? result.document->root_if_any() : find(*result.document, c.owner);
    ASSERT_NE(owner, nullptr);
    Element* element = first_of_kind(owner, c.kind);
    ASSERT_NE(element, nullptr);
    if (c.again) {
      Linker linker(build.index);
      const SemaContext context{linker, *build.cache, SemaReporter{}};
      sema::apply_semantics(*element, sema::RuleContext{context, 0});
    }
    EXPECT_EQ(implied_to(element, c.prefix), c.expected);
  }
}

TEST(ApplySemantics, SpecialKindsSkipTheLibrarySupertypes) {
  const auto build = testing::library_build();
  // A conjugated port definition: no library supertypes.
  {
    const TextBuildResult result = build_document_from_text("port def Q { in item x; }", build.options(false));
    ASSERT_TRUE(result.ok);
    const Element* conjugated = first_of_kind(find(*result.document, "Q"), Types::ConjugatedPortDefinition);
    ASSERT_NE(conjugated, nullptr);
    EXPECT_EQ(implied_to(conjugated, "Ports"), std::vector<std::string>{});
  }
  // The trigger of a transition: none of its own kind, only the transition's
  // `accepter`; an accept action as an effect: those of actions.
  {
    const TextBuildResult result = build_document_from_text(
        "attribute def Sig; state def S { state a; state b; transition t first a accept Sig then b; }",
        build.options(false));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    Element* transition = find(*result.document, "S::t");
    ASSERT_NE(transition, nullptr);
    const Element* trigger = first_of_kind(transition, Types::AcceptActionUsage);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(implied_to(trigger, "Actions"),
              std::vector<std::string>{"Redefinition Actions::TransitionAction::accepter ignored"});
    EXPECT_EQ(implied_to(trigger, "Base"), std::vector<std::string>{});
  }
  {
    const TextBuildResult result =
        build_document_from_text("attribute def Sig; action def A { accept s : Sig; }", build.options(false));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    const Element* accept = first_of_kind(find(*result.document, "A"), Types::AcceptActionUsage);
    ASSERT_NE(accept, nullptr);
    EXPECT_FALSE(implied_to(accept, "Actions").empty());
  }
}

TEST(ApplySemantics, ARedefinitionMadeOutsideTheParserIsRegistered) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "part def A { attribute mass; } part def B :> A { attribute m; }", build.options(false));
  ASSERT_TRUE(result.ok);
  auto* b = static_cast<Type*>(find(*result.document, "B"));
  auto* m = static_cast<Feature*>(find(*result.document, "B::m"));
  auto* mass = static_cast<Feature*>(find(*result.document, "A::mass"));
  ASSERT_TRUE(b != nullptr && m != nullptr && mass != nullptr);
  const RelatedResult added = m->heritage_mut().emplace_relationship({*mass, Types::Redefinition});
  Linker linker(build.index);
  const SemaContext context{linker, *build.cache, SemaReporter{}};
  const auto has_entry = [&] {
    const RedefinitionMap* map = b->derived_cache();
    return map != nullptr && map->contains(StringID("mass"), find(*result.document, "A"));
  };
  EXPECT_FALSE(has_entry());
  sema::apply_semantics(*added.relationship, sema::RuleContext{context, 0});
  EXPECT_TRUE(has_entry());
  // A namespace and the other relationships pass through unchanged.
  Element* root = result.document->root_if_any();
  const std::size_t before = static_cast<const Namespace&>(*root).children_list().size();
  sema::apply_semantics(*root, sema::RuleContext{context, 0});
  EXPECT_EQ(static_cast<const Namespace&>(*root).children_list().size(), before);
}

struct MapCase {
  const char* name;
  const char* text;
  const char* type;     // whose map
  const char* general;  // the type the entries name
  std::vector<std::string> names;
};

// What a redefinition records for name lookup in its owning type's map.
TEST(FeatureSemanticsOps, RedefinitionsFillTheRedefinitionMap) {
  const auto build = testing::library_build();
  const MapCase cases[] = {
      {"name", "part def A { attribute a; } part def B :> A { attribute x :>> a; }", "B", "A", {"a"}},
      {"name and short name", "part def A { attribute <s> a; } part def B :> A { attribute x :>> a; }", "B", "A",
       {"a", "s"}},
      {"feature chain: its last feature", "part def A { part b { part c; } } part def B :> A { part x :>> b.c; }", "B",
       "A::b", {"c"}},
      {"unresolved target: nothing", "part def A; part def B :> A { attribute x :>> nothing; }", "B", "A", {}},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBuildResult result = build_document_from_text(c.text, build.options(false));
    const auto* type = static_cast<const Type*>(find(*result.document, c.type));
    const Element* general = find(*result.document, c.general);
    ASSERT_TRUE(type != nullptr && general != nullptr);
    std::vector<std::string> names;
    for (const char* candidate : {"a", "s", "b", "c", "nothing"}) {
      const RedefinitionMap* map = type->derived_cache();
      if (map != nullptr && map->contains(StringID(candidate), general)) names.emplace_back(candidate);
    }
    EXPECT_EQ(names, c.names);
  }
}

// ---------------------------------------------------------------------------
// Operations of the steps, called directly

TEST(FeatureSemanticsOps, VariantSpecialisationByTheVariation) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "part def P { variation part w { variant part v; } } variation part def W { variant part u; }",
      build.options(false));
  EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
  auto* v = static_cast<Feature*>(first_of_kind(find(*result.document, "P::w"), Types::PartUsage));
  auto* u = static_cast<Feature*>(first_of_kind(find(*result.document, "W"), Types::PartUsage));
  ASSERT_TRUE(v != nullptr && u != nullptr);
  // The build's feature step made them; running the step again adds nothing.
  sema::variant_specialization(*v);
  sema::variant_specialization(*u);
  EXPECT_EQ(implied_to(v, "P::w"), std::vector<std::string>{"Subsetting P::w ignored"});
  EXPECT_EQ(implied_to(u, "W"), std::vector<std::string>{"FeatureTyping W ignored"});
  // A usage that is no variant gets nothing.
  auto* w = static_cast<Feature*>(find(*result.document, "P::w"));
  const std::size_t before = implied_rows(w).size();
  sema::variant_specialization(*w);
  EXPECT_EQ(implied_rows(w).size(), before);
}

TEST(FeatureSemanticsOps, TheFinishingRoutinesDifferInTheMark) {
  const auto build = testing::library_build();
  const TextBuildResult result =
      build_document_from_text("part def A { attribute x; } part def B :> A { attribute y; }", build.options(false));
  ASSERT_TRUE(result.ok);
  auto* y = static_cast<Feature*>(find(*result.document, "B::y"));
  auto* x = static_cast<Feature*>(find(*result.document, "A::x"));
  const RelatedResult first = y->heritage_mut().emplace_relationship({*x, Types::Subsetting});
  sema::finish_implied(static_cast<Relationship&>(*first.relationship), false);
  const RelatedResult second = y->heritage_mut().emplace_relationship({*x, Types::Subsetting});
  sema::mark_implied_relationship(static_cast<Relationship&>(*second.relationship));
  EXPECT_FALSE(static_cast<const Specialization&>(*first.relationship).is_ignored());
  EXPECT_TRUE(static_cast<const Specialization&>(*second.relationship).is_ignored());
  for (const Element* r : {first.relationship, second.relationship}) {
    EXPECT_TRUE(r->is_implied());
    EXPECT_EQ(r->sema_state(), std::to_underlying(SemaState::resolved));
  }
}

TEST(FeatureSemanticsOps, TheUsageVariabilityIsStoredAndReset) {
  const auto build = testing::library_build();
  const TextBuildResult result =
      build_document_from_text("part def P { part q; action a; } part p;", build.options(false));
  ASSERT_TRUE(result.ok);
  const auto* q = static_cast<const Usage*>(find(*result.document, "P::q"));
  const auto* a = static_cast<const Usage*>(find(*result.document, "P::a"));
  const auto* p = static_cast<const Usage*>(find(*result.document, "p"));
  EXPECT_TRUE(q->may_time_vary());
  EXPECT_FALSE(a->may_time_vary());
  EXPECT_FALSE(p->may_time_vary());
  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  EXPECT_FALSE(q->may_time_vary());
}

// ---------------------------------------------------------------------------
// Argument and operand redefinitions

/// The targets of a feature's Redefinitions as "path" or "path (implied)".
std::vector<std::string> redefined(const Element* element) {
  std::vector<std::string> out;
  if (element == nullptr) return out;
  const GenericRelatedElements& heritage = static_cast<const Type*>(element)->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] != Types::Redefinition) continue;
    const Element* r = heritage.relationships()[i];
    const bool ignored = static_cast<const Specialization*>(r)->is_ignored();
    out.push_back(fmt::format("{}{}{}", heritage.elements()[i]->path(), r->is_implied() ? " (implied)" : "",
                              ignored ? " ignored" : ""));
  }
  return out;
}

/// The arguments (plain ParameterMembership members) of the first element
/// of `kind` under `path`, each as its redefinitions.
std::vector<std::vector<std::string>> arguments_of(const SysMLDocument& document, std::string_view path, Types kind,
                                                   const sema::RuleContext& context) {
  std::vector<std::vector<std::string>> out;
  Element* expression = first_of_kind(find(document, path), kind);
  if (expression == nullptr) return out;
  // The feature step has the instantiated type resolved before the
  // expression's own rules run.
  (void)context;
  const Type* holder = static_cast<const Type*>(expression);
  if (kind == Types::ConstructorExpression) holder = sema::find_return_parameter(*holder);
  if (holder == nullptr) return out;
  const GenericRelatedElements& body = holder->children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body.relationship_kinds()[i] == Types::ParameterMembership) out.push_back(redefined(body.elements()[i]));
  }
  return out;
}

using Lines = std::vector<std::vector<std::string>>;

TEST(ImpliedRedefinitions, ArgumentsRedefineTheInstantiatedTypesFeatures) {
  const auto build = testing::library_build();
  Linker linker(build.index);
  const SemaContext sema_context{linker, *build.cache, SemaReporter{}};
  const sema::RuleContext context{sema_context, 0};
  {
    // The public features in order; a private one is passed over without
    // taking an argument, and `z` is left alone.
    const TextBuildResult result = build_document_from_text(
        "item def T { attribute x; private attribute h; attribute y; attribute z; } "
        "part def P { attribute v = new T(1, 2); }",
        build.options(false));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    EXPECT_EQ(arguments_of(*result.document, "P::v", Types::ConstructorExpression, context),
              (Lines{{"T::x (implied)"}, {"T::y (implied)"}}));
    // The result parameter is typed by T, ignored by validation.
    const Element* constructor = first_of_kind(find(*result.document, "P::v"), Types::ConstructorExpression);
    ASSERT_NE(constructor, nullptr);
    EXPECT_EQ(implied_to(sema::find_return_parameter(static_cast<const Type&>(*constructor)), "T"),
              std::vector<std::string>{"FeatureTyping T ignored"});
  }
  {
    // An invocation of a calculation pairs its arguments with the parameters.
    const TextBuildResult result =
        build_document_from_text("calc def C { in a; in b; } attribute v = C(1, 2);", build.options(false));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    EXPECT_EQ(arguments_of(*result.document, "v", Types::InvocationExpression, context),
              (Lines{{"C::a (implied) ignored"}, {"C::b (implied) ignored"}}));
  }
  {
    // An invocation of a part definition: its public features, unmarked.
    const TextBuildResult result = build_document_from_text(
        "part def T { attribute x; attribute y; } part def P { part v = T(1, 2); }", build.options(false));
    EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
    EXPECT_EQ(arguments_of(*result.document, "P::v", Types::InvocationExpression, context),
              (Lines{{"T::x (implied)"}, {"T::y (implied)"}}));
  }
}

TEST(ImpliedRedefinitions, ConnectorEndsRedefineTheAssociationEndsByPosition) {
  // The ends of a connector sit in its end slots, not its body: they still
  // redefine the ends of its association in order, and take their names.
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "package P { assoc A { end feature p; end feature q; } "
      "class C { feature x; feature y; connector c : A from x to y; "
      "connector d : A from [1] u references x to [1] v references y; } }",
      build.options(true));
  EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
  struct Row {
    const char* connector;
    std::vector<std::string> first;
    std::vector<std::string> second;
  };
  const std::vector<Row> rows{
      {"P::C::c", {"Redefinition P::A::p ignored"}, {"Redefinition P::A::q ignored"}},
      // A named end keeps its name and redefines by position all the same.
      {"P::C::d", {"Redefinition P::A::p ignored"}, {"Redefinition P::A::q ignored"}},
  };
  for (const Row& row : rows) {
    auto* connector = static_cast<Type*>(find(*result.document, row.connector));
    ASSERT_NE(connector, nullptr) << row.connector;
    std::vector<Feature*> ends;
    for_each_element(connector->owned_end_features_mut(), [&](Feature& end) { ends.push_back(&end); });
    ASSERT_EQ(ends.size(), 2U) << row.connector;
    EXPECT_EQ(implied_to(ends[0], "P::A"), row.first) << row.connector;
    EXPECT_EQ(implied_to(ends[1], "P::A"), row.second) << row.connector;
  }
  // The unnamed ends are named after the ends they redefine.
  EXPECT_NE(find(*result.document, "P::C::c::p"), nullptr);
  EXPECT_NE(find(*result.document, "P::C::d::u"), nullptr);

  // The same for the usages of connections: an interface's named ends
  // redefine the interface definition's.
  const TextBuildResult usage = build_document_from_text(
      "port def F; interface def I { end s : F; end t : ~F; } part def T { port p : F; port q : ~F; } "
      "part v : T { interface : I connect s ::> p to t ::> q; }",
      build.options(false));
  EXPECT_EQ(testing::messages(usage), std::vector<std::string>{});
  auto* interface = static_cast<Type*>(first_of_kind(find(*usage.document, "v"), Types::InterfaceUsage));
  ASSERT_NE(interface, nullptr);
  std::vector<Feature*> ends;
  for_each_element(interface->owned_end_features_mut(), [&](Feature& end) { ends.push_back(&end); });
  ASSERT_EQ(ends.size(), 2U);
  EXPECT_EQ(implied_to(ends[0], "I"), std::vector<std::string>{"Redefinition I::s ignored"});
  EXPECT_EQ(implied_to(ends[1], "I"), std::vector<std::string>{"Redefinition I::t ignored"});
}

TEST(ImpliedRedefinitions, AClassificationOperandRedefinesTheGeneralOne) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "item def T; attribute x; attribute a = x istype T; attribute b = x == x;", build.options(false));
  EXPECT_EQ(testing::messages(result), std::vector<std::string>{});
  auto* istype = static_cast<Type*>(first_of_kind(find(*result.document, "a"), Types::OperatorExpression));
  auto* equals = static_cast<Type*>(first_of_kind(find(*result.document, "b"), Types::OperatorExpression));
  ASSERT_TRUE(istype != nullptr && equals != nullptr);
  // Another classification expression that specialises the first: its
  // operand redefines the first one's.
  const TextBuildResult other =
      build_document_from_text("item def T; attribute x; attribute c = x hastype T;", build.options(false));
  auto* hastype = static_cast<Type*>(first_of_kind(find(*other.document, "c"), Types::OperatorExpression));
  ASSERT_NE(hastype, nullptr);
  const RelatedResult link = hastype->heritage_mut().emplace_relationship({*istype, Types::Subsetting});
  sema::finish_implied(static_cast<Relationship&>(*link.relationship), true);
  auto operand = [](const Type& expression) -> const Element* {
    const GenericRelatedElements& body = expression.children_list();
    for (std::size_t i = 0; i < body.size(); ++i) {
      const Element* member = body.elements()[i];
      if (body.relationship_kinds()[i] == Types::ParameterMembership && member->type_id() == Types::Feature) {
        return member;
      }
    }
    return nullptr;
  };
  ASSERT_NE(operand(*hastype), nullptr);
  sema::redefine_classification_operand(*hastype);
  EXPECT_EQ(redefined(operand(*hastype)).size(), 1U);
  // `==` is no classification: nothing.
  const RelatedResult link2 = equals->heritage_mut().emplace_relationship({*istype, Types::Subsetting});
  sema::finish_implied(static_cast<Relationship&>(*link2.relationship), true);
  sema::redefine_classification_operand(*equals);
  if (const Element* mine = operand(*equals)) EXPECT_EQ(redefined(mine), std::vector<std::string>{});
}

// Models that loop back on themselves run every step to the end.
TEST(ApplySemantics, SelfReferringModelsAreAnalysedToTheEnd) {
  const auto build = testing::library_build();
  const char* texts[] = {
      "part def A :> B; part def B :> A; part a : A = new A(a, a);",
      "calc def C { in x; } calc c : C { in y; } attribute z = c(c(1));",
      "part def P { variation part w { variant part v = new P(v); } }",
      "attribute a = a istype a; attribute b = b hastype b;",
      "state def S :> S { entry action e; do action d; } state s : S :> s;",
      "item def T { attribute x; } attribute v = new T(1, 2, 3, 4);",
      "part def P { part x :>> x; part y :>> y.y; }",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const TextBuildResult result = build_document_from_text(text, build.options(false));
    EXPECT_EQ(result.document->build_state(), BuildState::Built);
  }
}

// ---------------------------------------------------------------------------
// Naming through a FeatureValue

TEST(NamingFeatures, AFeatureValueNamesItsFeatureAgain) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "part def A { attribute mass; } part def B :> A { attribute :>> mass = 1; }", build.options(false));
  ASSERT_TRUE(result.ok);
  auto* b = static_cast<Namespace*>(find(*result.document, "B"));
  auto* feature = static_cast<Feature*>(first_of_kind(find(*result.document, "B"), Types::AttributeUsage));
  ASSERT_TRUE(b != nullptr && feature != nullptr);
  ASSERT_EQ(feature->name()->view(), "mass");
  // Renamed naming feature: the FeatureValue run takes the names as they
  // are now.
  auto* mass = static_cast<Feature*>(find(*result.document, "A::mass"));
  mass->set_short_name(StringID("m"));
  auto* value = const_cast<FeatureValue*>(feature->feature_value());
  ASSERT_NE(value, nullptr);
  sema::name_feature_with_value(*value);
  EXPECT_EQ(feature->short_name()->view(), "m");
  EXPECT_FALSE(feature->declared_short_name().has_value());
}

// ---------------------------------------------------------------------------
// The argument order of the library relation

TEST(ImplicitSupertypes, TheRelationIsAskedSpecificFirst) {
  using stdlib::ImplicitSupertype;
  const auto index_of = [](std::string_view a, std::string_view b) -> std::optional<ImplicitSupertype> {
    for (std::size_t i = 0; i < stdlib::implicit_supertype_count; ++i) {
      const auto name = stdlib::implicit_supertype_qualified_name(static_cast<ImplicitSupertype>(i));
      if (name.size() == 2 && name[0] == a && name[1] == b) return static_cast<ImplicitSupertype>(i);
    }
    return std::nullopt;
  };
  const auto link = index_of("Links", "Link");
  const auto binary = index_of("Links", "BinaryLink");
  ASSERT_TRUE(link && binary);
  EXPECT_TRUE(stdlib::implicit_supertype_specializes(*binary, *link));
  EXPECT_FALSE(stdlib::implicit_supertype_specializes(*link, *binary));
  // Through the redundancy step: [base, binary] and [binary, base] both
  // keep `Links::BinaryLink` and drop `Links::Link`.
  const auto build = testing::library_build();
  const TextBuildResult result =
      build_document_from_text("assoc A { end feature a; end feature b; }", build.options(true));
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(implied_to(find(*result.document, "A"), "Links"),
            std::vector<std::string>{"Subclassification Links::BinaryLink ignored"});
}

}  // namespace
}  // namespace vorlan::sysml
