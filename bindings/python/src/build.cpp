#include "build.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <chrono>
#include <future>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>

#include "basic_parser/documents/text_documents.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "casters/all.hpp"
#include "diagnostics.hpp"
#include "documents.hpp"
#include "sema/pipeline.hpp"
#include "sequences.hpp"
#include "shared/enums.hpp"
#include "shared/errors.hpp"
#include "shared/locks.hpp"
#include "sysml.cli/evaluator.hpp"
#include "text_documents.hpp"
#include "validation/registration.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

template <>
struct EnumText<ValidationTiming> {
  static constexpr std::array<EnumEntry, 4> entries{{{"OnType", 0}, {"OnSave", 1}, {"Manual", 2}, {"Never", 3}}};
};

/// Shared documents in views: the document's Python object with its lock;
/// never matched (a view's `count` is 0, `index` finds nothing).
template <>
struct SpanElement<basic_shared_document_t> {
  static nb::object to_python(const basic_shared_document_t& value) { return shared_document_object(value); }
  static bool load(nb::handle, const basic_shared_document_t*&) { return false; }
  static bool matches(const basic_shared_document_t&, const basic_shared_document_t&) { return false; }
  static constexpr bool has_text = false;
};

/// Records matched by identity: a copy handed to Python is never the stored
/// one, so nothing matches.
template <>
struct SpanElement<DiagnosticResults> {
  static nb::object to_python(const DiagnosticResults& value) {
    return nb::cast(DiagnosticResults(value), nb::rv_policy::move);
  }
  static bool load(nb::handle, const DiagnosticResults*&) { return false; }
  static bool matches(const DiagnosticResults&, const DiagnosticResults&) { return false; }
  static constexpr bool has_text = false;
};
template <>
struct SpanElement<DocumentTimes> {
  static nb::object to_python(const DocumentTimes& value) { return nb::cast(DocumentTimes(value), nb::rv_policy::move); }
  static bool load(nb::handle, const DocumentTimes*&) { return false; }
  static bool matches(const DocumentTimes&, const DocumentTimes&) { return false; }
  static constexpr bool has_text = false;
};

namespace {

using Url = boost::urls::url;
using std::chrono::microseconds;

// ---------------------------------------------------------------------------
// Durations: `datetime.timedelta` both ways; a float of seconds also sets.

nb::object timedelta_type() {
  static nb::object* type = new nb::object(nb::module_::import_("datetime").attr("timedelta"));
  return *type;
}

nb::object to_timedelta(microseconds value) { return timedelta_type()(0, 0, value.count()); }

[[noreturn]] void raise(PyObject* type, const char* message) {
  PyErr_SetString(type, message);
  throw nb::python_error();
}

/// Microseconds of a `timedelta` or a float of seconds (truncated toward
/// zero). NaN and infinities are `ValueError`; anything past 64-bit
/// microseconds `OverflowError`; other types (integers included)
/// `TypeError`. Nothing is stored on failure.
microseconds from_duration(nb::handle value) {
  if (PyFloat_Check(value.ptr())) {
    const double seconds = PyFloat_AsDouble(value.ptr());
    if (!std::isfinite(seconds)) raise(PyExc_ValueError, "duration must be finite");
    const double us = std::trunc(seconds * 1e6);
    // 2**63 is exact as a double; anything at or above it does not fit.
    if (us >= 9223372036854775808.0 || us < -9223372036854775808.0) raise(PyExc_OverflowError, "duration out of range");
    return microseconds(static_cast<std::int64_t>(us));
  }
  if (!PyObject_IsInstance(value.ptr(), timedelta_type().ptr())) {
    PyErr_Format(PyExc_TypeError, "duration must be datetime.timedelta or float, not %s",
                 Py_TYPE(value.ptr())->tp_name);
    throw nb::python_error();
  }
  const long long days = nb::cast<long long>(value.attr("days"));
  const long long seconds = nb::cast<long long>(value.attr("seconds"));
  const long long us = nb::cast<long long>(value.attr("microseconds"));
  // |days| is at most 999,999,999, so the 128-bit sum is exact.
  const __int128 total = static_cast<__int128>(days) * 86'400'000'000LL + static_cast<__int128>(seconds) * 1'000'000 + us;
  if (total > INT64_MAX || total < INT64_MIN) raise(PyExc_OverflowError, "duration out of range");
  return microseconds(static_cast<std::int64_t>(total));
}

template <typename Class, typename Owner>
void def_duration(Class& cls, const char* name, microseconds Owner::*field, const char* doc) {
  cls.def_prop_rw(
      name, [field](const Owner& o) { return to_timedelta(o.*field); },
      [field](Owner& o, nb::handle v) { o.*field = from_duration(v); },
      nb::for_getter(nb::sig(fmt::format("def {}(self) -> datetime.timedelta", name).c_str())),
      nb::for_setter(nb::sig(fmt::format("def {}(self, arg: datetime.timedelta | float, /) -> None", name).c_str())),
      doc);
}

bool require_bool(nb::handle value, const char* what) {
  if (!PyBool_Check(value.ptr())) {
    PyErr_Format(PyExc_TypeError, "%s must be bool, not %s", what, Py_TYPE(value.ptr())->tp_name);
    throw nb::python_error();
  }
  return value.ptr() == Py_True;
}

// ---------------------------------------------------------------------------
// The GIL hooks of a run that released the GIL.

/// The GIL as the worker running the final validation step takes it: held
/// between the acquire and the release hook, on that worker; released on
/// destruction if still held.
class LazyGil {
 public:
  LazyGil() = default;
  LazyGil(const LazyGil&) = delete;
  LazyGil& operator=(const LazyGil&) = delete;
  ~LazyGil() { release(); }

