// Relationship ends that hold an element either as owned child or as a
// tracked reference, and the one door through which the relationship
// classes register, drop and update their references with the document
// layer's reference tracking (basic_parser/ast/document.hpp).
//
// Invariants:
// - An end with an element and the no-link value is owned: the element is a
//   child of the relationship. An end with an element and any other link
//   word is a reference. An end without element holds the no-link value.
// - A reference to a placeholder element (sysml.model/placeholders.hpp)
//   holds a link word of tag `released` carrying its metadata: nothing is
//   recorded in the placeholder document, no count is taken on it, and
//   dropping the word tells nobody. Placeholders are shared by every
//   document and thread and are never written after their creation.
// - The metadata of every reference made here is {value: the relationship
//   kind, index: 0, flags: bit 0 the end flag (target or supplier end), bit 1
//   the name the reference was written with (set: regular name)}.
//
// Threads: as the elements, under the referencing document's lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "basic_parser/ast/reference_link.hpp"
#include "core/debug_format.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {

class Element;

/// Which of its names a reference was written with, so that printers can
/// reproduce the identifier.
enum class NameID : std::uint8_t { Short = 0, Regular = 1 };

/// The two ends of a relationship.
enum class RelationshipEnd : std::uint8_t { Source = 0, Target = 1 };

/// Where a reference stands and how it was written: the end of its
/// relationship, the name it was written with, and whether it was global
/// ("$::A"). Three bytes.
struct ReferenceInfo {
  RelationshipEnd end = RelationshipEnd::Source;
  NameID name = NameID::Regular;
  bool is_global = false;

  friend constexpr bool operator==(const ReferenceInfo&, const ReferenceInfo&) noexcept = default;
};

/// "source", "target"; "unknown" for a value that is neither.
[[nodiscard]] constexpr std::string_view end_name(RelationshipEnd end) noexcept {
  switch (end) {
    case RelationshipEnd::Source:
      return "source";
    case RelationshipEnd::Target:
      return "target";
  }
  return "unknown";
}
/// "short", "regular"; "unknown" for a value that is neither.
[[nodiscard]] constexpr std::string_view name_id_name(NameID name) noexcept {
  switch (name) {
    case NameID::Short:
      return "short";
    case NameID::Regular:
      return "regular";
  }
  return "unknown";
}

namespace reference_flags {
inline constexpr std::uint8_t end = 0x01;           ///< the target (or supplier) end
inline constexpr std::uint8_t regular_name = 0x02;  ///< written with the regular name
/// A global reference ("$::A"): set by the model builder on its reference
/// records; the linker resolves it from the root namespaces.
inline constexpr std::uint8_t global = 0x04;
}  // namespace reference_flags

/// The metadata of a reference held by a relationship of kind `relationship`.
[[nodiscard]] constexpr ReferenceMetadata reference_metadata(Types relationship, bool end_flag,
                                                             NameID name) noexcept {
  return ReferenceMetadata{
      std::to_underlying(relationship), 0,
      static_cast<std::uint8_t>((end_flag ? reference_flags::end : 0) |
                                (name == NameID::Regular ? reference_flags::regular_name : 0))};
}
[[nodiscard]] constexpr bool metadata_end_flag(ReferenceMetadata metadata) noexcept {
  return (metadata.flags & reference_flags::end) != 0;
}
[[nodiscard]] constexpr NameID metadata_name(ReferenceMetadata metadata) noexcept {
  return (metadata.flags & reference_flags::regular_name) != 0 ? NameID::Regular : NameID::Short;
}

namespace detail {

/// Registers a reference of `referencing` (a relationship) to `target` and
/// returns the word to store beside it. A placeholder target is recorded
/// nowhere (see the invariants above).
[[nodiscard]] ReferenceLink register_reference(Element& referencing, Element& target, ReferenceMetadata metadata);
/// Drops a registered reference: tells the target's document, unless the
/// target is a placeholder; the word becomes the no-link value.
void unregister_reference(Element& referencing, Element& target, ReferenceLink& link);

/// Takes an owned element out of its owner (Element::detach) and, unless
/// `keep`, releases it with everything it owns.
void detach_owned(Element& child, bool keep);

}  // namespace detail

/// One relationship end: {element, link}. Stores the element as `Element*`;
/// the relationship classes check its class when they set it.
class OwnedNodeReference {
 public:
  OwnedNodeReference() noexcept = default;

  [[nodiscard]] Element* get() const noexcept { return node_; }
  [[nodiscard]] ReferenceLink link() const noexcept { return link_; }
  [[nodiscard]] bool has_value() const noexcept { return node_ != nullptr; }
  [[nodiscard]] bool is_owned() const noexcept { return node_ != nullptr && link_.is_none(); }
  [[nodiscard]] bool is_reference() const noexcept { return node_ != nullptr && !link_.is_none(); }
  /// The name the reference was written with; `Regular` for an owned or
  /// unset end.
  [[nodiscard]] NameID name() const noexcept;

  /// Stores an owned element; the caller made it a child.
  void set_owned(Element& element) noexcept {
    node_ = &element;
    link_ = ReferenceLink();
  }
  /// Stores a registered reference.
  void set_reference(Element& element, ReferenceLink link) noexcept {
    node_ = &element;
    link_ = link;
  }

  /// Unsets the end: an owned element is detached from `holder` and, unless
  /// `keep`, released; a reference is unregistered. Answers the element that
  /// stood there.
  Element* reset(Element& holder, bool keep);
  /// Applies a reply of the reference tracking. With a link: the end must
  /// hold an element ("Internal error: referenced node got out-of-sync with
  /// the reference link!") and the word is updated; false. Without: the
  /// target went away; a count held on its document is dropped, the end is
  /// unset; true.
  bool update(Element& holder, ReferenceMetadata metadata, std::optional<ReferenceLink> link);
  /// Unsets the end without any bookkeeping (the caller did it).
  void clear() noexcept {
    node_ = nullptr;
    link_ = ReferenceLink();
  }

 private:
  Element* node_ = nullptr;
  ReferenceLink link_{};
};

}  // namespace vorlan::sysml

/// "short", "regular", "unknown" for any other byte, written as a string
/// would be (fill, alignment, width, precision; dynamic ones too).
template <>
struct fmt::formatter<vorlan::sysml::NameID> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(vorlan::sysml::NameID name, FormatContext& ctx) const -> decltype(ctx.out()) {
    return fmt::formatter<fmt::string_view>::format(vorlan::sysml::name_id_name(name), ctx);
  }
};

/// { .end = target, .name = regular, .is_global = false, }
template <>
struct fmt::formatter<vorlan::sysml::ReferenceInfo> : vorlan::detail::DebugFormatter {
  auto format(const vorlan::sysml::ReferenceInfo& info, fmt::format_context& ctx) const {
    return begin_struct(ctx, "vorlan::sysml::ReferenceInfo")
        .field("end", "{}", vorlan::sysml::end_name(info.end))
        .field("name", "{}", vorlan::sysml::name_id_name(info.name))
        .field("is_global", "{}", info.is_global)
        .end();
  }
};
