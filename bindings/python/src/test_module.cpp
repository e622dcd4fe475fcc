// `_vorlan_test`: a module built with the tests and never installed. It
// reaches what no public binding exposes yet, so the pytest suites can
// check the shared helpers, casters and locks directly.
#include <array>
#include <atomic>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <span>
#include <vector>

#include <fmt/format.h>

#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/string_view.h>
#include <nanobind/stl/vector.h>

#include "casters/all.hpp"
#include "cli.hpp"
#include "conf.hpp"
#include "core/hash.hpp"
#include "crash_reports/crash_reports.hpp"
#include "shared/enums.hpp"
#include "shared/errors.hpp"
#include "shared/load_guard.hpp"
#include "shared/locks.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml/elements.hpp"
#include "build.hpp"
#include "diagnostics.hpp"
#include "sequences.hpp"
#include "text_documents.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

/// A test enumeration carrying the tricky text forms.
enum class Sample : std::uint8_t { In, FirstSpecialization, Utf8, TypeParameter, AccessedFeature, Manual, Nothing, Nonunique };

template <>
struct EnumText<Sample> {
  static constexpr std::array<EnumEntry, 8> entries{{
      {"in", 0},
      {"first-specialization", 1},
      {"utf-8", 2},
      {"typeParameter", 3},
      {"accessed_feature", 4},
      {"Manual", 5},
      {"none", 6},
      {"nonunique", 7},
  }};
};

/// The same table again, for the integer kind (one native type per
/// Python enumeration).
enum class SampleInt : std::uint8_t {};
template <>
struct EnumText<SampleInt> : EnumText<Sample> {};

/// The same members as flags, for the integer-flag kind.
enum class SampleFlag : std::uint8_t { Declaration, DefaultLibrary };
template <>
struct EnumText<SampleFlag> {
  static constexpr std::array<EnumEntry, 2> entries{{{"declaration", 0}, {"defaultLibrary", 1}}};
};

namespace {

/// A native reader/writer lock shared with a worker thread.
struct NativeLock {
  std::shared_mutex mutex;
};

/// A worker that takes the shared lock, reports that it holds it, then
/// needs the GIL (to call `callback`) before it lets go: the situation in
/// which waiting for the exclusive lock under the GIL would deadlock.
class Reader {
 public:
  Reader(std::shared_ptr<NativeLock> lock, nb::callable callback) : lock_(std::move(lock)), callback_(std::move(callback)) {
    thread_ = std::thread([this] {
      std::shared_lock guard(lock_->mutex);
      {
        std::lock_guard ready(state_);
        holding_ = true;
      }
      changed_.notify_all();
      nb::gil_scoped_acquire gil;
      callback_();
    });
    nb::gil_scoped_release release;
    std::unique_lock ready(state_);
    changed_.wait(ready, [this] { return holding_; });
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() { join(); }

  void join() {
    if (!thread_.joinable()) return;
    nb::gil_scoped_release release;
    thread_.join();
  }

 private:
  std::shared_ptr<NativeLock> lock_;
  nb::callable callback_;
  std::mutex state_;
  std::condition_variable changed_;
  bool holding_ = false;
  std::thread thread_;
};

/// An external command written in native code whose `execute` fails with a
/// native exception: how `main` treats faults of ours.
class FaultyCommand final : public IExternalCommand {
 public:
  using IExternalCommand::IExternalCommand;
  nb::object help(nb::list, ExtContext) override { throw std::logic_error("native fault in help"); }
  nb::object execute(nb::list, ExtContext) override { throw std::logic_error("native fault in execute"); }
};

/// A native integer vector that Python can grow and clear: the test data of
/// the sequence classes.
struct IntVector {
  std::vector<std::uint64_t> items;
};

std::span<const std::uint64_t> int_span(nb::handle owner) {
  return detail::owner_of<IntVector>(owner, "vorlan::py::IntVector").items;
}

template <typename Visit>
void walk_ints(nb::handle owner, Visit&& visit) {
  for (std::uint64_t item : detail::owner_of<IntVector>(owner, "vorlan::py::IntVector").items) {
    if (!visit(item)) return;
  }
}

constexpr auto walk_ints_fn = [](nb::handle owner, auto&& visit) { walk_ints(owner, visit); };

}  // namespace
}  // namespace vorlan::py

