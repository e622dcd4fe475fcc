// Workspace resources: sources of documents outside the editor's open
// files (the standard library's directory, the package manager's
// environment, the project's paths and the configured includes). Loading a
// resource scans it and hands every source file to an I/O scheduler with
// its language and tier.
//
// A scan, for each include entry in order:
//   - a path entry names its target (relative to the root unless absolute);
//     a glob entry names its literal base (or the root) and stays active;
//   - a directory target is walked; a subdirectory is entered unless its
//     name is hidden (begins with "."; allowed by an active glob or
//     `include_hidden`), an active glob cannot match below it, or an
//     exclusion matches it;
//   - a walked file is taken when its suffix names a language (exactly,
//     case-sensitively), an active glob matches it and no exclusion does;
//   - any other target (a file, or one that does not exist) is taken alone
//     when its suffix names a language: hidden names, globs and exclusions do
//     not apply to it.
// Match texts are normalised paths, relative to the root for a glob whose
// base is relative, else absolute.
//
// Threads: a scan runs on the calling thread; only the scheduler's loads are
// asynchronous. A resource must not be loaded from two threads at once.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <spdlog/logger.h>

#include "basic_ide/search_options.hpp"
#include "basic_parser/ast/document.hpp"
#include "basic_parser/io/io_scheduler.hpp"
#include "fs/glob.hpp"
#include "fs/walk.hpp"

namespace vorlan::ide {

class WorkspaceResource {
 public:
  virtual ~WorkspaceResource() = default;
  /// Scans the resource and hands its files to `scheduler`. Throws
  /// `std::filesystem::filesystem_error` when a relative root has no
  /// canonical form ("weakly_canonical") or a target's status cannot be
  /// read for a reason other than its absence ("status").
  virtual void load(IOScheduler& scheduler) = 0;
};

/// A path or a shared glob pattern.
using IncludeEntry = fs::PathOrGlob;

struct ResourceParams {
  std::filesystem::path root;
  std::vector<IncludeEntry> includes;
  std::shared_ptr<const FilesystemSearchOptions> options;  ///< never null
  DocumentTier tier = DocumentTier::Project;
  /// An include path (not a pattern) that names nothing is a failed load
  /// rather than nothing at all: for paths a user typed on a command line.
  bool missing_paths_fail = false;
};

/// What every directory resource holds: the construction record, kept.
/// Fails the contract when the options are null.
class DirectoryResource : public WorkspaceResource {
 public:
  [[nodiscard]] const std::filesystem::path& root() const noexcept { return params_.root; }
  [[nodiscard]] const std::vector<IncludeEntry>& includes() const noexcept { return params_.includes; }
  [[nodiscard]] const std::shared_ptr<const FilesystemSearchOptions>& options() const noexcept {
    return params_.options;
  }
  [[nodiscard]] DocumentTier tier() const noexcept { return params_.tier; }

 protected:
  explicit DirectoryResource(ResourceParams&& params);
  ResourceParams params_;
};

/// A root directory with a list of include entries.
class FilesystemWorkspaceResource : public DirectoryResource {
 public:
  explicit FilesystemWorkspaceResource(ResourceParams&& params) : DirectoryResource(std::move(params)) {}
  void load(IOScheduler& scheduler) override;
};

/// The package manager's directory: its include entries come from the
/// environment file `env.toml` in the root. A missing file leaves the
/// includes as they are (silently); an unreadable or malformed one too,
/// after the warning "Unable to parse Tarmel `env.toml` at {}:\n{}".
class TarmelResource : public DirectoryResource {
 public:
  TarmelResource(ResourceParams&& params, std::shared_ptr<spdlog::logger> logger)
      : DirectoryResource(std::move(params)), logger_(std::move(logger)) {}
  void load(IOScheduler& scheduler) override;

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

/// Fails the contract when `params.options` is null.
[[nodiscard]] std::unique_ptr<FilesystemWorkspaceResource> make_filesystem_resource(ResourceParams&& params);
[[nodiscard]] std::unique_ptr<TarmelResource> make_tarmel_resource(ResourceParams&& params,
                                                                   std::shared_ptr<spdlog::logger> logger);

namespace detail {

/// The state of one scan, on the scanning thread's stack: the root, the
/// active include and the buffer in which each entry's match text is
/// rebuilt (500 bytes inline), so the filters allocate nothing per entry.
class ResourceWalk {
 public:
  ResourceWalk(IOScheduler& scheduler, const FilesystemSearchOptions& options, DocumentTier tier,
               bool missing_paths_fail = false) noexcept
      : scheduler_(scheduler), options_(options), tier_(tier), missing_paths_fail_(missing_paths_fail) {}
  ResourceWalk(const ResourceWalk&) = delete;
  ResourceWalk& operator=(const ResourceWalk&) = delete;

  /// Sets the root once: a relative root is made canonical.
  void set_root(const std::filesystem::path& root);
  /// Scans one include entry (taking the current directory as the root
  /// when none was set).
  void add(const IncludeEntry& entry);

 private:
  void ensure_root();
  void scan_target();
  /// `missing`: the target does not exist.
  void add_single_file(bool missing);
  bool enter_directory(const fs::DirEntry& entry);
  void take_file(const fs::DirEntry& entry);
  std::string_view match_text(const fs::DirEntry& entry);
  [[nodiscard]] std::string_view strip_root(std::string_view text) const noexcept;
  [[nodiscard]] bool skip_hidden(std::string_view name) const noexcept;

  IOScheduler& scheduler_;
  const FilesystemSearchOptions& options_;
  DocumentTier tier_;
  bool missing_paths_fail_;
  fs::CharBuffer match_;           ///< the current entry's match text
  /// The directory whose normalised text begins `match_`. Held, so that no
  /// other directory's handle can take its address while it is compared.
  std::shared_ptr<const fs::DirHandle> directory_;
  std::size_t directory_length_ = 0;
  std::filesystem::path target_;
  const fs::GlobPattern* glob_ = nullptr;
  std::filesystem::path root_;
  std::string root_text_;  ///< normalised, ending in "/"
  bool root_set_ = false;
};

}  // namespace detail

}  // namespace vorlan::ide
