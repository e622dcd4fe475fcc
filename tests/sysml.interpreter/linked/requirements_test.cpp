// Constraints and requirements: a requirement is "all assumptions imply all
// required constraints", gathered from it and its requirement-like
// supertypes; negation runs after the body.
#include <gtest/gtest.h>

#include "sysml.model/types/mixins.hpp"
#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

constexpr std::string_view requirements = R"(package R {
  requirement def Assumed { assume constraint { false } require constraint { 1/0 > 0 } }
  requirement def Fails { assume constraint { true } require constraint { 1 > 2 } }
  requirement def Both { require constraint { true } require constraint { 2 > 1 } }
  requirement def OnlyAssumed { assume constraint { false } }
  requirement def Base { require constraint c { false } }
  requirement def Derived :> Base { require constraint :>> c { true } }
  requirement def Limit { attribute lim = 3; require constraint { lim > 2 } }
  requirement assumed : Assumed;
  requirement fails : Fails;
  requirement both : Both;
  requirement onlyAssumed : OnlyAssumed;
  requirement base : Base;
  requirement sub : Derived;
  requirement limit : Limit;
  part p {
    satisfy fails;
    not satisfy fails;
    assert constraint { true }
    assert not constraint { true }
  }
})";

struct Case {
  std::string_view path;
  std::string_view value;
};

class Requirements : public ::testing::TestWithParam<Case> {};

TEST_P(Requirements, Evaluate) {
  static const TextBuildResult model = link_text(requirements);
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, at(model, GetParam().path), library_options());
  EXPECT_EQ(outcome.text(), GetParam().value) << GetParam().path << ": " << outcome.messages();
  EXPECT_EQ(outcome.messages(), "") << GetParam().path;
}

// A false assumption gives true without compiling the division by zero; a
// redefined inherited constraint is dropped; the constraints see the
// requirement as self.
INSTANTIATE_TEST_SUITE_P(Table, Requirements,
                         ::testing::Values(Case{"R::assumed", "true"}, Case{"R::fails", "false"},
                                           Case{"R::both", "true"}, Case{"R::onlyAssumed", "true"},
                                           Case{"R::base", "false"}, Case{"R::sub", "true"},
                                           Case{"R::limit", "true"}));

// The entries of part p of one kind, in slot order.
std::vector<const Element*> of_kind(const TextBuildResult& model, Types kind) {
  std::vector<const Element*> out;
  model.document->for_each_live(kind, [&](Element& element) { out.push_back(&element); });
  return out;
}

TEST(Requirements, NegationInvertsSatisfactionAndAssertion) {
  const TextBuildResult model = link_text(requirements);
  Compiler compiler;
  for (const Types kind : {Types::SatisfyRequirementUsage, Types::AssertConstraintUsage}) {
    const auto elements = of_kind(model, kind);
    ASSERT_EQ(elements.size(), 2u);
    for (const Element* element : elements) {
      const bool negated = InvariantMixin::is_negated(*element);
      const Outcome outcome = evaluate(compiler, *element, library_options());
      const bool plain = kind == Types::AssertConstraintUsage;  // `fails` is false, `{ true }` true
      EXPECT_EQ(outcome.text(), (plain != negated) ? "true" : "false") << outcome.messages();
    }
  }
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
