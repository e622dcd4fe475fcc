// A minimal `Document` class: just enough to reach elements from Python
// (parse a text, the root namespace, the node iterators) until the full
// document bindings take its place. One Python object per native document
// while it lives; the object holds a count on the document.
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <nanobind/nanobind.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/string_view.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/source_file_build_options.hpp"
#include "core/intrusive_refcount.hpp"
#include "casters/url.hpp"
#include "shared/locks.hpp"
#include "sysml.parser/language.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/runtime_util.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml/document_object.hpp"
#include "sysml/elements.hpp"
#include "sysml/model_bindings.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

namespace {

using ModelDocument = vorlan::Document<sysml::SysMLTraits>;

/// The native part of a `Document` object.
struct DocumentHandle {
  explicit DocumentHandle(Ref<BasicDocument> document) noexcept : document(std::move(document)) {}
  DocumentHandle(const DocumentHandle&) = delete;
  DocumentHandle& operator=(const DocumentHandle&) = delete;
  ~DocumentHandle();

  Ref<BasicDocument> document;
};

// Native document -> its live Python object (borrowed); GIL held.
boost::unordered_flat_map<const BasicDocument*, PyObject*>& document_objects() {
  static auto* objects = new boost::unordered_flat_map<const BasicDocument*, PyObject*>;
  return *objects;
}

DocumentHandle::~DocumentHandle() { document_objects().erase(document.get()); }

PyTypeObject* document_class = nullptr;

sysml::GeneratedDocument& model_of(BasicDocument& document) {
  auto* model = dynamic_cast<sysml::GeneratedDocument*>(&document);
  if (model == nullptr) throw nb::type_error("The document holds no KerML or SysML model");
  return *model;
}

/// `nodes` and `all_nodes`: the live elements of a kind set, kind by kind;
/// the iterator holds its own count on the document.
struct NodeIterator {
  sysml::AllNodesIterator it;
  bool started = false;

  nb::object next() {
    if (started && it != std::default_sentinel) ++it;
    started = true;
    if (it == std::default_sentinel) throw nb::stop_iteration();
    return cast_element(*(*it).get());
  }
};

NodeIterator iterate(nb::handle self, const sysml::KindSet& kinds) {
  auto& model = model_of(document_of_object(self));
  return NodeIterator{sysml::AllNodesIterator(OptionalRef<sysml::GeneratedDocument>(model), kinds)};
}

sysml::KindSet subtype_kinds(sysml::Types base) {
  sysml::KindSet kinds;
  for (std::size_t k = 0; k < sysml::kind_count; ++k) {
    if (sysml::is_subtype_kind(static_cast<sysml::Types>(k), base)) kinds.insert(static_cast<sysml::Types>(k));
  }
  return kinds;
}

nb::tuple parse_string(std::string_view source, ModelLanguage language, bool multi_threaded) {
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(diagnostics);
  const bool kerml = language == ModelLanguage::KerML;
  auto shared = multi_threaded ? sysml::build_model_from_text<std::shared_mutex>(source, kerml, options)
                               : sysml::build_model_from_text<noop_mutex>(source, kerml, options);
  nb::object document = document_object(*shared.unsafe_get());
  nb::list messages;
  for (const Diagnostic& d : diagnostics) messages.append(nb::str(d.message.data(), d.message.size()));
  SharedMutexPtr mutex(nullptr, document, shared.mutex());
  return nb::make_tuple(nb::cast(std::move(mutex)), messages);
}

template <typename D>
nb::object create(DocumentOptions options) {
  auto shared = create_shared_document<D>(options);
  nb::object document = document_object(*shared.unsafe_get());
  return nb::cast(SharedMutexPtr(nullptr, document, shared.mutex()));
}

DocumentOptions options_for(const boost::urls::url_view& url, ModelLanguage language) {
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url(url));
  options.language = language == ModelLanguage::KerML ? sysml::kerml_language_id() : sysml::sysml_language_id();
  return options;
}

}  // namespace

