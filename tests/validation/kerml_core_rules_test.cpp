// The KerML rules on names, types, feature chains, redefinitions and
// subsettings: one table of texts per rule family, edits for what text
// cannot say, cyclic and deep models, and the library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sema/linker.hpp"
#include "snippet_harness.hpp"
#include "validation/rule_object.hpp"
#include "validation_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type.hpp"
#include "validation/kerml_core_rules.hpp"
#include "validation/registration.hpp"

namespace vorlan::sysml::testing {
namespace {

const std::vector<std::string> codes{"global-namespace-distinguishability",
                                     "namespace-distinguishability",
                                     "specialization-specific-not-conjugated",
                                     "type-at-most-one-conjugator",
                                     "type-differencing-types-not-self",
                                     "type-intersecting-types-not-self",
                                     "type-owned-differencing-not-one",
                                     "type-owned-intersecting-not-one",
                                     "type-owned-multiplicity",
                                     "type-owned-unioning-not-one",
                                     "type-unioning-types-not-self",
                                     "classifier-multiplicity-domain",
                                     "feature-chaining-feature-conformance",
                                     "feature-chaining-feature-not-one",
                                     "feature-chaining-features-not-self",
                                     "feature-multiplicity-domain",
                                     "feature-owned-reference-subsetting",
                                     "redefinition-direction-conformance",
                                     "redefinition-end-conformance",
                                     "redefinition-featuring-types",
                                     "subsetting-featuring-types",
                                     "subsetting-uniqueness-conformance",
                                     "subsetting-constant-conformance",
                                     "feature-chain-expression-conformance",
                                     "feature-reference-expression-referent-is-feature"};

struct Row {
  std::string text;
  Lang lang;
  std::vector<Finding> expected;
};

void check_rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(validate_snippet(row.text, row.lang, codes), row.expected);
  }
}

RelatedFinding in_kerml(std::string text, std::string message, int depth = 0) {
  return {"snippet.kerml", std::move(text), std::move(message), depth};
}
RelatedFinding in_sysml(std::string text, std::string message, int depth = 0) {
  return {"snippet.sysml", std::move(text), std::move(message), depth};
}

/// The element of `kind` named `name` in the model.
template <typename T = Element>
T& named(SysMLDocument& model, Types kind, std::string_view name) {
  for (Element& element : model.pool_range(kind)) {
    if (element.name().has_value() && element.name()->view() == name) return static_cast<T&>(element);
  }
  throw std::runtime_error("no element named " + std::string(name));
}

std::vector<Finding> validate_edited(const std::string& text, Lang lang,
                                     std::function<void(SysMLDocument&)> edit) {
  SnippetOptions options;
  options.codes = codes;
  options.edit = [&edit](std::span<SysMLDocument* const> models) { edit(*models[0]); };
  return validate_snippets({Snippet{lang == Lang::KerML ? "snippet.kerml" : "snippet.sysml", text, lang}}, options);
}

// ---------------------------------------------------------------------------
// Names

