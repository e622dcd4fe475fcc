#include "core/text_or_format.hpp"

#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "core/random.hpp"

namespace vorlan::detail {
namespace {

std::string line_of(const TextOrFormat& t) {
  fmt::memory_buffer buf;
  t.append_line_to(buf);
  return fmt::to_string(buf);
}

TEST(TextOrFormat, PlainAndFormatted) {
  EXPECT_EQ(line_of(TextOrFormat::plain("abc")), "abc\n");
  EXPECT_EQ(line_of(TextOrFormat::plain("")), "\n");
  EXPECT_EQ(line_of(TextOrFormat::plain("{x}")), "{x}\n");
  int a = 1;
  int b = 2;
  EXPECT_EQ(line_of(TextOrFormat::format("{}-{}", fmt::make_format_args(a, b))), "1-2\n");
  EXPECT_EQ(fmt::format("{}", TextOrFormat::plain("abc")), "abc");
  EXPECT_EQ(fmt::format("{}\n", TextOrFormat::format("{}-{}", fmt::make_format_args(a, b))), "1-2\n");
}

TEST(TextOrFormat, BadFormatWritesNoLineFeed) {
  fmt::memory_buffer buf;
  int a = 1;
  // The argument store must outlive the view that format() keeps.
  const auto store = fmt::make_format_args(a);
  const auto t = TextOrFormat::format("x{:d", store);
  EXPECT_THROW(t.append_line_to(buf), fmt::format_error);
  EXPECT_EQ(std::string_view(buf.data(), buf.size()).find('\n'), std::string_view::npos);
}

TEST(ThreadRng, OneEnginePerThreadAndDiscard) {
  auto first = thread_rng();
  auto second = thread_rng();
  EXPECT_EQ(&first.engine(), &second.engine());
  std::mt19937_64 replay = first.engine();
  const auto a = first();
  const auto b = second();  // continues the same sequence
  EXPECT_EQ(a, replay());
  EXPECT_EQ(b, replay());

  replay = first.engine();
  first.discard(0);
  EXPECT_EQ(first(), replay());
  replay = first.engine();
  first.discard(3);
  replay();
  replay();
  replay();
  EXPECT_EQ(first(), replay());

  const std::mt19937_64* other = nullptr;
  std::uint64_t other_first = 0;
  std::thread([&] {
    auto r = thread_rng();
    other = &r.engine();
    other_first = r();
  }).join();
  EXPECT_NE(other, &first.engine());
  (void)other_first;
}

}  // namespace
}  // namespace vorlan::detail
