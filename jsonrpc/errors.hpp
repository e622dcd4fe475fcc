// The error vocabulary of the JSON-RPC layer: the protocol's error codes and
// their "JSON-RPC" category, the error record of error responses with its
// JSON form, the two exceptions (ResponseError, raised by server code to
// answer a request with an error; RpcError, raised when a request this side
// sent came back with one), and the rules that turn any failure into an
// error record.
//
// Source locations reach the client only inside "data", with the build
// prefix removed from file names. Every location an error record holds has
// static storage (compile-time locations), so records copy freely.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/assert/source_location.hpp>
#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/result.hpp>
#include <boost/system/system_error.hpp>
#include <fmt/format.h>

#include "core/exceptions.hpp"

namespace vorlan::jsonrpc {

/// The error codes of JSON-RPC 2.0 and LSP 3.17. Any other 32-bit value may
/// travel too (its category message is "JSON-RPC error").
enum class ErrorCode : std::int32_t {
  ParseError = -32700,
  InvalidRequest = -32600,
  MethodNotFound = -32601,
  InvalidParams = -32602,
  InternalError = -32603,
  ServerNotInitialized = -32002,
  UnknownErrorCode = -32001,
  RequestCancelled = -32800,
  ContentModified = -32801,
  ServerCancelled = -32802,
  RequestFailed = -32803,
};

/// The category named "JSON-RPC" of the codes above. One static instance;
/// distinct from the message decoder's category of the same name.
[[nodiscard]] const boost::system::error_category& jsonrpc_category() noexcept;

/// `code` in the JSON-RPC category, without a location.
[[nodiscard]] boost::system::error_code make_error_code(ErrorCode code) noexcept;

/// Whether `value` is one of the eleven codes of ErrorCode.
[[nodiscard]] bool is_known_error_code(std::int32_t value) noexcept;

/// The error-code library's `what()` text of `code`, with the build prefix
/// removed from the location's file name: the message, then
/// " [category:value at file:line:column in function 'f']".
[[nodiscard]] std::string describe_error_code(const boost::system::error_code& code);

/// The record of an error response's "error" member.
struct error {
  std::int32_t code = 0;
  std::string message;
  std::optional<boost::json::value> data;
  /// Where in this program the failure was raised; never read from JSON.
  std::optional<boost::source_location> location;
};

/// Writes {"code", "message"} and, when data or a location is present,
/// "data": the data itself without a location, otherwise an object of
/// "data" (when present), "file", "function", "line", "column".
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const error& value);
/// Reads "code" (a 32-bit integer, exact) and "message" (a string), both
/// required, and "data" (any value, null included, when the key is there).
boost::system::result<error> tag_invoke(boost::json::try_value_to_tag<error>, const boost::json::value& source);

/// A request this side sent was answered with an error.
class RpcError : public std::runtime_error {
 public:
  explicit RpcError(const error& record);
  RpcError(const std::string& message, std::int32_t code);
  RpcError(const char* message, std::int32_t code);
  /// The message is the category's message of `code`.
  explicit RpcError(std::int32_t code);

  std::int32_t code;
};

/// Raised by server code to answer the current request with an error.
class ResponseError : public ExceptionWithSource<std::runtime_error> {
 public:
  explicit ResponseError(const std::string& message,
                         const std::source_location& location = std::source_location::current());
  explicit ResponseError(const char* message, const std::source_location& location = std::source_location::current());
  ResponseError(ErrorCode code, const std::string& message,
                const std::source_location& location = std::source_location::current());
  ResponseError(ErrorCode code, const char* message,
                const std::source_location& location = std::source_location::current());

  std::int32_t code;
};

/// Raises RpcError from an error value received from the peer: its code and
/// message, or -32602 with the conversion error's text when the value is
/// not an error object.
[[noreturn]] void throw_rpc_error(const boost::json::value& value);

/// Raises ResponseError -32803 (RequestFailed) with the caller's location.
[[noreturn]] void throw_response_error(const std::string& message,
                                       const std::source_location& location = std::source_location::current());
[[noreturn]] void throw_response_error(const char* message,
                                       const std::source_location& location = std::source_location::current());
/// Raises ResponseError with `code` and the caller's location.
[[noreturn]] void throw_response_error(ErrorCode code, const std::string& message,
                                       const std::source_location& location = std::source_location::current());
[[noreturn]] void throw_response_error(ErrorCode code, const char* message,
                                       const std::source_location& location = std::source_location::current());
/// Formats the message (user text only ever as an argument), then raises.
template <typename... Args>
  requires(sizeof...(Args) > 0 && !(vorlan::detail::is_source_location_v<Args> || ...))
[[noreturn]] void throw_response_error(ErrorCode code,
                                       vorlan::detail::FormatWithSource<std::type_identity_t<Args>...> format,
                                       Args&&... args) {
  fmt::memory_buffer text;  // 500 characters in place before it grows
  fmt::format_to(fmt::appender(text), format.format, std::forward<Args>(args)...);
  throw_response_error(code, std::string(text.data(), text.size()), format.location);
}

/// The record of a failure reported as an error code. JSON-RPC codes keep
/// their value (unknown ones become -32603); generic and system codes map
/// timed_out to -32802, operation_canceled to -32800 when `token` has stop
/// requested (else -32802), invalid_argument to -32602, anything else to
/// -32603; every other category gives -32603. The message is
/// describe_error_code's text; the location is the code's, when it has one.
[[nodiscard]] error error_from_code(const boost::system::error_code& code, const std::stop_token& token);
/// -32603 with the exception's text, no data, no location.
[[nodiscard]] error error_from_exception(const std::exception& exception);
/// The exception's code and text, and its location when it names a file.
[[nodiscard]] error error_from_response_error(const ResponseError& exception);

/// The record of the exception in flight (call inside a catch block): a
/// `boost::system::system_error` through error_from_code with `token`, a
/// ResponseError by its code, any other `std::exception` as -32603.
/// Anything that is not a `std::exception` is rethrown.
[[nodiscard]] error error_from_current_exception(const std::stop_token& token);

}  // namespace vorlan::jsonrpc

template <>
struct boost::system::is_error_code_enum<vorlan::jsonrpc::ErrorCode> : std::true_type {};
