#include "sysml/elements.hpp"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/format.h>
#include <nanobind/stl/string.h>

#include "core/hash.hpp"
#include "sysml.model/element_ranges.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/runtime_util.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml.model/types/namespace.hpp"
#include "documents.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

namespace {

using sysml::Element;
using sysml::Types;

// -- The registry of element objects -------------------------------------------

struct Entry {
  PyObject* object = nullptr;  // borrowed: the object's destructor clears it
  std::uint32_t generation = 0;
  std::uint32_t holders = 0;  // live objects, current or stale
};

struct Registry {
  std::mutex mutex;
  boost::unordered_flat_map<const Element*, Entry> entries;
};

// Never destroyed: release hooks of documents that outlive the module's
// statics (interpreter exit) may still run.
Registry& registry() {
  static Registry* instance = new Registry;
  return *instance;
}

// The release hook: never takes the GIL, never calls Python.
void on_release(void* /*context*/, Element& element) noexcept {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.entries.find(&element); it != r.entries.end()) {
    ++it->second.generation;
    it->second.object = nullptr;
  }
}

ClassTable classes{};
PyTypeObject* ast_node_class = nullptr;
PyTypeObject* element_class = nullptr;

[[noreturn]] void throw_released() { throw std::runtime_error("Element has been released"); }

}  // namespace

namespace {

// One more holder of the element's entry; answers its generation. Marks
// the element and makes sure its document has the hook.
std::uint32_t add_holder(Element& element) {
  Registry& r = registry();
  std::uint32_t generation = 0;
  {
    std::lock_guard lock(r.mutex);
    Entry& entry = r.entries[&element];
    ++entry.holders;
    generation = entry.generation;
  }
  // Placeholders are never released and take no mark. The release clears
  // the mark, so an element in a reused slot (stale holders of its
  // predecessor still counted) is marked again here.
  if (!element.has_outside_reference() && !sysml::is_placeholder(element)) {
    element.set_outside_reference(true);
    sysml::GeneratedDocument& document = element.generated_document();
    if (!document.has_release_hook(&on_release, nullptr)) document.add_release_hook(&on_release, nullptr);
  }
  return generation;
}

// One holder less; the entry goes with the last. An element object of the
// entry's generation is its current object (one object per generation), so
// `is_object` clears that.
void drop_holder(const Element* element, std::uint32_t generation, bool is_object) noexcept {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.entries.find(element); it != r.entries.end()) {
    Entry& entry = it->second;
    if (is_object && entry.generation == generation) entry.object = nullptr;
    if (--entry.holders == 0) r.entries.erase(it);
  }
}

void check_generation(const Element* element, std::uint32_t generation) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.entries.find(element);
  if (it == r.entries.end() || it->second.generation != generation) throw_released();
}

}  // namespace

AstNodeHandle::~AstNodeHandle() {
  drop_holder(element_, generation_, true);
  Py_XDECREF(document_);
}

ElementWatch::ElementWatch(Element& element) : element_(&element), generation_(add_holder(element)) {}

ElementWatch::ElementWatch(const ElementWatch& other) : element_(other.element_), generation_(other.generation_) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  ++r.entries[element_].holders;
}

ElementWatch::~ElementWatch() { drop_holder(element_, generation_, false); }

Element& ElementWatch::element() const {
  check_generation(element_, generation_);
  return *element_;
}

void set_plain_type_name(nb::handle cls, const char* name) {
  // The binding library keeps its per-class record right before the
  // class's supplement and owns the name's copy (freed with the class).
  auto* record = reinterpret_cast<nb::detail::type_data*>(&nb::type_supplement<std::uint8_t>(cls)) - 1;
  char* copy = strdup(name);
  if (copy == nullptr) throw std::bad_alloc();
  free(const_cast<char*>(record->name));
  record->name = copy;
}

sysml::Element& AstNodeHandle::element() const {
  check_generation(element_, generation_);
  return *element_;
}

