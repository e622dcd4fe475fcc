#include "jsonrpc/connection.hpp"

#include <cstring>
#include <utility>
#include <list>
#include <string>
#include <vector>

#include <spdlog/details/log_msg.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include "core/contract.hpp"
#include "core/coro/when.hpp"
#include "core/crash_hooks.hpp"
#include "core/exceptions.hpp"
#include "core/sharded_map.hpp"
#include "jsonrpc/message_log.hpp"

namespace vorlan::jsonrpc {

using protocol::TraceValues;
using MethodOutcome = Dispatcher::MethodOutcome;
using Level = spdlog::level::level_enum;

namespace {

/// What this side's requests still waiting get when the connection is
/// disposed.
boost::json::value pending_rejection() {
  return boost::json::value_from(jsonrpc::error{static_cast<std::int32_t>(ErrorCode::ServerCancelled),
                                                "Pending response rejected since connection got disposed",
                                                std::nullopt, std::nullopt});
}

/// `text` with control characters and ill-formed UTF-8 escaped.
std::string escaped(std::string_view text) {
  fmt::memory_buffer out;
  append_escaped(out, text);
  return fmt::to_string(out);
}

}  // namespace

// ---------------------------------------------------------------------------
// The log sink: forwards the logger's records to the peer as "$/logTrace".

class Connection::LogSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit LogSink(TraceValues initial) : trace(initial) {}

  /// While one lives on a thread, the records that thread logs stay local:
  /// the sink does not forward them. Two logging paths take one: trace
  /// messages that came from the peer (sending them back would echo), and
  /// failures of the write path (forwarding them would write again, and
  /// fail again once the writer has stopped). The logger hands records to
  /// its sinks on the logging thread, so the flag is per thread.
  class LocalOnly {
   public:
    LocalOnly() noexcept : previous_(std::exchange(local_only_, true)) {}
    LocalOnly(const LocalOnly&) = delete;
    LocalOnly& operator=(const LocalOnly&) = delete;
    ~LocalOnly() { local_only_ = previous_; }

   private:
    bool previous_;
  };

  std::weak_ptr<Connection> connection;
  std::atomic<TraceValues> trace;
  std::stop_source reader_stop;
  std::stop_source writer_stop;

 protected:
  void sink_it_(const spdlog::details::log_msg& record) override;
  void flush_() override {}
  // The formatter keeps state between records (cached time fields): every
  // use of it is under format_mutex_.
  void set_pattern_(const std::string& pattern) override {
    std::lock_guard lock(format_mutex_);
    base_sink::set_pattern_(pattern);
  }
  void set_formatter_(std::unique_ptr<spdlog::formatter> formatter) override {
    std::lock_guard lock(format_mutex_);
    base_sink::set_formatter_(std::move(formatter));
  }

 private:
  /// Set while a `LocalOnly` lives on this thread.
  static thread_local bool local_only_;

  std::mutex format_mutex_;
};

thread_local bool Connection::LogSink::local_only_ = false;

// ---------------------------------------------------------------------------

struct Connection::CancellationTable {
  struct KeyHash {
    std::size_t operator()(const request_key& key) const noexcept { return std::hash<request_key>()(key); }
  };
  /// Incoming requests still running, by canonical id.
  ShardedMap<request_key, std::stop_source, KeyHash> running;
};

/// The processing task of every message not yet swept. Finished nodes are
/// kept and reused, so the steady state allocates nothing.
struct Connection::HandlerTasks {
  std::list<coro::result<void>> tasks;
  std::list<coro::result<void>> spare;

  void add(coro::result<void> task) {
    if (spare.empty()) {
      tasks.push_back(std::move(task));
    } else {
      spare.front() = std::move(task);
      tasks.splice(tasks.end(), spare, spare.begin());
    }
  }

  /// Drops every finished task (and the exception it may hold).
  void sweep() {
    for (auto it = tasks.begin(); it != tasks.end();) {
      if (it->status() == coro::result_status::idle) {
        ++it;
        continue;
      }
      *it = coro::result<void>();
      spare.splice(spare.end(), tasks, it++);
    }
  }
};

