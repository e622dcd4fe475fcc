#pragma once
// Helpers of the text-document tests: documents from plain text, a line
// table computed the slow and obvious way, and a printable shape of a syntax
// tree (every node with its type, field and byte and point range) to compare
// trees with.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/tree_sitter.hpp"

namespace vorlan::text_test {

inline shared_text_document_t make_document(std::string_view text, std::string_view language = "plaintext") {
  return TextDocument::create_st(TextDocumentData{boost::urls::url(std::string("file:///test.") + std::string(language)),
                                                  StringID(language), 0, std::pmr::string(text), nullptr});
}

/// The offsets just past every line break ("\r\n" counts once), after 0.
inline std::vector<std::uint64_t> scan_line_starts(std::string_view text) {
  std::vector<std::uint64_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n') starts.push_back(i + 1);
  }
  return starts;
}

/// One line per node in document order: depth, field, type, missing flag,
/// byte range; with `points`, the point range too.
inline std::string tree_shape(const tree_sitter::Tree& tree, bool points = true) {
  std::string out;
  tree_sitter::TreeCursor cursor(tree.root_node());
  int depth = 0;
  for (;;) {
    const tree_sitter::Node node = cursor.current_node();
    out += fmt::format("{:{}}{}{} {} [{}, {})", "", depth * 2, cursor.current_field_name().value_or(""),
                       node.is_missing() ? " MISSING" : "", node.type(), node.start_byte(), node.end_byte());
    if (points) {
      out += fmt::format(" ({}:{}-{}:{})", node.start_point().row, node.start_point().column, node.end_point().row,
                         node.end_point().column);
    }
    out += '\n';
    if (cursor.goto_first_child()) {
      ++depth;
      continue;
    }
    while (!cursor.goto_next_sibling()) {
      if (!cursor.goto_parent()) return out;
      --depth;
    }
  }
}

enum class Encoding { utf8, utf16, utf32 };

/// Bytes of the well-formed UTF-8 sequence that starts with `lead`.
inline std::size_t sequence_length(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

/// Units of the sequence of `length` bytes in `encoding`.
inline std::uint64_t units_of(std::size_t length, Encoding encoding) {
  if (encoding == Encoding::utf8) return length;
  if (encoding == Encoding::utf16) return length == 4 ? 2 : 1;
  return 1;
}

/// The offset of (line, character) in well-formed UTF-8 text, the slow way:
/// a line past the end gives the size; a character past the line's content
/// gives the content's end; a character inside a code point gives its start
/// (except in UTF-8, where characters are bytes).
inline std::uint64_t naive_offset(std::string_view text, std::uint64_t line, std::uint64_t character,
                                  Encoding encoding) {
  const auto starts = scan_line_starts(text);
  if (line >= starts.size()) return text.size();
  std::uint64_t end = line + 1 < starts.size() ? starts[line + 1] : text.size();
  while (end > starts[line] && (text[end - 1] == '\r' || text[end - 1] == '\n')) --end;
  std::uint64_t at = starts[line];
  if (encoding == Encoding::utf8) return std::min(at + character, end);
  while (at < end) {
    const std::size_t length = sequence_length(text[at]);
    const std::uint64_t units = units_of(length, encoding);
    if (units > character) break;
    character -= units;
    at += length;
  }
  return at;
}

/// The (line, character) of an offset at a code-point boundary.
inline std::pair<std::uint64_t, std::uint64_t> naive_position(std::string_view text, std::uint64_t offset,
                                                              Encoding encoding) {
  const auto starts = scan_line_starts(text);
  std::uint64_t line = 0;
  while (line + 1 < starts.size() && starts[line + 1] <= offset) ++line;
  std::uint64_t units = 0;
  for (std::uint64_t at = starts[line]; at < offset;) {
    const std::size_t length = sequence_length(text[at]);
    units += units_of(length, encoding);
    at += length;
  }
  return {line, units};
}

}  // namespace vorlan::text_test
