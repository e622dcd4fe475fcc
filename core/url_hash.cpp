#include "core/url_hash.hpp"

#include <algorithm>
#include <functional>

namespace vorlan {

namespace {

[[nodiscard]] constexpr bool is_upper(char c) noexcept { return c >= 'A' && c <= 'Z'; }
[[nodiscard]] constexpr char to_lower(char c) noexcept { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

[[nodiscard]] constexpr int hex_value(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

[[nodiscard]] constexpr bool is_unreserved(unsigned char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

/// The byte a well-formed escape at `text[i]` ("%XY") encodes.
[[nodiscard]] unsigned char escaped_byte(std::string_view text, std::size_t i) noexcept {
  return static_cast<unsigned char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
}

/// Whether a path segment is "." or ".." (literal dots only: escaped dots
/// make a URL unnormalised already).
[[nodiscard]] bool is_dot_segment(std::string_view segment) noexcept { return segment == "." || segment == ".."; }

[[nodiscard]] bool has_dot_segment(std::string_view path) noexcept {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (is_dot_segment(path.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

/// Whether the URL's text is its own normal form: a lower-case scheme and
/// host, escapes only of reserved bytes and with upper-case digits, no dot
/// segment in the path of a URL with a scheme. (Boost.URL accepts only
/// well-formed escapes, so every '%' starts one.)
[[nodiscard]] bool is_normalised(const boost::urls::url_view_base& url) noexcept {
  const std::string_view scheme = url.scheme();
  if (std::ranges::any_of(scheme, is_upper)) return false;
  const std::string_view text = url.buffer();
  const auto lower_hex = [](char c) { return c >= 'a' && c <= 'f'; };
  for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 3)) {
    if (is_unreserved(escaped_byte(text, i)) || lower_hex(text[i + 1]) || lower_hex(text[i + 2])) return false;
  }
  if (url.has_authority()) {
    const std::string_view host = url.encoded_host();
    for (std::size_t i = 0; i < host.size(); ++i) {
      if (host[i] == '%') {
        i += 2;
      } else if (is_upper(host[i])) {
        return false;
      }
    }
  }
  return !(url.has_scheme() && has_dot_segment(url.encoded_path()));
}

/// Appends `text` with its escapes normalised: upper-case hex digits, and
/// unreserved bytes decoded (lower-cased too when `lower`, for the host).
void append_normalised(std::string& out, std::string_view text, bool lower) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(lower ? to_lower(text[i]) : text[i]);
      continue;
    }
    const unsigned char byte = escaped_byte(text, i);
    if (is_unreserved(byte)) {
      const auto c = static_cast<char>(byte);
      out.push_back(lower ? to_lower(c) : c);
    } else {
      constexpr std::string_view digits = "0123456789ABCDEF";
      out.push_back('%');
      out.push_back(digits[byte >> 4]);
      out.push_back(digits[byte & 15]);
    }
    i += 2;
  }
}

/// RFC 3986's remove_dot_segments (section 5.2.4) over a path.
[[nodiscard]] std::string remove_dot_segments(std::string_view input) {
  std::string output;
  output.reserve(input.size());
  const auto drop_last_segment = [&output] {
    const std::size_t slash = output.rfind('/');
    output.erase(slash == std::string::npos ? 0 : slash);
  };
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.remove_prefix(3);
    } else if (input.starts_with("./")) {
      input.remove_prefix(2);
    } else if (input.starts_with("/./")) {
      input.remove_prefix(2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../")) {
      input.remove_prefix(3);
      drop_last_segment();
    } else if (input == "/..") {
      input = "/";
      drop_last_segment();
    } else if (input == "." || input == "..") {
      input = {};
    } else {
      const std::size_t end = input.find('/', 1);
      const std::size_t length = end == std::string_view::npos ? input.size() : end;
      output.append(input.substr(0, length));
      input.remove_prefix(length);
    }
  }
  return output;
}

}  // namespace

std::string_view url_identity_text(const boost::urls::url_view_base& url, std::string& storage) {
  if (is_normalised(url)) [[likely]]
    return url.buffer();
  storage.clear();
  if (url.has_scheme()) {
    append_normalised(storage, url.scheme(), true);
    storage.push_back(':');
  }
  if (url.has_authority()) {
    storage.append("//");
    if (url.has_userinfo()) {
      append_normalised(storage, url.encoded_userinfo(), false);
      storage.push_back('@');
    }
    append_normalised(storage, url.encoded_host(), true);
    if (url.has_port()) {
      storage.push_back(':');
      storage.append(url.port());
    }
  }
  std::string path;
  append_normalised(path, url.encoded_path(), false);
  if (url.has_scheme()) path = remove_dot_segments(path);
  if (!url.has_authority() && path.starts_with("//")) storage.append("/.");
  storage.append(path);
  if (url.has_query()) {
    storage.push_back('?');
    append_normalised(storage, url.encoded_query(), false);
  }
  if (url.has_fragment()) {
    storage.push_back('#');
    append_normalised(storage, url.encoded_fragment(), false);
  }
  return storage;
}

std::size_t url_hash(const boost::urls::url_view_base& url) {
  thread_local std::string storage;
  return std::hash<std::string_view>{}(url_identity_text(url, storage));
}

bool url_equal(const boost::urls::url_view_base& a, const boost::urls::url_view_base& b) {
  thread_local std::string storage_a;
  thread_local std::string storage_b;
  return url_identity_text(a, storage_a) == url_identity_text(b, storage_b);
}

}  // namespace vorlan
