#include "core/utility.hpp"

#include <csignal>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

namespace outer::inner {
enum class Direction { In, Out };
template <typename T, typename U>
struct Pair {};
struct Plain {};
}  // namespace outer::inner

namespace {

using vorlan::static_string_view;
using vorlan::detail::typename_getter;

TEST(StaticStringView, HashIsFnv1a64AndTransparent) {
  constexpr static_string_view name = "textDocument/hover";
  static_assert(name.size() == 18);
  static_assert(std::hash<static_string_view>{}(static_string_view("")) == 14695981039346656037ULL);
  // Published FNV-1a 64-bit values.
  static_assert(std::hash<static_string_view>{}(static_string_view("a")) == 0xaf63dc4c8601ec8cULL);
  static_assert(std::hash<static_string_view>{}(static_string_view("foobar")) == 0x85944171f73967e8ULL);
  EXPECT_EQ(std::hash<static_string_view>{}(std::string("foobar")), 0x85944171f73967e8ULL);

  std::unordered_map<std::string, int, std::hash<static_string_view>, std::equal_to<>> map;
  map.emplace("initialize", 1);
  EXPECT_EQ(map.find(std::string_view("initialize"))->second, 1);  // found without a std::string

  // Equality is by bytes, never by address.
  const std::string copy = "textDocument/hover";
  EXPECT_EQ(name, static_string_view::from_static(copy));
  EXPECT_NE(name, static_string_view("textDocument/hove"));
  EXPECT_EQ(fmt::format("[{:>5}]", static_string_view("ab")), "[   ab]");
}

TEST(NonMovable, ForbidsCopyAndMove) {
  struct Fixed : vorlan::non_movable {};
  struct MoveOnly : vorlan::non_copyable {};
  static_assert(!std::is_copy_constructible_v<Fixed> && !std::is_move_constructible_v<Fixed>);
  static_assert(!std::is_copy_assignable_v<Fixed> && !std::is_move_assignable_v<Fixed>);
  static_assert(!std::is_copy_constructible_v<MoveOnly> && std::is_move_constructible_v<MoveOnly>);
  static_assert(std::is_empty_v<vorlan::non_movable>);
}

TEST(TypenameGetter, FullyQualifiedNames) {
  static_assert(typename_getter<outer::inner::Direction>::get() == "outer::inner::Direction");
  EXPECT_EQ(typename_getter<outer::inner::Plain>::get(), "outer::inner::Plain");
  EXPECT_EQ((typename_getter<outer::inner::Pair<int, outer::inner::Plain>>::get()),
            "outer::inner::Pair<int, outer::inner::Plain>");
  // Nested template closers are written ">>".
  EXPECT_EQ((typename_getter<outer::inner::Pair<std::vector<outer::inner::Plain>, char>>::get()),
            "outer::inner::Pair<std::vector<outer::inner::Plain>, char>");
  EXPECT_EQ(typename_getter<std::vector<std::vector<int>>>::get(), "std::vector<std::vector<int>>");
  EXPECT_EQ(typename_getter<const int*>::get(), "const int*");
  // The text is static: the same storage every time.
  EXPECT_EQ(typename_getter<int>::get().data(), typename_getter<int>::get().data());
}

TEST(TerminateOnNull, EndsTheProcess) {
  EXPECT_EXIT(vorlan::detail::terminate_on_null(), ::testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
