// The KerML rules that read analysis results and the library: the type
// checker on feature values and multiplicity bounds, metadata, element
// filters, annotations, cross features, feature modifiers, library
// packages and library roots; on texts, on models edited after analysis,
// on models built by hand, and over the library itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "snippet_harness.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/annotation.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/visit.hpp"
#include "validation/kernel_rules_iii.hpp"
#include "validation/registration.hpp"
#include "validation/rule_object.hpp"
#include "validation_support.hpp"

namespace vorlan::sysml::testing {
namespace {

using Args = detail::RelatedElements::EmplaceArgs;

template <typename Rule>
using Walk = StaticModelValidationRuleFn<NodeRef<const Element>, void, Rule>;
static_assert(Walk<TypeSpecialization>::concrete_count == (kernel_iii_kinds::type_not_feature & kind_sets::concrete).count());
static_assert(Walk<TypeChecker>::concrete_count == 1);
static_assert(Walk<MetadataFeatureBody>::concrete_count == 2);

const Lang S = Lang::SysML;
const Lang K = Lang::KerML;

struct Row {
  std::string text;
  Lang lang;
  std::vector<std::string> codes;
  std::vector<Finding> expected;
};

void check_rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(validate_snippet(row.text, row.lang, row.codes), row.expected);
  }
}

RelatedFinding here(std::string text, std::string message, Lang lang = Lang::SysML, int depth = 0) {
  return {lang == Lang::SysML ? "snippet.sysml" : "snippet.kerml", std::move(text), std::move(message), depth};
}

/// The first element of a kind in the first snippet's model.
Element& first_of(std::span<SysMLDocument* const> models, Types kind) {
  for (Element& element : models[0]->pool_range(kind)) return element;
  ADD_FAILURE() << "no element of kind " << type_name(kind);
  std::abort();
}

using Edit = std::function<void(std::span<SysMLDocument* const>)>;

struct EditRow {
  std::string name;
  std::string text;
  Lang lang;
  Edit edit;
  std::vector<std::string> codes;
  /// (code, message) of each finding, in order.
  std::vector<std::pair<std::string, std::string>> expected;
};

void check_edits(const std::vector<EditRow>& rows) {
  for (const EditRow& row : rows) {
    SCOPED_TRACE(row.name);
    SnippetOptions options;
    options.codes = row.codes;
    options.edit = row.edit;
    const std::vector<Finding> findings =
        validate_snippets({Snippet{row.lang == S ? "edit.sysml" : "edit.kerml", row.text, row.lang}}, options);
    std::vector<std::pair<std::string, std::string>> got;
    for (const Finding& finding : findings) got.emplace_back(finding.code, finding.message);
    EXPECT_EQ(got, row.expected);
  }
}

Finding error(std::string code, std::string message, std::string text, std::vector<RelatedFinding> related = {}) {
  return {std::move(code), 1, std::move(message), std::move(text), std::move(related)};
}

// -- The type checker --------------------------------------------------------------------

