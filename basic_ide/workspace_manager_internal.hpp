// The state of a workspace manager (see workspace_manager.hpp for the
// contract). Included by the manager's sources and by nothing else.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <tuple>
#include <vector>

#include "basic_ide/workspace_manager.hpp"
#include "basic_parser/pipeline/schedule_data.hpp"
#include "core/sharded_map.hpp"
#include "core/function_ref.hpp"
#include "core/signal.hpp"

namespace vorlan::ide {

/// One recorded edit. Offsets index the batch text; the range numbers are in
/// the edit's encoding.
struct SingleWrite {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::optional<std::array<std::uint32_t, 4>> range;
  std::uint8_t encoding = 0;
  /// The change's document version; 0 when it carried none.
  std::uint64_t version = 0;
};

/// A request waiting for a document to reach a level at a write version.
struct DocumentWaiter {
  std::uint32_t version = 0;
  /// Fulfilled with 0 when the level was reached, 1 when let go without it.
  coro::result_promise<std::uint8_t> promise;
};

struct WaitList {
  std::deque<DocumentWaiter> waiters;
  bool done = false;
  std::uint32_t version = 0;
};

/// A waiter taken out of its list, to be resumed once every lock is released.
struct ReleasedWaiter {
  coro::result_promise<std::uint8_t> promise;
  std::uint8_t result = 0;
};

/// A document's recorded edits and the requests waiting for it.
struct WriteBatch {
  std::string text;
  /// Sorted by version; edits of one change keep their order.
  std::vector<SingleWrite> writes;
  std::array<WaitList, 3> lists;
  /// The highest version any recorded change carried.
  std::optional<std::uint64_t> version;
  /// The write version at which a build last applied the batch.
  std::uint32_t applied_write_version = 0;

