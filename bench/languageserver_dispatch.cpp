// The shared server's own cost per message, over a connection that reads
// nothing: a document request dispatched through binding, the
// initialisation check, the default handler and the JSON of its answer;
// and the conversion of an 18-change "textDocument/didChange" into the
// encoding's edit list (allocations counted: none are expected).
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>

#include "core/coro/runtime.hpp"
#include "core_alloc_counter.hpp"
#include "jsonrpc/connection.hpp"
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

}  // namespace
}  // namespace vorlan::bench
