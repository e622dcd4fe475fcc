// Request results: which alternative a union reads, null against empty
// containers, and the workspace/symbol result read by the keys of its
// elements.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "json_table.hpp"
#include "protocol.lsp/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

constexpr std::string_view range = R"({"start":{"line":0,"character":0},"end":{"line":0,"character":1}})";

std::string location(std::string_view uri = "file:///a") {
  return std::string(R"({"uri":")") + std::string(uri) + R"(","range":)" + std::string(range) + "}";
}
std::string link() {
  return std::string(R"({"targetUri":"file:///b","targetRange":)") + std::string(range) +
         R"(,"targetSelectionRange":)" + std::string(range) + "}";
}
std::string symbol_information(std::string_view extra = "") {
  return std::string(R"({"name":"n","kind":5,"location":)") + location() + std::string(extra) + "}";
}
std::string document_symbol() {
  return std::string(R"({"name":"n","kind":5,"range":)") + std::string(range) + R"(,"selectionRange":)" +
         std::string(range) + "}";
}

template <typename T>
T read_ok(std::string_view text) {
  auto read = read_payload<T>(json::parse(text));
  EXPECT_TRUE(read) << text << ": " << (read ? "" : read.error().what());
  return read ? std::move(*read) : T();
}

template <typename T>
boost::system::error_code read_error(std::string_view text) {
  auto read = read_payload<T>(json::parse(text));
  EXPECT_FALSE(read) << text;
  return read ? boost::system::error_code() : read.error();
}

using DefinitionResult = messages::TextDocumentDefinitionRequest::Result;

TEST(LspResults, DefinitionFamily) {
  const DefinitionResult empty = read_ok<DefinitionResult>("[]");
  ASSERT_EQ(empty.index(), 1u);
  ASSERT_EQ(std::get<1>(empty).index(), 1u);  // an empty Location array, never LocationLinks
  EXPECT_TRUE(std::get<1>(std::get<1>(empty)).empty());
  EXPECT_EQ(read_ok<DefinitionResult>("[" + link() + "]").index(), 2u);
  EXPECT_EQ(read_ok<DefinitionResult>("null").index(), 0u);

  const DefinitionResult one = read_ok<DefinitionResult>(location());
  ASSERT_EQ(one.index(), 1u);
  EXPECT_EQ(std::get<1>(one).index(), 0u);
  EXPECT_EQ(text(write_payload(one)), location());  // a bare object, not an array
  EXPECT_EQ(read_ok<DefinitionResult>(text(write_payload(one))), one);

  // The four requests share one type, so one pair.
  static_assert(std::is_same_v<DefinitionResult, messages::TextDocumentDeclarationRequest::Result>);
  static_assert(std::is_same_v<DefinitionResult, messages::TextDocumentTypeDefinitionRequest::Result>);
  static_assert(std::is_same_v<DefinitionResult, messages::TextDocumentImplementationRequest::Result>);
  static_assert(std::is_same_v<messages::TextDocumentDefinitionRequest::PartialResult,
                               messages::TextDocumentImplementationRequest::PartialResult>);

  run({
      {"definition", link(), ours(error::exhausted_variants)},
      {"definition", "[" + location() + "," + link() + "]", ours(error::exhausted_variants)},
      {"definition", "true", ours(error::exhausted_variants)},
      {"definition partial", "[]", "[]"},
      {"documentColor", "true", ours(error::not_array)},
  });
  const auto partial = read_ok<messages::TextDocumentDefinitionRequest::PartialResult>("[]");
  EXPECT_EQ(partial.index(), 0u);
}

TEST(LspResults, Containers) {
  EXPECT_FALSE(read_ok<std::optional<std::pmr::vector<FoldingRange>>>("null"));
  EXPECT_FALSE(read_ok<std::optional<std::pmr::vector<Location>>>("null"));
  const auto engaged = read_ok<std::optional<std::pmr::vector<FoldingRange>>>("[]");
  ASSERT_TRUE(engaged);
  EXPECT_TRUE(engaged->empty());

  EXPECT_EQ(text(write_payload(std::optional<std::pmr::vector<FoldingRange>>())), "null");
  EXPECT_EQ(text(write_payload(std::optional<std::pmr::vector<FoldingRange>>(std::in_place))), "[]");

  const std::string highlight = std::string(R"({"range":)") + std::string(range) + "}";
  run({
      {"documentColor", "null", ours(error::not_array)},
      {"references", "{}", ours(error::not_array)},
      {"codeLens partial", "null", ours(error::not_array)},
      {"documentSymbol partial", "null", ours(error::exhausted_variants)},
      {"workspace/symbol partial", "null", ours(error::exhausted_variants)},
      // The second element's own error, not the array's.
      {"documentHighlight", "[" + highlight + R"(,{"kind":1}])", invalid("DocumentHighlight>")},
      {"documentHighlight", "[" + highlight + "]", "[" + highlight + "]"},
  });
}

TEST(LspResults, Unions) {
  using Completion = messages::TextDocumentCompletionRequest::Result;
  const Completion empty = read_ok<Completion>("[]");
  ASSERT_EQ(empty.index(), 1u);
  EXPECT_TRUE(std::get<1>(empty).empty());
  EXPECT_EQ(read_ok<Completion>(R"({"isIncomplete":false,"items":[]})").index(), 2u);

  using Symbols = messages::TextDocumentDocumentSymbolRequest::Result;
  EXPECT_EQ(read_ok<Symbols>("[]").index(), 1u);
  EXPECT_EQ(read_ok<Symbols>("[" + document_symbol() + "]").index(), 2u);

  using Actions = messages::TextDocumentCodeActionRequest::Result;
  const Actions actions = read_ok<Actions>(
      R"([{"title":"t","command":"c","kind":"quickfix"},{"title":"t","command":{"title":"u","command":"c"}}])");
  ASSERT_TRUE(actions && actions->size() == 2);
  EXPECT_EQ((*actions)[0].index(), 0u);  // Command: its "kind" is lost
  EXPECT_EQ((*actions)[1].index(), 1u);  // CodeAction

  using Delta = messages::TextDocumentSemanticTokensFullDeltaRequest::Result;
  EXPECT_EQ(read_ok<Delta>("null").index(), 0u);
  EXPECT_EQ(read_ok<Delta>(R"({"data":[1,2],"edits":[]})").index(), 1u);
  EXPECT_EQ(read_ok<Delta>(R"({"edits":[]})").index(), 2u);

  using Inline = messages::TextDocumentInlineValueRequest::Result;
  const std::string at = std::string(R"({"range":)") + std::string(range);
  const Inline values = read_ok<Inline>("[" + at + R"(,"text":"t","caseSensitiveLookup":true},)" + at +
                                        R"(,"caseSensitiveLookup":true,"variableName":"v"},)" + at +
                                        R"(,"expression":"e"},)" + at + "}]");
  ASSERT_TRUE(values && values->size() == 4);
  EXPECT_EQ((*values)[0].index(), 0u);
  EXPECT_EQ((*values)[1].index(), 1u);
  EXPECT_EQ((*values)[2].index(), 2u);
  EXPECT_EQ((*values)[3].index(), 2u);
  // A present "caseSensitiveLookup" selects the variable lookup, so a
  // lookup flag that is no boolean fails instead of becoming an expression.
  EXPECT_EQ(read_error<Inline>("[" + at + R"(,"caseSensitiveLookup":"yes","variableName":"v"}])"), error::not_bool);

  using Report = messages::TextDocumentDiagnosticRequest::Result;
  EXPECT_EQ(read_ok<Report>(R"({"kind":"unchanged","resultId":"r"})").index(), 1u);
  EXPECT_EQ(text(write_payload(Report())), R"({"kind":"full","items":[]})");

  run({
      {"completion", "1", ours(error::exhausted_variants)},
      {"completion", "null", "null"},
      {"documentSymbol", "[" + symbol_information() + "," + document_symbol() + "]",
       ours(error::exhausted_variants)},
      {"codeAction", R"([{"command":"c"}])", ours(error::exhausted_variants)},
      {"prepareRename", "{}", ours(error::exhausted_variants)},
      {"prepareRename", "null", "null"},
      {"prepareRename", std::string(range).insert(1, R"("placeholder":"p",)"), std::string(range)},
      {"semanticTokens/full/delta", R"({"resultId":"r"})", ours(error::exhausted_variants)},
      {"diagnostic", "null", ours(error::exhausted_variants)},
      {"diagnostic", R"({"kind":"full"})", ours(error::exhausted_variants)},
      {"diagnostic", R"({"kind":"unchanged"})", ours(error::exhausted_variants)},
      {"inlineValue", R"([{"text":"t"}])", invalid()},  // "text" selects the text alternative, which needs a range
      {"inlineValue", R"([{"expression":"e"}])", ours(error::exhausted_variants)},
  });
}

TEST(LspResults, WorkspaceSymbolByShape) {
  EXPECT_EQ(read_ok<WorkspaceSymbolResult>("null").index(), 0u);
  const WorkspaceSymbolResult empty = read_ok<WorkspaceSymbolResult>("[]");
  ASSERT_EQ(empty.index(), 1u);
  EXPECT_TRUE(std::get<1>(empty).empty());
  EXPECT_EQ(read_ok<WorkspaceSymbolResult>("[" + symbol_information() + "]").index(), 1u);
  // One element that only a workspace symbol can be decides for all, the
  // elements before it included.
  const WorkspaceSymbolResult data =
      read_ok<WorkspaceSymbolResult>("[" + symbol_information() + "," + symbol_information(R"(,"data":null)") + "]");
  ASSERT_EQ(data.index(), 2u);
  EXPECT_EQ(std::get<2>(data).size(), 2u);
  EXPECT_EQ(read_ok<WorkspaceSymbolResult>(R"([{"name":"n","kind":5,"location":{"uri":"file:///a"}}])").index(), 2u);

  // A location that is no object decides nothing: read as symbol
  // informations, where it fails.
  EXPECT_EQ(read_error<WorkspaceSymbolResult>(R"([{"name":"n","kind":5,"location":"x"}])"), std::errc::invalid_argument);
  EXPECT_EQ(read_error<WorkspaceSymbolResult>("[1,2]"), std::errc::invalid_argument);

  const auto object = read_error<WorkspaceSymbolResult>("{}");
  EXPECT_EQ(object, std::errc::invalid_argument);
  ASSERT_TRUE(object.has_location());
  EXPECT_NE(std::string_view(object.location().file_name()).find("protocol.lsp/workspace_symbol_result.cpp"),
            std::string_view::npos);

  // Written as null or the held array; the symbols read back as written.
  EXPECT_EQ(text(write_payload(WorkspaceSymbolResult())), "null");
  const std::string uri_only = R"([{"name":"n","kind":5,"location":{"uri":"file:///a"},"data":1}])";
  EXPECT_EQ(text(write_payload(read_ok<WorkspaceSymbolResult>(uri_only))), uri_only);
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
