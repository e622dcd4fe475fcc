// Resolve data of completion items and inlay hints, and the debug names of
// symbol kinds.
#include <boost/json/parse.hpp>
#include <gsl/narrow>
#include <gtest/gtest.h>

#include "basic_ide/resolve_data.hpp"
#include "core/arena.hpp"

namespace vorlan::ide {
namespace {

std::optional<ResolveData> parse(std::string_view json) {
  return detail::parse_resolve_data(boost::json::parse(json).as_object());
}

TEST(ResolveData, ReadsUrlTypeAndIndex) {
  const auto data = parse(R"({"url": "file:///c:/a.sysml", "type": 3, "index": 7, "label": 1})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->url.buffer(), "file:///c:/a.sysml");
  EXPECT_EQ(data->type, 3);
  EXPECT_EQ(data->index, 7u);
  const auto big = parse(R"({"url": "x", "type": 255, "index": 18446744073709551615})");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->type, 255);
  EXPECT_EQ(big->index, 18446744073709551615u);
}

TEST(ResolveData, MissingOrMistypedKeysGiveNothing) {
  for (const char* json : {
           R"({"url": "file:///a", "type": -1, "index": 7})",
           R"({"url": "file:///a", "type": 3, "index": -7})",
           R"({"url": "file:///a", "type": 3})",
           R"({"type": 3, "index": 7})",
           R"({"url": 5, "type": 3, "index": 7})",
           R"({"url": "file:///a", "type": 3.0, "index": 7})",
           R"({"url": "file:///a", "type": "3", "index": 7})",
           R"({"url": "file:///a", "type": 3, "index": null})",
       }) {
    EXPECT_FALSE(parse(json)) << json;
  }
}

TEST(ResolveData, OutOfRangeTypeAndBadUrlThrow) {
  EXPECT_THROW((void)parse(R"({"url": "file:///a", "type": 256, "index": 7})"), gsl::narrowing_error);
  EXPECT_THROW((void)parse(R"({"url": "file:///a b", "type": 3, "index": 7})"), boost::system::system_error);
}

TEST(ResolveData, SymbolKindNames) {
  using protocol::lsp::SymbolKind;
  EXPECT_EQ(fmt::format("{}", static_cast<SymbolKind>(0)), "unknown");
  EXPECT_EQ(fmt::format("{}", SymbolKind::Variable), "Variable");
  EXPECT_EQ(fmt::format("{}", static_cast<SymbolKind>(13)), "Variable");
  EXPECT_EQ(fmt::format("{}", static_cast<SymbolKind>(27)), "unknown");
  EXPECT_EQ(fmt::format("{}", SymbolKind::File), "File");
  EXPECT_EQ(fmt::format("{}", SymbolKind::TypeParameter), "TypeParameter");
  EXPECT_EQ(fmt::format("{:>6}", SymbolKind::Key), "   Key");
}

TEST(ResolveData, PositionsPrintThroughTheDebugFormatter) {
  EXPECT_EQ(fmt::format("{:#}", BlockPosition{1, 3}), "BlockPosition { .block = 1, .item = 3, }");
  EXPECT_EQ(fmt::format("{:##?}", BlockPosition{1, 3}), "vorlan::BlockPosition {\n  .block = 1,\n  .item = 3,\n}");
}

}  // namespace
}  // namespace vorlan::ide