  void acquire() {
    release();
    state_ = PyGILState_Ensure();
    held_ = true;
  }
  void release() noexcept {
    if (!held_) return;
    held_ = false;
    PyGILState_Release(state_);
  }

 private:
  PyGILState_STATE state_{};
  bool held_ = false;
};

/// Document handles of a sequence of `SharedMutex[BasicDocument]`; a `str`
/// or anything else is `TypeError`.
std::vector<basic_shared_document_t> documents_of(nb::handle sequence, const char* what) {
  if (PyUnicode_Check(sequence.ptr()) || PyBytes_Check(sequence.ptr()) || PySequence_Check(sequence.ptr()) == 0) {
    PyErr_Format(PyExc_TypeError, "%s must be a sequence of SharedMutex[BasicDocument], not %s", what,
                 Py_TYPE(sequence.ptr())->tp_name);
    throw nb::python_error();
  }
  std::vector<basic_shared_document_t> out;
  for (nb::handle item : nb::borrow<nb::sequence>(sequence)) {
    std::optional<basic_shared_document_t> document = shared_document_of(item);
    if (!document) {
      PyErr_Format(PyExc_TypeError, "%s must hold only SharedMutex[BasicDocument], not %s", what,
                   Py_TYPE(item.ptr())->tp_name);
      throw nb::python_error();
    }
    out.push_back(std::move(*document));
  }
  return out;
}

bool all_multi_threaded(std::span<const basic_shared_document_t> documents) {
  for (const basic_shared_document_t& d : documents) {
    if (d.mutex().mutex_type() == typeid(noop_mutex)) return false;
  }
  return true;
}

// The cyclic collector's view of an `IOSchedule`: its callback may refer
// back to the schedule (a closure over the variable holding it).
int io_schedule_traverse(PyObject* self, visitproc visit, void* arg) {
  Py_VISIT(Py_TYPE(self));
  if (!nb::inst_ready(nb::handle(self))) return 0;
  Py_VISIT(nb::inst_ptr<PyIOSchedule>(nb::handle(self))->callback.ptr());
  return 0;
}

int io_schedule_clear(PyObject* self) {
  if (!nb::inst_ready(nb::handle(self))) return 0;
  PyIOSchedule& schedule = *nb::inst_ptr<PyIOSchedule>(nb::handle(self));
  // Workers only borrow the callable: point them at None first.
  if (schedule.state) schedule.state->callable = nb::none();
  nb::object callback = std::move(schedule.callback);
  return 0;
}

PyType_Slot io_schedule_slots[] = {{Py_tp_traverse, reinterpret_cast<void*>(io_schedule_traverse)},
                                   {Py_tp_clear, reinterpret_cast<void*>(io_schedule_clear)},
                                   {0, nullptr}};

// ---------------------------------------------------------------------------
// Pipelines.

/// `PipelineOptions`: the native options with the rule registries and the
/// evaluator the command line uses.
struct PyPipelineOptions {
  sysml::PipelineOptions options;
};

PyPipelineOptions make_pipeline_options() {
  PyPipelineOptions out;
  sysml::add_validation_rules(out.options, nullptr);
  out.options.evaluator = sysml::cli::make_interpreter_evaluator();
  return out;
}

struct PyPipeline {
  std::shared_ptr<Pipeline> pipeline;
};

nb::object schedule_documents(const PyPipeline& self, nb::handle documents, const ScheduleOptions& options,
                              nb::handle invalidated) {
  std::vector<basic_shared_document_t> docs = documents_of(documents, "documents");
  std::vector<basic_shared_document_t> invalid = documents_of(invalidated, "invalidated");
  ScheduleOptions copy = options;
  // Workers re-analyse `invalidated` too: both lists decide.
  if (all_multi_threaded(docs) && all_multi_threaded(invalid)) {
    auto gil = std::make_shared<LazyGil>();
    copy.acquire_hook = [gil] { gil->acquire(); };
    copy.release_hook = [gil] { gil->release(); };
  }
  ScheduleDocuments request;
  request.documents = docs;
  request.invalidated = invalid;
  std::expected<Schedule, ScheduleError> made = self.pipeline->schedule(request, std::move(copy));
  if (!made) throw std::runtime_error(made.error().message);
  return nb::cast(PySchedule{std::move(*made), false}, nb::rv_policy::move);
}

// ---------------------------------------------------------------------------
// IO schedules.

IOSchedule& live(PyIOSchedule& self) {
  if (!self.schedule || !self.schedule->has_value()) {
    throw std::runtime_error("IOSchedule has been consumed by Executor.run");
  }
  return *self.schedule;
}

/// The completion callback workers call: queues the entry for the thread
/// that runs the schedule (GIL rule 4: workers take no GIL here).
IOSchedule::completion_callback_type completion_of(std::shared_ptr<CompletionState> state) {
  return [state = std::move(state)](const shared_text_document_t& document, IOScheduleCallbackData data) {
    {
      const std::lock_guard lock(state->mutex);
      state->queue.emplace_back(document, data);
    }
    state->ready.notify_one();
  };
}

/// Calls the callable for every queued entry, on the calling thread with the
/// GIL held; keeps the first error and goes on with the others. Returns the
/// number of entries called for.
std::size_t drain(CompletionState& state) {
  std::vector<std::pair<shared_text_document_t, IOScheduleCallbackData>> batch;
  {
    const std::lock_guard lock(state.mutex);
    batch.swap(state.queue);
  }
  for (auto& [document, data] : batch) {
    try {
      nb::object py_document = share(document);
      nb::object py_data = nb::cast(data, nb::rv_policy::move);
      state.callable(py_document, py_data);
    } catch (...) {
      if (!state.error) state.error = std::current_exception();
    }
  }
  return batch.size();
}

std::filesystem::path path_of(nb::handle path) {
  // os.fsencode's rule: str by the file-system encoding (surrogateescape),
  // bytes as they are, os.PathLike through __fspath__.
  nb::object encoded = nb::module_::import_("os").attr("fsencode")(path);
  const char* data = PyBytes_AsString(encoded.ptr());
  if (data == nullptr) throw nb::python_error();
  return std::filesystem::path(std::string(data, static_cast<std::size_t>(PyBytes_Size(encoded.ptr()))));
}

std::pmr::string contents_of(nb::handle text) {
  if (!PyUnicode_Check(text.ptr())) {
    PyErr_Format(PyExc_TypeError, "contents must be str, not %s", Py_TYPE(text.ptr())->tp_name);
    throw nb::python_error();
  }
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (data == nullptr) throw nb::python_error();
  return std::pmr::string(data, static_cast<std::size_t>(size));
}

nb::tuple run_io(const PyExecutor& executor, PyIOSchedule& self) {
  IOSchedule schedule = std::move(live(self));
  self.schedule.reset();
  std::shared_ptr<CompletionState> state = self.state;
  std::optional<IOScheduleResult> result;
  std::exception_ptr failure;
  const std::size_t entries = schedule.size();
  std::future<IOScheduleResult> future = executor.executor.run(std::move(schedule));
  // Wait for the run with the GIL released, calling the completion
  // callback between waits for what the workers queued. The run ends only
  // after its last entry was queued, so one drain after it misses nothing.
  // Once every entry was delivered the wait blocks; before that (duplicate
  // sources are delivered once) it looks at the run every 100 µs.
  std::size_t delivered = 0;
  for (;;) {
    bool finished = false;
    {
      nb::gil_scoped_release release;
      if (state && delivered < entries) {
        std::unique_lock lock(state->mutex);
        state->ready.wait_for(lock, std::chrono::microseconds(100), [&] { return !state->queue.empty(); });
        lock.unlock();
        finished = future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
      } else {
        future.wait();
        finished = true;
      }
    }
    if (state) delivered += drain(*state);
    if (finished) break;
  }
  try {
    result.emplace(future.get());
  } catch (...) {
    failure = std::current_exception();
  }
  // A completion callback that raised comes first: loading finished, the
  // error was kept for here.
  if (state && state->error) std::rethrow_exception(std::exchange(state->error, nullptr));
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const Executor::Helper::IOError& error) {
      throw std::runtime_error(error.what());
    }
  }
  nb::list documents;
  for (shared_text_document_t& document : result->second) {
    documents.append(document ? share(std::move(document)) : nb::none());
  }
  PyIOSchedule back{std::move(result->first), self.callback, state};
  return nb::make_tuple(nb::cast(std::move(back), nb::rv_policy::move), documents);
}

