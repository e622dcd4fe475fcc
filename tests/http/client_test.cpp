// Uploads against scripted servers on 127.0.0.1: the request's bytes, body
// slices and progress, statuses, redirects, refused heads, TLS checks and
// time-outs.
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "support.hpp"

namespace vorlan::http::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using namespace std::chrono_literals;

Script answer(std::string response) { return std::move(Script().read_request().send(std::move(response))); }

std::string prefix(std::uint16_t port) {
  return "Host: 127.0.0.1:" + std::to_string(port) + "\r\nAccept: */*\r\nUser-Agent: vorlan/0.9.0\r\n";
}

// ---------------------------------------------------------------------------
// The request's bytes

struct RequestBytesCase {
  const char* name;
  const char* path;  // after "https://127.0.0.1:PORT"
  std::optional<std::string_view> method;
  std::vector<Header> headers;
  const char* body;
  bool download;
  // With "{prefix}" for the Host, Accept and User-Agent lines.
  const char* expected;
};

class HttpClientRequestBytes : public HttpClientTest, public ::testing::WithParamInterface<RequestBytesCase> {};

TEST_P(HttpClientRequestBytes, SendsExactlyTheHeadAndBody) {
  const auto& c = GetParam();
  ScriptedServer server(ServerMode::tls13, {answer(ok_head())});
  Request request = request_for(server.url(c.path));
  request.method = c.method;
  request.headers = c.headers;
  FileRequestResult result;
  if (c.download) {
    result = download(std::move(request), {{}, [](std::uint64_t) { return std::span<std::byte>(); }});
  } else {
    result = upload(std::move(request), bytes_of(c.body));
  }
  ASSERT_FALSE(result.error) << result.error.message();
  std::string expected = c.expected;
  expected.replace(expected.find("{prefix}"), 8, prefix(server.port()));
  EXPECT_THAT(server.received(), ElementsAre(expected));
}

