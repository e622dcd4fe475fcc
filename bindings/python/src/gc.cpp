// The submodule `gc`: the process-wide document collector from Python, and
// the hook in Python's `gc.callbacks` that collects documents when Python
// collects its oldest generation.
//
// The automatic-collection state (threshold, last collection, enabled flag)
// is read and written with the GIL held only. The collector's workers never
// need the GIL (element release hooks record only), so a collection keeps
// it for the whole pass.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <nanobind/stl/optional.h>

#include "documents.hpp"
#include "shared/errors.hpp"
#include "shared/locks.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {
namespace {

struct AutoCollect {
  std::uint64_t threshold = 25;
  std::int64_t last_time = 0;
  /// Documents tracked minus documents untracked through this module since
  /// the last collection: the collector's count minus its count then, kept
  /// here because asking the collector costs a walk of its shards (only
  /// this module tracks into the process-wide collector). Negative when
  /// more went than came, which passes the threshold test as the unsigned
  /// difference would.
  std::atomic<std::int64_t> added{0};
  bool enabled = true;
};

AutoCollect& auto_collect() {
  static AutoCollect state;
  return state;
}

std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// One pass unless one is running; records the time and count after it.
void collect_now() {
  DocumentsGC& gc = documents_gc();
  if (!gc.try_collect()) return;
  AutoCollect& state = auto_collect();
  state.last_time = now_ns();
  state.added.store(0, std::memory_order_relaxed);
}

/// Python calls this at the start and end of each of its collections: the
/// cheapest tests first, since it runs on every collection of every
/// generation.
void gc_callback(nb::handle phase, nb::handle info) {
  if (!PyUnicode_Check(phase.ptr()) || !PyDict_Check(info.ptr())) {
    PyErr_SetString(PyExc_TypeError, "documents_gc_callback(phase: str, info: dict)");
    throw nb::python_error();
  }
  AutoCollect& state = auto_collect();
  if (state.threshold == 0 || !state.enabled) return;
  if (PyUnicode_CompareWithASCIIString(phase.ptr(), "start") != 0) return;
  PyObject* generation = PyDict_GetItemString(info.ptr(), "generation");
  if (generation == nullptr) return;
  const long long g = PyLong_AsLongLong(generation);
  if (g == -1 && PyErr_Occurred() != nullptr) throw nb::python_error();
  if (g < 2) return;
  if (now_ns() - state.last_time < 10'000'000) return;
  const std::int64_t added = state.added.load(std::memory_order_relaxed);
  if (added >= 0 && static_cast<std::uint64_t>(added) < state.threshold) return;
  collect_now();
}

bool require_bool(nb::handle value, const char* what) {
  if (!PyBool_Check(value.ptr())) {
    PyErr_Format(PyExc_TypeError, "%s must be bool, not %s", what, Py_TYPE(value.ptr())->tp_name);
    throw nb::python_error();
  }
  return value.ptr() == Py_True;
}

const BasicDocument* tracked_address(nb::handle object) {
  if (auto shared = shared_document_of(object)) return shared->unsafe_get().get();
  return &document_of_object(object);
}

void bind_debug(nb::module_& gc) {
  nb::class_<GCDebug>(gc, "Debug", "Debug options for the garbage collector.")
      .def(
          "__init__",
          [](GCDebug* self, nb::handle stats, nb::handle collected, nb::handle reachable, nb::handle unreachable) {
            new (self) GCDebug(require_bool(stats, "stats"), require_bool(collected, "collected"),
                               require_bool(reachable, "reachable"), require_bool(unreachable, "unreachable"));
          },
          "stats"_a = false, "collected"_a = false, "reachable"_a = false, "unreachable"_a = false,
          nb::sig("def __init__(self, stats: bool = False, collected: bool = False, reachable: bool = False, "
                  "unreachable: bool = False) -> None"))
      .def_prop_rw(
          "stats", [](const GCDebug& d) { return d.stats; },
          [](GCDebug& d, nb::handle v) { d.stats = require_bool(v, "stats"); },
          nb::for_setter(nb::sig("def stats(self, arg: bool, /) -> None")),
          "Print statistics summary during collection.")
      .def_prop_rw(
          "collected", [](const GCDebug& d) { return d.collected; },
          [](GCDebug& d, nb::handle v) { d.collected = require_bool(v, "collected"); },
          nb::for_setter(nb::sig("def collected(self, arg: bool, /) -> None")),
          "Print collected documents during collection.")
      .def_prop_rw(
          "reachable", [](const GCDebug& d) { return d.reachable; },
          [](GCDebug& d, nb::handle v) { d.reachable = require_bool(v, "reachable"); },
          nb::for_setter(nb::sig("def reachable(self, arg: bool, /) -> None")),
          "Print reachable documents during collection.")
      .def_prop_rw(
          "unreachable", [](const GCDebug& d) { return d.unreachable; },
          [](GCDebug& d, nb::handle v) { d.unreachable = require_bool(v, "unreachable"); },
          nb::for_setter(nb::sig("def unreachable(self, arg: bool, /) -> None")),
          "Print unreachable documents during collection.");
}

}  // namespace

DocumentsGC& documents_gc() {
  // Never destroyed: documents may outlive the interpreter's last use of
  // them, and destroying them after the static state they need is gone
  // would be worse than leaving them to the process's end.
  static DocumentsGC* gc = new DocumentsGC();
  return *gc;
}

void track_new_document(basic_shared_document_t document) {
  if (documents_gc().track(std::move(document))) auto_collect().added.fetch_add(1, std::memory_order_relaxed);
}

