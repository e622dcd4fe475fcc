// The shared field readers of free JSON and URLs.
#include "protocol/conversion.hpp"

#include <gtest/gtest.h>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace vorlan::protocol::detail {
namespace {

namespace json = boost::json;

TEST(JsonRpcProtocolConversion, OptionalFreeJson) {
  json::monotonic_resource resource;
  const json::value input = json::parse(R"({"null":null,"object":{"a":[1]},"number":2})", &resource);
  const json::object& object = input.as_object();
  auto missing = read_optional_any_field(object, "data");
  ASSERT_TRUE(missing && *missing);
  EXPECT_TRUE((*missing)->is_null());
  auto null = read_optional_any_field(object, "null");
  ASSERT_TRUE(null);
  EXPECT_FALSE(*null);
  auto copy = read_optional_any_field(object, "object");
  ASSERT_TRUE(copy && *copy);
  EXPECT_EQ(json::serialize(**copy), R"({"a":[1]})");
  EXPECT_EQ((*copy)->storage().get(), &resource);
}

TEST(JsonRpcProtocolConversion, Urls) {
  const json::value input = json::parse(R"({"ok":"file:///c:/w/a.sysml","bad":"a b","number":5,"null":null})");
  const json::object& object = input.as_object();
  auto ok = read_nullable_url_field(object, "ok", VORLAN_JSON_HERE);
  ASSERT_TRUE(ok && *ok);
  EXPECT_EQ((*ok)->buffer(), "file:///C:/w/a.sysml");
  auto missing = read_nullable_url_field(object, "missing", VORLAN_JSON_HERE);
  ASSERT_TRUE(missing);
  EXPECT_FALSE(*missing);
  auto null = read_nullable_url_field(object, "null", VORLAN_JSON_HERE);
  ASSERT_TRUE(null);
  EXPECT_FALSE(*null);
  // A text that is no URI reference is invalid params located here, not the
  // URL library's grammar error.
  static constexpr boost::source_location here = BOOST_CURRENT_LOCATION;
  auto bad = read_nullable_url_field(object, "bad", &here);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), std::errc::invalid_argument);
  ASSERT_TRUE(bad.error().has_location());
  EXPECT_EQ(bad.error().location().line(), here.line());
  auto number = read_url(object.at("number"), &here);
  ASSERT_FALSE(number);
  EXPECT_EQ(number.error(), std::errc::invalid_argument);
  EXPECT_STRNE(number.error().location().file_name(), here.file_name());  // the URL reader's own check
}

}  // namespace
}  // namespace vorlan::protocol::detail
