// One exchange over Boost.Beast, Boost.Asio's TLS stream and OpenSSL 3.
// This is the only source of the project that includes Boost.Asio (the
// other layers use standalone asio); nothing of it reaches client.hpp.
//
// The exchange is one coroutine on a private I/O context that the calling
// thread runs: each connection gets a fresh TCP stream and TLS state, every
// step arms the TCP stream's expiry (the nearer of the step's time-out and
// the exchange's deadline) before it starts, and the coroutine's return
// value is the call's result, so every ending completes exactly once.
#include "http/client.hpp"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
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

constexpr auto step_token = asio::as_tuple(asio::use_awaitable);

// The client cuts the body, not the TLS layer, so progress comes at the same
// offsets whatever the stream accepts per write: 16 KiB is one full record.
constexpr std::size_t slice_bytes = 16 * 1024;
// Longest response head. The read buffer holds a little more, so that the
// parser, not the buffer, reports a head that never ends.
constexpr std::uint32_t head_limit = 64 * 1024;
constexpr std::size_t read_buffer_limit = head_limit + 4 * 1024;
// Time-outs and deadlines beyond a year are taken as a year: the clock
// arithmetic below then cannot overflow.
constexpr std::chrono::milliseconds longest_wait = std::chrono::hours(24 * 365);

using Body = std::variant<std::span<const std::byte>, std::function<std::span<std::byte>(std::uint64_t)>>;

const std::string& user_agent() {
  static const std::string text = fmt::format("vorlan/{}.{}.{}", version_major(), version_minor(), version_patch());
  return text;
}

std::chrono::milliseconds clamp_wait(std::chrono::milliseconds wait) {
  return std::clamp(wait, std::chrono::milliseconds(0), longest_wait);
}

// Errors of the HTTP parser proper, as opposed to the stream ending early.
bool is_parser_error(const boost::system::error_code& ec) {
  if (ec.category() != bhttp::make_error_code(bhttp::error::bad_version).category()) return false;
  switch (static_cast<bhttp::error>(ec.value())) {
    case bhttp::error::end_of_stream:
    case bhttp::error::partial_message:
    case bhttp::error::need_more:
    case bhttp::error::need_buffer:
    case bhttp::error::end_of_chunk:
    case bhttp::error::buffer_overflow:
    case bhttp::error::stale_parser:
    case bhttp::error::short_read:
      return false;
    default:
      return true;
  }
}

template <typename Head>
std::string head_text(const Head& head) {
  std::ostringstream out;
  out << head;
  return std::move(out).str();
}

// How one connection ended: with the exchange's result (error 0 for
// success), or with the URL of a redirect to open next.
struct Ending {
  std::error_code error;
  std::optional<boost::urls::url> next;
};

class Exchange {
 public:
  Exchange(Request request, Body body, std::function<void(Progress)> on_progress, ssl::context& tls)
      : request_(std::move(request)),
        body_(std::move(body)),
        on_progress_(std::move(on_progress)),
        tls_(tls),
        current_(request_.url),
        timeout_(clamp_wait(request_.timeout)),
        deadline_at_(Clock::now() + clamp_wait(request_.deadline)) {}

