// Rule objects and registries with dummy rules: codes under the first rule
// that claims them, one link per code, the code lookup, timings, the kinds a
// rule walks, the one stop test after the fifth element, and the contract
// failures of a rule run over foreign input.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "validation/helpers.hpp"
#include "validation/registration.hpp"
#include "validation/rule_object.hpp"
#include "validation_support.hpp"

namespace vorlan::sysml::testing {
namespace {

/// Every element a run checks, in order (rules run on the test's thread).
std::vector<const Element*>& visited() {
  static std::vector<const Element*> elements;
  return elements;
}

struct VisitAll {
  static ValidationRuleInfo info() {
    static const StringID code("visit-all");
    return {.code = code, .source = rule_source()};
  }
  void operator()(NodeRef<const Element> element, ModelValidationContext /*context*/) const {
    visited().push_back(element.get());
  }
};

struct VisitFeatures {
  static ValidationRuleInfo info() {
    static const StringID code("visit-features");
    return {.code = code};
  }
  void operator()(NodeRef<const Feature> element, ModelValidationContext /*context*/) const {
    visited().push_back(element.get());
  }
};

/// A rule with further codes; one of them with a fixed link.
struct Coded {
  static ValidationRuleInfo info() {
    static const std::array further{
        ValidationRuleCode{StringID("coded-second"), std::nullopt, "second text"},
        ValidationRuleCode{StringID("coded-third"), StringID("https://example.org/third"), "third text"},
        ValidationRuleCode{StringID("coded-fourth"), StringID(), "fourth text"},
    };
    static const StringID code("coded");
    return {.code = code, .source = rule_source(), .codes = further, .documentation = "main text"};
  }
  void operator()(NodeRef<const Namespace>, ModelValidationContext) const {}
};

/// A rule holding an option.
struct WithOption {
  explicit WithOption(int value) : value(value) {}
  static ValidationRuleInfo info() { return {.code = StringID("with-option")}; }
  void operator()(NodeRef<const Namespace>, ModelValidationContext) const {}
  int value;
};

template <typename Rule>
using OverElements = StaticModelValidationRuleFn<NodeRef<const Element>, void, Rule>;

std::optional<StringID> test_link(const StringID& code) { return StringID("L:" + std::string(code.view())); }

class Recording final : public ValidationExecutor {
 public:
  using ValidationExecutor::ValidationExecutor;
  void add_rule(std::shared_ptr<ValidationRule> rule) override { codes.emplace_back(rule->code().view()); }
  std::vector<std::string> codes;
};

/// A dummy rule with a code, its further codes and a cost.
class Dummy final : public ValidationRule {
 public:
  Dummy(std::string code, std::span<const ValidationRuleCode> codes = {}, std::uint8_t cost = 0)
      : ValidationRule(ValidationRuleInfo{.code = StringID(code), .cost = cost, .codes = codes}, {}, test_link) {}
  void do_validate(const BasicValidationContext&) const override {}
};

TEST(ValidationRegistry, TheFirstRuleKeepsEachOfItsCodes) {
  static const std::array a_codes{ValidationRuleCode{StringID("a-2")}, ValidationRuleCode{StringID("shared")}};
  static const std::array c_codes{ValidationRuleCode{StringID("shared")}, ValidationRuleCode{StringID("c-2")}};
  ValidationRegistry registry(typeid(SysMLTraits), test_link);
  const auto a = std::make_shared<Dummy>("a", a_codes);
  const auto b = std::make_shared<Dummy>("a");  // a duplicate main code
  const auto c = std::make_shared<Dummy>("c", c_codes);
  EXPECT_EQ(registry.add(a), a);
  EXPECT_EQ(registry.add(b), a);
  EXPECT_EQ(registry.add(c), c);
  EXPECT_EQ(registry.size(), 2U);
  const std::vector<std::pair<std::string, ValidationRule*>> expected{
      {"a", a.get()}, {"a-2", a.get()}, {"shared", a.get()}, {"c", c.get()}, {"c-2", c.get()}};
  std::vector<std::pair<std::string, ValidationRule*>> entries;
  for (const auto& entry : registry.codes()) entries.emplace_back(entry.code.view(), entry.rule.get());
  EXPECT_EQ(entries, expected);
  for (const auto& [code, rule] : expected) EXPECT_EQ(registry.find(StringID(code)).get(), rule) << code;
  EXPECT_EQ(registry.find(StringID("nobody")), nullptr);
}

TEST(ValidationRegistry, TimingsSelectEachRuleOnce) {
  static const std::array codes{ValidationRuleCode{StringID("cheap-2")}};
  ValidationRegistry registry(typeid(SysMLTraits));
  registry.add(std::make_shared<Dummy>("cheap", codes, 0));
  registry.add(std::make_shared<Dummy>("on-save", std::span<const ValidationRuleCode>{}, 1));
  registry.add(std::make_shared<Dummy>("manual", std::span<const ValidationRuleCode>{}, 2));
  const std::vector<std::pair<ValidationTiming, std::vector<std::string>>> cases{
      {ValidationTiming::OnType, {"cheap"}},
      {ValidationTiming::OnSave, {"cheap", "on-save"}},
      {ValidationTiming::Manual, {"cheap", "on-save", "manual"}},
      {ValidationTiming::Never, {}},
  };
  for (const auto& [timing, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(timing));
    Recording executor(timing);
    registry.collect(executor);
    EXPECT_EQ(executor.codes, expected);
  }
}

TEST(ValidationRegistry, EveryCodeHasItsOwnLink) {
  ValidationRegistry registry(typeid(SysMLTraits), test_link);
  const auto rule = register_rule<StaticModelValidationRuleFn<NodeRef<const Namespace>, void, Coded>>(registry,
                                                                                                    Coded::info());
  // A fixed link stays; the empty name counts as none and takes a made one.
  auto texts = [](std::span<const StringID> links) {
    std::vector<std::string> out;
    for (const StringID& link : links) out.emplace_back(link.view());
    return out;
  };
  const std::vector<std::string> links = texts(rule->links());
  EXPECT_EQ(links, (std::vector<std::string>{"L:coded", "L:coded-second", "https://example.org/third", "L:coded-fourth"}));
  // Without a link function only fixed links exist.
  ValidationRegistry bare(typeid(SysMLTraits));
  const auto plain = register_rule<StaticModelValidationRuleFn<NodeRef<const Namespace>, void, Coded>>(bare,
                                                                                                     Coded::info());
  EXPECT_EQ(texts(plain->links()),
            (std::vector<std::string>{"", "", "https://example.org/third", ""}));
  // The documentation site's links.
  EXPECT_EQ(rule_documentation_link(StringID("import-explicit-visibility")).view(),
            std::string(VORLAN_RULES_DOC_BASE_FOR_TESTS) + "/about/rules/import-explicit-visibility.html");
}

TEST(ValidationRegistry, TheCodeLookupAnswersTheCodeAskedForOrTheMainCode) {
  ValidationRegistry registry(typeid(SysMLTraits), test_link);
  const auto rule = register_rule<StaticModelValidationRuleFn<NodeRef<const Namespace>, void, Coded>>(registry,
                                                                                                    Coded::info());
  struct Row {
    std::string asked;
    std::string code;
    std::optional<std::string> link;
    std::string text;
  };
  const std::vector<Row> rows{
      {"coded", "coded", "L:coded", "main text"},
      {"coded-second", "coded-second", "L:coded-second", "second text"},
      {"coded-third", "coded-third", "https://example.org/third", "third text"},
      {"foreign", "coded", "L:coded", "main text"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.asked);
    for (const ValidationCodeRecord& record : {rule->find_code(StringID(row.asked)), rule->find_code(row.asked)}) {
      EXPECT_EQ(record.code.view(), row.code);
      EXPECT_EQ(record.link ? std::optional<std::string>(record.link->view()) : std::nullopt, row.link);
      EXPECT_EQ(record.documentation, row.text);
    }
  }
}

TEST(ValidationRegistry, QueryInterfaceReachesTheRuleObject) {
  ValidationRegistry registry(typeid(SysMLTraits));
  const auto rule = register_rule<StaticModelValidationRuleFn<NodeRef<const Namespace>, void, WithOption>>(
      registry, WithOption::info(), 42);
  const auto* option = static_cast<const WithOption*>(rule->do_query_interface(typeid(WithOption)));
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->value, 42);
  EXPECT_EQ(rule->do_query_interface(typeid(Coded)), nullptr);
}

TEST(ValidationRegistry, KindSetsInTextForm) {
  const std::string text = kind_set_text(class_kinds::Import);
  ASSERT_EQ(text.size(), kind_count);
  EXPECT_EQ(text.back(), '0');  // kind 0, Element
  EXPECT_EQ(text[kind_count - 1 - std::to_underlying(Types::NamespaceImport)], '1');
  EXPECT_EQ(parse_kind_set(text), class_kinds::Import);
  EXPECT_EQ(parse_kind_set("101"), (KindSet{Types::Element, static_cast<Types>(2)}));
  std::string wrong = text;
  wrong[3] = '2';
  try {
    static_cast<void>(parse_kind_set(wrong));
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "invalid bitset char");
  }
  // The concrete kinds a static rule walks: 165 for Element, 4 for Import.
  EXPECT_EQ((StaticModelValidationRuleFn<NodeRef<const Element>, void, VisitAll>::concrete_kinds.size()), 165U);
  EXPECT_EQ((StaticModelValidationRuleFn<NodeRef<const Import>, void, VisitAll>::concrete_kinds),
            (std::array{Types::NamespaceImport, Types::MembershipImport, Types::MembershipExpose,
                        Types::NamespaceExpose}));
  // Excluded kinds leave with their subkinds.
  EXPECT_EQ((StaticModelValidationRuleFn<NodeRef<const Feature>, NodeRef<const Usage>, VisitAll>::kinds),
            class_kinds::Feature - class_kinds::Usage);
}

