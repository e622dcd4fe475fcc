#include "basic_parser/diagnostic_format.hpp"

#include <sys/mman.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <gsl/narrow>
#include <gtest/gtest.h>

#include "core/text.hpp"
#include "golden.hpp"

namespace vorlan {
namespace {

using testing::expect_golden;

/// The segment of bytes [offset, end) of `text`, with line and character
/// (in bytes) counted from the text as the syntax tree would.
DocumentSegment at(std::string_view text, std::uint64_t offset, std::uint64_t end) {
  auto position = [&](std::uint64_t byte) {
    Position<Utf8Tag> p;
    for (std::uint64_t i = 0; i < byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++p.line;
        p.character = 0;
      } else {
        ++p.character;
      }
    }
    return p;
  };
  return DocumentSegment{{position(offset), position(end)}, offset, end};
}

/// The segment of the first occurrence of `needle` in `text`.
DocumentSegment find(std::string_view text, std::string_view needle) {
  const auto offset = text.find(needle);
  EXPECT_NE(offset, std::string_view::npos) << needle;
  return at(text, offset, offset + needle.size());
}

Diagnostic diagnostic(DocumentSegment segment, std::string message, DiagnosticSeverity severity = DiagnosticSeverity::Error,
                      std::string_view code = "syntax-error") {
  Diagnostic d;
  d.segment = segment;
  d.code = code;
  d.message = std::move(message);
  d.severity = severity;
  return d;
}

DiagnosticRelatedInformation related(std::string_view url, DocumentSegment segment, std::string message,
                                     std::uint8_t depth = 0) {
  DiagnosticRelatedInformation entry;
  entry.location = boost::urls::url(url);
  entry.segment = segment;
  entry.message = std::move(message);
  entry.depth = depth;
  return entry;
}

std::string render(const Diagnostic& d, std::string_view text, std::string_view path,
                   DiagnosticFormatOptions options = default_format_options) {
  const DiagnosticSource source{text, path};
  return fmt::format("{}", print_view(d, source, options));
}

std::string render_list(std::span<const Diagnostic> list, const DiagnosticSource& source,
                        DiagnosticFormatOptions options = default_format_options) {
  return format_diagnostics(list, source, options);
}

// ---------------------------------------------------------------------------
// Exact layouts

constexpr std::string_view three_lines = "package P {\n  part a;\nab  cdef gh;\n}\n";

TEST(FormatDiagnostic, OneLineWithDefaultOptions) {
  const auto d = diagnostic(find(three_lines, "cdef"), "unexpected 'cdef'");
  EXPECT_EQ(render(d, three_lines, "a.sysml"),
            "a.sysml:3:5: error (syntax-error): unexpected 'cdef'\n"
            "    3 | ab  cdef gh;\n"
            "      |     ^^^^");
  expect_golden("one_line.txt", render(d, three_lines, "a.sysml"));
}

TEST(FormatDiagnostic, LineNumbersArePaddedToTheWidestLine) {
  std::string text;
  for (int i = 1; i <= 12; ++i) text += fmt::format("line{}\n", i);
  const auto begin = text.find("line9");
  const auto end = text.find("line10") + 6;
  const auto d = diagnostic(at(text, begin, end), "spans two lines", DiagnosticSeverity::Warning, "");
  const std::string out = render(d, text, "lines.kerml");
  EXPECT_EQ(out,
            "lines.kerml:9:1: warning: spans two lines\n"
            "     9 | line9\n"
            "       | ^^^^^\n"
            "    10 | line10\n"
            "       | ^^^^^^");
  expect_golden("multi_line.txt", out);
}

TEST(FormatDiagnostic, TabsAreKeptInPaddingAndUnderlinedTabSizeTimes) {
  constexpr std::string_view text = "\t\tpart x\t= 1;\n";
  const auto d = diagnostic(find(text, "x\t= 1"), "tabbed");
  EXPECT_EQ(render(d, text, "t.sysml"),
            "t.sysml:1:8: error (syntax-error): tabbed\n"
            "    1 | \t\tpart x\t= 1;\n"
            "      | \t\t     ^^^^^^^^");
  DiagnosticFormatOptions two = default_format_options;
  two.tab_size = 2;
  const std::string narrow = render(d, text, "t.sysml", two);
  EXPECT_EQ(narrow,
            "t.sysml:1:8: error (syntax-error): tabbed\n"
            "  1 | \t\tpart x\t= 1;\n"
            "    | \t\t     ^^^^^^");
  expect_golden("tabs.txt", render(d, text, "t.sysml") + "\n" + narrow);
}

TEST(FormatDiagnostic, SegmentsOutsideTheTextGetTheOutOfBoundsNote) {
  constexpr std::string_view text = "part p;";
  const std::string past_end = render(diagnostic(at(text, 5, 9), "too far"), text, "p.sysml");
  EXPECT_EQ(past_end,
            "p.sysml:1:6: error (syntax-error): too far (no source underlining available since segment is out "
            "of bounds)");
  // A zero-width segment at the very end of the text is out of bounds too.
  const std::string at_end = render(diagnostic(at(text, 7, 7), "at end"), text, "p.sysml");
  EXPECT_EQ(at_end,
            "p.sysml:1:8: error (syntax-error): at end (no source underlining available since segment is out of "
            "bounds)");
  // Reversed offsets are ordered first.
  DocumentSegment reversed = at(text, 0, 4);
  std::swap(reversed.offset, reversed.end);
  EXPECT_EQ(render(diagnostic(reversed, "reversed"), text, "p.sysml"),
            "p.sysml:1:1: error (syntax-error): reversed\n"
            "    1 | part p;\n"
            "      | ^^^^");
  expect_golden("out_of_bounds.txt", past_end + "\n" + at_end);
}

TEST(FormatDiagnostic, EmptySourceGivesTheHeaderAlone) {
  const auto d = diagnostic(at("x", 0, 1), "no text", DiagnosticSeverity::Hint, "");
  EXPECT_EQ(render(d, "", ""), "<source>:1:1: hint: no text");
  EXPECT_EQ(diagnostic_line(d), "<source>:1:1: hint: no text");
  auto unknown = diagnostic(at("x", 0, 1), "odd", static_cast<DiagnosticSeverity>(7), "c");
  EXPECT_EQ(diagnostic_line(unknown), "<source>:1:1: unknown (c): odd");
}

TEST(FormatDiagnostic, ZeroWidthAndBlankHighlightsHaveNoUnderlineRow) {
  constexpr std::string_view text = "a b\n\nc\n";
  EXPECT_EQ(render(diagnostic(at(text, 1, 1), "zero"), text, "z"),
            "z:1:2: error (syntax-error): zero\n"
            "    1 | a b");
  // Only whitespace covered: the line is shown, nothing is underlined.
  EXPECT_EQ(render(diagnostic(at(text, 1, 2), "space"), text, "z"),
            "z:1:2: error (syntax-error): space\n"
            "    1 | a b");
  // An empty line inside a segment is a blank numbered line.
  EXPECT_EQ(render(diagnostic(at(text, 2, 7), "blank"), text, "z"),
            "z:1:3: error (syntax-error): blank\n"
            "    1 | a b\n"
            "      |   ^\n"
            "    2 |\n"
            "    3 | c\n"
            "      | ^");
}

TEST(FormatDiagnostic, CarriageReturnsBreakLinesAndAFinalBreakEndsTheRendering) {
  constexpr std::string_view text = "ab\r\ncd\ref\r\n";
  DocumentSegment s{{{0, 0}, {2, 2}}, 0, text.size()};
  EXPECT_EQ(render(diagnostic(s, "crlf"), text, "c"),
            "c:1:1: error (syntax-error): crlf\n"
            "    1 | ab\n"
            "      | ^^\n"
            "    2 | cd\n"
            "      | ^^\n"
            "    3 | ef\n"
            "      | ^^");
}

TEST(FormatDiagnostic, RangeLinesBoundTheRenderedLines) {
  // Byte offsets cover three lines, the range claims one: one line shows.
  constexpr std::string_view text = "aa\nbb\ncc\n";
  DocumentSegment s{{{0, 0}, {0, 2}}, 0, 8};
  EXPECT_EQ(render(diagnostic(s, "bounded"), text, "r"),
            "r:1:1: error (syntax-error): bounded\n"
            "    1 | aa\n"
            "      | ^^");
  // The largest line number has no 64-bit successor and is still printed.
  s.range.start.line = s.range.end.line = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(render(diagnostic(s, "huge"), text, "r"),
            "r:18446744073709551616:1: error (syntax-error): huge\n"
            "    18446744073709551616 | aa\n"
            "                         | ^^");
}

TEST(FormatDiagnostic, WideAndCombiningCharactersTakeTheirDisplayWidth) {
  constexpr std::string_view text = "名前 := \"日本\" + e\u0301 + 👍🏽;\n";
  const auto d = diagnostic(find(text, "\"日本\" + e\u0301 + 👍🏽"), "wide");
  const std::string out = render(d, text, "w.sysml");
  EXPECT_EQ(out,
            "w.sysml:1:11: error (syntax-error): wide\n"
            "    1 | 名前 := \"日本\" + e\u0301 + 👍🏽;\n"
            "      |         ^^^^^^^^^^^^^^^");
  expect_golden("wide.txt", out);
}

TEST(FormatDiagnostic, LongLinesShowAWindowAroundTheHighlightedPart) {
  // 120 bytes on each side of the part, 240 of the part; "..." on a
  // clipped side, and the caret row shifted by as much.
  const std::string a(300, 'a');
  const std::string b(300, 'b');
  const std::string dots = "...";
  struct Case {
    std::string name;
    std::string text;
    std::string needle;
    std::string source_row;
    std::string caret_row;
  };
  const Case cases[] = {
      {"both sides", a + " bad " + b + "\n", "bad", dots + a.substr(0, 119) + " bad " + b.substr(0, 119) + dots,
       std::string(3 + 120, ' ') + "^^^"},
      {"left side", a + " bad;\n", "bad", dots + a.substr(0, 119) + " bad;", std::string(3 + 120, ' ') + "^^^"},
      {"right side", "bad " + b + "\n", "bad", "bad " + b.substr(0, 119) + dots, "^^^"},
      {"short line", "a bad b\n", "bad", "a bad b", "  ^^^"},
      {"a long part", "x " + a + a + " y\n", a + a, "x " + std::string(240, 'a') + dots,
       "  " + std::string(240, '^')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = render(diagnostic(find(c.text, c.needle), "m"), c.text, "w");
    const auto rows_start = out.find('\n') + 1;
    const auto caret_start = out.find('\n', rows_start) + 1;
    EXPECT_EQ(out.substr(rows_start, caret_start - 1 - rows_start), "    1 | " + c.source_row);
    EXPECT_EQ(out.substr(caret_start), "      | " + c.caret_row);
  }
}

TEST(FormatDiagnostic, WindowEdgesNeverCutACharacter) {
  // Both window edges fall inside a two-byte character; each moves to a
  // character start, so nothing shows as an ill-formed escape.
  std::string e;
  for (int i = 0; i < 150; ++i) e += "\u00E9";
  const std::string text = "x" + e + "z!z" + e + "\n";
  const std::string out = render(diagnostic(find(text, "!"), "m"), text, "w");
  EXPECT_EQ(out.find("\\x"), std::string::npos) << out;
  const auto rows_start = out.find('\n') + 1;
  const auto caret_start = out.find('\n', rows_start) + 1;
  EXPECT_EQ(out.substr(rows_start, caret_start - 1 - rows_start),
            "    1 | ..." + e.substr(0, 118) + "z!z" + e.substr(0, 118) + "...");
  // Each character takes one column: the caret is under "!".
  EXPECT_EQ(out.substr(caret_start), "      | " + std::string(3 + 59 + 1, ' ') + "^");
}

TEST(FormatDiagnostics, ManyErrorsOnOneLongLineStaySmall) {
  // 2,000 errors on one 26 KB line: every rendering shows its window, not
  // the line (which would be some 52 MB of output).
  std::string text = "package P { ";
  for (int i = 0; i < 2000; ++i) text += fmt::format("part x{} : %; ", i);
  text += "}\n";
  std::vector<Diagnostic> list;
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    list.push_back(diagnostic(DocumentSegment{{{0, at}, {0, at + 1}}, at, at + 1}, "unexpected '%'"));
  }
  ASSERT_EQ(list.size(), 2000U);
  const std::string out = render_list(list, {text, "long.sysml"});
  EXPECT_LT(out.size(), list.size() * 700) << "a rendering grows with the line";
}

TEST(FormatDiagnostic, UnderlineCharacterMustBePrintableAscii) {
  constexpr std::string_view text = "abc";
  DiagnosticFormatOptions options = default_format_options;
  options.underline = '~';
  EXPECT_EQ(render(diagnostic(at(text, 0, 3), "m"), text, "u", options),
            "u:1:1: error (syntax-error): m\n    1 | abc\n      | ~~~");
  for (const char bad : {'\x1b', '\n', '\x7f', '\xc3'}) {
    options.underline = bad;
    EXPECT_EQ(render(diagnostic(at(text, 0, 3), "m"), text, "u", options),
              "u:1:1: error (syntax-error): m\n    1 | abc\n      | ^^^");
  }
}

// ---------------------------------------------------------------------------
// Trees of related information

TEST(FormatDiagnostic, BranchOfARelatedEntry) {
  constexpr std::string_view text = "abc";
  auto options = DiagnosticFormatOptions::make(false, TreeDrawing::Unicode);
  options.indent = 1;
  options.branch_bits = 1;
  // The views point into the entry: it must outlive them.
  const DiagnosticRelatedInformation info = related("file:///r", at(text, 0, 1), "here");
  const auto entry = related_information_view(info, "", "r", options);
  EXPECT_EQ(fmt::format("{}", entry), "\u251C\u2500\u2500 r:1:1: note: here");
  options.branch_bits = 0;
  const auto last = related_information_view(info, "", "r", options);
  EXPECT_EQ(fmt::format("{}", last), "\u2514\u2500\u2500 r:1:1: note: here");
}

std::vector<Diagnostic> tree_example(std::string_view main_text, std::string_view other_text) {
  auto first = diagnostic(find(main_text, "Engine"), "duplicate name 'Engine'", DiagnosticSeverity::Error,
                          "duplicate-member-name");
  first.related_information = {
      related("file:///work/other%20dir/other.sysml", find(other_text, "Engine"), "first declared here"),
      related("file:///work/other%20dir/other.sysml", find(other_text, "Vehicle"), "inside this package", 1),
      related("file:///work/main.sysml", find(main_text, "part def"), "declared again here"),
      related("https://example.org/lib.sysml", at("", 0, 0), "also in the library"),
  };
  auto second = diagnostic(find(main_text, "wheels"), "unused feature", DiagnosticSeverity::Hint, "unused");
  return {first, second};
}

std::string render_tree(TreeDrawing drawing, bool colours) {
  constexpr std::string_view main_text = "package Main {\n  part def Engine;\n  part wheels;\n}\n";
  constexpr std::string_view other_text = "package Vehicle {\n\tpart def Engine;\n}\n";
  const auto list = tree_example(main_text, other_text);
  std::vector<std::string> asked;
  auto hook = [&](const DiagnosticRelatedInformation& entry, RelatedSourcePrinter print) {
    asked.emplace_back(entry.location.buffer());
    if (entry.location.path() == "/work/other dir/other.sysml") print(other_text);
    if (entry.location.path() == "/work/main.sysml") print(main_text);
  };
  const DiagnosticSource source{main_text, "/work/main.sysml", RelatedSourceHook::from(hook)};
  const std::string out = render_list(list, source, DiagnosticFormatOptions::make(colours, drawing));
  EXPECT_EQ(asked.size(), 4U);
  return out;
}

TEST(FormatDiagnostics, RelatedInformationAsAUnicodeTree) {
  const std::string out = render_tree(TreeDrawing::Unicode, false);
  EXPECT_EQ(out,
            "/work/main.sysml:2:12: error (duplicate-member-name): duplicate name 'Engine'\n"
            "\u2502   2 |   part def Engine;\n"
            "\u2502     |            ^^^^^^\n"
            "\u251C\u2500\u2500 /work/other dir/other.sysml:2:11: note: first declared here\n"
            "\u2502   \u2502   2 | \tpart def Engine;\n"
            "\u2502   \u2502     | \t         ^^^^^^\n"
            "\u2502   \u2514\u2500\u2500 /work/other dir/other.sysml:1:9: note: inside this package\n"
            "\u2502           1 | package Vehicle {\n"
            "\u2502             |         ^^^^^^^\n"
            "\u251C\u2500\u2500 /work/main.sysml:2:3: note: declared again here\n"
            "\u2502       2 |   part def Engine;\n"
            "\u2502         |   ^^^^^^^^\n"
            "\u2514\u2500\u2500 https://example.org/lib.sysml:1:1: note: also in the library\n"
            "/work/main.sysml:3:8: hint (unused): unused feature\n"
            "    3 |   part wheels;\n"
            "      |        ^^^^^^\n");
  expect_golden("related_unicode.txt", out);
}

TEST(FormatDiagnostics, RelatedInformationAsAnAsciiTree) {
  const std::string out = render_tree(TreeDrawing::Ascii, false);
  EXPECT_NE(out.find("+-- /work/other dir/other.sysml:2:11: note: first declared here\n"), std::string::npos);
  EXPECT_NE(out.find("|   \\-- /work/other dir/other.sysml:1:9: note: inside this package\n"), std::string::npos);
  expect_golden("related_ascii.txt", out);
  // Without a tree the same layout is drawn in blanks.
  const std::string blank = render_tree(TreeDrawing::No, false);
  EXPECT_NE(blank.find("\n    /work/other dir/other.sysml:2:11: note: first declared here\n"), std::string::npos);
  expect_golden("related_blank.txt", blank);
}

TEST(FormatDiagnostics, ColoursOnAndOff) {
  constexpr std::string_view text = "a b c d\n";
  std::vector<Diagnostic> list = {
      diagnostic(find(text, "a"), "an error", DiagnosticSeverity::Error, "e"),
      diagnostic(find(text, "b"), "a warning", DiagnosticSeverity::Warning, "w"),
      diagnostic(find(text, "c"), "information", DiagnosticSeverity::Information, ""),
      diagnostic(find(text, "d"), "a hint", DiagnosticSeverity::Hint, "h"),
      diagnostic(at(text, 3, 99), "out of bounds", DiagnosticSeverity::Warning, "w"),
  };
  list[3].related_information.push_back(related("file:///c.sysml", find(text, "a"), "see here"));
  const auto hook_fn = [&](const DiagnosticRelatedInformation&, RelatedSourcePrinter print) { print(text); };
  const DiagnosticSource source{text, "c.sysml", RelatedSourceHook::from(hook_fn)};
  const std::string on = render_list(list, source, DiagnosticFormatOptions::make(true, TreeDrawing::Unicode));
  const std::string off = render_list(list, source, DiagnosticFormatOptions::make(false, TreeDrawing::Unicode));
  EXPECT_NE(on.find("c.sysml:1:1: \x1b[38;2;220;80;80merror\x1b[0m (e): an error\n"), std::string::npos);
  EXPECT_NE(on.find("\x1b[38;2;204;204;57mwarning\x1b[0m"), std::string::npos);
  EXPECT_NE(on.find("\x1b[38;2;255;255;255minformation\x1b[0m"), std::string::npos);
  EXPECT_NE(on.find("\x1b[38;2;36;161;217mhint\x1b[0m"), std::string::npos);
  EXPECT_NE(on.find("\x1b[38;2;255;255;255mnote\x1b[0m"), std::string::npos);
  EXPECT_NE(on.find("      | \x1b[38;2;220;80;80m^\x1b[0m"), std::string::npos);
  EXPECT_NE(on.find("(\x1b[38;2;220;80;80mno source underlining available since segment is out of bounds\x1b[0m)"),
            std::string::npos);
  EXPECT_EQ(off.find('\x1b'), std::string::npos);
  expect_golden("colours_on.txt", on);
  expect_golden("colours_off.txt", off);
}

TEST(FormatDiagnostics, AHookThatPrintsNothingGivesTheHeaderAlone) {
  constexpr std::string_view text = "abc";
  auto d = diagnostic(at(text, 0, 1), "m");
  d.related_information.push_back(related("file:///x.sysml", at(text, 1, 2), "other"));
  int calls = 0;
  auto twice = [&](const DiagnosticRelatedInformation&, RelatedSourcePrinter print) {
    ++calls;
    print(text);
    print("");
  };
  const std::vector<Diagnostic> list = {d};
  EXPECT_EQ(render_list(list, {text, "a"}),
            "a:1:1: error (syntax-error): m\n"
            "    1 | abc\n"
            "      | ^\n"
            "    /x.sysml:1:2: note: other\n");
  // Each call of the printer renders the entry once.
  EXPECT_EQ(render_list(list, {text, "a", RelatedSourceHook::from(twice)}),
            "a:1:1: error (syntax-error): m\n"
            "    1 | abc\n"
            "      | ^\n"
            "    /x.sysml:1:2: note: other\n"
            "        1 | abc\n"
            "          |  ^\n"
            "    /x.sysml:1:2: note: other\n");
  EXPECT_EQ(calls, 1);
}

TEST(FormatDiagnostics, EmptyListWritesNothing) {
  fmt::memory_buffer out;
  format_diagnostics(out, {}, DiagnosticSource{"text", "name"});
  EXPECT_EQ(out.size(), 0U);
  EXPECT_EQ(fmt::format("{}", DiagnosticListView{}), "");
}

TEST(FormatDiagnostics, ListViewFormatsWithBraces) {
  const std::vector<Diagnostic> list = {diagnostic(at("abc", 0, 1), "m")};
  const DiagnosticSource source{"abc", "a"};
  EXPECT_EQ(fmt::format("[{}]", DiagnosticListView{list, &source, default_format_options}),
            "[a:1:1: error (syntax-error): m\n    1 | abc\n      | ^\n]");
  // A non-appender output (a string iterator) gets the same text.
  std::string s;
  fmt::format_to(std::back_inserter(s), "{}", DiagnosticListView{list, &source, default_format_options});
  EXPECT_EQ(s, "a:1:1: error (syntax-error): m\n    1 | abc\n      | ^\n");
}

TEST(RelatedLocationPath, FileUrlsArePercentDecodedOthersKeptAsText) {
  EXPECT_EQ(related_location_path(boost::urls::url("file:///a%20b/c%23.sysml")), "/a b/c#.sysml");
  EXPECT_EQ(related_location_path(boost::urls::url("https://h/x%20y")), "https://h/x%20y");
  EXPECT_EQ(related_location_path(boost::urls::url()), "");
}

TEST(RelatedLocationPath, DecodedControlCharactersAreEscapedInTheNote) {
  auto d = diagnostic(at("abc", 0, 1), "m");
  d.related_information.push_back(related("file:///evil%1b%5b2J.sysml", at("abc", 0, 1), "r"));
  const std::vector<Diagnostic> list = {d};
  EXPECT_EQ(render_list(list, {"", "a"}),
            "a:1:1: error (syntax-error): m\n"
            "    /evil\\x1b[2J.sysml:1:1: note: r\n");
}

TEST(FormatDiagnostic, FormatSpecificationsAreRefused) {
  const auto d = diagnostic(at("abc", 0, 1), "m");
  const DiagnosticSource source{"abc", "a"};
  EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime("{:x}"), print_view(d, source, default_format_options))),
               fmt::format_error);
}