TEST(KermlNameRules, OwnedAndInheritedNames) {
  const std::string inherited = "Because A is specialized through Subclassification";
  check_rows({
      {"package P { package A; package <A> B; }",
       Lang::SysML,
       {{"namespace-distinguishability", 1, "Member name 'A' shadows P::A", "A",
         {in_sysml("A", "First declared here")}}}},
      {"class A { feature a; } class B specializes A { feature a; }",
       Lang::KerML,
       {{"namespace-distinguishability", 1, "Member name 'a' shadows A::a", "a",
         {in_kerml("a", "Inherited from here"), in_kerml("A", inherited, 1)}}}},
      {"class A { feature a; } class B specializes A { feature a redefines A::a; }", Lang::KerML, {}},
      // Redefining one of two inherited features leaves the other clash.
      {"part def A { attribute a; } part def B { attribute a; } part def C :> A, B { attribute a :>> A::a; }",
       Lang::SysML,
       {{"namespace-distinguishability", 1, "Member name 'a' shadows B::a", "a",
         {in_sysml("a", "Inherited from here"),
          in_sysml("B", "Because B is specialized through Subclassification", 1)}}}},
      {"part def A { attribute a; } part def B { attribute a; } part def C :> A, B { attribute a :>> A::a, B::a; }",
       Lang::SysML,
       {}},
      // A diamond compares A once, along the first route.
      {"class A { feature a; } class B specializes A; class C specializes A; class D specializes B, C { feature a; }",
       Lang::KerML,
       {{"namespace-distinguishability", 1, "Member name 'a' shadows A::a", "a",
         {in_kerml("a", "Inherited from here"), in_kerml("A", inherited, 1),
          in_kerml("B", "Because B is specialized through Subclassification", 1)}}}},
      // User text is an argument, never a format string.
      {"part def A { attribute '{}'; } part def B :> A { attribute '{}'; }",
       Lang::SysML,
       {{"namespace-distinguishability", 1, "Member name '{}' shadows A::'{}'", "'{}'",
         {in_sysml("'{}'", "Inherited from here"), in_sysml("A", inherited, 1)}}}},
      {"part def A { private attribute a; } part def B :> A { attribute a; }", Lang::SysML, {}},
      {"part def A { attribute a; } part def B :> A { alias a for A::a; }",
       Lang::SysML,
       {{"namespace-distinguishability", 1, "Member name 'a' shadows A::a", "a",
         {in_sysml("a", "Inherited from here"), in_sysml("A", inherited, 1)}}}},
  });
}

