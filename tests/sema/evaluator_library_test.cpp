// The evaluating steps that need the OMG library, with scripted values:
// supertypes from semantic metadata and the element filters of imports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_evaluator.hpp"
#include "sema/evaluator.hpp"
#include "sema/evaluator_rules.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/sema_state.hpp"

namespace vorlan::sysml {
namespace {

using sema::EvaluatedValue;
using testing::find;
using testing::ScriptedEvaluator;

TextBuildOptions with_library(std::shared_ptr<const sema::Evaluator> evaluator) {
  TextBuildOptions options = testing::library_build().options(false);
  options.evaluator = std::move(evaluator);
  return options;
}

/// "Kind Path" of the implied heritage rows of an element.
std::vector<std::string> implied_rows(const Element* element) {
  std::vector<std::string> out;
  if (element == nullptr || !class_kinds::Type.contains(element->type_id())) return out;
  const GenericRelatedElements& heritage = static_cast<const Type*>(element)->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    const Element* relationship = heritage.relationships()[i];
    if (relationship == nullptr || !relationship->is_implied() || heritage.elements()[i] == nullptr) continue;
    out.push_back(fmt::format("{} {}", type_name(relationship->type_id()), heritage.elements()[i]->path()));
  }
  return out;
}

bool contains(const std::vector<std::string>& list, std::string_view item) {
  return std::ranges::find(list, item) != list.end();
}

// The metadata definition an expression sits in, by path ("" outside one).
std::string metadata_definition_of(const Element& element) {
  for (const Element* e = &element; e != nullptr; e = e->parent_element()) {
    if (e->type_id() == Types::MetadataDefinition) return fmt::format("{}", e->path());
  }
  return {};
}

// -- SemanticMetadata -------------------------------------------------------------------

constexpr std::string_view metadata_text = R"(package P {
  private import Metaobjects::SemanticMetadata;
  part def Base;
  part base;
  metadata def ToType :> SemanticMetadata { :>> baseType = null; }
  metadata def ToFeature :> SemanticMetadata { :>> baseType = null; }
  metadata def ToInteger :> SemanticMetadata { :>> baseType = null; }
  metadata def Fails :> SemanticMetadata { :>> baseType = null; }
  metadata def NoValue :> SemanticMetadata;
  metadata def Plain { attribute baseType; }
  part def D { @ToType; }
  part u { @ToType; }
  part v { @ToFeature; }
  part w { @NoValue; }
  part x { @ToInteger; }
  part y { @Fails; }
  part z { @Plain; }
})";

std::shared_ptr<ScriptedEvaluator> metadata_script() {
  auto scripted = std::make_shared<ScriptedEvaluator>();
  scripted->on_expression = [](const Expression& expression, const sema::EvaluationInput& input,
                               sema::EvaluationReporter reporter) -> std::optional<EvaluatedValue> {
    const auto& document = static_cast<const SysMLDocument&>(*expression.document_ptr());
    const std::string owner = metadata_definition_of(expression);
    EXPECT_NE(input.target, nullptr);
    EXPECT_NE(input.stdlib, nullptr);
    if (owner == "P::ToType") return EvaluatedValue::of_element(*find(document, "P::Base"), "Base");
    if (owner == "P::ToFeature") return EvaluatedValue::of_element(*find(document, "P::base"), "base");
    if (owner == "P::ToInteger") return EvaluatedValue::of_integer(1);
    if (owner == "P::Fails" && reporter) {
      DiagnosticArgs args;
      args.segment = NodeSegment{&expression, {}};
      args.code = std::string_view("evaluation-error");
      const Element* const stack[] = {&expression, input.target};
      reporter(expression, std::move(args), stack, "Cannot evaluate this", {});
    }
    return std::nullopt;
  };
  return scripted;
}

