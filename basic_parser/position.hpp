// Text positions and ranges, tagged with the unit in which `character`
// counts. Values of different encodings are distinct types and never mix:
// only a text document converts between them.
#pragma once

#include <compare>
#include <cstdint>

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
};

}  // namespace vorlan
