// `SatisfyRequirementUsage`: an assertion that a requirement is satisfied,
// with the satisfaction subject in its slot: a SubjectMembership of a
// ReferenceUsage whose value is a FeatureReferenceExpression naming the
// satisfying feature (or an owned chain of features). The slot is emptied
// on reset and visited before the requirement usage's body.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "sysml.model/generated/types/requirement_usage.hpp"

namespace vorlan::sysml {

class FeatureReferenceExpression;
class Membership;
class OwningMembership;
class ReferenceUsage;
class SubjectMembership;

/// The satisfaction-subject slot, read and written as the feature it
/// names: subject membership -> ReferenceUsage -> value
/// FeatureReferenceExpression -> referent.
template <typename Form>
class SatisfactionSubjectAccessor : public MemberAccessor<SubjectMembership, ReferenceUsage, Form> {
  using Base = MemberAccessor<SubjectMembership, ReferenceUsage, Form>;
  static constexpr bool is_mut = std::is_same_v<Form, Mut>;

 public:
  using Base::Base;

  /// The satisfying feature, or null (no subject, or its value is no
  /// feature reference). A subject whose member is no ReferenceUsage is a
  /// contract failure.
  [[nodiscard]] const Feature* target() const noexcept;
  /// Makes `feature` the target: the subject and its reference expression
  /// are made when missing (an existing expression is kept and emptied);
  /// answers {the Membership that references the feature, the feature}.
  std::pair<Membership*, Feature*> set_target(Feature& feature, NameID name = NameID::Regular) const
    requires is_mut;
  /// With null: removes the whole subject (membership, usage and what it
  /// owns) and answers empty.
  std::optional<std::pair<Membership*, Feature*>> set_target(Feature* feature) const
    requires is_mut;
  /// Makes an owned Feature chaining `chain` (in order, each FeatureChaining
  /// written with `name`) the target; answers {its OwningMembership, it}.
  std::pair<OwningMembership*, Feature*> set_target_chain(std::span<Feature* const> chain,
                                                          NameID name = NameID::Regular) const
    requires is_mut;

 private:
  // Prepares the subject's value: the (now empty) FeatureReferenceExpression.
  FeatureReferenceExpression& prepare_value() const
    requires is_mut;
};

/// The metaclass `SysML::Systems::SatisfyRequirementUsage`.
class SatisfyRequirementUsage final : public RequirementUsage, public AssertConstraintUsageMixin {
 public:
  using RequirementUsage::RequirementUsage;
  ~SatisfyRequirementUsage() override;

  /// The subject parameter, when the slot holds a ReferenceUsage.
  [[nodiscard]] const ReferenceUsage* satisfaction_subject() const noexcept {
    return satisfaction_subject_member().member_element();
  }
  /// The feature the usage references (its first reference subsetting, not
  /// followed along a chain) when it is a requirement usage, else null.
  [[nodiscard]] const RequirementUsage* satisfied_requirement() const noexcept;
  /// The feature that satisfies the requirement: the satisfaction subject's
  /// target when it names a resolved one; else, with a subject parameter in
  /// the body, the feature the first binding connector binds it to (the
  /// connectors the body owns, in order; the first that binds the subject
  /// decides, even when it binds it to nothing resolved or to itself).
  /// Null when nothing names one.
  [[nodiscard]] const Feature* satisfying_feature() const;

#include "sysml.model/generated/members/satisfy_requirement_usage.inc"
};

}  // namespace vorlan::sysml
