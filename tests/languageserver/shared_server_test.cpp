#include <gtest/gtest.h>

#include <set>
#include <string>

#include <boost/url/parse.hpp>

#include "languageserver/inlay_hint_resolve.hpp"
#include "support.hpp"

namespace vorlan {
namespace {

using namespace testing_support;

TEST(SharedServerTable, SixtyFourMethodsInTableOrder) {
  const auto names = SharedLanguageServer::method_names();
  ASSERT_EQ(names.size(), 64U);
  EXPECT_EQ(names[0], "shutdown");
  EXPECT_EQ(names[1], "exit");
  EXPECT_EQ(names[2], "initialize");
  EXPECT_EQ(names[3], "initialized");
  EXPECT_EQ(names[4], "workspace/didChangeConfiguration");
  EXPECT_EQ(names[16], "workspaceSymbol/resolve");
  EXPECT_EQ(names[17], "textDocument/prepareCallHierarchy");
  EXPECT_EQ(names[29], "textDocument/documentColor");
  EXPECT_EQ(names[57], "typeHierarchy/subtypes");
  EXPECT_EQ(names[58], "textDocument/didOpen");
  EXPECT_EQ(names[63], "textDocument/didSave");
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 64U);

  // Every name reaches a handler of the server: before initialisation each
  // one that checks the state refuses (-32002) or its params (-32602);
  // none is unknown (-32601).
  ServerFixture fixture;
  for (std::size_t i = 3; i < names.size(); ++i) {
    const auto outcome = fixture.call(names[i], "{}");
    if (const auto* failed = std::get_if<jsonrpc::error>(&outcome)) {
      EXPECT_TRUE(failed->code == -32002 || failed->code == -32602) << names[i] << ": " << failed->code;
    } else {
      ADD_FAILURE() << names[i] << " answered before initialisation";
    }
  }
}

TEST(SharedServerLifecycle, InvalidInitializeParamsLeaveStateZero) {
  ServerFixture fixture;
  EXPECT_EQ(fixture.error("initialize", R"({"capabilities":5})").code, -32602);
  EXPECT_EQ(fixture.server->state(), 0);
  fixture.initialize();
  EXPECT_EQ(fixture.server->state(), 2);
}

TEST(SharedServerLifecycle, AFailedInitializeCanBeRetried) {
  ServerFixture fixture;
  fixture.server->fail_initialize = true;
  const auto failed = fixture.error("initialize", R"({"processId":null,"rootUri":null,"capabilities":{}})");
  EXPECT_EQ(failed.code, -32603);
  EXPECT_EQ(fixture.server->state(), 0);
  const auto answer = fixture.initialize();
  EXPECT_EQ(answer.at("serverInfo"), json::parse(R"({"name":"test","version":"1.2.3"})"));
  EXPECT_EQ(fixture.server->state(), 2);
  const auto again = fixture.error("initialize", R"({"capabilities":{}})");
  EXPECT_EQ(again.code, -32002);
  EXPECT_EQ(again.message, "Server has already been initialized");
}

TEST(SharedServerLifecycle, InitializeWaitsForItsSlotsAndRefusesMeanwhile) {
  ServerFixture fixture;
  coro::result_promise<void> slot_done;
  fixture.server->initialize_signal()->connect(
      [&](const lsp::InitializeParams&) -> std::optional<coro::result<void>> { return slot_done.get_result(); });
  auto first = fixture.connection->dispatcher().dispatch(false, "initialize", json::parse(R"({"capabilities":{}})"), {});
  // The first waits on its slot: the state stays 1.
  for (int i = 0; i < 500 && fixture.server->state() != 1; ++i) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(fixture.server->state(), 1);
  const auto second = fixture.error("initialize", R"({"capabilities":{}})");
  EXPECT_EQ(second.message, "Server is already initializing");
  EXPECT_EQ(fixture.error("textDocument/hover",
                          R"({"textDocument":{"uri":"file:///a.sysml"},"position":{"line":0,"character":0}})")
                .message,
            "Server has not yet been initialized");
  slot_done.set_exception(std::make_exception_ptr(std::runtime_error("a failing slot is dropped")));
  const auto outcome = finish(first);
  ASSERT_TRUE(std::holds_alternative<json::value>(outcome));
  EXPECT_EQ(fixture.server->state(), 2);
}

struct EncodingCase {
  const char* capabilities;
  const char* expected;
};

TEST(SharedServerLifecycle, PositionEncodingNegotiation) {
  const EncodingCase cases[] = {
      {R"({})", "utf-16"},
      {R"({"general":{}})", "utf-16"},
      {R"({"general":{"positionEncodings":[]}})", "utf-16"},
      {R"({"general":{"positionEncodings":["utf-16"]}})", "utf-16"},
      {R"({"general":{"positionEncodings":["utf-16","utf-32"]}})", "utf-32"},
      {R"({"general":{"positionEncodings":["utf-32","utf-8"]}})", "utf-8"},
      {R"({"general":{"positionEncodings":["x-foo","utf-32"]}})", "utf-32"},
      {R"({"general":{"positionEncodings":["x-foo"]}})", "utf-16"},
  };
  for (const auto& c : cases) {
    ServerFixture fixture;
    const auto answer = fixture.initialize(std::string(R"({"capabilities":)") + c.capabilities + "}");
    EXPECT_EQ(answer.at("capabilities").at("positionEncoding"), json::value(c.expected)) << c.capabilities;
    EXPECT_EQ(lsp::wire_name(fixture.server->position_encoding()), c.expected) << c.capabilities;
  }
}

TEST(SharedServerLifecycle, TraceAndShutdown) {
  ServerFixture fixture;
  EXPECT_EQ(fixture.ok("shutdown", "{}"), json::value(nullptr));  // before initialize, any params
  EXPECT_EQ(fixture.ok("shutdown", "[1]"), json::value(nullptr));
  fixture.initialize(R"({"capabilities":{},"trace":"verbose"})");
  EXPECT_EQ(fixture.connection->trace(), protocol::TraceValues::Verbose);
  EXPECT_TRUE(fixture.server->watchdog()->enabled());
}

TEST(SharedServerLifecycle, NotificationsBeforeInitializeRunNothing) {
  ServerFixture fixture;
  const auto refused =
      fixture.error("textDocument/didOpen",
                    R"({"textDocument":{"uri":"file:///a.sysml","languageId":"sysml","version":1,"text":"x"}})", true);
  EXPECT_EQ(refused.code, -32002);
  EXPECT_EQ(fixture.documents.size(), 0U);
}

TEST(SharedServerWorkspace, DefaultsAfterInitialize) {
  ServerFixture fixture;
  fixture.initialize();
  EXPECT_EQ(fixture.ok("workspace/executeCommand", R"({"command":"x"})"), json::value(nullptr));
  EXPECT_EQ(fixture.ok("workspace/willDeleteFiles", R"({"files":[]})"), json::value(nullptr));
  EXPECT_EQ(fixture.ok("workspace/diagnostic", R"({"previousResultIds":[]})"), json::parse(R"({"items":[]})"));
  EXPECT_EQ(fixture.ok("workspace/symbol", R"({"query":""})"), json::value(nullptr));
  const auto symbol = json::parse(R"({"name":"A","kind":5,"location":{"uri":"file:///a.sysml"},"data":[1]})");
  EXPECT_EQ(fixture.ok("workspaceSymbol/resolve", json::serialize(symbol)), symbol);
  EXPECT_EQ(fixture.ok("workspace/didChangeConfiguration", R"({"settings":{"a":1}})"), json::value(nullptr));
}

TEST(SharedServerDocuments, EmptyAnswers) {
  ServerFixture fixture;
  fixture.initialize();
  const std::string at = R"({"textDocument":{"uri":"file:///a.sysml"},"position":{"line":0,"character":0}})";
  EXPECT_EQ(fixture.ok("textDocument/hover", at), json::value(nullptr));
  EXPECT_EQ(fixture.ok("textDocument/completion", at), json::value(nullptr));
  EXPECT_EQ(fixture.ok("textDocument/documentColor", R"({"textDocument":{"uri":"file:///a.sysml"}})"),
            json::parse("[]"));
  EXPECT_EQ(fixture.ok("textDocument/diagnostic", R"({"textDocument":{"uri":"file:///a.sysml"}})"),
            json::parse(R"({"kind":"full","items":[]})"));
  EXPECT_EQ(fixture.ok("codeAction/resolve", R"({"title":"t","data":1})"), json::parse(R"({"title":"t","data":1})"));
  EXPECT_EQ(fixture.error("textDocument/hover", "[]").code, -32602);
}

TEST(SharedServerDocuments, NineteenChangesInOrder) {
  ServerFixture fixture;
  fixture.initialize();
  fixture.call("textDocument/didOpen",
               R"({"textDocument":{"uri":"file:///d.sysml","languageId":"sysml","version":1,"text":""}})", true);
  std::string changes;
  for (int i = 0; i < 19; ++i) {
    if (i > 0) changes += ",";
    changes += R"({"range":{"start":{"line":0,"character":)" + std::to_string(i) + R"(},"end":{"line":0,"character":)" +
               std::to_string(i) + R"(}},"rangeLength":7,"text":")" + std::string(1, static_cast<char>('a' + i)) +
               R"("})";
  }
  fixture.call("textDocument/didChange",
               R"({"textDocument":{"uri":"file:///d.sysml","version":2},"contentChanges":[)" + changes + "]}", true);
  auto document = fixture.documents.find(boost::urls::parse_uri("file:///d.sysml").value());
  ASSERT_TRUE(document.has_value());
  auto locked = (*document)->lock_shared();
  EXPECT_EQ(locked->text(), "abcdefghijklmnopqrs");
  EXPECT_EQ(locked->version(), 2U);
  EXPECT_EQ(fixture.ok("textDocument/willSaveWaitUntil", R"({"textDocument":{"uri":"file:///none"},"reason":1})"),
            json::parse("[]"));
}

TEST(SharedServerRegistration, WatchedFilesWithDynamicRegistration) {
  class Watched final : public WatchedFilesProvider {
   public:
    coro::result<void> did_change_watched_files(lsp::DidChangeWatchedFilesParams, std::stop_token) override {
      co_return;
    }
    std::pmr::vector<lsp::FileSystemWatcher> do_file_watchers(std::pmr::memory_resource* resource) override {
      std::pmr::vector<lsp::FileSystemWatcher> watchers(resource);
      lsp::FileSystemWatcher watcher;
      watcher.globPattern = lsp::GlobPattern(std::pmr::string("**/*.{kerml,sysml}"));
      watcher.kind = static_cast<lsp::WatchKind>(7);
      watchers.push_back(std::move(watcher));
      return watchers;
    }
  };
  auto watched = std::make_shared<Watched>();
  ServerFixture fixture(NoopWatchdog::create(), [&](SharedServerServices& s) { s.watched_files = watched; });
  fixture.initialize(R"({"capabilities":{"workspace":{"didChangeWatchedFiles":{"dynamicRegistration":true}}}})");
  fixture.call("initialized", "{}", true);
  const auto sent = fixture.wait_written("client/registerCapability");
  ASSERT_TRUE(sent.has_value());
  const auto& registration = sent->at("params").at("registrations").at(0);
  ASSERT_TRUE(watched->registration().has_value());
  EXPECT_EQ(registration.at("id"), json::value(std::string_view(watched->registration()->id)));
  EXPECT_EQ(registration.at("registerOptions"),
            json::parse(R"({"watchers":[{"globPattern":"**/*.{kerml,sysml}","kind":7}]})"));
}

TEST(SharedServerRegistration, IdsAreVersionFourUuids) {
  const auto a = RegistrationBuilder::create_id();
  const auto b = RegistrationBuilder::create_id();
  EXPECT_NE(a, b);
  ASSERT_EQ(a.size(), 36U);
  EXPECT_EQ(a[14], '4');
  EXPECT_NE(std::string_view("89ab").find(a[19]), std::string_view::npos);
  for (char c : a) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
}

TEST(SharedServerCharacters, ToUtf8Table) {
  const std::pair<char32_t, std::string> cases[] = {
      {0x41, "\x41"},
      {0xE9, "\xC3\xA9"},
      {0x20AC, "\xE2\x82\xAC"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0xD800, "\xEF\xBF\xBD"},
      {0xDFFF, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
      {0x0, std::string(1, '\0')},
  };
  for (const auto& [code, bytes] : cases) {
    EXPECT_EQ(std::string(detail::to_utf8(code)), bytes) << static_cast<std::uint32_t>(code);
  }
  std::pmr::string empty("x");
  detail::to_utf8(std::span<const char32_t>(), empty);
  EXPECT_TRUE(empty.empty());
  std::pmr::vector<std::pmr::string> list;
  const char32_t triggers[] = {0x2E, 0x2E, 0x3A};
  detail::append_utf8(triggers, list);
  ASSERT_EQ(list.size(), 3U);
  EXPECT_EQ(list[0], ".");
  EXPECT_EQ(list[1], ".");
  EXPECT_EQ(list[2], ":");
}

TEST(SharedServerInlayHints, ResolveSupportFlags) {
  struct Case {
    std::vector<const char*> properties;
    inlay_hints::ResolveSupport expected;
  };
  const Case cases[] = {
      {{"tooltip", "textEdits", "label.tooltip", "label.location", "label.command"}, {true, true, true, true, true}},
      {{"tooltip", "label.location"}, {true, false, false, true, false}},
      {{"tooltip", "command"}, {true, false, true, false, true}},
      {{"Tooltip"}, {}},
      {{"location"}, {false, false, false, true, false}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    std::pmr::vector<std::pmr::string> properties;
    for (const char* p : c.properties) properties.emplace_back(p);
    EXPECT_EQ(inlay_hints::resolve_support_of(properties), c.expected);
  }
}

}  // namespace
}  // namespace vorlan
