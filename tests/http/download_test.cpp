// Downloads against scripted servers on 127.0.0.1: the declared length, the
// caller's buffer, progress, bodies the client refuses, and servers that
// stop or drip.
#include <cstring>

#include <gmock/gmock.h>

#include "support.hpp"

namespace vorlan::http::test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using namespace std::chrono_literals;

// A buffer of `size` bytes, filled with '.', and the lengths it was asked
// for.
struct Receiver {
  explicit Receiver(std::size_t size) : bytes(size, '.') {}
  DownloadCallbacks callbacks() {
    return {[this](Progress p) { progress.push_back(p); },
            [this](std::uint64_t length) {
              asked.push_back(length);
              return std::as_writable_bytes(std::span<char>(bytes.data(), bytes.size()));
            }};
  }
  std::string bytes;
  std::vector<std::uint64_t> asked;
  std::vector<Progress> progress;
};

std::string with_length(std::string_view body, std::string_view field = "Content-Length: ") {
  return Script::head("HTTP/1.1 200 OK", {std::string(field) + std::to_string(body.size())}) + std::string(body);
}

TEST_F(HttpClientTest, DownloadOfZeroBytesAsksForZeroAndReadsNothing) {
  ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(with_length("")))});
  Receiver receiver(4);
  auto result = download(request_for(server.url()), receiver.callbacks());
  EXPECT_FALSE(result.error) << result.error.message();
  EXPECT_EQ(result.transferred, 0u);
  EXPECT_EQ(result.total, 0u);
  EXPECT_THAT(receiver.asked, ElementsAre(0u));
  EXPECT_TRUE(sink->has(spdlog::level::debug, "Receiving 0 bytes of data"));
  EXPECT_TRUE(sink->has(spdlog::level::debug, "Received 0 bytes"));
}

TEST_F(HttpClientTest, DownloadFindsTheLengthInAnySpelling) {
  for (std::string_view field : {"content-length:", "CONTENT-LENGTH: ", "Content-Length:   "}) {
    SCOPED_TRACE(field);
    ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(with_length("hello", field)))});
    Receiver receiver(5);
    auto result = download(request_for(server.url()), receiver.callbacks());
    ASSERT_FALSE(result.error) << result.error.message();
    EXPECT_EQ(receiver.bytes, "hello");
    EXPECT_THAT(receiver.asked, ElementsAre(5u));
    EXPECT_TRUE(receiver.progress.empty());
    EXPECT_EQ(result.transferred, 5u);
    EXPECT_EQ(result.total, 5u);
  }
}

TEST_F(HttpClientTest, DownloadReadsInPlaceWithProgressBetweenReads) {
  Script script;
  script.read_request().send(Script::head("HTTP/1.1 200 OK", {"Content-Length: 9"}) + "abc").pause(50ms).send("def").pause(50ms).send("ghi");
  ScriptedServer server(ServerMode::tls13, {script});
  Receiver receiver(9);
  auto result = download(request_for(server.url()), receiver.callbacks());
  ASSERT_FALSE(result.error) << result.error.message();
  EXPECT_EQ(receiver.bytes, "abcdefghi");
  ASSERT_FALSE(receiver.progress.empty());
  for (Progress p : receiver.progress) {
    EXPECT_LT(p.transferred, 9u);
    EXPECT_EQ(p.total, 9u);
  }
  EXPECT_TRUE(sink->has(spdlog::level::debug, "Received 9 bytes"));
}

TEST_F(HttpClientTest, DownloadNeverWritesPastTheLengthOrTheBuffer) {
  struct Case {
    const char* name;
    std::string response;
    std::size_t buffer;
    const char* expected_bytes;
    std::uint64_t transferred;
  };
  const Case cases[] = {
      {"buffer shorter than the length", with_length("abcdefgh"), 3, "abc", 3},
      {"more bytes than declared", Script::head("HTTP/1.1 200 OK", {"Content-Length: 3"}) + "abcdefgh", 6, "abc...", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(c.response))});
    Receiver receiver(c.buffer);
    auto result = download(request_for(server.url()), receiver.callbacks());
    ASSERT_FALSE(result.error) << result.error.message();
    EXPECT_EQ(receiver.bytes, c.expected_bytes);
    EXPECT_EQ(result.transferred, c.transferred);
    EXPECT_EQ(result.total, c.transferred);
  }
}

