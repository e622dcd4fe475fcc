// The 20 membership kinds: the relationships that make an element a member
// of a namespace. `Membership` (kind 3) refers to an element that lives
// elsewhere (an alias, with names of its own); every other kind derives from
// `OwningMembership` and owns its member. All share one implementation of
// the relationship operations; the subclasses add flags and accessors that
// return the member when its kind fits.
//
// Invariants:
// - The member of an owning kind is owned (empty link): its parent is the
//   membership and its scoped owner the membership's namespace. A
//   `Membership` never owns its member: it holds a registered reference.
// - When the reference of an alias goes away, the alias and its row in the
//   namespace's children both point at the Feature placeholder.
// - The flags are attribute bits; each setter rewrites only its own field.
#pragma once

#include <optional>

#include "core/uuid.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/types/relationship.hpp"

namespace vorlan::sysml {

class Namespace;
class Type;
class Feature;
class Expression;
class Usage;
class ConstraintUsage;
class RequirementUsage;
class ConcernUsage;
class ReferenceUsage;
class PartUsage;
class RenderingUsage;
class ActionUsage;

class Membership : public Relationship {
 public:
  using Relationship::Relationship;
  ~Membership() override;

  // -- Relationship ------------------------------------------------------------

  /// The scoped owner.
  [[nodiscard]] const Element* owning_related_element() const noexcept override;
  [[nodiscard]] Element* owning_related_element() noexcept override;
  /// The scoped owner when it is a namespace kind.
  [[nodiscard]] ElementSpan<const Element> sources() const noexcept override;
  [[nodiscard]] ElementSpan<Element> sources_mut() noexcept override;
  /// The member.
  [[nodiscard]] ElementSpan<const Element> targets() const noexcept override;
  [[nodiscard]] ElementSpan<Element> targets_mut() noexcept override;
  /// Kind Membership: registers a reference (the membership must be alive);
  /// owning kinds: take ownership. The member must be unset.
  void set_related_element(NodeRef<Element> element, RelatedElementOptions options) override;
  /// An owned member is detached (released unless kept); a reference is
  /// unregistered. The member is unset afterwards.
  void reset_related_element(bool keep) override;

  // -- Element -------------------------------------------------------------------

  bool do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                std::optional<ReferenceLink> link) override;
  void do_reset() override;
  VisitAction visit_owned(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body_relationships(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
  /// Owning kinds: the member, then the children; kind Membership only the
  /// children.
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;

  // -- Accessors --------------------------------------------------------------------

  [[nodiscard]] const Element* member_element() const noexcept { return member_; }
  [[nodiscard]] Element* member_element_mut() noexcept { return member_; }
  /// The member for code that holds the owner mutably but reaches the
  /// membership through a const path (slots, streams).
  [[nodiscard]] Element* member_element_mut_unchecked() const noexcept { return member_; }
  /// The registration of an alias's reference (no-link for owning kinds).
  [[nodiscard]] ReferenceLink member_link() const noexcept { return link_; }
  /// The name the alias's reference was written with.
  [[nodiscard]] NameID member_reference_name() const noexcept;
  [[nodiscard]] std::optional<UUID> member_element_id() const;
  /// Kind Membership: its own name; other kinds: the member's name.
  [[nodiscard]] std::optional<StringID> member_name() const;
  /// The name the membership itself declares: an alias's name; none for an
  /// owning membership, whose member carries the name.
  [[nodiscard]] std::optional<StringID> declared_member_name() const {
    return type_id() == Types::Membership ? name() : std::nullopt;
  }
  [[nodiscard]] std::optional<StringID> declared_member_short_name() const {
    return type_id() == Types::Membership ? short_name() : std::nullopt;
  }
  [[nodiscard]] std::optional<StringID> member_short_name() const;
  /// The scoped owner when it is a namespace kind.
  [[nodiscard]] const Element* membership_owning_namespace() const noexcept;
  [[nodiscard]] OptionalNodeRef<const Namespace> membership_owning_namespace_ref() const noexcept;
  [[nodiscard]] RelationshipChildrenAdapter children() noexcept { return {*this, children_}; }
  [[nodiscard]] const RelationshipChildren& children_list() const noexcept { return children_; }
  /// Kind Membership, both names empty, initial-node bit set.
  [[nodiscard]] bool is_initial_node() const noexcept;
  void set_is_initial_node(bool initial) noexcept { set_attribute(attribute::initial_node, initial ? 1 : 0); }

 protected:
  /// The member when its kind is in `kinds`.
  [[nodiscard]] Element* member_if(const KindSet& kinds) const noexcept {
    return member_ != nullptr && kinds.contains(member_->type_id()) ? member_ : nullptr;
  }

 private:
  Element* member_ = nullptr;
  ReferenceLink link_{};
  RelationshipChildren children_;
};

class OwningMembership : public Membership {
 public:
  using Membership::Membership;
  [[nodiscard]] Element* owned_member_element() const noexcept { return member_if(class_kinds::Element); }
  [[nodiscard]] std::optional<UUID> owned_member_element_id() const { return member_element_id(); }
  [[nodiscard]] std::optional<StringID> owned_member_name() const { return member_name(); }
  [[nodiscard]] std::optional<StringID> owned_member_short_name() const { return member_short_name(); }
};

class FeatureMembership : public OwningMembership {
 public:
  using OwningMembership::OwningMembership;
  /// The parent when it is a Type kind.
  [[nodiscard]] OptionalNodeRef<const Type> owning_type() const noexcept;
  [[nodiscard]] OptionalNodeRef<Type> owning_type() noexcept;
  [[nodiscard]] OptionalNodeRef<const Feature> owned_member_feature() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> owned_member_feature() noexcept;
};

class EndFeatureMembership final : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
};

class ParameterMembership : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
  [[nodiscard]] OptionalNodeRef<const Feature> owned_member_parameter() const noexcept {
    return owned_member_feature();
  }
  [[nodiscard]] OptionalNodeRef<Feature> owned_member_parameter() noexcept { return owned_member_feature(); }
  /// Out for a ReturnParameterMembership; inout for the membership in an
  /// accept action's payload slot; in otherwise.
  [[nodiscard]] FeatureDirectionKind parameter_direction() const noexcept;
};

