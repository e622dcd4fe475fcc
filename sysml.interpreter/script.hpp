// Compiled expressions: one flat array of byte code holding any number of
// functions, a pool of constant values and an index from model elements to
// the functions compiled for them.
//
// Encoding: one opcode byte, then the operands at fixed offsets, every
// multi-byte field little-endian and unaligned (read and written with
// `load_u32` / `store_u32`, never through a cast pointer). An operand is a
// 32-bit `Pointer` (mode in bits 31..28, index below); a jump target is an
// absolute byte offset into the script's code; an operator is one byte; the
// count of `concat` is 16 bits; the argument count of `call_builtin` is not
// stored but is the built-in's arity. Instructions of all functions follow
// each other without gaps; every function ends with exactly one `end`, its
// last instruction, and its jumps stay inside it.
//
// A script keeps a counted reference to the document of its elements and
// points at that document's model: it is valid for one model only (an edit
// releases the model, and whoever keeps scripts drops them then).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/ast/node_ref.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/semver.hpp"
#include "sysml.interpreter/byte_code_cursor.hpp"
#include "sysml.interpreter/value.hpp"
#include "sysml.model/document.hpp"

namespace vorlan::sysml::vm {

enum class Opcode : std::uint8_t {
  Noop = 0,
  Assign = 1,
  Jump = 2,
  JumpIf = 3,
  JumpIfNot = 4,
  JumpIfNull = 5,
  OperatorValidated = 6,
  Operator = 7,
  IsType = 8,
  HasType = 9,
  TypeTest = 10,
  TypeCast = 11,
  MetaCast = 12,
  Concat = 13,
  GetIndexed = 14,
  GetMetadata = 15,
  GetMemberFeature = 16,
  GetArrayIndex = 17,
  GetAnnotatedElements = 18,
  EvaluateFeature = 19,
  CallBuiltin = 20,
  End = 21,
};
inline constexpr std::size_t opcode_count = 22;

/// The size of each instruction without its variable part (the sources of
/// `concat`, the arguments of `call_builtin`: 4 bytes each).
inline constexpr std::array<std::uint8_t, opcode_count> opcode_fixed_sizes{1,  9,  5,  9,  9,  9,  14, 14, 13, 13, 13,
                                                                           13, 13, 7,  13, 9,  13, 13, 9,  13, 9,  5};
inline constexpr std::array<std::string_view, opcode_count> opcode_names{
    "noop",        "assign",      "jump",        "jump_if",     "jump_if_not",
    "jump_if_null", "operator_validated", "operator", "is_type", "has_type",
    "type_test",   "type_cast",   "meta_cast",   "concat",      "get_indexed",
    "get_metadata", "get_member_feature", "get_array_index", "get_annotated_elements", "evaluate_feature",
    "call_builtin", "end"};
[[nodiscard]] constexpr std::string_view opcode_name(std::uint8_t opcode) noexcept {
  return opcode < opcode_count ? opcode_names[opcode] : std::string_view("unknown");
}

/// Indices of constants and temporaries are 28 bits wide; a compile that
/// needs more fails instead of wrapping.
inline constexpr std::uint32_t max_pointer_index = 0x0fffffffu;
/// `concat` stores its count in 16 bits; longer lists are chained.
inline constexpr std::size_t max_concat_sources = 0xffff;

[[nodiscard]] inline std::uint32_t load_u32(const std::byte* at) noexcept {
  std::uint32_t value;
  std::memcpy(&value, at, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = std::byteswap(value);
  return value;
}
[[nodiscard]] inline std::uint16_t load_u16(const std::byte* at) noexcept {
  std::uint16_t value;
  std::memcpy(&value, at, sizeof value);
  if constexpr (std::endian::native == std::endian::big) value = std::byteswap(value);
  return value;
}
inline void store_u32(std::byte* at, std::uint32_t value) noexcept {
  if constexpr (std::endian::native == std::endian::big) value = std::byteswap(value);
  std::memcpy(at, &value, sizeof value);
}
inline void store_u16(std::byte* at, std::uint16_t value) noexcept {
  if constexpr (std::endian::native == std::endian::big) value = std::byteswap(value);
  std::memcpy(at, &value, sizeof value);
}

/// Where a script function starts, as `Script::find` gives it.
struct Frame {
  ByteCodeCursor cursor;
  NodeRef<const Element> element;
  std::uint64_t temporaries_base = 0;
};

class Script {
 public:
  struct Function {
    std::uint32_t instruction_pointer = 0;
    /// Just past the function's `end`.
    std::uint32_t code_end = 0;
    friend bool operator==(const Function&, const Function&) = default;
  };
  struct ElementHash {
    std::size_t operator()(NodeRef<const Element> element) const noexcept {
      return std::hash<const Element*>{}(element.get());
    }
  };
  struct ElementEqual {
    bool operator()(NodeRef<const Element> a, NodeRef<const Element> b) const noexcept { return a.get() == b.get(); }
  };
  using FunctionIndex = boost::unordered_flat_map<NodeRef<const Element>, Function, ElementHash, ElementEqual>;
  struct Code {
    std::pmr::vector<std::byte> code_;
  };

  Script();
  /// `resource` must not be null.
  explicit Script(std::pmr::memory_resource* resource);
  Script(std::pmr::memory_resource* resource, Ref<SysMLDocument> document);
  Script(std::pmr::memory_resource* resource, const SysMLDocument* document);
  Script(Script&&) noexcept;
  Script& operator=(Script&&) noexcept;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  ~Script();

  /// The frame of the function compiled for `element`, none when there is
  /// none.
  [[nodiscard]] std::optional<Frame> find(NodeRef<const Element> element) const;
  /// The index entry of the element's function, null when there is none;
  /// unchecked against the code (readers of untrusted scripts check it).
  [[nodiscard]] const Function* function_of(NodeRef<const Element> element) const;

  [[nodiscard]] const SysMLDocument* document() const noexcept { return document_.get_ptr(); }
  [[nodiscard]] OptionalRef<SysMLDocument> document_ref() const noexcept { return document_; }
  /// Set once: a script never changes documents.
  void set_document(const SysMLDocument& document);
  [[nodiscard]] const SemanticVersion& version() const noexcept { return *version_; }

  [[nodiscard]] std::span<const std::byte> code() const noexcept { return code_.code_; }
  [[nodiscard]] std::span<const Value> constants() const noexcept { return constants_; }
  [[nodiscard]] const FunctionIndex& functions() const noexcept { return functions_; }

  // The writer's side (the byte-code generator, and tests of hand-made
  // code).
  Code code_;
  std::pmr::vector<Value> constants_;
  FunctionIndex functions_;

 private:
  OptionalRef<SysMLDocument> document_;
  bool owns_version_ = false;
  const SemanticVersion* version_;
};

}  // namespace vorlan::sysml::vm
