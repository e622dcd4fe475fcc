// Returning a document's model to what the builder made: the reverse of a
// worker run over it.
#include <vector>

#include "sema/evaluator_rules.hpp"
#include "sema/feature_semantics.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/implied_ends.hpp"
#include "sema/naming.hpp"
#include "sema/linker.hpp"
#include "sema/owned_children.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/redefinition_map.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

void reset_all_references_with(SysMLDocument& document, BasicLinker& linker,
                               const std::function<void(const UnexpectedDifferentReference&)>& handler) {
  if (ParseResult* parsed = document.parse_result()) {
    for (const ReferenceRecord& record : parsed->references) {
      if (reference_state(record) != ReferenceState::resolved || record.target == nullptr || record.scope == nullptr) {
        continue;
      }
      auto& holder = static_cast<Element&>(*record.scope);
      if (is_placeholder(holder) || !class_kinds::Relationship.contains(holder.type_id())) continue;
      const ResetReferenceResult reset =
          reset_reference(static_cast<Relationship&>(holder), static_cast<const Element&>(*record.target));
      if (!reset && handler) handler(reset.error());
    }
  }
  linker.release_dependency_links(document);

  // Every element back to `none`; what analysis recorded in the types goes.
  // An explicit stack: a deep model costs heap, not native stack.
  Element* root = document.root_if_any();
  if (root == nullptr || root->is_released()) return;
  std::vector<Element*> pending{root};
  while (!pending.empty()) {
    Element* element = pending.back();
    pending.pop_back();
    element->set_sema_state(std::to_underlying(SemaState::none));
    if (class_kinds::Feature.contains(element->type_id())) sema::clear_inherited_names(*element);
    if (element->type_id() == Types::MultiplicityRange) static_cast<MultiplicityRange&>(*element).reset_cached_bounds();
    // A usage's variable flag is what analysis derived (the notation has no
    // keyword for it), so it goes with the rest.
    if (class_kinds::Usage.contains(element->type_id())) static_cast<Usage&>(*element).set_may_time_vary(false);
    if (class_kinds::Type.contains(element->type_id())) {
      auto& type = static_cast<Type&>(*element);
      // What analysis implied goes before the children are collected, so
      // the removed relationships are never visited.
      sema::remove_implied_relationships(type);
      sema::remove_implied_body_rows(type);
      sema::remove_implied_members(type);
      sema::named_argument_directions(type, false);
      if (RedefinitionMap* map = type.derived_cache_mut()) map->clear();
    }
    OwnedChildren collector(*element, pending);
    (void)element->visit_children(collector);
  }
}

}  // namespace vorlan::sysml
