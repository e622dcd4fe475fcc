// Expressions, literals and operators: evaluability by kind, operators
// fresh and stored, literal values, the result typing and the instantiated
// type with their counts on other documents, the referent and target
// feature, arguments, instantiated types and loop bodies.

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "model_builder.hpp"
#include "sysml.model/enum_conversions.hpp"
#include "sysml.model/placeholders.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;

// -- Evaluability and operators -------------------------------------------------------------------

TEST(Evaluability, FixedForLiteralsAndForCalculationAndConstraintUsages) {
  struct Row {
    Types kind;
    bool evaluable;
    bool settable;
  };
  const Row rows[] = {
      {Types::LiteralString, true, false},      {Types::LiteralRational, true, false},
      {Types::LiteralInteger, true, false},     {Types::LiteralBoolean, true, false},
      {Types::NullExpression, true, false},     {Types::LiteralInfinity, true, false},
      {Types::MetadataAccessExpression, true, false},
      {Types::CalculationUsage, false, false},  {Types::CaseUsage, false, false},
      {Types::ConstraintUsage, false, false},   {Types::SatisfyRequirementUsage, false, false},
      {Types::IncludeUseCaseUsage, false, false},
      {Types::Expression, false, true},         {Types::OperatorExpression, false, true},
      {Types::FeatureReferenceExpression, false, true}, {Types::Invariant, false, true},
      {Types::Function, false, true},           {Types::ConstraintDefinition, false, true},
      {Types::CalculationDefinition, false, true},
  };
  Builder b;
  for (const Row& row : rows) {
    SCOPED_TRACE(type_name(row.kind));
    Element& e = b.make(row.kind);
    EXPECT_EQ(ResultExpressionMixin::is_model_level_evaluable(e), row.evaluable);
    // Either value: a settable element takes both in turn, a fixed one none.
    EXPECT_EQ(ResultExpressionMixin::set_is_model_level_evaluable(e, !row.evaluable), row.settable);
    EXPECT_EQ(ResultExpressionMixin::is_model_level_evaluable(e), row.settable ? !row.evaluable : row.evaluable);
    EXPECT_EQ(ResultExpressionMixin::set_is_model_level_evaluable(e, row.evaluable), row.settable);
    EXPECT_EQ(ResultExpressionMixin::is_model_level_evaluable(e), row.evaluable);
  }
}

TEST(Operators, FreshValuesAndWhatMayBeStored) {
  Builder b;
  EXPECT_EQ(b.make<OperatorExpression>().operator_kind(), Operator::Plus);
  EXPECT_EQ(b.make<IndexExpression>().operator_kind(), Operator::Index);
  EXPECT_EQ(b.make<FeatureChainExpression>().operator_kind(), Operator::Dot);
  EXPECT_EQ(b.make<CollectExpression>().operator_kind(), Operator::Collect);
  auto& select = b.make<SelectExpression>();
  EXPECT_EQ(select.operator_kind(), Operator::Select);
  EXPECT_FALSE(select.try_set_operator(ExplicitOperator::Minus));
  EXPECT_EQ(select.operator_kind(), Operator::Select);
  auto& op = b.make<OperatorExpression>();
  EXPECT_TRUE(op.try_set_operator(ExplicitOperator::Quantity));
  EXPECT_EQ(op.operator_kind(), Operator::Quantity);
  EXPECT_EQ(operator_text(op.operator_kind()), "[");
  EXPECT_TRUE(op.try_set_operator(ExplicitOperator::Comma));  // the widest explicit value
  EXPECT_EQ(op.operator_kind(), Operator::Comma);
  // The boundary refuses what no operator expression may name.
  EXPECT_EQ(enum_from<ExplicitOperator>(std::int64_t{35}), std::nullopt);
  EXPECT_EQ(enum_from<ExplicitOperator>(".?"), std::nullopt);
  // Released and made again, the operator is the kind's.
  b.release(op);
  EXPECT_EQ(b.make<OperatorExpression>().operator_kind(), Operator::Plus);
}

// -- Literals -----------------------------------------------------------------------------------

