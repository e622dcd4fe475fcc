// Notes around and inside printed elements, blank lines and the pragma.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "print_support.hpp"
#include "sysml.model/dfs_walker.hpp"
#include "sysml.parser/note_text.hpp"
#include "sysml.printer/notes.hpp"

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterNotes, NotesStayWhereTheyWere) {
  const char* unchanged[] = {
      "// leading\npackage P;\n",
      "package P; // trailing\n",
      "package P;\n// own line\npackage Q;\n",
      "package P {\n    // first\n    package Q;\n} // package P\n",
      "package P {\n    package Q; // after Q\n    package R;\n} // package P\n",
      "//* block before */ package P;\n",
      "package P; //* block after */\n",
      "private import A:: //* n */ B::*;\n",
      "package P;\n\npackage Q;\n",
      "package P {\n    package Q;\n\n    // note\n    package R;\n} // package P\n",
  };
  for (const char* text : unchanged) EXPECT_EQ(print_text(text, sysml), text) << text;
}

TEST(PrinterNotes, BlankLinesCollapseToOne) {
  EXPECT_EQ(print_text("package P;\n\n\n\npackage Q;\npackage R;", sysml), "package P;\n\npackage Q;\npackage R;\n");
  // A kept blank line breaks the body it stands in.
  EXPECT_EQ(print_text("package P { package Q;\n\n\n package R; }", sysml),
            "package P {\n    package Q;\n\n    package R;\n} // package P\n");
}

TEST(PrinterNotes, InnerNotesOfAnEmptyBody) {
  EXPECT_EQ(print_text("package P {\n    // alone\n}", sysml), "package P {\n    // alone\n} // package P\n");
  EXPECT_EQ(print_text("package P { //* alone */ }", sysml), "package P { //* alone */ }\n");
}

TEST(PrinterNotes, FormatIgnorePragma) {
  const std::string ignored = "// vorlan-format ignore\npackage   P  {  package  Q ;  }\n";
  EXPECT_EQ(print_text(ignored, sysml), ignored);
  EXPECT_EQ(print_text("package A {\n    //* vorlan-format ignore because */\n    package   Q ;\n} // package A\n", sysml),
            "package A {\n    //* vorlan-format ignore because */\n    package   Q ;\n} // package A\n");
  // Forced formatting, and a note too short to be the pragma.
  EXPECT_EQ(print_text(ignored, sysml, {}, true), "// vorlan-format ignore\npackage P { package Q; }\n");
  EXPECT_EQ(print_text("// vorlan-format\npackage   P ;", sysml), "// vorlan-format\npackage P;\n");
}

TEST(PrinterNotes, APragmaIsRecognisedByItsTrimmedStart) {
  EXPECT_TRUE(is_format_ignore_pragma("vorlan-format ignore"));
  EXPECT_TRUE(is_format_ignore_pragma("  vorlan-format ignore this\n"));
  EXPECT_FALSE(is_format_ignore_pragma("vorlan-format"));
  EXPECT_FALSE(is_format_ignore_pragma("please vorlan-format ignore"));
}

TEST(PrinterNotes, AnInnerNoteNobodyPrintedIsReported) {
  const BuiltText built = build_text_for_printing("package P {\n\n    //* x */\n}", sysml);
  const Element* package = find_first(built.root(), Types::Package);
  ASSERT_NE(package, nullptr);
  ASSERT_EQ(notes_of(*package).size(), 1u);
  ModelPrinter printer = ModelPrinter::sysml();
  pprinter::Doc doc;
  ModelPrinterContext ctx = printer.bind(doc, document_source(*package));
  try {
    (void)attach_outer_notes(doc.empty_text(), notes_of(*package), ctx);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unprinted inner block comment 'x' at 3:5");
  }
}

TEST(PrinterNotes, LeftOverInnerNotesArePrintedAfterTheElement) {
  const BuiltText built = build_text_for_printing("package P {\n    // left\n}", sysml);
  const Element* package = find_first(built.root(), Types::Package);
  ModelPrinter printer = ModelPrinter::sysml();
  pprinter::Doc doc;
  ModelPrinterContext ctx = printer.bind(doc, document_source(*package));
  testing::internal::CaptureStderr();
  const pprinter::CommandRef<> printed = print_with_notes(doc.static_text("X;"), *package, ctx);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Internal issue: not all inner notes were explicitly printed for Package\n");
  EXPECT_EQ(doc.make_printer()->print(printed, {}).text(), "X;\n// left");
}

// Every note of the library and corpus, drawn in its style and laid out
// alone, is the note that `draw_note` draws, and normalises back to itself.
TEST(PrinterNotes, EveryLibraryAndCorpusNoteIsDrawnAsDrawNoteDrawsIt) {
  namespace fs = std::filesystem;
  std::size_t notes = 0;
  for (const char* folder : {"sysml.library", "corpus"}) {
    const fs::path root = fs::path(VORLAN_SHARED_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".sysml" && path.extension() != ".kerml") continue;
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      const BuiltText built = build_text_for_printing(text.str(), path.extension() == ".kerml");
      ModelPrinter printer = ModelPrinter::sysml();
      pprinter::Doc doc;
      ModelPrinterContext ctx = printer.bind(doc, document_source(built.root()));
      auto engine = doc.make_printer();
      auto check = [&](const AstComment& note) {
        ++notes;
        const bool documentation = note.kind.view() == "doc-note";
        const std::string drawn = engine->print(draw_note_command(doc, note, ctx.style_for(note)), {}).text();
        ASSERT_EQ(drawn, draw_note(note.text, note.multiline, documentation && note.multiline)) << path;
        const NormalNote normal = normalise_note(drawn, note.multiline);
        EXPECT_EQ(normal.text, std::string_view(note.text)) << path;
        EXPECT_EQ(normal.documentation, documentation) << path;
      };
      DfsWalker<Const> walker;
      walker.walk(
          DfsWalker<Const>::Ref(NodeRef<const Element>(built.root())),
          [&](const DfsWalker<Const>::Ref& element, std::size_t) {
            for (const AstComment& note : notes_of(*element)) check(note);
            return true;
          },
          [](const DfsWalker<Const>::Ref&) {});
      for (const ReferenceRecord& record : built.basic_document().parse_result()->references) {
        for (const AstComment& note : BasicAstNode::comments(record.comments)) check(note);
      }
    }
  }
  EXPECT_GT(notes, 100u);
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
