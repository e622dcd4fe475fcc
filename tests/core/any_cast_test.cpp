#include "core/any_cast.hpp"

#include <string>

#include <gtest/gtest.h>

namespace rules {
struct CycleData {
  int depth = 0;
};
}  // namespace rules

namespace {

using vorlan::ErasedRef;

TEST(ErasedRef, TypedAccessToTheStoredType) {
  rules::CycleData data{3};
  const ErasedRef ref(data);
  EXPECT_TRUE(ref.holds<rules::CycleData>());
  EXPECT_FALSE(ref.holds<int>());
  ref.get<rules::CycleData>().depth = 4;
  EXPECT_EQ(data.depth, 4);
  EXPECT_EQ(ref.get_if<int>(), nullptr);
  EXPECT_EQ(ref.get_if<rules::CycleData>(), &data);
  EXPECT_TRUE(ErasedRef().empty());
  EXPECT_TRUE(ErasedRef().holds<void>());
}

TEST(ErasedRefDeathTest, WrongTypeNamesBothTypes) {
  rules::CycleData data;
  const ErasedRef ref(data);
  EXPECT_EXIT((void)ref.get<std::string>(), ::testing::ExitedWithCode(1),
              "Precondition failed: holds<T>\\(\\): Invalid cast attempted from rules::CycleData to "
              "std::__cxx11::basic_string<char");
  EXPECT_EXIT((void)ErasedRef().get<int>(), ::testing::ExitedWithCode(1), "Invalid cast attempted from void to int");
}

}  // namespace
