#include "sysml.model/referenced.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/relationship_info.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/runtime_util.hpp"

namespace vorlan::sysml {

namespace {

// Every report of the walk goes through here.
bool report(const Element* end, ReferencedElementVisitor visitor) {
  return !is_reported_reference(end) || visitor(*end);
}

// The target of the relationship when it is of the kind's target classes.
const Element* target_of_class(const Relationship& relationship, Types kind) noexcept {
  const Element* target = relationship.target();
  if (target == nullptr || !relationship_type_info(kind).target_mask.contains(target->type_id())) return nullptr;
  return target;
}

bool visit_step(ReferencedEnds ends, Types kind, const Relationship& relationship, ReferencedElementVisitor visitor) {
  switch (ends) {
    case ReferencedEnds::SourcesAndTargets:
      for (const Element* source : relationship.sources()) {
        if (!report(source, visitor)) return false;
      }
      for (const Element* target : relationship.targets()) {
        if (!report(target, visitor)) return false;
      }
      return true;
    case ReferencedEnds::Annotated: {
      // Without an explicit annotated element the owner stands there, and
      // the owner is the parent.
      const Element* annotated = relationship.target();
      return annotated == relationship.parent_element() || report(annotated, visitor);
    }
    case ReferencedEnds::Target:
      return report(target_of_class(relationship, kind), visitor);
    case ReferencedEnds::UnownedTarget: {
      const Element* target = target_of_class(relationship, kind);
      return (target != nullptr && target->parent_element() == &relationship) || report(target, visitor);
    }
    case ReferencedEnds::BothEnds:
      return visit_referenced_ends(relationship, relationship.source(), relationship.target(), visitor, visitor);
  }
  return true;
}

}  // namespace

bool is_reported_reference(const Element* end) noexcept { return end != nullptr && !is_placeholder(*end); }

bool visit_referenced_ends(const Element& relationship, const Element* source, const Element* target,
                           ReferencedElementVisitor on_source, ReferencedElementVisitor on_target) {
  if (is_reported_reference(source) && source->parent_element() != &relationship &&
      relationship.parent_element() != source && !on_source(*source)) {
    return false;
  }
  if (is_reported_reference(target) && target->parent_element() != &relationship && !on_target(*target)) {
    return false;
  }
  return true;
}

bool visit_referenced_elements(const GeneratedDocument& document, ReferencedElementVisitor visitor) {
  for (const ReferencedWalkStep& step : detail::referenced_walk_steps) {
    for (const Element& element : document.pool_range(step.kind)) {
      if (!visit_step(step.ends, step.kind, static_cast<const Relationship&>(element), visitor)) return false;
    }
  }
  // The types expressions name: the instantiated type the operator
  // expressions and trigger invocations store, then every result typing.
  for (const Types kind : class_kinds::Expression) {
    const bool stores_type = has_mixin(kind, Mixin::InstantiationMixin);
    for (const Element& element : document.pool_range(kind)) {
      if (stores_type && !report(InstantiationMixin::stored_instantiated_type(element), visitor)) return false;
      const auto& expression = static_cast<const Expression&>(element);
      if (!report(expression.result_typing().get().get_ptr(), visitor)) return false;
    }
  }
  return true;
}

}  // namespace vorlan::sysml
