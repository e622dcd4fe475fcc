#include "fs/path_text.hpp"

#include <cstring>

#include "fs/file_url.hpp"

namespace vorlan::fs {
namespace {

constexpr bool ends_with(std::string_view s, std::string_view tail) noexcept { return s.ends_with(tail); }

constexpr char to_upper_ascii(char c) noexcept { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

void append_utf8(CharBuffer& buffer, PathView path) {
  const std::string_view t = path.text();
  buffer.append(t.data(), t.data() + t.size());
}

std::pmr::string to_utf8(PathView path, std::pmr::memory_resource* resource) {
  CharBuffer buffer;
  append_utf8(buffer, path);
  return std::pmr::string(buffer.data(), buffer.size(), resource);
}

std::filesystem::path path_from_utf8(std::string_view text) { return std::filesystem::path(text); }

std::filesystem::path path_from_view(PathView path) { return path.path(); }

std::string join_path_text(std::string_view first, std::string_view second) {
  if (!second.empty() && (second[0] == '/' || has_drive_letter(second))) return std::string(second);
  std::string out(first);
  if (!out.empty() && out.back() != '/' && out.back() != '\\') out.push_back('/');
  out.append(second);
  return out;
}

std::pair<std::size_t, bool> collapse_before_separator(std::string_view o) noexcept {
  const std::size_t n = o.size();
  if (n == 0) return {0, true};
  const char last = o[n - 1];
  if (last != '.' && last != '/') return {n, true};
  if (ends_with(o, "://")) return {n, true};
  if (last == '/') return {n, false};  // doubled separator
  if (o == ".") return {0, false};     // leading "./"
  if (ends_with(o, "/.")) return {n - 1, false};
  if (ends_with(o, "..")) {
    const std::size_t k = n - 2;
    if (k == 0) return {2, true};
    if (o[k - 1] != '/') return {n, true};  // "a.." is a name
    const std::string_view head = o.substr(0, k);
    if (ends_with(head, "../")) return {n, true};  // a chain of ".." stays
    if (ends_with(head, ":///")) return {k, false};  // never above a URL root
    const std::string_view v = file_url_to_path(head);
    std::size_t slashes = 0;
    for (char c : v) slashes += c == '/' ? 1 : 0;
    if (slashes > 1) {
      // Drop the last segment: keep up to just after the '/' before head's
      // final separator.
      const std::size_t prev = head.substr(0, k - 1).rfind('/');
      return {prev == std::string_view::npos ? 0 : prev + 1, false};
    }
    // One separator: "/" and "C:/" are roots and stay; a relative first
    // segment ("a/..") is dropped entirely.
    const bool rooted = (!v.empty() && v[0] == '/') || (has_drive_letter(v) && v.size() > 2 && v[2] == '/');
    if (rooted || v.empty()) return {k, false};
    return {static_cast<std::size_t>(v.data() - head.data()), false};
  }
  return {n, true};
}

std::string_view normalize_path_text(char* s, std::size_t n) noexcept {
  const std::string_view original(s, n);
  std::size_t r = 0;
  std::size_t w = 0;
  const std::size_t lead = (n > 0 && s[0] == '/') ? 1 : 0;
  if (has_drive_letter(original.substr(lead))) {
    s[0] = to_upper_ascii(s[lead]);
    s[1] = ':';
    w = 2;
    r = lead + 2;
  }
  while (r < n) {
    // The cursor reads only at and after r, which the output (w <= r) has
    // not overwritten.
    const std::size_t len = GraphemeCursor::cluster_length(original, r);
    if (len > 1) {
      std::memmove(s + w, s + r, len);
      w += len;
      r += len;
      continue;
    }
    const char c = s[r++];
    if (c == '\\') {
      s[w++] = '/';
    } else if (c == '/') {
      const auto [length, write] = collapse_before_separator(std::string_view(s, w));
      w = length;
      if (write) s[w++] = '/';
    } else {
      s[w++] = c;
    }
  }
  return {s, w};
}

void normalize_path_text(std::string& text) noexcept { text.resize(normalize_path_text(text.data(), text.size()).size()); }

void normalize_path_text(CharBuffer& text) noexcept { text.resize(normalize_path_text(text.data(), text.size()).size()); }

std::string normalized_path_text(std::string_view text) {
  std::string out(text);
  normalize_path_text(out);
  return out;
}

}  // namespace vorlan::fs