nb::object run_schedule(const PyExecutor& executor, PySchedule& self) {
  if (self.consumed || !self.schedule.has_value()) throw std::runtime_error("Schedule has been consumed by Executor.run");
  Schedule schedule = std::move(self.schedule);
  self.consumed = true;
  const bool release_gil = static_cast<bool>(schedule.options().acquire_hook);
  std::optional<ExecutionResult> result;
  if (release_gil) {
    nb::gil_scoped_release release;
    result.emplace(executor.executor.run(std::move(schedule)).get());
  } else {
    result.emplace(executor.executor.run(std::move(schedule)).get());
  }
  return nb::cast(PyExecutionResult{std::move(*result), nb::object()}, nb::rv_policy::move);
}

// ---------------------------------------------------------------------------
// Results.

std::span<const Diagnostic> parser_of(nb::handle o) {
  return detail::owner_of<DiagnosticResults>(o, "vorlan::DiagnosticResults").parser;
}
std::span<const Diagnostic> sema_of(nb::handle o) {
  return detail::owner_of<DiagnosticResults>(o, "vorlan::DiagnosticResults").sema;
}
std::span<const Diagnostic> validation_of(nb::handle o) {
  return detail::owner_of<DiagnosticResults>(o, "vorlan::DiagnosticResults").validation;
}
std::span<const basic_shared_document_t> result_documents(nb::handle o) {
  return detail::owner_of<PyExecutionResult>(o, "vorlan::ExecutionResult").result.documents;
}
std::span<const DiagnosticResults> result_diagnostics(nb::handle o) {
  return detail::owner_of<PyExecutionResult>(o, "vorlan::ExecutionResult").result.diagnostics;
}
std::span<const DocumentTimes> result_times(nb::handle o) {
  return detail::owner_of<PyExecutionResult>(o, "vorlan::ExecutionResult").result.times;
}

