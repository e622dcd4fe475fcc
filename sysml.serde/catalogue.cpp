#include "sysml.serde/catalogue.hpp"

#include <algorithm>
#include <bit>
#include <utility>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "sysml.model/kinds.hpp"
#include "sysml.serde/attribute_map.hpp"
#include "sysml.serde/generated/catalogue_data.hpp"

namespace vorlan::sysml::serde {
namespace {

namespace g = generated;

static_assert(g::attribute_keys.size() == attribute_key_count);
static_assert(g::attribute_sources.size() == attribute_key_count);
static_assert(g::writer_layouts.size() == writer_count);
static_assert(g::writer_of_kind.size() == kind_count);
// Bucket counts are powers of two: a bucket is the low bits of the hash.
static_assert(std::has_single_bit(g::standard_displacements.size()));
static_assert(std::has_single_bit(g::internal_displacements.size()));
static_assert(std::has_single_bit(g::standard_slots.size()));
static_assert(std::has_single_bit(g::internal_slots.size()));

constexpr std::uint8_t no_writer = 255;

}  // namespace

std::span<const AttributeKey> attribute_keys() noexcept { return g::attribute_keys; }
std::span<const AttributeSource> attribute_sources() noexcept { return g::attribute_sources; }

std::span<const WriterLayout> writer_layouts() noexcept { return g::writer_layouts; }

const WriterLayout* writer_of(Types kind) noexcept {
  const auto i = static_cast<std::size_t>(std::to_underlying(kind));
  if (i >= g::writer_of_kind.size() || g::writer_of_kind[i] == no_writer) return nullptr;
  return &g::writer_layouts[g::writer_of_kind[i]];
}

std::span<const Types> writer_groups(const WriterLayout& writer) noexcept {
  return std::span(g::writer_groups).subspan(writer.groups_begin, writer.group_count);
}

std::span<const std::uint16_t> writer_scalars(const WriterLayout& writer) noexcept {
  return std::span(g::writer_sequence).subspan(writer.scalars_begin, writer.scalar_count);
}

std::span<const std::uint16_t> writer_lists(const WriterLayout& writer) noexcept {
  return std::span(g::writer_sequence).subspan(writer.lists_begin, writer.list_count);
}

std::span<const std::uint16_t> writer_redefined(const WriterLayout& writer) noexcept {
  return std::span(g::writer_redefined).subspan(writer.redefined_begin, writer.redefined_count);
}

bool is_redefined(const WriterLayout& writer, std::uint16_t key) noexcept {
  return std::ranges::find(writer_redefined(writer), key) != writer_redefined(writer).end();
}

AssemblyHandler assembly_handler(Types kind) noexcept {
  const auto i = static_cast<std::size_t>(std::to_underlying(kind));
  return i < g::assembly_of_kind.size() ? g::assembly_of_kind[i] : AssemblyHandler::None;
}

SlotHandlerKind slot_handler(Types kind) noexcept {
  const auto i = static_cast<std::size_t>(std::to_underlying(kind));
  return i < g::slot_handler_of_kind.size() ? g::slot_handler_of_kind[i] : SlotHandlerKind::Default;
}

const AttributeKey* find_writer_key(const WriterLayout& writer, std::string_view standard_name) noexcept {
  for (const auto half : {writer_scalars(writer), writer_lists(writer)}) {
    for (const std::uint16_t i : half) {
      if (g::attribute_keys[i].standard_name == standard_name) return &g::attribute_keys[i];
    }
  }
  return nullptr;
}

std::optional<InternalAttribute> AttributeMap::find(std::string_view key) const noexcept {
  // No key of the format is empty or longer than the longest known one; this
  // also keeps a huge key from being hashed at all.
  if (key.empty() || key.size() > g::longest_key) return std::nullopt;
  const std::uint64_t h = detail::key_hash(key);
  const std::uint16_t d = displacements_[h & (displacements_.size() - 1)];
  const KeySlot& slot = slots_[detail::mix_slot(h, d) & (slots_.size() - 1)];
  if (slot.key != key) return std::nullopt;
  return slot.value;
}

constinit const AttributeMap DESERIALIZE_STANDARD{g::standard_slots, g::standard_displacements,
                                                  g::standard_key_count, true};
constinit const AttributeMap DESERIALIZE_INTERNAL{g::internal_slots, g::internal_displacements,
                                                  g::internal_key_count, false};

const AttributeMap& attribute_map(bool use_standard_names) noexcept {
  return use_standard_names ? DESERIALIZE_STANDARD : DESERIALIZE_INTERNAL;
}

const AttributeMap* attribute_hint(const boost::json::array& items) noexcept {
  if (items.empty() || !items.front().is_object()) return nullptr;
  const boost::json::object& first = items.front().get_object();
  if (first.contains("ownedRelatedElement") || first.contains("ownedRelationship")) return &DESERIALIZE_STANDARD;
  for (const auto& member : first) {
    const std::string_view key = member.key();
    if (std::ranges::any_of(key, [](char c) { return c >= 'A' && c <= 'Z'; })) return &DESERIALIZE_STANDARD;
  }
  return &DESERIALIZE_INTERNAL;
}

}  // namespace vorlan::sysml::serde
