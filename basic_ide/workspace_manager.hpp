// The workspace manager: keeps an editor's workspace built.
//
// Edits arrive through `change` (UTF-8, UTF-16 or UTF-32 positions) and are
// recorded per document, in version order, without touching the text. Every
// change re-arms one debounce timer; when no change has come for
// `write_delay` (5 ms by default) a build starts: it applies every recorded
// edit to the text documents, lets the lifecycle plan the build and runs it
// on the pipeline. A change during a build cancels that build once; the
// rebuild starts when the cancelled build has ended. Every finished build
// (completed, failed or cancelled) is logged and handed to the
// `ExecutionReporter`; requests waiting for a document (`request`) are
// released as soon as the pipeline reports the document at their level, or
// when the build ends.
//
// Versions. `write_version` counts debounced writes; a build records the
// version it starts from (`handled_version`) and its end publishes it as
// `completed_version`. A build is wanted exactly when `write_version` is
// ahead of `handled_version`.
//
// Threads and locks
// - Waiting requests and timer callbacks always resume on the coroutine
//   executor, never inline (an inline executor is a contract failure).
// - One write mutex serialises starting, cancelling and finishing builds and
//   arming the debounce. The per-document tables are core's sharded maps; no
//   document or text-document lock is taken under one of their shard locks,
//   and no lock is held across a suspension.
// - Timers, pipeline slots and build completions hold the manager weakly and
//   do nothing once it is gone.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include <boost/url/url_view.hpp>
#include <boost/url/url_view_base.hpp>

#include "basic_ide/workspace_documents.hpp"
#include "basic_ide/workspace_lifecycle.hpp"
#include "basic_ide/workspace_resource.hpp"
#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/documents/document_registry.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "basic_parser/pipeline/pipeline_stages.hpp"
#include "basic_parser/documents/text_documents.hpp"
#include "core/coro/executor.hpp"
#include "core/coro/result.hpp"
#include "core/coro/timer_queue.hpp"

namespace spdlog {
class logger;
}

namespace vorlan::ide {

class WorkspaceManager;
class WorkspaceManagerInternal;

/// The build options a build uses when it is given none (four bytes).
struct WorkspaceBuildOptions {
  ValidationTiming validation_timing = ValidationTiming::OnType;
  /// Documents below this tier are built to `Built` only.
  DocumentTier validation_tier = DocumentTier::Project;
  bool force_revalidation = false;
  bool attach_comments = true;

  friend bool operator==(const WorkspaceBuildOptions&, const WorkspaceBuildOptions&) = default;
};

struct WorkspaceOptions {
  WorkspaceBuildOptions build_options;
  /// Delay of delayed opens and closes; 100 ms when empty.
  std::optional<std::chrono::milliseconds> open_close_delay;
  /// Debounce delay of writes; 5 ms when empty.
  std::optional<std::chrono::milliseconds> write_delay;
};

inline constexpr std::chrono::milliseconds default_open_close_delay{100};
inline constexpr std::chrono::milliseconds default_write_delay{5};

/// Receives every finished build of a workspace.
class ExecutionReporter {
 public:
  virtual ~ExecutionReporter() = default;
  /// Once per finished build (completed, failed or cancelled), with the
  /// build's documents, diagnostics, times and exception (no schedule).
  virtual void report(ExecutionResult& result) = 0;
  /// Once, right after the manager has been constructed; the manager stays
  /// valid for every later `report` (none comes after it is destroyed).
  virtual void initialize(WorkspaceManager& manager) = 0;
};

/// Everything a manager owns or shares, moved in at construction.
struct WorkspaceFeatures {
  std::shared_ptr<TextDocuments> text_documents;                // required
  std::shared_ptr<Documents<BasicDocument>> documents;          // required
  std::shared_ptr<Executor> executor;                           // required
  std::shared_ptr<Pipeline> pipeline;                           // required
  std::unique_ptr<WorkspaceDocuments> workspace_documents;      // may be null until initialisation exists
  std::unique_ptr<LifecycleManager> lifecycle;                  // required
  std::shared_ptr<coro::executor> coro_executor;                // required, not inline
  std::vector<std::unique_ptr<WorkspaceResource>> resources;    // may be empty
  std::shared_ptr<spdlog::logger> logger;                       // may be null: nothing logged
  std::shared_ptr<DocumentGraph> document_graph;                // created when null
  std::shared_ptr<coro::timer_queue> timer_queue;               // created when null ("vorlan-timers")
  std::shared_ptr<ExecutionReporter> reporter;                  // may be null: nothing reported
};

/// A snapshot of one document's pending write (for diagnostics and tests).
struct PendingWriteInfo {
  struct Write {
    std::string text;
    /// start line, start character, end line, end character.
    std::optional<std::array<std::uint32_t, 4>> range;
    /// 0 UTF-8, 1 UTF-16, 2 UTF-32.
    std::uint8_t encoding = 0;
    std::uint64_t version = 0;
    /// Offsets of the text in the batch text.
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  bool requested = false;
  BuildState target = BuildState::Validated;
  bool has_batch = false;
  std::optional<std::uint64_t> batch_version;
  std::uint32_t applied_write_version = 0;
  std::vector<Write> writes;
  /// Waiting requests per level (Syntax, Semantic, Validation).
  std::array<std::size_t, 3> waiters{};
};

class WorkspaceManager {
 public:
  using ChangeSignal = TextDocuments::ChangeSignal;
  using MoveSignal = TextDocuments::MoveSignal;

