// What an exchange does without the network: checking a request before
// anything is connected, the target and Host value of a URL, and the
// message for a response head that the parser refused. Private to http/.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <system_error>

#include "http/client.hpp"

namespace vorlan::http::detail {

/// Where one URL leads, and what its request names.
struct Target {
  /// The name to look up, or the address literal (IPv6 without brackets);
  /// also the name the server's certificate must carry.
  std::string host;
  /// True for an IPv4 or IPv6 literal: no lookup and no server name
  /// indication.
  bool ip_literal = false;
  /// The URL's port, 443 when it has none.
  std::uint16_t port = 443;
  /// The Host value: the encoded host, and ":port" when the URL has one.
  std::string host_field;
  /// The encoded path ("/" when empty), and "?query" when the query is not
  /// empty. Never the fragment or user information.
  std::string request_target;
};

/// A URL the client will connect to: `std::errc::protocol_not_supported`
/// for a scheme other than https, `std::errc::invalid_argument` for an
/// empty host, a port out of range, or a future IP literal.
[[nodiscard]] std::expected<Target, std::error_code> target_of(boost::urls::url_view url);

/// A method and headers that cannot go into a head unchanged (CR, LF or NUL
/// anywhere, a method or header name that is not a token) give
/// `std::errc::invalid_argument`; the text in `reason` says which.
[[nodiscard]] std::error_code check_fields(const Request& request, std::string& reason);

/// The method a request sends (`Request::method` when set).
[[nodiscard]] std::string_view method_of(const Request& request, bool has_bytes) noexcept;

/// True when one of the headers names Content-Type, in any letter case.
[[nodiscard]] bool has_content_type(const Request& request) noexcept;

/// The message logged for a response head the parser refused. `received`
/// holds the bytes read so far (the head first); `parser_message` is the
/// parser's text. A complete head is judged by its start line first, so
/// that a missing version, a start line without a space and a status that
/// is not a number read the same whatever the parser calls them.
[[nodiscard]] std::string head_error_message(std::string_view received, std::string_view parser_message);

}  // namespace vorlan::http::detail
