// The text of every enumeration value the JSON format writes or names, and
// their formatters.
//
// One table per enumeration, indexed by value; a value at or beyond the end
// of its table (read as an unsigned byte) has the text "unknown", which the
// writer writes and never reports. The model's enumerations take their
// texts from sysml.model (enum_conversions.hpp, operators.hpp), so the
// printer, the reader and the writer spell a value alike; the reader's own
// enumerations (`DataAttribute`, `ChildSlot`) from the generated tables.
//
// Reading texts back (`decode<E>`) is exact: same length, same bytes, no
// case folding or trimming ("in " and "In" are not "in").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "sysml.model/enum_conversions.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.serde/generated/reader_enums.hpp"

namespace vorlan::sysml::serde {

inline constexpr std::string_view unknown_literal = "unknown";

/// The literal table of an enumeration.
template <typename E>
struct Literals {
  static constexpr std::span<const std::string_view> texts{EnumTexts<E>::names};
};
template <>
struct Literals<Operator> {
  static constexpr std::span<const std::string_view> texts{operator_texts};
};
template <>
struct Literals<ExplicitOperator> {
  // The explicit operators are the first entries of the operator table.
  static constexpr std::span<const std::string_view> texts{operator_texts.data(), explicit_operator_count};
};
template <>
struct Literals<DataAttribute> {
  static constexpr std::span<const std::string_view> texts{data_attribute_texts};
};
template <>
struct Literals<ChildSlot> {
  static constexpr std::span<const std::string_view> texts{child_slot_texts};
};

template <typename E>
concept HasLiterals = requires { Literals<E>::texts; };

/// The text of a value; "unknown" when it is beyond the table.
template <HasLiterals E>
[[nodiscard]] constexpr std::string_view literal_text(E value) noexcept {
  const auto i = static_cast<std::size_t>(static_cast<std::uint8_t>(value));
  const auto texts = Literals<E>::texts;
  return i < texts.size() ? texts[i] : unknown_literal;
}

/// The value whose text is exactly `text`; empty for any other text. The
/// first entry that matches wins (each text occurs once).
template <HasLiterals E>
[[nodiscard]] constexpr std::optional<E> decode(std::string_view text) noexcept {
  const auto texts = Literals<E>::texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].size() == text.size() && texts[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

namespace detail {

/// Formats an enumeration as its literal text under the string format
/// specification (fill, alignment, width, precision).
template <typename E>
struct LiteralFormatter : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(E value, Context& ctx) const {
    return fmt::formatter<std::string_view>::format(literal_text(value), ctx);
  }
};

}  // namespace detail

/// The enumerations that format as their literal text.
template <typename E>
inline constexpr bool formats_as_literal =
    (std::is_same_v<E, VisibilityKind> || std::is_same_v<E, FeatureDirectionKind> ||
     std::is_same_v<E, PortionKind> || std::is_same_v<E, TriggerKind> ||
     std::is_same_v<E, RequirementConstraintKind> || std::is_same_v<E, StateSubactionKind> ||
     std::is_same_v<E, TransitionFeatureKind> || std::is_same_v<E, Operator> ||
     std::is_same_v<E, ExplicitOperator> || std::is_same_v<E, DataAttribute> || std::is_same_v<E, ChildSlot>);

}  // namespace vorlan::sysml::serde

// The model's enumerations format as their literal texts too; the formatter
// lives here because the JSON format fixes the texts and the "unknown" rule,
// and no lower layer formats these values.
template <typename E>
  requires vorlan::sysml::serde::formats_as_literal<E>
struct fmt::formatter<E, char> : vorlan::sysml::serde::detail::LiteralFormatter<E> {};
