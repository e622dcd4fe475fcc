// The envelope: id reading, the builders' exact output and their memory.
#include "jsonrpc/message.hpp"

#include <gtest/gtest.h>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;

TEST(JsonRpcMessage, ReadingIds) {
  struct Case {
    std::string_view input;
    id_type expected;
  } cases[] = {
      {"7", id_type(7LL)},
      {"-7", id_type(-7LL)},
      {"7.0", id_type(7LL)},
      {"9223372036854775807", id_type(9223372036854775807LL)},
      {"9223372036854775808", id_type(9223372036854775808ULL)},
      {"18446744073709551615", id_type(18446744073709551615ULL)},
      {"1.8446744073709552e19", id_type(1.8446744073709552e19)},
      {"7.5", id_type(7.5)},
      {"-0.5", id_type(-0.5)},
      {R"("7")", id_type(std::pmr::string("7"))},
      {"null", id_type()},
      {"true", id_type()},
      {"[]", id_type()},
      {"{}", id_type()},
  };
  for (const auto& c : cases) EXPECT_EQ(read_id(json::parse(c.input)), c.expected) << c.input;
}

TEST(JsonRpcMessage, RequestKeys) {
  EXPECT_EQ(to_request_key(id_type(5LL)), request_key(5ULL));
  EXPECT_EQ(to_request_key(id_type(5ULL)), request_key(5ULL));
  EXPECT_EQ(to_request_key(id_type(-5LL)), request_key(-5LL));
  EXPECT_EQ(to_request_key(id_type(std::pmr::string("5"))), request_key(std::pmr::string("5")));
  EXPECT_FALSE(to_request_key(id_type()));
}

TEST(JsonRpcMessage, Builders) {
  struct Case {
    message_type message;
    std::string_view expected;
  } cases[] = {
      {make_request("client/registerCapability", id_type(1ULL), json::parse(R"({"registrations":[]})")),
       R"({"jsonrpc":"2.0","method":"client/registerCapability","params":{"registrations":[]},"id":1})"},
      {make_notification("initialized", nullptr), R"({"jsonrpc":"2.0","method":"initialized","params":null})"},
      {make_result_response(id_type(std::pmr::string("a")), json::value(3)), R"({"jsonrpc":"2.0","id":"a","result":3})"},
      {make_result_response(id_type(-1LL), nullptr), R"({"jsonrpc":"2.0","id":-1,"result":null})"},
      {make_result_response(id_type(1.5), nullptr), R"({"jsonrpc":"2.0","id":1.5E0,"result":null})"},
      {make_error_response(id_type(), json::parse(R"({"code":-32700,"message":"m"})")),
       R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"m"}})"},
      {make_progress(protocol::ProgressToken(std::pmr::string("t")), json::parse(R"({"kind":"end"})")),
       R"({"jsonrpc":"2.0","method":"$/progress","params":{"token":"t","value":{"kind":"end"}}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(json::serialize(c.message), c.expected);
  const auto request = make_request("m", id_type(2ULL), nullptr);
  EXPECT_TRUE(request.at("id").is_uint64());
}

TEST(JsonRpcMessage, MessagesLiveOnThePayloadsResource) {
  json::monotonic_resource resource;
  json::storage_ptr storage(&resource);
  json::value params = json::parse(R"({"a":"long enough string to be allocated"})", storage);
  const auto message = make_request("m", id_type(std::pmr::string("a long string id of some length")), std::move(params));
  EXPECT_EQ(message.storage().get(), storage.get());
  EXPECT_EQ(message.at("params").storage().get(), storage.get());
  EXPECT_EQ(message.at("id").storage().get(), storage.get());
}

TEST(JsonRpcMessage, Elapsed) {
  EXPECT_EQ(whole_milliseconds(std::chrono::nanoseconds(999999)), 0);
  EXPECT_EQ(whole_milliseconds(std::chrono::microseconds(12999)), 12);
  EXPECT_EQ(whole_milliseconds(std::chrono::hours(24 * 365)), INT32_MAX);
}

}  // namespace
}  // namespace vorlan::jsonrpc