void bind_gc(nb::module_& module) {
  nb::module_ gc = module.def_submodule(
      "gc",
      "Internal GC interface.\n\n"
      "Currently only documents are collected by the internal garbage collector. It\n"
      "hooks into Python's garbage collector and breaks reference cycles between\n"
      "documents no longer reachable from Python.");
  gc.def_submodule("_internal");

  nb::object callback = nb::cpp_function(&gc_callback, nb::name("documents_gc_callback"), "phase"_a, "info"_a,
                                         nb::sig("def documents_gc_callback(phase: str, info: dict) -> None"));
  nb::object callbacks = nb::module_::import_("gc").attr("callbacks");
  if (!PyList_Check(callbacks.ptr())) throw nb::type_error("gc.callbacks is not a list");
  if (PyList_Append(callbacks.ptr(), callback.ptr()) != 0) throw nb::python_error();

  bind_debug(gc);
  constexpr const char* is_tracked_doc = "Returns ``True`` if ``document`` is tracked by the garbage collector.";
  constexpr const char* untrack_doc =
      "Remove document from the garbage collector tracking list.\n\n"
      "Returns ``False`` if the document was not tracked.";
  gc.def(
        "is_tracked",
        [](nb::handle document) { return documents_gc().is_tracked(tracked_address(document)); },
        nb::arg(), nb::sig("def is_tracked(arg: SharedMutex[BasicDocument] | BasicDocument, /) -> bool"),
        is_tracked_doc)
      .def(
          "track",
          [](nb::handle document) {
            std::optional<basic_shared_document_t> shared = shared_document_of(document);
            if (!shared) {
              PyErr_Format(PyExc_TypeError, "track takes SharedMutex[BasicDocument], not %s",
                           Py_TYPE(document.ptr())->tp_name);
              throw nb::python_error();
            }
            const bool tracked = documents_gc().track(std::move(*shared));
            if (tracked) auto_collect().added.fetch_add(1, std::memory_order_relaxed);
            return tracked;
          },
          nb::arg(), nb::sig("def track(arg: SharedMutex[BasicDocument], /) -> bool"),
          "Add document to garbage collector tracking list. Returns ``False`` if document was already tracked.")
      .def(
          "untrack",
          [](nb::handle document) {
            const bool untracked = documents_gc().untrack(tracked_address(document));
            if (untracked) auto_collect().added.fetch_sub(1, std::memory_order_relaxed);
            return untracked;
          },
          nb::arg(), nb::sig("def untrack(arg: SharedMutex[BasicDocument] | BasicDocument, /) -> bool"), untrack_doc)
      .def("collect", &collect_now, "Explicitly call garbage collector once.")
      .def("enable", [] { auto_collect().enabled = true; }, "Enable automatic garbage collection.")
      .def("disable", [] { auto_collect().enabled = false; }, "Disable automatic garbage collection.")
      .def("isenabled", [] { return auto_collect().enabled; }, "Returns ``True`` if automatic collection is enabled.")
      .def("get_count", [] { return documents_gc().get_count(); }, "Returns the number of currently tracked objects.")
      .def("get_threshold", [] { return auto_collect().threshold; }, "Return the current threshold.")
      .def(
          "set_threshold",
          [](nb::handle value) {
            if (PyFloat_Check(value.ptr())) {
              PyErr_SetString(PyExc_TypeError, "threshold must be an int, not float");
              throw nb::python_error();
            }
            PyObject* index = PyNumber_Index(value.ptr());
            if (index == nullptr) throw nb::python_error();
            int overflow = 0;
            const long long threshold = PyLong_AsLongLongAndOverflow(index, &overflow);
            Py_DECREF(index);
            if (overflow != 0) {
              PyErr_SetString(PyExc_TypeError, "threshold must fit in a signed 64-bit integer");
              throw nb::python_error();
            }
            if (threshold < 0) {
              const std::string message = fmt::format("Invalid threshold value {}, must be non-negative", threshold);
              throw make_value_error(message.c_str());
            }
            auto_collect().threshold = static_cast<std::uint64_t>(threshold);
          },
          nb::arg(), nb::sig("def set_threshold(arg: int, /) -> None"),
          "Set the garbage collector threshold, 0 disables collection.\n\n"
          "Negative values raise ``ValueError``. The collector runs automatically only\n"
          "when it tracks at least *threshold* new objects since the last collection.")
      .def(
          "get_executor",
          []() -> nb::object {
            std::optional<Executor> executor = documents_gc().get_executor();
            if (!executor) return nb::none();
            return nb::cast(PyExecutor{std::move(*executor)}, nb::rv_policy::move);
          },
          nb::sig("def get_executor() -> Executor | None"), "The executor assigned to the garbage collector.")
      .def(
          "set_executor",
          [](nb::handle executor) {
            if (executor.is_none()) {
              documents_gc().set_executor(std::nullopt);
              return;
            }
            PyExecutor* native = nullptr;
            if (!nb::try_cast<PyExecutor*>(executor, native, false) || native == nullptr) {
              PyErr_Format(PyExc_TypeError, "executor must be Executor or None, not %s",
                           Py_TYPE(executor.ptr())->tp_name);
              throw nb::python_error();
            }
            documents_gc().set_executor(native->executor);
          },
          nb::arg().none(), nb::sig("def set_executor(arg: Executor | None, /) -> None"),
          "Assign an executor to the garbage collector.\n\n"
          "Without one, the collector always runs on the thread that invokes it (for\n"
          "example the main thread); with one, it processes documents concurrently and\n"
          "also destroys them asynchronously.")
      .def(
          "set_debug", [](const GCDebug& debug) { documents_gc().set_debug(debug); }, nb::arg(),
          "Set debug options for the garbage collector.\n\nBy default everything is printed to standard error.")
      .def(
          "get_debug", [] { return documents_gc().get_debug(); },
          "Return a copy of the current debug options of the garbage collector.");
}

}  // namespace vorlan::py
