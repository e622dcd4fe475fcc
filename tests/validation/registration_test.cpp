// Registration: the lint reaching the two configurable rules (with stand-in
// rules in their place), the KerML-only rows, the tables' order row by row,
// every code's text, the factories and the pipeline's set-up.
#include <gtest/gtest.h>

#include <array>
#include <shared_mutex>
#include <string>
#include <vector>

#include "validation/registration.hpp"
#include "validation_support.hpp"

namespace vorlan::sysml::testing {
namespace {

/// Stands in for the library-package rule: reports at the root with the
/// configured severity.
struct LibraryStandIn {
  explicit LibraryStandIn(const RuleOptions& options) : severity(options.standard_library_package) {}
  static ValidationRuleInfo info() { return {.code = StringID("stand-in-library")}; }
  void operator()(NodeRef<const Namespace> ns, ModelValidationContext context) const {
    if (ns.get() != context.document().root_if_any()) return;
    context.report(DiagnosticArgs{.segment = NodeSegment{ns.get()}, .severity = severity}, "library");
  }
  DiagnosticSeverity severity;
};

/// Stands in for the multiplicity-bound rule: keeps the bound type.
struct BoundStandIn {
  explicit BoundStandIn(const RuleOptions& options) : bound(options.multiplicity_bound) {}
  static ValidationRuleInfo info() { return {.code = StringID("stand-in-bound")}; }
  void operator()(NodeRef<const Namespace>, ModelValidationContext) const {}
  conf::MultiplicityBoundType bound;
};

struct Plain {
  static ValidationRuleInfo info() { return {.code = StringID("stand-in-plain")}; }
  void operator()(NodeRef<const Namespace>, ModelValidationContext) const {}
};

struct KermlOnly {
  static ValidationRuleInfo info() { return {.code = StringID("stand-in-kerml-only")}; }
  void operator()(NodeRef<const Namespace>, ModelValidationContext) const {}
};

template <typename Rule>
using Over = StaticModelValidationRuleFn<NodeRef<const Namespace>, void, Rule>;

constexpr std::array stand_in_rows{
    RuleRow{"Plain", "stand-in-plain", RuleCondition::Always, &add_rule_row<Over<Plain>>},
    RuleRow{"KermlOnly", "stand-in-kerml-only", RuleCondition::KermlOnly, &add_rule_row<Over<KermlOnly>>},
    RuleRow{"BoundStandIn", "stand-in-bound", RuleCondition::Always, &add_rule_row<Over<BoundStandIn>>},
    RuleRow{"LibraryStandIn", "stand-in-library", RuleCondition::UnlessLibraryPackageOff,
            &add_rule_row<Over<LibraryStandIn>>},
};

TEST(RuleRegistration, TheLintReachesTheConfigurableRules) {
  using conf::DiagnosticSeverity;
  using conf::MultiplicityBoundType;
  struct Row {
    std::string name;
    std::optional<conf::Lint> lint;
    bool sysml_follows;
    std::vector<std::string> codes;
    int severity;  // of the library rule's report; 0: not registered
    MultiplicityBoundType bound;
  };
  const std::vector<Row> rows{
      {"no lint", std::nullopt, false,
       {"stand-in-plain", "stand-in-kerml-only", "stand-in-bound", "stand-in-library"}, 1,
       MultiplicityBoundType::Integer},
      {"an empty lint", conf::Lint{}, false,
       {"stand-in-plain", "stand-in-kerml-only", "stand-in-bound", "stand-in-library"}, 1,
       MultiplicityBoundType::Integer},
      {"SysML follows", std::nullopt, true, {"stand-in-plain", "stand-in-bound", "stand-in-library"}, 1,
       MultiplicityBoundType::Integer},
      {"library off", conf::Lint{DiagnosticSeverity::Off, std::nullopt}, false,
       {"stand-in-plain", "stand-in-kerml-only", "stand-in-bound"}, 0, MultiplicityBoundType::Integer},
      {"library warning", conf::Lint{DiagnosticSeverity::Warning, std::nullopt}, false,
       {"stand-in-plain", "stand-in-kerml-only", "stand-in-bound", "stand-in-library"}, 2,
       MultiplicityBoundType::Integer},
      {"library information", conf::Lint{DiagnosticSeverity::Information, std::nullopt}, false,
       {"stand-in-plain", "stand-in-kerml-only", "stand-in-bound", "stand-in-library"}, 3,
       MultiplicityBoundType::Integer},
      {"library hint, natural bounds", conf::Lint{DiagnosticSeverity::Hint, MultiplicityBoundType::Natural}, false,
       {"stand-in-plain", "stand-in-kerml-only", "stand-in-bound", "stand-in-library"}, 4,
       MultiplicityBoundType::Natural},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ValidationRegistry registry(typeid(SysMLTraits));
    register_rules(registry, stand_in_rows, rule_options(row.lint ? &*row.lint : nullptr), row.sysml_follows);
    std::vector<std::string> codes;
    for (const auto& rule : registry.rules()) codes.emplace_back(rule->code().view());
    EXPECT_EQ(codes, row.codes);

    const auto bound = registry.find(StringID("stand-in-bound"));
    ASSERT_NE(bound, nullptr);
    const auto* bound_rule = static_cast<const BoundStandIn*>(bound->do_query_interface(typeid(BoundStandIn)));
    ASSERT_NE(bound_rule, nullptr);
    EXPECT_EQ(bound_rule->bound, row.bound);

    const auto library = registry.find(StringID("stand-in-library"));
    if (row.severity == 0) {
      EXPECT_EQ(library, nullptr);
      continue;
    }
    ASSERT_NE(library, nullptr);
    RuleBench bench;
    const std::vector<Diagnostic> diagnostics = bench.run(*library);
    ASSERT_EQ(diagnostics.size(), 1U);
    EXPECT_EQ(static_cast<int>(diagnostics[0].severity), row.severity);
  }
}

TEST(RuleRegistration, TheTablesInOrder) {
  struct Expected {
    std::string_view rule_class;
    std::string_view code;
    RuleCondition condition;
  };
  // Row by row, the KerML order.
  const std::vector<Expected> kerml{
      {"ElementIsImpliedIncluded", "element-is-implied-included", RuleCondition::Always},
      {"ImportExplicitVisibility", "import-explicit-visibility", RuleCondition::Always},
      {"ImportTopLevelVisibility", "import-top-level-visibility", RuleCondition::Always},
      {"GlobalNamespaceDistinguishability", "global-namespace-distinguishability", RuleCondition::Always},
      {"NamespaceDistinguishability", "namespace-distinguishability", RuleCondition::Always},
      {"SpecializationSpecificNotConjugated", "specialization-specific-not-conjugated", RuleCondition::Always},
      {"TypeAtMostOneConjugator", "type-at-most-one-conjugator", RuleCondition::Always},
      {"TypeDifferencingTypesNotSelf", "type-differencing-types-not-self", RuleCondition::KermlOnly},
      {"TypeIntersectingTypesNotSelf", "type-intersecting-types-not-self", RuleCondition::KermlOnly},
      {"TypeOwnedDifferencingNotOne", "type-owned-differencing-not-one", RuleCondition::KermlOnly},
      {"TypeOwnedIntersectingNotOne", "type-owned-intersecting-not-one", RuleCondition::KermlOnly},
      {"TypeOwnedMultiplicity", "type-owned-multiplicity", RuleCondition::KermlOnly},
      {"TypeOwnedUnioningNotOne", "type-owned-unioning-not-one", RuleCondition::KermlOnly},
      {"TypeUnioningTypesNotSelf", "type-unioning-types-not-self", RuleCondition::KermlOnly},
      {"ClassifierMultiplicityDomain", "classifier-multiplicity-domain", RuleCondition::Always},
      {"FeatureChainingFeatureConformance", "feature-chaining-feature-conformance", RuleCondition::Always},
      {"FeatureChainingFeatureNotOne", "feature-chaining-feature-not-one", RuleCondition::Always},
      {"FeatureChainingFeaturesNotSelf", "feature-chaining-features-not-self", RuleCondition::Always},
      {"FeatureMultiplicityDomain", "feature-multiplicity-domain", RuleCondition::Always},
      {"FeatureOwnedReferenceSubsetting", "feature-owned-reference-subsetting", RuleCondition::Always},
      {"RedefinitionConformance", "redefinition-direction-conformance", RuleCondition::Always},
      {"RedefinitionFeaturingTypes", "redefinition-featuring-types", RuleCondition::Always},
      {"SubsettingFeaturingTypes", "subsetting-featuring-types", RuleCondition::Always},
      {"SubsettingConformance", "subsetting-uniqueness-conformance", RuleCondition::Always},
      {"DataTypeSpecialization", "data-type-specialization", RuleCondition::Always},
      {"ClassSpecialization", "class-specialization", RuleCondition::Always},
      {"StructureSpecialization", "structure-specialization", RuleCondition::Always},
      {"AssociationBinarySpecialization", "association-binary-specialization", RuleCondition::Always},
      {"AssociationEndTypes", "association-end-types", RuleCondition::Always},
      {"AssociationRelatedTypes", "association-related-types", RuleCondition::Always},
      {"BindingConnectorIsBinary", "binding-connector-is-binary", RuleCondition::Always},
      {"ConnectorBinarySpecialization", "connector-binary-specialization", RuleCondition::Always},
      {"ConnectorRelatedFeatures", "connector-related-features", RuleCondition::Always},
      {"BehaviorSpecialization", "behavior-specialization", RuleCondition::Always},
      {"ParameterMembershipOwningType", "parameter-membership-owning-type", RuleCondition::Always},
      {"ExpressionResultExpressionMembership", "expression-result-expression-membership", RuleCondition::Always},
      {"ExpressionReturnParameterMembership", "expression-return-parameter-membership", RuleCondition::Always},
      {"FunctionResultExpressionMembership", "function-result-expression-membership", RuleCondition::Always},
      {"FunctionReturnParameterMembership", "function-return-parameter-membership", RuleCondition::Always},
      {"ResultExpressionMembershipOwningType", "result-expression-membership-owning-type", RuleCondition::Always},
      {"ReturnParameterMembershipOwningType", "return-parameter-membership-owning-type", RuleCondition::Always},
      {"FeatureChainExpressionConformance", "feature-chain-expression-conformance", RuleCondition::Always},
      {"FeatureReferenceExpressionReferentIsFeature", "feature-reference-expression-referent-is-feature", RuleCondition::Always},
      {"InvocationExpressionParameterRedefinition", "invocation-expression-parameter-redefinition", RuleCondition::Always},
      {"FlowPayloadFeature", "flow-payload-feature", RuleCondition::Always},
      {"FlowEndNestedFeature", "flow-end-nested-feature", RuleCondition::Always},
      {"FlowEndOwningType", "flow-end-owning-type", RuleCondition::Always},
      {"FeatureValueOverriding", "feature-value-overriding", RuleCondition::Always},
      {"MultiplicityRangeBoundResultTypes", "multiplicity-range-bound-result-types", RuleCondition::Always},
      {"MetadataFeatureAnnotatedElement", "metadata-feature-annotated-element", RuleCondition::Always},
      {"MetadataFeatureBody", "metadata-feature-body", RuleCondition::Always},
      {"MetadataFeatureMetaclass", "metadata-feature-metaclass", RuleCondition::Always},
      {"ElementFilterMembershipConditionIsBoolean", "element-filter-membership-condition-is-boolean", RuleCondition::Always},
      {"ElementFilterMembershipConditionIsModelLevelEvaluable", "element-filter-membership-condition-is-model-level-evaluable", RuleCondition::Always},
      {"AnnotationAnnotatingElement", "annotation-annotating-element", RuleCondition::Always},
      {"CrossSubsettingChain", "cross-subsetting-crossed-feature", RuleCondition::Always},
      {"CrossFeatureSemantics", "feature-cross-feature-specialization", RuleCondition::Always},
      {"TypeChecker", "type-error", RuleCondition::Always},
      {"FeatureConformance", "feature-constant-is-variable", RuleCondition::Always},
      {"InstantiationExpressionInstantiatedType", "instantiation-expression-instantiated-type", RuleCondition::Always},
      {"ConstructorExpressionParameterRedefinition", "constructor-expression-result-feature-redefinition", RuleCondition::Always},
      {"StandardLibraryPackage", "standard-library-package", RuleCondition::UnlessLibraryPackageOff},
      {"TypeSpecialization", "type-specialization", RuleCondition::Always},
      {"FeatureSpecialization", "feature-specialization", RuleCondition::Always},
  };
  const std::span<const RuleRow> rows = kerml_rule_rows();
  ASSERT_EQ(rows.size(), kerml.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].rule_class, kerml[i].rule_class);
    EXPECT_EQ(rows[i].code, kerml[i].code);
    EXPECT_EQ(rows[i].condition, kerml[i].condition);
  }