TEST(KernelRulesIII, TypeErrors) {
  const std::vector<std::string> codes{"type-error"};
  const std::string conform = "{} does not conform to {}";
  const std::vector<Row> rows{
      {"attribute x : ScalarValues::Integer = \"a\";", S, codes,
       {error("type-error", "ScalarValues::String does not conform to ScalarValues::Integer", "\"a\"")}},
      {"attribute x : ScalarValues::Integer = 1;", S, codes, {}},
      {"attribute x : ScalarValues::String = true;", S, codes,
       {error("type-error", "ScalarValues::Boolean does not conform to ScalarValues::String", "true")}},
      {"attribute def R :> ScalarValues::Real; attribute r : R = 1.5;", S, codes,
       {error("type-error", "ScalarValues::Rational does not conform to R", "1.5")}},
      {"attribute def R :> ScalarValues::Real; attribute r : R = new R();", S, codes, {}},
      // Two violated types: two reports; the second a general of the first:
      // one.
      // (A positive literal is a ScalarValues::Positive.)
      {"attribute def A; attribute def B; attribute x : A, B = 1;", S, codes,
       {error("type-error", "ScalarValues::Positive does not conform to A", "1"),
        error("type-error", "ScalarValues::Positive does not conform to B", "1")}},
      {"attribute def A; attribute def B :> A; attribute x : B, A = 1;", S, codes,
       {error("type-error", "ScalarValues::Positive does not conform to B", "1")}},
      {"attribute def A; attribute def B :> A; attribute x : A, B = 1;", S, codes,
       {error("type-error", "ScalarValues::Positive does not conform to A", "1"),
        error("type-error", "ScalarValues::Positive does not conform to B", "1")}},
      // Constructors of a specialization conform, of a general do not.
      {"attribute def A; attribute def B :> A; attribute x : B = new A();", S, codes,
       {error("type-error", "A does not conform to B", "new A()")}},
      {"attribute def A; attribute def B :> A; attribute x : A = new B();", S, codes, {}},
      // A tensor quantity is a real; a unit is a measurement reference.
      {"attribute x : ScalarValues::Real = 5 [SI::m];", S, codes, {}},
      {"attribute u : MeasurementReferences::MeasurementUnit = SI::m;", S, codes, {}},
      // A constraint is a boolean evaluation.
      {"constraint c { true } ref e : Performances::BooleanEvaluation = c;", S, codes, {}},
      // `self` is what the feature with the value is a feature of.
      {"part def P { part q : P = self; }", S, codes, {}},
      {"part def P; part def Q { part q : P = self; }", S, codes, {error("type-error", "Q does not conform to P", "self")}},
      // A feature reference stands for its feature.
      {"part def P; part def Q; part p : P; part q : Q = p;", S, codes,
       {error("type-error", "p does not conform to Q", "p")}},
      {"part def P; part p : P; part q : P = p;", S, codes, {}},
  };
  static_cast<void>(conform);
  check_rows(rows);
}

TEST(KernelRulesIII, EnumeratedValues) {
  // An enumerated value is checked against what its enumeration
  // specializes. Analysis does not yet type an enumerated value by its
  // enumeration: the typing is added here as it would add it.
  auto typed_by_enumeration = [](std::span<SysMLDocument* const> models) {
    auto& value = static_cast<Feature&>(first_of(models, Types::EnumerationUsage));
    value.heritage().emplace_relationship(Args{first_of(models, Types::EnumerationDefinition), Types::FeatureTyping});
  };
  const std::vector<std::string> codes{"type-error"};
  const std::vector<EditRow> rows{
      {"an integer", "enum def E :> ScalarValues::Integer { enum a = 1; }", S, typed_by_enumeration, codes, {}},
      {"a string", "enum def E :> ScalarValues::Integer { enum a = \"a\"; }", S, typed_by_enumeration, codes,
       {{"type-error", "ScalarValues::String does not conform to ScalarValues::Integer"}}},
  };
  check_edits(rows);
}

TEST(KernelRulesIII, MultiplicityBoundTypes) {
  const std::vector<std::string> codes{"multiplicity-range-bound-result-types", "multiplicity-range-bounds"};
  const std::vector<Row> rows{
      {"feature x : ScalarValues::Real; feature f [x];", K, codes,
       {error("multiplicity-range-bound-result-types", "Multiplicity upper bound must be an integer but is ScalarValues::Real",
              "x")}},
      {"feature x : ScalarValues::Real; feature f [x..2];", K, codes,
       {error("multiplicity-range-bound-result-types", "Multiplicity lower bound must be an integer but is ScalarValues::Real",
              "x")}},
      {"feature f [2];", K, codes, {}},
      {"feature f [0..*];", K, codes, {}},
      {"feature f [1..2];", K, codes, {}},
  };
  check_rows(rows);

  // With naturals, an integer bound is reported.
  SnippetOptions options;
  options.codes = codes;
  options.lint = conf::Lint{std::nullopt, conf::MultiplicityBoundType::Natural};
  EXPECT_EQ(validate_snippets({Snippet{"snippet.kerml", "feature x : ScalarValues::Integer; feature f [x];", K}}, options),
            std::vector<Finding>{error("multiplicity-range-bound-result-types",
                                       "Multiplicity upper bound must be a natural but is ScalarValues::Integer", "x")});
  EXPECT_EQ(validate_snippets({Snippet{"snippet.kerml", "feature f [0..2];", K}}, options), std::vector<Finding>{});
}