TEST_F(HttpClientTest, DownloadRefusesBodiesWithoutAUsableLength) {
  struct Case {
    const char* name;
    std::string response;
    std::errc error;
    const char* message;  // empty: "Invalid header - " and the parser's text
  };
  const Case cases[] = {
      {"chunked", Script::head("HTTP/1.1 200 OK", {"Transfer-Encoding: chunked"}) + "5\r\nhello\r\n0\r\n\r\n",
       std::errc::not_supported, "Could not download - missing Content-Length header"},
      {"until close", Script::head("HTTP/1.1 200 OK") + "hello", std::errc::not_supported,
       "Could not download - missing Content-Length header"},
      {"negative", Script::head("HTTP/1.1 200 OK", {"Content-Length: -5"}) + "hello", std::errc::protocol_error, ""},
      {"not a number", Script::head("HTTP/1.1 200 OK", {"Content-Length: 12abc"}) + "hello", std::errc::protocol_error, ""},
      {"conflicting", Script::head("HTTP/1.1 200 OK", {"Content-Length: 5", "Content-Length: 7"}) + "hello",
       std::errc::protocol_error, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink->lines.clear();
    ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(c.response))});
    Receiver receiver(16);
    auto result = download(request_for(server.url()), receiver.callbacks());
    EXPECT_EQ(result.error, c.error);
    EXPECT_TRUE(receiver.asked.empty());
    expect_one_error(c.message);
  }
}

TEST_F(HttpClientTest, NoContentSucceedsWithoutAskingForABuffer) {
  ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(Script::head("HTTP/1.1 204 No Content")))});
  Receiver receiver(4);
  auto result = download(request_for(server.url()), receiver.callbacks());
  EXPECT_FALSE(result.error) << result.error.message();
  EXPECT_TRUE(receiver.asked.empty());
  EXPECT_EQ(result.total, 0u);
}

TEST_F(HttpClientTest, LargeDownloadLandsWholeInTheBuffer) {
  std::string body(10'000'000, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 % 251);
  ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(with_length(body)))});
  Receiver receiver(body.size());
  auto result = download(request_for(server.url()), receiver.callbacks());
  ASSERT_FALSE(result.error) << result.error.message();
  EXPECT_EQ(result.transferred, body.size());
  EXPECT_TRUE(receiver.bytes == body);
}

TEST_F(HttpClientTest, BodyCutShortEndsWithTheReadErrorAndTheBytesReceived) {
  Script script;
  script.read_request()
      .send(Script::head("HTTP/1.1 200 OK", {"Content-Length: 10000000"}))
      .send(std::string(5'000'000, 'c'))
      .close();
  ScriptedServer server(ServerMode::tls13, {script});
  Receiver receiver(10'000'000);
  auto result = download(request_for(server.url()), receiver.callbacks());
  EXPECT_TRUE(result.error);
  EXPECT_EQ(result.transferred, 5'000'000u);
  EXPECT_EQ(result.total, 10'000'000u);
  ASSERT_EQ(sink->texts(spdlog::level::err).size(), 1u);
  EXPECT_THAT(sink->texts(spdlog::level::err)[0], StartsWith("HTTP download failed: "));
}

TEST_F(HttpClientTest, DrippingServerIsEndedByTheDeadline) {
  Script script;
  script.read_request().send(Script::head("HTTP/1.1 200 OK", {"Content-Length: 1000"})).drip(std::string(1000, 'd'), 100ms);
  ScriptedServer server(ServerMode::tls13, {script});
  Request request = request_for(server.url());
  request.timeout = 300ms;
  request.deadline = 2000ms;
  Receiver receiver(1000);
  auto result = download(std::move(request), receiver.callbacks());
  EXPECT_EQ(result.error, std::errc::timed_out);
  EXPECT_GT(result.transferred, 0u);
  EXPECT_LT(result.transferred, 1000u);
  EXPECT_THAT(sink->texts(spdlog::level::err), ElementsAre("HTTP request exceeded its deadline of 2000 ms"));
}

}  // namespace
}  // namespace vorlan::http::test