  asio::awaitable<FileRequestResult> run() {
    for (;;) {
      // The first URL was checked before the exchange began; a redirect's
      // is checked before it becomes the next URL.
      auto target = detail::target_of(current_);
      Ending ending;
      try {
        ending = co_await over_one_connection(*target);
      } catch (const boost::system::system_error& e) {
        log_error("HTTP request failed: {}", e.what());
        ending.error = e.code();
      } catch (const std::system_error& e) {
        log_error("HTTP request failed: {}", e.what());
        ending.error = e.code();
      }
      if (!ending.next) co_return FileRequestResult{progress_.transferred, progress_.total, ending.error};
      current_ = std::move(*ending.next);
      // A redirect sends the request again from its first byte.
      progress_ = {};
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

  bool is_download() const { return body_.index() == 1; }
  std::span<const std::byte> upload_bytes() const {
    return body_.index() == 0 ? std::get<0>(body_) : std::span<const std::byte>();
  }

  // Sets the stream's expiry for the next step.
  void arm(beast::tcp_stream& stream) {
    auto now = Clock::now();
    deadline_bound_ = deadline_at_ - now <= timeout_;
    stream.expires_at(deadline_bound_ ? deadline_at_ : now + timeout_);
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

  Ending fail(std::errc code, std::string_view message) {
    log_error("{}", message);
    return Ending{std::make_error_code(code), std::nullopt};
  }

  asio::awaitable<boost::system::error_code> connect(beast::tcp_stream& stream, const detail::Target& target) {
    log_debug("Resolving {} with {}", target.host, target.port);
    tcp::endpoint endpoint;
    if (target.ip_literal) {
      endpoint = tcp::endpoint(asio::ip::make_address(target.host), target.port);
      arm(stream);
      auto [ec] = co_await stream.async_connect(endpoint, step_token);
      if (ec) co_return ec;
    } else {
      // The system's lookup runs on a thread of asio's and cannot be
      // interrupted, so it has neither time-out nor deadline.
      tcp::resolver resolver(co_await asio::this_coro::executor);
      auto [resolve_ec, results] = co_await resolver.async_resolve(
          target.host, std::to_string(target.port), tcp::resolver::numeric_service, step_token);
      if (resolve_ec) {
        resolve_failed_ = true;
        co_return resolve_ec;
      }
      arm(stream);
      auto [ec, connected] = co_await stream.async_connect(results, step_token);
      if (ec) co_return ec;
      endpoint = connected;
    }
    log_debug("Connected to {} at {}:{}", target.host, endpoint.address().to_string(), endpoint.port());
    co_return boost::system::error_code();
  }

  asio::awaitable<Ending> over_one_connection(const detail::Target& target) {
    TlsStream stream(co_await asio::this_coro::executor, tls_);
    beast::tcp_stream& tcp_layer = stream.next_layer();

    resolve_failed_ = false;
    if (auto ec = co_await connect(tcp_layer, target)) {
      co_return Ending{step_failed(resolve_failed_ ? "HTTP resolve" : "HTTP connect", ec), std::nullopt};
    }

    boost::system::error_code ec;
    tcp_layer.socket().set_option(tcp::no_delay(true), ec);
    if (ec) co_return Ending{step_failed("TCP no-delay", ec), std::nullopt};
    // Server name indication carries host names only (RFC 6066).
    if (!target.ip_literal && SSL_set_tlsext_host_name(stream.native_handle(), target.host.c_str()) != 1) {
      ec.assign(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category());
      co_return Ending{step_failed("TLS server name", ec), std::nullopt};
    }
    stream.set_verify_mode(ssl::verify_peer, ec);
    if (!ec) stream.set_verify_callback(ssl::host_name_verification(target.host), ec);
    if (ec) co_return Ending{step_failed("TLS `set_verify_callback`", ec), std::nullopt};
    arm(tcp_layer);
    if (auto [handshake_ec] = co_await stream.async_handshake(ssl::stream_base::client, step_token); handshake_ec) {
      co_return Ending{step_failed("TLS `handshake`", handshake_ec), std::nullopt};
    }

    if (auto sent = co_await send_request(stream, target); sent) co_return Ending{sent, std::nullopt};
    co_return co_await read_response(stream);
  }

  asio::awaitable<std::error_code> send_request(TlsStream& stream, const detail::Target& target) {
    auto bytes = upload_bytes();
    bhttp::request<bhttp::empty_body> head;
    head.version(11);
    head.method_string(detail::method_of(request_, !bytes.empty()));
    head.target(target.request_target);
    head.insert("Host", target.host_field);
    head.insert("Accept", "*/*");
    head.insert("User-Agent", user_agent());
    if (!bytes.empty()) {
      head.insert("Content-Length", std::to_string(bytes.size()));
      if (!detail::has_content_type(request_)) head.insert("Content-Type", "application/octet-stream");
    }
    for (const Header& header : request_.headers) head.insert(header.name, header.value);
    if (debug_enabled()) log_debug("Sending request:\n{}", head_text(head));

    bhttp::request_serializer<bhttp::empty_body> serializer(head);
    arm(stream.next_layer());
    if (auto [ec, n] = co_await bhttp::async_write_header(stream, serializer, step_token); ec) {
      co_return step_failed("HTTP request dispatch", ec);
    }
    if (bytes.empty()) co_return std::error_code();

    log_debug("Sending {} bytes of data", bytes.size());
    progress_ = {0, bytes.size()};
    while (progress_.transferred < progress_.total) {
      auto slice = bytes.subspan(progress_.transferred, std::min<std::uint64_t>(slice_bytes, progress_.total - progress_.transferred));
      arm(stream.next_layer());
      auto [ec, n] = co_await asio::async_write(stream, asio::buffer(slice.data(), slice.size()), step_token);
      progress_.transferred += n;
      if (ec) co_return step_failed("HTTP data upload", ec);
      if (progress_.transferred < progress_.total && on_progress_) on_progress_(progress_);
    }
    log_debug("Sent {} bytes", progress_.transferred);
    co_return std::error_code();
  }

  asio::awaitable<Ending> read_response(TlsStream& stream) {
    log_debug("Waiting for response");
    beast::flat_buffer buffer(read_buffer_limit);
    bhttp::response_parser<bhttp::empty_body> parser;
    parser.header_limit(head_limit);
    // The body never passes through the parser; its length is the
    // caller's affair (a buffer of their size), not the parser's.
    parser.body_limit(boost::none);
    arm(stream.next_layer());
    if (auto [ec, n] = co_await bhttp::async_read_header(stream, buffer, parser, step_token); ec) {
      if (!is_parser_error(ec)) co_return Ending{step_failed("HTTP response", ec), std::nullopt};
      std::string_view received(static_cast<const char*>(buffer.data().data()), buffer.size());
      co_return fail(std::errc::protocol_error, detail::head_error_message(received, ec.message()));
    }
    const auto& head = parser.get();
    if (debug_enabled()) log_debug("Received response:\n{}", head_text(head.base()));

    unsigned status = head.result_int();
    if (status == 301 || status == 302) co_return redirect(head);
    if (status < 200 || status > 299) {
      co_return Ending{make_error_code(static_cast<HttpStatus>(status)), std::nullopt};
    }
    // An upload ends here: the body of the answer is left unread.
    if (!is_download()) co_return Ending{};
    co_return co_await receive_body(stream, parser, buffer);
  }

  template <typename Head>
  Ending redirect(const Head& head) {
    auto status = make_error_code(static_cast<HttpStatus>(head.result_int()));
    if (++redirects_ > request_.max_redirects) return Ending{status, std::nullopt};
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
        return Ending{target.error(), std::nullopt};
      }
      return fail(std::errc::protocol_error, "Could not redirect - invalid Location header");
    }
    return Ending{std::error_code(), std::move(next)};
  }

  asio::awaitable<Ending> receive_body(TlsStream& stream, bhttp::response_parser<bhttp::empty_body>& parser,
                                       beast::flat_buffer& buffer) {
    // 204 has no body, whatever its head declares.
    if (parser.get().result() == bhttp::status::no_content) co_return Ending{};
    auto length = parser.content_length();
    if (!length || parser.chunked()) {
      co_return fail(std::errc::not_supported, "Could not download - missing Content-Length header");
    }
    auto& get_buffer = std::get<1>(body_);
    if (!get_buffer) co_return Ending{};
    std::span<std::byte> target = get_buffer(*length);
    progress_ = {0, std::min<std::uint64_t>(target.size(), *length)};
    log_debug("Receiving {} bytes of data", progress_.total);

    // Only the bytes that came with the head are copied; the rest is read in
    // place, never past the declared length.
    auto early = std::min<std::uint64_t>(buffer.size(), progress_.total);
    std::memcpy(target.data(), buffer.data().data(), early);
    progress_.transferred = early;
    while (progress_.transferred < progress_.total) {
      if (on_progress_) on_progress_(progress_);
      arm(stream.next_layer());
      auto [ec, n] = co_await stream.async_read_some(
          asio::buffer(target.data() + progress_.transferred, progress_.total - progress_.transferred), step_token);
      progress_.transferred += n;
      if (ec) co_return Ending{step_failed("HTTP download", ec), std::nullopt};
    }
    log_debug("Received {} bytes", progress_.transferred);
    co_return Ending{};
  }

  Request request_;
  Body body_;
  std::function<void(Progress)> on_progress_;
  ssl::context& tls_;
  boost::urls::url current_;
  std::chrono::milliseconds timeout_;
  Clock::time_point deadline_at_;
  // Whether the step now pending ends at the exchange's deadline.
  bool deadline_bound_ = false;
  bool resolve_failed_ = false;
  std::uint64_t redirects_ = 0;
  Progress progress_;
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

  auto target = detail::target_of(request.url);
  if (!target) return {0, 0, target.error()};
  std::string reason;
  if (auto ec = detail::check_fields(request, reason)) {
    if (request.logger) request.logger->error("Invalid request - {}", reason);
    return {0, 0, ec};
  }

  Exchange exchange(std::move(request), std::move(body), std::move(on_progress), tls);
  std::optional<FileRequestResult> result;
  std::exception_ptr failure;
  asio::co_spawn(io, exchange.run(), [&](std::exception_ptr e, FileRequestResult r) {
    failure = e;
    result = std::move(r);
  });
  io.run();
  if (failure) std::rethrow_exception(failure);
  return *result;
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