// ---------------------------------------------------------------------------
// Bad input

TEST(FormatDiagnostic, IndentAbove32IsRejectedBeforeAnythingIsWritten) {
  constexpr std::string_view text = "abc";
  const auto d = diagnostic(at(text, 0, 1), "m");
  auto options = DiagnosticFormatOptions::make(false, TreeDrawing::Ascii);
  options.branch_bits = 0xFFFFFFFFU;
  options.indent = 32;
  fmt::memory_buffer out;
  out.append(std::string_view("kept"));
  format_diagnostic(out, print_view(d, {text, "a"}, options));
  const std::string deepest = fmt::to_string(out);
  EXPECT_EQ(deepest.substr(0, 4), "kept");
  EXPECT_NE(deepest.find("+-- a:1:1:"), std::string::npos);

  for (const int indent : {33, 255}) {
    options.indent = static_cast<std::uint8_t>(indent);
    out.clear();
    out.append(std::string_view("kept"));
    try {
      format_diagnostic(out, print_view(d, {text, "a"}, options));
      ADD_FAILURE() << "indent " << indent << " accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "invalid bitset position");
    }
    EXPECT_EQ(fmt::to_string(out), "kept");
  }
}

TEST(FormatDiagnostics, TooDeepRelatedInformationIsRejectedBeforeAnythingIsWritten) {
  constexpr std::string_view text = "abc";
  auto ok = diagnostic(at(text, 0, 1), "m");
  auto deep = ok;
  deep.related_information.push_back(related("file:///x", at(text, 0, 1), "deep", 31));
  DiagnosticFormatOptions options = default_format_options;
  options.indent = 1;
  fmt::memory_buffer out;
  const std::vector<Diagnostic> list = {ok, deep};
  EXPECT_THROW(format_diagnostics(out, list, {text, "a"}, options), std::out_of_range);
  EXPECT_EQ(out.size(), 0U);
  options.indent = 0;  // level 32 is still drawn
  format_diagnostics(out, list, {text, "a"}, options);
  EXPECT_NE(fmt::to_string(out).find("note: deep"), std::string::npos);
}

