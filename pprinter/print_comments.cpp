#include "pprinter/print_comments.hpp"

#include <stdexcept>

#include "core/text.hpp"

namespace vorlan::pprinter {

namespace {

// Rows between two optional positions; 0 when either is missing.
std::int64_t rows_between(std::optional<std::uint32_t> later, std::optional<std::uint32_t> earlier) {
  if (!later || !earlier) return 0;
  return static_cast<std::int64_t>(*later) - static_cast<std::int64_t>(*earlier);
}

// The note on a line of its own after the current line (a blank line before
// it when the source had one), printed just before the next line break.
TrailingComment on_own_line(Doc& doc, const CommandRef<>& comment, std::int64_t rows, bool is_block) {
  const auto gap = rows >= 2 ? doc.hard_line() : doc.empty_text();
  return {doc.defer_to_line_end(doc.concat({doc.hard_line(), gap, comment})), is_block, true};
}

// The note at the end of the current line; nothing may follow a line note
// there, so the enclosing group breaks.
TrailingComment at_line_end(Doc& doc, const CommandRef<>& comment, bool is_block) {
  const auto deferred = doc.defer_to_line_end(doc.concat({doc.space(), comment}));
  return {doc.concat({deferred, doc.force_break()}), is_block, true};
}

}  // namespace

CommandRef<> print_line_comment(Doc& doc, std::string_view body, const CommentStyle& style) {
  return doc.concat({style.line_marker, doc.space(), doc.text(body)});
}

CommandRef<> print_block_comment(Doc& doc, std::string_view body, const BlockCommentStyle& style) {
  bool multiline = style.multiline == 1 || (style.multiline == 2 && body.find('\n') != std::string_view::npos);
  if (body.ends_with('\n')) {
    body.remove_suffix(1);
    if (body.ends_with('\r')) body.remove_suffix(1);
    multiline = true;
  }
  auto lines = doc.build_span([&](std::pmr::vector<CommandHandle>& out) {
    if (body.empty()) return;
    std::size_t start = 0;
    while (true) {
      const std::size_t end = body.find('\n', start);
      std::string_view line = body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      if (style.line_mode == 1) {
        out.push_back(doc.text(trim_right(line)).handle());
      } else if (style.line_mode == 2 && trim(line).empty()) {
        // Nothing after the line prefix: its blanks go too.
        out.push_back(doc.concat({doc.trim(), doc.empty_text()}).handle());
      } else {
        if (line.ends_with('\r')) line.remove_suffix(1);
        out.push_back(doc.text(line).handle());
      }
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  });
  const auto line_break = style.line_mode == 1 ? doc.hard_line() : doc.raw_line();
  const CommandRef<> separator =
      style.line_prefix ? doc.concat({line_break, *style.line_prefix, doc.space()}).untyped() : line_break;
  auto joined = doc.intersperse(std::move(lines), separator);
  const bool starts_on_next_line = body.starts_with('\n') || body.starts_with("\r\n");
  const auto opening = starts_on_next_line ? doc.empty_text() : doc.space();
  const auto closing = multiline ? doc.align_spaces(style.close_align, doc.hard_line()) : doc.space();
  return doc.concat({style.open, opening, joined, closing, style.close});
}

CommandRef<> print_comment(Doc& doc, const Comment& comment, const CommentStyle& style) {
  if (comment.is_block()) return print_block_comment(doc, comment.text, style.block);
  return print_line_comment(doc, comment.text, style);
}

CommandRef<> print_leading_comment(Doc& doc, const Comment& comment, const CommentStyle& style) {
  return place_leading_comment(doc, comment, print_comment(doc, comment, style));
}

CommandRef<> place_leading_comment(Doc& doc, const Comment& comment, const CommandRef<>& printed) {
  const std::int64_t rows = rows_between(comment.next_start_row, comment.end_row);
  CommandRef<> separator = doc.hard_line();
  if (comment.is_block()) {
    const bool after_previous_line = comment.previous_end_row && comment.start_row &&
                                     *comment.start_row > *comment.previous_end_row;
    if (rows <= 0) {
      separator = doc.space();
    } else if (!after_previous_line) {
      separator = doc.line();
    }
  }
  if (rows >= 2) return doc.concat({printed, separator, doc.hard_line()});
  return doc.concat({printed, separator});
}

TrailingComment print_trailing_comment(Doc& doc, const Comment& comment, const CommentStyle& style,
                                       const TrailingComment* previous) {
  return place_trailing_comment(doc, comment, print_comment(doc, comment, style), previous);
}

TrailingComment place_trailing_comment(Doc& doc, const Comment& comment, const CommandRef<>& printed,
                                       const TrailingComment* previous) {
  const bool is_block = comment.is_block();
  const std::int64_t rows = rows_between(comment.start_row, comment.previous_end_row);
  if (rows > 0) return on_own_line(doc, printed, rows, is_block);
  if (previous != nullptr && previous->deferred) {
    // After a note deferred to the line end: beside it after a block note,
    // on a line of its own after a line note.
    if (previous->is_block) return at_line_end(doc, printed, is_block);
    return on_own_line(doc, printed, rows, is_block);
  }
  if (is_block) return {doc.concat({doc.space(), printed}), true, false};
  return at_line_end(doc, printed, false);
}

void throw_unprinted_comment(const Comment& comment, std::source_location /*where*/) {
  const std::uint64_t line = comment.start_row ? *comment.start_row + 1ULL : 1;
  const std::uint64_t column = comment.start_row ? comment.start_column.value_or(0) + 1ULL : 1;
  throw std::runtime_error(
      fmt::format("Unprinted inner {} comment '{}' at {}:{}", comment.kind, comment.text, line, column));
}

}  // namespace vorlan::pprinter
