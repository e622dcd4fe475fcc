#include "ids.hpp"

#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <nanobind/operators.h>
#include <nanobind/stl/string.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "shared/errors.hpp"

namespace nb = nanobind;

namespace vorlan::py {
namespace {

/// 64-bit FNV-1a of the value's two bytes, low byte first.
std::uint64_t fnv1a16(std::uint16_t value) noexcept {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const std::uint8_t byte : {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)}) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

template <typename Id, typename Value>
nb::class_<Id> bind_id(nb::module_& module, const char* name, const char* doc, const char* cpp_name, const char* text,
             Value (*value_of)(const Id&), Id (*make)(Value), bool value_hash) {
  nb::class_<Id> cls(module, name, doc);
  cls.def(
         "__init__",
         [make](Id* self, nb::handle value) {
           new (self) Id(make(static_cast<Value>(unsigned_index(value, "value", static_cast<Value>(~Value{0})))));
         },
         nb::arg("value"), nb::sig("def __init__(self, value: int, /) -> None"))
      .def("__int__", [value_of](const Id& id) { return value_of(id); })
      .def("__index__", [value_of](const Id& id) { return value_of(id); })
      .def("__hash__",
           [value_of, value_hash](const Id& id) -> std::uint64_t {
             return value_hash ? value_of(id) : fnv1a16(static_cast<std::uint16_t>(value_of(id)));
           })
      .def("__str__", [value_of, text](const Id& id) { return fmt::format(fmt::runtime(text), value_of(id)); })
      .def(nb::self == nb::self)
      .def(nb::self != nb::self)
      .def(nb::self < nb::self)
      .def(nb::self <= nb::self)
      .def(nb::self > nb::self)
      .def(nb::self >= nb::self);
  cls.attr("__cpp_name__") = cpp_name;
  return cls;
}

constexpr const char* reserve_doc = R"(
            Reserve a new globally unique id.

            This is only guaranteed to be unique for ids constructed this way.
          )";

}  // namespace

void bind_ids(nb::module_& module) {
  bind_id<DocumentID, std::uint32_t>(
      module, "DocumentID", "Strongly typed numerical document id", "vorlan::DocumentID", "Document#{}",
      [](const DocumentID& id) { return id.value; }, [](std::uint32_t v) { return DocumentID{v}; }, true)
      .def_static("reserve_new", [] { return DocumentID::next(); }, reserve_doc);
  bind_id<LibraryID, std::uint32_t>(
      module, "LibraryID", "Strongly typed numerical library id", "vorlan::LibraryID", "Library#{}",
      [](const LibraryID& id) { return id.value; }, [](std::uint32_t v) { return LibraryID{v}; }, true)
      .def_static("reserve_new", [] { return LibraryID::next(); }, reserve_doc);
  bind_id<tree_sitter::Symbol, std::uint16_t>(
      module, "Symbol", "Strongly typed CST symbol id", "tree_sitter::Symbol", "Symbol({})",
      [](const tree_sitter::Symbol& id) { return id.value(); },
      [](std::uint16_t v) { return tree_sitter::Symbol(v); }, false);
  bind_id<tree_sitter::FieldId, std::uint16_t>(
      module, "FieldId", "Strongly typed CST field id", "tree_sitter::FieldId", "Field({})",
      [](const tree_sitter::FieldId& id) { return id.value(); },
      [](std::uint16_t v) { return tree_sitter::FieldId(v); }, false);
  bind_id<tree_sitter::StateId, std::uint16_t>(
      module, "StateId", "Strongly typed CST state id", "tree_sitter::StateId", "State({})",
      [](const tree_sitter::StateId& id) { return id.value(); },
      [](std::uint16_t v) { return tree_sitter::StateId(v); }, false);
}

}  // namespace vorlan::py
