// The editor's classification of a model element. Every feature that shows
// an element with an icon or a colour puts it into one of 29 symbol kinds
// (the language instance decides which, by kind and attributes) and turns
// that into the protocol's symbol kind, completion item kind or semantic
// token type with the fixed tables here.
//
// A symbol kind is an outside integer as often as not (it travels through
// resolve data), so every conversion checks it and throws
// `std::out_of_range` for 29 or more instead of failing a contract.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorlan::ide {

/// One byte; the values are fixed (they index the conversion tables).
enum class ElementSymbolKind : std::uint8_t {
  Module = 0,
  Namespace = 1,
  Type = 2,
  Package = 3,
  Class = 4,
  Method = 5,
  Property = 6,
  Field = 7,
  Constructor = 8,
  Enum = 9,
  Interface = 10,
  Function = 11,
  Variable = 12,
  Parameter = 13,
  Constant = 14,
  String = 15,
  Number = 16,
  Boolean = 17,
  Array = 18,
  Object = 19,
  Key = 20,
  Null = 21,
  EnumMember = 22,
  Struct = 23,
  Event = 24,
  Operator = 25,
  TypeParameter = 26,
  Macro = 27,
  Decorator = 28,
};

/// The number of symbol kinds.
inline constexpr std::size_t element_symbol_kind_count = 29;

/// The protocol's symbol kind (Module 2, Namespace 3, ...).
[[nodiscard]] std::uint8_t to_lsp_symbol_kind(ElementSymbolKind kind);
/// The protocol's completion item kind (Module 9, Class 7, ...).
[[nodiscard]] std::uint8_t to_completion_item_kind(ElementSymbolKind kind);
/// The index of the semantic token type in the server's legend, the
/// protocol's standard list in its order (namespace 0 ... decorator 22).
[[nodiscard]] std::uint8_t to_semantic_token_type(ElementSymbolKind kind);

}  // namespace vorlan::ide
