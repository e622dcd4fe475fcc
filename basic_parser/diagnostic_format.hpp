// Diagnostics as text for a terminal: a header in the usual compiler form
//
//     a.sysml:3:5: error (syntax-error): unexpected token
//         3 | part def X {;
//           |             ^
//
// then each related-information entry as an indented "note", optionally
// joined by tree branches (ASCII or Unicode glyphs), with 24-bit colours on
// request.
//
// A long source line is shown as a window around the highlighted part: up to
// 120 bytes on each side and 240 of the part itself, with "..." on each
// clipped side (the caret row shifted to match), so a rendering stays small
// however long the line.
//
// Safety: file names, messages, codes and source lines come from users and
// go to terminals. Control characters (C0 except tab, DEL, C1) and ill-formed
// UTF-8 are written as visible escapes ("\x1b", "\u{9b}", "\xff"), so no input
// can emit a terminal escape sequence. In source lines an escape takes as many
// underline and padding columns as it has characters, so carets stay under
// the text they mark. Rendering never throws on user text; the only failures
// are the two misuse checks below, raised before anything is written.
//
// Threads: everything here is reentrant; a `DiagnosticSource` hook is called
// on the calling thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "core/process.hpp"

namespace vorlan {

/// Glyph set of the tree that joins related information to its diagnostic.
enum class TreeDrawing : std::uint8_t { No = 0, Ascii = 1, Unicode = 2 };

/// Vertical, horizontal, branch and last-branch glyphs (UTF-8). `No` gives
/// four spaces; values outside the enumeration are read as `No`.
[[nodiscard]] std::array<std::string_view, 4> tree_glyphs(TreeDrawing drawing) noexcept;

/// Deepest tree level a rendering may use; a deeper one is rejected with
/// std::out_of_range("invalid bitset position").
inline constexpr unsigned max_tree_depth = 32;

/// How a diagnostic is rendered. Eight bytes, passed by value.
struct DiagnosticFormatOptions {
  /// Tree depth of the entry: 0 for a diagnostic, deeper for related
  /// information. At most `max_tree_depth`.
  std::uint8_t indent = 0;
  /// Width of one tree level in columns, and the number of underline
  /// characters written for a tab.
  std::uint8_t tab_size = 4;
  /// The underline character. Only printable ASCII is used as given; any
  /// other byte is replaced by '^' so options cannot smuggle control bytes.
  char underline = '^';
  /// Bit 0: colours; bits 1-2: `TreeDrawing`.
  std::uint8_t flags = 0;
  /// Bit i set: a further entry continues at tree level i below the current
  /// one, so a vertical guide is drawn in that column. Bits at 32 and above
  /// do not exist; those levels are drawn as spaces.
  std::uint32_t branch_bits = 0;

  [[nodiscard]] constexpr bool colours() const noexcept { return (flags & 1U) != 0; }
  constexpr void set_colours(bool on) noexcept {
    flags = static_cast<std::uint8_t>((flags & ~1U) | (on ? 1U : 0U));
  }
  [[nodiscard]] constexpr TreeDrawing draw_tree() const noexcept {
    return static_cast<TreeDrawing>((flags >> 1) & 3U);
  }
  constexpr void set_draw_tree(TreeDrawing drawing) noexcept {
    flags = static_cast<std::uint8_t>((flags & ~6U) | ((static_cast<unsigned>(drawing) & 3U) << 1));
  }

  /// Indent 0, tab size 4, "^", the given colours and tree, no branch bits.
  [[nodiscard]] static constexpr DiagnosticFormatOptions make(bool colours = false,
                                                              TreeDrawing drawing = TreeDrawing::No) noexcept {
    DiagnosticFormatOptions options;
    options.set_colours(colours);
    options.set_draw_tree(drawing);
    return options;
  }

  friend bool operator==(const DiagnosticFormatOptions&, const DiagnosticFormatOptions&) = default;
};
static_assert(sizeof(DiagnosticFormatOptions) == 8);
static_assert(std::is_trivially_copyable_v<DiagnosticFormatOptions>);

/// The options of the default reporter: indent 0, tab size 4, "^", no
/// colours, no tree.
inline constexpr DiagnosticFormatOptions default_format_options{};

/// Receives the source text of a related entry's document from a hook. Each
/// call renders the entry once with that text; it is valid only during the
/// hook's call.
class RelatedSourcePrinter {
 public:
  using Fn = void (*)(void* state, std::string_view source_text);
  RelatedSourcePrinter(void* state, Fn fn) noexcept : state_(state), fn_(fn) {}
  void operator()(std::string_view source_text) const { fn_(state_, source_text); }

