// One exchange over Boost.Beast, Boost.Asio's TLS stream and OpenSSL 3.
// This is the only source of the project that includes Boost.Asio (the
// other layers use standalone asio); nothing of it reaches client.hpp.
//
// The exchange is one coroutine on a private I/O context that the calling
// thread runs: each connection gets a fresh TCP stream and TLS state, every
// step arms the TCP stream's expiry (the nearer of the step's time-out and
// the exchange's deadline) before it starts, and each step that fails
// returns its error up to `Exchange::run`, which ends once: the call's
// result is the first ending's, with the counters of that moment.
#include "http/client.hpp"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>
#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <spdlog/spdlog.h>

#include "core/process.hpp"
#include "http/request_text.hpp"

namespace vorlan::http {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
namespace beast = boost::beast;
namespace bhttp = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using TlsStream = ssl::stream<beast::tcp_stream>;

// The client cuts the body, not the TLS layer, so progress comes at the same
// offsets whatever the stream accepts per write: 16 KiB is one full record.
constexpr std::size_t slice_bytes = 16 * 1024;
// Longest response head, and the most the response buffer holds.
constexpr std::size_t head_limit = 64 * 1024;
// Time-outs and deadlines beyond a year are taken as a year: the clock
// arithmetic below then cannot overflow.
constexpr std::chrono::milliseconds longest_wait = std::chrono::hours(24 * 365);

using Body = std::variant<std::span<const std::byte>, std::function<std::span<std::byte>(std::uint64_t)>>;

const std::string& user_agent() {
  static const std::string text = fmt::format("vorlan/{}.{}.{}", vorlan::detail::version_major(),
                                              vorlan::detail::version_minor(), vorlan::detail::version_patch());
  return text;
}

std::chrono::milliseconds clamp_wait(std::chrono::milliseconds wait) {
  return std::clamp(wait, std::chrono::milliseconds(0), longest_wait);
}

// The caller's URL as one of our own. Boost.URL 1.81 cannot copy every
// view: one assigned from a `url` still reads through that url and leaves
// its own offsets empty, and `url(view)` copies those, giving an empty URL.
// The text, parsed once already, is parsed again.
boost::urls::url own_copy(boost::urls::url_view view) {
  auto parsed = boost::urls::parse_uri_reference(view.buffer());
  return parsed ? boost::urls::url(*parsed) : boost::urls::url();
}

template <typename Head>
std::string head_text(const Head& head) {
  std::ostringstream out;
  out << head;
  return std::move(out).str();
}

// The exchange. Its coroutines keep every value with a destructor in the
// object, not in their frames, and take no such value as a parameter: g++
// 12 miscompiles such frames (locals of a loop body around a co_await read
// as garbage, aggregate temporaries are destroyed twice). Their locals are
// error codes, counts and views.
class Exchange {
 public:
  Exchange(Request request, Body body, std::function<void(Progress)> on_progress, ssl::context& tls,
           detail::Target target)
      : request_(std::move(request)),
        body_(std::move(body)),
        on_progress_(std::move(on_progress)),
        tls_(tls),
        current_(own_copy(request_.url)),
        target_(std::move(target)),
        timeout_(clamp_wait(request_.timeout)),
        deadline_at_(Clock::now() + clamp_wait(request_.deadline)) {}

  asio::awaitable<void> run() {
    for (;;) {
      std::error_code error = co_await over_one_connection();
      close_connection();
      if (!next_) {
        error_ = error;
        co_return;
      }
      follow_redirect();
    }
  }

  [[nodiscard]] FileRequestResult result() const { return result_with(error_); }

  // An exception that left the exchange: a system error becomes the result,
  // anything else goes on to the caller.
  [[nodiscard]] FileRequestResult result_of(std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const boost::system::system_error& e) {
      log_error("HTTP request failed: {}", e.what());
      return result_with(e.code());
    } catch (const std::system_error& e) {
      log_error("HTTP request failed: {}", e.what());
      return result_with(e.code());
    }
  }

 private:
  template <typename... Args>
  void log_debug(spdlog::format_string_t<Args...> format, Args&&... args) {
    if (request_.logger) request_.logger->debug(format, std::forward<Args>(args)...);
  }
  template <typename... Args>
  void log_error(spdlog::format_string_t<Args...> format, Args&&... args) {
    if (request_.logger) request_.logger->error(format, std::forward<Args>(args)...);
  }
  bool debug_enabled() const { return request_.logger && request_.logger->should_log(spdlog::level::debug); }

  FileRequestResult result_with(std::error_code error) const {
    FileRequestResult result;
    result.transferred = progress_.transferred;
    result.total = progress_.total;
    result.error = error;
    return result;
  }

