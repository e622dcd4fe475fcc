// Formatting: the minimal edit (line breaks and code points kept whole),
// whole-document formatting against `vorlan format`'s printer, and the
// refusals that keep an edit from losing text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "basic_ide/features/formatting.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "ide_support.hpp"
#include "sysml.ide/formatting.hpp"
#include "sysml.printer/format_text.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::ide::minimal_byte_edit;

struct EditCase {
  const char* name;
  const char* before;
  const char* after;
  std::uint64_t start;
  std::uint64_t end;
  const char* text;
};

class IdeFormattingEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(IdeFormattingEdit, Shrinks) {
  const EditCase& c = GetParam();
  const auto edit = minimal_byte_edit(c.before, 0, std::string_view(c.before).size(), c.after);
  EXPECT_EQ(edit.start, c.start);
  EXPECT_EQ(edit.end, c.end);
  EXPECT_EQ(edit.new_text, c.text);
  // Applied, the edit gives the new text.
  std::string applied(c.before);
  applied.replace(edit.start, edit.end - edit.start, edit.new_text);
  EXPECT_EQ(applied, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeFormattingEdit,
    ::testing::Values(EditCase{"Unchanged", "a b\n", "a b\n", 0, 0, ""},
                      EditCase{"LeadingBreaksReplacedByThemselves", "\n\na\n", "\n\na\n", 0, 2, "\n\n"},
                      EditCase{"OneWord", "part  x;\n", "part x;\n", 4, 5, ""},
                      EditCase{"BreaksStayInside", "a\nb", "a\n\nb", 1, 2, "\n\n"},
                      EditCase{"AccentsShareTheirLeadByte", "x\xC3\xA9y", "x\xC3\xA8y", 1, 3, "\xC3\xA8"},
                      EditCase{"EmptyToText", "", "p;\n", 0, 0, "p;\n"}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(IdeFormattingEdit, AStartBeyondTheTextThrows) {
  EXPECT_THROW((void)minimal_byte_edit("ab", 3, 3, "x"), std::out_of_range);
}

TEST(IdeFormattingEdit, CrlfNeedsAFollowingLineFeed) {
  EXPECT_TRUE(vorlan::ide::has_crlf("a\r\nb"));
  EXPECT_FALSE(vorlan::ide::has_crlf("a\nb\r"));
  EXPECT_FALSE(vorlan::ide::has_crlf("a\rb"));
}

std::optional<vorlan::ide::TextEditUtf8> format(std::string_view text, const conf::Format& style = {}) {
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  return format_document(*result.document, style);
}

std::string apply(std::string text, const vorlan::ide::TextEditUtf8& edit) {
  const auto document = TextDocument::create_st(TextDocumentData{{}, {}, 0, std::pmr::string(text)});
  const auto& d = *document->lock_shared();
  const std::uint64_t start = d.offset_at(edit.range.start);
  const std::uint64_t end = d.offset_at(edit.range.end);
  text.replace(start, end - start, edit.new_text);
  return text;
}

TEST(IdeFormatting, ASyntaxErrorGivesNoEdit) { EXPECT_FALSE(format("package P { part def D }\n")); }

TEST(IdeFormatting, AFormattedDocumentGivesTheEditThatChangesNothing) {
  const std::string text = format_text("package P { part def D; }", false);
  const auto edit = format(text);
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->new_text, "");
  EXPECT_EQ(edit->range.start, edit->range.end);
}

TEST(IdeFormatting, ReformatsAndKeepsCrlf) {
  const std::string text = "package P {\r\npart def D;\r\n  part d : D;}\r\n";
  const auto edit = format(text);
  ASSERT_TRUE(edit);
  const std::string formatted = apply(text, *edit);
  EXPECT_EQ(formatted, "package P {\r\n    part def D;\r\n    part d : D;\r\n} // package P\r\n");
  const auto again = format(formatted);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->new_text, "");
}

TEST(IdeFormatting, TabsIndentWithTabs) {
  conf::Format tabs;
  tabs.tabs = true;
  const std::string text = "package P {\npart def D;\n}\n";
  const auto edit = format(text, tabs);
  ASSERT_TRUE(edit);
  EXPECT_EQ(apply(text, *edit), "package P {\n\tpart def D;\n} // package P\n");
}

/// Whole-document formatting of library and corpus files equals the
/// printer's text for them, and formatting that text changes nothing.
TEST(IdeFormattingLibrary, EqualsTheFormatCommand) {
  const std::filesystem::path shared = VORLAN_SHARED_DIR;
  std::size_t files = 0;
  for (const auto& dir : {shared / "sysml.library" / "Systems Library", shared / "corpus" / "sysml" / "training"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const auto extension = entry.path().extension();
      if (extension != ".sysml") continue;
      const std::string text = testing::read_text(entry.path());
      const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
      const auto edit = format_document(*result.document, {});
      if (!edit) continue;
      ++files;
      const std::string formatted = apply(text, *edit);
      EXPECT_EQ(formatted, format_text(text, false)) << entry.path();
    }
  }
  EXPECT_GT(files, 50u);
}

}  // namespace
}  // namespace vorlan::sysml::ide

