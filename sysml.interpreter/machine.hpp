// The virtual machine: executes the functions of a `Script`.
//
// Non-recursive: the value of a feature compiled into another function is
// computed by pushing a `MachineFrame` on an explicit frame stack, never by
// a nested call of the instruction loop, so the native stack does not grow
// with the depth of feature evaluation. All frames share one vector of
// temporaries; a frame addresses its window from its base, and an ending
// frame truncates the vector back to that base.
//
// The machine counts no steps (the step limit belongs to the compiler). It
// bounds the frame stack instead (`Options::max_frames`): a feature whose
// value evaluates itself would otherwise push frames until memory runs out.
//
// Bad code never leads to undefined behaviour: every read is bounds-checked
// and every failure ends the run with an `ExecutionError` at the failing
// instruction.
//
// Threads: one machine serves one run at a time and takes no locks; several
// machines may run the same scripts, which they only read.
#pragma once

#include <cstdint>
#include <exception>
#include <expected>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "basic_parser/ast/node_ref.hpp"
#include "sysml.interpreter/byte_code_cursor.hpp"
#include "sysml.interpreter/script.hpp"
#include "sysml.interpreter/value.hpp"
#include "sysml.model/document.hpp"

namespace vorlan::sysml {
class Element;
namespace stdlib {
class Cached;
}
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

struct ExecutionError {
  /// The program counter of the failing instruction in the current frame.
  std::uint32_t pc = 0;
  /// The byte at that pc; 255 for an error before any instruction ran.
  std::uint8_t opcode = 255;
  /// "internal", "type", "index", "value", "runtime", "model-error", or the
  /// code of a built-in or member-access error.
  std::string_view code;
  std::string message;
};

/// Carries an error out of address resolution; caught by `execute`.
class ExecutorException : public std::exception {
 public:
  explicit ExecutorException(ExecutionError error) : error_(std::move(error)) {}
  [[nodiscard]] const char* what() const noexcept override { return error_.message.c_str(); }
  [[nodiscard]] const ExecutionError& error() const noexcept { return error_; }

 private:
  ExecutionError error_;
};

/// Where the machine finds the scripts of other documents.
class Environment {
 public:
  virtual ~Environment() = default;
  [[nodiscard]] virtual std::optional<std::shared_ptr<Script>> find_script(const SysMLDocument* document) const = 0;
};

/// Answers every lookup with nothing.
class NullEnvironment final : public Environment {
 public:
  [[nodiscard]] std::optional<std::shared_ptr<Script>> find_script(const SysMLDocument*) const override {
    return std::nullopt;
  }
};

namespace machine_messages {
inline constexpr std::string_view invalid_entry = "invalid entry point 'self'";
inline constexpr std::string_view constant_out_of_range = "constant pointer is out of range";
inline constexpr std::string_view temporary_out_of_range = "temporary pointer is out of range";
inline constexpr std::string_view not_mutable = "cannot load constant value as mutable";
inline constexpr std::string_view unknown_error = "unknown internal error";
inline constexpr std::string_view indexing_expected_integer = "indexing expected integer";
inline constexpr std::string_view index_out_of_bounds = "index out of bounds";
inline constexpr std::string_view non_feature_member = "non-feature member is not accessible";
inline constexpr std::string_view built_in_data_type = "cannot evaluate built-in data type";
inline constexpr std::string_view non_feature_element = "cannot evaluate non-feature element";
inline constexpr std::string_view not_compiled_yet = "script for feature has not been compiled yet";
inline constexpr std::string_view feature_not_compiled = "feature value has not been compiled";
inline constexpr std::string_view expected_element = "expected an element operand";
inline constexpr std::string_view expected_type = "expected a type operand";
inline constexpr std::string_view invalid_builtin = "invalid builtin function id";
inline constexpr std::string_view invalid_operator = "invalid operator {}";
}  // namespace machine_messages

/// One activation of a script function.
struct MachineFrame {
  ByteCodeCursor cursor;
  OptionalNodeRef<const Element> element;
  std::uint64_t temporaries_base = 0;
  const Script* script = nullptr;
  /// In the calling frame: receives this frame's result.
  std::uint32_t return_address = 0x30000000u;
  /// The position of the one `evaluate_feature` the frame stands at.
  std::uint32_t iteration = 0;
  /// Keeps a script from the environment alive (empty-owner alias for the
  /// entry frame's script).
  std::shared_ptr<const Script> script_owner;
  Value self;
};

class Machine {
 public:
  static constexpr std::uint32_t default_max_frames = 10000;

  struct Options {
    std::shared_ptr<const stdlib::Cached> stdlib;
    std::shared_ptr<const Environment> environment;
    /// The deepest frame stack a run may build; the next push stops the run
    /// with code "runtime".
    std::uint32_t max_frames = default_max_frames;
  };

  explicit Machine(std::pmr::memory_resource* resource = std::pmr::get_default_resource());
  explicit Machine(Options options, std::pmr::memory_resource* resource = std::pmr::get_default_resource());
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  ~Machine();

  [[nodiscard]] std::shared_ptr<const stdlib::Cached> stdlib() const { return stdlib_; }
  void set_stdlib(std::shared_ptr<const stdlib::Cached> stdlib) { stdlib_ = std::move(stdlib); }
  [[nodiscard]] std::shared_ptr<const Environment> environment() const { return environment_; }
  void set_environment(std::shared_ptr<const Environment> environment) { environment_ = std::move(environment); }
  [[nodiscard]] std::uint32_t max_frames() const noexcept { return max_frames_; }
  void set_max_frames(std::uint32_t max_frames) noexcept { max_frames_ = max_frames; }

  /// Runs the function compiled for `self` (the whole code from its start
  /// without `self`), with `arguments` as the entry frame's first
  /// temporaries. An empty script yields null.
  std::expected<Value, ExecutionError> execute(const Script& script, OptionalNodeRef<const Element> self = {},
                                               std::span<const Value> arguments = {});

  /// The temporaries of the last run (for tests: their peak size).
  [[nodiscard]] std::size_t temporaries_capacity() const noexcept { return temporaries_.capacity(); }
  [[nodiscard]] std::size_t peak_temporaries() const noexcept { return peak_temporaries_; }

 private:
  friend class Executor;
  std::pmr::vector<Value> temporaries_;
  std::vector<MachineFrame> frames_;
  std::shared_ptr<const stdlib::Cached> stdlib_;
  std::shared_ptr<const Environment> environment_;
  std::uint32_t max_frames_ = default_max_frames;
  std::size_t peak_temporaries_ = 0;
};

}  // namespace vorlan::sysml::vm