// ---------------------------------------------------------------------------

struct Connection::Impl {
  /// Writes one record through the connection's logger (see message_log.hpp
  /// for the payload's form): the payload is appended at warning level and
  /// above, when the logger logs at trace level, or under Verbose tracing.
  static void vlog(const Connection& self, const std::source_location& where, Level level, fmt::string_view format,
                   fmt::format_args args, const boost::json::value* payload) {
    const std::shared_ptr<spdlog::logger>& logger = self.logger_;
    if (!logger) return;
    if (!logger->should_log(level) && !logger->should_backtrace()) return;
    fmt::basic_memory_buffer<char, 500> text;
    fmt::vformat_to(fmt::appender(text), format, args);
    if (payload != nullptr &&
        (level >= Level::warn || logger->level() == Level::trace || self.trace() == TraceValues::Verbose)) {
      text.append(std::string_view(":\n"));
      format_json(text, *payload);
    }
    const std::string_view file = vorlan::detail::shorten_source_file_name(where.file_name(),
                                                                           vorlan::detail::build_tree_prefix());
    logger->log(spdlog::source_loc{file.data(), static_cast<int>(where.line()), where.function_name()}, level,
                spdlog::string_view_t(text.data(), text.size()));
  }

  template <typename... Args>
  static void log(const Connection& self, Level level, const boost::json::value* payload,
                  vorlan::detail::FormatWithSource<std::type_identity_t<Args>...> format, Args&&... args) {
    vlog(self, format.location, level, format.format, fmt::make_format_args(args...), payload);
  }

  /// The local log line of a "$/logTrace" from the peer, never sent back.
  static void vlog_trace_notification(const Connection& self, Level level, fmt::string_view format,
                                      fmt::format_args args) {
    const LogSink::LocalOnly local;
    vlog(self, std::source_location::current(), level, format, args, nullptr);
  }

  /// "Failed to write message: {}", never forwarded.
  static void log_write_failure(const Connection& self, std::string_view what) {
    const std::string text = escaped(what);
    const LogSink::LocalOnly local;
    vlog(self, std::source_location::current(), Level::err, "Failed to write message: {}",
         fmt::make_format_args(text), nullptr);
  }

  static coro::result<void> listen(coro::executor_tag, std::shared_ptr<coro::executor>, std::shared_ptr<Connection> self);
  static coro::result<void> process_message(coro::executor_tag, std::shared_ptr<coro::executor>,
                                            std::weak_ptr<Connection> weak,
                                            boost::system::result<boost::json::value> read,
                                            clock_type::time_point receipt);
  static coro::result<void> process_call(Connection* self, boost::json::value message, clock_type::time_point receipt);
  static coro::result<void> process_method(Connection* self, id_type id, std::string_view method,
                                           boost::json::value params, clock_type::time_point receipt);
  static void process_response(Connection* self, const id_type& id, response_type response);
  static void process_error(Connection* self, const id_type& id, boost::json::value error);

  static coro::result<void> send_error(std::shared_ptr<Connection> self, std::string_view method, const id_type& id,
                                       clock_type::time_point receipt, const jsonrpc::error& failure) {
    message_meta meta{method, id, elapsed_since(receipt), MessageKind::Error, "error"};
    return sink(std::move(self), meta, make_error_response(id, boost::json::value_from(failure)));
  }
  static coro::result<void> send_invalid_request(std::shared_ptr<Connection> self, clock_type::time_point receipt) {
    return send_error(std::move(self), "error", id_type(), receipt,
                      error_from_code(make_error_code(ErrorCode::InvalidRequest), std::stop_token()));
  }
  static coro::result<void> send_reply(std::shared_ptr<Connection> self, std::string_view method, const id_type& id,
                                       clock_type::time_point receipt, boost::json::value result) {
    message_meta meta{method, id, elapsed_since(receipt), MessageKind::Reply, "result"};
    return sink(std::move(self), meta, make_result_response(id, std::move(result)));
  }

