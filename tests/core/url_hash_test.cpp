#include "core/url_hash.hpp"

#include <cctype>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>
#include <boost/url/url_view.hpp>
#include <gtest/gtest.h>

namespace {

using boost::urls::url_view;

struct UrlPair {
  const char* a;
  const char* b;
  bool equal;
};

constexpr UrlPair url_pairs[] = {
    // Case of scheme and host; the rest of the URL keeps its case.
    {"HTTP://Example.COM/a/c", "http://example.com/a/c", true},
    {"http://[::A]/", "http://[::a]/", true},
    {"file:///a/C", "file:///a/c", false},
    {"http://U@h/", "http://u@h/", false},
    {"http://h/?Q", "http://h/?q", false},
    // Percent-escapes: hex case, unreserved characters decoded, reserved kept.
    {"http://%65xample.com/", "http://example.com/", true},
    {"http://example.com/a/%63", "http://example.com/a/c", true},
    {"file:///a/%7e", "file:///a/~", true},
    {"file:///a/%3a", "file:///a/%3A", true},
    {"http://h/#%41", "http://h/#A", true},
    {"http://h/a%2Fb", "http://h/a/b", false},  // Boost 1.81's normalize() decodes the %2F
    {"file:///a%20b", "file:///a%2520b", false},
    // Dot segments in absolute URLs.
    {"file:///a/./b/../c", "file:///a/c", true},  // Boost 1.81's digest() hashes these apart
    {"file:///zz/../a", "file:///a", true},
    {"file:///a/%2e/c", "file:///a/c", true},
    {"file:///a/%2E%2e/a/c", "file:///a/c", true},
    {"file:///a/b/.", "file:///a/b/", true},
    {"file:///a/.../b", "file:///a/.../b", true},
    {"file:///a/.b", "file:///a/b", false},
    {"file:/zz/..//a", "file:///a", false},  // a path "//a" without authority is not host "a"
    // Relative references keep their dot segments.
    {"../a", "a", false},
    {"./a", "a", false},
    // Trailing slashes and case: Boost 1.81's compare() finds these equal.
    {"file:///w/pkg/", "file:///w/PKG/", false},
    {"http://h/p/q/", "http://h/p/Q/", false},
    // No scheme-based normalisation: ports and empty paths stay.
    {"http://h:/a", "http://h/a", false},
    {"http://h:80/a", "http://h/a", false},
    {"http://h", "http://h/", false},
};

TEST(UrlHash, EqualUrlsHashAlike) {
  const vorlan::UrlHash hash;
  const vorlan::UrlEqual equal;
  for (const auto& [a, b, expected] : url_pairs) {
    const url_view ua(a);
    const boost::urls::url ub(b);
    EXPECT_EQ(equal(ua, ub), expected) << a << " vs " << b;
    EXPECT_EQ(equal(ub, ua), expected) << b << " vs " << a;
    if (expected) {
      EXPECT_EQ(hash(ua), hash(ub)) << a << " vs " << b;
    }
  }
}

TEST(UrlHash, NormalisedUrlsAreTheirOwnIdentity) {
  std::string storage;
  for (const char* text :
       {"file:///work/my%20file%C3%A4.sysml", "http://u:p@h:8/a/b?q=%2F#f", "a/../b", "mailto:X@y"}) {
    const url_view u(text);
    EXPECT_EQ(vorlan::url_identity_text(u, storage).data(), u.buffer().data()) << text;  // no copy
  }
  EXPECT_TRUE(storage.empty());
  EXPECT_EQ(vorlan::url_identity_text(url_view("FILE:///a/./b/%7e/../%c3%a4?%41#%2f"), storage),
            "file:///a/b/%C3%A4?A#%2F");
  EXPECT_EQ(vorlan::url_identity_text(url_view("file:/zz/..//a"), storage), "file:/.//a");
}

/// A URL in parts, to respell each part by its own rules.
struct UrlParts {
  std::string scheme;     // without ':'
  std::string authority;  // "userinfo@" before the host, if any
  std::string host;       // empty: no authority
  std::string port;       // ":8080" or empty
  std::string path;
  std::string rest;  // "?query#fragment" or part of it
};

TEST(UrlHash, RandomSpellingsOfOneUrlAreEqual) {
  // Each base URL respelt at random: case flips in scheme and host, escapes
  // of unreserved characters (either hex case) in host, path, query and
  // fragment, "./" and "x/../" inserted after slashes of the path. Every
  // spelling equals its base and hashes alike, and its identity text is its
  // own normal form.
  const std::vector<UrlParts> bases{
      {"file", "", "", "", "/work/pkg/part%20one.sysml", ""},
      {"http", "user@", "example.com", ":8080", "/a/b/c", "?q=1#frag"},
      {"file", "", "", "", "/C:/w/%C3%A4.kerml", ""},
      {"https", "", "h", "", "/a/b/", ""},
      {"urn", "", "", "", "example:a/b", ""},
  };
  std::mt19937 random(20240611);
  const auto chance = [&random](unsigned one_in) { return random() % one_in == 0; };
  const auto flip_case = [&](std::string text) {
    for (char& c : text) {
      if (std::isalpha(static_cast<unsigned char>(c)) && chance(3))
        c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
    }
    return text;
  };
  const auto escape_some = [&](std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c == '%') {  // an escape already: keep it whole
        out.append(text.substr(i, 3));
        i += 2;
      } else if ((std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') && chance(5)) {
        out += {'%', hex[c >> 4], chance(2) ? static_cast<char>(std::tolower(hex[c & 15])) : hex[c & 15]};
      } else {
        out.push_back(static_cast<char>(c));
      }
    }
    return out;
  };
  const auto add_dot_segments = [&](std::string_view path) {
    std::string out;
    for (const char c : path) {
      out.push_back(c);
      if (c == '/' && chance(4)) out += chance(2) ? "./" : "x/../";
    }
    return out;
  };
  const vorlan::UrlHash hash;
  const vorlan::UrlEqual equal;
  int spellings = 0;
  for (const UrlParts& parts : bases) {
    const auto authority = [&](const std::string& host) {
      return host.empty() ? std::string() : "//" + parts.authority + host + parts.port;
    };
    const boost::urls::url base(parts.scheme + ":" + authority(parts.host) + parts.path + parts.rest);
    for (int round = 0; round < 200; ++round) {
      const std::string text = flip_case(parts.scheme) + ":" + authority(escape_some(flip_case(parts.host))) +
                               add_dot_segments(escape_some(parts.path)) + escape_some(parts.rest);
      const auto parsed = boost::urls::parse_uri_reference(text);
      ASSERT_TRUE(parsed.has_value()) << text;
      EXPECT_TRUE(equal(*parsed, base)) << text;
      EXPECT_EQ(hash(*parsed), hash(base)) << text;
      std::string storage;
      const boost::urls::url normal(vorlan::url_identity_text(*parsed, storage));
      std::string again;
      EXPECT_EQ(vorlan::url_identity_text(normal, again), normal.buffer()) << text;
      EXPECT_TRUE(again.empty()) << text;  // a normal form needs no copy
      ++spellings;
    }
  }
  EXPECT_EQ(spellings, 1000);
}

}  // namespace
