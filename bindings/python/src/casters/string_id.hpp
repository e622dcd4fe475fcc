// Interned names (`vorlan::StringID`) cross into Python as `str`; only a
// `str` loads (bytes do not), interned on the way in.
#pragma once

#include <nanobind/nanobind.h>

#include "core/string_id.hpp"
#include "shared/load_guard.hpp"

namespace nanobind::detail {

template <>
struct type_caster<vorlan::StringID> {
  NB_TYPE_CASTER(vorlan::StringID, const_name("str"))

  bool from_python(handle src, uint8_t, cleanup_list*) noexcept {
    if (!PyUnicode_Check(src.ptr())) return false;
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(src.ptr(), &size);
    if (data == nullptr) {
      PyErr_Clear();
      return false;
    }
    try {
      vorlan::StringID interned(std::string_view(data, static_cast<std::size_t>(size)));
      swap(value, interned);
    } catch (...) {
      return false;
    }
    return true;
  }

  static handle from_cpp(const vorlan::StringID& name, rv_policy, cleanup_list*) noexcept {
    return PyUnicode_FromStringAndSize(name.data(), static_cast<Py_ssize_t>(name.size()));
  }
};

}  // namespace nanobind::detail
