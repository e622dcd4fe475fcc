// `vorlan format`: parses the project's files (no standard library, no
// analysis, notes attached), prints each in the printer's layout and
// rewrites those whose text differs, or with `--check` only names them.
//
// A formatter must never lose work: a file is written only when the
// formatted text builds back to the same model and notes, atomically
// (permission bits, owner, links kept), and only when the file on disk is
// still the one that was read. Exit codes: 0 done; 1 `--check` found
// changes, a load failed or the build could not be scheduled; 2 some file
// was not formatted (syntax error, verification, write failure, changed on
// disk); 3 a broken configuration.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "conf/config.hpp"
#include "sysml.cli/options.hpp"

namespace vorlan::sysml::cli {

/// The "Format options" group: the layout given on the command line (the
/// printer's style record is `conf::Format`).
struct FormatLayoutOptions {
  std::optional<std::uint32_t> line_width;
  std::optional<bool> tabs;
  std::optional<std::uint16_t> tab_width;
};

/// Places where tests reach into a run; empty in the program.
struct FormatHooks {
  /// Sees (and may change) each formatted text before it is verified.
  std::function<void(std::string& formatted)> after_print;
  /// Runs right before a file is replaced, after the new text is on disk.
  std::function<void(const std::filesystem::path& file)> before_replace;
};

struct Format {
  bool check = false;
  bool quiet = false;
  ParseOptions parse{.threads = default_threads()};
  FormatLayoutOptions format;
  std::optional<conf::CrashTelemAction> crash_reports;
  Env* env = &default_env();
  FormatHooks hooks;
};

/// The "{} file{}" form of a count: "0 files", "1 file", "2 files".
[[nodiscard]] std::string file_count(std::uint64_t count);

/// Runs the command; returns the exit code.
[[nodiscard]] int format(Format&& options);

}  // namespace vorlan::sysml::cli