/// The root, `namespaces` more namespaces, then `features` features: the
/// order a walk over every kind meets them (Namespace is the lower kind).
struct Elements {
  RuleBench bench;
  std::vector<const Element*> made;
  Elements(int namespaces, int features) {
    made.push_back(bench.document->root_if_any());
    for (int i = 0; i < namespaces; ++i) made.push_back(&bench.make<Namespace>());
    for (int i = 0; i < features; ++i) made.push_back(&bench.make<Feature>());
  }
};

TEST(ValidationRegistry, TheStopIsAskedOnceRightAfterTheFifthElement) {
  ValidationRegistry registry(typeid(SysMLTraits));
  const auto all = register_rule<OverElements<VisitAll>>(registry, VisitAll::info());
  // {namespaces besides the root, features, stop before the run} -> elements checked
  struct Row {
    int namespaces;
    int features;
    bool stop;
    std::size_t checked;
  };
  const std::vector<Row> rows{
      {3, 0, true, 4},    // four elements: the question never comes
      {9, 0, true, 5},    // ten: five checked, then the stop is seen
      {2, 7, true, 5},    // across kinds: three namespaces, then two features
      {9, 0, false, 10},  // no stop: all
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.namespaces << " " << row.features << " " << row.stop);
    Elements elements(row.namespaces, row.features);
    std::stop_source source;
    if (row.stop) source.request_stop();
    visited().clear();
    static_cast<void>(elements.bench.run(*all, source.get_token()));
    EXPECT_EQ(visited().size(), row.checked);
    // In kind order (Namespace before Feature), each pool in slot order.
    const std::vector<const Element*> expected(elements.made.begin(),
                                               elements.made.begin() + static_cast<std::ptrdiff_t>(row.checked));
    EXPECT_EQ(visited(), expected);
  }
}