TEST(KernelRulesIII, NegativeBoundsByEdit) {
  // No evaluator yet: the bounds are set as analysis would cache them.
  auto cached = [](std::int64_t lower, std::optional<std::int64_t> upper) {
    return [lower, upper](std::span<SysMLDocument* const> models) {
      static_cast<MultiplicityRange&>(first_of(models, Types::MultiplicityRange)).set_cached_bounds(lower, upper);
    };
  };
  const std::vector<std::string> codes{"multiplicity-range-bounds"};
  const std::string text = "feature f [2];";
  const std::vector<EditRow> rows{
      {"a single negative value", text, K, cached(-42, -41), codes,
       {{"multiplicity-range-bounds", "Multiplicity range [-42] must be non-negative"}}},
      {"an upper bound below the lower", text, K, cached(1, -1), codes,
       {{"multiplicity-range-bounds", "Multiplicity range [1..-2] must be non-negative"}}},
      {"an empty range", text, K, cached(0, 0), codes,
       {{"multiplicity-range-bounds", "Multiplicity range [0..-1] must be non-negative"}}},
      {"a negative lower bound, unbounded", text, K, cached(-1, std::nullopt), codes,
       {{"multiplicity-range-bounds", "Multiplicity range [-1..*] must be non-negative"}}},
      {"zero to many", text, K, cached(0, std::nullopt), codes, {}},
      {"two", text, K, cached(2, 3), codes, {}},
      {"unevaluated", text, K, [](auto) {}, codes, {}},
  };
  check_edits(rows);
}

// -- Metadata --------------------------------------------------------------------------------

TEST(KernelRulesIII, MetadataAnnotatedElements) {
  const std::vector<std::string> codes{"metadata-feature-annotated-element"};
  const std::string def = "metadata def M { :>> annotatedElement : SysML::PartUsage; } ";
  const std::vector<Row> rows{
      {def + "action a { @M; }", S, codes,
       {error("metadata-feature-annotated-element", "Metadata feature cannot annotate ActionUsage", "@M;",
              {here(":>> annotatedElement : SysML::PartUsage;", "Tried annotated element here")})}},
      {def + "part p { @M; }", S, codes, {}},
      // A kind that specializes the allowed one.
      {def + "connection c { @M; }", S, codes, {}},
      // No restriction: anything goes.
      {"metadata def N; action a { @N; }", S, codes, {}},
  };
  check_rows(rows);
}

TEST(KernelRulesIII, MetadataBodies) {
  const std::vector<std::string> codes{"metadata-feature-body"};
  const std::vector<Row> rows{
      {"metadata def M { attribute x; } part def Other { attribute z; } part p { @M { :>> Other::z = 1; } }", S, codes,
       {error("metadata-feature-body", "Metadata body feature must redefine an inherited feature", "Other::z")}},
      {"metadata def M { attribute x; } part p { @M { :>> x = 1; } }", S, codes, {}},
  };
  check_rows(rows);

  // Names the text cannot give a body feature, as a program may: two
  // warnings (findings come in text order).
  auto named = [](std::span<SysMLDocument* const> models) {
    auto& metadata = static_cast<Type&>(first_of(models, Types::MetadataUsage));
    std::vector<Feature*> body;
    for_each(metadata.owned_features_mut(), [&](FeatureMembership&, Feature& feature) { body.push_back(&feature); });
    ASSERT_EQ(body.size(), 2U);
    body[0]->set_declared_name(StringID("n"));
    body[1]->set_declared_short_name(StringID("s"));
  };
  const std::vector<EditRow> edits{
      {"named body features", "metadata def M { attribute x; attribute y; } part p { @M { :>> x = 1; :>> y = 2; } }", S,
       named, codes,
       {{"metadata-feature-body", "Metadata body feature must not have a declared name"},
        {"metadata-feature-body", "Metadata body feature must not have a declared short name"}}},
  };
  check_edits(edits);
  SnippetOptions options;
  options.codes = codes;
  options.edit = named;
  const std::vector<Finding> found = validate_snippets(
      {Snippet{"named.sysml", "metadata def M { attribute x; attribute y; } part p { @M { :>> x = 1; :>> y = 2; } }", S}},
      options);
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].severity, 2);
  EXPECT_EQ(found[1].severity, 2);
}

