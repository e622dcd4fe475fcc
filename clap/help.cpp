#include "clap/help.hpp"

#include <algorithm>
#include <cstdint>

#include <sys/ioctl.h>
#include <unistd.h>

#include "core/process.hpp"
#include "core/text.hpp"

namespace vorlan::clap {

using detail::Argument;
using detail::BlockList;
using detail::Command;
using detail::Group;

HelpStyles HelpStyles::terminal() {
  HelpStyles styles;
  styles.command = fmt::emphasis::bold;
  styles.header = fmt::emphasis::bold | fmt::emphasis::underline;
  styles.literal = fmt::emphasis::bold;
  styles.error = fmt::emphasis::bold;
  styles.invalid_command = fmt::emphasis::bold;
  styles.invalid_argument = fmt::emphasis::bold;
  styles.error_extra = fmt::emphasis::bold;
  return styles;
}

bool stream_is_terminal(std::FILE* stream) noexcept {
  if (stream == nullptr) return false;
  const int fd = vorlan::detail::file_descriptor(stream);
  return fd >= 0 && vorlan::detail::is_terminal(fd);
}

std::uint32_t terminal_width(std::FILE* stream) noexcept {
  if (!stream_is_terminal(stream)) return no_wrap_width;
  winsize size{};
  if (::ioctl(vorlan::detail::file_descriptor(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
    return no_wrap_width;
  }
  return size.ws_col;
}

namespace {

void copy_output_fields(HelpStyles& to, const HelpStyles& from) {
  to.command = from.command;
  to.header = from.header;
  to.literal = from.literal;
  to.placeholder = from.placeholder;
}

void copy_error_fields(HelpStyles& to, const HelpStyles& from) {
  to.error = from.error;
  to.invalid_command = from.invalid_command;
  to.invalid_argument = from.invalid_argument;
  to.error_extra = from.error_extra;
}

}  // namespace

HelpStyles make_help_styles(std::FILE* stream) {
  return stream_is_terminal(stream) ? HelpStyles::terminal() : HelpStyles{};
}

StylesAndWidth make_help_styles_with_width(std::FILE* stream) {
  return StylesAndWidth{make_help_styles(stream), terminal_width(stream)};
}

StylesAndWidth make_help_styles(std::FILE* output, std::FILE* error) {
  StylesAndWidth result;
  copy_output_fields(result.styles, make_help_styles(output));
  copy_error_fields(result.styles, make_help_styles(error));
  result.width = terminal_width(output);
  return result;
}

// ---------------------------------------------------------------------------
// Styled text

bool style_is_empty(const fmt::text_style& style) noexcept {
  return !style.has_emphasis() && !style.has_foreground() && !style.has_background();
}

namespace {

void append(TextBuffer& out, std::string_view text) { out.append(text.data(), text.data() + text.size()); }

void write_colour(TextBuffer& out, const fmt::detail::color_type& colour, bool background) {
  if (colour.is_rgb) {
    const std::uint32_t rgb = colour.value.rgb_color;
    fmt::format_to(fmt::appender(out), "\x1b[{};2;{};{};{}m", background ? 48 : 38, (rgb >> 16) & 0xFF,
                   (rgb >> 8) & 0xFF, rgb & 0xFF);
  } else {
    fmt::format_to(fmt::appender(out), "\x1b[{}m", colour.value.term_color + (background ? 10 : 0));
  }
}

void write_sgr(TextBuffer& out, const fmt::text_style& style) {
  if (style.has_emphasis()) {
    // Emphases in one sequence, in code order: bold 1, faint 2, italic 3,
    // underline 4, blink 5, reverse 7, conceal 8, strikethrough 9.
    static constexpr std::pair<fmt::emphasis, int> codes[] = {
        {fmt::emphasis::bold, 1},      {fmt::emphasis::faint, 2},   {fmt::emphasis::italic, 3},
        {fmt::emphasis::underline, 4}, {fmt::emphasis::blink, 5},   {fmt::emphasis::reverse, 7},
        {fmt::emphasis::conceal, 8},   {fmt::emphasis::strikethrough, 9},
    };
    const auto bits = static_cast<std::uint8_t>(style.get_emphasis());
    append(out, "\x1b[");
    bool first = true;
    for (const auto& [emphasis, code] : codes) {
      if ((bits & static_cast<std::uint8_t>(emphasis)) == 0) continue;
      if (!first) out.push_back(';');
      first = false;
      fmt::format_to(fmt::appender(out), "{}", code);
    }
    out.push_back('m');
  }
  if (style.has_foreground()) write_colour(out, style.get_foreground(), false);
  if (style.has_background()) write_colour(out, style.get_background(), true);
}

}  // namespace

void write_styled(TextBuffer& out, const fmt::text_style& style, std::string_view text) {
  if (style_is_empty(style)) {
    append(out, text);
    return;
  }
  write_sgr(out, style);
  append(out, text);
  append(out, "\x1b[0m");
}

// ---------------------------------------------------------------------------
// Splitting and wrapping

std::string_view split_help(std::string_view text, HelpPart part) noexcept {
  const std::size_t blank = text.find("\n\n");
  switch (part) {
    case HelpPart::All:
      return text;
    case HelpPart::Long:
      // From the second newline on: the part starts with a newline, which
      // makes its indentation the dedent prefix.
      return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    case HelpPart::First:
      return text.size() >= 2 && blank != std::string_view::npos ? text.substr(0, blank) : text;
    case HelpPart::Nothing:
      return {};
  }
  return {};
}

namespace {

void pad_to(TextWrapper& w, std::uint32_t column) {
  while (w.column < column) {
    w.out.push_back(' ');
    ++w.column;
  }
}

void pad(TextBuffer& out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out.push_back(' ');
}

std::uint32_t narrow_width(std::size_t width) noexcept {
  return static_cast<std::uint32_t>(std::min<std::size_t>(width, no_wrap_width));
}

}  // namespace

void write_word(TextWrapper& w, std::string_view word, std::size_t width) {
  if (word.empty()) return;
  // A word that would pass the right edge starts a new line. At column 0
  // nothing precedes it on its line, so breaking would only leave a blank line.
  if (w.width != 0 && w.column != 0 &&
      static_cast<std::uint64_t>(w.width) < static_cast<std::uint64_t>(w.column) + width + 1) {
    w.out.push_back('\n');
    w.column = 0;
  }
  if (w.column < w.indent) {
    pad_to(w, w.indent);
  } else if (w.column > w.indent) {
    w.out.push_back(' ');
    ++w.column;
  }
  append(w.out, word);
  w.column += narrow_width(width);
}

namespace {

/// The words of `text`, cut at single spaces (empty words skipped).
void write_words(TextWrapper& w, std::string_view text) {
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    write_word(w, word, display_width(word));
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
}

}  // namespace

bool wrap_text(TextWrapper& w, std::string_view text) {
  text = trim_right(text);
  if (text.empty()) return false;
  std::string_view prefix;
  if (text.front() == '\n') {
    text.remove_prefix(1);
    const std::size_t end = text.find_first_not_of(" \t");
    prefix = text.substr(0, end == std::string_view::npos ? text.size() : end);
  }
  const bool no_wrap = w.width == 0 || w.width == no_wrap_width;
  bool code = false;
  while (true) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    if (!prefix.empty() && line.starts_with(prefix)) line.remove_prefix(prefix.size());
    if (line.empty()) {
      append(w.out, "\n\n");
      w.column = 0;
    } else {
      const bool fence = line.size() >= 3 && line.starts_with("```");
      if (code || no_wrap) {
        if (w.column > w.indent) {
          w.out.push_back('\n');
          w.column = 0;
        }
        pad_to(w, w.indent);
        append(w.out, line);
        w.column += narrow_width(line.size());
      } else {
        write_words(w, line);
      }
      // The fence line itself is written in the mode before it.
      if (fence) code = !code;
    }
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Measuring

namespace {

template <typename F>
void for_each_argument(const Command& command, F&& f) {
  for (Argument& argument : command.arguments) f(argument);
  for (Group& group : command.groups) {
    for (Argument& argument : group.arguments) f(argument);
  }
}

bool shows_value(const Argument& argument) noexcept {
  return argument.max_values > 0 && !argument.value_name.empty();
}

/// Columns of the value part: the name, its brackets (none for a required
/// positional) and "..." for several values; 0 when none is shown.
std::uint32_t value_part_width(const Argument& argument) noexcept {
  if (!shows_value(argument)) return 0;
  std::size_t width = argument.value_name.size();
  if (!(argument.positional && argument.required)) width += 2;
  if (argument.max_values > 1) width += 3;
  return narrow_width(width);
}

bool is_visible_option(const Argument& argument) noexcept { return !argument.hidden && !argument.positional; }
bool is_visible_positional(const Argument& argument) noexcept { return !argument.hidden && argument.positional; }

struct Widths {
  std::uint32_t positional = 0;
  std::uint32_t short_name = 0;
  std::uint32_t option = 0;
};

void measure_argument(Widths& widths, const Argument& argument) {
  if (argument.hidden) return;
  if (argument.positional) {
    widths.positional = std::max(widths.positional, value_part_width(argument));
  } else {
    widths.short_name = std::max(widths.short_name, narrow_width(argument.short_name.size()));
  }
}

void measure_option(std::uint32_t& option, std::uint32_t short_and_separator, const Argument& argument) {
  if (!is_visible_option(argument)) return;
  const std::uint32_t value = value_part_width(argument);
  std::size_t width = value > 0 ? value + 1 : 0;
  width += argument.long_name.empty() ? argument.short_name.size() : short_and_separator + argument.long_name.size();
  option = std::max(option, narrow_width(width));
}

HelpColumns columns_from(const Widths& widths, std::uint32_t short_and_separator, const HelpContext& context) {
  const HelpStyles& styles = *context.styles;
  HelpColumns columns;
  columns.positional_width = widths.positional;
  columns.short_width = widths.short_name;
  columns.option_width = widths.option;
  columns.short_column = styles.indent;
  columns.long_column = short_and_separator + styles.indent;
  columns.description_column = styles.description_column
                                   ? *styles.description_column
                                   : std::max(widths.positional, widths.option) + styles.indent + 2;
  return columns;
}

std::uint32_t short_and_separator_width(std::uint32_t short_width, const HelpContext& context) {
  return short_width > 0 ? short_width + narrow_width(context.separator.size()) : 0;
}

}  // namespace

bool has_optional_options(const Command& command) noexcept {
  bool found = false;
  for_each_argument(command, [&](const Argument& argument) {
    if (!argument.required && !argument.positional) found = true;
  });
  return found;
}

bool has_subcommands(const Command& command) noexcept { return !command.subcommands.empty(); }

HelpColumns measure_columns(const Command& command, const HelpContext& context) noexcept {
  Widths widths;
  for_each_argument(command, [&](const Argument& argument) { measure_argument(widths, argument); });
  const std::uint32_t r = short_and_separator_width(widths.short_name, context);
  for_each_argument(command, [&](const Argument& argument) { measure_option(widths.option, r, argument); });
  return columns_from(widths, r, context);
}

// ---------------------------------------------------------------------------
// Entries

namespace {

struct EntryState {
  TextWrapper* wrapper;
  bool wrote = false;
};

void write_default_entry(void* context, fmt::format_args args) {
  auto& state = *static_cast<EntryState*>(context);
  write_word(*state.wrapper, "[default:", 9);
  const std::string value = fmt::vformat("{}]", args);
  write_word(*state.wrapper, value, display_width(value));
  state.wrote = true;
}

void write_choices_entry(void* context, fmt::format_args args) {
  auto& state = *static_cast<EntryState*>(context);
  TextWrapper& w = *state.wrapper;
  w.out.push_back('\n');
  w.column = 0;
  write_word(w, "[choices:", 9);
  const std::string value = fmt::vformat("{}]", args);
  write_words(w, value);
  state.wrote = true;
}

void write_value_part(TextBuffer& out, const Argument& argument, const HelpStyles& styles) {
  TextBuffer text;
  const bool bare = argument.positional && argument.required;
  const char open = argument.positional ? '[' : '<';
  const char close = argument.positional ? ']' : '>';
  if (!bare) text.push_back(open);
  append(text, argument.value_name);
  if (!bare) text.push_back(close);
  if (argument.max_values > 1) append(text, "...");
  write_styled(out, styles.placeholder, std::string_view(text.data(), text.size()));
}

}  // namespace

void render_entry(TextBuffer& out, const Argument& argument, const HelpContext& context, std::uint32_t short_column,
                  std::uint32_t long_column, std::uint32_t description_column) {
  const HelpStyles& styles = *context.styles;
  TextWrapper w{out, 0, 0, context.width};
  pad_to(w, short_column);
  if (!argument.positional) {
    if (!argument.short_name.empty()) {
      write_styled(out, styles.literal, argument.short_name);
      w.column += narrow_width(argument.short_name.size());
      if (!argument.long_name.empty()) {
        append(out, context.separator);
        w.column += narrow_width(context.separator.size());
      }
    }
    if (!argument.long_name.empty()) {
      pad_to(w, long_column);
      write_styled(out, styles.literal, argument.long_name);
      w.column += narrow_width(argument.long_name.size());
    }
  }
  if (shows_value(argument)) {
    if (!argument.positional) {
      out.push_back(' ');
      ++w.column;
    }
    write_value_part(out, argument, styles);
    w.column += value_part_width(argument);
  }
  if (context.mode == HelpMode::NamesOnly) return;

  w.indent = styles.description_column ? *styles.description_column : std::max(description_column, w.column + 2);
  EntryState state{&w};
  const std::string_view first =
      context.mode == HelpMode::LongOnly ? std::string_view() : split_help(argument.help, HelpPart::First);
  if (styles.description_column && !first.empty()) {
    out.push_back('\n');
    w.column = 0;
  }
  if (wrap_text(w, first)) state.wrote = true;
  if (argument.action != nullptr) {
    argument.action->write_default(DefaultWriter(&state, &write_default_entry, &write_choices_entry));
  }
  if (context.mode == HelpMode::Short) return;
  const std::string_view rest = split_help(argument.help, HelpPart::Long);
  if (!trim_right(rest).empty() && state.wrote) {
    append(out, "\n\n");
    w.column = 0;
  }
  wrap_text(w, rest);
}

// ---------------------------------------------------------------------------
// Sections, usage and whole help

namespace {

void write_heading(TextBuffer& out, std::string_view separator, std::string_view title,
                   std::string_view description, const HelpStyles& styles, std::uint32_t width) {
  append(out, separator);
  TextBuffer text;
  append(text, title);
  text.push_back(':');
  write_styled(out, styles.header, std::string_view(text.data(), text.size()));
  if (!description.empty()) {
    append(out, "\n\n");
    TextWrapper w{out, 0, styles.description_indent, width};
    wrap_text(w, description);
    out.push_back('\n');
  }
}

}  // namespace

bool render_section(TextBuffer& out, const HelpColumns& columns, std::string_view separator, std::string_view title,
                    const BlockList<Argument, 4>& arguments, std::string_view description,
                    const HelpContext& context) {
  bool wrote = false;
  for (const Argument& argument : arguments) {
    if (!is_visible_option(argument)) continue;
    if (!wrote) write_heading(out, separator, title, description, *context.styles, context.width);
    wrote = true;
    out.push_back('\n');
    render_entry(out, argument, context, columns.short_column, columns.long_column, columns.description_column);
  }
  return wrote;
}

void render_group(TextBuffer& out, const Group& group, const HelpContext& context) {
  Widths widths;
  for (const Argument& argument : group.arguments) measure_argument(widths, argument);
  const std::uint32_t r = short_and_separator_width(widths.short_name, context);
  for (const Argument& argument : group.arguments) measure_option(widths.option, r, argument);
  render_section(out, columns_from(widths, r, context), {}, group.title, group.arguments, group.description, context);
}

void render_usage(TextBuffer& out, const UsageContext& usage) {
  const HelpStyles& styles = *usage.help->styles;
  write_styled(out, styles.header, "Usage:");
  for (const Command* command : usage.path) {
    out.push_back(' ');
    write_styled(out, styles.command, command->name);
  }
  if (usage.show_options) {
    out.push_back(' ');
    write_styled(out, styles.placeholder, "[OPTIONS]");
  }
  if (!usage.path.empty()) {
    const HelpContext names{&styles, "/", usage.help->width, HelpMode::NamesOnly};
    for_each_argument(*usage.path.back(), [&](const Argument& argument) {
      if (!argument.required && !argument.positional) return;
      out.push_back(' ');
      render_entry(out, argument, names, 0, 0, 0);
    });
  }
  if (usage.has_subcommands) {
    out.push_back(' ');
    write_styled(out, styles.placeholder, usage.single_subcommand ? "<COMMAND>" : "<COMMAND>...");
  }
}

void render_help(TextBuffer& out, const Command& command, const HelpContext& context, const UsageContext* usage) {
  const HelpStyles& styles = *context.styles;

  // About block, with the usage line after the first paragraph.
  TextWrapper about{out, 0, styles.about_indent, context.width};
  if (command.about.empty()) {
    if (usage != nullptr) {
      pad(out, styles.about_indent);
      render_usage(out, *usage);
      append(out, "\n\n");
    }
  } else if (usage != nullptr) {
    wrap_text(about, split_help(command.about, HelpPart::First));
    append(out, "\n\n");
    pad(out, styles.about_indent);
    render_usage(out, *usage);
    append(out, "\n\n");
    about.column = 0;
    if (wrap_text(about, split_help(command.about, HelpPart::Long))) append(out, "\n\n");
  } else {
    wrap_text(about, command.about);
    append(out, "\n\n");
  }

  bool wrote = false;
  if (!command.subcommands.empty()) {
    write_styled(out, styles.header, "Subcommands:");
    std::size_t longest = 0;
    for (const Command& sub : command.subcommands) longest = std::max(longest, display_width(sub.name));
    const std::uint32_t column = narrow_width(longest + styles.indent + 2);
    for (const Command& sub : command.subcommands) {
      out.push_back('\n');
      pad(out, styles.indent);
      write_styled(out, styles.command, sub.name);
      pad(out, longest - display_width(sub.name) + 2);
      TextWrapper w{out, column, column, context.width};
      wrap_text(w, split_help(sub.about, HelpPart::First));
    }
    wrote = true;
  }

  const HelpColumns columns = measure_columns(command, context);
  if (columns.positional_width == 0 && columns.short_width == 0 && columns.option_width == 0) return;

  bool heading = false;
  for_each_argument(command, [&](const Argument& argument) {
    if (!is_visible_positional(argument)) return;
    if (!heading) write_heading(out, wrote ? "\n\n" : "", "Arguments", {}, styles, context.width);
    heading = true;
    out.push_back('\n');
    render_entry(out, argument, context, columns.short_column, columns.long_column, columns.description_column);
  });
  wrote = wrote || heading;

  if (render_section(out, columns, wrote ? "\n\n" : "", "Options", command.arguments, {}, context)) wrote = true;
  for (const Group& group : command.groups) {
    if (render_section(out, columns, wrote ? "\n\n" : "", group.title, group.arguments, group.description, context)) {
      wrote = true;
    }
  }
}

}  // namespace vorlan::clap
