// The JSON-RPC 2.0 envelope: message ids, the builders of every message
// this side writes, and the description (`message_meta`) that travels
// beside an outgoing message for its log line.
//
// Shapes, members in written order (the payload member is always present,
// null included):
//   request        {"jsonrpc": "2.0", "method", "params", "id"}
//   notification   {"jsonrpc": "2.0", "method", "params"}
//   result         {"jsonrpc": "2.0", "id", "result"}
//   error          {"jsonrpc": "2.0", "id", "error"}
// A message is built on the memory resource of its payload value, which is
// moved in: it lives wholly where its payload came from.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <boost/json/value.hpp>

#include "protocol/types.hpp"

namespace vorlan::jsonrpc {

/// One message as read from or written to a transport.
using message_type = boost::json::value;

/// A message id. `std::monostate` is no id, which is also what null and
/// every value no other alternative accepts read as.
using id_type = std::variant<std::monostate, long long, unsigned long long, double, std::pmr::string>;

/// An id without its null alternative, in canonical form (a non-negative
/// signed integer is held as unsigned): the key of a request this side
/// received, whichever integer alternative its reader chose.
using request_key = protocol::ProgressToken;

/// The outcome of a request this side sent: its "result", or its "error"
/// member exactly as received.
using response_type = std::expected<boost::json::value, boost::json::value>;

/// When incoming messages were received; replies measure from it.
using clock_type = std::chrono::steady_clock;

enum class MessageKind : std::uint8_t {
  Call = 0,      // a request or notification
  Reply = 1,     // a result response this side sends
  Response = 2,  // a response to one of this side's requests (logged on arrival)
  Error = 3,     // an error response
};

/// The description of one message for its log line. `method` and
/// `payload_key` are views: the method text must outlive the description's
/// use; payload keys are static.
struct message_meta {
  std::string_view method;
  id_type id;
  std::int32_t elapsed_ms = 0;
  MessageKind kind = MessageKind::Call;
  std::string_view payload_key;
};

/// Reads an id: null as no id; an integer as signed when it fits, else
/// unsigned; a double holding such an integer exactly likewise (5.0 reads
/// as 5); any other number as a double; a string as a string. Booleans,
/// arrays and objects read as no id.
[[nodiscard]] id_type read_id(const boost::json::value& value);

/// The id as JSON on `storage`: null, a signed or unsigned integer, a double
/// or a string, as its alternative says.
[[nodiscard]] boost::json::value write_id(const id_type& id, const boost::json::storage_ptr& storage);

/// The request key of an id (canonical), or nothing for no id.
[[nodiscard]] std::optional<request_key> to_request_key(const id_type& id);

/// Whole milliseconds of `duration`, truncated, as a signed 32-bit count
/// (saturating).
[[nodiscard]] std::int32_t whole_milliseconds(clock_type::duration duration) noexcept;
/// Milliseconds since `received`.
[[nodiscard]] inline std::int32_t elapsed_since(clock_type::time_point received) noexcept {
  return whole_milliseconds(clock_type::now() - received);
}

[[nodiscard]] message_type make_request(std::string_view method, const id_type& id, boost::json::value params);
[[nodiscard]] message_type make_notification(std::string_view method, boost::json::value params);
/// {"jsonrpc", "method": "$/progress", "params": {"token", "value"}}.
[[nodiscard]] message_type make_progress(const protocol::ProgressToken& token, boost::json::value value);
[[nodiscard]] message_type make_result_response(const id_type& id, boost::json::value result);
/// The error value is moved in; the message lives on its storage.
[[nodiscard]] message_type make_error_response(const id_type& id, boost::json::value error);

}  // namespace vorlan::jsonrpc