TEST(FormatDiagnostics, AThrowingHookLeavesTheBufferAsItWas) {
  constexpr std::string_view text = "abc";
  auto d = diagnostic(at(text, 0, 1), "m");
  d.related_information.push_back(related("file:///x", at(text, 0, 1), "r"));
  auto hook = [](const DiagnosticRelatedInformation&, RelatedSourcePrinter) { throw std::runtime_error("lookup"); };
  fmt::memory_buffer out;
  out.append(std::string_view("kept"));
  const std::vector<Diagnostic> list = {d, d};
  EXPECT_THROW(format_diagnostics(out, list, {text, "a", RelatedSourceHook::from(hook)}), std::runtime_error);
  EXPECT_EQ(fmt::to_string(out), "kept");

  // Nothing reaches a print target either.
  fmt::memory_buffer target_buffer;
  detail::PrintTarget target = &target_buffer;
  EXPECT_THROW(print_diagnostic_list(target, list, {text, "a", RelatedSourceHook::from(hook)}), std::runtime_error);
  EXPECT_EQ(target_buffer.size(), 0U);
}

/// A readable region of at least 4 GiB that takes no memory (reads as
/// zeros), or null where the system refuses it.
struct HugeText {
  static constexpr std::size_t size = (std::size_t{1} << 32) + 1;
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ~HugeText() {
    if (data != MAP_FAILED) ::munmap(data, size);
  }
  [[nodiscard]] std::string_view text() const { return {static_cast<const char*>(data), size}; }
};

