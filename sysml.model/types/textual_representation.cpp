#include "sysml.model/types/textual_representation.hpp"

#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml {

const StringID& TextualRepresentation::plaintext() {
  static const StringID name("plaintext");
  return name;
}

TextualRepresentation::TextualRepresentation(GeneratedDocument& document, Types kind)
    : AnnotatingElement(document, kind), language_(plaintext()), body_(document.memory_resource()) {}

}  // namespace vorlan::sysml
