// `Annotation`: relates an annotating element (a comment, documentation, a
// textual representation, metadata) to the element it is about. Placed one
// of two ways: owned by its annotating element, with the annotated element as
// a reference; or owned by its annotated element (an owned annotation), with
// the annotating element as its owned child.
//
// Invariants:
// - The annotated element is always a reference (or unset); the annotating
//   element is owned, or it is the parent.
// - When the annotated element goes away, an annotation owned by an
//   annotating element points at the element placeholder, and so does its row
//   in the annotating element's about list.
#pragma once

#include <optional>

#include "sysml.model/types/relationship.hpp"

namespace vorlan::sysml {

class AnnotatingElement;
class MetadataFeature;
class MetadataUsage;

class Annotation final : public Relationship {
 public:
  using Relationship::Relationship;

  // -- Relationship ------------------------------------------------------------

  /// The parent.
  [[nodiscard]] const Element* owning_related_element() const noexcept override;
  [[nodiscard]] Element* owning_related_element() noexcept override;
  /// The owned annotating element; else the parent when it is an annotating
  /// element kind.
  [[nodiscard]] ElementSpan<const Element> sources() const noexcept override;
  [[nodiscard]] ElementSpan<Element> sources_mut() noexcept override;
  /// The annotated element; else the parent when it is no annotating element.
  [[nodiscard]] ElementSpan<const Element> targets() const noexcept override;
  [[nodiscard]] ElementSpan<Element> targets_mut() noexcept override;
  /// Owned and an annotating element kind: owns it as the annotating
  /// element; otherwise `try_set_annotated_element`.
  void set_related_element(NodeRef<Element> element, RelatedElementOptions options) override;
  /// Owned by an annotating element: drops the annotated reference;
  /// otherwise detaches the owned annotating element (released unless kept).
  void reset_related_element(bool keep) override;

  // -- Element -------------------------------------------------------------------

  bool do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                std::optional<ReferenceLink> link) override;
  void do_reset() override;
  /// The owned annotating element.
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;

  // -- Ends ------------------------------------------------------------------------

  /// Sets the annotated reference: false, doing nothing, unless the parent
  /// is an annotating element kind. The annotation must be alive.
  bool try_set_annotated_element(NodeRef<Element> element, NameID name = NameID::Regular);

  /// The stored annotated element, else the parent when it is no
  /// annotating element kind.
  [[nodiscard]] const Element* annotated_element() const noexcept;
  [[nodiscard]] Element* annotated_element() noexcept;
  /// The parent when no annotated element is stored.
  [[nodiscard]] const Element* owning_annotated_element() const noexcept;
  [[nodiscard]] Element* owning_annotated_element() noexcept;
  /// The owned annotating element, else the parent when it is an
  /// annotating element kind.
  [[nodiscard]] const Element* annotating_element() const noexcept;
  [[nodiscard]] Element* annotating_element() noexcept;
  /// The parent when it is an annotating element kind.
  [[nodiscard]] const Element* owning_annotating_element() const noexcept;
  [[nodiscard]] Element* owning_annotating_element() noexcept;
  [[nodiscard]] Element* owned_annotating_element() const noexcept { return annotating_; }
  [[nodiscard]] const OwnedNodeReference& annotated_reference() const noexcept { return annotated_; }

 private:
  Element* annotating_ = nullptr;
  OwnedNodeReference annotated_;
};

}  // namespace vorlan::sysml
