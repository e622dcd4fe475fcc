#include "sysml.model/types/annotating_element.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/detail/lookups.hpp"

namespace vorlan::sysml {

namespace {

constexpr KindSet metaclass_kinds{Types::MetadataDefinition, Types::Metaclass};


}  // namespace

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
const Type* MetadataFeature::metaclass() const {
  return detail::first_supertype(*this, metaclass_kinds, Type::HeritageStream::all_options);
}
VisitAction MetadataFeature::visit_children(AstNodeVisitor<Element>& visitor) const {
  return visit_children_with(visitor, &about_list());
}

void MetadataUsage::do_reset() {
  about_list_mut().clear();
  ItemUsage::do_reset();
}
const Type* MetadataUsage::metaclass() const {
  return detail::first_supertype(*this, metaclass_kinds, Type::HeritageStream::all_options);
}
const Type* MetadataUsage::metadata_definition() const {
  return detail::first_supertype(*this, KindSet{Types::MetadataDefinition}, Type::HeritageStream::all_options);
}
VisitAction MetadataUsage::visit_children(AstNodeVisitor<Element>& visitor) const {
  return visit_children_with(visitor, &about_list());
}

}  // namespace vorlan::sysml
