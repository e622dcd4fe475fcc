// `vorlan check`: loads the configuration, the standard library, external
// libraries and the project, builds them through parsing, analysis and
// (by default) validation of the project, prints each document's
// diagnostics as its stages finish, optionally the build statistics, and
// turns the outcome into the exit code: 0 clean (warnings allowed), 1 on an
// error (a warning too with `-Werror`) or a failed load, 3 for a broken
// configuration; the argument parser owns 2.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "conf/config.hpp"
#include "sysml.cli/options.hpp"

namespace vorlan::sysml::cli {

struct Check {
  std::optional<std::filesystem::path> output;
  bool quiet = false;
  bool stats = false;
  bool time = false;
  bool warnings_as_errors = false;
  Colour colour = Colour::Auto;
  Diagnose diagnose = Diagnose::Project;
  bool x_json = false;
  ParseOptions parse{.threads = default_threads()};
  std::optional<conf::CrashTelemAction> crash_reports;
  Debug debug;
  Env* env = &default_env();
};

/// Runs the command; `program` is the program path (for the default
/// standard-library location).
[[nodiscard]] int check(Check&& options, std::string_view program);

}  // namespace vorlan::sysml::cli
