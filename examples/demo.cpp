// Walks a directory of example models and reports what the toolkit can tell
// about each file at this stage of the build-up.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fmt/format.h>

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : ".";
  std::size_t files = 0, bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension();
    if (ext != ".sysml" && ext != ".kerml") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ++files;
    bytes += text.size();
    fmt::print("{}: {} bytes\n", std::filesystem::relative(entry.path(), root).string(), text.size());
  }
  fmt::print("{} model files, {} bytes\n", files, bytes);
  return 0;
}
