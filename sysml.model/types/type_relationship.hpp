// The two relationship families that store their ends themselves:
// `detail::TypeRelationship` (specialisations, subsettings, redefinitions,
// typings, conjugations, disjoinings, featurings, invertings: a source end,
// a target end and plain children) and `detail::DeclarationRelationship`
// (feature chainings, intersectings, unionings, differencings: a target end;
// the source is always the parent), with the four declaration kinds.
//
// Invariants:
// - A relationship owned by a type stores no source: the owning type is the
//   source, and its ends follow the owner (`try_set` and the owned-end
//   setter refuse quietly). Setting the related element resets a stored
//   source first, so that the owner is the source again.
// - Both ends hold Type kinds (owned or referenced); an owned declaration
//   target is a `Feature` (a chain).
// - When a referenced target goes away, the relationship (when owned by a
//   type) points at its kind's target placeholder, and so does its row in
//   the owner's heritage or type relationship list.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "sysml.model/types/relationship.hpp"

namespace vorlan::sysml {

class Type;
class Feature;
class Classifier;

namespace detail {

class TypeRelationship : public Relationship {
 public:
  using Relationship::Relationship;
  ~TypeRelationship() override;

  // -- Relationship ------------------------------------------------------------

  /// The parent, when no source is stored and the parent is a Type kind.
  [[nodiscard]] const Element* owning_related_element() const noexcept override;
  [[nodiscard]] Element* owning_related_element() noexcept override;
  /// The stored source; else the parent when it is a Type kind.
  [[nodiscard]] ElementSpan<const Element> sources() const noexcept override;
  [[nodiscard]] ElementSpan<Element> sources_mut() noexcept override;
  /// The stored target.
  [[nodiscard]] ElementSpan<const Element> targets() const noexcept override;
  [[nodiscard]] ElementSpan<Element> targets_mut() noexcept override;
  /// Sets the target (a Type kind: "Can only specialize Types! {} is not a
  /// Type"), owned or referenced, after resetting a stored source.
  void set_related_element(NodeRef<Element> element, RelatedElementOptions options) override;
  void reset_related_element(bool keep) override;

  // -- Element -------------------------------------------------------------------

