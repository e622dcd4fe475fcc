// The kind of a document or workspace symbol. Values outside 1-26 may
// arrive from a newer client and are kept as they are.
#pragma once

#include <cstdint>

namespace vorlan::protocol::lsp {

enum class SymbolKind : std::uint32_t {
  File = 1,
  Module = 2,
  Namespace = 3,
  Package = 4,
  Class = 5,
  Method = 6,
  Property = 7,
  Field = 8,
  Constructor = 9,
  Enum = 10,
  Interface = 11,
  Function = 12,
  Variable = 13,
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
};

}  // namespace vorlan::protocol::lsp
