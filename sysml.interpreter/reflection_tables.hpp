// What the generated reflection tables (sysml.interpreter/generated/
// reflection_tables.cpp) build with: the table constructor and the shared
// empty table. Only the one-time fill calls these.
#pragma once

#include <array>
#include <initializer_list>

#include "sysml.interpreter/reflection.hpp"

namespace vorlan::sysml::vm::detail {

/// One (name, accessor) pair of a builder's list.
struct PropertyRow {
  const StringID& name;
  PropertyAccessor accessor;
};

/// A table over the reflection resource, built from the rows in order (a
/// repeated name keeps its first accessor). Never destroyed.
[[nodiscard]] const PropertyTable& make_property_table(std::initializer_list<PropertyRow> rows);
/// The table of the kinds whose metaclass declares no property.
[[nodiscard]] const PropertyTable& empty_property_table();

namespace generated {
/// Stores every kind's table at its kind (generated).
void fill_property_tables(std::array<const PropertyTable*, kind_count>& tables);
/// The rows in building order (generated).
[[nodiscard]] std::span<const ReflectionRow> reflection_rows() noexcept;
}  // namespace generated

}  // namespace vorlan::sysml::vm::detail