TEST(ValidationRegistry, TheGenericWalkVisitsWhatTheStaticOneDoes) {
  Elements elements(2, 3);
  ModelValidationRuleFn<NodeRef<const Feature>, VisitFeatures> generic(
      VisitFeatures::info(), kind_set_text(class_kinds::Feature), ValidationLinkFunction{});
  StaticModelValidationRuleFn<NodeRef<const Feature>, void, VisitFeatures> fixed(VisitFeatures::info(), {});
  visited().clear();
  static_cast<void>(elements.bench.run(generic));
  const std::vector<const Element*> first = visited();
  visited().clear();
  static_cast<void>(elements.bench.run(fixed));
  EXPECT_EQ(visited(), first);
  EXPECT_EQ(first.size(), 3U);
}

/// A document of another model type.
class ForeignDocument final : public BasicDocument {
 public:
  ForeignDocument() : BasicDocument(DocumentOptions::for_url(boost::urls::url("file:///foreign.txt"))) {}
  ~ForeignDocument() override { tear_down_links(); }
  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(ForeignDocument); }

 protected:
  void do_release_model() override {}
};

using ValidationRegistryDeathTest = ::testing::Test;

TEST(ValidationRegistryDeathTest, AnotherModelTypeEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ValidationRegistry registry(typeid(SysMLTraits));
  const auto rule = register_rule<OverElements<VisitAll>>(registry, VisitAll::info());
  const Ref<BasicDocument> foreign = make_ref<ForeignDocument>();
  Collector collector;
  std::pmr::unsynchronized_pool_resource resource;
  const BasicValidationContext context{rule.get(), ValidationTiming::OnType, foreign,
                                       ValidationReporter{&collector, &Collector::report}, {}, {}, &resource};
  EXPECT_DEATH(rule->do_validate(context), "Postcondition failed: typeid\\(M\\) == document.model_type\\(\\)");
}

}  // namespace
}  // namespace vorlan::sysml::testing
