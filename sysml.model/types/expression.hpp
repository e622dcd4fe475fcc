// Expressions: `Expression` with the result typing semantic analysis
// caches on it and the result-expression slot; the feature reference and
// feature chain expressions, which name their feature through the first
// non-parameter feature member of their body; and the instantiation
// expressions (invocation, constructor, operator and their kin) with their
// arguments, their instantiated type and their operator.
//
// Invariants:
// - A result typing or a stored instantiated type that lives in another
//   document holds exactly one count on that document. A replacement takes
//   the count on the new type's document before it releases the old one's,
//   so replacing a type by another of the same foreign document never lets
//   that document go. The placeholders' document is never counted.
// - The operator of an `OperatorExpression` is what the parser stored (0 to
//   34, "+" until then); its subclasses keep the fixed operator their kind
//   gives them (35 to 38).
// - Reset releases the counted documents before the element's slots go.
//
// Threads: as every element, written under its document's exclusive lock;
// the counts on other documents are atomic, so expressions of different
// documents may name types of a third one from different threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "sysml.model/generated/types/step.hpp"
#include "sysml.model/node_ref.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

class Expression;
class ParameterMembership;

/// The metaclass `KerML::Kernel::Expression`.
class Expression : public Step, public ExpressionMixin, public ResultExpressionMixin {
 public:
  using Step::Step;
  ~Expression() override;

  // -- Result typing ----------------------------------------------------------------

  /// The type semantic analysis inferred for the result, with its tag (bit 0
  /// marks the second of the two forms analysis stores); empty when none.
  [[nodiscard]] ResultTyping<const Type> result_typing() const noexcept {
    return ResultTyping<const Type>::from_raw(result_typing_.raw());
  }
  [[nodiscard]] ResultTyping<Type> result_typing_mut() noexcept { return result_typing_; }
  /// Stores the type untagged.
  void set_result_typing(Type& type);
  /// Clears the result typing (releasing a count held on another document).
  void set_result_typing(std::nullopt_t);
  /// Stores the type with tag bit 0 set.
  void set_result_typing_tagged(Type& type);

  /// The result expression of the body's slot (`ResultExpressionMixin`).
  [[nodiscard]] const Expression* result_expression() const noexcept {
    return ResultExpressionMixin::result_expression(*this);
  }

  // -- Element ------------------------------------------------------------------------

  /// Empties the result-expression slot, clears the result typing, then
  /// Feature's reset.
  void do_reset() override;
  /// The body, then the result-expression membership.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;

 private:
  void replace_result_typing(ResultTyping<Type> typing);

  ResultTyping<Type> result_typing_;
};

/// The first non-parameter feature member of an expression's body: the
/// first membership of the body that is no parameter membership and relates
/// a feature. A feature reference expression calls it its referent, a
/// feature chain expression its target feature. It is no slot: the accessor
/// holds the expression and looks the member up each time.
template <typename Form>
class ReferencedFeatureAccessor {
  static constexpr bool is_mut = std::is_same_v<Form, Mut>;
  using OwnerT = std::conditional_t<is_mut, Expression, const Expression>;

 public:
  explicit ReferencedFeatureAccessor(OwnerT& expression) noexcept : expression_(&expression) {}

  // -- Reads ------------------------------------------------------------------------

  [[nodiscard]] OwnerT& owner() const noexcept { return *expression_; }
  /// The member's body position, or none.
  [[nodiscard]] std::optional<std::size_t> position() const noexcept;
  explicit operator bool() const noexcept { return position().has_value(); }
  /// The member feature, or null.
  [[nodiscard]] std::conditional_t<is_mut, Feature, const Feature>* member_element() const noexcept;
  /// The member's membership, or null.
  [[nodiscard]] std::conditional_t<is_mut, Element, const Element>* membership() const noexcept;
  /// {membership kind, feature kind, membership, feature}, or none.
  [[nodiscard]] std::optional<MemberPair> pair() const noexcept;

  // -- Writes (Mut only) ------------------------------------------------------------

  /// References the feature through a plain Membership, in the member's
  /// place or appended.
  MemberPair set_member_element(Feature& feature, NameID name = NameID::Regular) const
    requires is_mut;
  /// Owns the expression through a FeatureMembership, in the member's place
  /// or appended.
  MemberPair set_owned_expression(Expression& expression) const
    requires is_mut;
  /// A new expression of `kind` as the owned expression. A kind that is no
  /// Expression kind is a contract failure ("Cannot cast {} to {}"), checked
  /// before anything is made; an abstract kind throws `std::runtime_error`
  /// before anything changes.
  MemberPair set_owned_expression(Types kind) const
    requires is_mut;
  /// Makes the member an owned Feature that chains `chain`: an owned plain
  /// Feature in an OwningMembership is reused (its chainings replaced);
  /// anything else is replaced by a new one.
  MemberPair set_member_element_chain(std::span<Feature* const> chain) const
    requires is_mut;
  /// Erases the member (releasing an owned feature); false when there was none.
  bool remove_member_element() const
    requires is_mut;
  /// Erases the member and answers its feature, kept alive (detached when it
  /// was owned); null when there was none.
  Feature* extract_member_element() const
    requires is_mut;

 private:
  OwnerT* expression_;
};

template <typename Form>
using ReferentAccessor = ReferencedFeatureAccessor<Form>;
template <typename Form>
using TargetFeatureAccessor = ReferencedFeatureAccessor<Form>;

/// The metaclass `KerML::Kernel::FeatureReferenceExpression`.
class FeatureReferenceExpression final : public Expression {
 public:
  using Expression::Expression;

