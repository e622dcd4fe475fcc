// The server's capability announcement: what is written for each member
// form, and how a capabilities object reads back.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "json_table.hpp"
#include "protocol.lsp/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspCapabilities, Writer) {
  EXPECT_EQ(text(write_payload(ServerCapabilities<>{})), "{}");
  EXPECT_EQ(text(write_payload(InitializeResult<>{})), R"({"capabilities":{}})");

  ServerCapabilities<> c;
  c.hoverProvider = false;  // announced as false, not left out
  c.textDocumentSync = TextDocumentSyncKind::Incremental;
  c.positionEncoding = static_cast<PositionEncodingKind>(7);
  c.experimental = json::value();
  EXPECT_EQ(text(write_payload(c)),
            R"({"positionEncoding":"unknown","textDocumentSync":2,"hoverProvider":false,"experimental":null})");

  c = {};
  c.textDocumentSync = TextDocumentSyncOptions{.openClose = true};
  EXPECT_EQ(text(write_payload(c)), R"({"textDocumentSync":{"openClose":true}})");

  InitializeResult<> result;
  result.serverInfo = InitializeResultServerInfo{.name = "vorlan"};
  EXPECT_EQ(text(write_payload(result)), R"({"capabilities":{},"serverInfo":{"name":"vorlan"}})");

  // Into an object: its other keys stay, written keys take their new value,
  // keys of empty members are left alone.
  json::value target = json::parse(R"({"x":1,"hoverProvider":"old","renameProvider":7})");
  c = {};
  c.hoverProvider = true;
  detail::write_value(target, c);
  EXPECT_EQ(text(target), R"({"x":1,"hoverProvider":true,"renameProvider":7})");
}

TEST(LspCapabilities, Reader) {
  const auto empty = read_payload<ServerCapabilities<>>(json::parse("{}"));
  ASSERT_TRUE(empty);
  ASSERT_TRUE(empty->experimental);
  EXPECT_TRUE(empty->experimental->is_null());
  EXPECT_EQ(text(write_payload(*empty)), R"({"experimental":null})");

  const auto result = read_payload<InitializeResult<>>(json::parse("{}"));
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->capabilities.experimental);
  EXPECT_FALSE(result->serverInfo);

  const auto sync = read_payload<ServerCapabilities<>>(json::parse(R"({"textDocumentSync":2,"hoverProvider":null})"));
  ASSERT_TRUE(sync);
  ASSERT_EQ(sync->textDocumentSync.index(), 2u);
  EXPECT_EQ(std::get<2>(sync->textDocumentSync), TextDocumentSyncKind::Incremental);
  EXPECT_EQ(sync->hoverProvider.index(), 0u);

  const auto registration = read_payload<ServerCapabilities<>>(
      json::parse(R"({"declarationProvider":{"documentSelector":null,"id":"d"}})"));
  ASSERT_TRUE(registration);
  EXPECT_EQ(registration->declarationProvider.index(), 2u);  // the options, never the registration

  run({
      {"ServerCapabilities<>", R"({"hoverProvider":false,"experimental":null})", R"({"hoverProvider":false})"},
      {"ServerCapabilities<>", R"({"hoverProvider":{},"textDocumentSync":{},"other":[1,{}]})",
       R"({"textDocumentSync":{},"hoverProvider":{},"experimental":null})"},
      {"ServerCapabilities<>", R"({"semanticTokensProvider":true})", ours(error::exhausted_variants)},
      {"ServerCapabilities<>", R"({"notebookDocumentSync":true})", ours(error::exhausted_variants)},
      {"ServerCapabilities<>", R"({"diagnosticProvider":{}})", ours(error::exhausted_variants)},
      {"ServerCapabilities<>", R"({"textDocumentSync":"full"})", ours(error::exhausted_variants)},
      {"ServerCapabilities<>", R"({"declarationProvider":{"workDoneProgress":1}})", ours(error::exhausted_variants)},
      {"ServerCapabilities<>", R"({"hoverProvider":[]})", ours(error::exhausted_variants)},
      {"ServerCapabilities<>", R"({"completionProvider":true})", invalid("CompletionOptions>")},
      {"ServerCapabilities<>", R"({"executeCommandProvider":{}})", invalid("ExecuteCommandOptions")},
      // Two bad members: the earlier one's error.
      {"ServerCapabilities<>", R"({"executeCommandProvider":{},"completionProvider":true})",
       invalid("CompletionOptions>")},
      {"ServerCapabilities<>", "[]", invalid("ServerCapabilities")},
      {"InitializeResult<>", R"({"capabilities":null})", invalid("ServerCapabilities")},
      {"InitializeResult<>", R"({"capabilities":{}})", R"({"capabilities":{"experimental":null}})"},
      {"InitializeResult<>", R"({"serverInfo":{"version":"1"}})", invalid("InitializeResultServerInfo>")},
      {"InitializeResult<>", R"({"serverInfo":{"name":"s"}})", R"({"capabilities":{},"serverInfo":{"name":"s"}})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
