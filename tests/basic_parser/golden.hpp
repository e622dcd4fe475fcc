// Golden files: expected renderings stored under tests/basic_parser/golden/.
// Run the tests with VORLAN_UPDATE_GOLDEN=1 to rewrite the files from the
// current output, then review the diff.
//
// Notation: a raw ESC byte (the start of a colour sequence) is stored as
// U+241B "␛" so the files stay readable; the renderer itself never writes
// U+241B for user text (it escapes ESC as the four characters "\x1b").
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace vorlan::testing {

inline std::string golden_notation(std::string_view rendered) {
  std::string out;
  for (const char c : rendered) {
    if (c == '\x1b') {
      out += "\u241B";
    } else {
      out += c;
    }
  }
  return out;
}

inline bool updating_golden_files() {
  const char* value = std::getenv("VORLAN_UPDATE_GOLDEN");
  return value != nullptr && std::string_view(value) == "1";
}

/// Compares `rendered` with golden/<name>; rewrites the file in update mode.
inline void expect_golden(const std::string& name, std::string_view rendered) {
  const std::string path = std::string(VORLAN_SOURCE_DIR) + "/tests/basic_parser/golden/" + name;
  const std::string actual = golden_notation(rendered);
  if (updating_golden_files()) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << actual;
    ASSERT_TRUE(file.good()) << "cannot write " << path;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file.good()) << "missing golden file " << path << "; run with VORLAN_UPDATE_GOLDEN=1 to create it";
  std::stringstream expected;
  expected << file.rdbuf();
  EXPECT_EQ(actual, expected.str()) << "golden file " << path
                                    << " differs; run with VORLAN_UPDATE_GOLDEN=1 to accept the new output";
}

}  // namespace vorlan::testing
