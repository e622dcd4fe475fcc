#include "documents.hpp"

#include <array>
#include <chrono>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>
#include <nanobind/operators.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/source_file_build_options.hpp"
#include "casters/all.hpp"
#include "shared/enums.hpp"
#include "shared/errors.hpp"
#include "shared/locks.hpp"
#include "shared/refcount_block.hpp"
#include "sysml.model/document.hpp"
#include "sysml.parser/build_model.hpp"
#include "text_documents.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

template <>
struct EnumText<BuildState> {
  static constexpr std::array<EnumEntry, 6> entries{
      {{"none", 0}, {"Changed", 1}, {"Parsed", 2}, {"Indexed", 3}, {"Built", 4}, {"Validated", 5}}};
};
template <>
struct EnumText<DocumentState> {
  static constexpr std::array<EnumEntry, 5> entries{
      {{"Created", 0}, {"Building", 1}, {"Completed", 2}, {"Cancelled", 3}, {"Error", 4}}};
};
template <>
struct EnumText<DocumentTier> {
  static constexpr std::array<EnumEntry, 3> entries{{{"StandardLibrary", 0}, {"External", 1}, {"Project", 2}}};
};
template <>
struct EnumText<ModelLanguage> {
  static constexpr std::array<EnumEntry, 2> entries{{{"SysML", 0}, {"KerML", 1}}};
};

namespace {

using Url = boost::urls::url;
using ModelDocument = sysml::SysMLDocument;

PyObject* document_type = nullptr;

/// Takes a multi-threaded document's exclusive lock under GIL rule 2: tried
/// with the GIL held, waited for with it released (the no-op lock of a
/// single-threaded document always succeeds). Nothing is taken when the
/// calling thread holds the lock already in a `with handle.lock()` block.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const BasicDocument& document)
      : mutex_(document.mutex()), taken_(!held_exclusively_here(mutex_)) {
    if (taken_ && !mutex_.try_lock()) {
      nb::gil_scoped_release release;
      mutex_.lock();
    }
  }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;
  ~ExclusiveLock() {
    if (taken_) mutex_.unlock();
  }

 private:
  SharedMutexRef mutex_;
  // False when the caller holds the lock already through `WriteLocked`.
  bool taken_;
};

std::uint32_t u32(nb::handle value, const char* what) {
  return static_cast<std::uint32_t>(unsigned_index(value, what, 0xFFFFFFFFU));
}

std::string version_text(const DocumentVersion& v) {
  return fmt::format("DocumentVersion {{\n  .source = {},\n  .sema = {},\n}}", v.source, v.sema);
}

std::string_view utf8_view(nb::handle text) {
  if (!PyUnicode_Check(text.ptr())) {
    PyErr_Format(PyExc_TypeError, "source must be str, not %s", Py_TYPE(text.ptr())->tp_name);
    throw nb::python_error();
  }
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (data == nullptr) throw nb::python_error();
  return {data, static_cast<std::size_t>(size)};
}

StringID language_of(ModelLanguage language) {
  return StringID(language == ModelLanguage::KerML ? std::string_view("kerml") : std::string_view("sysml"));
}

/// Options of the separate-argument factories.
DocumentOptions options_of(const Url& url, ModelLanguage language, DocumentTier tier,
                           std::optional<DocumentID> document_id, std::optional<LibraryID> owning_library) {
  DocumentOptions options;
  options.url = url;
  options.language = language_of(language);
  options.reference_tracking = ReferenceTracking::Off;
  options.tier = tier;
  options.document_id = document_id ? *document_id : DocumentID::next();
  options.owning_library = owning_library;
  return options;
}

DocumentOptions default_options() {
  DocumentOptions options = DocumentOptions::for_url(Url());
  options.reference_tracking = ReferenceTracking::Off;
  return options;
}

/// A new empty document of the given lock, root namespace included,
/// tracked by the collector, as `SharedMutex[Document]`.
template <typename Mutex>
nb::object create_document(const DocumentOptions& options) {
  auto* native = new vorlan::detail::ProtectedDocument<sysml::SysMLTraits, Mutex>(options);
  Ref<BasicDocument> document = Ref<BasicDocument>::adopt(native);
  static_cast<void>(native->root_namespace());
  const SharedMutexRef lock = document->mutex();
  basic_shared_document_t shared(std::move(document), lock);
  nb::object out = shared_document_object(shared);
  track_new_document(std::move(shared));
  return out;
}

