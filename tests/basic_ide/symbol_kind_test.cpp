// The protocol conversions of the editor symbol kinds.

#include <gtest/gtest.h>

#include <stdexcept>

#include "basic_ide/features/symbol_kind.hpp"

namespace vorlan::ide {
namespace {

TEST(IdeSymbolKinds, TellingRows) {
  struct Row {
    std::uint8_t category, completion, symbol, token;
  };
  constexpr Row rows[] = {
      {0, 9, 2, 0},   {3, 9, 4, 0},    {5, 2, 6, 13},   {12, 6, 13, 8},  {13, 6, 13, 7},
      {17, 12, 17, 15}, {22, 20, 22, 10}, {27, 18, 25, 14}, {28, 18, 25, 22},
  };
  for (const Row& r : rows) {
    const auto kind = static_cast<ElementSymbolKind>(r.category);
    EXPECT_EQ(to_completion_item_kind(kind), r.completion) << int(r.category);
    EXPECT_EQ(to_lsp_symbol_kind(kind), r.symbol) << int(r.category);
    EXPECT_EQ(to_semantic_token_type(kind), r.token) << int(r.category);
  }
}

TEST(IdeSymbolKinds, ConversionOf29AndAboveThrows) {
  for (const std::uint8_t category : {std::uint8_t{29}, std::uint8_t{255}}) {
    const auto kind = static_cast<ElementSymbolKind>(category);
    EXPECT_THROW((void)to_completion_item_kind(kind), std::out_of_range);
    EXPECT_THROW((void)to_lsp_symbol_kind(kind), std::out_of_range);
    EXPECT_THROW((void)to_semantic_token_type(kind), std::out_of_range);
  }
}

}  // namespace
}  // namespace vorlan::ide
