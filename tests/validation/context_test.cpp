// The context a rule reports through: codes, links and the source filled
// in, the location kept in the validated document, the typed data, related
// entries, names in messages, and the switch read once per process.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "sysml.model/placeholders.hpp"
#include "validation/helpers.hpp"
#include "validation/rule_object.hpp"
#include "snippet_harness.hpp"
#include "validation_support.hpp"

namespace vorlan::sysml::testing {
namespace {

/// The report of one test, made by a rule with two further codes.
std::function<void(NodeRef<const Namespace>, ModelValidationContext)>& action() {
  static std::function<void(NodeRef<const Namespace>, ModelValidationContext)> f;
  return f;
}

struct Reporting {
  static ValidationRuleInfo info() {
    static const std::array further{
        ValidationRuleCode{StringID("reporting-second"), std::nullopt, "second text"},
        ValidationRuleCode{StringID("reporting-third"), std::nullopt, "third text"},
    };
    static const StringID code("reporting");
    return {.code = code, .source = rule_source(), .codes = further, .documentation = "main text"};
  }
  void operator()(NodeRef<const Namespace> ns, ModelValidationContext context) const {
    if (ns.get() == context.document().root_if_any()) action()(ns, context);
  }
};

std::optional<StringID> test_link(const StringID& code) { return StringID("L:" + std::string(code.view())); }

struct Fixture {
  ValidationRegistry registry{typeid(SysMLTraits), test_link};
  std::shared_ptr<ValidationRule> rule =
      register_rule<StaticModelValidationRuleFn<NodeRef<const Namespace>, void, Reporting>>(registry, Reporting::info());
  RuleBench bench;

