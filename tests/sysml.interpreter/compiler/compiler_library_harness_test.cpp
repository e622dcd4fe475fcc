// Every feature value of the OMG library and of the example corpus,
// evaluated at its feature: no run may end in an internal error, at the
// step limit or in a contract failure. The histogram of outcomes (the
// value's kind, or the first diagnostic's code) is printed for later work
// to compare against. The models are unlinked here: references report
// "reference-error" until the linker runs before the evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "sysml.interpreter/compiler.hpp"
#include "tests/sysml.interpreter/compiler/compiler_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace sfs = std::filesystem;

std::vector<sfs::path> model_files(const sfs::path& root) {
  std::vector<sfs::path> found;
  for (const auto& entry : sfs::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) found.push_back(entry.path());
  }
  std::ranges::sort(found);
  return found;
}

struct Histogram {
  std::map<std::string, std::size_t> outcomes;
  std::size_t evaluated = 0;
  std::vector<std::string> faults;
};

void evaluate_all(const sfs::path& root, bool library, Histogram& histogram) {
  Compiler compiler;
  for (const sfs::path& path : model_files(root)) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    Model model = build(text.str(), path.extension() == ".kerml");
    if (library) make_library(model);
    for (std::size_t k = 0; k < kind_count; ++k) {
      const auto kind = static_cast<Types>(k);
      if (!is_concrete_kind(kind) || !class_kinds::Feature.contains(kind)) continue;
      for (Element* element : model.all(kind)) {
        const auto& feature = static_cast<const Feature&>(*element);
        if (feature.feature_value_expression() == nullptr) continue;
        const Outcome outcome = evaluate(compiler, feature);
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
          if (code_text(d.code) == "internal" || d.message.find("took too long") != std::string::npos) {
            histogram.faults.push_back(fmt::format("{}: {}", path.filename().string(), d.message));
          }
        }
      }
    }
  }
}

void print(std::string_view title, const Histogram& histogram) {
  std::string text = fmt::format("{}: {} feature values\n", title, histogram.evaluated);
  for (const auto& [key, count] : histogram.outcomes) text += fmt::format("  {:<22} {}\n", key, count);
  std::cout << text;
}

TEST(CompilerLibraryHarness, LibraryFeatureValues) {
  Histogram histogram;
  evaluate_all(sfs::path(VORLAN_SHARED_DIR) / "sysml.library", true, histogram);
  print("library", histogram);
  EXPECT_GT(histogram.evaluated, 0u);
  EXPECT_TRUE(histogram.faults.empty()) << histogram.faults.front();
}

TEST(CompilerLibraryHarness, CorpusFeatureValues) {
  Histogram histogram;
  evaluate_all(sfs::path(VORLAN_SHARED_DIR) / "corpus", false, histogram);
  print("corpus", histogram);
  EXPECT_GT(histogram.evaluated, 0u);
  EXPECT_TRUE(histogram.faults.empty()) << histogram.faults.front();
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
