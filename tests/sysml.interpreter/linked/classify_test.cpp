// Classification tests, casts and indexing on values of a model linked
// against the library: scalars against the library's scalar types,
// features against their types, metaclass values against the metamodel's
// kind hierarchy.
#include <gtest/gtest.h>

#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

struct Case {
  std::string_view expression;
  std::string_view value;     // text form, "<none>" when there is none
  std::string_view messages;  // "[code:message]; ..."
};

constexpr std::string_view fixture =
    "package T {{ private import ScalarValues::*; part def A; part def B :> A; part a : A; part b : B;"
    " attribute v = {}; }}";

// The fixture with `v = expression`; the element of a metadata access
// (always `b` here) is linked by hand, everything else by the linker.
TextBuildResult build_fixture(std::string_view expression) {
  const std::string text = fmt::format(fmt::runtime(fixture), expression);
  TextBuildResult model = build_document_from_text(text, library_build().options(false));
  bool by_hand = false;
  model.document->for_each_live(Types::MetadataAccessExpression, [&](Element& element) {
    link_membership(static_cast<MetadataAccessExpression&>(element).referenced_element_member().membership(),
                    at(model, "T::b"));
    by_hand = true;
  });
  if (!by_hand) {
    EXPECT_TRUE(model.ok) << text;
  }
  return model;
}

class Classify : public ::testing::TestWithParam<Case> {};

TEST_P(Classify, GivesValueAndDiagnostics) {
  const Case& c = GetParam();
  const TextBuildResult model = build_fixture(c.expression);
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, at(model, "T::v"), library_options());
  EXPECT_EQ(outcome.text(), c.value) << c.expression;
  EXPECT_EQ(outcome.messages(), c.messages) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Scalars, Classify,
    ::testing::Values(Case{"1 istype Integer", "true", ""}, Case{"1 istype Real", "true", ""},
                      Case{"1 hastype Real", "false", ""}, Case{"1 hastype Integer", "true", ""},
                      Case{"* istype Positive", "true", ""}, Case{"* hastype Positive", "true", ""},
                      Case{"1.5 istype Integer", "false", ""}, Case{"\"s\" istype String", "true", ""},
                      Case{"true hastype Boolean", "true", ""}, Case{"1 @ Integer", "true", ""},
                      Case{"(1..3) istype Integer", "true", ""}, Case{"(1..3) istype String", "false", ""},
                      Case{"null istype Integer", "false", ""}, Case{"null as Integer", "null", ""},
                      Case{"(1, \"a\") istype Integer", "false", ""}, Case{"(1, \"a\") @ Integer", "true", ""},
                      Case{"(1, \"a\") as Integer", "1", ""}, Case{"(1, 2, \"a\") as Integer", "[1, 2]", ""},
                      Case{"(1, \"a\") as Boolean", "null", ""}));

INSTANTIATE_TEST_SUITE_P(
    Features, Classify,
    ::testing::Values(Case{"b istype A", "true", ""}, Case{"b hastype A", "false", ""},
                      Case{"b hastype B", "true", ""}, Case{"a istype B", "false", ""},
                      Case{"(a, b) istype A", "true", ""}, Case{"(a, b) istype B", "false", ""},
                      Case{"(a, b) @ B", "true", ""}, Case{"(a, b) as B", "T::b", ""},
                      Case{"(a, b) as String", "null", ""}, Case{"1 istype A", "false", ""}));

INSTANTIATE_TEST_SUITE_P(
    Metaclasses, Classify,
    ::testing::Values(Case{"b @@ SysML::PartUsage", "true", ""}, Case{"b @@ SysML::ItemUsage", "true", ""},
                      Case{"b @@ SysML::Usage", "true", ""}, Case{"b @@ SysML::ActionUsage", "false", ""},
                      Case{"b @@ KerML::Feature", "true", ""},
                      Case{"b meta SysML::Usage", "<Metaclass of T::b>", ""},
                      Case{"b meta SysML::ActionUsage", "null", ""}));

INSTANTIATE_TEST_SUITE_P(
    Indexing, Classify,
    ::testing::Values(Case{"(10, 20, 30)#(1)", "10", ""}, Case{"(10, 20, 30)#(3)", "30", ""},
                      Case{"(10, 20, 30)#(0)", "<none>", "[index-error:Index 0 is out of bounds for size 3]"},
                      Case{"(10, 20, 30)#(4)", "<none>", "[index-error:Index 4 is out of bounds for size 3]"},
                      Case{"(10, 20, 30)#(1.0)", "<none>",
                           "[type-error:Expected integer value as a sequence index but got 1]"},
                      Case{"(5..9)#(2)", "6", ""}, Case{"(a, b)#(2)", "T::b", ""}));

// Without an operand the test applies to the self value: the feature
// whose value the expression is, or the type that owns it.
TEST(Classify, OmittedOperandIsSelf) {
  const TextBuildResult model = link_text(
      "package T { part def A; part def C { attribute w = istype A; } part c : A { attribute w = istype A;"
      " attribute h = hastype A; attribute k = as A; } }");
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, at(model, "T::C::w"), library_options()).text(), "false");
  EXPECT_EQ(evaluate(compiler, at(model, "T::c::w"), library_options()).text(), "true");
  EXPECT_EQ(evaluate(compiler, at(model, "T::c::h"), library_options()).text(), "true");
  EXPECT_EQ(evaluate(compiler, at(model, "T::c::k"), library_options()).text(), "T::c");
}

// An array indexes its elements through its dimensions (row-major, from
// 1; a position beyond the dimensions is the array lookup's own "index"
// error); an ordered collection indexes its elements.
TEST(Classify, IndexingCollections) {
  const TextBuildResult model = link_text(
      "package T { private import Collections::*;"
      " attribute arr : Array { :>> dimensions = (2, 3); :>> elements = (1, 2, 3, 4, 5, 6); }"
      " attribute oc : OrderedCollection { :>> elements = (5, 6, 7); }"
      " attribute a = arr#(2, 1); attribute o = oc#(2); attribute beyond = arr#(3, 1); }");
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, at(model, "T::a"), library_options()).text(), "4");
  EXPECT_EQ(evaluate(compiler, at(model, "T::o"), library_options()).text(), "6");
  EXPECT_EQ(evaluate(compiler, at(model, "T::beyond"), library_options()).messages().substr(0, 7), "[index:");
}

// An unresolved type leaves the expression without a type argument: one
// diagnostic and nothing compiled (the operand would divide by zero).
TEST(Classify, UnresolvedTypeReportsOnce) {
  TextBuildResult model =
      build_document_from_text("package T { attribute v = (1/0) istype Missing; }", library_build().options(false));
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, at(model, "T::v"), library_options());
  EXPECT_EQ(outcome.text(), "<none>");
  EXPECT_EQ(outcome.messages(), "[model-error:Invalid classification expression - missing type argument]");
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
