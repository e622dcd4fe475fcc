// KerML relationships declared on their own, multiplicity declarations,
// cross features of ends, and the SysML usages and memberships whose
// keywords shorten (perform, exhibit, event, assert, satisfy, requirement
// memberships, objectives, variants, parallel states).
#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

struct Case {
  const char* source;
  bool is_kerml;
  const char* expected;
};

TEST(PrinterDeclarations, DeclaredRelationships) {
  const Case cases[] = {
      {"specialization S subclassifier A specializes B;\n", kerml,
       "specialization S subclassifier A specializes B;\n"},
      {"subclassifier A :> B;\n", kerml, "subclassifier A :> B;\n"},
      {"specialization subtype a :> b;\n", kerml, "specialization subtype a :> b;\n"},
      {"subset a subsets b;\n", kerml, "subset a subsets b;\n"},
      {"subset a :> b;\n", kerml, "subset a :> b;\n"},
      {"redefinition a :>> b;\n", kerml, "redefinition a :>> b;\n"},
      {"typing a : T;\n", kerml, "typing a : T;\n"},
      {"conjugation c conjugate A ~ B;\n", kerml, "conjugation c conjugate A ~ B;\n"},
      {"disjoining disjoint A from B;\n", kerml, "disjoining disjoint A from B;\n"},
      {"disjoint A from B;\n", kerml, "disjoint A from B;\n"},
      {"inverting inverse a of b;\n", kerml, "inverting inverse a of b;\n"},
      {"featuring a by T;\n", kerml, "featuring a by T;\n"},
      {"featuring f of a by T;\n", kerml, "featuring f of a by T;\n"},
      {"featuring of a by T;\n", kerml, "featuring of a by T;\n"},
      {"multiplicity m [1..*];\n", kerml, "multiplicity m [1..*];\n"},
      {"multiplicity [0..1];\n", kerml, "multiplicity [0..1];\n"},
      {"multiplicity m subsets n;\n", kerml, "multiplicity m subsets n;\n"},
      {"assoc A { end [0..1] feature a : T; end [*] feature b : T; }\n", kerml,
       "assoc A { end [0..1] feature a : T; end [*] feature b : T; }\n"},
      {"part def P { end [1] part p : Q; }\n", sysml, "part def P { end [1] part p : Q; }\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, c.is_kerml), c.expected) << c.source;
}

TEST(PrinterDeclarations, DeclaredRelationshipKeywordsByOption) {
  conf::Format always;
  always.keywords.specialization.subclassification = {conf::OptionalKw::Always, false};
  always.keywords.specializes = {conf::KwToken::Keyword, false};
  always.keywords.of.type_featuring = {conf::OptionalKw::Always, false};
  EXPECT_EQ(print_text("subclassifier A :> B;\n", kerml, always),
            "specialization subclassifier A specializes B;\n");
  EXPECT_EQ(print_text("featuring a by T;\n", kerml, always), "featuring of a by T;\n");
  conf::Format as_needed;
  as_needed.keywords.specialization.subclassification = {conf::OptionalKw::AsNeeded, false};
  EXPECT_EQ(print_text("specialization subclassifier A :> B;\n", kerml, as_needed), "subclassifier A :> B;\n");
  // A name keeps the keyword whatever the option.
  EXPECT_EQ(print_text("specialization S subclassifier A :> B;\n", kerml, as_needed),
            "specialization S subclassifier A :> B;\n");
}

TEST(PrinterDeclarations, DeclaredRelationshipsAreKerMLOnly) {
  const BuiltText built = build_text_for_printing("subclassifier A :> B;\n", true);
  const Element* relationship = find_first(built.root(), Types::Subclassification);
  ASSERT_NE(relationship, nullptr);
  ModelPrinter printer = ModelPrinter::sysml();
  EXPECT_EQ(print_with(*relationship, printer), "error: Subclassification can only be printed in KerML mode");
}

TEST(PrinterKeywords, ShortenedUsagesAndMemberships) {
  const Case cases[] = {
      {"action a { perform action p; perform b.c; perform action d :> e; }\n", sysml,
       "action a { perform action p; perform b.c; perform action d :> e; }\n"},
      {"part p { exhibit state s; exhibit t; event occurrence e : E; event f.g; }\n", sysml,
       "part p { exhibit state s; exhibit t; event occurrence e : E; event f.g; }\n"},
      {"use case u { include use case v; include w; }\n", sysml, "use case u { include use case v; include w; }\n"},
      {"part p { assert constraint c { x > 0 } assert not c; }\n", sysml,
       "part p { assert constraint c { x > 0 } assert not c; }\n"},
      {"part p { satisfy r by q; not satisfy requirement s : R; }\n", sysml,
       "part p { satisfy r by q; not satisfy requirement s : R; }\n"},
      {"requirement r { assume constraint c { x > 0 } require d; }\n", sysml,
       "requirement r { assume constraint c { x > 0 } require d; }\n"},
      {"requirement r { frame concern c; frame d; }\n", sysml, "requirement r { frame concern c; frame d; }\n"},
      {"verification v { objective { verify requirement r; verify s; } }\n", sysml,
       "verification v { objective { verify requirement r; verify s; } }\n"},
      {"state s parallel { state a; state b; }\n", sysml, "state s parallel { state a; state b; }\n"},
      {"state def S parallel {}\n", sysml, "state def S parallel {}\n"},
      {"part p { variation part q { variant a; variant part b; } }\n", sysml,
       "part p { variation part q { variant a; variant part b; } }\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, c.is_kerml), c.expected) << c.source;
}

TEST(PrinterKeywords, ShortenedWordsByOption) {
  conf::Format always;
  always.keywords.action.perform_action = {conf::OptionalKw::Always, false};
  always.keywords.state = {conf::OptionalKw::Always, false};
  always.keywords.concern = {conf::OptionalKw::Always, false};
  // The kept word needs the reference's "::>" after it.
  EXPECT_EQ(print_text("action a { perform b.c; }\n", sysml, always), "action a { perform action ::> b.c; }\n");
  EXPECT_EQ(print_text("part p { exhibit t; }\n", sysml, always), "part p { exhibit state ::> t; }\n");
  EXPECT_EQ(print_text("requirement r { frame d; }\n", sysml, always), "requirement r { frame concern ::> d; }\n");
  conf::Format as_needed;
  as_needed.keywords.action.perform_action = {conf::OptionalKw::AsNeeded, false};
  EXPECT_EQ(print_text("action a { perform action ::> b.c; }\n", sysml, as_needed), "action a { perform b.c; }\n");
  // A named usage keeps the whole keyword.
  EXPECT_EQ(print_text("action a { perform action p; }\n", sysml, as_needed), "action a { perform action p; }\n");
  conf::Format assert_word;
  assert_word.keywords.assert_ = {conf::AlwaysNever::Always, false};
  EXPECT_EQ(print_text("part p { not satisfy r; }\n", sysml, assert_word), "part p { assert not satisfy r; }\n");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