TEST(KermlNameRules, TopLevelNamesAcrossDocuments) {
  struct Case {
    std::string name;
    std::string first;
    std::string second;
    std::vector<Finding> expected;
  };
  // A warning at this document's A, pointing at the other's.
  const auto warning = [](std::string other) {
    return Finding{"global-namespace-distinguishability", 2,
                   "'A' shadows previously declared element in the global scope", "A",
                   {{std::move(other), "A", "A previously declared here", 0}}};
  };
  const std::vector<Case> cases{
      {"both public", "package A;", "package A;", {warning("two.sysml"), warning("one.sysml")}},
      {"both private", "private package A;", "private package A;", {}},
      {"one private", "private package A;", "package A;", {warning("two.sysml")}},
      {"renamed", "package A;", "package B;", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SnippetOptions options;
    options.codes = codes;
    EXPECT_EQ(validate_snippets({Snippet{"one.sysml", c.first, Lang::SysML}, Snippet{"two.sysml", c.second, Lang::SysML}},
                                options),
              c.expected);
  }
}

TEST(KermlNameRules, AGlobalClashLinksTheOtherDocument) {
  // The entry names the other document with dependency kind 1: the
  // pipeline records a validation link from it, so editing the other
  // document revalidates this one.
  using Args = detail::RelatedElements::EmplaceArgs;
  RuleBench first("file:///one.sysml");
  RuleBench second("file:///two.sysml");
  auto index = std::make_shared<SysMLStaticIndex>();
  for (RuleBench* bench : {&first, &second}) {
    auto& package = bench->make<Package>();
    package.set_declared_name(StringID("A"));
    Element& membership =
        *bench->document->root_namespace().children().emplace_relationship(Args{package, Types::OwningMembership})
             .relationship;
    static_cast<void>(index->insert(StringID("A"), NodeRef<BasicAstNode>(membership)));
  }
  first.data.index = index;
  const DocumentValidationRuleFn<GlobalNamespaceDistinguishability> rule(GlobalNamespaceDistinguishability::info(),
                                                                         {});
  const std::vector<Diagnostic> diagnostics = first.run(rule);
  ASSERT_EQ(diagnostics.size(), 1U);
  EXPECT_EQ(diagnostics[0].severity, DiagnosticSeverity::Warning);
  ASSERT_EQ(diagnostics[0].related_information.size(), 1U);
  const DiagnosticRelatedInformation& entry = diagnostics[0].related_information[0];
  EXPECT_EQ(entry.location.buffer(), "file:///two.sysml");
  EXPECT_EQ(entry.dependency_kind, 1);
  EXPECT_EQ(entry.document.get_ptr(), second.document.get_ptr());
  index->clear();
}

// ---------------------------------------------------------------------------
// Types

TEST(KermlTypeRules, OnText) {
  check_rows({
      {"class A; class B conjugates A; class C; specialization subclassifier B specializes C;",
       Lang::KerML,
       {{"specialization-specific-not-conjugated", 1, "Conjugated type cannot be a specialized type", "B",
         {in_kerml("A", "Conjugator declared here")}}}},
      {"class A; class B specializes A; class C; specialization subclassifier B specializes C;", Lang::KerML, {}},
      {"class A; class T differences T, A;",
       Lang::KerML,
       {{"type-differencing-types-not-self", 1, "Type cannot difference with itself", "T", {}}}},
      {"class A; class T intersects T, A;",
       Lang::KerML,
       {{"type-intersecting-types-not-self", 1, "Type cannot intersect with itself", "T", {}}}},
      {"class A; class T unions T, A;",
       Lang::KerML,
       {{"type-unioning-types-not-self", 1, "Type cannot union with itself", "T", {}}}},
      {"class A; class T differences T, T;",
       Lang::KerML,
       {{"type-differencing-types-not-self", 1, "Type cannot difference with itself", "T", {}},
        {"type-differencing-types-not-self", 1, "Type cannot difference with itself", "T", {}}}},
      {"class T unions T;",
       Lang::KerML,
       {{"type-owned-unioning-not-one", 1, "Type cannot have only one unioning", "T", {}},
        {"type-unioning-types-not-self", 1, "Type cannot union with itself", "T", {}}}},
      {"class A; class B; class T differences A, B;", Lang::KerML, {}},
      {"class A; class T unions A;",
       Lang::KerML,
       {{"type-owned-unioning-not-one", 1, "Type cannot have only one unioning", "A", {}}}},
      {"class A; class T intersects A;",
       Lang::KerML,
       {{"type-owned-intersecting-not-one", 1, "Type cannot have only one intersecting", "A", {}}}},
      {"class A; class T differences A;",
       Lang::KerML,
       {{"type-owned-differencing-not-one", 1, "Type cannot have only one differencing", "A", {}}}},
      {"class A; class B; class T unions A, B;", Lang::KerML, {}},
      {"class T [1] { multiplicity [2]; }",
       Lang::KerML,
       {{"type-owned-multiplicity", 1, "Type can own at most one multiplicity", "multiplicity [2];",
         {in_kerml("[1]", "Multiplicity already declared here")}}}},
      {"class T { multiplicity [1]; multiplicity [2]; }",
       Lang::KerML,
       {{"type-owned-multiplicity", 1, "Type can own at most one multiplicity", "multiplicity [2];",
         {in_kerml("multiplicity [1];", "Multiplicity already declared here")}}}},
      {"class T [1];", Lang::KerML, {}},
      {"class C [1];", Lang::KerML, {}},
  });
}

TEST(KermlTypeRules, ConjugatorsAddedByAProgram) {
  struct Case {
    int added;
    std::size_t findings;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.added);
    const std::vector<Finding> findings =
        validate_edited("class A; class B; class C conjugates A;", Lang::KerML, [&c](SysMLDocument& model) {
          auto& type = named<Type>(model, Types::Class, "C");
          auto& other = named<Type>(model, Types::Class, "B");
          for (int i = 0; i < c.added; ++i) {
            static_cast<void>(type.heritage().emplace_relationship({other, Types::Conjugation}));
          }
        });
    ASSERT_EQ(findings.size(), c.findings);
    for (const Finding& finding : findings) {
      EXPECT_EQ(finding.code, "type-at-most-one-conjugator");
      EXPECT_EQ(finding.message, "Type cannot have more than one conjugator");
      ASSERT_EQ(finding.related.size(), 1U);
      EXPECT_EQ(finding.related[0].message, "First conjugator declared here");
      EXPECT_EQ(finding.related[0].text, "A");
    }
  }
}

TEST(KermlTypeRules, AFeaturedClassifierMultiplicity) {
  const std::vector<Finding> findings = validate_edited("class D; class C [1];", Lang::KerML, [](SysMLDocument& model) {
    auto& classifier = named<Type>(model, Types::Class, "C");
    auto& featuring = named<Type>(model, Types::Class, "D");
    auto* range = const_cast<MultiplicityRange*>(classifier.owned_multiplicity_range());
    ASSERT_NE(range, nullptr);
    static_cast<void>(range->type_relationships().emplace_relationship({featuring, Types::TypeFeaturing}));
  });
  EXPECT_EQ(findings, (std::vector<Finding>{{"classifier-multiplicity-domain", 1,
                                             "Multiplicity owned by a classifier must not have a featuring type",
                                             "[1]",
                                             {}}}));
}

