// The checks rules share, on models built by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysml.model/visit.hpp"
#include "validation/helpers.hpp"
#include "validation/rule_object.hpp"
#include "validation/shared_checks.hpp"
#include "validation_support.hpp"

namespace vorlan::sysml::testing {
namespace {

using Args = detail::RelatedElements::EmplaceArgs;

struct Any {
  static ValidationRuleInfo info() { return {.code = StringID("shared-checks")}; }
  void operator()(NodeRef<const Namespace>, ModelValidationContext) const {}
};

/// A context over a hand-made model, and what was reported through it.
struct Checks {
  RuleBench bench;
  StaticModelValidationRuleFn<NodeRef<const Namespace>, void, Any> rule{Any::info(), {}};
  BasicValidationContext basic = bench.context(rule);
  ModelValidationContext context{basic};

  Element& relate(Type& owner, Element& other, Types kind, bool heritage) {
    auto list = heritage ? owner.heritage() : owner.type_relationships();
    return *list.emplace_relationship(Args{other, kind}).relationship;
  }
  /// (message, related messages) of every report.
  struct Report {
    std::string message;
    std::vector<std::string> related;
    friend bool operator==(const Report&, const Report&) = default;
  };
  std::vector<Report> reports() {
    std::vector<Report> out;
    for (const Diagnostic& d : bench.collector.diagnostics) {
      std::vector<std::string> related;
      for (const auto& r : d.related_information) related.push_back(r.message);
      out.push_back({d.message, related});
    }
    return out;
  }
};

TEST(SharedChecks, AtMostOneOfAKind) {
  Checks c;
  Type& type = c.bench.make<Type>();
  Type& other = c.bench.make<Type>();
  c.relate(type, other, Types::Specialization, true);
  Element& first = c.relate(type, other, Types::Conjugation, true);
  c.relate(type, other, Types::Conjugation, true);
  c.relate(type, other, Types::Conjugation, true);
  const Element* found = report_extra_relationships(
      type.heritage_list(), {c.context, "Type cannot have more than one conjugator", "conjugator"},
      class_kinds::Conjugation);
  EXPECT_EQ(found, &first);
  const Checks::Report extra{"Type cannot have more than one conjugator", {"First conjugator declared here"}};
  EXPECT_EQ(c.reports(), (std::vector<Checks::Report>{extra, extra}));

  // Owned heritage of exactly one kind.
  c.bench.collector.diagnostics.clear();
  Feature& feature = c.bench.make<Feature>();
  Feature& target = c.bench.make<Feature>();
  c.relate(feature, target, Types::Subsetting, true);
  c.relate(feature, target, Types::ReferenceSubsetting, true);
  c.relate(feature, target, Types::Redefinition, true);
  c.relate(feature, target, Types::ReferenceSubsetting, true);
  c.relate(feature, target, Types::ReferenceSubsetting, true);
  report_extra_heritage_relationships(feature, c.context, Types::ReferenceSubsetting, "reference subsetting");
  const Checks::Report twice{"At most one reference subsetting is allowed", {"Previous reference subsetting here"}};
  EXPECT_EQ(c.reports(), (std::vector<Checks::Report>{twice, twice}));
  EXPECT_EQ(code_text(c.bench.collector.diagnostics[0].code), "shared-checks");
}

TEST(SharedChecks, PairVisitors) {
  // {unionings with itself, with another type} -> (self reports, "only one" reports)
  struct Row {
    int with_self;
    int with_other;
    std::size_t self_reports;
    std::size_t only_one;
  };
  const std::vector<Row> rows{{0, 0, 0, 0}, {1, 0, 1, 1}, {0, 1, 0, 1}, {2, 0, 2, 0}, {1, 1, 1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.with_self << " " << row.with_other);
    Checks c;
    Type& type = c.bench.make<Type>();
    Type& other = c.bench.make<Type>();
    for (int i = 0; i < row.with_self; ++i) c.relate(type, type, Types::Unioning, false);
    for (int i = 0; i < row.with_other; ++i) c.relate(type, other, Types::Unioning, false);
    NotSelf not_self{&type, c.context, "Type cannot union with itself"};
    for_each(std::as_const(type).owned_unionings(), not_self);
    EXPECT_EQ(c.bench.collector.diagnostics.size(), row.self_reports);
    c.bench.collector.diagnostics.clear();
    detail::NotOneRelationship seen;
    for_each(std::as_const(type).owned_unionings(), [&seen](const Element& r, const Element& e) { seen(r, e); });
    report_at_optional_element(seen, c.context, "Type cannot have only one unioning");
    EXPECT_EQ(c.bench.collector.diagnostics.size(), row.only_one);
  }
}

TEST(SharedChecks, FeaturingTypesAndSpecificTypes) {
  Checks c;
  Type& a = c.bench.make<Type>();
  Type& b = c.bench.make<Type>();
  Type& general = c.bench.make<Type>();
  Type& special = c.bench.make<Type>();
  c.relate(special, general, Types::Specialization, true);
  Feature& f = c.bench.make<Feature>();
  Feature& g = c.bench.make<Feature>();
  Feature& h = c.bench.make<Feature>();
  c.relate(f, a, Types::TypeFeaturing, false);
  c.relate(f, b, Types::TypeFeaturing, false);
  c.relate(g, b, Types::TypeFeaturing, false);
  c.relate(g, a, Types::TypeFeaturing, false);
  c.relate(h, a, Types::TypeFeaturing, false);
  EXPECT_EQ(compare_featuring_types(f, g, false), (FeaturingTypeComparison{2, 2, true}));
  EXPECT_EQ(compare_featuring_types(f, h, false), (FeaturingTypeComparison{2, 1, false}));
  Feature& bare = c.bench.make<Feature>();
  EXPECT_EQ(compare_featuring_types(bare, bare, false), (FeaturingTypeComparison{0, 0, true}));
  // The sets are empty again for the next borrower.
  auto [first, second] = borrow_type_sets();
  EXPECT_TRUE(first.empty() && second.empty());

  std::vector<const Type*> types{&general, &a, &special, &general};
  most_specific_types(types);
  EXPECT_EQ(types, (std::vector<const Type*>{&a, &special}));

  // Conformance of a chained feature: `special` specializes `general` only.
  Feature& chained = c.bench.make<Feature>();
  c.relate(chained, general, Types::TypeFeaturing, false);
  check_featuring_type_conformance(nullptr, special, c.context, chained, chained, "conforms");
  EXPECT_TRUE(c.bench.collector.diagnostics.empty());
  c.relate(chained, a, Types::TypeFeaturing, false);
  c.relate(chained, b, Types::TypeFeaturing, false);
  check_featuring_type_conformance(nullptr, special, c.context, chained, chained, "Chained feature must conform");
  ASSERT_EQ(c.bench.collector.diagnostics.size(), 1U);
  std::vector<std::pair<std::string, int>> related;
  for (const auto& r : c.bench.collector.diagnostics[0].related_information) related.emplace_back(r.message, r.depth);
  ASSERT_EQ(related.size(), 3U);
  EXPECT_EQ(related[0], (std::pair<std::string, int>{"Previous chained feature declared here", 1}));
  EXPECT_TRUE(related[1].first.starts_with("Because previous chained feature does not conform to featuring type"));
}

TEST(SharedChecks, OwningTypes) {
  Checks c;
  Namespace& package = c.bench.make<Package>();
  Type& function = c.bench.make<Function>();
  Feature& in_package = c.bench.make<Feature>();
  Feature& in_function = c.bench.make<Feature>();
  Element& wrong = *package.children().emplace_relationship(Args{in_package, Types::ReturnParameterMembership}).relationship;
  Element& right = *function.children().emplace_relationship(Args{in_function, Types::ReturnParameterMembership}).relationship;
  const KindSet owners = class_kinds::Function | class_kinds::Expression;
  check_owning_type(wrong, owners, c.context, "A return parameter may only be owned by a function or an expression");
  check_owning_type(right, owners, c.context, "A return parameter may only be owned by a function or an expression");
  EXPECT_EQ(c.bench.collector.diagnostics.size(), 1U);
  // A membership without owner passes.
  Feature& loose = c.bench.make<Feature>();
  check_owning_type(loose, owners, c.context, "never");
  EXPECT_EQ(c.bench.collector.diagnostics.size(), 1U);
}

}  // namespace
}  // namespace vorlan::sysml::testing
