// The language-agnostic front of a build. A `Pipeline` holds, per language,
// a factory of stage bundles and the signals through which the stages
// announce finished documents and their diagnostics; it turns documents and
// options into a `Schedule` (a task graph over per-document data, built by
// `Pipeline::ScheduleBuilder`) after checking that it supports every
// document's language. `Executor::run` runs the schedule.
//
// A pipeline is always owned by a std::shared_ptr (`create` is the only way
// to make one): every schedule keeps the pipeline that built it alive.
// After `create` it is read-only; `schedule` may be called from any thread,
// for different schedules at once. Signal slots run on the worker thread
// that emits.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/pipeline/pipeline_stages.hpp"
#include "basic_parser/pipeline/schedule_data.hpp"
#include "core/signal.hpp"

namespace vorlan {

/// The two signals of one stage.
struct StageSignals {
  using CompletedSignal = detail::SignalState<void(std::span<const basic_shared_document_t>)>;
  template <typename Document>
  using DiagnosticsSignal = detail::SignalState<void(Document, std::span<const Diagnostic>)>;

  /// At most once per run, with the documents the stage was given.
  std::shared_ptr<CompletedSignal> completed = std::make_shared<CompletedSignal>();
};

/// The parser's and semantic analysis's signals: diagnostics per document.
struct BuildStageSignals : StageSignals {
  std::shared_ptr<DiagnosticsSignal<Ref<BasicDocument>>> diagnostics =
      std::make_shared<DiagnosticsSignal<Ref<BasicDocument>>>();
};

/// Validation's signals: the document is handed as a const reference.
struct ValidationStageSignals : StageSignals {
  std::shared_ptr<DiagnosticsSignal<const BasicDocument&>> diagnostics =
      std::make_shared<DiagnosticsSignal<const BasicDocument&>>();
};

class Pipeline : public std::enable_shared_from_this<Pipeline> {
  struct Private {};

 public:
  class ScheduleBuilder;

  /// The only way to make a pipeline: the factories are moved in (the
  /// source map is left empty) and the signals start without slots.
  [[nodiscard]] static std::shared_ptr<Pipeline> create(StageFactoryMap&& factories);

  Pipeline(Private, StageFactoryMap&& factories);
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  [[nodiscard]] const StageFactoryMap& stage_factories() const noexcept { return stage_factories_; }

  [[nodiscard]] auto parser_completed() const { return parser_signals_.completed; }
  [[nodiscard]] auto parser_diagnostics() const { return parser_signals_.diagnostics; }
  [[nodiscard]] auto sema_completed() const { return sema_signals_.completed; }
  [[nodiscard]] auto sema_diagnostics() const { return sema_signals_.diagnostics; }
  [[nodiscard]] auto validation_completed() const { return validation_signals_.completed; }
  [[nodiscard]] auto validation_diagnostics() const { return validation_signals_.diagnostics; }

  /// The link gate of every schedule of this pipeline. A semantic-analysis
  /// slice reads documents outside its slice without their locks (the
  /// library, the documents built earlier), so it holds the gate shared
  /// from before it locks its documents until the document graph knows
  /// what they now refer to; a task that resets or releases models other
  /// slices may read (the invalidation task with seeds, a parse task that
  /// drops a changed model) holds it exclusively, taken before any
  /// document lock. Lock order: gate, documents by ascending address, the
  /// standard-library cache.
  [[nodiscard]] std::shared_mutex& link_gate() const noexcept { return link_gate_; }

  /// The message for the first document of `documents`, then of
  /// `invalidated`, whose language has no stages ("Cannot create a schedule
  /// because language ..."); none when every language is supported. The
  /// `revalidated` and `deleted` documents are not checked.
  [[nodiscard]] std::optional<std::string> find_unsupported_language(const ScheduleDocuments& documents) const;

