// `scripts/dev run`: builds the model of every KerML and SysML file under
// the given paths and reports, per file, the elements built and the errors
// and warnings found (rendered on standard error), then the totals. The
// exit code is 1 when any file had an error or could not be read (a path
// that does not exist, an unreadable directory, a looping link). This is
// the most end-to-end job the toolkit can do until the command line exists.
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "model_files.hpp"

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> roots;
  for (int i = 1; i < argc; ++i) roots.emplace_back(argv[i]);
  if (roots.empty()) roots.emplace_back(".");

  std::size_t files = 0, elements = 0, errors = 0, warnings = 0, unread = 0;
  const vorlan::examples::ModelFiles found = vorlan::examples::model_files(roots);
  unread += found.unreadable;
  for (const auto& path : found.files) {
    const auto built = vorlan::examples::build_file(path);
    if (!built) {
      ++unread;
      continue;
    }
    ++files;
    elements += built->elements;
    errors += built->errors;
    warnings += built->warnings;
    fmt::print("{}: {} elements, {} errors, {} warnings\n", path.string(), built->elements, built->errors,
               built->warnings);
  }
  fmt::print("total: {} files, {} elements, {} errors, {} warnings\n", files, elements, errors, warnings);
  return errors == 0 && unread == 0 ? 0 : 1;
}
