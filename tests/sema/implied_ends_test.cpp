// What analysis adds to shorthand successions and transitions: the
// previous and next features of a body, the implied ends of a succession
// and the members of a transition written as text; and that the reset
// takes all of it away again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "sema/implied_ends.hpp"
#include "sema/owned_children.hpp"
#include "sysml.model/paths.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/transition_usage.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;
using testing::library_build;

/// The members of kind `kind` of a namespace's body, in order.
std::vector<Element*> members_of(Element* owner, Types kind) {
  std::vector<Element*> out;
  if (owner == nullptr || !class_kinds::Namespace.contains(owner->type_id())) return out;
  const GenericRelatedElements& body = static_cast<Namespace&>(*owner).children_list();
  for (Element* member : body.elements()) {
    if (member != nullptr && member->type_id() == kind) out.push_back(member);
  }
  return out;
}

/// What the end at `position` of a succession references, or null.
const Element* end_reference(const Element& succession, std::size_t position) {
  const auto ends = static_cast<const ConnectorAsUsage&>(succession).declared_ends();
  const auto row = ends.at(position);
  if (!row || row->element == nullptr) return nullptr;
  const GenericRelatedElements& heritage = static_cast<const Feature&>(*row->element).heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] == Types::ReferenceSubsetting) return heritage.elements()[i];
  }
  return nullptr;
}

std::size_t end_count(const Element& succession) {
  return static_cast<const ConnectorAsUsage&>(succession).declared_ends().size();
}

TEST(ImpliedEnds, NeighboursSkipConnectorsTransitionsAndParameters) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text(
      "action def A { in item x; action a; first a then c; action c; }"
      "part def P { in item y; succession s first y then y; }",
      build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  Element* a = find(*result.document, "A::a");
  Element* c = find(*result.document, "A::c");
  const std::vector<Element*> successions = members_of(find(*result.document, "A"), Types::SuccessionAsUsage);
  ASSERT_EQ(successions.size(), 1U);
  const auto& succession = static_cast<const Feature&>(*successions[0]);
  EXPECT_EQ(sema::find_previous_feature(static_cast<const Feature&>(*c)), a);  // the succession is passed over
  EXPECT_EQ(sema::find_previous_feature(static_cast<const Feature&>(*a)), nullptr);  // `in x` is a parameter
  EXPECT_EQ(sema::find_next_feature(succession), c);
  EXPECT_EQ(sema::find_next_feature(static_cast<const Feature&>(*c)), nullptr);
  // Outside behaviour a directed feature counts.
  Element* s = find(*result.document, "P::s");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(sema::find_previous_feature(static_cast<const Feature&>(*s)), find(*result.document, "P::y"));
}

