// Connectors, bindings, successions and the SysML connector usages: the
// binary form and the bracketed list, keywords by option, the succession
// shorthands and the end-count error.
#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

struct Case {
  const char* source;
  bool is_kerml;
  const char* expected;
};

TEST(PrinterConnectors, Forms) {
  const Case cases[] = {
      {"connector c from a to b;\n", kerml, "connector c from a to b;\n"},
      {"connector a to b;\n", kerml, "connector a to b;\n"},
      {"connector c (a, b, d);\n", kerml, "connector c (a, b, d);\n"},
      {"connector c (a, b);\n", kerml, "connector c (a, b);\n"},
      {"connector all c from a to b;\n", kerml, "connector all c from a to b;\n"},
      {"connector c from x1 references a to [0..1] y ::> b;\n", kerml,
       "connector c from x1 references a to [0..1] y ::> b;\n"},
      {"binding of a = b;\n", kerml, "binding of a = b;\n"},
      {"binding a = b;\n", kerml, "binding a = b;\n"},
      {"succession first a then b;\n", kerml, "succession first a then b;\n"},
      {"part p { connect a to b; connection c connect d to e; }\n", sysml,
       "part p { connect a to b; connection c connect d to e; }\n"},
      {"part p { connect (a, b, c); }\n", sysml, "part p { connect (a, b, c); }\n"},
      {"part p { bind a = b; binding c bind d = e; }\n", sysml, "part p { bind a = b; binding c bind d = e; }\n"},
      {"part p { interface connect a to b; interface i : I connect (c, d, e); }\n", sysml,
       "part p { interface connect a to b; interface i : I connect (c, d, e); }\n"},
      {"part p { allocate a to b; allocation l : L allocate c to d; }\n", sysml,
       "part p { allocate a to b; allocation l : L allocate c to d; }\n"},
      {"action a { first x then y; succession s first y then z; }\n", sysml,
       "action a { first x then y; succession s first y then z; }\n"},
      {"action a { action x; then action y; }\n", sysml, "action a { action x; then action y; }\n"},
      {"action a { action x; then y; [2] then z; }\n", sysml, "action a { action x; then y; [2] then z; }\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, c.is_kerml), c.expected) << c.source;
}

TEST(PrinterConnectors, OptionsChooseKeywordsAndForms) {
  conf::Format format;
  format.keywords.from_.connector = {conf::OptionalKw::Always, false};
  format.binary.connection = {conf::AlwaysNever::Never, false};
  format.keywords.connection = {conf::OptionalKw::Always, false};
  EXPECT_EQ(print_text("connector a to b;\n", kerml, format), "connector from a to b;\n");
  EXPECT_EQ(print_text("part p { connect a to b; }\n", sysml, format), "part p { connection connect (a, b); }\n");
  conf::Format keep;
  keep.binary.connector = {conf::AlwaysNever::Always, true};
  EXPECT_EQ(print_text("connector c (a, b);\n", kerml, keep), "connector c (a, b);\n");
}

TEST(PrinterConnectors, LongEndsBreak) {
  conf::Format narrow;
  narrow.line_width = 30;
  // A binding breaks after "=".
  EXPECT_EQ(print_text("binding of firstLongEnd = secondLongEnd;\n", kerml, narrow),
            "binding\n    of firstLongEnd =\n    secondLongEnd;\n");
  EXPECT_EQ(print_text("connector c (alpha, beta, gamma, delta);\n", kerml, narrow),
            "connector c (\n    alpha,\n    beta,\n    gamma,\n    delta\n);\n");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterConnectors, Flows) {
  const Case cases[] = {
      {"behavior B { flow f of Fuel from tank.o to engine.i; flow a.y to b.x; }\n", kerml,
       "behavior B { flow f of Fuel from tank.o to engine.i; flow a.y to b.x; }\n"},
      {"behavior B { succession flow e[1] of p : P from a.x to b.y; }\n", kerml,
       "behavior B { succession flow e [1] of p : P from a.x to b.y; }\n"},
      {"part p { flow of F from a.o to b.i; message m of M from e1 to e2; message n; }\n", sysml,
       "part p { flow of F from a.o to b.i; message m of M from e1 to e2; message n; }\n"},
      {"part p { succession flow s from a.o to b.i; }\n", sysml, "part p { succession flow s from a.o to b.i; }\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, c.is_kerml), c.expected) << c.source;
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
