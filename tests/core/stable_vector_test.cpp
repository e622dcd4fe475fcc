#include "core/stable_vector.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "counting_resource.hpp"

namespace {

using vorlan::StableVector;

TEST(StableVector, ChunksOfNAndStableAddresses) {
  vorlan::testing::CountingResource mr;
  {
    StableVector<std::string, 16> v(&mr);
    EXPECT_TRUE(v.empty());
    std::vector<const std::string*> addresses;
    for (int i = 0; i < 17; ++i) addresses.push_back(&v.emplace_back(std::to_string(i)));
    EXPECT_EQ(v.size(), 17u);
    EXPECT_EQ(v.chunk_count(), 2u);  // the second holds one element
    for (int i = 0; i < 17; ++i) {
      EXPECT_EQ(&v[i], addresses[i]);  // nothing moved while growing
      EXPECT_EQ(v[i], std::to_string(i));
    }
    EXPECT_EQ(v.back(), "16");
    EXPECT_EQ(mr.allocations, 3u);  // one per chunk, and the chunk-pointer vector (on the resource too)
    std::vector<std::string> copied(v.begin(), v.end());
    EXPECT_EQ(copied.size(), 17u);
    EXPECT_EQ(std::count_if(v.begin(), v.end(), [](const std::string& s) { return s.size() == 2; }), 7);
  }
  EXPECT_EQ(mr.outstanding(), 0u);
}

TEST(StableVector, ClearReturnsEveryChunk) {
  vorlan::testing::CountingResource mr;
  StableVector<int, 4> v(&mr);
  for (int i = 0; i < 9; ++i) v.push_back(i);
  v.clear();
  EXPECT_EQ(v.size(), 0u);
  EXPECT_EQ(v.chunk_count(), 0u);
  EXPECT_EQ(mr.outstanding(), 1u);  // only the chunk-pointer vector, which keeps its capacity
  v.push_back(1);
  EXPECT_EQ(v[0], 1);
}

TEST(StableVector, MoveStealsOrMovesByResource) {
  vorlan::testing::CountingResource a, b;
  StableVector<std::string, 4> x(&a);
  for (int i = 0; i < 6; ++i) x.push_back(std::string(20, char('a' + i)));
  const std::string* first = &x[0];
  StableVector<std::string, 4> y(std::move(x));
  EXPECT_EQ(&y[0], first);
  StableVector<std::string, 4> z(&b);
  z = std::move(y);  // different resources: elements move into z's chunks
  EXPECT_EQ(z.size(), 6u);
  EXPECT_EQ(z[5], std::string(20, 'f'));
  EXPECT_EQ(z.resource(), &b);
  EXPECT_EQ(y.size(), 0u);  // NOLINT(bugprone-use-after-move)
}

struct Fussy {
  explicit Fussy(int v) : value(v) {
    if (v < 0) throw std::runtime_error("no");
  }
  int value;
};

TEST(StableVector, FailedAppendReleasesTheNewChunk) {
  vorlan::testing::CountingResource mr;
  StableVector<Fussy, 2> v(&mr);
  v.emplace_back(1);
  v.emplace_back(2);
  const auto blocks_before = mr.bytes_outstanding;
  EXPECT_THROW(v.emplace_back(-1), std::runtime_error);
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v.chunk_count(), 1u);
  EXPECT_LE(mr.bytes_outstanding, blocks_before + 2 * sizeof(void*));  // only the pointer vector may have grown
  v.emplace_back(3);
  EXPECT_EQ(v[2].value, 3);
}

using StableVectorDeathTest = ::testing::Test;

void index_past_the_end() {
  StableVector<int, 16> v;
  for (int i = 0; i < 17; ++i) v.push_back(i);
  (void)v[17];
}

TEST_F(StableVectorDeathTest, IndexPastTheEnd) {
  EXPECT_EXIT(index_past_the_end(), ::testing::ExitedWithCode(1), "Precondition failed: index < size\\(\\)");
}

}  // namespace
