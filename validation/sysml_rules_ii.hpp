// SysML rules II: the slots an action or transition must fill, the owners
// that memberships, control nodes and exposes must sit in, the memberships a
// requirement, case or view may own only once, the place of a subject
// among the inputs, what a referencing usage (event, perform, exhibit,
// assert, satisfy, include) points at, and which members must or must not
// be composite.
//
// The rules come in families of one shape: a family is a template over the
// rule class (CRTP), which names its code, its message and what varies
// (slot, owner kinds, counted kind, accepted kinds). Every rule is still a
// class of its own, registered once under its code.
//
// - Slots are read through their accessors, never through the body: an
//   action's parameters, a transition's trigger and a satisfaction's
//   subject are no body members. A slot holding a membership without a
//   member counts as filled.
// - Nothing casts blind: a member or target that is not a feature (models
//   from other formats or programs) counts as missing or is passed over.
// - A check is constant time or one pass over its element's children (the
//   subject-position rule walks supertypes only when the element owns no
//   input) and allocates nothing unless it reports.
#pragma once

#include <span>
#include <string_view>

#include "basic_parser/pipeline/validation.hpp"
#include "core/string_id.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_set.hpp"
#include "validation/context.hpp"
#include "validation/rule_object.hpp"

namespace vorlan::sysml {

namespace rules_ii {

/// The descriptor of a rule of this group: the code (interned by the
/// caller, once), the source and the code's text.
[[nodiscard]] ValidationRuleInfo describe(const StringID& code);

/// The codes of this group, in registration order (docs and tests).
[[nodiscard]] std::span<const std::string_view> codes() noexcept;

/// Reports a constant message on the whole element.
void report_whole(ModelValidationContext context, const Element& element, std::string_view message);

/// The descriptor from the rule class's `code`.
template <typename Self>
struct Described {
  [[nodiscard]] static ValidationRuleInfo info() {
    static const StringID code(Self::code);
    return describe(code);
  }
};

// -- Shared checks --------------------------------------------------------------------

/// Reports `format` on the whole element, filled with the missing names
/// joined by ", " (at most two, in order); nothing when both are empty.
void report_missing_parameters(ModelValidationContext context, const Element& element, std::string_view format,
                               std::string_view first, std::string_view second);
/// The owning-type check of the family: `check_owning_type`.
void check_owner_kind(const Element& element, const KindSet& owners, ModelValidationContext context,
                      std::string_view message);
/// Every owned membership of `counted` kind after the first is reported,
/// pointing at the first ("First {label} declared here").
void check_at_most_one_membership(const Namespace& element, ModelValidationContext context, Types counted,
                                  std::string_view label, std::string_view message);
/// The same for subject memberships, where a satisfaction's subject (in
/// its slot) is the first.
void check_only_one_subject(const Namespace& element, ModelValidationContext context, std::string_view message);
/// The subject is the first input parameter, owned or inherited.
void check_subject_parameter_position(const Type& element, ModelValidationContext context);
/// The first reference subsetting's feature (a chain: its end) is of an
/// accepted kind.
void check_referenced_feature_target(const Type& usage, ModelValidationContext context, const KindSet& accepted,
                                     std::string_view message);
/// The member of the membership is a composite feature.
void check_member_feature_composite(const Element& membership, ModelValidationContext context,
                                    std::string_view message);
/// No owned usage other than a port is composite.
void check_nested_ports(const Type& type, ModelValidationContext context, std::string_view message);

// -- Families ----------------------------------------------------------------------------

/// One slot that must hold a membership: `Self::filled(element)`.
template <typename Self, typename Node>
struct RequiredSlot : Described<Self> {
  void operator()(NodeRef<const Node> element, ModelValidationContext context) const {
    if (!Self::filled(*element)) report_whole(context, *element, Self::message);
  }
};

/// Two parameters that must be present: `Self::first_missing(element)`,
/// `Self::second_missing(element)`, named `first_name`, `second_name`.
template <typename Self, typename Node>
struct RequiredParameterPair : Described<Self> {
  void operator()(NodeRef<const Node> element, ModelValidationContext context) const {
    report_missing_parameters(context, *element, Self::message,
                              Self::first_missing(*element) ? Self::first_name : std::string_view(),
                              Self::second_missing(*element) ? Self::second_name : std::string_view());
  }
};

/// The element's owner is of one of `Self::owners`.
template <typename Self, typename Node>
struct OwnerKind : Described<Self> {
  void operator()(NodeRef<const Node> element, ModelValidationContext context) const {
    check_owner_kind(*element, Self::owners, context, Self::message);
  }
};

/// At most one owned membership of `Self::counted`.
template <typename Self, typename Node>
struct OnlyOneMembership : Described<Self> {
  void operator()(NodeRef<const Node> element, ModelValidationContext context) const {
    if constexpr (Self::counted == Types::SubjectMembership) {
      check_only_one_subject(*element, context, Self::message);
    } else {
      check_at_most_one_membership(*element, context, Self::counted, Self::label, Self::message);
    }
  }
};

template <typename Self, typename Node>
struct SubjectFirst : Described<Self> {
  void operator()(NodeRef<const Node> element, ModelValidationContext context) const {
    check_subject_parameter_position(*element, context);
  }
};

/// The referenced feature is of one of `Self::accepted`.
template <typename Self, typename Node>
struct ReferencedKind : Described<Self> {
  void operator()(NodeRef<const Node> element, ModelValidationContext context) const {
    check_referenced_feature_target(*element, context, Self::accepted, Self::message);
  }
};

template <typename Self, typename Node>
struct CompositeMember : Described<Self> {
  void operator()(NodeRef<const Node> element, ModelValidationContext context) const {
    check_member_feature_composite(*element, context, Self::message);
  }
};

template <typename Self, typename Node>
struct ReferentialNestedUsages : Described<Self> {
  void operator()(NodeRef<const Node> element, ModelValidationContext context) const {
    check_nested_ports(*element, context, Self::message);
  }
};

namespace detail {
template <typename Check>
struct HandleOf;
template <typename C, typename Handle>
struct HandleOf<void (C::*)(Handle, ModelValidationContext) const> {
  using type = Handle;
};
}  // namespace detail

/// The rule object a rule class of this group is registered as: over the
/// handle its check takes (its kinds: the handle class's, or its own).
template <typename Rule>
using RuleObject =
    StaticModelValidationRuleFn<typename detail::HandleOf<decltype(&Rule::operator())>::type, void, Rule>;

/// The requirement-or-case kinds (16): where subjects and actors belong.
inline constexpr KindSet requirements_and_cases = metamodel_kinds::RequirementDefinition |
                                                  metamodel_kinds::RequirementUsage |
                                                  metamodel_kinds::CaseDefinition | metamodel_kinds::CaseUsage;
/// The requirement kinds (7).
inline constexpr KindSet requirements = metamodel_kinds::RequirementDefinition | metamodel_kinds::RequirementUsage;

}  // namespace rules_ii

// -- Action parameters and referents ---------------------------------------------------

struct AcceptActionUsageParameters final : rules_ii::RequiredSlot<AcceptActionUsageParameters, AcceptActionUsage> {
  static constexpr std::string_view code = "accept-action-usage-parameters";
  static constexpr std::string_view message = "An accept action must have a `payload` parameter";
  static bool filled(const AcceptActionUsage& e) noexcept { return static_cast<bool>(e.payload_member()); }
};

struct AssignmentActionUsageReferent final
    : rules_ii::RequiredSlot<AssignmentActionUsageReferent, AssignmentActionUsage> {
  static constexpr std::string_view code = "assignment-action-usage-referent";
  static constexpr std::string_view message = "An assignment action must have a referent";
  static bool filled(const AssignmentActionUsage& e) noexcept { return static_cast<bool>(e.referent_member()); }
};

struct ForLoopActionUsageLoopVariable final
    : rules_ii::RequiredSlot<ForLoopActionUsageLoopVariable, ForLoopActionUsage> {
  static constexpr std::string_view code = "for-loop-action-usage-loop-variable";
  static constexpr std::string_view message = "A for loop action must have a loop variable";
  static bool filled(const ForLoopActionUsage& e) noexcept { return static_cast<bool>(e.loop_variable_member()); }
};

struct ForLoopActionUsageParameters final
    : rules_ii::RequiredParameterPair<ForLoopActionUsageParameters, ForLoopActionUsage> {
  static constexpr std::string_view code = "for-loop-action-usage-parameters";
  static constexpr std::string_view message = "A for loop action must have two input parameters, missing: {}";
  static constexpr std::string_view first_name = "sequence";
  static constexpr std::string_view second_name = "body action";
  static bool first_missing(const ForLoopActionUsage& e) noexcept { return !e.seq_member(); }
  static bool second_missing(const ForLoopActionUsage& e) noexcept { return !e.body_action_member(); }
};

struct IfActionUsageParameters final : rules_ii::RequiredParameterPair<IfActionUsageParameters, IfActionUsage> {
  static constexpr std::string_view code = "if-action-usage-parameters";
  static constexpr std::string_view message = "An if action must have at least two input parameters, missing: {}";
  static constexpr std::string_view first_name = "if argument";
  static constexpr std::string_view second_name = "then action";
  static bool first_missing(const IfActionUsage& e) noexcept { return !e.if_argument_member(); }
  static bool second_missing(const IfActionUsage& e) noexcept { return !e.then_action_member(); }
};

struct WhileLoopActionUsageParameters final
    : rules_ii::RequiredParameterPair<WhileLoopActionUsageParameters, WhileLoopActionUsage> {
  static constexpr std::string_view code = "while-loop-action-usage-parameters";
  static constexpr std::string_view message = "A while action must have at least two input parameters, missing: {}";
  static constexpr std::string_view first_name = "while argument";
  static constexpr std::string_view second_name = "body action";
  // An element whose implied relationships are included may leave the
  // condition out (`loop` without `while`).
  static bool first_missing(const WhileLoopActionUsage& e) noexcept {
    return !e.while_argument_member() && !e.is_implied_included();
  }
  static bool second_missing(const WhileLoopActionUsage& e) noexcept { return !e.body_action_member(); }
};

/// The link source always; the payload too when there is a trigger.
struct TransitionUsageParameters final : rules_ii::Described<TransitionUsageParameters> {
  static constexpr std::string_view code = "transition-usage-parameters";
  void operator()(NodeRef<const TransitionUsage> element, ModelValidationContext context) const;
};

/// Two input parameters: the payload and sender slots, then `in` or
/// `inout` features and parameters of the body.
struct SendActionParameters final : rules_ii::Described<SendActionParameters> {
  static constexpr std::string_view code = "send-action-parameters";
  void operator()(NodeRef<const SendActionUsage> element, ModelValidationContext context) const;
};

// -- Owning types ---------------------------------------------------------------------------

struct ControlNodeOwningType final : rules_ii::OwnerKind<ControlNodeOwningType, ControlNode> {
  static constexpr std::string_view code = "control-node-owning-type";
  static constexpr KindSet owners = metamodel_kinds::ActionDefinition | metamodel_kinds::ActionUsage;
  static constexpr std::string_view message = "Control node must be owned by an action definition or action usage";
};

struct StateSubactionMembershipOwningType final
    : rules_ii::OwnerKind<StateSubactionMembershipOwningType, StateSubactionMembership> {
  static constexpr std::string_view code = "state-subaction-membership-owning-type";
  static constexpr KindSet owners = metamodel_kinds::StateDefinition | metamodel_kinds::StateUsage;
  static constexpr std::string_view message =
      "State subaction membership must be owned by a state definition or state usage";
};

struct TransitionFeatureMembershipOwningType final
    : rules_ii::OwnerKind<TransitionFeatureMembershipOwningType, TransitionFeatureMembership> {
  static constexpr std::string_view code = "transition-feature-membership-owning-type";
  static constexpr KindSet owners = metamodel_kinds::TransitionUsage;
  static constexpr std::string_view message = "Transition feature membership must be owned by a transition usage";
};

struct ActorMembershipOwningType final : rules_ii::OwnerKind<ActorMembershipOwningType, ActorMembership> {
  static constexpr std::string_view code = "actor-membership-owning-type";
  static constexpr KindSet owners = rules_ii::requirements_and_cases;
  static constexpr std::string_view message = "Actor membership must be owned by a requirement or a case";
};

struct RequirementConstraintMembershipOwningType final
    : rules_ii::OwnerKind<RequirementConstraintMembershipOwningType, RequirementConstraintMembership> {
  static constexpr std::string_view code = "requirement-constraint-membership-owning-type";
  static constexpr KindSet owners = rules_ii::requirements;
  static constexpr std::string_view message = "Requirement constraint membership must be owned by a requirement";
};

struct SubjectMembershipOwningType final : rules_ii::OwnerKind<SubjectMembershipOwningType, SubjectMembership> {
  static constexpr std::string_view code = "subject-membership-owning-type";
  static constexpr KindSet owners = rules_ii::requirements_and_cases;
  static constexpr std::string_view message = "Subject membership must be owned by a requirement or a case";
};

struct StakeholderMembershipOwningType final
    : rules_ii::OwnerKind<StakeholderMembershipOwningType, StakeholderMembership> {
  static constexpr std::string_view code = "stakeholder-membership-owning-type";
  static constexpr KindSet owners = rules_ii::requirements;
  static constexpr std::string_view message = "Stakeholder membership must be owned by a requirement";
};

struct ObjectiveMembershipOwningType final
    : rules_ii::OwnerKind<ObjectiveMembershipOwningType, ObjectiveMembership> {
  static constexpr std::string_view code = "objective-membership-owning-type";
  static constexpr KindSet owners = metamodel_kinds::CaseDefinition | metamodel_kinds::CaseUsage;
  static constexpr std::string_view message = "Objective membership must be owned by a case";
};

/// Exposes are imports (the handle's class); the kinds are the two exposes.
struct ExposeOwningNamespace final : rules_ii::OwnerKind<ExposeOwningNamespace, Import> {
  static constexpr std::string_view code = "expose-owning-namespace";
  static constexpr KindSet kinds{Types::MembershipExpose, Types::NamespaceExpose};
  static constexpr KindSet owners = metamodel_kinds::ViewUsage;
  static constexpr std::string_view message = "Expose must be owned by a view usage";
};

/// Reads the owning type, so an owner that is no type is never reported.
struct ViewRenderingMembershipOwningType final : rules_ii::Described<ViewRenderingMembershipOwningType> {
  static constexpr std::string_view code = "view-rendering-membership-owning-type";
  void operator()(NodeRef<const ViewRenderingMembership> element, ModelValidationContext context) const;
};

/// The parent's variation flag, whatever the parent's kind.
struct VariantMembershipOwningNamespace final : rules_ii::Described<VariantMembershipOwningNamespace> {
  static constexpr std::string_view code = "variant-membership-owning-namespace";
  void operator()(NodeRef<const VariantMembership> element, ModelValidationContext context) const;
};

/// A requirement usage that is an objective; a membership without a parent
/// fails.
struct RequirementVerificationMembershipOwningType final
    : rules_ii::Described<RequirementVerificationMembershipOwningType> {
  static constexpr std::string_view code = "requirement-verification-membership-owning-type";
  void operator()(NodeRef<const RequirementVerificationMembership> element, ModelValidationContext context) const;
};

// -- Only one ----------------------------------------------------------------------------------

struct RequirementDefinitionOnlyOneSubject final
    : rules_ii::OnlyOneMembership<RequirementDefinitionOnlyOneSubject, RequirementDefinition> {
  static constexpr std::string_view code = "requirement-definition-only-one-subject";
  static constexpr Types counted = Types::SubjectMembership;
  static constexpr std::string_view message = "Requirements may own at most one subject";
};

struct RequirementUsageOnlyOneSubject final
    : rules_ii::OnlyOneMembership<RequirementUsageOnlyOneSubject, RequirementUsage> {
  static constexpr std::string_view code = "requirement-usage-only-one-subject";
  static constexpr Types counted = Types::SubjectMembership;
  static constexpr std::string_view message = "Requirements may own at most one subject";
};

struct CaseDefinitionOnlyOneSubject final
    : rules_ii::OnlyOneMembership<CaseDefinitionOnlyOneSubject, CaseDefinition> {
  static constexpr std::string_view code = "case-definition-only-one-subject";
  static constexpr Types counted = Types::SubjectMembership;
  static constexpr std::string_view message = "A case may own at most one subject";
};

struct CaseUsageOnlyOneSubject final : rules_ii::OnlyOneMembership<CaseUsageOnlyOneSubject, CaseUsage> {
  static constexpr std::string_view code = "case-usage-only-one-subject";
  static constexpr Types counted = Types::SubjectMembership;
  static constexpr std::string_view message = "A case may own at most one subject";
};

struct CaseDefinitionOnlyOneObjective final
    : rules_ii::OnlyOneMembership<CaseDefinitionOnlyOneObjective, CaseDefinition> {
  static constexpr std::string_view code = "case-definition-only-one-objective";
  static constexpr Types counted = Types::ObjectiveMembership;
  static constexpr std::string_view label = "objective";
  static constexpr std::string_view message = "A case may own at most one objective";
};

struct CaseUsageOnlyOneObjective final : rules_ii::OnlyOneMembership<CaseUsageOnlyOneObjective, CaseUsage> {
  static constexpr std::string_view code = "case-usage-only-one-objective";
  static constexpr Types counted = Types::ObjectiveMembership;
  static constexpr std::string_view label = "objective";
  static constexpr std::string_view message = "A case may own at most one objective";
};

struct ViewDefinitionOnlyOneViewRendering final
    : rules_ii::OnlyOneMembership<ViewDefinitionOnlyOneViewRendering, ViewDefinition> {
  static constexpr std::string_view code = "view-definition-only-one-view-rendering";
  static constexpr Types counted = Types::ViewRenderingMembership;
  static constexpr std::string_view label = "view rendering";
  static constexpr std::string_view message = "A view definition may have at most one view rendering";
};

struct ViewUsageOnlyOneViewRendering final
    : rules_ii::OnlyOneMembership<ViewUsageOnlyOneViewRendering, ViewUsage> {
  static constexpr std::string_view code = "view-usage-only-one-view-rendering";
  static constexpr Types counted = Types::ViewRenderingMembership;
  static constexpr std::string_view label = "view rendering";
  static constexpr std::string_view message = "A view usage may have at most one view rendering";
};

// -- Subject position ------------------------------------------------------------------------------

struct RequirementDefinitionSubjectParameterPosition final
    : rules_ii::SubjectFirst<RequirementDefinitionSubjectParameterPosition, RequirementDefinition> {
  static constexpr std::string_view code = "requirement-definition-subject-parameter-position";
};

struct RequirementUsageSubjectParameterPosition final
    : rules_ii::SubjectFirst<RequirementUsageSubjectParameterPosition, RequirementUsage> {
  static constexpr std::string_view code = "requirement-usage-subject-parameter-position";
};

struct CaseDefinitionSubjectParameterPosition final
    : rules_ii::SubjectFirst<CaseDefinitionSubjectParameterPosition, CaseDefinition> {
  static constexpr std::string_view code = "case-definition-subject-parameter-position";
};

struct CaseUsageSubjectParameterPosition final
    : rules_ii::SubjectFirst<CaseUsageSubjectParameterPosition, CaseUsage> {
  static constexpr std::string_view code = "case-usage-subject-parameter-position";
};

// -- References -----------------------------------------------------------------------------------

/// Plain event occurrences only: performs, exhibits and includes have rules
/// of their own (the handle's class closure is this one kind).
struct EventOccurrenceUsageReference final
    : rules_ii::ReferencedKind<EventOccurrenceUsageReference, EventOccurrenceUsage> {
  static constexpr std::string_view code = "event-occurrence-usage-reference";
  static constexpr KindSet kinds{Types::EventOccurrenceUsage};
  static constexpr KindSet accepted = metamodel_kinds::OccurrenceUsage;
  static constexpr std::string_view message = "Event occurrence usage must reference an occurrence usage";
};

struct PerformActionUsageReference final
    : rules_ii::ReferencedKind<PerformActionUsageReference, PerformActionUsage> {
  static constexpr std::string_view code = "perform-action-usage-reference";
  static constexpr KindSet kinds{Types::PerformActionUsage};
  static constexpr KindSet accepted = metamodel_kinds::ActionUsage;
  static constexpr std::string_view message = "A perform action must reference an action usage";
};

struct ExhibitStateUsageReference final : rules_ii::ReferencedKind<ExhibitStateUsageReference, ExhibitStateUsage> {
  static constexpr std::string_view code = "exhibit-state-usage-reference";
  static constexpr KindSet accepted = metamodel_kinds::StateUsage;
  static constexpr std::string_view message = "An exhibit state must reference another state";
};

struct AssertConstraintUsageReference final
    : rules_ii::ReferencedKind<AssertConstraintUsageReference, AssertConstraintUsage> {
  static constexpr std::string_view code = "assert-constraint-usage-reference";
  static constexpr KindSet kinds{Types::AssertConstraintUsage};
  static constexpr KindSet accepted = metamodel_kinds::ConstraintUsage;
  static constexpr std::string_view message = "An assert constraint usage must reference a constraint";
};

struct SatisfyRequirementUsageReference final
    : rules_ii::ReferencedKind<SatisfyRequirementUsageReference, SatisfyRequirementUsage> {
  static constexpr std::string_view code = "satisfy-requirement-usage-reference";
  static constexpr KindSet accepted = metamodel_kinds::RequirementUsage;
  static constexpr std::string_view message = "Satisfy requirement usage must reference another requirement";
};

struct IncludeUseCaseUsageReference final
    : rules_ii::ReferencedKind<IncludeUseCaseUsageReference, IncludeUseCaseUsage> {
  static constexpr std::string_view code = "include-use-case-usage-reference";
  static constexpr KindSet accepted = metamodel_kinds::UseCaseUsage;
  static constexpr std::string_view message = "An include use case usage must reference another use case usage";
};

// -- Composite members ---------------------------------------------------------------------------

struct RequirementConstraintMembershipIsComposite final
    : rules_ii::CompositeMember<RequirementConstraintMembershipIsComposite, RequirementConstraintMembership> {
  static constexpr std::string_view code = "requirement-constraint-membership-is-composite";
  static constexpr std::string_view message = "A requirement constraint must be composite";
};

struct ObjectiveMembershipIsComposite final
    : rules_ii::CompositeMember<ObjectiveMembershipIsComposite, ObjectiveMembership> {
  static constexpr std::string_view code = "objective-membership-is-composite";
  static constexpr std::string_view message = "An objective must be composite";
};

struct PortDefinitionOwnedUsagesNotComposite final
    : rules_ii::ReferentialNestedUsages<PortDefinitionOwnedUsagesNotComposite, PortDefinition> {
  static constexpr std::string_view code = "port-definition-owned-usages-not-composite";
  static constexpr std::string_view message = "Owned usages of a port definition other than ports must be referential";
};

struct PortUsageNestedUsagesNotComposite final
    : rules_ii::ReferentialNestedUsages<PortUsageNestedUsagesNotComposite, PortUsage> {
  static constexpr std::string_view code = "port-usage-nested-usages-not-composite";
  static constexpr std::string_view message = "Owned usages of a port usage other than ports must be referential";
};

}  // namespace vorlan::sysml
