// The action body joiner: "then" shorthands joined to the member they lead
// to, fork and decision branches indented, priming for range formatting;
// and the located errors of damaged conditions and transitions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print_support.hpp"
#include "sysml.model/types/action_usages.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.printer/action_body.hpp"

namespace vorlan::sysml::printer_test {
namespace {

struct Case {
  const char* source;
  const char* expected;
};

conf::Format broken_bodies() {
  conf::Format format;
  format.breaks.force_bodies = true;
  return format;
}

TEST(PrinterActions, ShorthandsJoinTheNextMember) {
  const Case flat[] = {
      {"action a { action b; then action c; }\n", "action a { action b; then action c; }\n"},
      {"action a { first start; then action c; then done; }\n", "action a { first start; then action c; then done; }\n"},
      {"action a { action b; then c; action c; }\n", "action a { action b; then c; action c; }\n"},
      {"action a { action b; [2] then c; action c; }\n", "action a { action b; [2] then c; action c; }\n"},
      {"action a { first b then c; action b; action c; }\n", "action a { first b then c; action b; action c; }\n"},
  };
  for (const auto& c : flat) EXPECT_EQ(print_text(c.source, sysml), c.expected) << c.source;
  // One member a line: the shorthand stays on the line of its target.
  EXPECT_EQ(print_text("action a { action b; then action c; then action d; }\n", sysml, broken_bodies()),
            "action a {\n    action b;\n    then action c;\n    then action d;\n}\n");
  // A target too long for the line moves under "then", one level deeper.
  conf::Format narrow;
  narrow.line_width = 30;
  EXPECT_EQ(print_text("action a { action b; then action averyveryverylongname; }\n", sysml, narrow),
            "action a {\n    action b;\n    then\n        action averyveryverylongname;\n}\n");
}

TEST(PrinterActions, ForkAndDecisionBranchesAreIndented) {
  const Case cases[] = {
      {"action a { action s; then fork f; then b; then c; action b; action c; }\n",
       "action a {\n    action s;\n    then fork f;\n        then b;\n        then c;\n    action b;\n    action c;\n}\n"},
      {"action a { action s; then decide d; if g then b; else c; then b; action b; action c; }\n",
       "action a {\n    action s;\n    then decide d;\n        if g then b;\n        else c;\n    then b;\n"
       "    action b;\n    action c;\n}\n"},
      {"action a { fork f; fork g; then b; action b; }\n",
       "action a {\n    fork f;\n    fork g;\n        then b;\n    action b;\n}\n"},
      {"action a { decide d; if g then b; first b then c; then d; action b; action c; }\n",
       "action a {\n    decide d;\n        if g then b;\n    first b then c;\n    then d;\n    action b;\n"
       "    action c;\n}\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, sysml, broken_bodies()), c.expected) << c.source;
}

// The members of the first action usage of `text` that are printed.
std::vector<const Element*> body_members(const BuiltText& built) {
  std::vector<const Element*> members;
  const Element* action = find_first(built.root(), Types::ActionUsage);
  if (action == nullptr) return members;
  for (const Element* member : static_cast<const ActionUsage&>(*action).children_list().relationships()) {
    if (member != nullptr && is_explicit(*member)) members.push_back(member);
  }
  return members;
}

std::string lay_out(pprinter::Doc& doc, pprinter::CommandRef<> command) {
  return doc.make_printer()->print(command, {}).text();
}

// Members stand for texts "m0", "m1", ...: the joiner primed with the
// members before a range lays the range out as the tail of the whole body.
TEST(PrinterActions, APrimedJoinerContinuesTheBody) {
  const BuiltText built = build_text_for_printing(
      "action a { action s; then fork f; then b; then c; action b; decide d; if g then b; else c; then b; "
      "action c; first b then c; fork h; then c; }\n",
      false);
  ASSERT_TRUE(built.diagnostics.empty());
  const std::vector<const Element*> members = body_members(built);
  ASSERT_EQ(members.size(), 14u);
  auto print = [&](std::size_t from) {
    pprinter::Doc doc;
    ActionBodyJoiner joiner(std::span<const Element* const>(members.data(), from));
    std::vector<pprinter::CommandRef<>> joined;
    for (std::size_t i = from; i < members.size(); ++i) {
      joined.push_back(joiner.join(doc, *members[i], doc.text("m" + std::to_string(i)), doc.hard_line()));
    }
    return lay_out(doc, doc.concat(std::span<const pprinter::CommandRef<>>(joined)));
  };
  const std::string whole = print(0);
  EXPECT_EQ(whole,
            "m0\nm1 m2\n    m3\n    m4\nm5\nm6\n    m7\n    m8\nm9\nm10\nm11\nm12\n    m13");
  for (std::size_t from = 1; from < members.size(); ++from) {
    // After a shorthand the range starts inside a joined line: not a case
    // of range formatting.
    if (from == 2) continue;
    const std::string part = print(from);
    EXPECT_TRUE(whole.ends_with(part)) << "from " << from << ": " << part;
  }
}

TEST(PrinterActions, TheJoinerKeepsSixteenOpenNodesInline) {
  std::string text = "action a { ";
  for (int i = 0; i < 40; ++i) text += "fork f" + std::to_string(i) + "; then b; ";
  text += "action b; }\n";
  const BuiltText built = build_text_for_printing(text, false);
  ASSERT_TRUE(built.diagnostics.empty());
  const std::vector<const Element*> members = body_members(built);
  ActionBodyJoiner joiner;
  std::size_t most = 0;
  for (const Element* member : members) {
    joiner.skip(*member);
    most = std::max(most, joiner.open_nodes());
  }
  // A fork after a fork's branches empties the stack: one node open at most.
  EXPECT_EQ(most, 1u);
  EXPECT_EQ(joiner.count(), members.size());
  EXPECT_EQ(joiner.open_nodes(), 0u);
}

// A membership whose owned member is dropped (as a damaged model has it)
// is a located print error, never a contract failure.
TEST(PrinterActions, DamagedMembersAreLocatedErrors) {
  struct Damage {
    const char* source;
    Types kind;
    const Element* (*membership)(const Element&);
    const char* expected;
  };
  const Damage cases[] = {
      {"action a {\n    if x { action b; }\n}\n", Types::IfActionUsage,
       [](const Element& e) -> const Element* {
         return static_cast<const IfActionUsage&>(e).if_argument_member().membership();
       },
       "error: Invalid condition - owning membership missing feature target, on line: 2, character: 8"},
      {"action a {\n    while x { action b; }\n}\n", Types::WhileLoopActionUsage,
       [](const Element& e) -> const Element* {
         return static_cast<const WhileLoopActionUsage&>(e).while_argument_member().membership();
       },
       "error: Invalid condition - owning membership missing feature target, on line: 2, character: 11"},
      {"action a {\n    for i in (1, 2) { action b; }\n}\n", Types::ForLoopActionUsage,
       [](const Element& e) -> const Element* {
         return static_cast<const ForLoopActionUsage&>(e).seq_member().membership();
       },
       "error: Descendant for loop sequence chain interrupted at 1 link, on line: 2, character: 14"},
      {"state s {\n    state a;\n    accept sig then b;\n    state b;\n}\n", Types::TransitionUsage,
       [](const Element& e) -> const Element* {
         return static_cast<const TransitionUsage&>(e).succession_member().membership();
       },
       "error: Invalid transition succession - missing member, on line: 3, character: 21"},
  };
  for (const Damage& c : cases) {
    const BuiltText built = build_text_for_printing(c.source, false);
    ASSERT_TRUE(built.diagnostics.empty()) << c.source;
    const Element* found = find_first(built.root(), c.kind);
    ASSERT_NE(found, nullptr) << c.source;
    const Element* membership = c.membership(*found);
    ASSERT_NE(membership, nullptr) << c.source;
    const_cast<Relationship&>(static_cast<const Relationship&>(*membership)).reset_related_element(false);
    ModelPrinter printer = ModelPrinter::sysml();
    EXPECT_EQ(print_with(built.root(), printer), c.expected) << c.source;
  }
}

TEST(PrinterActions, ConditionLayouts) {
  conf::Format always;
  always.parentheses.if_ = conf::OptionalToken::Always;
  conf::Format on_break;
  on_break.parentheses.if_ = conf::OptionalToken::OnBreak;
  on_break.line_width = 40;
  EXPECT_EQ(print_text("action a { if x { action b; } }\n", sysml, always), "action a { if (x) { action b; } }\n");
  EXPECT_EQ(print_text("action a { if (x) { action b; } }\n", sysml, on_break), "action a { if x { action b; } }\n");
  EXPECT_EQ(print_text("action a { if (1, 2) { action b; } }\n", sysml, always),
            "action a { if (1, 2) { action b; } }\n");
  EXPECT_EQ(print_text("action a { loop { action b; } until c; }\n", sysml), "action a { loop { action b; } until c; }\n");
  EXPECT_EQ(print_text("state s { entry; then a; state a; }\n", sysml), "state s { entry; then a; state a; }\n");
  EXPECT_EQ(print_text("action a { send x to r; }\n", sysml), "action a { send x to r; }\n");
  EXPECT_EQ(print_text("action a { accept sig via p; }\n", sysml), "action a { accept sig via p; }\n");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