namespace vorlan::sysml::ide {
namespace {

std::optional<vorlan::ide::TextEditUtf8> format_at(std::string_view text, RangeUtf8 range, const conf::Format& style = {}) {
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  return format_range(*result.document, range, style);
}

TEST(IdeFormattingRange, AMemberAloneOnItsLineStartsAtColumnZero) {
  const std::string text = "package P {\n    part def D {\n  attribute   a;\n    }\n}\n";
  const auto edit = format_at(text, {{2, 4}, {2, 6}});
  ASSERT_TRUE(edit);
  EXPECT_EQ(apply(text, *edit), "package P {\n    part def D {\n        attribute a;\n    }\n}\n");
  conf::Format tabs;
  tabs.tabs = true;
  const auto tabbed = format_at(text, {{2, 4}, {2, 6}}, tabs);
  ASSERT_TRUE(tabbed);
  EXPECT_EQ(apply(text, *tabbed), "package P {\n    part def D {\n\t\tattribute a;\n    }\n}\n");
}

TEST(IdeFormattingRange, AMemberSharingItsLineStartsAtItself) {
  const std::string text = "package P { part def D;   part   e : D; }\n";
  const auto edit = format_at(text, {{0, 33}, {0, 34}});
  ASSERT_TRUE(edit);
  EXPECT_EQ(apply(text, *edit), "package P { part def D;   part e : D; }\n");
}

TEST(IdeFormattingRange, ErrorsAndEmptyPlaces) {
  EXPECT_FALSE(format_at("package P { part def D }\n", {{0, 13}, {0, 14}}));
  EXPECT_FALSE(format_at("package P;\n\n\n", {{2, 0}, {2, 0}}));
}

TEST(IdeFormattingRange, OnType) {
  const std::string text = "\n\npackage P {\n  part   x;\n}\n";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  EXPECT_FALSE(format_on_type(*result.document, {0, 0}, {}));
  const auto edit = format_on_type(*result.document, {3, 5}, {});
  ASSERT_TRUE(edit);
  EXPECT_EQ(apply(text, *edit), "\n\npackage P {\n    part x;\n}\n");
}

}  // namespace
}  // namespace vorlan::sysml::ide

