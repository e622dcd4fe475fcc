// fmt support for kinds: "{}" with a `Types` prints the kind's name
// ("unknown" for a value that is no kind); with a `KindSet` it prints the
// member names in kind order, joined by " | " (nothing for the empty set).
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "sysml.model/kinds.hpp"

template <>
struct fmt::formatter<vorlan::sysml::Types> : fmt::formatter<std::string_view> {
  template <typename FormatContext>
  auto format(vorlan::sysml::Types kind, FormatContext& ctx) const {
    return fmt::formatter<std::string_view>::format(vorlan::sysml::type_name(kind), ctx);
  }
};

template <>
struct fmt::formatter<vorlan::sysml::KindSet> {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }

  template <typename FormatContext>
  auto format(const vorlan::sysml::KindSet& set, FormatContext& ctx) const {
    auto out = ctx.out();
    std::string_view separator;
    for (const vorlan::sysml::Types kind : set) {
      out = fmt::format_to(out, "{}{}", separator, vorlan::sysml::type_name(kind));
      separator = " | ";
    }
    return out;
  }
};
