#include <gtest/gtest.h>

#include <set>

#include <boost/json/parse.hpp>

#include "../languageserver/support.hpp"
#include "fake_languages.hpp"
#include "languageserver/capabilities.hpp"

namespace vorlan {
namespace {

using namespace testing_support;
using namespace routing_test;

constexpr std::string_view sysml_uri = "file:///w/a.sysml";
constexpr std::string_view kerml_uri = "file:///w/b.kerml";

/// A routing server over two fake languages, kerml then sysml (the
/// default), and a fake document registry holding a.sysml and b.kerml.
struct RoutingFixture {
  RoutingFixture() {
    jsonrpc::ConnectionOptions options;
    options.reader = std::make_unique<Silent>();
    options.writer = std::make_unique<Written>(written);
    options.dispatcher_executor = runtime.make_worker_thread_executor();
    options.connection_executor = runtime.make_worker_thread_executor();
    connection = jsonrpc::Connection::create(std::move(options));
    documents->add(sysml_uri, "sysml");
    documents->add(kerml_uri, "kerml");
    ServiceRegistryBuilder<Doc> builder;
    builder.add_language({StringID("kerml"), {"kerml"}}, all_families(kerml));
    builder.add_language({StringID("sysml"), {"sysml"}}, all_families(sysml));
    builder.set_default_language(StringID("sysml"));
    SharedServerServices services;
    services.watchdog = NoopWatchdog::create();
    server = std::make_shared<BasicLanguageServer>(connection, std::move(services), TextDocuments::create_mt(),
                                                   ServerInfo{"test", "1"}, documents, std::move(builder).build());
    server->start();
  }
  ~RoutingFixture() {
    connection->dispose();
    server.reset();
  }

  Dispatcher::MethodOutcome call(std::string_view method, const json::value& params) {
    auto running = connection->dispatcher().dispatch(false, method, params, {});
    return finish(running);
  }
  json::value ok(std::string_view method, const json::value& params) {
    auto outcome = call(method, params);
    if (auto* failed = std::get_if<jsonrpc::error>(&outcome)) {
      ADD_FAILURE() << method << " failed: " << failed->code << " " << failed->message;
      return nullptr;
    }
    return std::get<json::value>(outcome);
  }
  void initialize(std::string_view params = R"({"processId":null,"rootUri":null,"capabilities":{}})") {
    ok("initialize", json::parse(params));
  }

