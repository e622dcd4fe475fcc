#include "sysml.interpreter/byte_code_cursor.hpp"

#include <algorithm>
#include <vector>

#include "core/contract.hpp"
#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/codegen.hpp"
#include "sysml.interpreter/script.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/operators.hpp"

namespace vorlan::sysml::vm {

ByteCodeCursor::ByteCodeCursor(std::span<const std::byte> code) : code_(code) { VORLAN_PRECONDITION(!code.empty()); }

std::expected<void, std::string_view> ByteCodeCursor::jump_to(std::uint32_t target) noexcept {
  if (target >= code_.size()) return std::unexpected(cursor_messages::jump_out_of_bounds);
  pc_ = target;
  return {};
}

std::expected<void, std::string_view> ByteCodeCursor::advance(std::uint32_t n) noexcept {
  if (std::size_t{pc_} + n >= code_.size()) return std::unexpected(cursor_messages::past_the_end);
  pc_ += n;
  return {};
}

std::uint32_t ByteCodeCursor::read_u32(std::size_t offset) const {
  VORLAN_PRECONDITION(offset <= code_.size() && code_.size() - offset >= 4);
  return load_u32(code_.data() + offset);
}

std::tuple<std::uint32_t, std::uint8_t, std::uint32_t> ByteCodeCursor::read_operator_operands(
    std::size_t offset) const {
  VORLAN_PRECONDITION(offset <= code_.size() && code_.size() - offset >= 9);
  const std::byte* at = code_.data() + offset;
  return {load_u32(at), static_cast<std::uint8_t>(at[4]), load_u32(at + 5)};
}

std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> ByteCodeCursor::read_three_addresses(
    std::size_t offset) const {
  VORLAN_PRECONDITION(offset <= code_.size() && code_.size() - offset >= 12);
  const std::byte* at = code_.data() + offset;
  return {load_u32(at), load_u32(at + 4), load_u32(at + 8)};
}

namespace {

void append_element_path(fmt::memory_buffer& out, const Element& element) {
  std::vector<const Element*> chain;
  for (const Element* e = &element; e != nullptr; e = e->owning_namespace()) chain.push_back(e);
  const BasicAstNode* root = element.document_ref().root_node_ptr();
  if (chain.size() > 1 && static_cast<const BasicAstNode*>(chain.back()) == root) chain.pop_back();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) fmt::format_to(std::back_inserter(out), "::");
    const Element& e = **it;
    if (const auto name = e.declared_name()) {
      fmt::format_to(std::back_inserter(out), "'{}'", name->view());
    } else if (const auto short_name = e.declared_short_name()) {
      fmt::format_to(std::back_inserter(out), "<{}>", short_name->view());
    } else {
      fmt::format_to(std::back_inserter(out), "(anonymous {} at {})", type_name(e.type_id()),
                     fmt::ptr(static_cast<const void*>(&e)));
    }
  }
  if (element.declared_name() || element.declared_short_name()) {
    fmt::format_to(std::back_inserter(out), " ({})", fmt::ptr(static_cast<const void*>(&element)));
  }
}

class Disassembler {
 public:
  Disassembler(const Script& script, fmt::memory_buffer& out) : script_(script), out_(out) {}

