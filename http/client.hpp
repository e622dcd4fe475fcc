// vorlan::http: a small blocking HTTPS client, built for one caller, the
// crash reporter, which PUTs a compressed report to a configured endpoint.
//
// Interfaces
//   `upload` sends a body, `download` receives one; each runs exactly one
//   exchange (with the redirects it follows) on an I/O context of its own,
//   on the calling thread, and returns when the exchange has ended. Nothing
//   of the exchange outlives the call.
//
// Guarantees
//   - Only `https` URLs are served, first or by redirect, over TLS 1.3 with
//     the peer's chain verified against the default certificate locations
//     (`SSL_CERT_FILE`/`SSL_CERT_DIR` override them) and its name checked
//     against the URL's host (IP literals too). A redirect never goes to
//     another scheme.
//   - Every network step (handshake, head write, each body slice, the
//     response head, each body read) has `Request::timeout`; the whole
//     exchange has `Request::deadline`. A time-out ends with
//     `std::errc::timed_out`.
//   - Each redirect opens a new connection; at most `max_redirects` 301 or
//     302 answers are followed.
//   - Memory beyond the caller's: the request head, a response head of at
//     most 64 KiB and one read buffer. The body is never copied: an upload
//     goes out of the caller's span in slices of at most 16 KiB, and a
//     download is read into the buffer that `get_buffer` returns.
//   - The outcome is a value: `FileRequestResult::error` holds the "http"
//     category for HTTP statuses, `std::errc::protocol_error` for bad
//     response heads, `std::errc::invalid_argument` for a request that
//     cannot be sent, `std::errc::protocol_not_supported` for a scheme other
//     than https, and the I/O or TLS category otherwise. Only setting up the
//     I/O context and the TLS context (certificate locations) throws.
//
// Threads
//   Callbacks (progress, `get_buffer`) and log lines run on the calling
//   thread. Calls on different threads are independent.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <type_traits>

#include <boost/url/url_view.hpp>

namespace spdlog {
class logger;
}

namespace vorlan::http {

/// One extra header line, sent unchanged after the client's own lines.
struct Header {
  std::string_view name;
  std::string_view value;
};

/// One request. The views refer to the caller's memory, which must stay
/// valid for the whole call.
struct Request {
  /// The target: scheme https, host, optional port (443 when absent), path
  /// and query. User information and the fragment are never sent.
  boost::urls::url_view url;
  /// Empty: "PUT" for an upload of at least one byte, else "GET".
  std::optional<std::string_view> method;
  /// Sent in this order after Host, Accept, User-Agent and, for an upload,
  /// Content-Length and Content-Type (left out when one of these names
  /// Content-Type, in any letter case).
  std::span<const Header> headers;
  /// Limit of each network step.
  std::chrono::milliseconds timeout{15000};
  /// How many 301 or 302 answers are followed.
  std::uint64_t max_redirects = 15;
  /// Where the client logs; empty logs nothing and changes nothing else.
  std::shared_ptr<spdlog::logger> logger;
  /// Limit of the whole exchange, redirects included (one lookup of a host
  /// name excepted: the system's resolver cannot be interrupted).
  std::chrono::milliseconds deadline{600000};
};

/// Body bytes so far, and the size of the body.
struct Progress {
  std::uint64_t transferred = 0;
  std::uint64_t total = 0;

  friend bool operator==(const Progress&, const Progress&) = default;
};

struct FileRequestResult {
  /// Body bytes transferred when the exchange ended.
  std::uint64_t transferred = 0;
  /// Size of the body (0 when no body transfer began).
  std::uint64_t total = 0;
  /// Value 0 on success; otherwise what ended the exchange.
  std::error_code error;
};

struct DownloadCallbacks {
  /// Called after each body read that leaves bytes outstanding (never with
  /// `transferred` equal to `total`); may be empty.
  std::function<void(Progress)> progress;
  /// Called once with the declared body length; returns the buffer that
  /// receives the body, owned by the caller until `download` returns. A
  /// shorter buffer takes only its size of the body. Not called for a body
  /// the server does not send (204, 1xx).
  std::function<std::span<std::byte>(std::uint64_t)> get_buffer;
};

/// An HTTP status code as an error of the "http" category, whose message
/// is "status code {}".
enum class HttpStatus : std::int32_t {};

[[nodiscard]] const std::error_category& http_category() noexcept;
[[nodiscard]] std::error_code make_error_code(HttpStatus status) noexcept;

/// Sends `data` as the body of one request (see `Request::method`).
/// `on_progress` may be empty; it is called after each slice but the last.
/// Throws only when the I/O context or the certificate locations cannot be
/// set up.
[[nodiscard]] FileRequestResult upload(Request request, std::span<const std::byte> data,
                                       std::function<void(Progress)> on_progress = {});

/// Sends one request without a body and receives a 2xx response's body,
/// whose length the server must declare, into `callbacks.get_buffer`'s
/// buffer. Throws like `upload`.
[[nodiscard]] FileRequestResult download(Request request, DownloadCallbacks callbacks);

}  // namespace vorlan::http

template <>
struct std::is_error_code_enum<vorlan::http::HttpStatus> : std::true_type {};