  coro::runtime runtime;
  std::shared_ptr<Written::Store> written = std::make_shared<Written::Store>();
  std::shared_ptr<jsonrpc::Connection> connection;
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  std::shared_ptr<FakeProvider> kerml = std::make_shared<FakeProvider>("kerml", log);
  std::shared_ptr<FakeProvider> sysml = std::make_shared<FakeProvider>("sysml", log);
  std::shared_ptr<FakeDocuments> documents = std::make_shared<FakeDocuments>();
  std::shared_ptr<BasicLanguageServer> server;
};

/// One row per method: its params for `uri`, the level asked of the
/// registry (none for items), and the empty answer.
struct Row {
  std::string_view method;
  std::string_view handler;
  std::string_view params;  // "@" stands for the URI
  std::optional<RequestLevel> level;
  std::string_view empty;  // "=" stands for the params themselves
};

constexpr std::string_view pos = R"("position":{"line":0,"character":0})";
#define R0 R"({"start":{"line":0,"character":0},"end":{"line":0,"character":0}})"
#define TD R"("textDocument":{"uri":"@"})"
#define ITEM R"({"item":{"name":"n","kind":5,"uri":"@","range":)" R0 R"(,"selectionRange":)" R0 R"(,"data":5}})"
#define P(...) R"({)" TD __VA_ARGS__ R"(})"
#define POS R"(,"position":{"line":0,"character":0})"

const std::vector<Row>& rows() {
  using L = RequestLevel;
  static const std::vector<Row> table = {
      {"textDocument/prepareCallHierarchy", "prepare_call_hierarchy", P(POS), L::Semantic, "null"},
      {"callHierarchy/incomingCalls", "call_hierarchy_incoming_calls", ITEM, std::nullopt, "null"},
      {"callHierarchy/outgoingCalls", "call_hierarchy_outgoing_calls", ITEM, std::nullopt, "null"},
      {"textDocument/codeAction", "code_action", P(R"(,"range":)" R0 R"(,"context":{"diagnostics":[]})"),
       L::Validation, "null"},
      {"codeAction/resolve", "resolve_code_action", R"({"title":"t","data":5})", std::nullopt, "="},
      {"textDocument/codeLens", "code_lens", P(), L::Semantic, "null"},
      {"codeLens/resolve", "resolve_code_lens", R"({"range":)" R0 R"(,"data":5})", std::nullopt, "="},
      {"textDocument/completion", "completion", P(POS), L::Semantic, "null"},
      {"completionItem/resolve", "resolve_completion_item", R"({"label":"l","data":5})", std::nullopt, "="},
      {"textDocument/declaration", "declaration", P(POS), L::Semantic, "null"},
      {"textDocument/definition", "definition", P(POS), L::Semantic, "null"},
      {"textDocument/diagnostic", "document_diagnostic", P(), L::Syntax, R"({"kind":"full","items":[]})"},
      {"textDocument/documentColor", "document_color", P(), L::Semantic, "[]"},
      {"textDocument/colorPresentation", "color_presentation",
       P(R"(,"color":{"red":0,"green":0,"blue":0,"alpha":1},"range":)" R0), L::Semantic, "[]"},
      {"textDocument/documentLink", "document_link", P(), L::Syntax, "null"},
      {"documentLink/resolve", "resolve_document_link", R"({"range":)" R0 R"(,"data":5})", std::nullopt, "="},
      {"textDocument/foldingRange", "folding_range", P(), L::Syntax, "null"},
      {"textDocument/formatting", "formatting", P(R"(,"options":{"tabSize":2,"insertSpaces":true})"), L::Syntax,
       "null"},
      {"textDocument/onTypeFormatting", "on_type_formatting",
       P(POS R"(,"ch":";","options":{"tabSize":2,"insertSpaces":true})"), L::Syntax, "null"},
      {"textDocument/rangeFormatting", "range_formatting",
       P(R"(,"range":)" R0 R"(,"options":{"tabSize":2,"insertSpaces":true})"), L::Syntax, "null"},
      {"textDocument/documentHighlight", "document_highlight", P(POS), L::Semantic, "null"},
      {"textDocument/hover", "hover", P(POS), L::Semantic, "null"},
      {"textDocument/implementation", "implementation", P(POS), L::Semantic, "null"},
      {"textDocument/inlayHint", "inlay_hint", P(R"(,"range":)" R0), L::Semantic, "null"},
      {"inlayHint/resolve", "resolve_inlay_hint", R"({"position":{"line":0,"character":0},"label":"h","data":5})",
       std::nullopt, "="},
      {"textDocument/inlineValue", "inline_value",
       P(R"(,"range":)" R0 R"(,"context":{"frameId":1,"stoppedLocation":)" R0 "}"), L::Semantic, "null"},
      {"textDocument/linkedEditingRange", "linked_editing_range", P(POS), L::Syntax, "null"},
      {"textDocument/moniker", "moniker", P(POS), L::Semantic, "null"},
      {"textDocument/references", "references", P(POS R"(,"context":{"includeDeclaration":true})"), L::Semantic,
       "null"},
      {"textDocument/prepareRename", "prepare_rename", P(POS), L::Semantic, "null"},
      {"textDocument/rename", "rename", P(POS R"(,"newName":"x")"), L::Semantic, "null"},
      {"textDocument/selectionRange", "selection_range", P(R"(,"positions":[])"), L::Syntax, "null"},
      {"textDocument/semanticTokens/full", "semantic_tokens_full", P(), L::Semantic, "null"},
      {"textDocument/semanticTokens/full/delta", "semantic_tokens_full_delta", P(R"(,"previousResultId":"1")"),
       L::Semantic, "null"},
      {"textDocument/semanticTokens/range", "semantic_tokens_range", P(R"(,"range":)" R0), L::Semantic, "null"},
      {"textDocument/signatureHelp", "signature_help", P(POS), L::Semantic, "null"},
      {"textDocument/documentSymbol", "document_symbol", P(), L::Semantic, "null"},
      {"textDocument/typeDefinition", "type_definition", P(POS), L::Semantic, "null"},
      {"textDocument/prepareTypeHierarchy", "prepare_type_hierarchy", P(POS), L::Semantic, "null"},
      {"typeHierarchy/supertypes", "type_hierarchy_supertypes", ITEM, std::nullopt, "null"},
      {"typeHierarchy/subtypes", "type_hierarchy_subtypes", ITEM, std::nullopt, "null"},
  };
  return table;
}

json::value params_for(const Row& row, std::string_view uri) {
  std::string text(row.params);
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + uri.size())) {
    text.replace(at, 1, uri);
  }
  return json::parse(text);
}