  /// The referenced feature: the first non-parameter feature member.
  [[nodiscard]] const Feature* referent() const noexcept { return referent_member().member_element(); }
  [[nodiscard]] ReferentAccessor<Const> referent_member() const noexcept { return ReferentAccessor<Const>(*this); }
  [[nodiscard]] ReferentAccessor<Mut> referent_member() noexcept { return ReferentAccessor<Mut>(*this); }
};

class InstantiationExpression;

/// The arguments of an instantiation expression, to append to: each
/// argument is the value of a new parameter (a Feature owned through a
/// ParameterMembership) of the expression, or of a constructor
/// expression's result parameter (made on first need).
class ArgumentsAccessor {
 public:
  explicit ArgumentsAccessor(InstantiationExpression& expression) noexcept : expression_(&expression) {}

  /// The element the arguments hang from; makes a constructor expression's
  /// result parameter when it has none.
  [[nodiscard]] Type& target() const;
  /// The parameters that carry the arguments (through `target`).
  [[nodiscard]] Visitable<ParameterMembership, Feature> visitable() const;
  /// A new argument of `kind`. A kind that is no Expression kind is a
  /// contract failure ("Cannot cast {} to {}"); an abstract kind throws
  /// `std::runtime_error`; both before anything changes. Answers {the
  /// FeatureValue, the expression}.
  MemberPair append(Types kind) const;
  /// `expression` (without owner, of this document) as the next argument.
  MemberPair append(Expression& expression) const;

 private:
  InstantiationExpression* expression_;
};

/// The abstract metaclass `KerML::Kernel::InstantiationExpression`.
class InstantiationExpression : public Expression {
 public:
  using Expression::Expression;

  /// The parameters that carry the arguments: those of a constructor
  /// expression's result parameter, else the expression's own (a
  /// constructor without result parameter names itself).
  [[nodiscard]] Visitable<const ParameterMembership, const Feature> arguments() const noexcept;
  [[nodiscard]] ArgumentsAccessor arguments_mut() noexcept { return ArgumentsAccessor(*this); }
  /// The first membership of the body that is no feature membership
  /// (Membership, OwningMembership, ElementFilterMembership, FeatureValue or
  /// VariantMembership), or null.
  [[nodiscard]] const Element* instantiated_type_membership() const noexcept;
  /// The stored type of the operator expressions and trigger invocations;
  /// for the others the member of `instantiated_type_membership` when it is
  /// a type, else null.
  [[nodiscard]] const Type* instantiated_type() const noexcept;
};

/// The metaclass `KerML::Kernel::InvocationExpression`.
class InvocationExpression : public InstantiationExpression {
 public:
  using InstantiationExpression::InstantiationExpression;
#include "sysml.model/generated/members/invocation_expression.inc"
};

/// The metaclass `KerML::Kernel::OperatorExpression`: an invocation of the
/// library function of its operator.
class OperatorExpression : public InvocationExpression, public InstantiationMixin {
 public:
  using InvocationExpression::InvocationExpression;

  /// The operator: 23 ("+") until the parser stores one; 35 to 38 on the
  /// index, feature chain, collect and select expressions.
  [[nodiscard]] Operator operator_kind() const noexcept { return static_cast<Operator>(attribute(attribute::operator_)); }
  /// Stores the operator on an `OperatorExpression`; false and no change on
  /// its subclasses, whose operator is their kind's.
  bool try_set_operator(ExplicitOperator op) noexcept;

  /// Clears the stored instantiated type, then Expression's reset.
  void do_reset() override;
};

/// The metaclass `KerML::Kernel::FeatureChainExpression`.
class FeatureChainExpression final : public OperatorExpression {
 public:
  using OperatorExpression::OperatorExpression;

  /// The feature the chain ends in: the first non-parameter feature member.
  [[nodiscard]] const Feature* target_feature() const noexcept { return target_feature_member().member_element(); }
  [[nodiscard]] TargetFeatureAccessor<Const> target_feature_member() const noexcept {
    return TargetFeatureAccessor<Const>(*this);
  }
  [[nodiscard]] TargetFeatureAccessor<Mut> target_feature_member() noexcept { return TargetFeatureAccessor<Mut>(*this); }
};

/// The metaclass `SysML::Systems::TriggerInvocationExpression`: `when`,
/// `at` or `after` an event.
class TriggerInvocationExpression final : public InvocationExpression, public InstantiationMixin {
 public:
  using InvocationExpression::InvocationExpression;

  /// The trigger kind (A3.2-3; `when` until set).
  [[nodiscard]] TriggerKind kind() const noexcept {
    return static_cast<TriggerKind>(attribute(attribute::trigger_kind));
  }
  /// Stores a kind; values from outside go through `enum_from<TriggerKind>`
  /// first (3 fits the field but names no kind).
  void set_kind(TriggerKind kind) noexcept;

  /// Clears the stored instantiated type, then Expression's reset.
  void do_reset() override;
};

/// The metaclass `KerML::Kernel::MetadataAccessExpression`: `e.metadata`,
/// with the element whose metadata it reads in its slot (a plain
/// Membership referencing it).
class MetadataAccessExpression final : public Expression {
 public:
  using Expression::Expression;
  ~MetadataAccessExpression() override;

  /// The referenced element, or null.
  [[nodiscard]] const Element* referenced_element() const noexcept {
    return referenced_element_member().member_element();
  }

#include "sysml.model/generated/members/metadata_access_expression.inc"
};

}  // namespace vorlan::sysml
