#include "fs/file_url.hpp"

#include <boost/url/parse.hpp>
#include <gtest/gtest.h>

namespace vorlan::fs {
namespace {

boost::urls::url url(std::string_view text) { return boost::urls::url(boost::urls::parse_uri_reference(text).value()); }

TEST(FileUrl, PathTextOfUrls) {
  struct Case {
    std::string_view url, path;
  } cases[] = {
      {"file:///C:/a%20b", "C:/a%20b"},
      {"file:///c%3A/x", "c%3A/x"},
      {"file:///c%3a/x", "c%3a/x"},
      {"file://server/share", "server/share"},
      {"file:///home/x", "/home/x"},
      {"file:///home/x#frag", "/home/x"},
      {"untitled:Untitled-1", "untitled:Untitled-1"},
      {"s://h/p", "s://h/p"},
  };
  for (const auto& c : cases) EXPECT_EQ(url_to_path(url(c.url)), c.path) << c.url;
  EXPECT_EQ(file_url_to_path("//x"), "x");
  EXPECT_EQ(file_url_to_path("file:"), "");
}

TEST(FileUrl, FromPathTexts) {
  struct Case {
    std::string_view path, url;
  } cases[] = {
      {"C:\\Users\\a b\\\u00FC.sysml", "file:///C:/Users/a%20b/%C3%BC.sysml"},
      {"c:/x", "file:///C:/x"},
      {"/home/x", "file:///home/x"},
      {"rel/x", "file:rel/x"},
      {"/a//b/./c/../d", "file:///a/b/d"},
      {"/x/100%#?:", "file:///x/100%25%23%3F%3A"},
      {"/e\u0301", "file:///%65%CC%81"},  // e and the mark form one cluster: all encoded
      {"/omg/Kernel Libraries/Kernel Semantic Library/Base.kerml",
       "file:///omg/Kernel%20Libraries/Kernel%20Semantic%20Library/Base.kerml"},
  };
  for (const auto& c : cases) EXPECT_EQ(path_to_file_url(c.path).buffer(), c.url) << c.path;
  EXPECT_EQ(path_to_file_url("/a b", {true, false, false}).buffer(), "file:///a+b");
  EXPECT_EQ(path_to_file_url("/\u00FC", {false, true, false}).buffer(), "file:///%c3%bc");
}

TEST(FileUrl, RoundTripGivesTheNormalisedPath) {
  const std::string_view paths[] = {
      "C:\\Users\\a b\\\u00FC.sysml",
      "/shared/sysml.library/Kernel Libraries/Kernel Semantic Library/Occurrences.kerml",
      "/tmp/x y/%41/\u4E2D\u6587.sysml",
      "/a/b c/./d/../e",
  };
  for (const std::string_view p : paths) {
    const auto u = path_to_file_url(p);
    auto decoded = decode_file_url_path(u);
    ASSERT_TRUE(decoded) << p;
    EXPECT_EQ(*decoded, normalized_path_text(p)) << u.buffer();
  }
  const auto u = path_to_file_url("C:\\Users\\a b\\\u00FC.sysml");
  EXPECT_EQ(url_to_path(u), "C:/Users/a%20b/%C3%BC.sysml");  // no decoding
}

TEST(FileUrl, PlatformPathsKeepBackslashesAndColons) {
  // On POSIX these are ordinary file-name characters.
  EXPECT_EQ(path_to_url(std::filesystem::path("/a\\b/c:d")).buffer(), "file:///a%5Cb/c%3Ad");
  EXPECT_EQ(make_file_url(std::filesystem::path("/home/a b")).buffer(), "file:///home/a%20b");
  EXPECT_EQ(make_file_url(std::string_view("c:\\x")).buffer(), "file:///C:/x");
  const std::filesystem::path p = "/work/omg lib/\u00FC x.sysml";
  EXPECT_EQ(decode_file_url_path(path_to_url(p)).value(), p.native());
}

TEST(FileUrl, DecodingErrors) {
  CharBuffer buffer;
  detail::append_to_buffer_t token(buffer, true);
  auto ok = decode_file_url_path(url("file:///a%20b"), {}, token);
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, "/a b");
  boost::urls::url u;
  u.set_scheme("file");
  EXPECT_TRUE(decode_file_url_path(u));
}

// Boost decodes "%00" whatever `disallow_null` says; the option is ours to
// honour, in both decoders.
TEST(FileUrl, DisallowNullRefusesAnEscapedNul) {
  boost::urls::encoding_opts options;
  options.disallow_null = true;
  EXPECT_FALSE(decode_file_url_path(url("file:///a%00b"), options));
  EXPECT_EQ(decode_file_url_path(url("file:///a%00b")).value(), std::string("/a\0b", 4));
  EXPECT_EQ(decode_file_url_path(url("file:///a%20%000"), {}).value(), std::string("/a \0" "0", 5));
  CharBuffer buffer;
  detail::append_to_buffer_t token(buffer, true);
  EXPECT_FALSE(decode_file_url_path(url("file:///x%00"), options, token));
  EXPECT_TRUE(decode_file_url_path(url("file:///x%2000"), options).has_value());
}

TEST(FileUrl, UrlsThatNameNoFile) {
  struct Case {
    std::string_view url;
    bool editor, no_file;
  } cases[] = {
      {"untitled:Untitled-1", false, true},
      {"git:/x", true, true},
      {"vscode-notebook-cell:/a#b", true, true},
      {"vim:x", true, true},
      {"nvim:x", true, true},
      {"zed:x", true, true},
      {"eclipse:x", true, true},
      {"VSCode:x", true, true},
      {"file:", false, true},
      {"file://", false, true},
      {"file:///a", false, false},
      {"https://example.org/x", false, false},
      {"relative/path", false, false},
  };
  for (const auto& c : cases) {
    const auto u = url(c.url);
    EXPECT_EQ(is_editor_scheme(u), c.editor) << c.url;
    EXPECT_EQ(url_has_editor_scheme(u), c.editor) << c.url;
    EXPECT_EQ(url_has_no_file_path(u), c.no_file) << c.url;
  }
}

}  // namespace
}  // namespace vorlan::fs
