#include "sysml.model/types/literals.hpp"

#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml {

LiteralString::LiteralString(GeneratedDocument& document, Types kind) noexcept
    : LiteralExpression(document, kind), value_(document.memory_resource()) {}

}  // namespace vorlan::sysml
