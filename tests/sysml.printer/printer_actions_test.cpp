// Actions with syntax of their own: state subactions, accept, send,
// assign, terminate, loops, if actions and the transition forms.
#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

struct Case {
  const char* source;
  const char* expected;
};

TEST(PrinterActions, ActionsWithKeywords) {
  const Case cases[] = {
      {"action a { accept sig : S via p; accept S; accept when x > 0; accept at t; accept after 5 [s]; }\n",
       "action a { accept sig : S via p; accept S; accept when x > 0; accept at t; accept after 5 [s]; }\n"},
      {"action a { send x to r; send x via s to r; action b send y; }\n",
       "action a { send x to r; send x via s to r; action b send y; }\n"},
      {"action a { assign x := 1; assign p.q.r := 2; terminate; terminate t; }\n",
       "action a { assign x := 1; assign p.q.r := 2; terminate; terminate t; }\n"},
      {"action a { while x < 3 { action b; } loop { action c; } until y; }\n",
       "action a { while x < 3 { action b; } loop { action c; } until y; }\n"},
      {"action a { for i : Integer in (1, 2, 3) { action b; } }\n",
       "action a { for i : Integer in (1, 2, 3) { action b; } }\n"},
      {"action a { if x { action b; } else if y { action c; } else { action d; } }\n",
       "action a { if x { action b; } else if y { action c; } else { action d; } }\n"},
      {"action a { merge m; fork f; join j; decide d; }\n", "action a { merge m; fork f; join j; decide d; }\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, sysml), c.expected) << c.source;
}

TEST(PrinterActions, ConditionParentheses) {
  conf::Format always;
  always.parentheses.if_ = conf::OptionalToken::Always;
  EXPECT_EQ(print_text("action a { if x { action b; } }\n", sysml, always), "action a { if (x) { action b; } }\n");
  conf::Format never;
  never.parentheses.if_ = conf::OptionalToken::Never;
  EXPECT_EQ(print_text("action a { if (x) { action b; } }\n", sysml, never), "action a { if x { action b; } }\n");
}

TEST(PrinterActions, StatesAndTransitions) {
  const Case cases[] = {
      {"state s { entry; then off; state off; }\n", "state s { entry; then off; state off; }\n"},
      {"state s { entry action e; do senseTemperature; exit assign x := 1; }\n",
       "state s { entry action e; do senseTemperature; exit assign x := 1; }\n"},
      {"state s { state a; accept sig then b; state b; }\n", "state s { state a; accept sig then b; state b; }\n"},
      {"state s { state a; transition t first a accept sig if g do act then b; state b; }\n",
       "state s { state a; transition t first a accept sig if g do act then b; state b; }\n"},
      {"state s { state a; transition do act then b; state b; }\n",
       "state s { state a; transition do act then b; state b; }\n"},
      {"state s { state a; accept when x > 1 do send y to z then b; state b; }\n",
       "state s { state a; accept when x > 1 do send y to z then b; state b; }\n"},
      {"action a { action b; if g then c; else d; action c; action d; }\n",
       "action a { action b; if g then c; else d; action c; action d; }\n"},
      {"action a { first b if g then c; action b; action c; }\n",
       "action a { first b if g then c; action b; action c; }\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, sysml), c.expected) << c.source;
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
