// The OMG library and example corpus as the JSON tests take them: one case
// per file, named by its path relative to the shared folder.
#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../sysml.parser/build_support.hpp"

namespace vorlan::sysml::serde_test {

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

/// The library's and the corpus's model files, relative to the shared folder.
inline std::vector<std::string> shared_model_files() {
  std::vector<std::string> out;
  const std::filesystem::path root = std::filesystem::path(VORLAN_SHARED_DIR);
  for (const char* folder : {"sysml.library", "corpus"}) {
    for (const auto& path : parser_test::shared_files(folder)) {
      out.push_back(std::filesystem::relative(path, root).string());
    }
  }
  return out;
}

/// A test name from a file's relative path.
inline std::string file_test_name(const std::string& file) {
  std::string name;
  for (const char c : file) name.push_back(std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_');
  return name;
}

}  // namespace vorlan::sysml::serde_test