NB_MODULE(_vorlan_test, m) {
  using namespace vorlan::py;
  // The public classes (Url, SharedMutex, ExternalCommand) live in the core
  // module: it must be imported for the casters to find them.
  nb::module_::import_("vorlan.core");

  m.def("rational_parts", [](const vorlan::Rational& r) { return nb::make_tuple(r.numerator(), r.denominator()); });
  m.def("make_rational", [](long long n, long long d) { return vorlan::Rational(n, d); });
  m.def("uuid_bytes", [](const vorlan::UUID& id) { return nb::bytes(reinterpret_cast<const char*>(id.begin()), id.size()); });
  m.def("uuid_from_bytes", [](nb::bytes data) {
    vorlan::UUID id{};
    if (data.size() != id.size()) throw std::invalid_argument("16 bytes expected");
    std::memcpy(id.begin(), data.c_str(), id.size());
    return id;
  });
  m.def("intern", [](const vorlan::StringID& name) { return nb::make_tuple(name, name.is_empty()); });
  m.def("url_view_text", [](boost::urls::url_view view) { return std::string(view.buffer()); });
  m.def("url_view_copy", [](boost::urls::url_view view) { return view; });

  m.def("wrap_index", &wrap_index, "index"_a, "size"_a);
  m.def("throw_internal_cast_error", &throw_internal_cast_error, "type_name"_a, "object"_a);
  m.def("check_table_types", [](bool same_self, bool same_value) {
    static const vtables::TableHead table{&typeid(int), &typeid(double)};
    check_table_types(table, same_self ? VORLAN_PY_STATIC_TYPE(int) : VORLAN_PY_STATIC_TYPE(long),
                      same_value ? VORLAN_PY_STATIC_TYPE(double) : VORLAN_PY_STATIC_TYPE(float));
  });
  m.def("to_pascal_case", [](std::string text) {
    to_pascal_case(text);
    return text;
  });
  m.def("python_member_name", &python_member_name);
  bind_enum<Sample>(m, "Sample", "A test enumeration.", EnumKind::Plain);
  bind_enum<SampleInt>(m, "SampleInt", nullptr, EnumKind::Integer);
  bind_enum<SampleFlag>(m, "SampleFlag", nullptr, EnumKind::Flag);

  nb::class_<NativeLock>(m, "NativeLock");
  m.def("make_shared_mutex", [](nb::object data) {
    auto lock = std::make_shared<NativeLock>();
    vorlan::SharedMutexRef ref(lock->mutex);
    return SharedMutexPtr(lock, std::move(data), ref);
  }, "data"_a.none());
  m.def("try_lock_exclusive", [](const SharedMutexPtr& mutex) {
    if (!mutex.mutex().try_lock()) return false;
    mutex.mutex().unlock();
    return true;
  });
  nb::class_<Reader>(m, "Reader").def("join", &Reader::join);
  m.def(
      "start_reader",
      [](const SharedMutexPtr& mutex, nb::callable callback) {
        // The mutex of `make_shared_mutex` is the NativeLock's; reach it
        // through the owner the SharedMutex keeps.
        auto* lock = static_cast<std::shared_mutex*>(mutex.mutex().object());
        auto owner = std::shared_ptr<NativeLock>(std::shared_ptr<NativeLock>{}, reinterpret_cast<NativeLock*>(lock));
        return new Reader(std::move(owner), std::move(callback));
      },
      nb::rv_policy::take_ownership);

  nb::class_<FaultyCommand, IExternalCommand>(m, "FaultyCommand")
      .def(nb::init<nb::str, nb::str, nb::object>(), "name"_a, "description"_a, "aliases"_a = nb::tuple());

  // The flag lives in the core module's copy of the crash layer, which it
  // hands out as a capsule.
  // What a text document will receive of an edit: the whole UTF-8 text.
  m.def("edit_utf8", [](const PyTextDocumentEdit<vorlan::Utf8Tag>& edit) {
    const std::string_view text = edit.utf8();
    return nb::bytes(text.data(), text.size());
  });

  // Elements: what no public binding does yet. This module keeps its own
  // copy of the bindings' statics, so it reads element objects only through
  // their inline handle and never makes one.
  m.def("class_kind", [](nb::type_object cls) { return nb::type_supplement<std::uint8_t>(cls); });
  m.def("release_subtree", [](nb::handle element) {
    auto& e = const_cast<vorlan::sysml::Element&>(*nb::inst_ptr<AstNodeHandle>(element)->address());
    e.generated_document().release_tree(e);
  });
  m.def("release_model", [](nb::handle element) {
    auto& e = const_cast<vorlan::sysml::Element&>(*nb::inst_ptr<AstNodeHandle>(element)->address());
    e.document_ref().release_model();
  });
  // A native thread releases the element's subtree while the caller keeps
  // the GIL: the release hook must finish without it.
  m.def("release_subtree_on_thread", [](nb::handle element) {
    auto& e = const_cast<vorlan::sysml::Element&>(*nb::inst_ptr<AstNodeHandle>(element)->address());
    std::thread worker([&e] { e.generated_document().release_tree(e); });
    worker.join();
  });

  // Library tier for documents parsed from text (the manual road over the
  // library analyses them as the pipeline does library documents).
  m.def("set_library_tier", [](nb::handle document) {
    nb::cast<vorlan::BasicDocument*>(document)->change_document_tier(vorlan::DocumentTier::StandardLibrary);
  });

  // The configuration's key tables, which the `conf` classes mirror.
  bind_conf_test_helpers(m);

  nb::class_<IntVector>(m, "IntVector")
      .def(nb::init<>())
      .def("append", [](IntVector& v, std::uint64_t item) { v.items.push_back(item); })
      .def("extend", [](IntVector& v, const std::vector<std::uint64_t>& items) {
        v.items.insert(v.items.end(), items.begin(), items.end());
      })
      .def("clear", [](IntVector& v) { v.items.clear(); })
      .def("__repr__", [](const IntVector& v) { return fmt::format("IntVector({})", v.items.size()); })
      .def_prop_ro("lazy", [](nb::handle self) {
        return Visitable(lazy_table<IntVector, std::uint64_t, walk_ints_fn>(), nb::borrow(self));
      })
      .def_prop_ro("stream", [](nb::handle self) {
        return Stream(lazy_table<IntVector, std::uint64_t, walk_ints_fn>(), nb::borrow(self));
      });
  m.def("int_view", [](nb::handle owner) {
    return ContainerView(span_table<IntVector, std::uint64_t, &int_span>(), nb::borrow(owner));
  });

  // The document bindings' identity mix and the kind of a SharedMutex's lock.
  m.def("mx3_mix", [](std::uint64_t x) { return vorlan::detail::mx3_mix(x); });
  m.def("lock_kind", [](const SharedMutexPtr& shared) -> std::string {
    const std::type_info& type = shared.mutex().mutex_type();
    if (type == typeid(vorlan::noop_mutex)) return "noop";
    if (type == typeid(std::shared_mutex)) return "shared_mutex";
    return type.name();
  });

  // A result whose run ended with a stage's exception.
  m.def("failed_result", [] {
    PyExecutionResult result;
    result.result.exception = std::make_exception_ptr(std::runtime_error("stage failed"));
    return result;
  });

  m.def("upload_enabled", [] {
    nb::object capsule = nb::module_::import_("vorlan.core._internal").attr("_crash_report_upload_enabled");
    auto* read = reinterpret_cast<bool (*)() noexcept>(PyCapsule_GetPointer(capsule.ptr(), "vorlan.upload_enabled"));
    if (read == nullptr) throw nb::python_error();
    return read();
  });
}