TEST(FormatDiagnostic, SourcesOf4GiBOrMoreRaiseANarrowingError) {
  const HugeText huge;
  if (huge.data == MAP_FAILED) GTEST_SKIP() << "no 4 GiB address range available";
  const auto d = diagnostic(at("a", 0, 1), "m");
  fmt::memory_buffer out;
  EXPECT_THROW(format_diagnostic(out, print_view(d, {huge.text(), "big"}, default_format_options)),
               gsl::narrowing_error);
  EXPECT_EQ(out.size(), 0U);
  const std::vector<Diagnostic> list = {d};
  EXPECT_THROW(format_diagnostics(out, list, {huge.text(), "big"}), gsl::narrowing_error);
  EXPECT_EQ(out.size(), 0U);

  // A related source of that size, handed over by the hook, too.
  auto with_related = d;
  with_related.related_information.push_back(related("file:///x", at("a", 0, 1), "r"));
  auto hook = [&](const DiagnosticRelatedInformation&, RelatedSourcePrinter print) { print(huge.text()); };
  const std::vector<Diagnostic> related_list = {with_related};
  EXPECT_THROW(format_diagnostics(out, related_list, {"a", "small", RelatedSourceHook::from(hook)}),
               gsl::narrowing_error);
  EXPECT_EQ(out.size(), 0U);

  // One byte less than 4 GiB is accepted (the segment is far out of it).
  DocumentSegment beyond{{{0, 0}, {0, 1}}, HugeText::size, HugeText::size + 1};
  const std::string_view just_fits = huge.text().substr(0, (std::size_t{1} << 32) - 1);
  format_diagnostic(out, print_view(diagnostic(beyond, "m"), {just_fits, "big"}, default_format_options));
  EXPECT_NE(fmt::to_string(out).find("out of bounds"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Terminal safety

TEST(FormatDiagnostic, ControlCharactersInHeadersAreEscaped) {
  const auto d = diagnostic(at("x", 0, 1), "bad \x1b[2J\x07 message\nsecond line\ttab", DiagnosticSeverity::Error,
                            "code\x1b]0;t\x07");
  const std::string out = render(d, "", "evil\x1b[31m\r.sysml\x9b\xc2\x9b\x7f");
  EXPECT_EQ(out,
            "evil\\x1b[31m\\x0d.sysml\\x9b\\u{9b}\\x7f:1:1: error (code\\x1b]0;t\\x07): bad \\x1b[2J\\x07 message"
            "\\x0asecond line\ttab");
  expect_golden("escapes_header.txt", out);
}

TEST(FormatDiagnostic, ControlCharactersInSourceLinesAreEscapedAndStayAligned) {
  // ESC, BEL, a C1 CSI, a lone continuation byte and a form feed before and
  // inside the highlighted part.
  const std::string text = "a\x1b[2Jb\x07 \xc2\x9b\x80 \fkey\x1bword;\n";
  const auto begin = text.find("key");
  const auto d = diagnostic(at(text, begin, begin + 8), "escaped");
  const std::string out = render(d, text, "s.sysml");
  EXPECT_EQ(out,
            "s.sysml:1:14: error (syntax-error): escaped\n"
            "    1 | a\\x1b[2Jb\\x07 \\u{9b}\\x80 \\x0ckey\\x1bword;\n"
            "      |                              ^^^^^^^^^^^");
  expect_golden("escapes_source.txt", out);
}


TEST(FormatDiagnostic, NoByteOfUserTextReachesTheTerminalRaw) {
  // Every byte value in the file name, the message and a source line, with
  // the highlighted part after it: the output holds no control byte but
  // line feeds and the tabs of the input, and the caret sits under "MARK".
  std::string every;
  for (int b = 1; b < 256; ++b) every.push_back(static_cast<char>(b));
  std::string line = every;
  std::erase_if(line, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
  const std::string text = line + "MARK\n";
  const auto d = diagnostic(at(text, line.size(), line.size() + 4), every, DiagnosticSeverity::Error, every);
  const std::string out = render(d, text, every);
  for (const char c : out) {
    const auto b = static_cast<unsigned char>(c);
    EXPECT_TRUE(b >= 0x20 || b == '\n' || b == '\t') << "raw byte " << int(b);
    EXPECT_NE(b, 0x7F);
  }
  // Exactly the two line breaks between the three rows.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
  const auto rows_start = out.find('\n') + 1;
  const std::string_view source_row = std::string_view(out).substr(rows_start, out.find('\n', rows_start) - rows_start);
  const std::string_view caret_row = std::string_view(out).substr(out.rfind('\n') + 1);
  // Everything before the mark is ASCII once escaped, so bytes are columns.
  EXPECT_EQ(source_row.rfind("MARK"), caret_row.find('^'));
  EXPECT_EQ(caret_row.substr(caret_row.find('^')), "^^^^");
}

// ---------------------------------------------------------------------------
// Print targets

TEST(PrintDiagnosticList, WritesOnceToEachKindOfTarget) {
  const std::vector<Diagnostic> list = {diagnostic(at("abc", 0, 1), "m")};
  const DiagnosticSource source{"abc", "a"};
  const std::string expected = "a:1:1: error (syntax-error): m\n    1 | abc\n      | ^\n";

  fmt::memory_buffer buffer;
  detail::PrintTarget to_buffer = &buffer;
  print_diagnostic_list(to_buffer, list, source);
  EXPECT_EQ(fmt::to_string(buffer), expected);

  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  detail::PrintTarget to_file = file;
  print_diagnostic_list(to_file, list, source);
  std::rewind(file);
  std::string read(256, '\0');
  read.resize(std::fread(read.data(), 1, read.size(), file));
  std::fclose(file);
  EXPECT_EQ(read, expected);

  struct Collected {
    std::string text;
    int calls = 0;
  } collected;
  detail::PrintTarget to_callback = detail::PrintCallback{&collected, [](void* user, fmt::string_view format,
                                                                         fmt::format_args args) {
                                                            auto* c = static_cast<Collected*>(user);
                                                            c->text += fmt::vformat(format, args);
                                                            ++c->calls;
                                                          }};
  print_diagnostic_list(to_callback, list, source);
  print_diagnostic_list(to_callback, {}, source);
  EXPECT_EQ(collected.text, expected);
  EXPECT_EQ(collected.calls, 1);
}

TEST(PrintDiagnosticList, StandardOutputForm) {
  const std::vector<Diagnostic> list = {diagnostic(at("abc", 0, 1), "m {}")};
  ::testing::internal::CaptureStdout();
  print_diagnostic_list(list, DiagnosticSource{"abc", "a"});
  std::fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "a:1:1: error (syntax-error): m {}\n    1 | abc\n      | ^\n");
}

}  // namespace
}  // namespace vorlan
