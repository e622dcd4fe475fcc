#include "sysml.model/types/comment.hpp"

#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml {

Comment::Comment(GeneratedDocument& document, Types kind) noexcept
    : AnnotatingElement(document, kind), body_(document.memory_resource()), locale_(document.memory_resource()) {}

}  // namespace vorlan::sysml
