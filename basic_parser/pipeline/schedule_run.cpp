// Executor::run of a Schedule: prepares the schedule data, starts its task
// graph, and assembles the result in the graph's completion, on the worker
// that ended the last task. Nothing blocks while the graph runs.
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <system_error>

#include "basic_parser/pipeline/executor_data.hpp"
#include "basic_parser/pipeline/pipeline.hpp"

namespace vorlan {

namespace {

struct CancelGraph {
  TaskGraph* graph;
  void operator()() const noexcept { graph->cancel(); }
};

/// Shared by `run` and the graph's completion.
struct ScheduleControlBlock {
  Schedule schedule;
  std::chrono::steady_clock::time_point start;
  std::promise<ExecutionResult> promise;
  /// Cancels the graph when a stop is requested; fires at once when the
  /// stop came before the run.
  std::optional<std::stop_callback<CancelGraph>> stop_callback;
  /// Keeps the block alive until the completion has run.
  std::shared_ptr<ScheduleControlBlock> self;
};

std::size_t index_zero() noexcept { return 0; }

void set_document_states(const ScheduleData& data, DocumentState state) noexcept {
  for (const basic_shared_document_t& handle : data.documents) handle.unsafe_get()->set_document_state(state);
}

std::chrono::microseconds elapsed_since(std::chrono::steady_clock::time_point start) {
  if (start.time_since_epoch().count() == 0) return std::chrono::microseconds{0};
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

/// Satisfies the promise; the completion hook runs first. Never throws.
void deliver(ScheduleControlBlock& block, ExecutionResult& result, bool cancelled) noexcept {
  if (block.schedule.has_value() && !result.schedule) result.schedule = std::move(block.schedule);
  try {
    if (result.schedule) {
      ScheduleOptions& options = result.schedule->options();
      auto hook = std::move(options.on_complete);
      options.on_complete = nullptr;
      if (hook) hook(result, cancelled);
    }
  } catch (...) {
    if (!result.exception) result.exception = std::current_exception();
  }
  try {
    block.promise.set_value(std::move(result));
  } catch (...) {
    detail::log_escaped_exception("a schedule run's result", std::current_exception());
  }
}

void finish_run(void* context, std::exception_ptr graph_error) noexcept {
  std::shared_ptr<ScheduleControlBlock> block = std::move(static_cast<ScheduleControlBlock*>(context)->self);
  ScheduleData& data = block->schedule.data();
  ExecutionResult result;
  result.exception = graph_error;
  bool cancelled = false;
  try {
    block->stop_callback.reset();

    // The working state of the run.
    data.tasks.clear();
    data.parse_documents.clear();
    data.sema_documents.clear();
    data.validation_documents.clear();
    data.sema_indices.clear();

    // Work that a failure or a stop skipped. Its outcome is not inspected.
    const bool invalidation_due = !data.invalidations.empty();
    const bool update_due = data.graph != nullptr && !data.graph_updated.load(std::memory_order_acquire);
    if (invalidation_due || update_due) {
      try {
        run_isolated_on_current([&](Runtime& runtime) {
          if (invalidation_due) Pipeline::ScheduleBuilder::do_invalidate(runtime, data);
          if (update_due) Pipeline::ScheduleBuilder::update_graph(runtime, data);
        });
      } catch (...) {
      }
    }

    // A stop wins over any failure; a run that neither stopped nor failed
    // completed, whether or not it had a final validation task.
    DocumentState state = DocumentState::Completed;
    if (data.stop_token.stop_requested()) {
      result.exception = std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::operation_canceled)));
      cancelled = true;
      state = DocumentState::Cancelled;
    } else if (result.exception) {
      state = DocumentState::Error;
    }
    set_document_states(data, state);

    // Validation diagnostics reported before an interruption.
    if (!data.completed.load(std::memory_order_acquire)) {
      for (std::size_t i = 0; i < data.results.size(); ++i) data.merge_validation_diagnostics(i);
    }

    result.documents.assign(data.documents.begin(), data.documents.end());
    result.diagnostics = std::move(data.results);
    data.results.clear();
    result.times = std::move(data.times);
    data.times.clear();
    result.total_times = data.stage_times;
    result.total_times.total = elapsed_since(block->start);

    // Bound to slot 0 again: the worker index function goes.
    data.tls.resize(data.tls.slots.size(), index_zero);
    data.task_graph.clear();
  } catch (...) {
    if (!result.exception) result.exception = std::current_exception();
    if (!cancelled) set_document_states(data, DocumentState::Error);
  }
  deliver(*block, result, cancelled);
}

}  // namespace

std::future<ExecutionResult> Executor::run(Schedule schedule, std::stop_token stop) const {
  VORLAN_PRECONDITION(schedule.has_value());
  auto block = std::make_shared<ScheduleControlBlock>();
  block->schedule = std::move(schedule);
  block->start = std::chrono::steady_clock::now();
  std::future<ExecutionResult> future = block->promise.get_future();
  ScheduleData& data = block->schedule.data();

  if (!data.pipeline) {
    // Never built (an empty schedule): nothing runs and no hook is called.
    ExecutionResult result;
    result.schedule = std::move(block->schedule);
    block->promise.set_value(std::move(result));
    return future;
  }

  try {
    data.completed.store(false, std::memory_order_relaxed);
    data.tls.reset(num_workers(), worker_index_function(), data.pipeline->stage_factories(), data.documents.size());
    data.stop_token = std::move(stop);
    set_document_states(data, DocumentState::Building);
    data.task_graph.prepare_run();
    block->stop_callback.emplace(data.stop_token, CancelGraph{&data.task_graph});
    block->self = block;
    data.task_graph.start(*this, &Pipeline::ScheduleBuilder::run_task, &data, &finish_run, block.get());
  } catch (...) {
    // Nothing was started: hand the schedule back with the exception.
    block->self.reset();
    block->stop_callback.reset();
    if (block->schedule.has_value()) {
      data.tls.resize(data.tls.slots.size(), index_zero);
      set_document_states(data, DocumentState::Error);
    }
    ExecutionResult result;
    result.exception = std::current_exception();
    deliver(*block, result, false);
  }
  return future;
}

}  // namespace vorlan
