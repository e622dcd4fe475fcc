// The literal expressions with a value of their own. Their evaluability
// (always model-level evaluable, fixed) comes with their kind's default
// attributes (sysml.model/metaclasses.toml). Values are kept exactly as
// given: an integer literal is unsigned 64-bit (a minus sign is an operator
// expression), a rational any double, a string any bytes (NUL and invalid
// UTF-8 included; escaping is the printer's and the JSON writer's job).
#pragma once

#include <cstdint>
#include <memory_resource>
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

}  // namespace vorlan::sysml