  /// Builds a new schedule. An unsupported language: `ScheduleError` with
  /// no schedule; nothing is allocated and no document is touched.
  [[nodiscard]] std::expected<Schedule, ScheduleError> schedule(const ScheduleDocuments& documents,
                                                                ScheduleOptions options) const;
  /// Builds into the storage of `input`. An unsupported language:
  /// `ScheduleError` holding `input` untouched.
  [[nodiscard]] std::expected<Schedule, ScheduleError> schedule(Schedule input, const ScheduleDocuments& documents,
                                                                ScheduleOptions options) const;

 private:
  StageFactoryMap stage_factories_;
  BuildStageSignals parser_signals_;
  BuildStageSignals sema_signals_;
  ValidationStageSignals validation_signals_;
  mutable std::shared_mutex link_gate_;
};

/// Builds the task graph of a schedule, and holds the task bodies. Runs on
/// the caller's thread, inside `Pipeline::schedule`, after the language
/// check; it never overlaps a run of the same schedule.
class Pipeline::ScheduleBuilder {
 public:
  /// Receives a language's selected rules for one build and sorts them by
  /// scope: 1 into `parallel_rules`, any other into `final_rules`, each list
  /// in the order given.
  class ValidationExecutor final : public vorlan::ValidationExecutor {
   public:
    ValidationExecutor(ValidationTiming timing, ScheduleData::ModelValidationRules& rules) noexcept;
    void add_rule(std::shared_ptr<ValidationRule> rule) override;

   private:
    ScheduleData::ModelValidationRules* rules_;
  };

  /// Rules per chunk of one document's validation: `rules` / 4 when at least
  /// as many documents are validated as there are hardware threads, else
  /// (`rules` / threads) / 2; at least 1 (0 threads count as 1).
  [[nodiscard]] static std::size_t validation_chunk_size(std::size_t rules, std::size_t documents,
                                                         std::size_t hardware_threads) noexcept;

  /// Builds into `schedule`'s data and returns it; the language check must
  /// have passed.
  [[nodiscard]] static Schedule schedule_unchecked(Schedule schedule, std::shared_ptr<const Pipeline> pipeline,
                                                   const ScheduleDocuments& documents, ScheduleOptions options);

  // The stages of the graph, added in this order.
  static void parse_and_index(ScheduleData& data);
  static void invalidate(ScheduleData& data);
  static void link(ScheduleData& data);
  static void validate(ScheduleData& data);

  /// The rule-collection entry of a language: created with its task on
  /// first use (after the language's cache task when it has one).
  static std::pair<ScheduleData::ModelValidationRules, ScheduleData::Task>& rule_collection_for(
      ScheduleData& data, const StringID& language);

  // Task bodies.
  /// Resets changed, invalidated and deleted documents. Also run by the
  /// executor when a failure or a stop skipped it.
  static void do_invalidate(Runtime& runtime, ScheduleData& data);
  /// Records the analysed documents' references in the document graph.
  static void update_graph(Runtime& runtime, ScheduleData& data);
  /// Semantic analysis of `sema_documents` [first, last); a `last` of
  /// SIZE_MAX means the end of the list.
  static void sema_work_slice(ScheduleData& data, std::size_t first, std::size_t last);
  static void parse_and_index_document(ScheduleData& data, std::size_t position);
  static void collect_rules(ScheduleData& data, const StringID& language);
  static void validate_document(Runtime& runtime, ScheduleData& data, std::size_t position);
  static void validate_final(ScheduleData& data);
  /// Marks the document `Validated`, merges its diagnostics and announces
  /// them, and stores its validation time.
  static void finish_validation(ScheduleData& data, std::size_t position);

  /// Runs one node of a schedule's graph (the graph's node function; the
  /// context is the ScheduleData).
  static void run_task(void* data, TaskGraph::NodeId id, const TaskGraph::Node& node);

 private:
  static TaskGraph::NodeId add_task(ScheduleData& data, ScheduleTaskKind kind, std::uint32_t payload = 0);
};

}  // namespace vorlan
