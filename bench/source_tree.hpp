// A tree of 10,000 small source files for scan benchmarks: 100 directories
// pkg{0-9}/dir{0-99}, each with 100 files "model {n}.{suffix}", made once
// under the temporary directory and removed when the program ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vorlan::bench {

class SourceTree {
 public:
  /// `suffix_of(n)` names the suffix of file n of each directory.
  template <typename SuffixOf>
  SourceTree(std::string_view name, SuffixOf suffix_of)
      : root_(std::filesystem::temp_directory_path() /
              ("vorlan-bench-" + std::string(name) + "-" + std::to_string(::getpid()))) {
    for (int d = 0; d < 100; ++d) {
      const auto dir = root_ / ("pkg" + std::to_string(d / 10)) / ("dir" + std::to_string(d));
      std::filesystem::create_directories(dir);
      for (int f = 0; f < 100; ++f) {
        std::ofstream(dir / ("model " + std::to_string(f) + "." + std::string(suffix_of(f)))) << "part p;\n";
      }
    }
  }
  ~SourceTree() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  SourceTree(const SourceTree&) = delete;
  SourceTree& operator=(const SourceTree&) = delete;

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace vorlan::bench
