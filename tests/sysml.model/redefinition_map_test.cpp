// The redefinition multimap: equal names keep insertion order, duplicate
// pairs are kept, and erasure by pair or by name.

#include <gtest/gtest.h>

#include "model_support.hpp"
#include "sysml.model/redefinition_map.hpp"

namespace vorlan::sysml {
namespace {

using testing::empty_document;
using testing::name_refs;

class RedefinitionMapTest : public ::testing::Test {
 protected:
  Ref<SysMLDocument> document = empty_document();
  RedefinitionMap map{document->memory_resource()};
  Element& a = document->create_element(Types::Classifier);
  Element& b = document->create_element(Types::Classifier);
  StringID n{"redefined_n"};
  StringID m{"redefined_m"};
};

TEST_F(RedefinitionMapTest, EqualNamesStayInInsertionOrder) {
  map.insert(m, &b);
  map.insert(n, &a);
  map.insert(n, &b);
  EXPECT_EQ(map.find(n), &a);
  const auto range = map.equal_range(n);
  ASSERT_EQ(range.size(), 2u);
  EXPECT_EQ(range[0].second, &a);
  EXPECT_EQ(range[1].second, &b);
  ASSERT_TRUE(map.index_of(n));
  EXPECT_EQ(map.index_of(n, &b), *map.index_of(n) + 1);
  EXPECT_TRUE(map.contains(n, &a));
  EXPECT_FALSE(map.contains(m, &a));
  EXPECT_EQ(map.size(), 3u);
}

TEST_F(RedefinitionMapTest, ErasingAPairThenTheName) {
  map.insert(n, &a);
  map.insert(n, &b);
  EXPECT_TRUE(map.erase(n, &b));
  EXPECT_FALSE(map.contains(n, &b));
  EXPECT_TRUE(map.contains(n, &a));
  EXPECT_EQ(map.erase(n), 1u);
  EXPECT_FALSE(map.contains(n));
  EXPECT_TRUE(map.empty());
}

TEST_F(RedefinitionMapTest, AbsentNames) {
  map.insert(m, &a);
  EXPECT_EQ(map.erase(n), 0u);
  EXPECT_FALSE(map.erase(n, &a));
  EXPECT_EQ(map.find(n), std::nullopt);
  EXPECT_EQ(map.index_of(n), std::nullopt);
  EXPECT_TRUE(map.equal_range(n).empty());
}

TEST_F(RedefinitionMapTest, DuplicatePairsAreKeptAndErasedOneAtATime) {
  map.insert(n, &a);
  map.insert(n, &a);
  EXPECT_EQ(map.equal_range(n).size(), 2u);
  EXPECT_TRUE(map.erase(n, &a));
  EXPECT_TRUE(map.contains(n, &a));
  EXPECT_EQ(map.size(), 1u);
}

TEST_F(RedefinitionMapTest, ClearReleasesTheNames) {
  const auto before = name_refs(n);
  map.insert(n, &a);
  map.insert(n, &b);
  map.insert(m, &a);
  EXPECT_EQ(name_refs(n), before + 2);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(name_refs(n), before);
}

}  // namespace
}  // namespace vorlan::sysml