const Header zstd[] = {{"Content-Type", "application/zstd"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientRequestBytes,
    ::testing::Values(
        RequestBytesCase{"crash_report", "/name", "PUT", {zstd[0]}, "report", false,
                         "PUT /name HTTP/1.1\r\n{prefix}Content-Length: 6\r\nContent-Type: application/zstd\r\n\r\nreport"},
        RequestBytesCase{"default_put", "/a?x=1", std::nullopt, {}, "hello", false,
                         "PUT /a?x=1 HTTP/1.1\r\n{prefix}Content-Length: 5\r\n"
                         "Content-Type: application/octet-stream\r\n\r\nhello"},
        RequestBytesCase{"lower_case_content_type", "/", std::nullopt, {{"content-type", "text/plain"}}, "x", false,
                         "PUT / HTTP/1.1\r\n{prefix}Content-Length: 1\r\ncontent-type: text/plain\r\n\r\nx"},
        RequestBytesCase{"empty_upload_is_get", "", std::nullopt, {}, "", false, "GET / HTTP/1.1\r\n{prefix}\r\n"},
        RequestBytesCase{"download", "/file", std::nullopt, {{"X-A", "1"}}, "", true,
                         "GET /file HTTP/1.1\r\n{prefix}X-A: 1\r\n\r\n"},
        RequestBytesCase{"method_kept_without_body", "/", "DELETE", {}, "", true, "DELETE / HTTP/1.1\r\n{prefix}\r\n"},
        RequestBytesCase{"braces_are_text", "/", std::nullopt, {{"X-Braces", "{0}{}"}}, "", true,
                         "GET / HTTP/1.1\r\n{prefix}X-Braces: {0}{}\r\n\r\n"},
        RequestBytesCase{"bare_question_mark", "/a?", std::nullopt, {}, "", true, "GET /a HTTP/1.1\r\n{prefix}\r\n"},
        RequestBytesCase{"fragment_never_sent", "/a?x=1#part", std::nullopt, {}, "", true,
                         "GET /a?x=1 HTTP/1.1\r\n{prefix}\r\n"},
        RequestBytesCase{"percent_encoding_kept", "/a%20b/%7E", std::nullopt, {}, "", true,
                         "GET /a%20b/%7E HTTP/1.1\r\n{prefix}\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, UserInformationIsNeverSent) {
  ScriptedServer server(ServerMode::tls13, {answer(ok_head())});
  auto result = upload(request_for("https://user:secret@127.0.0.1:" + std::to_string(server.port()) + "/"), {});
  ASSERT_FALSE(result.error) << result.error.message();
  EXPECT_THAT(server.received(), ElementsAre("GET / HTTP/1.1\r\n" + prefix(server.port()) + "\r\n"));
}

// ---------------------------------------------------------------------------
// Slices and progress

TEST_F(HttpClientTest, BodyGoesOutInSixteenKibSlicesWithProgressBetween) {
  std::string body(40000, 'b');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
  ScriptedServer server(ServerMode::tls13, {answer(ok_head())});
  std::vector<Progress> seen;
  auto result = upload(request_for(server.url("/up")), bytes_of(body), [&](Progress p) { seen.push_back(p); });
  ASSERT_FALSE(result.error) << result.error.message();
  EXPECT_EQ(result.transferred, 40000u);
  EXPECT_EQ(result.total, 40000u);
  EXPECT_THAT(seen, ElementsAre(Progress{16384, 40000}, Progress{32768, 40000}));
  EXPECT_TRUE(sink->has(spdlog::level::debug, "Sent 40000 bytes"));
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_TRUE(received[0].ends_with("\r\n\r\n" + body));
}

TEST_F(HttpClientTest, OneSliceBodyReportsNoProgress) {
  ScriptedServer server(ServerMode::tls13, {answer(ok_head())});
  std::string body(16384, 'x');
  int calls = 0;
  auto result = upload(request_for(server.url()), bytes_of(body), [&](Progress) { ++calls; });
  ASSERT_FALSE(result.error) << result.error.message();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(result.transferred, 16384u);
}

TEST_F(HttpClientTest, StalledSliceTimesOutWithTheBytesConfirmedSoFar) {
  // The server takes nothing for a while: once the socket buffers are full,
  // a slice waits longer than the step's time-out.
  std::string body(64 * 1024 * 1024, 's');
  ScriptedServer server(ServerMode::tls13, {std::move(Script().pause(1500ms))});
  Request request = request_for(server.url());
  request.timeout = 300ms;
  Progress last;
  auto result = upload(std::move(request), bytes_of(body), [&](Progress p) { last = p; });
  EXPECT_EQ(result.error, std::errc::timed_out);
  EXPECT_EQ(result.total, body.size());
  EXPECT_LT(result.transferred, body.size());
  EXPECT_GE(result.transferred, last.transferred);
  EXPECT_THAT(sink->texts(spdlog::level::err), ElementsAre("HTTP data upload failed: Connection timed out"));
}

// ---------------------------------------------------------------------------
// Statuses

TEST_F(HttpClientTest, TwoHundredsSucceedOtherStatusesAreHttpErrors) {
  for (int status : {200, 204, 100, 303, 304, 307, 308, 404, 500}) {
    SCOPED_TRACE(status);
    ScriptedServer server(ServerMode::tls13,
                          {answer(Script::head("HTTP/1.1 " + std::to_string(status) + " Whatever", {"Content-Length: 0"}))});
    auto result = upload(request_for(server.url()), bytes_of("abc"));
    EXPECT_EQ(result.transferred, 3u);
    EXPECT_EQ(result.total, 3u);
    if (status / 100 == 2) {
      EXPECT_FALSE(result.error) << result.error.message();
    } else {
      EXPECT_EQ(result.error, make_error_code(static_cast<HttpStatus>(status)));
      EXPECT_EQ(std::string(result.error.category().name()), "http");
      EXPECT_EQ(result.error.message(), "status code " + std::to_string(status));
    }
  }
}

TEST_F(HttpClientTest, AnswerBodyToAnUploadIsLeftUnread) {
  Script script = answer(Script::head("HTTP/1.1 200 OK", {"Content-Length: 10000000"}));
  script.send(std::string(10'000'000, 'z'));
  ScriptedServer server(ServerMode::tls13, {script});
  auto result = upload(request_for(server.url()), bytes_of("abc"));
  EXPECT_FALSE(result.error) << result.error.message();
  EXPECT_EQ(result.transferred, 3u);
}

// ---------------------------------------------------------------------------
// Redirects

std::string redirect_to(std::string_view location, int status = 302) {
  return Script::head("HTTP/1.1 " + std::to_string(status) + " Found",
                      {"Location: " + std::string(location), "Content-Length: 4"}) +
         "gone";
}

TEST_F(HttpClientTest, RedirectIsFollowedOnANewConnectionFromTheFirstByte) {
  for (int status : {301, 302}) {
    SCOPED_TRACE(status);
    ScriptedServer server(ServerMode::tls13, {answer(redirect_to("/dir/next?y=1", status)), answer(ok_head())});
    std::string body(20000, 'r');
    std::vector<Progress> seen;
    auto result = upload(request_for(server.url("/first")), bytes_of(body), [&](Progress p) { seen.push_back(p); });
    ASSERT_FALSE(result.error) << result.error.message();
    EXPECT_EQ(result.transferred, 20000u);
    EXPECT_EQ(server.connections(), 2);
    EXPECT_THAT(seen, ElementsAre(Progress{16384, 20000}, Progress{16384, 20000}));
    auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_THAT(received[1], StartsWith("PUT /dir/next?y=1 HTTP/1.1\r\n"));
    EXPECT_TRUE(received[1].ends_with("\r\n\r\n" + body));
  }
}

TEST_F(HttpClientTest, RelativeLocationIsResolvedAgainstTheCurrentUrl) {
  ScriptedServer server(ServerMode::tls13, {answer(redirect_to("next?y=1")), answer(ok_head())});
  auto result = upload(request_for(server.url("/dir/file")), {});
  ASSERT_FALSE(result.error) << result.error.message();
  auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_THAT(received[1], StartsWith("GET /dir/next?y=1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port())));
}

TEST_F(HttpClientTest, RedirectToAnotherServerConnectsThere) {
  ScriptedServer second(ServerMode::tls13, {answer(ok_head())});
  ScriptedServer first(ServerMode::tls13, {answer(redirect_to(second.url("/there")))});
  auto result = upload(request_for(first.url()), bytes_of("abc"));
  ASSERT_FALSE(result.error) << result.error.message();
  EXPECT_EQ(first.connections(), 1);
  EXPECT_THAT(second.received(), ElementsAre(StartsWith("PUT /there HTTP/1.1\r\n")));
}

TEST_F(HttpClientTest, RedirectsBeyondTheLimitEndWithTheirStatus) {
  struct Case {
    std::uint64_t limit;
    int connections;
  };
  for (Case c : {Case{0, 1}, Case{2, 3}, Case{15, 16}}) {
    SCOPED_TRACE(c.limit);
    ScriptedServer server(ServerMode::tls13, {answer(redirect_to("/again"))});
    Request request = request_for(server.url());
    request.max_redirects = c.limit;
    auto result = upload(std::move(request), bytes_of("abc"));
    EXPECT_EQ(result.error, make_error_code(HttpStatus{302}));
    EXPECT_EQ(server.connections(), c.connections);
  }
}

TEST_F(HttpClientTest, RedirectToPlainHttpIsRefusedBeforeConnecting) {
  ScriptedServer plain(ServerMode::plain, {answer(ok_head())});
  ScriptedServer server(ServerMode::tls13, {answer(redirect_to(plain.url("/", "http")))});
  auto result = upload(request_for(server.url()), bytes_of("secret report"));
  EXPECT_EQ(result.error, std::errc::protocol_not_supported);
  EXPECT_EQ(plain.connections(), 0);
  EXPECT_TRUE(sink->has(spdlog::level::err, "Could not redirect - not an https URL: " + plain.url("/", "http")));
}

TEST_F(HttpClientTest, BadLocationsEndWithProtocolError) {
  struct Case {
    std::vector<std::string> fields;
    const char* message;
  };
  for (const Case& c : {Case{{"Content-Length: 0"}, "Could not redirect - missing Location header"},
                        Case{{"Location: https://[oops/", "Content-Length: 0"}, "Could not redirect - invalid Location header"},
                        Case{{"Location: https:///nohost", "Content-Length: 0"},
                             "Could not redirect - invalid Location header"}}) {
    SCOPED_TRACE(c.message);
    ScriptedServer server(ServerMode::tls13, {answer(Script::head("HTTP/1.1 301 Moved", c.fields))});
    auto result = upload(request_for(server.url()), bytes_of("abc"));
    EXPECT_EQ(result.error, std::errc::protocol_error);
    EXPECT_TRUE(sink->has(spdlog::level::err, c.message));
    EXPECT_EQ(server.connections(), 1);
  }
}

// ---------------------------------------------------------------------------
// Refused heads

TEST_F(HttpClientTest, RefusedHeadsEndWithProtocolError) {
  struct Case {
    const char* head;
    const char* message;  // empty: "Invalid header - " and the parser's text
  };
  const Case cases[] = {
      {"http/1.1 200 OK\r\n\r\n", "Invalid header - missing HTTP version"},
      {"garbage\r\n\r\n", "Invalid header - missing HTTP version"},
      {"HTTP/1.1\r\nX-Note: with spaces here\r\n\r\n", "Invalid header - malformed start line"},
      {"HTTP/1.1 abc\r\n\r\n", "Invalid header - missing status code"},
      {"HTTP/1.1  200 OK\r\n\r\n", "Invalid header - missing status code"},
      {"HTTP/1.1 +200 OK\r\n\r\n", "Invalid header - missing status code"},
      {"HTTP/1.1 -200 OK\r\n\r\n", "Invalid header - missing status code"},
      {"HTTP/1.1 99999999999999999999 OK\r\n\r\n", "Invalid header - missing status code"},
      {"HTTP/2 204 No Content\r\n\r\n", ""},
      {"HTTP/1.1 200OK\r\n\r\n", ""},
      {"HTTP/1.1 200\r\n\r\n", ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    sink->lines.clear();
    ScriptedServer server(ServerMode::tls13, {answer(c.head)});
    auto result = upload(request_for(server.url()), bytes_of("abc"));
    EXPECT_EQ(result.error, std::errc::protocol_error);
    expect_one_error(c.message);
  }
}

TEST_F(HttpClientTest, EndlessHeadStopsAtTheHeaderLimit) {
  Script script = std::move(Script().read_request().send("HTTP/1.1 200 OK\r\nX-Long: " + std::string(10'000'000, 'h')));
  ScriptedServer server(ServerMode::tls13, {script});
  auto result = upload(request_for(server.url()), bytes_of("abc"));
  EXPECT_EQ(result.error, std::errc::protocol_error);
  EXPECT_TRUE(sink->has(spdlog::level::err, "Invalid header - header limit exceeded"));
}

// ---------------------------------------------------------------------------
// TLS

TEST_F(HttpClientTest, UnverifiableServersFailInTheHandshakeBeforeAnyRequestByte) {
  struct Case {
    const char* name;
    ServerMode mode;
    ServerCertificate certificate;
  };
  for (const Case& c : {Case{"untrusted chain", ServerMode::tls13, ServerCertificate::untrusted},
                        Case{"wrong name", ServerMode::tls13, ServerCertificate::other_name},
                        Case{"expired", ServerMode::tls13, ServerCertificate::expired},
                        Case{"TLS 1.2 only", ServerMode::tls12_only, ServerCertificate::loopback}}) {
    SCOPED_TRACE(c.name);
    sink->lines.clear();
    ScriptedServer server(c.mode, {answer(ok_head())}, c.certificate);
    auto result = upload(request_for(server.url()), bytes_of("abc"));
    EXPECT_TRUE(result.error);
    EXPECT_EQ(result.transferred, 0u);
    auto errors = sink->texts(spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], StartsWith("TLS `handshake` failed: "));
    EXPECT_THAT(server.received(), ElementsAre(""));
  }
}

// ---------------------------------------------------------------------------
// Logging, refused connections and arguments

TEST_F(HttpClientTest, DebugLinesFollowTheExchange) {
  ScriptedServer server(ServerMode::tls13, {answer(ok_head())});
  auto result = upload(request_for(server.url("/p")), bytes_of("abc"));
  ASSERT_FALSE(result.error) << result.error.message();
  std::string port = std::to_string(server.port());
  std::string request = "PUT /p HTTP/1.1\r\n" + prefix(server.port()) +
                        "Content-Length: 3\r\nContent-Type: application/octet-stream\r\n\r\n";
  EXPECT_THAT(sink->texts(spdlog::level::debug),
              ElementsAre("Resolving 127.0.0.1 with " + port, "Connected to 127.0.0.1 at 127.0.0.1:" + port,
                          "Sending request:\n" + request, "Sending 3 bytes of data", "Sent 3 bytes",
                          "Waiting for response", "Received response:\nHTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
  EXPECT_TRUE(sink->texts(spdlog::level::err).empty());

  ScriptedServer quiet(ServerMode::tls13, {answer(ok_head())});
  auto without_logger = upload(request_for(quiet.url("/p"), false), bytes_of("abc"));
  EXPECT_FALSE(without_logger.error);
  EXPECT_EQ(without_logger.transferred, 3u);
}

TEST_F(HttpClientTest, ClosedPortIsRefused) {
  // Bound but not listening: the kernel refuses connections to it.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
  auto result = upload(request_for("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/"), bytes_of("abc"));
  ::close(fd);
  EXPECT_EQ(result.error, std::errc::connection_refused);
  EXPECT_EQ(result.transferred, 0u);
  EXPECT_EQ(result.total, 0u);
  EXPECT_THAT(sink->texts(spdlog::level::err), ElementsAre("HTTP connect failed: Connection refused"));
}

TEST_F(HttpClientTest, RequestsThatCannotBeSentConnectNowhere) {
  ScriptedServer server(ServerMode::tls13, {answer(ok_head())});
  struct Case {
    std::optional<std::string_view> method;
    Header header;
    std::errc error;
  };
  const Case cases[] = {
      {"PUT\r\nX-Evil: 1", {"X", "1"}, std::errc::invalid_argument},
      {"P T", {"X", "1"}, std::errc::invalid_argument},
      {"", {"X", "1"}, std::errc::invalid_argument},
      {std::nullopt, {"X-Evil", "1\r\nHost: elsewhere"}, std::errc::invalid_argument},
      {std::nullopt, {"X-Evil", std::string_view("a\0b", 3)}, std::errc::invalid_argument},
      {std::nullopt, {"X Evil", "1"}, std::errc::invalid_argument},
      {std::nullopt, {"X:Evil", "1"}, std::errc::invalid_argument},
      {std::nullopt, {"", "1"}, std::errc::invalid_argument},
  };
  for (const Case& c : cases) {
    Request request = request_for(server.url());
    request.method = c.method;
    request.headers = std::span(&c.header, 1);
    sink->lines.clear();
    auto result = upload(std::move(request), bytes_of("abc"));
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.transferred, 0u);
    EXPECT_THAT(sink->texts(spdlog::level::err), ElementsAre(StartsWith("Invalid request - ")));
  }
  for (const std::string& url : std::vector<std::string>{server.url("/", "http"), server.url("/", "ftp"), "https:///x",
                                                         "https://127.0.0.1:99999/", "https://[v7.x]/"}) {
    SCOPED_TRACE(url);
    sink->lines.clear();
    auto result = upload(request_for(url), bytes_of("abc"));
    bool https = url.starts_with("https");
    EXPECT_EQ(result.error, https ? std::errc::invalid_argument : std::errc::protocol_not_supported);
    EXPECT_THAT(sink->texts(spdlog::level::err),
                ElementsAre(https ? "Invalid request - no host and port to connect to in " + url
                                  : "Invalid request - not an https URL: " + url));
  }
  EXPECT_EQ(server.connections(), 0);
}

// ---------------------------------------------------------------------------
// Servers that misbehave

TEST_F(HttpClientTest, ServerClosingAtOnceFailsTheHandshake) {
  ScriptedServer server(ServerMode::tls13, {Script().close()});
  auto result = upload(request_for(server.url()), bytes_of("abc"));
  EXPECT_TRUE(result.error);
  ASSERT_EQ(sink->texts(spdlog::level::err).size(), 1u);
  EXPECT_THAT(sink->texts(spdlog::level::err)[0], StartsWith("TLS `handshake` failed: "));
}

TEST_F(HttpClientTest, ServerClosingAfterTheHandshakeFailsTheResponse) {
  // A step before the close lets the handshake happen first.
  ScriptedServer server(ServerMode::tls13, {std::move(Script().pause(0ms).close())});
  auto result = download(request_for(server.url()), {});
  EXPECT_TRUE(result.error);
  ASSERT_EQ(sink->texts(spdlog::level::err).size(), 1u);
  EXPECT_THAT(sink->texts(spdlog::level::err)[0], StartsWith("HTTP response failed: "));
}

TEST_F(HttpClientTest, SilentServersTimeOut) {
  struct Case {
    const char* name;
    ServerMode mode;
    const char* message;
  };
  for (const Case& c : {Case{"never speaks TLS", ServerMode::plain, "TLS `handshake` failed: Connection timed out"},
                        Case{"never answers", ServerMode::tls13, "HTTP response failed: Connection timed out"}}) {
    SCOPED_TRACE(c.name);
    sink->lines.clear();
    ScriptedServer server(c.mode, {Script()});
    Request request = request_for(server.url());
    request.timeout = 300ms;
    auto result = upload(std::move(request), bytes_of("abc"));
    EXPECT_EQ(result.error, std::errc::timed_out);
    EXPECT_THAT(sink->texts(spdlog::level::err), ElementsAre(c.message));
  }
}

}  // namespace
}  // namespace vorlan::http::test
