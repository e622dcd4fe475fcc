// What goes into and comes out of a build: the options and documents of a
// request, the `Schedule` that owns a `ScheduleData` (everything a schedule
// needs while it is built and run: its task graph, its documents in a fixed
// order, per-document tasks, results and times, the invalidation map and
// the per-thread slots), and the `ExecutionResult` of a run.
//
// Threads during a run (tasks on several workers share one ScheduleData):
// - the document lists, `tasks`, the language maps, `options`, `pipeline`
//   and `graph` are filled only while building, when no task runs (a
//   phase's last task may empty its own list);
// - per-document entries of `results` and `times` are written only by the
//   tasks of that document;
// - per-thread data lives in the thread's own slot of `tls`;
// - the progress counters and flags are atomic, and `invalidations` is the
//   one container that several threads fill at once.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/optional.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline/pipeline_stages.hpp"
#include "basic_parser/pipeline/task_graph.hpp"
#include "core/contract.hpp"
#include "core/function_ref.hpp"
#include "core/sharded_map.hpp"
#include "core/soa.hpp"

namespace spdlog {
class logger;
}

namespace vorlan {

class Pipeline;
class DocumentGraph;  // references between documents (basic_parser/documents/document_graph.hpp)
struct ExecutionResult;

/// How one request is built.
struct ScheduleOptions {
  /// "Which validations to run."
  ValidationTiming validation_timing = ValidationTiming::OnType;
  /// "The last stage in the pipeline that will be executed."
  BuildState cutoff = BuildState::Validated;
  /// "If true, validated documents will be validated again."
  bool force_revalidation = false;
  /// "If true, comments will be attached. Mainly useful for formatters."
  bool attach_comments = false;
  /// "Lowest tier of documents to validate."
  DocumentTier validation_tier = DocumentTier::Project;
  /// Runs as its own task after every build task, before semantic analysis.
  std::function<void()> before_link;
  /// Called by the final validation task before and after its work (the
  /// Python binding re-takes and releases the interpreter lock here).
  std::function<void()> acquire_hook;
  std::function<void()> release_hook;
  /// Moved out and called once when a run of the schedule ends, on the
  /// worker that ends it, with the result (which it may change) and whether
  /// the run was stopped.
  std::function<void(ExecutionResult&, bool)> on_complete;
  /// Progress messages go here at trace level; none without a logger.
  std::shared_ptr<spdlog::logger> logger;
};

/// What one schedule is asked to do.
struct ScheduleDocuments {
  /// Build up to the cutoff; stages skip what is already done.
  std::span<const basic_shared_document_t> documents;
  /// Their dependencies changed: reset the semantic state, analyse and
  /// validate again.
  std::span<const basic_shared_document_t> invalidated;
  /// Validate again without a reset (also handed to semantic analysis,
  /// which skips what is built).
  std::span<const basic_shared_document_t> revalidated;
  /// Removed: never built; index entries and model dropped.
  std::span<const basic_shared_document_t> deleted;
  /// Finds dependants of changed documents; updated after analysis. May be
  /// null (the command line and Python pass none).
  std::shared_ptr<DocumentGraph> graph;
};

/// "The collection of all diagnostics for a single document."
struct DiagnosticResults {
  /// "Diagnostics emitted during parsing of the source files"
  std::vector<Diagnostic> parser;
  /// "Diagnostics emitted during semantic resolution"
  std::vector<Diagnostic> sema;
  /// "Diagnostics emitted during validation"
  std::vector<Diagnostic> validation;

  /// False when a diagnostic has severity at most 1 + `warnings_as_errors`
  /// (an error fails; a warning too with `warnings_as_errors`).
  [[nodiscard]] bool passed(bool warnings_as_errors) const noexcept;
  /// All three lists are empty.
  [[nodiscard]] bool empty() const noexcept;
  /// No error (severity below 2).
  [[nodiscard]] explicit operator bool() const noexcept;
};

/// The stage times of one document, in microseconds.
struct DocumentTimes {
  std::chrono::microseconds parse{0};
  std::chrono::microseconds ast{0};
  std::chrono::microseconds index{0};
  /// The whole batch the document was analysed in.
  std::chrono::microseconds sema{0};
  std::chrono::microseconds validate{0};
  /// The batch the document was analysed in; none when it was not.
  std::optional<std::uint32_t> sema_group;

  friend bool operator==(const DocumentTimes&, const DocumentTimes&) = default;
};

/// The totals of one run, in microseconds.
struct StageTimes {
  /// Parsing, model building and indexing of all documents.
  std::chrono::microseconds ast{0};
  std::chrono::microseconds sema{0};
  std::chrono::microseconds validate{0};
  /// From the call of `run` to the end of the run.
  std::chrono::microseconds total{0};

