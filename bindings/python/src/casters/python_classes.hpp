// Python classes the casters build values of, imported on first use and
// kept for the rest of the process (never released: they outlive every
// value, and dropping them at exit would race the interpreter's teardown).
#pragma once

#include <nanobind/nanobind.h>

namespace vorlan::py::casters {

/// `fractions.Fraction`; a borrowed handle, or null with a Python error set.
nanobind::handle fraction_class() noexcept;
/// `uuid.UUID`; a borrowed handle, or null with a Python error set.
nanobind::handle uuid_class() noexcept;

}  // namespace vorlan::py::casters
