#include "conf/config_loader.hpp"

#include <cstdio>
#include <system_error>

#include "fs/user_dirs.hpp"

namespace vorlan::sysml::conf {
namespace {

using FileOutcome = std::expected<std::filesystem::path, toml::FileError>;

FileOutcome load_into(Config& config, const fs::PathView& path) {
  return toml::load_file(path, [&config](const ::toml::node& root) { return decode_config(config, root); });
}

// A project file may turn uploads off but never on: an "upload" it decoded
// over any other value is undone and recorded.
void keep_upload_choice(Result& result, std::optional<CrashTelemAction> before, const std::filesystem::path& file) {
  auto& now = result.config.telemetry.crash_reports;
  if (now == CrashTelemAction::Upload && before != CrashTelemAction::Upload) {
    now = before;
    result.ignored_upload_request = file;
  }
}

bool has_file_name(const std::filesystem::path& path, std::string_view name) {
  return path.filename().native() == name;
}

}  // namespace

std::filesystem::path base_directory(const Result& result) {
  if (result.relative_to_cwd || result.path.empty()) {
    std::error_code ec;
    return std::filesystem::current_path(ec);
  }
  return result.path.parent_path();
}

ConfigSearchPaths user_config_candidates(std::string_view app_name, std::string_view file_name,
                                         std::optional<std::string_view> user_file_name) {
  ConfigSearchPaths search;
  search.file_name = file_name;
  search.user_file_name = user_file_name;
  // Without a home directory there is no user-level file to name; discovery
  // then starts with the project files.
  if (auto directory = fs::user_config_directory()) {
    search.user_paths.push_back(*directory / app_name / file_name);
  }
  return search;
}

std::expected<Result, toml::FileError> discover(const fs::PathView& start, const ConfigSearchPaths& search) {
  Result result;
  result.relative_to_cwd = true;
  bool loaded_any = false;

  // 1. Files the user controls.
  auto load_trusted = [&](const std::filesystem::path& file) -> std::optional<toml::FileError> {
    auto loaded = load_into(result.config, file);
    if (loaded) {
      result.path = std::move(*loaded);
      loaded_any = true;
      return std::nullopt;
    }
    if (toml::is_not_found(loaded.error())) return std::nullopt;
    return std::move(loaded.error());
  };
  for (const auto& file : search.extra_paths) {
    if (auto error = load_trusted(file)) return std::unexpected(std::move(*error));
  }
  for (const auto& file : search.user_paths) {
    if (auto error = load_trusted(file)) return std::unexpected(std::move(*error));
  }

  // 2. The project file, upwards from the start.
  std::array<fs::PathView, 2> names{fs::PathView(search.file_name)};
  const std::size_t name_count = search.user_file_name ? 2 : 1;
  if (search.user_file_name) names[1] = fs::PathView(*search.user_file_name);
  std::string probe;
  auto at_root = [&probe](fs::PathView directory) {
    probe.assign(directory.text());
    return fs::probe_markers(probe, workspace_root_markers);
  };
  const toml::SearchStart from{start, at_root};
  auto before = result.config.telemetry.crash_reports;
  auto found = toml::find_file(std::span<const fs::PathView>(names.data(), name_count), from,
                               [&result](const ::toml::node& root) { return decode_config(result.config, root); });
  if (found) {
    keep_upload_choice(result, before, *found);
    result.relative_to_cwd = false;
    result.path = std::move(*found);
  } else if (!toml::is_not_found(found.error()) || !loaded_any) {
    return std::unexpected(std::move(found.error()));
  }

  // 3. The personal override beside the file found last.
  if (search.user_file_name && !has_file_name(result.path, *search.user_file_name)) {
    const std::filesystem::path beside = result.path.parent_path() / *search.user_file_name;
    before = result.config.telemetry.crash_reports;
    auto loaded = load_into(result.config, beside);
    if (loaded) {
      // Beside the user-level file it is the user's own; beside a project
      // file it travels with the project.
      if (!result.relative_to_cwd) keep_upload_choice(result, before, *loaded);
      result.path = std::move(*loaded);
    } else if (!toml::is_not_found(loaded.error())) {
      return std::unexpected(std::move(loaded.error()));
    }
  }
  return result;
}

std::expected<std::filesystem::path, toml::FileError> load_config_into(Config& config, const fs::PathView& path) {
  return load_into(config, path);
}

std::expected<LoadedConfig, toml::FileError> load_config(const fs::PathView& path) {
  LoadedConfig loaded;
  auto file = load_into(loaded.config, path);
  if (!file) return std::unexpected(std::move(file.error()));
  loaded.path = std::move(*file);
  return loaded;
}

std::expected<LoadedConfig, toml::FileError> load_config(std::span<const fs::PathView> names,
                                                         const toml::SearchStart& start) {
  LoadedConfig loaded;
  auto file = toml::find_file(names, start,
                              [&loaded](const ::toml::node& root) { return decode_config(loaded.config, root); });
  if (!file) return std::unexpected(std::move(file.error()));
  loaded.path = std::move(*file);
  return loaded;
}

std::string format_load_error(const toml::FileError& error) {
  return fmt::format("Failed to load config at {}:\n  {}", error.path.native(), static_cast<const toml::Error&>(error));
}

// ---------------------------------------------------------------------------
// AsyncConfigLoader

AsyncConfigLoader::~AsyncConfigLoader() { wait(); }

void AsyncConfigLoader::wait() const noexcept {
  while (done_.load(std::memory_order_acquire) == 0) done_.wait(0, std::memory_order_acquire);
}

void AsyncConfigLoader::run() noexcept {
  try {
    if (discover_) {
      outcome_ = discover(path_, search_);
    } else {
      Result& result = *outcome_;
      auto loaded = load_into(result.config, path_);
      if (loaded) {
        result.path = std::move(*loaded);
      } else {
        outcome_ = std::unexpected(std::move(loaded.error()));
      }
    }
  } catch (...) {
    // Loading reports its failures as values; what still escapes (memory,
    // the current directory) becomes the outcome, so `take` never waits for
    // an outcome that will not come.
    try {
      outcome_ = std::unexpected(toml::FileError{toml::make_error(std::current_exception(), ::toml::source_region{}),
                                                 path_.path()});
    } catch (...) {
      outcome_ = std::unexpected(toml::FileError{toml::Error{std::current_exception()}, {}});
    }
  }
  done_.exchange(1, std::memory_order_acq_rel);
  done_.notify_all();
}

std::expected<Result, toml::FileError> AsyncConfigLoader::take() {
  wait();
  return std::move(outcome_);
}

std::expected<Result, std::optional<std::string>> AsyncConfigLoader::take_or_message() {
  auto outcome = take();
  if (outcome) return std::move(*outcome);
  if (discover_ && toml::is_not_found(outcome.error())) return std::unexpected(std::nullopt);
  return std::unexpected(format_load_error(outcome.error()));
}

std::expected<std::optional<Result>, int> AsyncConfigLoader::take_or_exit_code(int exit_code,
                                                                               vorlan::detail::PrintTarget* error_output) {
  auto outcome = take_or_message();
  if (outcome) return std::optional<Result>(std::move(*outcome));
  if (!outcome.error()) return std::optional<Result>();
  vorlan::detail::PrintTarget standard_error(stderr);
  vorlan::detail::PrintTarget& target = error_output != nullptr ? *error_output : standard_error;
  vorlan::detail::vprintln_to(target, vorlan::detail::PrintMessage::text(*outcome.error()));
  return std::unexpected(exit_code);
}

}  // namespace vorlan::sysml::conf
