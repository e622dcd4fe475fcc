// The option records of the batch commands and the rules that merge them
// with the configuration: a value given on the command line wins, a
// configuration value applies only when the option was not given, else a
// built-in default. Also the workspace resources those options name
// (standard library, package manager, includes, project), in load order.
//
// Paths that exist are kept in one canonical form (symbolic links resolved),
// so the same file reached through two spellings, for example the standard
// library through the build's `share/sysml.library` link and through its own
// directory, is one URL and loads once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/container/static_vector.hpp>

#include "basic_ide/workspace_resource.hpp"
#include "conf/config.hpp"
#include "conf/config_loader.hpp"
#include "core/process.hpp"
#include "fs/glob.hpp"

namespace vorlan::sysml::cli {

/// `--colour`: "no", "yes", "auto".
enum class Colour : std::uint8_t { No = 0, Yes = 1, Auto = 2 };
/// `--diagnose`, the lowest tier that is validated: "all", "external",
/// "project", "none".
enum class Diagnose : std::uint8_t { All = 0, External = 1, Project = 2, None = 3 };

/// "Debugging options".
struct Debug {
  /// `--x-random`: shuffles the documents before the build.
  std::optional<std::uint64_t> seed;
};

/// "Common options": which files to load and how.
struct ParseOptions {
  std::vector<fs::PathOrGlob> files;
  std::vector<fs::PathOrGlob> exclude;
  std::optional<std::filesystem::path> config;
  std::uint32_t threads = 1;
  std::vector<fs::PathOrGlob> include;
  std::optional<std::filesystem::path> std;
  std::optional<std::filesystem::path> tarmel_dir;
};

/// Where a command writes, and how it finds its data directory.
struct Env {
  /// Produces the directory holding "sysml.library" from the program path;
  /// null: the directory "share" beside the resolved program.
  void (*locate_data_dir)(std::filesystem::path& out, std::string_view program) = nullptr;
  vorlan::detail::PrintTarget out = stdout;
  vorlan::detail::PrintTarget err = stderr;
};

/// The process default: standard output and error, no locator.
[[nodiscard]] Env& default_env();

/// The default thread count: (hardware threads + 1) / 2, at least 1.
[[nodiscard]] std::uint32_t default_threads() noexcept;
/// `-j`: 0 gives 1, more than the hardware threads gives their number.
[[nodiscard]] std::uint32_t clamp_threads(std::uint64_t requested) noexcept;

/// A `PATTERN` value: an existing file or directory as its canonical path,
/// anything else as a glob pattern (or the glob parser's message).
[[nodiscard]] std::expected<fs::PathOrGlob, std::string> parse_path_or_pattern(std::string_view value);

/// What a configuration callback returns: the resources in load order and
/// the exclusions shared by the filesystem resources.
struct WorkspaceResources {
  boost::container::static_vector<std::unique_ptr<vorlan::ide::WorkspaceResource>, 4> resources;
  std::shared_ptr<const vorlan::ide::FilesystemSearchOptions> search;
};

/// A configured pattern list that does not parse: names the key, the file
/// and the glob message. Commands turn it into exit code 3.
class ConfigPatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Switches crash-report upload on for `Upload`, off for `Ignore`.
void apply_crash_report_action(conf::CrashTelemAction action) noexcept;
/// Settles an unset crash-report action from the configuration
/// (`telemetry.crash-reports`, else `Ignore`) and applies it; a given one
/// stays as it is.
void settle_crash_reports(std::optional<conf::CrashTelemAction>& action, const std::optional<conf::Result>& config);

/// `exclude` from the configuration unless given, the shared search options,
/// and the project resource of `files` (first) when there are files.
/// Throws `ConfigPatternError` for a malformed configured pattern.
void apply_exclude_and_project(ParseOptions& options, WorkspaceResources& resources,
                               const std::optional<conf::Result>& config);
/// The same, then the current directory as the project when no file was
/// named.
void add_default_project(ParseOptions& options, WorkspaceResources& resources,
                         const std::optional<conf::Result>& config);
/// The standard library, package manager and include resources, put in
/// front of the project: standard library, package manager, include,
/// project. A standard-library directory that does not exist loads nothing
/// and prints one warning naming it and `--std` to `env.err`.
void add_library_resources(WorkspaceResources& resources, ParseOptions& options,
                           const std::optional<conf::Result>& config, Env& env, std::string_view program);

/// The standard-library directory used when neither `--std` nor the
/// configuration names one.
[[nodiscard]] std::filesystem::path default_std_directory(const Env& env, std::string_view program);
/// The package manager's directory: ".tarmel" beside the nearest
/// "tarmel-lock.toml" up from the current directory (the walk stops at a
/// directory holding ".git"), else ".tarmel".
[[nodiscard]] std::filesystem::path default_tarmel_directory();

}  // namespace vorlan::sysml::cli