nb::object cast_element(Element& element) {
  PyTypeObject* type = classes[std::to_underlying(element.type_id())];
  if (type == nullptr) throw std::runtime_error("The element classes are not registered");
  Registry& r = registry();
  {
    std::lock_guard lock(r.mutex);
    if (auto it = r.entries.find(&element); it != r.entries.end() && it->second.object != nullptr) {
      return nb::borrow(it->second.object);
    }
  }
  // Counted now, so the entry stays while no lock is held below.
  const std::uint32_t generation = add_holder(element);
  nb::object document;
  nb::object instance;
  try {
    document = document_object(element.document_ref());
    instance = nb::inst_alloc(reinterpret_cast<PyObject*>(type));
  } catch (...) {
    drop_holder(&element, generation, false);
    throw;
  }
  new (nb::inst_ptr<AstNodeHandle>(instance)) AstNodeHandle(element, generation, document.release().ptr());
  nb::inst_mark_ready(instance);
  std::lock_guard lock(r.mutex);
  Entry& entry = r.entries[&element];
  // A release between the two locks leaves the new object stale at once.
  if (entry.generation == generation) entry.object = instance.ptr();
  return instance;
}

nb::object cast_element_or_none(Element* element) {
  if (element == nullptr) return nb::none();
  return cast_element(*element);
}

namespace {

[[nodiscard]] const AstNodeHandle& handle_of(nb::handle object) {
  if (ast_node_class == nullptr || !PyObject_TypeCheck(object.ptr(), ast_node_class)) {
    throw nb::type_error(fmt::format("Expected an element, received {}", nb::str(object.type()).c_str()).c_str());
  }
  return *nb::inst_ptr<AstNodeHandle>(object);
}

}  // namespace

Element& element_of(nb::handle object) { return handle_of(object).element(); }

PyTypeObject* class_of_kind(Types kind) noexcept {
  const auto index = std::to_underlying(kind);
  return index < classes.size() ? classes[index] : nullptr;
}

Types kind_of_class(nb::handle type) {
  if (!PyType_Check(type.ptr()) ||
      !PyType_IsSubtype(reinterpret_cast<PyTypeObject*>(type.ptr()), ast_node_class)) {
    throw nb::type_error("type is not an AstNode");
  }
  return static_cast<Types>(nb::type_supplement<std::uint8_t>(type));
}

namespace testing {
std::size_t registry_size() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  return r.entries.size();
}
}  // namespace testing

namespace {

// -- Kind tests and casts -------------------------------------------------------

// The kind of one item of a class list: a class (else `TypeError`
// "Expected `type` object but received {}"), then `AstNode` or below.
Types item_kind(nb::handle item) {
  if (!PyType_Check(item.ptr())) {
    throw nb::type_error(fmt::format("Expected `type` object but received {}", nb::str(item).c_str()).c_str());
  }
  return kind_of_class(item);
}

// The first class of `items` whose kind the element has, tested in order;
// `failed` collects the kinds that did not match. Items after a match are
// not examined.
template <typename Items, typename KindOf>
bool match_any(const Element& element, const Items& items, KindOf kind_of, std::string* failed) {
  bool first = true;
  for (nb::handle item : items) {
    const Types kind = kind_of(item);
    if (sysml::is_subtype_kind(element, kind)) return true;
    if (failed != nullptr) {
      if (!first) failed->append(" | ");
      failed->append(sysml::type_name(kind));
      first = false;
    }
  }
  return false;
}

nb::object try_cast_items(nb::handle self, const auto& items) {
  const Element& element = element_of(self);
  if (match_any(element, items, item_kind, nullptr)) return nb::borrow(self);
  return nb::none();
}

nb::object cast_items(nb::handle self, const auto& items) {
  const Element& element = element_of(self);
  std::string failed;
  if (match_any(element, items, item_kind, &failed)) return nb::borrow(self);
  throw nb::type_error(fmt::format("{} is not {}", sysml::type_name(element.type_id()), failed).c_str());
}

// The tuple form of `isinstance`: an item that is no class is the binding
// layer's cast error.
Types tuple_item_kind(nb::handle item) {
  if (!PyType_Check(item.ptr())) throw std::runtime_error("bad cast");
  return kind_of_class(item);
}

constexpr const char* hash_doc = R"(
    Identity based hash of this node.

