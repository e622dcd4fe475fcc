// This side's requests and their responses, disposal, and the forwarding of
// log records to the peer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/crash_hooks.hpp"
#include "jsonrpc/connection.hpp"
#include "support.hpp"

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;
using namespace testing_support;
using protocol::TraceValues;

coro::result<response_type> request(Connection& connection, std::string_view method, json::value params,
                                    std::optional<std::stop_token> token = std::nullopt) {
  return Connection::vsend_request(coro::executor_tag{}, connection.connection_executor(),
                                   connection.shared_from_this(), method, std::move(params), std::move(token));
}

TEST(JsonRpcRequests, IdsAndResponses) {
  Served peer;
  auto first = request(*peer.connection, "client/registerCapability", json::parse(R"({"registrations":[]})"));
  const auto written = peer.next();
  EXPECT_EQ(json::serialize(written),
            R"({"jsonrpc":"2.0","method":"client/registerCapability","params":{"registrations":[]},"id":1})");
  EXPECT_TRUE(peer.connection->has_pending_requests());
  auto second = request(*peer.connection, "client/unregisterCapability", nullptr);
  EXPECT_EQ(peer.next().at("id"), json::value(2u));

  // Ids that name no request of ours are logged and dropped; 99 is not
  // pending and dropped silently.
  peer.send(R"({"jsonrpc":"2.0","id":"1","result":true})");
  peer.send(R"({"jsonrpc":"2.0","id":-1,"result":true})");
  peer.send(R"({"jsonrpc":"2.0","id":99,"result":true})");
  peer.send(R"({"jsonrpc":"2.0","id":1.0,"result":null})");
  const response_type one = finish(first);
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->is_null());
  EXPECT_TRUE(peer.log_sink->contains("<-- response:<unknown method> (\"1\")", spdlog::level::info));
  EXPECT_TRUE(peer.log_sink->contains("<-- response:<unknown method> (-1)", spdlog::level::info));
  EXPECT_FALSE(peer.log_sink->contains("(99)"));
  EXPECT_TRUE(peer.log_sink->contains("<-- response:client/registerCapability (1)", spdlog::level::debug));

  peer.send(R"({"jsonrpc":"2.0","id":2,"error":{"code":-32601,"message":"nope"}})");
  const response_type two = finish(second);
  ASSERT_FALSE(two);
  EXPECT_EQ(two.error(), json::parse(R"({"code":-32601,"message":"nope"})"));
  EXPECT_TRUE(peer.log_sink->contains("<-- Error (2): nope", spdlog::level::err));
  EXPECT_FALSE(peer.connection->has_pending_requests());
  peer.expect_only_echo();
}

TEST(JsonRpcRequests, OddErrorsAndSecondResponses) {
  Served peer;
  auto third = request(*peer.connection, "a", nullptr);
  peer.next();
  peer.send(R"({"jsonrpc":"2.0","id":1,"error":"broken"})");
  const response_type odd = finish(third);
  ASSERT_FALSE(odd);
  EXPECT_EQ(odd.error(), json::value("broken"));
  EXPECT_TRUE(peer.log_sink->contains("<-- Error (1): invalid error object", spdlog::level::err));

  auto fourth = request(*peer.connection, "b", nullptr);
  peer.next();
  peer.send(R"({"jsonrpc":"2.0","id":2,"result":"first"})");
  peer.send(R"({"jsonrpc":"2.0","id":2,"result":"second"})");
  EXPECT_EQ(*finish(fourth), json::value("first"));
  peer.expect_only_echo();  // the second response ended only its own processing
}

TEST(JsonRpcRequests, Cancellation) {
  Served peer;
  std::stop_source stopped;
  stopped.request_stop();
  auto cancelled = request(*peer.connection, "a", nullptr, stopped.get_token());
  EXPECT_EQ(peer.next().at("method"), json::value("a"));
  EXPECT_EQ(json::serialize(peer.next()), R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":1}})");
  const response_type none = finish(cancelled);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->is_null());

  // A stop after the answer sends nothing.
  std::stop_source later;
  auto answered = request(*peer.connection, "b", nullptr, later.get_token());
  peer.next();
  peer.send(R"({"jsonrpc":"2.0","id":2,"result":5})");
  EXPECT_EQ(*finish(answered), json::value(5));
  later.request_stop();
  peer.expect_only_echo();
  EXPECT_FALSE(peer.connection->has_pending_requests());
}

TEST(JsonRpcRequests, DisposalRejectsPendingRequests) {
  Served peer;
  auto a = request(*peer.connection, "a", nullptr);
  auto b = request(*peer.connection, "b", nullptr);
  peer.next();
  peer.next();
  EXPECT_TRUE(peer.connection->has_pending_requests());
  peer.connection->dispose();
  peer.connection->dispose();  // once is enough
  for (auto* r : {&a, &b}) {
    const response_type rejected = finish(*r);
    ASSERT_FALSE(rejected);
    EXPECT_EQ(rejected.error(),
              json::parse(R"({"code":-32802,"message":"Pending response rejected since connection got disposed"})"));
    try {
      throw_rpc_error(rejected.error());
    } catch (const RpcError& e) {
      EXPECT_EQ(e.code, -32802);
    }
  }
  EXPECT_FALSE(peer.connection->has_pending_requests());
  EXPECT_TRUE(peer.connection->is_disposed());
  finish(peer.listening());  // ends normally once disposed
  // A request made afterwards is rejected at once, not left waiting.
  auto late = request(*peer.connection, "c", nullptr);
  const response_type refused = finish(late);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().at("code"), json::value(-32802));
  EXPECT_FALSE(peer.connection->has_pending_requests());
}

