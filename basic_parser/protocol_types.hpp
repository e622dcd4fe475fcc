// The plain protocol records that the editor side and the language server
// share: positions and ranges as the client counts them, text edits and the
// reason a document was saved. Plain data on purpose: this header includes
// no tree-sitter and no JSON header, so every layer may use it; the JSON
// conversions live with the protocol layer (protocol/types.hpp).
#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>

namespace vorlan::protocol {

/// A zero-based line and character offset as the client counts them (the
/// unit is negotiated per connection). Ordered by line, then character.
struct Position {
  std::uint64_t line = 0;
  std::uint64_t character = 0;

  friend bool operator==(const Position&, const Position&) = default;
  friend auto operator<=>(const Position&, const Position&) = default;
};

/// From `start` (included) to `end` (excluded).
struct Range {
  Position start{};
  Position end{};

  friend bool operator==(const Range&, const Range&) = default;
};

/// Replace `range` by `newText`.
struct TextEdit {
  Range range{};
  std::pmr::string newText;

  friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

/// Why a document was saved. One byte; values the client invents are kept.
enum class TextDocumentSaveReason : std::uint8_t { Manual = 1, AfterDelay = 2, FocusOut = 3 };

}  // namespace vorlan::protocol
