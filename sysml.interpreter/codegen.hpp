// Operands at compile time and the code-generator interface.
//
// An `Address` is what the compiler holds for a value known only at run
// time: its static type and a 32-bit pointer (mode in bits 31..28, index in
// bits 27..0) that byte code would store. The compiler never writes
// instructions itself; it asks a `Codegen`. `NullCodegen` writes nothing and
// answers fixed placeholder pointers: with it the compiler folds every
// operand to a constant, which is how every evaluation runs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "sysml.interpreter/static_type.hpp"
#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml {
class Element;
class Feature;
class Type;
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

using BuiltinFunctionID = std::uint32_t;

enum class AddressMode : std::uint8_t {
  Self = 0,
  Constant = 1,
  Temporary = 2,
  Null = 3,
  True = 4,
  False = 5,
};

/// A 32-bit operand pointer: the mode in the top four bits, an index below.
/// Modes 6 to 15 are never written and read as `Self`.
struct Pointer {
  std::uint32_t raw = 0;

  static constexpr std::uint32_t index_mask = 0x0fffffffu;
  [[nodiscard]] static constexpr Pointer make(AddressMode mode, std::uint32_t index) noexcept {
    return {(static_cast<std::uint32_t>(mode) << 28u) | (index & index_mask)};
  }
  [[nodiscard]] constexpr AddressMode mode() const noexcept {
    const auto bits = raw >> 28u;
    return bits <= 5 ? static_cast<AddressMode>(bits) : AddressMode::Self;
  }
  [[nodiscard]] constexpr std::uint32_t index() const noexcept { return raw & index_mask; }
  friend constexpr bool operator==(Pointer, Pointer) noexcept = default;
};

inline constexpr Pointer self_pointer{0x00000000u};
inline constexpr Pointer null_pointer{0x30000000u};
inline constexpr Pointer true_pointer{0x40000000u};
inline constexpr Pointer false_pointer{0x50000000u};

/// A run-time operand: static type, pointer and the model type of elements.
struct Address {
  TypeDescriptor descriptor;
  Pointer pointer;
  const Type* type = nullptr;

  [[nodiscard]] OperandType operand_type() const noexcept { return {descriptor, type}; }
  [[nodiscard]] bool is_temporary() const noexcept { return pointer.mode() == AddressMode::Temporary; }
};

/// Where compiled operands and instructions go. Every operation but the
/// four that answer an address writes, and writes only the pointers of its
/// arguments.
class Codegen {
 public:
  virtual ~Codegen() = default;

  /// Rolls back the function begun last: nothing of a failed run stays.
  virtual void discard_function() = 0;
  virtual Address make_constant(Value value) = 0;
  virtual Address self_operand() = 0;
  /// A temporary with the static type of `like`.
  virtual Address push_temporary(const Address& like) = 0;
  virtual void pop_temporary() = 0;
  virtual void pop_temporaries(std::optional<std::uint32_t> count) = 0;
  virtual void write_assign(const Address& destination, const Address& source) = 0;
  virtual void begin_function(const Element& element) = 0;
  virtual void end_function(const Address& result) = 0;
  virtual void write_and_operand(const Address& condition) = 0;
  virtual void write_and_result(const Address& destination, std::uint32_t pending) = 0;
  virtual void write_or_operand(const Address& condition) = 0;
  virtual void write_or_result(const Address& destination, std::uint32_t pending) = 0;
  virtual void write_if_condition(const Address& condition) = 0;
  virtual void write_else(const Address& destination, const Address& then_value) = 0;
  virtual void write_else_result(const Address& destination, const Address& else_value) = 0;
  virtual void write_end_if() = 0;
  virtual void write_unary_operator(const Address& destination, std::uint8_t op, const Address& operand) = 0;
  virtual void write_binary_operator(const Address& destination, std::uint8_t op, const Address& left,
                                     const Address& right) = 0;
  virtual void write_coalesce_left(const Address& destination, const Address& left) = 0;
  virtual void write_coalesce_right(const Address& destination, const Address& right) = 0;
  virtual void write_concat(const Address& destination, std::span<const Address> sources) = 0;
  virtual void write_is_type(const Address& destination, const Address& value, const Address& type) = 0;
  virtual void write_has_type(const Address& destination, const Address& value, const Address& type) = 0;
  virtual void write_type_test(const Address& destination, const Address& value, const Address& type) = 0;
  virtual void write_type_cast(const Address& destination, const Address& value, const Address& type) = 0;
  virtual void write_meta_cast(const Address& destination, const Address& value, const Address& type) = 0;
  virtual void write_get_metadata(const Address& destination, const Address& element) = 0;
  virtual void write_get_indexed(const Address& destination, const Address& sequence, const Address& index) = 0;
  virtual void write_get_array_index(const Address& destination, const Address& dimensions,
                                     const Address& indices) = 0;
  virtual void write_get_annotated_elements(const Address& destination, const Address& value) = 0;
  virtual void write_member_feature(const Address& destination, const Address& target, const Feature* feature) = 0;
  virtual void write_noop() = 0;
  virtual void write_call_builtin_function(const Address& destination, BuiltinFunctionID function,
                                           std::span<const Address> arguments) = 0;
};

/// Writes nothing: constants get the pointer of constant 0 with their
/// static type, temporaries the pointer of temporary 0 with the asked type,
/// self (element, Any) at pointer 0. Stateless.
class NullCodegen final : public Codegen {
 public:
  void discard_function() override {}
  Address make_constant(Value value) override;
  Address self_operand() override;
  Address push_temporary(const Address& like) override;
  void pop_temporary() override {}
  void pop_temporaries(std::optional<std::uint32_t>) override {}
  void write_assign(const Address&, const Address&) override {}
  void begin_function(const Element&) override {}
  void end_function(const Address&) override {}
  void write_and_operand(const Address&) override {}
  void write_and_result(const Address&, std::uint32_t) override {}
  void write_or_operand(const Address&) override {}
  void write_or_result(const Address&, std::uint32_t) override {}
  void write_if_condition(const Address&) override {}
  void write_else(const Address&, const Address&) override {}
  void write_else_result(const Address&, const Address&) override {}
  void write_end_if() override {}
  void write_unary_operator(const Address&, std::uint8_t, const Address&) override {}
  void write_binary_operator(const Address&, std::uint8_t, const Address&, const Address&) override {}
  void write_coalesce_left(const Address&, const Address&) override {}
  void write_coalesce_right(const Address&, const Address&) override {}
  void write_concat(const Address&, std::span<const Address>) override {}
  void write_is_type(const Address&, const Address&, const Address&) override {}
  void write_has_type(const Address&, const Address&, const Address&) override {}
  void write_type_test(const Address&, const Address&, const Address&) override {}
  void write_type_cast(const Address&, const Address&, const Address&) override {}
  void write_meta_cast(const Address&, const Address&, const Address&) override {}
  void write_get_metadata(const Address&, const Address&) override {}
  void write_get_indexed(const Address&, const Address&, const Address&) override {}
  void write_get_array_index(const Address&, const Address&, const Address&) override {}
  void write_get_annotated_elements(const Address&, const Address&) override {}
  void write_member_feature(const Address&, const Address&, const Feature*) override {}
  void write_noop() override {}
  void write_call_builtin_function(const Address&, BuiltinFunctionID, std::span<const Address>) override {}
};

}  // namespace vorlan::sysml::vm