nb::object document_object(BasicDocument& document) {
  auto& objects = document_objects();
  if (auto it = objects.find(&document); it != objects.end()) return nb::borrow(it->second);
  if (document_class == nullptr) throw std::runtime_error("The Document class is not registered");
  nb::object instance = nb::inst_alloc(reinterpret_cast<PyObject*>(document_class));
  new (nb::inst_ptr<DocumentHandle>(instance)) DocumentHandle(Ref<BasicDocument>(document));
  nb::inst_mark_ready(instance);
  objects.emplace(&document, instance.ptr());
  return instance;
}

BasicDocument& document_of_object(nb::handle object) {
  if (document_class == nullptr || !PyObject_TypeCheck(object.ptr(), document_class)) {
    throw nb::type_error("Expected a Document");
  }
  return *nb::inst_ptr<DocumentHandle>(object)->document;
}

void bind_minimal_document(nb::module_& scope) {
  nb::class_<DocumentHandle> cls(scope, "Document", "KerML and SysML specific document type", nb::is_weak_referenceable());
  cls.attr("__cpp_name__") = "vorlan::Document<vorlan::sysml::SysMLTraits>";
  document_class = reinterpret_cast<PyTypeObject*>(cls.ptr());
  nb::class_<NodeIterator>(cls, "all_node_iterator")
      .def("__iter__", [](nb::handle self) { return nb::borrow(self); })
      .def("__next__", &NodeIterator::next);
  cls.def_prop_ro(
         "root_node",
         [](nb::handle self) {
           return cast_element(model_of(document_of_object(self)).root_namespace());
         },
         "The root namespace of this document")
      .def(
          "nodes",
          [](nb::handle self, nb::type_object kind) {
            const sysml::Types k = kind_of_class(kind);
            sysml::KindSet kinds;
            if (sysml::is_concrete_kind(k)) kinds.insert(k);
            return iterate(self, kinds);
          },
          "kind"_a, nb::sig("def nodes(self, kind: type[TElement]) -> typing.Iterable[TElement]"),
          "Returns the iterator to nodes in this documents that are exact instances of\n``kind``, excluding any "
          "subtypes.")
      .def(
          "all_nodes",
          [](nb::handle self, nb::type_object kind) { return iterate(self, subtype_kinds(kind_of_class(kind))); },
          "kind"_a, nb::sig("def all_nodes(self, kind: type[TElement]) -> typing.Iterable[TElement]"),
          "Returns the iterator to all nodes in this document that are instances of\n``kind``, including all "
          "subtypes.")
      .def_static(
          "parse_string_st",
          [](std::string_view source, ModelLanguage language) { return parse_string(source, language, true); },
          "source"_a, "language"_a,
          "Parse a document from string for single-threaded applications without resolving references.")
      .def_static(
          "parse_string_mt",
          [](std::string_view source, ModelLanguage language) { return parse_string(source, language, false); },
          "source"_a, "language"_a,
          "Parse a document from string for multi-threaded applications without resolving references.")
      .def_static(
          "create_st", [] { return create<sysml::LocalDocument>(DocumentOptions::for_url({})); },
          "Create a document for single-threaded applications.")
      .def_static(
          "create_st",
          [](boost::urls::url_view url, ModelLanguage language) {
            return create<sysml::LocalDocument>(options_for(url, language));
          },
          "url"_a, "language"_a)
      .def_static(
          "create_mt", [] { return create<sysml::SharedDocument>(DocumentOptions::for_url({})); },
          "Create a document for multi-threaded applications.")
      .def_static(
          "create_mt",
          [](boost::urls::url_view url, ModelLanguage language) {
            return create<sysml::SharedDocument>(options_for(url, language));
          },
          "url"_a, "language"_a);
}

}  // namespace vorlan::py
