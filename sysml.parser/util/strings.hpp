// Names and string values as the model stores them. Source text writes an
// unrestricted name in single quotes and a string value in double quotes,
// both with backslash escapes; these functions drop the quotes, replace the
// recognised escapes and hand every other escape to a callback, which the
// model builder turns into a warning at the backslash.
//
// The recognised escapes are exactly \" \' \\ \b \f \n \r \t; there are no
// numeric or Unicode escapes, and text is handled as bytes (UTF-8 passes
// through). An unrecognised escape is reported once and kept verbatim, a
// trailing lone backslash stays.
//
// Nothing here fails on user text: unbalanced quotes (an editor's half-typed
// name) are tolerated, the opening quote dropped and the closing one only
// when it is there. Buffers grow as needed; nothing is truncated.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory_resource>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/function_ref.hpp"
#include "core/string_id.hpp"

namespace vorlan::sysml {

/// Called for every unrecognised escape with the absolute byte offset of
/// its backslash and the text after the backslash up to the end of the
/// value (at least one character). Decoding goes on whatever it does.
using InvalidEscapeCb = FunctionRef<void(std::size_t offset, std::string_view rest)>;

/// The in-place size of decoding buffers: ordinary names and strings need
/// no heap allocation before they are interned or stored.
inline constexpr std::size_t unescape_buffer_size = 500;
using UnescapeBuffer = fmt::basic_memory_buffer<char, unescape_buffer_size>;

namespace detail {

/// The value of the character after a backslash, or 0 when that escape is
/// not recognised.
[[nodiscard]] constexpr char escape_value(char c) noexcept {
  switch (c) {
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

/// The decoder behind every entry point: hands runs of plain text and
/// escape values to `append(std::string_view)`. `offset` is the absolute
/// offset of `text`'s first byte.
template <typename Append>
void unescape(std::string_view text, InvalidEscapeCb on_invalid, std::size_t offset, Append&& append) {
  std::size_t plain = 0;  // start of the run not yet appended
  std::size_t search = 0;
  while (search < text.size()) {
    const std::size_t slash = text.find('\\', search);
    if (slash == std::string_view::npos || slash + 1 == text.size()) break;
    const char value = escape_value(text[slash + 1]);
    if (value != 0) {
      append(text.substr(plain, slash - plain));
      append(std::string_view(&value, 1));
      plain = slash + 2;
    } else if (on_invalid) {
      on_invalid(offset + slash, text.substr(slash + 1));
    }
    search = slash + 2;
  }
  append(text.substr(plain));
}

}  // namespace detail

/// Appends `text` with its escapes replaced to `out`; `offset` is the
/// absolute offset of `text`'s first byte (for the callback).
template <std::size_t N>
void unescape_to(fmt::basic_memory_buffer<char, N>& out, std::string_view text, InvalidEscapeCb on_invalid,
                 std::size_t offset) {
  detail::unescape(text, on_invalid, offset, [&](std::string_view run) { out.append(run.begin(), run.end()); });
}

/// The same into a string, after what it holds.
void append_unescaped(std::pmr::string& out, std::string_view text, InvalidEscapeCb on_invalid, std::size_t offset);

/// `text` without its quotes: the opening `quote` when it begins with one,
/// and then the closing one when at least one character is left and it is
/// `quote`. `offset` advances past a dropped opening quote.
[[nodiscard]] std::string_view strip_quotes(std::string_view text, char quote, std::size_t& offset) noexcept;

/// A declared name or name segment as the model stores it. A name without a
/// leading single quote is interned unchanged (its escapes are not looked
/// at); a quoted one loses its quotes and has its escapes replaced. `offset`
/// is the absolute offset of the name's first character.
[[nodiscard]] StringID parse_as_identifier(std::string_view name, InvalidEscapeCb on_invalid, std::size_t offset);

/// Appends the value of a string to the string behind `out`: a leading
/// double quote and the closing one are dropped, escapes replaced.
void parse_as_string_to(std::back_insert_iterator<std::pmr::string> out, std::string_view str,
                        InvalidEscapeCb on_invalid, std::size_t offset);

}  // namespace vorlan::sysml
