#include <vector>

#include <gtest/gtest.h>

#include "pprinter/print.hpp"

// The layout's stacks grow geometrically: reserving exactly what one step
// needs would reallocate on every step of a deep document.
TEST(PrinterStacks, GrowGeometrically) {
  std::vector<int> items;
  std::size_t reallocations = 0;
  for (int i = 0; i < 10'000; ++i) {
    const std::size_t capacity = items.capacity();
    vorlan::pprinter::detail::reserve_more(items, 2);
    if (items.capacity() != capacity) ++reallocations;
    items.push_back(i);
  }
  EXPECT_LT(reallocations, 20u);
}
