#include "basic_parser/ast/reference_link.hpp"

namespace vorlan {

ReferenceMetadata ReferenceLink::metadata() const noexcept {
  VORLAN_PRECONDITION_MSG(is_valid() && !is_none(), "A reference link without metadata");
  if (is_entry()) return entry()->metadata();
  return inline_metadata();
}

ReferenceLink ReferenceLink::released() const noexcept {
  if (is_none() || is_released()) return *this;
  return make(metadata(), LinkTag::released);
}

}  // namespace vorlan