  /// Logs the message ("--> {}"), then writes it.
  static coro::result<void> sink(std::shared_ptr<const Connection> self, const message_meta& meta,
                                 message_type message) {
    try {
      if (meta.method != "$/logTrace" || meta.kind == MessageKind::Error) {
        const boost::json::value* payload = nullptr;
        if (const auto* object = message.if_object(); object != nullptr && !meta.payload_key.empty()) {
          payload = object->if_contains(meta.payload_key);
        }
        log(*self, meta.kind == MessageKind::Error ? Level::err : Level::debug, payload, "--> {}", meta);
      }
      return write(std::move(self), std::move(message));
    } catch (const std::exception& failure) {
      log_write_failure(*self, failure.what());
      throw;
    }
  }

  /// Writes one message, one write at a time; a failure is logged and held
  /// by the result.
  static coro::result<void> write(std::shared_ptr<const Connection> self, message_type message) {
    self->writes_waiting_.fetch_add(1);
    struct Finished {
      std::atomic<std::size_t>& waiting;
      ~Finished() { waiting.fetch_sub(1); }
    } finished{self->writes_waiting_};
    std::exception_ptr failure;
    std::string what;
    try {
      coro::scoped_async_lock lock = co_await self->write_lock_.lock(self->connection_executor_);
      co_await self->writer_->write(std::move(message), self->log_sink_->writer_stop.get_token());
    } catch (const std::exception& e) {
      failure = std::current_exception();
      what = e.what();
    } catch (...) {
      failure = std::current_exception();
      what = "unknown exception";
    }
    if (failure) {
      log_write_failure(*self, what);
      std::rethrow_exception(failure);
    }
  }
};

void Connection::LogSink::sink_it_(const spdlog::details::log_msg& record) {
  if (local_only_) return;
  if (trace.load(std::memory_order_relaxed) == TraceValues::Off || crash_hooks::crash_in_progress()) return;
  if (writer_stop.stop_requested()) return;  // nothing can be written any more
  const std::shared_ptr<Connection> self = connection.lock();
  if (!self) return;
  boost::json::object params;
  {
    // Only the formatting is locked: the write below may complete on this
    // thread and log, which must not find the lock held.
    std::lock_guard lock(format_mutex_);
    fmt::basic_memory_buffer<char, 250> text;
    formatter_->format(record, text);
    params.emplace("message", std::string_view(text.data(), text.size()));
  }
  boost::json::object notification;
  notification.reserve(3);
  notification.emplace("jsonrpc", "2.0");
  notification.emplace("method", "$/logTrace");
  notification.emplace("params", std::move(params));
  // Neither awaited nor logged: a failure is logged by the write itself.
  (void)Impl::write(self, std::move(notification));
}

// ---------------------------------------------------------------------------
// Reading and processing.

coro::result<void> Connection::Impl::listen(coro::executor_tag, std::shared_ptr<coro::executor>,
                                             std::shared_ptr<Connection> self) {
  std::uint8_t expected = created;
  if (!self->state_.compare_exchange_strong(expected, listening)) {
    throw ExceptionWithSource<std::runtime_error>("JSON-RPC is already listening");
  }
  const std::stop_token token = self->log_sink_->reader_stop.get_token();
  int count = 0;
  while (self->state_.load() == listening) {
    boost::system::result<boost::json::value> read = co_await self->reader_->read(token);
    if (token.stop_requested()) break;
    if (!read && is_end_of_input(read.error())) {
      if (read.error() == DecoderError::TruncatedMessage) {
        log(*self, Level::warn, nullptr, "The input ended inside a message; the partial message is dropped");
      } else {
        log(*self, Level::info, nullptr, "The input ended");
      }
      break;
    }
    self->received_.fetch_add(1);
    const auto receipt = clock_type::now();
    self->handler_tasks_->add(process_message(coro::executor_tag{}, self->connection_executor_, self, std::move(read),
                                              receipt));
    // Finished tasks are swept every 21st message: cheap enough for the
    // loop, and the list stays short.
    if (count == 20) {
      self->handler_tasks_->sweep();
      count = 0;
    } else {
      ++count;
    }
    self->handler_task_count_.store(self->handler_tasks_->tasks.size());
    // A peer that sends faster than it reads: once `max_waiting_writes`
    // answers wait, read on only after they are written. The lock hands
    // itself out in order, so holding it means every write queued before
    // has finished.
    if (self->writes_waiting_.load() >= max_waiting_writes) {
      const coro::scoped_async_lock drained = co_await self->write_lock_.lock(self->connection_executor_);
    }
  }
}

