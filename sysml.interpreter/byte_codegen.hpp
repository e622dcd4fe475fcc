// The emitting code generator: appends instructions to a `Script`, one
// function per compiled element, and patches forward jumps in place, so a
// compile is a single pass.
//
// Pending jumps sit on three stacks of code offsets whose targets still hold
// the placeholder 0xDEADBEEF: the branch list (an `if` condition that is
// false, a `??` left value that is null), the exit list (the end of a
// then-branch or of a non-null `??` left value) and the condition list
// (`and`/`or` chains). The compiler's use is balanced, so every list is
// empty again when a function ends.
//
// Limits: constant and temporary indices are 28 bits wide; past that a
// write throws `std::length_error`, which the compiler reports as an
// internal error and the function is discarded. A `concat` of more than
// 65,535 sources is written as a chain of instructions through the
// destination, each within the 16-bit count.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <vector>

#include "core/utility.hpp"
#include "sysml.interpreter/codegen.hpp"
#include "sysml.interpreter/script.hpp"

namespace vorlan::sysml::vm {

class ByteCodegen final : public Codegen, vorlan::non_movable {
 public:
  inline static constexpr std::uint32_t placeholder = 0xDEADBEEFu;

  explicit ByteCodegen(Script& out);
  /// With a lower bound on constant and temporary indices than the 28 bits
  /// of the encoding (for tests of the limit).
  ByteCodegen(Script& out, std::uint32_t max_index);

  /// Stores the current code size as the target at `address`.
  void patch_jump(std::uint32_t address);
  [[nodiscard]] std::uint32_t code_size() const noexcept;
  /// Empties the script's code, pool and function index and forgets the
  /// current function; the document, the counter and the lists stay.
  void reset();
  /// The result of the last `end_function`.
  [[nodiscard]] const Address& last_result() const noexcept { return result_; }
  /// Temporaries in use.
  [[nodiscard]] std::uint32_t temporaries() const noexcept { return temporaries_; }
  /// The most temporaries in use at once since the last `begin_function`.
  [[nodiscard]] std::uint32_t peak_temporaries() const noexcept { return peak_temporaries_; }

  void discard_function() override;
  Address make_constant(Value value) override;
  Address self_operand() override;
  Address push_temporary(const Address& like) override;
  void pop_temporary() override;
  void pop_temporaries(std::optional<std::uint32_t> count) override;
  void write_assign(const Address& destination, const Address& source) override;
  void begin_function(const Element& element) override;
  void end_function(const Address& result) override;
  void write_and_operand(const Address& condition) override;
  void write_and_result(const Address& destination, std::uint32_t pending) override;
  void write_or_operand(const Address& condition) override;
  void write_or_result(const Address& destination, std::uint32_t pending) override;
  void write_if_condition(const Address& condition) override;
  void write_else(const Address& destination, const Address& then_value) override;
  void write_else_result(const Address& destination, const Address& else_value) override;
  void write_end_if() override;
  void write_unary_operator(const Address& destination, std::uint8_t op, const Address& operand) override;
  void write_binary_operator(const Address& destination, std::uint8_t op, const Address& left,
                             const Address& right) override;
  void write_coalesce_left(const Address& destination, const Address& left) override;
  void write_coalesce_right(const Address& destination, const Address& right) override;
  void write_concat(const Address& destination, std::span<const Address> sources) override;
  void write_is_type(const Address& destination, const Address& value, const Address& type) override;
  void write_has_type(const Address& destination, const Address& value, const Address& type) override;
  void write_type_test(const Address& destination, const Address& value, const Address& type) override;
  void write_type_cast(const Address& destination, const Address& value, const Address& type) override;
  void write_meta_cast(const Address& destination, const Address& value, const Address& type) override;
  void write_get_metadata(const Address& destination, const Address& element) override;
  void write_get_indexed(const Address& destination, const Address& sequence, const Address& index) override;
  void write_get_array_index(const Address& destination, const Address& dimensions, const Address& indices) override;
  void write_get_annotated_elements(const Address& destination, const Address& value) override;
  void write_member_feature(const Address& destination, const Address& target, const Feature* feature) override;
  void write_noop() override;
  void write_call_builtin_function(const Address& destination, BuiltinFunctionID function,
                                   std::span<const Address> arguments) override;

 private:
  using OffsetList = std::pmr::vector<std::uint32_t>;

  void op(Opcode opcode);
  void u8(std::uint8_t value);
  void u16(std::uint16_t value);
  void u32(std::uint32_t value);
  void ptr(const Address& address) { u32(address.pointer.raw); }
  /// Writes the jump's opcode (and condition), pushes the target field's
  /// offset onto `list` and writes the placeholder.
  void placeholder_jump(Opcode opcode, const Address* condition, OffsetList& list);
  void patch_top(OffsetList& list);
  void write_three(Opcode opcode, const Address& a, const Address& b, const Address& c);
  void write_logical_result(const Address& destination, std::uint32_t pending, bool first);
  Address temporary(const TypeDescriptor& descriptor, const Type* type);

  Script* out_;
  const Element* element_ = nullptr;
  Address result_{{TypeKind::Element, Multiplicity::Any}, self_pointer, nullptr};
  std::uint32_t begin_code_size_ = 0;
  std::uint32_t begin_pool_size_ = 0;
  std::uint32_t temporaries_ = 0;
  std::uint32_t peak_temporaries_ = 0;
  std::uint32_t max_index_ = max_pointer_index;
  std::pmr::unsynchronized_pool_resource pool_;
  OffsetList branches_;
  OffsetList exits_;
  OffsetList conditions_;
};

}  // namespace vorlan::sysml::vm