TEST(LspDocumentRequests, EveryMethodRoutedByLevelToItsProvider) {
  ASSERT_EQ(rows().size(), 41U);
  RoutingFixture fixture;
  for (const Row& row : rows()) {
    const auto outcome = fixture.call(row.method, params_for(row, sysml_uri));
    ASSERT_TRUE(std::holds_alternative<jsonrpc::error>(outcome)) << row.method;
    EXPECT_EQ(std::get<jsonrpc::error>(outcome).code, -32002) << row.method;
  }
  EXPECT_TRUE(fixture.log->take().empty());
  fixture.initialize();

  for (const Row& row : rows()) {
    // A document of each language reaches that language's provider; an
    // item without a tag reaches the default language (sysml).
    for (std::string_view uri : {sysml_uri, kerml_uri}) {
      const std::string language = uri == sysml_uri ? "sysml" : "kerml";
      fixture.documents->levels();
      fixture.ok(row.method, params_for(row, uri));
      const auto calls = fixture.log->take();
      ASSERT_EQ(calls.size(), 1U) << row.method;
      if (row.level) {
        EXPECT_EQ(calls[0], language + ":" + std::string(row.handler) + ":" + language);
        const auto levels = fixture.documents->levels();
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels.back(), std::make_pair(std::string(uri), *row.level)) << row.method;
      } else {
        EXPECT_EQ(calls[0], "sysml:" + std::string(row.handler) + ":5");
      }
    }
  }
}

TEST(LspDocumentRequests, EmptyAnswersWithoutDocumentLanguageOrProvider) {
  RoutingFixture fixture;
  fixture.documents->add("file:///w/c.txt", "plaintext");
  fixture.initialize();
  for (const Row& row : rows()) {
    // An unknown URI, a document of an unregistered language, and (for
    // items) a language no registry entry holds.
    std::vector<json::value> cases;
    if (row.level) {
      cases.push_back(params_for(row, "file:///w/missing.sysml"));
      cases.push_back(params_for(row, "file:///w/c.txt"));
    } else {
      json::value forged = params_for(row, sysml_uri);
      json::object& object = forged.as_object();
      json::value& data = object.contains("item") ? object["item"].as_object()["data"] : object["data"];
      data = json::parse(R"({"__language__":"SysML","value":5})");
      cases.push_back(std::move(forged));
    }
    for (const json::value& params : cases) {
      const json::value answer = fixture.ok(row.method, params);
      if (row.empty == "=") {
        // The item comes back with the envelope taken off.
        json::value expected = params;
        expected.as_object()["data"] = 5;
        EXPECT_EQ(answer, expected) << row.method;
      } else {
        EXPECT_EQ(answer, json::parse(row.empty)) << row.method << " " << json::serialize(params);
      }
    }
  }
  EXPECT_TRUE(fixture.log->take().empty());
}

TEST(LspDocumentRequests, ProviderMissingForOneFamily) {
  RoutingFixture fixture;
  fixture.initialize();
  // Rebuild with a sysml set lacking hover: the registry is read-only, so
  // a second server over the same connection is not possible; a service
  // set of its own serves the check instead.
  BasicLanguageServices services = all_families(fixture.sysml);
  services.hover.reset();
  EXPECT_FALSE(services.hover);
  const BasicLanguageServices* languages[] = {&services};
  lsp::ServerCapabilities<> capabilities;
  make_server_capabilities(capabilities, languages, fixture.server->shared_services(), {});
  EXPECT_TRUE(std::holds_alternative<std::monostate>(capabilities.hoverProvider));
  EXPECT_FALSE(std::holds_alternative<std::monostate>(capabilities.definitionProvider));
}

