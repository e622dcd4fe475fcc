// Reference scopes: the primitives, the rules by kind for the printer and
// for the linker, models that lack owners, 20,000 nested expressions, and
// no allocation; then the exports of a document.

#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "allocation_counter.hpp"
#include "model_builder.hpp"
#include "sysml.model/exports.hpp"
#include "sysml.model/scopes.hpp"
#include "tests/support/small_stack.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;

std::string text(const ReferenceScope& s) {
  return fmt::format("{{{}, {}, {}}}", s.scope != nullptr ? fmt::format("{}", *s.scope) : std::string("empty"),
                     s.expression_context, s.tag);
}
std::string scope(const Element* e, bool flag, int tag = 0) { return text(ReferenceScope{e, flag, static_cast<std::uint8_t>(tag)}); }

struct ScopeCase {
  const char* name;
  std::function<std::pair<std::string, std::string>(Builder& b)> run;
};

// The argument of a new invocation: {invocation, its argument expression}.
std::pair<InvocationExpression*, Expression*> invocation_with_argument(Builder& b, Types argument = Types::LiteralInteger) {
  auto& invocation = b.named<InvocationExpression>();
  const MemberPair pair = invocation.arguments_mut().append(argument);
  return {&invocation, static_cast<Expression*>(pair.element)};
}