namespace vorlan::sysml::ide {
namespace {

// Range formatting settles a member in its skeleton (the text with the other
// members around it cut out) or, when the skeleton cannot, in the whole
// text. Where the skeleton settles, its edit is the whole text's.

struct SkeletonCase {
  const char* name;
  const char* text;
  const char* at;  // the range is the first character of this needle
  bool kerml;
  bool settles;  // the skeleton settles it
  const char* formatted;  // the text with the edit applied; null: no edit
};

class IdeFormattingSkeleton : public ::testing::TestWithParam<SkeletonCase> {};

TEST_P(IdeFormattingSkeleton, AgreesWithTheWholeText) {
  const SkeletonCase& c = GetParam();
  const TextBuildResult result = testing::build_text(c.text, c.kerml);
  const PositionUtf8 at = testing::position_in(c.text, c.at);
  const RangeUtf8 range{at, {at.line, at.character + 1}};
  const auto skeleton = format_range_by(RangeWay::Skeleton, *result.document, range, {});
  const auto whole = format_range_by(RangeWay::WholeText, *result.document, range, {});
  const auto chosen = format_range(*result.document, range, {});
  EXPECT_EQ(skeleton.has_value(), c.settles);
  if (skeleton) EXPECT_EQ(skeleton, whole);
  EXPECT_EQ(chosen, skeleton ? skeleton : whole);
  if (c.formatted == nullptr) {
    EXPECT_FALSE(chosen);
  } else {
    ASSERT_TRUE(chosen);
    EXPECT_EQ(apply(c.text, *chosen), c.formatted);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeFormattingSkeleton,
    ::testing::Values(
        SkeletonCase{"NestedAmongSiblings",
                     "package P {\n    part def A;\n    part def D {\n  attribute   a;\n        attribute b;\n    }\n"
                     "    part def E;\n}\n",
                     "attribute   a", false, true,
                     "package P {\n    part def A;\n    part def D {\n        attribute a;\n        attribute b;\n    }\n"
                     "    part def E;\n}\n"},
        SkeletonCase{"SiblingsOnItsLine", "package P { part def D;part   e : D; part f; }\n", "part   e", false, true,
                     "package P { part def D;part e : D; part f; }\n"},
        SkeletonCase{"AWholeDefinition", "package P {\n    part def D {\n  attribute   a;\n   part  p;\n    }\n}\n",
                     "def D", false, true,
                     "package P {\n    part def D {\n        attribute a;\n        part p;\n    }\n}\n"},
        // `then` takes its target from the next member, which the skeleton
        // cuts: the whole text settles it.
        SkeletonCase{"ASuccessionInAnActionBody",
                     "action def A {\n    action a;\n    then   action b;\n    action c;\n}\n", "then", false, false,
                     "action def A {\n    action a;\n    then action b;\n    action c;\n}\n"},
        SkeletonCase{"TheTargetOfASuccession",
                     "action def A {\n    action a;\n    then   action   b;\n    action c;\n}\n", "action   b", false,
                     true, "action def A {\n    action a;\n    then   action b;\n    action c;\n}\n"},
        SkeletonCase{"NotesInsideTheMember",
                     "package P {\n    part def D {\n        // kept\n  attribute   a; /* here */\n    }\n}\n",
                     "def D", false, true,
                     "package P {\n    part def D {\n        // kept\n        attribute a;\n        /* here */\n    }\n}\n"},
        SkeletonCase{"ANoteAboveTheMember", "package P {\n    // about e\n    part   e;\n}\n", "part   e", false, false,
                     nullptr},
        SkeletonCase{"KerML", "package P {\n    classifier C {\n  feature   f;\n    }\n}\n", "feature", true, true,
                     "package P {\n    classifier C {\n        feature f;\n    }\n}\n"},
        SkeletonCase{"AResultExpression", "calc def C {\n    in x;\n    x  +  1\n}\n", "+", false,
                     false, "calc def C {\n    in x;\n    x + 1\n}\n"},
        SkeletonCase{"FormattedAlready", "package P {\n    part def D;\n}\n", "part", false, true,
                     "package P {\n    part def D;\n}\n"}),
    [](const ::testing::TestParamInfo<SkeletonCase>& info) { return std::string(info.param.name); });

/// Library and corpus members: wherever the skeleton settles a member, its
/// edit is the whole text's, and it settles most of them.
TEST(IdeFormattingSkeletonLibrary, AgreesWithTheWholeText) {
  const std::filesystem::path shared = VORLAN_SHARED_DIR;
  std::size_t members = 0;
  std::size_t settled = 0;
  for (const std::filesystem::path& file :
       {shared / "sysml.library" / "Systems Library" / "Items.sysml",
        shared / "sysml.library" / "Systems Library" / "States.sysml",
        shared / "sysml.library" / "Kernel Libraries" / "Kernel Semantic Library" / "Occurrences.kerml"}) {
    const bool kerml = file.extension() == ".kerml";
    const std::string text = testing::read_text(file);
    const TextBuildResult result = build_document_from_text(text, testing::library_build().options(kerml));
    std::uint64_t line = 0;
    std::size_t line_start = 0;
    while (line_start < text.size()) {
      const std::size_t line_end = std::min(text.find('\n', line_start), text.size());
      const std::size_t first = text.find_first_not_of(" \t", line_start);
      // Every sixth line that starts with a word, at its first character.
      if (line % 6 == 0 && first < line_end && std::isalpha(static_cast<unsigned char>(text[first]))) {
        const PositionUtf8 at{line, first - line_start};
        const RangeUtf8 range{at, at};
        const auto whole = format_range_by(RangeWay::WholeText, *result.document, range, {});
        const auto skeleton = format_range_by(RangeWay::Skeleton, *result.document, range, {});
        if (whole) ++members;
        if (skeleton) {
          ++settled;
          EXPECT_EQ(skeleton, whole) << file << ":" << line + 1;
        }
      }
      line_start = line_end + 1;
      ++line;
    }
  }
  EXPECT_GT(members, 25u);
  EXPECT_GE(settled * 10, members * 9) << settled << " of " << members;
}

}  // namespace
}  // namespace vorlan::sysml::ide

#include "grammars/languages.hpp"
#include "sysml.printer/compare.hpp"

namespace vorlan::sysml::ide {
namespace {

// The verifying build of formatting parses from the old tree with the edit
// recorded: it must see what the edit changed, as a fresh parse does.
TEST(IdeFormattingVerification, ABuildFromAnEditedTreeSeesTheChange) {
  const std::string before = "package P {\n    part def D;\n    part d : D;\n}\n";
  const auto text = TextDocument::create_st(TextDocumentData{{}, {}, 0, std::pmr::string(before)});
  tree_sitter::Parser parser;
  ASSERT_TRUE(parser.set_language(tree_sitter::LanguageRef(tree_sitter_sysml())));
  ASSERT_NE(text->lock()->parse(parser), nullptr);
  const TextDocumentEditUtf8 change{" { part x; }", RangeUtf8{{2, 14}, {2, 15}}};
  text->lock()->update(std::span<const TextDocumentEditUtf8>(&change, 1));
  const std::string after(text->lock_shared()->text());
  ASSERT_EQ(after, "package P {\n    part def D;\n    part d : D { part x; }\n}\n");

  const BuiltText old_model = build_text_for_printing(before, false);
  const BuiltText fresh = build_text_for_printing(after, false);
  const BuiltText incremental = build_text_for_printing(after, false, text->lock_shared()->tree());
  EXPECT_TRUE(fresh.diagnostics.empty());
  EXPECT_TRUE(incremental.diagnostics.empty());
  EXPECT_FALSE(compare_models(fresh.root(), incremental.root()));
  EXPECT_TRUE(compare_models(old_model.root(), incremental.root()));
}

}  // namespace
}  // namespace vorlan::sysml::ide