/// Parses and builds `source` with the GIL released: the document is
/// private until returned. The diagnostics become Python objects once the
/// GIL is back.
template <typename Mutex>
nb::tuple parse_string(nb::handle source, ModelLanguage language) {
  const std::string_view text = utf8_view(source);
  std::vector<Diagnostic> diagnostics;
  std::optional<sysml::SharedModelDocument> built;
  {
    nb::gil_scoped_release release;
    SourceFileBuildOptions options;
    options.reporter = collecting_reporter(diagnostics);
    built.emplace(sysml::build_model_from_text<Mutex>(text, language == ModelLanguage::KerML, options));
  }
  basic_shared_document_t shared(built->unsafe_get(), built->mutex());
  built.reset();
  nb::object document = shared_document_object(shared);
  track_new_document(std::move(shared));
  nb::list list;
  for (Diagnostic& d : diagnostics) list.append(nb::cast(std::move(d), nb::rv_policy::move));
  return nb::make_tuple(document, list);
}

constexpr const char* shared_sig = "SharedMutex[Document]";

const char* factory_sig(const char* name, const char* args) {
  static std::vector<std::unique_ptr<std::string>> texts;
  texts.push_back(std::make_unique<std::string>(fmt::format("def {}({}) -> {}", name, args, shared_sig)));
  return texts.back()->c_str();
}

template <typename Mutex>
void bind_factories(nb::class_<ModelDocument, BasicDocument>& cls, const char* name, const char* doc) {
  cls.def_static(
         name, [] { return create_document<Mutex>(default_options()); }, nb::sig(factory_sig(name, "")), doc)
      .def_static(
          name, [](const DocumentOptions& options) { return create_document<Mutex>(options); }, "options"_a,
          nb::sig(factory_sig(name, "options: DocumentOptions")), doc)
      .def_static(
          name,
          [](const Url& url, ModelLanguage language, DocumentTier tier, std::optional<DocumentID> document_id,
             std::optional<LibraryID> owning_library) {
            return create_document<Mutex>(options_of(url, language, tier, document_id, owning_library));
          },
          "url"_a, "language"_a, "tier"_a = DocumentTier::Project, "document_id"_a.none() = nb::none(),
          "owning_library"_a.none() = nb::none(),
          nb::sig(factory_sig(name, "url: Url, language: ModelLanguage, tier: DocumentTier = DocumentTier.Project, "
                                    "document_id: DocumentID | None = None, owning_library: LibraryID | None = None")),
          doc);
}

void bind_version(nb::module_& module) {
  nb::class_<DocumentVersion> cls(module, "DocumentVersion", "Document version ``(source, sema)`` pair.");
  cls.def(
         "__init__",
         [](DocumentVersion* self, nb::handle source, nb::handle sema) {
           new (self) DocumentVersion{u32(source, "source"), u32(sema, "sema")};
         },
         "source"_a = 0, "sema"_a = 0, nb::sig("def __init__(self, source: int = 0, sema: int = 0) -> None"))
      .def_prop_rw(
          "source", [](const DocumentVersion& v) { return v.source; },
          [](DocumentVersion& v, nb::handle x) { v.source = u32(x, "source"); },
          nb::for_setter(nb::sig("def source(self, arg: int, /) -> None")),
          "The version of the source ``TextDocument`` the document was built from.\n\n"
          "Always 0 if no actual source is associated. Takes priority over ``sema``.")
      .def_prop_rw(
          "sema", [](const DocumentVersion& v) { return v.sema; },
          [](DocumentVersion& v, nb::handle x) { v.sema = u32(x, "sema"); },
          nb::for_setter(nb::sig("def sema(self, arg: int, /) -> None")),
          "The sema version of the ``document``.\n\n"
          "Separate from ``source`` because semantic analysis may be recomputed after a\n"
          "dependency changed. May be reset to 0 on source changes. Most similar to the\n"
          "patch number of semantic versioning.")
      .def("__int__", [](const DocumentVersion& v) { return v.key(); })
      .def("__str__", &version_text)
      .def(nb::self == nb::self)
      .def(nb::self != nb::self)
      .def(nb::self < nb::self)
      .def(nb::self <= nb::self)
      .def(nb::self > nb::self)
      .def(nb::self >= nb::self);
  cls.attr("__hash__") = nb::none();
  cls.attr("__cpp_name__") = "vorlan::DocumentVersion";
}

