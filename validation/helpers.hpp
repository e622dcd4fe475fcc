// What many rules share when they report: the source every rule names,
// related-information entries, the segment of an element's declared name,
// and name lists in messages.
//
// - An entry points at an element of any document (a library file too)
//   with that document's URL; the diagnostic itself only ever points into
//   the validated document (`vreport` checks).
// - An entry never reads a syntax tree its document no longer holds: an
//   element whose document has no tree, or no syntax node up its owner
//   chain, gets the all-zero segment.
// - No entry is made for a placeholder element: it stands for a missing
//   reference and lies in no document the user has.
// - Messages are format strings of the rules; user text (names, paths)
//   only ever travels as an argument, so a name like "{}" prints verbatim.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "core/string_id.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {

/// "vorlan", the source of every rule's diagnostics.
[[nodiscard]] const StringID& rule_source();

/// Where an entry points inside its element.
struct EntryAt {
  /// A syntax field of the element's node; empty: the whole node.
  std::string_view field;
  std::uint32_t index = 0;
};

/// The segment of `element` (whole node, or a field of it) when its
/// document still holds its syntax tree; the all-zero segment otherwise.
[[nodiscard]] DocumentSegment related_segment(const Element& element, EntryAt at = {}) noexcept;

/// An entry at `element` with a finished message; none for a placeholder.
[[nodiscard]] std::optional<DiagnosticRelatedInformation> related_entry(const Element& element, std::string message,
                                                                        std::uint8_t depth = 0, EntryAt at = {});
/// Appends the entry unless `element` is a placeholder; answers whether.
bool add_related(std::vector<DiagnosticRelatedInformation>& list, const Element& element, std::string message,
                 std::uint8_t depth = 0, EntryAt at = {});
/// The same with a message formatted from the rule's format string.
template <typename... Args>
bool add_related_fmt(std::vector<DiagnosticRelatedInformation>& list, const Element& element, std::uint8_t depth,
                     fmt::format_string<Args...> format, Args&&... args) {
  return add_related(list, element, fmt::format(format, std::forward<Args>(args)...), depth);
}

/// Which name field of which node `declared_name_segment` points at: an
/// owning membership's owned member stands for the membership; the short
/// name when the element has no declared name, or when `wanted` is given
/// and is its short name rather than its name.
struct DeclaredNameField {
  const Element* element = nullptr;
  std::string_view field;
};
[[nodiscard]] DeclaredNameField declared_name_field(const Element& element,
                                                    const std::optional<StringID>& wanted = std::nullopt) noexcept;
/// The segment of that field (the nearest syntax node when the node has no
/// such field).
[[nodiscard]] DocumentSegment declared_name_segment(const Element& element,
                                                    const std::optional<StringID>& wanted = std::nullopt) noexcept;
/// The same as a diagnostic location.
[[nodiscard]] NodeFieldSegment declared_name_location(const Element& element,
                                                      const std::optional<StringID>& wanted = std::nullopt) noexcept;

// Checked reads of model data. Models read from other formats or made by
// programs may hold any element where the text's grammar allows only one
// class: a rule asks here and skips what does not fit, never casting blind.

/// The member of a feature membership when it is a feature; null for any
/// other element or member.
[[nodiscard]] const Feature* member_feature_of(const Element& membership) noexcept;
/// The two ends of a redefinition (or any specialization) when both are
/// features: {redefining, redefined}; null for an end that is missing or of
/// another class.
[[nodiscard]] std::pair<const Feature*, const Feature*> feature_ends_of(const Element& specialization) noexcept;
/// The relationship that owns an element, when its parent is one.
[[nodiscard]] const Relationship* owning_relationship_of(const Element& element) noexcept;

/// Names printed joined by a separator, each with the placeholder's format.
struct NameList {
  std::span<const std::string_view> names;
  std::string_view separator = ", ";
};

}  // namespace vorlan::sysml

template <>
struct fmt::formatter<vorlan::sysml::NameList> : fmt::formatter<fmt::string_view> {
  template <typename Context>
  auto format(const vorlan::sysml::NameList& list, Context& context) const {
    auto out = context.out();
    bool first = true;
    for (const std::string_view name : list.names) {
      if (!first) out = fmt::format_to(out, "{}", list.separator);
      first = false;
      context.advance_to(out);
      out = fmt::formatter<fmt::string_view>::format(name, context);
    }
    return out;
  }
};
