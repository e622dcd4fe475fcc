// Where names are looked up: the scope in which the first name of a
// reference starts, for every kind of element that holds one.
//
// The primitives climb the ownership tree: the nearest enclosing namespace,
// one step out of an expression, the climb out of nested expressions, and
// the scope an assignment or a feature chain imposes through the result
// type of its first argument (`x.b` looks `b` up in the type of `x`). The
// per-kind choice among them is the table's `scope_rule` column, read by
// `relationship_scope` (after linking: printer, IDE features, validation)
// and `relationship_scope_for_linking` (the linker).
//
// Invariants:
// - Nothing fails on model content: a missing owner, namespace or slot
//   gives an empty scope; a model read from JSON may lack any of them.
// - Every climb is a loop moving strictly upwards: no recursion, no
//   allocation (20,000 nested expressions are climbed on a small stack).
//
// Threads: read-only; any thread that may read the documents involved.
#pragma once

#include <cstdint>

namespace vorlan::sysml {

class Element;
class Namespace;

/// Where the first name of a reference is looked up.
struct ReferenceScope {
  /// The scope element: a namespace found by climbing, the result type of an
  /// explicit scope, or an assignment without target argument; none.
  const Element* scope = nullptr;
  /// Set when the scope comes from an expression: lookup is confined to it.
  bool expression_context = false;
  /// The three tag bits of the result typing the scope was taken from.
  std::uint8_t tag = 0;

  /// Whether the record says anything (a scope, the flag or a tag).
  [[nodiscard]] bool is_set() const noexcept { return scope != nullptr || expression_context || tag != 0; }
  friend bool operator==(const ReferenceScope&, const ReferenceScope&) noexcept = default;
};

/// The nearest proper ancestor (through scoped owners) of a Namespace kind;
/// none for null or when there is none.
[[nodiscard]] const Namespace* enclosing_namespace(const Element* element) noexcept;

/// One step: the enclosing namespace, moved out of a constructor's result
/// feature, and replaced by an enclosing instantiation expression (the
/// expression itself for a feature value's content, else the argument).
[[nodiscard]] ReferenceScope reference_scope_step(const Element& element) noexcept;
/// The step, repeated out of feature reference and instantiation
/// expressions until the scope is neither.
[[nodiscard]] ReferenceScope reference_scope_of(const Element& element) noexcept;
/// The scope an AssignmentActionUsage (its target argument's result type)
/// or a FeatureChainExpression (its first argument's result type) imposes
/// on the references inside it; an empty record for anything else.
[[nodiscard]] ReferenceScope explicit_reference_scope(const Element* owner) noexcept;
/// The explicit scope of `owner` when it is set, else `reference_scope_of`.
[[nodiscard]] ReferenceScope resolve_reference_scope(const Element& element, const Element* owner) noexcept;

/// Whether lookup in `scope` is confined to arguments: an instantiation
/// expression, or the result feature of a constructor expression.
[[nodiscard]] bool is_argument_scope(const Element* scope) noexcept;

/// The scope of a specialisation, subclassification, subsetting,
/// redefinition or cross subsetting owned by `parent`.
[[nodiscard]] ReferenceScope owner_argument_scope(const Element* parent) noexcept;
/// The scope of a membership's member reference: the explicit scope of its
/// owning namespace when set, else the membership's climbed scope.
[[nodiscard]] ReferenceScope membership_scope(const Element& membership) noexcept;

/// The scope of the reference an element of any concrete kind holds, by
/// its kind's scope rule (elements that are no relationship: themselves).
[[nodiscard]] ReferenceScope relationship_scope(const Element& node) noexcept;
/// The same for the linker: the transition-source membership of a
/// transition resolves around the transition.
[[nodiscard]] ReferenceScope relationship_scope_for_linking(const Element& node) noexcept;

/// The namespace in which the names an element uses are looked up.
[[nodiscard]] const Namespace* lookup_namespace_of(const Element& element) noexcept;

}  // namespace vorlan::sysml
