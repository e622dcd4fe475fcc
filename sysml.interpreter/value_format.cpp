#include "sysml.interpreter/value_format.hpp"

#include <cmath>
#include <string>
#include <variant>

#include "sysml.interpreter/element_text.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml::vm {

namespace {

// A space before the "i" keeps "inf i" and "nan i" readable.
[[nodiscard]] std::string_view imaginary_gap(double imaginary) noexcept {
  return std::isinf(imaginary) || std::isnan(imaginary) ? " " : "";
}

fmt::appender write_complex(fmt::appender out, Complex c) {
  if (c.real() != 0.0 || std::isnan(c.real())) {
    return fmt::format_to(out, "({}{:+}{}i)", c.real(), c.imag(), imaginary_gap(c.imag()));
  }
  return fmt::format_to(out, "{}{}i", c.imag(), imaginary_gap(c.imag()));
}

fmt::appender write_scalar(fmt::appender out, const ScalarView& scalar) {
  const auto& s = scalar.storage();
  switch (scalar.kind()) {
    case ValueKind::Integer: return fmt::format_to(out, "{}", *std::get_if<0>(&s));
    case ValueKind::Real: return fmt::format_to(out, "{}", *std::get_if<1>(&s));
    case ValueKind::Bool: return fmt::format_to(out, "{}", *std::get_if<2>(&s));
    case ValueKind::Infinity: return fmt::format_to(out, "{}", std::get_if<3>(&s)->positive ? "inf" : "-inf");
    case ValueKind::String: return fmt::format_to(out, "{:?}", *std::get_if<4>(&s));
    case ValueKind::Element: return format_element_text(out, **std::get_if<5>(&s));
    case ValueKind::Metaclass:
      out = fmt::format_to(out, "<Metaclass of ");
      out = format_element_text(out, *std::get_if<6>(&s)->element);
      return fmt::format_to(out, ">");
    case ValueKind::Complex: return write_complex(out, *std::get_if<7>(&s));
    default: return fmt::format_to(out, "{}", *std::get_if<8>(&s));
  }
}

}  // namespace

std::string to_string(const CastError& error) { return fmt::format("{}", error); }

}  // namespace vorlan::sysml::vm

using vorlan::sysml::vm::CastError;
using vorlan::sysml::vm::ScalarView;
using vorlan::sysml::vm::Value;

fmt::format_context::iterator fmt::formatter<ScalarView>::format(const ScalarView& scalar,
                                                                 fmt::format_context& ctx) const {
  return vorlan::sysml::vm::write_scalar(ctx.out(), scalar);
}

fmt::format_context::iterator fmt::formatter<Value>::format(const Value& value, fmt::format_context& ctx) const {
  using vorlan::sysml::vm::format_element_text;
  auto out = ctx.out();
  const auto& s = value.storage();
  switch (s.index()) {
    case Value::null_index: return fmt::format_to(out, "null");
    case Value::range_index: return fmt::format_to(out, "{}", *std::get_if<Value::range_index>(&s));
    case Value::array_index: {
      out = fmt::format_to(out, "[");
      const char* separator = "";
      for (const auto& item : *std::get_if<Value::array_index>(&s)) {
        out = fmt::format_to(out, "{}", separator);
        out = vorlan::sysml::vm::write_scalar(out, item.view());
        separator = ", ";
      }
      return fmt::format_to(out, "]");
    }
    case Value::pair_index:
    case Value::triple_index: {
      out = fmt::format_to(out, "[");
      const char* separator = "";
      const std::span<const vorlan::sysml::vm::ElementRef> elements = *value.as_elements();
      for (const auto& element : elements) {
        out = fmt::format_to(out, "{}", separator);
        out = format_element_text(out, *element);
        separator = ", ";
      }
      return fmt::format_to(out, "]");
    }
    case std::variant_npos: return fmt::format_to(out, "null");
    default: return vorlan::sysml::vm::write_scalar(out, *value.as_scalar());
  }
}

fmt::format_context::iterator fmt::formatter<CastError>::format(const CastError& error,
                                                                fmt::format_context& ctx) const {
  const auto* to = std::get_if<vorlan::sysml::vm::ValueKind>(&error.to);
  return fmt::format_to(ctx.out(), "Cannot cast {} to {}", vorlan::sysml::vm::kind_name(error.from),
                        to != nullptr ? vorlan::sysml::vm::kind_name(*to) : std::string_view("scalar value"));
}
