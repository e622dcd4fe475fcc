// The `check` command's exit result and its build statistics: the table and
// the JSON report with and without times (times injected), their edge
// cases, and the report file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include "basic_parser/documents/text_document.hpp"
#include "sysml.cli/check_report.hpp"

namespace vorlan::sysml::cli {
namespace {

using std::chrono::microseconds;

class PlainDocument final : public BasicDocument {
 public:
  explicit PlainDocument(const DocumentOptions& options) : BasicDocument(options) {}
  ~PlainDocument() override { tear_down_links(); }
  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(PlainDocument); }

 protected:
  [[nodiscard]] SharedMutexRef do_get_mutex() const noexcept override { return SharedMutexRef(mutex_); }
  void do_release_model() override {}

 private:
  mutable std::shared_mutex mutex_;
};

/// A document at `url` with `size` bytes of text (none when negative).
basic_shared_document_t document(std::string_view url, int size = -1) {
  auto handle = create_shared_document<PlainDocument>(DocumentOptions::for_url(boost::urls::url(url)));
  if (size >= 0) {
    TextDocumentData data;
    data.url = boost::urls::url(url);
    data.content = std::pmr::string(static_cast<std::size_t>(size), 'x');
    handle.unsafe_get()->set_text_document(TextDocument::create_st(std::move(data)));
  }
  return handle;
}

Diagnostic with_severity(std::uint8_t severity) {
  Diagnostic diagnostic;
  diagnostic.severity = static_cast<DiagnosticSeverity>(severity);
  return diagnostic;
}

DocumentTimes times(int parse, int ast, int index, int sema, int validate, std::optional<std::uint32_t> group) {
  return DocumentTimes{microseconds(parse), microseconds(ast),      microseconds(index),
                       microseconds(sema),  microseconds(validate), group};
}

/// Two documents of one batch: a parsed one with text and an error, one
/// without text with two warnings.
ExecutionResult two_documents() {
  ExecutionResult result;
  result.documents = {document("file:///w/a.sysml", 2000), document("file:///w/long%20name.kerml")};
  result.diagnostics.resize(2);
  result.diagnostics[0].parser.push_back(with_severity(1));
  result.diagnostics[1].validation.push_back(with_severity(2));
  result.diagnostics[1].validation.push_back(with_severity(2));
  result.times = {times(500, 250, 100, 3000, 1500, 0), times(0, 0, 0, 4000, 0, 0)};
  result.total_times = StageTimes{microseconds(900), microseconds(3100), microseconds(1600), microseconds(6000)};
  return result;
}

std::string table(const ExecutionResult& result, bool time) {
  fmt::memory_buffer out;
  write_stats_table(out, result, time);
  return fmt::to_string(out);
}

std::string json(const ExecutionResult& result, bool time) {
  fmt::memory_buffer out;
  write_stats_json(out, result, time);
  std::string text = fmt::to_string(out);
  boost::system::error_code error;
  boost::json::parse(text, error);
  EXPECT_FALSE(error) << "not JSON:\n" << text;
  return text;
}

TEST(CheckReport, TableWithoutTimes) {
  EXPECT_EQ(table(two_documents(), false),
            "Path               | Diagnostics\n"
            "================================\n"
            "/w/a.sysml         |           1\n"
            "/w/long name.kerml |           2\n"
            "================================\n"
            "Total              |           3\n");
}

TEST(CheckReport, TableWithTimes) {
  const std::string rule(123, '=');
  EXPECT_EQ(table(two_documents(), true),
            "Path               | Diagnostics | Parse, ms | Parse speed, B/ms | AST, ms | Index, ms | Sema, ms | Sema "
            "idx | Validate, ms\n" +
                rule +
                "\n"
                "/w/a.sysml         |           1 |      0.50 |           4000.00 |    0.25 |      0.10 |     3.00 |  "
                "      0 |         1.50\n"
                "/w/long name.kerml |           2 |         - |                 - |       - |         - |     4.00 |  "
                "      0 |            -\n" +
                rule +
                "\n"
                "Total              |           3 |      0.50 |           4000.00 |    0.25 |      0.10 |     3.00 |  "
                "      1 |         1.50\n"
                "Real               |           3 |         - |                 - |    0.90 |         - |     3.10 |  "
                "      - |         1.60\n");
}

TEST(CheckReport, JsonWithoutTimes) {
  EXPECT_EQ(json(two_documents(), false),
            "{\n"
            "  \"documents\": [\n"
            "    {\n"
            "      \"path\": \"/w/a.sysml\",\n"
            "      \"diagnostics\": 1\n"
            "    },\n"
            "    {\n"
            "      \"path\": \"/w/long name.kerml\",\n"
            "      \"diagnostics\": 2\n"
            "    }\n"
            "  ],\n"
            "  \"total\": {\n"
            "    \"diagnostics\": 3\n"
            "  }\n"
            "}\n");
}

TEST(CheckReport, JsonWithTimes) {
  EXPECT_EQ(json(two_documents(), true),
            "{\n"
            "  \"documents\": [\n"
            "    {\n"
            "      \"path\": \"/w/a.sysml\",\n"
            "      \"diagnostics\": 1,\n"
            "      \"parse\": 0.50,\n"
            "      \"parse_speed\": 4000.00,\n"
            "      \"ast\": 0.25,\n"
            "      \"index\": 0.10,\n"
            "      \"sema\": 3.00,\n"
            "      \"sema_idx\": 0,\n"
            "      \"validate\": 1.50,\n"
            "      \"file_size\": 2000\n"
            "    },\n"
            "    {\n"
            "      \"path\": \"/w/long name.kerml\",\n"
            "      \"diagnostics\": 2,\n"
            "      \"parse\": null,\n"
            "      \"parse_speed\": null,\n"
            "      \"ast\": null,\n"
            "      \"index\": null,\n"
            "      \"sema\": 4.00,\n"
            "      \"sema_idx\": 0,\n"
            "      \"validate\": null,\n"
            "      \"file_size\": 0\n"
            "    }\n"
            "  ],\n"
            "  \"total\": {\n"
            "    \"diagnostics\": 3,\n"
            "    \"parse\": 0.50,\n"
            "    \"parse_speed\": 4000.00,\n"
            "    \"ast\": 0.25,\n"
            "    \"index\": 0.10,\n"
            "    \"sema\": 3.00,\n"
            "    \"sema_idx\": 1,\n"
            "    \"validate\": 1.50,\n"
            "    \"file_size\": 2000\n"
            "  },\n"
            "  \"real\": {\n"
            "    \"ast\": 0.90,\n"
            "    \"sema\": 3.10,\n"
            "    \"validate\": 1.60,\n"
            "    \"total\": 6.00\n"
            "  }\n"
            "}\n");
}

TEST(CheckReport, WithoutDocuments) {
  const ExecutionResult empty;
  EXPECT_EQ(table(empty, true), "");
  EXPECT_EQ(json(empty, false),
            "{\n"
            "  \"documents\": [],\n"
            "  \"total\": {\n"
            "    \"diagnostics\": 0\n"
            "  }\n"
            "}\n");
  EXPECT_EQ(json(empty, true),
            "{\n"
            "  \"documents\": [],\n"
            "  \"total\": {\n"
            "    \"diagnostics\": 0,\n"
            "    \"parse\": null,\n"
            "    \"parse_speed\": null,\n"
            "    \"ast\": null,\n"
            "    \"index\": null,\n"
            "    \"sema\": null,\n"
            "    \"sema_idx\": null,\n"
            "    \"validate\": null,\n"
            "    \"file_size\": 0\n"
            "  },\n"
            "  \"real\": {\n"
            "    \"ast\": null,\n"
            "    \"sema\": null,\n"
            "    \"validate\": null,\n"
            "    \"total\": null\n"
            "  }\n"
            "}\n");
}

// Paths are JSON strings: quotes, controls and ill-formed UTF-8 escaped.
TEST(CheckReport, JsonPathsAreEscaped) {
  ExecutionResult result;
  result.documents = {document("file:///w/a%22b%5Cc%01d%FFe%C3%A9.sysml")};
  result.diagnostics.resize(1);
  result.times.resize(1);
  const std::string text = json(result, false);
  EXPECT_NE(text.find(R"("path": "/w/a\"b\\c\u0001d\ufffde)" "\xC3\xA9" R"(.sysml")"), std::string::npos) << text;
}

TEST(CheckReport, BatchesAndShortPaths) {
  ExecutionResult result;
  result.documents = {document("file:///a"), document("file:///b")};
  result.diagnostics.resize(2);
  result.times = {times(0, 0, 0, 7000, 0, std::nullopt), times(0, 0, 0, 5000, 0, std::nullopt)};
  StatsTotals totals = StatsTotals::prepare(result);
  ASSERT_EQ(totals.sema_idx, 1U);
  std::vector<StatsRow> rows(2);
  totals.add_document(rows[0], *result.documents[0].unsafe_get(), result.times[0]);
  totals.add_document(rows[1], *result.documents[1].unsafe_get(), result.times[1]);
  EXPECT_EQ(totals.sema, 0.0);  // documents without a batch add nothing
  // A path shorter than 4 bytes still gets a column of width 4.
  EXPECT_EQ(table(result, false).substr(0, 19), "Path | Diagnostics\n");
  EXPECT_NE(table(result, true).find("Total |           0 |         - |                 - |       - |         - |"
                                     "        - |        1 |"),
            std::string::npos);

  // Two documents of one batch with different times: the first counts.
  result.times = {times(0, 0, 0, 7000, 0, 2), times(0, 0, 0, 5000, 0, 2)};
  totals = StatsTotals::prepare(result);
  EXPECT_EQ(totals.sema_idx, 3U);
  totals.add_document(rows[0], *result.documents[0].unsafe_get(), result.times[0]);
  totals.add_document(rows[1], *result.documents[1].unsafe_get(), result.times[1]);
  EXPECT_EQ(totals.sema, 7.0);
}

TEST(CheckReport, ExitResults) {
  ExecutionResult warnings;
  warnings.diagnostics.resize(2);
  warnings.diagnostics[1].sema.push_back(with_severity(2));
  warnings.diagnostics[1].validation.push_back(with_severity(3));
  CheckReportOptions options;
  EXPECT_FALSE(check_exit_code(warnings, options));
  options.warnings_as_errors = true;
  EXPECT_TRUE(check_exit_code(warnings, options));

  ExecutionResult odd;
  odd.diagnostics.resize(1);
  odd.diagnostics[0].parser.push_back(with_severity(0));
  EXPECT_TRUE(check_exit_code(odd, CheckReportOptions{}));

  ExecutionResult clean;
  clean.diagnostics.resize(1);
  clean.diagnostics[0].validation.push_back(with_severity(4));
  EXPECT_FALSE(check_exit_code(clean, CheckReportOptions{.warnings_as_errors = true}));
}

TEST(CheckReport, PrintsOnlyWhenAskedAndNotQuiet) {
  const ExecutionResult result = two_documents();
  fmt::memory_buffer out;
  EXPECT_TRUE(check_exit_code(result, CheckReportOptions{.quiet = true, .stats = true},
                              vorlan::detail::PrintTarget(&out)));
  EXPECT_EQ(out.size(), 0U);
  EXPECT_TRUE(check_exit_code(result, CheckReportOptions{}, vorlan::detail::PrintTarget(&out)));
  EXPECT_EQ(out.size(), 0U);
  EXPECT_TRUE(check_exit_code(result, CheckReportOptions{.stats = true}, vorlan::detail::PrintTarget(&out)));
  EXPECT_EQ(fmt::to_string(out), table(result, false));
  out.clear();
  EXPECT_TRUE(check_exit_code(result, CheckReportOptions{.stats = true, .json = true, .time = true},
                              vorlan::detail::PrintTarget(&out)));
  EXPECT_EQ(fmt::to_string(out), json(result, true));
}

TEST(CheckReport, AnExceptionOfTheRunIsRethrownBeforeAnythingIsPrinted) {
  ExecutionResult result = two_documents();
  result.exception = std::make_exception_ptr(std::runtime_error("run failed"));
  fmt::memory_buffer out;
  EXPECT_THROW(static_cast<void>(check_exit_code(result, CheckReportOptions{.stats = true},
                                                 vorlan::detail::PrintTarget(&out))),
               std::runtime_error);
  EXPECT_EQ(out.size(), 0U);
}

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CheckReport, TheReportFileIsReplacedWhole) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / fmt::format("vorlan-check-report-{}", ::getpid());
  std::filesystem::create_directories(directory);
  const std::filesystem::path file = directory / "stats.json";
  {
    std::ofstream old(file);
    old << "an older and much longer report that must not survive in part";
  }
  const ExecutionResult result = two_documents();
  CheckReportOptions options{.output = file.string(), .stats = true, .json = true};
  fmt::memory_buffer out;
  EXPECT_TRUE(check_exit_code(result, options, vorlan::detail::PrintTarget(&out)));
  EXPECT_EQ(out.size(), 0U);
  EXPECT_EQ(read(file), json(result, false));
  // Nothing but the report is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory), std::filesystem::directory_iterator()), 1);

  options.output = (directory / "missing" / "stats.json").string();
  EXPECT_THROW(static_cast<void>(check_exit_code(result, options)), std::system_error);
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace vorlan::sysml::cli
