#include "core/intrusive_refcount.hpp"

#include <gtest/gtest.h>

namespace {

struct Counted : vorlan::AtomicIntrusiveBase {
  explicit Counted(int* deaths) : deaths(deaths) {}
  ~Counted() override { ++*deaths; }
  int* deaths;
  vorlan::OptionalRef<Counted> child;
};

TEST(Ref, CountsFollowHandles) {
  int deaths = 0;
  {
    auto a = vorlan::make_ref<Counted>(&deaths);
    EXPECT_EQ(a->use_count(), 1);
    {
      auto b = a;
      EXPECT_EQ(a->use_count(), 2);
      b = a;  // same object: no change
      EXPECT_EQ(a->use_count(), 2);
      auto c = a;
      c = std::move(b);  // move between handles of one object: both keep it
      EXPECT_EQ(a->use_count(), 3);
      EXPECT_TRUE(b);
    }
    EXPECT_EQ(a->use_count(), 1);
    Counted* raw = a.release();
    auto again = vorlan::Ref<Counted>::adopt(raw);
    EXPECT_EQ(again->use_count(), 1);
    EXPECT_EQ(deaths, 0);
  }
  EXPECT_EQ(deaths, 1);
}

TEST(Ref, AssigningFromAHandleOwnedByTheOldObjectIsSafe) {
  int deaths = 0;
  vorlan::OptionalRef<Counted> outer = vorlan::make_ref<Counted>(&deaths);
  outer.get().child = vorlan::make_ref<Counted>(&deaths);
  // The right-hand handle lives inside the object being replaced.
  outer = outer.get().child;
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(outer->use_count(), 1);
  outer.reset();
  EXPECT_EQ(deaths, 2);
}

TEST(RefDeathTest, EmptyOptionalRefGet) {
  vorlan::OptionalRef<Counted> empty;
  EXPECT_EXIT((void)empty.get(), ::testing::ExitedWithCode(1), "Postcondition failed: has_value\\(\\)");
}

}  // namespace
