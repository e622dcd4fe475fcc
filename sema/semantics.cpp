// The semantic rules of a resolved element, in their fixed order: the
// implicit supertypes of every type that is not conjugated (a conjugated
// type takes its features from the type it conjugates, so it specialises
// nothing implicitly), then the implicit names of unnamed features.
#include "sema/implicit_supertypes.hpp"
#include "sema/naming.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

void apply_semantics(Element& element, const RuleContext& context) {
  if (!class_kinds::Type.contains(element.type_id())) return;
  auto& type = static_cast<Type&>(element);
  if (!type.is_conjugated()) {
    const GeneralTypes list = general_types_of(type);
    add_implicit_supertypes(type, list, context);
  }
  if (class_kinds::Feature.contains(element.type_id())) assign_implicit_names(static_cast<Feature&>(element));
}

}  // namespace vorlan::sysml::sema