class ReturnParameterMembership final : public ParameterMembership {
 public:
  using ParameterMembership::ParameterMembership;
};

class ElementFilterMembership final : public OwningMembership {
 public:
  using OwningMembership::OwningMembership;
  [[nodiscard]] OptionalNodeRef<const Expression> condition() const noexcept;
  [[nodiscard]] OptionalNodeRef<Expression> condition() noexcept;
  /// Inside the filter package of a namespace import the condition is
  /// private: both hooks set the visibility then.
  void on_parent_changed(const ParentChange& change) override;
  void on_owner_changed(const OwnerChange& change) override;

 private:
  void update_visibility() noexcept;
};

class FeatureValue final : public OwningMembership {
 public:
  using OwningMembership::OwningMembership;
  [[nodiscard]] bool is_initial() const noexcept { return attribute(attribute::initial) != 0; }
  void set_is_initial(bool value) noexcept { set_attribute(attribute::initial, value ? 1 : 0); }
  [[nodiscard]] bool is_default() const noexcept { return attribute(attribute::default_) != 0; }
  void set_is_default(bool value) noexcept { set_attribute(attribute::default_, value ? 1 : 0); }
  /// The scoped owner when it is a Feature kind.
  [[nodiscard]] OptionalNodeRef<const Feature> feature_with_value() const noexcept;
  [[nodiscard]] OptionalNodeRef<Feature> feature_with_value() noexcept;
  [[nodiscard]] OptionalNodeRef<const Expression> value() const noexcept;
  [[nodiscard]] OptionalNodeRef<Expression> value() noexcept;
};

class ResultExpressionMembership final : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
  [[nodiscard]] OptionalNodeRef<const Expression> owned_result_expression() const noexcept;
  [[nodiscard]] OptionalNodeRef<Expression> owned_result_expression() noexcept;
};

class VariantMembership final : public OwningMembership {
 public:
  using OwningMembership::OwningMembership;
  [[nodiscard]] OptionalNodeRef<const Usage> owned_variant_usage() const noexcept;
  [[nodiscard]] OptionalNodeRef<Usage> owned_variant_usage() noexcept;
};

class RequirementConstraintMembership : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
  [[nodiscard]] RequirementConstraintKind kind() const noexcept {
    return static_cast<RequirementConstraintKind>(attribute(attribute::requirement_constraint_kind));
  }
  /// Stores the kind and answers true only for kind
  /// RequirementConstraintMembership itself; the two subclasses keep
  /// `Requirement` and answer false.
  bool try_set_kind(RequirementConstraintKind kind) noexcept;
  [[nodiscard]] OptionalNodeRef<const ConstraintUsage> owned_constraint() const noexcept;
  [[nodiscard]] OptionalNodeRef<ConstraintUsage> owned_constraint() noexcept;
  /// The owned constraint, or the feature its first reference subsetting
  /// refers to (the end of its chain) when that is a constraint usage.
  [[nodiscard]] OptionalNodeRef<const ConstraintUsage> referenced_constraint() const noexcept;
  [[nodiscard]] OptionalNodeRef<ConstraintUsage> referenced_constraint() noexcept;
};

