#include "sysml.interpreter/byte_codegen.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/contract.hpp"
#include "sysml.interpreter/builtins.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/operators.hpp"

namespace vorlan::sysml::vm {

ByteCodegen::ByteCodegen(Script& out) : ByteCodegen(out, max_pointer_index) {}

ByteCodegen::ByteCodegen(Script& out, std::uint32_t max_index)
    : out_(&out),
      max_index_(std::min(max_index, max_pointer_index)),
      branches_(&pool_),
      exits_(&pool_),
      conditions_(&pool_) {}

std::uint32_t ByteCodegen::code_size() const noexcept {
  return static_cast<std::uint32_t>(out_->code_.code_.size());
}

void ByteCodegen::reset() {
  out_->code_.code_.clear();
  out_->constants_.clear();
  out_->functions_.clear();
  element_ = nullptr;
  result_ = Address{{TypeKind::Element, Multiplicity::Any}, self_pointer, nullptr};
  begin_code_size_ = 0;
  begin_pool_size_ = 0;
}

void ByteCodegen::op(Opcode opcode) { out_->code_.code_.push_back(static_cast<std::byte>(opcode)); }
void ByteCodegen::u8(std::uint8_t value) { out_->code_.code_.push_back(static_cast<std::byte>(value)); }
void ByteCodegen::u16(std::uint16_t value) {
  auto& code = out_->code_.code_;
  const std::size_t at = code.size();
  code.resize(at + 2);
  store_u16(code.data() + at, value);
}
void ByteCodegen::u32(std::uint32_t value) {
  auto& code = out_->code_.code_;
  const std::size_t at = code.size();
  code.resize(at + 4);
  store_u32(code.data() + at, value);
}

void ByteCodegen::patch_jump(std::uint32_t address) {
  auto& code = out_->code_.code_;
  VORLAN_PRECONDITION(address + 4 < out_->code_.code_.size());
  store_u32(code.data() + address, code_size());
}

void ByteCodegen::placeholder_jump(Opcode opcode, const Address* condition, OffsetList& list) {
  op(opcode);
  if (condition != nullptr) ptr(*condition);
  list.push_back(code_size());
  u32(placeholder);
}

void ByteCodegen::patch_top(OffsetList& list) {
  VORLAN_PRECONDITION(!list.empty());
  const std::uint32_t address = list.back();
  list.pop_back();
  patch_jump(address);
}

void ByteCodegen::discard_function() {
  out_->code_.code_.resize(begin_code_size_);
  out_->constants_.resize(begin_pool_size_);
}

Address ByteCodegen::make_constant(Value value) {
  const OperandType type = constant_type_of(value);
  if (value.is_null()) return {type.descriptor, null_pointer, type.type};
  if (value.is_bool()) return {type.descriptor, value.get_bool() ? true_pointer : false_pointer, type.type};
  const std::size_t index = out_->constants_.size();
  if (index > max_index_) throw std::length_error("the constant pool is full: constant indices are 28 bits wide");
  out_->constants_.push_back(std::move(value));
  return {type.descriptor, Pointer::make(AddressMode::Constant, static_cast<std::uint32_t>(index)), type.type};
}

Address ByteCodegen::self_operand() { return {{TypeKind::Element, Multiplicity::Optional}, self_pointer, nullptr}; }

Address ByteCodegen::temporary(const TypeDescriptor& descriptor, const Type* type) {
  if (temporaries_ > max_index_) throw std::length_error("too many temporaries: temporary indices are 28 bits wide");
  const Address address{descriptor, Pointer::make(AddressMode::Temporary, temporaries_), type};
  ++temporaries_;
  if (temporaries_ > peak_temporaries_) peak_temporaries_ = temporaries_;
  return address;
}

Address ByteCodegen::push_temporary(const Address& like) { return temporary(like.descriptor, like.type); }

void ByteCodegen::pop_temporary() { --temporaries_; }

void ByteCodegen::pop_temporaries(std::optional<std::uint32_t> count) {
  if (!count || *count > temporaries_) {
    temporaries_ = 0;
  } else {
    temporaries_ -= *count;
  }
}

void ByteCodegen::write_assign(const Address& destination, const Address& source) {
  op(Opcode::Assign);
  ptr(destination);
  ptr(source);
}

void ByteCodegen::begin_function(const Element& element) {
  temporaries_ = 0;
  peak_temporaries_ = 0;
  // A discarded function may have left jumps pending; none is valid now.
  branches_.clear();
  exits_.clear();
  conditions_.clear();
  if (out_->document() == nullptr) {
    out_->set_document(static_cast<const SysMLDocument&>(element.document_ref()));
  }
  element_ = &element;
  begin_code_size_ = code_size();
  begin_pool_size_ = static_cast<std::uint32_t>(out_->constants_.size());
}

void ByteCodegen::end_function(const Address& result) {
  result_ = result;
  op(Opcode::End);
  ptr(result);
  if (element_ != nullptr) {
    out_->functions_.insert_or_assign(NodeRef<const Element>(*element_), Script::Function{begin_code_size_, code_size()});
  }
}

void ByteCodegen::write_and_operand(const Address& condition) {
  placeholder_jump(Opcode::JumpIfNot, &condition, conditions_);
}

void ByteCodegen::write_or_operand(const Address& condition) {
  placeholder_jump(Opcode::JumpIf, &condition, conditions_);
}

void ByteCodegen::write_logical_result(const Address& destination, std::uint32_t pending, bool first) {
  write_assign(destination, Address{{TypeKind::Bool, Multiplicity::One}, first ? true_pointer : false_pointer, nullptr});
  op(Opcode::Jump);
  const std::uint32_t over = code_size();
  u32(placeholder);
  VORLAN_PRECONDITION(pending <= conditions_.size());
  const std::size_t from = conditions_.size() - pending;
  for (std::size_t i = from; i < conditions_.size(); ++i) patch_jump(conditions_[i]);
  conditions_.resize(from);
  write_assign(destination,
               Address{{TypeKind::Bool, Multiplicity::One}, first ? false_pointer : true_pointer, nullptr});
  patch_jump(over);
}

void ByteCodegen::write_and_result(const Address& destination, std::uint32_t pending) {
  write_logical_result(destination, pending, true);
}

void ByteCodegen::write_or_result(const Address& destination, std::uint32_t pending) {
  write_logical_result(destination, pending, false);
}

void ByteCodegen::write_if_condition(const Address& condition) {
  placeholder_jump(Opcode::JumpIfNot, &condition, branches_);
}

void ByteCodegen::write_else(const Address& destination, const Address& then_value) {
  write_assign(destination, then_value);
  placeholder_jump(Opcode::Jump, nullptr, exits_);
  patch_top(branches_);
}

void ByteCodegen::write_else_result(const Address& destination, const Address& else_value) {
  write_assign(destination, else_value);
}

void ByteCodegen::write_end_if() { patch_top(exits_); }

void ByteCodegen::write_unary_operator(const Address& destination, std::uint8_t kind, const Address& operand) {
  op(Opcode::OperatorValidated);
  ptr(destination);
  ptr(operand);
  u8(kind);
  u32(null_pointer.raw);
}

void ByteCodegen::write_binary_operator(const Address& destination, std::uint8_t kind, const Address& left,
                                        const Address& right) {
  op(kind == 26 || kind == 27 ? Opcode::Operator : Opcode::OperatorValidated);
  ptr(destination);
  ptr(left);
  u8(kind);
  ptr(right);
}

void ByteCodegen::write_coalesce_left(const Address& destination, const Address& left) {
  placeholder_jump(Opcode::JumpIfNull, &left, branches_);
  write_assign(destination, left);
  placeholder_jump(Opcode::Jump, nullptr, exits_);
  patch_top(branches_);
}

void ByteCodegen::write_coalesce_right(const Address& destination, const Address& right) {
  write_assign(destination, right);
  patch_top(exits_);
}

void ByteCodegen::write_concat(const Address& destination, std::span<const Address> sources) {
  // The count is 16 bits: longer lists are chained through the destination,
  // each later chunk starting with what the earlier ones built.
  std::size_t next = 0;
  bool first = true;
  do {
    const std::size_t room = first ? max_concat_sources : max_concat_sources - 1;
    const std::size_t take = std::min(room, sources.size() - next);
    op(Opcode::Concat);
    ptr(destination);
    u16(static_cast<std::uint16_t>(take + (first ? 0 : 1)));
    if (!first) ptr(destination);
    for (std::size_t i = 0; i < take; ++i) ptr(sources[next + i]);
    next += take;
    first = false;
  } while (next < sources.size());
}

void ByteCodegen::write_three(Opcode opcode, const Address& a, const Address& b, const Address& c) {
  op(opcode);
  ptr(a);
  ptr(b);
  ptr(c);
}

void ByteCodegen::write_is_type(const Address& d, const Address& v, const Address& t) { write_three(Opcode::IsType, d, v, t); }
void ByteCodegen::write_has_type(const Address& d, const Address& v, const Address& t) { write_three(Opcode::HasType, d, v, t); }
void ByteCodegen::write_type_test(const Address& d, const Address& v, const Address& t) { write_three(Opcode::TypeTest, d, v, t); }
void ByteCodegen::write_type_cast(const Address& d, const Address& v, const Address& t) { write_three(Opcode::TypeCast, d, v, t); }
void ByteCodegen::write_meta_cast(const Address& d, const Address& v, const Address& t) { write_three(Opcode::MetaCast, d, v, t); }

void ByteCodegen::write_get_metadata(const Address& destination, const Address& element) {
  op(Opcode::GetMetadata);
  ptr(destination);
  ptr(element);
}

void ByteCodegen::write_get_indexed(const Address& destination, const Address& sequence, const Address& index) {
  write_three(Opcode::GetIndexed, destination, sequence, index);
}

void ByteCodegen::write_get_array_index(const Address& destination, const Address& dimensions,
                                        const Address& indices) {
  write_three(Opcode::GetArrayIndex, destination, indices, dimensions);
}

void ByteCodegen::write_get_annotated_elements(const Address& destination, const Address& value) {
  op(Opcode::GetAnnotatedElements);
  ptr(destination);
  ptr(value);
}

void ByteCodegen::write_member_feature(const Address& destination, const Address& target, const Feature* feature) {
  const Address features = temporary({TypeKind::Element, Multiplicity::Any}, nullptr);
  const Address scratch = temporary({TypeKind::Element, Multiplicity::Any}, nullptr);
  const Address constant = make_constant(Value(ElementRef(*feature)));
  write_three(Opcode::GetMemberFeature, features, target, constant);
  write_three(Opcode::EvaluateFeature, destination, features, scratch);
  temporaries_ -= 2;
}

void ByteCodegen::write_noop() { op(Opcode::Noop); }

void ByteCodegen::write_call_builtin_function(const Address& destination, BuiltinFunctionID function,
                                              std::span<const Address> arguments) {
  VORLAN_PRECONDITION(arguments.size() == builtin_function_argument_types(function).size());
  op(Opcode::CallBuiltin);
  ptr(destination);
  u32(function);
  for (const Address& argument : arguments) ptr(argument);
}

}  // namespace vorlan::sysml::vm
