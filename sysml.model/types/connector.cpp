#include "sysml.model/types/connector.hpp"

#include <array>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml {

namespace {

constexpr std::array<Types, 1> end_membership_class{Types::EndFeatureMembership};
constexpr std::array<Types, 2> end_or_parameter_classes{Types::EndFeatureMembership, Types::ParameterMembership};
constexpr std::array<Types, 1> feature_class{Types::Feature};

// A KerML connector's ends: end feature memberships of features.
constexpr RelatedElementsConfig connector_ends{KindSet{Types::EndFeatureMembership}, class_kinds::Feature,
                                               end_membership_class, feature_class};
// A usage's ends or messages: the same, or parameter memberships.
constexpr RelatedElementsConfig usage_ends{KindSet{Types::EndFeatureMembership} | class_kinds::ParameterMembership,
                                           class_kinds::Feature, end_or_parameter_classes, feature_class};

constexpr KindSet served_kinds(detail::EndsForm form) noexcept {
  switch (form) {
    case detail::EndsForm::Connector:
      return class_kinds::Connector;
    case detail::EndsForm::ConnectorAsUsage:
      return class_kinds::ConnectorAsUsage;
    case detail::EndsForm::Messages:
      return class_kinds::FlowUsage;
  }
  return {};
}

}  // namespace

bool is_ends_form(const GenericRelatedElements& ends) noexcept {
  return ends.empty() || ends.relationship_kinds()[0] == Types::EndFeatureMembership;
}

const GenericRelatedElements& ConnectorMixin::ends(const Element& element) noexcept {
  return mixin_part<ConnectorMixin>(element).ends_list();
}

