// Metamodel reflection: expressions read the properties that the library's
// metaclasses declare ("name" of `Element`, "ownedPart" of `Definition`) on
// metaobjects, through one accessor per property found by (declaring kind,
// property name).
//
// The tables are generated from the [[property]] rows of the metaclass table
// (sysml.interpreter/generated/, tools/metaclasses/writers/reflection.py):
// 175 tables indexed by kind, 139 of them with rows (428 rows in all), each
// holding exactly the properties its metaclass declares itself, in declared
// order. An accessor admits the kinds of the metamodel closure of its
// declaring class; any other kind is the "type-error" "Cannot use {}
// reflection on an incompatible {} type".
//
// Lifetime: the tables, their interned names and their memory are built once,
// on the first lookup, under one thread-safe initialisation, and are never
// destroyed (immortal, like the name pool): a worker still evaluating while
// the process exits, or a static destroyed after them, can always read them.
//
// Threads: lookups and accessors take no lock and write nothing shared; the
// model and the standard-library cache must not change during a call.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>

#include <boost/unordered/unordered_flat_map.hpp>

#include "core/string_id.hpp"
#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/value.hpp"
#include "sysml.model/generated/types.hpp"

namespace vorlan::sysml {
class Element;
class Feature;
namespace stdlib {
class Cached;
}
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm::detail {

/// What an accessor reads besides the element: the standard-library cache
/// (metaclass elements of kinds, enumeration literals).
struct Context {
  const stdlib::Cached& cache;
};

using Result = std::expected<Value, Error>;

/// The accessor of one metaclass property: a plain function without state.
using PropertyAccessor = Result (*)(const Element&, const Context&);

/// The rows of one kind: interned name to accessor. Names hash and compare by
/// their pool entry, so a lookup never reads a text.
using PropertyTable =
    boost::unordered_flat_map<StringID, PropertyAccessor, boost::hash<StringID>, std::equal_to<>,
                              std::pmr::polymorphic_allocator<std::pair<const StringID, PropertyAccessor>>>;

/// A property as an expression names it: its declaring metaclass's kind and
/// its name.
struct ReflectedProperty {
  Types kind;
  StringID name;
};

/// The memory all tables live in: one monotonic buffer (its first block
/// inside the object), used only while the tables are built, on one thread.
[[nodiscard]] std::pmr::memory_resource& unsafe_refl_resource();

/// The 175 tables by kind, none null (built on the first call).
[[nodiscard]] std::span<const PropertyTable* const, kind_count> property_tables() noexcept;
/// The table of a kind; a kind of 175 or more is a contract failure.
[[nodiscard]] const PropertyTable& kind_property_table(Types kind) noexcept;

/// The property a feature stands for: a feature of a standard-library
/// document whose owner's name is a kind name (exact, case-sensitive); the
/// kind and the feature's own name. None otherwise.
[[nodiscard]] std::optional<ReflectedProperty> reflected_property(const Feature& feature) noexcept;
/// The accessor of that name in the table of that kind, or none (no other
/// table is searched).
[[nodiscard]] PropertyAccessor find_property_accessor(const ReflectedProperty& property) noexcept;
/// Both steps.
[[nodiscard]] PropertyAccessor find_reflected_accessor(const Feature& feature) noexcept;

// The compiler's names for the same operations.
using ReflectionAccessor = PropertyAccessor;
using ReflectionTable = PropertyTable;
[[nodiscard]] inline std::optional<ReflectedProperty> metamodel_property(const Feature& feature) noexcept {
  return reflected_property(feature);
}
[[nodiscard]] inline PropertyAccessor find_reflection_accessor(const ReflectedProperty& property) noexcept {
  return find_property_accessor(property);
}

/// The kind-mismatch error of an accessor of `owner` applied to `element`.
[[nodiscard]] Error reflection_kind_error(Types owner, Types element);

/// One generated row, for tests and tools: declaring kind, name, accessor,
/// and the library's declared type, multiplicity (upper -1: unbounded) and
/// flags.
struct ReflectionRow {
  Types owner;
  std::string_view name;
  PropertyAccessor accessor;
  std::string_view type;
  int lower;
  int upper;
  bool ordered;
  bool derived;
  bool composite;
};
/// The 428 rows in building order.
[[nodiscard]] std::span<const ReflectionRow> reflection_rows() noexcept;

}  // namespace vorlan::sysml::vm::detail
