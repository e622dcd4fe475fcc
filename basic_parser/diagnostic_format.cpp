#include "basic_parser/diagnostic_format.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <gsl/narrow>

#include "core/exceptions.hpp"
#include "core/text.hpp"
#include "core/unicode.hpp"
#include "core/utf8.hpp"

namespace vorlan {
namespace {

using Buffer = fmt::detail::buffer<char>;

void append(Buffer& out, std::string_view text) { out.append(text.data(), text.data() + text.size()); }

void append_repeated(Buffer& out, char c, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out.push_back(c);
}

void append_repeated(Buffer& out, std::string_view text, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) append(out, text);
}

[[noreturn]] void throw_invalid_level() { throw ExceptionWithSource<std::out_of_range>("invalid bitset position"); }

/// Rendering positions are 32-bit: a text no syntax tree can cover is
/// refused before anything is written.
void check_text_length(std::string_view text) { static_cast<void>(gsl::narrow<std::uint32_t>(text.size())); }

[[nodiscard]] bool bit(std::uint32_t bits, unsigned level) noexcept {
  return level < 32 && ((bits >> level) & 1U) != 0;
}

void set_bit(std::uint32_t& bits, unsigned level, bool on) noexcept {
  if (level >= 32) return;  // such levels have no guide
  if (on) {
    bits |= std::uint32_t{1} << level;
  } else {
    bits &= ~(std::uint32_t{1} << level);
  }
}

// ---------------------------------------------------------------------------
// Colours: 24-bit foreground, then reset.

void colour_start(Buffer& out, std::array<std::uint8_t, 3> rgb) {
  fmt::format_to(fmt::appender(out), "\x1b[38;2;{};{};{}m", rgb[0], rgb[1], rgb[2]);
}

void colour_end(Buffer& out) { append(out, "\x1b[0m"); }

[[nodiscard]] std::array<std::uint8_t, 3> view_colour(std::optional<DiagnosticSeverity> severity) noexcept {
  return severity_colour(severity.value_or(DiagnosticSeverity::Information));
}

// ---------------------------------------------------------------------------
// User text, unit by unit. A unit is one byte of ASCII, one grapheme cluster
// of well-formed text, or one escaped code point or ill-formed byte. Every
// unit knows the columns it takes, so the source line, the padding under it
// and the underline agree.

/// Code point stored by the decoder for an ill-formed sequence: outside
/// Unicode, so it cannot be confused with a real U+FFFD in the text.
constexpr char32_t ill_formed = 0x110000;

enum class UnitKind : std::uint8_t {
  Space,    ///< one ASCII space or tab: kept as is
  Ascii,    ///< one printable ASCII byte
  Escaped,  ///< written as `escape`
  Cluster,  ///< well-formed non-ASCII text, written unchanged
};

struct Unit {
  UnitKind kind = UnitKind::Ascii;
  std::string_view bytes;
  std::size_t width = 0;  ///< columns (for tabs: 1, the caller decides)
  std::array<char, 10> escape{};
  std::uint8_t escape_size = 0;

  [[nodiscard]] std::string_view escape_text() const noexcept { return {escape.data(), escape_size}; }
  /// Whitespace in the trimming sense (space, tab, and the escaped form
  /// feed, vertical tab, carriage return and line feed).
  [[nodiscard]] bool is_whitespace() const noexcept {
    return bytes.size() == 1 && is_trim_space(bytes[0]);
  }
};

[[nodiscard]] bool needs_escape(char32_t cp) noexcept {
  return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp <= 0x9F) || cp == ill_formed;
}

/// Ill-formed bytes and C0/DEL as "\xNN", C1 as "\u{NN}".
Unit escape_unit(std::string_view bytes, char32_t cp) noexcept {
  Unit unit;
  unit.kind = UnitKind::Escaped;
  unit.bytes = bytes;
  constexpr char hex[] = "0123456789abcdef";
  auto& e = unit.escape;
  if (cp == ill_formed || cp < 0x80) {
    const auto b = static_cast<unsigned char>(bytes[0]);
    e = {'\\', 'x', hex[b >> 4], hex[b & 15]};
    unit.escape_size = 4;
  } else {
    e = {'\\', 'u', '{', hex[(cp >> 4) & 15], hex[cp & 15], '}'};
    unit.escape_size = 6;
  }
  unit.width = unit.escape_size;
  return unit;
}

