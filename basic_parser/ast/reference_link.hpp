// The words that record how a reference from one node to another is known to
// the target's document, and the back-link records a target node keeps of
// the references into it. The protocol that moves these words between
// documents is in basic_parser/ast/document.hpp (link_reference,
// unlink_reference, the message queue).
#pragma once

#include <cstdint>
#include <memory_resource>

#include <fmt/format.h>

#include "core/arena.hpp"
#include "core/contract.hpp"

namespace vorlan {

class BasicAstNode;

/// Which reference of the referencing node a link belongs to, 56 bits. The
/// meaning of the three parts is the referencing node's own (the model puts
/// the end or slot there); the document hands it back unchanged to
/// `BasicAstNode::do_update_reference_link`.
struct ReferenceMetadata {
  std::uint32_t value = 0;  ///< bits 0-31
  std::uint16_t index = 0;  ///< bits 32-47
  std::uint8_t flags = 0;   ///< bits 48-55

  [[nodiscard]] constexpr std::uint64_t packed() const noexcept {
    return std::uint64_t{value} | (std::uint64_t{index} << 32) | (std::uint64_t{flags} << 48);
  }
  [[nodiscard]] static constexpr ReferenceMetadata unpack(std::uint64_t bits) noexcept {
    return {static_cast<std::uint32_t>(bits), static_cast<std::uint16_t>(bits >> 32),
            static_cast<std::uint8_t>(bits >> 48)};
  }
  friend constexpr bool operator==(const ReferenceMetadata&, const ReferenceMetadata&) noexcept = default;
};

/// The low three bits of a link word.
enum class LinkTag : std::uint8_t {
  /// The word is a pointer to the reference's back-link entry on the target
  /// (full tracking, confirmed).
  entry = 0,
  /// Only in the value 1: no link. Any other word with tag 1 is invalid.
  none = 1,
  /// Full tracking across documents, back-link requested, not confirmed yet.
  pending = 2,
  /// The target document counts the reference; no back-link.
  counted = 3,
  /// The target document does not track references.
  untracked = 4,
  /// The link was dropped; the metadata remains.
  released = 5,
};

struct BackLinkEntry;

/// One 64-bit link word: metadata << 8 | tag, or an entry pointer (tag 0),
/// or the value 1 (no link). Bits 3-7 are zero.
class ReferenceLink {
 public:
  /// No link.
  constexpr ReferenceLink() noexcept = default;
  [[nodiscard]] static constexpr ReferenceLink from_raw(std::uint64_t raw) noexcept { return ReferenceLink(raw); }
  [[nodiscard]] static constexpr ReferenceLink none() noexcept { return ReferenceLink(1); }
  /// A word of tag 2 to 5 carrying the metadata.
  [[nodiscard]] static constexpr ReferenceLink make(ReferenceMetadata metadata, LinkTag tag) noexcept {
    return ReferenceLink(metadata.packed() << 8 | static_cast<std::uint64_t>(tag));
  }
  /// A confirmed back-link: the entry's address (8-aligned, so tag 0).
  [[nodiscard]] static ReferenceLink from_entry(const BackLinkEntry* entry) noexcept {
    const auto raw = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(entry));
    VORLAN_PRECONDITION_MSG((raw & 7) == 0 && raw != 0, "A back-link entry must be 8-aligned");
    return ReferenceLink(raw);
  }