TEST(JsonRpcRequests, DisposalCancelsRunningRequests) {
  Served peer;
  peer.send(R"({"jsonrpc":"2.0","id":1,"method":"test/sleep"})");
  peer.expect_only_echo();
  peer.connection->dispose();
  finish(peer.listening());
}

TEST(JsonRpcLogForwarding, SendsRecordsWhileTracing) {
  Served peer(TraceValues::Messages, spdlog::level::info);
  peer.logger->info("hello {}", "there");
  auto trace = peer.next();
  EXPECT_EQ(trace.at("method"), json::value("$/logTrace"));
  EXPECT_EQ(trace.as_object().begin()->key(), "jsonrpc");
  const std::string message(trace.at("params").at("message").as_string());
  EXPECT_NE(message.find("hello there"), std::string::npos) << message;

  // Through the peer's own request: test/log logs, the record comes back.
  peer.send(R"({"jsonrpc":"2.0","id":1,"method":"test/log","params":{"message":"from the peer"}})");
  std::set<std::string> methods;
  for (int i = 0; i < 2; ++i) {
    const auto m = peer.next();
    methods.insert(m.as_object().contains("method") ? std::string(m.at("method").as_string()) : "reply");
  }
  EXPECT_EQ(methods, (std::set<std::string>{"$/logTrace", "reply"}));

  peer.connection->set_trace(TraceValues::Off);
  peer.logger->info("quiet");
  peer.expect_only_echo();

  peer.connection->set_trace(TraceValues::Messages);
  crash_hooks::set_crash_in_progress(true);
  peer.logger->info("while crashing");
  crash_hooks::set_crash_in_progress(false);
  peer.expect_only_echo();
}

TEST(JsonRpcLogForwarding, RecordsFromManyThreads) {
  Served peer(TraceValues::Messages, spdlog::level::info);
  constexpr int threads = 4;
  constexpr int each = 100;
  std::vector<std::thread> loggers;
  for (int t = 0; t < threads; ++t) {
    loggers.emplace_back([&, t] {
      for (int i = 0; i < each; ++i) peer.logger->info("thread {} record {}", t, i);
    });
  }
  for (auto& t : loggers) t.join();
  int traces = 0;
  for (int i = 0; i < threads * each; ++i) {
    const auto m = peer.receive();
    if (!m) break;
    if (m->at("method") == "$/logTrace") ++traces;
  }
  EXPECT_EQ(traces, threads * each);
}

/// A source that never delivers, and a sink whose writes always fail.
class Silent final : public Source {
 public:
  coro::result<boost::system::result<json::value>> read(std::stop_token) override { return never_.get_result(); }

 private:
  coro::result_promise<boost::system::result<json::value>> never_;
};
class Broken final : public Sink {
 public:
  explicit Broken(std::atomic<int>& writes) : writes_(writes) {}
  coro::result<void> write(json::value, std::stop_token) override {
    ++writes_;
    return coro::make_exceptional_result<void>(std::make_exception_ptr(std::runtime_error("broken pipe")));
  }

 private:
  std::atomic<int>& writes_;
};

TEST(JsonRpcLogForwarding, NeverForwardsTheWritePath) {
  coro::runtime runtime;
  std::atomic<int> writes{0};
  auto sink = std::make_shared<RecordingSink>();
  ConnectionOptions options;
  options.reader = std::make_unique<Silent>();
  options.writer = std::make_unique<Broken>(writes);
  options.dispatcher_executor = runtime.make_worker_thread_executor();
  options.connection_executor = runtime.make_worker_thread_executor();
  auto connection = Connection::create(std::move(options).with_logger(make_logger(sink, spdlog::level::info)).with_trace(TraceValues::Messages));
  // The forwarded record's write fails and is logged; that record is not
  // forwarded again (which would fail again, without end).
  connection->logger()->info("one");
  EXPECT_EQ(writes.load(), 1);
  EXPECT_TRUE(sink->contains("Failed to write message: broken pipe", spdlog::level::err));
  // Nothing is forwarded once the writer is stopped.
  connection->stop_writer();
  connection->logger()->info("two");
  EXPECT_EQ(writes.load(), 1);
  connection->dispose();
}

TEST(JsonRpcLogForwarding, ReplacingTheLogger) {
  coro::runtime runtime;
  std::atomic<int> writes{0};
  auto first = make_logger(std::make_shared<RecordingSink>(), spdlog::level::info);
  auto second = make_logger(std::make_shared<RecordingSink>(), spdlog::level::info);
  ConnectionOptions options;
  options.reader = std::make_unique<Silent>();
  options.writer = std::make_unique<Broken>(writes);
  options.dispatcher_executor = runtime.make_worker_thread_executor();
  options.connection_executor = runtime.make_worker_thread_executor();
  auto connection = Connection::create(std::move(options).with_logger(first));
  EXPECT_EQ(first->sinks().size(), 2u);
  connection->set_logger(second);
  EXPECT_EQ(first->sinks().size(), 1u);
  EXPECT_EQ(second->sinks().size(), 2u);
  EXPECT_EQ(connection->logger(), second);
  connection->dispose();
}

}  // namespace
}  // namespace vorlan::jsonrpc
