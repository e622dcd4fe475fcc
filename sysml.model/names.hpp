// Whether a name can be written as it is. KerML and SysML read a basic name
// (an identifier) without quotes; every other name is written between single
// quotes with its escapes (escapes.hpp). The printer also quotes the
// reserved words of the document's language (basic_parser/reserved_words.hpp);
// paths, qualified names and `#`-prefixed names ask only this test.
#pragma once

#include <string_view>

namespace vorlan::sysml {

/// True when `text` is a basic name: not empty, an ASCII letter or '_'
/// first, then only ASCII letters, digits and '_'. A byte above 127 (part
/// of a multi-byte character) makes it not basic.
[[nodiscard]] constexpr bool is_basic_name(std::string_view text) noexcept {
  if (text.empty()) return false;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!letter(text.front())) return false;
  for (const char c : text.substr(1)) {
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

}  // namespace vorlan::sysml
