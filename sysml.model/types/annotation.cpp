#include "sysml.model/types/annotation.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"

namespace vorlan::sysml {

namespace {

bool is_annotating(const Element* element) noexcept {
  return element != nullptr && kind_sets::annotating_element.contains(element->type_id());
}

}  // namespace

const Element* Annotation::owning_related_element() const noexcept { return parent_element(); }
Element* Annotation::owning_related_element() noexcept { return parent_element(); }

ElementSpan<const Element> Annotation::sources() const noexcept {
  return ElementSpan<const Element>::single(annotating_element());
}
ElementSpan<Element> Annotation::sources_mut() noexcept { return ElementSpan<Element>::single(annotating_element()); }
ElementSpan<const Element> Annotation::targets() const noexcept {
  return ElementSpan<const Element>::single(annotated_element());
}
ElementSpan<Element> Annotation::targets_mut() noexcept { return ElementSpan<Element>::single(annotated_element()); }

const Element* Annotation::annotated_element() const noexcept {
  if (annotated_.has_value()) return annotated_.get();
  const Element* parent = parent_element();
  return parent != nullptr && !is_annotating(parent) ? parent : nullptr;
}
Element* Annotation::annotated_element() noexcept {
  return const_cast<Element*>(static_cast<const Annotation&>(*this).annotated_element());
}

const Element* Annotation::owning_annotated_element() const noexcept {
  return annotated_.has_value() ? nullptr : parent_element();
}
Element* Annotation::owning_annotated_element() noexcept {
  return annotated_.has_value() ? nullptr : parent_element();
}

const Element* Annotation::annotating_element() const noexcept {
  if (annotating_ != nullptr) return annotating_;
  return owning_annotating_element();
}
Element* Annotation::annotating_element() noexcept {
  return const_cast<Element*>(static_cast<const Annotation&>(*this).annotating_element());
}

const Element* Annotation::owning_annotating_element() const noexcept {
  const Element* parent = parent_element();
  return is_annotating(parent) ? parent : nullptr;
}
Element* Annotation::owning_annotating_element() noexcept {
  Element* parent = parent_element();
  return is_annotating(parent) ? parent : nullptr;
}

void Annotation::set_related_element(NodeRef<Element> element, RelatedElementOptions options) {
  detail::check_writable(*this);
  if (options.is_owned() && is_annotating(element.get())) {
    VORLAN_PRECONDITION_MSG(annotating_ == nullptr, "The annotating element must be reset first");
    Element::take_ownership(*this, *element);
    annotating_ = element.get();
    return;
  }
  (void)try_set_annotated_element(element, options.name);
}

bool Annotation::try_set_annotated_element(NodeRef<Element> element, NameID name) {
  if (owning_annotating_element() == nullptr) return false;
  detail::check_writable(*this);
  (void)annotated_.reset(*this, false);
  VORLAN_PRECONDITION_MSG(detail::RelatedElements::check_valid_owner(*this), "Invalid referent - must be alive!");
  annotated_.set_reference(*element,
                           detail::register_reference(*this, *element, reference_metadata(type_id(), true, name)));
  return true;
}

void Annotation::reset_related_element(bool keep) {
  detail::check_writable(*this);
  if (owning_annotating_element() != nullptr) {
    (void)annotated_.reset(*this, false);
    return;
  }
  if (Element* const annotating = std::exchange(annotating_, nullptr)) detail::detach_owned(*annotating, keep);
}

bool Annotation::do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                          std::optional<ReferenceLink> link) {
  if (static_cast<BasicAstNode*>(annotated_.get()) != &target) return false;
  if (!annotated_.update(*this, metadata, link)) return true;
  Element* const owner = owning_annotating_element();
  if (owner == nullptr) return true;
  const NodeRef<Element> placeholder = relationship_target_placeholder(type_id());
  if (auto about = owner_list_adapter(*owner, OwnerList::About)) {
    detail::RelatedElements::assert_related_element_types(type_id(), about->config(), placeholder->type_id(),
                                                          Ownership::Referenced, false);
    Element* const previous = about->runtime_replace_relationship_end_non_notifying(*this, *placeholder);
    VORLAN_POSTCONDITION_MSG(previous != nullptr,
                             "Internal error: referencing relationship Annotation is not in its parent's about container!");
  }
  (void)try_set_annotated_element(placeholder, metadata_name(metadata));
  return true;
}

void Annotation::do_reset() {
  if (annotated_.is_reference()) {
    ReferenceLink link = annotated_.link();
    detail::unregister_reference(*this, *annotated_.get(), link);
  }
  annotated_.clear();
  annotating_ = nullptr;
  Relationship::do_reset();
}

VisitAction Annotation::visit_children(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_one(annotating_, visitor);
}

}  // namespace vorlan::sysml