  bool is_download() const { return body_.index() == 1; }
  std::span<const std::byte> upload_bytes() const {
    return body_.index() == 0 ? std::get<0>(body_) : std::span<const std::byte>();
  }
  beast::tcp_stream& tcp_layer() { return stream_->next_layer(); }

  // Sets the stream's expiry for the next step.
  void arm() {
    auto now = Clock::now();
    deadline_bound_ = deadline_at_ - now <= timeout_;
    tcp_layer().expires_at(deadline_bound_ ? deadline_at_ : now + timeout_);
  }

  // Logs a failed step and gives the error the exchange ends with.
  std::error_code step_failed(std::string_view step, const boost::system::error_code& ec) {
    if (ec == beast::error::timeout) {
      auto timed_out = std::make_error_code(std::errc::timed_out);
      if (deadline_bound_) {
        log_error("HTTP request exceeded its deadline of {} ms", request_.deadline.count());
      } else {
        log_error("{} failed: {}", step, timed_out.message());
      }
      return timed_out;
    }
    log_error("{} failed: {}", step, ec.message());
    return ec;
  }

  std::error_code fail(std::errc code, std::string_view message) {
    log_error("{}", message);
    return std::make_error_code(code);
  }

  // The socket closes without a TLS close notification: the exchange is
  // over whatever the server still sends.
  void close_connection() {
    parser_.reset();
    buffer_.reset();
    stream_.reset();
  }

  void follow_redirect() {
    current_ = std::move(*next_);
    next_.reset();
    target_ = *detail::target_of(current_);  // checked by `redirect`
    // A redirect sends the request again from its first byte.
    progress_ = {};
  }

  asio::awaitable<boost::system::error_code> connect() {
    log_debug("Resolving {} with {}", target_.host, target_.port);
    boost::system::error_code ec;
    if (target_.ip_literal) {
      auto address = asio::ip::make_address(target_.host, ec);
      if (ec) co_return ec;
      endpoint_ = tcp::endpoint(address, target_.port);
      arm();
      co_await tcp_layer().async_connect(endpoint_, asio::redirect_error(asio::use_awaitable, ec));
      if (ec) co_return ec;
    } else {
      // The system's lookup runs on a thread of asio's and cannot be
      // interrupted, so it has neither time-out nor deadline.
      resolver_.emplace(stream_->get_executor());
      resolved_ = co_await resolver_->async_resolve(target_.host, std::to_string(target_.port),
                                                    tcp::resolver::numeric_service,
                                                    asio::redirect_error(asio::use_awaitable, ec));
      if (ec) {
        resolve_failed_ = true;
        co_return ec;
      }
      arm();
      endpoint_ = co_await tcp_layer().async_connect(resolved_, asio::redirect_error(asio::use_awaitable, ec));
      if (ec) co_return ec;
    }
    log_debug("Connected to {} at {}:{}", target_.host, endpoint_.address().to_string(), endpoint_.port());
    co_return ec;
  }

  // Opens a fresh connection to `target_`, sends the request and reads the
  // answer. Sets `next_` for a redirect to follow.
  asio::awaitable<std::error_code> over_one_connection() {
    stream_.emplace(co_await asio::this_coro::executor, tls_);
    resolve_failed_ = false;
    boost::system::error_code ec = co_await connect();
    if (ec) co_return step_failed(resolve_failed_ ? "HTTP resolve" : "HTTP connect", ec);

    tcp_layer().socket().set_option(tcp::no_delay(true), ec);
    if (ec) co_return step_failed("TCP no-delay", ec);
    // Server name indication carries host names only (RFC 6066).
    if (!target_.ip_literal && SSL_set_tlsext_host_name(stream_->native_handle(), target_.host.c_str()) != 1) {
      ec.assign(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category());
      co_return step_failed("TLS server name", ec);
    }
    stream_->set_verify_mode(ssl::verify_peer, ec);
    if (!ec) stream_->set_verify_callback(ssl::host_name_verification(target_.host), ec);
    if (ec) co_return step_failed("TLS `set_verify_callback`", ec);
    arm();
    co_await stream_->async_handshake(ssl::stream_base::client, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) co_return step_failed("TLS `handshake`", ec);

    std::error_code sent = co_await send_request();
    if (sent) co_return sent;
    std::error_code answered = co_await read_response();
    co_return answered;
  }

  void build_head() {
    auto bytes = upload_bytes();
    head_ = {};
    head_.version(11);
    head_.method_string(detail::method_of(request_, !bytes.empty()));
    head_.target(target_.request_target);
    head_.insert("Host", target_.host_field);
    head_.insert("Accept", "*/*");
    head_.insert("User-Agent", user_agent());
    if (!bytes.empty()) {
      head_.insert("Content-Length", std::to_string(bytes.size()));
      if (!detail::has_content_type(request_)) head_.insert("Content-Type", "application/octet-stream");
    }
    for (const Header& header : request_.headers) head_.insert(header.name, header.value);
    if (debug_enabled()) log_debug("Sending request:\n{}", head_text(head_));
    serializer_.emplace(head_);
  }

