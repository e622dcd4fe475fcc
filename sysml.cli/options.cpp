#include "sysml.cli/options.hpp"

#include <algorithm>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <fmt/std.h>

#include "core/crash_hooks.hpp"
#include "fs/program.hpp"
#include "sysml.ide/search_options.hpp"

namespace vorlan::sysml::cli {

namespace sfs = std::filesystem;

Env& default_env() {
  static Env env;
  return env;
}

std::uint32_t default_threads() noexcept {
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware == 0 ? 1U : (hardware + 1) / 2;
}

std::uint32_t clamp_threads(std::uint64_t requested) noexcept {
  const std::uint64_t hardware = std::max(1U, std::thread::hardware_concurrency());
  return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(requested, 1, hardware));
}

std::expected<fs::PathOrGlob, std::string> parse_path_or_pattern(std::string_view value) {
  const sfs::path path(value);
  std::error_code error;
  if (!value.empty() && sfs::exists(path, error)) {
    // One canonical form for every existing path: two spellings of one
    // file must become one URL.
    sfs::path canonical = sfs::canonical(path, error);
    if (!error) return fs::PathOrGlob(std::move(canonical));
    return fs::PathOrGlob(path);
  }
  return fs::parse_path_or_glob(value);
}

void apply_crash_report_action(conf::CrashTelemAction action) noexcept {
  vorlan::crash_hooks::set_upload_enabled(action == conf::CrashTelemAction::Upload);
}

void settle_crash_reports(std::optional<conf::CrashTelemAction>& action, const std::optional<conf::Result>& config) {
  if (action) return;
  action = config && config->config.telemetry.crash_reports ? *config->config.telemetry.crash_reports
                                                            : conf::CrashTelemAction::Ignore;
  apply_crash_report_action(*action);
}

namespace {

/// The configured list `key` as patterns; a malformed entry names the key
/// and the file.
std::vector<fs::PathOrGlob> configured_patterns(const conf::StringList& list, std::string_view key,
                                                const conf::Result& config) {
  std::vector<fs::PathOrGlob> out;
  out.reserve(list.size());
  const sfs::path base = conf::base_directory(config);
  for (const auto& text : list) {
    // Relative configured paths name files beside the configuration.
    const sfs::path as_path(std::string_view(text.data(), text.size()));
    std::error_code error;
    if (as_path.is_relative() && sfs::exists(base / as_path, error)) {
      out.emplace_back(sfs::weakly_canonical(base / as_path, error));
      continue;
    }
    auto parsed = parse_path_or_pattern(std::string_view(text.data(), text.size()));
    if (!parsed) {
      throw ConfigPatternError(fmt::format("{}: invalid `{}` entry: {}", config.path.string(), key, parsed.error()));
    }
    out.push_back(std::move(*parsed));
  }
  return out;
}

std::unique_ptr<vorlan::ide::WorkspaceResource> project_resource(std::vector<fs::PathOrGlob>&& includes,
                                                         const WorkspaceResources& resources, sfs::path root,
                                                         DocumentTier tier) {
  vorlan::ide::ResourceParams params;
  params.root = std::move(root);
  params.includes = std::move(includes);
  params.options = resources.search;
  params.tier = tier;
  params.missing_paths_fail = true;
  return vorlan::ide::make_filesystem_resource(std::move(params));
}

}  // namespace

void apply_exclude_and_project(ParseOptions& options, WorkspaceResources& resources,
                               const std::optional<conf::Result>& config) {
  if (options.exclude.empty() && config && config->config.exclude) {
    options.exclude = configured_patterns(*config->config.exclude, "exclude", *config);
  }
  resources.search = sysml::ide::search_options_with_exclusions(options.exclude);
  if (!options.files.empty()) {
    resources.resources.push_back(
        project_resource(std::move(options.files), resources, sfs::current_path(), DocumentTier::Project));
    options.files.clear();
  }
}

void add_default_project(ParseOptions& options, WorkspaceResources& resources,
                         const std::optional<conf::Result>& config) {
  apply_exclude_and_project(options, resources, config);
  if (resources.resources.empty()) {
    std::vector<fs::PathOrGlob> here;
    here.emplace_back(sfs::path("."));
    resources.resources.push_back(
        project_resource(std::move(here), resources, sfs::current_path(), DocumentTier::Project));
  }
}

sfs::path default_std_directory(const Env& env, std::string_view program) {
  sfs::path data;
  if (env.locate_data_dir != nullptr) {
    env.locate_data_dir(data, program);
  } else {
    data = fs::resolve_program_path(sfs::path(program)).parent_path() / "share";
  }
  return data / "sysml.library";
}

sfs::path default_tarmel_directory() {
  std::error_code error;
  sfs::path directory = sfs::current_path(error);
  if (error) return ".tarmel";
  for (;;) {
    if (sfs::exists(directory / "tarmel-lock.toml", error)) return directory / ".tarmel";
    if (sfs::exists(directory / ".git", error)) break;
    sfs::path parent = directory.parent_path();
    if (parent == directory || parent.empty()) break;
    directory = std::move(parent);
  }
  return ".tarmel";
}

namespace {

/// The configured path `value` (relative ones beside the configuration).
sfs::path configured_path(const std::pmr::string& value, const conf::Result& config) {
  sfs::path path(std::string_view(value.data(), value.size()));
  if (path.is_relative()) path = conf::base_directory(config) / path;
  return path;
}

}  // namespace

void add_library_resources(WorkspaceResources& resources, ParseOptions& options,
                           const std::optional<conf::Result>& config, Env& env, std::string_view program) {
  if (!options.std) {
    options.std = config && config->config.std ? configured_path(*config->config.std, *config)
                                               : default_std_directory(env, program);
  }
  if (!options.tarmel_dir) {
    options.tarmel_dir = config && config->config.tarmel_dir ? configured_path(*config->config.tarmel_dir, *config)
                                                             : default_tarmel_directory();
  }
  sfs::path include_root = sfs::current_path();
  if (options.include.empty() && config && config->config.include) {
    options.include = configured_patterns(*config->config.include, "include", *config);
    include_root = conf::base_directory(*config);
  }
  using Resources = decltype(resources.resources);
  Resources front;
  // Standard library first: the order of the resources is the order of the
  // documents, and every tier above reads the library.
  std::error_code error;
  sfs::path std_dir = *options.std;
  if (sfs::is_directory(std_dir, error)) {
    std_dir = sfs::canonical(std_dir, error);
    if (error) std_dir = *options.std;
    front.push_back(sysml::ide::make_filesystem_resource(std_dir));
  } else {
    vorlan::detail::println_to(env.err,
                               "Warning: the standard library directory {} does not exist; nothing of the "
                               "standard library is loaded (set it with `--std` or `std` in vorlan.toml)",
                               std_dir);
  }
  front.push_back(sysml::ide::make_tarmel_resource(*options.tarmel_dir, nullptr));
  if (!options.include.empty()) {
    front.push_back(project_resource(std::move(options.include), resources, include_root, DocumentTier::External));
    options.include.clear();
  }
  for (auto& resource : resources.resources) front.push_back(std::move(resource));
  resources.resources = std::move(front);
}

}  // namespace vorlan::sysml::cli
