#include "sysml.interpreter/machine.hpp"

#include <algorithm>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/member_access.hpp"
#include "sysml.interpreter/operators.hpp"
#include "sysml.interpreter/sequence.hpp"
#include "sysml.interpreter/type_tests.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm {

namespace {

const Value& null_value() {
  static const Value value;
  return value;
}
const Value& true_value() {
  static const Value value(true);
  return value;
}
const Value& false_value() {
  static const Value value(false);
  return value;
}

const stdlib::Cached& empty_cache() {
  static const stdlib::Cached cache;
  return cache;
}

const NullEnvironment null_environment;

// Hand-made code may name any temporary; growing the shared vector to an
// absurd index would only exhaust memory. Generated functions stay far
// below (two temporaries per pending operator).
constexpr std::size_t max_temporaries = std::size_t{1} << 22;

// The cursor at the element's function. No function: none. A function
// index pointing outside the code (a corrupted script): an empty cursor
// position is reported by the caller as a jump out of bounds.
enum class EntryState { Missing, OutOfBounds, Found };
EntryState find_entry(const Script& script, const Element& element, std::optional<ByteCodeCursor>& cursor) {
  const Script::Function* function = script.function_of(NodeRef<const Element>(element));
  if (function == nullptr) return EntryState::Missing;
  if (function->instruction_pointer >= script.code().size()) return EntryState::OutOfBounds;
  cursor.emplace(script.code());
  (void)cursor->jump_to(function->instruction_pointer);
  return EntryState::Found;
}

constexpr std::uint32_t mode_of(std::uint32_t raw) noexcept { return raw >> 28u; }
constexpr std::uint32_t index_of(std::uint32_t raw) noexcept { return raw & 0x0fffffffu; }

}  // namespace

class Executor {
 public:
  Executor(Machine& machine, const stdlib::Cached& cache, const Environment& environment)
      : machine_(machine),
        temporaries_(machine.temporaries_),
        frames_(machine.frames_),
        frame_(&machine.frames_.back()),
        cache_(cache),
        environment_(environment) {}

  std::expected<Value, ExecutionError> run();

  [[nodiscard]] ExecutionError error_at(std::string message, std::string_view code) const {
    const std::uint32_t pc = frame_->cursor.pc();
    return ExecutionError{pc, frame_->cursor.current(), code, std::move(message)};
  }

 private:
  [[noreturn]] void raise(std::string_view message) const {
    throw ExecutorException(error_at(std::string(message), "internal"));
  }

  const Value& value_at(std::uint32_t raw) const {
    switch (mode_of(raw)) {
      case 1: {
        const std::span<const Value> constants = frame_->script->constants();
        if (index_of(raw) >= constants.size()) raise(machine_messages::constant_out_of_range);
        return constants[index_of(raw)];
      }
      case 2: {
        const std::size_t at = frame_->temporaries_base + index_of(raw);
        if (at >= temporaries_.size()) raise(machine_messages::temporary_out_of_range);
        return temporaries_[at];
      }
      case 3: return null_value();
      case 4: return true_value();
      case 5: return false_value();
      default: return frame_->self;
    }
  }

  Value& slot_at(std::uint32_t raw) {
    const std::uint32_t mode = mode_of(raw);
    if (mode == 0) return frame_->self;
    if (mode != 2) raise(machine_messages::not_mutable);
    const std::size_t at = frame_->temporaries_base + index_of(raw);
    if (at >= temporaries_.size()) {
      if (at >= max_temporaries) raise(machine_messages::temporary_out_of_range);
      temporaries_.resize(at + 1);
      machine_.peak_temporaries_ = std::max(machine_.peak_temporaries_, temporaries_.size());
    }
    return temporaries_[at];
  }

  // Moves the value in; never a self-move (the source was moved out into
  // `value` first).
  void store(std::uint32_t raw, Value&& value) { slot_at(raw) = std::move(value); }

  Value take(std::uint32_t raw) {
    if (mode_of(raw) == 2) {
      const std::size_t at = frame_->temporaries_base + index_of(raw);
      if (at >= temporaries_.size()) raise(machine_messages::temporary_out_of_range);
      return std::move(temporaries_[at]);
    }
    return value_at(raw);
  }

  const Type& type_at(std::uint32_t raw) const {
    const Value& value = value_at(raw);
    if (!value.is_element() || !class_kinds::Type.contains(value.get_element()->type_id())) {
      raise(machine_messages::expected_type);
    }
    return static_cast<const Type&>(*value.get_element());
  }

