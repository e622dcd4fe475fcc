// The evaluator seam and the analysis steps that evaluate through it, with
// scripted values: the injection (pipeline options, stage generators, text
// builds), multiplicity bounds, supertypes from semantic metadata, the
// evaluation report and the performing context.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "scripted_evaluator.hpp"
#include "sema/evaluator.hpp"
#include "sema/evaluator_rules.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/multiplicity_range.hpp"

namespace vorlan::sysml {
namespace {

using sema::EvaluatedValue;
using testing::find;
using testing::ScriptedEvaluator;

TextBuildOptions no_library(std::shared_ptr<const sema::Evaluator> evaluator = nullptr) {
  TextBuildOptions options{false, DocumentTier::Project, std::make_shared<SysMLStaticIndex>(), nullptr};
  options.evaluator = std::move(evaluator);
  return options;
}

std::vector<const Diagnostic*> own_diagnostics(const TextBuildResult& result) {
  std::vector<const Diagnostic*> out;
  for (const Diagnostic& d : result.diagnostics) {
    if (!testing::is_missing_library(d)) out.push_back(&d);
  }
  return out;
}

const MultiplicityRange* first_range(SysMLDocument& document) {
  const MultiplicityRange* found = nullptr;
  document.for_each_live(Types::MultiplicityRange, [&](Element& element) {
    if (found == nullptr) found = static_cast<const MultiplicityRange*>(&element);
  });
  return found;
}

// -- EvaluatorSeam --------------------------------------------------------------------

TEST(EvaluatorSeam, TheNullEvaluatorEvaluatesNothing) {
  const sema::NullEvaluator null;
  EXPECT_FALSE(null.available());
  const TextBuildResult built = build_document_from_text("part p[3];", no_library());
  const MultiplicityRange* range = first_range(*built.document);
  ASSERT_NE(range, nullptr);
  ASSERT_NE(range->bounds_expression(), nullptr);
  int reported = 0;
  const auto reporter = [&](const Element&, DiagnosticArgs&&, std::span<const Element* const>, fmt::string_view,
                            fmt::format_args) { ++reported; };
  EXPECT_FALSE(null.evaluate_expression(*range->bounds_expression(), {}, sema::EvaluationReporter(reporter)));
  const Expression* const conditions[] = {range->bounds_expression()};
  EXPECT_TRUE(null.evaluate_filter_conditions(*range, conditions, nullptr, sema::EvaluationReporter(reporter)));
  EXPECT_EQ(reported, 0);
  // Analysis with it leaves the bounds unevaluated.
  EXPECT_FALSE(range->has_cached_bounds());
}

TEST(EvaluatorSeam, PipelineOptionsDefaultToTheSharedNullEvaluator) {
  const PipelineOptions options;
  ASSERT_NE(options.evaluator, nullptr);
  EXPECT_EQ(options.evaluator, sema::null_evaluator());
  EXPECT_FALSE(options.evaluator->available());
  const auto [kerml, sysml] = make_generators(options);
  EXPECT_EQ(kerml.evaluator, options.evaluator);
  EXPECT_EQ(sysml.evaluator, options.evaluator);
}

TEST(EvaluatorSeam, TheInjectedEvaluatorReachesEveryWorkerOfAPipeline) {
  auto scripted = std::make_shared<ScriptedEvaluator>();
  scripted->on_expression = [](const Expression&, const sema::EvaluationInput&, sema::EvaluationReporter) {
    return std::optional<EvaluatedValue>(EvaluatedValue::of_integer(2));
  };
  PipelineOptions options;
  options.evaluator = scripted;
  auto pipeline = make_pipeline(options);
  std::vector<basic_shared_document_t> documents;
  for (int i = 0; i < 4; ++i) {
    const boost::urls::url url(fmt::format("file:///seam/s{}.sysml", i));
    DocumentOptions document_options = DocumentOptions::for_url(url);
    document_options.language = sysml_language_id();
    basic_shared_document_t document = create_shared_document<SharedDocument>(document_options);
    document.unsafe_get()->set_text_document(TextDocument::create_mt(TextDocumentData{
        url, sysml_language_id(), 0, std::pmr::string(fmt::format("package S{} {{ part p[7]; }}", i)), nullptr}));
    documents.push_back(std::move(document));
  }
  ScheduleDocuments request;
  request.documents = documents;
  Executor executor(2);
  auto scheduled = pipeline->schedule(request, ScheduleOptions{});
  ASSERT_TRUE(scheduled);
  ExecutionResult result = executor.run(std::move(*scheduled)).get();
  result.rethrow_exception();
  EXPECT_EQ(scripted->expression_calls.load(), 4);
  for (const basic_shared_document_t& document : documents) {
    const MultiplicityRange* range = first_range(static_cast<SysMLDocument&>(*document.unsafe_get()));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->cached_bounds(), (CachedBounds{2, 3}));
  }
  (void)collect_documents(std::move(documents), executor);
}

// -- MultiplicityBounds -----------------------------------------------------------------

struct BoundsCase {
  const char* name;
  std::optional<EvaluatedValue> value;
  std::optional<CachedBounds> stored;  // none: unchanged
};

TEST(MultiplicityBounds, ScriptedValuesBecomeStoredBounds) {
  constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
  const BoundsCase cases[] = {
      {"integer", EvaluatedValue::of_integer(3), CachedBounds{3, 4}},
      {"zero", EvaluatedValue::of_integer(0), CachedBounds{0, 1}},
      {"infinity", EvaluatedValue::of_infinity(), CachedBounds{0, std::nullopt}},
      {"open range", EvaluatedValue::of_range(1, std::nullopt, "1..*"), CachedBounds{1, std::nullopt}},
      {"closed range", EvaluatedValue::of_range(2, 6, "2..5"), CachedBounds{2, 6}},
      {"string", EvaluatedValue::of_other("\"three\""), std::nullopt},
      {"element", EvaluatedValue::of_other("a real"), std::nullopt},
      {"no value", std::nullopt, std::nullopt},
      // n + 1 would overflow, or read back as unbounded.
      {"largest integer", EvaluatedValue::of_integer(max), std::nullopt},
      {"one below the largest", EvaluatedValue::of_integer(max - 1), std::nullopt},
      {"two below the largest", EvaluatedValue::of_integer(max - 2), CachedBounds{max - 2, max - 1}},
      {"range ending at the largest", EvaluatedValue::of_range(0, max, "0..huge"), std::nullopt},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto scripted = std::make_shared<ScriptedEvaluator>();
    scripted->on_expression = [&](const Expression&, const sema::EvaluationInput& input, sema::EvaluationReporter) {
      EXPECT_EQ(input.target, nullptr);
      return c.value;
    };
    const TextBuildResult built = build_document_from_text("part p[3];", no_library(scripted));
    EXPECT_TRUE(own_diagnostics(built).empty());
    EXPECT_EQ(scripted->expression_calls.load(), 1);
    const MultiplicityRange* range = first_range(*built.document);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->has_cached_bounds(), c.stored.has_value());
    if (c.stored) {
      EXPECT_EQ(range->cached_bounds(), *c.stored);
    }
  }
}

