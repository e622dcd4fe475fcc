// `Dependency`: clients depending on suppliers, both lists of references,
// with metadata prefixes and a body of its own.
//
// Invariants:
// - Client and supplier rows are always references; a row whose target goes
//   away is removed (no placeholder).
// - The lists have no block until their first row and grow 1, 2, 4, 8 ...
//   on the document's resource.
#pragma once

#include <cstddef>
#include <optional>

#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/relationship.hpp"

namespace vorlan::sysml {

class Dependency;

/// The clients or the suppliers of one dependency.
class DependencyEndsAccessor {
 public:
  DependencyEndsAccessor(Dependency& owner, DependencyEnds& ends, bool suppliers) noexcept
      : owner_(&owner), ends_(&ends), suppliers_(suppliers) {}

  /// Appends a reference; the dependency must be alive.
  void push_back(Element& element, NameID name = NameID::Regular);
  /// Removes the first row of the element; false when none.
  bool remove(const Element& element);
  /// Removes row i (a contract failure at or beyond the size).
  void remove_at(std::size_t i);
  /// Replaces the element of row i; answers the old one.
  Element& replace_dependency_related_element_at(std::size_t index, Element& element,
                                                 NameID name = NameID::Regular);
  /// Removes every row, last first.
  void clear();

  [[nodiscard]] std::span<Element* const> span() const noexcept { return ends_->elements(); }
  [[nodiscard]] std::size_t size() const noexcept { return ends_->size(); }
  [[nodiscard]] std::size_t capacity() const noexcept { return ends_->capacity(); }
  [[nodiscard]] bool empty() const noexcept { return ends_->empty(); }
  [[nodiscard]] Element* const* begin() const noexcept { return span().data(); }
  [[nodiscard]] Element* const* end() const noexcept { return span().data() + span().size(); }
  /// Row i; an index at or beyond the size is a contract failure.
  [[nodiscard]] Element& operator[](std::size_t i) const noexcept;
  /// Row i, or none at or beyond the size.
  [[nodiscard]] Element* at(std::size_t i) const noexcept;

 private:
  Dependency* owner_;
  DependencyEnds* ends_;
  bool suppliers_;
};

class Dependency final : public Relationship {
 public:
  using Relationship::Relationship;
  ~Dependency() override;

  /// None: a dependency is owned by no end.
  [[nodiscard]] const Element* owning_related_element() const noexcept override { return nullptr; }
  [[nodiscard]] Element* owning_related_element() noexcept override { return nullptr; }
  /// The clients.
  [[nodiscard]] ElementSpan<const Element> sources() const noexcept override;
  [[nodiscard]] ElementSpan<Element> sources_mut() noexcept override;
  /// The suppliers.
  [[nodiscard]] ElementSpan<const Element> targets() const noexcept override;
  [[nodiscard]] ElementSpan<Element> targets_mut() noexcept override;
  /// Nothing: the ends are edited through `clients_mut` and `suppliers_mut`.
  void set_related_element(NodeRef<Element> element, RelatedElementOptions options) override;
  void reset_related_element(bool keep) override;

  bool do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                std::optional<ReferenceLink> link) override;
  void do_reset() override;
  /// Prefixes then body.
  VisitAction visit_owned(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body_relationships(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;

  [[nodiscard]] DependencyEndsAccessor clients_mut() noexcept { return {*this, clients_, false}; }
  [[nodiscard]] DependencyEndsAccessor suppliers_mut() noexcept { return {*this, suppliers_, true}; }
  [[nodiscard]] const DependencyEnds& clients() const noexcept { return clients_; }
  [[nodiscard]] const DependencyEnds& suppliers() const noexcept { return suppliers_; }
  /// The metadata prefixes (annotations owning their metadata).
  [[nodiscard]] detail::RelatedElements prefixes() noexcept { return {*this, prefixes_, configs::dependency_prefixes}; }
  [[nodiscard]] const GenericRelatedElements& prefix_list() const noexcept { return prefixes_; }
  [[nodiscard]] RelationshipChildrenAdapter body() noexcept { return {*this, body_}; }
  [[nodiscard]] const RelationshipChildren& body_list() const noexcept { return body_; }

 private:
  friend class DependencyEndsAccessor;
  void release_ends(DependencyEnds& ends);

  GenericRelatedElements prefixes_;
  DependencyEnds clients_;
  DependencyEnds suppliers_;
  RelationshipChildren body_;
};

}  // namespace vorlan::sysml
