// The three editor classifications of a symbol category. The IDE features
// put every element into one of 29 categories (0 to 28) by its kind and
// attributes; completion, document symbols and semantic tokens turn the
// category into the protocol's completion item kind, symbol kind and
// semantic token type with these fixed tables.
//
// A category is an outside integer as often as not (it travels through
// resolve data), so every conversion checks it and throws
// `std::out_of_range` for 29 or more instead of failing a contract.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorlan::sysml {

/// The number of symbol categories.
inline constexpr std::size_t symbol_category_count = 29;

/// The protocol's completion item kind (Module 9, Class 7, ...).
[[nodiscard]] std::uint8_t completion_item_kind(std::uint8_t category);
/// The protocol's symbol kind (Module 2, Namespace 3, ...).
[[nodiscard]] std::uint8_t symbol_kind(std::uint8_t category);
/// The index of the semantic token type in the server's legend, the
/// protocol's standard list in its order (namespace 0 ... decorator 22).
[[nodiscard]] std::uint8_t semantic_token_type(std::uint8_t category);

}  // namespace vorlan::sysml