  [[nodiscard]] constexpr std::uint64_t raw() const noexcept { return raw_; }
  [[nodiscard]] constexpr LinkTag tag() const noexcept { return static_cast<LinkTag>(raw_ & 7); }
  [[nodiscard]] constexpr bool is_none() const noexcept { return raw_ == 1; }
  [[nodiscard]] constexpr bool is_entry() const noexcept { return tag() == LinkTag::entry; }
  [[nodiscard]] constexpr bool is_pending() const noexcept { return tag() == LinkTag::pending; }
  [[nodiscard]] constexpr bool is_released() const noexcept { return tag() == LinkTag::released; }
  /// The target knows of the link or is being told (tags 0, 2 and 3).
  [[nodiscard]] constexpr bool is_announced() const noexcept {
    const LinkTag t = tag();
    return t == LinkTag::entry || t == LinkTag::pending || t == LinkTag::counted;
  }
  /// Tag 1 other than the value 1, or tags 6 and 7.
  [[nodiscard]] constexpr bool is_valid() const noexcept {
    const auto t = raw_ & 7;
    return t == 0 ? raw_ != 0 : (t == 1 ? raw_ == 1 : t <= 5);
  }
  /// The entry of a tag-0 word; null for any other word.
  [[nodiscard]] BackLinkEntry* entry() const noexcept {
    return is_entry() ? reinterpret_cast<BackLinkEntry*>(static_cast<std::uintptr_t>(raw_)) : nullptr;
  }
  /// The metadata carried in the word (tags 2 to 5). For a tag-0 word the
  /// metadata lives in the entry (`BackLinkEntry::metadata`).
  [[nodiscard]] constexpr ReferenceMetadata inline_metadata() const noexcept {
    return ReferenceMetadata::unpack(raw_ >> 8);
  }
  /// The metadata of any announced or released word: from the entry for tag
  /// 0, else from the word. The value 1 and invalid words are a contract
  /// failure.
  [[nodiscard]] ReferenceMetadata metadata() const noexcept;
  /// The released form of this word: metadata << 8 | 5 (unchanged when
  /// already released; the value 1 stays 1).
  [[nodiscard]] ReferenceLink released() const noexcept;

  /// Static form of `is_released`, for callers holding a word.
  [[nodiscard]] static constexpr bool is_released(ReferenceLink word) noexcept { return word.is_released(); }

  friend constexpr bool operator==(ReferenceLink, ReferenceLink) noexcept = default;

 private:
  constexpr explicit ReferenceLink(std::uint64_t raw) noexcept : raw_(raw) {}

  std::uint64_t raw_ = 1;
};

/// The kind byte of an entry made without a referencing node kind.
inline constexpr std::uint8_t no_node_kind = 255;

/// One reference into a node: who references it and which of its
/// references it is. 16 bytes, so that the slot index is the offset / 16.
struct BackLinkEntry {
  BasicAstNode* node = nullptr;  ///< the referencing node
  std::uint32_t metadata_value = 0;
  std::uint16_t metadata_index = 0;
  std::uint8_t metadata_flags = 0;
  std::uint8_t kind = no_node_kind;  ///< the referencing node's kind

  BackLinkEntry() noexcept = default;
  BackLinkEntry(BasicAstNode* referencing, ReferenceMetadata metadata, std::uint8_t node_kind) noexcept
      : node(referencing),
        metadata_value(metadata.value),
        metadata_index(metadata.index),
        metadata_flags(metadata.flags),
        kind(node_kind) {}

  [[nodiscard]] ReferenceMetadata metadata() const noexcept {
    return {metadata_value, metadata_index, metadata_flags};
  }
};
static_assert(sizeof(BackLinkEntry) == 16);
static_assert(alignof(BackLinkEntry) == 8);

/// The back-links of one target node: its entries, 16 per block, on the
/// document's memory resource. Lives in the document's record arena, 11 per
/// block; a node points to its record once it has one.
struct BackLinkRecord {
  static constexpr std::uint32_t entries_per_block = 16;
  using Entries = Arena<BackLinkEntry, entries_per_block>;

  BasicAstNode* target;
  Entries entries;

  BackLinkRecord(BasicAstNode* node, std::pmr::memory_resource* resource) : target(node), entries(resource) {}
};

}  // namespace vorlan

/// Debug text: "ReferenceLink(none)", "ReferenceLink(entry 0x...)" or
/// "ReferenceLink(tag 2, metadata 0x...)".
template <>
struct fmt::formatter<vorlan::ReferenceLink> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(vorlan::ReferenceLink link, FormatContext& ctx) const {
    if (link.is_none()) return fmt::format_to(ctx.out(), "ReferenceLink(none)");
    if (link.is_entry()) return fmt::format_to(ctx.out(), "ReferenceLink(entry {:#x})", link.raw());
    return fmt::format_to(ctx.out(), "ReferenceLink(tag {}, metadata {:#x})", link.raw() & 7, link.raw() >> 8);
  }
};
