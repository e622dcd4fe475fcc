#pragma once
// Hand-made byte code for the tests of scripts, the disassembler and the
// machine: an assembler that appends fields in the encoding's byte order.

#include <cstdint>
#include <initializer_list>

#include "sysml.interpreter/script.hpp"

namespace vorlan::sysml::vm::testing {

inline constexpr std::uint32_t temp(std::uint32_t index) { return 0x20000000u + index; }
inline constexpr std::uint32_t constant(std::uint32_t index) { return 0x10000000u + index; }
inline constexpr std::uint32_t self_ptr = 0x00000000u;
inline constexpr std::uint32_t null_ptr = 0x30000000u;
inline constexpr std::uint32_t true_ptr = 0x40000000u;
inline constexpr std::uint32_t false_ptr = 0x50000000u;

struct Assembler {
  Script script;

  Assembler& op(Opcode opcode) { return u8(static_cast<std::uint8_t>(opcode)); }
  Assembler& u8(std::uint8_t value) {
    script.code_.code_.push_back(static_cast<std::byte>(value));
    return *this;
  }
  Assembler& u16(std::uint16_t value) {
    const std::size_t at = script.code_.code_.size();
    script.code_.code_.resize(at + 2);
    store_u16(script.code_.code_.data() + at, value);
    return *this;
  }
  Assembler& u32(std::uint32_t value) {
    const std::size_t at = script.code_.code_.size();
    script.code_.code_.resize(at + 4);
    store_u32(script.code_.code_.data() + at, value);
    return *this;
  }
  Assembler& ptrs(std::initializer_list<std::uint32_t> values) {
    for (const std::uint32_t value : values) u32(value);
    return *this;
  }
  Assembler& assign(std::uint32_t destination, std::uint32_t source) {
    return op(Opcode::Assign).ptrs({destination, source});
  }
  Assembler& end(std::uint32_t result) { return op(Opcode::End).u32(result); }
  std::uint32_t add_constant(Value value) {
    script.constants_.push_back(std::move(value));
    return constant(static_cast<std::uint32_t>(script.constants_.size() - 1));
  }
};

}  // namespace vorlan::sysml::vm::testing
