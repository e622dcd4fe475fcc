// Shared pieces of the JSON-RPC tests: a log sink that keeps records, an
// executor that runs the newest task first (to reorder ordered calls), and
// a peer that talks raw frames to a connection over a socket pair.
#pragma once

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include "core/coro/executors.hpp"
#include "core/coro/result.hpp"
#include "core/coro/runtime.hpp"
#include "jsonrpc/connection.hpp"
#include "jsonrpc/framing.hpp"
#include "test_methods.hpp"

namespace vorlan::jsonrpc::testing_support {

namespace json = boost::json;
using namespace std::chrono_literals;

/// Waits for a result without risking a hung test, then takes its value.
template <typename T>
T finish(coro::result<T>& r, std::chrono::seconds limit = 20s) {
  EXPECT_NE(r.wait_for(limit), coro::result_status::idle) << "did not complete";
  return r.get();
}

struct Record {
  spdlog::level::level_enum level;
  std::string text;
  std::string function;
};

/// Keeps every record it receives.
class RecordingSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<Record> records() {
    std::lock_guard lock(mutex_);
    return records_;
  }
  /// Whether some record's text contains `part` (optionally at `level`).
  bool contains(std::string_view part, std::optional<spdlog::level::level_enum> level = std::nullopt) {
    for (const auto& r : records()) {
      if (r.text.find(part) != std::string::npos && (!level || r.level == *level)) return true;
    }
    return false;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    records_.push_back(Record{msg.level, std::string(msg.payload.data(), msg.payload.size()),
                              msg.source.funcname != nullptr ? msg.source.funcname : ""});
  }
  void flush_() override {}

 private:
  std::vector<Record> records_;
};

inline std::shared_ptr<spdlog::logger> make_logger(std::shared_ptr<RecordingSink> sink,
                                                   spdlog::level::level_enum level = spdlog::level::trace) {
  auto logger = std::make_shared<spdlog::logger>("test", std::move(sink));
  logger->set_level(level);
  return logger;
}

/// A manual executor that runs the newest task first.
class LifoExecutor final : public coro::executor {
 public:
  LifoExecutor() : executor("lifo") {}
  void enqueue(coro::task t) override { tasks_.push_back(std::move(t)); }
  void enqueue(std::span<coro::task> tasks) override {
    for (auto& t : tasks) tasks_.push_back(std::move(t));
  }
  [[nodiscard]] int max_concurrency_level() const noexcept override { return 1; }
  [[nodiscard]] bool shutdown_requested() const noexcept override { return false; }
  void shutdown() override {}
  /// Runs every task but the oldest, newest first (tasks they queue too).
  void run_all_but_oldest() {
    while (tasks_.size() > 1) {
      coro::task t = std::move(tasks_.back());
      tasks_.pop_back();
      t();
    }
  }
  /// Tells the oldest queued task it will never run.
  void interrupt_oldest() {
    coro::task t = std::move(tasks_.front());
    tasks_.erase(tasks_.begin());
    t.interrupt();
  }
  void run_all() {
    while (!tasks_.empty()) {
      coro::task t = std::move(tasks_.back());
      tasks_.pop_back();
      t();
    }
  }

 private:
  std::vector<coro::task> tasks_;
};