TEST(SemanticMetadata, BaseTypesBecomeImpliedSupertypesOfTheRightKind) {
  const TextBuildResult built = build_document_from_text(metadata_text, with_library(metadata_script()));
  const SysMLDocument& document = *built.document;
  EXPECT_TRUE(contains(implied_rows(find(document, "P::D")), "Subclassification P::Base"));
  EXPECT_TRUE(contains(implied_rows(find(document, "P::u")), "FeatureTyping P::Base"));
  EXPECT_TRUE(contains(implied_rows(find(document, "P::v")), "Subsetting P::base"));
  for (const char* untouched : {"P::w", "P::x", "P::y", "P::z"}) {
    for (const std::string& row : implied_rows(find(document, untouched))) {
      EXPECT_EQ(row.find("P::"), std::string::npos) << untouched << ": " << row;
    }
  }
  // Not ignored by validation.
  const GenericRelatedElements& heritage = static_cast<const Type*>(find(document, "P::D"))->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.elements()[i] != find(document, "P::Base")) continue;
    EXPECT_FALSE(static_cast<const Specialization*>(heritage.relationships()[i])->is_ignored());
    EXPECT_EQ(heritage.relationships()[i]->sema_state(), std::to_underlying(SemaState::resolved));
  }
}

TEST(SemanticMetadata, EachFailingCandidateIsReportedOnItsMetadata) {
  const TextBuildResult built = build_document_from_text(metadata_text, with_library(metadata_script()));
  const SysMLDocument& document = *built.document;
  const auto base_type = testing::library_build().cache->semantic_metadata_base_type();
  ASSERT_TRUE(base_type);
  struct Expected {
    std::string message;
    std::string code;
    const char* owner;
  };
  const std::vector<Expected> expected = {
      {fmt::format("Incomplete semantic metadata - baseType {} has no feature value.", base_type->path()),
       "model-error", "P::w"},
      {"Invalid semantic metadata - baseType does not return a type (1).", "model-error", "P::x"},
      {"Cannot evaluate this", "evaluation-error", "P::Fails"},
  };
  std::vector<const Diagnostic*> own;
  for (const Diagnostic& d : built.diagnostics) {
    if (!testing::is_missing_library(d)) own.push_back(&d);
  }
  ASSERT_EQ(own.size(), 4u) << (own.empty() ? "" : own.front()->message);
  EXPECT_EQ(own[0]->message, expected[0].message);
  EXPECT_EQ(own[1]->message, expected[1].message);
  EXPECT_EQ(own[2]->message, expected[2].message);
  ASSERT_EQ(own[2]->related_information.size(), 1u);
  EXPECT_EQ(own[2]->related_information[0].message.rfind("#1 Evaluating ", 0), 0u);
  EXPECT_TRUE(own[3]->message.starts_with("Invalid semantic metadata - baseType ") &&
              own[3]->message.ends_with(" does not return a type."))
      << own[3]->message;
  for (const std::size_t i : {0u, 1u, 3u}) {
    EXPECT_EQ(code_text(own[i]->code), "model-error");
    EXPECT_EQ(own[i]->severity, DiagnosticSeverity::Error);
    EXPECT_TRUE(own[i]->related_information.empty());
  }
  // Attached to the metadata usages.
  const auto usage_in = [&](const char* path) {
    const Element* owner = find(document, path);
    const GenericRelatedElements& body = static_cast<const Namespace*>(owner)->children_list();
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body.elements()[i] != nullptr && body.elements()[i]->type_id() == Types::MetadataUsage) {
        return DocumentSegment::from_node(*body.elements()[i]);
      }
    }
    return DocumentSegment{};
  };
  EXPECT_EQ(own[0]->segment, usage_in("P::w"));
  EXPECT_EQ(own[1]->segment, usage_in("P::x"));
  EXPECT_EQ(own[3]->segment, usage_in("P::y"));
}

