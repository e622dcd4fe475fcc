// Text positions and ranges, tagged with the unit in which `character`
// counts. Values of different encodings are distinct types and never mix:
// only a text document converts between them.
#pragma once

#include <compare>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "core/debug_format.hpp"

namespace vorlan {

/// `character` counts bytes of the UTF-8 text.
struct Utf8Tag {};
/// `character` counts UTF-16 code units.
struct Utf16Tag {};
/// `character` counts code points.
struct Utf32Tag {};

/// A zero-based line and character. Ordered by line, then character.
template <typename Tag>
struct Position {
  std::uint64_t line = 0;
  std::uint64_t character = 0;

  friend bool operator==(const Position&, const Position&) = default;
  friend auto operator<=>(const Position&, const Position&) = default;
};

/// From `start` (included) to `end` (excluded).
template <typename Tag>
struct Range {
  Position<Tag> start{};
  Position<Tag> end{};

  friend bool operator==(const Range&, const Range&) = default;

  /// The same range with `start` not after `end` (ends swapped when `end`
  /// comes first; equal ends stay as they are).
  [[nodiscard]] constexpr Range ordered() const noexcept {
    return end < start ? Range{end, start} : *this;
  }
};

using PositionUtf8 = Position<Utf8Tag>;
using PositionUtf16 = Position<Utf16Tag>;
using PositionUtf32 = Position<Utf32Tag>;
using RangeUtf8 = Range<Utf8Tag>;
using RangeUtf16 = Range<Utf16Tag>;
using RangeUtf32 = Range<Utf32Tag>;

namespace detail {
template <typename Tag>
struct EncodingName;
template <>
struct EncodingName<Utf8Tag> {
  static constexpr const char* position = "vorlan::PositionUtf8";
  static constexpr const char* range = "vorlan::RangeUtf8";
};
template <>
struct EncodingName<Utf16Tag> {
  static constexpr const char* position = "vorlan::PositionUtf16";
  static constexpr const char* range = "vorlan::RangeUtf16";
};
template <>
struct EncodingName<Utf32Tag> {
  static constexpr const char* position = "vorlan::PositionUtf32";
  static constexpr const char* range = "vorlan::RangeUtf32";
};
}  // namespace detail

}  // namespace vorlan

/// "{ .line = 1, .character = 4, }"; "{:#}" adds "PositionUtf8", "{:##}" the
/// namespace too, "{:?}" writes one field per line.
template <typename Tag>
struct fmt::formatter<vorlan::Position<Tag>> : vorlan::detail::DebugFormatter {
  template <typename FormatContext>
  auto format(const vorlan::Position<Tag>& p, FormatContext& ctx) const {
    return begin_struct(ctx, vorlan::detail::EncodingName<Tag>::position)
        .field("line", "{}", p.line)
        .field("character", "{}", p.character)
        .end();
  }
};

/// A range writes `start` and `end` as nested positions one level deeper,
/// with the range's own format flags.
template <typename Tag>
struct fmt::formatter<vorlan::Range<Tag>> : vorlan::detail::DebugFormatter {
  template <typename FormatContext>
  auto format(const vorlan::Range<Tag>& r, FormatContext& ctx) const {
    const auto nested = fmt::runtime(nested_format());
    return begin_struct(ctx, vorlan::detail::EncodingName<Tag>::range)
        .field("start", nested, r.start)
        .field("end", nested, r.end)
        .end();
  }

 private:
  [[nodiscard]] constexpr std::string_view nested_format() const noexcept {
    if (spec.full_type_name) return spec.pretty ? "{:##?}" : "{:##}";
    if (spec.show_type_name) return spec.pretty ? "{:#?}" : "{:#}";
    return spec.pretty ? "{:?}" : "{}";
  }
};