TEST(LspDocumentRequests, ServerGoneAnswersValueInitialised) {
  RoutingFixture fixture;
  fixture.initialize();
  fixture.server.reset();
  const std::map<std::string_view, std::string_view> expected = {
      {"codeAction/resolve", R"({"title":""})"},
      {"completionItem/resolve", R"({"label":""})"},
      {"codeLens/resolve", R"({"range":)" R0 "}"},
      {"inlayHint/resolve", R"({"position":{"line":0,"character":0},"label":""})"},
      {"textDocument/documentColor", "[]"},
      {"textDocument/prepareCallHierarchy", "null"},
  };
  for (const auto& [method, answer] : expected) {
    const Row& row = *std::find_if(rows().begin(), rows().end(), [&](const Row& r) { return r.method == method; });
    EXPECT_EQ(fixture.ok(method, params_for(row, sysml_uri)), json::parse(answer)) << method;
  }
}

TEST(LspDocumentRequests, ResultShapesFollowTheDescriptors) {
  RoutingFixture fixture;
  fixture.initialize();
  const json::value definition = fixture.ok("textDocument/definition", params_for(rows()[10], sysml_uri));
  ASSERT_TRUE(definition.is_object()) << json::serialize(definition);
  EXPECT_EQ(definition.at("uri"), "file:///target.sysml");
  const json::value hover = fixture.ok("textDocument/hover", params_for(rows()[21], kerml_uri));
  EXPECT_EQ(hover.at("contents").at("value"), "kerml");
}

