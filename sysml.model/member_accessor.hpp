// Member slots and their accessors. A member slot is a field of an owner
// element that holds at most one membership, which relates one member
// element (the value of a feature, the multiplicity of a type, the payload
// of an accept action...). `MemberAccessor<M, E, Form>` is the handle every
// writer of a slot goes through: it reads the slot, replaces, creates,
// removes and extracts the member, and keeps parent, owner, document and
// releases consistent. The slots themselves are generated from the table's
// `slots` column (sysml.model/generated/members/*.inc).
//
// Invariants:
// - A filled slot holds a membership whose first target is present; the
//   operations that touch the member require that it is of a kind of `E`
//   (contract failure otherwise).
// - The owner owns the slot's membership (its parent); an owning
//   membership owns its member, a plain `Membership` references it.
// - Setting fills the slot before `take_ownership`, so the hooks that run
//   while the membership is attached see it in its slot.
//
// Threads: none; under the owner's document's exclusive lock.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "basic_parser/ast/ast_node.hpp"
#include "sysml.model/class_traits.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {

class Element;
class Feature;
class Expression;
class FeatureValue;
class ParameterMembership;
class ReferenceUsage;
class Membership;

/// The form of an accessor: `Mut` may write, `Const` only reads.
struct Mut {};
struct Const {};

/// A membership and its member element, each with its kind.
struct MemberPair {
  Types membership_kind{};
  Types element_kind{};
  Element* membership = nullptr;
  Element* element = nullptr;
  /// Whether the operation changed the slot.
  bool changed = false;

  friend bool operator==(const MemberPair& a, const MemberPair& b) noexcept {
    return a.membership == b.membership && a.element == b.element;
  }
};

namespace detail {

/// What one accessor instance writes: the membership kind it creates, the
/// kinds of member element it accepts, the kind it creates by default
/// (none for non-owning instances) and, for transition feature
/// memberships, the transition feature kind.
struct SlotSpec {
  Types membership_kind;
  KindSet element_kinds;
  std::optional<Types> default_element;
  std::optional<TransitionFeatureKind> transition_kind;
};

/// The untyped operations behind every accessor (member_accessor.cpp).
struct SlotOps {
  [[nodiscard]] static Element* member_of(const Element* membership, const KindSet& kinds) noexcept;
  static MemberPair set(Element& owner, Element*& slot, const SlotSpec& spec, Element* given_membership,
                        Types membership_kind, Element& element, NameID name);
  static MemberPair set_kind(Element& owner, Element*& slot, const SlotSpec& spec, Types element_kind);
  static MemberPair add(Element& owner, Element*& slot, const SlotSpec& spec);
  static Element* reset(Element& owner, Element*& slot, const SlotSpec& spec, bool keep);
};

template <typename M, typename E>
struct SlotSpecOf {
  static const SlotSpec value;
};

/// The generated slot catalogue's way to the slot fields (befriended by
/// every class with slots).
struct SlotCatalogueAccess;

}  // namespace detail

/// Whether a kind may be written into a slot whose member elements are
/// `E`: concrete and of an `E` kind. The checking twin of the contract
/// that `set_member_element(Types)` enforces; boundaries call it first.
template <typename E>
[[nodiscard]] bool is_settable_member_kind(Types kind) noexcept {
  return kind_set_v<std::remove_cv_t<E>>.contains(kind) && !kind_traits(kind).is_abstract;
}

template <typename M, typename E, typename Form>
class MemberAccessor {
  static constexpr bool is_mut = std::is_same_v<Form, Mut>;
  using OwnerT = std::conditional_t<is_mut, Element, const Element>;
  using SlotT = std::conditional_t<is_mut, Element*, Element* const>;

 public:
  using membership_type = M;
  using element_type = E;

  MemberAccessor(OwnerT& owner, SlotT& slot) noexcept : owner_(&owner), slot_(&slot) {}

  [[nodiscard]] static const detail::SlotSpec& spec() noexcept { return detail::SlotSpecOf<M, E>::value; }

  // -- Reads ------------------------------------------------------------------

