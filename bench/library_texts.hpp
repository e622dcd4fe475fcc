#pragma once
// The texts of the OMG library files (VORLAN_SHARED_DIR/sysml.library), in
// path order, for the benchmarks that build the whole library.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::bench {

struct LibraryText {
  std::filesystem::path path;
  std::string text;
  [[nodiscard]] bool is_sysml() const { return path.extension() == ".sysml"; }
};

/// Every ".kerml" and ".sysml" file below the library directory, read whole;
/// empty when the directory is missing.
inline std::vector<LibraryText> library_texts() {
  namespace sfs = std::filesystem;
  std::vector<LibraryText> texts;
  const sfs::path root = sfs::path(VORLAN_SHARED_DIR) / "sysml.library";
  if (!sfs::exists(root)) return texts;
  for (const auto& entry : sfs::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) {
      texts.push_back({entry.path(), {}});
    }
  }
  std::ranges::sort(texts, {}, &LibraryText::path);
  for (LibraryText& entry : texts) {
    std::ifstream in(entry.path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    entry.text = text.str();
  }
  return texts;
}

}  // namespace vorlan::bench
