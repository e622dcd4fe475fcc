// The build stages one at a time, for tools that drive them without a
// pipeline: `StaticIndex` and `IndexedSymbol`, `Stdlib`, `Sema`,
// `UnexpectedDifferentReference`, `collect_exports`, `build_model` and
// `sema_reset`.
//
// GIL rules here: index visits copy the symbols out of the index's locks
// before any visitor runs (rule 3); `Sema.resolve` over `SharedMutex`
// documents tries each lock with the GIL held and waits for a taken one
// with it released (rule 2), then runs the analysis with the GIL released
// when every document is multi-threaded (rule 1); diagnostics are collected
// during the pass and handed to the reporter, as `Diagnostic` objects, after
// every lock is released.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nanobind/nanobind.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>

#include "basic_parser/ast/static_index.hpp"
#include "basic_parser/diagnostic.hpp"
#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/pipeline/pipeline_stages.hpp"
#include "basic_parser/source_file_build_options.hpp"
#include "casters/string_id.hpp"
#include "sema/evaluator_rules.hpp"
#include "sema/feature_semantics.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/implied_ends.hpp"
#include "sema/linker.hpp"
#include "sema/naming.hpp"
#include "shared/enums.hpp"
#include "shared/locks.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/exports.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/references.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml.model/types/function.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.stdlib/cached.hpp"
#include "sysml.stdlib/implicit_specializations.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/operators.hpp"
#include "documents.hpp"
#include "sysml/elements.hpp"
#include "sysml/model_bindings.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

namespace {

using sysml::Element;
using sysml::SysMLDocument;
using sysml::SysMLStaticIndex;

SysMLDocument& model_document(nb::handle object) {
  auto* model = dynamic_cast<SysMLDocument*>(&document_of_object(object));
  if (model == nullptr) throw nb::type_error("The document holds no KerML or SysML model");
  return *model;
}

// -- StaticIndex and IndexedSymbol ---------------------------------------------------

/// A copy of an index entry: the symbol with a count on its document, and
/// a watch on its element (released elements raise on `node`).
struct IndexedSymbol {
  explicit IndexedSymbol(const BasicIndexedSymbol& symbol)
      : counted(symbol), watch(static_cast<Element&>(const_cast<BasicAstNode&>(*symbol.node))) {}

  vorlan::detail::CountedSymbol counted;
  ElementWatch watch;

  friend bool operator==(const IndexedSymbol& a, const IndexedSymbol& b) noexcept {
    return a.counted.symbol() == b.counted.symbol();
  }
};

struct StaticIndexObject {
  std::shared_ptr<SysMLStaticIndex> index = std::make_shared<SysMLStaticIndex>();
};

/// The symbols under `name`, copied out of the index's locks.
std::vector<vorlan::detail::CountedSymbol> snapshot(const SysMLStaticIndex& index, const StringID& name) {
  std::vector<vorlan::detail::CountedSymbol> out;
  index.visit(name, [&](const BasicIndexedSymbol& symbol) { out.emplace_back(symbol); });
  return out;
}

bool visitor_answer(nb::handle answer) {
  if (!PyBool_Check(answer.ptr())) {
    throw nb::type_error(
        fmt::format("The visitor must return a bool, not {}", nb::str(answer.type().attr("__name__")).c_str())
            .c_str());
  }
  return answer.ptr() == Py_True;
}

constexpr const char* visit_doc = R"(
    Visit all symbols with the provided name.

    .. code-block:: python

        last: IndexedSymbol | None = None
        def visitor(symbol: IndexedSymbol) -> None:
            global last
            last = symbol
        index.visit("Name", visitor)
  )";

constexpr const char* bulk_visit_doc = R"(
    Bulk visit all symbols with the provided names.

    .. code-block:: python

        last: IndexedSymbol | None = None
        def visitor(name: str, symbol: IndexedSymbol) -> None:
            global last
            last = symbol
        index.visit(["A", "B"], visitor)
  )";

