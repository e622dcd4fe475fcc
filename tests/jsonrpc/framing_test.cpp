// The message decoder and encoder: every framing case as a table row of
// input chunks and expected results.
#include "jsonrpc/framing.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include <boost/json/error.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;

std::string frame(std::string_view body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

/// What one decode call must give: a message (its compact JSON), nothing
/// yet, or an error enumerator.
struct Outcome {
  enum { Message, Nothing, Error } what = Nothing;
  std::string json;
  boost::system::error_code error;
};
Outcome message(std::string_view text) { return {Outcome::Message, std::string(text), {}}; }
const Outcome nothing{};
Outcome failure(DecoderError e) { return {Outcome::Error, {}, decoder_error(e)}; }
Outcome failure(json::error e) { return {Outcome::Error, {}, make_error_code(e)}; }

/// Feeds each chunk with one decode call, then drains with empty calls
/// until nothing comes; compares every result in order.
void check(std::string_view name, const std::vector<std::string>& chunks, const std::vector<Outcome>& expected,
           std::size_t left_over = 0, MessageDecoderOptions options = {}) {
  MessageDecoder decoder(std::pmr::get_default_resource(), options);
  std::vector<MessageDecoder::result_type> results;
  for (const auto& chunk : chunks) results.push_back(decoder.decode(chunk));
  while (results.size() < expected.size()) results.push_back(decoder.decode({}));
  ASSERT_EQ(results.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& r = results[i];
    const auto& e = expected[i];
    switch (e.what) {
      case Outcome::Message:
        ASSERT_TRUE(r && r->has_value()) << name << " #" << i;
        EXPECT_EQ(json::serialize(**r), e.json) << name << " #" << i;
        break;
      case Outcome::Nothing:
        ASSERT_TRUE(r) << name << " #" << i << ": " << r.error().what();
        EXPECT_FALSE(r->has_value()) << name << " #" << i;
        break;
      case Outcome::Error:
        // InvalidUtf8 is 0: the result itself says whether it failed.
        ASSERT_FALSE(r) << name << " #" << i;
        EXPECT_EQ(r.error(), e.error) << name << " #" << i << ": " << r.error().what();
        break;
    }
  }
  EXPECT_EQ(decoder.buffered(), left_over) << name;
}

TEST(JsonRpcFraming, Headers) {
  const std::string valid = frame("{}");
  check("length 2", {valid}, {message("{}")});
  check("lower-case name", {"content-length: 2\r\n\r\n{}" + valid}, {failure(DecoderError::MissingContentLength), message("{}")});
  check("no space", {"Content-Length:2\r\n\r\n{}" + valid}, {failure(DecoderError::InvalidHeaderField), message("{}")});
  check("two spaces", {"Content-Length:  2\r\n\r\n{}" + valid},
        {failure(DecoderError::InvalidContentLength), message("{}")});
  check("digits then letters", {"Content-Length: 2abc\r\n\r\n{}"}, {message("{}")});
  check("sign", {"Content-Length: +2\r\n\r\n{}" + valid}, {failure(DecoderError::InvalidContentLength), message("{}")});
  check("empty value", {"Content-Length: \r\n\r\n{}" + valid},
        {failure(DecoderError::InvalidContentLength), message("{}")});
  check("second length counts", {"Content-Length: 9\r\nContent-Length: 2\r\n\r\n{}"}, {message("{}")});
  check("other headers ignored", {"X-Thing: yes\r\nContent-Length: 2\r\nAccept: *\r\n\r\n{}"}, {message("{}")});
  check("blank line first", {"\r\n" + valid}, {failure(DecoderError::MissingContentLength), message("{}")});
  // CRLF pairs after the blank line are body bytes, counted in the length.
  check("CRLF pairs opening the body", {"Content-Length: 6\r\n\r\n\r\n\r\n{}"}, {message("{}")});
  check("short line", {"X\r\n" + valid}, {failure(DecoderError::InvalidHeaderField), message("{}")});
  // A bad header before "Content-Length": the rest of the same message is
  // decoded next; after it, the message is skipped.
  check("bad line before length", {"Bad\r\nContent-Length: 2\r\n\r\n{}"},
        {failure(DecoderError::InvalidHeaderField), message("{}")});
  check("bad line after length", {"Content-Length: 2\r\nBad\r\n\r\n{}" + valid},
        {failure(DecoderError::InvalidHeaderField), message("{}")});
}

TEST(JsonRpcFraming, ContentLengthLimits) {
  check("largest 64-bit length with a small cap", {"Content-Length: 18446744073709551615\r\n\r\n" + frame("1")},
        {failure(DecoderError::InvalidContentLength), message("1")});
  check("past 64 bits", {"Content-Length: 18446744073709551616\r\n\r\n" + frame("1")},
        {failure(DecoderError::InvalidContentLength), message("1")});
  check("1 GiB", {"Content-Length: 1073741824\r\n\r\n{\"a\":1}" + frame("2")},
        {failure(DecoderError::InvalidContentLength), message("2")});
  MessageDecoderOptions unbounded;
  unbounded.max_body_bytes = SIZE_MAX;
  check("largest 64-bit length accepted without a cap", {"Content-Length: 18446744073709551615\r\n\r\n{}"},
        {nothing}, 2, unbounded);
  MessageDecoderOptions small;
  small.max_body_bytes = 3;
  check("configured cap", {frame("[1]") + frame("[12]") + frame("[3]")},
        {message("[1]"), failure(DecoderError::InvalidContentLength), message("[3]")}, 0, small);
}

TEST(JsonRpcFraming, ContentType) {
  const std::string body = "Content-Length: 2\r\n\r\n{}";
  check("utf-8", {"Content-Type: application/vscode-jsonrpc; charset=utf-8\r\n" + body}, {message("{}")});
  check("utf8 any media type", {"Content-Type: x/y;charset=utf8 \r\n" + body}, {message("{}")});
  // The last "Content-Length" or rejected "Content-Type" decides.
  const std::string length = "Content-Length: 2\r\n";
  check("upper case", {length + "Content-Type: a; charset=UTF-8\r\n\r\n{}" + frame("1")},
        {failure(DecoderError::InvalidContentType), message("1")});
  check("quoted", {length + "Content-Type: a; charset=\"utf-8\"\r\n\r\n{}" + frame("1")},
        {failure(DecoderError::InvalidContentType), message("1")});
  check("space after equals", {length + "Content-Type: a; charset= utf-8\r\n\r\n{}" + frame("1")},
        {failure(DecoderError::InvalidContentType), message("1")});
  check("no charset", {length + "Content-Type: application/json\r\n\r\n{}" + frame("1")},
        {failure(DecoderError::InvalidContentType), message("1")});
  check("length after rejected type", {"Content-Type: a\r\n" + body}, {message("{}")});
  check("rejected type after length", {body.substr(0, 19) + "Content-Type: a\r\n\r\n{}" + frame("1")},
        {failure(DecoderError::InvalidContentType), message("1")});
}

TEST(JsonRpcFraming, Bodies) {
  check("one byte per call", [] {
    std::vector<std::string> bytes;
    for (char c : frame(R"({"a":[1,2]})")) bytes.emplace_back(1, c);
    return bytes;
  }(), [] {
    std::vector<Outcome> out(frame(R"({"a":[1,2]})").size() - 1, nothing);
    out.push_back(message(R"({"a":[1,2]})"));
    return out;
  }());
  check("length 0 then a message, one chunk", {"Content-Length: 0\r\n\r\n" + frame("[]")}, {message("[]")});
  check("length 0 alone", {"Content-Length: 0\r\n\r\n"}, {nothing});
  check("two messages in one chunk", {frame("1") + frame("2")}, {message("1"), message("2")});
  // A body is exactly Content-Length bytes, leading CRLF included, however
  // the stream is cut after the header block.
  const std::string crlf_body = "Content-Length: 4\r\n\r\n\r\n{}" + frame("[1]");
  check("body opening with CRLF, whole", {crlf_body}, {message("{}"), message("[1]")});
  check("body opening with CRLF, cut after the header", {crlf_body.substr(0, 21), crlf_body.substr(21)},
        {nothing, message("{}"), message("[1]")});
  check("body in pieces", {"Content-Length: 7\r\n\r\n[1,", "2,", "3]"}, {nothing, nothing, message("[1,2,3]")});
  check("header in pieces", {"Content-Len", "gth: 2\r", "\n\r\n{}"}, {nothing, nothing, message("{}")});
  check("lone C0", {frame("\"\xC0\x80\"") + frame("1")}, {failure(DecoderError::InvalidUtf8), message("1")});
  check("lone continuation", {frame("\"\x80\"") + frame("1")}, {failure(DecoderError::InvalidUtf8), message("1")});
  check("surrogate ED A0 80", {frame("\"\xED\xA0\x80\"") + frame("1")},
        {failure(DecoderError::InvalidUtf8), message("1")});
  check("valid multibyte", {frame("\"\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80\"")}, {message("\"\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80\"")});
  check("not JSON", {frame("{x}") + frame("1")}, {failure(json::error::syntax), message("1")});
  check("trailing comma", {frame("[1,]") + frame("1")}, {failure(json::error::syntax), message("1")});
  check("comment", {frame("[/*x*/1]") + frame("1")}, {failure(json::error::syntax), message("1")});
  check("extra data", {frame("[1] 2") + frame("1")}, {failure(json::error::extra_data), message("1")});
  check("NaN", {frame("NaN") + frame("1")}, {failure(json::error::syntax), message("1")});
  const std::string deep32 = std::string(32, '[') + std::string(32, ']');
  const std::string deep33 = std::string(33, '[') + std::string(33, ']');
  check("32 nested arrays", {frame(deep32)}, {message(deep32)});
  check("33 nested arrays", {frame(deep33) + frame("1")}, {failure(json::error::too_deep), message("1")});
}

TEST(JsonRpcFraming, Resynchronisation) {
  check("garbage then a message", {"garbage\r\nmore garbage\r\n" + frame("1")},
        {failure(DecoderError::InvalidHeaderField), message("1")});
  // A run of garbage without "Content-Length" costs one error, however many
  // chunks and lines it spans; the last 13 bytes are kept for a name cut
  // by a chunk border.
  check("garbage run", {"bad\r\n", "x\r\ny\r\nz", std::string(20000, 'q'), "\r\nContent-", "Length: 1\r\n\r\n7"},
        {failure(DecoderError::InvalidHeaderField), nothing, nothing, nothing, message("7")});
  MessageDecoder decoder;
  EXPECT_FALSE(decoder.decode("bad\r\n" + std::string(100, 'q')));
  EXPECT_EQ(decoder.buffered(), 13u);
  // An endless header line is cut at 8 KiB, then skipped.
  check("endless header", {"Content-Length: 1\r\nX-Long: " + std::string(9000, 'a'), std::string(9000, 'a'), "\r\n\r\n1" + frame("2")},
        {failure(DecoderError::InvalidHeaderField), nothing, message("2")});
  check("header block over the cap", {"Content-Length: 1\r\n" + std::string(8200, 'a') + "\r\n\r\n1" + frame("2")},
        {failure(DecoderError::InvalidHeaderField), message("2")});
}

TEST(JsonRpcFraming, EndOfInput) {
  MessageDecoder decoder;
  EXPECT_EQ(decoder.finish(), DecoderError::EndOfInput);
  decoder.decode("Content-Length: 5\r\n\r\n{");
  EXPECT_EQ(decoder.finish(), DecoderError::TruncatedMessage);
  EXPECT_EQ(decoder.buffered(), 0u);
  EXPECT_TRUE(is_end_of_input(decoder_error(DecoderError::EndOfInput)));
  EXPECT_TRUE(is_end_of_input(decoder_error(DecoderError::TruncatedMessage)));
  EXPECT_FALSE(is_end_of_input(decoder_error(DecoderError::InvalidUtf8)));
}

TEST(JsonRpcFraming, Category) {
  struct Case {
    int value;
    std::string_view text;
  } cases[] = {{0, "invalid utf-8"},       {1, "invalid header field"}, {2, "invalid content len"},
               {3, "invalid content type"}, {4, "missing content len"}, {99, "internal decoder error"}};
  for (const auto& c : cases) EXPECT_EQ(decoder_category().message(c.value), c.text);
  EXPECT_STREQ(decoder_category().name(), "JSON-RPC");
  EXPECT_FALSE(decoder_error(DecoderError::InvalidUtf8).failed());
  EXPECT_TRUE(decoder_error(DecoderError::InvalidHeaderField).failed());
}

TEST(JsonRpcFraming, Utf8Table) {
  struct Case {
    std::string_view bytes;
    bool valid;
    std::size_t offset = 0;
  } cases[] = {
      {"", true},
      {"plain ascii text that is longer than eight bytes", true},
      {"\xC2\x80", true},
      {"\xC1\xBF", false, 0},
      {"abc\xC0\x80", false, 3},
      {"\xE0\xA0\x80", true},
      {"\xE0\x9F\x80", false, 0},
      {"\xED\x9F\xBF", true},
      {"\xED\xA0\x80", false, 0},
      {"\xEE\x80\x80", true},
      {"\xF0\x90\x80\x80", true},
      {"\xF0\x8F\xBF\xBF", false, 0},
      {"\xF4\x8F\xBF\xBF", true},
      {"\xF4\x90\x80\x80", false, 0},
      {"\xF5\x80\x80\x80", false, 0},
      {"12345678\xE2\x82", false, 8},
      {"\x80", false, 0},
      {"\xFF", false, 0},
  };
  for (const auto& c : cases) {
    std::size_t offset = 999;
    EXPECT_EQ(is_valid_utf8(c.bytes.data(), c.bytes.data() + c.bytes.size(), &offset), c.valid) << testing::PrintToString(c.bytes);
    if (!c.valid) {
      EXPECT_EQ(offset, c.offset) << testing::PrintToString(c.bytes);
    }
  }
}

TEST(JsonRpcFraming, Encoding) {
  auto encode = [](const json::value& v) { return std::string(encode_with_headers(v, std::pmr::get_default_resource())); };
  EXPECT_EQ(encode(json::object()), "Content-Length: 2\r\n\r\n{}");
  // Bytes, not characters.
  EXPECT_EQ(encode(json::value("\xC3\xBC")),
            "Content-Length: 4\r\n\r\n\"\xC3\xBC\"");
  const json::value object = json::parse(R"({"a": [1, 2.5, "x"], "b": null})");
  EXPECT_EQ(encode(object),
            frame(R"({"a":[1,2.5,"x"],"b":null})"));
  // Large values round-trip through the decoder.
  json::array big;
  for (int i = 0; i < 20000; ++i) big.emplace_back(std::string(10, 'a' + i % 26));
  const auto framed = encode_with_headers(big, std::pmr::get_default_resource());
  MessageDecoder decoder;
  auto decoded = decoder.decode(framed);
  ASSERT_TRUE(decoded && decoded->has_value());
  EXPECT_EQ(**decoded, json::value(big));
}

}  // namespace
}  // namespace vorlan::jsonrpc