/// Walks `text` unit by unit, calling `visit(const Unit&)`.
template <typename Visit>
void for_each_unit(std::string_view text, Visit&& visit) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  while (p != end) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte < 0x80) {
      const std::string_view bytes(p, 1);
      if (byte == ' ' || byte == '\t') {
        visit(Unit{UnitKind::Space, bytes, 1});
      } else if (needs_escape(byte)) {
        visit(escape_unit(bytes, byte));
      } else {
        visit(Unit{UnitKind::Ascii, bytes, 1});
      }
      ++p;
      continue;
    }
    // A cluster from here. Controls are clusters of their own, so an escaped
    // code point either is the whole cluster or, for ill-formed bytes, sits
    // among well-formed ones; such a cluster is written code point by code
    // point.
    const std::size_t offset = static_cast<std::size_t>(p - begin);
    const std::size_t length = GraphemeCursor::cluster_length(text, offset);
    const char* const cluster_end = p + length;
    bool clean = true;
    for (const char* q = p; q != cluster_end;) {
      char32_t cp = 0;
      q = detail::decode_utf8(q, cluster_end, cp, ill_formed);
      if (needs_escape(cp)) {
        clean = false;
        break;
      }
    }
    if (clean) {
      const std::string_view cluster(p, length);
      visit(Unit{UnitKind::Cluster, cluster, static_cast<std::size_t>(grapheme_width(cluster))});
    } else {
      for (const char* q = p; q != cluster_end;) {
        char32_t cp = 0;
        const char* const next = detail::decode_utf8(q, cluster_end, cp, ill_formed);
        if (cp == ill_formed) {
          // One escape per byte of the ill-formed subpart.
          for (const char* b = q; b != next; ++b) visit(escape_unit(std::string_view(b, 1), cp));
        } else if (needs_escape(cp)) {
          visit(escape_unit(std::string_view(q, static_cast<std::size_t>(next - q)), cp));
        } else {
          const std::string_view bytes(q, static_cast<std::size_t>(next - q));
          visit(Unit{UnitKind::Cluster, bytes, static_cast<std::size_t>(codepoint_width(cp))});
        }
        q = next;
      }
    }
    p = cluster_end;
  }
}

/// True when the text has nothing to escape (fast path for the common case).
[[nodiscard]] bool is_plain_ascii(std::string_view text) noexcept {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x20 && b < 0x7F) || b == '\t';
  });
}

void append_unit_text(Buffer& out, const Unit& unit) {
  if (unit.kind == UnitKind::Escaped) {
    append(out, unit.escape_text());
  } else {
    append(out, unit.bytes);
  }
}

/// The text of a source line, escaped.
void write_source_text(Buffer& out, std::string_view line) { detail::append_escaped(out, line); }

/// Blanks as wide as `text`: spaces and tabs are copied (so tabs line up the
/// same way in both rows), every other unit becomes as many spaces as it
/// takes columns.
void write_padding(Buffer& out, std::string_view text) {
  if (is_plain_ascii(text)) {
    for (const char c : text) out.push_back(c == '\t' ? '\t' : ' ');
    return;
  }
  for_each_unit(text, [&](const Unit& unit) {
    if (unit.kind == UnitKind::Space) {
      out.push_back(unit.bytes[0]);
    } else {
      append_repeated(out, ' ', unit.width);
    }
  });
}

/// The underline of a highlighted part (trailing whitespace already cut):
/// leading whitespace copied, then the underline character once per column
/// (`tab_size` times for a tab), at least once.
void write_underline(Buffer& out, std::string_view text, char underline, unsigned tab_size) {
  bool leading = true;
  std::size_t count = 0;
  for_each_unit(text, [&](const Unit& unit) {
    if (leading && unit.is_whitespace()) {
      if (unit.kind == UnitKind::Space) {
        out.push_back(unit.bytes[0]);
      } else {
        append_repeated(out, ' ', unit.width);
      }
      return;
    }
    leading = false;
    const std::size_t n = (unit.kind == UnitKind::Space && unit.bytes[0] == '\t') ? tab_size : unit.width;
    append_repeated(out, underline, n);
    count += n;
  });
  if (count == 0) out.push_back(underline);
}

