// Namespaces, packages, memberships and imports.
#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterNamespaces, Imports) {
  const std::pair<const char*, const char*> cases[] = {
      {"import A::*;", "private import A::*;\n"},
      {"import all A::x::**;", "private import all A::x::**;\n"},
      {"public import A::*::**;", "public import A::*::**;\n"},
      {"protected import A::B;", "protected import A::B;\n"},
      {"import A::B::**;", "private import A::B::**;\n"},
      {"private import 'A'::B;", "private import A::B;\n"},
      {"private import $::A::*;", "private import $::A::*;\n"},
  };
  for (const auto& [text, printed] : cases) {
    EXPECT_EQ(print_text(text, sysml), printed) << text;
    EXPECT_EQ(print_text(text, kerml), printed) << text;
  }
}

TEST(PrinterNamespaces, DeclarationsThatStayAsTheyAre) {
  const char* cases[] = {
      "private alias B for A;\n",
      "alias <b> B for A::C;\n",
      "standard library package P;\n",
      "library package P;\n",
      "package P;\n",
      "package P {\n    package Q;\n    package R;\n} // package P\n",
  };
  for (const char* text : cases) EXPECT_EQ(print_text(text, sysml), text);
}

TEST(PrinterNamespaces, BodiesLieFlatUnlessTheSourceBrokeThem) {
  EXPECT_EQ(print_text("package P { package Q; package R; }", sysml), "package P { package Q; package R; }\n");
  // Two members of which one has members: one member a line.
  EXPECT_EQ(print_text("package P { package Q { package S; } package R; }", sysml),
            "package P {\n    package Q { package S; }\n    package R;\n} // package P\n");
  conf::Format always;
  always.empty_brackets = {conf::AlwaysNever::Always, false};
  EXPECT_EQ(print_text("package P;", sysml, always), "package P {}\n");
  EXPECT_EQ(print_text("package P {}", sysml), "package P {}\n");
  conf::Format never;
  never.empty_brackets = {conf::AlwaysNever::Never, false};
  EXPECT_EQ(print_text("package P {}", sysml, never), "package P;\n");
}

TEST(PrinterNamespaces, ClosingLabelsOnlyWhereNoNoteIs) {
  // The label stands after a broken body, and an equal note stands in for it.
  const std::string labelled = print_text("package P {\n    package Q;\n}", sysml);
  EXPECT_EQ(labelled, "package P {\n    package Q;\n} // package P\n");
  EXPECT_EQ(print_text(labelled, sysml), labelled);
  // A note of other text after "}" is kept, and no label is added.
  EXPECT_EQ(print_text("package P {\n    package Q;\n} // mine", sysml), "package P {\n    package Q;\n} // mine\n");
}

TEST(PrinterNamespaces, MembershipsAndModes) {
  EXPECT_EQ(print_text("package P { namespace N; }", kerml), "package P { namespace N; }\n");
  EXPECT_EQ(print_text("public import A::*;", kerml), "public import A::*;\n");
  EXPECT_EQ(print_text("package P { public package Q; }", sysml), "package P { public package Q; }\n");
  EXPECT_EQ(print_text("package P { private package Q; }", sysml), "package P { private package Q; }\n");
}

TEST(PrinterNamespaces, TheRootsNotesComeAfterItsMembers) {
  EXPECT_EQ(print_text("// only a note\n", sysml), "// only a note\n");
  EXPECT_EQ(print_text("package P;\n\n// last\n", sysml), "package P;\n\n// last\n");
  EXPECT_EQ(print_text("", sysml), "");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
