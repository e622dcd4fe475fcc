// Help and usage rendering: text styles and the output terminal's width, the
// parser's settings, column measurement, wrapping with dedent and code
// fences, and every piece of text a help or usage line is made of.
//
// Output goes to a text buffer; nothing here prints. Off a terminal every
// style is empty and the width is `no_wrap_width`, so help text carries no
// escape sequence and each source line stays a line of its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/color.h>
#include <fmt/format.h>

#include "clap/model.hpp"

namespace vorlan::clap {

/// A width that disables wrapping (also the width of a stream that is not a
/// terminal).
inline constexpr std::uint32_t no_wrap_width = 0xFFFFFFFFu;

/// Styles and indents of help and error texts. The four error fields follow
/// the error stream, the others the output stream.
struct HelpStyles {
  /// Command names in the usage line and the subcommand list.
  fmt::text_style command;
  /// Indent of the about text and of the usage line in help.
  std::uint8_t about_indent = 0;
  /// "Usage:" and section titles.
  fmt::text_style header;
  /// Indent of a group's description.
  std::uint8_t description_indent = 0;
  /// Option names.
  fmt::text_style literal;
  /// Value names, "[OPTIONS]", "<COMMAND>".
  fmt::text_style placeholder;
  /// A fixed column for descriptions (measured otherwise).
  std::optional<std::uint32_t> description_column;
  /// The "error:" label.
  fmt::text_style error;
  /// A subcommand name quoted in an error.
  fmt::text_style invalid_command;
  /// An argument name quoted in an error.
  fmt::text_style invalid_argument;
  /// Not used by the renderer; for the command code's own error texts.
  fmt::text_style error_extra;
  /// Indent of every list entry.
  std::uint8_t indent = 2;

  /// The styles of a terminal for both streams.
  [[nodiscard]] static HelpStyles terminal();
};

struct StylesAndWidth {
  HelpStyles styles;
  std::uint32_t width = no_wrap_width;
};

/// True for a C stream whose descriptor is a terminal.
[[nodiscard]] bool stream_is_terminal(std::FILE* stream) noexcept;
/// The terminal's width in columns; `no_wrap_width` when the stream is not a
/// terminal, the size cannot be read or reads 0.
[[nodiscard]] std::uint32_t terminal_width(std::FILE* stream) noexcept;
/// Styles from the output and the error stream, and the output's width.
[[nodiscard]] StylesAndWidth make_help_styles(std::FILE* output, std::FILE* error);
/// The styles of one stream for every field.
[[nodiscard]] HelpStyles make_help_styles(std::FILE* stream);
[[nodiscard]] StylesAndWidth make_help_styles_with_width(std::FILE* stream);

/// The settings a parser is built from.
struct ParserOptions {
  explicit ParserOptions(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) noexcept
      : resource(memory) {}

  /// Upstream of the parse arenas and of the name table.
  std::pmr::memory_resource* resource;
  HelpStyles styles;
  /// Output terminal columns, or `no_wrap_width`.
  std::uint32_t width = no_wrap_width;
  /// Shown by the version flag and command; must outlive the parser.
  std::string_view version;
  /// Shown in parentheses after the version.
  std::string_view version_extra;
  /// Appended after every help text when not empty.
  std::string epilog;