namespace detail {

RelatedElements ends_adapter(Element& connector, EndsForm form) noexcept {
  return RelatedElements(connector, mixin_part<ConnectorMixin>(connector).ends_list_mut(),
                         form == EndsForm::Connector ? connector_ends : usage_ends);
}

template <EndsForm F, typename Form>
DeclaredEndsAccessor<F, Form>::DeclaredEndsAccessor(OwnerT& connector) noexcept : connector_(&connector) {
  VORLAN_PRECONDITION_FMT(served_kinds(F).contains(connector.type_id()), "{} has no such declared ends",
                          connector.type_id());
}

template <EndsForm F, typename Form>
bool DeclaredEndsAccessor<F, Form>::valid() const noexcept {
  if constexpr (F == EndsForm::Connector) {
    return true;
  } else if constexpr (F == EndsForm::ConnectorAsUsage) {
    return is_ends_form(list());
  } else {
    return list().empty() || !is_ends_form(list());
  }
}

template <EndsForm F, typename Form>
EndColumns DeclaredEndsAccessor<F, Form>::columns() const noexcept {
  if (!valid()) return {};
  const GenericRelatedElements& rows = list();
  return EndColumns{rows.size(), rows.relationship_kinds(), rows.element_kinds(), rows.relationships(),
                    rows.elements()};
}

template <EndsForm F, typename Form>
RelatedPair DeclaredEndsAccessor<F, Form>::operator[](std::size_t i) const noexcept {
  VORLAN_CHECK_INDEX(i, size());
  return list()[i];
}

template <EndsForm F, typename Form>
std::optional<RelatedPair> DeclaredEndsAccessor<F, Form>::at(std::size_t i) const noexcept {
  if (i >= size()) return std::nullopt;
  return list()[i];
}

template <EndsForm F, typename Form>
Types DeclaredEndsAccessor<F, Form>::default_kind() const noexcept {
  if constexpr (F == EndsForm::Messages) {
    return Types::EventOccurrenceUsage;
  } else {
    const auto kind = kind_traits(connector_->type_id()).default_end;
    VORLAN_POSTCONDITION_FMT(kind.has_value(), "{} has no default end kind", connector_->type_id());
    return *kind;
  }
}

template <EndsForm F, typename Form>
bool DeclaredEndsAccessor<F, Form>::writable() const noexcept {
  // The connector accessor writes whatever the form; the other two only
  // into their own form (an empty list is either).
  if constexpr (F == EndsForm::Connector) {
    return true;
  } else {
    return valid();
  }
}

namespace {
constexpr Types new_relationship_kind(EndsForm form) noexcept {
  return form == EndsForm::Messages ? Types::ParameterMembership : Types::EndFeatureMembership;
}
}  // namespace

template <EndsForm F, typename Form>
std::optional<RelatedPair> DeclaredEndsAccessor<F, Form>::push_back(Element& element) const
  requires is_mut
{
  return insert(list().size(), element);
}

template <EndsForm F, typename Form>
std::optional<RelatedPair> DeclaredEndsAccessor<F, Form>::insert(std::size_t index, Element& element) const
  requires is_mut
{
  if (!writable() || index > list().size()) return std::nullopt;
  (void)element.cast<Feature>();
  return ends_adapter(*connector_, F).emplace_relationship_at(
      index, {element, new_relationship_kind(F), Ownership::AsKind, NameID::Regular});
}

template <EndsForm F, typename Form>
std::optional<RelatedPair> DeclaredEndsAccessor<F, Form>::push_back(Element& relationship, Element& element) const
  requires is_mut
{
  if (!writable()) return std::nullopt;
  return ends_adapter(*connector_, F).insert_verified(relationship, element, Ownership::Owned);
}

template <EndsForm F, typename Form>
std::optional<RelatedPair> DeclaredEndsAccessor<F, Form>::emplace_back() const
  requires is_mut
{
  return emplace(list().size());
}

template <EndsForm F, typename Form>
std::optional<RelatedPair> DeclaredEndsAccessor<F, Form>::emplace(std::size_t index) const
  requires is_mut
{
  if (!writable() || index > list().size()) return std::nullopt;
  detail::check_writable(*connector_);
  Element& created = connector_->generated_document().create_element(default_kind());
  return insert(index, *created.cast<Feature>());
}

template <EndsForm F, typename Form>
void DeclaredEndsAccessor<F, Form>::clear() const
  requires is_mut
{
  if (!writable()) return;
  ends_adapter(*connector_, F).clear();
}

template <EndsForm F, typename Form>
bool DeclaredEndsAccessor<F, Form>::erase(std::size_t index) const
  requires is_mut
{
  if (!writable() || index >= list().size()) return false;
  (void)ends_adapter(*connector_, F).remove_at(index, false);
  return true;
}

template <EndsForm F, typename Form>
Element* DeclaredEndsAccessor<F, Form>::extract(std::size_t index) const
  requires is_mut
{
  if (!writable() || index >= list().size()) return nullptr;
  if constexpr (F == EndsForm::Messages) {
    // Taking out a row whose element no one could then reach would leave a
    // live element without owner: such a row stays.
    if (list().element_kinds()[index] != Types::EventOccurrenceUsage) return nullptr;
  }
  return ends_adapter(*connector_, F).remove_at(index, true);
}

template class DeclaredEndsAccessor<EndsForm::Connector, Mut>;
template class DeclaredEndsAccessor<EndsForm::Connector, Const>;
template class DeclaredEndsAccessor<EndsForm::ConnectorAsUsage, Mut>;
template class DeclaredEndsAccessor<EndsForm::ConnectorAsUsage, Const>;
template class DeclaredEndsAccessor<EndsForm::Messages, Mut>;
template class DeclaredEndsAccessor<EndsForm::Messages, Const>;

}  // namespace detail

// -- Classes --------------------------------------------------------------------------------

Connector::~Connector() = default;
ConnectorAsUsage::~ConnectorAsUsage() = default;

void Connector::do_reset() {
  ends_list_mut().clear();
  Feature::do_reset();
}

VisitAction Connector::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (detail::visit_rows(ends_list(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  return Feature::visit_body(visitor);
}

void ConnectorAsUsage::do_reset() {
  ends_list_mut().clear();
  Usage::do_reset();
}

VisitAction ConnectorAsUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (detail::visit_rows(ends_list(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  return Usage::visit_body(visitor);
}

}  // namespace vorlan::sysml