  friend bool operator==(const StageTimes&, const StageTimes&) = default;
};

/// Why a document is invalidated; when entered twice the larger wins. Only
/// `Invalidated`, `Changed` and `Deleted` reset the document itself.
enum class InvalidationReason : std::uint8_t {
  Downstream = 0,   ///< found downstream of another through the graph
  Revalidate = 1,   ///< listed in `revalidated`
  Invalidated = 2,  ///< listed in `invalidated`
  Changed = 3,      ///< listed in `documents` while `Changed`
  Deleted = 4,      ///< listed in `deleted`
};

struct InvalidationItem {
  basic_shared_document_t document;
  InvalidationReason reason = InvalidationReason::Downstream;
};

/// The invalidation map: documents by address, each with its item, over
/// core's sharded map. Several threads enter documents at once; every
/// operation locks the shard it needs, and no visitor may call back into the
/// map ("reentrancy not allowed").
class InvalidationMap {
 public:
  InvalidationMap() = default;
  InvalidationMap(const InvalidationMap&) = delete;
  InvalidationMap& operator=(const InvalidationMap&) = delete;

  /// Enters the document with `reason`; when it is present the stored
  /// handle stays and the reason becomes the larger one. True when new.
  bool enter(const basic_shared_document_t& document, InvalidationReason reason);
  /// Enters the document only when absent. True when new.
  bool enter_if_absent(const basic_shared_document_t& document, InvalidationReason reason);
  /// The item of `document`, if present (a copy).
  [[nodiscard]] std::optional<InvalidationItem> find(const BasicDocument* document) const;
  [[nodiscard]] std::size_t size() const { return map_.size(); }
  [[nodiscard]] bool empty() const { return map_.empty(); }
  /// Drops every entry, shard after shard, keeping the storage (a rebuild
  /// then enters its documents without allocating). Not atomic with respect
  /// to threads that enter documents meanwhile.
  void clear();
  void reserve(std::size_t n) { map_.reserve(n); }
  /// Calls `visitor` for every item, shard after shard under its shared
  /// lock (order unspecified).
  void visit_all(FunctionRef<void(const InvalidationItem&)> visitor) const;

 private:
  ShardedMap<WeakDocumentHandle, InvalidationItem, std::hash<WeakDocumentHandle>, DocumentEqual> map_;
};

/// Validation time of one document in microseconds, added to by several
/// tasks at once.
struct AtomicMicroseconds {
  std::atomic<std::uint64_t> value{0};

  AtomicMicroseconds() noexcept = default;
  AtomicMicroseconds(const AtomicMicroseconds& other) noexcept : value(other.value.load(std::memory_order_relaxed)) {}
  AtomicMicroseconds& operator=(const AtomicMicroseconds& other) noexcept {
    value.store(other.value.load(std::memory_order_relaxed), std::memory_order_relaxed);
    return *this;
  }
};

/// The kinds of task in a schedule's graph; the node payload says which
/// document, language or cache stage a task works on.
enum class ScheduleTaskKind : std::uint8_t {
  parse_and_index = 0,    ///< payload: the document's position
  invalidation = 1,       ///< runtime task
  before_link = 2,        ///< calls `options.before_link`
  cache = 3,              ///< payload: index into `cache_stages`
  semantic_analysis = 4,  ///< payload: 1 with work, 0 for the empty body
  graph_update = 5,       ///< runtime task
  rule_collection = 6,    ///< payload: index into `validation_languages`
  validation = 7,         ///< runtime task; payload: the document's position
  final_validation = 8,
};

class ScheduleData {
 public:
  /// A handle to one node of the task graph; empty by default.
  struct Task {
    TaskGraph::NodeId id = TaskGraph::no_node;

    [[nodiscard]] bool empty() const noexcept { return id == TaskGraph::no_node; }
    [[nodiscard]] explicit operator bool() const noexcept { return !empty(); }
    /// The node; an empty handle is a contract failure.
    [[nodiscard]] TaskGraph::NodeId operator*() const {
      VORLAN_PRECONDITION_MSG(!empty(), "Accessing empty task!");
      return id;
    }
    friend bool operator==(Task, Task) noexcept = default;
  };

  /// The rules of one language for one build.
  struct ModelValidationRules {
    /// Scope 1: run per document, in chunks, by its validation task.
    std::vector<std::shared_ptr<ValidationRule>> parallel_rules;
    /// Any other scope: run by the final validation task.
    std::vector<std::shared_ptr<ValidationRule>> final_rules;
  };

