#include "fs/file_url.hpp"

#include <array>

#include <boost/url/parse.hpp>
#include <boost/url/pct_string_view.hpp>

namespace vorlan::fs {
namespace {

constexpr bool is_alpha(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr char lower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

constexpr bool is_unreserved_path_char(char c) noexcept {
  return is_alpha(c) || is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

struct UrlRules {
  bool backslash_is_separator;
  bool drive_letters;
};

void append_encoded_byte(std::string& out, unsigned char b, bool lower_case) {
  const char* digits = lower_case ? "0123456789abcdef" : "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(digits[b >> 4]);
  out.push_back(digits[b & 0xF]);
}

boost::urls::url build_file_url(std::string_view t, boost::urls::encoding_opts options, UrlRules rules) {
  std::string out = "file:";
  if (rules.drive_letters && has_drive_letter(t)) {
    out += "///";
    out.push_back(static_cast<char>(t[0] >= 'a' ? t[0] - 32 : t[0]));
    out.push_back(':');
    t.remove_prefix(2);
  } else if (!t.empty() && t[0] == '/') {
    out += "///";
    t.remove_prefix(1);
  }
  out.reserve(out.size() + t.size() + t.size() / 2);
  std::size_t pos = 0;
  while (pos < t.size()) {
    // A run of unreserved characters that are clusters of their own is
    // copied in one step (most of every path).
    std::size_t run = pos;
    while (run < t.size() && t[run] != '/' && is_unreserved_path_char(t[run]) &&
           GraphemeCursor::cluster_length(t, run) == 1) {
      ++run;
    }
    if (run != pos) {
      out.append(t.substr(pos, run - pos));
      pos = run;
      continue;
    }
    const std::size_t len = GraphemeCursor::cluster_length(t, pos);
    const std::string_view cluster = t.substr(pos, len);
    pos += len;
    if (len == 1) {
      const char c = cluster[0];
      if (c == '/' || (c == '\\' && rules.backslash_is_separator)) {
        const auto [length, write] = collapse_before_separator(out);
        out.resize(length);
        if (write) out.push_back('/');
        continue;
      }
      if (is_unreserved_path_char(c)) {
        out.push_back(c);
        continue;
      }
      if (c == ' ' && options.space_as_plus) {
        out.push_back('+');
        continue;
      }
    }
    for (const char c : cluster) append_encoded_byte(out, static_cast<unsigned char>(c), options.lower_case);
  }
  // Every byte outside the unreserved set is encoded, so the text is always
  // a valid URI reference; a failure here would be a bug of the encoder.
  return boost::urls::url(boost::urls::parse_uri_reference(out).value());
}

}  // namespace

std::string_view file_url_to_path(std::string_view s) noexcept {
  if (s.size() >= 5 && s.starts_with("file:")) s.remove_prefix(5);
  if (s.size() >= 2 && s.starts_with("//")) s.remove_prefix(2);
  if (s.size() >= 3 && s[0] == '/' && is_alpha(s[1])) {
    const bool colon = s[2] == ':';
    const bool encoded_colon = s.size() >= 5 && s[2] == '%' && s[3] == '3' && (s[4] == 'A' || s[4] == 'a');
    if (colon || encoded_colon) s.remove_prefix(1);
  }
  return s;
}

std::string_view url_to_path(const boost::urls::url_view_base& url) noexcept {
  std::string_view text(url.buffer().data(), url.buffer().size());
  if (url.has_fragment()) {
    const auto hash = text.find('#');
    if (hash != std::string_view::npos) text = text.substr(0, hash);
  }
  return file_url_to_path(text);
}

namespace {

// "%00" anywhere in valid percent-encoded text (every '%' starts a triplet).
bool contains_null_escape(boost::urls::pct_string_view text) noexcept {
  const std::string_view raw(text.data(), text.size());
  for (std::size_t at = raw.find('%'); at != std::string_view::npos; at = raw.find('%', at + 3)) {
    if (at + 2 < raw.size() && raw[at + 1] == '0' && raw[at + 2] == '0') return true;
  }
  return false;
}

}  // namespace

boost::system::result<std::string_view> decode_file_url_path(const boost::urls::url_view_base& url,
                                                             boost::urls::encoding_opts options,
                                                             detail::append_to_buffer_t& token) {
  const std::string_view raw = url_to_path(url);
  auto pct = boost::urls::make_pct_string_view(raw);
  if (!pct) return pct.error();
  // Boost decodes an escaped NUL whatever the option says: the option is
  // honoured here.
  if (options.disallow_null && contains_null_escape(*pct)) {
    return boost::urls::error::illegal_null;
  }
  pct->decode(options, std::move(token));
  return token.result();
}

boost::system::result<std::string> decode_file_url_path(const boost::urls::url_view_base& url,
                                                        boost::urls::encoding_opts options) {
  const std::string_view raw = url_to_path(url);
  auto pct = boost::urls::make_pct_string_view(raw);
  if (!pct) return pct.error();
  if (options.disallow_null && contains_null_escape(*pct)) return boost::urls::error::illegal_null;
  return pct->decode(options);
}

boost::urls::url path_to_file_url(std::string_view path_text, boost::urls::encoding_opts options) {
  return build_file_url(path_text, options, UrlRules{.backslash_is_separator = true, .drive_letters = true});
}

boost::urls::url path_to_url(PathView path, boost::urls::encoding_opts options) {
#ifdef _WIN32
  constexpr UrlRules rules{.backslash_is_separator = true, .drive_letters = true};
#else
  constexpr UrlRules rules{.backslash_is_separator = false, .drive_letters = false};
#endif
  return build_file_url(path.text(), options, rules);
}

bool is_editor_scheme(const boost::urls::url_view_base& url) noexcept {
  if (!url.has_scheme()) return false;
  const std::string_view scheme(url.scheme().data(), url.scheme().size());
  static constexpr std::array<std::string_view, 6> prefixes{"git", "vi", "nvi", "zed", "vscode", "eclipse"};
  for (const std::string_view p : prefixes) {
    if (scheme.size() < p.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < p.size() && same; ++i) same = lower(scheme[i]) == p[i];
    if (same) return true;
  }
  return false;
}

bool url_has_no_file_path(const boost::urls::url_view_base& url) noexcept {
  if (is_editor_scheme(url)) return true;
  if (!url.has_scheme()) return false;
  const std::string_view scheme(url.scheme().data(), url.scheme().size());
  if (scheme.size() == 8) {
    bool untitled = true;
    for (std::size_t i = 0; i < 8 && untitled; ++i) untitled = lower(scheme[i]) == "untitled"[i];
    if (untitled) return true;
  }
  std::string_view text(url.buffer().data(), url.buffer().size());
  if (const auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
  const std::string_view rest = text.substr(scheme.size());
  return rest == ":" || rest == "://";
}

}  // namespace vorlan::fs