    The hash is unique or nearly unique globally because of bit mixing. It is
    not stable across Python invocations, and erased elements may be reused
    internally with the same hash.
  )";

constexpr const char* try_cast_doc = R"(
    Checked cast to ``type``.

    Equivalent to ``typing.cast`` except that it returns ``None`` when the
    cast fails.
  )";

constexpr const char* cast_doc = R"(
    Checked cast to ``type``.

    Equivalent to ``typing.cast`` except that it raises ``TypeError`` when
    the cast fails.
  )";

constexpr const char* document_doc = R"(
    The ``document`` that owns this node.

    Every AST node is attached to its owning document, which helps
    performance and ergonomics at the price of not being able to move nodes
    between documents. Using the returned document assumes that it and its
    transitive dependencies are not accessed from other threads, for example
    by holding the locks of all dependent documents.
  )";

// The mixed address, as a non-negative hash (Python reserves -1).
Py_hash_t element_hash(PyObject* self) {
  const std::uint64_t mixed = vorlan::detail::mx3_mix_pointer(nb::inst_ptr<AstNodeHandle>(self)->address());
  return static_cast<Py_hash_t>(mixed >> 1);
}

nb::object make_type_var(const char* name, PyTypeObject* bound) {
  nb::object type_var = nb::module_::import_("typing").attr("TypeVar");
  return type_var(name, "bound"_a = nb::handle(reinterpret_cast<PyObject*>(bound)));
}

}  // namespace

void bind_elements(nb::module_& scope) {
  using namespace nb::literals;
  nb::class_<AstNodeHandle> ast_node(scope, "AstNode", "The basic type of all AST nodes.",
                                     nb::supplement<std::uint8_t>());
  // `__hash__` carries the documentation; the slot itself is set back to
  // the plain function afterwards, so `hash(e)` never goes through a method
  // call (the classes made below inherit the slot).
  ast_node.def(
      "__hash__", [](nb::handle self) { return element_hash(self.ptr()); }, hash_doc);
  reinterpret_cast<PyTypeObject*>(ast_node.ptr())->tp_hash = &element_hash;
  PyType_Modified(reinterpret_cast<PyTypeObject*>(ast_node.ptr()));
  nb::type_supplement<std::uint8_t>(ast_node) = 0;
  ast_node.attr("__cpp_name__") = "vorlan::AstNode<vorlan::sysml::SysMLTraits>";
  ast_node_class = reinterpret_cast<PyTypeObject*>(ast_node.ptr());
  scope.attr("TNode") = make_type_var("TNode", ast_node_class);

  ast_node
      .def(
          "isinstance",
          [](nb::handle self, nb::type_object type) {
            const Element& element = element_of(self);
            if (!PyType_IsSubtype(reinterpret_cast<PyTypeObject*>(type.ptr()), ast_node_class)) {
              throw nb::type_error("type is not an AstNode");
            }
            if (element_class == nullptr ||
                !PyType_IsSubtype(reinterpret_cast<PyTypeObject*>(type.ptr()), element_class)) {
              throw nb::type_error("type is not an Element class");
            }
            return sysml::is_subtype_kind(element, kind_of_class(type));
          },
          "type"_a, nb::sig("def isinstance(self, type: type[TNode]) -> typing.TypeGuard[TNode]"),
          "Chainable equivalent to ``isintance(self, type)``")
      .def(
          "isinstance",
          [](nb::handle self, nb::tuple types) {
            return match_any(element_of(self), types, tuple_item_kind, nullptr);
          },
          "type"_a, nb::sig("def isinstance(self, type: tuple[type[TNode], ...]) -> typing.TypeGuard[TNode]"),
          "Chainable equivalent to ``isintance(self, type)``")
      .def(
          "try_cast", [](nb::handle self, nb::tuple types) { return try_cast_items(self, types); }, "type"_a,
          nb::sig("def try_cast(self, type: tuple[type[TNode], ...]) -> TNode | None"), try_cast_doc)
      .def(
          "try_cast", [](nb::handle self, nb::args types) { return try_cast_items(self, types); },
          nb::sig("def try_cast(self, *type: type[TNode]) -> TNode | None"), try_cast_doc)
      .def(
          "cast", [](nb::handle self, nb::tuple types) { return cast_items(self, types); }, "type"_a,
          nb::sig("def cast(self, type: tuple[type[TNode], ...]) -> TNode"), cast_doc)
      .def(
          "cast", [](nb::handle self, nb::args types) { return cast_items(self, types); },
          nb::sig("def cast(self, *type: type[TNode]) -> TNode"), cast_doc)
      .def_prop_ro(
          "parent", [](nb::handle self) { return cast_element_or_none(element_of(self).parent_element()); },
          "The parent node of ``self``.")
      .def_prop_ro(
          "document", [](nb::handle self) { return document_object(element_of(self).document_ref()); },
          document_doc);

  bind_metaclass_classes(scope, classes);
  element_class = classes[0];
  scope.attr("TElement") = make_type_var("TElement", element_class);
  nb::handle(reinterpret_cast<PyObject*>(element_class))
      .attr("__str__") = nb::cpp_function(
      [](nb::handle self) { return sysml::element_path_string(element_of(self)); },
      nb::is_method(), nb::sig("def __str__(self) -> str"));
}

