// Source notes in print documents: a note as line or block comment in a
// comment style, the separators that place it before an element (leading)
// or after one (trailing) on the same line or its own, keeping one blank
// line where the source had one, and the error for a note that no printer
// printed.
//
// A Comment holds no syntax node (this layer knows no syntax tree): the
// parser's layer fills in the rows and columns the placement reads.
#pragma once

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <memory_resource>
#include <vector>

#include <fmt/format.h>

#include "core/string_id.hpp"
#include "pprinter/doc.hpp"

namespace vorlan::pprinter {

enum class CommentKind : std::uint8_t { Line = 0, Block = 1 };
enum class CommentPlacement : std::uint8_t { Leading = 0, Inner = 1, Trailing = 2 };

/// A note as the engine sees it. Rows and columns count from 0; an absent
/// number stands for a missing node.
struct Comment {
  CommentKind kind = CommentKind::Line;
  CommentPlacement placement = CommentPlacement::Leading;
  std::string text;  // the body, without markers (a line note without the space after "//")
  StringID tag;      // empty for an ordinary note
  std::optional<std::uint32_t> start_row;     // of the note
  std::optional<std::uint32_t> start_column;  // of the note
  std::optional<std::uint32_t> end_row;       // of the note
  std::optional<std::uint32_t> previous_end_row;  // of the syntax before the note
  std::optional<std::uint32_t> next_start_row;    // of the syntax after the note

  [[nodiscard]] bool is_block() const noexcept { return kind == CommentKind::Block; }
};

struct BlockCommentStyle {
  CommandRef<> open;
  CommandRef<> close;
  std::optional<CommandRef<>> line_prefix;  // starts every continuation line
  std::uint8_t close_align = 0;  // columns past the indentation of a multi-line close
  /// 1: re-indent (lines lose trailing blanks, joined by hard lines); 2:
  /// verbatim, but a blank line prints nothing and trims the blanks before
  /// it; otherwise verbatim. Verbatim lines are joined by raw lines.
  std::uint8_t line_mode = 0;
  /// 1: always over several lines; 2: when the body has a line feed;
  /// otherwise never (unless the body ends with a line feed).
  std::uint8_t multiline = 0;
};

struct CommentStyle {
  CommandRef<> line_marker;
  BlockCommentStyle block;
};

/// A trailing note as placed, passed back in for the next of the same run.
struct TrailingComment {
  CommandRef<> doc;
  bool is_block = false;
  bool deferred = false;  // put at the end of its line
};

/// Marker, one space, the body.
CommandRef<> print_line_comment(Doc& doc, std::string_view body, const CommentStyle& style);
/// Open, opening gap, the lines, closing gap, close.
CommandRef<> print_block_comment(Doc& doc, std::string_view body, const BlockCommentStyle& style);
/// The block form for a block note, else the line form.
CommandRef<> print_comment(Doc& doc, const Comment& comment, const CommentStyle& style);
/// The note followed by its separator (and a blank line where the source had
/// at least one).
CommandRef<> print_leading_comment(Doc& doc, const Comment& comment, const CommentStyle& style);
/// The note after the previous trailing note of the run (null for the first).
TrailingComment print_trailing_comment(Doc& doc, const Comment& comment, const CommentStyle& style,
                                       const TrailingComment* previous);

/// The placements of a note drawn elsewhere (`drawn`): the same separators
/// as the two above, which draw the note themselves.
CommandRef<> place_leading_comment(Doc& doc, const Comment& comment, const CommandRef<>& drawn);
TrailingComment place_trailing_comment(Doc& doc, const Comment& comment, const CommandRef<>& drawn,
                                       const TrailingComment* previous);

/// The leading and trailing parts of an element's notes.
struct OuterComments {
  CommandRef<> leading;
  CommandRef<> trailing;
};

[[noreturn]] void throw_unprinted_comment(const Comment& comment, std::source_location where);

/// The notes before and after an element, each printed once: `notes` is a
/// range of note rows in source order; `view(row)` gives the row as a
/// Comment, `draw(row)` its drawn text, and `mark(row)` records the row as
/// printed and answers whether it was not printed before. An inner row that
/// nobody printed is an error ("Unprinted inner ..."), raised before
/// anything is built. Nothing to place (no outer row, or all printed): none.
template <typename R, typename View, typename Draw, typename Mark>
std::optional<OuterComments> print_outer_comments(Doc& doc, const R& notes, View&& view, Draw&& draw, Mark&& mark) {
  bool any_outer = false;
  for (const auto& row : notes) {
    const Comment comment = view(row);
    if (comment.placement == CommentPlacement::Inner) {
      if (mark(row)) throw_unprinted_comment(comment, std::source_location::current());
    } else {
      any_outer = true;
    }
  }
  if (!any_outer) return std::nullopt;
  bool printed = false;
  CommandRef<> leading = doc.empty_text();
  CommandRef<> trailing = doc.empty_text();
  auto leading_span = doc.build_span([&](std::pmr::vector<CommandHandle>& out) {
    for (const auto& row : notes) {
      const Comment comment = view(row);
      if (comment.placement != CommentPlacement::Leading || !mark(row)) continue;
      printed = true;
      out.push_back(place_leading_comment(doc, comment, draw(row)).handle());
    }
  });
  std::optional<TrailingComment> previous;
  auto trailing_span = doc.build_span([&](std::pmr::vector<CommandHandle>& out) {
    for (const auto& row : notes) {
      const Comment comment = view(row);
      if (comment.placement != CommentPlacement::Trailing || !mark(row)) continue;
      printed = true;
      previous = place_trailing_comment(doc, comment, draw(row), previous ? &*previous : nullptr);
      out.push_back(previous->doc.handle());
    }
  });
  if (!printed) return std::nullopt;
  if (leading_span.handle() != doc.empty_span().handle()) leading = std::move(leading_span);
  if (trailing_span.handle() != doc.empty_span().handle()) trailing = std::move(trailing_span);
  return OuterComments{std::move(leading), std::move(trailing)};
}

/// Throws std::runtime_error "Unprinted inner {kind} comment '{text}' at
/// {line}:{column}" (counted from 1; 1:1 without a node). The location is
/// the caller's and is not part of the message.
[[noreturn]] void throw_unprinted_comment(const Comment& comment,
                                          std::source_location where = std::source_location::current());

}  // namespace vorlan::pprinter

/// "line", "block", or "unknown" for any other value; string format specs.
template <>
struct fmt::formatter<vorlan::pprinter::CommentKind> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(vorlan::pprinter::CommentKind kind, FormatContext& ctx) const {
    fmt::string_view name = "unknown";
    if (kind == vorlan::pprinter::CommentKind::Line) name = "line";
    if (kind == vorlan::pprinter::CommentKind::Block) name = "block";
    return fmt::formatter<fmt::string_view>::format(name, ctx);
  }
};
