#include "core/url_hash.hpp"

#include <string_view>

#include <boost/url/url.hpp>

namespace vorlan {

namespace {

/// Whether one encoded path segment decodes to "." or "..".
[[nodiscard]] bool is_dot_segment(std::string_view segment) noexcept {
  std::size_t dots = 0;
  for (std::size_t i = 0; i < segment.size();) {
    if (segment[i] == '.') {
      ++i;
    } else if (segment.size() - i >= 3 && segment[i] == '%' && segment[i + 1] == '2' &&
               (segment[i + 2] == 'e' || segment[i + 2] == 'E')) {
      i += 3;
    } else {
      return false;
    }
    if (++dots > 2) return false;
  }
  return dots != 0;
}

}  // namespace

bool url_has_dot_segment(const boost::urls::url_view_base& url) noexcept {
  const std::string_view path = url.encoded_path();
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (is_dot_segment(path.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

std::size_t url_hash(const boost::urls::url_view_base& url) {
  if (!url_has_dot_segment(url)) [[likely]]
    return url.digest();
  boost::urls::url normalised(url);
  normalised.normalize();
  return static_cast<const boost::urls::url_view_base&>(normalised).digest();
}

}  // namespace vorlan
