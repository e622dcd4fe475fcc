#include "sysml.model/operators.hpp"

#include "core/contract.hpp"

namespace vorlan::sysml {

StringID operator_name(Operator op) {
  // One function-local name per value: a value nobody asks for interns
  // nothing, and the statics' one-time initialisation is the only
  // synchronisation a caller ever meets.
  switch (op) {
#define VORLAN_OPERATOR_NAME(name, text) \
  case Operator::name: {                 \
    static const StringID held(text);    \
    return held;                         \
  }
    VORLAN_OPERATORS(VORLAN_OPERATOR_NAME)
#undef VORLAN_OPERATOR_NAME
  }
  // Only a byte cast from outside the enumeration gets here.
  const auto value = static_cast<std::uint8_t>(op);
  VORLAN_CHECK_INDEX(value, operator_count);
  return {};
}

}  // namespace vorlan::sysml