  [[nodiscard]] OwnerT& owner() const noexcept { return *owner_; }
  /// The slot's membership, or null.
  [[nodiscard]] auto* membership() const noexcept {
    using R = std::conditional_t<is_mut, M, const M>;
    return reinterpret_cast<R*>(*slot_);  // Element sits at offset 0 of every class
  }
  /// The membership's member when it is of an `E` kind, else null.
  [[nodiscard]] auto* member_element() const noexcept {
    using R = std::conditional_t<is_mut, E, const E>;
    return reinterpret_cast<R*>(detail::SlotOps::member_of(*slot_, kind_set_v<std::remove_cv_t<E>>));
  }
  /// Whether the slot holds a membership (whatever its member).
  explicit operator bool() const noexcept { return *slot_ != nullptr; }

  // -- Writes (Mut only) --------------------------------------------------------

  /// Makes `element` the member: reuses a membership of the accessor's kind
  /// (releasing its old owned member), replaces one of another kind.
  MemberPair set_member_element(E& element, NameID name = NameID::Regular) const
    requires is_mut
  {
    return detail::SlotOps::set(*owner_, *slot_, spec(), nullptr, spec().membership_kind, as_element(element), name);
  }
  /// An empty element removes the member and answers empty.
  std::optional<MemberPair> set_member_element(E* element, NameID name = NameID::Regular) const
    requires is_mut
  {
    if (element == nullptr) {
      remove_member_element();
      return std::nullopt;
    }
    return set_member_element(*element, name);
  }
  /// Written with a given membership object (the JSON reader builds them).
  MemberPair set_member_element(M& membership, E& element, NameID name = NameID::Regular) const
    requires is_mut
  {
    Element& m = as_element(membership);
    return detail::SlotOps::set(*owner_, *slot_, spec(), &m, m.type_id(), as_element(element), name);
  }
  /// A new element of `kind` in the owner's document. The kind must be a
  /// concrete `E` kind (`is_settable_member_kind`); an abstract kind throws
  /// `std::runtime_error` before anything changes.
  MemberPair set_member_element(Types kind) const
    requires is_mut
  {
    return detail::SlotOps::set_kind(*owner_, *slot_, spec(), kind);
  }
  /// The checking twin for kinds from outside: empty, creating nothing,
  /// when the kind is no concrete `E` kind.
  std::optional<MemberPair> try_set_member_element(Types kind) const
    requires is_mut
  {
    if (!is_settable_member_kind<E>(kind)) return std::nullopt;
    return set_member_element(kind);
  }
  /// The existing pair, or a new default member.
  MemberPair add_member_element() const
    requires is_mut
  {
    return detail::SlotOps::add(*owner_, *slot_, spec());
  }
  /// Releases the membership and an owned member; a referenced member stays.
  void remove_member_element() const
    requires is_mut
  {
    (void)detail::SlotOps::reset(*owner_, *slot_, spec(), false);
  }
  /// Releases the membership and answers the member, detached when it was
  /// owned; null when the slot was empty.
  E* extract_member_element() const
    requires is_mut
  {
    return reinterpret_cast<E*>(detail::SlotOps::reset(*owner_, *slot_, spec(), true));
  }

 protected:
  template <typename T>
  static Element& as_element(T& value) noexcept {
    return reinterpret_cast<Element&>(value);  // Element sits at offset 0 of every class
  }
  OwnerT* owner_;
  SlotT* slot_;
};

/// The argument of a parameter membership: the expression in the feature
/// value of its ReferenceUsage, or null. A parameter whose member is no
/// ReferenceUsage is a contract failure.
[[nodiscard]] Expression* parameter_argument(const Element* parameter_membership) noexcept;

/// The parameter of an action usage: a ParameterMembership owning a
/// ReferenceUsage whose feature value holds the argument expression.
template <typename Form>
class ParameterAccessor : public MemberAccessor<ParameterMembership, ReferenceUsage, Form> {
  using Base = MemberAccessor<ParameterMembership, ReferenceUsage, Form>;