void bind_results(nb::module_& module) {
  nb::class_<DiagnosticResults> diagnostics(module, "DiagnosticResults",
                                            "The collection of all diagnostics for a single document.");
  def_span_property(diagnostics, "parser", span_table<DiagnosticResults, Diagnostic, &parser_of>(),
                    "Diagnostics emitted during parsing of the source files");
  def_span_property(diagnostics, "sema", span_table<DiagnosticResults, Diagnostic, &sema_of>(),
                    "Diagnostics emitted during semantic resolution");
  def_span_property(diagnostics, "validation", span_table<DiagnosticResults, Diagnostic, &validation_of>(),
                    "Diagnostics emitted during validation");
  diagnostics
      .def(
          "passed",
          [](const DiagnosticResults& d, nb::handle warnings_as_errors) {
            return d.passed(require_bool(warnings_as_errors, "warnings_as_errors"));
          },
          "warnings_as_errors"_a = false,
          "Whether no diagnostic fails the build: no error, and no warning with\n``warnings_as_errors``.")
      .def("empty", &DiagnosticResults::empty, "Whether all three lists are empty.")
      .def(
          "__bool__", [](const DiagnosticResults& d) { return static_cast<bool>(d); }, "Whether there is no error.");
  diagnostics.attr("__cpp_name__") = "vorlan::DiagnosticResults";

  nb::class_<DocumentTimes> times(module, "DocumentTimes", "Time spent in each stage on a single document.");
  def_duration(times, "parse", &DocumentTimes::parse, "Time spent parsing");
  def_duration(times, "ast", &DocumentTimes::ast, "Time spent building the model");
  def_duration(times, "index", &DocumentTimes::index, "Time spent indexing");
  def_duration(times, "sema", &DocumentTimes::sema, "Time spent in semantic analysis of the document's group");
  def_duration(times, "validate", &DocumentTimes::validate, "Time spent validating");
  times.def_prop_rw(
      "sema_group", [](const DocumentTimes& t) { return t.sema_group; },
      [](DocumentTimes& t, nb::handle v) {
        if (v.is_none()) {
          t.sema_group.reset();
        } else {
          t.sema_group = static_cast<std::uint32_t>(unsigned_index(v, "sema_group", 0xFFFFFFFFU));
        }
      },
      nb::for_setter(nb::arg("arg").none()), "The group the document was analysed in, if any");
  times.attr("__cpp_name__") = "vorlan::DocumentTimes";

  nb::class_<StageTimes> stages(module, "StageTimes", "Total time spent in each stage.");
  def_duration(stages, "ast", &StageTimes::ast, "Parsing, model building and indexing of all documents");
  def_duration(stages, "sema", &StageTimes::sema, "Semantic analysis");
  def_duration(stages, "validate", &StageTimes::validate, "Validation");
  def_duration(stages, "total", &StageTimes::total, "The whole run");
  stages.attr("__cpp_name__") = "vorlan::StageTimes";

  nb::class_<PyExecutionResult> result(module, "ExecutionResult", "Schedule execution result");
  result.def_prop_ro(
      "schedule",
      [](PyExecutionResult& r) -> nb::object {
        if (!r.schedule.is_valid()) {
          if (!r.result.schedule) return nb::none();
          r.schedule = nb::cast(PySchedule{std::move(*r.result.schedule), false}, nb::rv_policy::move);
          r.result.schedule.reset();
        }
        return r.schedule;
      },
      "Schedule that was executed, to be reused.");
  def_span_property(result, "documents", span_table<PyExecutionResult, basic_shared_document_t, &result_documents>(),
                    "Documents that were scheduled. Note that duplicates have been removed.");
  def_span_property(result, "diagnostics", span_table<PyExecutionResult, DiagnosticResults, &result_diagnostics>(),
                    "Diagnostics of each document, in the order of ``documents``.");
  def_span_property(result, "times", span_table<PyExecutionResult, DocumentTimes, &result_times>(),
                    "Stage times of each document, in the order of ``documents``.");
  result
      .def_prop_ro(
          "total_times", [](const PyExecutionResult& r) { return r.result.total_times; }, "Total stage times")
      .def(
          "rethrow_exception", [](const PyExecutionResult& r) { r.result.rethrow_exception(); },
          "Raise the exception that ended the run, if any.\n\n"
          "Because schedules are executed on multiple threads, and even partial results\n"
          "may be useful, exceptions are not raised automatically.")
      .def(
          "__bool__", [](const PyExecutionResult& r) { return static_cast<bool>(r.result); },
          "Whether the execution succeeded (not whether the analysis passed).");
  result.attr("__cpp_name__") = "vorlan::ExecutionResult";
}

}  // namespace

