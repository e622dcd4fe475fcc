// Error codes, the error record's JSON form, the two exceptions and the
// mapping of failures to error records.
#include "jsonrpc/errors.hpp"

#include <gtest/gtest.h>

#include <boost/json/error.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "jsonrpc/framing.hpp"
#include "protocol/types.hpp"

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;

TEST(JsonRpcErrors, CategoryMessages) {
  struct Case {
    int value;
    std::string_view text;
  } cases[] = {
      {-32700, "parse error"},     {-32600, "invalid request"},   {-32601, "method not found"},
      {-32602, "invalid params"},  {-32603, "internal error"},    {-32002, "server is not initialized"},
      {-32001, "unknown error"},   {-32800, "request cancelled"}, {-32801, "content modified."},
      {-32802, "server cancelled"}, {-32803, "request failed"},   {0, "JSON-RPC error"},
      {-32000, "JSON-RPC error"},
  };
  for (const auto& c : cases) EXPECT_EQ(jsonrpc_category().message(c.value), c.text) << c.value;
  EXPECT_STREQ(jsonrpc_category().name(), "JSON-RPC");
  // Two categories of one name, never equal.
  EXPECT_NE(jsonrpc_category(), decoder_category());
  EXPECT_NE(make_error_code(ErrorCode::InvalidRequest), decoder_error(static_cast<DecoderError>(-32600)));
  EXPECT_EQ(make_error_code(ErrorCode::InvalidRequest), ErrorCode::InvalidRequest);
  EXPECT_FALSE(make_error_code(ErrorCode::InvalidRequest).has_location());
}

const boost::source_location here_location(BOOST_CURRENT_LOCATION);

TEST(JsonRpcErrors, Writing) {
  struct Case {
    error record;
    std::string_view expected;  // with the location's own keys checked apart
  } cases[] = {
      {{-32601, "nope", std::nullopt, std::nullopt}, R"({"code":-32601,"message":"nope"})"},
      {{1, "m", json::value(5), std::nullopt}, R"({"code":1,"message":"m","data":5})"},
      {{1, "m", json::value(nullptr), std::nullopt}, R"({"code":1,"message":"m","data":null})"},
  };
  for (const auto& c : cases) EXPECT_EQ(json::serialize(json::value_from(c.record)), c.expected);

  const error with_location{-32803, "failed", std::nullopt, here_location};
  const auto written = json::value_from(with_location);
  const auto& data = written.at("data").as_object();
  ASSERT_EQ(data.size(), 4u);
  const char* keys[] = {"file", "function", "line", "column"};
  std::size_t i = 0;
  for (const auto& member : data) EXPECT_EQ(member.key(), keys[i++]);
  // The build prefix is not sent.
  const std::string file(data.at("file").as_string());
  EXPECT_EQ(file.find(VORLAN_SOURCE_DIR), std::string::npos) << file;
  EXPECT_NE(file.find("tests/jsonrpc/errors_test.cpp"), std::string::npos) << file;
  EXPECT_EQ(data.at("line").as_uint64(), here_location.line());

  const error both{1, "m", json::value(5), here_location};
  const auto both_written = json::value_from(both);
  const auto& nested = both_written.at("data").as_object();
  ASSERT_EQ(nested.size(), 5u);
  EXPECT_EQ(nested.begin()->key(), "data");
  EXPECT_EQ(nested.at("data"), json::value(5));

  // Writing into an object keeps its keys.
  json::value target = json::parse(R"({"x":1})");
  json::value_from(error{1, "m", std::nullopt, std::nullopt}, target);
  EXPECT_EQ(json::serialize(target), R"({"x":1,"code":1,"message":"m"})");
}

TEST(JsonRpcErrors, Reading) {
  struct Case {
    std::string_view input;
    std::variant<error, json::error, std::errc> expected;
  } cases[] = {
      {R"({"code":2.0,"message":"m"})", error{2, "m", std::nullopt, std::nullopt}},
      {R"({"code":-32601,"message":"x","other":[]})", error{-32601, "x", std::nullopt, std::nullopt}},
      {R"({"code":1,"message":"m","data":null})", error{1, "m", json::value(nullptr), std::nullopt}},
      {R"({"code":1,"message":"m","data":{"file":"f","line":1}})",
       error{1, "m", json::parse(R"({"file":"f","line":1})"), std::nullopt}},
      {R"({"code":2.5,"message":"m"})", json::error::not_exact},
      {R"({"code":4294967296,"message":"m"})", json::error::not_exact},
      {R"({"code":2147483648,"message":"m"})", json::error::not_exact},
      {R"({"code":"1","message":"m"})", json::error::not_number},
      {R"({"code":1,"message":5})", json::error::not_string},
      {R"({"code":1})", std::errc::invalid_argument},
      {R"({"message":"m"})", std::errc::invalid_argument},
      {R"("text")", std::errc::invalid_argument},
  };
  for (const auto& c : cases) {
    const auto read = json::try_value_to<error>(json::parse(c.input));
    if (const auto* expected = std::get_if<error>(&c.expected)) {
      ASSERT_TRUE(read) << c.input << ": " << read.error().what();
      EXPECT_EQ(read->code, expected->code) << c.input;
      EXPECT_EQ(read->message, expected->message) << c.input;
      EXPECT_EQ(read->data, expected->data) << c.input;
      EXPECT_FALSE(read->location) << c.input;
    } else if (const auto* json_error = std::get_if<json::error>(&c.expected)) {
      ASSERT_FALSE(read) << c.input;
      EXPECT_EQ(read.error(), *json_error) << c.input;
    } else {
      ASSERT_FALSE(read) << c.input;
      EXPECT_EQ(read.error(), std::get<std::errc>(c.expected)) << c.input;
      EXPECT_TRUE(read.error().has_location()) << c.input;
    }
  }
  // A record written with a location reads back without one; the location
  // keys stay inside data.
  const auto read = json::try_value_to<error>(json::value_from(error{1, "m", std::nullopt, here_location}));
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->location);
  EXPECT_TRUE(read->data->as_object().contains("line"));
}