  asio::awaitable<std::error_code> send_request() {
    build_head();
    boost::system::error_code ec;
    arm();
    co_await bhttp::async_write_header(*stream_, *serializer_, asio::redirect_error(asio::use_awaitable, ec));
    serializer_.reset();
    if (ec) co_return step_failed("HTTP request dispatch", ec);
    auto bytes = upload_bytes();
    if (bytes.empty()) co_return std::error_code();

    log_debug("Sending {} bytes of data", bytes.size());
    progress_ = {0, bytes.size()};
    while (progress_.transferred < progress_.total) {
      auto slice = bytes.subspan(progress_.transferred,
                                 std::min<std::uint64_t>(slice_bytes, progress_.total - progress_.transferred));
      arm();
      std::size_t n = co_await asio::async_write(*stream_, asio::buffer(slice.data(), slice.size()),
                                                 asio::redirect_error(asio::use_awaitable, ec));
      progress_.transferred += n;
      if (ec) co_return step_failed("HTTP data upload", ec);
      if (progress_.transferred < progress_.total && on_progress_) on_progress_(progress_);
    }
    log_debug("Sent {} bytes", progress_.transferred);
    co_return std::error_code();
  }

  asio::awaitable<std::error_code> read_response() {
    log_debug("Waiting for response");
    // The head is read whole before the parser sees it, so that a refused
    // head can still be judged by its start line.
    buffer_.emplace(head_limit);
    boost::system::error_code ec;
    arm();
    head_size_ = co_await asio::async_read_until(*stream_, *buffer_, "\r\n\r\n",
                                                 asio::redirect_error(asio::use_awaitable, ec));
    if (ec == asio::error::not_found) {
      co_return fail(std::errc::protocol_error,
                     fmt::format("Invalid header - {}", bhttp::make_error_code(bhttp::error::header_limit).message()));
    }
    if (ec) co_return step_failed("HTTP response", ec);

    parser_.emplace();
    parser_->eager(false);
    // The body never passes through the parser; its length is the
    // caller's affair (a buffer of their size), not the parser's.
    parser_->body_limit(boost::none);
    parser_->put(asio::buffer(buffer_->data().data(), head_size_), ec);
    if (!ec && !parser_->is_header_done()) ec = bhttp::error::partial_message;
    if (ec) co_return fail(std::errc::protocol_error, detail::head_error_message(received_text(), ec.message()));
    if (debug_enabled()) log_debug("Received response:\n{}", received_text().substr(0, head_size_));

    unsigned status = parser_->get().result_int();
    if (status == 301 || status == 302) co_return redirect();
    if (status < 200 || status > 299) co_return make_error_code(static_cast<HttpStatus>(status));
    // An upload ends here: the body of the answer is left unread.
    if (!is_download()) co_return std::error_code();
    std::error_code received = co_await receive_body();
    co_return received;
  }

  std::string_view received_text() const {
    return std::string_view(static_cast<const char*>(buffer_->data().data()), buffer_->size());
  }

  std::error_code redirect() {
    const auto& head = parser_->get();
    auto status = make_error_code(static_cast<HttpStatus>(head.result_int()));
    if (++redirects_ > request_.max_redirects) return status;
    auto location = head.find(bhttp::field::location);
    if (location == head.end()) return fail(std::errc::protocol_error, "Could not redirect - missing Location header");
    std::string_view value = location->value();
    log_debug("Redirecting to {}", value);
    auto reference = boost::urls::parse_uri_reference(value);
    boost::urls::url next;
    if (!reference || boost::urls::resolve(current_, *reference, next).has_error()) {
      return fail(std::errc::protocol_error, "Could not redirect - invalid Location header");
    }
    if (auto target = detail::target_of(next); !target) {
      if (target.error() == std::errc::protocol_not_supported) {
        log_error("Could not redirect - not an https URL: {}", std::string_view(next.buffer()));
        return target.error();
      }
      return fail(std::errc::protocol_error, "Could not redirect - invalid Location header");
    }
    next_ = std::move(next);
    return {};
  }

  // Where the body goes: the caller's buffer for the declared length. A
  // body of unknown length is refused rather than taken as empty.
  std::error_code start_body() {
    auto length = parser_->content_length();
    if (!length || parser_->chunked()) {
      return fail(std::errc::not_supported, "Could not download - missing Content-Length header");
    }
    auto& get_buffer = std::get<1>(body_);
    if (!get_buffer) return {};
    body_buffer_ = get_buffer(*length);
    progress_ = {0, std::min<std::uint64_t>(body_buffer_.size(), *length)};
    log_debug("Receiving {} bytes of data", progress_.total);
    // Only the bytes that came with the head are copied; the rest is read
    // in place, never past the declared length.
    auto early = std::min<std::uint64_t>(buffer_->size() - head_size_, progress_.total);
    if (early != 0) std::memcpy(body_buffer_.data(), received_text().data() + head_size_, early);
    progress_.transferred = early;
    return {};
  }

