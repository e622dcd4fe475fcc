// Exact rational numbers (`vorlan::Rational`, boost::rational<long long>)
// cross into Python as `fractions.Fraction`. Loading also takes an integer
// (n becomes n/1); floats never load, so no inexact value slips in.
#pragma once

#include <cstdint>

#include <nanobind/nanobind.h>

#include "casters/python_classes.hpp"
#include "core/rational.hpp"
#include "shared/load_guard.hpp"

namespace nanobind::detail {

template <>
struct type_caster<vorlan::Rational> {
  NB_TYPE_CASTER(vorlan::Rational, const_name("fractions.Fraction"))

  bool from_python(handle src, uint8_t flags, cleanup_list*) noexcept {
    handle cls = vorlan::py::casters::fraction_class();
    if (!cls.is_valid()) {
      PyErr_Clear();
      return false;
    }
    const int is_fraction = PyObject_IsInstance(src.ptr(), cls.ptr());
    if (is_fraction < 0) {
      PyErr_Clear();
      return false;
    }
    long long numerator = 0;
    long long denominator = 1;
    if (is_fraction == 1) {
      if (!load_part(src, "numerator", flags, numerator) || !load_part(src, "denominator", flags, denominator)) {
        return false;
      }
      if (denominator == 0) return false;
    } else if (!load_integer(src.ptr(), flags, numerator)) {
      return false;
    }
    try {
      value = vorlan::Rational(numerator, denominator);
    } catch (...) {
      // Normalising can overflow (the minimum numerator over -1).
      return false;
    }
    return true;
  }

  static handle from_cpp(const vorlan::Rational& rational, rv_policy, cleanup_list*) noexcept {
    handle cls = vorlan::py::casters::fraction_class();
    if (!cls.is_valid()) return handle();
    PyObject* numerator = PyLong_FromLongLong(rational.numerator());
    PyObject* denominator = numerator != nullptr ? PyLong_FromLongLong(rational.denominator()) : nullptr;
    PyObject* result = nullptr;
    if (denominator != nullptr) result = PyObject_CallFunctionObjArgs(cls.ptr(), numerator, denominator, nullptr);
    Py_XDECREF(numerator);
    Py_XDECREF(denominator);
    return result;
  }

 private:
  static bool load_integer(PyObject* object, uint8_t flags, long long& out) noexcept {
    int64_t number = 0;
    if (!load_i64(object, flags, &number)) {
      PyErr_Clear();
      return false;
    }
    out = number;
    return true;
  }

  static bool load_part(handle fraction, const char* name, uint8_t flags, long long& out) noexcept {
    PyObject* part = PyObject_GetAttrString(fraction.ptr(), name);
    if (part == nullptr) {
      PyErr_Clear();
      return false;
    }
    const bool loaded = load_integer(part, flags, out);
    Py_DECREF(part);
    return loaded;
  }
};

}  // namespace nanobind::detail
