// Two connections in one process talking both ways: over a socket pair and
// over two FIFOs.
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <thread>

#include "fs/pipe.hpp"
#include "jsonrpc/connection.hpp"
#include "support.hpp"
#include "test_methods.hpp"

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;
using namespace testing_support;

class JsonRpcTwoConnections : public testing::Test {
 protected:
  void SetUp() override {
    io_thread_ = std::thread([this] { io_.run(); });
  }
  void TearDown() override {
    for (auto& c : connections_) c->dispose();
    for (auto& l : listening_) l.wait_for(20s);
    listening_.clear();
    for (auto& c : connections_) wait_until_released(std::move(c));
    connections_.clear();
    guard_.reset();
    io_.stop();
    io_thread_.join();
  }

  std::shared_ptr<Connection> make(fs::Channel channel) {
    auto [source, sink] = make_transport(std::move(channel));
    ConnectionOptions options;
    options.reader = std::move(source);
    options.writer = std::move(sink);
    options.dispatcher_executor = runtime_.make_worker_thread_executor();
    options.connection_executor = runtime_.make_worker_thread_executor();
    auto connection = Connection::create(std::move(options));
    register_test_methods(*connection);
    // Each side answers the other's "test/callClient".
    connection->dispatcher().add_method(
        "test/callClient", Dispatcher::normalize_any_handler<json::value, json::value>([](json::value params) {
          return json::value{{"answered", std::move(params)}};
        }));
    connections_.push_back(connection);
    listening_.push_back(connection->listen());
    return connection;
  }

  /// One side asks the other to echo, to fail, and to call back.
  static void converse(Connection& from, std::string_view tag) {
    auto send = [&](std::string_view method, json::value params) {
      auto r = Connection::vsend_request(coro::executor_tag{}, from.connection_executor(), from.shared_from_this(),
                                         method, std::move(params));
      return finish(r);
    };
    const response_type echoed = send("test/echo", json::value(tag));
    ASSERT_TRUE(echoed);
    EXPECT_EQ(*echoed, json::value(tag));
    const response_type failed = send("test/fail", nullptr);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().at("code"), json::value(-32803));
    const response_type missing = send("nope", nullptr);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().at("code"), json::value(-32601));
    auto notified = from.send_notification("test/echo", json::value(1));
    finish(notified);
  }

  void talk_both_ways(std::shared_ptr<Connection> a, std::shared_ptr<Connection> b) {
    std::thread left([&] { converse(*a, "from a"); });
    std::thread right([&] { converse(*b, "from b"); });
    left.join();
    right.join();
    // test/callClient on one side asks the other side back.
    auto r = Connection::vsend_request(coro::executor_tag{}, a->connection_executor(), a, "test/callClient",
                                       json::value("nested"));
    // a's request goes to b's test/callClient, which is the answering one.
    EXPECT_EQ(*finish(r), json::parse(R"({"answered":"nested"})"));
    EXPECT_FALSE(a->has_pending_requests());
    EXPECT_FALSE(b->has_pending_requests());
  }

  asio::io_context io_;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard_{asio::make_work_guard(io_)};
  std::thread io_thread_;
  coro::runtime runtime_;
  std::vector<std::shared_ptr<Connection>> connections_;
  std::vector<coro::result<void>> listening_;
};

TEST_F(JsonRpcTwoConnections, OverASocketPair) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  auto channel = [&](int fd) {
    return fs::Channel{std::make_unique<fs::AsioRw>(io_.get_executor(), fd),
                       std::make_unique<fs::AsioRw>(io_.get_executor(), ::fcntl(fd, F_DUPFD_CLOEXEC, 0))};
  };
  auto a = make(channel(ends[0]));
  auto b = make(channel(ends[1]));
  talk_both_ways(a, b);
}

TEST_F(JsonRpcTwoConnections, OverTwoFifos) {
  const std::string suffix = std::to_string(::getpid());
  fs::PipePair a_to_b = fs::open_pipe_pair(io_.get_executor(), "jsonrpc-a-to-b-" + suffix);
  fs::PipePair b_to_a = fs::open_pipe_pair(io_.get_executor(), "jsonrpc-b-to-a-" + suffix);
  auto a = make(fs::Channel{std::move(b_to_a.reader), std::move(a_to_b.writer)});
  auto b = make(fs::Channel{std::move(a_to_b.reader), std::move(b_to_a.writer)});
  talk_both_ways(a, b);
}

}  // namespace
}  // namespace vorlan::jsonrpc
