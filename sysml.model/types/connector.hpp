// Connectors and their declared ends. A connector names the features it
// connects in its declaration (`connect a to b`, `bind`, `first ... then`,
// `flow ... to`), before its body; the model keeps these ends, in source
// order, in the list every connector class holds (`ConnectorMixin`). A flow
// usage may instead be declared as a message between two events; then the
// same list holds the message events. The first row tells the two forms
// apart: the list is in ends form when it is empty or its first row is an
// EndFeatureMembership, in message form otherwise.
//
// Three accessors read and edit the list: the connector one (KerML
// connectors: every row, ends only), the connector-as-usage one (rows only
// in ends form) and the messages one (flow usages: rows only in message
// form). An operation refused because of the form changes nothing and
// answers empty or false; an index at or past the size likewise.
//
// Invariants:
// - Every row is an EndFeatureMembership owning an end feature, or (message
//   form) a ParameterMembership owning an event; the ends are visited
//   before the body, after a flow's payload.
// - Emplaced ends are of the connector kind's `default_end` (the table's
//   column); emplaced messages are EventOccurrenceUsages.
//
// Threads: edits under the connector's document's exclusive lock.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>

#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

namespace detail {

/// Which rows an accessor shows and which relationships it writes.
enum class EndsForm : std::uint8_t {
  /// A KerML connector: every row; writes ends.
  Connector,
  /// A connector as usage: every row in ends form, none in message form.
  ConnectorAsUsage,
  /// A flow usage's messages: every row in message form (or empty), none in
  /// ends form; writes ParameterMemberships of events.
  Messages,
};

/// The four columns of the shown rows, in one call.
struct EndColumns {
  std::size_t size = 0;
  std::span<const Types> relationship_kinds;
  std::span<const Types> element_kinds;
  std::span<Element* const> relationships;
  std::span<Element* const> elements;
};

template <EndsForm F, typename Form>
class DeclaredEndsAccessor {
  static constexpr bool is_mut = std::is_same_v<Form, Mut>;
  using OwnerT = std::conditional_t<is_mut, Element, const Element>;

 public:
  /// `connector` is of a kind this form serves (contract failure).
  explicit DeclaredEndsAccessor(OwnerT& connector) noexcept;

  // -- Reads ------------------------------------------------------------------

  [[nodiscard]] OwnerT& owner() const noexcept { return *connector_; }
  /// Whether the list's form is the one this accessor shows (the connector
  /// accessor always; messages also when empty).
  [[nodiscard]] bool valid() const noexcept;
  [[nodiscard]] std::size_t size() const noexcept { return valid() ? list().size() : 0; }
  [[nodiscard]] bool empty() const noexcept { return size() == 0; }
  [[nodiscard]] std::span<const Types> relationship_kinds() const noexcept { return columns().relationship_kinds; }
  [[nodiscard]] std::span<const Types> element_kinds() const noexcept { return columns().element_kinds; }
  [[nodiscard]] std::span<Element* const> relationships() const noexcept { return columns().relationships; }
  [[nodiscard]] std::span<Element* const> elements() const noexcept { return columns().elements; }
  [[nodiscard]] EndColumns columns() const noexcept;
  /// Row i of the shown rows; an index at or past the size is a contract
  /// failure.
  [[nodiscard]] RelatedPair operator[](std::size_t i) const noexcept;
  /// Row i, or none at or past the size.
  [[nodiscard]] std::optional<RelatedPair> at(std::size_t i) const noexcept;
  [[nodiscard]] Element* const* begin() const noexcept { return elements().data(); }
  [[nodiscard]] Element* const* end() const noexcept { return elements().data() + elements().size(); }

  // -- Writes (Mut only) --------------------------------------------------------

