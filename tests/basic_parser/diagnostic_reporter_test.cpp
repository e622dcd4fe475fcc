#include "basic_parser/diagnostic_reporter.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vorlan {
namespace {

DiagnosticArgs args_at(std::uint64_t offset, std::uint64_t end) {
  DiagnosticArgs args;
  args.segment = DocumentSegment{{{0, offset}, {0, end}}, offset, end};
  args.code = std::string_view("syntax-error");
  args.source = DiagnosticName("vorlan");
  return args;
}

TEST(CollectingReporter, FormatsAndKeepsEachDiagnostic) {
  std::vector<Diagnostic> sink;
  const DiagnosticReporter reporter = collecting_reporter(sink);
  const DiagnosticSource source{"part x;", "a.sysml"};
  report(reporter, source, args_at(5, 6), "unexpected {:?}", std::string_view("x"));
  DiagnosticArgs moved = args_at(0, 4);
  moved.related_information.push_back({boost::urls::url("file:///b"), {}, "note", 0, 0, nullptr});
  report(reporter, source, std::move(moved), "plain {{braces}}");
  ASSERT_EQ(sink.size(), 2U);
  EXPECT_EQ(sink[0].message, "unexpected \"x\"");
  EXPECT_EQ(sink[0].segment.offset, 5U);
  EXPECT_EQ(code_text(sink[0].code), "syntax-error");
  EXPECT_EQ(sink[1].message, "plain {braces}");
  EXPECT_EQ(sink[1].related_information.size(), 1U);
  EXPECT_TRUE(moved.related_information.empty());  // the reporter moved it out
}

TEST(DefaultReporter, PrintsTheRenderingToStandardOutput) {
  const DiagnosticReporter reporter = default_reporter();
  ::testing::internal::CaptureStdout();
  report(reporter, DiagnosticSource{"part x;", "a.sysml"}, args_at(5, 6), "unexpected {}", "x");
  // Without a text document only the header is written.
  report(reporter, DiagnosticSource{"", "b.sysml"}, args_at(5, 6), "no text");
  std::fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "a.sysml:1:6: error (syntax-error): unexpected x\n"
            "    1 | part x;\n"
            "      |      ^\n"
            "b.sysml:1:6: error (syntax-error): no text\n");
}

TEST(DiscardingReporter, KeepsNothing) {
  const DiagnosticReporter reporter = discarding_reporter();
  DiagnosticArgs args = args_at(0, 1);
  report(reporter, DiagnosticSource{}, std::move(args), "dropped");
  EXPECT_EQ(code_text(args.code), "syntax-error");  // not even moved from
  EXPECT_NE(reporter, default_reporter());
}

TEST(DiagnosticReporter, AFormatErrorPropagatesFromTheReporter) {
  std::vector<Diagnostic> sink;
  const DiagnosticReporter reporter = collecting_reporter(sink);
  const int one = 1;
  EXPECT_THROW(reporter(DiagnosticSource{}, args_at(0, 1), "{} {}", fmt::make_format_args(one)), fmt::format_error);
  EXPECT_TRUE(sink.empty());
}

}  // namespace
}  // namespace vorlan