constexpr const char* visit_while_doc = R"(
    Visit all symbols with the provided name until visitor returns ``False``.

    .. code-block:: python

        def visitor(symbol: IndexedSymbol) -> bool:
            return symbol.node is None
        index.visit_while("Name", visitor)
  )";

constexpr const char* bulk_visit_while_doc = R"(
    Bulk visit all symbols with the provided names until visitor returns ``False``.

    .. code-block:: python

        def visitor(name: str, symbol: IndexedSymbol) -> bool:
            return symbol.node is None
        index.visit_while(["A", "B"], visitor)
  )";

void bind_static_index(nb::module_& scope) {
  nb::class_<IndexedSymbol>(scope, "IndexedSymbol", "A statically indexed symbol")
      .def_prop_ro(
          "node", [](const IndexedSymbol& self) { return cast_element(self.watch.element()); }, "The indexed node")
      .def_prop_ro(
          "document", [](const IndexedSymbol& self) { return nb::cast(self.counted.symbol().document); },
          "The id of the document the node belongs to")
      .def_prop_ro(
          "library",
          [](const IndexedSymbol& self) -> nb::object {
            const auto& library = self.counted.symbol().library;
            if (!library) return nb::none();
            return nb::cast(*library);
          },
          "The id of the library the node belongs to")
      .def("__eq__", [](const IndexedSymbol& a, const IndexedSymbol& b) { return a == b; })
      .def("__ne__", [](const IndexedSymbol& a, const IndexedSymbol& b) { return !(a == b); })
      .attr("__cpp_name__") = "vorlan::IndexedSymbol<vorlan::sysml::SysMLTraits>";

  nb::class_<StaticIndexObject>(scope, "StaticIndex",
                                "A static thread-safe index that allows multiple entries using the same name")
      .def(nb::init<>())
      .def(
          "visit",
          [](const StaticIndexObject& self, const StringID& name, nb::callable visitor) {
            for (const auto& symbol : snapshot(*self.index, name)) visitor(IndexedSymbol(symbol.symbol()));
          },
          "name"_a, "visitor"_a, visit_doc)
      .def(
          "visit",
          [](const StaticIndexObject& self, nb::sequence names, nb::callable visitor) {
            for (nb::handle item : names) {
              const auto name = nb::cast<StringID>(item);
              for (const auto& symbol : snapshot(*self.index, name)) visitor(item, IndexedSymbol(symbol.symbol()));
            }
          },
          "names"_a, "visitor"_a, bulk_visit_doc)
      .def(
          "visit_while",
          [](const StaticIndexObject& self, const StringID& name, nb::callable visitor) {
            for (const auto& symbol : snapshot(*self.index, name)) {
              if (!visitor_answer(visitor(IndexedSymbol(symbol.symbol())))) return;
            }
          },
          "name"_a, "visitor"_a, visit_while_doc)
      .def(
          "visit_while",
          [](const StaticIndexObject& self, nb::sequence names, nb::callable visitor) {
            // A `False` ends the whole visit.
            for (nb::handle item : names) {
              const auto name = nb::cast<StringID>(item);
              for (const auto& symbol : snapshot(*self.index, name)) {
                if (!visitor_answer(visitor(item, IndexedSymbol(symbol.symbol())))) return;
              }
            }
          },
          "names"_a, "visitor"_a, bulk_visit_while_doc)
      .def(
          "insert",
          [](StaticIndexObject& self, nb::handle document) { return self.index->insert(model_document(document)); },
          "document"_a,
          "Add all symbols exported by ``document`` from this index.\n\nReturns the number of symbols added. "
          "Exported symbols must first be collected into the document (``collect_exports``).")
      .def(
          "erase",
          [](StaticIndexObject& self, nb::handle document) { return self.index->erase(model_document(document)); },
          "document"_a,
          "Remove all symbols exported by ``document`` from this index.\n\nReturns the number of symbols erased. "
          "Only symbols the document currently exports are erased.")
      .def(
          "reserve", [](StaticIndexObject& self, std::size_t count) { self.index->reserve(count); }, "count"_a,
          "Reserve memory for this index. This can reduce the number of allocations performed when adding new "
          "symbols to this index.")
      .def("clear", [](StaticIndexObject& self) { self.index->clear(); }, "Clear this index.")
      .def(
          "clone",
          [](const StaticIndexObject& self) {
            return StaticIndexObject{std::make_shared<SysMLStaticIndex>(*self.index)};
          },
          "Clone this index. Modifications to one or the other index does not affect the other.")
      .def("__len__", [](const StaticIndexObject& self) { return self.index->size(); },
           "The number of different symbols name in this index.")
      .def("__bool__", [](const StaticIndexObject& self) { return !self.index->empty(); },
           "Returns ``True`` if this index is not empty.")
      .def_prop_ro(
          "empty", [](const StaticIndexObject& self) { return self.index->empty(); },
          "Returns ``True`` if this index contains no indexed symbols.")
      .attr("__cpp_name__") = "vorlan::StaticIndex<vorlan::sysml::SysMLTraits>";
}