TEST(SemanticMetadata, AValueNotAnalysedYetIsAnInternalError) {
  const TextBuildResult built = build_document_from_text(metadata_text, with_library(metadata_script()));
  SysMLDocument& document = *built.document;
  // The redefinition of `baseType` in ToType, and its value, taken back to
  // before its post transformation.
  auto* type = static_cast<Type*>(find(document, "P::D"));
  const Element* to_type = find(document, "P::ToType");
  const Feature* redefinition = nullptr;
  const GenericRelatedElements& body = static_cast<const Namespace*>(to_type)->children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body.elements()[i] != nullptr && class_kinds::Feature.contains(body.elements()[i]->type_id())) {
      redefinition = static_cast<const Feature*>(body.elements()[i]);
    }
  }
  ASSERT_NE(redefinition, nullptr);
  auto* value = const_cast<Expression*>(redefinition->feature_value_expression());
  ASSERT_NE(value, nullptr);
  value->set_sema_state(std::to_underlying(SemaState::resolved));

  std::vector<Diagnostic> reported;
  const auto collect = [](void* user, std::uint32_t, DiagnosticArgs&& args, fmt::string_view format,
                          fmt::format_args format_args) {
    static_cast<std::vector<Diagnostic>*>(user)->push_back(Diagnostic::with_message(std::move(args), format, format_args));
  };
  Linker linker(testing::library_build().index);
  const auto scripted = metadata_script();
  const SemaContext context{linker, *testing::library_build().cache, SemaReporter{&reported, collect}, scripted.get()};
  sema::add_supertypes_from_semantic_metadata(*type, sema::RuleContext{context, 0});
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].message,
            fmt::format("Incomplete semantic metadata - baseType {} has not been resolved yet.", redefinition->path()));
  EXPECT_EQ(code_text(reported[0].code), "internal-error");
  EXPECT_EQ(scripted->expression_calls.load(), 0);
}

TEST(SemanticMetadata, TheNullEvaluatorSkipsEveryCandidateSilently) {
  const TextBuildResult built = build_document_from_text(metadata_text, with_library(nullptr));
  for (const Diagnostic& d : built.diagnostics) EXPECT_TRUE(testing::is_missing_library(d)) << d.message;
  EXPECT_FALSE(contains(implied_rows(find(*built.document, "P::D")), "Subclassification P::Base"));
  EXPECT_FALSE(contains(implied_rows(find(*built.document, "P::u")), "FeatureTyping P::Base"));
}

// -- ElementFilters -----------------------------------------------------------------------

constexpr std::string_view filter_text = R"(package P {
  metadata def Safety;
  package Src { part a; part b; }
  package Filtered { public import Src::*[@Safety]; }
  package Plain { public import Src::*; }
  part x :> Filtered::a;
  part y :> Filtered::b;
  part z :> Plain::b;
})";

// The condition expressions handed to the filter; their innermost `@`.
const Expression* first_condition(std::span<const Expression* const> conditions) {
  return conditions.empty() ? nullptr : conditions.front();
}

