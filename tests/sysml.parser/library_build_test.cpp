// Mangled library text goes through the builder without a contract
// failure or an exception: only diagnostics come out.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "build_support.hpp"

namespace vorlan::sysml::parser_test {
namespace {

TEST(ModelBuilder, MangledTextIsDiagnosticsOnly) {
  // Truncations, flipped bytes, dropped and doubled braces and quotes over
  // library files, built as both languages from a fixed seed: every build
  // ends, with diagnostics, and never fails a contract or throws.
  std::vector<std::filesystem::path> files = shared_files("sysml.library");
  ASSERT_FALSE(files.empty());
  std::uint64_t seed = 0x2545F4914F6CDD1DULL;
  const auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  const std::string_view specials = "{}'\";();:*/";
  std::size_t builds = 0;
  for (std::size_t f = 0; f < files.size(); f += 6) {
    std::ifstream in(files[f], std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string original = content.str();
    if (original.empty()) continue;
    for (int round = 0; round < 6; ++round) {
      std::string text = original;
      for (int edit = 0; edit < 8; ++edit) {
        const std::size_t at = next() % (text.size() + 1);
        switch (next() % 4) {
          case 0: text.resize(at); break;
          case 1: if (at < text.size()) text[at] = static_cast<char>(next() & 0xFF); break;
          case 2: text.insert(at, 1, specials[next() % specials.size()]); break;
          default: if (at < text.size()) text.erase(at, 1 + next() % 16); break;
        }
        if (text.empty()) text = "{";
      }
      for (const Language language : {Language::kerml, Language::sysml}) {
        EXPECT_NO_THROW({ static_cast<void>(build(text, language, true)); }) << files[f];
        ++builds;
      }
    }
  }
  EXPECT_GT(builds, 100U);
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
