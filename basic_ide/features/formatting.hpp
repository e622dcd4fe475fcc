// Formatting edits: the smallest single edit that turns the old text of a
// range into a new text, and the line-end choice of a document.
//
// An edit never splits a line break or a UTF-8 sequence: the common prefix
// never ends, and the common suffix never starts, on "\r" or "\n", and both
// ends lie on code-point boundaries (the provider converts them to UTF-16,
// where a position inside a sequence means nothing).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "basic_parser/position.hpp"

namespace vorlan {
class TextDocument;
}

namespace vorlan::ide {

/// An edit in UTF-8 positions (rows and byte columns).
struct TextEditUtf8 {
  std::string new_text;
  RangeUtf8 range;
  friend bool operator==(const TextEditUtf8&, const TextEditUtf8&) = default;
};

/// The edit replacing [start, end) of `text` (byte offsets) by
/// `new_text`, shrunk to what differs, as byte offsets and the kept text.
struct ByteEdit {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  std::string_view new_text;
};
/// Throws `std::out_of_range` for a start beyond the text.
[[nodiscard]] ByteEdit minimal_byte_edit(std::string_view text, std::uint64_t start, std::uint64_t end,
                                         std::string_view new_text);

/// `minimal_byte_edit` over the text document's text, with the ends turned
/// into positions of the document.
[[nodiscard]] TextEditUtf8 minimal_edit(const TextDocument& document, RangeUtf8 range, std::string_view new_text);

/// Whether some "\r" of the text, other than a last byte, is followed by
/// "\n": the document's lines end with CRLF.
[[nodiscard]] bool has_crlf(std::string_view text) noexcept;

}  // namespace vorlan::ide
