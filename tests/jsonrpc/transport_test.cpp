// The stream transport over scripted byte streams: reads per message, end
// of input, stops, and the contract checks.
#include "jsonrpc/transport.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;

std::string frame(std::string_view body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

/// Hands out scripted chunks, one per read; a read beyond the script waits
/// until `deliver` is called.
class ScriptedReader final : public fs::AsyncReader {
 public:
  explicit ScriptedReader(std::deque<std::string> chunks) : chunks_(std::move(chunks)) {}

  coro::result<fs::ReadResult> read(std::unique_ptr<fs::IOBuffer> buffer, std::stop_token) override {
    ++reads;
    if (chunks_.empty()) {
      pending_buffer_ = std::move(buffer);
      pending_ = coro::result_promise<fs::ReadResult>();
      return pending_.get_result();
    }
    return coro::make_ready_result<fs::ReadResult>(fill(std::move(buffer)));
  }

  /// Completes the waiting read with `chunk`.
  void deliver(std::string chunk) {
    chunks_.push_back(std::move(chunk));
    pending_.set_result(fill(std::move(pending_buffer_)));
  }

  int reads = 0;

 private:
  fs::ReadResult fill(std::unique_ptr<fs::IOBuffer> buffer) {
    std::string chunk = std::move(chunks_.front());
    chunks_.pop_front();
    EXPECT_LE(chunk.size(), buffer->size());
    std::memcpy(buffer->data(), chunk.data(), chunk.size());
    return fs::ReadResult{std::move(buffer), chunk.size()};
  }

  std::deque<std::string> chunks_;
  std::unique_ptr<fs::IOBuffer> pending_buffer_;
  coro::result_promise<fs::ReadResult> pending_;
};

class RecordingWriter final : public fs::AsyncWriter {
 public:
  coro::result<void> write(std::span<const std::byte> bytes, std::stop_token) override {
    writes.emplace_back(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return coro::make_ready_result<void>();
  }
  std::vector<std::string> writes;
};

struct Transport {
  ScriptedReader* reader;
  RecordingWriter* writer;
  std::unique_ptr<Source> source;
  std::unique_ptr<Sink> sink;
};

Transport make(std::deque<std::string> chunks) {
  auto reader = std::make_unique<ScriptedReader>(std::move(chunks));
  auto writer = std::make_unique<RecordingWriter>();
  Transport t{reader.get(), writer.get(), nullptr, nullptr};
  std::tie(t.source, t.sink) = make_transport(fs::Channel{std::move(reader), std::move(writer)});
  return t;
}

boost::system::result<json::value> read(Source& source, std::stop_token token = {}) {
  auto r = source.read(std::move(token));
  EXPECT_EQ(r.status(), coro::result_status::value) << "the read did not complete";
  return r.get();
}

TEST(JsonRpcTransport, TwoMessagesInOneChunk) {
  auto t = make({frame("[1]") + frame("[2]")});
  EXPECT_EQ(*read(*t.source), json::parse("[1]"));
  EXPECT_EQ(t.reader->reads, 1);
  EXPECT_EQ(*read(*t.source), json::parse("[2]"));
  EXPECT_EQ(t.reader->reads, 1);
}

TEST(JsonRpcTransport, MessageInChunks) {
  const std::string body = "\"" + std::string(9974, 'x') + "\"";
  const std::string framed = frame(body);
  ASSERT_EQ(framed.size(), 10000u);
  auto t = make({framed.substr(0, 4096), framed.substr(4096, 4096), framed.substr(8192)});
  EXPECT_EQ(*read(*t.source), json::value(body.substr(1, 9974)));
  EXPECT_EQ(t.reader->reads, 3);
}

TEST(JsonRpcTransport, EndOfInput) {
  // A read of 0 bytes ends the stream (fs readers return 0 for ever after).
  auto clean = make({frame("1"), ""});
  EXPECT_TRUE(read(*clean.source));
  auto end = read(*clean.source);
  ASSERT_FALSE(end);
  EXPECT_EQ(end.error(), DecoderError::EndOfInput);
  EXPECT_TRUE(is_end_of_input(end.error()));

  auto cut = make({"Content-Length: 10\r\n\r\n{\"a\"", ""});
  auto truncated = read(*cut.source);
  ASSERT_FALSE(truncated);
  EXPECT_EQ(truncated.error(), DecoderError::TruncatedMessage);
  EXPECT_EQ(cut.reader->reads, 2);
}

TEST(JsonRpcTransport, FramingErrorThenMessage) {
  auto t = make({"X-Nothing: 1\r\n\r\n" + frame("[3]")});
  auto first = read(*t.source);
  ASSERT_FALSE(first);
  EXPECT_EQ(first.error(), DecoderError::MissingContentLength);
  EXPECT_EQ(*read(*t.source), json::parse("[3]"));
}

TEST(JsonRpcTransport, StopWhileWaiting) {
  auto t = make({});
  std::stop_source stop;
  auto pending = t.source->read(stop.get_token());
  EXPECT_EQ(pending.status(), coro::result_status::idle);
  stop.request_stop();
  t.reader->deliver(frame("[4]"));
  ASSERT_EQ(pending.status(), coro::result_status::value);
  auto result = pending.get();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().value(), 0);
  EXPECT_FALSE(result.error().failed());
}

TEST(JsonRpcTransport, WritesOneFramePerMessage) {
  auto t = make({});
  const json::value message = json::parse(R"({"a":1})");
  ASSERT_EQ(json::serialize(message).size(), 7u);
  auto written = t.sink->write(message, {});
  EXPECT_EQ(written.status(), coro::result_status::value);
  ASSERT_EQ(t.writer->writes.size(), 1u);
  EXPECT_EQ(t.writer->writes[0], "Content-Length: 7\r\n\r\n{\"a\":1}");
  EXPECT_EQ(t.writer->writes[0].size(), 28u);
}

using JsonRpcTransportDeathTest = testing::Test;

TEST_F(JsonRpcTransportDeathTest, CannotReadConcurrently) {
  auto t = make({});
  auto first = t.source->read({});
  EXPECT_DEATH((void)t.source->read({}), "Cannot read concurrently");
  t.reader->deliver(frame("1"));
}

TEST_F(JsonRpcTransportDeathTest, ClosedHalves) {
  auto [source, sink] = make_transport(fs::Channel{std::make_unique<ScriptedReader>(std::deque<std::string>{frame("5")}), nullptr});
  EXPECT_DEATH((void)sink->write(json::value(1), {}), "Cannot write to closed writer");
  EXPECT_EQ(*read(*source), json::value(5));
  auto [no_source, no_sink] = make_transport(fs::Channel{nullptr, std::make_unique<RecordingWriter>()});
  EXPECT_DEATH((void)no_source->read({}), "Cannot read from closed reader");
}

}  // namespace
}  // namespace vorlan::jsonrpc