coro::result<void> Connection::Impl::process_message(coro::executor_tag, std::shared_ptr<coro::executor>,
                                                     std::weak_ptr<Connection> weak,
                                                     boost::system::result<boost::json::value> read,
                                                     clock_type::time_point receipt) {
  const std::shared_ptr<Connection> self = weak.lock();
  if (!self) co_return;
  struct Handled {
    Connection& connection;
    ~Handled() { connection.handled_.fetch_add(1); }
  } handled{*self};

  if (!read) {
    // Framing and parse errors: the id is unknown, so it is null.
    const jsonrpc::error failure{static_cast<std::int32_t>(ErrorCode::ParseError), describe_error_code(read.error()),
                                 std::nullopt, std::nullopt};
    co_await send_error(self, "error", id_type(), receipt, failure);
    co_return;
  }
  boost::json::value& message = *read;
  if (auto* batch = message.if_array()) {
    // Each element is answered on its own; an empty batch gets nothing.
    // Started all at once, a 2 MB batch of zeros held a million calls and
    // answers (587 MB): the elements run `batch_window` at a time, each
    // moved out of the batch, and a batch beyond `max_batch_size` is
    // refused whole.
    if (batch->size() > max_batch_size) {
      co_await send_invalid_request(self, receipt);
      co_return;
    }
    for (std::size_t next = 0; next < batch->size();) {
      std::vector<coro::result<void>> calls;
      calls.reserve(batch_window);
      for (; next < batch->size() && calls.size() < batch_window; ++next) {
        calls.push_back(process_call(self.get(), std::move((*batch)[next]), receipt));
      }
      co_await coro::when_all(self->connection_executor_, std::move(calls));
    }
    co_return;
  }
  co_await process_call(self.get(), std::move(message), receipt);
}

coro::result<void> Connection::Impl::process_call(Connection* self, boost::json::value message,
                                                  clock_type::time_point receipt) {
  auto* object = message.if_object();
  const boost::json::value* version = object != nullptr ? object->if_contains("jsonrpc") : nullptr;
  if (version == nullptr || !version->is_string() || version->get_string() != "2.0") {
    co_await send_invalid_request(self->shared_from_this(), receipt);
    co_return;
  }
  id_type id;
  if (const auto* id_value = object->if_contains("id")) id = read_id(*id_value);
  if (auto* method = object->if_contains("method")) {
    if (!method->is_string()) {
      co_await send_invalid_request(self->shared_from_this(), receipt);
      co_return;
    }
    boost::json::value params;
    if (auto* given = object->if_contains("params")) params = std::move(*given);
    co_await process_method(self, std::move(id), method->get_string(), std::move(params), receipt);
  } else if (auto* result = object->if_contains("result")) {
    process_response(self, id, response_type(std::move(*result)));
  } else if (auto* failure = object->if_contains("error")) {
    process_error(self, id, std::move(*failure));
  } else {
    co_await send_invalid_request(self->shared_from_this(), receipt);
  }
}