TEST(KermlTypeRules, TheSysMLRegistryHasNoSetOperationRules) {
  const auto registry = make_sysml_registry_st(nullptr);
  for (const std::string_view code :
       {"type-differencing-types-not-self", "type-intersecting-types-not-self", "type-owned-differencing-not-one",
        "type-owned-intersecting-not-one", "type-owned-multiplicity", "type-owned-unioning-not-one",
        "type-unioning-types-not-self"}) {
    EXPECT_EQ(registry->find(StringID(code)), nullptr) << code;
  }
  EXPECT_NE(registry->find(StringID("type-at-most-one-conjugator")), nullptr);
  EXPECT_NE(registry->find(StringID("classifier-multiplicity-domain")), nullptr);
  EXPECT_EQ(NamespaceDistinguishability::kinds.count(), 108U);
}

// ---------------------------------------------------------------------------
// Feature chains, multiplicities, reference subsettings

TEST(KermlFeatureRules, ChainingsOnText) {
  check_rows({
      {"class D; feature A { feature B featured by D; } feature a chains A.B;",
       Lang::KerML,
       {{"feature-chaining-feature-conformance", 1, "Chained feature must be featured by the previous chained feature",
         "B",
         {in_kerml("A", "Previous chained feature here"), in_kerml("A", "Previous chained feature declared here", 1),
          in_kerml("D", "Because previous chained feature does not conform to featuring type D")}}}},
      {"feature A { feature B; } feature a chains A.B;", Lang::KerML, {}},
      // Only the third segment misses its featuring type: one finding, on it.
      {"class D; feature A { feature B { feature C featured by D; } } feature a chains A.B.C;",
       Lang::KerML,
       {{"feature-chaining-feature-conformance", 1, "Chained feature must be featured by the previous chained feature",
         "C",
         {in_kerml("B", "Previous chained feature here"), in_kerml("B", "Previous chained feature declared here", 1),
          in_kerml("D", "Because previous chained feature does not conform to featuring type D")}}}},
      {"feature a; feature b chains a;",
       Lang::KerML,
       {{"feature-chaining-feature-not-one", 1, "Feature cannot have only one feature chaining", "a", {}}}},
      {"feature a;", Lang::KerML, {}},
  });
}

TEST(KermlFeatureRules, EditsTextCannotWrite) {
  // A feature chaining itself.
  std::vector<Finding> findings =
      validate_edited("feature A { feature B; } feature a chains A.B;", Lang::KerML, [](SysMLDocument& model) {
        auto& a = named<Feature>(model, Types::Feature, "a");
        static_cast<void>(a.type_relationships().emplace_relationship({a, Types::FeatureChaining}));
      });
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].code, "feature-chaining-features-not-self");
  EXPECT_EQ(findings[0].message, "Feature cannot chain itself");

  // A second reference subsetting.
  findings = validate_edited("feature x; feature y; feature r references x;", Lang::KerML, [](SysMLDocument& model) {
    auto& r = named<Feature>(model, Types::Feature, "r");
    auto& y = named<Feature>(model, Types::Feature, "y");
    static_cast<void>(r.heritage().emplace_relationship({y, Types::ReferenceSubsetting}));
  });
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].code, "feature-owned-reference-subsetting");
  EXPECT_EQ(findings[0].message, "At most one reference subsetting is allowed");
  ASSERT_EQ(findings[0].related.size(), 1U);
  EXPECT_EQ(findings[0].related[0].message, "Previous reference subsetting here");

  // Text-built multiplicities have their feature's featuring types.
  EXPECT_EQ(validate_snippet("class C { feature f [1]; } feature g [2];", Lang::KerML, codes), std::vector<Finding>{});
  // A multiplicity featured by a type of its own (a package-level feature
  // has no featuring type, so analysis gives its multiplicity none).
  findings = validate_edited("feature f [1]; class D;", Lang::KerML, [](SysMLDocument& model) {
    auto& f = named<Feature>(model, Types::Feature, "f");
    auto& d = named<Type>(model, Types::Class, "D");
    auto* range = const_cast<MultiplicityRange*>(f.owned_multiplicity_range());
    ASSERT_NE(range, nullptr);
    static_cast<void>(range->type_relationships().emplace_relationship({d, Types::TypeFeaturing}));
  });
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].code, "feature-multiplicity-domain");
  EXPECT_EQ(findings[0].message, "Multiplicity must have same featuring types as its owning feature");
  EXPECT_EQ(findings[0].text, "[1]");
}

