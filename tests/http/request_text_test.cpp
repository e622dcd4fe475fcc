// What an exchange does without the network.
#include <gtest/gtest.h>

#include "http/request_text.hpp"

namespace vorlan::http::detail {
namespace {

TEST(HttpClientTarget, UrlsGiveHostPortAndTarget) {
  struct Case {
    const char* url;
    const char* host;
    bool ip_literal;
    std::uint16_t port;
    const char* host_field;
    const char* request_target;
  };
  const Case cases[] = {
      {"https://example.invalid", "example.invalid", false, 443, "example.invalid", "/"},
      {"https://example.invalid:8443/a?x=1#f", "example.invalid", false, 8443, "example.invalid:8443", "/a?x=1"},
      {"https://u:p@127.0.0.1:9/a?", "127.0.0.1", true, 9, "127.0.0.1:9", "/a"},
      {"https://[::1]:444/x", "::1", true, 444, "[::1]:444", "/x"},
      {"https://Ex%41mple.invalid:/p%20q", "ExAmple.invalid", false, 443, "Ex%41mple.invalid", "/p%20q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto target = target_of(boost::urls::url_view(c.url));
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->host, c.host);
    EXPECT_EQ(target->ip_literal, c.ip_literal);
    EXPECT_EQ(target->port, c.port);
    EXPECT_EQ(target->host_field, c.host_field);
    EXPECT_EQ(target->request_target, c.request_target);
  }
}

TEST(HttpClientTarget, UrlsThatLeadNowhereAreRefused) {
  for (const char* url : {"http://example.invalid/", "HTTPS+x://h/", "mailto:x@y"}) {
    EXPECT_EQ(target_of(boost::urls::url_view(url)).error(), std::errc::protocol_not_supported) << url;
  }
  for (const char* url : {"https:///x", "https://h:0/", "https://h:65536/", "https://[v1.x]/", "https://a%00b/"}) {
    EXPECT_EQ(target_of(boost::urls::url_view(url)).error(), std::errc::invalid_argument) << url;
  }
}

TEST(HttpClientHeadError, StartLineIsJudgedBeforeTheParsersWord) {
  struct Case {
    const char* received;
    const char* expected;
  };
  const Case cases[] = {
      {"HTTP/\r\n\r\n", "Invalid header - malformed start line"},
      {"HTTP\r\n\r\n", "Invalid header - missing HTTP version"},
      {"HTTP/1.1 \r\n\r\n", "Invalid header - missing status code"},
      {"HTTP/1.1 200 OK\r\nbad line\r\n\r\n", "Invalid header - parser says no"},
      {"HTTP/1.1 9223372036854775807 OK\r\n\r\n", "Invalid header - parser says no"},
      {"HTTP/1.1 9223372036854775808 OK\r\n\r\n", "Invalid header - missing status code"},
      {"garbage without an end", "Invalid header - parser says no"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(head_error_message(c.received, "parser says no"), c.expected) << c.received;
  }
}

TEST(HttpClientStatus, CategoryNamesTheStatus) {
  std::error_code code = make_error_code(HttpStatus{404});
  EXPECT_STREQ(code.category().name(), "http");
  EXPECT_EQ(code.message(), "status code 404");
  EXPECT_EQ(code, HttpStatus{404});
  EXPECT_NE(code, HttpStatus{500});
}

}  // namespace
}  // namespace vorlan::http::detail
