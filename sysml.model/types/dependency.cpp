#include "sysml.model/types/dependency.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml {

// -- Ends ---------------------------------------------------------------------------------

void DependencyEndsAccessor::push_back(Element& element, NameID name) {
  detail::check_writable(*owner_);
  VORLAN_PRECONDITION_MSG(detail::RelatedElements::check_valid_owner(*owner_), "Invalid referent - must be alive!");
  const ReferenceLink link =
      detail::register_reference(*owner_, element, reference_metadata(owner_->type_id(), suppliers_, name));
  ends_->push_back(element, link, owner_->generated_document().memory_resource());
}

void DependencyEndsAccessor::remove_at(std::size_t i) {
  VORLAN_CHECK_INDEX(i, ends_->size());
  detail::check_writable(*owner_);
  ReferenceLink link = ends_->link_at(i);
  detail::unregister_reference(*owner_, *ends_->element_at(i), link);
  ends_->extract_at(i);
}

bool DependencyEndsAccessor::remove(const Element& element) {
  const auto row = ends_->find(element);
  if (!row) return false;
  remove_at(*row);
  return true;
}

Element& DependencyEndsAccessor::replace_dependency_related_element_at(std::size_t index, Element& element,
                                                                       NameID name) {
  auto& related_elements = *ends_;
  VORLAN_PRECONDITION(index < related_elements.size());
  detail::check_writable(*owner_);
  Element& old = *related_elements.element_at(index);
  detail::unregister_reference(*owner_, old, related_elements.link_at(index));
  related_elements.element_at(index) = &element;
  related_elements.link_at(index) =
      detail::register_reference(*owner_, element, reference_metadata(owner_->type_id(), suppliers_, name));
  return old;
}

void DependencyEndsAccessor::clear() {
  while (!ends_->empty()) remove_at(ends_->size() - 1);
}

Element& DependencyEndsAccessor::operator[](std::size_t i) const noexcept {
  VORLAN_CHECK_INDEX(i, ends_->size());
  return *ends_->elements()[i];
}

Element* DependencyEndsAccessor::at(std::size_t i) const noexcept {
  return i < ends_->size() ? ends_->elements()[i] : nullptr;
}

// -- Dependency ----------------------------------------------------------------------------

Dependency::~Dependency() = default;

ElementSpan<const Element> Dependency::sources() const noexcept {
  const auto elements = clients_.elements();
  return {elements.data(), elements.size()};
}
ElementSpan<Element> Dependency::sources_mut() noexcept {
  const auto elements = clients_.elements();
  return {elements.data(), elements.size()};
}
ElementSpan<const Element> Dependency::targets() const noexcept {
  const auto elements = suppliers_.elements();
  return {elements.data(), elements.size()};
}
ElementSpan<Element> Dependency::targets_mut() noexcept {
  const auto elements = suppliers_.elements();
  return {elements.data(), elements.size()};
}

void Dependency::set_related_element(NodeRef<Element> /*element*/, RelatedElementOptions /*options*/) {}
void Dependency::reset_related_element(bool /*keep*/) {}

bool Dependency::do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                          std::optional<ReferenceLink> link) {
  DependencyEnds& ends = metadata_end_flag(metadata) ? suppliers_ : clients_;
  const auto elements = ends.elements();
  // The same element may stand in several rows, each with its own request:
  // a confirmation goes to a row still waiting for one.
  std::optional<std::size_t> row;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (static_cast<BasicAstNode*>(elements[i]) != &target) continue;
    if (!row) row = i;
    if (!link || ends.link_at(i).is_pending()) {
      row = i;
      break;
    }
  }
  if (!row) return false;
  if (link) {
    BasicAstNode::apply_link_update(*this, target, ends.link_at(*row), link);
  } else {
    // The supplier (or client) went away: its row goes, no placeholder.
    BasicAstNode::unresolve_reference_link(*this, target, metadata, ends.link_at(*row));
    ends.extract_at(*row);
  }
  return true;
}

void Dependency::release_ends(DependencyEnds& ends) {
  for (std::size_t i = 0; i < ends.size(); ++i) detail::unregister_reference(*this, *ends.element_at(i), ends.link_at(i));
  ends.clear();
}

void Dependency::do_reset() {
  release_ends(clients_);
  release_ends(suppliers_);
  prefixes_.clear();
  body_.clear();
  Relationship::do_reset();
}

VisitAction Dependency::visit_owned(AstNodeVisitor<Element>& visitor) const {
  if (visitor.visit(prefixes_.relationships()) == VisitAction::Stop) return VisitAction::Stop;
  return detail::visit_children_list(body_, visitor);
}
VisitAction Dependency::visit_body_relationships(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_children_list(body_, visitor);
}
VisitAction Dependency::visit_body(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_children_list(body_, visitor);
}
VisitAction Dependency::visit_children(AstNodeVisitor<Element>& visitor) const { return visit_owned(visitor); }

}  // namespace vorlan::sysml
