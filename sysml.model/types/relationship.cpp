#include "sysml.model/types/relationship.hpp"

#include <cstring>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/kind_format.hpp"

namespace vorlan::sysml {

// -- Relationship -------------------------------------------------------------------

void Relationship::on_child_added(Element& /*child*/) {}
void Relationship::on_child_removed(Element& /*child*/) {}

VisibilityKind Relationship::visibility() const noexcept {
  const std::uint8_t stored = attribute(attribute::visibility);
  if (stored != 3) return static_cast<VisibilityKind>(stored);
  return is<Import>() ? VisibilityKind::Private : VisibilityKind::Public;
}

bool Relationship::is_visibility_implied() const noexcept { return attribute(attribute::visibility) == 3; }

bool Relationship::set_visibility(std::optional<VisibilityKind> visibility) noexcept {
  if (kind_sets::expose.contains(type_id())) return false;  // always protected
  set_attribute(attribute::visibility, visibility ? static_cast<std::uint8_t>(*visibility) : 3);
  return true;
}

// -- Visits ---------------------------------------------------------------------------

namespace detail {

VisitAction visit_children_list(const RelationshipChildren& list, AstNodeVisitor<Element>& visitor) {
  const auto kinds = list.kinds();
  // `Types` is a one-byte enumeration; its bytes are the kind bytes.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(kinds.data()), kinds.size());
  return visitor.visit(bytes, list.elements());
}

VisitAction visit_one(const Element* element, AstNodeVisitor<Element>& visitor) {
  if (element == nullptr) return visitor.state();
  Element* const node = const_cast<Element*>(element);
  return visitor.visit(std::span<Element* const>(&node, 1));
}

}  // namespace detail

// -- Children -------------------------------------------------------------------------

bool RelationshipChildrenAdapter::check_element_type_is_valid(Types type) noexcept {
  return kind_sets::relationship_child.contains(type);
}

bool RelationshipChildrenAdapter::check_annotating_element_type_is_valid(Types type) noexcept {
  return kind_sets::annotating_element.contains(type);
}

void RelationshipChildrenAdapter::append(Element& child) {
  detail::check_writable(*owner_);
  list_->push_back(child, owner_->generated_document().memory_resource());
  Element::take_ownership(*owner_, child, owner_);
  owner_->on_child_added(child);
}

Element& RelationshipChildrenAdapter::add(Types type) {
  VORLAN_PRECONDITION_FMT(RelationshipChildrenAdapter::check_element_type_is_valid(type),
                          "Invalid relationship owned related element type {}", type);
  return add_unchecked(type);
}

Element& RelationshipChildrenAdapter::add_unchecked(Types type) {
  Element& child = owner_->generated_document().create_element(type);
  append(child);
  return child;
}

void RelationshipChildrenAdapter::add(Element& child) {
  const Types type = child.type_id();
  VORLAN_PRECONDITION_FMT(RelationshipChildrenAdapter::check_element_type_is_valid(type),
                          "Invalid relationship owned related element type {}", type);
  add_unchecked(child);
}

void RelationshipChildrenAdapter::add_unchecked(Element& child) { append(child); }

RelatedResult RelationshipChildrenAdapter::add_annotating_element(Types type) {
  VORLAN_PRECONDITION_FMT(RelationshipChildrenAdapter::check_annotating_element_type_is_valid(type),
                          "Invalid relationship owned annotating element type {}", type);
  return add_annotating_element_unchecked(type);
}

RelatedResult RelationshipChildrenAdapter::add_annotating_element_unchecked(Types type) {
  return add_annotating_element(owner_->generated_document().create_element(type));
}

RelatedResult RelationshipChildrenAdapter::add_annotating_element(Element& annotating_element) {
  auto& annotation = static_cast<Annotation&>(owner_->generated_document().create_element(Types::Annotation));
  append(annotation);
  annotation.set_related_element(NodeRef<Element>(annotating_element), RelatedElementOptions::owning());
  owner_->on_child_attached(annotation, &annotating_element);
  return RelatedResult{Types::Annotation, annotating_element.type_id(), &annotation, &annotating_element};
}

void RelationshipChildrenAdapter::detach(Element& child, bool keep) {
  if (child.type_id() == Types::Annotation) {
    auto& annotation = static_cast<Annotation&>(child);
    if (Element* annotating = annotation.owned_annotating_element()) {
      owner_->on_child_detached(annotation, annotating);
      annotation.reset_related_element(keep);
      child.generated_document().release_tree(child);
      owner_->on_child_removed(child);
      return;
    }
  }
  detail::detach_owned(child, keep);
  owner_->on_child_removed(child);
}

Element* RelationshipChildrenAdapter::remove_at(std::size_t i, bool keep) {
  if (i >= list_->size()) return nullptr;
  detail::check_writable(*owner_);
  Element* const child = list_->extract_at(i);
  detach(*child, keep);
  return child;
}

bool RelationshipChildrenAdapter::remove(Element& child, bool keep) {
  const auto row = list_->find(child);
  if (!row) return false;
  remove_at(*row, keep);
  return true;
}

void RelationshipChildrenAdapter::clear() {
  while (!list_->empty()) remove_at(list_->size() - 1, false);
}

}  // namespace vorlan::sysml
