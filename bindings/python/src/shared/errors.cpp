#include "shared/errors.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace nb = nanobind;

namespace vorlan::py {

bool try_wrap_index(std::int64_t index, std::uint64_t size, std::uint64_t& out) noexcept {
  std::uint64_t value = 0;
  if (index < 0) {
    // -index as unsigned is exact for every int64, INT64_MIN included.
    const std::uint64_t back = 0 - static_cast<std::uint64_t>(index);
    if (back > size) return false;
    value = size - back;
  } else {
    value = static_cast<std::uint64_t>(index);
  }
  if (value >= size) return false;
  out = value;
  return true;
}

std::uint64_t wrap_index(std::int64_t index, std::uint64_t size) {
  std::uint64_t out = 0;
  if (try_wrap_index(index, size, out)) return out;
  const std::string message = fmt::format("Index {} is out-of-bounds for container with size {}", index, size);
  throw make_index_error(message.c_str());
}

std::uint64_t unsigned_index(nb::handle value, const char* what, std::uint64_t max) {
  PyObject* index = PyNumber_Index(value.ptr());
  if (index == nullptr) {
    PyErr_Clear();
    PyErr_Format(PyExc_TypeError, "%s must be an int, not %s", what, Py_TYPE(value.ptr())->tp_name);
    throw nb::python_error();
  }
  const unsigned long long number = PyLong_AsUnsignedLongLong(index);
  Py_DECREF(index);
  const bool failed = number == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr;
  if (failed) PyErr_Clear();
  if (failed || number > max) {
    PyErr_Format(PyExc_TypeError, "%s must be in [0, %llu]", what, static_cast<unsigned long long>(max));
    throw nb::python_error();
  }
  return number;
}

nb::builtin_exception make_value_error(const char* message) {
  return nb::builtin_exception(nb::exception_type::value_error, message);
}

nb::builtin_exception make_index_error(const char* message) {
  return nb::builtin_exception(nb::exception_type::index_error, message);
}

void throw_internal_cast_error(std::string_view type_name, nb::handle object) {
  fmt::basic_memory_buffer<char, 500> text;
  std::string_view shown = "<unrepresentable object>";
  nb::object repr;
  if (PyObject* r = PyObject_Repr(object.ptr())) {
    repr = nb::steal(r);
    Py_ssize_t size = 0;
    if (const char* data = PyUnicode_AsUTF8AndSize(r, &size)) {
      shown = std::string_view(data, static_cast<std::size_t>(size));
    } else {
      PyErr_Clear();
    }
  } else {
    PyErr_Clear();
  }
  fmt::format_to(std::back_inserter(text), "Internal error: could not cast {} to {}", shown, type_name);
  std::string message(text.data(), text.size());
  repr.reset();
  throw std::runtime_error(message);
}

namespace vtables {

void check_table_types(const TableHead& table, const StaticType& self, const StaticType& value,
                       std::source_location where) noexcept {
  try {
    const auto report = [&](const char* what, const std::type_info* runtime, const StaticType& expected) {
      if (runtime != nullptr && expected.info != nullptr && *runtime == *expected.info) return;
      fmt::print(stderr, "{}:{}: Miscompiled {} type: runtime != static with:\n    {} != {}\n", where.file_name(),
                 where.line(), what, runtime != nullptr ? runtime->name() : "(null)", expected.name);
    };
    report("self", table.self, self);
    report("value", table.value, value);
    std::fflush(stderr);
  } catch (...) {
    // A report that cannot be written is dropped: the check only informs.
  }
}

}  // namespace vtables

}  // namespace vorlan::py
