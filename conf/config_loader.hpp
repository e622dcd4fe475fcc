// Which configuration files apply to a run, and loading them into one
// `Config`.
//
// Discovery loads, in this order and into the same record:
//   1. the user-level file `user_config_directory()/vorlan/vorlan.toml`
//      (skipped when there is no home directory);
//   2. the project file: the first `vorlan.toml` or `vorlan.user.toml`
//      found walking up from the start directory; the walk ends after a
//      directory holding `.git` or `tarmel-lock.toml` (still searched), or
//      at the root;
//   3. `vorlan.user.toml` beside the file of step 2, unless that file is it.
// An explicit file (`--config`) replaces all three.
//
// Trust: the project files of steps 2 and 3 come with the repository being
// opened, so they may turn crash-report uploads off but never on. A project
// file asking for "upload" is decoded as usual, the earlier value is then
// restored and the file is recorded in `Result::ignored_upload_request`.
// Only the user-level file, an explicit file and the Python call can enable
// uploads.
//
// A file that fails to load ends loading: the half-filled record is never
// handed out. Loading logs nothing; the command line reports.
#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <exception>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "conf/config.hpp"
#include "conf/toml_file.hpp"
#include "core/process.hpp"
#include "fs/path_text.hpp"

namespace vorlan::sysml::conf {

/// Entries whose presence marks a workspace root, tested in this order.
inline constexpr std::array<std::string_view, 2> workspace_root_markers = {".git", "tarmel-lock.toml"};

using PathList = boost::container::small_vector<std::filesystem::path, 2>;

struct ConfigSearchPaths {
  std::string_view file_name = "vorlan.toml";  ///< the project file looked for in each directory
  PathList extra_paths;                        ///< loaded before everything else
  PathList user_paths;                         ///< user-level files, after `extra_paths`
  std::optional<std::string_view> user_file_name;  ///< the personal override file
};

/// The loaded configuration.
struct Result {
  Config config;
  /// The file most recently loaded into `config`; empty when none was.
  std::filesystem::path path;
  /// True unless the upward search found the file; chooses `base_directory`.
  bool relative_to_cwd = false;
  /// A project file that asked for crash-report uploads, which was ignored.
  std::filesystem::path ignored_upload_request;
};

/// One named file loaded into a default record.
struct LoadedConfig {
  Config config;
  std::filesystem::path path;
};

/// The directory relative paths of the configuration (`std`, `tarmel-dir`,
/// `include`) resolve against: the current directory when
/// `relative_to_cwd` is set or no file was loaded, else the directory of
/// `path`.
[[nodiscard]] std::filesystem::path base_directory(const Result& result);

/// The candidates of discovery: `file_name` and `user_file_name` as given,
/// and the user-level file `user_config_directory()/app_name/file_name` when
/// the user's directories can be named.
[[nodiscard]] ConfigSearchPaths user_config_candidates(std::string_view app_name, std::string_view file_name,
                                                       std::optional<std::string_view> user_file_name);

/// Discovery from `start` (empty: the current directory). No file anywhere
/// is the "not found" error; any other failure ends loading at once.
[[nodiscard]] std::expected<Result, toml::FileError> discover(const fs::PathView& start,
                                                              const ConfigSearchPaths& search);

/// Loads one file into a default record; a missing file is an error.
[[nodiscard]] std::expected<LoadedConfig, toml::FileError> load_config(const fs::PathView& path);
/// Loads one file into the caller's record (the record is used only on
/// success).
[[nodiscard]] std::expected<std::filesystem::path, toml::FileError> load_config_into(Config& config,
                                                                                     const fs::PathView& path);
/// Loads the nearest of `names` found upwards from `start`.
[[nodiscard]] std::expected<LoadedConfig, toml::FileError> load_config(std::span<const fs::PathView> names,
                                                                       const toml::SearchStart& start);

/// "Failed to load config at {path}:\n  {error}".
[[nodiscard]] std::string format_load_error(const toml::FileError& error);

/// An executor that runs one detached callable: oneTBB's `task_arena`
/// (`enqueue`) or the build executor (`post`).
template <typename E>
concept DetachedExecutor = requires(E& e, void (*f)()) { e.enqueue(f); } || requires(E& e, void (*f)()) { e.post(f); };

/// Loads the configuration as one task on an executor, so that reading the
/// files overlaps the command's other start-up work.
///
/// The owner takes the outcome once (`take` and its forms block until the
/// task is done). Destroying the loader waits for its task too, so an owner
/// that bails out early never leaves the task writing into freed memory.
/// `path` is not copied: its text must outlive the task.
class AsyncConfigLoader {
 public:
  template <DetachedExecutor E>
  AsyncConfigLoader(const fs::PathView& path, E& executor, ConfigSearchPaths&& search, bool discover)
      : path_(path), search_(std::move(search)), discover_(discover) {
    auto task = [this]() noexcept { run(); };
    if constexpr (requires { executor.enqueue(task); }) {
      executor.enqueue(task);
    } else {
      executor.post(task);
    }
  }
  AsyncConfigLoader(const AsyncConfigLoader&) = delete;
  AsyncConfigLoader& operator=(const AsyncConfigLoader&) = delete;
  ~AsyncConfigLoader();

  /// Blocks until the task is done, then moves the outcome out.
  [[nodiscard]] std::expected<Result, toml::FileError> take();
  /// A result, or the message of a failure; in discovery mode "not found"
  /// becomes an error without a message (no configuration applies).
  [[nodiscard]] std::expected<Result, std::optional<std::string>> take_or_message();
  /// A result (engaged), no configuration (empty), or `exit_code` after the
  /// failure's message and a line break went to `error_output` (standard
  /// error when null).
  [[nodiscard]] std::expected<std::optional<Result>, int> take_or_exit_code(int exit_code,
                                                                            vorlan::detail::PrintTarget* error_output);

  /// True once the task has stored its outcome.
  [[nodiscard]] bool done() const noexcept { return done_.load(std::memory_order_acquire) != 0; }

 private:
  void run() noexcept;
  void wait() const noexcept;

  fs::PathView path_;
  ConfigSearchPaths search_;
  std::atomic<std::uint32_t> done_{0};
  bool discover_;
  std::expected<Result, toml::FileError> outcome_{Result{.relative_to_cwd = true}};
};

}  // namespace vorlan::sysml::conf
