// The shared server's own cost per message, over a connection that reads
// nothing: a document request dispatched through binding, the
// initialisation check, the default handler and the JSON of its answer;
// and the conversion of an 18-change "textDocument/didChange" into the
// encoding's edit list (allocations counted: none are expected); a hover
// routed through the language registry to a provider that answers at once;
// tagging and untagging the items of a 1,000-item completion list; and a
// registry lookup (allocations counted: none are expected).
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include "core/coro/runtime.hpp"
#include "core_alloc_counter.hpp"
#include "jsonrpc/connection.hpp"
#include "basic_server/basic_language_server.hpp"
#include "languageserver/envelope.hpp"
#include "languageserver/shared_language_server.hpp"
#include "languageserver/watchdog.hpp"
#include "protocol.lsp/payload.hpp"

namespace vorlan::bench {
namespace {

namespace json = boost::json;
namespace lsp = protocol::lsp;

class Silent final : public jsonrpc::Source {
 public:
  coro::result<boost::system::result<json::value>> read(std::stop_token) override { return never_.get_result(); }

 private:
  coro::result_promise<boost::system::result<json::value>> never_;
};

class Discard final : public jsonrpc::Sink {
 public:
  coro::result<void> write(json::value, std::stop_token) override { co_return; }
};

class BenchServer final : public SharedLanguageServer {
 public:
  using SharedLanguageServer::SharedLanguageServer;
  lsp::InitializeResult<> initialize(const lsp::InitializeParams& params) override {
    lsp::InitializeResult<> result;
    fill_initialize_result(result, params);
    return result;
  }
  /// Only the conversion is measured.
  void did_change(const lsp::DidChangeTextDocumentParams&, ContentChanges changes, std::int64_t) override {
    benchmark::DoNotOptimize(changes);
  }
};

struct Fixture {
  Fixture() {
    jsonrpc::ConnectionOptions options;
    options.reader = std::make_unique<Silent>();
    options.writer = std::make_unique<Discard>();
    options.dispatcher_executor = runtime.make_worker_thread_executor();
    options.connection_executor = runtime.make_worker_thread_executor();
    connection = jsonrpc::Connection::create(std::move(options));
    SharedServerServices services;
    services.watchdog = NoopWatchdog::create();
    server = std::make_shared<BenchServer>(connection, std::move(services), TextDocuments::create_mt(),
                                           ServerInfo{"bench", "0"});
    server->start();
    auto init = connection->dispatcher().dispatch(false, "initialize", json::parse(R"({"capabilities":{}})"), {});
    init.get();
  }
  ~Fixture() { connection->dispose(); }