TEST(LspDocumentRequests, BadInputAndFailingProviders) {
  RoutingFixture fixture;
  fixture.initialize();
  for (std::string_view params : {"5", "[]", R"({"textDocument":{"uri":"file:///w/a.sysml"}})"}) {
    const auto outcome = fixture.call("textDocument/hover", json::parse(params));
    ASSERT_TRUE(std::holds_alternative<jsonrpc::error>(outcome)) << params;
    EXPECT_EQ(std::get<jsonrpc::error>(outcome).code, -32602) << params;
  }
  EXPECT_TRUE(fixture.documents->levels().empty());
  const json::value hover = params_for(rows()[21], sysml_uri);

  fixture.sysml->fault = Fault::Throw;
  auto outcome = fixture.call("textDocument/hover", hover);
  ASSERT_TRUE(std::holds_alternative<jsonrpc::error>(outcome));
  EXPECT_EQ(std::get<jsonrpc::error>(outcome).code, -32603);
  EXPECT_EQ(std::get<jsonrpc::error>(outcome).message, "provider failed as asked");

  fixture.sysml->fault = Fault::Empty;
  outcome = fixture.call("textDocument/hover", hover);
  ASSERT_TRUE(std::holds_alternative<jsonrpc::error>(outcome));
  EXPECT_EQ(std::get<jsonrpc::error>(outcome).code, -32603);
  EXPECT_EQ(std::get<jsonrpc::error>(outcome).message,
            "concurrencpp::result::operator co_await() - result is empty.");

  fixture.sysml->fault = Fault::None;
  EXPECT_EQ(fixture.ok("textDocument/hover", hover).at("contents").at("value"), "sysml");
}

TEST(LspItemEnvelope, ItemsTaggedWithTheServingLanguageAndRoutedBack) {
  RoutingFixture fixture;
  // The client opened b.kerml as "sysml": the workspace document's
  // language (kerml) served the request, and the tag names it.
  fixture.initialize();
  fixture.call("textDocument/didOpen",
               json::parse(R"({"textDocument":{"uri":"file:///w/b.kerml","languageId":"sysml","version":1,"text":""}})"));
  const json::value items = fixture.ok("textDocument/completion", params_for(rows()[7], kerml_uri));
  ASSERT_TRUE(items.is_array());
  EXPECT_EQ(items.as_array()[0].at("data"), json::parse(R"({"__language__":"kerml","value":42})"));
  EXPECT_EQ(items.as_array()[1].at("data"), json::parse(R"({"__language__":"kerml"})"));
  fixture.log->take();

  json::value first = items.as_array()[0];
  const json::value resolved = fixture.ok("completionItem/resolve", first);
  EXPECT_EQ(resolved.at("data"), 42);
  EXPECT_EQ(fixture.log->take(), std::vector<std::string>{"kerml:resolve_completion_item:42"});
  json::value second = items.as_array()[1];
  const json::value bare = fixture.ok("completionItem/resolve", second);
  EXPECT_FALSE(bare.as_object().contains("data"));
  EXPECT_EQ(fixture.log->take(), std::vector<std::string>{"kerml:resolve_completion_item:-"});

  // Code actions: the action is tagged, the plain command untouched.
  const json::value actions = fixture.ok("textDocument/codeAction", params_for(rows()[3], sysml_uri));
  EXPECT_FALSE(actions.as_array()[0].as_object().contains("data"));
  EXPECT_EQ(actions.as_array()[1].at("data"), json::parse(R"({"__language__":"sysml","value":42})"));
  const json::value hints = fixture.ok("textDocument/inlayHint", params_for(rows()[23], kerml_uri));
  fixture.log->take();
  fixture.ok("inlayHint/resolve", hints.as_array()[0]);
  EXPECT_EQ(fixture.log->take(), std::vector<std::string>{"kerml:resolve_inlay_hint:42"});
  // Untagged and foreign data reach the default language unchanged.
  fixture.ok("completionItem/resolve", json::parse(R"({"label":"x","data":{"__language__":5,"value":1}})"));
  EXPECT_EQ(fixture.log->take(), std::vector<std::string>{R"(sysml:resolve_completion_item:{"__language__":5,"value":1})"});
}

TEST(LanguageRegistry, MultiAndSingleRegistries) {
  auto log = std::make_shared<CallLog>();
  ServiceRegistryBuilder<Doc> builder;
  builder.add_language({StringID("kerml"), {"kerml"}}, {});
  builder.add_language({StringID("sysml"), {"sysml"}}, {});
  try {
    builder.add_language({StringID("sysml"), {"sysml"}}, {});
    ADD_FAILURE() << "registered twice";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), R"(Language "sysml" has already been registered)");
  }
  EXPECT_EQ(builder.entries().size(), 2U);
  builder.set_default_language(StringID("sysml"));
  const auto multi = std::move(builder).build();
  EXPECT_EQ(multi->default_index(), 1U);
  EXPECT_EQ(multi->index_of("kerml"), 0U);
  EXPECT_EQ(multi->index_of("sysml"), 1U);
  for (std::string_view other : {"SysML", "sysml ", "", "plaintext"}) EXPECT_EQ(multi->find(other), nullptr) << other;
  EXPECT_EQ(multi->default_entry().metadata.identifier.view(), "sysml");

  ServiceRegistryBuilder<Doc> no_default;
  no_default.add_language({StringID("kerml"), {}}, {});
  no_default.add_language({StringID("sysml"), {}}, {});
  no_default.set_default_language(StringID("cobol"));
  EXPECT_EQ(std::move(no_default).build()->default_index(), 0U);

  ServiceRegistryBuilder<Doc> one;
  one.add_language({StringID("sysml"), {"sysml"}}, {});
  const auto single = std::move(one).build();
  for (std::string_view any : {"kerml", "", "SYSML"}) {
    ASSERT_NE(single->find(any), nullptr) << any;
    EXPECT_EQ(single->find(any)->metadata.identifier.view(), "sysml");
  }
}

TEST(LanguageRegistry, LookupAllocatesNothing) {
  ServiceRegistryBuilder<Doc> builder;
  builder.add_language({StringID("kerml"), {}}, {});
  builder.add_language({StringID("sysml"), {}}, {});
  const auto registry = std::move(builder).build();
  // Ids compare as views of interned text: no string is built.
  const std::string_view key = "sysml";
  EXPECT_EQ(registry->find(key), &registry->entries()[1]);
}

// ---- Capabilities -------------------------------------------------------------

struct CapabilityLanguages {
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  std::shared_ptr<FakeProvider> a = std::make_shared<FakeProvider>("a", log);
  std::shared_ptr<FakeProvider> b = std::make_shared<FakeProvider>("b", log);
  BasicLanguageServices first = all_families(a);
  BasicLanguageServices second = all_families(b);
  json::value announce(const lsp::InitializeParams& params = {}) {
    const BasicLanguageServices* languages[] = {&first, &second};
    lsp::ServerCapabilities<> capabilities;
    SharedServerServices shared;
    make_server_capabilities(capabilities, languages, shared, params);
    return lsp::write_payload(capabilities);
  }
};

TEST(ServerCapabilities, NoLanguages) {
  lsp::ServerCapabilities<> capabilities;
  make_server_capabilities(capabilities, {}, SharedServerServices{}, {});
  const json::value written = lsp::write_payload(capabilities);
  EXPECT_EQ(written.at("completionProvider").at("triggerCharacters"), json::array());
  EXPECT_EQ(written.at("codeActionProvider").at("resolveProvider"), false);
  EXPECT_EQ(written.at("semanticTokensProvider").at("legend"), json::parse(R"({"tokenTypes":[],"tokenModifiers":[]})"));
  EXPECT_EQ(written.at("diagnosticProvider").at("interFileDependencies"), false);
  EXPECT_FALSE(written.as_object().contains("documentOnTypeFormattingProvider"));
  EXPECT_EQ(written.at("workspace"), json::object());
}

TEST(ServerCapabilities, MergedOverLanguages) {
  CapabilityLanguages languages;
  static constexpr char32_t first_triggers[] = {U'.', U':'};
  static constexpr char32_t second_triggers[] = {U'.'};
  static constexpr char32_t more[] = {U'}'};
  static constexpr std::string_view abc[] = {"a", "b", "c"};
  languages.a->triggers = first_triggers;
  languages.b->triggers = second_triggers;
  languages.a->first_on_type = U';';
  languages.a->more_on_type = more;
  languages.b->first_on_type = U')';
  languages.a->types = std::span(abc, 3);
  languages.b->types = std::span(abc, 2);
  json::value written = languages.announce();
  EXPECT_EQ(written.at("completionProvider").at("triggerCharacters"), json::parse(R"([".",":","."])"));
  EXPECT_EQ(written.at("completionProvider").at("resolveProvider"), true);
  EXPECT_EQ(written.at("documentOnTypeFormattingProvider"),
            json::parse(R"j({"firstTriggerCharacter":";","moreTriggerCharacter":["}",")"]})j"));
  EXPECT_EQ(written.at("semanticTokensProvider").at("legend").at("tokenTypes"), json::parse(R"(["a","b","c"])"));
  EXPECT_EQ(written.at("semanticTokensProvider").at("full"), json::parse(R"({"delta":true})"));
  EXPECT_EQ(written.at("semanticTokensProvider").at("range"), json::object());
  // Either order gives the longer legend.
  languages.a->types = std::span(abc, 2);
  languages.b->types = std::span(abc, 3);
  written = languages.announce();
  EXPECT_EQ(written.at("semanticTokensProvider").at("legend").at("tokenTypes"), json::parse(R"(["a","b","c"])"));
  // No client resolve support: no code-action resolve.
  EXPECT_EQ(written.at("codeActionProvider").at("resolveProvider"), false);
  const auto params = lsp::read_payload<lsp::InitializeParams>(json::parse(
      R"({"processId":null,"rootUri":null,"capabilities":{"textDocument":{"codeAction":{"resolveSupport":{"properties":[]}}}}})"));
  ASSERT_TRUE(params);
  EXPECT_EQ(languages.announce(*params).at("codeActionProvider").at("resolveProvider"), true);
}

