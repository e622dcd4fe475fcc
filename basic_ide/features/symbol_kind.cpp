#include "basic_ide/features/symbol_kind.hpp"

#include <array>
#include <stdexcept>

namespace vorlan::ide {
namespace {

struct Row {
  std::uint8_t completion;
  std::uint8_t symbol;
  std::uint8_t token;
};

// Completion item kinds: Method 2, Function 3, Constructor 4, Field 5,
// Variable 6, Class 7, Interface 8, Module 9, Property 10, Value 12, Enum 13,
// Reference 18, EnumMember 20, Constant 21, Struct 22, Event 23, Operator 24,
// TypeParameter 25. Token types index the standard legend: namespace 0,
// type 1, class 2, enum 3, interface 4, struct 5, typeParameter 6,
// parameter 7, variable 8, property 9, enumMember 10, event 11, function 12,
// method 13, macro 14, keyword 15, string 18, number 19, operator 21,
// decorator 22.
constexpr std::array<Row, element_symbol_kind_count> rows{{
    {9, 2, 0},    {9, 3, 0},    {7, 5, 1},    {9, 4, 0},    {7, 5, 2},    {2, 6, 13},   {10, 7, 9},
    {5, 8, 9},    {4, 9, 13},   {13, 10, 3},  {8, 11, 4},   {3, 12, 12},  {6, 13, 8},   {6, 13, 7},
    {21, 14, 8},  {12, 15, 18}, {12, 16, 19}, {12, 17, 15}, {12, 18, 8},  {12, 19, 8},  {12, 20, 8},
    {21, 21, 15}, {20, 22, 10}, {22, 23, 5},  {23, 24, 11}, {24, 25, 21}, {25, 26, 6},  {18, 25, 14},
    {18, 25, 22},
}};

const Row& row(ElementSymbolKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= rows.size()) throw std::out_of_range("invalid array<T, N> subscript");
  return rows[index];
}

}  // namespace

std::uint8_t to_completion_item_kind(ElementSymbolKind kind) { return row(kind).completion; }
std::uint8_t to_lsp_symbol_kind(ElementSymbolKind kind) { return row(kind).symbol; }
std::uint8_t to_semantic_token_type(ElementSymbolKind kind) { return row(kind).token; }

}  // namespace vorlan::ide
