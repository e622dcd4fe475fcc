// The diagnostics reporter against a shared server over a connection that
// reads nothing: what it publishes, in which order, and what it withholds.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "../languageserver/support.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "basic_server/diagnostics_reporter.hpp"
#include "sysml.model/document.hpp"

namespace vorlan::ide {
namespace {

using namespace vorlan::testing_support;

struct ReporterFixture {
  explicit ReporterFixture(std::string_view capabilities) {
    reporter = std::make_shared<DiagnosticsReporter>();
    fixture.emplace(NoopWatchdog::create(), [&](SharedServerServices& s) { s.services.push_back(reporter); });
    fixture->initialize(std::string(R"({"capabilities":)") + std::string(capabilities) + "}");
    fixture->call("initialized", "{}", true);
  }
  ~ReporterFixture() {
    fixture.reset();
    std::vector<basic_shared_document_t> documents;
    documents.swap(owned);
    static_cast<void>(collect_documents(std::move(documents)));
  }

  basic_shared_document_t document(std::string_view url) {
    const boost::urls::url parsed(url);
    shared_text_document_t text = TextDocument::create_mt(
        TextDocumentData{parsed, StringID("sysml"), 3, std::pmr::string("package P { part x : Nope; }\n")});
    DocumentOptions options = DocumentOptions::for_url(parsed);
    options.language = StringID("sysml");
    basic_shared_document_t made = create_shared_document<sysml::SharedDocument>(options);
    made.unsafe_get()->set_text_document(text);
    owned.push_back(made);
    texts.push_back(text);
    return made;
  }

  void report(const basic_shared_document_t& document, bool with_error) {
    ExecutionResult result;
    result.documents.push_back(document);
    DiagnosticResults results;
    if (with_error) {
      Diagnostic diagnostic;
      diagnostic.segment.range = RangeUtf8{{0, 21}, {0, 25}};
      diagnostic.segment.offset = 21;
      diagnostic.segment.end = 25;
      diagnostic.code = std::string_view("reference-error");
      diagnostic.message = "No element named 'Nope' found.";
      results.sema.push_back(std::move(diagnostic));
    }
    result.diagnostics.push_back(std::move(results));
    reporter->report(result);
  }

  /// The publications sent so far, after the executor has run what was
  /// queued before this call.
  std::vector<json::value> published() {
    auto flushed = fixture->connection->connection_executor()->submit([] {});
    flushed.get();
    std::vector<json::value> out;
    std::lock_guard lock(fixture->written->mutex);
    for (const auto& message : fixture->written->messages) {
      if (message.at("method") == "textDocument/publishDiagnostics") out.push_back(message.at("params"));
    }
    return out;
  }

