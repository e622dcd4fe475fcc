// The scheduling side of loading sources: the interface to which directory
// scans (the workspace's resources and folders, the command line's inputs)
// hand each file they find, with its language and tier.
//
// `schedule_file` forms the document's identity, its `file:` URL, and hands
// it to the implementation's `do_schedule_file`, which reads the file and
// registers the text document; `do_schedule_source` does the same for
// in-memory text. Loads that fail never throw out of a scheduler: they are
// counted (`error_count`) and reported through the state's error callback.
//
// Threads: scans call `schedule_file` from one thread; implementations
// complete loads on worker threads, so the callbacks must be thread-safe.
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

#include <boost/url/url.hpp>
#include <boost/url/url_view_base.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/ast/text_document_fwd.hpp"
#include "core/string_id.hpp"
#include "fs/file.hpp"
#include "fs/path_text.hpp"

namespace vorlan {

class IOScheduler {
 public:
  /// Passed with every load.
  struct Options {
    StringID language;  ///< becomes the text document's language
    DocumentTier tier = DocumentTier::Project;
  };

  /// Handed to the callbacks with every finished load.
  struct CallbackData {
    std::uint64_t index = 0;  ///< the load's position among the scheduler's loads
    DocumentTier tier = DocumentTier::Project;
  };

  using completion_callback_type = std::function<void(const shared_text_document_t&, CallbackData)>;
  using error_callback_type =
      std::function<void(const boost::urls::url_view_base&, const std::exception&, CallbackData)>;

  /// Shared by a scheduler and its running loads.
  struct State {
    /// An empty `on_error` reports each failure to the default logger (or
    /// standard error) as "Loading {} failed with: {}".
    State(completion_callback_type on_complete, error_callback_type on_error);
    virtual ~State() = default;

    void complete(const shared_text_document_t& document, CallbackData data) const;
    void fail(const boost::urls::url_view_base& url, const std::exception& error, CallbackData data);

    completion_callback_type on_complete;
    error_callback_type on_error;
    std::atomic<std::uint64_t> failures{0};
  };

  using DirectoryHandle = std::shared_ptr<const fs::DirHandle>;

  explicit IOScheduler(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}
  IOScheduler(const IOScheduler&) = delete;
  IOScheduler& operator=(const IOScheduler&) = delete;
  virtual ~IOScheduler() = default;

  /// Schedules a file by path; a relative path is made absolute against the
  /// current directory, and the URL is that of the absolute path.
  void schedule_file(std::filesystem::path path, Options options);
  /// Schedules a file relative to an open directory (null: the current
  /// directory). The URL is formed from `base_path` when given, else from the
  /// handle's current path, else from the current directory; the path is
  /// handed on unchanged, to be opened relative to the handle.
  void schedule_file(DirectoryHandle directory, std::filesystem::path path, Options options,
                     std::optional<fs::PathView> base_path);
  /// Schedules in-memory text under `url`.
  void schedule_source(boost::urls::url url, std::pmr::string contents, Options options) {
    do_schedule_source(std::move(url), std::move(contents), std::move(options));
  }

  /// Loads that failed so far.
  [[nodiscard]] std::uint64_t error_count() const noexcept {
    return state_->failures.load(std::memory_order_relaxed);
  }
  [[nodiscard]] const std::shared_ptr<State>& state() const noexcept { return state_; }

  /// The process-wide handle that names no open directory.
  [[nodiscard]] static const DirectoryHandle& empty_handle();

 protected:
  virtual void do_schedule_file(boost::urls::url url, DirectoryHandle directory, std::filesystem::path path,
                                Options options) = 0;
  virtual void do_schedule_source(boost::urls::url url, std::pmr::string contents, Options options) = 0;

  std::shared_ptr<State> state_;
};

}  // namespace vorlan
