// `scripts/dev run`: parses every KerML (and, once its grammar exists, SysML)
// file under the given directories and reports, per file, whether the syntax
// tree is clean, followed by totals and the parse throughput. This is the
// most end-to-end job the toolkit can do until the command line exists.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/tree_sitter.hpp"
#include "fs/file.hpp"
#include "grammars/languages.hpp"

namespace {

struct Totals {
  std::size_t files = 0, bytes = 0, clean = 0, nodes = 0;
  double seconds = 0;
};

const TSLanguage* language_for(const std::filesystem::path& path) {
  const auto ext = path.extension();
  if (ext == ".kerml") return tree_sitter_kerml();
#ifdef VORLAN_HAVE_SYSML_GRAMMAR
  if (ext == ".sysml") return tree_sitter_sysml();
#endif
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> roots;
  for (int i = 1; i < argc; ++i) roots.emplace_back(argv[i]);
  if (roots.empty()) roots.emplace_back(".");

  std::vector<std::filesystem::path> files;
  for (const auto& root : roots) {
    std::error_code ec;
    if (!std::filesystem::exists(root, ec)) {
      fmt::print(stderr, "{}: no such directory, skipped\n", root.string());
      continue;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_regular_file() && language_for(it->path())) files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());

  tree_sitter::Parser parser;
  Totals totals;
  for (const auto& path : files) {
    auto text = vorlan::fs::try_read_file(path.string());
    if (!text) {
      fmt::print("{}: cannot read: {}\n", path.string(), text.error().message());
      continue;
    }
    parser.set_language(tree_sitter::LanguageRef(language_for(path)));
    const auto start = std::chrono::steady_clock::now();
    auto tree = parser.parse_string(*text);
    totals.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++totals.files;
    totals.bytes += text->size();
    if (!tree) {
      fmt::print("{}: parse failed\n", path.string());
      continue;
    }
    const auto root = tree->root_node();
    totals.nodes += root.descendant_count();
    if (root.has_error()) {
      fmt::print("{}: syntax errors\n", path.string());
    } else {
      ++totals.clean;
    }
  }
  fmt::print("{} files, {} clean, {:.1f} KiB, {} syntax nodes, {:.1f} MB/s\n", totals.files, totals.clean,
             static_cast<double>(totals.bytes) / 1024.0, totals.nodes,
             totals.seconds > 0 ? static_cast<double>(totals.bytes) / 1e6 / totals.seconds : 0.0);
  return totals.clean == totals.files ? 0 : 1;
}