  /// A usable manager; nothing is scanned. Missing required features throw
  /// std::invalid_argument; an inline coroutine executor is a contract
  /// failure.
  explicit WorkspaceManager(WorkspaceFeatures&& features, const WorkspaceOptions& options = {});
  /// Builds still running finish, but report nothing: the reporter holds
  /// this object. Not copyable or movable for the same reason.
  ~WorkspaceManager();
  WorkspaceManager(const WorkspaceManager&) = delete;
  WorkspaceManager& operator=(const WorkspaceManager&) = delete;

  [[nodiscard]] std::shared_ptr<WorkspaceManagerInternal> internal() const noexcept { return internal_; }
  [[nodiscard]] std::weak_ptr<WorkspaceManagerInternal> weak() const noexcept { return internal_; }
  [[nodiscard]] WorkspaceFeatures& features() const noexcept;

  [[nodiscard]] std::span<const WorkspaceFolder> folders() const noexcept;
  void add_folders(std::span<const WorkspaceFolder> folders);

  [[nodiscard]] WorkspaceBuildOptions build_options() const;
  void set_build_options(WorkspaceBuildOptions options);
  void set_logger(std::shared_ptr<spdlog::logger> logger);

  /// The document at `url` once it has been built to `level`: at once when
  /// nothing is pending for it, empty when the registry lacks the URL. A
  /// request that waits starts the pending writes at once (no debounce).
  coro::result<std::optional<basic_shared_document_t>> request(boost::urls::url_view url, RequestLevel level) const;

  [[nodiscard]] std::shared_ptr<ChangeSignal> on_opened() const noexcept;
  [[nodiscard]] std::shared_ptr<MoveSignal> on_moved() const noexcept;
  [[nodiscard]] std::shared_ptr<ChangeSignal> on_closed() const noexcept;
  [[nodiscard]] std::shared_ptr<ChangeSignal> on_removed() const noexcept;

  [[nodiscard]] std::chrono::milliseconds open_close_delay() const noexcept;
  void set_open_close_delay(std::optional<std::chrono::milliseconds> delay) noexcept;
  [[nodiscard]] std::chrono::milliseconds write_delay() const noexcept;
  void set_write_delay(std::optional<std::chrono::milliseconds> delay) noexcept;