namespace vorlan::jsonrpc {
namespace {

/// Every outcome of decoding `stream` to the end, one call per chunk and
/// then empty calls until nothing more comes, as text.
std::vector<std::string> decode_all(const std::string& stream, const std::vector<std::size_t>& cuts) {
  MessageDecoder decoder;
  std::vector<std::string> out;
  auto record = [&](const MessageDecoder::result_type& r) {
    if (!r) {
      out.push_back("error " + std::to_string(r.error().value()) + " " + r.error().category().name());
      return true;
    }
    if (r->has_value()) {
      out.push_back(json::serialize(**r));
      return true;
    }
    return false;
  };
  std::size_t at = 0;
  for (std::size_t cut : cuts) {
    record(decoder.decode(std::string_view(stream).substr(at, cut - at)));
    while (record(decoder.decode({}))) {
    }
    at = cut;
  }
  return out;
}

TEST(JsonRpcFraming, ChunkingNeverChangesTheOutcome) {
  // Messages (some with bodies that open or close with CRLF), framing
  // errors, garbage and blank lines between messages, cut at random
  // places: every cutting gives the messages and errors of reading it whole.
  std::string stream;
  for (int i = 0; i < 42; ++i) {
    switch (i % 7) {
      case 0: stream += frame("{\"n\":" + std::to_string(i) + ",\"s\":\"\xC3\xBC\"}"); break;
      case 1: stream += frame("[" + std::to_string(i) + "]"); break;
      case 2: stream += "Content-Length: 4\r\nContent-Type: x; charset=utf-16\r\n\r\n[ok]"; break;
      case 3: stream += frame("{bad json " + std::to_string(i) + "}"); break;
      case 4: stream += "\r\n" + frame("\"after blank\""); break;
      case 5: stream += frame("\r\n[" + std::to_string(i) + "]"); break;
      case 6: stream += frame("\r\n\r\n\"" + std::to_string(i) + "\"\r\n"); break;
    }
  }
  const std::vector<std::string> whole = decode_all(stream, {stream.size()});
  ASSERT_EQ(whole.size(), 48u);  // the blank lines are errors of their own
  std::mt19937 random(20240613);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::size_t> cuts;
    for (std::size_t at = 0; at < stream.size();) {
      at = std::min(stream.size(), at + 1 + random() % (round % 2 == 0 ? 7 : 300));
      cuts.push_back(at);
    }
    ASSERT_EQ(decode_all(stream, cuts), whole) << "round " << round;
  }
}

}  // namespace
}  // namespace vorlan::jsonrpc
