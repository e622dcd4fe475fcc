#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/url/parse.hpp>

#include "languageserver/envelope.hpp"

namespace vorlan {
namespace {

namespace json = boost::json;
namespace lsp = protocol::lsp;

TEST(LspItemEnvelope, WrapsAndUnwraps) {
  std::optional<json::value> data = json::value(42);
  detail::attach_language_id(data, "sysml");
  EXPECT_EQ(*data, json::parse(R"({"__language__":"sysml","value":42})"));
  EXPECT_EQ(detail::detach_language_id(data), "sysml");
  EXPECT_EQ(data, std::optional<json::value>(json::value(42)));

  std::optional<json::value> none;
  detail::attach_language_id(none, "sysml");
  EXPECT_EQ(*none, json::parse(R"({"__language__":"sysml"})"));
  EXPECT_EQ(detail::detach_language_id(none), "sysml");
  EXPECT_FALSE(none.has_value());

  // A doubly wrapped item loses one level.
  std::optional<json::value> twice = json::value(1);
  detail::attach_language_id(twice, "kerml");
  detail::attach_language_id(twice, "sysml");
  EXPECT_EQ(detail::detach_language_id(twice), "sysml");
  EXPECT_EQ(*twice, json::parse(R"({"__language__":"kerml","value":1})"));
}

TEST(LspItemEnvelope, ForgedOrForeignDataPassesUntouched) {
  for (const char* text : {R"({"__language__":5,"value":1})", "[1,2]", R"("sysml")", R"({"value":1})", "null"}) {
    std::optional<json::value> data = json::parse(text);
    const json::value before = *data;
    EXPECT_EQ(detail::detach_language_id(data), "") << text;
    EXPECT_EQ(*data, before) << text;
  }
}

TEST(LspItemEnvelope, UrlExtension) {
  EXPECT_EQ(detail::url_extension(boost::urls::parse_uri("file:///w/a.b/c").value()), "b/c");
  EXPECT_EQ(detail::url_extension(boost::urls::parse_uri("file:///w/makefile").value()), "");
  EXPECT_EQ(detail::url_extension(boost::urls::parse_uri("file:///w/a.sysml").value()), "sysml");
}

TEST(PositionConversion, EncodingsAgainstTheText) {
  auto shared = TextDocument::create_st(TextDocumentData{boost::urls::url("file:///p.sysml"), StringID("sysml"), 0,
                                                         std::pmr::string("a\xF0\x9F\x98\x80" "b\nxy")});
  auto locked = shared->lock_shared();
  const TextDocument& text = *locked;
  using Kind = lsp::PositionEncodingKind;
  // "a😀b": after the emoji UTF-16 counts 3, UTF-32 2, UTF-8 5 bytes.
  EXPECT_EQ(position_from_client(text, Kind::UTF16, {0, 3}), (PositionUtf8{0, 5}));
  EXPECT_EQ(position_from_client(text, Kind::UTF32, {0, 2}), (PositionUtf8{0, 5}));
  EXPECT_EQ(position_to_client(text, Kind::UTF16, PositionUtf8{0, 5}), (protocol::Position{0, 3}));
  EXPECT_EQ(position_to_client(text, Kind::UTF32, PositionUtf8{0, 5}), (protocol::Position{0, 2}));
  // Past the line's end: the end of its text; UTF-8 is taken as it is.
  EXPECT_EQ(position_from_client(text, Kind::UTF16, {0, 40}), (PositionUtf8{0, 6}));
  EXPECT_EQ(position_from_client(text, Kind::UTF8, {0, 40}), (PositionUtf8{0, 40}));
  // An empty range stays empty.
  const RangeUtf8 empty = range_from_client(text, Kind::UTF16, {{1, 1}, {1, 1}});
  EXPECT_EQ(empty.start, empty.end);
  EXPECT_EQ(range_to_client(text, Kind::UTF16, empty), (protocol::Range{{1, 1}, {1, 1}}));
}

}  // namespace
}  // namespace vorlan
