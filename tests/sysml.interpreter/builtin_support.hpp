#pragma once
// Results of built-in bodies as comparable texts, for table tests.

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "sysml.interpreter/builtin_bodies.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "tests/sysml.interpreter/value_support.hpp"

namespace vorlan::sysml::vm::testing {

/// "{kind} {text}" for a value ("real 2", "rational 3/2"), "{code}: {message}"
/// for an error.
inline std::string show(const std::expected<Value, Error>& result) {
  if (!result) return fmt::format("{}: {}", result.error().code, result.error().message);
  return fmt::format("{} {}", result->kind(), *result);
}
inline std::string show(const Value& value) { return fmt::format("{} {}", value.kind(), value); }

/// An array (or its normal form) of the items.
inline Value items(std::vector<Scalar> scalars) { return Value(std::move(scalars)); }

}  // namespace vorlan::sysml::vm::testing
