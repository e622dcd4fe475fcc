#include "basic_parser/diagnostic.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ast_support.hpp"
#include "core/intrusive_refcount.hpp"

namespace vorlan {
namespace {

DocumentSegment segment(std::uint64_t line, std::uint64_t character, std::uint64_t offset, std::uint64_t end) {
  return DocumentSegment{{{line, character}, {line, character + (end - offset)}}, offset, end};
}

TEST(DiagnosticSeverity, LabelsAndNumbers) {
  EXPECT_EQ(static_cast<int>(DiagnosticSeverity::Error), 1);
  EXPECT_EQ(static_cast<int>(DiagnosticSeverity::Hint), 4);
  EXPECT_EQ(severity_label(DiagnosticSeverity::Error), "error");
  EXPECT_EQ(severity_label(DiagnosticSeverity::Warning), "warning");
  EXPECT_EQ(severity_label(DiagnosticSeverity::Information), "information");
  EXPECT_EQ(severity_label(DiagnosticSeverity::Hint), "hint");
  EXPECT_EQ(severity_label(static_cast<DiagnosticSeverity>(0)), "unknown");
  EXPECT_EQ(severity_label(static_cast<DiagnosticSeverity>(9)), "unknown");
}

TEST(ResolveSegment, LocationsWithoutNodeGiveTheirStoredSegment) {
  // Node locations with a node are resolved from the node (tests in
  // ast_node_test.cpp); without one their stored segment stands.
  const DocumentSegment s = segment(2, 4, 20, 24);
  EXPECT_EQ(resolve_segment(DiagnosticLocation{s}), s);
  EXPECT_EQ(resolve_segment(DiagnosticLocation{NodeSegment{nullptr, s}}), s);
  EXPECT_EQ(resolve_segment(DiagnosticLocation{NodeFieldSegment{nullptr, "declared_name", 1, s}}), s);
  EXPECT_EQ(resolve_segment(DiagnosticLocation{NodeSymbolSegment{nullptr, "identifier", 0, s}}), s);
  EXPECT_EQ(resolve_segment(DiagnosticLocation{NodeSegment{}}), DocumentSegment{});
  EXPECT_EQ(DiagnosticLocation{}.index(), 0U);
}

DiagnosticArgs full_args() {
  DiagnosticArgs args;
  args.segment = NodeFieldSegment{nullptr, "visibility", 0, segment(1, 2, 10, 13)};
  args.code = DiagnosticName("rule-code");
  args.severity = DiagnosticSeverity::Warning;
  args.tags.is_deprecated = true;
  args.code_description = CodeDescription{DiagnosticName("https://example.org/rule-code")};
  args.source = DiagnosticName("vorlan");
  args.related_information.push_back(
      {boost::urls::url("file:///a.sysml"), segment(0, 0, 0, 1), "first declared here", 0, 0, nullptr});
  args.callback = [](const Diagnostic&) {};
  return args;
}

TEST(DiagnosticWithMessage, CopiesTheMetadataAndMovesTheLists) {
  DiagnosticArgs args = full_args();
  const Diagnostic d = Diagnostic::with_format(std::move(args), "name {:?} is {}", std::string("a\"b"), 3);
  EXPECT_EQ(d.message, "name \"a\\\"b\" is 3");
  EXPECT_EQ(d.segment, segment(1, 2, 10, 13));
  EXPECT_EQ(code_text(d.code), "rule-code");
  EXPECT_EQ(d.code.index(), 1U);
  EXPECT_EQ(d.severity, DiagnosticSeverity::Warning);
  EXPECT_TRUE(d.tags.is_deprecated);
  EXPECT_FALSE(d.tags.is_unnecessary);
  ASSERT_TRUE(d.code_description.has_value());
  EXPECT_EQ(d.code_description->href, "https://example.org/rule-code");
  EXPECT_EQ(d.source, DiagnosticName("vorlan"));
  ASSERT_EQ(d.related_information.size(), 1U);
  EXPECT_TRUE(d.callback);
  // Copied fields stay, moved ones are gone.
  EXPECT_EQ(code_text(args.code), "rule-code");
  EXPECT_EQ(args.source, DiagnosticName("vorlan"));
  EXPECT_TRUE(args.related_information.empty());
  EXPECT_FALSE(args.callback);
}

TEST(DiagnosticWithMessage, UserTextInArgumentsIsNeverAFormatString) {
  const Diagnostic d = Diagnostic::with_format(DiagnosticArgs{}, "{}", std::string("{} {0} {:x}"));
  EXPECT_EQ(d.message, "{} {0} {:x}");
}

TEST(DiagnosticWithMessage, AFormatErrorLeavesTheArgumentsIntact) {
  DiagnosticArgs args = full_args();
  const int value = 1;
  EXPECT_THROW(
      static_cast<void>(Diagnostic::with_message(std::move(args), "{} {}", fmt::make_format_args(value))),
      fmt::format_error);
  EXPECT_EQ(args.related_information.size(), 1U);
  EXPECT_TRUE(args.callback);
}

TEST(DiagnosticEquality, EveryComparedFieldMatters) {
  const Diagnostic base = Diagnostic::with_format(full_args(), "message");
  EXPECT_EQ(base, base);
  Diagnostic copy = base;
  copy.callback = nullptr;  // not compared
  EXPECT_EQ(copy, base);

  auto refs = ast_test::make_document("file:///a.sysml");
  const std::vector<void (*)(Diagnostic&)> changes = {
      [](Diagnostic& d) { d.segment.end += 1; },
      [](Diagnostic& d) { d.segment.range.start.character += 1; },
      [](Diagnostic& d) { d.code = std::string_view("rule-code"); },  // same text, other alternative
      [](Diagnostic& d) { d.code = DiagnosticName("other"); },
      [](Diagnostic& d) { d.message += "!"; },
      [](Diagnostic& d) { d.severity = DiagnosticSeverity::Error; },
      [](Diagnostic& d) { d.tags.is_unnecessary = true; },
      [](Diagnostic& d) { d.code_description.reset(); },
      [](Diagnostic& d) { d.source = DiagnosticName("other"); },
      [](Diagnostic& d) { d.related_information.clear(); },
      [](Diagnostic& d) { d.related_information[0].location = boost::urls::url("file:///b.sysml"); },
      [](Diagnostic& d) { d.related_information[0].segment.offset = 7; },
      [](Diagnostic& d) { d.related_information[0].message = "x"; },
      [](Diagnostic& d) { d.related_information[0].depth = 1; },
      [](Diagnostic& d) { d.related_information[0].dependency_kind = 1; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    Diagnostic changed = base;
    changes[i](changed);
    EXPECT_NE(changed, base) << "change " << i;
  }
  Diagnostic with_document = base;
  with_document.related_information[0].document = refs;
  EXPECT_NE(with_document, base);
  Diagnostic same_document = with_document;
  EXPECT_EQ(same_document, with_document);
  EXPECT_EQ(refs->use_count(), 3);
}

TEST(NoFailingDiagnostics, ErrorsAlwaysFailWarningsOnlyWhenAsked) {
  auto with = [](std::initializer_list<int> severities) {
    std::vector<Diagnostic> list;
    for (const int s : severities) {
      Diagnostic d;
      d.severity = static_cast<DiagnosticSeverity>(s);
      list.push_back(std::move(d));
    }
    return list;
  };
  struct Case {
    std::vector<Diagnostic> list;
    bool warnings_as_errors;
    bool passes;
  };
  const Case cases[] = {
      {with({}), false, true},     {with({}), true, true},        {with({2}), false, true},
      {with({2}), true, false},    {with({1}), false, false},     {with({3, 4}), true, true},
      {with({4, 1}), false, false}, {with({0}), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(no_failing_diagnostics(c.list, c.warnings_as_errors), c.passes)
        << c.list.size() << " diagnostics, warnings_as_errors " << c.warnings_as_errors;
  }
}

}  // namespace
}  // namespace vorlan
