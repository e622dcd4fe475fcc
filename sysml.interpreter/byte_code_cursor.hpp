// The read head over a script's byte code, and the disassembler.
//
// The cursor keeps a program counter that never leaves the code: a move to
// or past the end is an error value, not an exception, and the pc stays.
// So the cursor never stands at the end of the code; readers treat the last
// `end` instruction as the stop.
//
// The disassembler prints one line per instruction with readable operands
// (constants by their text, elements by their path). Its errors are the
// cursor's error record; the first one wins and the text printed so far
// stays in the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include <fmt/format.h>

namespace vorlan::sysml::vm {

class Script;

namespace cursor_messages {
inline constexpr std::string_view jump_out_of_bounds = "bytecode cursor cannot jump out of bounds";
inline constexpr std::string_view past_the_end = "tried advancing cursor past the end";
inline constexpr std::string_view not_enough_data = "not enough data to deserialize instruction arguments";
inline constexpr std::string_view constant_out_of_bounds = "constant address out of bounds";
inline constexpr std::string_view invalid_builtin = "invalid builtin function id";
/// Formatted with the opcode byte.
inline constexpr std::string_view invalid_opcode = "invalid opcode {}";
}  // namespace cursor_messages

struct CursorError {
  std::uint32_t pc = 0;
  std::uint8_t opcode = 0;
  /// One of the fixed texts of `cursor_messages`, or owned text (an
  /// invalid opcode names its byte).
  std::string message;
  friend bool operator==(const CursorError&, const CursorError&) = default;
};

class ByteCodeCursor {
 public:
  /// `code` must not be empty.
  explicit ByteCodeCursor(std::span<const std::byte> code);

  [[nodiscard]] std::uint32_t pc() const noexcept { return pc_; }
  [[nodiscard]] std::span<const std::byte> code() const noexcept { return code_; }
  [[nodiscard]] std::uint8_t current() const noexcept { return static_cast<std::uint8_t>(code_[pc_]); }
  /// Bytes from the pc to the end of the code.
  [[nodiscard]] std::size_t remaining() const noexcept { return code_.size() - pc_; }

  std::expected<void, std::string_view> jump_to(std::uint32_t target) noexcept;
  std::expected<void, std::string_view> advance(std::uint32_t n) noexcept;

  /// (pointer, operator byte, pointer) at offset, offset + 4, offset + 5.
  /// The bytes must lie inside the code (a contract).
  [[nodiscard]] std::tuple<std::uint32_t, std::uint8_t, std::uint32_t> read_operator_operands(
      std::size_t offset) const;
  /// Three pointers at offset, offset + 4, offset + 8.
  [[nodiscard]] std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> read_three_addresses(
      std::size_t offset) const;
  /// One 32-bit field at offset.
  [[nodiscard]] std::uint32_t read_u32(std::size_t offset) const;

 private:
  std::span<const std::byte> code_;
  std::uint32_t pc_ = 0;
};

/// Appends the text of every function of the script.
std::expected<void, CursorError> disassemble(const Script& script, fmt::memory_buffer& out);
std::expected<std::string, CursorError> disassemble(const Script& script);

}  // namespace vorlan::sysml::vm
