// One JSON-RPC conversation with one peer.
//
// The connection owns both transport halves, the dispatcher, the table of
// incoming requests that can still be cancelled, the table of its own
// requests awaiting a response, and a log sink that can forward log records
// to the peer ("$/logTrace"). Its reader loop reads one message at a time
// and starts a processing task for each on the connection executor without
// waiting for it; processing answers requests (replies, errors), completes
// this side's requests with their responses, and never answers a
// notification. Every outgoing message goes through one writer that lets
// one write run at a time.
//
// Memory stays a small multiple of the input: a batch runs a few elements
// at a time and is refused whole beyond `max_batch_size`, and the reader
// loop waits while `max_waiting_writes` answers wait for the writer.
//
// Threads: the reader loop, processing and writers run on the connection
// executor (after a read or write they continue where it completed);
// handlers run where the dispatcher puts them. `dispose`, the trace setting,
// the counters and the sending of messages may be used from any thread.
//
// Lifetime: always owned by std::shared_ptr (`create`). Running processing
// tasks and writes hold the connection; queued ones hold it weakly, so a
// connection that is destroyed drops messages not yet started.
//
// Built-in methods: "$/setTrace", "$/logTrace", "$/cancelRequest"
// (concurrent) and "$/progress" (ordered, routed by token); unknown "$/"
// notifications are ignored.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <source_location>
#include <stop_token>
#include <string_view>
#include <unordered_map>

#include <boost/json/value.hpp>
#include <boost/json/value_from.hpp>
#include <spdlog/common.h>

#include "core/coro/async_lock.hpp"
#include "core/coro/executor.hpp"
#include "core/coro/result.hpp"
#include "core/utility.hpp"
#include "jsonrpc/dispatcher.hpp"
#include "jsonrpc/message.hpp"
#include "jsonrpc/transport.hpp"
#include "protocol/types.hpp"

namespace spdlog {
class logger;
}

namespace vorlan::jsonrpc {

struct ConnectionOptions {
  std::unique_ptr<Source> reader;
  std::unique_ptr<Sink> writer;
  /// Where the connection logs; may be empty (no logging).
  std::shared_ptr<spdlog::logger> logger;
  /// Runs binding and the start of every handler; required.
  std::shared_ptr<coro::executor> dispatcher_executor;
  /// Runs the reader loop, processing and writers; required.
  std::shared_ptr<coro::executor> connection_executor;
  protocol::TraceValues trace = protocol::TraceValues::Off;

  ConnectionOptions&& with_logger(std::shared_ptr<spdlog::logger> value) && {
    logger = std::move(value);
    return std::move(*this);
  }
  ConnectionOptions&& with_trace(protocol::TraceValues value) && {
    trace = value;
    return std::move(*this);
  }
};

class Connection : public std::enable_shared_from_this<Connection> {
  struct construct_t {
    explicit construct_t() = default;
  };

 public:
  class LogSink;
  struct Impl;

  using message_type = jsonrpc::message_type;
  using id_type = jsonrpc::id_type;
  using response_type = jsonrpc::response_type;
  using clock_type = jsonrpc::clock_type;

  /// Only through `create`.
  Connection(construct_t, ConnectionOptions&& options);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  /// Makes the connection and, when it has a logger, adds its log sink to
  /// the logger's sinks.
  [[nodiscard]] static std::shared_ptr<Connection> create(ConnectionOptions&& options);

  /// Runs the reader loop on the connection executor until the input ends,
  /// a read fails or the connection is disposed. A failure is the result's
  /// exception unless the connection was disposed by then; a second call
  /// fails with "JSON-RPC is already listening".
  coro::result<void> listen();

  /// Stops the reader and the writer, cancels the running incoming requests
  /// and completes this side's pending requests with -32802 "Pending
  /// response rejected since connection got disposed". Any thread; once.
  void dispose();

  // ---- Sending ---------------------------------------------------------------

  /// Writes a notification with the params' writer. The method text must
  /// outlive the write (in practice a literal).
  template <typename P>
  coro::result<void> send_notification(static_string_view method, const P& params) {
    // A coroutine, so that a connection already being destroyed
    // (bad_weak_ptr) fails the result instead of the caller.
    co_await vsend_notification(coro::executor_tag{}, connection_executor(), shared_from_this(), method,
                                boost::json::value_from(params));
  }

