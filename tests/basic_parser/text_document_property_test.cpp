// Random batches of edits over library files (CRLF and LF line ends, tabs,
// non-ASCII text), in all three encodings, mixing ranged changes with
// whole-text replacements. After every batch the text equals a model kept
// the slow way, the line table equals a full rescan, positions agree with a
// naive count, and whenever the text parses without errors the incremental
// parse of the document gives the same tree as a fresh parse.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/documents/text_document.hpp"
#include "grammar_fixture.hpp"
#include "text_document_support.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::text_test;

struct LibraryFile {
  const char* path;  // below sysml.library
  const char* language;
};

const LibraryFile library_files[] = {
    {"Kernel Libraries/Kernel Semantic Library/FeatureReferencingPerformances.kerml", "kerml"},  // CRLF, tabs
    {"Kernel Libraries/Kernel Function Library/StringFunctions.kerml", "kerml"},                 // LF
#if VORLAN_HAVE_SYSML_GRAMMAR
    {"Domain Libraries/Quantities and Units/SIPrefixes.sysml", "sysml"},  // CRLF, tabs, non-ASCII
    {"Domain Libraries/Quantities and Units/Time.sysml", "sysml"},        // LF, non-ASCII
#endif
};

std::string read_library_file(const char* path) {
  std::ifstream in(std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library" / path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

tree_sitter::LanguageRef language_of(std::string_view name) {
  for (const auto& grammar : basic_parser_test::grammar_cases()) {
    if (grammar.name == name) return tree_sitter::LanguageRef(grammar.entry());
  }
  ADD_FAILURE() << "no grammar " << name;
  std::abort();
}

// Texts that keep a file parseable when inserted beside whitespace (mostly),
// and that put line breaks of every kind next to each other.
const std::vector<std::string> gentle_texts = {
    " ", "\t", "\n", "\r\n", "\r", "  \n", "/* \xC3\xA9\xF0\x9F\x98\x80 */", "// \xC3\xBC\n", "\t/* a\r\nb */ ",
};
// Anything at all.
const std::vector<std::string> wild_texts = {
    "", "x", "part", "}", ";", "{ ", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\r\n\r", "\n\r", "abc\r",
};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool has_lone_cr(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return true;
  }
  return false;
}

class EditFuzzer {
 public:
  EditFuzzer(std::string original, std::uint64_t seed) : model_(std::move(original)), rng_(seed) {
    last_good_ = model_;
  }

  /// A batch in one encoding, applied to the model as it is generated.
  template <typename Tag>
  std::vector<TextDocumentEdit<Tag>> batch(Encoding encoding, bool model_parses) {
    texts_.clear();
    std::vector<TextDocumentEdit<Tag>> edits;
    // A broken text is mended by going back to the last good one at once,
    // half of the time; the other half edits the broken text on.
    if (!model_parses && pick(2) == 0) edits.push_back(whole<Tag>(last_good_));
    const std::size_t count = 1 + pick(3);
    while (edits.size() < count) {
      const std::size_t kind = pick(100);
      if (kind < 60) {
        edits.push_back(near_space<Tag>(encoding, gentle_texts[pick(gentle_texts.size())], false));
      } else if (kind < 75) {
        edits.push_back(near_space<Tag>(encoding, "", true));
      } else if (kind < 83) {
        edits.push_back(anywhere<Tag>(encoding));
      } else {
        edits.push_back(whole<Tag>(pick(2) == 0 ? last_good_ : model_));
      }
    }
    return edits;
  }

  void accepted(bool parses) {
    if (parses) last_good_ = model_;
  }
  [[nodiscard]] const std::string& model() const { return model_; }
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  /// A random offset at a code-point boundary.
  std::uint64_t boundary() {
    std::uint64_t at = pick(model_.size() + 1);
    while (at < model_.size() && (static_cast<unsigned char>(model_[at]) & 0xC0) == 0x80) ++at;
    return at;
  }

 private:
  template <typename Tag>
  Position<Tag> position_of(std::uint64_t offset, Encoding encoding) {
    const auto [line, character] = naive_position(model_, offset, encoding);
    return {line, character};
  }

  // Replaces [from, to) of the model by the text behind `text`, which stays
  // alive until the next batch.
  template <typename Tag>
  TextDocumentEdit<Tag> ranged(const Range<Tag>& range, Encoding encoding, std::string text) {
    const Range<Tag> ordered = range.ordered();
    const std::uint64_t from = naive_offset(model_, ordered.start.line, ordered.start.character, encoding);
    const std::uint64_t to = naive_offset(model_, ordered.end.line, ordered.end.character, encoding);
    model_.replace(from, std::max(from, to) - from, text);
    texts_.push_back(std::make_unique<std::string>(std::move(text)));
    return {*texts_.back(), range};
  }

  template <typename Tag>
  TextDocumentEdit<Tag> whole(const std::string& text) {
    model_ = text;
    texts_.push_back(std::make_unique<std::string>(text));
    return {*texts_.back(), std::nullopt};
  }

  // An insertion beside whitespace, or the deletion of one whitespace
  // character (a "\r" or "\n" of a line break included).
  template <typename Tag>
  TextDocumentEdit<Tag> near_space(Encoding encoding, std::string text, bool erase) {
    std::uint64_t at = boundary();
    while (at < model_.size() && !is_space(model_[at])) ++at;
    if (erase && at < model_.size()) {
      const Position<Tag> start = position_of<Tag>(at, encoding);
      // One character to the right; inside "\r\n" the position clamps to
      // the line's end, so such an edit deletes nothing.
      const Position<Tag> end{start.line, start.character + 1};
      return ranged<Tag>(pick(2) == 0 ? Range<Tag>{start, end} : Range<Tag>{end, start}, encoding, "");
    }
    const Position<Tag> start = position_of<Tag>(at, encoding);
    return ranged<Tag>({start, start}, encoding, std::move(text));
  }

  // Any range, lines and characters past the ends included.
  template <typename Tag>
  TextDocumentEdit<Tag> anywhere(Encoding encoding) {
    const std::uint64_t lines = scan_line_starts(model_).size();
    const Position<Tag> start{pick(lines + 2), pick(90)};
    const Position<Tag> end{start.line + pick(2), pick(90)};
    return ranged<Tag>({start, end}, encoding, wild_texts[pick(wild_texts.size())]);
  }

  std::string model_;
  std::string last_good_;
  std::mt19937_64 rng_;
  std::vector<std::unique_ptr<std::string>> texts_;
};

void check_random_edits(const LibraryFile& file) {
  const std::string original = read_library_file(file.path);
  ASSERT_FALSE(original.empty()) << file.path;
  const tree_sitter::LanguageRef language = language_of(file.language);
  tree_sitter::Parser incremental;
  tree_sitter::Parser fresh;
  ASSERT_TRUE(incremental.set_language(language));
  ASSERT_TRUE(fresh.set_language(language));

  auto shared = make_document(original, file.language);
  TextDocument& document = shared->unsafe_get();
  ASSERT_NE(document.parse(incremental), nullptr);

  EditFuzzer fuzzer(original, std::hash<std::string_view>{}(file.path));
  bool parses = true;
  int compared = 0;
  for (int round = 0; round < 100; ++round) {
    const auto encoding = static_cast<Encoding>(fuzzer.pick(3));
    const std::uint64_t version = document.version();
    switch (encoding) {
      case Encoding::utf8:
        document.update(fuzzer.batch<Utf8Tag>(encoding, parses));
        break;
      case Encoding::utf16:
        document.update(fuzzer.batch<Utf16Tag>(encoding, parses));
        break;
      case Encoding::utf32:
        document.update(fuzzer.batch<Utf32Tag>(encoding, parses));
        break;
    }
    const std::string& model = fuzzer.model();
    const std::string where = fmt::format("{} round {}", file.path, round);
    ASSERT_EQ(document.version(), version + 1) << where;
    ASSERT_EQ(document.text(), model) << where;
    ASSERT_EQ(std::vector<std::uint64_t>(document.line_starts().begin(), document.line_starts().end()),
              scan_line_starts(model))
        << where;
    for (int sample = 0; sample < 8; ++sample) {
      const std::uint64_t at = fuzzer.boundary();
      const auto [line16, character16] = naive_position(model, at, Encoding::utf16);
      EXPECT_EQ(document.utf16_position_at(at), (PositionUtf16{line16, character16})) << where << " at " << at;
      const auto [line32, character32] = naive_position(model, at, Encoding::utf32);
      EXPECT_EQ(document.utf32_position_at(at), (PositionUtf32{line32, character32})) << where << " at " << at;
    }

    ASSERT_NE(document.parse(incremental), nullptr) << where;
    std::optional<tree_sitter::Tree> expected = fresh.parse_string(model);
    ASSERT_TRUE(expected.has_value());
    parses = !expected->root_node().has_error();
    fuzzer.accepted(parses);
    if (!parses) continue;  // error recovery may legitimately differ
    ++compared;
    // The runtime counts rows at "\n" only; a lone "\r" breaks our lines but
    // not its rows, so points are compared when there is none.
    const bool points = !has_lone_cr(model);
    ASSERT_EQ(tree_shape(*document.tree(), points), tree_shape(*expected, points)) << where;
  }
  EXPECT_GT(compared, 10) << "too few error-free rounds to say anything";
}

TEST(TextDocument, RandomEditsOverLibraryFiles) {
  for (const LibraryFile& file : library_files) {
    SCOPED_TRACE(file.path);
    check_random_edits(file);
  }
}

}  // namespace