void bind_build(nb::module_& module) {
  nb::class_<ScheduleError> error(module, "ScheduleError",
                                  "Signifies an error when attempting to schedule documents for analysis");
  error.def_ro("message", &ScheduleError::message, "Reason for error");
  error.attr("__cpp_name__") = "vorlan::ScheduleError";

  nb::class_<PySchedule> schedule(module, "Schedule",
                                  "A schedule for parsing and analysis of documents.\n\n"
                                  "Schedules are executable on an ``Executor``; executing consumes them.");
  schedule.def_static(
      "make_empty_schedule", [] { return PySchedule{Schedule::make_empty_schedule(), false}; },
      "Create an empty schedule");
  schedule.attr("__cpp_name__") = "vorlan::Schedule";

  bind_enum<ValidationTiming>(module, "ValidationTiming", "Cost threshold of validation rules to execute.",
                              EnumKind::Plain);

  nb::class_<ScheduleOptions> options(module, "ScheduleOptions", "Options for a particular ``Schedule``.");
  options
      .def(
          "__init__",
          [](ScheduleOptions* self, ValidationTiming timing, BuildState cutoff, nb::handle force, nb::handle comments,
             DocumentTier tier) {
            ScheduleOptions o;
            o.validation_timing = timing;
            o.cutoff = cutoff;
            o.force_revalidation = require_bool(force, "force_revalidation");
            o.attach_comments = require_bool(comments, "attach_comments");
            o.validation_tier = tier;
            new (self) ScheduleOptions(std::move(o));
          },
          "validation_timing"_a, "cutoff"_a = BuildState::Validated, "force_revalidation"_a = false,
          "attach_comments"_a = false, "validation_tier"_a = DocumentTier::Project,
          nb::sig("def __init__(self, validation_timing: ValidationTiming, cutoff: BuildState = BuildState.Validated, "
                  "force_revalidation: bool = False, attach_comments: bool = False, validation_tier: DocumentTier = "
                  "DocumentTier.Project) -> None"))
      .def_rw("validation_timing", &ScheduleOptions::validation_timing, "Which validations to run.")
      .def_rw("validation_tier", &ScheduleOptions::validation_tier,
              "Lowest tier of documents to validate.\n\n"
              "``Project`` validates only project documents, ``StandardLibrary`` everything.")
      .def_rw("cutoff", &ScheduleOptions::cutoff,
              "The last stage in the pipeline that will be executed.\n\nStages beyond ``cutoff`` are ignored.")
      .def_prop_rw(
          "force_revalidation", [](const ScheduleOptions& o) { return o.force_revalidation; },
          [](ScheduleOptions& o, nb::handle v) { o.force_revalidation = require_bool(v, "force_revalidation"); },
          nb::for_setter(nb::sig("def force_revalidation(self, arg: bool, /) -> None")),
          "If true, validated documents will be validated again.")
      .def_prop_rw(
          "attach_comments", [](const ScheduleOptions& o) { return o.attach_comments; },
          [](ScheduleOptions& o, nb::handle v) { o.attach_comments = require_bool(v, "attach_comments"); },
          nb::for_setter(nb::sig("def attach_comments(self, arg: bool, /) -> None")),
          "If true, comments will be attached. Mainly useful for formatters.");
  options.attr("__cpp_name__") = "vorlan::ScheduleOptions";

  nb::class_<PyIOSchedule> io(module, "IOSchedule", nb::type_slots(io_schedule_slots), "An IO schedule that can be executed concurrently on an ``Executor``.");
  nb::class_<IOScheduleCallbackData>(io, "CallbackData")
      .def_rw("index", &IOScheduleCallbackData::index,
              "The index of the associated text document. Matches the order it was added to the schedule.")
      .def_rw("tier", &IOScheduleCallbackData::tier, "Tier the text document was added with.");
  io.def_static(
        "make_empty_schedule",
        [](bool multithreaded) {
          return PyIOSchedule{IOSchedule::make_empty_schedule(multithreaded), nb::object(), nullptr};
        },
        "multithreaded"_a = false, "Create a new schedule")
      .def_prop_rw(
          "text_documents",
          [](PyIOSchedule& self) -> nb::object {
            std::optional<std::shared_ptr<TextDocuments>> registry = live(self).text_documents();
            if (!registry || !*registry) return nb::none();
            return nb::cast(PyTextDocuments{**registry}, nb::rv_policy::move);
          },
          [](PyIOSchedule& self, const PyTextDocuments& registry) {
            live(self).assign_text_documents(std::make_shared<TextDocuments>(registry.registry));
          },
          "The ``TextDocuments`` new text files will be opened in.")
      .def_prop_rw(
          "is_multithreaded", [](PyIOSchedule& self) { return live(self).is_multithreaded(); },
          [](PyIOSchedule& self, bool on) { live(self).set_multithreaded(on); },
          "If true, new text documents are constructed for multi-threaded use,\n"
          "otherwise single-threaded. Only has effect if no ``TextDocuments`` is set.")
      .def(
          "set_multithreaded",
          [](nb::handle self, bool on) {
            live(nb::cast<PyIOSchedule&>(self)).set_multithreaded(on);
            return nb::borrow(self);
          },
          nb::arg(), nb::sig("def set_multithreaded(self, arg: bool, /) -> IOSchedule"),
          "Builder-pattern setter for ``is_multithreaded``.")
      .def(
          "assign_text_documents",
          [](nb::handle self, const PyTextDocuments& registry) {
            live(nb::cast<PyIOSchedule&>(self)).assign_text_documents(std::make_shared<TextDocuments>(registry.registry));
            return nb::borrow(self);
          },
          nb::arg(), nb::sig("def assign_text_documents(self, arg: TextDocuments, /) -> IOSchedule"),
          "Set the ``TextDocuments`` that new text files will be opened in.")
      .def(
          "add_file",
          [](nb::handle self, nb::handle path, const StringID& language, DocumentTier tier) {
            PyIOSchedule& native = nb::cast<PyIOSchedule&>(self);
            IOSchedule& schedule = live(native);
            schedule.add_file(path_of(path), language, tier);
            return nb::borrow(self);
          },
          "path"_a, "language"_a, "tier"_a = DocumentTier::Project,
          nb::sig("def add_file(self, path: str | os.PathLike | bytes, language: str, tier: DocumentTier = "
                  "DocumentTier.Project) -> IOSchedule"),
          "Schedule a new file to read at ``path``.")
      .def(
          "add_source",
          [](nb::handle self, const Url& url, nb::handle contents, const StringID& language, DocumentTier tier) {
            PyIOSchedule& native = nb::cast<PyIOSchedule&>(self);
            IOSchedule& schedule = live(native);
            std::pmr::string text = contents_of(contents);
            schedule.add_source(std::string(url.buffer()), std::move(text), language, tier);
            return nb::borrow(self);
          },
          "url"_a, "contents"_a, "language"_a, "tier"_a = DocumentTier::Project,
          nb::sig("def add_source(self, url: Url, contents: str, language: str, tier: DocumentTier = "
                  "DocumentTier.Project) -> IOSchedule"),
          "Schedule a new in-memory source at ``url``.")
      .def_prop_ro(
          "size", [](PyIOSchedule& self) { return live(self).size(); },
          "Returns the number of currently scheduled documents")
      .def(
          "set_completion_callback",
          [](nb::handle self, nb::handle callback) {
            PyIOSchedule& native = nb::cast<PyIOSchedule&>(self);
            IOSchedule& schedule = live(native);
            if (callback.is_none()) {
              schedule.set_completion_callback({});
              native.callback = nb::object();
              native.state.reset();
              return nb::borrow(self);
            }
            if (!PyCallable_Check(callback.ptr())) {
              PyErr_Format(PyExc_TypeError, "callback must be callable or None, not %s",
                           Py_TYPE(callback.ptr())->tp_name);
              throw nb::python_error();
            }
            native.callback = nb::borrow(callback);
            native.state = std::make_shared<CompletionState>();
            native.state->callable = native.callback;
            schedule.set_completion_callback(completion_of(native.state));
            return nb::borrow(self);
          },
          nb::arg().none(),
          nb::sig("def set_completion_callback(self, arg: collections.abc.Callable[[SharedMutex[TextDocument], "
                  "IOSchedule.CallbackData], None] | None, /) -> IOSchedule"),
          "Set a callback invoked when a text document is ready.\n\n"
          "Its second argument carries the document's index; the order of the ``add_*``\n"
          "calls is preserved. It may be called from several other threads and must be\n"
          "thread-safe, for example by sizing a result buffer to ``size()`` before\n"
          "executing the schedule and writing only the element at the callback's index.\n"
          "On a single-thread executor only the first enqueued unique source invokes the\n"
          "callback; on multi-threaded executors any one of duplicated sources may invoke\n"
          "it, unspecified which. Sources are deduplicated by resolved absolute URL.");
  io.attr("__cpp_name__") = "vorlan::IOSchedule";

  nb::class_<PyPipeline> pipeline(module, "Pipeline", "A language agnostic multithreaded parsing and analysis pipeline.");
  // One default options object, made once and only ever copied.
  nb::object default_options = nb::cast(ScheduleOptions{}, nb::rv_policy::move);
  pipeline.def(
      "schedule", &schedule_documents, "documents"_a, nb::arg("options") = default_options,
      nb::arg("invalidated") = nb::list(),
      nb::sig("def schedule(self, documents: collections.abc.Sequence[SharedMutex[BasicDocument]], options: "
              "ScheduleOptions = ScheduleOptions(ValidationTiming.OnType), invalidated: "
              "collections.abc.Sequence[SharedMutex[BasicDocument]] = []) -> Schedule"),
      "Schedule documents for building with this pipeline.\n\n"
      "Documents at or past the end state of a stage skip that stage. The\n"
      "``invalidated`` documents have their semantic states reset and pass through\n"
      "semantic analysis and validation again (documents below ``Built`` are left\n"
      "alone). Execute the schedule on an ``Executor``:\n\n"
      ".. code-block:: python\n\n"
      "    result = executor.run(pipeline.schedule(documents))\n\n"
      "Indexing skips the virtual documents of editors (URLs whose scheme starts with\n"
      "``git`` or ``vscode``, and URLs of a scheme only); the first two also skip\n"
      "validation.");
  pipeline.attr("__cpp_name__") = "vorlan::Pipeline";

  bind_results(module);

  // `Executor` was registered with the documents; its runs join it here.
  nb::handle executor = nb::type<PyExecutor>();
  constexpr const char* run_doc =
      "Execute a schedule. Note that schedules are consumed and trying to access them again will result in an error";
  executor.attr("run") = nb::cpp_function(&run_schedule, nb::is_method(), nb::scope(executor), nb::name("run"),
                                          "schedule"_a, run_doc);
  executor.attr("run") = nb::cpp_function(
      &run_io, nb::is_method(), nb::scope(executor), nb::name("run"), "schedule"_a,
      nb::sig("def run(self, schedule: IOSchedule) -> tuple[IOSchedule, list[SharedMutex[TextDocument]]]"), run_doc);

  nb::class_<PyPipelineOptions>(module, "PipelineOptions", "Options shared by every stage of a pipeline.")
      .def("__init__", [](PyPipelineOptions* self) { new (self) PyPipelineOptions(make_pipeline_options()); })
      .attr("__cpp_name__") = "vorlan::sysml::PipelineOptions";
  module.def(
      "make_pipeline",
      [](const PyPipelineOptions& options) { return PyPipeline{sysml::make_pipeline(options.options)}; },
      "options"_a, "Creates a combined pipeline for parsing and analysing both KerML and SysML documents.");
  // Without options: fresh ones per call, so two pipelines never share an
  // index or a library cache by accident.
  module.def(
      "make_pipeline", [] { return PyPipeline{sysml::make_pipeline(make_pipeline_options().options)}; },
      "Creates a combined pipeline for parsing and analysing both KerML and SysML documents.");
}

}  // namespace vorlan::py
