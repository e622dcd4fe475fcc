// Hashing and equality of URLs as keys of maps. Boost.URL compares URLs
// component by component as if normalised (the letter case of the scheme and
// host, percent-encoding of unreserved characters, dot segments do not
// matter), and `digest` hashes that same normal form, so URLs that name the
// same resource land on the same entry. Both are transparent: a map keyed by
// `boost::urls::url` is searched with a `url_view` without a copy.
#pragma once

#include <cstddef>

#include <boost/url/url_view_base.hpp>

namespace vorlan {

struct UrlHash {
  using is_transparent = void;
  [[nodiscard]] std::size_t operator()(const boost::urls::url_view_base& url) const noexcept { return url.digest(); }
};

struct UrlEqual {
  using is_transparent = void;
  [[nodiscard]] bool operator()(const boost::urls::url_view_base& a,
                                const boost::urls::url_view_base& b) const noexcept {
    return a == b;
  }
};

}  // namespace vorlan
