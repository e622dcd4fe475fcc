// Note text: the cleaned lines of notes and comment bodies, the normal form
// of attached notes and its drawing back to a note, checked as a fixed point
// on every note of the OMG library and the corpus.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_support.hpp"
#include "grammars/languages.hpp"
#include "sysml.parser/note_text.hpp"

namespace vorlan::sysml::parser_test {
namespace {

std::vector<std::string> lines_of(std::string_view text, std::uint16_t options) {
  std::vector<std::string> out;
  for (NoteLines it(text, options); !it.at_end(); ++it) out.emplace_back(*it);
  return out;
}

TEST(NoteText, Lines) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string_view text;
    std::uint16_t options;
    Lines lines;
  };
  const std::vector<Case> cases{
      {"/* hello */", 1, {"hello"}},
      {"// text  ", 1, {"text"}},
      {"/*   x   */", 1, {"x"}},
      {"/*\n * Line one\n *   indented\n */", 1, {"Line one", "  indented"}},
      {"/*\n    First\n      Second\n    Third\n*/", 1, {"First", "  Second", "Third"}},
      {"/*\n\n  a\n\n  b\n\n*/", 1, {"a", "", "b"}},
      {"/*\r\n * a\r\n * b\r\n */", 1, {"a", "b"}},
      // A documentation note's body (the text after "//*") in plain mode.
      {"*\n * Line one\n *   indented\n */", 257, {"", "* Line one", "*   indented"}},
      {"//**\n * Line one\n */", 257, {"*", "* Line one"}},
      {"", 1, {}},
      {"/**/", 1, {}},
      {"//* hello */", 257, {"hello"}},
      {"//* a  \n b  \n*/", 257, {"a  ", "b  "}},
      {"/* a\t\n b */", 1, {"a\t", "b"}},
      {"/* a\t\n b */", 0, {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(lines_of(c.text, c.options), c.lines) << c.text;
  // An input iterator: equal iterators compare their remaining text.
  NoteLines a("/* x\n y */", 1);
  NoteLines b = a++;
  EXPECT_EQ(*b, "x");
  EXPECT_EQ(*a, "y");
  EXPECT_FALSE(a == b);
  ++a;
  EXPECT_TRUE(a == NoteLines());
}

TEST(NoteText, Normalisation) {
  struct Case {
    std::string_view token;
    bool multiline;
    std::string text;
    bool documentation;
  };
  const std::vector<Case> cases{
      {"// word", false, "word", false},
      {"//   two words  ", false, "two words", false},
      {"//", false, "", false},
      {"//* plain */", true, "plain", false},
      {"//* last line keeps its blanks  \n*/", true, "last line keeps its blanks  ", false},
      {"//* a\n     b\n*/", true, "a\nb", false},
      {"//** doc */", true, "\ndoc", true},
      {"//*  *doc */", true, "\ndoc", true},
      {"//**\n * first\n *   second\n */", true, "\nfirst\n  second", true},
      {"//**\n *   indented first\n * next\n */", true, "\n  indented first\nnext", true},
      {"//**/", true, "\n", true},
  };
  for (const Case& c : cases) {
    const NormalNote note = normalise_note(c.token, c.multiline);
    EXPECT_EQ(note.text, c.text) << c.token;
    EXPECT_EQ(note.documentation, c.documentation) << c.token;
  }
}

TEST(NoteText, DrawingGivesTheNormalFormBack) {
  struct Case {
    std::string_view text;
    bool multiline;
    bool documentation;
    std::string_view token;
  };
  const std::vector<Case> cases{
      {"word", false, false, "// word"},
      {"", false, false, "//"},
      {"plain", true, false, "//* plain */"},
      {"  blanks  ", true, false, "//*   blanks  \n*/"},
      {"a\n  b\nc", true, false, "//* a\n  b\nc\n*/"},
      {"a\n", true, false, "//* a\n\n*/"},
      {"\ndoc", true, true, "//** doc */"},
      {"\n", true, true, "//** */"},
      {"\nfirst\n\n  second", true, true, "//**\n * first\n *\n *   second\n */"},
  };
  for (const Case& c : cases) {
    const std::string token = draw_note(c.text, c.multiline, c.documentation);
    EXPECT_EQ(token, c.token);
    const NormalNote again = normalise_note(token, c.multiline);
    EXPECT_EQ(again.text, c.text) << token;
    EXPECT_EQ(again.documentation, c.documentation) << token;
  }
}

TEST(NoteText, AttachedNotesAreNormalised) {
  const Built built = build("// lead\npackage P {\n  //** Doc of Q */\n  package Q; //* tail */\n}", Language::sysml,
                            true);
  std::vector<std::pair<std::string, std::string>> notes;
  const auto collect = [&](const Element& element) {
    for (const AstComment& c : element.comment_list().span()) notes.emplace_back(std::string(c.text), c.kind.view());
  };
  for (const Types kind : {Types::Package, Types::OwningMembership, Types::Namespace}) {
    for (Element* e : built.elements(kind)) collect(*e);
  }
  std::ranges::sort(notes);
  EXPECT_EQ(notes, (std::vector<std::pair<std::string, std::string>>{
                       {"\nDoc of Q", "doc-note"}, {"lead", ""}, {"tail", ""}}));
}

TEST(NoteText, CommentBodies) {
  struct Case {
    std::string_view text;
    std::string body;
  };
  const std::vector<Case> cases{
      {"comment /* hello */", "hello"},
      {"comment /*\n * one\n *   two\n */", "  one\n  two"},  // several lines: the start stays
      {"comment /*   */", ""},
  };
  for (const Case& c : cases) {
    std::pmr::string body("  ");
    with_builder(c.text, Language::kerml, [&](ModelBuilder& builder, const CstNode& root) {
      builder.build_comment_body(*find_node(root, "REGULAR_COMMENT"), body);
    });
    EXPECT_EQ(std::string_view(body), c.body) << c.text;
  }
}

// Every note token of a text.
std::vector<std::pair<std::string, bool>> notes_of(const std::string& text, bool kerml) {
  tree_sitter::Parser parser;
  const tree_sitter::LanguageRef language(kerml ? tree_sitter_kerml() : tree_sitter_sysml());
  static_cast<void>(parser.set_language(language));
  const auto symbols = resolve_language_symbols(language);
  const auto tree = parser.parse_string(text);
  std::vector<std::pair<std::string, bool>> notes;
  tree_sitter::TreeCursor cursor(tree->root_node());
  while (true) {
    const CstNode node = cursor.current_node();
    if (node.symbol() == symbols.single_line_note || node.symbol() == symbols.multiline_note) {
      notes.emplace_back(std::string(node.text(text)), node.symbol() == symbols.multiline_note);
    }
    if (cursor.goto_first_child()) continue;
    while (!cursor.goto_next_sibling()) {
      if (!cursor.goto_parent()) return notes;
    }
  }
}

TEST(NoteText, DrawingIsAFixedPointOnTheLibraryAndCorpus) {
  std::vector<std::filesystem::path> files = shared_files("sysml.library");
  for (auto& path : shared_files("corpus")) files.push_back(std::move(path));
  ASSERT_GT(files.size(), 300U);
  std::size_t checked = 0;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    for (const auto& [token, multiline] : notes_of(content.str(), path.extension() == ".kerml")) {
      const NormalNote note = normalise_note(token, multiline);
      const std::string drawn = draw_note(note.text, multiline, note.documentation);
      const NormalNote again = normalise_note(drawn, multiline);
      EXPECT_EQ(again.text, note.text) << path << ": " << token;
      EXPECT_EQ(again.documentation, note.documentation) << path << ": " << token;
      ++checked;
    }
  }
  EXPECT_GT(checked, 200U);
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
