// Every feature value of the OMG library (linked by the pipeline) and of
// the example corpus (each file linked against the library), evaluated at
// its feature with the library's cache: no run may end in an internal error
// or at the step limit. The library's histogram of outcomes (the value's
// kind, or the first diagnostic's code) is pinned within a band, so that
// work that changes what evaluates shows up here and is looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace sfs = std::filesystem;

struct Histogram {
  std::map<std::string, std::size_t> outcomes;
  std::size_t evaluated = 0;
  std::vector<std::string> faults;
  /// "document:line" of every value that ran into the step limit.
  std::vector<std::string> step_limits;
};

void evaluate_document(Compiler& compiler, const SysMLDocument& document, const EvaluationOptions& options,
                       std::string_view name, Histogram& histogram) {
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (!is_concrete_kind(kind) || !class_kinds::Feature.contains(kind)) continue;
    document.for_each_live(kind, [&](const Element& element) {
      const auto& feature = static_cast<const Feature&>(element);
      if (feature.feature_value_expression() == nullptr) return;
      const Outcome outcome = evaluate(compiler, feature, options);
      ++histogram.evaluated;
      std::string key;
      if (outcome.value) {
        key = std::string(kind_name(outcome.value->kind()));
      } else if (!outcome.diagnostics.empty()) {
        key = std::string(code_text(outcome.diagnostics.front().code));
      } else {
        key = "<silent>";
      }
      ++histogram.outcomes[key];
      for (const Diagnostic& d : outcome.diagnostics) {
        // An internal error is a fault. The step limit is not: with implied
        // redefinitions, values refer to themselves through the features
        // they redefine (the side lengths of ShapeItems' triangles and
        // solids, `b.x1 = A::x` in the corpus's Behaviors.kerml), and
        // ending such a loop with the limit's message is the evaluator's
        // job. Each is kept with its place; a new file shows.
        if (code_text(d.code) == "internal") {
          histogram.faults.push_back(fmt::format("{}: {}", name, d.message));
        } else if (d.message.find("took too long") != std::string::npos) {
          histogram.step_limits.push_back(
              fmt::format("{}:{}", name, d.segment.range.start.line + 1));
        }
      }
    });
  }
}

// The values that end at the step limit (below) spend all of it; under the
// sanitizers, where each step costs a hundred times more, the harness runs
// with a tenth of it. Every other library value finishes in far fewer steps.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::uint64_t kHarnessSteps = Compiler::default_max_steps / 10;
#else
constexpr std::uint64_t kHarnessSteps = Compiler::default_max_steps;
#endif

Histogram library_histogram(bool quantities) {
  Histogram histogram;
  Compiler compiler(kHarnessSteps);
  for (const basic_shared_document_t& shared : sysml::testing::library().documents) {
    const auto& document = static_cast<const SysMLDocument&>(*shared.unsafe_get());
    evaluate_document(compiler, document, library_options(quantities), document.url().buffer(), histogram);
  }
  return histogram;
}

void print(std::string_view title, const Histogram& histogram) {
  std::string text = fmt::format("{}: {} feature values\n", title, histogram.evaluated);
  for (const auto& [key, count] : histogram.outcomes) text += fmt::format("  {:<22} {}\n", key, count);
  std::cout << text;
}

std::size_t values_of(const Histogram& histogram) {
  std::size_t values = 0;
  for (const auto& [key, count] : histogram.outcomes) {
    if (key.find('-') == std::string::npos && key != "<silent>") values += count;
  }
  return values;
}

// Values that refer to themselves once their names are linked (a space
// slice's dimension read from the bounder it slices, a state's
// run-to-completion flag read from `this`, a recursive mass roll-up): each
// evaluation runs into the step limit, as it must.
bool may_reach_step_limit(std::string_view place) {
  constexpr std::string_view places[] = {"/Geometry/ShapeItems.sysml:", "/Occurrences.kerml:546",
                                         "/Occurrences.kerml:551", "/StatePerformances.kerml:97",
                                         "/StatePerformances.kerml:98", "Behaviors.kerml:", "MassRollup_1.kerml:",
                                         "MassRollup_2.kerml:"};
  return std::ranges::any_of(places, [&](std::string_view known) { return place.find(known) != std::string::npos; });
}

// Measured: 2,994 feature values, 1,662 of them evaluate. Most of the rest
// stop at references the library's linker leaves unresolved for now
// ("reference-error", 836) and at arithmetic over unit elements
// ("type-error", 414); the pins are floors, so that better linking only
// raises the figures.
TEST(CompilerLibraryHarness, LibraryFeatureValues) {
  const Histogram histogram = library_histogram(false);
  print("library", histogram);
  EXPECT_TRUE(histogram.faults.empty()) << histogram.faults.front();
  for (const std::string& place : histogram.step_limits) {
    EXPECT_TRUE(may_reach_step_limit(place)) << "a new value runs into the step limit: " << place;
  }
  EXPECT_GE(histogram.evaluated, 2850u);
  EXPECT_LE(histogram.evaluated, 3150u);
  EXPECT_GE(values_of(histogram), 1580u);
  EXPECT_EQ(histogram.outcomes.count("internal"), 0u);
}

TEST(CompilerLibraryHarness, LibraryFeatureValuesWithQuantities) {
  const Histogram histogram = library_histogram(true);
  print("library with quantities", histogram);
  EXPECT_TRUE(histogram.faults.empty()) << histogram.faults.front();
  for (const std::string& place : histogram.step_limits) {
    EXPECT_TRUE(may_reach_step_limit(place)) << "a new value runs into the step limit: " << place;
  }
}

TEST(CompilerLibraryHarness, CorpusFeatureValues) {
  std::vector<sfs::path> files;
  for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "corpus")) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  Histogram histogram;
  Compiler compiler;
  for (const sfs::path& path : files) {
    const TextBuildResult model = build_document_from_text(sysml::testing::read_text(path),
                                                           library_build().options(path.extension() == ".kerml"));
    if (!model.document) continue;
    evaluate_document(compiler, *model.document, library_options(true), path.filename().string(), histogram);
  }
  print("corpus", histogram);
  EXPECT_GT(histogram.evaluated, 0u);
  EXPECT_TRUE(histogram.faults.empty()) << histogram.faults.front();
  for (const std::string& place : histogram.step_limits) {
    EXPECT_TRUE(may_reach_step_limit(place)) << "a new value runs into the step limit: " << place;
  }
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