void bind_options(nb::module_& module) {
  nb::class_<DocumentOptions> cls(module, "DocumentOptions", "Options to construct new document with");
  cls.def(
         "__init__",
         [](DocumentOptions* self, const Url& url, const StringID& language, DocumentTier tier,
            std::optional<DocumentID> document_id, std::optional<LibraryID> owning_library) {
           // Each construction without an id reserves its own, so two
           // documents made from two such options never share an id.
           new (self) DocumentOptions{url, language, ReferenceTracking::Off, tier,
                                      document_id ? *document_id : DocumentID::next(), owning_library};
         },
         "url"_a, "language"_a = "plaintext", "tier"_a = DocumentTier::Project, "document_id"_a.none() = nb::none(),
         "owning_library"_a.none() = nb::none(),
         nb::sig("def __init__(self, url: Url, language: str = 'plaintext', tier: DocumentTier = DocumentTier.Project, "
                 "document_id: DocumentID | None = None, owning_library: LibraryID | None = None) -> None"))
      .def_rw("url", &DocumentOptions::url, "Url of the new document")
      .def_rw("language", &DocumentOptions::language, "Language identifier of the new document, e.g. ``\"sysml\"``")
      .def_rw("tier", &DocumentOptions::tier,
              "Document tier of the new document.\n\nThis will typically be ``Project``.")
      .def_rw("document_id", &DocumentOptions::document_id,
              "Id of the new document.\n\nNote: this currently has no effect.")
      .def_prop_rw(
          "owning_library", [](const DocumentOptions& o) { return o.owning_library; },
          [](DocumentOptions& o, std::optional<LibraryID> library) { o.owning_library = library; },
          nb::for_setter(nb::arg("arg").none()),
          "Id of the library this document is a part of.\n\nNote: this currently has no effect.");
  cls.attr("__cpp_name__") = "vorlan::DocumentOptions";
}

void bind_executor(nb::module_& module) {
  nb::class_<PyExecutor>(module, "Executor", "A pool of worker threads that runs schedules.")
      .def(
          "__init__",
          [](PyExecutor* self, nb::handle num_workers) {
            const std::uint64_t n = unsigned_index(num_workers, "num_workers");
            if (n > Executor::max_workers) {
              const std::string message = fmt::format("num_workers must be at most {}, got {}", Executor::max_workers, n);
              throw make_value_error(message.c_str());
            }
            new (self) PyExecutor{Executor(static_cast<std::size_t>(n))};
          },
          "num_workers"_a, nb::sig("def __init__(self, num_workers: int) -> None"))
      .def("__init__", [](PyExecutor* self) { new (self) PyExecutor{Executor()}; })
      .def_prop_ro(
          "num_workers", [](const PyExecutor& e) { return e.executor.num_workers(); }, "Number of worker threads");
}