  /// A new relationship (EndFeatureMembership; messages: ParameterMembership)
  /// owning `element`, appended or inserted at `index` (at most the size).
  std::optional<RelatedPair> push_back(Element& element) const
    requires is_mut;
  std::optional<RelatedPair> insert(std::size_t index, Element& element) const
    requires is_mut;
  /// An existing pair (an EndFeatureMembership, or for the other two forms
  /// a ParameterMembership kind too, and a Feature): the connector takes
  /// the relationship, which takes the element owned. A pair of other kinds
  /// is a contract failure ("Invalid relationship type {}, expected {}",
  /// "Invalid target type {}, expected {}").
  std::optional<RelatedPair> push_back(Element& relationship, Element& element) const
    requires is_mut;
  /// A new element of the default kind, pushed back or inserted.
  std::optional<RelatedPair> emplace_back() const
    requires is_mut;
  std::optional<RelatedPair> emplace(std::size_t index) const
    requires is_mut;
  /// Removes every row, releasing relationships and owned elements.
  void clear() const
    requires is_mut;
  /// Removes row `index`, releasing its relationship and element; false at
  /// or past the size.
  bool erase(std::size_t index) const
    requires is_mut;
  /// Removes row `index` and answers its element, alive and detached; null
  /// at or past the size. The messages accessor leaves a row whose element
  /// is no EventOccurrenceUsage in place and answers null.
  Element* extract(std::size_t index) const
    requires is_mut;

 private:
  [[nodiscard]] const GenericRelatedElements& list() const noexcept { return ConnectorMixin::ends(*connector_); }
  // The kind emplaced elements get.
  [[nodiscard]] Types default_kind() const noexcept;
  [[nodiscard]] bool writable() const noexcept;

  OwnerT* connector_;
};

template <typename Form>
using BasicConnectorEndsAccessor = DeclaredEndsAccessor<EndsForm::Connector, Form>;
template <typename Form>
using BasicConnectorAsUsageEndsAccessor = DeclaredEndsAccessor<EndsForm::ConnectorAsUsage, Form>;
template <typename Form>
using BasicMessagesAccessor = DeclaredEndsAccessor<EndsForm::Messages, Form>;

/// The ends list of a connector as the related-elements adapter edits it
/// (rows of `form`'s relationship and element kinds).
[[nodiscard]] RelatedElements ends_adapter(Element& connector, EndsForm form) noexcept;

}  // namespace detail

/// Whether a connector's ends list is in ends form: empty, or its first row
/// an EndFeatureMembership. Rows after the first are never looked at.
[[nodiscard]] bool is_ends_form(const GenericRelatedElements& ends) noexcept;

/// The metaclass `KerML::Kernel::Connector`.
class Connector : public Feature, public ConnectorMixin {
 public:
  using Feature::Feature;
  ~Connector() override;

  [[nodiscard]] detail::BasicConnectorEndsAccessor<Const> declared_ends() const noexcept {
    return detail::BasicConnectorEndsAccessor<Const>(*this);
  }
  [[nodiscard]] detail::BasicConnectorEndsAccessor<Mut> declared_ends() noexcept {
    return detail::BasicConnectorEndsAccessor<Mut>(*this);
  }

  /// Empties the ends list, then the feature's reset.
  void do_reset() override;
  /// The ends, then the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
};

/// The abstract metaclass `SysML::Systems::ConnectorAsUsage`.
class ConnectorAsUsage : public Usage, public ConnectorMixin {
 public:
  using Usage::Usage;
  ~ConnectorAsUsage() override;

  [[nodiscard]] detail::BasicConnectorAsUsageEndsAccessor<Const> declared_ends() const noexcept {
    return detail::BasicConnectorAsUsageEndsAccessor<Const>(*this);
  }
  [[nodiscard]] detail::BasicConnectorAsUsageEndsAccessor<Mut> declared_ends() noexcept {
    return detail::BasicConnectorAsUsageEndsAccessor<Mut>(*this);
  }
  /// The ends list is in message form.
  [[nodiscard]] bool is_message_connection() const noexcept { return !is_ends_form(ends_list()); }

  /// Empties the ends list, then the usage's reset.
  void do_reset() override;
  /// The ends, then the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
};

}  // namespace vorlan::sysml