 private:
  void* state_;
  Fn fn_;
};

/// Non-owning callable reference: asked for the source of each related
/// entry's document; expected to call the printer with that text (or not at
/// all, and the entry prints as its header alone). Exceptions propagate out
/// of the printing call. The default does nothing.
struct RelatedSourceHook {
  using Fn = void (*)(void* user, const DiagnosticRelatedInformation& entry, RelatedSourcePrinter printer);
  void* user = nullptr;
  Fn fn = nullptr;

  explicit operator bool() const noexcept { return fn != nullptr; }
  void operator()(const DiagnosticRelatedInformation& entry, RelatedSourcePrinter printer) const {
    if (fn != nullptr) fn(user, entry, printer);
  }

  /// Refers to a callable `f(entry, printer)`; `f` must outlive the hook.
  template <typename F>
  [[nodiscard]] static RelatedSourceHook from(F& f) noexcept {
    return {const_cast<void*>(static_cast<const void*>(&f)),
            [](void* user, const DiagnosticRelatedInformation& entry, RelatedSourcePrinter printer) {
              (*static_cast<F*>(user))(entry, printer);
            }};
  }
};

/// The context of a document's diagnostics: its whole source text (empty
/// when unknown: only headers are written), its path as shown in headers
/// (empty shows as "<source>") and the hook for related sources. Views only;
/// they must outlive the call they are passed to.
struct DiagnosticSource {
  std::string_view text;
  std::string_view path;
  RelatedSourceHook hook{};
};

/// The name the Python-facing and list-printing code uses for the same record.
using DiagnosticContext = DiagnosticSource;

/// One rendering: a diagnostic, or a related entry as a note. Views only.
struct DiagnosticPrintView {
  DocumentSegment segment{};
  /// None for a related entry (label "note").
  std::optional<DiagnosticSeverity> severity;
  std::string_view code;
  std::string_view message;
  std::string_view source_text;
  std::string_view source_name;
  DiagnosticFormatOptions options{};
};

[[nodiscard]] DiagnosticPrintView print_view(const Diagnostic& diagnostic, const DiagnosticSource& source,
                                             DiagnosticFormatOptions options) noexcept;

/// A related entry as a note: its own segment and message, no severity, no
/// code, the given source text and name.
[[nodiscard]] DiagnosticPrintView related_information_view(const DiagnosticRelatedInformation& entry,
                                                           std::string_view source_text, std::string_view source_name,
                                                           DiagnosticFormatOptions options) noexcept;

/// The path shown for a related entry's document: the percent-decoded path
/// of a `file:` URL, the URL text otherwise.
[[nodiscard]] std::string related_location_path(const boost::urls::url& location);

/// The 24-bit colour of a severity: 1 (220, 80, 80), 2 (204, 204, 57),
/// 3 (255, 255, 255), 4 (36, 161, 217); other values grey (150, 150, 150).
[[nodiscard]] std::array<std::uint8_t, 3> severity_colour(DiagnosticSeverity severity) noexcept;

/// Appends one full rendering (tree prefix, header, source lines with
/// underline or the out-of-bounds note), without a final line feed.
/// Throws std::out_of_range("invalid bitset position") for an indent above
/// `max_tree_depth` and gsl::narrowing_error for a source text of 4 GiB or
/// more (no syntax tree covers such a text); in both cases, and whenever
/// anything else throws, `out` is left as it was.
void format_diagnostic(fmt::detail::buffer<char>& out, const DiagnosticPrintView& view);

/// The header alone: "{name}:{line}:{column}: {label}[ ({code})]: {message}",
/// line and column one-based, name "<source>" when empty, label "note"
/// without a severity, coloured when `colour` is set.
void format_diagnostic_header(fmt::detail::buffer<char>& out, std::string_view source_name,
                              Position<Utf8Tag> position, std::string_view code,
                              std::optional<DiagnosticSeverity> severity, std::string_view message, bool colour);

/// The header of a bare diagnostic ("<source>", no colour): the one-line text
/// form of a diagnostic.
void format_diagnostic_line(fmt::detail::buffer<char>& out, const Diagnostic& diagnostic);
[[nodiscard]] std::string diagnostic_line(const Diagnostic& diagnostic);

/// The list printer. For each diagnostic in order: its rendering at the
/// options' indent (with the branch bit of that level set when it has
/// related information) and a line feed; then each related entry as a note
/// at level indent + depth + 1, with the source text the hook hands over,
/// and a line feed. Writes nothing for an empty span. Levels and the source
/// text are checked before anything is written (see `format_diagnostic`); on
/// any exception, including one thrown by the hook, `out` is left as it was.
void format_diagnostics(fmt::detail::buffer<char>& out, std::span<const Diagnostic> diagnostics,
                        const DiagnosticSource& source, DiagnosticFormatOptions options = default_format_options);
[[nodiscard]] std::string format_diagnostics(std::span<const Diagnostic> diagnostics, const DiagnosticSource& source,
                                             DiagnosticFormatOptions options = default_format_options);

/// The list printer to a print target (buffer, C stream or callback) in one
/// write; nothing for an empty span, nothing on failure.
void print_diagnostic_list(detail::PrintTarget& target, std::span<const Diagnostic> diagnostics,
                           const DiagnosticSource& source, DiagnosticFormatOptions options = default_format_options);
/// The same to standard output.
void print_diagnostic_list(std::span<const Diagnostic> diagnostics, const DiagnosticSource& source,
                           DiagnosticFormatOptions options = default_format_options);

/// A list of diagnostics formatted with "{}" through the list printer.
struct DiagnosticListView {
  std::span<const Diagnostic> diagnostics;
  const DiagnosticSource* source = nullptr;
  DiagnosticFormatOptions options{};
};

}  // namespace vorlan

