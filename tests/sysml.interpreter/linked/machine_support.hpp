#pragma once
// The byte-code road over linked models: a document's feature values
// compiled into one script, a structural check of scripts, and machines
// over the library's cache.

#include <memory>
#include <string>
#include <vector>

#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/byte_code_cursor.hpp"
#include "sysml.interpreter/byte_codegen.hpp"
#include "sysml.interpreter/machine.hpp"
#include "sysml.interpreter/script.hpp"
#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {

/// The library's cache, owned by the test process (an owner without a
/// control block).
inline std::shared_ptr<const stdlib::Cached> library_cache() {
  return std::shared_ptr<const stdlib::Cached>(std::shared_ptr<const void>(), library_build().cache);
}

inline Machine::Options machine_options(std::shared_ptr<const Environment> environment = {}) {
  return Machine::Options{library_cache(), std::move(environment)};
}

/// The names from the outermost namespace to the element.
inline std::string path_of(const Element& element) {
  std::string out;
  for (const Element* e = &element; e != nullptr; e = e->owning_namespace()) {
    const auto name = e->declared_name();
    out = fmt::format("{}{}{}", name ? name->view() : "_", out.empty() ? "" : "::", out);
  }
  return out;
}

struct CompiledDocument {
  Script script;
  /// The features whose value compiled, in document order.
  std::vector<const Feature*> features;
  std::size_t refused = 0;
  /// The features whose compile failed.
  std::vector<const Feature*> refused_features;
  /// The internal errors of refused compiles ("path: message").
  std::vector<std::string> faults;
};

inline CompiledDocument compile_document(Compiler& compiler, const SysMLDocument& document,
                                         const EvaluationOptions& options) {
  CompiledDocument out;
  ByteCodegen codegen(out.script);
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (!is_concrete_kind(kind) || !class_kinds::Feature.contains(kind)) continue;
    document.for_each_live(kind, [&](const Element& element) {
      const auto& feature = static_cast<const Feature&>(element);
      if (feature.feature_value_expression() == nullptr) return;
      const CompilationReport report = compiler.compile(codegen, feature, options, std::pmr::get_default_resource());
      for (const Diagnostic& d : report.diagnostics) {
        if (code_text(d.code) == "internal") out.faults.push_back(fmt::format("{}: {}", path_of(feature), d.message));
      }
      if (!report.fatal) {
        out.features.push_back(&feature);
      } else {
        ++out.refused;
        out.refused_features.push_back(&feature);
      }
    });
  }
  return out;
}

/// Walks every function of the script: each ends in exactly one `end`, its
/// jumps stay inside it and its constants inside the pool. Empty when sound,
/// else the first fault.
inline std::string verify_script(const Script& script) {
  const std::span<const std::byte> code = script.code();
  const std::size_t pool = script.constants().size();
  for (const auto& [element, function] : script.functions()) {
    if (function.code_end > code.size() || function.instruction_pointer >= function.code_end) {
      return fmt::format("function of {} has bounds {}..{}", path_of(*element), function.instruction_pointer,
                         function.code_end);
    }
    ByteCodeCursor cursor(code);
    if (!cursor.jump_to(function.instruction_pointer)) return "entry outside the code";
    while (true) {
      const std::uint32_t pc = cursor.pc();
      const std::uint8_t op = cursor.current();
      if (op >= opcode_count) return fmt::format("invalid opcode {} at {}", op, pc);
      if (pc + opcode_fixed_sizes[op] > function.code_end) return fmt::format("instruction past the end at {}", pc);
      const std::byte* at = code.data() + pc;
      std::size_t size = opcode_fixed_sizes[op];
      std::vector<std::size_t> pointers;
      std::vector<std::size_t> targets;
      switch (static_cast<Opcode>(op)) {
        case Opcode::Noop: break;
        case Opcode::Jump: targets = {1}; break;
        case Opcode::JumpIf:
        case Opcode::JumpIfNot:
        case Opcode::JumpIfNull:
          pointers = {1};
          targets = {5};
          break;
        case Opcode::OperatorValidated:
        case Opcode::Operator: pointers = {1, 5, 10}; break;
        case Opcode::Concat: {
          const std::size_t n = load_u16(at + 5);
          size += 4 * n;
          pointers = {1};
          for (std::size_t i = 0; i < n; ++i) pointers.push_back(7 + 4 * i);
          break;
        }
        case Opcode::CallBuiltin: {
          const std::size_t n = builtin_function_argument_types(load_u32(at + 5)).size();
          size += 4 * n;
          pointers = {1};
          for (std::size_t i = 0; i < n; ++i) pointers.push_back(9 + 4 * i);
          break;
        }
        case Opcode::Assign:
        case Opcode::GetMetadata:
        case Opcode::GetAnnotatedElements: pointers = {1, 5}; break;
        case Opcode::End: pointers = {1}; break;
        default: pointers = {1, 5, 9}; break;
      }
      if (pc + size > function.code_end) return fmt::format("operands past the end at {}", pc);
      for (const std::size_t offset : pointers) {
        const Pointer pointer{load_u32(at + offset)};
        if (pointer.mode() == AddressMode::Constant && pointer.index() >= pool) {
          return fmt::format("constant {} outside the pool of {} at {}", pointer.index(), pool, pc);
        }
      }
      for (const std::size_t offset : targets) {
        const std::uint32_t target = load_u32(at + offset);
        if (target < function.instruction_pointer || target >= function.code_end) {
          return fmt::format("jump at {} to {} leaves {}..{}", pc, target, function.instruction_pointer,
                             function.code_end);
        }
      }
      if (static_cast<Opcode>(op) == Opcode::End) {
        if (pc + size != function.code_end) return fmt::format("end at {} before the function's end", pc);
        break;
      }
      if (!cursor.advance(static_cast<std::uint32_t>(size))) return fmt::format("no end after {}", pc);
    }
  }
  return {};
}

/// Differences between the machine and the evaluator that follow from
/// their design (see the table in the test).
bool allowed_difference(const Feature& feature);

}  // namespace vorlan::sysml::vm::testing
