// A shared server over a connection that reads nothing: tests dispatch
// messages straight into its dispatcher and look at the outcomes, and at
// what the server sent (requests and notifications) through the sink.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "core/coro/runtime.hpp"
#include "jsonrpc/connection.hpp"
#include "languageserver/shared_language_server.hpp"
#include "languageserver/watchdog.hpp"

namespace vorlan::testing_support {

namespace json = boost::json;
namespace lsp = protocol::lsp;
using namespace std::chrono_literals;

/// A source that never delivers.
class Silent final : public jsonrpc::Source {
 public:
  coro::result<boost::system::result<json::value>> read(std::stop_token) override { return never_.get_result(); }

 private:
  coro::result_promise<boost::system::result<json::value>> never_;
};

/// Keeps what the connection writes.
class Written final : public jsonrpc::Sink {
 public:
  struct Store {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<json::value> messages;
  };
  explicit Written(std::shared_ptr<Store> store) : store_(std::move(store)) {}
  coro::result<void> write(json::value message, std::stop_token) override {
    {
      std::lock_guard lock(store_->mutex);
      store_->messages.push_back(std::move(message));
    }
    store_->changed.notify_all();
    co_return;
  }

 private:
  std::shared_ptr<Store> store_;
};

/// A server whose `initialize` fills the shared result; `fail_initialize`
/// makes the next one throw.
class TestServer final : public SharedLanguageServer {
 public:
  using SharedLanguageServer::SharedLanguageServer;

  lsp::InitializeResult<> initialize(const lsp::InitializeParams& params) override {
    if (fail_initialize) {
      fail_initialize = false;
      throw std::runtime_error("initialize failed as asked");
    }
    lsp::InitializeResult<> result;
    fill_initialize_result(result, params);
    return result;
  }

  bool fail_initialize = false;
};

template <typename T>
T finish(coro::result<T>& r, std::chrono::seconds limit = 20s) {
  EXPECT_NE(r.wait_for(limit), coro::result_status::idle) << "did not complete";
  return r.get();
}

struct ServerFixture {
  explicit ServerFixture(std::shared_ptr<Watchdog> watchdog = NoopWatchdog::create(),
                         std::function<void(SharedServerServices&)> more = {}) {
    jsonrpc::ConnectionOptions options;
    options.reader = std::make_unique<Silent>();
    options.writer = std::make_unique<Written>(written);
    options.dispatcher_executor = runtime.make_worker_thread_executor();
    options.connection_executor = runtime.make_worker_thread_executor();
    connection = jsonrpc::Connection::create(std::move(options));
    SharedServerServices services;
    services.watchdog = std::move(watchdog);
    if (more) more(services);
    server = std::make_shared<TestServer>(connection, std::move(services), documents, ServerInfo{"test", "1.2.3"});
    server->start();
  }
  ~ServerFixture() {
    connection->dispose();
    server.reset();
  }

  /// Dispatches one message and waits for its outcome.
  Dispatcher::MethodOutcome call(std::string_view method, std::string_view params, bool notification = false) {
    auto running = connection->dispatcher().dispatch(notification, method, json::parse(params), {});
    return finish(running);
  }
  /// The result of a call that must succeed.
  json::value ok(std::string_view method, std::string_view params) {
    auto outcome = call(method, params);
    if (auto* failed = std::get_if<jsonrpc::error>(&outcome)) {
      ADD_FAILURE() << method << " failed: " << failed->code << " " << failed->message;
      return nullptr;
    }
    return std::get<json::value>(outcome);
  }
  /// The error of a call that must fail.
  jsonrpc::error error(std::string_view method, std::string_view params, bool notification = false) {
    auto outcome = call(method, params, notification);
    if (auto* failed = std::get_if<jsonrpc::error>(&outcome)) return *failed;
    ADD_FAILURE() << method << " did not fail";
    return {};
  }
  json::value initialize(std::string_view params = R"({"processId":null,"rootUri":null,"capabilities":{}})") {
    return ok("initialize", params);
  }

  /// Waits for a written message with `method`.
  std::optional<json::value> wait_written(std::string_view method, std::chrono::milliseconds limit = 5000ms) {
    std::unique_lock lock(written->mutex);
    std::optional<json::value> found;
    written->changed.wait_for(lock, limit, [&] {
      for (const auto& message : written->messages) {
        const auto* m = message.as_object().if_contains("method");
        if (m != nullptr && m->is_string() && m->get_string() == method) {
          found = message;
          return true;
        }
      }
      return false;
    });
    return found;
  }

  coro::runtime runtime;
  std::shared_ptr<Written::Store> written = std::make_shared<Written::Store>();
  TextDocuments documents = TextDocuments::create_mt();
  std::shared_ptr<jsonrpc::Connection> connection;
  std::shared_ptr<TestServer> server;
};

}  // namespace vorlan::testing_support