  std::expected<void, CursorError> run() {
    const std::span<const std::byte> code = script_.code();
    if (code.empty()) return {};
    ByteCodeCursor cursor(code);
    while (true) {
      pc_ = cursor.pc();
      const std::uint8_t op = cursor.current();
      if (op >= opcode_count) return fail(fmt::format(fmt::runtime(cursor_messages::invalid_opcode), op));
      const std::size_t remaining = cursor.remaining();
      if (remaining < opcode_fixed_sizes[op]) return fail(cursor_messages::not_enough_data);
      const std::byte* at = code.data() + pc_;
      std::size_t size = opcode_fixed_sizes[op];
      const auto u32 = [&](std::size_t offset) { return load_u32(at + offset); };
      const std::string_view name = opcode_name(op);
      const auto text = [&](std::string_view s) { out_.append(s); };
      switch (static_cast<Opcode>(op)) {
        case Opcode::Noop: text(name); break;
        case Opcode::Assign:
          if (!line(name, " ", u32(1), " = ", u32(5))) return error();
          break;
        case Opcode::Jump: fmt::format_to(std::back_inserter(out_), "{} {}", name, u32(1)); break;
        case Opcode::JumpIf:
        case Opcode::JumpIfNot:
        case Opcode::JumpIfNull:
          text(name);
          text(" ");
          if (!operand(u32(1))) return error();
          fmt::format_to(std::back_inserter(out_), " to {}", u32(5));
          break;
        case Opcode::OperatorValidated:
        case Opcode::Operator: {
          text(name);
          text(" ");
          if (!operand(u32(1))) return error();
          text(" = ");
          if (!operand(u32(5))) return error();
          const auto kind = static_cast<std::uint8_t>(at[9]);
          fmt::format_to(std::back_inserter(out_), " {} ", kind < operator_count ? operator_texts[kind] : "unknown");
          if (!operand(u32(10))) return error();
          break;
        }
        case Opcode::IsType: if (!line(name, " ", u32(1), " = ", u32(5), " istype ", u32(9))) return error(); break;
        case Opcode::HasType: if (!line(name, " ", u32(1), " = ", u32(5), " hastype ", u32(9))) return error(); break;
        case Opcode::TypeTest: if (!line(name, " ", u32(1), " = ", u32(5), " @ ", u32(9))) return error(); break;
        case Opcode::TypeCast: if (!line(name, " ", u32(1), " = ", u32(5), " as ", u32(9))) return error(); break;
        case Opcode::MetaCast: if (!line(name, " ", u32(1), " = ", u32(5), " @@ ", u32(9))) return error(); break;
        case Opcode::Concat: {
          const std::size_t n = load_u16(at + 5);
          size += 4 * n;
          if (!line(name, " ", u32(1), " = ")) return error();
          text("(");
          for (std::size_t i = 0; i < n; ++i) {
            if (remaining < 7 + 4 * (i + 1)) return fail(cursor_messages::not_enough_data);
            if (i != 0) text(", ");
            if (!operand(u32(7 + 4 * i))) return error();
          }
          text(")");
          break;
        }
        case Opcode::GetIndexed: if (!line(name, " ", u32(1), " = ", u32(5), " at ", u32(9))) return error(); break;
        case Opcode::GetMetadata: if (!line(name, " ", u32(1), " = ", u32(5), " .metadata")) return error(); break;
        case Opcode::GetMemberFeature: if (!line(name, " ", u32(1), " = ", u32(5), " . ", u32(9))) return error(); break;
        case Opcode::GetArrayIndex: if (!line(name, " ", u32(1), " = ", u32(5), " of ", u32(9))) return error(); break;
        case Opcode::GetAnnotatedElements:
          if (!line(name, " ", u32(1), " = ", u32(5), " . annotatedElement")) return error();
          break;
        case Opcode::EvaluateFeature: if (!line(name, " ", u32(1), " = ", u32(5))) return error(); break;
        case Opcode::CallBuiltin: {
          const BuiltinFunctionID id = u32(5);
          const std::size_t n = builtin_function_argument_types(id).size();
          size += 4 * n;
          if (!line(name, " ", u32(1), " = ")) return error();
          const std::string_view builtin = id < builtin_function_count() ? builtin_function_name(id) : "";
          if (builtin.empty()) return fail(cursor_messages::invalid_builtin);
          text(builtin);
          text("(");
          for (std::size_t i = 0; i < n; ++i) {
            if (remaining < 9 + 4 * (i + 1)) return fail(cursor_messages::not_enough_data);
            if (i != 0) text(", ");
            if (!operand(u32(9 + 4 * i))) return error();
          }
          text(")");
          break;
        }
        case Opcode::End:
          text("== ");
          text(name);
          text(" -> ");
          if (!operand(u32(1))) return error();
          text(" ==");
          break;
      }
      text("\n");
      if (static_cast<Opcode>(op) == Opcode::End && remaining == size) return {};
      if (!cursor.advance(static_cast<std::uint32_t>(size))) return fail(cursor_messages::past_the_end);
    }
  }

 private:
  std::expected<void, CursorError> fail(std::string_view message) {
    error_ = CursorError{pc_, static_cast<std::uint8_t>(script_.code()[pc_]), std::string(message)};
    return error();
  }
  std::expected<void, CursorError> fail(std::string&& message) {
    error_ = CursorError{pc_, static_cast<std::uint8_t>(script_.code()[pc_]), std::move(message)};
    return error();
  }
  std::expected<void, CursorError> error() { return std::unexpected(error_); }

  // Literal text and operands in order; false after a failed operand.
  template <typename... Parts>
  bool line(Parts... parts) {
    bool ok = true;
    const auto one = [&](auto part) {
      if (!ok) return;
      if constexpr (std::is_same_v<decltype(part), std::uint32_t>) {
        ok = operand(part);
      } else {
        out_.append(std::string_view(part));
      }
    };
    (one(parts), ...);
    return ok;
  }

  bool operand(std::uint32_t raw) {
    const Pointer pointer{raw};
    const auto out = std::back_inserter(out_);
    switch (pointer.mode()) {
      case AddressMode::Self: fmt::format_to(out, "self"); return true;
      case AddressMode::Temporary: fmt::format_to(out, "temp[0x{:07x}]", pointer.index()); return true;
      case AddressMode::Null: fmt::format_to(out, "null"); return true;
      case AddressMode::True: fmt::format_to(out, "true"); return true;
      case AddressMode::False: fmt::format_to(out, "false"); return true;
      case AddressMode::Constant: {
        const std::span<const Value> constants = script_.constants();
        if (pointer.index() >= constants.size()) {
          (void)fail(cursor_messages::constant_out_of_bounds);
          return false;
        }
        const Value& value = constants[pointer.index()];
        if (value.is_element()) {
          append_element_path(out_, *value.get_element());
        } else {
          fmt::format_to(out, "{}", value);
        }
        return true;
      }
    }
    return true;
  }

  const Script& script_;
  fmt::memory_buffer& out_;
  std::uint32_t pc_ = 0;
  CursorError error_;
};

}  // namespace

std::expected<void, CursorError> disassemble(const Script& script, fmt::memory_buffer& out) {
  return Disassembler(script, out).run();
}

std::expected<std::string, CursorError> disassemble(const Script& script) {
  fmt::basic_memory_buffer<char, 500> buffer;
  fmt::memory_buffer& out = buffer;
  auto done = disassemble(script, out);
  if (!done) return std::unexpected(std::move(done.error()));
  return fmt::to_string(buffer);
}

}  // namespace vorlan::sysml::vm