  asio::awaitable<std::error_code> receive_body() {
    // 204 has no body, whatever its head declares.
    if (parser_->get().result() == bhttp::status::no_content) co_return std::error_code();
    std::error_code started = start_body();
    if (started || !std::get<1>(body_)) co_return started;
    boost::system::error_code ec;
    while (progress_.transferred < progress_.total) {
      if (on_progress_) on_progress_(progress_);
      arm();
      std::size_t n = co_await stream_->async_read_some(
          asio::buffer(body_buffer_.data() + progress_.transferred, progress_.total - progress_.transferred),
          asio::redirect_error(asio::use_awaitable, ec));
      progress_.transferred += n;
      if (ec) co_return step_failed("HTTP download", ec);
    }
    log_debug("Received {} bytes", progress_.transferred);
    co_return std::error_code();
  }

  Request request_;
  Body body_;
  std::function<void(Progress)> on_progress_;
  ssl::context& tls_;
  // The URL of the connection now open, and where it leads.
  boost::urls::url current_;
  detail::Target target_;
  // Set by a redirect to follow.
  std::optional<boost::urls::url> next_;
  std::chrono::milliseconds timeout_;
  Clock::time_point deadline_at_;
  // Whether the step now pending ends at the exchange's deadline.
  bool deadline_bound_ = false;
  bool resolve_failed_ = false;
  std::uint64_t redirects_ = 0;
  Progress progress_;
  std::error_code error_;

  // One connection's state, made afresh for each.
  std::optional<TlsStream> stream_;
  std::optional<tcp::resolver> resolver_;
  tcp::resolver::results_type resolved_;
  tcp::endpoint endpoint_;
  bhttp::request<bhttp::empty_body> head_;
  std::optional<bhttp::request_serializer<bhttp::empty_body>> serializer_;
  // The response as read so far: the head's `head_size_` bytes first.
  std::optional<asio::streambuf> buffer_;
  std::size_t head_size_ = 0;
  std::optional<bhttp::response_parser<bhttp::empty_body>> parser_;
  std::span<std::byte> body_buffer_;
};

// TLS 1.3 only, verifying against the library's default locations, which
// SSL_CERT_FILE and SSL_CERT_DIR override.
ssl::context make_tls_context() {
  ssl::context context(ssl::context::tls_client);
  SSL_CTX* native = context.native_handle();
  if (SSL_CTX_set_min_proto_version(native, TLS1_3_VERSION) != 1 ||
      SSL_CTX_set_max_proto_version(native, TLS1_3_VERSION) != 1) {
    throw std::system_error(boost::system::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                            "set_proto_version");
  }
  ::ERR_clear_error();
  if (SSL_CTX_set_default_verify_paths(native) != 1) {
    throw std::system_error(boost::system::error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()),
                            "set_default_verify_paths");
  }
  return context;
}

FileRequestResult run_exchange(Request request, Body body, std::function<void(Progress)> on_progress) {
  asio::io_context io;
  ssl::context tls = make_tls_context();

  // A request that cannot go out as given connects nowhere.
  auto target = detail::target_of(request.url);
  if (!target) {
    if (request.logger) {
      std::string_view url = request.url.buffer();
      if (target.error() == std::errc::protocol_not_supported) {
        request.logger->error("Invalid request - not an https URL: {}", url);
      } else {
        request.logger->error("Invalid request - no host and port to connect to in {}", url);
      }
    }
    return {0, 0, target.error()};
  }
  std::string reason;
  if (auto ec = detail::check_fields(request, reason)) {
    if (request.logger) request.logger->error("Invalid request - {}", reason);
    return {0, 0, ec};
  }

  Exchange exchange(std::move(request), std::move(body), std::move(on_progress), tls, std::move(*target));
  std::exception_ptr failure;
  asio::co_spawn(io, exchange.run(), [&](std::exception_ptr e) { failure = e; });
  io.run();
  if (failure) return exchange.result_of(failure);
  return exchange.result();
}

}  // namespace

FileRequestResult upload(Request request, std::span<const std::byte> data, std::function<void(Progress)> on_progress) {
  return run_exchange(std::move(request), Body(std::in_place_index<0>, data), std::move(on_progress));
}

FileRequestResult download(Request request, DownloadCallbacks callbacks) {
  return run_exchange(std::move(request), Body(std::in_place_index<1>, std::move(callbacks.get_buffer)),
                      std::move(callbacks.progress));
}

}  // namespace vorlan::http
