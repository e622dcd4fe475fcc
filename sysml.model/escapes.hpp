// Backslash escapes in unrestricted names ('...') and string literals
// ("..."). The model keeps names and strings unescaped; writers escape them
// with one of three fixed character sets, and the parser decodes them with
// `unescape_to`, reporting every invalid escape to the caller.
//
// Escape texts are the same in every set: \b \t \n \f \r \" \' \\.
// Decoding never fails: an invalid escape is reported and kept as written.
// Pure functions; callable from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "core/function_ref.hpp"

namespace vorlan::sysml {

/// Which characters a writer escapes.
enum class EscapeSet : std::uint8_t {
  /// Single-quoted names: ' \b \f \t \n \\ \r.
  Name = 0,
  /// Double-quoted strings: " \b \f \t \n \\ \r.
  String = 1,
  /// Strings that keep their line breaks: " \b \f \t \\ (\n and \r as they are).
  MultilineString = 2,
};

/// The first character of a text that its set escapes.
struct EscapeMatch {
  /// Byte offset of the character in the text.
  std::size_t position;
  /// What it is written as (a backslash and one character).
  std::string_view escape;
  /// The length of `escape` (always 2).
  std::size_t length;
};

/// Receives an invalid escape while a text is decoded: the offset of its
/// backslash (counted from the start of the caller's whole text) and the
/// text from the character after the backslash to the end. It owns nothing;
/// an empty one reports nowhere.
using InvalidEscapeCb = FunctionRef<void(std::size_t offset, std::string_view rest)>;

/// The character a backslash before `letter` stands for; 0 when the escape
/// is not recognised.
[[nodiscard]] constexpr char escape_value(char letter) noexcept {
  switch (letter) {
    case '"': return '"';
    case '\'': return '\'';
    case '\\': return '\\';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return 0;
  }
}

/// The decoder behind every decoding entry point: hands runs of plain text
/// and escape values, in order, to `append(std::string_view)`. An invalid
/// escape is reported (offset `base_offset` + its position) and kept as
/// written; a final lone backslash is kept and not reported.
template <typename Append>
void unescape_runs(std::string_view text, InvalidEscapeCb on_invalid, std::size_t base_offset, Append&& append) {
  std::size_t run = 0;  // start of the bytes not yet handed on
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t slash = text.find('\\', at);
    if (slash == std::string_view::npos || slash + 1 == text.size()) break;
    const char value = escape_value(text[slash + 1]);
    if (value != 0) {
      append(text.substr(run, slash - run));
      append(std::string_view(&value, 1));
      run = slash + 2;
    } else if (on_invalid) {
      on_invalid(base_offset + slash, text.substr(slash + 1));
    }
    at = slash + 2;
  }
  append(text.substr(run));
}

/// The first character of `text` that `set` escapes, with its escape; empty
/// when there is none. One scan over a 256-entry table of the set.
[[nodiscard]] std::optional<EscapeMatch> find_next_escape(std::string_view text, EscapeSet set) noexcept;

/// Appends `text` to `out` with every character of `set` escaped; other
/// bytes (other control characters, parts of multi-byte characters) are
/// written unchanged.
fmt::appender escape_to(fmt::memory_buffer& out, std::string_view text, EscapeSet set);

/// Appends the decoded `text` to `out`. A backslash before " ' \ stands for
/// that character, before b f n r t for backspace, form feed, line feed,
/// carriage return, tab. Any other escape is reported to `on_invalid`
/// (offset `base_offset` + its position) and both characters stay; a final
/// lone backslash is copied and not reported.
fmt::appender unescape_to(fmt::memory_buffer& out, std::string_view text, InvalidEscapeCb on_invalid = {},
                          std::size_t base_offset = 0);

/// The first valid escape of `text`: {position of its backslash, the
/// character it stands for}; invalid escapes before it are reported as
/// `unescape_to` reports them. Empty when there is none.
struct EscapeSequence {
  std::size_t position;
  char character;
};
[[nodiscard]] std::optional<EscapeSequence> find_next_escape_sequence(std::string_view text,
                                                                      InvalidEscapeCb on_invalid = {},
                                                                      std::size_t base_offset = 0);

}  // namespace vorlan::sysml
