// The one URL hash and equality of the program. Documents are keyed by URL
// in several maps (the registry, the IO schedules, the text document store);
// all of them must agree on when two spellings name one document, so they
// all use these two.
//
// Two URLs are equal when their syntax-normalised texts are equal (RFC 3986,
// section 6.2.2): the scheme and host compared without case, percent-escapes
// compared with upper-case hex digits and decoded where they encode an
// unreserved character, and dot segments ("./", "../") removed from the path
// of a URL with a scheme. We normalise ourselves instead of using Boost.URL
// 1.81: there `digest()` and `compare()` disagree on dot segments (equal URLs
// hash apart), `compare()` finds "file:///w/pkg/" and "file:///w/PKG/" equal,
// and `normalize()` decodes "%2F" into a path separator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <boost/url/url_view_base.hpp>

namespace vorlan {

/// The syntax-normalised text of `url`: the URL's own text when it is
/// normalised already (no allocation), else the normal form written into
/// `storage`. Two URLs are equal exactly when these texts are equal. The
/// text is for comparing and hashing only: a path without authority that
/// would start with "//" is written "/.//", as RFC 3986 writes it.
[[nodiscard]] std::string_view url_identity_text(const boost::urls::url_view_base& url, std::string& storage);

/// The hash of `url_identity_text` (the standard library's string hash,
/// which reads 8 bytes a step). Allocates only for URLs that are not
/// normalised.
[[nodiscard]] std::size_t url_hash(const boost::urls::url_view_base& url);

/// Equality of `url_identity_text`.
[[nodiscard]] bool url_equal(const boost::urls::url_view_base& a, const boost::urls::url_view_base& b);

/// Transparent URL hash: a map keyed by `boost::urls::url` is searched with
/// a `url_view` (or any other `url_view_base`) without copying it. Not an
/// avalanching hash: tables mix it again.
struct UrlHash {
  using is_transparent = void;

  [[nodiscard]] std::size_t operator()(const boost::urls::url_view_base& url) const { return url_hash(url); }
};

/// Transparent URL equality to go with `UrlHash`. Identical texts are equal
/// at once.
struct UrlEqual {
  using is_transparent = void;

  [[nodiscard]] bool operator()(const boost::urls::url_view_base& a, const boost::urls::url_view_base& b) const {
    return a.buffer() == b.buffer() || url_equal(a, b);
  }
};

}  // namespace vorlan