TEST(KernelRulesIII, MetadataMetaclasses) {
  const std::vector<std::string> codes{"metadata-feature-metaclass", "metadata-feature-metaclass-not-abstract"};
  const std::vector<Row> rows{
      {"abstract metaclass M; class C { metadata M; }", K, codes,
       {error("metadata-feature-metaclass-not-abstract", "Metadata feature cannot be typed by an abstract metaclass",
              "metadata M;", {here("M", "Abstract type declared here", K)})}},
      {"metaclass M; class C { metadata M; }", K, codes, {}},
  };
  check_rows(rows);

  // A second metaclass, as a program may add it.
  auto typed_by_both = [](std::span<SysMLDocument* const> models) {
    Element* second = nullptr;
    for (Element& element : models[0]->pool_range(Types::Metaclass)) second = &element;
    static_cast<Feature&>(first_of(models, Types::MetadataFeature))
        .heritage()
        .emplace_relationship(Args{*second, Types::FeatureTyping});
  };
  const std::vector<EditRow> edits{
      {"two unrelated metaclasses", "metaclass M1; metaclass M2; class C { metadata M1; }", K, typed_by_both, codes,
       {{"metadata-feature-metaclass", "Metadata feature must be typed by exactly one metaclass"}}},
      {"a metaclass and its specialization", "metaclass M1; metaclass M2 :> M1; class C { metadata M1; }", K,
       typed_by_both, codes, {}},
  };
  check_edits(edits);
}

// -- Element filters and annotations ---------------------------------------------------------

TEST(KernelRulesIII, ElementFilters) {
  const std::vector<std::string> codes{"element-filter-membership-condition-is-boolean",
                                       "element-filter-membership-condition-is-model-level-evaluable"};
  const std::vector<Row> rows{
      {"package P { filter 1; }", S, codes,
       {error("element-filter-membership-condition-is-boolean", "Element filter condition must be boolean evaluable", "1")}},
      {"package P { filter true; }", S, codes, {}},
      {"calc def C { return : ScalarValues::Boolean; } package P { filter C(); }", S, codes,
       {error("element-filter-membership-condition-is-model-level-evaluable",
              "Element filter condition must be model-level evaluable", "C()")}},
  };
  check_rows(rows);
}

TEST(KernelRulesIII, AnnotationsWithoutAnnotatingElement) {
  const std::vector<std::string> codes{"annotation-annotating-element"};
  const std::vector<EditRow> rows{
      {"as written", "part x; comment about x /* c */", S, [](auto) {}, codes, {}},
      {"an annotation with nothing to annotate with", "package Q;", S,
       [](auto models) {
         static_cast<Namespace&>(first_of(models, Types::Package))
             .children()
             .emplace_element(Types::Annotation, Types::OwningMembership);
       },
       codes, {{"annotation-annotating-element", "Annotation must either own or be owned by its annotating element"}}},
  };
  check_edits(rows);
}

// -- Cross subsettings and features ----------------------------------------------------------

TEST(KernelRulesIII, CrossSubsettings) {
  const std::vector<std::string> codes{"cross-subsetting-crossed-feature", "cross-subsetting-crossing-feature"};
  const std::vector<Row> rows{
      {"assoc A { end feature b; end feature c crosses b; }", K, codes,
       {error("cross-subsetting-crossed-feature", "Cross subsetting must chain exactly 2 features", "b")}},
      {"classifier B { feature x; } assoc A { end feature b : B; end feature c crosses b.x; }", K, codes, {}},
      {"feature b { feature x; } feature c crosses b.x;", K, codes,
       {error("cross-subsetting-crossing-feature", "Cross subsetting must be owned by one of two or more end features",
              "b.x")}},
  };
  check_rows(rows);
}