  coro::runtime runtime;
  std::shared_ptr<jsonrpc::Connection> connection;
  std::shared_ptr<BenchServer> server;
};

void BM_NoOpDocumentRequest(benchmark::State& state) {
  Fixture fixture;
  const json::value params =
      json::parse(R"({"textDocument":{"uri":"file:///w/a.sysml"},"position":{"line":3,"character":7}})");
  for (auto _ : state) {
    auto outcome = fixture.connection->dispatcher().dispatch(false, "textDocument/hover", params, {});
    benchmark::DoNotOptimize(outcome.get());
  }
}
BENCHMARK(BM_NoOpDocumentRequest)->Unit(benchmark::kMicrosecond);

void BM_DidChangeOfEighteenChanges(benchmark::State& state) {
  Fixture fixture;
  std::string changes;
  for (int i = 0; i < 18; ++i) {
    if (i > 0) changes += ",";
    changes += R"({"range":{"start":{"line":0,"character":)" + std::to_string(i) +
               R"(},"end":{"line":0,"character":)" + std::to_string(i) + R"(}},"text":"x"})";
  }
  const auto params = lsp::read_payload<lsp::DidChangeTextDocumentParams>(
      json::parse(R"({"textDocument":{"uri":"file:///w/a.sysml","version":2},"contentChanges":[)" + changes + "]}"));
  if (!params) {
    state.SkipWithError("the params do not read");
    return;
  }
  AllocationCount count(state);
  for (auto _ : state) fixture.server->dispatch_did_change(*params);
}
BENCHMARK(BM_DidChangeOfEighteenChanges)->Unit(benchmark::kMicrosecond);

// ---- Routing ---------------------------------------------------------------------

class BenchDocument final : public BasicDocument {
 public:
  explicit BenchDocument(const DocumentOptions& options) : BasicDocument(options) {}
  ~BenchDocument() override { tear_down_links(); }
  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(BenchDocument); }

 protected:
  void do_release_model() override {}
};

class OneDocument final : public DocumentRegistry<untyped_language_document_t> {
 public:
  OneDocument() {
    DocumentOptions options = DocumentOptions::for_url(boost::urls::url("file:///w/a.sysml"));
    options.language = StringID("sysml");
    document_ = create_shared_document<BenchDocument>(options);
  }
  coro::result<std::optional<untyped_language_document_t>> request(boost::urls::url_view,
                                                                    RequestLevel) override {
    co_return document_;
  }

 private:
  std::optional<untyped_language_document_t> document_;
};

class AtOnceHover final : public HoverProvider<untyped_language_document_t> {
 public:
  coro::result<std::optional<lsp::Hover>> hover(untyped_language_document_t&, lsp::HoverParams,
                                                std::stop_token) override {
    lsp::Hover hover;
    lsp::MarkupContent content;
    content.kind = lsp::MarkupKind::Markdown;
    content.value = "**PartDefinition** `Demo::Engine`";
    hover.contents = std::move(content);
    co_return hover;
  }
};

struct RoutedFixture {
  RoutedFixture() {
    jsonrpc::ConnectionOptions options;
    options.reader = std::make_unique<Silent>();
    options.writer = std::make_unique<Discard>();
    options.dispatcher_executor = runtime.make_worker_thread_executor();
    options.connection_executor = runtime.make_worker_thread_executor();
    connection = jsonrpc::Connection::create(std::move(options));
    ServiceRegistryBuilder<untyped_language_document_t> languages;
    BasicLanguageServices kerml;
    BasicLanguageServices sysml;
    sysml.hover = std::make_shared<AtOnceHover>();
    languages.add_language({StringID("kerml"), {"kerml"}}, std::move(kerml));
    languages.add_language({StringID("sysml"), {"sysml"}}, std::move(sysml));
    SharedServerServices services;
    services.watchdog = NoopWatchdog::create();
    server = std::make_shared<BasicLanguageServer>(connection, std::move(services), TextDocuments::create_mt(),
                                                   ServerInfo{"bench", "0"}, std::make_shared<OneDocument>(),
                                                   std::move(languages).build());
    server->start();
    auto init = connection->dispatcher().dispatch(false, "initialize", json::parse(R"({"capabilities":{}})"), {});
    init.get();
  }
  ~RoutedFixture() { connection->dispose(); }

  coro::runtime runtime;
  std::shared_ptr<jsonrpc::Connection> connection;
  std::shared_ptr<BasicLanguageServer> server;
};

void BM_RoutedHover(benchmark::State& state) {
  RoutedFixture fixture;
  const json::value params =
      json::parse(R"({"textDocument":{"uri":"file:///w/a.sysml"},"position":{"line":3,"character":7}})");
  for (auto _ : state) {
    auto outcome = fixture.connection->dispatcher().dispatch(false, "textDocument/hover", params, {});
    benchmark::DoNotOptimize(outcome.get());
  }
}
BENCHMARK(BM_RoutedHover)->Unit(benchmark::kMicrosecond);

void BM_TagAndUntagThousandItems(benchmark::State& state) {
  lsp::CompletionList list;
  for (int i = 0; i < 1000; ++i) {
    lsp::CompletionItem item;
    item.label = "item" + std::to_string(i);
    item.data = json::value(i);
    list.items.push_back(std::move(item));
  }
  std::variant<std::monostate, std::pmr::vector<lsp::CompletionItem>, lsp::CompletionList> answer(std::move(list));
  for (auto _ : state) {
    detail::attach_language_ids(answer, "sysml");
    for (lsp::CompletionItem& item : std::get<lsp::CompletionList>(answer).items) {
      benchmark::DoNotOptimize(detail::detach_language_id(item.data));
    }
  }
}
BENCHMARK(BM_TagAndUntagThousandItems)->Unit(benchmark::kMicrosecond);

void BM_RegistryLookup(benchmark::State& state) {
  ServiceRegistryBuilder<untyped_language_document_t> languages;
  languages.add_language({StringID("kerml"), {"kerml"}}, {});
  languages.add_language({StringID("sysml"), {"sysml"}}, {});
  const auto registry = std::move(languages).build();
  const std::string_view key = "sysml";
  AllocationCount count(state);
  for (auto _ : state) benchmark::DoNotOptimize(registry->find(key));
}
BENCHMARK(BM_RegistryLookup);

}  // namespace
}  // namespace vorlan::bench