  std::unexpected<ExecutionError> fail(std::string_view message, std::string_view code) const {
    return std::unexpected(error_at(std::string(message), code));
  }

  Machine& machine_;
  std::pmr::vector<Value>& temporaries_;
  std::vector<MachineFrame>& frames_;
  MachineFrame* frame_;
  const stdlib::Cached& cache_;
  const Environment& environment_;
};

std::expected<Value, ExecutionError> Executor::run() {
  while (true) {
    ByteCodeCursor& cursor = frame_->cursor;
    const std::span<const std::byte> code = cursor.code();
    const std::uint8_t op = cursor.current();
    if (op >= opcode_count) {
      return fail(fmt::format(fmt::runtime(cursor_messages::invalid_opcode), op), "internal");
    }
    const std::size_t available = cursor.remaining();
    if (available < opcode_fixed_sizes[op]) return fail(cursor_messages::not_enough_data, "internal");
    const std::byte* at = code.data() + cursor.pc();
    const auto u32 = [at](std::size_t offset) { return load_u32(at + offset); };
    std::uint32_t length = opcode_fixed_sizes[op];

    switch (static_cast<Opcode>(op)) {
      case Opcode::Noop: break;
      case Opcode::Assign: {
        Value value = take(u32(5));
        store(u32(1), std::move(value));
        break;
      }
      case Opcode::Jump:
        if (!cursor.jump_to(u32(1))) return fail(cursor_messages::jump_out_of_bounds, "internal");
        continue;
      case Opcode::JumpIf:
      case Opcode::JumpIfNot:
      case Opcode::JumpIfNull: {
        const Value& value = value_at(u32(1));
        const bool jump = static_cast<Opcode>(op) == Opcode::JumpIfNull ? value.is_null()
                          : static_cast<Opcode>(op) == Opcode::JumpIf    ? is_truthy(value)
                                                                          : !is_truthy(value);
        if (!jump) break;
        if (!cursor.jump_to(u32(5))) return fail(cursor_messages::jump_out_of_bounds, "internal");
        continue;
      }
      case Opcode::OperatorValidated:
      case Opcode::Operator: {
        const Value& lhs = value_at(u32(5));
        const auto kind = static_cast<std::uint8_t>(at[9]);
        const Value& rhs = value_at(u32(10));
        if (kind >= operator_count) raise(fmt::format(fmt::runtime(machine_messages::invalid_operator), kind));
        const auto left = static_cast<std::uint8_t>(lhs.kind());
        const auto right = static_cast<std::uint8_t>(rhs.kind());
        const std::size_t index = detail::checked_operator_index(kind, left, right);
        Value result;
        if (static_cast<Opcode>(op) == Opcode::OperatorValidated) {
          const OperatorHandler handler = operator_table.validated_handlers[index];
          if (handler == nullptr) {
            return fail(fmt::format("Invalid operator '{}' for operand types '{}' and '{}'", operator_texts[kind],
                                    kind_name(lhs.kind()), kind_name(rhs.kind())),
                        "runtime");
          }
          result = handler(lhs, rhs);
        } else {
          const FallibleOperatorHandler handler = operator_table.fallible_handlers[index];
          if (handler == nullptr) {
            return fail(fmt::format("Invalid operator '{}' for operand types '{}' and '{}'", operator_texts[kind],
                                    kind_name(lhs.kind()), kind_name(rhs.kind())),
                        "runtime");
          }
          auto computed = handler(lhs, rhs);
          if (!computed) return fail(computed.error(), "internal");
          result = std::move(*computed);
        }
        store(u32(1), std::move(result));
        break;
      }
      case Opcode::IsType:
      case Opcode::HasType:
      case Opcode::TypeTest:
      case Opcode::TypeCast:
      case Opcode::MetaCast: {
        const Value& value = value_at(u32(5));
        const Type& type = type_at(u32(9));
        Value result;
        switch (static_cast<Opcode>(op)) {
          case Opcode::IsType: result = Value(is_type(value, type, &cache_)); break;
          case Opcode::HasType: result = Value(has_type(value, type, &cache_)); break;
          case Opcode::TypeTest: result = Value(classifies_as(value, type, &cache_)); break;
          default: result = cast_to_type(Value(value), &cache_, type); break;
        }
        store(u32(1), std::move(result));
        break;
      }
      case Opcode::Concat: {
        const std::size_t n = load_u16(at + 5);
        if (available < 7 + 4 * n) return fail(cursor_messages::not_enough_data, "internal");
        length += static_cast<std::uint32_t>(4 * n);
        std::vector<Scalar> items;
        items.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
          const std::uint32_t source = u32(7 + 4 * i);
          SequenceResult appended;
          if (mode_of(source) == 2) {
            const std::size_t slot = frame_->temporaries_base + index_of(source);
            if (slot >= temporaries_.size()) raise(machine_messages::temporary_out_of_range);
            appended = move_items_to(temporaries_[slot], items);
          } else {
            appended = append_items_to(value_at(source), items);
          }
          if (!appended) return fail(appended.error(), "model-error");
        }
        store(u32(1), Value(std::move(items)));
        break;
      }
      case Opcode::GetIndexed: {
        const Value& sequence = value_at(u32(5));
        const Value& index = value_at(u32(9));
        if (!index.is_integer()) return fail(machine_messages::indexing_expected_integer, "type");
        const Integer position = index.get_integer();
        std::optional<ScalarView> item;
        if (position >= 1) item = value_at_index(sequence, position - 1);
        if (!item) return fail(machine_messages::index_out_of_bounds, "index");
        Value result(*item);
        store(u32(1), std::move(result));
        break;
      }
      case Opcode::GetMetadata: {
        const Value& element = value_at(u32(5));
        if (!element.is_element()) raise(machine_messages::expected_element);
        std::vector<Scalar> items;
        collect_metadata_to(items, *element.get_element(), &cache_);
        store(u32(1), Value(std::move(items)));
        break;
      }
      case Opcode::GetMemberFeature: {
        const Value& feature = value_at(u32(9));
        if (!feature.is_element()) raise(machine_messages::expected_element);
        if (!class_kinds::Feature.contains(feature.get_element()->type_id())) {
          return fail(machine_messages::non_feature_member, "type");
        }
        auto found = member_feature(value_at(u32(5)), static_cast<const Feature&>(*feature.get_element()), false);
        if (!found) return fail(found.error().message, found.error().code);
        store(u32(1), std::move(*found));
        break;
      }
      case Opcode::GetArrayIndex: {
        const auto index = array_index(value_at(u32(5)), value_at(u32(9)));
        if (!index) return fail(index.error().message, index.error().code);
        store(u32(1), Value(*index));
        break;
      }
      case Opcode::GetAnnotatedElements: {
        auto elements = annotated_elements(cache_, value_at(u32(5)));
        if (!elements) return fail(elements.error().message, elements.error().code);
        store(u32(1), std::move(*elements));
        break;
      }
      case Opcode::EvaluateFeature: {
        const std::uint32_t accumulator = u32(1);
        const std::uint32_t elements = u32(5);
        const std::uint32_t scratch = u32(9);
        const std::size_t n = value_at(elements).size();
        if (frame_->iteration != 0) {
          Value previous = std::move(slot_at(scratch));
          if (auto joined = concat(slot_at(accumulator), std::move(previous)); !joined) {
            return fail(joined.error(), "model-error");
          }
        } else {
          store(accumulator, Value());
        }
        if (frame_->iteration >= n) {
          frame_->iteration = 0;
          break;
        }
        const auto item = value_at_index(value_at(elements), frame_->iteration);
        ++frame_->iteration;
        if (!item || !item->is_element()) return fail(machine_messages::built_in_data_type, "internal");
        const Element& element = *item->get_element();
        const Types kind = element.type_id();
        if (class_kinds::Feature.contains(kind)) {
          const auto& feature = static_cast<const Feature&>(element);
          if (feature.feature_value_expression() != nullptr) {
            const auto* document = static_cast<const SysMLDocument*>(&element.document_ref());
            const Script* script = frame_->script;
            std::shared_ptr<const Script> owner = frame_->script_owner;
            if (script->document() != document) {
              auto found = environment_.find_script(document);
              if (!found || !*found) return fail(machine_messages::not_compiled_yet, "internal");
              owner = std::move(*found);
              script = owner.get();
            }
            std::optional<ByteCodeCursor> entry;
            switch (find_entry(*script, element, entry)) {
              case EntryState::Missing: return fail(machine_messages::feature_not_compiled, "internal");
              case EntryState::OutOfBounds: return fail(cursor_messages::jump_out_of_bounds, "internal");
              case EntryState::Found: break;
            }
            // A function that only ends with a constant (most values fold to
            // one) yields it without a frame.
            if (const std::span<const std::byte> callee = entry->code();
                entry->current() == static_cast<std::uint8_t>(Opcode::End) && entry->remaining() >= 5) {
              const std::uint32_t result = load_u32(callee.data() + entry->pc() + 1);
              const std::uint32_t mode = mode_of(result);
              if (mode == 1 && index_of(result) < script->constants().size()) {
                store(scratch, Value(script->constants()[index_of(result)]));
                continue;
              }
              if (mode >= 3 && mode <= 5) {
                store(scratch, Value(mode == 3 ? null_value() : mode == 4 ? true_value() : false_value()));
                continue;
              }
            }
            if (frames_.size() >= machine_.max_frames_) {
              return fail(fmt::format("feature evaluation exceeds the limit of {} nested frames",
                                      machine_.max_frames_),
                          "runtime");
            }
            frames_.push_back(MachineFrame{*entry, OptionalNodeRef<const Element>(&element),
                                           temporaries_.size(), script, scratch, 0, std::move(owner),
                                           Value(ElementRef(element))});
            frame_ = &frames_.back();
            continue;
          }
        } else if (!class_kinds::Type.contains(kind)) {
          return fail(machine_messages::non_feature_element, "internal");
        }
        store(scratch, Value(ElementRef(element)));
        continue;
      }
      case Opcode::CallBuiltin: {
        const BuiltinFunctionID id = u32(5);
        if (id >= builtin_function_count()) raise(machine_messages::invalid_builtin);
        const std::size_t n = builtin_function_argument_types(id).size();
        if (available < 9 + 4 * n) return fail(cursor_messages::not_enough_data, "internal");
        length += static_cast<std::uint32_t>(4 * n);
        const auto evaluator = builtin_function_evaluator(id);
        if (!evaluator) raise(machine_messages::invalid_builtin);
        boost::container::small_vector<const Value*, 16> arguments;
        for (std::size_t i = 0; i < n; ++i) arguments.push_back(&value_at(u32(9 + 4 * i)));
        auto result = (*evaluator)(std::span<const Value* const>(arguments.data(), arguments.size()));
        if (!result) return fail(result.error().message, result.error().code);
        store(u32(1), std::move(*result));
        break;
      }
      case Opcode::End: {
        if (frames_.size() == 1) return take(u32(1));
        Value result = take(u32(1));
        const std::uint32_t return_address = frame_->return_address;
        temporaries_.resize(frame_->temporaries_base);
        frames_.pop_back();
        frame_ = &frames_.back();
        store(return_address, std::move(result));
        continue;
      }
    }
    if (!cursor.advance(length)) return fail(cursor_messages::past_the_end, "internal");
  }
}

