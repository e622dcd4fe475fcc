// Directory walks: every non-directory entry below a directory, breadth
// first, each subdirectory opened relative to its parent's open handle. The
// walk filters nothing itself; callers decide through `descend` which
// subdirectories to enter (typically from glob patterns and exclusions).
// The descriptors it holds are bounded (`ScanOptions::max_open_directories`
// plus two), however wide the tree: a parent beyond the bound is reopened
// beneath the start directory, never through a link.
//
// A subdirectory that cannot be opened or read is reported (to `on_error`,
// or as "Error reading directory '{}': {}" on standard error) and skipped;
// the walk goes on. Only a start directory that cannot be opened raises.
// Symbolic links are reported as entries of their own type, never followed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/function_ref.hpp"
#include "fs/file.hpp"
#include "fs/path_text.hpp"

namespace vorlan::fs {

/// What the walk knows of an entry without asking for more.
struct EntryStat {
  std::filesystem::file_type type = std::filesystem::file_type::unknown;
  std::uint64_t inode = 0;
};

/// One entry. The views and the stat pointer are valid only during the
/// callback; `directory` stays valid as long as somebody holds it.
struct DirEntry {
  std::shared_ptr<const DirHandle> directory;  ///< the open directory holding the entry
  std::string_view directory_path;             ///< display path of that directory
  std::string_view leafname;                   ///< the entry's name
  const EntryStat* stat = nullptr;

  [[nodiscard]] std::filesystem::file_type type() const noexcept { return stat->type; }
  /// `directory_path` joined with `leafname`.
  [[nodiscard]] std::filesystem::path path() const;
};

/// A directory the walk could not open or read.
struct WalkError {
  std::string_view directory_path;
  std::error_code error;
};

struct ScanOptions {
  bool recursive = false;
  /// Asked for every subdirectory of a recursive walk; true enters it.
  /// Empty: enter every subdirectory.
  FunctionRef<bool(const DirEntry&)> descend = nullptr;
  /// Told about every directory that could not be opened or read. Empty:
  /// the message goes to standard error.
  FunctionRef<void(const WalkError&)> on_error = nullptr;
  /// Directories the walk keeps open while their subdirectories wait (at
  /// least 1; the start directory and the one being read come on top). A
  /// waiting directory beyond the bound is closed and reopened beneath the
  /// start directory when its turn comes, following no link. 64 leaves most
  /// of the usual limit of 1,024 descriptors to the callbacks.
  std::size_t max_open_directories = 64;
};

struct WalkSummary {
  std::size_t directories = 0;  ///< directories read
  std::size_t entries = 0;      ///< entries passed to the callback
  std::size_t errors = 0;       ///< directories skipped after an error
};

using EntryCallback = FunctionRef<void(const DirEntry&)>;

/// Walks the directory at `path` (relative paths against the current
/// directory). Raises `std::filesystem::filesystem_error` when the start
/// directory cannot be opened.
WalkSummary for_each_file(PathView path, EntryCallback callback, const ScanOptions& options = {});
/// The same with `path` opened relative to `base`; display paths start at
/// `base`'s path (the current directory when that cannot be had).
WalkSummary for_each_file(const DirHandle& base, PathView path, EntryCallback callback,
                          const ScanOptions& options = {});

/// A recursive walk that never raises: a start directory that cannot be
/// opened is reported like any other.
WalkSummary walk_directory(PathView path, FunctionRef<bool(const DirEntry&)> directory_filter, EntryCallback on_file,
                           FunctionRef<void(const WalkError&)> on_error = nullptr);

}  // namespace vorlan::fs