  void set_styles(const StylesAndWidth& value) {
    styles = value.styles;
    width = value.width;
  }
  void set_version(std::string_view text) noexcept { version = text; }
  void set_version_extra(std::string_view text) noexcept { version_extra = text; }
};

enum class HelpMode : std::uint8_t {
  /// First paragraph, default and choices, then the rest of the help text.
  Full = 0,
  /// Default and choices, then the rest; no first paragraph.
  LongOnly = 1,
  /// First paragraph, default and choices.
  Short = 2,
  /// Names and value names only (inside the usage line).
  NamesOnly = 3,
};

struct HelpContext {
  const HelpStyles* styles = nullptr;
  /// Between a short and a long name: ", " in help, "/" in usage.
  std::string_view separator = ", ";
  std::uint32_t width = no_wrap_width;
  HelpMode mode = HelpMode::Full;
};

struct UsageContext {
  /// The commands from the root to the current one.
  std::span<detail::Command* const> path;
  const HelpContext* help = nullptr;
  bool show_options = true;
  bool has_subcommands = false;
  bool single_subcommand = true;
};

/// Writes words into a buffer, keeping the column.
struct TextWrapper {
  TextBuffer& out;
  std::uint32_t column = 0;
  /// Where continuation lines start.
  std::uint32_t indent = 0;
  /// 0 or `no_wrap_width` disable wrapping.
  std::uint32_t width = no_wrap_width;
};

/// The columns of one help rendering: where short names, long names and
/// descriptions start, and the widths they were derived from.
struct HelpColumns {
  std::uint32_t short_column = 0;
  std::uint32_t long_column = 0;
  std::uint32_t description_column = 0;
  /// Longest positional value part, longest short name, longest option.
  std::uint32_t positional_width = 0;
  std::uint32_t short_width = 0;
  std::uint32_t option_width = 0;
};

/// Which part of a help text: all of it, the part after the first blank
/// line, the first paragraph, or nothing.
enum class HelpPart : std::uint8_t { All = 0, Long = 1, First = 2, Nothing = 3 };

[[nodiscard]] bool style_is_empty(const fmt::text_style& style) noexcept;
/// The style's escape sequence (emphases combined, "ESC[1;4m"), the text and
/// the reset sequence; the text alone for an empty style.
void write_styled(TextBuffer& out, const fmt::text_style& style, std::string_view text);

/// A text with a style, as a formatting argument.
struct Styled {
  std::string_view text;
  fmt::text_style style;
};

[[nodiscard]] std::string_view split_help(std::string_view text, HelpPart part) noexcept;
/// Writes the text with wrapping, dedent and code fences; false when it
/// wrote nothing.
bool wrap_text(TextWrapper& wrapper, std::string_view text);
/// Writes one unbreakable word of `width` columns.
void write_word(TextWrapper& wrapper, std::string_view word, std::size_t width);

/// True when the command or one of its groups has an argument that is
/// neither required nor positional.
[[nodiscard]] bool has_optional_options(const detail::Command& command) noexcept;
[[nodiscard]] bool has_subcommands(const detail::Command& command) noexcept;

[[nodiscard]] HelpColumns measure_columns(const detail::Command& command, const HelpContext& context) noexcept;
/// The whole help of a command; without a final newline.
void render_help(TextBuffer& out, const detail::Command& command, const HelpContext& context,
                 const UsageContext* usage);
/// The usage line, without a final newline.
void render_usage(TextBuffer& out, const UsageContext& usage);
/// One list entry, without its leading newline.
void render_entry(TextBuffer& out, const detail::Argument& argument, const HelpContext& context,
                  std::uint32_t short_column, std::uint32_t long_column, std::uint32_t description_column);
/// The heading and the entries of the visible options of a list; nothing at
/// all when it has none. True when something was written.
bool render_section(TextBuffer& out, const HelpColumns& columns, std::string_view separator, std::string_view title,
                    const detail::BlockList<detail::Argument, 4>& arguments, std::string_view description,
                    const HelpContext& context);
/// One group alone, with columns measured over the group only.
void render_group(TextBuffer& out, const detail::Group& group, const HelpContext& context);

}  // namespace vorlan::clap

template <>
struct fmt::formatter<vorlan::clap::Styled> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::clap::Styled& value, FormatContext& ctx) const {
    vorlan::clap::TextBuffer buffer;
    vorlan::clap::write_styled(buffer, value.style, value.text);
    return std::copy(buffer.begin(), buffer.end(), ctx.out());
  }
};