  bool do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                std::optional<ReferenceLink> link) override;
  void do_reset() override;
  VisitAction visit_owned(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body_relationships(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
  /// The source if owned, the target if owned, then the children.
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;

  // -- Ends ------------------------------------------------------------------------

  /// True when the relationship has no parent or its parent is no Type
  /// kind: the ends of a relationship owned by a type follow the owner.
  [[nodiscard]] bool settable() const noexcept;
  /// The stored element of an end.
  [[nodiscard]] Element* raw_end(RelationshipEnd end) const noexcept { return end_ref(end).get(); }
  [[nodiscard]] Element* raw_source() const noexcept { return source_.get(); }
  [[nodiscard]] Element* raw_target() const noexcept { return target_.get(); }
  [[nodiscard]] const OwnedNodeReference& end_reference(RelationshipEnd end) const noexcept { return end_ref(end); }
  /// The element of an end as the rules read it: the stored one; for the
  /// source end without a stored element, the owning type.
  [[nodiscard]] const Element* end(RelationshipEnd end) const noexcept;
  [[nodiscard]] Element* end(RelationshipEnd end) noexcept;
  /// `end` when its kind is in `kinds`, else none.
  [[nodiscard]] const Element* end_in(RelationshipEnd end, const KindSet& kinds) const noexcept;
  [[nodiscard]] Element* end_in(RelationshipEnd end, const KindSet& kinds) noexcept;
  /// The parent when no source is stored and the parent is a Type kind.
  [[nodiscard]] const Element* owning_type() const noexcept { return owning_related_element(); }
  [[nodiscard]] Element* owning_type() noexcept { return owning_related_element(); }

  /// Makes the end a reference to `type`; none and no change when the
  /// relationship is owned by a type. The relationship must be alive.
  Element* try_set(RelationshipEnd end, Element& type, NameID name = NameID::Regular);
  /// Makes the end own `element`; none when owned by a type.
  Element* set_owned(RelationshipEnd end, Element& element);
  /// Makes the end an owned Feature chaining the features in order (a
  /// Feature already owned there is reused); none when owned by a type.
  Element* set_node_chain(RelationshipEnd end, std::span<Element* const> chain);

  [[nodiscard]] RelationshipChildrenAdapter children() noexcept { return {*this, children_}; }
  [[nodiscard]] const RelationshipChildren& children_list() const noexcept { return children_; }

 private:
  [[nodiscard]] OwnedNodeReference& end_ref(RelationshipEnd end) noexcept {
    return end == RelationshipEnd::Source ? source_ : target_;
  }
  [[nodiscard]] const OwnedNodeReference& end_ref(RelationshipEnd end) const noexcept {
    return end == RelationshipEnd::Source ? source_ : target_;
  }
  void reset_end(RelationshipEnd end, bool keep);

  OwnedNodeReference source_;
  OwnedNodeReference target_;
  RelationshipChildren children_;
};

class DeclarationRelationship : public Relationship {
 public:
  using Relationship::Relationship;

  /// The parent.
  [[nodiscard]] const Element* owning_related_element() const noexcept override;
  [[nodiscard]] Element* owning_related_element() noexcept override;
  /// The parent, or none.
  [[nodiscard]] ElementSpan<const Element> sources() const noexcept override;
  [[nodiscard]] ElementSpan<Element> sources_mut() noexcept override;
  /// The stored target.
  [[nodiscard]] ElementSpan<const Element> targets() const noexcept override;
  [[nodiscard]] ElementSpan<Element> targets_mut() noexcept override;
  /// Sets the target: a Type kind ("Expected a Type related element!");
  /// owned only as a `Feature` ("Owned declaration relationship types can
  /// only be Features!").
  void set_related_element(NodeRef<Element> element, RelatedElementOptions options) override;
  void reset_related_element(bool keep) override;

  bool do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                std::optional<ReferenceLink> link) override;
  void do_reset() override;
  VisitAction visit_owned(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body_relationships(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
  /// The target if owned.
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;

  [[nodiscard]] Element* raw_target() const noexcept { return target_.get(); }
  [[nodiscard]] const OwnedNodeReference& target_reference() const noexcept { return target_; }
  /// The parent when it is a Type kind.
  [[nodiscard]] const Element* owning_type() const noexcept;
  [[nodiscard]] Element* owning_type() noexcept;

 private:
  OwnedNodeReference target_;
};

}  // namespace detail

/// An end of one type relationship, {relationship, end}: read and replaced
/// through it (the Python bindings edit ends this way).
class TypeRelationshipEnd {
 public:
  TypeRelationshipEnd(detail::TypeRelationship& relationship, RelationshipEnd end) noexcept
      : relationship_(&relationship), end_(end) {}

  [[nodiscard]] detail::TypeRelationship& relationship() const noexcept { return *relationship_; }
  [[nodiscard]] RelationshipEnd which() const noexcept { return end_; }
  [[nodiscard]] bool settable() const noexcept { return relationship_->settable(); }
  [[nodiscard]] Element* get() const noexcept { return relationship_->end(end_); }
  [[nodiscard]] OptionalNodeRef<Type> get_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> get_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Classifier> get_classifier() const noexcept;
  Element* set_owned(Element& element) const { return relationship_->set_owned(end_, element); }
  Element* set_reference(Element& type, NameID name = NameID::Regular) const {
    return relationship_->try_set(end_, type, name);
  }
  Element* set_chain(std::span<Element* const> chain) const { return relationship_->set_node_chain(end_, chain); }

 private:
  detail::TypeRelationship* relationship_;
  RelationshipEnd end_;
};

/// `KerML::Core::FeatureChaining`: chains a feature (its parent) through
/// the target.
class FeatureChaining final : public detail::DeclarationRelationship {
 public:
  using detail::DeclarationRelationship::DeclarationRelationship;
  /// The target when of a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> chaining_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> chaining_feature() noexcept;
  /// The parent when of a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> feature_chained() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> feature_chained() noexcept;
};

/// `KerML::Core::Intersecting`.
class Intersecting final : public detail::DeclarationRelationship {
 public:
  using detail::DeclarationRelationship::DeclarationRelationship;
  [[nodiscard]] OptionalNodeRef<const Type> intersecting_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> intersecting_type() noexcept;
  [[nodiscard]] OptionalNodeRef<const Type> type_intersected() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> type_intersected() noexcept;
};

/// `KerML::Core::Unioning`.
class Unioning final : public detail::DeclarationRelationship {
 public:
  using detail::DeclarationRelationship::DeclarationRelationship;
  [[nodiscard]] OptionalNodeRef<const Type> unioning_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> unioning_type() noexcept;
  [[nodiscard]] OptionalNodeRef<const Type> type_unioned() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> type_unioned() noexcept;
};

/// `KerML::Core::Differencing`.
class Differencing final : public detail::DeclarationRelationship {
 public:
  using detail::DeclarationRelationship::DeclarationRelationship;
  [[nodiscard]] OptionalNodeRef<const Type> differencing_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> differencing_type() noexcept;
  [[nodiscard]] OptionalNodeRef<const Type> type_differenced() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> type_differenced() noexcept;
};

}  // namespace vorlan::sysml