  /// Writes {"method", "params"} and completes when it is written.
  static coro::result<void> vsend_notification(coro::executor_tag, std::shared_ptr<coro::executor> executor,
                                               std::shared_ptr<const Connection> self, std::string_view method,
                                               boost::json::value params);
  /// Writes a "$/progress" notification.
  static coro::result<void> vsend_progress(coro::executor_tag, std::shared_ptr<coro::executor> executor,
                                           std::shared_ptr<const Connection> self, protocol::ProgressToken token,
                                           boost::json::value value);
  /// Sends a request (ids 1, 2, ... per connection) and completes with its
  /// "result", or with its "error" member as received. With a stop token,
  /// a stop sends "$/cancelRequest" and completes with a null result. The
  /// method text must outlive the result.
  static coro::result<response_type> vsend_request(coro::executor_tag, std::shared_ptr<coro::executor> executor,
                                                   std::shared_ptr<Connection> self, std::string_view method,
                                                   boost::json::value params,
                                                   std::optional<std::stop_token> token = std::nullopt);

  // ---- State -----------------------------------------------------------------

  [[nodiscard]] protocol::TraceValues trace() const noexcept;
  /// Returns the setting before the call.
  protocol::TraceValues set_trace(protocol::TraceValues value) noexcept;
  [[nodiscard]] std::shared_ptr<spdlog::logger> logger() const;
  /// Moves the log sink from the old logger to the new one. Only while
  /// nothing logs through either.
  void set_logger(std::shared_ptr<spdlog::logger> logger);

  [[nodiscard]] Dispatcher& dispatcher() noexcept { return dispatcher_; }
  [[nodiscard]] const Dispatcher& dispatcher() const noexcept { return dispatcher_; }
  /// The dispatcher's executor.
  [[nodiscard]] std::shared_ptr<coro::executor> executor() const { return dispatcher_.executor(); }
  [[nodiscard]] std::shared_ptr<coro::executor> connection_executor() const { return connection_executor_; }

  /// The longest batch processed; a longer one is answered with one
  /// -32600 (InvalidRequest, null id) and none of it runs. Batches run
  /// `batch_window` elements at a time, so one holds at most that many
  /// calls and answers, whatever its length.
  static constexpr std::size_t max_batch_size = 1024;
  static constexpr std::size_t batch_window = 8;
  /// Answers waiting for the writer (a peer that sends faster than it
  /// reads) at which the reader loop stops reading until they are written.
  static constexpr std::size_t max_waiting_writes = 1024;

  [[nodiscard]] bool has_pending_requests() const noexcept { return outstanding_.load() != 0; }
  [[nodiscard]] bool is_listening() const noexcept { return state_.load() == listening; }
  [[nodiscard]] bool is_disposed() const noexcept { return state_.load() == disposed; }
  /// Messages read (framing errors included) and messages fully processed.
  [[nodiscard]] std::uint64_t received() const noexcept { return received_.load(); }
  [[nodiscard]] std::uint64_t handled() const noexcept { return handled_.load(); }
  /// Processing tasks the reader loop still keeps (finished ones are swept
  /// every 21st message).
  [[nodiscard]] std::size_t handler_task_count() const noexcept { return handler_task_count_.load(); }

  [[nodiscard]] std::stop_source& reader_stop_source() noexcept;
  [[nodiscard]] std::stop_source& writer_stop_source() noexcept;
  void stop_writer() noexcept;

 private:
  friend struct Impl;

  static constexpr std::uint8_t created = 0;
  static constexpr std::uint8_t listening = 1;
  static constexpr std::uint8_t disposed = 3;

  std::unique_ptr<Source> reader_;
  std::unique_ptr<Sink> writer_;
  Dispatcher dispatcher_;
  std::atomic<std::uint64_t> received_{0};
  std::atomic<std::uint64_t> handled_{0};
  std::atomic<std::uint8_t> state_{created};
  std::atomic<std::size_t> handler_task_count_{0};
  std::shared_ptr<spdlog::logger> logger_;
  std::shared_ptr<LogSink> log_sink_;

  // This side's requests. The mutex guards the id counter and the table and
  // is never held while a promise is completed (that may resume a waiter,
  // which removes its own entry) nor across an await.
  mutable std::mutex pending_mutex_;
  std::uint64_t next_id_ = 1;
  std::unordered_map<std::uint64_t, coro::result_promise<response_type>> pending_;
  std::atomic<std::int64_t> outstanding_{0};

  struct CancellationTable;
  struct HandlerTasks;
  std::unique_ptr<CancellationTable> cancellations_;
  std::unique_ptr<HandlerTasks> handler_tasks_;  // only the reader loop
  std::shared_ptr<coro::executor> connection_executor_;
  mutable coro::async_lock write_lock_;
  /// Writes started and not finished (those waiting for `write_lock_` and
  /// the one running).
  mutable std::atomic<std::size_t> writes_waiting_{0};
};

}  // namespace vorlan::jsonrpc
