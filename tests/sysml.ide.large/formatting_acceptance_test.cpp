// Editor formatting over every file of the OMG library and the corpus:
// the whole-document edit gives `vorlan format`'s text and formatting that
// text again changes nothing; range formatting of members settles in the
// member's skeleton as the whole text does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "basic_parser/documents/text_document.hpp"
#include "sysml.ide/formatting.hpp"
#include "sysml.printer/format_text.hpp"

namespace vorlan::sysml::ide {
namespace {

std::vector<std::filesystem::path> shared_files() {
  const std::filesystem::path shared = VORLAN_SHARED_DIR;
  std::vector<std::filesystem::path> out;
  for (const auto& root : {shared / "sysml.library", shared / "corpus"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const auto extension = entry.path().extension();
      if (extension == ".sysml" || extension == ".kerml") out.push_back(entry.path());
    }
  }
  std::ranges::sort(out);
  return out;
}

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::string apply(std::string text, const vorlan::ide::TextEditUtf8& edit) {
  const auto document = TextDocument::create_st(TextDocumentData{{}, {}, 0, std::pmr::string(text)});
  const auto& d = *document->lock_shared();
  const std::uint64_t start = d.offset_at(edit.range.start);
  const std::uint64_t end = d.offset_at(edit.range.end);
  text.replace(start, end - start, edit.new_text);
  return text;
}

TEST(IdeFormattingAcceptance, EveryFileFormatsAsTheFormatCommandAndOnlyOnce) {
  std::size_t files = 0;
  std::size_t members = 0;
  std::size_t settled = 0;
  for (const std::filesystem::path& file : shared_files()) {
    const bool kerml = file.extension() == ".kerml";
    const std::string text = read(file);
    const BuiltText built = build_text_for_printing(text, kerml);
    const bool clean = std::ranges::none_of(
        built.diagnostics, [](const Diagnostic& d) { return d.severity == DiagnosticSeverity::Error; });
    const auto edit = format_document(built.basic_document(), {});
    if (!clean) {
      EXPECT_FALSE(edit) << file;
      continue;
    }
    ASSERT_TRUE(edit) << file;
    ++files;
    const std::string formatted = apply(text, *edit);
    // The format command writes LF; the editor keeps a CRLF document's line ends.
    std::string expected = format_text(text, kerml);
    if (vorlan::ide::has_crlf(text)) {
      std::string crlf;
      for (const char c : expected) {
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
      }
      expected = std::move(crlf);
    }
    EXPECT_EQ(formatted, expected) << file;
    const BuiltText again = build_text_for_printing(formatted, kerml);
    const auto second = format_document(again.basic_document(), {});
    ASSERT_TRUE(second) << file;
    EXPECT_EQ(second->new_text, "") << file;
    EXPECT_EQ(second->range.start, second->range.end) << file;

    // Range formatting of a few members spread over the file.
    const std::uint64_t lines = static_cast<std::uint64_t>(std::ranges::count(text, '\n')) + 1;
    for (std::uint64_t i = 1; i <= 4; ++i) {
      const std::uint64_t line = lines * i / 5;
      std::size_t at = 0;
      for (std::uint64_t l = 0; l < line && at != std::string::npos; ++l) at = text.find('\n', at) + 1;
      if (at == 0 || at >= text.size()) continue;
      const std::size_t first = text.find_first_not_of(" \t", at);
      if (first == std::string::npos || text[first] == '\n' || text[first] == '\r') continue;
      const PositionUtf8 position{line, first - at};
      const RangeUtf8 range{position, position};
      const auto whole = format_range_by(RangeWay::WholeText, built.basic_document(), range, {});
      const auto skeleton = format_range_by(RangeWay::Skeleton, built.basic_document(), range, {});
      if (whole) ++members;
      if (skeleton) {
        ++settled;
        EXPECT_EQ(skeleton, whole) << file << ":" << line + 1;
      }
    }
  }
  EXPECT_GE(files, 300u);
  EXPECT_GE(settled * 10, members * 8) << settled << " of " << members;
}

}  // namespace
}  // namespace vorlan::sysml::ide