void bind_basic_members(nb::class_<BasicDocument>& cls) {
  cls.def_prop_rw(
         "text_document",
         [](const BasicDocument& d) -> nb::object {
           shared_text_document_t text = d.text_document();
           return text ? share(std::move(text)) : nb::none();
         },
         [](BasicDocument& d, nb::handle text) {
           shared_text_document_t next;
           if (!text.is_none()) {
             SharedMutexPtr* shared = nullptr;
             PyTextDocument* document = nullptr;
             if (!nb::try_cast<SharedMutexPtr*>(text, shared, false) || shared == nullptr ||
                 !nb::try_cast<PyTextDocument*>(shared->data(), document, false) || document == nullptr) {
               PyErr_Format(PyExc_TypeError, "text must be SharedMutex[TextDocument] or None, not %s",
                            Py_TYPE(text.ptr())->tp_name);
               throw nb::python_error();
             }
             next = document->holder;
           }
           {
             ExclusiveLock lock(d);
             d.set_text_document(std::exchange(next, d.text_document()));
           }
           // The previous text goes here, outside the lock.
         },
         nb::for_setter(nb::arg("text").none()), nb::for_getter(nb::sig("def text_document(self) -> SharedMutex[TextDocument] | None")),
         "The source text document associated with this document.")
      .def_prop_rw(
          "url", [](BasicDocument& d) -> Url& { return d.url(); },
          [](BasicDocument& d, const Url& url) {
            Url copy = url;
            ExclusiveLock lock(d);
            d.set_url(std::move(copy));
          },
          nb::for_getter(nb::rv_policy::reference_internal),
          "Location of this document.\n\n"
          "URLs are used for compatibility with LSP; local files typically have absolute\n"
          "``file:///path/to/source.ext`` URLs.")
      .def_prop_rw(
          "build_state", [](const BasicDocument& d) { return d.build_state(); },
          [](BasicDocument& d, BuildState state) { d.set_build_state(state); },
          "The current build state of this document.\n\n"
          "Typically used by the pipeline to select and execute appropriate phases.")
      .def_prop_ro(
          "document_state", [](const BasicDocument& d) { return d.document_state(); },
          "The current state of this document inside a pipeline.\n\n"
          "Updated automatically by the pipeline; allows monitoring the state from worker threads.")
      .def_prop_ro(
          "document_tier", [](const BasicDocument& d) { return d.tier_mirror(); },
          "The tier of this document.\n\n"
          "Used internally to optimise certain operations, especially on standard-library documents.")
      .def(
          "change_document_tier",
          [](BasicDocument& d, DocumentTier tier) {
            ExclusiveLock lock(d);
            d.change_document_tier(tier);
          },
          "tier"_a,
          "Set ``document_tier`` to another value.\n\n"
          "A method rather than a property setter because the tier should not change\n"
          "throughout a document's lifetime, yet is useful right after construction.")
      .def_prop_ro(
          "language", [](const BasicDocument& d) { return d.language(); }, "Language identifier of this document")
      .def_prop_ro(
          "version",
          [](const BasicDocument& d) {
            ExclusiveLock lock(d);
            return d.version();
          },
          "The version of the last build.\n\n"
          "Corresponds to the version of the ``TextDocument`` it was built from.")
      .def(
          "increment_version",
          [](BasicDocument& d) {
            ExclusiveLock lock(d);
            d.increment_version();
          },
          "Increment sema version.\n\nSource version is automatically handled by source parser.")
      .def(
          "__hash__", [](const BasicDocument& d) { return document_identity_hash(&d); },
          "Identity based hash of this document.\n\n"
          "Unique or nearly unique globally thanks to bit mixing, but not stable across\n"
          "Python invocations.")
      .def_prop_ro(
          "mutex",
          [](nb::handle self) {
            const BasicDocument& d = document_of_object(self);
            return SharedMutexPtr({}, nb::borrow(self), d.mutex());
          },
          nb::sig("def mutex(self) -> SharedMutex[typing.Self]"), "Retrieve the mutex associated with this document");
}

}  // namespace

bool is_multi_threaded(const BasicDocument& document) noexcept {
  return document.mutex().mutex_type() != typeid(noop_mutex);
}

nb::object document_object(BasicDocument& document) {
  void* address = &document;
  const std::type_info* type = &typeid(BasicDocument);
  if (document.model_type() == typeid(sysml::SysMLTraits)) {
    auto* model = static_cast<ModelDocument*>(&document);
    // The classes are registered as a single chain: the document must sit
    // at the address of its base.
    if (static_cast<void*>(model) != address) throw std::logic_error("document base at an offset");
    type = &typeid(ModelDocument);
  }
  bool is_new = false;
  PyObject* object = nb::detail::nb_type_put(type, address, nb::rv_policy::reference, nullptr, &is_new);
  if (object == nullptr) {
    if (PyErr_Occurred() != nullptr) throw nb::python_error();
    throw std::runtime_error("the document classes are not registered");
  }
  nb::object out = nb::steal(object);
  if (is_new) {
    nb::object block = nb::cast(RefcountBlock{Ref<AtomicIntrusiveBase>(Ref<BasicDocument>(document))},
                                nb::rv_policy::move);
    nb::detail::keep_alive(out.ptr(), block.ptr());
  }
  return out;
}

