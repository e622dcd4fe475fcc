// Whether a name can be written as it is. KerML and SysML read a basic name
// (an identifier) without quotes; every other name is written between single
// quotes with its escapes (escapes.hpp). The printer also quotes the
// reserved words of the document's language (basic_parser/reserved_words.hpp);
// paths, qualified names and `#`-prefixed names ask only this test.
#pragma once

#include <string_view>

#include "core/text.hpp"

namespace vorlan::sysml {

/// True when `text` is a basic name: not empty, an ASCII letter or '_'
/// first, then only ASCII letters, digits and '_'. A byte above 127 (part
/// of a multi-byte character) makes it not basic.
[[nodiscard]] constexpr bool is_basic_name(std::string_view text) noexcept { return is_ascii_identifier(text); }

}  // namespace vorlan::sysml
