// fmt support for kinds: "{}" with a `Types` prints the kind's name
// ("unknown" for a value that is no kind); with a `KindSet` it prints the
// member names in kind order, joined by " | " (nothing for the empty set);
// with a span of kinds (a kind list in a message) it prints "[A, B]".
#pragma once

#include <span>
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

/// A kind list as fmt's range formatting writes it: "[Feature, Type]",
/// "[]" when empty. The specification "n" drops the brackets, and one after
/// ":" applies to each name ("{::>8}"); any other ("?", "s") is refused with
/// fmt's "invalid format specifier". Our own small formatter: fmt 9.1's range
/// specifications go wrong with other texts.
template <>
struct fmt::formatter<std::span<const vorlan::sysml::Types>> {
  constexpr auto parse(fmt::format_parse_context& ctx) {
    auto it = ctx.begin();
    const auto end = ctx.end();
    if (it != end && *it == 'n') {
      brackets_ = false;
      ++it;
    }
    if (it != end && *it == ':') {
      ctx.advance_to(++it);
      return name_.parse(ctx);
    }
    if (it != end && *it != '}') throw fmt::format_error("invalid format specifier");
    return it;
  }

  template <typename FormatContext>
  auto format(std::span<const vorlan::sysml::Types> kinds, FormatContext& ctx) const -> decltype(ctx.out()) {
    auto out = ctx.out();
    if (brackets_) *out++ = '[';
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (i != 0) {
        *out++ = ',';
        *out++ = ' ';
      }
      ctx.advance_to(out);
      out = name_.format(vorlan::sysml::type_name(kinds[i]), ctx);
    }
    if (brackets_) *out++ = ']';
    return out;
  }

 private:
  fmt::formatter<std::string_view> name_;
  bool brackets_ = true;
};

template <>
struct fmt::formatter<std::span<vorlan::sysml::Types>> : fmt::formatter<std::span<const vorlan::sysml::Types>> {};
