// An IO schedule: a batch of files and in-memory sources, each with its
// language and tier, that `Executor::run` loads in parallel into text
// documents (basic_parser/pipeline/executor.hpp), optionally opened in a
// `TextDocuments` store, with a completion callback per loaded document.
//
// A schedule is filled by one thread (no lock), then moved into a run. A run
// that succeeds hands it back emptied (no entries, callback or store; the
// multithreaded flag kept), ready to be filled again. Building a schedule
// does no IO and cannot fail but for memory: bad paths and URLs surface when
// it runs. The schedule is movable, not copyable; a moved-from schedule may
// only be assigned to or destroyed (anything else is a contract failure).
//
// Completion callback: called once for each text document that becomes
// ready, with the index of the entry that produced it (its position among the
// `add_file`/`add_source` calls) and that entry's tier, possibly from several
// workers at once: size a result buffer to `size()` before the run and write
// only the element at the index. Entries whose URLs are equal (as
// `UrlEqual` says; a file's URL is that of its absolute, lexically normal
// path) are loaded once and call the callback once: on a one-worker executor
// for the first such entry, otherwise for any one of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "basic_parser/io/io_scheduler.hpp"

namespace vorlan {

class Executor;
class TextDocuments;

/// The index and tier a schedule's completion callback receives.
struct IOScheduleCallbackData {
  /// The index of the associated text document. Matches the order it was
  /// added to the schedule.
  std::uint64_t index = 0;
  /// Tier the text document was added with.
  DocumentTier tier = DocumentTier::Project;
};

class IOSchedule {
 public:
  using Options = IOScheduler::Options;
  using completion_callback_type = std::function<void(const shared_text_document_t&, IOScheduleCallbackData)>;

  /// An in-memory source.
  struct SourceEntry {
    std::string url;
    std::pmr::string contents;
  };
  /// A file by path, stored unchanged (a relative path is taken from the
  /// current directory when the schedule runs).
  struct FileEntry {
    std::filesystem::path path;
  };
  /// A file relative to an open directory (or absolute). `base_path`, when
  /// set, is the directory's path text the URL of a relative path is formed
  /// from.
  struct HandleFileEntry {
    IOScheduler::DirHandlePtr dir;
    std::filesystem::path path;
    std::optional<std::filesystem::path> base_path;
  };
  struct Entry {
    std::variant<SourceEntry, FileEntry, HandleFileEntry> input;
    Options options;
  };
  struct Impl;

  /// An empty schedule of multi-threaded documents.
  IOSchedule();
  explicit IOSchedule(bool multithreaded);
  /// An empty schedule with the given flag (single-threaded by default,
  /// unlike the constructor).
  [[nodiscard]] static IOSchedule make_empty_schedule(bool multithreaded = false);

  IOSchedule(IOSchedule&& other) noexcept;
  IOSchedule& operator=(IOSchedule&& other) noexcept;
  IOSchedule(const IOSchedule&) = delete;
  IOSchedule& operator=(const IOSchedule&) = delete;
  ~IOSchedule();

  /// Appends a file; nothing is opened or checked here.
  IOSchedule& add_file(std::filesystem::path path, Options options);
  IOSchedule& add_file(std::filesystem::path path, StringID language, DocumentTier tier = DocumentTier::Project);
  /// Appends a file opened relative to `dir` (null: the current directory).
  IOSchedule& add_file(IOScheduler::DirHandlePtr dir, std::filesystem::path path, Options options,
                       std::optional<std::filesystem::path> base_path = std::nullopt);
  /// Appends an in-memory source under the URL text (parsed when the
  /// schedule runs). Both strings are moved in.
  IOSchedule& add_source(std::string url, std::pmr::string contents, Options options);
  IOSchedule& add_source(std::string url, std::pmr::string contents, StringID language,
                         DocumentTier tier = DocumentTier::Project);

  /// Returns the number of currently scheduled documents (entries, duplicates
  /// included).
  [[nodiscard]] std::size_t size() const;

  /// Replaces the completion callback (an empty one removes it).
  IOSchedule& set_completion_callback(completion_callback_type callback);

  /// The store new text documents are opened in (a document already open
  /// at the URL in the same language is kept and delivered instead); with
  /// none they are made standalone, multi-threaded or not as
  /// `is_multithreaded` says.
  IOSchedule& assign_text_documents(std::shared_ptr<TextDocuments> text_documents);
  [[nodiscard]] std::optional<std::shared_ptr<TextDocuments>> text_documents() const;

  IOSchedule& set_multithreaded(bool multithreaded);
  [[nodiscard]] bool is_multithreaded() const;

  /// The entries in the order they were added.
  [[nodiscard]] const std::vector<Entry>& entries() const;

  /// Whether this schedule holds its data (false once moved from).
  [[nodiscard]] bool has_value() const noexcept { return impl_ != nullptr; }

 private:
  friend class Executor;
  [[nodiscard]] Impl& impl() const;

  std::unique_ptr<Impl> impl_;
};

}  // namespace vorlan
