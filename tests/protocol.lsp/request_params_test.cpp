// Base request parameters, progress tokens and text synchronisation.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "json_table.hpp"
#include "protocol.lsp/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspBaseRequestParams, ProgressTokens) {
  run({
      {"WorkDoneProgressParams", "{}", "{}"},
      {"WorkDoneProgressParams", R"({"workDoneToken":null})", "{}"},
      {"WorkDoneProgressParams", R"({"workDoneToken":42})", R"({"workDoneToken":42})"},
      {"WorkDoneProgressParams", R"({"workDoneToken":-1})", R"({"workDoneToken":-1})"},
      {"WorkDoneProgressParams", R"({"workDoneToken":18446744073709551615})",
       R"({"workDoneToken":18446744073709551615})"},
      {"WorkDoneProgressParams", R"({"workDoneToken":42.0})", R"({"workDoneToken":42})"},
      {"WorkDoneProgressParams", R"({"workDoneToken":0.5})", R"({"workDoneToken":0.5})"},
      {"WorkDoneProgressParams", R"({"workDoneToken":"t-1"})", R"({"workDoneToken":"t-1"})"},
      {"WorkDoneProgressParams", R"({"workDoneToken":true})", ours(error::exhausted_variants)},
      {"WorkDoneProgressParams", R"({"workDoneToken":[]})", ours(error::exhausted_variants)},
      {"WorkDoneProgressParams", R"({"workDoneToken":{}})", ours(error::exhausted_variants)},
      // An existing key is replaced; an empty token leaves it untouched.
      {"PartialResultParams", R"({"partialResultToken":1})", R"({"a":0,"partialResultToken":1})",
       R"({"a":0,"partialResultToken":"old"})"},
      {"PartialResultParams", "{}", R"({"a":0,"partialResultToken":"old"})", R"({"a":0,"partialResultToken":"old"})"},
  });
}

TEST(LspBaseRequestParams, ProgressTokenAlternatives) {
  struct Case {
    std::string_view input;
    std::size_t alternative;
  } cases[] = {{"42", 0}, {"-1", 0}, {"18446744073709551615", 1}, {"42.0", 0}, {"9223372036854775808.0", 1},
               {"0.5", 2}, {"1e20", 2}, {R"("t")", 3}};
  for (const Case& c : cases) {
    auto read = json::try_value_to<WorkDoneProgressParams>(json::parse(R"({"workDoneToken":)" + std::string(c.input) + "}"));
    ASSERT_TRUE(read && read->workDoneToken) << c.input;
    EXPECT_EQ(read->workDoneToken->index(), c.alternative) << c.input;
  }
  // The alternative decides the JSON kind written, not the number.
  WorkDoneProgressParams written;
  written.workDoneToken.emplace(std::in_place_index<2>, 42.0);
  EXPECT_TRUE(json::value_from(written).at("workDoneToken").is_double());
  written.workDoneToken.emplace(std::in_place_index<1>, 42ULL);
  EXPECT_TRUE(json::value_from(written).at("workDoneToken").is_uint64());
}

TEST(LspBaseRequestParams, TextDocumentPositions) {
  run({
      {"TextDocumentPositionParams", "[]", invalid()},
      {"TextDocumentPositionParams", R"("x")", invalid()},
      {"TextDocumentPositionParams", R"({"position":{"line":1,"character":2}})", invalid()},
      {"HoverParams", R"({"workDoneToken":5,"position":{"line":1,"character":2},"textDocument":{"uri":"file:///a"}})",
       R"({"textDocument":{"uri":"file:///a"},"position":{"line":1,"character":2},"workDoneToken":5})"},
      // Own members are judged before the base part.
      {"HoverParams", R"({"workDoneToken":true})", ours(error::exhausted_variants)},
      {"ReferenceParams", R"({"context":{}})", invalid("ReferenceContext>")},
      {"DefinitionParams", R"({"textDocument":{"uri":"file:///a"},"position":null})", invalid("Position>")},
      {"DeclarationParams", R"({"textDocument":null,"position":{"line":0,"character":0}})",
       invalid("TextDocumentIdentifier")},
  });
}

TEST(LspBaseRequestParams, Synchronisation) {
  run({
      {"DidOpenTextDocumentParams",
       R"({"textDocument":{"uri":"file:///a","languageId":"sysml","version":1,"text":"part p;"}})",
       R"({"textDocument":{"uri":"file:///a","languageId":"sysml","version":1,"text":"part p;"}})"},
      {"DidCloseTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"version":3})",
       R"({"textDocument":{"uri":"file:///a"}})"},
      {"DidSaveTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"text":null})",
       R"({"textDocument":{"uri":"file:///a"}})"},
      {"DidSaveTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"text":5})", ours(error::not_string)},
      {"WillSaveTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"reason":2.0})",
       R"({"textDocument":{"uri":"file:///a"},"reason":2})"},
      {"WillSaveTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"reason":0})",
       R"({"textDocument":{"uri":"file:///a"},"reason":0})"},
      {"WillSaveTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"reason":255})",
       R"({"textDocument":{"uri":"file:///a"},"reason":255})"},
      {"WillSaveTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"reason":256})", library(error::not_exact)},
      {"WillSaveTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"reason":1.5})", library(error::not_exact)},
      {"WillSaveTextDocumentParams", R"({"textDocument":{"uri":"file:///a"},"reason":"2"})", library(error::not_number)},
      {"DidSaveNotebookDocumentParams", R"({"notebookDocument":{"uri":"file:///n"}})",
       R"({"notebookDocument":{"uri":"file:///n"}})"},
      {"DidCloseNotebookDocumentParams", R"({"notebookDocument":{"uri":"file:///n"},"cellTextDocuments":[]})",
       R"({"notebookDocument":{"uri":"file:///n"},"cellTextDocuments":[]})"},
      {"DidCloseNotebookDocumentParams", R"({"notebookDocument":{"uri":"file:///n"}})", invalid()},
      {"DidCloseNotebookDocumentParams",
       R"({"notebookDocument":{"uri":"file:///n"},"cellTextDocuments":[{"uri":"file:///c"},{}]})",
       invalid("TextDocumentIdentifier")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
