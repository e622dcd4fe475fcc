// The descriptors of every message and the payload pair of the types they
// name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "json_table.hpp"
#include "protocol.lsp/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

// Writes a value-initialised payload and reads it back, twice: every
// declared type has a pair, and what it writes reads again. Two trips give
// the first text back: free JSON members alternate between absent (read as
// an engaged null, written as null) and null (read as empty, not written).
template <typename Payload>
void expect_pair(std::string_view method, std::string_view slot) {
  if constexpr (!std::is_void_v<Payload>) {
    SCOPED_TRACE(std::string(method) + " " + std::string(slot));
    json::value written = write_payload(Payload{});
    const std::string first = text(written);
    for (int trip = 0; trip < 2; ++trip) {
      auto read = read_payload<Payload>(written);
      ASSERT_TRUE(read) << read.error().what() << " reading " << text(written);
      written = write_payload(*read);
    }
    EXPECT_EQ(text(written), first);
  }
}

// Reading params from null or an array is a located error of the params'
// own reader, never a default record.
template <typename Params>
void expect_params_refuse_non_objects(std::string_view method) {
  if constexpr (!std::is_void_v<Params> && !std::is_same_v<Params, json::value>) {
    for (const char* input : {"null", "[]", "[{}]"}) {
      auto read = read_payload<Params>(json::parse(input));
      ASSERT_FALSE(read) << method << " " << input;
      EXPECT_EQ(read.error(), std::errc::invalid_argument) << method << " " << input;
      EXPECT_TRUE(read.error().has_location()) << method;
    }
  }
}

struct Seen {
  std::set<std::string_view> methods;
  std::size_t requests = 0;
  std::size_t notifications = 0;
};

template <typename M>
void check_descriptor(Seen& seen) {
  EXPECT_TRUE(seen.methods.insert(M::method).second) << M::method << " twice";
  expect_pair<typename M::Params>(M::method, "params");
  expect_pair<typename M::RegistrationOptions>(M::method, "registration options");
  expect_params_refuse_non_objects<typename M::Params>(M::method);
  if constexpr (M::is_request) {
    ++seen.requests;
    expect_pair<typename M::Result>(M::method, "result");
    expect_pair<typename M::PartialResult>(M::method, "partial result");
    expect_pair<typename M::ErrorData>(M::method, "error data");
  } else {
    ++seen.notifications;
  }
}

template <typename... M>
void check_all(MessageList<M...>, Seen& seen) {
  (check_descriptor<M>(seen), ...);
}

TEST(LspPayloads, EveryDescriptorNamesTypesWithAPair) {
  Seen seen;
  check_all(messages::All{}, seen);
  // The model's messages less the proposed ones.
  EXPECT_EQ(seen.requests, 64u);
  EXPECT_EQ(seen.notifications, 26u);
  EXPECT_TRUE(seen.methods.contains("workspace/codeLens/refresh"));
  EXPECT_FALSE(seen.methods.contains("textDocument/inlineCompletion"));
}

TEST(LspPayloads, DeclaredTypes) {
  using namespace messages;
  static_assert(std::is_same_v<InitializeRequest::Result, InitializeResult<>>);
  static_assert(std::is_same_v<InitializeRequest::ErrorData, InitializeError>);
  static_assert(std::is_void_v<ShutdownRequest::Params> && std::is_void_v<ShutdownRequest::Result>);
  static_assert(std::is_void_v<ExitNotification::Params>);
  static_assert(std::is_same_v<TextDocumentFormattingRequest::Result, TextDocumentWillSaveWaitUntilRequest::Result>);
  static_assert(std::is_same_v<TextDocumentRenameRequest::Result, WorkspaceWillDeleteFilesRequest::Result>);
  static_assert(std::is_same_v<CodeLensResolveRequest::Params, CodeLensResolveRequest::Result>);
  static_assert(std::is_same_v<TextDocumentDiagnosticRequest::ErrorData, WorkspaceDiagnosticRequest::ErrorData>);
  static_assert(std::is_same_v<WorkspaceSymbolRequest::Result, WorkspaceSymbolResult>);
  static_assert(std::is_same_v<TextDocumentColorPresentationRequest::RegistrationOptions,
                               TextDocumentColorPresentationRequestRegistrationOptions>);
  static_assert(TextDocumentHoverRequest::direction == MessageDirection::ClientToServer);
  static_assert(static_cast<int>(MessageDirection::ClientToServer) == 0 && sizeof(MessageDirection) == 1);
  static_assert(TextDocumentPublishDiagnosticsNotification::direction == MessageDirection::ServerToClient);
}

TEST(LspPayloads, EmptyResultsAndFreeJson) {
  using namespace messages;
  EXPECT_EQ(text(write_payload(TextDocumentHoverRequest::Result())), "null");
  EXPECT_EQ(text(write_payload(TextDocumentFoldingRangeRequest::Result())), "null");
  EXPECT_EQ(text(write_payload(TextDocumentFoldingRangeRequest::Result(std::in_place))), "[]");
  EXPECT_EQ(text(write_payload(TextDocumentCompletionRequest::Result())), "null");
  EXPECT_EQ(text(write_payload(TextDocumentSemanticTokensFullDeltaRequest::Result())), "null");
  EXPECT_EQ(text(write_payload(CodeActionResolveRequest::Result())), R"({"title":""})");

  using Command = WorkspaceExecuteCommandRequest::Result;
  EXPECT_EQ(text(write_payload(Command())), "null");
  EXPECT_EQ(text(write_payload(Command(json::value()))), "null");
  EXPECT_FALSE(*read_payload<Command>(json::parse("null")));
  for (const char* input : {R"({"a":[1]})", "[1,2]", "3", R"("s")"}) {
    const auto read = read_payload<Command>(json::parse(input));
    ASSERT_TRUE(read && *read) << input;
    EXPECT_EQ(text(**read), input);
  }

  run({
      {"showMessageRequest", "null", "null"},
      {"showMessageRequest", "{}", invalid("MessageActionItem>")},
      {"executeCommand", "null", "null"},
  });
}

TEST(LspPayloads, WrittenOnTheGivenStorage) {
  json::monotonic_resource arena;
  json::storage_ptr storage(&arena);
  messages::TextDocumentReferencesRequest::Result locations(std::in_place);
  locations->emplace_back();
  const json::value written = write_payload(locations, storage);
  EXPECT_EQ(written.storage().get(), &arena);
  EXPECT_EQ(written.as_array()[0].as_object().storage().get(), &arena);
  EXPECT_EQ(write_payload(locations).storage().get(), json::storage_ptr().get());
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
