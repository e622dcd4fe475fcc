#include "sysml.model/types/import.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/detail/typed_refs.hpp"

namespace vorlan::sysml {

Import::~Import() = default;

const Element* Import::owning_related_element() const noexcept { return parent_element(); }
Element* Import::owning_related_element() noexcept { return parent_element(); }

ElementSpan<const Element> Import::sources() const noexcept {
  return ElementSpan<const Element>::single(parent_element());
}
ElementSpan<Element> Import::sources_mut() noexcept { return ElementSpan<Element>::single(parent_element()); }
ElementSpan<const Element> Import::targets() const noexcept { return {&target_, target_ != nullptr ? 1U : 0U}; }
ElementSpan<Element> Import::targets_mut() noexcept { return {&target_, target_ != nullptr ? 1U : 0U}; }

void Import::set_related_element(NodeRef<Element> element, RelatedElementOptions options) {
  detail::check_writable(*this);
  VORLAN_PRECONDITION_MSG(target_ == nullptr, "The import target must be reset first");
  if (options.is_owned() && element->type_id() == Types::Package && is<NamespaceImport>()) {
    // The filter package of a filtered namespace import.
    Element::take_ownership(*this, *element);
    target_ = element.get();
    link_ = ReferenceLink();
    return;
  }
  VORLAN_PRECONDITION_MSG(detail::RelatedElements::check_valid_owner(*this), "Invalid referent - must be alive!");
  Element& target = *element->cast_any<Namespace, Membership>();
  link_ = detail::register_reference(*this, target, reference_metadata(type_id(), true, options.name));
  target_ = &target;
}

void Import::reset_related_element(bool keep) {
  detail::check_writable(*this);
  Element* const target = std::exchange(target_, nullptr);
  if (target != nullptr) {
    if (link_.is_none()) {
      detail::detach_owned(*target, keep);
    } else {
      detail::unregister_reference(*this, *target, link_);
    }
  }
  link_ = ReferenceLink();
}

bool Import::do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                      std::optional<ReferenceLink> link) {
  if (static_cast<BasicAstNode*>(target_) != &target) return false;
  if (link) {
    BasicAstNode::apply_link_update(*this, target, link_, link);
    return true;
  }
  BasicAstNode::unresolve_reference_link(*this, target, metadata, link_);
  target_ = nullptr;
  link_ = ReferenceLink();

  const NodeRef<Element> placeholder = is<MembershipImport>() ? NodeRef<Element>(placeholder_membership_reference())
                                                              : NodeRef<Element>(placeholder_namespace_reference());
  Element* const owner = parent_element();
  if (owner != nullptr && owner->is<Namespace>()) {
    if (auto children = owner_list_adapter(*owner, OwnerList::Children)) {
      const Element* const previous = children->runtime_replace_relationship_end_non_notifying(*this, *placeholder);
      VORLAN_POSTCONDITION_MSG(previous != nullptr,
                               "Internal error: referencing relationship Import is not in its parent's children "
                               "container!");
    }
  }
  set_related_element(placeholder, RelatedElementOptions::referencing(metadata_name(metadata)));
  return true;
}

void Import::do_reset() {
  // An owned filter package and the children are released by the document.
  children_.clear();
  if (target_ != nullptr && !link_.is_none()) detail::unregister_reference(*this, *target_, link_);
  target_ = nullptr;
  link_ = ReferenceLink();
  Relationship::do_reset();
}

VisitAction Import::visit_owned(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_children_list(children_, visitor);
}
VisitAction Import::visit_body_relationships(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_children_list(children_, visitor);
}
VisitAction Import::visit_body(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_children_list(children_, visitor);
}
VisitAction Import::visit_children(AstNodeVisitor<Element>& visitor) const {
  if (target_ != nullptr && link_.is_none() && detail::visit_one(target_, visitor) == VisitAction::Stop) {
    return VisitAction::Stop;
  }
  return detail::visit_children_list(children_, visitor);
}

bool Import::try_set_is_import_all(bool import_all) noexcept {
  if (kind_sets::expose.contains(type_id())) return false;
  set_attribute(attribute::import_all, import_all ? 1 : 0);
  return true;
}

Element* Import::imported_element() const noexcept {
  if (target_ == nullptr) return nullptr;
  if (target_->is<Membership>()) return static_cast<Membership*>(target_)->member_element_mut();
  return target_;
}

Element* Import::import_owning_namespace() const noexcept {
  Element* const parent = parent_element();
  return parent != nullptr && parent->is<Namespace>() ? parent : nullptr;
}

OptionalNodeRef<Namespace> Import::import_owning_namespace_ref() const noexcept {
  return detail::typed_ref<Namespace>(import_owning_namespace());
}

OptionalNodeRef<Namespace> NamespaceImport::imported_namespace() const noexcept {
  return detail::typed_ref<Namespace>(import_target());
}

OptionalNodeRef<Membership> MembershipImport::imported_membership() const noexcept {
  return detail::typed_ref<Membership>(import_target());
}

}  // namespace vorlan::sysml
