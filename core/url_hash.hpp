// The one URL hash and equality of the program. Documents are keyed by URL
// in several maps (the registry, the IO schedules, the text document store);
// all of them must agree on when two spellings name one document, so they
// all use these two.
#pragma once

#include <cstddef>

#include <boost/url/url_view_base.hpp>

namespace vorlan {

/// The hash behind `UrlHash`: Boost.URL's `digest()`, which hashes the
/// normalised scheme, authority, query and fragment (case, percent-encoding
/// of unreserved characters). Boost's `compare()` also resolves dot
/// segments ("./", "../") in the path, which `digest()` does not always do
/// ("file:///a/./b" and "file:///a/b" compare equal but digest apart), so a
/// URL whose path has a dot segment is hashed as its normalised copy; equal
/// URLs then always hash alike. Allocates only in that case.
[[nodiscard]] std::size_t url_hash(const boost::urls::url_view_base& url);

/// True when a segment of the URL's path is "." or ".." (percent-encoded
/// dots included).
[[nodiscard]] bool url_has_dot_segment(const boost::urls::url_view_base& url) noexcept;

/// Transparent URL hash: a map keyed by `boost::urls::url` is searched with
/// a `url_view` (or any other `url_view_base`) without copying it. Not an
/// avalanching hash: tables mix it again.
struct UrlHash {
  using is_transparent = void;

  [[nodiscard]] std::size_t operator()(const boost::urls::url_view_base& url) const { return url_hash(url); }
};

/// Syntax-based URL equality (Boost.URL's `compare()`: case of scheme and
/// host, percent-encoding, dot segments). Transparent, like `UrlHash`.
struct UrlEqual {
  using is_transparent = void;

  [[nodiscard]] bool operator()(const boost::urls::url_view_base& a,
                                const boost::urls::url_view_base& b) const noexcept {
    return a.compare(b) == 0;
  }
};

}  // namespace vorlan
