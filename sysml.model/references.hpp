// Writing resolved references into relationships and taking them back.
//
// The linker and the JSON reader hand a relationship and the element a name
// resolved to; `apply_reference_to` stores it where the relationship kind
// keeps that end, and `reset_reference` puts a placeholder back there. Where
// an end lives is the kind's `reference_path` (the metaclass table), never a
// switch over kinds here:
// - a type relationship owned by a type keeps its target twice, in the
//   owner's heritage or type-relationship row and in its own end; both
//   change together (`RelatedElements::runtime_replace_relationship_end`);
// - a membership or import owned by a namespace likewise, with the
//   namespace's children row; an annotation owned by an annotating element
//   with its about row; a membership held in an owner's member slot
//   through the slot;
// - everything else (member type relationships, memberships and imports
//   without owning namespace, declared targets not owned by a type) only
//   in its own end.
//
// Invariants:
// - `ReferenceOk` means the referent is stored: an end that cannot hold a
//   reference (an owning membership's member, an annotation placed on the
//   element it annotates) answers `UnsettableReference`, never success.
// - Every error leaves the model exactly as it was: kind and already-set
//   tests run before anything is written.
// - Kind mismatches of referents are error values (the JSON reader passes
//   arbitrary elements); contract failures are kept for inconsistencies of
//   the model itself (a relationship missing from its owner's row, a kind
//   no path knows).
// - A reset leaves a placeholder (dependency rows are removed instead);
//   callers test `is_placeholder`, never for a particular placeholder.
//
// Threads: none taken; the caller holds the documents involved exclusively.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <variant>

#include <fmt/format.h>

#include "basic_parser/ast/node_ref.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {

class Element;
class Relationship;
class Feature;
namespace detail {
class TypeRelationship;
}

/// Where a reference is applied: a position hint (the row of the
/// relationship in the owner's list, when the caller knows it; tried first)
/// and the reference's end, name and scope.
struct ReferenceContext {
  std::optional<std::uint32_t> index;
  ReferenceInfo info;
};

/// The element now at the end (after following a membership to its member
/// and a port definition to its conjugate), with the caller's info.
struct ReferenceOk {
  NodeRef<Element> element;
  ReferenceInfo info;
};

/// The referent is of no kind the end accepts; `expected` is the end's class.
struct InvalidReferenceType {
  Types expected;
  NodeRef<Element> found;
};

/// The end already holds a resolved element (also when it is the requested one).
struct ReferenceAlreadySet {
  NodeRef<Element> current;
  NodeRef<Element> requested;
};

/// The end the reference would go to cannot hold a reference: the member of
/// an owning membership, the annotated element of an annotation that its
/// annotated element owns.
struct UnsettableReference {
  NodeRef<Element> relationship;
  NodeRef<Element> requested;
};

using ReferenceError = std::variant<InvalidReferenceType, ReferenceAlreadySet, UnsettableReference>;
using ReferenceResult = std::expected<ReferenceOk, ReferenceError>;

/// A chaining refused by the relationship kind.
struct NotChainableError {
  Types kind;
  RelationshipEnd end;
};

/// A reset that found something else at the end: `reference` is what was
/// found (empty when no end matched), `expected` what the caller recorded.
struct UnexpectedDifferentReference {
  OptionalNodeRef<Element> reference;
  NodeRef<Element> expected;
};
using ResetReferenceResult = std::expected<void, UnexpectedDifferentReference>;

/// Stores `referent` at the end of `relationship` that `context` names (the
/// end matters only for member type relationships and dependencies). With
/// `replace_existing` false a resolved end is never changed. A membership
/// referent stands for its member (for every path but membership imports).
ReferenceResult apply_reference_to(Relationship& relationship, Element& referent, ReferenceContext context,
                                   bool replace_existing);

/// Sets one end of a type relationship that no type owns. A relationship
/// owned by a type is a contract failure ("Expected a member relationship,
/// not a declaration relationship"); so is a declared-target kind.
ReferenceResult apply_member_relationship_reference_to(detail::TypeRelationship& relationship, Element& referent,
                                                       ReferenceInfo info, bool replace_existing);

/// Makes one end of a member type relationship own `chaining` (a Feature
/// whose feature chainings list the chain). Kinds whose two ends hold
/// different classes, or Classifiers, refuse (`NotChainableError`); same
/// precondition as above.
std::expected<ReferenceOk, NotChainableError> apply_member_relationship_chaining_to(
    detail::TypeRelationship& relationship, Feature& chaining, ReferenceInfo info);

/// Puts a placeholder back at the end of `relationship` that holds
/// `expected` (the source end first for member type relationships);
/// removes the first matching client, else supplier, row of a dependency.
ResetReferenceResult reset_reference(Relationship& relationship, const Element& expected);

}  // namespace vorlan::sysml

/// "Expected Type element but found Package (P)".
template <>
struct fmt::formatter<vorlan::sysml::InvalidReferenceType> : fmt::formatter<fmt::string_view> {
  auto format(const vorlan::sysml::InvalidReferenceType& e, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "Expected {} element but found {} ({})", e.expected, e.found->type_id(),
                          e.found);
  }
};

template <>
struct fmt::formatter<vorlan::sysml::ReferenceAlreadySet> : fmt::formatter<fmt::string_view> {
  auto format(const vorlan::sysml::ReferenceAlreadySet& e, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "Cannot set reference to {}, reference is already set to {}", e.requested,
                          e.current);
  }
};

template <>
struct fmt::formatter<vorlan::sysml::UnsettableReference> : fmt::formatter<fmt::string_view> {
  auto format(const vorlan::sysml::UnsettableReference& e, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "Cannot set reference to {}, {} holds no reference there", e.requested,
                          e.relationship);
  }
};

/// The text of the alternative held.
template <>
struct fmt::formatter<vorlan::sysml::ReferenceError> : fmt::formatter<fmt::string_view> {
  auto format(const vorlan::sysml::ReferenceError& e, fmt::format_context& ctx) const {
    return std::visit([&](const auto& alternative) { return fmt::format_to(ctx.out(), "{}", alternative); }, e);
  }
};

/// "Subclassification::target cannot be chained".
template <>
struct fmt::formatter<vorlan::sysml::NotChainableError> : fmt::formatter<fmt::string_view> {
  auto format(const vorlan::sysml::NotChainableError& e, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "{}::{} cannot be chained", e.kind, vorlan::sysml::end_name(e.end));
  }
};

template <>
struct fmt::formatter<vorlan::sysml::UnexpectedDifferentReference> : fmt::formatter<fmt::string_view> {
  auto format(const vorlan::sysml::UnexpectedDifferentReference& e, fmt::format_context& ctx) const {
    if (e.reference) {
      return fmt::format_to(ctx.out(), "Cannot reset reference {}, expected {}", e.reference, e.expected);
    }
    return fmt::format_to(ctx.out(), "No matching reference to reset: {}", e.expected);
  }
};
