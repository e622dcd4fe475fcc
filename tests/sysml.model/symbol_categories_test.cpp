// The editor classifications of symbol categories.

#include <gtest/gtest.h>

#include <stdexcept>

#include "sysml.model/symbol_categories.hpp"

namespace vorlan::sysml {
namespace {

TEST(SymbolCategories, TellingRows) {
  struct Row {
    std::uint8_t category, completion, symbol, token;
  };
  constexpr Row rows[] = {
      {0, 9, 2, 0},   {3, 9, 4, 0},    {5, 2, 6, 13},   {12, 6, 13, 8},  {13, 6, 13, 7},
      {17, 12, 17, 15}, {22, 20, 22, 10}, {27, 18, 25, 14}, {28, 18, 25, 22},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(completion_item_kind(r.category), r.completion) << int(r.category);
    EXPECT_EQ(symbol_kind(r.category), r.symbol) << int(r.category);
    EXPECT_EQ(semantic_token_type(r.category), r.token) << int(r.category);
  }
}

TEST(SymbolCategories, OutOfRangeCategoriesThrow) {
  for (const std::uint8_t category : {std::uint8_t{29}, std::uint8_t{255}}) {
    EXPECT_THROW((void)completion_item_kind(category), std::out_of_range);
    EXPECT_THROW((void)symbol_kind(category), std::out_of_range);
    EXPECT_THROW((void)semantic_token_type(category), std::out_of_range);
  }
}

}  // namespace
}  // namespace vorlan::sysml
