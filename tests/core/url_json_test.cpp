#include "core/url_json.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(UrlJson, RoundTripAndDriveLetters) {
  struct Case {
    std::string_view in, out;
  } cases[] = {
      {"file:///c:/work/a.sysml", "file:///C:/work/a.sysml"},
      {"FILE:///c:/x", "file:///C:/x"},
      {"file:///c%3A/x", "file:///C:/x"},
      {"file:///home/a%20b/%c3%bc.sysml", "file:///home/a%20b/%C3%BC.sysml"},
      {"file:///home/x/./y/../z", "file:///home/x/z"},
      {"untitled:Untitled-1", "untitled:Untitled-1"},
  };
  for (const auto& c : cases) {
    auto r = boost::json::try_value_to<boost::urls::url>(boost::json::value(c.in));
    ASSERT_TRUE(r) << c.in << ": " << r.error().message();
    EXPECT_EQ(r->buffer(), c.out) << c.in;
    EXPECT_EQ(boost::json::value_from(*r), boost::json::value(c.out));
  }
}

TEST(UrlJson, FailuresAreResultsNotExceptions) {
  for (const auto& v : {boost::json::value(1), boost::json::value(nullptr), boost::json::value(boost::json::array{})}) {
    auto r = boost::json::try_value_to<boost::urls::url>(v);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), std::errc::invalid_argument);
  }
  auto bad = boost::json::try_value_to<boost::urls::url>(boost::json::value("file:///a b%zz"));
  EXPECT_FALSE(bad);
}

}  // namespace
}  // namespace vorlan