  /// Records the edits of one change of the document at `url`, in the
  /// order given, before the writes of later versions (a change without a
  /// version goes last, as version 0), and re-arms the debounce. Every edit
  /// is checked first: a URL the registry lacks throws
  /// vorlan::ExceptionWithSource (bad optional access), a range number above
  /// 4294967295 throws gsl::narrowing_error, and then nothing is recorded.
  void change(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf8> edits,
              std::optional<std::uint64_t> version);
  void change(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf16> edits,
              std::optional<std::uint64_t> version);
  void change(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf32> edits,
              std::optional<std::uint64_t> version);
  template <typename Tag>
  void change(const boost::urls::url_view_base& url, const std::vector<TextDocumentEdit<Tag>>& edits,
              std::optional<std::uint64_t> version) {
    change(url, std::span<const TextDocumentEdit<Tag>>(edits), version);
  }
  /// Registers the document of `data` (a document whose text is already
  /// built is reused, not rebuilt), schedules its build through a debounced
  /// write and publishes the open after `open_close_delay`. While a close
  /// waits for its delay, an open of another URL with the same language and
  /// text moves the closed document instead, when the closed URL names no
  /// file or its file no longer exists (a deletion reported through
  /// `remove` has finished that close already); one closed document is
  /// taken, other closes go on. An unregistered language throws
  /// std::invalid_argument and nothing is registered.
  basic_shared_document_t open(TextDocumentData data, DocumentTier tier = DocumentTier::Project);
  /// The editor closed the document at `url`: it is removed when the
  /// lifecycle lets it go or the URL names no file (or it is a project
  /// document outside the workspace folders), else kept; `on_closed` fires
  /// after `open_close_delay`. A close within 2 ms of the open removes it
  /// at once and emits nothing. The document when it was removed.
  std::optional<basic_shared_document_t> close(const boost::urls::url_view_base& url);

  /// A file was created on disk: the document at `url` when the registry
  /// has one (nothing is read); otherwise, for a `file:` URL that the
  /// workspace folders contain (not excluded), the file is read on the task
  /// executor and opened as a `Project` document. Empty for other schemes
  /// and for files outside the workspace. A file that cannot be read (gone,
  /// a directory, 4 GiB or more) opens nothing and the result fails with
  /// vorlan::ExceptionWithSource (bad optional access) naming the reason.
  coro::result<std::optional<basic_shared_document_t>> create_if_in_workspace(const boost::urls::url_view_base& url,
                                                                             StringID language);
  /// As `create_if_in_workspace` for any `file:` URL, with `tier`.
  coro::result<std::optional<basic_shared_document_t>> create_if_any(const boost::urls::url_view_base& url,
                                                                    StringID language, DocumentTier tier);
  /// A file changed on disk: when its contents differ from the document's
  /// text, records one whole-text change without version. The document at
  /// `url` (empty for a URL without one or a non-`file:` URL), also when
  /// the file could not be read.
  coro::result<std::optional<basic_shared_document_t>> update_contents(const boost::urls::url_view_base& url);
  /// A file was deleted on disk: its document is closed and removed at
  /// once (`on_removed`, then `on_closed` before this returns). The
  /// document when there was one.
  std::optional<basic_shared_document_t> remove(const boost::urls::url_view_base& url);
  /// Moves the document at `from` to `to`, keeping its model: the registry
  /// and the text documents re-key it, the lifecycle hears of it and
  /// `on_moved` fires with both URLs. Empty when `from` has no document;
  /// throws std::runtime_error (nothing changed) when `to` has one.
  std::optional<basic_shared_document_t> move(const boost::urls::url_view_base& from,
                                              const boost::urls::url_view_base& to);
  /// True when the document was moved (by `move` or by a close and an open
  /// of its text under another URL) and has not been closed since.
  [[nodiscard]] bool was_moved(const BasicDocument& document) const;

  /// Emits the text documents' save signal when `url` has a text document;
  /// otherwise nothing happens.
  void save(const boost::urls::url_view_base& url) const;

  /// Loads the resources and the workspace folders into the registry, then
  /// builds every registered document once. Completes when that build has
  /// finished.
  coro::result<void> initialize(std::stop_token stop = {});

  /// Completes once the build of the current `write_version` has finished.
  coro::result<void> wait_version() const;
  /// Handles the pending writes now, as the debounce timer would.
  void flush() const;

  [[nodiscard]] std::uint32_t write_version() const noexcept;
  [[nodiscard]] std::uint32_t handled_version() const;
  [[nodiscard]] std::uint32_t completed_version() const;
  [[nodiscard]] bool building() const;
  [[nodiscard]] bool debounce_armed() const;
  [[nodiscard]] std::optional<PendingWriteInfo> pending_write(const BasicDocument& document) const;
  [[nodiscard]] std::size_t pending_write_count() const;

 private:
  std::shared_ptr<WorkspaceManagerInternal> internal_;
};

}  // namespace vorlan::ide