  std::vector<Diagnostic> report(std::function<void(NodeRef<const Namespace>, ModelValidationContext)> f) {
    action() = std::move(f);
    return bench.run(*rule);
  }
};

TEST(ValidationContext, ReportsGetTheirCodeLinkAndSource) {
  struct Row {
    std::string name;
    DiagnosticArgs args;
    std::string code;
    std::string link;
    std::string source;
  };
  auto args = [](DiagnosticCode code) { return DiagnosticArgs{.code = std::move(code)}; };
  std::vector<Row> rows;
  rows.push_back({"no code", args(std::string_view()), "reporting", "L:reporting", "vorlan"});
  rows.push_back({"further by name", args(StringID("reporting-third")), "reporting-third", "L:reporting-third", "vorlan"});
  rows.push_back({"further by text", args(std::string_view("reporting-second")), "reporting-second",
                  "L:reporting-second", "vorlan"});
  rows.push_back({"foreign code", args(StringID("somebody-else")), "somebody-else", "L:reporting", "vorlan"});
  DiagnosticArgs own = args(std::string_view());
  own.code_description = CodeDescription{StringID("mine")};
  own.source = StringID("tool");
  rows.push_back({"own description and source", std::move(own), "reporting", "mine", "tool"});
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fixture f;
    const std::vector<Diagnostic> diagnostics = f.report([&row](NodeRef<const Namespace> ns, ModelValidationContext c) {
      DiagnosticArgs args = std::move(row.args);
      args.segment = NodeSegment{ns.get()};
      c.report(std::move(args), "a message");
    });
    ASSERT_EQ(diagnostics.size(), 1U);
    EXPECT_EQ(code_text(diagnostics[0].code), row.code);
    ASSERT_TRUE(diagnostics[0].code_description.has_value());
    EXPECT_EQ(diagnostics[0].code_description->href.view(), row.link);
    ASSERT_TRUE(diagnostics[0].source.has_value());
    EXPECT_EQ(diagnostics[0].source->view(), row.source);
    EXPECT_EQ(diagnostics[0].message, "a message");
  }
}

TEST(ValidationContext, UserTextIsNeverAFormatString) {
  Fixture f;
  Namespace& odd = f.bench.make<Namespace>();
  odd.set_declared_name(StringID("{}"));
  Namespace& wide = f.bench.make<Namespace>();
  wide.set_declared_name(StringID("{:>999999999}"));
  const std::vector<Diagnostic> diagnostics = f.report([&](NodeRef<const Namespace> ns, ModelValidationContext c) {
    c.report(DiagnosticArgs{.segment = NodeSegment{ns.get()}}, "Names {} and {}", odd, wide);
    const std::array names{std::string_view("{}"), std::string_view("b")};
    c.report(DiagnosticArgs{.segment = NodeSegment{ns.get()}}, "missing: {}", NameList{names});
  });
  ASSERT_EQ(diagnostics.size(), 2U);
  fmt::memory_buffer odd_path;
  format_element_path(odd_path, odd);
  fmt::memory_buffer wide_path;
  format_element_path(wide_path, wide);
  EXPECT_EQ(diagnostics[0].message, "Names " + fmt::to_string(odd_path) + " and " + fmt::to_string(wide_path));
  EXPECT_NE(diagnostics[0].message.find("{:>999999999}"), std::string::npos);
  EXPECT_EQ(diagnostics[1].message, "missing: {}, b");
}

TEST(ValidationContext, RelatedEntries) {
  RuleBench here;
  RuleBench library("file:///library/Base.kerml");
  Namespace& there = library.make<Namespace>();
  // An element of another document: that document's URL; no syntax tree,
  // so the zero segment.
  std::vector<DiagnosticRelatedInformation> list;
  ASSERT_TRUE(add_related_fmt(list, there, 1, "First {} declared here", "conjugator"));
  ASSERT_EQ(list.size(), 1U);
  EXPECT_EQ(list[0].location.buffer(), "file:///library/Base.kerml");
  EXPECT_EQ(list[0].segment, DocumentSegment{});
  EXPECT_EQ(list[0].message, "First conjugator declared here");
  EXPECT_EQ(list[0].depth, 1);
  // A placeholder stands for a missing element: no entry at all.
  EXPECT_FALSE(add_related(list, *placeholder_for_role(PlaceholderRole::Namespace), "nowhere"));
  EXPECT_FALSE(related_entry(*placeholder_for_role(PlaceholderRole::Feature), "nowhere").has_value());
  EXPECT_EQ(list.size(), 1U);
  static_cast<void>(here);
}

TEST(ValidationContext, DeclaredNameFields) {
  RuleBench bench;
  Namespace& both = bench.make<Namespace>();
  both.set_declared_name(StringID("Long"));
  both.set_declared_short_name(StringID("S"));
  Namespace& short_only = bench.make<Namespace>();
  short_only.set_declared_short_name(StringID("S"));
  Namespace& owner = bench.make<Namespace>();
  Element& membership =
      *owner.children().emplace_relationship(detail::RelatedElements::EmplaceArgs{both, Types::OwningMembership}).relationship;
  struct Row {
    std::string name;
    const Element* element;
    std::optional<StringID> wanted;
    const Element* named;
    std::string field;
  };
  const std::vector<Row> rows{
      {"both names", &both, std::nullopt, &both, "declared_name"},
      {"the short name wanted", &both, StringID("S"), &both, "declared_short_name"},
      {"the name wanted", &both, StringID("Long"), &both, "declared_name"},
      {"only a short name", &short_only, std::nullopt, &short_only, "declared_short_name"},
      {"another name wanted", &short_only, StringID("X"), &short_only, "declared_name"},
      {"a membership: its member", &membership, std::nullopt, &both, "declared_name"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DeclaredNameField at = declared_name_field(*row.element, row.wanted);
    EXPECT_EQ(at.element, row.named);
    EXPECT_EQ(at.field, row.field);
  }
  // Without syntax nodes: the zero segment.
  EXPECT_EQ(declared_name_segment(both), DocumentSegment{});
}

TEST(ValidationContext, CheckedReadsOfModelData) {
  // What models read from other formats may hold: ends of other classes.
  using Args = detail::RelatedElements::EmplaceArgs;
  RuleBench bench;
  Feature& feature = bench.make<Feature>();
  Feature& redefined = bench.make<Feature>();
  Type& plain_type = bench.make<Type>();
  Element& good = *feature.heritage().emplace_relationship(Args{redefined, Types::Redefinition}).relationship;
  Element& odd = *feature.heritage().emplace_relationship(Args{plain_type, Types::Subsetting}).relationship;
  EXPECT_EQ(feature_ends_of(good), (std::pair<const Feature*, const Feature*>{&feature, &redefined}));
  EXPECT_EQ(feature_ends_of(odd), (std::pair<const Feature*, const Feature*>{&feature, nullptr}));
  EXPECT_EQ(feature_ends_of(feature), (std::pair<const Feature*, const Feature*>{nullptr, nullptr}));

  Namespace& ns = bench.make<Namespace>();
  Feature& member = bench.make<Feature>();
  Namespace& inner = bench.make<Namespace>();
  Element& feature_membership = *ns.children().emplace_relationship(Args{member, Types::FeatureMembership}).relationship;
  Element& plain_membership = *ns.children().emplace_relationship(Args{inner, Types::OwningMembership}).relationship;
  EXPECT_EQ(member_feature_of(feature_membership), &member);
  EXPECT_EQ(member_feature_of(plain_membership), nullptr);
  EXPECT_EQ(owning_relationship_of(member), &feature_membership);
  EXPECT_EQ(owning_relationship_of(ns), nullptr);
}

TEST(ValidationContext, DeclaredNameSegmentsInText) {
  const std::string text = "part def <S> Long;\npart def <T>;\npart def Plain;\n";
  std::vector<std::string> covered;
  SnippetOptions options;
  options.edit = [&](std::span<SysMLDocument* const> models) {
    auto cut = [&](const DocumentSegment& segment) { return text.substr(segment.offset, segment.end - segment.offset); };
    std::vector<const Element*> parts;
    for (const Element& element : std::as_const(*models[0]).pool_range(Types::PartDefinition)) parts.push_back(&element);
    ASSERT_EQ(parts.size(), 3U);
    covered.push_back(cut(declared_name_segment(*parts[0])));
    covered.push_back(cut(declared_name_segment(*parts[0], StringID("S"))));
    covered.push_back(cut(declared_name_segment(*parts[1])));
    covered.push_back(cut(declared_name_segment(*parts[2], StringID("Other"))));
    // An owning membership stands for its member.
    covered.push_back(cut(declared_name_segment(*parts[2]->owning_relationship())));
    // A field the node lacks: the whole node.
    covered.push_back(cut(related_segment(*parts[2], EntryAt{"no_such_field", 0})));
  };
  EXPECT_EQ(validate_snippets({Snippet{"names.sysml", text, Lang::SysML}}, options), std::vector<Finding>{});
  EXPECT_EQ(covered, (std::vector<std::string>{"Long", "S", "T", "Plain", "Plain", "part def Plain;"}));
}

using ValidationContextDeathTest = ::testing::Test;

TEST(ValidationContextDeathTest, AReportInAnotherDocumentEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Fixture f;
  RuleBench other("file:///other.sysml");
  Namespace& elsewhere = other.make<Namespace>();
  EXPECT_DEATH(static_cast<void>(f.report([&](NodeRef<const Namespace>, ModelValidationContext c) {
                 c.report(DiagnosticArgs{.segment = NodeSegment{&elsewhere}}, "misplaced");
               })),
               "Invalid diagnostic - segment node is from another document");
}

TEST(ValidationContextDeathTest, DataOfAnotherTypeEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Fixture f;
  int wrong = 0;
  BasicValidationContext context = f.bench.context(*f.rule);
  context.data = ErasedRef(wrong);
  EXPECT_DEATH(static_cast<void>(ModelValidationContext(context).data()), "Invalid cast attempted from int to");
}

TEST(ValidationContextDeathTest, TheIgnoredSwitchIsReadOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Each case in a process of its own: the answer is kept for the process.
  EXPECT_EXIT(
      {
        setenv("VORLAN_VALIDATE_IGNORED", "", 1);  // empty counts as set
        const bool first = validate_ignored();
        unsetenv("VORLAN_VALIDATE_IGNORED");
        std::exit(first && validate_ignored() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        unsetenv("VORLAN_VALIDATE_IGNORED");
        const bool first = validate_ignored();
        setenv("VORLAN_VALIDATE_IGNORED", "1", 1);
        std::exit(!first && !validate_ignored() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vorlan::sysml::testing