// -- Stdlib ---------------------------------------------------------------------------

struct StdlibObject {
  std::shared_ptr<sysml::stdlib::Cached> cached = std::make_shared<sysml::stdlib::Cached>();
};

/// The qualified name a docstring shows: the segments joined by "::"
/// (`array` keeps its historical spelling in the text only).
std::string library_name(std::initializer_list<std::string_view> segments, std::string_view accessor) {
  std::string out;
  for (std::string_view segment : segments) {
    if (!out.empty()) out += "::";
    out += segment;
  }
  if (accessor == "array") return "Collections::Aray";
  return out;
}

/// `this_` is `this` in Python.
const char* python_named(const char* accessor) { return std::string_view(accessor) == "this_" ? "this" : accessor; }

template <typename Ref>
nb::object entry_object(const Ref& ref) {
  if (!ref) return nb::none();
  return cast_element(const_cast<Element&>(static_cast<const Element&>(*ref)));
}

/// The slots of a group as a list, `None` for slots not found.
template <typename Refs>
nb::list entry_list(const Refs& refs) {
  nb::list out;
  for (const auto& ref : refs) out.append(entry_object(ref));
  return out;
}

/// The element kind of a class standing for `Element` or below.
sysml::Types element_kind_of_class(nb::type_object cls) {
  const sysml::Types kind = kind_of_class(cls);
  if (!PyType_IsSubtype(reinterpret_cast<PyTypeObject*>(cls.ptr()), class_of_kind(sysml::Types::Element))) {
    throw nb::type_error("type is not an Element class");
  }
  return kind;
}

std::array<EnumEntry, sysml::stdlib::implicit_specialization_kind_count> implicit_kind_entries() {
  std::array<EnumEntry, sysml::stdlib::implicit_specialization_kind_count> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = EnumEntry{sysml::stdlib::detail::implicit_specialization_kind_names[i], static_cast<std::int64_t>(i)};
  }
  return out;
}

