// What analysis adds to shorthand successions and transitions: the
// previous and next features of a body, the implied ends of a succession
// and the members of a transition written as text; and that the reset
// takes all of it away again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sema/implied_ends.hpp"
#include "sema/owned_children.hpp"
#include "sysml.model/paths.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/action_usages.hpp"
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

TEST(ImpliedEnds, ATransitionPassesOnWhatItsTriggerAccepted) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text(
      "attribute def Sig; state def S { state a; transition t first a accept sig : Sig then b; "
      "transition u first a accept : Sig then b; state b; }",
      build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  struct Row {
    const char* transition;
    std::optional<std::string> name;
  };
  for (const Row& row : {Row{"S::t", "sig"}, Row{"S::u", std::nullopt}}) {
    SCOPED_TRACE(row.transition);
    auto* transition = static_cast<TransitionUsage*>(find(*result.document, row.transition));
    ASSERT_NE(transition, nullptr);
    const ReferenceUsage* payload = transition->payload_parameter();
    ASSERT_NE(payload, nullptr);
    const Element* accepted = transition->trigger_action_member().member_element()->payload_parameter();
    // The payload subsets the chain (trigger, trigger payload), ignored by
    // validation, and bears the trigger payload's name.
    const GenericRelatedElements& heritage = payload->heritage_list();
    ASSERT_EQ(heritage.size(), 1U);
    EXPECT_EQ(heritage.relationship_kinds()[0], Types::Subsetting);
    EXPECT_TRUE(heritage.relationships()[0]->is_implied());
    const auto& chain = static_cast<const Feature&>(*heritage.elements()[0]);
    EXPECT_EQ(chain.last_chaining_feature(), accepted);
    EXPECT_EQ(payload->name(), row.name ? std::optional(StringID(*row.name)) : std::nullopt);
  }
  // The reset takes the subsetting and its chain away.
  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  EXPECT_EQ(static_cast<TransitionUsage*>(find(*result.document, "S::t"))->payload_parameter()->heritage_list().size(),
            0U);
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

/// The chains `node.library` that a succession specialises implicitly.
std::vector<std::string> control_node_links(const Element* succession) {
  std::vector<std::string> out;
  const GenericRelatedElements& heritage = static_cast<const Type&>(*succession).heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    const Element* general = heritage.elements()[i];
    if (heritage.relationship_kinds()[i] != Types::Specialization || general == nullptr) continue;
    EXPECT_TRUE(heritage.relationships()[i]->is_implied());
    std::string text;
    const GenericRelatedElements& chain = static_cast<const Feature&>(*general).type_relationships_list();
    for (const Element* link : chain.elements()) {
      text += fmt::format("{}{}", text.empty() ? "" : ".", link != nullptr ? *link->name() : StringID("?"));
    }
    out.push_back(text);
  }
  return out;
}

TEST(ImpliedEnds, SuccessionsFromDecisionsAndIntoMergesLinkTheControlNodes) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text(
      "action def A { action a; decide d; merge m; action c; "
      "succession s1 first d then a; succession s2 first a then m; succession s3 first a then c; }",
      build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  EXPECT_EQ(control_node_links(find(*result.document, "A::s1")), std::vector<std::string>{"d.outgoingHBLink"});
  EXPECT_EQ(control_node_links(find(*result.document, "A::s2")), std::vector<std::string>{"m.incomingHBLink"});
  EXPECT_EQ(control_node_links(find(*result.document, "A::s3")), std::vector<std::string>{});
  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  EXPECT_EQ(control_node_links(find(*result.document, "A::s1")), std::vector<std::string>{});
}

TEST(ImpliedEnds, ALoopVariableIsProtectedRedefinesTheLibrarysAndSubsetsTheSequence) {
  const auto build = library_build();
  const TextBuildResult result =
      build_document_from_text("action def A { for i in (1, 2, 3) { action b; } }", build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  const std::vector<Element*> loops = members_of(find(*result.document, "A"), Types::ForLoopActionUsage);
  ASSERT_EQ(loops.size(), 1U);
  auto& loop = static_cast<ForLoopActionUsage&>(*loops[0]);
  const Feature* variable = loop.loop_variable_member().member_element();
  const Feature* sequence = loop.seq_member().member_element();
  ASSERT_NE(variable, nullptr);
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(static_cast<const Relationship*>(static_cast<const Element*>(loop.loop_variable_member().membership()))
                ->visibility(),
            VisibilityKind::Protected);
  std::vector<std::string> rows;
  const GenericRelatedElements& heritage = variable->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    const Element* general = heritage.elements()[i];
    rows.push_back(fmt::format("{} {}", type_name(heritage.relationship_kinds()[i]),
                               general == sequence ? std::string("seq") : fmt::format("{}", general->path())));
  }
  EXPECT_NE(std::ranges::find(rows, "Redefinition Actions::ForLoopAction::var"), rows.end()) << fmt::format("{}", fmt::join(rows, ", "));
  EXPECT_NE(std::ranges::find(rows, "Subsetting seq"), rows.end()) << fmt::format("{}", fmt::join(rows, ", "));
  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  EXPECT_EQ(variable->heritage_list().size(), 0U);
  EXPECT_TRUE(static_cast<const Relationship*>(static_cast<const Element*>(loop.loop_variable_member().membership()))
                  ->is_visibility_implied());
}

}  // namespace
}  // namespace vorlan::sysml