// ---------------------------------------------------------------------------
// Redefinitions and subsettings

TEST(KermlRedefinitionRules, OnText) {
  check_rows({
      {"port def P { in attribute x; } part def Q { port p : P { out attribute :>> x; } }",
       Lang::SysML,
       {{"redefinition-direction-conformance", 1, "Redefining feature must have a compatible direction", "x",
         {in_sysml("out", "Redefining feature has a direction of out, expected in"),
          in_sysml("in", "Redefined feature direction here")}}}},
      {"port def P { in attribute x; } part def Q { port p : ~P { out attribute :>> x; } }", Lang::SysML, {}},
      {"port def P { inout attribute x; } part def Q { port p : P { attribute :>> x; } }",
       Lang::SysML,
       {{"redefinition-direction-conformance", 1, "Redefining feature must have a compatible direction", "x",
         {in_sysml("attribute :>> x;", "Redefining feature has a direction of none, expected inout"),
          in_sysml("inout", "Redefined feature direction here")}}}},
      {"port def P { inout attribute x; } part def Q { port p : P { out attribute :>> x; } }", Lang::SysML, {}},
      {"port def P { attribute x; } part def Q { port p : P { out attribute :>> x; } }", Lang::SysML, {}},
      // Two featuring types that both see `in`: one finding each.
      {"class P { in feature x; } class Q specializes P; class R specializes P; "
       "out feature y featured by Q, R redefines P::x;",
       Lang::KerML,
       {{"redefinition-direction-conformance", 1, "Redefining feature must have a compatible direction", "P::x",
         {in_kerml("out", "Redefining feature has a direction of out, expected in"),
          in_kerml("in", "Redefined feature direction here")}},
        {"redefinition-direction-conformance", 1, "Redefining feature must have a compatible direction", "P::x",
         {in_kerml("out", "Redefining feature has a direction of out, expected in"),
          in_kerml("in", "Redefined feature direction here")}}}},
      {"assoc A { end feature a; end feature b; } assoc B specializes A { feature redefines a; }",
       Lang::KerML,
       {{"redefinition-end-conformance", 1,
         "Redefining feature must be an `end` feature because it redefines an `end` feature", "a",
         {in_kerml("end", "Redefined feature declared `end` here")}}}},
      {"assoc A { end feature a; end feature b; } assoc B specializes A { end feature redefines a; }", Lang::KerML, {}},
      {"feature a; feature b redefines a;",
       Lang::KerML,
       {{"redefinition-featuring-types", 1, "A package-level feature cannot be redefined", "a",
         {in_kerml("a", "Redefined feature declared here")}}}},
      {"class C { feature a; feature b redefines C::a; }",
       Lang::KerML,
       {{"redefinition-featuring-types", 1, "Featuring types of redefining and redefined features cannot be the same",
         "C::a", {in_kerml("a", "Redefined feature declared here")}}}},
      {"class C { feature a; } class D specializes C { feature b redefines a; }", Lang::KerML, {}},
      {"feature a; class C { feature b redefines a; }", Lang::KerML, {}},
  });
}