TEST(MultiplicityBounds, TheResetForgetsEvaluatedBounds) {
  auto scripted = std::make_shared<ScriptedEvaluator>();
  scripted->on_expression = [](const Expression&, const sema::EvaluationInput&, sema::EvaluationReporter) {
    return std::optional<EvaluatedValue>(EvaluatedValue::of_integer(5));
  };
  const TextBuildResult built = build_document_from_text("part p[5];", no_library(scripted));
  const MultiplicityRange* range = first_range(*built.document);
  ASSERT_NE(range, nullptr);
  ASSERT_TRUE(range->has_cached_bounds());
  Linker linker(std::make_shared<SysMLStaticIndex>());
  reset_all_references(*built.document, linker, [](const UnexpectedDifferentReference&) {});
  EXPECT_FALSE(range->has_cached_bounds());
}

// -- PerformingContext ------------------------------------------------------------------

struct ContextCase {
  const char* text;
  const char* element;
  const char* expected;  // a path; "self": the element itself
};

TEST(PerformingContext, StepsFindTheElementTheyArePerformedIn) {
  const ContextCase cases[] = {
      {"package P { part def D { action a; } }", "P::D::a", "P::D"},
      {"package P { part p { action a { action b; } } }", "P::p::a::b", "P::p"},
      {"package P { part def D { ref action r; } }", "P::D::r", "self"},
      {"package P { item def I { ref constraint c; } }", "P::I::c", "self"},
      {"package P { item def I { constraint c; } }", "P::I::c", "P::I"},
      {"package P { view def V { viewpoint vp; } }", "P::V::vp", "P::V"},
      {"package P { part def D; }", "P::D", "self"},
  };
  for (const ContextCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TextBuildResult built = build_document_from_text(c.text, no_library());
    const Element* element = find(*built.document, c.element);
    ASSERT_NE(element, nullptr);
    const Element* expected = std::string_view(c.expected) == "self" ? element : find(*built.document, c.expected);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(sema::performing_context(*element), expected);
  }
}

TEST(PerformingContext, AnEvaluationStackOfThreeIsOneDiagnosticWithTwoNumberedEntries) {
  const TextBuildResult built = build_document_from_text("package P { part a; part b; part c; }", no_library());
  const Element* stack[] = {find(*built.document, "P::a"), find(*built.document, "P::b"),
                            find(*built.document, "P::c")};
  for (const Element* element : stack) ASSERT_NE(element, nullptr);
  std::vector<Diagnostic> reported;
  const auto collect = [](void* user, std::uint32_t position, DiagnosticArgs&& args, fmt::string_view format,
                          fmt::format_args format_args) {
    EXPECT_EQ(position, 7u);
    static_cast<std::vector<Diagnostic>*>(user)->push_back(Diagnostic::with_message(std::move(args), format, format_args));
  };
  DiagnosticArgs diagnostic;
  diagnostic.code = std::string_view("evaluation-error");
  const std::string name = "x";
  sema::report_evaluation_error(sema::BoundReporter{SemaReporter{&reported, collect}, 7}, stack, diagnostic,
                                "Cannot evaluate {}", fmt::make_format_args(name));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].message, "Cannot evaluate x");
  EXPECT_EQ(reported[0].segment, DocumentSegment::from_node(*stack[0]));
  ASSERT_EQ(reported[0].related_information.size(), 2u);
  EXPECT_EQ(reported[0].related_information[0].message, "#1 Evaluating P::b");
  EXPECT_EQ(reported[0].related_information[1].message, "#2 Evaluating P::c");
  EXPECT_EQ(reported[0].related_information[1].segment, DocumentSegment::from_node(*stack[2]));
}

}  // namespace
}  // namespace vorlan::sysml