namespace vorlan::detail {

/// Appends `text` with control characters (C0 except tab, DEL, C1) and
/// ill-formed UTF-8 written as visible escapes. Used for all user text in a
/// header.
void append_escaped(fmt::detail::buffer<char>& out, std::string_view text);

template <typename Context>
auto format_into_context(Context& ctx, auto&& render) -> decltype(ctx.out()) {
  if constexpr (std::is_same_v<decltype(ctx.out()), fmt::appender>) {
    auto out = ctx.out();
    render(fmt::detail::get_container(out));
    return out;
  } else {
    fmt::basic_memory_buffer<char, 500> buffer;
    render(buffer);
    return std::copy(buffer.begin(), buffer.end(), ctx.out());
  }
}

}  // namespace vorlan::detail

/// "{}" renders the view with `format_diagnostic`.
template <>
struct fmt::formatter<vorlan::DiagnosticPrintView> {
  constexpr auto parse(fmt::format_parse_context& ctx) -> decltype(ctx.begin()) {
    if (ctx.begin() != ctx.end() && *ctx.begin() != '}') throw fmt::format_error("invalid format specifier");
    return ctx.begin();
  }
  template <typename FormatContext>
  auto format(const vorlan::DiagnosticPrintView& view, FormatContext& ctx) const -> decltype(ctx.out()) {
    return vorlan::detail::format_into_context(
        ctx, [&](fmt::detail::buffer<char>& out) { vorlan::format_diagnostic(out, view); });
  }
};

/// "{}" renders the list with `format_diagnostics`.
template <>
struct fmt::formatter<vorlan::DiagnosticListView> {
  constexpr auto parse(fmt::format_parse_context& ctx) -> decltype(ctx.begin()) {
    if (ctx.begin() != ctx.end() && *ctx.begin() != '}') throw fmt::format_error("invalid format specifier");
    return ctx.begin();
  }
  template <typename FormatContext>
  auto format(const vorlan::DiagnosticListView& list, FormatContext& ctx) const -> decltype(ctx.out()) {
    static const vorlan::DiagnosticSource no_source{};
    return vorlan::detail::format_into_context(ctx, [&](fmt::detail::buffer<char>& out) {
      vorlan::format_diagnostics(out, list.diagnostics, list.source ? *list.source : no_source, list.options);
    });
  }
};
