#include "sysml.model/types/expression.hpp"

#include "core/intrusive_refcount.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/types/detail/lookups.hpp"

namespace vorlan::sysml {

namespace {

// The document a type cached on `holder` counts on: the type's, unless it is
// the holder's own or the placeholders' (read-only and shared, never
// counted).
BasicDocument* counted_document(const Element& holder, const Element* type) noexcept {
  if (type == nullptr) return nullptr;
  BasicDocument* document = type->document_ptr();
  if (document == holder.document_ptr() || is_placeholder_document(document)) return nullptr;
  return document;
}

// Replaces a cached type of `holder`: the count on the incoming type's
// document is taken before the outgoing one's is released. Released first,
// the last count on a document that holds both types would destroy it and
// leave the incoming type dangling.
template <typename Store>
void replace_counted_type(const Element& holder, const Element* outgoing, const Element* incoming, Store&& store) {
  BasicDocument* const held = counted_document(holder, incoming);
  if (held != nullptr) held->add_ref();
  store();
  vorlan::detail::release_ref(counted_document(holder, outgoing));
}

}  // namespace

// -- Expression -------------------------------------------------------------------------------

Expression::~Expression() = default;

void Expression::replace_result_typing(ResultTyping<Type> typing) {
  detail::check_writable(*this);
  const Type* outgoing = result_typing_.get().get_ptr();
  const Type* incoming = typing.get().get_ptr();
  replace_counted_type(*this, outgoing, incoming, [&] { result_typing_ = typing; });
}

void Expression::set_result_typing(Type& type) { replace_result_typing(ResultTyping<Type>::make(&type)); }
void Expression::set_result_typing(std::nullopt_t) {
  if (result_typing_.raw() == 0) return;
  replace_result_typing(ResultTyping<Type>());
}
void Expression::set_result_typing_tagged(Type& type) { replace_result_typing(ResultTyping<Type>::make(&type, 1)); }

void Expression::do_reset() {
  clear_result_expression_slots();
  set_result_typing(std::nullopt);
  Step::do_reset();
}

VisitAction Expression::visit_body(AstNodeVisitor<Element>& visitor) const {
  return visit_result_after(Step::visit_body(visitor), visitor);
}

// -- The referenced feature -------------------------------------------------------------------

template <typename Form>
std::optional<std::size_t> ReferencedFeatureAccessor<Form>::position() const noexcept {
  return detail::first_row(expression_->children_list(), kind_sets::non_parameter_membership, class_kinds::Feature);
}

template <typename Form>
auto ReferencedFeatureAccessor<Form>::member_element() const noexcept
    -> std::conditional_t<is_mut, Feature, const Feature>* {
  const auto row = position();
  if (!row) return nullptr;
  return static_cast<Feature*>(expression_->children_list().elements()[*row]);
}

template <typename Form>
auto ReferencedFeatureAccessor<Form>::membership() const noexcept
    -> std::conditional_t<is_mut, Element, const Element>* {
  const auto row = position();
  return row ? expression_->children_list().relationships()[*row] : nullptr;
}

template <typename Form>
std::optional<MemberPair> ReferencedFeatureAccessor<Form>::pair() const noexcept {
  const auto row = position();
  if (!row) return std::nullopt;
  const RelatedPair r = expression_->children_list()[*row];
  return MemberPair{r.relationship_kind, r.element_kind, r.relationship, r.element, false};
}

namespace {
MemberPair changed(const RelatedPair& r) noexcept {
  return MemberPair{r.relationship_kind, r.element_kind, r.relationship, r.element, true};
}
}  // namespace

template <typename Form>
MemberPair ReferencedFeatureAccessor<Form>::set_member_element(Feature& feature, NameID name) const
  requires is_mut
{
  detail::check_writable(*expression_);
  const std::size_t at = position().value_or(expression_->children_list().size());
  return changed(expression_->children().set_at(at, {feature, Types::Membership, Ownership::AsKind, name}));
}

template <typename Form>
MemberPair ReferencedFeatureAccessor<Form>::set_owned_expression(Expression& expression) const
  requires is_mut
{
  detail::check_writable(*expression_);
  const std::size_t at = position().value_or(expression_->children_list().size());
  return changed(expression_->children().set_at(at, {expression, Types::FeatureMembership}));
}

template <typename Form>
MemberPair ReferencedFeatureAccessor<Form>::set_owned_expression(Types kind) const
  requires is_mut
{
  detail::check_writable(*expression_);
  VORLAN_POSTCONDITION_FMT(class_kinds::Expression.contains(kind), "Cannot cast {} to {}", kind,
                           class_name_v<Expression>);
  Element& created = expression_->generated_document().create_element(kind);  // abstract kinds throw here
  return set_owned_expression(static_cast<Expression&>(created));
}

template <typename Form>
MemberPair ReferencedFeatureAccessor<Form>::set_member_element_chain(std::span<Feature* const> chain) const
  requires is_mut
{
  detail::check_writable(*expression_);
  const auto row = position();
  const GenericRelatedElements& body = expression_->children_list();
  if (row && body.relationship_kinds()[*row] == Types::OwningMembership &&
      body.element_kinds()[*row] == Types::Feature) {
    // The owned plain feature stays; only its chain is new.
    auto& feature = static_cast<Feature&>(*body.elements()[*row]);
    feature.type_relationships_mut().clear();
    auto chainings = feature.type_relationships_mut();
    for (Feature* link : chain) {
      VORLAN_PRECONDITION(link != nullptr);
      (void)chainings.emplace_relationship({*link, Types::FeatureChaining});
    }
    return changed(body[*row]);
  }
  Feature& feature = make_chaining_feature(*expression_, chain);
  return changed(expression_->children().set_at(row.value_or(body.size()), {feature, Types::OwningMembership}));
}

template <typename Form>
bool ReferencedFeatureAccessor<Form>::remove_member_element() const
  requires is_mut
{
  const auto row = position();
  if (!row) return false;
  detail::check_writable(*expression_);
  (void)expression_->children().remove_at(*row, false);
  return true;
}

template <typename Form>
Feature* ReferencedFeatureAccessor<Form>::extract_member_element() const
  requires is_mut
{
  const auto row = position();
  if (!row) return nullptr;
  detail::check_writable(*expression_);
  return static_cast<Feature*>(expression_->children().remove_at(*row, true));
}

template class ReferencedFeatureAccessor<Mut>;
template class ReferencedFeatureAccessor<Const>;

// -- Instantiation expressions ----------------------------------------------------------------

namespace {

// The element a constructor expression's arguments hang from: its result
// parameter, made when missing and `make` is set.
const Type* arguments_target(const InstantiationExpression& expression, bool make) {
  if (expression.type_id() != Types::ConstructorExpression) return &expression;
  if (const Feature* result = detail::own_result_parameter(expression)) return result;
  if (!make) return &expression;
  auto& self = const_cast<InstantiationExpression&>(expression);
  Element& parameter = self.generated_document().create_element(Types::Feature);
  (void)self.children().emplace_relationship({parameter, Types::ReturnParameterMembership});
  return static_cast<const Type*>(&static_cast<const Feature&>(parameter));
}

}  // namespace

Visitable<const ParameterMembership, const Feature> InstantiationExpression::arguments() const noexcept {
  return {arguments_target(*this, false), visit_mode::make(2)};
}

const Element* InstantiationExpression::instantiated_type_membership() const noexcept {
  const auto row = detail::first_row(children_list(), kind_sets::non_feature_membership, class_kinds::Element);
  return row ? children_list().relationships()[*row] : nullptr;
}

const Type* InstantiationExpression::instantiated_type() const noexcept {
  if (is<InstantiationMixin>()) return InstantiationMixin::stored_instantiated_type(*this);
  const auto row = detail::first_row(children_list(), kind_sets::non_feature_membership, class_kinds::Element);
  if (!row) return nullptr;
  const Element* member = children_list().elements()[*row];
  return member != nullptr && member->is<Type>() ? static_cast<const Type*>(member) : nullptr;
}

Type& ArgumentsAccessor::target() const { return const_cast<Type&>(*arguments_target(*expression_, true)); }

Visitable<ParameterMembership, Feature> ArgumentsAccessor::visitable() const {
  return {&target(), visit_mode::make(2)};
}

MemberPair ArgumentsAccessor::append(Types kind) const {
  detail::check_writable(*expression_);
  VORLAN_POSTCONDITION_FMT(class_kinds::Expression.contains(kind), "Cannot cast {} to {}", kind,
                           class_name_v<Expression>);
  // Made first: an abstract kind throws before the result parameter or the
  // argument's parameter exists.
  Element& created = expression_->generated_document().create_element(kind);
  return append(static_cast<Expression&>(created));
}

MemberPair ArgumentsAccessor::append(Expression& expression) const {
  detail::check_writable(*expression_);
  Type& owner = target();
  auto& parameter = static_cast<Feature&>(owner.generated_document().create_element(Types::Feature));
  (void)owner.children().emplace_relationship({parameter, Types::ParameterMembership});
  return parameter.feature_value_member().set_member_element(expression);
}

// -- Operators and instantiated types ---------------------------------------------------------

bool OperatorExpression::try_set_operator(ExplicitOperator op) noexcept {
  if (type_id() != Types::OperatorExpression) return false;
  detail::check_writable(*this);
  set_attribute(attribute::operator_, static_cast<std::uint8_t>(op));
  return true;
}

void OperatorExpression::do_reset() {
  InstantiationMixin::set_instantiated_type(*this, nullptr);
  InvocationExpression::do_reset();
}

void TriggerInvocationExpression::do_reset() {
  InstantiationMixin::set_instantiated_type(*this, nullptr);
  InvocationExpression::do_reset();
}

void TriggerInvocationExpression::set_kind(TriggerKind kind) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::trigger_kind, static_cast<std::uint8_t>(kind));
}

MetadataAccessExpression::~MetadataAccessExpression() = default;

const Type* InstantiationMixin::stored_instantiated_type(const Element& element) noexcept {
  return mixin_part<InstantiationMixin>(element).instantiated_type_;
}

void InstantiationMixin::set_instantiated_type(Element& element, Type* type) {
  InstantiationMixin& part = mixin_part<InstantiationMixin>(element);
  if (part.instantiated_type_ == type) return;
  detail::check_writable(element);
  replace_counted_type(element, part.instantiated_type_, type, [&] { part.instantiated_type_ = type; });
}

}  // namespace vorlan::sysml
