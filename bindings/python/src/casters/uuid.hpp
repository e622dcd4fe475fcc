// Identifiers (`vorlan::UUID`, 16 bytes, most significant first) cross into
// Python as `uuid.UUID`. Only instances of `uuid.UUID` (subclasses
// included) load; a text or bytes does not. A subclass whose `int` does not
// give exactly 16 bytes is refused (the call raises TypeError), never
// trusted.
#pragma once

#include <array>
#include <cstring>

#include <fmt/format.h>
#include <nanobind/nanobind.h>

#include "casters/python_classes.hpp"
#include "core/uuid.hpp"
#include "shared/load_guard.hpp"

namespace nanobind::detail {

template <>
struct type_caster<vorlan::UUID> {
  NB_TYPE_CASTER(vorlan::UUID, const_name("uuid.UUID"))

  bool from_python(handle src, uint8_t, cleanup_list*) noexcept {
    handle cls = vorlan::py::casters::uuid_class();
    if (!cls.is_valid()) {
      PyErr_Clear();
      return false;
    }
    const int is_uuid = PyObject_IsInstance(src.ptr(), cls.ptr());
    if (is_uuid != 1) {
      if (is_uuid < 0) PyErr_Clear();
      return false;
    }
    PyObject* number = PyObject_GetAttrString(src.ptr(), "int");
    PyObject* raw = number != nullptr ? PyObject_CallMethod(number, "to_bytes", "i", 16) : nullptr;
    PyObject* bytes = raw != nullptr ? PyBytes_FromObject(raw) : nullptr;
    bool loaded = false;
    if (bytes != nullptr && PyBytes_GET_SIZE(bytes) == static_cast<Py_ssize_t>(value.size())) {
      std::memcpy(value.begin(), PyBytes_AS_STRING(bytes), value.size());
      loaded = true;
    }
    Py_XDECREF(bytes);
    Py_XDECREF(raw);
    Py_XDECREF(number);
    if (!loaded) PyErr_Clear();
    return loaded;
  }

  static handle from_cpp(const vorlan::UUID& id, rv_policy, cleanup_list*) noexcept {
    handle cls = vorlan::py::casters::uuid_class();
    if (!cls.is_valid()) return handle();
    static constexpr char digits[] = "0123456789abcdef";
    std::array<char, 32> hex{};
    for (std::size_t i = 0; i < id.size(); ++i) {
      const auto byte = static_cast<unsigned char>(id.begin()[i]);
      hex[2 * i] = digits[byte >> 4];
      hex[2 * i + 1] = digits[byte & 0xF];
    }
    PyObject* text = PyUnicode_FromStringAndSize(hex.data(), static_cast<Py_ssize_t>(hex.size()));
    if (text == nullptr) return handle();
    PyObject* result = PyObject_CallOneArg(cls.ptr(), text);
    Py_DECREF(text);
    return result;
  }
};

}  // namespace nanobind::detail
