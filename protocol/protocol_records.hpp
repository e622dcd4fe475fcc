// The plain records of the editor protocol that the text documents already
// need: positions and ranges as the protocol spells them (line and character
// in the client's negotiated encoding), text edits and save reasons.
//
// This header is free of tree-sitter, JSON and every other project header on
// purpose: the protocol layers include it and add only their conversions (in
// this namespace), so each record is defined exactly once.
#pragma once

#include <compare>
#include <cstdint>
#include <memory_resource>
#include <string>

namespace vorlan::protocol {

/// A zero-based line and character offset, as the client sent it.
struct Position {
  std::uint64_t line = 0;
  std::uint64_t character = 0;

  friend bool operator==(const Position&, const Position&) = default;
  friend auto operator<=>(const Position&, const Position&) = default;
};

/// From `start` (included) to `end` (excluded).
struct Range {
  Position start;
  Position end;

  friend bool operator==(const Range&, const Range&) = default;
};

/// Replace `range` by `newText` (the protocol's member name).
struct TextEdit {
  Range range;
  std::pmr::string newText;

  friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

/// Why a document is saved; the numbers are the protocol's.
enum class TextDocumentSaveReason : std::uint8_t {
  Manual = 1,      ///< explicitly, by the user
  AfterDelay = 2,  ///< automatically, after a delay
  FocusOut = 3,    ///< when the editor lost focus
};

}  // namespace vorlan::protocol
