// The reader's attribute maps: what a member key of an element object means.
//
// Two maps exist with the same effects under two spellings: `DESERIALIZE_STANDARD`
// is keyed by the standard (camelCase) names, `DESERIALIZE_INTERNAL` by the
// internal (snake_case) names the writer uses without standard names. Each
// knows 70 keys with an effect (data attributes, the literal value, the
// references of relationship ends, the owned lists) and ignores the rest of
// the format's keys (275 standard, 293 internal: derived and read-only
// properties, "@id", "@type"); any other key is unknown to it.
//
// The maps are generated perfect-hash tables (sysml.serde/generated/): a
// lookup is one hash of the key, one displacement and one probe, with no
// construction on first use. Keys compare exactly, byte for byte.
//
// Threads: the maps are constants; any thread may look up at any time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include <boost/json/fwd.hpp>

#include "sysml.model/generated/types.hpp"
#include "sysml.serde/generated/reader_enums.hpp"

namespace vorlan::sysml::serde {

/// What a key with an effect does; the value of a map entry.
enum class AttributeCategory : std::uint8_t {
  Data = 0,              // payload: the `DataAttribute`
  Node = 1,              // payload: a `NodeAttribute` (slot, slot-given bit 8, owned bits 16..23)
  Ignored = 2,           // payload 0: accepted and skipped whatever the value
  OwnedList = 3,         // payload: 0, or bit 8 and a kind the element must be or derive from
  Literal = 4,           // payload 0: the literal's value (`DataAttribute::Literal`)
  NodeOfKind = 5,        // as Node, bits 24..31 the kind the element must have exactly
  NodeOfKindOrBelow = 6, // as NodeOfKind, or a kind derived from it
};

/// The 3-byte reference descriptor of a node attribute.
struct NodeAttribute {
  ChildSlot slot;
  bool slot_given;
  bool owned;
  friend constexpr bool operator==(const NodeAttribute&, const NodeAttribute&) = default;
};

/// One map value: a signed 32-bit payload and its category.
struct InternalAttribute {
  std::int32_t payload;
  AttributeCategory category;

  /// Category Data: the attribute set; Literal: `DataAttribute::Literal`.
  [[nodiscard]] constexpr DataAttribute data() const noexcept {
    return category == AttributeCategory::Literal ? DataAttribute::Literal
                                                  : static_cast<DataAttribute>(payload & 0xff);
  }
  /// Categories Node, NodeOfKind, NodeOfKindOrBelow and OwnedList.
  [[nodiscard]] constexpr NodeAttribute node() const noexcept {
    if (category == AttributeCategory::OwnedList) return {ChildSlot{}, false, true};
    const auto bits = static_cast<std::uint32_t>(payload);
    return {static_cast<ChildSlot>(bits & 0xff), (bits & 0x100) != 0, ((bits >> 16) & 0xff) != 0};
  }
  /// The kind a NodeOfKind, NodeOfKindOrBelow or restricted OwnedList entry
  /// is bound to; empty when the entry applies to every kind.
  [[nodiscard]] constexpr std::optional<Types> bound_kind() const noexcept {
    const auto bits = static_cast<std::uint32_t>(payload);
    switch (category) {
      case AttributeCategory::NodeOfKind:
      case AttributeCategory::NodeOfKindOrBelow:
        return static_cast<Types>(bits >> 24);
      case AttributeCategory::OwnedList:
        if (bits & 0x100) return static_cast<Types>(bits & 0xff);
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }
  friend constexpr bool operator==(const InternalAttribute&, const InternalAttribute&) = default;
};

/// One slot of a generated table; an empty key marks a free slot.
struct KeySlot {
  std::string_view key;
  InternalAttribute value;
};

/// A reader attribute map. Two exist, `DESERIALIZE_STANDARD` and
/// `DESERIALIZE_INTERNAL`; they compare equal only to themselves.
class AttributeMap {
 public:
  constexpr AttributeMap(std::span<const KeySlot> slots, std::span<const std::uint16_t> displacements,
                         std::size_t size, bool standard) noexcept
      : slots_(slots), displacements_(displacements), size_(size), standard_(standard) {}
  AttributeMap(const AttributeMap&) = delete;
  AttributeMap& operator=(const AttributeMap&) = delete;

  /// What `key` means; empty when the map does not know it.
  [[nodiscard]] std::optional<InternalAttribute> find(std::string_view key) const noexcept;

  /// The number of keys the map knows (with an effect or ignored).
  [[nodiscard]] constexpr std::size_t size() const noexcept { return size_; }
  /// The generated table, free slots included (their key is empty).
  [[nodiscard]] constexpr std::span<const KeySlot> slots() const noexcept { return slots_; }
  /// True for the map of standard names.
  [[nodiscard]] constexpr bool standard() const noexcept { return standard_; }

  friend bool operator==(const AttributeMap& a, const AttributeMap& b) noexcept { return &a == &b; }

 private:
  std::span<const KeySlot> slots_;
  std::span<const std::uint16_t> displacements_;
  std::size_t size_;
  bool standard_;
};

extern const AttributeMap DESERIALIZE_STANDARD;
extern const AttributeMap DESERIALIZE_INTERNAL;

/// The map of one vocabulary.
[[nodiscard]] const AttributeMap& attribute_map(bool use_standard_names) noexcept;

/// The map that fits a parsed JSON array of element objects, judged by its
/// first item: none for an empty array or one whose first item is no
/// object; the standard map when that object has "ownedRelatedElement" or
/// "ownedRelationship" or any key with a capital letter A-Z; else the
/// internal map.
[[nodiscard]] const AttributeMap* attribute_hint(const boost::json::array& items) noexcept;

namespace detail {

/// The hash of a key: eight bytes at a time (little-endian, the last word
/// padded with zeros), each word folded in with one multiply, seeded with the
/// length. A byte-wise hash costs a multiply per byte, about three times as
/// long on the 10 to 30 byte keys of the format. The generator
/// (tools/metaclasses/writers/serde_catalogue.py) computes the same.
[[nodiscard]] inline std::uint64_t key_hash(std::string_view key) noexcept {
  static_assert(std::endian::native == std::endian::little, "the generated tables hash little-endian words");
  std::uint64_t h = 0x9e3779b97f4a7c15u ^ (std::uint64_t{key.size()} * 0xff51afd7ed558ccdu);
  std::size_t i = 0;
  for (; i + 8 <= key.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, key.data() + i, 8);
    h = (h ^ w) * 0xbf58476d1ce4e5b9u;
    h ^= h >> 29;
  }
  if (i < key.size()) {
    // Byte by byte: a memcpy of a variable length is a library call.
    std::uint64_t w = 0;
    for (std::size_t j = 0; i + j < key.size(); ++j)
      w |= std::uint64_t{static_cast<unsigned char>(key[i + j])} << (8 * j);
    h = (h ^ w) * 0xbf58476d1ce4e5b9u;
    h ^= h >> 29;
  }
  return h;
}

/// The slot hash of a key hash under its bucket's displacement; the
/// generator (tools/metaclasses/writers/serde_catalogue.py) computes the same.
[[nodiscard]] constexpr std::uint64_t mix_slot(std::uint64_t h, std::uint16_t displacement) noexcept {
  std::uint64_t x = h ^ (std::uint64_t{displacement} * 0x9e3779b97f4a7c15u);
  x ^= x >> 31;
  x *= 0xbf58476d1ce4e5b9u;
  x ^= x >> 29;
  return x;
}

}  // namespace detail
}  // namespace vorlan::sysml::serde