namespace {

sysml::GeneratedDocument& model_of(nb::handle object) {
  auto* model = dynamic_cast<sysml::GeneratedDocument*>(&document_of_object(object));
  if (model == nullptr) throw nb::type_error("The document holds no KerML or SysML model");
  return *model;
}

/// `nodes` and `all_nodes`: the live elements of a kind set, kind by kind
/// in storage order; the iterator holds its own count on the document.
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

NodeIterator iterate(nb::handle document, const sysml::KindSet& kinds) {
  return NodeIterator{sysml::AllNodesIterator(OptionalRef<sysml::GeneratedDocument>(model_of(document)), kinds)};
}

sysml::KindSet subtype_kinds(Types base) {
  sysml::KindSet kinds;
  for (std::size_t k = 0; k < sysml::kind_count; ++k) {
    if (sysml::is_subtype_kind(static_cast<Types>(k), base)) kinds.insert(static_cast<Types>(k));
  }
  return kinds;
}

}  // namespace

void bind_document_nodes(nb::handle document_class) {
  nb::class_<NodeIterator>(document_class, "all_node_iterator")
      .def("__iter__", [](nb::handle self) { return nb::borrow(self); })
      .def("__next__", &NodeIterator::next);
  auto method = [&](const char* name, auto&& f, const char* sig, const char* doc) {
    document_class.attr(name) = nb::cpp_function(std::forward<decltype(f)>(f), nb::is_method(), nb::name(name),
                                                 nb::scope(document_class), "kind"_a, nb::sig(sig), doc);
  };
  method(
      "nodes",
      [](nb::handle self, nb::type_object kind) {
        const Types k = kind_of_class(kind);
        sysml::KindSet kinds;
        if (sysml::is_concrete_kind(k)) kinds.insert(k);
        return iterate(self, kinds);
      },
      "def nodes(self, kind: type[TElement]) -> typing.Iterable[TElement]",
      "Returns the iterator to nodes in this documents that are exact instances of\n``kind``, excluding any "
      "subtypes.");
  method(
      "all_nodes", [](nb::handle self, nb::type_object kind) { return iterate(self, subtype_kinds(kind_of_class(kind))); },
      "def all_nodes(self, kind: type[TElement]) -> typing.Iterable[TElement]",
      "Returns the iterator to all nodes in this document that are instances of\n``kind``, including all "
      "subtypes.");
  nb::object property = nb::module_::import_("builtins").attr("property");
  document_class.attr("root_node") = property(
      nb::cpp_function([](nb::handle self) { return cast_element(model_of(self).root_namespace()); },
                       nb::is_method(), nb::sig("def root_node(self) -> Namespace")),
      nb::none(), nb::none(), "The root namespace of this document");
}

}  // namespace vorlan::py