 public:
  using Base::Base;
  /// The argument, or null without parameter or argument.
  [[nodiscard]] std::conditional_t<std::is_same_v<Form, Mut>, Expression, const Expression>* argument()
      const noexcept {
    return parameter_argument(*this->slot_);
  }
  /// Sets (or with null removes) the argument, building the parameter
  /// when missing; empty when `expression` was null.
  std::optional<MemberPair> set_argument(Expression* expression) const
    requires std::is_same_v<Form, Mut>;
  /// A new argument of `kind` (an Expression kind).
  MemberPair set_argument(Types kind) const
    requires std::is_same_v<Form, Mut>;
  void remove_argument() const
    requires std::is_same_v<Form, Mut>;
  Expression* extract_argument() const
    requires std::is_same_v<Form, Mut>;
};

/// A slot that holds a reference to a feature or an owned feature chain.
template <typename Form>
class ChainedMemberAccessor : public MemberAccessor<Membership, Feature, Form> {
  using Base = MemberAccessor<Membership, Feature, Form>;

 public:
  using Base::Base;
  /// The feature, owned through an OwningMembership.
  MemberPair set_owned_member_element(Feature& feature) const
    requires std::is_same_v<Form, Mut>;
  /// An OwningMembership owning a plain Feature that chains `chain`.
  MemberPair set_member_element_chain(std::span<Feature* const> chain) const
    requires std::is_same_v<Form, Mut>;
};

/// A new Feature in `owner`'s document that chains `chain`, in order; it
/// has no parent yet.
Feature& make_chaining_feature(Element& owner, std::span<Feature* const> chain);

/// Visits the filled slots' memberships in order (the generated slot
/// helpers call it); answers the visitor's state.
VisitAction visit_slot_memberships(AstNodeVisitor<Element>& visitor, std::initializer_list<Element*> slots);

// -- The catalogue ------------------------------------------------------------------

/// One member slot of the model as the metaclass table declares it.
struct SlotInfo {
  /// The class that declares the slot: a kind or a mixin.
  std::string_view owner;
  /// The kinds whose elements have the slot.
  KindSet owner_kinds;
  /// The slot's name; its accessor method is `<name>_member`.
  std::string_view name;
  /// The membership kind the accessor creates.
  Types membership;
  /// The class of member elements it accepts, and its kinds.
  std::string_view element;
  KindSet element_kinds;
  /// The accessor class: "MemberAccessor" or one derived from it.
  std::string_view accessor;
  /// The slot field of an element of an `owner_kinds` kind.
  Element*& (*field)(Element& owner) noexcept;
  const detail::SlotSpec& (*spec)() noexcept;
};

/// Every slot, in table order: the kinds' slots in kind order, then the
/// mixins'; the slots of one class in field (and visit) order.
[[nodiscard]] std::span<const SlotInfo> slot_catalogue() noexcept;
/// The slot named `name` that elements of `owner_kind` have, or null.
[[nodiscard]] const SlotInfo* find_slot(Types owner_kind, std::string_view name) noexcept;

/// A slot of one element reached through the catalogue, for code that
/// names slots at run time (the JSON reader, Python, table-driven tests):
/// the operations of `MemberAccessor` with kinds checked at run time.
class SlotHandle {
 public:
  /// `owner` must be of one of the slot's owner kinds (contract failure).
  SlotHandle(Element& owner, const SlotInfo& info) noexcept;

  [[nodiscard]] const SlotInfo& info() const noexcept { return *info_; }
  [[nodiscard]] Element& owner() const noexcept { return *owner_; }
  [[nodiscard]] Element* membership() const noexcept { return *slot_; }
  /// The member when it is of the slot's element kinds, else null.
  [[nodiscard]] Element* member_element() const noexcept;
  explicit operator bool() const noexcept { return *slot_ != nullptr; }

  /// Whether a new member of `kind` may be written: a concrete kind of the
  /// slot's element kinds.
  [[nodiscard]] bool accepts(Types kind) const noexcept;
  /// A new member of `kind`; empty, creating nothing, when not `accepts`.
  std::optional<MemberPair> try_set_member_element(Types kind) const;
  /// `element` as the member; its kind must be one of the slot's (contract
  /// failure).
  MemberPair set_member_element(Element& element) const;
  /// The existing pair, or a new default member (owning slots only).
  MemberPair add_member_element() const;
  void remove_member_element() const;
  Element* extract_member_element() const;

 private:
  Element* owner_;
  Element** slot_;
  const SlotInfo* info_;
};

}  // namespace vorlan::sysml