TEST(KernelRulesIII, CrossFeatures) {
  const std::vector<std::string> codes{"feature-cross-feature-specialization", "feature-cross-feature-type",
                                       "feature-crossing-specialization", "feature-end-multiplicity",
                                       "feature-owned-cross-subsetting"};
  const std::vector<Row> rows{
      {"classifier A; classifier B { feature c : A; } assoc R { end feature b : B; end feature c : B crosses b.c; }", K,
       codes, {error("feature-cross-feature-type", "Cross feature must have same types as its feature", "b.c")}},
      {"classifier A; classifier B { feature c : A; } assoc R { end feature b : B; end feature c : A crosses b.c; }", K,
       codes, {}},
  };
  check_rows(rows);

  const std::string ends = "classifier A; classifier B { feature c : A; } "
                           "assoc R { end feature b : B; end feature c : A crosses b.c; }";
  auto end_named_c = [](std::span<SysMLDocument* const> models) -> Feature& {
    Feature* found = nullptr;
    for (Element& element : models[0]->pool_range(Types::Feature)) {
      auto& feature = static_cast<Feature&>(element);
      if (feature.is_end() && feature.declared_name() == std::optional<StringID>(StringID("c"))) found = &feature;
    }
    EXPECT_NE(found, nullptr);
    return *found;
  };
  const std::vector<EditRow> edits{
      {"an end of [0..1]", ends, K,
       [&](std::span<SysMLDocument* const> models) {
         Feature& end = end_named_c(models);
         auto& range = static_cast<MultiplicityRange&>(
             *end.declared_multiplicity_member().set_member_element(Types::MultiplicityRange).element);
         range.set_cached_bounds(0, 2);
       },
       codes, {{"feature-end-multiplicity", "End feature must have a multiplicity of [1..1], not [0..1]"}}},
      {"an end of [1]", ends, K,
       [&](std::span<SysMLDocument* const> models) {
         Feature& end = end_named_c(models);
         auto& range = static_cast<MultiplicityRange&>(
             *end.declared_multiplicity_member().set_member_element(Types::MultiplicityRange).element);
         range.set_cached_bounds(1, 2);
       },
       codes, {}},
      {"two cross subsettings", ends, K,
       [&](std::span<SysMLDocument* const> models) {
         Feature& end = end_named_c(models);
         end.heritage().emplace_relationship(Args{first_of(models, Types::Classifier), Types::CrossSubsetting});
       },
       codes, {{"feature-owned-cross-subsetting", "At most one cross subsetting is allowed"}}},
      {"an owned cross feature beside the crossed one", ends, K,
       [&](std::span<SysMLDocument* const> models) {
         Feature& end = end_named_c(models);
         static_cast<Namespace&>(end).children().emplace_element(Types::Feature, Types::OwningMembership);
       },
       codes, {{"feature-crossing-specialization", "Must cross the owned cross feature"}}},
  };
  check_edits(edits);
}

// -- Feature modifiers -----------------------------------------------------------------------

