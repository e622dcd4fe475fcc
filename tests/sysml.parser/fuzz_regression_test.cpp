// Inputs the fuzz harness once failed on, replayed through the harness
// (tests/sysml.parser/fuzz_regressions/, one test case per input), and the
// harness's own edit choice.
#include <fstream>
#include <sstream>

#include "build_support.hpp"
#include "sysml.parser/fuzz/model_build_fuzz.hpp"

namespace vorlan::sysml::parser_test {
namespace {

std::vector<std::filesystem::path> regression_inputs() {
  std::vector<std::filesystem::path> inputs;
  const std::filesystem::path dir = std::filesystem::path(VORLAN_SOURCE_DIR) / "tests/sysml.parser/fuzz_regressions";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") inputs.push_back(entry.path());
  }
  std::ranges::sort(inputs);
  return inputs;
}

class FuzzRegressions : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(FuzzRegressions, PassesTheHarness) {
  std::ifstream in(GetParam(), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  fuzz::fuzz_model_build(content.str());
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzRegressions, ::testing::ValuesIn(regression_inputs()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& info) {
                           std::string name;
                           for (const char c : info.param.stem().string()) name += std::isalnum(c) ? c : '_';
                           return name;
                         });

TEST(FuzzHarness, TheEditStaysInsideTheText) {
  for (const std::string_view text : {"", "a", "package P { part p; }", "\n\n\n"}) {
    const fuzz::FuzzEdit edit = fuzz::choose_edit(text);
    EXPECT_LE(edit.offset, text.size());
    EXPECT_LE(edit.offset + edit.removed, text.size());
    // The same text always gets the same edit.
    const fuzz::FuzzEdit again = fuzz::choose_edit(text);
    EXPECT_EQ(again.offset, edit.offset);
    EXPECT_EQ(again.removed, edit.removed);
    EXPECT_EQ(again.inserted, edit.inserted);
  }
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