  // Each row registers the rule of its code, in row order.
  const auto registry = make_kerml_registry_st(nullptr);
  ASSERT_EQ(registry->size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(registry->rules()[i]->code().view(), rows[i].code);
}

TEST(RuleRegistration, EveryCodeHasItsText) {
  const auto registry = make_sysml_registry_st(nullptr);
  ASSERT_GT(registry->codes().size(), 0U);
  for (const auto& [code, rule] : registry->codes()) {
    SCOPED_TRACE(code.view());
    const ValidationCodeRecord record = rule->find_code(code);
    EXPECT_EQ(record.code, code);
    EXPECT_TRUE(record.documentation.starts_with("This checks that")) << record.documentation;
    ASSERT_TRUE(record.link.has_value());
    EXPECT_EQ(record.link->view(), rule_documentation_link(code).view());
    EXPECT_EQ(rule->info().source, std::optional<StringID>(StringID("vorlan")));
    EXPECT_EQ(rule->scope(), 1);
    EXPECT_EQ(rule->timing(), 0);
  }
}

TEST(RuleRegistration, FactoriesAndThePipelineSetUp) {
  // Default options validate nothing.
  PipelineOptions options;
  EXPECT_EQ(options.kerml_registry->size(), 0U);
  EXPECT_EQ(options.sysml_registry->size(), 0U);

  // The lint turns the library-package rule off.
  const std::size_t kerml_count = kerml_rule_rows().size();
  std::size_t kerml_on = 0;
  std::size_t sysml_count = sysml_rule_rows().size();
  for (const RuleRow& row : kerml_rule_rows()) {
    const bool on = row.condition != RuleCondition::UnlessLibraryPackageOff;
    kerml_on += on ? 1 : 0;
    sysml_count += on && row.condition != RuleCondition::KermlOnly ? 1 : 0;
  }
  const conf::Lint lint{conf::DiagnosticSeverity::Off, conf::MultiplicityBoundType::Natural};
  add_validation_rules(options, &lint);
  EXPECT_EQ(options.kerml_registry->size(), kerml_on);
  EXPECT_EQ(options.sysml_registry->size(), sysml_count);
  EXPECT_EQ(options.kerml_registry->model_type(), typeid(SysMLTraits));

  // Builds share theirs between threads; listings keep theirs to one.
  EXPECT_EQ(options.kerml_registry->mutex().mutex_type(), typeid(std::shared_mutex));
  EXPECT_EQ(options.sysml_registry->mutex().mutex_type(), typeid(std::shared_mutex));
  EXPECT_EQ(make_kerml_registry_st(nullptr)->mutex().mutex_type(), typeid(noop_mutex));
  EXPECT_EQ(make_sysml_registry_st(nullptr)->mutex().mutex_type(), typeid(noop_mutex));
  EXPECT_EQ(make_sysml_registry_mt(nullptr)->mutex().mutex_type(), typeid(std::shared_mutex));
  EXPECT_EQ(make_kerml_registry_mt(nullptr)->size(), kerml_count);
}

}  // namespace
}  // namespace vorlan::sysml::testing