void bind_stdlib(nb::module_& scope) {
  static const auto entries = implicit_kind_entries();
  detail::bind_enum_entries(scope, typeid(sysml::stdlib::ImplicitSpecializationKind), "ImplicitSpecializationKind",
                            "An implicit specialization kind that also depends on the type of the element.\n\n"
                            "Note that not all pairs of type and kind are valid.",
                            EnumKind::Plain, false, 1, entries);

  nb::class_<StdlibObject> cls(scope, "Stdlib", "Cache of standard library elements used by sema.");
  cls.def(nb::init<>(),
          "Initialize an empty cache.\n\nAn empty cache is populated during pipeline execution, after documents "
          "have been indexed.")
      .def(
          "__init__",
          [](StdlibObject* self, const StaticIndexObject& index) {
            new (self) StdlibObject();
            (void)self->cached->update(*index.index);
          },
          nb::arg("index"),
          "Initialize cache from a given index.\n\nThe cache looks for elements only in that index.")
      .def(
          "update",
          [](StdlibObject& self, const StaticIndexObject& index) { return self.cached->update(*index.index); },
          nb::arg("index"),
          "Update missing elements from the given index.\n\nReturns ``True`` at once when the cache is already "
          "complete; otherwise whether every element is now cached.")
      .def_prop_ro(
          "all_complete", [](const StdlibObject& self) { return self.cached->all_complete(); },
          "Returns ``True`` if all cacheable elements have been found and cached.")
      .def_prop_ro(
          "metaclasses", [](const StdlibObject& self) { return entry_list(self.cached->metaclasses()); },
          "All cached metaclasses of metamodel from standard library packages ``KerML`` and ``SysML``.")
      .def(
          "metaclass_for",
          [](const StdlibObject& self, nb::type_object kind) {
            return entry_object(self.cached->metaclass(element_kind_of_class(kind)));
          },
          nb::arg("type"), "Get a corresponding metaclass for model type.")
      .def_prop_ro(
          "implicit_supertypes", [](const StdlibObject& self) { return entry_list(self.cached->implicit_supertypes()); },
          "All cached types that are used as implicit supertypes by sema.")
      .def(
          "implicit_supertype_for",
          [](const StdlibObject& self, nb::type_object type, sysml::stdlib::ImplicitSpecializationKind kind) {
            return entry_object(self.cached->implicit_supertype_for(element_kind_of_class(type), kind));
          },
          "type"_a, "kind"_a,
          "Get a corresponding implicit supertype for ``type`` and ``kind`` tuple.\n\nNot all combinations make "
          "sense; ``None`` is returned for those.")
      .def_prop_ro(
          "operator_functions", [](const StdlibObject& self) { return entry_list(self.cached->operator_functions()); },
          "Cached standard operator functions in the order of ``Operator`` values.")
      .def(
          "operator_function_for",
          [](const StdlibObject& self, sysml::Operator op) { return entry_object(self.cached->operator_function_for(op)); },
          "operator"_a, "Get a corresponding standard library operator function for ``operator``.");
#define VORLAN_PY_STDLIB_NAMED(accessor, klass, ...)                                                                    \
  {                                                                                                                  \
    static const std::string doc = fmt::format("Cached ``{}``.", library_name({__VA_ARGS__}, #accessor));             \
    cls.def_prop_ro(                                                                                                 \
        python_named(#accessor), [](const StdlibObject& self) { return entry_object(self.cached->accessor()); },    \
        doc.c_str());                                                                                                \
  }
  VORLAN_STDLIB_NAMED_ENTRIES(VORLAN_PY_STDLIB_NAMED)
#undef VORLAN_PY_STDLIB_NAMED
#define VORLAN_PY_STDLIB_GROUP(stem, E, klass, ...)                                                                  \
  {                                                                                                                  \
    static const std::string name = library_name({__VA_ARGS__}, #stem);                                              \
    static const std::string many = fmt::format("Cached standard ``{}`` features.", name);                           \
    static const std::string one = fmt::format("Get a corresponding standard library ``{}`` feature.", name);        \
    cls.def_prop_ro(                                                                                                 \
        #stem "s", [](const StdlibObject& self) { return entry_list(self.cached->stem##s()); }, many.c_str());      \
    if constexpr (std::is_same_v<sysml::api::E, sysml::api::TriggerKind>) {                                          \
      cls.def(                                                                                                       \
          #stem, [](const StdlibObject& self, sysml::api::E value) { return entry_object(self.cached->stem(value)); }, \
          "operator"_a, one.c_str());                                                                                \
    } else {                                                                                                         \
      cls.def(                                                                                                       \
          #stem, [](const StdlibObject& self, sysml::api::E value) { return entry_object(self.cached->stem(value)); }, \
          nb::arg(), one.c_str());                                                                                   \
    }                                                                                                                \
  }
  VORLAN_STDLIB_LITERAL_GROUPS(VORLAN_PY_STDLIB_GROUP)
#undef VORLAN_PY_STDLIB_GROUP
  for (const char* name : {"boolean", "string", "rational", "integer", "natural", "positive"}) {
    cls.attr((std::string("literal_") + name).c_str()) = cls.attr(name);
  }
  cls.attr("__cpp_name__") = "vorlan::sysml::stdlib::Cached";
}

// -- Sema --------------------------------------------------------------------------------

struct SemaObject {
  sysml::SemaWorker worker;
};

struct Collected {
  std::uint32_t position;
  Diagnostic diagnostic;
};

void collect_diagnostic(void* context, std::uint32_t position, DiagnosticArgs&& args, fmt::string_view format,
                        fmt::format_args format_args) {
  static_cast<std::vector<Collected>*>(context)->push_back(
      Collected{position, Diagnostic::with_message(std::move(args), format, format_args)});
}

// Hands the diagnostics to the reporter (or prints them); the first
// exception of the reporter is raised once every diagnostic was offered.
void report_all(std::vector<Collected>& collected, std::span<const Ref<SysMLDocument>> documents, nb::handle reporter) {
  std::optional<nb::python_error> first;
  for (Collected& c : collected) {
    nb::object document = document_object(*documents[c.position]);
    if (reporter.is_none()) {
      const std::string url(documents[c.position]->url().buffer());
      PySys_FormatStdout("%s: %s\n", url.c_str(), c.diagnostic.message.c_str());
      continue;
    }
    if (first) continue;
    try {
      reporter(document, nb::cast(std::move(c.diagnostic), nb::rv_policy::move));
    } catch (nb::python_error& e) {
      first.emplace(std::move(e));
    }
  }
  if (first) throw std::move(*first);
}

void run_sema(SemaObject& self, std::span<const Ref<SysMLDocument>> documents, const StaticIndexObject& index,
              const StdlibObject& stdlib, std::vector<Collected>& collected, bool release_gil) {
  if (documents.empty()) return;
  sysml::Linker linker(index.index);
  const sysml::SemaContext context{linker, *stdlib.cached, SemaReporter{&collected, &collect_diagnostic}};
  if (release_gil) {
    nb::gil_scoped_release release;
    self.worker.run(context, documents, {});
  } else {
    self.worker.run(context, documents, {});
  }
  for (const auto& document : documents) document->set_build_state(BuildState::Built);
}

void resolve_locked(SemaObject& self, nb::sequence items, const StaticIndexObject& index, const StdlibObject& stdlib,
                    nb::handle reporter) {
  struct Held {
    Ref<SysMLDocument> document;
    SharedMutexRef mutex;
  };
  std::vector<Held> held;
  for (nb::handle item : items) {
    const auto& shared = nb::cast<const SharedMutexPtr&>(item);
    SysMLDocument& document = model_document(shared.data());
    held.push_back(Held{Ref<SysMLDocument>(document), shared.mutex()});
  }
  // One lock per document, in address order.
  std::ranges::sort(held, {}, [](const Held& h) { return h.document.get(); });
  auto repeats = std::ranges::unique(held, {}, [](const Held& h) { return h.document.get(); });
  held.erase(repeats.begin(), repeats.end());

  bool all_shared = true;
  std::size_t locked = 0;
  auto unlock_all = [&] {
    for (std::size_t i = locked; i-- > 0;) held[i].mutex.unlock();
    locked = 0;
  };
  try {
    for (Held& h : held) {
      if (!h.mutex.try_lock()) {
        nb::gil_scoped_release release;
        h.mutex.lock();
      }
      ++locked;
      all_shared = all_shared && h.mutex.mutex_type() == typeid(std::shared_mutex);
    }
  } catch (...) {
    unlock_all();
    throw;
  }
  // The documents in the order given, without the built ones.
  std::vector<Ref<SysMLDocument>> pending;
  for (nb::handle item : items) {
    SysMLDocument& document = model_document(nb::cast<const SharedMutexPtr&>(item).data());
    if (document.build_state() >= BuildState::Built) continue;
    if (std::ranges::any_of(pending, [&](const auto& d) { return d.get() == &document; })) continue;
    pending.emplace_back(document);
  }
  std::vector<Collected> collected;
  try {
    run_sema(self, pending, index, stdlib, collected, all_shared);
  } catch (...) {
    unlock_all();
    throw;
  }
  unlock_all();
  report_all(collected, pending, reporter);
}

void resolve_plain(SemaObject& self, nb::sequence items, const StaticIndexObject& index, const StdlibObject& stdlib,
                   nb::handle reporter) {
  std::vector<Ref<SysMLDocument>> pending;
  for (nb::handle item : items) {
    SysMLDocument& document = model_document(item);
    // Built documents are skipped here too: a second run would add the
    // implied relationships again.
    if (document.build_state() >= BuildState::Built) continue;
    if (std::ranges::any_of(pending, [&](const auto& d) { return d.get() == &document; })) continue;
    pending.emplace_back(document);
  }
  std::vector<Collected> collected;
  run_sema(self, pending, index, stdlib, collected, false);
  report_all(collected, pending, reporter);
}

void check_reporter(nb::handle reporter) {
  if (!reporter.is_none() && !PyCallable_Check(reporter.ptr())) throw nb::type_error("The reporter must be callable");
}

constexpr const char* resolve_doc = R"(
    Link and resolve semantic rules for ``documents``.

    Documents already resolved are skipped, as told by a build state at or
    past ``Built``. References resolve correctly only when they point into the
    unresolved documents or to elements indexed in ``index``. Semantic rules
    depend on the elements cached by ``stdlib``. ``reporter`` overrides how
    diagnostics are emitted, by default printed to standard output.
  )";

// -- UnexpectedDifferentReference -------------------------------------------------------

struct UnexpectedReference {
  std::optional<ElementWatch> reference;
  ElementWatch expected;

  std::string text() const {
    if (reference) {
      return fmt::format("Cannot reset reference {}, expected {}", sysml::element_path_string(reference->element()),
                         sysml::element_path_string(expected.element()));
    }
    return fmt::format("No matching reference to reset: {}", sysml::element_path_string(expected.element()));
  }
};

// The per-element part of a reset: state back to `none`, what analysis
// implied in a type removed.
void reset_element(Element& element) {
  using namespace sysml;
  element.set_sema_state(std::to_underlying(SemaState::none));
  if (class_kinds::Feature.contains(element.type_id())) sema::clear_inherited_names(element);
  if (class_kinds::Type.contains(element.type_id())) {
    auto& type = static_cast<Type&>(element);
    sema::remove_implied_relationships(type);
    sema::remove_implied_body_rows(type);
    sema::remove_implied_members(type);
    sema::named_argument_directions(type, false);
  }
}

void sema_reset_document(nb::handle document_object_, nb::handle reporter) {
  SysMLDocument& document = model_document(document_object_);
  check_reporter(reporter);
  std::vector<UnexpectedReference> errors;
  sysml::Linker linker(std::make_shared<SysMLStaticIndex>());
  sysml::reset_all_references_with(document, linker, [&](const sysml::UnexpectedDifferentReference& error) {
    std::optional<ElementWatch> found;
    if (error.reference) found.emplace(const_cast<Element&>(*error.reference));
    errors.push_back(UnexpectedReference{std::move(found), ElementWatch(const_cast<Element&>(*error.expected))});
  });
  document.set_build_state(BuildState::Indexed);
  for (UnexpectedReference& error : errors) {
    Element& element = error.expected.element();
    if (reporter.is_none()) {
      const std::string text = fmt::format("{}: {}", sysml::element_path_string(element), error.text());
      std::fwrite(text.data(), 1, text.size(), stderr);
      std::fflush(stderr);
      continue;
    }
    reporter(cast_element(element), nb::cast(std::move(error)));
  }
}

}  // namespace

void bind_semantic_analysis(nb::module_& scope) {
  bind_static_index(scope);
  bind_stdlib(scope);

  nb::class_<SemaObject>(scope, "Sema",
                         "Semantic resolver for SysML. This is responsible for linking references and resolving "
                         "semantic rules in the pipeline.")
      .def(nb::init<>())
      .def(
          "resolve",
          [](SemaObject& self, nb::sequence documents, const StaticIndexObject& index, const StdlibObject& stdlib,
             nb::handle reporter) {
            check_reporter(reporter);
            bool shared = nb::len(documents) > 0;
            for (nb::handle item : documents) shared = shared && nb::isinstance<SharedMutexPtr>(item);
            if (shared) {
              resolve_locked(self, documents, index, stdlib, reporter);
            } else {
              resolve_plain(self, documents, index, stdlib, reporter);
            }
          },
          "documents"_a, "index"_a, "stdlib"_a, "reporter"_a = nb::none(), resolve_doc);

  nb::class_<UnexpectedReference>(scope, "UnexpectedDifferentReference",
                                  "An error signifiying that a different reference was found while attempting to "
                                  "revert\nchanges made by sema, and requiring manual intervention.")
      .def_prop_ro(
          "reference",
          [](const UnexpectedReference& self) -> nb::object {
            if (!self.reference) return nb::none();
            return cast_element(self.reference->element());
          },
          "Referenced element that was found, ``None`` if no matching reference could be inferred")
      .def_prop_ro(
          "expected", [](const UnexpectedReference& self) { return cast_element(self.expected.element()); },
          "Element that was expected to be referenced")
      .def("__str__", &UnexpectedReference::text)
      .def("__eq__",
           [](const UnexpectedReference& a, const UnexpectedReference& b) {
             const auto* ra = a.reference ? a.reference->address() : nullptr;
             const auto* rb = b.reference ? b.reference->address() : nullptr;
             return ra == rb && a.expected.address() == b.expected.address();
           })
      .attr("__cpp_name__") = "vorlan::sysml::UnexpectedDifferentReference";

  scope.def(
      "collect_exports", [](nb::handle document) { return sysml::collect_exports(model_document(document)); },
      "document"_a,
      "Collect and cache symbols exported by ``document``. This must be called before the ``document`` is indexed, "
      "otherwise wrong or no symbols may be indexed. Returns the number of symbols cached.");
  scope.def(
      "build_model",
      [](nb::handle document, std::optional<ModelLanguage> language) {
        SysMLDocument& model = model_document(document);
        std::vector<Diagnostic> diagnostics;
        SourceFileBuildOptions options;
        options.reporter = collecting_reporter(diagnostics);
        std::optional<sysml::Language> chosen;
        if (language) chosen = *language == ModelLanguage::KerML ? sysml::Language::KerML : sysml::Language::SysML;
        sysml::build_model(Ref<BasicDocument>(model), chosen, options);
        model.set_build_state(BuildState::Parsed);
        nb::list out;
        for (Diagnostic& d : diagnostics) out.append(nb::cast(std::move(d), nb::rv_policy::move));
        return out;
      },
      "document"_a, "language"_a = nb::none(),
      "Build the AST for ``document`` from its ``text_document``.\n\nAny existing model is cleared. Raises "
      "``ValueError`` for a language other than \"sysml\" and \"kerml\" or a document without a text document.");
  scope.def(
      "sema_reset",
      [](nb::handle element) {
        if (!PyObject_TypeCheck(element.ptr(), class_of_kind(sysml::Types::Element))) {
          throw nb::next_overload();
        }
        reset_element(element_of(element));
      },
      "element"_a, "Reset semantic state of ``element``.\n\nAfterwards its semantic state is ``SemaState.none``.");
  scope.def("sema_reset", &sema_reset_document, "document"_a, "reporter"_a = nb::none(),
            "Reset semantic state of ``document``.\n\nResolved references that no longer match are passed to "
            "``reporter`` (printed to standard error by default); afterwards the build state is ``Indexed``.");
}

}  // namespace vorlan::py
