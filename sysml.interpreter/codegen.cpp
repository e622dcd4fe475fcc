#include "sysml.interpreter/codegen.hpp"

namespace vorlan::sysml::vm {

Address NullCodegen::make_constant(Value value) {
  const OperandType type = constant_type_of(value);
  return {type.descriptor, Pointer::make(AddressMode::Constant, 0), type.type};
}

Address NullCodegen::self_operand() {
  return {{TypeKind::Element, Multiplicity::Any}, self_pointer, nullptr};
}

Address NullCodegen::push_temporary(const Address& like) {
  return {like.descriptor, Pointer::make(AddressMode::Temporary, 0), like.type};
}

}  // namespace vorlan::sysml::vm
