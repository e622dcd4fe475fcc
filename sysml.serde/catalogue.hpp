// The JSON attribute catalogue: what the model format holds per kind, as data.
//
// Every property row of the metaclass table that the format writes has one
// `AttributeKey` (416 of them; a class that redefines an inherited property
// has a key of its own, so "owningType" of `Feature` and of
// `FeatureMembership` are two keys). Every concrete kind has one writer (165),
// described here by its class order and its attribute sequence: the scalar
// keys of its groups, most general class first and by standard name within a
// class, then the list keys in the same order. The writers of the format and
// the reader's key maps are generated from sysml.model/metaclasses.toml into
// sysml.serde/generated/; nothing here is built at run time.
//
// Threads: everything is immutable constant data; any thread may read it.
// Outside input: every lookup takes any bytes and answers "unknown" (an empty
// optional) for what it does not know; kinds that came from outside go
// through `checked_kind` first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "sysml.model/generated/types.hpp"
#include "sysml.serde/generated/reader_enums.hpp"

namespace vorlan::sysml::serde {

/// Where a key is written: by the element header, in the scalar half (queued
/// and flushed in one batch) or in the list half (written one by one).
enum class AttributeHalf : std::uint8_t { Header, Scalar, List };

/// What a written value is.
enum class AttributeValue : std::uint8_t {
  Boolean,
  String,
  Enumeration,  // written as the text of its literal ("unknown" out of range)
  Reference,
  Identifier,  // the 36-character id of a related element
  Integer,
  Real,
  References,  // a list of element references
  Strings,     // a list of texts
};

/// The value a boolean or enumeration leaves out unless `include_default`.
enum class AttributeDefault : std::uint8_t { None, False, True, Public, Private };

/// How an absent value is treated.
enum class AttributeGate : std::uint8_t {
  Always,       // the absent-value rule: an error when required, null with include_optional
  NeverAbsent,  // passed on without a presence test
  WhenPresent,  // identifiers: nothing at all when the related element is absent
};

/// The immutable key of one attribute of one declaring class. The first six
/// fields are what a writer reads; the rest say how it is written.
struct AttributeKey {
  std::string_view standard_name;  // the property name, camelCase ("ownedRelationship")
  std::string_view internal_name;  // snake_case, plural for most lists ("owned_relationships")
  bool derived;                    // written only with include_derived
  bool always_set;                 // true in every key: the generic inclusion test reads it
  bool optional;                   // an absent value or an empty list is no error
  bool owned;                      // written through the owned-reference operations
  Types owner;                     // the declaring class
  AttributeHalf half;
  AttributeValue value;
  AttributeDefault default_value;
  AttributeGate gate;

  /// The key text a run writes.
  [[nodiscard]] constexpr std::string_view key(bool use_standard_names) const noexcept {
    return use_standard_names ? standard_name : internal_name;
  }
};
using AttributeInfo = AttributeKey;
using AttributeDescriptor = AttributeKey;

/// How an attribute's value is gathered at write time. A scalar (and a
/// header key) is read through its accessor as it is; a list goes through
/// one of the collectors.
enum class Collector : std::uint8_t {
  Accessor,        // the model member function's value as it is
  Related,         // the related element of each kept relationship
  Relationships,   // the kept relationships themselves
  Types,           // every type of the element's type stream
  FeaturingTypes,  // every featuring type of the feature
  TypesOfKinds,    // the types of the stream whose kind is among `kinds`
  Span,            // the accessor's span, unfiltered
  Range,           // an element range (sources, targets, sources then targets)
  Text,            // the body texts of the owned documentation
  OwnedChildren,   // a relationship's owned related elements
};

/// Where the value of one attribute comes from; `attribute_sources()[i]`
/// belongs to `attribute_keys()[i]`. Names are the table's: the model member
/// function, the selector or types-view row whose walk is stepped through,
/// class names and kind-set names. An empty view means "none".
struct AttributeSource {
  std::string_view accessor;  // the member function; for a list with a selector, the selector's name
  std::string_view selector;  // a generated selector or types view
  Collector collector;
  std::string_view relation;                  // Related/Relationships: the relationship class kept
  std::array<std::string_view, 3> related;    // Related/Relationships: related classes kept (any of them)
  std::string_view kinds;                     // TypesOfKinds: the class or kind set whose kinds are kept
  std::string_view filter;                    // a predicate on each kept pair
  std::string_view projection;                // what is pushed instead of the related element
};

/// Where one writer's data lies in the generated arrays.
struct WriterLayout {
  Types kind;
  std::uint16_t groups_begin;
  std::uint16_t group_count;
  std::uint16_t scalars_begin;
  std::uint16_t scalar_count;
  std::uint16_t lists_begin;
  std::uint16_t list_count;
  std::uint16_t redefined_begin;
  std::uint16_t redefined_count;
  RelationshipForm relationship_form;
};

inline constexpr std::size_t attribute_key_count = 416;
inline constexpr std::size_t writer_count = 165;

/// Every attribute key, in table order (the order the library declares the
/// properties in, then the keys only the format has).
[[nodiscard]] std::span<const AttributeKey> attribute_keys() noexcept;

/// Where each key's value comes from, parallel to `attribute_keys()`.
[[nodiscard]] std::span<const AttributeSource> attribute_sources() noexcept;

/// The layout of every writer, in kind order.
[[nodiscard]] std::span<const WriterLayout> writer_layouts() noexcept;

/// The writer of a kind; empty for the ten abstract kinds and for a value
/// that is no kind. The dispatch over kinds 2..174 goes through this.
[[nodiscard]] const WriterLayout* writer_of(Types kind) noexcept;

/// The class order of a writer: every class whose group it writes, `Element`
/// first and the metaclass last (classes that declare nothing included).
[[nodiscard]] std::span<const Types> writer_groups(const WriterLayout& writer) noexcept;

/// The keys a writer writes in its scalar half and in its list half, in
/// writing order (Element's included, the header's not).
[[nodiscard]] std::span<const std::uint16_t> writer_scalars(const WriterLayout& writer) noexcept;
[[nodiscard]] std::span<const std::uint16_t> writer_lists(const WriterLayout& writer) noexcept;

/// The keys among a writer's that it writes only with include_redefined
/// (a property of its metaclass or of a class between redefines them).
[[nodiscard]] std::span<const std::uint16_t> writer_redefined(const WriterLayout& writer) noexcept;
[[nodiscard]] bool is_redefined(const WriterLayout& writer, std::uint16_t key) noexcept;

/// The key of a writer's attribute named `standard_name` (a standard key),
/// or empty when the writer writes no such attribute.
[[nodiscard]] const AttributeKey* find_writer_key(const WriterLayout& writer, std::string_view standard_name) noexcept;

/// How the reader assembles an element of `kind` (`None` for a value that is
/// no kind), and, for `AssemblyHandler::Type`, its slot handler.
[[nodiscard]] AssemblyHandler assembly_handler(Types kind) noexcept;
[[nodiscard]] SlotHandlerKind slot_handler(Types kind) noexcept;

}  // namespace vorlan::sysml::serde
