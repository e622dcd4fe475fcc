// Corpus models: the filters of "Filtering Example-1" over the parts they
// import, and the quantities of "15_03-Value Expression".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "sysml.interpreter/filters.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/membership.hpp"
#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace sfs = std::filesystem;

std::string corpus_text(std::string_view name) {
  for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "corpus")) {
    if (entry.path().filename() == name) return sysml::testing::read_text(entry.path());
  }
  ADD_FAILURE() << "no corpus file " << name;
  return {};
}

std::vector<const Expression*> conditions_of(const Element& package) {
  std::vector<const Expression*> out;
  const GenericRelatedElements& rows = static_cast<const Namespace&>(package).children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.relationship_kinds()[i] != Types::ElementFilterMembership) continue;
    const auto& membership = static_cast<const ElementFilterMembership&>(*rows.relationships()[i]);
    if (const auto condition = membership.condition()) out.push_back(condition.get_ptr());
  }
  return out;
}

struct FilteringExample {
  TextBuildResult model;
  std::vector<const Element*> candidates;  // every part below `vehicle`
};

// The file as published, or with `filter @Safety;` replaced; the chain
// after the cast is linked by hand, as the linker will.
FilteringExample filtering_example(std::string_view safety_filter = "filter @Safety;") {
  std::string text = corpus_text("Filtering Example-1.sysml");
  const std::size_t at_filter = text.find("filter @Safety;");
  if (at_filter != std::string::npos) text.replace(at_filter, 15, safety_filter);
  FilteringExample out{build_document_from_text(text, library_build().options(false)), {}};
  const Element& is_mandatory = at(out.model, "Filtering Example-1::Safety::isMandatory");
  out.model.document->for_each_live(Types::FeatureChainExpression, [&](Element& element) {
    auto& chain = static_cast<FeatureChainExpression&>(element);
    if (chain.target_feature() == nullptr || is_placeholder(*chain.target_feature())) {
      link_membership(chain.target_feature_member().membership(), is_mandatory);
    }
  });
  const Element* vehicle = &at(out.model, "Filtering Example-1::vehicle");
  out.model.document->for_each_live(Types::PartUsage, [&](Element& element) {
    if (&element != vehicle) out.candidates.push_back(&element);
  });
  return out;
}

std::set<std::string> selected(const FilteringExample& example, std::string_view package) {
  Compiler compiler;
  const auto conditions = conditions_of(at(example.model, fmt::format("Filtering Example-1::{}", package)));
  std::set<std::string> names;
  for (const Element* candidate : example.candidates) {
    if (evaluate_filter_conditions(compiler, *candidate, FilterInput{conditions, library_build().cache},
                                   FilterReporter())) {
      names.insert(std::string(candidate->declared_name()->view()));
    }
  }
  return names;
}

TEST(FilterCorpus, FilteringExampleSelectsTheSafetyParts) {
  const FilteringExample example = filtering_example();
  EXPECT_EQ(example.candidates.size(), 12u);
  EXPECT_EQ(selected(example, "Safety Features"),
            (std::set<std::string>{"seatBelt", "driverAirBag", "bumper", "antilockBrakes"}));
  EXPECT_EQ(selected(example, "Mandatory Safety Features"), (std::set<std::string>{"seatBelt", "bumper"}));
}

TEST(FilterCorpus, IntegerFilterIsReportedOncePerCandidateAndAdmits) {
  const FilteringExample example = filtering_example("filter 1;");
  Compiler compiler;
  const auto conditions = conditions_of(at(example.model, "Filtering Example-1::Safety Features"));
  ASSERT_EQ(conditions.size(), 1u);
  for (const Element* candidate : example.candidates) {
    std::vector<std::string> reported;
    const auto reporter = [&](const Element&, DiagnosticArgs&& args, std::span<const Element* const>,
                              fmt::string_view format, fmt::format_args format_args) {
      std::string text = fmt::format("{}:{}", code_text(args.code), fmt::vformat(format, format_args));
      for (const auto& entry : args.related_information) text += " | " + entry.message.substr(0, 3);
      reported.push_back(std::move(text));
    };
    EXPECT_TRUE(evaluate_filter_conditions(compiler, *candidate, FilterInput{conditions, library_build().cache},
                                           FilterReporter(reporter)));
    EXPECT_EQ(reported, std::vector<std::string>{
                            "type-error:Filter expression did not evaluate to a boolean | Eva | On "});
  }
}

struct Quantity {
  std::string_view path;
  double value;
};

class UnitsCorpus : public ::testing::TestWithParam<Quantity> {
 protected:
  void SetUp() override { link_prefix_chain(); }
};

TEST_P(UnitsCorpus, ValueExpressionQuantities) {
  static const TextBuildResult model =
      build_document_from_text(corpus_text("15_03-Value Expression.sysml"), library_build().options(false));
  const Element& feature = at(model, fmt::format("15_03-Value Expression::{}", GetParam().path));
  Compiler compiler;
  const Outcome with = evaluate(compiler, feature, library_options(true));
  ASSERT_TRUE(with.value && with.value->is_real()) << with.messages();
  EXPECT_EQ(with.value->get_real(), GetParam().value);
  const Outcome without = evaluate(compiler, feature, library_options(false));
  EXPECT_EQ(without.messages(), "[unsupported-operator:Operator '[' is not model-level evaluable]");
}

// 'in' is a conversion by convention, mm a prefixed unit.
INSTANTIATE_TEST_SUITE_P(Table, UnitsCorpus,
                         ::testing::Values(Quantity{"Vehicle_1::mass", 1200.0}, Quantity{"Vehicle_1::length", 4.82},
                                           Quantity{"Wheel::hubDiameter", 18 * 2.54E-02},
                                           Quantity{"Wheel::width", 245 * 1E-3}));

}  // namespace
}  // namespace vorlan::sysml::vm::testing
