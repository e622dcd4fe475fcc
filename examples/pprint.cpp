// vorlan-pprint FILE... [--width N] [--tabs]: prints every KerML (.kerml) and
// SysML (.sysml) file given back in the printer's layout on standard output,
// each after a "// FILE" line when there are several. Build errors and print
// errors go to standard error; the exit code is 1 when a file failed, 2 on a
// usage error.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "sysml.printer/format_text.hpp"

int main(int argc, char** argv) {
  vorlan::sysml::conf::Format format;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--tabs") {
      format.tabs = true;
    } else if (arg == "--width") {
      std::uint64_t width = 0;
      const std::string_view value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), width);
      if (value.empty() || error != std::errc() || end != value.data() + value.size() || width == 0) {
        fmt::print(stderr, "vorlan-pprint: --width takes a positive number\n");
        return 2;
      }
      format.line_width = width;
    } else if (arg.starts_with("--")) {
      fmt::print(stderr, "vorlan-pprint: unknown option {}\n", arg);
      return 2;
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty()) {
    fmt::print(stderr, "usage: vorlan-pprint FILE... [--width N] [--tabs]\n");
    return 2;
  }
  int status = 0;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      fmt::print(stderr, "{}: cannot read the file\n", file);
      status = 1;
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
      const std::string printed = vorlan::sysml::format_text(text.str(), file.ends_with(".kerml"), format);
      if (files.size() > 1) fmt::print("// {}\n", file);
      fmt::print("{}", printed);
    } catch (const std::exception& e) {
      fmt::print(stderr, "{}: {}\n", file, e.what());
      status = 1;
    }
  }
  return status;
}