coro::result<void> Connection::Impl::process_method(Connection* self, id_type id, std::string_view method,
                                                    boost::json::value params, clock_type::time_point receipt) {
  const bool is_request = !std::holds_alternative<std::monostate>(id);
  if (method != "$/logTrace") {
    log(*self, Level::debug, &params, "<-- {}", message_meta{method, id, 0, MessageKind::Call, {}});
  }
  // A request is cancellable by its canonical id until it is answered. When
  // the id is already filed (a peer reusing an id), the first entry stays
  // and this request runs with a stop source no cancellation reaches.
  // (No conditional expression of class type here: g++ 12 destroys such
  // temporaries twice inside coroutines.)
  std::stop_source stop(std::nostopstate);
  if (is_request) stop = std::stop_source();
  std::stop_token token;
  if (is_request) token = stop.get_token();
  struct Filing {
    CancellationTable& table;
    std::optional<request_key> key;
    const std::stop_source& stop;
    ~Filing() {
      if (key) table.running.erase_if(*key, [&](const auto& entry) { return entry.second == stop; });
    }
  } filing{*self->cancellations_, std::nullopt, stop};
  if (is_request) {
    request_key key = *to_request_key(id);
    if (self->cancellations_->running.try_emplace(key, stop)) filing.key = std::move(key);
  }

  std::optional<MethodOutcome> outcome;
  try {
    outcome = co_await self->dispatcher_.dispatch(!is_request, method, std::move(params), token);
  } catch (const std::exception& failure) {
    // A failure outside the handler (a slot of the unhandled signals):
    // the request still gets an answer.
    outcome = error_from_exception(failure);
  }
  const std::shared_ptr<Connection> shared = self->shared_from_this();
  if (is_request && stop.stop_requested()) {
    co_await send_error(shared, method, id, receipt,
                        error_from_code(make_error_code(ErrorCode::RequestCancelled), token));
    co_return;
  }
  if (auto* failure = std::get_if<jsonrpc::error>(&*outcome)) {
    if (is_request) {
      co_await send_error(shared, method, id, receipt, *failure);
    } else {
      // JSON-RPC forbids answering a notification: the failure is only logged.
      const boost::json::value error = boost::json::value_from(*failure);
      log(*self, Level::warn, &error, "<-- {} failed: {}", message_meta{method, id, 0, MessageKind::Call, {}},
          escaped(failure->message));
    }
    co_return;
  }
  if (is_request) co_await send_reply(shared, method, id, receipt, std::move(std::get<boost::json::value>(*outcome)));
}

// ---------------------------------------------------------------------------
// This side's requests.

void Connection::Impl::process_response(Connection* self, const id_type& id, response_type response) {
  std::optional<std::uint64_t> number;
  if (const auto* u = std::get_if<unsigned long long>(&id)) number = *u;
  if (const auto* s = std::get_if<long long>(&id); s != nullptr && *s >= 0) number = static_cast<std::uint64_t>(*s);
  if (!number) {
    // Our ids are unsigned integers: this response answers nothing of ours.
    const boost::json::value& payload = response ? *response : response.error();
    log(*self, Level::info, &payload, "<-- {}", message_meta{"<unknown method>", id, 0, MessageKind::Response, {}});
    return;
  }
  coro::result_promise<response_type> promise;
  bool answered = false;
  {
    std::lock_guard lock(self->pending_mutex_);
    const auto it = self->pending_.find(*number);
    if (it == self->pending_.end()) return;  // not (or no longer) waiting
    answered = !it->second;
    if (!answered) promise = std::move(it->second);  // the entry stays until its waiter removes it
  }
  if (answered) {
    log(*self, Level::warn, nullptr, "Dropped a second response to request {}", *number);
    return;
  }
  // Outside the lock: the waiter may resume right here and remove its entry.
  promise.set_result(std::move(response));
}

void Connection::Impl::process_error(Connection* self, const id_type& id, boost::json::value error) {
  const auto record = boost::json::try_value_to<jsonrpc::error>(error);
  const std::string message = record ? escaped(record->message) : std::string("invalid error object");
  log(*self, Level::err, nullptr, "<-- Error ({}): {:s}", IdText{id}, message);
  process_response(self, id, std::unexpected(std::move(error)));
}