TEST(Literals, ValuesAreKeptExactly) {
  Builder b;
  auto& integer = b.make<LiteralInteger>();
  integer.set_value(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(integer.value(), 18446744073709551615u);
  auto& rational = b.make<LiteralRational>();
  for (const double d : {0.1, -0.0, 1e308, std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::infinity()}) {
    rational.set_value(d);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(rational.value()), std::bit_cast<std::uint64_t>(d));
  }
  auto& text = b.make<LiteralString>();
  const std::string bytes("a\0b\xff\xfe", 5);  // a NUL and invalid UTF-8
  text.set_value(bytes);
  EXPECT_EQ(text.value(), bytes);
  auto& boolean = b.make<LiteralBoolean>();
  boolean.set_value(true);
  EXPECT_TRUE(boolean.value());
  // A released literal holds a fresh one's value, so a revived one does too.
  b.release(integer);
  b.release(text);
  b.document->vreuse(integer);
  b.document->vreuse(text);
  EXPECT_EQ(integer.value(), 0u);
  EXPECT_EQ(text.value(), "");
}

TEST(Literals, BoundariesCheckIntegersBeforeTheyStore) {
  EXPECT_EQ(literal_integer_from_text("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(literal_integer_from_text("0007"), 7u);
  for (const std::string_view bad : {"18446744073709551616", "99999999999999999999", "", "-1", "1.5", "1e3", " 1"}) {
    EXPECT_EQ(literal_integer_from_text(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(literal_integer_from_signed(std::numeric_limits<std::int64_t>::max()), 9223372036854775807u);
  EXPECT_EQ(literal_integer_from_signed(-1), std::nullopt);
  EXPECT_EQ(literal_integer_from_double(42.0), 42u);
  EXPECT_EQ(literal_integer_from_double(18446744073709549568.0), 18446744073709549568u);  // the last double below 2^64
  for (const double bad : {0.5, -1.0, 18446744073709551616.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(literal_integer_from_double(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(literal_integer_from_double(-0.0), 0u);
}

TEST(Literals, LibraryPackagesMayBeStandard) {
  Builder b;
  auto& library = b.make<LibraryPackage>();
  EXPECT_FALSE(library.is_standard());
  library.set_is_standard(true);
  EXPECT_TRUE(library.is_standard());
}

// -- The result expression -----------------------------------------------------------------------

TEST(ResultExpressions, VisitedAfterTheBodyAndReleasedWithTheOwner) {
  const Types owners[] = {Types::Expression,          Types::Invariant,           Types::Function,
                          Types::Predicate,           Types::ConstraintDefinition, Types::RequirementDefinition,
                          Types::CalculationDefinition, Types::UseCaseDefinition,   Types::CalculationUsage,
                          Types::CaseUsage,           Types::ConstraintUsage,     Types::SatisfyRequirementUsage,
                          Types::OperatorExpression,  Types::IndexExpression};
  Builder b;
  for (const Types kind : owners) {
    SCOPED_TRACE(type_name(kind));
    auto& owner = static_cast<Type&>(b.make(kind));
    const MemberPair result = ResultExpressionMixin::result_expression_member(owner).set_member_element(
        Types::LiteralBoolean);
    EXPECT_EQ(result.membership_kind, Types::ResultExpressionMembership);
    auto& feature = b.feature<Feature>(owner, "f");
    EXPECT_EQ(ResultExpressionMixin::result_expression(owner), result.element);
    const auto body = collect_relationships(Visitable<const Relationship, const Element>{&owner, 3});
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0], feature.parent_element());
    EXPECT_EQ(body[1], result.membership);
    // The result expression is a feature of the owner.
    EXPECT_EQ(count(owner.owned_features()), 2u);
    b.release(owner);
    EXPECT_FALSE(result.element->is_alive());
    EXPECT_FALSE(result.membership->is_alive());
  }
}

// -- Counts on other documents ----------------------------------------------------------------------

std::int64_t count_of(const Builder& b) { return b.document->use_count(); }

TEST(ResultTyping, CountsOnlyOtherDocuments) {
  Builder a;
  Builder b;
  Builder c;
  auto& e = a.make<Expression>();
  auto& own = a.named<Classifier>("Own");
  auto& in_b = b.named<Classifier>("B");
  auto& in_c = c.named<Classifier>("C");
  const auto before_a = count_of(a), before_b = count_of(b), before_c = count_of(c);

  e.set_result_typing(own);
  EXPECT_EQ(e.result_typing().get().get_ptr(), &own);
  e.set_result_typing(std::nullopt);
  EXPECT_EQ(count_of(a), before_a);

  e.set_result_typing(in_b);
  EXPECT_EQ(count_of(b), before_b + 1);
  e.set_result_typing_tagged(in_c);
  EXPECT_EQ(count_of(b), before_b);
  EXPECT_EQ(count_of(c), before_c + 1);
  EXPECT_EQ(e.result_typing().tag(), 1u);
  EXPECT_EQ(e.result_typing().get().get_ptr(), &in_c);
  e.set_result_typing(in_c);  // the same document again: one count still
  EXPECT_EQ(count_of(c), before_c + 1);
  EXPECT_EQ(e.result_typing().tag(), 0u);
  e.set_result_typing(std::nullopt);
  EXPECT_EQ(count_of(c), before_c);
  EXPECT_FALSE(e.result_typing().has_value());

  // A reset releases what the expression held.
  e.set_result_typing(in_b);
  a.release(e);
  EXPECT_EQ(count_of(b), before_b);
  // A placeholder's document is never counted.
  auto& f = a.make<Expression>();
  const auto placeholders = placeholder_document().use_count();
  f.set_result_typing(*placeholder_classifier_reference());
  EXPECT_EQ(placeholder_document().use_count(), placeholders);
  f.set_result_typing(std::nullopt);
  EXPECT_EQ(placeholder_document().use_count(), placeholders);
}

TEST(InstantiatedType, CountsOnlyOtherDocuments) {
  Builder a;
  Builder b;
  auto& op = a.make<OperatorExpression>();
  auto& plus = b.named<Function>("'+'");
  const auto before = count_of(b);
  InstantiationMixin::set_instantiated_type(op, &plus);
  InstantiationMixin::set_instantiated_type(op, &plus);
  EXPECT_EQ(count_of(b), before + 1);
  EXPECT_EQ(op.instantiated_type(), &plus);
  InstantiationMixin::set_instantiated_type(op, nullptr);
  EXPECT_EQ(count_of(b), before);
  // The trigger invocation resets it as the operator expressions do.
  auto& trigger = a.make<TriggerInvocationExpression>();
  InstantiationMixin::set_instantiated_type(trigger, &plus);
  auto& select = a.make<SelectExpression>();
  InstantiationMixin::set_instantiated_type(select, &plus);
  EXPECT_EQ(count_of(b), before + 2);
  a.release(trigger);
  a.release(select);
  EXPECT_EQ(count_of(b), before);
  // A placeholder's document is never counted.
  const auto placeholders = placeholder_document().use_count();
  auto& unresolved = a.make<OperatorExpression>();
  InstantiationMixin::set_instantiated_type(unresolved, &*placeholder_classifier_reference());
  EXPECT_EQ(placeholder_document().use_count(), placeholders);
  a.release(unresolved);
  EXPECT_EQ(placeholder_document().use_count(), placeholders);
}

// The replacement takes the new count before it releases the old one: when
// both types live in one foreign document whose last count the expression
// holds, releasing first would destroy that document under the new type
// (AddressSanitizer sees the use of the freed document).
TEST(ResultTyping, ReplacingWithinTheLastCountedDocumentKeepsItAlive) {
  Builder a;
  auto& e = a.make<Expression>();
  Type* second = nullptr;
  {
    Builder b;
    e.set_result_typing(b.named<Classifier>("First"));
    second = &b.named<Classifier>("Second");
  }  // the builder's count goes: the expression holds B's last
  EXPECT_EQ(second->document_ref().use_count(), 1);
  e.set_result_typing(*second);
  ASSERT_TRUE(second->is_alive());
  EXPECT_EQ(second->document_ref().use_count(), 1);
  EXPECT_EQ(e.result_typing().get()->name()->view(), "Second");
  e.set_result_typing(std::nullopt);  // B goes here
}

TEST(InstantiatedType, ReplacingWithinTheLastCountedDocumentKeepsItAlive) {
  Builder a;
  auto& op = a.make<OperatorExpression>();
  Type* second = nullptr;
  {
    Builder b;
    InstantiationMixin::set_instantiated_type(op, &b.named<Function>("first"));
    second = &b.named<Function>("second");
  }
  EXPECT_EQ(second->document_ref().use_count(), 1);
  InstantiationMixin::set_instantiated_type(op, second);
  ASSERT_TRUE(second->is_alive());
  EXPECT_EQ(second->document_ref().use_count(), 1);
  EXPECT_EQ(op.instantiated_type()->name()->view(), "second");
  a.release(op);  // B goes here
}

// -- Referent and target feature -------------------------------------------------------------------

TEST(ReferencedFeature, TheFirstNonParameterFeatureMember) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& x = b.member<Feature>(p, "x");
  auto& y = b.member<Feature>(p, "y");
  auto& ref = b.make<FeatureReferenceExpression>();
  EXPECT_EQ(ref.referent(), nullptr);
  EXPECT_FALSE(ref.referent_member().remove_member_element());  // none: nothing changes
  EXPECT_TRUE(ref.children_list().empty());
  (void)b.feature<Feature>(ref, "param", Types::ParameterMembership);
  (void)b.own(ref, b.named<Classifier>("notAFeature"), Types::OwningMembership);
  b.own(ref, x, Types::Membership);
  EXPECT_EQ(ref.referent(), &x);
  EXPECT_EQ(ref.referent_member().position(), 2u);
  ASSERT_TRUE(ref.referent_member().pair());
  EXPECT_EQ(ref.referent_member().pair()->membership_kind, Types::Membership);
  // Setting a reference replaces the member in place.
  const MemberPair set = ref.referent_member().set_member_element(y, NameID::Short);
  EXPECT_EQ(set.element, &y);
  EXPECT_EQ(ref.referent_member().position(), 2u);
  EXPECT_EQ(ref.referent(), &y);
  EXPECT_TRUE(x.is_alive());
  EXPECT_EQ(ref.children_list().size(), 3u);
}

TEST(ReferencedFeature, ChainsReuseAnOwnedFeatureAndReplaceAReference) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& x = b.member<Feature>(p, "x");
  auto& y = b.member<Feature>(p, "y");
  auto& z = b.member<Feature>(p, "z");
  auto& chain = b.make<FeatureChainExpression>();
  auto target = chain.target_feature_member();
  (void)target.set_member_element(x);
  const std::array<Feature*, 2> xy{&x, &y};
  const MemberPair first = target.set_member_element_chain(xy);
  EXPECT_EQ(first.membership_kind, Types::OwningMembership);
  EXPECT_TRUE(x.is_alive());  // the reference went, the feature stays
  const Feature* owned = chain.target_feature();
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(&owned->feature_target(), &y);
  const std::array<Feature*, 2> zx{&z, &x};
  const MemberPair second = target.set_member_element_chain(zx);
  EXPECT_EQ(second.membership, first.membership);
  EXPECT_EQ(chain.target_feature(), owned);
  EXPECT_EQ(&owned->feature_target(), &x);
  EXPECT_EQ(owned->first_chaining_feature(), &z);
  EXPECT_EQ(chain.children_list().size(), 1u);
  // Extraction keeps the feature alive and detached.
  Feature* extracted = target.extract_member_element();
  EXPECT_EQ(extracted, owned);
  EXPECT_TRUE(extracted->is_alive());
  EXPECT_EQ(extracted->parent_element(), nullptr);
  EXPECT_FALSE(target);
}

TEST(ReferencedFeature, OwnedExpressions) {
  Builder b;
  auto& ref = b.make<FeatureReferenceExpression>();
  const MemberPair made = ref.referent_member().set_owned_expression(Types::LiteralInteger);
  EXPECT_EQ(made.membership_kind, Types::FeatureMembership);
  EXPECT_EQ(made.element_kind, Types::LiteralInteger);
  EXPECT_EQ(ref.referent(), made.element);
  EXPECT_THROW((void)ref.referent_member().set_owned_expression(Types::LiteralExpression), std::runtime_error);
  EXPECT_EQ(ref.referent(), made.element);  // nothing changed
  EXPECT_TRUE(ref.referent_member().remove_member_element());
  EXPECT_FALSE(made.element->is_alive());
  EXPECT_FALSE(ref.referent_member());
}

// -- Arguments and instantiated types ------------------------------------------------------------

TEST(Arguments, AConstructorMakesItsResultParameterOnce) {
  Builder b;
  auto& ctor = b.make<ConstructorExpression>();
  EXPECT_EQ(ctor.arguments().element, &ctor);  // reading: the expression itself
  EXPECT_TRUE(ctor.children_list().empty());
  auto arguments = ctor.arguments_mut();
  Type& target = arguments.target();
  EXPECT_NE(&target, &ctor);
  EXPECT_EQ(&arguments.target(), &target);
  ASSERT_EQ(ctor.children_list().size(), 1u);
  EXPECT_EQ(ctor.children_list().relationship_kinds()[0], Types::ReturnParameterMembership);
  EXPECT_EQ(ctor.arguments().element, &target);
  const MemberPair one = arguments.append(Types::LiteralInteger);
  const MemberPair two = arguments.append(b.make<LiteralBoolean>());
  EXPECT_EQ(one.membership_kind, Types::FeatureValue);
  EXPECT_EQ(ctor.children_list().size(), 1u);
  std::vector<const Expression*> values;
  for_each_element(ctor.arguments(), [&](const Feature& parameter) { values.push_back(parameter.feature_value_expression()); });
  EXPECT_EQ(values, (std::vector<const Expression*>{static_cast<Expression*>(one.element),
                                                    static_cast<Expression*>(two.element)}));
  EXPECT_EQ(ExpressionMixin::result(ctor), &target);
}

TEST(Arguments, AnAbstractKindThrowsBeforeAnythingChanges) {
  Builder b;
  auto& ctor = b.make<ConstructorExpression>();
  EXPECT_FALSE(is_settable_member_kind<Expression>(Types::InstantiationExpression));
  EXPECT_THROW((void)ctor.arguments_mut().append(Types::InstantiationExpression), std::runtime_error);
  EXPECT_TRUE(ctor.children_list().empty());
  auto& invocation = b.make<InvocationExpression>();
  EXPECT_THROW((void)invocation.arguments_mut().append(Types::LiteralExpression), std::runtime_error);
  EXPECT_TRUE(invocation.children_list().empty());
  (void)invocation.arguments_mut().append(Types::NullExpression);
  EXPECT_EQ(count(invocation.arguments()), 1u);
  EXPECT_EQ(count(invocation.operands()), 1u);
}

TEST(InstantiatedType, TheFirstNonFeatureMembershipDecides) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& f = b.member<Function>(p, "f");
  auto& feature = b.member<Feature>(p, "g");
  auto& comment = b.member<Comment>(p);
  auto& with_feature = b.make<InvocationExpression>();
  (void)b.feature<Feature>(with_feature, "arg", Types::ParameterMembership);
  b.own(with_feature, feature, Types::Membership);
  b.own(with_feature, f, Types::Membership);
  EXPECT_EQ(with_feature.instantiated_type(), &feature);  // features are types
  EXPECT_EQ(with_feature.instantiated_type_membership(), with_feature.children_list().relationships()[1]);
  auto& with_comment = b.make<InvocationExpression>();
  b.own(with_comment, comment, Types::Membership);
  b.own(with_comment, f, Types::Membership);
  EXPECT_EQ(with_comment.instantiated_type(), nullptr);  // later memberships are not considered
  EXPECT_EQ(b.make<InvocationExpression>().instantiated_type_membership(), nullptr);
  // Operator expressions answer their stored type, not their body.
  auto& op = b.make<OperatorExpression>();
  b.own(op, f, Types::Membership);
  EXPECT_EQ(op.instantiated_type(), nullptr);
}

// -- Loops ---------------------------------------------------------------------------------------

TEST(Loops, TheBodyActionSlot) {
  Builder b;
  auto& loop = b.make<WhileLoopActionUsage>();
  EXPECT_EQ(loop.body_action(), nullptr);
  const MemberPair body = loop.body_action_member().set_member_element(Types::ActionUsage);
  EXPECT_EQ(body.membership_kind, Types::ParameterMembership);
  EXPECT_EQ(loop.body_action(), body.element);
  (void)b.feature<ActionUsage>(loop, "inner");
  // The body membership is visited before the body.
  const auto relationships = collect_relationships(Visitable<const Relationship, const Element>{&loop, 3});
  ASSERT_EQ(relationships.size(), 2u);
  EXPECT_EQ(relationships[0], body.membership);
  b.release(loop);
  EXPECT_FALSE(body.element->is_alive());
}

}  // namespace
}  // namespace vorlan::sysml