TEST(KermlRedefinitionRules, AFlowEndReferencingANonFeature) {
  // A flow end's feature is seen from the feature the end references; a
  // model read from another format may reference a classifier there: no
  // direction check then, and no crash.
  using Args = detail::RelatedElements::EmplaceArgs;
  using Rule = StaticModelValidationRuleFn<NodeRef<const Redefinition>, void, RedefinitionConformance>;
  const Rule rule(RedefinitionConformance::info(), {});
  RuleBench bench;
  auto& end = bench.make<FlowEnd>();
  auto& owned = bench.make<Feature>();
  static_cast<void>(end.children().emplace_relationship(Args{owned, Types::FeatureMembership}));
  auto& redefined = bench.make<Feature>();
  redefined.set_direction(FeatureDirectionKind::In);
  owned.set_direction(FeatureDirectionKind::Out);
  static_cast<void>(owned.heritage().emplace_relationship(Args{redefined, Types::Redefinition}));
  auto& referenced = bench.make<Feature>();
  const RelatedPair reference = end.heritage().emplace_relationship(Args{referenced, Types::ReferenceSubsetting});
  // Referencing a feature: checked from it, which sees `in` where `out` is
  // written.
  const std::vector<Diagnostic> checked = bench.run(rule);
  ASSERT_EQ(checked.size(), 1U);
  EXPECT_EQ(checked[0].message, "Redefining feature must have a compatible direction");
  auto& classifier = bench.make<Class>();
  GenericRelatedElements& heritage = end.heritage_list_mut();
  const std::optional<std::size_t> row = heritage.find_relationship(*reference.relationship);
  ASSERT_TRUE(row.has_value());
  static_cast<void>(heritage.replace_at_unchecked(*row, *reference.relationship, classifier));
  EXPECT_TRUE(bench.run(rule).empty());
  static_cast<void>(heritage.replace_at_unchecked(*row, *reference.relationship, referenced));
}

TEST(KermlSubsettingRules, OnText) {
  check_rows({
      {"part def A { part b { part c; } } part def B :> A { part d :> b::c; }",
       Lang::SysML,
       {{"subsetting-featuring-types", 2,
         "Subsetted feature must be accessible from the subsetting feature (use dot notation for nesting)", "b::c",
         {in_sysml("c", "Subsetted feature declared here"), in_sysml("b", "Subsetted feature is featured by A::b", 1),
          in_sysml("d",
                   "Because featuring types of subsetted feature do not conform to the featuring types of the "
                   "subsetting feature"),
          in_sysml("B", "Subsetting feature is featured by B", 1)}}}},
      {"part def A { part b { part c; } } part def B :> A { part d :> b.c; }", Lang::SysML, {}},
      // Base::Anything passes but is still listed.
      {"class A { feature x featured by Base::Anything; } class B { feature d subsets A::x; }",
       Lang::KerML,
       {{"subsetting-featuring-types", 2,
         "Subsetted feature must be accessible from the subsetting feature (use dot notation for nesting)", "A::x",
         {in_kerml("x", "Subsetted feature declared here"),
          {"Base.kerml", "Anything", "Subsetted feature is featured by Base::Anything", 1},
          in_kerml("A", "Subsetted feature is featured by A", 1),
          in_kerml("d",
                   "Because featuring types of subsetted feature do not conform to the featuring types of the "
                   "subsetting feature"),
          in_kerml("B", "Subsetting feature is featured by B", 1)}}}},
      {"class A { feature x featured by Base::Anything; } class B specializes A { feature d subsets A::x; }",
       Lang::KerML,
       {}},
      {"class A { feature x[*]; feature y[*] nonunique subsets x; }",
       Lang::KerML,
       {{"subsetting-uniqueness-conformance", 1,
         "Subsetting feature cannot be nonunique if subsetted feature is unique", "x",
         {in_kerml("nonunique", "Subsetting feature is declared nonunique here"),
          in_kerml("x", "Subsetted feature declared here")}}}},
      {"class A { feature x[*]; feature y[*] subsets x; }", Lang::KerML, {}},
      {"class O { const feature c; var feature v subsets c; }",
       Lang::KerML,
       {{"subsetting-constant-conformance", 1,
         "Subsetting feature must be constant because it is `variable` and subsets a `constant` feature", "c",
         {in_kerml("const", "Subsetted feature is declared `constant` here")}}}},
      {"class O { const feature c; var const feature v subsets c; }", Lang::KerML, {}},
      // Both findings (sorted by code here; the rule reports uniqueness first).
      {"class O { const feature c[*]; var feature v[*] nonunique subsets c; }",
       Lang::KerML,
       {{"subsetting-constant-conformance", 1,
         "Subsetting feature must be constant because it is `variable` and subsets a `constant` feature", "c",
         {in_kerml("const", "Subsetted feature is declared `constant` here")}},
        {"subsetting-uniqueness-conformance", 1,
         "Subsetting feature cannot be nonunique if subsetted feature is unique", "c",
         {in_kerml("nonunique", "Subsetting feature is declared nonunique here"),
          in_kerml("c", "Subsetted feature declared here")}}}},
  });
}

