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
#include <type_traits>

#include <fmt/format.h>

#include "core/string_id.hpp"
#include "sysml.model/escapes.hpp"

namespace vorlan::sysml {

/// The in-place size of decoding buffers: ordinary names and strings need
/// no heap allocation before they are interned or stored.
inline constexpr std::size_t unescape_buffer_size = 500;
using UnescapeBuffer = fmt::basic_memory_buffer<char, unescape_buffer_size>;
static_assert(std::is_same_v<UnescapeBuffer, fmt::memory_buffer>, "unescape_to decodes into fmt::memory_buffer");

/// Appends `text` with its escapes replaced to `out`, after what it holds;
/// `offset` is the absolute offset of `text`'s first byte (for the
/// callback). Into a buffer: `unescape_to`.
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
