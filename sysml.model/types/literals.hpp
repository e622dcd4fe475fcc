// The literal expressions with a value of their own. Their evaluability
// (always model-level evaluable, fixed) comes with their kind's default
// attributes (sysml.model/metaclasses.toml). Values are kept exactly as
// given: an integer literal is unsigned 64-bit (a minus sign is an operator
// expression), a rational any double, a string any bytes (NUL and invalid
// UTF-8 included; escaping is the printer's and the JSON writer's job).
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "sysml.model/generated/types/literal_expression.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::LiteralString`.
class LiteralString final : public LiteralExpression {
 public:
  using LiteralExpression::LiteralExpression;
  /// An empty value on the document's memory resource.
  LiteralString(GeneratedDocument& document, Types kind) noexcept;

  [[nodiscard]] std::string_view value() const noexcept { return value_; }
  /// Stores a copy of the bytes.
  void set_value(std::string_view value);
  /// Forgets the value, then Expression's reset.
  void do_reset() override;

 private:
  std::pmr::string value_;
};

/// The metaclass `KerML::Kernel::LiteralRational`.
class LiteralRational final : public LiteralExpression {
 public:
  using LiteralExpression::LiteralExpression;

  [[nodiscard]] double value() const noexcept { return value_; }
  void set_value(double value) noexcept;
  /// Forgets the value, then Expression's reset.
  void do_reset() override;

 private:
  double value_ = 0.0;
};

/// The metaclass `KerML::Kernel::LiteralInteger`.
class LiteralInteger final : public LiteralExpression {
 public:
  using LiteralExpression::LiteralExpression;

  [[nodiscard]] std::uint64_t value() const noexcept { return value_; }
  void set_value(std::uint64_t value) noexcept;
  /// Forgets the value, then Expression's reset.
  void do_reset() override;

 private:
  std::uint64_t value_ = 0;
};

/// The metaclass `KerML::Kernel::LiteralBoolean`.
class LiteralBoolean final : public LiteralExpression {
 public:
  using LiteralExpression::LiteralExpression;

  [[nodiscard]] bool value() const noexcept { return value_; }
  void set_value(bool value) noexcept;
  /// Forgets the value, then Expression's reset.
  void do_reset() override;

 private:
  bool value_ = false;
};

/// Checking twins for the boundaries that read integer literals (the
/// parser, the JSON reader, Python): the value when it is a whole number from
/// 0 to 2^64-1, else empty, which the boundary reports as a read error. A
/// minus sign belongs to an operator expression, never to the literal.
/// Decimal digits only, at least one.
[[nodiscard]] std::optional<std::uint64_t> literal_integer_from_text(std::string_view digits) noexcept;
/// Negative values are refused.
[[nodiscard]] std::optional<std::uint64_t> literal_integer_from_signed(std::int64_t value) noexcept;
/// Fractions, negative values, values of 2^64 and above, infinities and NaN
/// are refused.
[[nodiscard]] std::optional<std::uint64_t> literal_integer_from_double(double value) noexcept;

}  // namespace vorlan::sysml