TEST(KermlSubsettingRules, CyclesOfFeaturingFeaturesEnd) {
  // u featured by q, q featured by u (and a third in the longer cycle): the
  // walk for the subsetted feature's featuring type meets each once.
  for (const std::string text :
       {"class A { feature x; } feature q featured by u; feature u featured by q; feature s featured by u subsets A::x;",
        "class A { feature x; } feature q featured by w; feature w featured by u; feature u featured by q; "
        "feature s featured by u subsets A::x;"}) {
    SCOPED_TRACE(text);
    SnippetOptions options;
    options.codes = {"subsetting-featuring-types"};
    options.allow_build_diagnostics = true;
    const std::vector<Finding> findings = validate_snippets({Snippet{"cycle.kerml", text, Lang::KerML}}, options);
    ASSERT_EQ(findings.size(), 1U);
    EXPECT_EQ(findings[0].severity, 2);
  }
}

/// The findings of `d :> b::c` after an edit marks that subsetting as one
/// analysis implied and asked validation to ignore.
std::vector<Finding> ignored_subsetting_findings() {
  SnippetOptions options;
  options.codes = {"subsetting-featuring-types"};
  options.edit = [](std::span<SysMLDocument* const> models) {
    for (Element& element : models[0]->pool_range(Types::Subsetting)) {
      auto& subsetting = static_cast<Subsetting&>(element);
      const OptionalNodeRef<Feature> subsetter = subsetting.subsetting_feature();
      if (!subsetter.has_value() || !subsetter->name() || subsetter->name()->view() != "d") continue;
      subsetting.set_implied(true);
      subsetting.set_ignored(true);
    }
  };
  return validate_snippets(
      {Snippet{"ignored.sysml", "part def A { part b { part c; } } part def B :> A { part d :> b::c; }", Lang::SysML}},
      options);
}

TEST(KermlSubsettingRules, IgnoredImpliedSubsettingsAreSkipped) {
  if (validate_ignored()) GTEST_SKIP() << "runs without VORLAN_VALIDATE_IGNORED";
  EXPECT_EQ(ignored_subsetting_findings(), std::vector<Finding>{});
}

TEST(KermlValidateIgnored, ImpliedSubsettingsOnlyWithTheSwitch) {
  // Runs in a process of its own with VORLAN_VALIDATE_IGNORED set (see
  // CMakeLists.txt); the switch is read once per process.
  if (std::getenv("VORLAN_VALIDATE_IGNORED") == nullptr) GTEST_SKIP() << "needs VORLAN_VALIDATE_IGNORED";
  ASSERT_TRUE(validate_ignored());
  const std::vector<Finding> findings = ignored_subsetting_findings();
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].severity, 2);
  EXPECT_EQ(findings[0].text, "b::c");
}

// ---------------------------------------------------------------------------
// Feature chain and reference expressions

TEST(KermlExpressionRules, ReferentsOnText) {
  check_rows({
      {"package Q; feature f = Q;",
       Lang::KerML,
       {{"feature-reference-expression-referent-is-feature", 1, "Referent must be a feature but is Package", "Q",
         {}}}},
      {"feature g; feature f = g;", Lang::KerML, {}},
  });
}

TEST(KermlExpressionRules, AChainWithoutASourceTypeIsNotChecked) {
  // Analysis does not type the source of `x.y` yet (nor resolve `y`
  // through it): the rule stays silent rather than guess.
  SnippetOptions options;
  options.codes = {"feature-chain-expression-conformance"};
  options.allow_build_diagnostics = true;
  EXPECT_EQ(validate_snippets({Snippet{"chain.kerml",
                                       "class D; class S { feature y featured by D; } feature x : S; feature z = x.y;",
                                       Lang::KerML}},
                              options),
            std::vector<Finding>{});
}

// ---------------------------------------------------------------------------
// The library