TEST(KernelRulesIII, FeatureModifiers) {
  const std::vector<std::string> codes{"feature-constant-is-variable", "feature-end-no-direction",
                                       "feature-end-not-derived-abstract-composite-or-portion", "feature-is-variable",
                                       "feature-portion-not-variable"};
  const std::vector<Row> rows{
      {"constant attribute x;", S, codes,
       {error("feature-constant-is-variable", "A `constant` feature must also be `variable`", "constant")}},
      {"class C { const feature x; }", K, codes, {}},
      {"datatype D { var feature v; }", K, codes,
       {error("feature-is-variable", "A `variable` feature must be owned by an occurrence", "var")}},
      {"class C { var feature v; }", K, codes, {}},
      {"class C { portion var feature p; }", K, codes,
       {error("feature-portion-not-variable", "A feature with `portion` cannot be `variable`", "p",
              {here("var", "`variable` here", K), here("portion", "`portion` here", K)})}},
      {"assoc A { in end feature a; end feature b; }", K, codes,
       {error("feature-end-no-direction", "An `end` feature must not have a `direction`", "end")}},
      {"assoc A { end derived composite feature a; end feature b; }", K, codes,
       {error("feature-end-not-derived-abstract-composite-or-portion",
              "An `end` feature cannot be `derived`, `abstract`, `composite`, or `portion`", "a",
              {here("derived", "`derived` here", K), here("composite", "`composite` here", K)})}},
      {"assoc A { end feature a; end feature b; }", K, codes, {}},
  };
  check_rows(rows);
}

// -- The library -----------------------------------------------------------------------------

TEST(KernelRulesIII, LibraryPackages) {
  const std::string text = "standard library package P;";
  const std::vector<std::string> codes{"standard-library-package"};
  EXPECT_EQ(validate_snippet(text, S, codes),
            std::vector<Finding>{error("standard-library-package",
                                       "User library packages should not be marked as `standard`", "standard")});
  EXPECT_EQ(validate_snippet("library package P;", S, codes), std::vector<Finding>{});
  SnippetOptions options;
  options.codes = codes;
  options.lint = conf::Lint{conf::DiagnosticSeverity::Warning, std::nullopt};
  const std::vector<Finding> warned = validate_snippets({Snippet{"snippet.sysml", text, S}}, options);
  ASSERT_EQ(warned.size(), 1U);
  EXPECT_EQ(warned[0].severity, 2);
  options.lint = conf::Lint{conf::DiagnosticSeverity::Off, std::nullopt};
  EXPECT_EQ(validate_snippets({Snippet{"snippet.sysml", text, S}}, options), std::vector<Finding>{});
}

TEST(KernelRulesIII, ConjugationCycles) {
  const std::vector<std::string> codes{"type-specialization", "feature-specialization"};
  const std::string type_message =
      "A Type must directly or indirectly specialize standard `Base::Anything`. This is likely due to a conjugation cycle";
  const std::string feature_message =
      "A Feature must directly or indirectly specialize standard `Base::things`. This is likely due to a conjugation cycle";
  const std::vector<Row> rows{
      {"class A conjugates B; class B conjugates A;", K, codes,
       {error("type-specialization", type_message, "class A conjugates B;"),
        error("type-specialization", type_message, "class B conjugates A;")}},
      {"feature a ~ b; feature b ~ a;", K, codes,
       {error("feature-specialization", feature_message, "feature a ~ b;"),
        error("feature-specialization", feature_message, "feature b ~ a;")}},
      {"class A; class B conjugates A;", K, codes, {}},
      {"feature a; feature b ~ a;", K, codes, {}},
  };
  check_rows(rows);
}

// -- Models built by hand ------------------------------------------------------------------

template <typename Node, typename Rule>
std::vector<Diagnostic> run_on(RuleBench& bench) {
  return bench.run(StaticModelValidationRuleFn<NodeRef<const Node>, void, Rule>(Rule::info(), {}));
}
std::vector<Diagnostic> run_cross(RuleBench& bench) { return run_on<Feature, CrossFeatureSemantics>(bench); }
std::vector<Diagnostic> run_body(RuleBench& bench) { return run_on<Type, MetadataFeatureBody>(bench); }
std::vector<Diagnostic> run_type_root(RuleBench& bench) { return run_on<Type, TypeSpecialization>(bench); }
std::vector<Diagnostic> run_type_check(RuleBench& bench) { return run_on<Element, TypeChecker>(bench); }

/// A feature that chains `first.second`, as a crossed feature is.
Feature& chain(RuleBench& bench, Feature& first, Feature& second) {
  Feature& chained = bench.make<Feature>();
  chained.type_relationships().emplace_relationship(Args{first, Types::FeatureChaining});
  chained.type_relationships().emplace_relationship(Args{second, Types::FeatureChaining});
  return chained;
}