coro::result<response_type> Connection::vsend_request(coro::executor_tag, std::shared_ptr<coro::executor>,
                                                      std::shared_ptr<Connection> self, std::string_view method,
                                                      boost::json::value params,
                                                      std::optional<std::stop_token> token) {
  coro::result_promise<response_type> promise;
  coro::result<response_type> response = promise.get_result();
  std::uint64_t id = 0;
  bool rejected = false;
  {
    std::lock_guard lock(self->pending_mutex_);
    id = self->next_id_++;
    // Disposal marks the state before it walks the table under this lock:
    // a request filed after that walk would wait for ever.
    rejected = self->state_.load() == disposed;
    if (!rejected) self->pending_.emplace(id, std::move(promise));
  }
  if (rejected) co_return std::unexpected(pending_rejection());
  self->outstanding_.fetch_add(1);
  struct Removal {
    Connection& connection;
    std::uint64_t id;
    ~Removal() {
      coro::result_promise<response_type> dropped;  // destroyed after the lock is released
      {
        std::lock_guard lock(connection.pending_mutex_);
        if (const auto it = connection.pending_.find(id); it != connection.pending_.end()) {
          dropped = std::move(it->second);
          connection.pending_.erase(it);
        }
      }
      connection.outstanding_.fetch_sub(1);
    }
  } removal{*self, id};

  const message_meta meta{method, id_type(static_cast<unsigned long long>(id)), 0, MessageKind::Call, "params"};
  co_await Impl::sink(self, meta, make_request(method, meta.id, std::move(params)));

  response_type answer{boost::json::value()};
  bool answered = true;
  if (!token) {
    answer = co_await std::move(response);
  } else {
    coro::result_promise<void> cancelled;
    coro::result<void> cancellation = cancelled.get_result();
    // Runs at once when stop was requested already.
    std::stop_callback on_stop(*token, [&cancelled] { cancelled.set_result(); });
    auto first = co_await coro::when_any(self->connection_executor_, std::move(response), std::move(cancellation));
    if (first.index == 0) {
      answer = co_await std::move(std::get<0>(first.results));
    } else {
      answered = false;
      co_await self->send_notification("$/cancelRequest",
                                       protocol::CancelParams{protocol::ProgressToken(static_cast<unsigned long long>(id))});
    }
  }
  if (answered) {
    const boost::json::value& payload = answer ? *answer : answer.error();
    Impl::log(*self, Level::debug, &payload, "<-- {}",
              message_meta{method, meta.id, 0, MessageKind::Response, {}});
  }
  co_return answer;
}

coro::result<void> Connection::vsend_notification(coro::executor_tag, std::shared_ptr<coro::executor>,
                                                  std::shared_ptr<const Connection> self, std::string_view method,
                                                  boost::json::value params) {
  const message_meta meta{method, id_type(), 0, MessageKind::Call, "params"};
  return Impl::sink(std::move(self), meta, make_notification(method, std::move(params)));
}

coro::result<void> Connection::vsend_progress(coro::executor_tag, std::shared_ptr<coro::executor>,
                                              std::shared_ptr<const Connection> self, protocol::ProgressToken token,
                                              boost::json::value value) {
  const message_meta meta{"$/progress", id_type(), 0, MessageKind::Call, "params"};
  return Impl::sink(std::move(self), meta, make_progress(token, std::move(value)));
}

// ---------------------------------------------------------------------------
// Life cycle.

