// The IO scheduler interface: loaders hand it files and in-memory sources one
// at a time while they discover them (directory scans hand it every file they
// find), and an implementation turns each into a text document, opened in a
// `TextDocuments` store or standalone, reported through a completion callback
// with its index and tier. `EagerIOScheduler` (eager_io_scheduler.hpp) starts
// every load at once on an executor; `IOSchedule` (io_schedule.hpp) is the
// batch form that `Executor::run` loads.
//
// Identity. A load is identified by its URL: the `file:` URL of the file's
// absolute, lexically normal path (fs::path_to_url), or the source's URL.
// Implementations deduplicate by URL with core's `UrlEqual`. Files are read
// with `fs::read_regular_file`: a FIFO, a device or a directory fails its
// load ("not a regular file") at once instead of blocking it or growing
// without bound.
//
// Threads. Scheduling calls come from one thread at a time. Loads, and with
// them `on_complete` and `on_error`, run on worker threads, several at once:
// both callbacks must be thread-safe. Failed loads never throw out of a
// scheduler: they are counted (`error_count`) and reported through `on_error`.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include <boost/url/url.hpp>
#include <boost/url/url_view_base.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/ast/text_document_fwd.hpp"
#include "core/function_ref.hpp"
#include "core/string_id.hpp"
#include "fs/file.hpp"
#include "fs/path_text.hpp"

namespace vorlan {

class IOScheduler {
 public:
  /// What every load carries besides its input.
  struct Options {
    /// The language identifier of the text ("sysml"); it becomes the text
    /// document's language.
    StringID language;
    /// Passed through to the callbacks.
    DocumentTier tier = DocumentTier::Project;
  };

  struct CallbackData {
    /// The index of the associated text document. Matches the order it was
    /// added to the schedule.
    std::uint64_t index = 0;
    /// Tier the text document was added with.
    DocumentTier tier = DocumentTier::Project;
  };

  /// A shared open directory; the empty handle stands for the current
  /// directory.
  using DirHandlePtr = std::shared_ptr<const fs::DirHandle>;
  using completion_callback_type = std::function<void(const shared_text_document_t&, CallbackData)>;
  using error_callback_type =
      std::function<void(const boost::urls::url_view_base&, const std::exception&, CallbackData)>;

  /// Shared by a scheduler and its running loads; implementations extend it.
  struct State {
    /// An empty `on_error` installs the default reporter (`default_error_reporter`).
    explicit State(completion_callback_type on_complete = {}, error_callback_type on_error = {});
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    /// Calls `on_complete` when it is set.
    void complete(const shared_text_document_t& document, CallbackData data) const;
    /// Counts the failure, then calls `on_error` (an empty one throws
    /// `std::bad_function_call`).
    void fail(const boost::urls::url_view_base& url, const std::exception& error, CallbackData data);

    completion_callback_type on_complete;
    error_callback_type on_error;
    /// Failed loads; only rises.
    std::atomic<std::uint64_t> failures{0};
  };

  /// The reporter an empty error callback stands for: it logs "Loading {}
  /// failed with: {}" (the URL's path text, the error text; see
  /// `failed_load_path` and `failed_load_message`) at error level to the
  /// process's default logger as it is when the reporter is made, or, when
  /// there is none then, writes that line to standard error.
  [[nodiscard]] static error_callback_type default_error_reporter();

  IOScheduler(const IOScheduler&) = delete;
  IOScheduler& operator=(const IOScheduler&) = delete;
  virtual ~IOScheduler();

  /// Schedules the file at `path`; a relative path is taken relative to the
  /// process's current directory. `do_schedule_file` gets the `file:` URL of
  /// the absolute path, the empty handle and the absolute path.
  void schedule_file(std::filesystem::path path, Options options);
  /// Schedules the file at `path`, opened relative to `dir` when relative (a
  /// null `dir` is the empty handle). The URL is that of the path when it is
  /// absolute, else of `dir_path` joined with it, where `dir_path` is
  /// `base_path` when given, else the handle's current path when it is open
  /// and can be asked, else the process's current directory.
  /// `do_schedule_file` gets the URL, the handle and the path unchanged.
  void schedule_file(DirHandlePtr dir, std::filesystem::path path, Options options,
                     std::optional<fs::PathView> base_path = std::nullopt);

  /// Schedules reading the file at `path` (relative to `dir` when relative)
  /// as the document `url`.
  virtual void do_schedule_file(boost::urls::url url, DirHandlePtr dir, std::filesystem::path path,
                                Options options) = 0;
  /// Schedules the in-memory source `contents` as the document `url`.
  virtual void do_schedule_source(boost::urls::url url, std::pmr::string contents, Options options) = 0;

  /// Loads that failed so far.
  [[nodiscard]] std::uint64_t error_count() const noexcept;
  /// Replaces the failure callback (empty: the default reporter). Call it
  /// before the first load is scheduled: running loads read it unlocked.
  void set_error_callback(error_callback_type on_error);

 protected:
  /// `state` is the implementation's state, made by it.
  explicit IOScheduler(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}
  IOScheduler(IOScheduler&&) noexcept = default;
  IOScheduler& operator=(IOScheduler&&) noexcept = default;

  std::shared_ptr<State> state_;
};

class TextDocuments;

namespace detail {

/// The `file:` URL of `path` made lexically normal, the identity of a file
/// load ("/w/./a/../b.sysml" and "/w/b.sysml" are one document).
[[nodiscard]] boost::urls::url file_load_url(const std::filesystem::path& path);

/// The path text a failure report names: the URL's text without a leading
/// "file:", the "//" after it and the '/' before a drive letter ("/C:" or
/// "/C%3A"), percent-decoded ("file:///C:/x%20y.sysml" gives "C:/x y.sysml").
/// An escape that is not two hex digits is kept as it is.
[[nodiscard]] std::string failed_load_path(const boost::urls::url_view_base& url);

/// The error text a failure report gives: `what` without a trailing
/// ` [""] [""]` (two empty quoted paths that some file-system errors append).
[[nodiscard]] std::string_view failed_load_message(std::string_view what) noexcept;

/// The document a load gives for `url` when its loader opens documents in
/// `store`: one already open there in `language` is kept as it is, and
/// `read` is not called (an editor's unsaved text and version stay; the
/// disk's text never replaces them); otherwise `read`'s text becomes a new
/// document of version 0. The file is read outside the store's map lock.
[[nodiscard]] shared_text_document_t keep_or_open(const TextDocuments& store, const boost::urls::url_view_base& url,
                                                  const StringID& language, FunctionRef<std::pmr::string()> read);

}  // namespace detail

}  // namespace vorlan
