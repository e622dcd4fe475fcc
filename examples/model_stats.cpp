// vorlan-model-stats FILE|DIR...: builds the model of every KerML and SysML
// file given (directories searched recursively) and prints, in kind order,
// "<kind> <count>" for every element kind that occurs, then "total
// <count>". Diagnostics go to standard error; the exit code is 1 when a
// file had an error or could not be read (a path that does not exist, an
// unreadable directory, a looping link), 2 without arguments.
#include <array>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "model_files.hpp"
#include "sysml.model/kind_format.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "usage: vorlan-model-stats FILE|DIR...\n");
    return 2;
  }
  std::vector<std::filesystem::path> roots;
  for (int i = 1; i < argc; ++i) roots.emplace_back(argv[i]);

  std::array<std::size_t, vorlan::sysml::kind_count> counts{};
  std::size_t total = 0;
  const vorlan::examples::ModelFiles found = vorlan::examples::model_files(roots);
  bool failed = found.unreadable != 0;
  for (const auto& path : found.files) {
    const auto built = vorlan::examples::build_file(path);
    if (!built) {
      failed = true;
      continue;
    }
    for (std::size_t k = 0; k < counts.size(); ++k) counts[k] += built->counts[k];
    total += built->elements;
    failed = failed || built->errors != 0;
  }
  for (std::size_t k = 0; k < counts.size(); ++k) {
    if (counts[k] != 0) fmt::print("{} {}\n", vorlan::sysml::type_name(static_cast<vorlan::sysml::Types>(k)), counts[k]);
  }
  fmt::print("total {}\n", total);
  return failed ? 1 : 0;
}