// ---------------------------------------------------------------------------
// Tree columns

struct Tree {
  std::array<std::string_view, 4> glyphs;  // vertical, horizontal, branch, last branch
  unsigned tab_size;
  std::uint32_t bits;

  /// One column of level `level`: the vertical guide when the level
  /// continues, else blanks.
  void column(Buffer& out, unsigned level, bool one_space_after_narrow_guide) const {
    if (tab_size == 0) return;
    if (bit(bits, level)) {
      append(out, glyphs[0]);
      const unsigned spaces = tab_size == 1 ? (one_space_after_narrow_guide ? 1U : 0U) : tab_size - 1;
      append_repeated(out, ' ', spaces);
    } else {
      append_repeated(out, ' ', tab_size);
    }
  }

  /// The columns of levels 0 to n - 1.
  void prefix(Buffer& out, unsigned n) const {
    for (unsigned level = 0; level < n; ++level) column(out, level, true);
  }

  /// A line below the header: line feed, the guides of levels 0 to i - 1 and
  /// the column of level i itself.
  void continuation(Buffer& out, unsigned indent) const {
    out.push_back('\n');
    prefix(out, indent);
    column(out, indent, false);
  }
};

[[nodiscard]] unsigned decimal_digits(std::uint64_t value) noexcept {
  unsigned digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

/// The one-based form of a zero-based number; the largest value has no
/// 64-bit successor and is spelled out.
void append_one_based(Buffer& out, std::uint64_t zero_based) {
  if (zero_based == std::numeric_limits<std::uint64_t>::max()) {
    append(out, "18446744073709551616");
  } else {
    fmt::format_to(fmt::appender(out), "{}", zero_based + 1);
  }
}

[[nodiscard]] unsigned one_based_digits(std::uint64_t zero_based) noexcept {
  // 2^64 has as many digits (20) as 2^64 - 1.
  return decimal_digits(zero_based == std::numeric_limits<std::uint64_t>::max() ? zero_based : zero_based + 1);
}

[[nodiscard]] bool is_line_break(char c) noexcept { return c == '\n' || c == '\r'; }

// A source line is shown as a window: up to `window_context` bytes on each
// side of the highlighted part, of which up to `window_highlight` bytes are
// shown; a clipped side gets `ellipsis`. Lines of ordinary source fit whole,
// and a rendering stays within a few hundred bytes however long the line
// (4,000 errors on one 63 KB line once printed that line 4,000 times).
constexpr std::size_t window_context = 120;
constexpr std::size_t window_highlight = 240;
constexpr std::string_view ellipsis = "...";

[[nodiscard]] bool is_continuation_byte(char c) noexcept { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

/// `at`, moved back over at most three continuation bytes (never below
/// `floor`), so that a window edge does not cut a well-formed character.
[[nodiscard]] std::size_t char_start_at_or_before(std::string_view text, std::size_t at, std::size_t floor) noexcept {
  for (int k = 0; k < 3 && at > floor && at < text.size() && is_continuation_byte(text[at]); ++k) --at;
  return at;
}

/// `at`, moved forward over at most three continuation bytes (never past
/// `limit`).
[[nodiscard]] std::size_t char_start_at_or_after(std::string_view text, std::size_t at, std::size_t limit) noexcept {
  for (int k = 0; k < 3 && at < limit && is_continuation_byte(text[at]); ++k) ++at;
  return at;
}

void render(Buffer& out, const DiagnosticPrintView& view) {
  const DiagnosticFormatOptions& options = view.options;
  const unsigned indent = options.indent;
  const unsigned tab_size = options.tab_size;
  const auto u = static_cast<unsigned char>(options.underline);
  const char underline = (u >= 0x21 && u < 0x7F) || u == ' ' ? options.underline : '^';
  const bool colours = options.colours();
  const Tree tree{tree_glyphs(options.draw_tree()), tab_size, options.branch_bits};

  // 1. The entry's own branch.
  if (indent > 0) {
    tree.prefix(out, indent - 1);
    if (tab_size > 0) {
      append(out, bit(options.branch_bits, indent - 1) ? tree.glyphs[2] : tree.glyphs[3]);
      if (tab_size > 2) append_repeated(out, tree.glyphs[1], tab_size - 2);
      out.push_back(' ');
    }
  }

  // 2. The header.
  format_diagnostic_header(out, view.source_name, view.segment.range.start, view.code, view.severity, view.message,
                           colours);

  // 3. Without source text the header is all.
  const std::string_view text = view.source_text;
  if (text.empty()) return;

  // 4. Segments outside the text get a note instead of source lines.
  const std::uint64_t lo = std::min(view.segment.offset, view.segment.end);
  const std::uint64_t hi = std::max(view.segment.offset, view.segment.end);
  const std::uint64_t n = text.size();
  if (!(lo < n && hi <= n)) {
    append(out, " (");
    if (colours) colour_start(out, severity_colour(DiagnosticSeverity::Error));
    append(out, "no source underlining available since segment is out of bounds");
    if (colours) colour_end(out);
    out.push_back(')');
    return;
  }

  // 5. Width of the line-number gutter.
  const std::uint64_t last_line = std::max(view.segment.range.start.line, view.segment.range.end.line);
  const unsigned width = one_based_digits(last_line);

  // 6. The first line starts after the last line break before `lo`, looked
  // for no further back than the window shows.
  std::size_t line_start = lo;
  const std::size_t left_reach = lo > window_context ? lo - window_context : 0;
  while (line_start > left_reach && !is_line_break(text[line_start - 1])) --line_start;
  std::uint64_t line = std::min(view.segment.range.start.line, view.segment.range.end.line);

  // 7. The lines, each shown as a window around its highlighted part. Every
  // scan below stops at the window's edge or at `hi`, so a diagnostic costs
  // its segment and the window, never the rest of a long line.
  for (;;) {
    const std::size_t highlight_begin = std::max<std::size_t>(lo, line_start);
    // The highlighted part ends at `hi` or at a line break, whichever is
    // first; at a break (before `hi`) the segment goes on below.
    std::size_t highlight_end = highlight_begin;
    while (highlight_end < hi && !is_line_break(text[highlight_end])) ++highlight_end;
    const bool ends_at_break = highlight_end < hi;
    std::size_t shown_end = highlight_end;
    if (shown_end - highlight_begin > window_highlight) {
      shown_end = char_start_at_or_before(text, highlight_begin + window_highlight, highlight_begin);
    }
    std::size_t window_end = shown_end;
    if (shown_end == highlight_end) {
      const std::size_t right_reach = std::min<std::size_t>(n, highlight_end + window_context);
      while (window_end < right_reach && !is_line_break(text[window_end])) ++window_end;
      window_end = char_start_at_or_before(text, window_end, shown_end);
    }
    // Only the first line can start before the window (later ones start
    // after a break, at their highlighted part).
    const bool left_clipped = line_start > 0 && !is_line_break(text[line_start - 1]);
    const std::size_t window_begin =
        left_clipped ? char_start_at_or_after(text, line_start, highlight_begin) : line_start;
    const bool right_clipped = window_end < n && !is_line_break(text[window_end]);
    const std::string_view highlight = trim_right(text.substr(highlight_begin, shown_end - highlight_begin));
    const std::string_view shown = text.substr(window_begin, window_end - window_begin);

    tree.continuation(out, indent);
    fmt::memory_buffer number;
    append_one_based(number, line);
    append_repeated(out, ' ', width > number.size() ? width - number.size() : 0);
    append(out, std::string_view(number.data(), number.size()));
    append(out, " |");
    if (left_clipped || right_clipped || !trim(shown).empty()) {
      out.push_back(' ');
      if (left_clipped) append(out, ellipsis);
      write_source_text(out, shown);
      if (right_clipped) append(out, ellipsis);
    }
    if (!trim_left(highlight).empty()) {
      tree.continuation(out, indent);
      append_repeated(out, ' ', width);
      append(out, " | ");
      if (left_clipped) append_repeated(out, ' ', ellipsis.size());
      write_padding(out, text.substr(window_begin, highlight_begin - window_begin));
      if (colours) colour_start(out, view_colour(view.severity));
      write_underline(out, highlight, underline, tab_size);
      if (colours) colour_end(out);
    }

    if (!ends_at_break) break;
    // highlight_end < hi <= n: the line break at highlight_end ends this line.
    const std::size_t line_end = highlight_end;
    const std::size_t break_length = (text[line_end] == '\r' && line_end + 1 < n && text[line_end + 1] == '\n') ? 2 : 1;
    if (line_end + break_length >= n) break;  // the break ends the text
    if (line >= last_line) break;
    line_start = line_end + break_length;
    ++line;
  }
}

/// Runs `write`; on any exception the buffer is cut back to its old size.
template <typename Write>
void all_or_nothing(Buffer& out, Write&& write) {
  const std::size_t mark = out.size();
  try {
    write();
  } catch (...) {
    out.try_resize(mark);
    throw;
  }
}

}  // namespace

std::array<std::string_view, 4> tree_glyphs(TreeDrawing drawing) noexcept {
  switch (drawing) {
    case TreeDrawing::Ascii:
      return {"|", "-", "+", "\\"};
    case TreeDrawing::Unicode:
      return {"\u2502", "\u2500", "\u251C", "\u2514"};
    case TreeDrawing::No:
      break;
  }
  return {" ", " ", " ", " "};
}

std::array<std::uint8_t, 3> severity_colour(DiagnosticSeverity severity) noexcept {
  switch (severity) {
    case DiagnosticSeverity::Error:
      return {220, 80, 80};
    case DiagnosticSeverity::Warning:
      return {204, 204, 57};
    case DiagnosticSeverity::Information:
      return {255, 255, 255};
    case DiagnosticSeverity::Hint:
      return {36, 161, 217};
  }
  return {150, 150, 150};
}

DiagnosticPrintView print_view(const Diagnostic& diagnostic, const DiagnosticSource& source,
                               DiagnosticFormatOptions options) noexcept {
  return DiagnosticPrintView{diagnostic.segment, diagnostic.severity, code_text(diagnostic.code),
                             diagnostic.message, source.text,         source.path,
                             options};
}

DiagnosticPrintView related_information_view(const DiagnosticRelatedInformation& entry, std::string_view source_text,
                                             std::string_view source_name, DiagnosticFormatOptions options) noexcept {
  return DiagnosticPrintView{entry.segment, std::nullopt, {}, entry.message, source_text, source_name, options};
}

std::string related_location_path(const boost::urls::url& location) {
  if (location.scheme_id() == boost::urls::scheme::file) return location.path();
  return std::string(location.buffer());
}

void format_diagnostic_header(fmt::detail::buffer<char>& out, std::string_view source_name,
                              Position<Utf8Tag> position, std::string_view code,
                              std::optional<DiagnosticSeverity> severity, std::string_view message, bool colour) {
  if (source_name.empty()) {
    append(out, "<source>");
  } else {
    detail::append_escaped(out, source_name);
  }
  out.push_back(':');
  append_one_based(out, position.line);
  out.push_back(':');
  append_one_based(out, position.character);
  append(out, ": ");
  if (colour) colour_start(out, view_colour(severity));
  append(out, severity ? severity_label(*severity) : std::string_view("note"));
  if (colour) colour_end(out);
  if (!code.empty()) {
    append(out, " (");
    detail::append_escaped(out, code);
    out.push_back(')');
  }
  append(out, ": ");
  detail::append_escaped(out, message);
}

void format_diagnostic_line(fmt::detail::buffer<char>& out, const Diagnostic& diagnostic) {
  format_diagnostic_header(out, {}, diagnostic.segment.range.start, code_text(diagnostic.code), diagnostic.severity,
                           diagnostic.message, false);
}

std::string diagnostic_line(const Diagnostic& diagnostic) {
  fmt::memory_buffer out;
  format_diagnostic_line(out, diagnostic);
  return fmt::to_string(out);
}

void format_diagnostic(fmt::detail::buffer<char>& out, const DiagnosticPrintView& view) {
  if (view.options.indent > max_tree_depth) throw_invalid_level();
  check_text_length(view.source_text);
  all_or_nothing(out, [&] { render(out, view); });
}

void format_diagnostics(fmt::detail::buffer<char>& out, std::span<const Diagnostic> diagnostics,
                        const DiagnosticSource& source, DiagnosticFormatOptions options) {
  if (diagnostics.empty()) return;
  // Refuse bad input before writing: every level the list will use, and the
  // document's text (related texts are checked as the hook hands them over;
  // a failure there also leaves `out` untouched).
  const unsigned indent = options.indent;
  if (indent > max_tree_depth) throw_invalid_level();
  for (const Diagnostic& diagnostic : diagnostics) {
    for (const DiagnosticRelatedInformation& entry : diagnostic.related_information) {
      if (indent + entry.depth + 1U > max_tree_depth) throw_invalid_level();
    }
  }
  check_text_length(source.text);

  all_or_nothing(out, [&] {
    std::uint32_t bits = options.branch_bits;
    for (const Diagnostic& diagnostic : diagnostics) {
      const auto& related = diagnostic.related_information;
      set_bit(bits, indent, !related.empty());
      DiagnosticFormatOptions diagnostic_options = options;
      diagnostic_options.branch_bits = bits;
      render(out, print_view(diagnostic, source, diagnostic_options));
      out.push_back('\n');

      for (std::size_t k = 0; k < related.size(); ++k) {
        const DiagnosticRelatedInformation& entry = related[k];
        const unsigned level = indent + entry.depth + 1U;
        // A later sibling: the first following entry that is not deeper has
        // the same depth.
        bool sibling = false;
        for (std::size_t j = k + 1; j < related.size(); ++j) {
          if (related[j].depth <= entry.depth) {
            sibling = related[j].depth == entry.depth;
            break;
          }
        }
        set_bit(bits, level - 1, sibling);
        set_bit(bits, level, k + 1 < related.size() && related[k + 1].depth == entry.depth + 1U);

        DiagnosticFormatOptions entry_options = options;
        entry_options.indent = static_cast<std::uint8_t>(level);
        entry_options.branch_bits = bits;
        const std::string path = related_location_path(entry.location);
        bool printed = false;
        auto print = [&](std::string_view text) {
          check_text_length(text);
          render(out, related_information_view(entry, text, path, entry_options));
          out.push_back('\n');
          printed = true;
        };
        if (source.hook) {
          source.hook(entry, RelatedSourcePrinter(&print, [](void* state, std::string_view text) {
                        (*static_cast<decltype(print)*>(state))(text);
                      }));
        }
        if (!printed) print({});
      }
    }
  });
}

std::string format_diagnostics(std::span<const Diagnostic> diagnostics, const DiagnosticSource& source,
                               DiagnosticFormatOptions options) {
  fmt::basic_memory_buffer<char, 500> out;
  format_diagnostics(out, diagnostics, source, options);
  return fmt::to_string(out);
}

void print_diagnostic_list(detail::PrintTarget& target, std::span<const Diagnostic> diagnostics,
                           const DiagnosticSource& source, DiagnosticFormatOptions options) {
  if (diagnostics.empty()) return;
  fmt::basic_memory_buffer<char, 500> out;
  format_diagnostics(out, diagnostics, source, options);
  detail::vprint_to(target, detail::PrintMessage::text(std::string_view(out.data(), out.size())));
}

void print_diagnostic_list(std::span<const Diagnostic> diagnostics, const DiagnosticSource& source,
                           DiagnosticFormatOptions options) {
  detail::PrintTarget target = stdout;
  print_diagnostic_list(target, diagnostics, source, options);
}

}  // namespace vorlan

namespace vorlan::detail {

void append_escaped(fmt::detail::buffer<char>& out, std::string_view text) {
  if (is_plain_ascii(text)) {
    append(out, text);
    return;
  }
  for_each_unit(text, [&](const Unit& unit) { append_unit_text(out, unit); });
}

}  // namespace vorlan::detail