class RequirementVerificationMembership final : public RequirementConstraintMembership {
 public:
  using RequirementConstraintMembership::RequirementConstraintMembership;
  [[nodiscard]] OptionalNodeRef<const RequirementUsage> owned_requirement() const noexcept;
  [[nodiscard]] OptionalNodeRef<RequirementUsage> owned_requirement() noexcept;
  [[nodiscard]] OptionalNodeRef<const RequirementUsage> verified_requirement() const noexcept;
  [[nodiscard]] OptionalNodeRef<RequirementUsage> verified_requirement() noexcept;
};

class FramedConcernMembership final : public RequirementConstraintMembership {
 public:
  using RequirementConstraintMembership::RequirementConstraintMembership;
  [[nodiscard]] OptionalNodeRef<const ConcernUsage> owned_concern() const noexcept;
  [[nodiscard]] OptionalNodeRef<ConcernUsage> owned_concern() noexcept;
  [[nodiscard]] OptionalNodeRef<const ConcernUsage> referenced_concern() const noexcept;
  [[nodiscard]] OptionalNodeRef<ConcernUsage> referenced_concern() noexcept;
};

class SubjectMembership final : public ParameterMembership {
 public:
  using ParameterMembership::ParameterMembership;
  [[nodiscard]] OptionalNodeRef<const ReferenceUsage> owned_subject_parameter() const noexcept;
  [[nodiscard]] OptionalNodeRef<ReferenceUsage> owned_subject_parameter() noexcept;
};

class ActorMembership final : public ParameterMembership {
 public:
  using ParameterMembership::ParameterMembership;
  [[nodiscard]] OptionalNodeRef<const PartUsage> owned_actor_parameter() const noexcept;
  [[nodiscard]] OptionalNodeRef<PartUsage> owned_actor_parameter() noexcept;
};

class StakeholderMembership final : public ParameterMembership {
 public:
  using ParameterMembership::ParameterMembership;
  [[nodiscard]] OptionalNodeRef<const PartUsage> owned_stakeholder_parameter() const noexcept;
  [[nodiscard]] OptionalNodeRef<PartUsage> owned_stakeholder_parameter() noexcept;
};

class ViewRenderingMembership final : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
  [[nodiscard]] OptionalNodeRef<const RenderingUsage> owned_rendering() const noexcept;
  [[nodiscard]] OptionalNodeRef<RenderingUsage> owned_rendering() noexcept;
  [[nodiscard]] OptionalNodeRef<const RenderingUsage> referenced_rendering() const noexcept;
  [[nodiscard]] OptionalNodeRef<RenderingUsage> referenced_rendering() noexcept;
};

class ObjectiveMembership final : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
  [[nodiscard]] OptionalNodeRef<const RequirementUsage> owned_objective_requirement() const noexcept;
  [[nodiscard]] OptionalNodeRef<RequirementUsage> owned_objective_requirement() noexcept;
};

class StateSubactionMembership final : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
  [[nodiscard]] StateSubactionKind kind() const noexcept {
    return static_cast<StateSubactionKind>(attribute(attribute::state_subaction_kind));
  }
  void set_kind(StateSubactionKind kind) noexcept {
    set_attribute(attribute::state_subaction_kind, static_cast<std::uint8_t>(kind));
  }
  [[nodiscard]] OptionalNodeRef<const ActionUsage> action() const noexcept;
  [[nodiscard]] OptionalNodeRef<ActionUsage> action() noexcept;
};

class TransitionFeatureMembership final : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
  [[nodiscard]] TransitionFeatureKind kind() const noexcept {
    return static_cast<TransitionFeatureKind>(attribute(attribute::transition_feature_kind));
  }
  void set_kind(TransitionFeatureKind kind) noexcept {
    set_attribute(attribute::transition_feature_kind, static_cast<std::uint8_t>(kind));
  }
  /// The member when it is an action usage or an expression.
  [[nodiscard]] const Element* transition_feature() const noexcept;
  [[nodiscard]] Element* transition_feature() noexcept;
};

}  // namespace vorlan::sysml