TEST(KernelRulesIII, CrossFeaturesOfHandBuiltModelsNeverEndTheProcess) {
  {
    // Cached bounds without a bounds expression: reported on the range.
    RuleBench bench;
    Feature& end = bench.make<Feature>();
    end.set_is_end(true);
    auto& range = bench.make<MultiplicityRange>();
    end.declared_multiplicity_member().set_member_element(range);
    range.set_cached_bounds(0, 2);
    const std::vector<Diagnostic> found = run_cross(bench);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].message, "End feature must have a multiplicity of [1..1], not [0..1]");
  }
  {
    // A redefinition of a class and a cross subsetting of a class: passed
    // over.
    RuleBench bench;
    Feature& feature = bench.make<Feature>();
    Class& other = bench.make<Class>();
    Feature& a = bench.make<Feature>();
    Feature& b = bench.make<Feature>();
    feature.heritage().emplace_relationship(Args{chain(bench, a, b), Types::CrossSubsetting});
    feature.heritage().emplace_relationship(Args{other, Types::Redefinition});
    EXPECT_TRUE(run_cross(bench).empty());

    Feature& crossing_a_class = bench.make<Feature>();
    crossing_a_class.heritage().emplace_relationship(Args{other, Types::CrossSubsetting});
    EXPECT_TRUE(run_cross(bench).empty());
  }
  {
    // A metadata body feature that redefines a class: the redefinition
    // counts, its end is not asked.
    RuleBench bench;
    auto& metadata = bench.make<MetadataFeature>();
    auto& body = static_cast<Feature&>(
        *static_cast<Namespace&>(metadata).children().emplace_element(Types::Feature, Types::FeatureMembership).element);
    body.heritage().emplace_relationship(Args{bench.make<Class>(), Types::Redefinition});
    EXPECT_TRUE(run_body(bench).empty());
  }
}

TEST(KernelRulesIII, ConjugationCyclesAndDeepValuesCostNoStack) {
  {
    // 1,000 types conjugating round a cycle: each reported, none followed
    // forever.
    RuleBench bench;
    constexpr std::size_t length = 1'000;
    std::vector<Class*> types;
    for (std::size_t i = 0; i < length; ++i) types.push_back(&bench.make<Class>());
    for (std::size_t i = 0; i < length; ++i) {
      types[i]->heritage().emplace_relationship(Args{*types[(i + 1) % length], Types::Conjugation});
    }
    EXPECT_EQ(run_type_root(bench).size(), length);
  }
  {
    // A value nested 20,000 expressions deep (each the argument of the
    // next) that is `self`: its context lies 20,000 levels up, and the walk
    // there is a loop.
    RuleBench bench;
    bench.document->change_document_tier(DocumentTier::StandardLibrary);
    auto& root = bench.make<Namespace>();
    auto own = [](Element& owner, Element& member, Types relationship) {
      static_cast<Namespace&>(owner).children().emplace_relationship(Args{member, relationship});
    };
    auto& base = bench.make<Package>();
    base.set_declared_name(StringID("Base"));
    own(root, base, Types::OwningMembership);
    auto& anything = bench.make<Class>();
    anything.set_declared_name(StringID("Anything"));
    own(base, anything, Types::OwningMembership);
    auto& self = bench.make<Feature>();
    self.set_declared_name(StringID("self"));
    own(anything, self, Types::FeatureMembership);

    auto& context = bench.make<Class>();
    auto& expected = bench.make<DataType>();
    Feature& feature = bench.make<Feature>();
    own(context, feature, Types::FeatureMembership);
    auto& innermost = bench.make<LiteralInteger>();
    innermost.set_result_typing(self);
    Element* inner = &innermost;
    Feature* innermost_parameter = nullptr;
    for (int i = 0; i < 20'000; ++i) {
      auto& call = bench.make<InvocationExpression>();
      auto& parameter = static_cast<Feature&>(
          *static_cast<Namespace&>(call).children().emplace_element(Types::Feature, Types::ParameterMembership).element);
      parameter.feature_value_member().set_member_element(static_cast<Expression&>(*inner));
      if (innermost_parameter == nullptr) innermost_parameter = &parameter;
      inner = &call;
    }
    feature.feature_value_member().set_member_element(static_cast<Expression&>(*inner));
    innermost_parameter->heritage().emplace_relationship(Args{expected, Types::FeatureTyping});
    const std::vector<Diagnostic> found = run_type_check(bench);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_TRUE(found[0].message.ends_with("does not conform to (orphan DataType)")) << found[0].message;
    EXPECT_FALSE(found[0].message.starts_with("Base::Anything::self")) << found[0].message;
  }
}