  [[nodiscard]] bool has_waiters() const noexcept {
    return !lists[0].waiters.empty() || !lists[1].waiters.empty() || !lists[2].waiters.empty();
  }
};

struct PendingWrite {
  explicit PendingWrite(basic_shared_document_t handle) : document(std::move(handle)) {}
  basic_shared_document_t document;
  std::unique_ptr<WriteBatch> batch;
  /// An edit or a request asked for this document's write.
  bool requested = false;
  /// `Built` below the validation tier, else `Validated`.
  BuildState target = BuildState::Validated;
  /// A build of pending writes took the document over. An entry recorded
  /// while a build ends was not part of it: its end judges such an entry by
  /// the document's own state instead of taking it as built.
  bool taken = false;
};

/// An open waiting to be published, or a close waiting to be finished.
struct OpenClose {
  shared_text_document_t text_document;
  std::optional<basic_shared_document_t> document;
  /// True for a close waiting for its delay.
  bool closing = false;
  /// Steady-clock time of the open or close, in nanoseconds.
  std::int64_t stamp = 0;
  coro::timer timer;
};

/// What a timer of an open or close carries: the record without its timer.
struct OpenClosePayload {
  shared_text_document_t text_document;
  std::optional<basic_shared_document_t> document;
  bool closing = false;
  std::int64_t stamp = 0;
};

/// A change of a document's text document, URL or language, applied at once
/// or, while a build is in flight, when it ends or the next one starts.
struct DocumentUpdate {
  basic_shared_document_t document;
  shared_text_document_t text_document;
  std::optional<boost::urls::url> url;
  std::optional<StringID> language;
};

/// A request waiting for the completion of a write version.
struct VersionWaiter {
  std::uint32_t version = 0;
  coro::result_promise<void> promise;
};

class WorkspaceManagerInternal final : public DocumentRegistry<basic_shared_document_t>,
                                       public std::enable_shared_from_this<WorkspaceManagerInternal> {
  struct Private {};

 public:
  /// The lifecycle context of the manager: what `on_write` may ask for.
  class WorkspaceCtx final : public WorkspaceLifecycleContext {
   public:
    explicit WorkspaceCtx(WorkspaceManagerInternal& manager) noexcept : manager_(manager) {}

    [[nodiscard]] const Executor& executor() const override;
    basic_shared_document_t create_document(TextDocumentData data, DocumentTier tier) override;
    void remove_documents(std::span<const Ref<BasicDocument>> documents) override;
    DocumentSetPair acquire_sets() override;
    void submit_sets(DocumentSetPair pair) override;

    /// Forgets created documents and removals, pools every queued pair.
    void reset_plan();

    WorkspaceManagerInternal& manager_;
    std::mutex created_mutex;
    std::vector<basic_shared_document_t> created;
    std::mutex removal_mutex;
    std::vector<Ref<BasicDocument>> removals;
    std::vector<DocumentSetPair> pool;
    /// Submitted pairs; after planning, reversed so that the back is next.
    std::vector<DocumentSetPair> queue;
    std::uint64_t chain_length = 0;
  };

  /// Everything guarded by the write mutex.
  struct WriteData {
    explicit WriteData(WorkspaceManagerInternal& manager) : context(manager) {}
    WorkspaceCtx context;
    coro::timer debounce;
    std::vector<basic_shared_document_t> to_build;
    std::vector<basic_shared_document_t> invalidated;
    std::vector<basic_shared_document_t> revalidated;
    std::vector<basic_shared_document_t> removed;
    std::vector<DocumentHandle> written;
    std::vector<DocumentHandle> closed;
    std::stop_source stop;
    std::shared_ptr<spdlog::logger> logger;
    std::vector<MaybeFuture<void>> completions;
    std::optional<Schedule> retained;
    bool building = false;
    bool rebuild_requested = false;
    // Set when the manager object goes: the reporter was initialised with
    // that object and may reach it, so no later build reports.
    bool reporter_detached = false;
    std::deque<VersionWaiter> version_waiters;
    std::vector<DocumentUpdate> updates;
  };

  WorkspaceManagerInternal(Private, WorkspaceFeatures&& features, const WorkspaceOptions& options);
  ~WorkspaceManagerInternal() override;

  static std::shared_ptr<WorkspaceManagerInternal> create(WorkspaceFeatures&& features,
                                                          const WorkspaceOptions& options);

  coro::result<std::optional<basic_shared_document_t>> request(boost::urls::url_view url,
                                                               RequestLevel level) override;

  template <typename Tag>
  void change(const boost::urls::url_view_base& url, std::span<const TextDocumentEdit<Tag>> edits,
              std::optional<std::uint64_t> version, std::uint8_t encoding);

  coro::result<void> wait_version();
  /// Completes when `completed_version` reaches `version`.
  coro::result<void> wait_for_version(std::uint32_t version);
  coro::result<void> initialize(std::stop_token stop);
  /// What the debounce timer does: starts a build when one is wanted.
  void handle_pending_writes();
  /// Drops a document's pending write and lets its requests go.
  void drop_pending_write(const BasicDocument& document);

  std::optional<PendingWriteInfo> pending_write_info(const BasicDocument& document) const;

  // -- Opening and closing -------------------------------------------------------
  basic_shared_document_t open(TextDocumentData data, DocumentTier tier);
  std::optional<basic_shared_document_t> close_if(const boost::urls::url_view_base& url,
                                                  FunctionRef<bool(const basic_shared_document_t&)> predicate,
                                                  std::optional<std::chrono::milliseconds> delay);
  /// The lifecycle accepts the close, or the URL names no file.
  bool close_condition(const basic_shared_document_t& document, const boost::urls::url_view_base& url);
  void publish_open(const OpenClosePayload& payload);
  void finish_close(const OpenClosePayload& payload, bool forced);
  /// Records a pending write for `document` (kept when it has one) and
  /// debounces.
  void enqueue_write(const basic_shared_document_t& document);
  void record_removed(const basic_shared_document_t& document);
  void apply_or_defer_update(DocumentUpdate update);
  void apply_update(WriteData& data, DocumentUpdate& update);
  void apply_deferred_updates(WriteData& data);
  /// The document of `data` (created or found) with its text document, and
  /// whether it must be built.
  std::tuple<basic_shared_document_t, shared_text_document_t, bool> open_or_reuse(TextDocumentData& data,
                                                                                  DocumentTier tier);
  basic_shared_document_t move_on_open(basic_shared_document_t document, const TextDocumentData& data);

  // -- Watched files and moves ------------------------------------------------
  /// Whether a created file may become a document.
  using AcceptFn = bool (*)(WorkspaceManagerInternal& manager, const boost::urls::url_view_base& url);
  coro::result<std::optional<basic_shared_document_t>> create_if(const boost::urls::url_view_base& url,
                                                                 StringID language, DocumentTier tier,
                                                                 AcceptFn accept);
  coro::result<std::optional<basic_shared_document_t>> update_contents(const boost::urls::url_view_base& url);
  std::optional<basic_shared_document_t> remove(const boost::urls::url_view_base& url);
  std::optional<basic_shared_document_t> move(const boost::urls::url_view_base& from,
                                              const boost::urls::url_view_base& to);
  [[nodiscard]] bool was_moved(const BasicDocument& document) const;
  [[nodiscard]] std::shared_ptr<spdlog::logger> logger() const;

  // -- Builds (write mutex held) -----------------------------------------------
  void debounce_write(WriteData& data);
  /// (Re-)arms the debounce timer without counting a write.
  void arm_debounce(WriteData& data);
  void start_build(WriteData& data);
  void schedule_build(WriteData& data);
  /// The schedule options of every workspace build: the current build
  /// options, validated as the cutoff, completion back to this manager.
  [[nodiscard]] ScheduleOptions build_schedule_options(const WriteData& data);
  void on_build_finished(ExecutionResult& result, bool cancelled);
  [[nodiscard]] std::string build_label(const WriteData& data) const;

  [[nodiscard]] BuildState target_for(const BasicDocument& document) const noexcept;

  WorkspaceFeatures features;
  std::vector<WorkspaceFolder> folders;
  std::atomic<WorkspaceBuildOptions> build_options;
  mutable std::mutex write_mutex;
  WriteData write_data;
  std::atomic<std::uint32_t> completed_version{0};
  std::atomic<std::uint32_t> handled_version{0};
  std::atomic<std::uint32_t> write_version{0};
  ShardedMap<WeakDocumentHandle, PendingWrite, std::hash<WeakDocumentHandle>, DocumentEqual> pending_writes;
  ShardedMap<WeakDocumentHandle, OpenClose, std::hash<WeakDocumentHandle>, DocumentEqual> pending_opens;
  std::atomic<std::int64_t> open_close_delay_ms{100};
  std::atomic<std::int64_t> write_delay_ms{5};
  std::shared_ptr<WorkspaceManager::ChangeSignal> on_opened = std::make_shared<WorkspaceManager::ChangeSignal>();
  std::shared_ptr<WorkspaceManager::MoveSignal> on_moved = std::make_shared<WorkspaceManager::MoveSignal>();
  std::shared_ptr<WorkspaceManager::ChangeSignal> on_closed = std::make_shared<WorkspaceManager::ChangeSignal>();
  std::shared_ptr<WorkspaceManager::ChangeSignal> on_removed = std::make_shared<WorkspaceManager::ChangeSignal>();
  /// The pipeline slots, disconnected when the manager goes.
  std::vector<Connection> connections;

  /// A build that could not be scheduled: logged, released, published.
  void fail_build_locked(WriteData& data, const std::string& what) { fail_build(data, what); }

 private:
  void fail_build(WriteData& data, const std::string& what);
  void release_all(WriteData& data, bool cancelled);
  /// Resumes, through the executor, every version wait up to `version`.
  void release_version_waiters(WriteData& data, std::uint32_t version);
  void post_released(std::vector<ReleasedWaiter>& released) const;
  void resume_document(const BasicDocument& document, RequestLevel level);
  void apply_writes(WriteData& data);
  void wait_completion(MaybeFuture<void>& completion) const;
};

}  // namespace vorlan::ide
