// The uniform debug text of plain records (positions, tokens, versions, ...):
//   { .line = 1, .character = 4, }                   compact, "{}"
//   PositionUtf8 { .line = 1, .character = 4, }      "{:#}"
//   vorlan::PositionUtf8 { .line = 1, ... }          "{:##}"
//   PositionUtf8 {\n  .line = 1,\n  ...\n}           "{:#?}" (one field per line)
// A record's fmt::formatter derives from DebugFormatter and writes its fields:
//
//   template <> struct fmt::formatter<vorlan::PositionUtf8> : vorlan::detail::DebugFormatter {
//     auto format(const vorlan::PositionUtf8& p, fmt::format_context& ctx) const {
//       return begin_struct(ctx, "vorlan::PositionUtf8")
//           .field("line", "{}", p.line).field("character", "{}", p.character).end();
//     }
//   };
//
// Text fields use "{:?}" (quoted and escaped); other fields "{}".
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/utility.hpp"

namespace vorlan::detail {

/// What the format specification asked for: "[#[#]][?]".
struct StructFormatSpec {
  bool show_type_name = false;  // '#'
  bool full_type_name = false;  // a second '#': keep the namespace qualifiers
  bool pretty = false;          // '?': one field per line
};

/// Drops the qualifiers of a type name: everything up to and including the
/// last ':' before the first '<' (or before the end), so that template
/// arguments keep theirs. "a::B<c::D>" becomes "B<c::D>".
[[nodiscard]] constexpr std::string_view unqualified_type_name(std::string_view name) noexcept {
  const auto head = name.substr(0, name.find('<'));
  const auto colon = head.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// Nesting depth of records being formatted on this thread: a record
/// formatted inside a field of another indents one level deeper.
inline thread_local std::uint8_t struct_format_depth = 0;

/// The state of one formatting call of a record: begin, any number of
/// fields, end. Every field is followed by its separator, the last included.
template <typename OutputIt>
class BasicStructFormatter {
 public:
  BasicStructFormatter(OutputIt out, StructFormatSpec spec) noexcept
      : out_(out), level_(struct_format_depth), pretty_(spec.pretty), show_type_name_(spec.show_type_name),
        full_type_name_(spec.full_type_name) {}
  /// Constructs and begins the record in one step.
  BasicStructFormatter(OutputIt out, StructFormatSpec spec, std::string_view type_name)
      : BasicStructFormatter(out, spec) {
    begin(type_name);
  }
  BasicStructFormatter(const BasicStructFormatter&) = delete;
  BasicStructFormatter& operator=(const BasicStructFormatter&) = delete;
  ~BasicStructFormatter() {
    if (open_) --struct_format_depth;
  }

  BasicStructFormatter& begin(std::string_view type_name) {
    if (show_type_name_) {
      write(full_type_name_ ? type_name : unqualified_type_name(type_name));
      *out_++ = ' ';
    }
    *out_++ = '{';
    if (!pretty_) *out_++ = ' ';
    open_ = true;
    ++struct_format_depth;
    return *this;
  }

  template <typename... Args>
  BasicStructFormatter& field(std::string_view name, fmt::format_string<Args...> format, Args&&... args) {
    if (pretty_) new_line(level_ + 1);
    *out_++ = '.';
    write(name);
    write(" = ");
    out_ = fmt::format_to(out_, format, std::forward<Args>(args)...);
    write(pretty_ ? std::string_view(",") : std::string_view(", "));
    return *this;
  }

  OutputIt end() {
    if (open_) {
      open_ = false;
      --struct_format_depth;
    }
    if (pretty_) new_line(level_);
    *out_++ = '}';
    return out_;
  }

  [[nodiscard]] std::uint8_t level() const noexcept { return level_; }

 private:
  void write(std::string_view text) {
    for (const char c : text) *out_++ = c;
  }
  void new_line(unsigned level) {
    *out_++ = '\n';
    for (unsigned i = 0; i < level; ++i) write("  ");
  }

  OutputIt out_;
  std::uint8_t level_;
  bool pretty_;
  bool show_type_name_;
  bool full_type_name_;
  bool open_ = false;
};

using StructFormatter = BasicStructFormatter<fmt::appender>;

/// Base of the fmt::formatter of every debug-printed record. Flags given at
/// construction are always on; the format specification can only add more.
struct DebugFormatter {
  StructFormatSpec spec{};

  constexpr DebugFormatter() noexcept = default;
  constexpr explicit DebugFormatter(StructFormatSpec forced) noexcept : spec(forced) {}

  constexpr auto parse(fmt::format_parse_context& ctx) {
    auto it = ctx.begin();
    const auto end = ctx.end();
    if (it != end && *it == '#') {
      spec.show_type_name = true;
      ++it;
      if (it != end && *it == '#') {
        spec.full_type_name = true;
        ++it;
      }
    }
    if (it != end && *it == '?') {
      spec.pretty = true;
      ++it;
    }
    if (it != end && *it != '}') throw fmt::format_error("invalid format specifier for a record");
    return it;
  }

  template <typename FormatContext>
  [[nodiscard]] auto begin_struct(FormatContext& ctx, std::string_view type_name) const
      -> BasicStructFormatter<typename FormatContext::iterator> {
    return BasicStructFormatter<typename FormatContext::iterator>(ctx.out(), spec, type_name);
  }
};

}  // namespace vorlan::detail