Machine::Machine(std::pmr::memory_resource* resource) : temporaries_(resource) {}

Machine::Machine(Options options, std::pmr::memory_resource* resource)
    : temporaries_(resource),
      stdlib_(std::move(options.stdlib)),
      environment_(std::move(options.environment)),
      max_frames_(options.max_frames) {}

Machine::~Machine() = default;

std::expected<Value, ExecutionError> Machine::execute(const Script& script, OptionalNodeRef<const Element> self,
                                                      std::span<const Value> arguments) {
  if (script.code().empty()) return Value();
  temporaries_.clear();
  temporaries_.insert(temporaries_.end(), arguments.begin(), arguments.end());
  peak_temporaries_ = temporaries_.size();
  frames_.clear();
  std::optional<ByteCodeCursor> cursor;
  if (self) {
    if (find_entry(script, *self.get_ptr(), cursor) != EntryState::Found) {
      return std::unexpected(ExecutionError{0, 255, "internal", std::string(machine_messages::invalid_entry)});
    }
  } else {
    cursor.emplace(script.code());
  }
  // The caller owns the entry script: an owner without a control block.
  frames_.push_back(MachineFrame{*cursor, self, 0, &script, 0x30000000u, 0,
                                 std::shared_ptr<const Script>(std::shared_ptr<const Script>(), &script),
                                 self ? Value(ElementRef(*self.get_ptr())) : Value()});
  Executor executor(*this, stdlib_ ? *stdlib_ : empty_cache(),
                    environment_ ? *environment_ : static_cast<const Environment&>(null_environment));
  try {
    return executor.run();
  } catch (const ExecutorException& error) {
    return std::unexpected(error.error());
  } catch (const std::exception& error) {
    return std::unexpected(executor.error_at(error.what(), "internal"));
  } catch (...) {
    return std::unexpected(executor.error_at(std::string(machine_messages::unknown_error), "internal"));
  }
}

}  // namespace vorlan::sysml::vm