TEST(KernelRulesIII, TheTwoRulesWithOptionsHoldThem) {
  const conf::Lint lint{conf::DiagnosticSeverity::Hint, conf::MultiplicityBoundType::Natural};
  for (const auto& [lint_given, natural, severity] :
       std::vector<std::tuple<const conf::Lint*, int, int>>{{nullptr, 0, 1}, {&lint, 1, 4}}) {
    const auto registry = make_kerml_registry_st(lint_given);
    const auto bounds = registry->find(StringID("multiplicity-range-bound-result-types"));
    ASSERT_NE(bounds, nullptr);
    const auto* bound_rule = static_cast<const MultiplicityRangeBoundResultTypes*>(
        bounds->do_query_interface(typeid(MultiplicityRangeBoundResultTypes)));
    ASSERT_NE(bound_rule, nullptr);
    EXPECT_EQ(bound_rule->natural, natural);
    const auto library = registry->find(StringID("standard-library-package"));
    ASSERT_NE(library, nullptr);
    const auto* library_rule =
        static_cast<const StandardLibraryPackage*>(library->do_query_interface(typeid(StandardLibraryPackage)));
    ASSERT_NE(library_rule, nullptr);
    EXPECT_EQ(library_rule->severity, severity);
  }
}

// -- Acceptance ------------------------------------------------------------------------------

const std::vector<std::string> group_codes{
    "type-error", "multiplicity-range-bound-result-types", "multiplicity-range-bounds",
    "metadata-feature-annotated-element", "metadata-feature-body", "metadata-feature-metaclass",
    "metadata-feature-metaclass-not-abstract", "element-filter-membership-condition-is-boolean",
    "element-filter-membership-condition-is-model-level-evaluable", "annotation-annotating-element",
    "cross-subsetting-crossed-feature", "cross-subsetting-crossing-feature", "feature-cross-feature-specialization",
    "feature-cross-feature-type", "feature-crossing-specialization", "feature-end-multiplicity",
    "feature-owned-cross-subsetting", "feature-constant-is-variable", "feature-end-no-direction",
    "feature-end-not-derived-abstract-composite-or-portion", "feature-is-variable", "feature-portion-not-variable",
    "standard-library-package", "type-specialization", "feature-specialization"};

TEST(KernelRulesIII, TheLibraryFindingsAreTheReviewedOnes) {
  // Only the type checker speaks. The true finding of the library:
  // `LevelEnum :> Level :> Real` in RiskMetadata, whose values are rational
  // literals, Reals but no Levels (an enumerated value is typed by its
  // enumeration, which the checker replaces by its general). The rest
  // follows from the library's text under the result typings analysis
  // gives: an invocation is typed by the function's result parameter
  // (`size` returns a Natural where a Positive is declared), a sequence by
  // its first element, a quantity by TensorQuantityValue. `portionOfLife :
  // Life default self` in Occurrence is judged with `self` an Occurrence.
  SnippetOptions options;
  options.codes = group_codes;
  expect_golden(findings_text(validate_library(options)), "library-kerml-3.txt");
}

TEST(KernelRulesIII, TheCorpusFindingsAreTheReviewedOnes) {
  expect_corpus_golden(group_codes, "corpus-kerml-3.txt");
}

}  // namespace
}  // namespace vorlan::sysml::testing
