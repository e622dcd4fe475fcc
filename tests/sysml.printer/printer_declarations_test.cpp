// Type and feature declarations: relationship groups, multiplicities and
// prefixes, in both languages.
#include <gtest/gtest.h>

#include "tests/sysml.printer/print_support.hpp"

namespace vorlan::sysml {
namespace printer_test_case {
struct Case {
  const char* source;
  const char* expected;
};
}  // namespace printer_test_case
namespace {

using printer_test::kerml;
using printer_test::print_text;
using printer_test::sysml;

using printer_test_case::Case;

TEST(PrinterKeywords, RelationshipGroups) {
  const Case cases[] = {
      // Subsettings join, a redefinition starts its own group.
      {"feature f :> a, b :>> c;\n", "feature f :> a, b :>> c;\n"},
      // Subsettings are joined only when they follow each other.
      {"feature f subsets a redefines b subsets c;\n", "feature f subsets a redefines b subsets c;\n"},
      {"classifier A specializes B, C;\n", "classifier A specializes B, C;\n"},
      {"classifier A :> B;\n", "classifier A :> B;\n"},
      {"feature x typed by T;\n", "feature x typed by T;\n"},
      {"feature x : T;\n", "feature x : T;\n"},
      {"abstract class A :> B;\n", "abstract class A :> B;\n"},
      {"datatype all D;\n", "datatype all D;\n"},
      {"feature x : T ::> r;\n", "feature x : T ::> r;\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(print_text(c.source, kerml), c.expected) << c.source;
}

TEST(PrinterKeywords, FallbacksWithoutPreserve) {
  conf::Format format;
  format.keywords.subsets = {conf::KwToken::Keyword, false};
  format.keywords.typed_by = {conf::KwToken::Keyword, false};
  EXPECT_EQ(print_text("feature f : T :> a;\n", kerml, format), "feature f typed by T subsets a;\n");
  conf::Format tokens;
  tokens.keywords.subsets = {conf::KwToken::Token, false};
  tokens.keywords.specializes = {conf::KwToken::Token, false};
  EXPECT_EQ(print_text("classifier A specializes B;\nfeature f subsets a;\n", kerml, tokens),
            "classifier A :> B;\nfeature f :> a;\n");
}

TEST(PrinterKeywords, LanguageOnlyKinds) {
  EXPECT_EQ(print_text("classifier A unions B, C;\n", kerml), "classifier A unions B, C;\n");
  EXPECT_EQ(print_text("classifier A unions B disjoint from C unions D;\n", kerml),
            "classifier A unions B disjoint from C unions D;\n");
  conf::Format merged;
  merged.decl.merge.unioning = true;
  EXPECT_EQ(print_text("classifier A unions B disjoint from C unions D;\n", kerml, merged),
            "classifier A unions B, D disjoint from C;\n");
}

TEST(PrinterDeclarations, MultiplicityPlacementAndOrder) {
  EXPECT_EQ(print_text("feature f ordered nonunique;\n", kerml), "feature f ordered nonunique;\n");
  EXPECT_EQ(print_text("feature f nonunique ordered;\n", kerml), "feature f nonunique ordered;\n");
  conf::Format fallback;
  fallback.decl.ordered_nonunique = {conf::MultiOrder::Ordered, false};
  EXPECT_EQ(print_text("feature f nonunique ordered;\n", kerml, fallback), "feature f ordered nonunique;\n");
}

TEST(PrinterDeclarations, FeaturePrefixesAndKeyword) {
  const Case cases[] = {
      {"feature f;\n", "feature f;\n"},
      {"in feature x : T;\n", "in feature x : T;\n"},
      {"abstract composite feature x;\n", "abstract composite feature x;\n"},
      {"derived var feature x;\n", "derived var feature x;\n"},
      {"in derived abstract composite const feature x;\n", "in derived abstract composite const feature x;\n"},
      {"classifier A { const end feature e : T; }\n", "classifier A { const end feature e : T; }\n"},
      {"step s : B;\n", "step s : B;\n"},
      {"classifier C { feature a : T; feature b :> a; }\n", "classifier C { feature a : T; feature b :> a; }\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(print_text(c.source, kerml), c.expected) << c.source;
  conf::Format as_needed;
  as_needed.keywords.feature.feature = {conf::OptionalKw::AsNeeded, false};
  EXPECT_EQ(print_text("feature x : T;\nfeature;\n", kerml, as_needed), "x : T;\nfeature;\n");
}

TEST(PrinterDeclarations, ModeErrors) {
  EXPECT_EQ(print_text("part def A;\n", kerml).rfind("error: ", 0), 0U);
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

TEST(PrinterDeclarations, DefinitionsAndUsages) {
  const printer_test_case::Case cases[] = {
      {"abstract individual occurrence def O;\n", "abstract individual occurrence def O;\n"},
      {"individual def O;\n", "individual def O;\n"},
      {"variation part def V;\n", "variation part def V;\n"},
      {"part def Engine { part redefines cyl[4]; }\n", "part def Engine { part redefines cyl [4]; }\n"},
      {"part def P { port p : ~FuelPort; }\n", "part def P { port p : ~FuelPort; }\n"},
      {"part p : P :> q;\n", "part p : P :> q;\n"},
      {"ref part p : P;\n", "ref part p : P;\n"},
      {"attribute def A :> B;\n", "attribute def A :> B;\n"},
      {"ref attribute a : A;\n", "ref attribute a : A;\n"},
      {"in attribute a : A;\n", "in attribute a : A;\n"},
      {"item def I { ref item x; }\n", "item def I { ref item x; }\n"},
      {"enum def E { enum a; b; }\n", "enum def E { enum a; b; }\n"},
      {"abstract metadata def M;\n", "abstract metadata def M;\n"},
      {"part def A { end port p : P; }\n", "part def A { end port p : P; }\n"},
      {"part def A defined by B;\n", "error: "},
  };
  for (const auto& c : cases) {
    const std::string printed = printer_test::print_text(c.source, printer_test::sysml);
    if (std::string_view(c.expected) == "error: ") {
      EXPECT_EQ(printed.rfind("error: ", 0), 0U) << c.source;
    } else {
      EXPECT_EQ(printed, c.expected) << c.source;
    }
  }
}

TEST(PrinterDeclarations, LanguageModes) {
  EXPECT_EQ(printer_test::print_text("part p;\n", printer_test::kerml).rfind("error: ", 0), 0U);
  EXPECT_EQ(printer_test::print_text("classifier C unions A;\n", printer_test::sysml).rfind("error: ", 0), 0U);
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterDeclarations, ParameterKindMemberships) {
  const printer_test_case::Case cases[] = {
      {"use case def U { subject v : Vehicle; actor d : Driver; }\n",
       "use case def U { subject v : Vehicle; actor d : Driver; }\n"},
      {"requirement def R { stakeholder s : Owner; }\n", "requirement def R { stakeholder s : Owner; }\n"},
      {"requirement def R { subject v : Vehicle = w; }\n", "requirement def R { subject v : Vehicle = w; }\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, sysml), c.expected) << c.source;
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