TEST(ElementFilters, ConditionsHideMembersOnlyWhenTheyEvaluateToFalse) {
  auto scripted = std::make_shared<ScriptedEvaluator>();
  scripted->on_filter = [](const Element& target, std::span<const Expression* const> conditions,
                           sema::EvaluationReporter) {
    EXPECT_EQ(conditions.size(), 1u);
    return fmt::format("{}", target.path()) != "P::Src::b";
  };
  const TextBuildResult built = build_document_from_text(filter_text, with_library(scripted));
  std::vector<std::string> errors;
  for (const Diagnostic& d : built.diagnostics) {
    if (!testing::is_missing_library(d)) errors.push_back(d.message);
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'b'"), std::string::npos) << errors[0];
  EXPECT_GT(scripted->filter_calls.load(), 0);
  EXPECT_EQ(testing::first_general(find(*built.document, "P::x")), find(*built.document, "P::Src::a"));
  EXPECT_EQ(testing::first_general(find(*built.document, "P::z")), find(*built.document, "P::Src::b"));
}

TEST(ElementFilters, AnImportWithoutConditionsNeverAsksTheEvaluator) {
  auto scripted = std::make_shared<ScriptedEvaluator>();
  scripted->on_filter = [](const Element&, std::span<const Expression* const>, sema::EvaluationReporter) {
    ADD_FAILURE() << "asked";
    return false;
  };
  const TextBuildResult built = build_document_from_text(
      "package P { package Src { part a; } package Plain { public import Src::*; } part z :> Plain::a; }",
      with_library(scripted));
  EXPECT_TRUE(testing::linked_ok(built));
  EXPECT_EQ(scripted->filter_calls.load(), 0);
}

struct FilterReport {
  const char* name;
  bool classification;  // the failure arose inside the `@` test
  const char* message;
  const char* code;
  DiagnosticSeverity severity;
};

TEST(ElementFilters, FailedConditionsAreReportedAtTheReferenceAndPass) {
  const FilterReport cases[] = {
      {"inside a classification", true, "Filter expression potentially references a name that is filtered by the expression",
       "filter-reference", DiagnosticSeverity::Warning},
      {"not a boolean", false, "Invalid filter expression encountered while attempting to resolve a name", "type-error",
       DiagnosticSeverity::Error},
  };
  for (const FilterReport& c : cases) {
    SCOPED_TRACE(c.name);
    auto scripted = std::make_shared<ScriptedEvaluator>();
    scripted->on_filter = [&](const Element& target, std::span<const Expression* const> conditions,
                              sema::EvaluationReporter reporter) {
      const Expression* condition = first_condition(conditions);
      if (condition == nullptr || fmt::format("{}", target.path()) != "P::Src::a") return true;
      DiagnosticArgs args;
      args.segment = NodeSegment{condition, {}};
      args.severity = DiagnosticSeverity::Error;
      if (c.classification) {
        EXPECT_TRUE(class_kinds::OperatorExpression.contains(condition->type_id()));
        args.code = std::string_view("evaluation-error");
        args.related_information.push_back({{}, {}, "While evaluating filter expression"});
        args.related_information.push_back({{}, {}, "On a"});
        const Element* const stack[] = {condition};
        reporter(*condition, std::move(args), stack, "Name {} is not visible", fmt::make_format_args("Safety"));
      } else {
        args.code = std::string_view("type-error");
        args.related_information.push_back({{}, {}, "Evaluated to \"s\" instead"});
        args.related_information.push_back({{}, {}, "On a"});
        reporter(*condition, std::move(args), {}, "Filter expression did not evaluate to a boolean", {});
      }
      return true;
    };
    const TextBuildResult built = build_document_from_text(filter_text, with_library(scripted));
    std::vector<const Diagnostic*> own;
    for (const Diagnostic& d : built.diagnostics) {
      if (!testing::is_missing_library(d)) own.push_back(&d);
    }
    ASSERT_EQ(own.size(), 1u);
    const Diagnostic& d = *own[0];
    EXPECT_EQ(d.message, c.message);
    EXPECT_EQ(code_text(d.code), c.code);
    EXPECT_EQ(d.severity, c.severity);
    ASSERT_EQ(d.related_information.size(), 3u);
    EXPECT_EQ(d.related_information[0].message,
              c.classification ? "Name Safety is not visible" : "Filter expression did not evaluate to a boolean");
    EXPECT_EQ(d.related_information[1].message,
              c.classification ? "While evaluating filter expression" : "Evaluated to \"s\" instead");
    EXPECT_EQ(d.related_information[2].message, "On a");
    // At the name segment `a` of `Filtered::a`, and the member passed.
    const std::string_view text = filter_text;
    const std::size_t at = text.find("Filtered::a") + std::string_view("Filtered::").size();
    EXPECT_EQ(d.segment.range.start.character, at - text.rfind('\n', at) - 1);
    EXPECT_EQ(testing::first_general(find(*built.document, "P::x")), find(*built.document, "P::Src::a"));
  }
}

}  // namespace
}  // namespace vorlan::sysml
