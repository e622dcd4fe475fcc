#include "sysml.model/types/annotating_element.hpp"

namespace vorlan::sysml {

AnnotatingElement::~AnnotatingElement() = default;
MetadataFeature::~MetadataFeature() = default;
MetadataUsage::~MetadataUsage() = default;

void AnnotatingElement::do_reset() {
  about_list_mut().clear();
  Element::do_reset();
}
VisitAction AnnotatingElement::visit_owned(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_rows(about_list(), visitor);
}
VisitAction AnnotatingElement::visit_children(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_rows(about_list(), visitor);
}

void MetadataFeature::do_reset() {
  about_list_mut().clear();
  Feature::do_reset();
}
VisitAction MetadataFeature::visit_children(AstNodeVisitor<Element>& visitor) const {
  if (detail::visit_rows(about_list(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  return Feature::visit_children(visitor);
}

void MetadataUsage::do_reset() {
  about_list_mut().clear();
  ItemUsage::do_reset();
}
VisitAction MetadataUsage::visit_children(AstNodeVisitor<Element>& visitor) const {
  if (detail::visit_rows(about_list(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  return ItemUsage::visit_children(visitor);
}

}  // namespace vorlan::sysml