// Three codes still fire on the library while analysis is incomplete:
// features redefining a sibling's ancestor (`ref :>> Quadrilateral::edges`
// beside an inherited `edges` of the same origin) are told apart only once
// analysis adds the implied redefinitions of same-named inherited features;
// the cross features of `Occurrences` ends get their featuring types from
// the implied type featurings of ends; `ref port :>> participant` of
// `Interface` takes an implied subsetting of `ownedPorts`.
const std::vector<std::string> pending_on_library{"namespace-distinguishability", "subsetting-featuring-types",
                                                  "subsetting-uniqueness-conformance"};

// A named argument is a feature owned through a plain FeatureMembership and
// carries no direction yet, while every owned feature of an invocation is
// an input; since analysis resolves what an invocation instantiates before
// its arguments, the one named argument of the library
// (`tradeStudyObjective(selectedAlternative = a)` in `TradeStudies`) is
// judged against the `in` of the subject it redefines.
bool is_named_argument_direction(const Finding& finding) {
  return finding.code == "redefinition-direction-conformance" && !finding.related.empty() &&
         finding.related.front().file == "TradeStudies.sysml" && finding.related.front().text == "selectedAlternative = a";
}

TEST(KermlCoreRules, TheLibraryGivesNone) {
  SnippetOptions options;
  options.codes = codes;
  for (const std::string& code : pending_on_library) std::erase(options.codes, code);
  std::vector<Finding> findings = validate_library(options);
  EXPECT_LE(std::erase_if(findings, is_named_argument_direction), 1U);
  EXPECT_EQ(findings, std::vector<Finding>{});
}

TEST(KermlCoreRules, TheCorpusFindingsAreTheReviewedOnes) { expect_corpus_golden(codes, "corpus-kerml-1.txt"); }

TEST(KermlCoreRules, TheLibraryFindingsPendingAnalysis) {
  SnippetOptions options;
  options.codes = pending_on_library;
  for (const Finding& finding : validate_library(options)) {
    EXPECT_FALSE(finding.message.empty());
    EXPECT_FALSE(finding.related.empty()) << finding.message;
  }
}

// ---------------------------------------------------------------------------
// Deep models

TEST(KermlNameRules, DeepModelsValidateWithoutRecursion) {
  // Nested packages and a specialization chain built by hand (no parser
  // in the way); the walks are iterative, so depth costs no stack. The
  // chain is sized for the sanitizer runs: the rule compares every type
  // with every general, quadratic by nature (the benchmark measures it).
  using Args = detail::RelatedElements::EmplaceArgs;
  using NamespaceRule = StaticModelValidationRuleFn<NodeRef<const Namespace>, void, NamespaceDistinguishability>;
  const NamespaceRule rule(NamespaceDistinguishability::info(), {});

  RuleBench nested;
  Namespace* outer = &nested.document->root_namespace();
  for (int i = 0; i < 20'000; ++i) {
    auto& package = nested.make<Package>();
    package.set_declared_name(StringID("P"));
    static_cast<void>(outer->children().emplace_relationship(Args{package, Types::OwningMembership}));
    outer = &package;
  }
  EXPECT_TRUE(nested.run(rule).empty());

  RuleBench chain;
  Type* previous = nullptr;
  for (int i = 0; i < 1'500; ++i) {
    auto& type = chain.make<Class>();
    auto& feature = chain.make<Feature>();
    feature.set_declared_name(StringID(fmt::format("f{}", i)));
    static_cast<void>(type.children().emplace_relationship(Args{feature, Types::FeatureMembership}));
    if (previous != nullptr) {
      static_cast<void>(type.heritage().emplace_relationship(Args{*previous, Types::Subclassification}));
    }
    previous = &type;
  }
  EXPECT_TRUE(chain.run(rule).empty());
  // One clash at the bottom: reported once, with the whole path.
  auto& clash = chain.make<Feature>();
  clash.set_declared_name(StringID("f0"));
  static_cast<void>(previous->children().emplace_relationship(Args{clash, Types::FeatureMembership}));
  const std::vector<Diagnostic> diagnostics = chain.run(rule);
  ASSERT_EQ(diagnostics.size(), 1U);
  EXPECT_EQ(diagnostics[0].message, "Member name 'f0' shadows another member");
  EXPECT_EQ(diagnostics[0].related_information.size(), 1U + 1'499U);
}

}  // namespace
}  // namespace vorlan::sysml::testing
