#include "core/debug_format.hpp"

#include <string>

#include <gtest/gtest.h>

namespace demo {
struct Position {
  int line = 0;
  int character = 0;
};
struct Empty {};
struct Symbol {
  std::string name;
  Position at;
};
}  // namespace demo

template <>
struct fmt::formatter<demo::Position> : vorlan::detail::DebugFormatter {
  auto format(const demo::Position& p, fmt::format_context& ctx) const {
    return begin_struct(ctx, "vorlan::PositionUtf8").field("line", "{}", p.line).field("character", "{}", p.character).end();
  }
};
template <>
struct fmt::formatter<demo::Empty> : vorlan::detail::DebugFormatter {
  auto format(const demo::Empty&, fmt::format_context& ctx) const { return begin_struct(ctx, "Empty").end(); }
};
template <>
struct fmt::formatter<demo::Symbol> : vorlan::detail::DebugFormatter {
  // Always pretty, whatever the specification says.
  constexpr formatter() : DebugFormatter({.pretty = true}) {}
  auto format(const demo::Symbol& s, fmt::format_context& ctx) const {
    return begin_struct(ctx, vorlan::detail::typename_getter<demo::Symbol>::get())
        .field("name", "{:?}", s.name)
        .field("at", "{:?}", s.at)
        .end();
  }
};

namespace {

TEST(DebugFormat, Specifications) {
  const demo::Position p{1, 4};
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {fmt::format("{}", p), "{ .line = 1, .character = 4, }"},
      {fmt::format("{:#}", p), "PositionUtf8 { .line = 1, .character = 4, }"},
      {fmt::format("{:##}", p), "vorlan::PositionUtf8 { .line = 1, .character = 4, }"},
      {fmt::format("{:#?}", p), "PositionUtf8 {\n  .line = 1,\n  .character = 4,\n}"},
      {fmt::format("{:?}", p), "{\n  .line = 1,\n  .character = 4,\n}"},
      {fmt::format("{}", demo::Empty{}), "{ }"},
      {fmt::format("{:?}", demo::Empty{}), "{\n}"},
      {fmt::format("{:#}", demo::Empty{}), "Empty { }"},
      // Forced pretty; the nested record indents one level deeper; text is quoted.
      {fmt::format("{:#}", demo::Symbol{"a\"b", {2, 3}}),
       "Symbol {\n  .name = \"a\\\"b\",\n  .at = {\n    .line = 2,\n    .character = 3,\n  },\n}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
  EXPECT_THROW((void)fmt::format(fmt::runtime("{:x}"), p), fmt::format_error);
  EXPECT_EQ(vorlan::detail::struct_format_depth, 0);
}

TEST(DebugFormat, UnqualifiedTypeNames) {
  using vorlan::detail::unqualified_type_name;
  EXPECT_EQ(unqualified_type_name("vorlan::SharedMutex<vorlan::Ref<vorlan::BasicDocument>, vorlan::SharedMutexRef>"),
            "SharedMutex<vorlan::Ref<vorlan::BasicDocument>, vorlan::SharedMutexRef>");
  EXPECT_EQ(unqualified_type_name("Plain"), "Plain");
  EXPECT_EQ(unqualified_type_name("a::b::C"), "C");
  EXPECT_EQ(unqualified_type_name("Box<a::B>"), "Box<a::B>");
}

}  // namespace
