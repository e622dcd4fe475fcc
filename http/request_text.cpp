#include "http/request_text.hpp"

#include <charconv>

#include <fmt/format.h>

namespace vorlan::http::detail {
namespace {

// RFC 9110 tchar.
bool is_token_char(char c) noexcept {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool is_token(std::string_view s) noexcept {
  if (s.empty()) return false;
  for (char c : s) {
    if (!is_token_char(c)) return false;
  }
  return true;
}

bool breaks_line(std::string_view s) noexcept { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

template <typename View>
std::string_view view_of(const View& text) noexcept {
  return std::string_view(text.data(), text.size());
}

}  // namespace

std::expected<Target, std::error_code> target_of(boost::urls::url_view url) {
  if (url.scheme_id() != boost::urls::scheme::https) {
    return std::unexpected(std::make_error_code(std::errc::protocol_not_supported));
  }
  Target target;
  switch (url.host_type()) {
    case boost::urls::host_type::name:
      target.host = url.host_name();
      break;
    case boost::urls::host_type::ipv4:
    case boost::urls::host_type::ipv6:
      target.host = url.host_address();
      target.ip_literal = true;
      break;
    case boost::urls::host_type::none:
    case boost::urls::host_type::ipvfuture:
      return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  }
  // A decoded name with a NUL would name a different host to the lookup
  // than to the certificate check.
  if (target.host.empty() || target.host.find('\0') != std::string::npos) {
    return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  }
  target.host_field = view_of(url.encoded_host());
  if (url.has_port() && !view_of(url.port()).empty()) {
    std::string_view port = view_of(url.port());
    unsigned value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc{} || end != port.data() + port.size() || value == 0 || value > 65535) {
      return std::unexpected(std::make_error_code(std::errc::invalid_argument));
    }
    target.port = static_cast<std::uint16_t>(value);
    target.host_field += ':';
    target.host_field += port;
  }
  std::string_view path = view_of(url.encoded_path());
  target.request_target = path.empty() ? std::string("/") : std::string(path);
  if (!url.encoded_query().empty()) {
    target.request_target += '?';
    target.request_target += view_of(url.encoded_query());
  }
  return target;
}

std::error_code check_fields(const Request& request, std::string& reason) {
  if (request.method && !is_token(*request.method)) {
    reason = "the method is not a token";
    return std::make_error_code(std::errc::invalid_argument);
  }
  for (const Header& header : request.headers) {
    if (!is_token(header.name)) {
      reason = fmt::format("the header name {:?} is not a token", header.name);
      return std::make_error_code(std::errc::invalid_argument);
    }
    if (breaks_line(header.value)) {
      reason = fmt::format("the value of {} holds CR, LF or NUL", header.name);
      return std::make_error_code(std::errc::invalid_argument);
    }
  }
  return {};
}

std::string_view method_of(const Request& request, bool has_bytes) noexcept {
  if (request.method) return *request.method;
  return has_bytes ? "PUT" : "GET";
}

bool has_content_type(const Request& request) noexcept {
  for (const Header& header : request.headers) {
    if (equal_ignoring_ascii_case(header.name, "Content-Type")) return true;
  }
  return false;
}

std::string head_error_message(std::string_view received, std::string_view parser_message) {
  auto end = received.find("\r\n\r\n");
  // An incomplete head (the header limit) has no start line to judge yet.
  if (end == std::string_view::npos) return fmt::format("Invalid header - {}", parser_message);
  std::string_view head = received.substr(0, end + 4);
  if (!head.starts_with("HTTP/")) return "Invalid header - missing HTTP version";
  std::string_view line = head.substr(0, head.find("\r\n"));
  auto space = line.find(' ');
  if (space == std::string_view::npos) return "Invalid header - malformed start line";
  std::string_view status = line.substr(space + 1);
  if (status.empty() || status[0] < '0' || status[0] > '9') return "Invalid header - missing status code";
  std::int64_t value = 0;
  if (std::from_chars(status.data(), status.data() + status.size(), value).ec != std::errc{}) {
    return "Invalid header - missing status code";
  }
  return fmt::format("Invalid header - {}", parser_message);
}

}  // namespace vorlan::http::detail
