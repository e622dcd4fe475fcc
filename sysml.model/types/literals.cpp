#include "sysml.model/types/literals.hpp"

#include <cmath>
#include <limits>

#include "sysml.model/generated_document.hpp"
#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {

LiteralString::LiteralString(GeneratedDocument& document, Types kind) noexcept
    : LiteralExpression(document, kind), value_(document.memory_resource()) {}

void LiteralString::set_value(std::string_view value) {
  detail::check_writable(*this);
  value_.assign(value);
}
void LiteralRational::set_value(double value) noexcept {
  detail::check_writable(*this);
  value_ = value;
}
void LiteralInteger::set_value(std::uint64_t value) noexcept {
  detail::check_writable(*this);
  value_ = value;
}
void LiteralBoolean::set_value(bool value) noexcept {
  detail::check_writable(*this);
  value_ = value;
}

// A released literal holds the value of a fresh one: revival in place
// (GeneratedDocument::vreuse) keeps the object.
void LiteralString::do_reset() {
  value_.clear();
  LiteralExpression::do_reset();
}
void LiteralRational::do_reset() {
  value_ = 0.0;
  LiteralExpression::do_reset();
}
void LiteralInteger::do_reset() {
  value_ = 0;
  LiteralExpression::do_reset();
}
void LiteralBoolean::do_reset() {
  value_ = false;
  LiteralExpression::do_reset();
}

std::optional<std::uint64_t> literal_integer_from_text(std::string_view digits) noexcept {
  if (digits.empty()) return std::nullopt;
  constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<std::uint64_t> literal_integer_from_signed(std::int64_t value) noexcept {
  if (value < 0) return std::nullopt;
  return static_cast<std::uint64_t>(value);
}

std::optional<std::uint64_t> literal_integer_from_double(double value) noexcept {
  // 2^64 itself is the first double out of range; every double below it that
  // has no fraction converts exactly.
  constexpr double limit = 18446744073709551616.0;
  if (!(value >= 0.0) || !(value < limit) || std::trunc(value) != value) return std::nullopt;
  return static_cast<std::uint64_t>(value);
}

}  // namespace vorlan::sysml
