// A half-open run of 64-bit signed integers, [first, end), possibly
// unbounded above. Multiplicity checks and the interpreter's range values
// share it.
//
// Invariants: nothing here overflows. A bounded range whose stored end lies
// below `first` is empty and reads as ending at `first`; sizes are unsigned
// (a run from INT64_MIN to INT64_MAX holds more integers than a signed
// 64-bit count can say). No member allocates.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace vorlan::detail {

class IntegerRange {
 public:
  constexpr IntegerRange() noexcept = default;
  constexpr IntegerRange(std::int64_t first, std::optional<std::int64_t> end) noexcept : first_(first), end_(end) {}

  /// The first integer of the run (also of an empty one).
  [[nodiscard]] constexpr std::int64_t first() const noexcept { return first_; }
  /// One past the last integer; none when unbounded. An end stored below
  /// `first` reads as `first`.
  [[nodiscard]] constexpr std::optional<std::int64_t> end() const noexcept {
    if (end_ && *end_ < first_) return first_;
    return end_;
  }
  [[nodiscard]] constexpr bool is_bounded() const noexcept { return end_.has_value(); }
  /// The number of integers; none when unbounded.
  [[nodiscard]] constexpr std::optional<std::uint64_t> size() const noexcept {
    if (!end_) return std::nullopt;
    if (*end_ <= first_) return 0;
    // The difference can exceed INT64_MAX; unsigned subtraction is exact here.
    return static_cast<std::uint64_t>(*end_) - static_cast<std::uint64_t>(first_);
  }
  /// Bounded and holding no integer; an unbounded range is never empty.
  [[nodiscard]] constexpr bool empty() const noexcept { return end_ && *end_ <= first_; }
  [[nodiscard]] constexpr bool contains(std::int64_t n) const noexcept {
    return first_ <= n && (!end_ || n < *end_);
  }

  /// Same first and same (clamped) end, or both unbounded.
  friend constexpr bool operator==(const IntegerRange& a, const IntegerRange& b) noexcept {
    return a.first_ == b.first_ && a.end() == b.end();
  }

 private:
  std::int64_t first_ = 0;
  std::optional<std::int64_t> end_;
};

/// The range [first, end); no end means unbounded above.
[[nodiscard]] constexpr IntegerRange make_integer_range(std::int64_t first,
                                                        std::optional<std::int64_t> end) noexcept {
  return IntegerRange(first, end);
}
/// The range [0, end).
[[nodiscard]] constexpr IntegerRange make_integer_range(std::optional<std::int64_t> end) noexcept {
  return IntegerRange(0, end);
}

/// The exclusive end for an inclusive last value: last + 1, saturated at
/// INT64_MAX (so INT64_MAX itself is never inside a bounded range).
[[nodiscard]] constexpr std::int64_t end_after(std::int64_t last) noexcept {
  return last == std::numeric_limits<std::int64_t>::max() ? last : last + 1;
}

}  // namespace vorlan::detail

/// "[3]" for a run of one integer, "[0..4]" for a bounded run (the last
/// value is end - 1, saturated at INT64_MIN, so an empty range starting at 3
/// reads "[3..2]"), "[2..*]" for an unbounded one.
template <>
struct fmt::formatter<vorlan::detail::IntegerRange> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::detail::IntegerRange& range, FormatContext& ctx) const {
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    fmt::basic_memory_buffer<char, 48> text;
    const auto end = range.end();
    if (!end) {
      fmt::format_to(fmt::appender(text), "[{}..*]", range.first());
    } else if (*end == vorlan::detail::end_after(range.first())) {
      fmt::format_to(fmt::appender(text), "[{}]", range.first());
    } else {
      fmt::format_to(fmt::appender(text), "[{}..{}]", range.first(), *end == min ? min : *end - 1);
    }
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(text.data(), text.size()), ctx);
  }
};
