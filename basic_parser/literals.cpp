#include "basic_parser/literals.hpp"

#include <limits>
#include <system_error>

namespace vorlan {

namespace {

constexpr std::string_view empty_string = "empty string";
constexpr std::string_view invalid_argument = "invalid argument";
constexpr std::string_view not_consumed = "did not consume full string";

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// Whether an out-of-range decimal text is huge (true) or tiny (false): the
// position of its first non-zero digit relative to the decimal point, plus
// its exponent, is positive for huge values. Only called for texts the
// converter accepted, so the shape is [-]digits[.digits][(e|E)[+-]digits].
bool is_huge(std::string_view text) noexcept {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::int64_t integer_digits = 0;
  std::int64_t first_nonzero = -1;  // index among all mantissa digits
  std::int64_t digits = 0;
  bool after_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      after_point = true;
      continue;
    }
    if (!is_digit(c)) break;
    if (first_nonzero < 0 && c != '0') first_nonzero = digits;
    ++digits;
    if (!after_point) ++integer_digits;
  }
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    for (; i < text.size() && is_digit(text[i]); ++i) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');  // far beyond any double
    }
    if (negative) exponent = -exponent;
  }
  if (first_nonzero < 0) return false;  // all zeros: never out of range, but tiny if asked
  return integer_digits - first_nonzero + exponent > 0;
}

}  // namespace

LiteralResult<std::uint64_t> to_unsigned(std::string_view text) noexcept {
  using Result = LiteralResult<std::uint64_t>;
  if (text.empty()) return Result::failure(empty_string);
  if (!is_digit(text.front())) return Result::failure(invalid_argument);
  constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / 10;  // 1844674407370955161
  std::uint64_t value = 0;
  std::size_t i = 0;
  bool overflow = false;
  for (; i < text.size() && is_digit(text[i]); ++i) {
    const auto digit = static_cast<std::uint64_t>(text[i] - '0');
    if (overflow) continue;
    if (i < 19 || value < limit || (value == limit && digit <= 5)) {
      value = value * 10 + digit;
    } else {
      overflow = true;
    }
  }
  if (overflow) return Result::success(std::numeric_limits<std::uint64_t>::max(), true);
  if (i != text.size()) return Result::failure(not_consumed);
  return Result::success(value);
}

LiteralResult<std::int64_t> to_integer(std::string_view text) noexcept {
  using Result = LiteralResult<std::int64_t>;
  if (text.empty()) return Result::failure(empty_string);
  std::size_t i = 0;
  const bool negative = text.front() == '-';
  if (negative) ++i;
  if (i == text.size() || !is_digit(text[i])) return Result::failure(invalid_argument);
  constexpr std::uint64_t limit = 922337203685477580ULL;  // the largest magnitude / 10
  const std::uint64_t last_digit = negative ? 8 : 7;
  std::uint64_t magnitude = 0;
  std::size_t count = 0;
  bool overflow = false;
  for (; i < text.size() && is_digit(text[i]); ++i, ++count) {
    const auto digit = static_cast<std::uint64_t>(text[i] - '0');
    if (overflow) continue;
    if (count < 18 || magnitude < limit || (magnitude == limit && digit <= last_digit)) {
      magnitude = magnitude * 10 + digit;
    } else {
      overflow = true;
    }
  }
  if (overflow) {
    return Result::success(negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max(),
                           true);
  }
  if (i != text.size()) return Result::failure(not_consumed);
  // Two's complement: the negated magnitude 2^63 is the minimum itself.
  return Result::success(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

LiteralResult<double> to_real(std::string_view text, std::chars_format format) noexcept {
  using Result = LiteralResult<double>;
  if (text.empty()) return Result::failure(empty_string);
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, format);
  if (ec == std::errc::invalid_argument) return Result::failure(invalid_argument);
  if (ec == std::errc::result_out_of_range) {
    // The converter leaves the value untouched here; saturate as strtod does.
    const bool negative = text.front() == '-';
    const double magnitude = is_huge(text.substr(0, static_cast<std::size_t>(ptr - text.data())))
                                 ? std::numeric_limits<double>::infinity()
                                 : 0.0;
    return Result::success(negative ? -magnitude : magnitude, true);
  }
  if (ec != std::errc()) return Result::failure("failed to parse string as double");
  if (ptr != end) return Result::failure(not_consumed);
  return Result::success(value);
}

LiteralResult<bool> to_boolean(std::string_view text, BooleanCase letter_case) noexcept {
  using Result = LiteralResult<bool>;
  struct Spelling {
    std::string_view yes;
    std::string_view no;
    std::string_view reason;
  };
  static constexpr Spelling spellings[] = {
      {"true", "false", "failed to parse string as lower case boolean"},
      {"TRUE", "FALSE", "failed to parse string as upper case boolean"},
      {"True", "False", "failed to parse string as title case boolean"},
      {"true", "false", "failed to parse string as any case boolean"},
  };
  const auto index = static_cast<std::size_t>(letter_case);
  if (index >= std::size(spellings)) return Result::failure(spellings[3].reason);
  const Spelling& spelling = spellings[index];
  const auto equals = [&](std::string_view word) {
    if (letter_case != BooleanCase::Any) return text == word;
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + ('a' - 'A')) : text[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equals(spelling.yes)) return Result::success(true);
  if (equals(spelling.no)) return Result::success(false);
  return Result::failure(spelling.reason);
}

}  // namespace vorlan
