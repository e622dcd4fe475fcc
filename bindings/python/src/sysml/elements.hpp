// Model elements seen from Python: one object per element, of the class of
// its kind, that refers to the element without owning it and keeps the
// Python object of its document alive (so the document's pools outlive it).
//
// Released elements. Slots are reused: Python may hold an element object
// across a rebuild, a reset or a pop that released the element, and the
// slot may hold another element by then. The first wrapping of an element
// sets its outside-reference mark and makes sure its document has our
// release hook; the hook, which runs wherever the release runs (often a
// worker, sometimes while another thread holds the GIL), only bumps the
// element's generation in the registry below: it never takes the GIL.
// Every entry through an element object compares its generation with the
// registry's and raises `RuntimeError` "Element has been released" when
// they differ; a lookup of the slot's new element makes a fresh object.
//
// Invariants:
// - The registry holds an entry for an element exactly while some Python
//   object (current or stale) refers to it; its `object` is the current one
//   or null once the element was released.
// - The registry's mutex is never held across a Python call: object
//   creation and destruction may run the cyclic collector, which may drop
//   other element objects, whose destructors take the mutex.
// - Element objects are created and destroyed with the GIL held.
#pragma once

#include <array>
#include <cstdint>

#include <nanobind/nanobind.h>

#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {
class Element;
}

namespace vorlan::py {

/// The native part of every element object, stored inline in it. All
/// metaclass classes share this layout (their handle types add nothing).
class AstNodeHandle {
 public:
  AstNodeHandle(sysml::Element& element, std::uint32_t generation, PyObject* document) noexcept
      : element_(&element), generation_(generation), document_(document) {}
  AstNodeHandle(const AstNodeHandle&) = delete;
  AstNodeHandle& operator=(const AstNodeHandle&) = delete;
  /// Leaves the registry and drops the document object (GIL held).
  ~AstNodeHandle();

  /// The element, when it was not released since this object was made;
  /// otherwise raises `RuntimeError` "Element has been released".
  [[nodiscard]] sysml::Element& element() const;
  /// The element's address, unchecked (hashing, identity).
  [[nodiscard]] const sysml::Element* address() const noexcept { return element_; }

 private:
  sysml::Element* element_;
  std::uint32_t generation_;
  PyObject* document_;  // strong reference
};

/// A counted watch on an element for native records that name one (index
/// symbols, reset errors): the same registry entry and generation check
/// as an element object, without a Python object. Copyable; GIL held.
class ElementWatch {
 public:
  explicit ElementWatch(sysml::Element& element);
  ElementWatch(const ElementWatch& other);
  ElementWatch& operator=(const ElementWatch&) = delete;
  ~ElementWatch();

  /// As `AstNodeHandle::element`.
  [[nodiscard]] sysml::Element& element() const;
  [[nodiscard]] const sysml::Element* address() const noexcept { return element_; }

 private:
  ElementWatch(sysml::Element* element, std::uint32_t generation) noexcept
      : element_(element), generation_(generation) {}
  sysml::Element* element_;
  std::uint32_t generation_;
};

/// The handle of the class of kind `K`, below the handle of its Python base.
template <std::uint8_t K, typename Base>
struct KindHandle : Base {
  using base_type = Base;
  static constexpr std::uint8_t kind = K;
};

/// The Python class of every kind, indexed by the kind byte.
using ClassTable = std::array<PyTypeObject*, sysml::kind_count>;

/// Makes the binding library name the class by its own name in messages
/// ("The type 'PartUsage' prohibits subclassing!"), not its qualified one.
void set_plain_type_name(nanobind::handle cls, const char* name);

/// Creates the final class `name` of handle H under its base's class, with
/// its kind byte as the class's supplement, its docstring and
/// `__cpp_name__`. The module keeps the class.
template <typename H>
PyTypeObject* define_metaclass(nanobind::module_& scope, const char* name, const char* doc, const char* cpp_name) {
  nanobind::class_<H, typename H::base_type> cls(scope, name, doc, nanobind::supplement<std::uint8_t>(),
                                                 nanobind::is_final());
  nanobind::type_supplement<std::uint8_t>(cls) = H::kind;
  set_plain_type_name(cls, name);
  cls.attr("__cpp_name__") = cpp_name;
  return reinterpret_cast<PyTypeObject*>(cls.ptr());
}

/// Generated: the 175 classes, each after its base.
void bind_metaclass_classes(nanobind::module_& scope, ClassTable& classes);

/// The object of `element` (a new reference): the live one when there is
/// one, else a new instance of its kind's class.
[[nodiscard]] nanobind::object cast_element(sysml::Element& element);
/// `None` for null.
[[nodiscard]] nanobind::object cast_element_or_none(sysml::Element* element);
/// The element behind an element object, checked as `AstNodeHandle::element`;
/// `TypeError` for anything that is no element object.
[[nodiscard]] sysml::Element& element_of(nanobind::handle object);

/// The kind byte of a class standing for a kind: `AstNode` or a class
/// below it; any other class raises `TypeError` "type is not an AstNode".
[[nodiscard]] sysml::Types kind_of_class(nanobind::handle type);

/// The class of a kind (borrowed); null before the classes exist.
[[nodiscard]] PyTypeObject* class_of_kind(sysml::Types kind) noexcept;

/// Registers `AstNode`, `TNode`, the 175 classes and `TElement` on `scope`,
/// then the members of `AstNode` and `Element`.
void bind_elements(nanobind::module_& scope);

namespace testing {
/// Elements with a live or stale object (the registry's size).
[[nodiscard]] std::size_t registry_size();
}  // namespace testing

}  // namespace vorlan::py
