// Imports: a namespace (the import's parent) makes the members of another
// namespace, or one membership, visible inside itself. `NamespaceImport`
// targets a namespace and may own its filter package; `MembershipImport`
// targets a membership. The exposes (the generated `Expose`,
// `NamespaceExpose`, `MembershipExpose`) are imports of all members with
// visibility protected, neither of which can be changed.
//
// Invariants:
// - The target is either owned (a namespace import's filter package; empty
//   link) or a registered reference; `visit_children` and
//   `reset_related_element` tell the two apart by the link.
// - When the reference goes away, the import and its row in the namespace's
//   children point at the Membership placeholder (membership imports) or
//   the Namespace placeholder (namespace imports).
#pragma once

#include <optional>

#include "sysml.model/types/relationship.hpp"

namespace vorlan::sysml {

class Namespace;
class Membership;

class Import : public Relationship {
 public:
  using Relationship::Relationship;
  ~Import() override;

  // -- Relationship ------------------------------------------------------------

  /// The parent (the importing namespace).
  [[nodiscard]] const Element* owning_related_element() const noexcept override;
  [[nodiscard]] Element* owning_related_element() noexcept override;
  [[nodiscard]] ElementSpan<const Element> sources() const noexcept override;
  [[nodiscard]] ElementSpan<Element> sources_mut() noexcept override;
  [[nodiscard]] ElementSpan<const Element> targets() const noexcept override;
  [[nodiscard]] ElementSpan<Element> targets_mut() noexcept override;
  /// An owned Package for a namespace import is its filter package;
  /// otherwise a reference to a namespace or membership ("Cannot cast {} to
  /// any of {}" for other kinds). The import must be alive.
  void set_related_element(NodeRef<Element> element, RelatedElementOptions options) override;
  void reset_related_element(bool keep) override;

  // -- Element -------------------------------------------------------------------

  bool do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                std::optional<ReferenceLink> link) override;
  void do_reset() override;
  VisitAction visit_owned(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body_relationships(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
  /// An owned target first, then the children.
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;

  // -- Accessors --------------------------------------------------------------------

  [[nodiscard]] bool is_recursive() const noexcept { return attribute(attribute::recursive) != 0; }
  void set_is_recursive(bool recursive) noexcept { set_attribute(attribute::recursive, recursive ? 1 : 0); }
  [[nodiscard]] bool is_import_all() const noexcept { return attribute(attribute::import_all) != 0; }
  /// False, changing nothing, for the Expose kinds.
  bool try_set_is_import_all(bool import_all) noexcept;

  [[nodiscard]] Element* import_target() const noexcept { return target_; }
  [[nodiscard]] ReferenceLink import_link() const noexcept { return link_; }
  /// The target, or the member of a target membership.
  [[nodiscard]] Element* imported_element() const noexcept;
  /// The parent when it is a namespace kind.
  [[nodiscard]] Element* import_owning_namespace() const noexcept;
  [[nodiscard]] OptionalNodeRef<Namespace> import_owning_namespace_ref() const noexcept;
  [[nodiscard]] RelationshipChildrenAdapter children() noexcept { return {*this, children_}; }
  [[nodiscard]] const RelationshipChildren& children_list() const noexcept { return children_; }

 private:
  RelationshipChildren children_;
  Element* target_ = nullptr;
  ReferenceLink link_{};
};

class NamespaceImport : public Import {
 public:
  using Import::Import;
  /// The target when it is a namespace kind.
  [[nodiscard]] OptionalNodeRef<Namespace> imported_namespace() const noexcept;
};

class MembershipImport : public Import {
 public:
  using Import::Import;
  /// The target when it is a membership kind.
  [[nodiscard]] OptionalNodeRef<Membership> imported_membership() const noexcept;
};

}  // namespace vorlan::sysml
