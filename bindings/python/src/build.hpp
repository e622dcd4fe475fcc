// The build road from Python: `IOSchedule` loads files and sources into text
// documents, `PipelineOptions` and `make_pipeline` make the KerML/SysML
// pipeline, `Pipeline.schedule` makes a `Schedule`, and `Executor.run` runs
// either kind, returning text documents or an `ExecutionResult`.
//
// GIL: an IO run always releases it while it waits (its only Python code,
// the completion callback, runs on the waiting thread between waits). A build run releases it only when every
// document of the schedule (`documents` and `invalidated`) has a
// reader/writer lock; the worker running the final validation step then
// takes it for that step only (the `LazyGil` hooks). Any other run keeps
// it, and nothing a worker does needs it.
#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <nanobind/nanobind.h>

#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "basic_parser/pipeline/schedule_data.hpp"
#include "shared/load_guard.hpp"

namespace vorlan::py {

/// `Schedule`: the native schedule until `Executor.run` consumes it.
struct PySchedule {
  Schedule schedule;
  bool consumed = false;
};

/// The completion callback of an IO schedule. Workers never call Python
/// (they hold no GIL and take none): they queue each ready document here,
/// and the thread that runs the schedule calls the callable for the queued
/// entries while it waits for the run, with the GIL taken per batch. The
/// callable is owned by the Python `IOSchedule`; the first error it raises
/// is kept and raised by `run` once loading has ended.
struct CompletionState {
  nanobind::handle callable;
  std::mutex mutex;
  std::condition_variable ready;
  std::vector<std::pair<shared_text_document_t, IOScheduleCallbackData>> queue;
  std::exception_ptr error;
};

/// `IOSchedule`.
struct PyIOSchedule {
  std::optional<IOSchedule> schedule;
  /// The completion callable, owned here.
  nanobind::object callback;
  std::shared_ptr<CompletionState> state;
};

/// `ExecutionResult`: the native result; `schedule` is handed to Python
/// once, as one `Schedule` object kept here.
struct PyExecutionResult {
  ExecutionResult result;
  nanobind::object schedule;
};

/// Registers `ScheduleError`, `Schedule`, `ValidationTiming`,
/// `ScheduleOptions`, `IOSchedule`, `Pipeline`, the result classes, the
/// members of `Executor`, `PipelineOptions` and `make_pipeline`.
void bind_build(nanobind::module_& module);

}  // namespace vorlan::py
