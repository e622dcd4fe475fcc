// The text of log lines: message descriptions, ids and the readable JSON
// form, with everything from the wire escaped.
#include "jsonrpc/message_log.hpp"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;

std::string readable(std::string_view json_text) { return fmt::format("{}", ReadableJson{json::parse(json_text)}); }

TEST(JsonRpcMessageLog, Descriptions) {
  struct Case {
    message_meta meta;
    std::string_view text;
  } cases[] = {
      {{"textDocument/hover", id_type(7LL), 0, MessageKind::Call, "params"}, "textDocument/hover (7)"},
      {{"textDocument/hover", id_type(7ULL), 12, MessageKind::Reply, "result"}, "reply:textDocument/hover (7) 12 ms"},
      {{"initialized", id_type(), 0, MessageKind::Call, "params"}, "initialized"},
      {{"m", id_type(std::pmr::string("a")), 0, MessageKind::Response, ""}, "response:m (\"a\")"},
      {{"m", id_type(1.5), 0, MessageKind::Call, ""}, "m (null)"},
      {{"error", id_type(), 0, MessageKind::Error, "error"}, "error:error"},
      {{"", id_type(-3LL), 3, MessageKind::Error, "error"}, "error: (-3)"},
      // Text from the wire never reaches the log raw.
      {{"m\x1b[31m", id_type(std::pmr::string("x\"\n\x9b\xff")), 0, MessageKind::Call, ""},
       "m\\u001b[31m (\"x\\\"\\n\\ufffd\\ufffd\")"},
      {{"m", id_type(std::pmr::string("\xC2\x9B")), 0, MessageKind::Call, ""}, "m (\"\\u009b\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt::format("{}", c.meta), c.text);
  EXPECT_EQ(fmt::format("{}", IdText{id_type(std::pmr::string("\t"))}), "\"\\t\"");
}

TEST(JsonRpcMessageLog, ReadableJson) {
  struct Case {
    std::string_view json;
    std::string_view text;
  } cases[] = {
      {"null", "null"},
      {"true", "true"},
      {"-5", "-5"},
      {"18446744073709551615", "18446744073709551615"},
      {"1.5", "1.5"},
      {"0.1", "0.1"},
      {"[]", "[]"},
      {"{}", "{}"},
      {R"("a\"b\nc")", R"("a\"b\nc")"},
      {"[1,[2,[]],{}]", "[\n  1,\n  [\n    2,\n    []\n  ],\n  {}\n]"},
      {R"({"a":{"b":[true]},"c\n":"d"})", "{\n  \"a\": {\n    \"b\": [\n      true\n    ]\n  },\n  \"c\\n\": \"d\"\n}"},
  };
  for (const auto& c : cases) EXPECT_EQ(readable(c.json), c.text) << c.json;
}

TEST(JsonRpcMessageLog, DeepValuesNeedNoRecursion) {
  // 20,000 levels: far deeper than the decoder admits, as deep as outgoing
  // results (nested selection ranges) can be.
  constexpr int depth = 20000;
  json::value root = json::array();
  json::value* inner = &root;
  for (int i = 1; i < depth; ++i) {
    inner->get_array().emplace_back(json::array());
    inner = &inner->get_array().back();
  }
  fmt::memory_buffer out;
  format_json(out, root);
  EXPECT_EQ(std::count(out.begin(), out.end(), '['), depth);
  EXPECT_EQ(std::count(out.begin(), out.end(), ']'), depth);
  // Destroying the value recursively is the library's business; unlink it
  // level by level so the test stays within the stack.
  while (!root.get_array().empty()) {
    json::value next = std::move(root.get_array().back());
    root = std::move(next);
  }
}

TEST(JsonRpcMessageLog, Escaping) {
  struct Case {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      {"plain", "plain"},
      {"\xC3\xBC\xE2\x82\xAC", "\xC3\xBC\xE2\x82\xAC"},
      {"\x7f", "\\u007f"},
      {"\x01", "\\u0001"},
      {"\\", "\\\\"},
      {"\xED\xA0\x80", "\\ufffd\\ufffd\\ufffd"},
      {"a\xE2\x82", "a\\ufffd"},
  };
  for (const auto& c : cases) {
    fmt::memory_buffer out;
    append_escaped(out, c.in);
    EXPECT_EQ(fmt::to_string(out), c.out) << testing::PrintToString(c.in);
  }
}

}  // namespace
}  // namespace vorlan::jsonrpc