BasicDocument& document_of_object(nb::handle object) {
  BasicDocument* document = nullptr;
  if (!nb::try_cast<BasicDocument*>(object, document, false) || document == nullptr) {
    PyErr_Format(PyExc_TypeError, "expected a document, not %s", Py_TYPE(object.ptr())->tp_name);
    throw nb::python_error();
  }
  return *document;
}

nb::object shared_document_object(const basic_shared_document_t& document) {
  BasicDocument& native = *document.unsafe_get();
  nb::object object = document_object(native);
  return nb::cast(SharedMutexPtr({}, std::move(object), document.mutex()), nb::rv_policy::move);
}

std::optional<basic_shared_document_t> shared_document_of(nb::handle object) {
  SharedMutexPtr* shared = nullptr;
  if (!nb::try_cast<SharedMutexPtr*>(object, shared, false) || shared == nullptr) return std::nullopt;
  BasicDocument* document = nullptr;
  if (!nb::try_cast<BasicDocument*>(shared->data(), document, false) || document == nullptr) return std::nullopt;
  return basic_shared_document_t(Ref<BasicDocument>(*document), document->mutex());
}

void bind_build_states(nb::module_& module) {
  bind_enum<BuildState>(module, "BuildState", "Document build state", EnumKind::Integer);
  bind_enum<DocumentState>(module, "DocumentState", "The state of a document inside of a pipeline.",
                           EnumKind::Integer);
  bind_enum<DocumentTier>(module, "DocumentTier",
                          "A document tier.\n\n"
                          "The tier is used internally to apply specific optimisations, mainly to\n"
                          "standard-library sources.",
                          EnumKind::Plain);
}

nb::object bind_documents(nb::module_& module) {
  bind_executor(module);
  nb::class_<BasicDocument> basic(module, "BasicDocument",
                                  "The base type of all documents corresponding to a single source file.");
  basic.attr("__cpp_name__") = "vorlan::BasicDocument";
  bind_version(module);
  bind_options(module);
  bind_basic_members(basic);
  return basic;
}

nb::handle document_class() { return document_type; }

void bind_model_document(nb::module_& module, nb::handle) {
  bind_enum<ModelLanguage>(module, "ModelLanguage", "Language used to parse/build the model", EnumKind::Plain);
  nb::class_<ModelDocument, BasicDocument> cls(module, "Document", "KerML and SysML specific document type");
  document_type = cls.ptr();
  cls.attr("__cpp_name__") = "vorlan::Document<vorlan::sysml::SysMLTraits>";
  bind_factories<noop_mutex>(cls, "create_st",
                             "Create a document for single-threaded applications.\n\n"
                             "Runs that use such a document keep the GIL held.");
  bind_factories<std::shared_mutex>(cls, "create_mt",
                                    "Create a document for multi-threaded applications.\n\n"
                                    "Lets ``Executor.run`` release the GIL, if all other documents of the run\n"
                                    "were also created with ``create_mt``.");
  cls.def_static(
         "parse_string_st",
         [](nb::handle source, ModelLanguage language) { return parse_string<noop_mutex>(source, language); },
         "source"_a, "language"_a,
         nb::sig("def parse_string_st(source: str, language: ModelLanguage) -> tuple[SharedMutex[Document], "
                 "list[Diagnostic]]"),
         "Parse a document from string for single-threaded applications without resolving references.\n\n"
         "Runs that use the document keep the GIL held.")
      .def_static(
          "parse_string_mt",
          [](nb::handle source, ModelLanguage language) { return parse_string<std::shared_mutex>(source, language); },
          "source"_a, "language"_a,
          nb::sig("def parse_string_mt(source: str, language: ModelLanguage) -> tuple[SharedMutex[Document], "
                  "list[Diagnostic]]"),
          "Parse a document from string for multi-threaded applications without resolving references.\n\n"
          "Lets ``Executor.run`` release the GIL, if all other documents of the run were\n"
          "also created for multi-threaded applications.");
}

}  // namespace vorlan::py
