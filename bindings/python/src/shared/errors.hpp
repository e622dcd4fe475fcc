// The index rule, exception kinds and failure texts that every binding
// shares, and the start-up check of the generated operations tables.
//
// The helpers throw nanobind's exception types, which nanobind turns into
// Python exceptions when they leave a bound function: `builtin_exception`
// of kind index error is `IndexError`, of kind value error `ValueError`,
// and `std::runtime_error` is `RuntimeError`.
#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>
#include <typeinfo>

#include <nanobind/nanobind.h>

#include "shared/load_guard.hpp"

namespace vorlan::py {

/// Python's index rule: a negative index counts from the end. Returns the
/// index in [0, size); otherwise throws an index error "Index {} is
/// out-of-bounds for container with size {}" naming the index as passed.
std::uint64_t wrap_index(std::int64_t index, std::uint64_t size);

/// The same rule without throwing: no value for an index out of range.
[[nodiscard]] bool try_wrap_index(std::int64_t index, std::uint64_t size, std::uint64_t& out) noexcept;

/// An unsigned number from an integer as the bindings take integers:
/// `int`, `bool` or an object with `__index__`; texts and floats are
/// refused, as is a value above `max` or below 0 (`TypeError`, naming
/// `what`).
std::uint64_t unsigned_index(nanobind::handle value, const char* what, std::uint64_t max = ~std::uint64_t{0});

/// A value error (`ValueError`) with `message`, for the caller to throw.
[[nodiscard]] nanobind::builtin_exception make_value_error(const char* message);
/// An index error (`IndexError`) with `message`, for the caller to throw.
[[nodiscard]] nanobind::builtin_exception make_index_error(const char* message);

/// A native result could not become the Python type a binding promised: a
/// fault of the bindings, not of the caller. Throws `std::runtime_error`
/// "Internal error: could not cast {repr(object)} to {type_name}".
[[noreturn]] void throw_internal_cast_error(std::string_view type_name, nanobind::handle object);

namespace vtables {

/// A type as the code names it, with its run-time identity.
struct StaticType {
  std::string_view name;
  const std::type_info* info;
};

/// `VORLAN_PY_STATIC_TYPE(vorlan::sysml::Element)`: the name as written.
#define VORLAN_PY_STATIC_TYPE(...) ::vorlan::py::vtables::StaticType{#__VA_ARGS__, &typeid(__VA_ARGS__)}

/// The head every operations table begins with: the owner's type and the
/// element type, then the table's own operations.
struct TableHead {
  const std::type_info* self;
  const std::type_info* value;
};

/// Compares the table's recorded types with the static ones and reports each
/// mismatch on standard error ("{file}:{line}: Miscompiled self type: runtime
/// != static with:\n    {runtime} != {static}", the same for the value
/// type). Reports only: the registration goes on. Never throws.
void check_table_types(const TableHead& table, const StaticType& self, const StaticType& value,
                       std::source_location where = std::source_location::current()) noexcept;

}  // namespace vtables

}  // namespace vorlan::py
