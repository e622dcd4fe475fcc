// C-style escaping of text for display, as fmt writes debug strings, without
// the surrounding quotes: line feed, carriage return and tab as \n, \r and
// \t; a double quote and a backslash behind a backslash; other controls, DEL
// and code points that are not printable as \x{..} or \u{..} (lower-case
// hexadecimal); each byte of ill-formed UTF-8 as \x{..}. Everything else is
// copied. The result is printable ASCII plus printable UTF-8, whatever the
// input.
//
// `extra_backslashes` writes that many more backslashes before every escape
// (for text that passes through one more unescaping layer).
#pragma once

#include <cstddef>
#include <string_view>

#include <fmt/format.h>

namespace vorlan::detail {

void write_escaped_debug(fmt::memory_buffer& out, std::string_view text, std::size_t extra_backslashes = 0);

}  // namespace vorlan::detail