TEST(JsonRpcErrors, Exceptions) {
  EXPECT_EQ(ResponseError("x").code, -32803);
  EXPECT_EQ(ResponseError(std::string("x")).code, -32803);
  EXPECT_EQ(ResponseError(ErrorCode::ServerNotInitialized, "y").code, -32002);
  EXPECT_EQ(RpcError(-32601).what(), std::string("method not found"));
  EXPECT_EQ(RpcError("m", 3).code, 3);
  EXPECT_EQ(RpcError(error{7, "seven", json::value(1), here_location}).code, 7);

  try {
    throw_rpc_error(json::parse(R"({"code":-32601,"message":"nope"})"));
  } catch (const RpcError& e) {
    EXPECT_EQ(e.code, -32601);
    EXPECT_STREQ(e.what(), "nope");
  }
  try {
    throw_rpc_error(json::value("not an error"));
    FAIL() << "throw_rpc_error returned";
  } catch (const RpcError& e) {
    EXPECT_EQ(e.code, -32602);
    const std::string what = e.what();
    EXPECT_TRUE(what.starts_with("Invalid argument [generic:22 at ")) << what;
    EXPECT_EQ(what.find(VORLAN_SOURCE_DIR), std::string::npos) << what;
  }
  try {
    throw_response_error(ErrorCode::InvalidParams, "Bad {} and {:?}", 3, std::string_view("q\n"));
  } catch (const ResponseError& e) {
    EXPECT_EQ(e.code, -32602);
    EXPECT_STREQ(e.what(), "Bad 3 and \"q\\n\"");
    EXPECT_NE(std::string_view(e.source_location().file_name()).find("errors_test.cpp"), std::string_view::npos);
  }
}

TEST(JsonRpcErrors, FromCode) {
  namespace errc = boost::system::errc;
  auto generic = [](errc::errc_t e) { return errc::make_error_code(e); };
  std::stop_source stopped;
  stopped.request_stop();
  const std::stop_token none;
  struct Case {
    boost::system::error_code code;
    bool stop;
    int expected;
  } cases[] = {
      {make_error_code(ErrorCode::RequestCancelled), false, -32800},
      {make_error_code(ErrorCode::ContentModified), false, -32801},
      {make_error_code(static_cast<ErrorCode>(-1)), false, -32603},
      {generic(errc::timed_out), true, -32802},
      {generic(errc::operation_canceled), false, -32802},
      {generic(errc::operation_canceled), true, -32800},
      {boost::system::error_code(ECANCELED, boost::system::system_category()), true, -32800},
      {generic(errc::invalid_argument), false, -32602},
      {generic(errc::io_error), false, -32603},
      // Codes of the standard library's categories, wrapped.
      {std::make_error_code(std::errc::invalid_argument), false, -32602},
      {std::error_code(ETIMEDOUT, std::system_category()), false, -32802},
      {make_error_code(json::error::not_string), false, -32603},
      {decoder_error(DecoderError::InvalidHeaderField), false, -32603},
  };
  for (const auto& c : cases) {
    const auto record = error_from_code(c.code, c.stop ? stopped.get_token() : none);
    EXPECT_EQ(record.code, c.expected) << c.code.what();
    EXPECT_EQ(record.message, describe_error_code(c.code));
    EXPECT_FALSE(record.data);
  }
  // A reader's located error: -32602 with its location.
  const auto located = json::try_value_to<protocol::Position>(json::parse("{}")).error();
  const auto record = error_from_code(located, none);
  EXPECT_EQ(record.code, -32602);
  ASSERT_TRUE(record.location);
  EXPECT_EQ(record.location->line(), located.location().line());
}

TEST(JsonRpcErrors, FromExceptions) {
  const std::stop_token none;
  auto record_of = [&](auto&& raise) {
    try {
      raise();
    } catch (...) {
      return error_from_current_exception(none);
    }
    return error{};
  };
  const auto response = record_of([] { throw_response_error(ErrorCode::ServerNotInitialized, "not yet"); });
  EXPECT_EQ(response.code, -32002);
  EXPECT_EQ(response.message, "not yet");
  ASSERT_TRUE(response.location);
  const auto system = record_of([] { throw boost::system::system_error(boost::system::errc::make_error_code(boost::system::errc::invalid_argument)); });
  EXPECT_EQ(system.code, -32602);
  const auto other = record_of([] { throw std::runtime_error("boom"); });
  EXPECT_EQ(other.code, -32603);
  EXPECT_EQ(other.message, "boom");
  EXPECT_FALSE(other.location);
  // An RpcError that escapes a handler does not keep its code.
  EXPECT_EQ(record_of([] { throw RpcError("m", 5); }).code, -32603);
  EXPECT_THROW(record_of([] { throw 42; }), int);
}

}  // namespace
}  // namespace vorlan::jsonrpc
