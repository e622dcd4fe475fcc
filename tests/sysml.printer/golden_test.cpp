// Twelve small corpus files printed with the default options, against the
// texts kept in tests/sysml.printer/goldens/: the exact layout of comments,
// classifications, chains, connectors, dependencies, decisions, messaging,
// transitions, expressions, analysis cases and filters.
// The kept texts end in ".golden", so nothing that scans for models finds
// them.
// VORLAN_UPDATE_GOLDENS=1 rewrites the kept texts instead of comparing
// (review the diff before committing).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "sysml.printer/format_text.hpp"

namespace vorlan::sysml {
namespace {

struct Golden {
  std::string_view name;
  std::string_view path;  // below the shared corpus
};

void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.path; }

constexpr Golden goldens[] = {
    {"kerml_comments", "kerml/Simple Tests/Comments.kerml"},
    {"kerml_classifications", "kerml/Simple Tests/Classifications.kerml"},
    {"kerml_feature_chains", "kerml/Simple Tests/FeatureChains.kerml"},
    {"kerml_connectors", "kerml/Simple Tests/Connectors.kerml"},
    {"kerml_dependencies", "kerml/Simple Tests/Dependencies.kerml"},
    {"sysml_comment", "sysml/training/01. Packages/Comment Example.sysml"},
    {"sysml_decision", "sysml/training/17. Control/Decision Example.sysml"},
    {"sysml_messaging_ports", "sysml/training/21. Asynchronous Messaging/Messaging with Ports.sysml"},
    {"sysml_transition_actions", "sysml/training/25. Transitions/Transition Actions.sysml"},
    {"sysml_mass_rollup", "sysml/training/29. Expressions/Car Mass Rollup Example 1.sysml"},
    {"sysml_analysis_case_usage", "sysml/training/33. Analysis/Analysis Case Usage Example.sysml"},
    {"sysml_filtering", "sysml/training/40. Filtering/Filtering Example-1.sysml"},
};

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

class PrinterGolden : public ::testing::TestWithParam<Golden> {};

TEST_P(PrinterGolden, ThePrintIsTheKeptOne) {
  const Golden& golden = GetParam();
  const std::filesystem::path source = std::filesystem::path(VORLAN_SHARED_DIR) / "corpus" / golden.path;
  if (!std::filesystem::exists(source)) GTEST_SKIP() << source << " is not there";
  const bool kerml = source.extension() == ".kerml";
  std::string printed;
  try {
    printed = format_text(read(source), kerml);
  } catch (const std::exception& e) {
    FAIL() << golden.path << ": " << e.what();
  }
  const std::filesystem::path kept = std::filesystem::path(VORLAN_SOURCE_DIR) / "tests/sysml.printer/goldens" /
                                     (std::string(golden.name) + (kerml ? ".kerml" : ".sysml") + ".golden");
  if (const char* update = std::getenv("VORLAN_UPDATE_GOLDENS"); update != nullptr && std::string_view(update) == "1") {
    std::ofstream(kept, std::ios::binary) << printed;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(kept)) << kept << " is missing: run with VORLAN_UPDATE_GOLDENS=1";
  EXPECT_EQ(printed, read(kept)) << golden.path;
}

INSTANTIATE_TEST_SUITE_P(Corpus, PrinterGolden, ::testing::ValuesIn(goldens),
                         [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlan::sysml
