// The JSON text this layer writes: escaping and the compact writer.
#include "jsonrpc/json_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "jsonrpc/framing.hpp"

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;

std::string compact(const json::value& value) {
  std::pmr::string out;
  write_compact_json(value, out);
  return std::string(out);
}

TEST(JsonRpcJsonText, Compact) {
  struct Case {
    json::value value;
    std::string_view text;
  } cases[] = {
      {nullptr, "null"},
      {true, "true"},
      {json::value(-9223372036854775807LL - 1), "-9223372036854775808"},
      {json::value(18446744073709551615ULL), "18446744073709551615"},
      {json::value(2.5), "2.5"},
      {json::value(7.0), "7.0"},
      {json::value(-0.0), "-0.0"},
      {json::value(1e300), "1e+300"},
      {json::value(0.1), "0.1"},
      {json::value(std::numeric_limits<double>::infinity()), "null"},
      {json::value(std::nan("")), "null"},
      {json::array(), "[]"},
      {json::object(), "{}"},
      {json::parse(R"({"a":[1,{},[[]],{"b\n":"c"}],"d":"e"})"), R"({"a":[1,{},[[]],{"b\n":"c"}],"d":"e"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(compact(c.value), c.text) << json::serialize(c.value);
}

TEST(JsonRpcJsonText, StringsAreAlwaysWellFormed) {
  struct Case {
    std::string_view in;
    std::string_view out;  // between the quotes
  } cases[] = {
      {"plain", "plain"},
      {"q\"b\\", "q\\\"b\\\\"},
      {"\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
      {"\x01\x1f\x7f", "\\u0001\\u001f\\u007f"},
      {"\xC2\x9B[2J", "\\u009b[2J"},
      {"\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"a\xFF" "b", "a\\ufffdb"},
      {"\xED\xA0\x80", "\\ufffd\\ufffd\\ufffd"},
      {"cut \xE2\x82", "cut \\ufffd"},
  };
  for (const auto& c : cases) {
    const std::string text = compact(json::string(c.in));
    EXPECT_EQ(text, "\"" + std::string(c.out) + "\"") << testing::PrintToString(c.in);
    // What is written is valid JSON and well-formed UTF-8.
    EXPECT_TRUE(is_valid_utf8(text.data(), text.data() + text.size()));
    boost::system::error_code ec;
    json::parse(text, ec);
    EXPECT_FALSE(ec) << text;
  }
}

TEST(JsonRpcJsonText, SpecialBytesInAWord) {
  for (int b = 0; b < 256; ++b) {
    const bool special = b < 0x20 || b == '"' || b == '\\' || b >= 0x7F;
    for (int at = 0; at < 8; ++at) {
      unsigned char bytes[8];
      std::memset(bytes, 'a', sizeof bytes);
      bytes[at] = static_cast<unsigned char>(b);
      std::uint64_t word;
      std::memcpy(&word, bytes, sizeof word);
      EXPECT_EQ(detail::has_special_byte(word), special) << b << " at " << at;
    }
  }
}

TEST(JsonRpcJsonText, SpecialBytesAnywhereInLongText) {
  // Every special byte at every position of a 40-byte text: the wide scans
  // must stop exactly there.
  for (const std::string_view special : {"\n", "\"", "\\", "\x7f", "\x01", "\xC3\xBC", "\xFF"}) {
    for (std::size_t at = 0; at <= 40; ++at) {
      std::string text(40, 'x');
      text.insert(at, special);
      std::string expected;
      escape_json_text(special, [&](const char* first, const char* last) { expected.append(first, last); });
      expected = std::string(at, 'x') + expected + std::string(40 - at, 'x');
      std::string escaped;
      escape_json_text(text, [&](const char* first, const char* last) { escaped.append(first, last); });
      EXPECT_EQ(escaped, expected) << testing::PrintToString(special) << " at " << at;
    }
  }
}

TEST(JsonRpcJsonText, RoundTripsThroughTheDecoder) {
  const json::value value = json::parse(
      R"({"s":"line\nquote\" \u00e9 \ud83d\ude00","n":[0,-1,1.5,1e-7,123456789012345678],"o":{"t":true,"f":false,"z":null}})");
  MessageDecoder decoder;
  auto decoded = decoder.decode(encode_with_headers(value, std::pmr::get_default_resource()));
  ASSERT_TRUE(decoded && decoded->has_value());
  EXPECT_EQ(**decoded, value);
}

TEST(JsonRpcJsonText, DeepValues) {
  constexpr int depth = 20000;
  json::value root = json::object();
  json::value* inner = &root;
  for (int i = 1; i < depth; ++i) {
    inner->get_object()["k"] = json::object();
    inner = &inner->get_object()["k"];
  }
  const std::string text = compact(root);
  EXPECT_EQ(text.size(), static_cast<std::size_t>((depth - 1) * 6 + 2));
  while (!root.get_object().empty()) {
    json::value next = std::move(root.get_object()["k"]);
    root = std::move(next);
  }
}

}  // namespace
}  // namespace vorlan::jsonrpc