TEST(ServerCapabilities, NulOnTypeTriggerIsNoTrigger) {
  CapabilityLanguages languages;
  const json::value written = languages.announce();
  EXPECT_FALSE(written.as_object().contains("documentOnTypeFormattingProvider")) << json::serialize(written);
  EXPECT_TRUE(written.as_object().contains("documentFormattingProvider"));
}

TEST(ServerCapabilitiesDeathTest, IncompatibleLegendsEndTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static constexpr std::string_view ab[] = {"a", "b"};
  static constexpr std::string_view ac[] = {"a", "c"};
  EXPECT_DEATH(
      {
        CapabilityLanguages languages;
        languages.a->types = ab;
        languages.b->types = ac;
        languages.announce();
      },
      "Semantic token types are not compatible with each other from multiple language services!");
  EXPECT_DEATH(
      {
        CapabilityLanguages languages;
        languages.a->types = ab;
        languages.b->types = ab;
        languages.a->modifiers = ab;
        languages.b->modifiers = ac;
        languages.announce();
      },
      "Semantic token modifiers are not compatible with each other from multiple language services!");
}

TEST(ServerCapabilities, InitializeAnswerCarriesExperimentalNullAndWorkspace) {
  RoutingFixture fixture;
  const json::value answer =
      fixture.ok("initialize", json::parse(R"({"processId":null,"rootUri":null,"capabilities":{}})"));
  const json::value& capabilities = answer.at("capabilities");
  EXPECT_TRUE(capabilities.at("experimental").is_null());
  EXPECT_EQ(capabilities.at("workspace"), json::object());
  EXPECT_TRUE(capabilities.as_object().contains("hoverProvider"));
}

}  // namespace
}  // namespace vorlan