TEST(ImpliedEnds, ThenAfterAnActionStartsAtIt) {
  const auto build = library_build();
  const TextBuildResult result =
      build_document_from_text("action def A { action a; then action b; }", build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  const std::vector<Element*> successions = members_of(find(*result.document, "A"), Types::SuccessionAsUsage);
  ASSERT_EQ(successions.size(), 1U);
  ASSERT_EQ(end_count(*successions[0]), 2U);
  EXPECT_EQ(end_reference(*successions[0], 0), find(*result.document, "A::a"));
  EXPECT_EQ(end_reference(*successions[0], 1), find(*result.document, "A::b"));
}

TEST(ImpliedEnds, TextTransitionsGetTheirMembersAndTheResetTakesThemAway) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text(
      "state def S { state a; accept when true then b; state b; transition t first b then a; }", build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  const std::vector<Element*> transitions = members_of(find(*result.document, "S"), Types::TransitionUsage);
  ASSERT_EQ(transitions.size(), 2U);
  const auto& second = static_cast<const TransitionUsage&>(*transitions[0]);
  const auto& first = static_cast<const TransitionUsage&>(*transitions[1]);  // written with its source
  EXPECT_FALSE(first.source_member().membership()->is_implied());
  ASSERT_TRUE(second.source_member());
  EXPECT_EQ(static_cast<const Element*>(second.source_member().member_element()), find(*result.document, "S::a"));
  for (const TransitionUsage* transition : {&first, &second}) {
    ASSERT_NE(transition->transition_link_source(), nullptr);
    ASSERT_NE(transition->transition_link(), nullptr);
    EXPECT_TRUE(transition->transition_link_source_member().membership()->is_implied());
    EXPECT_TRUE(transition->transition_link_member().membership()->is_implied());
  }
  EXPECT_TRUE(second.source_member().membership()->is_implied());
  // The succession of a transition starts at the transition's source.
  ASSERT_NE(second.succession(), nullptr);
  ASSERT_EQ(end_count(*second.succession()), 2U);
  EXPECT_EQ(end_reference(*second.succession(), 0), find(*result.document, "S::a"));
  EXPECT_EQ(end_reference(*second.succession(), 1), find(*result.document, "S::b"));

  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  EXPECT_FALSE(second.source_member());
  EXPECT_FALSE(second.transition_link_source_member());
  EXPECT_FALSE(second.transition_link_member());
  EXPECT_EQ(end_count(*second.succession()), 1U);
  EXPECT_FALSE(first.transition_link_source_member());
  EXPECT_TRUE(first.source_member());  // written: kept
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

/// The features of kind `kind` that `root` owns, depth first in model order.
void collect(Element& root, Types kind, std::vector<Feature*>& out) {
  std::vector<Element*> children;
  OwnedChildren collector(root, children);
  (void)root.visit_children(collector);
  for (Element* child : children) {
    if (child == nullptr) continue;
    if (child->type_id() == kind) out.push_back(static_cast<Feature*>(child));
    collect(*child, kind, out);
  }
}

TEST(ImpliedEnds, FlowFeaturesFlowOutOfTheSourceIntoTheTarget) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text(
      "part def P { part a { out item x; } part b { in item y; } flow a.x to b.y; }", build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  std::vector<Feature*> ends;
  collect(*find(*result.document, "P"), Types::FlowEnd, ends);
  ASSERT_EQ(ends.size(), 2U);
  std::vector<Feature*> flow_features;
  for (Feature* end : ends) collect(*end, Types::ReferenceUsage, flow_features);
  ASSERT_EQ(flow_features.size(), 2U);
  EXPECT_EQ(flow_features[0]->direction(), FeatureDirectionKind::Out);
  EXPECT_EQ(flow_features[1]->direction(), FeatureDirectionKind::In);
  const auto redefines = [](const Feature& feature, std::string_view path) {
    const GenericRelatedElements& heritage = feature.heritage_list();
    for (std::size_t i = 0; i < heritage.size(); ++i) {
      if (heritage.relationship_kinds()[i] == Types::Redefinition && heritage.elements()[i] != nullptr &&
          fmt::format("{}", heritage.elements()[i]->path()) == path) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(redefines(*flow_features[0], "Transfers::Transfer::source::sourceOutput"));
  EXPECT_TRUE(redefines(*flow_features[1], "Transfers::Transfer::target::targetInput"));
  // The ends keep their own names.
  EXPECT_FALSE(ends[0]->name().has_value() && !ends[0]->name()->view().empty());

  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  EXPECT_FALSE(flow_features[0]->direction().has_value());
  EXPECT_FALSE(flow_features[1]->direction().has_value());
}

TEST(ImpliedEnds, NamedArgumentsAreInputsAndInitialValuesVariable) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text(
      "calc def F { in a; in b; } attribute def D { attribute v = F(b = 2, a = 1); attribute w := 1; }",
      build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  std::vector<Feature*> arguments;
  collect(*find(*result.document, "D::v"), Types::Feature, arguments);
  ASSERT_EQ(arguments.size(), 2U);
  for (const Feature* argument : arguments) EXPECT_EQ(argument->direction(), FeatureDirectionKind::In);
  EXPECT_TRUE(static_cast<const Feature*>(find(*result.document, "D::w"))->is_variable());
  EXPECT_FALSE(static_cast<const Feature*>(find(*result.document, "D::v"))->is_variable());

  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  for (const Feature* argument : arguments) EXPECT_FALSE(argument->direction().has_value());
}

}  // namespace
}  // namespace vorlan::sysml
