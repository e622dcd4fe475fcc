#include "core/soa.hpp"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/string_id.hpp"
#include "counting_resource.hpp"

namespace {

using vorlan::SOA;
using Rows = SOA<std::uint8_t, std::uint8_t, void*, const int*>;  // the shape of related-element rows

TEST(SOA, CapacityDoublesFromOne) {
  Rows rows;
  EXPECT_EQ(rows.capacity(), 0u);
  EXPECT_EQ(rows.header(), nullptr);
  std::vector<std::uint64_t> capacities;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rows.push_back(std::uint8_t(i), std::uint8_t(i * 2), nullptr, nullptr), std::uint64_t(i));
    capacities.push_back(rows.capacity());
  }
  EXPECT_EQ(capacities, (std::vector<std::uint64_t>{1, 2, 4, 4, 8}));
  EXPECT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.column<1>()[4], 8);
  EXPECT_EQ(std::get<0>(rows[3]), 3);
}

TEST(SOA, PushBackOfItsOwnRowWhileGrowing) {
  SOA<std::string, int> rows;
  rows.push_back(std::string(40, 'q'), 1);
  for (int i = 0; i < 6; ++i) {
    const auto& first = rows.get<0>(0);  // refers into the block that the push replaces
    rows.push_back(first, rows.get<1>(0) + i);
  }
  EXPECT_EQ(rows.size(), 7u);
  for (std::uint64_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows.get<0>(i), std::string(40, 'q'));
}

TEST(SOA, ColumnsFollowTheHeaderEachAlignedForItsType) {
  Rows rows;
  rows.reserve(3);
  const auto* h = rows.header();
  const auto* base = reinterpret_cast<const std::byte*>(h);
  const auto* c0 = reinterpret_cast<const std::byte*>(std::get<0>(h->columns));
  const auto* c1 = reinterpret_cast<const std::byte*>(std::get<1>(h->columns));
  const auto* c2 = reinterpret_cast<const std::byte*>(std::get<2>(h->columns));
  const auto* c3 = reinterpret_cast<const std::byte*>(std::get<3>(h->columns));
  EXPECT_EQ(c0 - base, std::ptrdiff_t(sizeof(Rows::Header)));
  EXPECT_EQ(c1 - c0, 3);
  EXPECT_EQ(c2 - base, std::ptrdiff_t((sizeof(Rows::Header) + 6 + 7) / 8 * 8));  // next multiple of 8
  EXPECT_EQ(c3 - c2, std::ptrdiff_t(3 * sizeof(void*)));
  EXPECT_EQ(rows.capacity(), 3u);
  rows.reserve(2);  // already enough
  EXPECT_EQ(rows.capacity(), 3u);
}

TEST(SOA, ReallocKeepsTheFirstRowsThatFit) {
  vorlan::testing::CountingResource first, second;
  {
    SOA<int, std::string> rows(&first, 4);
    for (int i = 0; i < 4; ++i) rows.push_back(i, std::string(30, char('a' + i)));
    rows.realloc(2, &second);
    EXPECT_EQ(first.outstanding(), 0u);  // the old block went back to its own resource
    EXPECT_EQ(second.outstanding(), 1u);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.capacity(), 2u);
    EXPECT_EQ(rows.get<1>(1), std::string(30, 'b'));
    rows.push_back(9, "z");  // grows on the block's resource
    EXPECT_EQ(rows.resource(), &second);
    EXPECT_EQ(rows.capacity(), 4u);
  }
  EXPECT_EQ(second.outstanding(), 0u);
}

TEST(SOA, ExtractAtClosesTheGapInOrder) {
  SOA<int, std::string> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(i, std::to_string(i));
  auto [n, s] = rows.extract_at(1);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(s, "1");
  EXPECT_EQ(std::vector<int>(rows.column<0>().begin(), rows.column<0>().end()), (std::vector<int>{0, 2, 3, 4}));
  auto last = rows.extract_at(3);  // moves nothing
  EXPECT_EQ(std::get<1>(last), "4");
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.get<1>(2), "3");
}

TEST(SOA, EraseFirstFindAndSwapRows) {
  int a = 0, b = 0, c = 0;
  SOA<std::uint8_t, const int*> ends;
  ends.push_back(std::uint8_t{1}, &a);
  ends.push_back(std::uint8_t{2}, &b);
  ends.push_back(std::uint8_t{3}, &c);
  EXPECT_FALSE(ends.erase_first<1>(static_cast<const int*>(nullptr)));  // absent: nothing changes
  EXPECT_EQ(ends.size(), 3u);
  EXPECT_TRUE(ends.erase_first<1>(static_cast<const int*>(&b)));
  EXPECT_EQ(ends.find<0>(std::uint8_t{3}), 1u);
  ends.swap_rows(0, 1);
  EXPECT_EQ(ends.get<1>(0), &c);
  EXPECT_EQ(ends.get<0>(1), 1);
}

TEST(SOA, CopyMoveResizeAndCountedColumns) {
  const vorlan::StringID name("vorlan-soa-name");
  const auto* entry = name.get();
  {
    SOA<vorlan::StringID, int> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(name, i);  // relocations keep every reference
    EXPECT_EQ(entry->refs.load(), 6u);
    SOA<vorlan::StringID, int> copy = rows;
    EXPECT_EQ(entry->refs.load(), 11u);
    SOA<vorlan::StringID, int> moved = std::move(copy);
    EXPECT_EQ(copy.size(), 0u);  // NOLINT(bugprone-use-after-move)
    moved.resize(2);
    EXPECT_EQ(entry->refs.load(), 8u);
    moved.resize(4, vorlan::StringID(), 7);
    EXPECT_TRUE(moved.get<0>(3).is_empty());
    EXPECT_EQ(moved.get<1>(3), 7);
    rows.clear();
    EXPECT_EQ(entry->refs.load(), 3u);
    EXPECT_EQ(rows.capacity(), 8u);
  }
  EXPECT_EQ(entry->refs.load(), 1u);
}

using SOADeathTest = ::testing::Test;

TEST_F(SOADeathTest, ExtractAtTheSizeShowsIndexAndSize) {
  EXPECT_EXIT(
      {
        SOA<int> rows;
        for (int i = 0; i < 3; ++i) rows.push_back(i);
        (void)rows.extract_at(3);
      },
      ::testing::ExitedWithCode(1), "Precondition failed: i < sz: Index 3 is out of bounds for size 3");
}

TEST_F(SOADeathTest, ReallocToZero) {
  EXPECT_EXIT(
      {
        SOA<int> rows;
        rows.realloc(0);
      },
      ::testing::ExitedWithCode(1), "Precondition failed: cap > 0");
}

TEST_F(SOADeathTest, MoveIntoNoBlock) {
  EXPECT_EXIT(
      {
        SOA<int> from;
        from.push_back(1);
        SOA<int> to;
        to.uninitialized_move_from(from);
      },
      ::testing::ExitedWithCode(1), "Precondition failed: header_ != nullptr");
}

TEST_F(SOADeathTest, RowIndexIsChecked) {
  EXPECT_EXIT(
      {
        SOA<int> rows;
        rows.push_back(1);
        (void)rows.get<0>(1);
      },
      ::testing::ExitedWithCode(1), "Index 1 is out of bounds for size 1");
}

}  // namespace