  /// A diagnostic a rule reported, with the rule's position in its
  /// language's rule lists (per-document rules first, then final ones): the
  /// merge orders by (start byte, rule position, report order), so that a
  /// document's list does not depend on which worker ran which rule.
  /// Without a position a diagnostic sorts after every rule's.
  struct PendingDiagnostic {
    PendingDiagnostic(Diagnostic d, std::uint32_t rule_position = ~std::uint32_t{0})  // NOLINT: implicit
        : diagnostic(std::move(d)), rule(rule_position) {}
    Diagnostic diagnostic;
    std::uint32_t rule;
  };

  /// Per-thread state: every worker of a run works in a slot of its own,
  /// found through `thread_index`, without a lock. Outside a run every
  /// thread maps to slot 0.
  class ThreadState {
   public:
    /// 128 bytes, so that two workers never write to one cache line.
    struct alignas(128) Slot {
      /// One list per document: diagnostics validation jobs on this slot's
      /// thread reported for that document.
      std::vector<std::vector<PendingDiagnostic>> pending_diagnostics;
      /// This slot's own stage bundle for every language of the pipeline
      /// that last filled it; empty or complete, never partly filled.
      LanguageStagesMap stages;
      /// Scratch memory of the slot's thread.
      std::unique_ptr<std::pmr::unsynchronized_pool_resource> resource;

      Slot();
    };

    ThreadState();

    /// Makes `slots` hold n slots (surplus slots are destroyed, new ones
    /// empty, the others keep their contents and may move), then takes the
    /// index function.
    void resize(std::size_t n, std::function<std::size_t()> index);
    /// `resize`, then in every slot: empties its pending lists and sizes
    /// them to `document_count`; fills an empty stage map from every factory
    /// in the map's order. Slots with stages keep them.
    void reset(std::size_t n, std::function<std::size_t()> index, const StageFactoryMap& factories,
               std::size_t document_count);
    /// Empties every slot's stage map (the stages of another pipeline).
    void drop_stages() noexcept;

    /// The calling thread's slot. An index past the slots throws
    /// std::out_of_range; an empty index function std::bad_function_call.
    [[nodiscard]] Slot& local();
    /// The calling thread's stages of `language`, if the slot has them.
    [[nodiscard]] boost::optional<LanguageStages&> find_stages(const StringID& language);
    /// As `find_stages`; a missing language throws BadOptionalAccess.
    [[nodiscard]] LanguageStages& stages(const StringID& language);

    std::vector<Slot> slots;
    std::function<std::size_t()> thread_index;
  };

  ScheduleData();
  ScheduleData(const ScheduleData&) = delete;
  ScheduleData& operator=(const ScheduleData&) = delete;
  ~ScheduleData();

  /// Moves document i's pending validation diagnostics from every slot, in
  /// slot order, into `results[i].validation` and sorts it by start byte;
  /// nothing when that list is not empty.
  void merge_validation_diagnostics(std::size_t i);

  /// Serves the task table and the document lists; only the builder
  /// allocates from it.
  std::pmr::unsynchronized_pool_resource pool;
  /// The task graph (`ScheduleTaskKind` nodes).
  TaskGraph task_graph;
  /// Per language with a validated document: its rule lists and its
  /// rule-collection task.
  LanguageMap<std::pair<ModelValidationRules, Task>> validation_executors;
  /// Per language with a cache stage: its cache task.
  LanguageMap<Task> cache_tasks;
  std::shared_ptr<const Pipeline> pipeline;
  ScheduleOptions options;
  /// `documents`, then `invalidated`, then `revalidated`, duplicates dropped
  /// (first position kept). Every per-document array is indexed like it.
  std::pmr::vector<basic_shared_document_t> documents{&pool};
  std::size_t num_update = 0;
  std::size_t num_invalidated = 0;
  /// Addresses seen while filling `documents` (deleted ones first).
  boost::unordered_flat_set<const BasicDocument*, hash::PointerHash<BasicDocument>> seen;
  /// Per document: `build_task` (parse-and-index, or the invalidation task
  /// of an invalidated document) and `sema_task`.
  SOA<Task, Task> tasks;
  static constexpr std::size_t build_task_column = 0;
  static constexpr std::size_t sema_task_column = 1;
  /// Documents that got a parse-and-index task.
  std::pmr::vector<basic_shared_document_t> parse_documents{&pool};
  /// The builder's scratch list: (text length, position) of the documents
  /// to parse, largest first, in the order their tasks are made.
  std::pmr::vector<std::pair<std::uint64_t, std::uint32_t>> parse_order{&pool};
  /// Documents handed to semantic analysis, and their positions.
  std::pmr::vector<basic_shared_document_t> sema_documents{&pool};
  std::pmr::vector<std::uint32_t> sema_indices{&pool};
  /// Documents that got a validation task, and their positions.
  std::pmr::vector<basic_shared_document_t> validation_documents{&pool};
  std::pmr::vector<std::uint32_t> validation_indices{&pool};
  /// Parse progress: the task that brings `parse_tasks_left` to zero closes
  /// the parse phase. The start time is steady-clock nanoseconds.
  std::atomic<bool> parse_started{false};
  std::atomic<std::int64_t> parse_start_time{0};
  std::atomic<std::uint64_t> parse_tasks_left{0};
  /// Validation progress.
  std::atomic<bool> validation_started{false};
  std::atomic<std::int64_t> validation_start_time{0};
  std::atomic<std::uint64_t> validation_counter{0};
  ThreadState tls;
  /// The stop token of the current run.
  std::stop_token stop_token;
  std::vector<DiagnosticResults> results;
  std::vector<AtomicMicroseconds> validation_time;
  std::vector<DocumentTimes> times;
  StageTimes stage_times;
  /// Set by the final validation task when validation closed.
  std::atomic<bool> completed{false};
  std::shared_ptr<DocumentGraph> graph;
  InvalidationMap invalidations;
  /// Set by the graph-update task.
  std::atomic<bool> graph_updated{false};