/// Drops `connection` and waits (a while) until nothing holds it any more.
inline void wait_until_released(std::shared_ptr<Connection> connection) {
  std::weak_ptr<Connection> weak = connection;
  connection.reset();
  for (int i = 0; i < 2000 && !weak.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

inline std::string frame(std::string_view body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

/// A connection over one end of a socket pair, and the test holding the
/// other end as raw bytes. The io_context runs on its own thread.
class SocketPeer {
 public:
  explicit SocketPeer(protocol::TraceValues trace = protocol::TraceValues::Off,
                      spdlog::level::level_enum level = spdlog::level::trace) {
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    client_fd_ = ends[0];
    const int server_fd = ends[1];
    io_thread_ = std::thread([this] { io_.run(); });
    fs::Channel channel{std::make_unique<fs::AsioRw>(io_.get_executor(), server_fd),
                        std::make_unique<fs::AsioRw>(io_.get_executor(), ::fcntl(server_fd, F_DUPFD_CLOEXEC, 0))};
    auto [source, sink] = make_transport(std::move(channel));
    log_sink = std::make_shared<RecordingSink>();
    logger = make_logger(log_sink, level);
    ConnectionOptions options;
    options.reader = std::move(source);
    options.writer = std::move(sink);
    options.dispatcher_executor = runtime_.make_worker_thread_executor();
    options.connection_executor = runtime_.make_worker_thread_executor();
    connection = Connection::create(std::move(options).with_logger(logger).with_trace(trace));
  }
  SocketPeer(const SocketPeer&) = delete;
  SocketPeer& operator=(const SocketPeer&) = delete;
  ~SocketPeer() {
    if (connection) connection->dispose();
    if (listening_) listening_.wait_for(20s);
    close_client();
    // Writes may still be completing on the io thread after the peer read
    // their bytes: let them finish before the io_context stops for good.
    wait_until_released(std::move(connection));
    guard_.reset();
    io_.stop();
    io_thread_.join();
  }

  void listen() { listening_ = connection->listen(); }
  coro::result<void>& listening() { return listening_; }

  void send_raw(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(client_fd_, bytes.data(), bytes.size());
      ASSERT_GT(n, 0);
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  void send(std::string_view json_text) { send_raw(frame(json_text)); }
  /// Ends the client's side of the stream (the server reads end of input).
  void end_input() { ::shutdown(client_fd_, SHUT_WR); }
  void close_client() {
    if (client_fd_ >= 0) ::close(std::exchange(client_fd_, -1));
  }

  /// The next message the connection wrote, or nothing when none arrives
  /// within the limit (or the stream ended).
  std::optional<json::value> receive(std::chrono::milliseconds limit = 20000ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
      auto decoded = decoder_.decode({});
      if (!decoded) {
        ADD_FAILURE() << "the connection wrote a bad frame: " << decoded.error().what();
        return std::nullopt;
      }
      if (decoded->has_value()) {
        if (keep(**decoded)) return std::move(**decoded);
        continue;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd p{client_fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[4096];
      const ssize_t n = ::read(client_fd_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      decoded = decoder_.decode(std::string_view(chunk, static_cast<std::size_t>(n)));
      if (!decoded) {
        ADD_FAILURE() << "the connection wrote a bad frame: " << decoded.error().what();
        return std::nullopt;
      }
      if (decoded->has_value() && keep(**decoded)) return std::move(**decoded);
    }
  }

  /// When set, "$/logTrace" notifications are counted and passed over.
  bool skip_log_traces = false;
  int log_traces_skipped = 0;
  /// The next message, which must arrive.
  json::value next() {
    auto message = receive();
    if (!message) {
      ADD_FAILURE() << "no message arrived";
      return json::value();
    }
    return std::move(*message);
  }

  coro::runtime& runtime() { return runtime_; }

 private:
  bool keep(const json::value& message) {
    if (!skip_log_traces) return true;
    const auto* object = message.if_object();
    const auto* method = object != nullptr ? object->if_contains("method") : nullptr;
    if (method == nullptr || *method != "$/logTrace") return true;
    ++log_traces_skipped;
    return false;
  }

  // Destroyed bottom-up: the connection's executors (and what their tasks
  // hold) go before the io_context its streams were made on.
  asio::io_context io_;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard_{asio::make_work_guard(io_)};
  std::thread io_thread_;
  coro::runtime runtime_;
  int client_fd_ = -1;
  MessageDecoder decoder_;
  coro::result<void> listening_;

 public:
  std::shared_ptr<RecordingSink> log_sink;
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<Connection> connection;
};

/// A peer whose connection serves the test methods and is listening.
struct Served : SocketPeer {
  explicit Served(protocol::TraceValues trace = protocol::TraceValues::Off,
                  spdlog::level::level_enum level = spdlog::level::trace)
      : SocketPeer(trace, level) {
    register_test_methods(*connection);
    listen();
  }
  /// Sends a request for test/echo and checks that its reply is the next
  /// message: whatever the messages sent before it caused has been written
  /// by then, so this also shows that they were not answered.
  void expect_only_echo(int id = 999) {
    send(R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":"test/echo","params":"marker"})");
    EXPECT_EQ(next(), json::parse(R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"result":"marker"})"));
  }
};

}  // namespace vorlan::jsonrpc::testing_support