TEST(Scopes, PrimitivesAndRules) {
  const std::vector<ScopeCase> cases{
      {"x : T in a part definition",
       [](Builder& b) {
         auto& d = b.named<PartDefinition>("D");
         auto& x = b.feature<Feature>(d, "x");
         auto& typing = b.specialize(x, b.named<Classifier>("T"), Types::FeatureTyping);
         return std::pair{text(relationship_scope(typing)) + text(reference_scope_of(x)), scope(&d, false) + scope(&d, false)};
       }},
      {"a typing without owner",
       [](Builder& b) { return std::pair{text(relationship_scope(b.make<FeatureTyping>())), scope(nullptr, false)}; }},
      {"a member of a package, and an element without owner",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& c = b.member<Classifier>(p, "C");
         return std::pair{text(reference_scope_step(c)) + text(reference_scope_of(c)) +
                              text(reference_scope_of(b.named<Classifier>("Q"))),
                          scope(&p, false) + scope(&p, false) + scope(nullptr, false)};
       }},
      {"the chain a.b.c",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& a = b.member<Feature>(p, "a");
         auto& bb = b.member<Feature>(p, "b");
         auto& c = b.member<Feature>(p, "c");
         auto& chain = b.member<Feature>(p);
         b.chain(chain, {&a, &bb, &c});
         const auto rows = b.list(chain, OwnerList::TypeRelationships).relationships();
         return std::pair{text(relationship_scope(*rows[0])) + text(relationship_scope(*rows[1])) +
                              text(relationship_scope(*rows[2])),
                          scope(&p, false) + scope(&a, true) + scope(&bb, true)};
       }},
      {"connect p to q inside a part definition",
       [](Builder& b) {
         auto& d = b.named<PartDefinition>("D");
         auto& p = b.feature<PartUsage>(d, "p");
         auto& connection = b.feature<ConnectionUsage>(d, "c");
         auto* end = static_cast<Feature*>(connection.declared_ends().emplace_back()->element);
         auto& subsetting = b.specialize(*end, p, Types::ReferenceSubsetting);
         return std::pair{text(relationship_scope(subsetting)), scope(&d, false)};
       }},
      {"the second end of a transition's succession resolves around the transition",
       [](Builder& b) {
         auto& a = b.named<ActionDefinition>("A");
         auto& t = b.feature<TransitionUsage>(a, "t");
         auto& s = static_cast<SuccessionAsUsage&>(*t.succession_member().set_member_element(Types::SuccessionAsUsage).element);
         auto* first_end = static_cast<Feature*>(s.declared_ends().emplace_back()->element);
         auto* second_end = static_cast<Feature*>(s.declared_ends().emplace_back()->element);
         auto& target = b.feature<ActionUsage>(a, "s2");
         auto& first = b.specialize(*first_end, target, Types::ReferenceSubsetting);
         auto& second = b.specialize(*second_end, target, Types::ReferenceSubsetting);
         return std::pair{text(relationship_scope(second)) + text(relationship_scope(first)),
                          scope(&a, false) + scope(&t, false)};
       }},
      {"the transition-source membership differs between the two forms",
       [](Builder& b) {
         auto& a = b.named<ActionDefinition>("A");
         auto& t = b.feature<TransitionUsage>(a, "t");
         auto& s1 = b.feature<ActionUsage>(a, "s1");
         auto& membership = *t.source_member().set_member_element(s1).membership;
         return std::pair{text(relationship_scope_for_linking(membership)) + text(relationship_scope(membership)),
                          scope(&a, false) + scope(&t, false)};
       }},
      {"an invocation argument steps to the invocation",
       [](Builder& b) {
         auto [invocation, argument] = invocation_with_argument(b);
         return std::pair{text(reference_scope_step(*argument)), scope(invocation, true)};
       }},
      {"the climb leaves nested invocations and feature values",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& x = b.member<Feature>(p, "x");
         auto [outer, inner] = invocation_with_argument(b, Types::InvocationExpression);
         (void)x.feature_value_member().set_member_element(*outer);
         const MemberPair deepest = static_cast<InvocationExpression*>(inner)->arguments_mut().append(Types::LiteralInteger);
         return std::pair{text(reference_scope_of(*deepest.element)), scope(&p, false)};
       }},
      {"a feature chain expression without arguments imposes an empty confined scope",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& chain = b.member<FeatureChainExpression>(p);
         auto& x = b.named<Feature>("x");
         return std::pair{text(explicit_reference_scope(&chain)) + text(resolve_reference_scope(x, &chain)),
                          scope(nullptr, true) + scope(nullptr, true)};
       }},
      {"a feature chain expression's first argument gives its tagged result type",
       [](Builder& b) {
         auto& chain = b.named<FeatureChainExpression>();
         auto& t = b.named<Classifier>("T");
         auto* argument = static_cast<Expression*>(chain.arguments_mut().append(Types::LiteralInteger).element);
         argument->set_result_typing_tagged(t);
         return std::pair{text(explicit_reference_scope(&chain)), scope(&t, true, 1)};
       }},
      {"an assignment without target argument",
       [](Builder& b) {
         auto& assignment = b.named<AssignmentActionUsage>("a");
         return std::pair{text(explicit_reference_scope(&assignment)), scope(&assignment, false)};
       }},
      {"a specialisation at the top of a package, a subsetting inside an invocation",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& c = b.member<Classifier>(p, "C");
         auto& s = b.specialize(c, b.named<Classifier>("G"));
         auto& invocation = b.named<InvocationExpression>();
         auto* parameter = static_cast<Feature*>(invocation.arguments_mut().append(Types::LiteralInteger).membership->parent_element());
         auto& subsetting = b.specialize(*parameter, b.named<Feature>("f"), Types::Subsetting);
         return std::pair{text(relationship_scope(s)) + text(relationship_scope(subsetting)),
                          scope(&p, false) + scope(&invocation, true)};
       }},
      {"the result feature of a constructor confines only through its return parameter membership",
       [](Builder& b) {
         auto& constructor = b.named<ConstructorExpression>();
         auto& result = static_cast<Feature&>(constructor.arguments_mut().target());
         auto& g = b.feature<Feature>(result, "g");
         auto& redefinition = b.specialize(g, b.named<Feature>("r"), Types::Redefinition);
         auto& plain = b.feature<Feature>(constructor, "plain");
         auto& h = b.feature<Feature>(plain, "h");
         auto& other = b.specialize(h, b.named<Feature>("r2"), Types::Redefinition);
         return std::pair{text(relationship_scope(redefinition)) + text(relationship_scope(other)),
                          scope(&result, true) + scope(&plain, false)};
       }},
      {"a membership owned by a package takes the climbed scope",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& alias = b.alias(p, b.named<Feature>("f"), "A");
         return std::pair{text(relationship_scope(alias)), scope(&p, false)};
       }},
      {"a feature value without namespace, an end feature without owning type",
       [](Builder& b) {
         auto& value = b.make<FeatureValue>();
         auto& end = b.named<Feature>("e");
         end.set_is_end(true);
         auto& subsetting = b.specialize(end, b.named<Feature>("p"), Types::ReferenceSubsetting);
         return std::pair{text(reference_scope_of(value)) + text(relationship_scope(subsetting)),
                          scope(nullptr, false) + scope(nullptr, false)};
       }},
      {"elements that are no relationship scope themselves; comments their namespace",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& c = b.member<Comment>(p);
         return std::pair{text(relationship_scope(p)) + text(relationship_scope(c)), scope(&p, false) + scope(&p, false)};
       }},
      {"enclosing namespace of nothing, lookup namespace of a member",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& c = b.member<Classifier>(p, "C");
         return std::pair{fmt::format("{} {}", enclosing_namespace(nullptr) == nullptr,
                                      lookup_namespace_of(c) == static_cast<const Namespace*>(&p)),
                          std::string("true true")};
       }},
  };
  for (const ScopeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Builder b;
    const auto [got, want] = c.run(b);
    EXPECT_EQ(got, want);
  }
}