  // Build bookkeeping of the task payloads.
  /// The cache stage of every cache task (payload index), from slot 0.
  std::vector<std::shared_ptr<CacheStage>> cache_stages;
  /// The language of every rule-collection task (payload index).
  std::vector<StringID> validation_languages;
  /// The cache generation of the current build.
  std::uint64_t generation = 0;
};

/// A move-only owner of one `ScheduleData`; empty after a move. Running a
/// schedule consumes it; the result hands it back for reuse.
class Schedule {
 public:
  Schedule() noexcept = default;
  explicit Schedule(std::unique_ptr<ScheduleData> data) noexcept : data_(std::move(data)) {}
  Schedule(Schedule&&) noexcept = default;
  Schedule& operator=(Schedule&&) noexcept = default;

  /// "Create an empty schedule": fresh data, no tasks, no pipeline.
  [[nodiscard]] static Schedule make_empty_schedule();

  [[nodiscard]] bool has_value() const noexcept { return data_ != nullptr; }
  [[nodiscard]] explicit operator bool() const noexcept { return has_value(); }
  /// The data; an empty schedule is a contract failure.
  [[nodiscard]] ScheduleData& data() const {
    VORLAN_PRECONDITION(data_ != nullptr);
    return *data_;
  }
  [[nodiscard]] ScheduleData* get() const noexcept { return data_.get(); }
  [[nodiscard]] ScheduleOptions& options() const { return data().options; }

 private:
  std::unique_ptr<ScheduleData> data_;
};

/// "Signifies an error when attempting to schedule documents for analysis"
struct ScheduleError {
  /// "Reason for error"
  std::string message;
  /// "Schedule that was passed in to be reused"
  std::optional<Schedule> input;

  ScheduleError() = default;
  explicit ScheduleError(std::string text, std::optional<Schedule> schedule = std::nullopt)
      : message(std::move(text)), input(std::move(schedule)) {}
  /// A copy carries the message only; the schedule stays with the source.
  ScheduleError(const ScheduleError& other) : message(other.message) {}
  ScheduleError& operator=(const ScheduleError& other) {
    if (this != &other) {
      message = other.message;
      input.reset();
    }
    return *this;
  }
  ScheduleError(ScheduleError&&) noexcept = default;
  ScheduleError& operator=(ScheduleError&&) noexcept = default;
};

/// "Schedule execution result"
struct ExecutionResult {
  /// "Schedule that was executed.": handed back for reuse.
  std::optional<Schedule> schedule;
  /// "Documents that were scheduled. Note that duplicates have been removed."
  std::vector<basic_shared_document_t> documents;
  /// One entry per document, same order.
  std::vector<DiagnosticResults> diagnostics;
  std::vector<DocumentTimes> times;
  StageTimes total_times;
  /// What ended the run; empty when it succeeded.
  std::exception_ptr exception;

  ExecutionResult() = default;
  ExecutionResult(ExecutionResult&&) noexcept = default;
  ExecutionResult& operator=(ExecutionResult&&) noexcept = default;

  /// Rethrows `exception` when set ("Because schedules are executed on
  /// multiple threads, and even partial results may be useful, exceptions
  /// are not thrown automatically.").
  void rethrow_exception() const {
    if (exception) std::rethrow_exception(exception);
  }
  /// Whether the execution succeeded (not whether the analysis passed).
  [[nodiscard]] explicit operator bool() const noexcept { return !exception; }
};

}  // namespace vorlan