  std::shared_ptr<DiagnosticsReporter> reporter;
  std::optional<ServerFixture> fixture;
  std::vector<basic_shared_document_t> owned;
  std::vector<shared_text_document_t> texts;
};

std::vector<json::value> waited(ReporterFixture& f, std::size_t count) {
  std::vector<json::value> sent;
  for (int i = 0; i < 500; ++i) {
    sent = f.published();
    if (sent.size() >= count) break;
    std::this_thread::sleep_for(2ms);
  }
  return sent;
}

TEST(DiagnosticsReporter, PublishesWithdrawsOnceAndHonoursTheClient) {
  ReporterFixture f(R"({"general":{"positionEncodings":["utf-16"]}})");
  const auto document = f.document("file:///w/a.sysml");
  f.report(document, true);
  f.report(document, false);
  f.report(document, false);  // nothing more: already withdrawn
  const auto sent = waited(f, 2);
  ASSERT_EQ(sent.size(), 2U);
  const auto& first = sent[0].as_object();
  EXPECT_FALSE(first.contains("version"));  // no versionSupport
  const auto& diagnostic = first.at("diagnostics").at(0);
  EXPECT_EQ(diagnostic.at("code"), json::value("reference-error"));
  EXPECT_EQ(diagnostic.at("severity"), json::value(1));
  EXPECT_EQ(diagnostic.at("range"), json::parse(R"({"start":{"line":0,"character":21},"end":{"line":0,"character":25}})"));
  EXPECT_FALSE(diagnostic.as_object().contains("relatedInformation"));
  EXPECT_EQ(sent[1], json::parse(R"({"uri":"file:///w/a.sysml","version":3,"diagnostics":[]})"));
}

TEST(DiagnosticsReporter, AClosedDocumentStaysQuietUntilOpenedAgain) {
  ReporterFixture f(R"({"textDocument":{"publishDiagnostics":{"versionSupport":true}}})");
  const auto document = f.document("file:///w/b.sysml");
  f.report(document, true);
  f.reporter->document_closed(f.texts.back());
  f.report(document, true);  // a build that ended after the close
  auto sent = waited(f, 2);
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[0].at("version"), json::value(3));
  EXPECT_EQ(sent[1].at("diagnostics"), json::parse("[]"));
  f.reporter->document_opened(boost::urls::url("file:///w/b.sysml"));
  f.report(document, true);
  sent = waited(f, 3);
  ASSERT_EQ(sent.size(), 3U);
  EXPECT_EQ(sent[2].at("diagnostics").as_array().size(), 1U);
}

TEST(DiagnosticsReporter, EditorSchemesAreNeverPublished) {
  ReporterFixture f("{}");
  f.report(f.document("git:/w/c.sysml"), true);
  f.report(f.document("file:///w/d.sysml"), true);
  const auto sent = waited(f, 1);
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].at("uri"), json::value("file:///w/d.sysml"));
}

TEST(DiagnosticsReporter, ACodeDescriptionThatIsNoUrlDropsOnlyItself) {
  ReporterFixture f(R"({"textDocument":{"publishDiagnostics":{"codeDescriptionSupport":true}}})");
  Diagnostic diagnostic;
  diagnostic.code = std::string_view("x");
  diagnostic.message = "m";
  diagnostic.code_description = CodeDescription{DiagnosticName("not a url")};
  bool dropped = false;
  auto converted = f.reporter->convert(diagnostic, nullptr, &dropped);
  EXPECT_TRUE(dropped);
  EXPECT_FALSE(converted.codeDescription.has_value());
  EXPECT_EQ(converted.message, "m");
  diagnostic.code_description = CodeDescription{DiagnosticName("https://example.org/rules/x")};
  dropped = false;
  converted = f.reporter->convert(diagnostic, nullptr, &dropped);
  EXPECT_FALSE(dropped);
  ASSERT_TRUE(converted.codeDescription.has_value());
  EXPECT_EQ(converted.codeDescription->href.buffer(), "https://example.org/rules/x");
}

TEST(DiagnosticsReporter, RelatedLocationsOfOpenDocumentsUseTheClientEncoding) {
  ReporterFixture f(R"({"textDocument":{"publishDiagnostics":{"relatedInformation":true}}})");
  const boost::urls::url open("file:///w/open.sysml");
  (void)f.fixture->documents.open(open, StringID("sysml"), std::pmr::string("a\xF0\x9F\x98\x80" "b"), 1);
  Diagnostic diagnostic;
  diagnostic.message = "m";
  for (const char* url : {"file:///w/open.sysml", "file:///w/closed.sysml"}) {
    DiagnosticRelatedInformation related;
    related.location = boost::urls::url(url);
    related.segment.range = RangeUtf8{{0, 5}, {0, 6}};
    related.segment.offset = 5;
    related.segment.end = 6;
    related.message = "here";
    diagnostic.related_information.push_back(std::move(related));
  }
  const auto converted = f.reporter->convert(diagnostic, nullptr);
  ASSERT_TRUE(converted.relatedInformation.has_value());
  ASSERT_EQ(converted.relatedInformation->size(), 2U);
  // UTF-16 in the open document ("a😀" is three units); the raw segment
  // for a document that is not open.
  EXPECT_EQ((*converted.relatedInformation)[0].location.range, (protocol::Range{{0, 3}, {0, 4}}));
  EXPECT_EQ((*converted.relatedInformation)[1].location.range, (protocol::Range{{0, 5}, {0, 6}}));
}

}  // namespace
}  // namespace vorlan::ide