TEST(Scopes, TwentyThousandNestedInvocationsClimbOnASmallStack) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& x = b.member<Feature>(p, "x");
  auto& top = b.named<InvocationExpression>();
  (void)x.feature_value_member().set_member_element(top);
  Element* innermost = &top;
  for (int i = 0; i < 20'000; ++i) {
    innermost = static_cast<InvocationExpression*>(innermost)->arguments_mut().append(Types::InvocationExpression).element;
  }
  ReferenceScope found;
  test_support::run_on_small_stack([&] { found = reference_scope_of(*innermost); });
  EXPECT_EQ(found, (ReferenceScope{&p, false, 0}));
}

TEST(Scopes, WarmScopeQueriesAllocateNothing) {
  Builder b;
  auto& d = b.named<PartDefinition>("D");
  auto& x = b.feature<Feature>(d, "x");
  auto& typing = b.specialize(x, b.named<Classifier>("T"), Types::FeatureTyping);
  auto& chain = b.member<FeatureChainExpression>(d);
  (void)chain.arguments_mut().append(Types::LiteralInteger);
  auto [invocation, argument] = invocation_with_argument(b);
  auto queries = [&] {
    (void)relationship_scope(typing);
    (void)relationship_scope_for_linking(*chain.parent_element());
    (void)explicit_reference_scope(&chain);
    (void)reference_scope_of(*argument);
    (void)lookup_namespace_of(x);
  };
  queries();
  EXPECT_EQ(testing::allocations_during(queries), 0U);
}

// -- Exports --------------------------------------------------------------------------------

TEST(Exports, OnlyPublicMembersAreExported) {
  Builder b;
  Namespace& root = b.document->root_namespace();
  for (const auto [name, visibility] : {std::pair{"A", VisibilityKind::Private},
                                        std::pair{"B", VisibilityKind::Protected},
                                        std::pair{"C", VisibilityKind::Public}, std::pair{"D", VisibilityKind::Public}}) {
    auto& member = b.member<Package>(root, name);
    (void)static_cast<Relationship*>(member.parent_element())->set_visibility(visibility);
  }
  EXPECT_EQ(collect_exports(*b.document), 2U);
  EXPECT_TRUE(b.document->exports().contains(StringID("C")));
  EXPECT_FALSE(b.document->exports().contains(StringID("A")));
  EXPECT_EQ(collect_exports(*b.document), 2U) << "the table is replaced, not added to";
}

TEST(Exports, ARootWithoutNameIndexEmptiesTheTable) {
  Builder b;
  Namespace& root = b.document->root_namespace();
  (void)b.document->add_exported(StringID("stale"), root);
  ASSERT_EQ(root.name_index(), nullptr);
  EXPECT_EQ(collect_exports(*b.document), 0U);
  EXPECT_TRUE(b.document->exports().empty());
}

}  // namespace
}  // namespace vorlan::sysml