Connection::Connection(construct_t, ConnectionOptions&& options)
    : reader_(std::move(options.reader)),
      writer_(std::move(options.writer)),
      dispatcher_(std::move(options.dispatcher_executor)),
      logger_(std::move(options.logger)),
      log_sink_(std::make_shared<LogSink>(options.trace)),
      cancellations_(std::make_unique<CancellationTable>()),
      handler_tasks_(std::make_unique<HandlerTasks>()),
      connection_executor_(std::move(options.connection_executor)) {
  VORLAN_PRECONDITION_MSG(reader_ != nullptr, "A connection needs a source");
  VORLAN_PRECONDITION_MSG(writer_ != nullptr, "A connection needs a sink");
  VORLAN_PRECONDITION_MSG(connection_executor_ != nullptr, "A connection needs a connection executor");
  dispatcher_.set_logger(logger_);
  using Options = Dispatcher::HandlerOptions;
  // The handlers hold a plain pointer: the connection outlives its
  // dispatcher, and running calls hold the connection.
  dispatcher_.add_method("$/setTrace",
                         Dispatcher::normalize_any_handler<void, protocol::SetTraceParams>(
                             [this](protocol::SetTraceParams params) { set_trace(params.value); }),
                         Options::Concurrent);
  dispatcher_.add_method("$/logTrace",
                         Dispatcher::normalize_any_handler<void, protocol::LogTraceParams>(
                             [this](protocol::LogTraceParams params) {
                               const std::string message = escaped(params.message);
                               if (params.verbose) {
                                 const std::string verbose = escaped(*params.verbose);
                                 Impl::vlog_trace_notification(*this, Level::info, "{}\n{}",
                                                               fmt::make_format_args(message, verbose));
                               } else {
                                 Impl::vlog_trace_notification(*this, Level::info, "{}", fmt::make_format_args(message));
                               }
                             }),
                         Options::Concurrent);
  dispatcher_.add_method("$/cancelRequest",
                         Dispatcher::normalize_any_handler<void, protocol::CancelParams>(
                             [this](protocol::CancelParams params) {
                               // The stop source is copied out first: stop
                               // callbacks must never run under a shard lock.
                               std::optional<std::stop_source> stop;
                               cancellations_->running.cvisit(protocol::canonical(std::move(params.id)),
                                                              [&](const auto& entry) { stop = entry.second; });
                               if (stop) stop->request_stop();
                             }),
                         Options::Concurrent);
}

Connection::~Connection() = default;

std::shared_ptr<Connection> Connection::create(ConnectionOptions&& options) {
  auto connection = std::make_shared<Connection>(construct_t{}, std::move(options));
  connection->log_sink_->connection = connection;
  if (connection->logger_) connection->logger_->sinks().push_back(connection->log_sink_);
  return connection;
}

coro::result<void> Connection::listen() {
  const std::shared_ptr<Connection> self = shared_from_this();
  std::exception_ptr failure;
  try {
    co_await Impl::listen(coro::executor_tag{}, connection_executor_, self);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && !self->is_disposed()) std::rethrow_exception(failure);
}

void Connection::dispose() {
  if (state_.exchange(disposed) == disposed) return;
  log_sink_->writer_stop.request_stop();
  log_sink_->reader_stop.request_stop();

  // Running requests: their stop sources are taken out under the shard
  // locks and stopped outside them (stop callbacks run right here).
  std::vector<std::stop_source> running;
  cancellations_->running.erase_if([&](const auto& entry) {
    running.push_back(entry.second);
    return true;
  });
  for (auto& stop : running) stop.request_stop();

  // This side's requests still waiting get the rejection; those a response
  // reached already keep it.
  const boost::json::value rejection = pending_rejection();
  std::vector<coro::result_promise<response_type>> waiting;
  {
    std::lock_guard lock(pending_mutex_);
    for (auto& [id, promise] : pending_) {
      if (promise) waiting.push_back(std::move(promise));
    }
  }
  for (auto& promise : waiting) promise.set_result(std::unexpected(rejection));
}

TraceValues Connection::trace() const noexcept { return log_sink_->trace.load(); }
TraceValues Connection::set_trace(TraceValues value) noexcept { return log_sink_->trace.exchange(value); }
std::shared_ptr<spdlog::logger> Connection::logger() const { return logger_; }

void Connection::set_logger(std::shared_ptr<spdlog::logger> logger) {
  if (logger_) std::erase(logger_->sinks(), std::static_pointer_cast<spdlog::sinks::sink>(log_sink_));
  logger_ = std::move(logger);
  dispatcher_.set_logger(logger_);
  if (logger_) logger_->sinks().push_back(log_sink_);
}

std::stop_source& Connection::reader_stop_source() noexcept { return log_sink_->reader_stop; }
std::stop_source& Connection::writer_stop_source() noexcept { return log_sink_->writer_stop; }
void Connection::stop_writer() noexcept { log_sink_->writer_stop.request_stop(); }

}  // namespace vorlan::jsonrpc
