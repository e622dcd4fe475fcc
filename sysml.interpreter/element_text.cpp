#include "sysml.interpreter/element_text.hpp"

#include <algorithm>
#include <string_view>

#include "sysml.model/kinds.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml::vm {

namespace {

[[nodiscard]] constexpr bool is_basic_name(std::string_view text) noexcept {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return !text.empty() && letter(text.front()) &&
         std::all_of(text.begin() + 1, text.end(), [&](char c) { return letter(c) || digit(c); });
}

}  // namespace

fmt::appender format_element_text(fmt::appender out, const Element& element) {
  auto label = element.name();
  if (!label) label = element.short_name();
  if (!label) return fmt::format_to(out, "(anonymous {})", type_name(element.type_id()));
  const std::string_view text = label->view();
  if (is_basic_name(text)) return fmt::format_to(out, "{}", text);
  return fmt::format_to(out, "'{}'", text);
}

}  // namespace vorlan::sysml::vm
