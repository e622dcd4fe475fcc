// Placeholder elements: what an unresolved or cleared reference points to
// instead of nothing. They are ordinary elements of one process-wide SysML
// document, "memory://placeholders.sysml": its root namespace and six named
// placeholders ("<placeholder Classifier>", "<placeholder Namespace>",
// "<placeholder Feature>", "<placeholder Metaclass>", "<placeholder
// Membership>", "<placeholder ConjugatedPortDefinition>"), one per pool.
// Every kind is served by one of them (the `placeholder` column of the
// metaclass table).
//
// Invariants:
// - The document is built completely (root, six elements, their names and
//   ids) before anyone can see it, and published once: a build that fails
//   leaves nothing behind and the next request builds afresh.
// - After publication the document and its elements are read-only: no
//   element is added, released or renamed, no reference into them is
//   recorded (sysml.model/reference_ends.hpp), nothing is owned by them.
//   Operations that would write one fail the contract ("Placeholders are
//   read-only"); debug builds also check that the placeholder document's
//   tables stay as they were built.
// - `is_placeholder` is one atomic load and one comparison; it never builds
//   the document (no element can be a placeholder before it is published).
// - The document lives until the process ends (it is never destroyed, so
//   documents torn down at exit may still point at its elements).
//
// Threads: every function here may be called from any thread at any time;
// the first caller builds, concurrent first callers wait for it.
#pragma once

#include <cstdint>
#include <span>

#include "basic_parser/ast/node_ref.hpp"
#include "core/function_ref.hpp"
#include "sysml.model/class_traits.hpp"
#include "sysml.model/element_pool.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan {
class BasicDocument;
template <typename Traits>
class Document;
}  // namespace vorlan

namespace vorlan::sysml {

struct SysMLTraits;
class Element;
class GeneratedDocument;
class Namespace;
class Classifier;
class Feature;
class Metaclass;
class Membership;
class ConjugatedPortDefinition;

/// The URL of the placeholder document.
inline constexpr std::string_view placeholder_document_url = "memory://placeholders.sysml";
/// Its document id and owning library id.
inline constexpr std::uint32_t placeholder_document_id = 0xFFFFFFFFU;

/// The placeholder document, built on the first call. Throws what building
/// throws (nothing is kept then).
[[nodiscard]] Document<SysMLTraits>& placeholder_document();
/// Whether the element belongs to the placeholder document.
[[nodiscard]] bool is_placeholder(const Element& element) noexcept;
/// Whether the document is the placeholder document.
[[nodiscard]] bool is_placeholder_document(const BasicDocument* document) noexcept;

/// The placeholder that serves a role (the [[placeholder]] rows of the table).
[[nodiscard]] NodeRef<Element> placeholder_for_role(PlaceholderRole role);
[[nodiscard]] NodeRef<Element> placeholder_element_reference();
[[nodiscard]] NodeRef<Namespace> placeholder_namespace_reference();
[[nodiscard]] NodeRef<Classifier> placeholder_type_reference();
[[nodiscard]] NodeRef<Classifier> placeholder_classifier_reference();
[[nodiscard]] NodeRef<Feature> placeholder_feature_reference();
[[nodiscard]] NodeRef<Metaclass> placeholder_metaclass_reference();
[[nodiscard]] NodeRef<Membership> placeholder_membership_reference();
[[nodiscard]] NodeRef<ConjugatedPortDefinition> placeholder_conjugated_port_definition_reference();

/// The placeholder that stands in for a reference to an element of `kind`.
/// A value that is no kind is a contract failure.
[[nodiscard]] NodeRef<Element> select_placeholder_reference(Types kind);
/// The same for the kind of class T, stored in `out`.
template <MetaclassType T>
void placeholder_reference(NodeRef<Element>& out) {
  out = placeholder_for_role(kind_traits(type_enum_v<T>).placeholder);
}

/// The placeholder a relationship's target is repointed to when its
/// reference goes away (the generated `target_placeholder` of the kind).
/// A kind without target end is a contract failure.
[[nodiscard]] NodeRef<Element> relationship_target_placeholder(Types relationship);

/// The 23 relationship kinds that carry references, in the table's
/// `reference_order`.
[[nodiscard]] std::span<const Types> reference_relationship_kinds() noexcept;
/// Calls `visitor` once per reference-carrying kind, in that order, with
/// the kind and its pool's untyped storage in `document`.
void visit_reference_relationship_pools(
    const GeneratedDocument& document,
    FunctionRef<void(Types kind, const detail::GenericArenaStorage& pool)> visitor);

/// Whether the placeholder document is exactly as it was built: one element
/// per placeholder pool (two Namespaces), no back-link record, no member-name
/// map, no queued message, no dependent document. False before it is built.
[[nodiscard]] bool placeholder_document_is_pristine() noexcept;

namespace detail {

/// Test hook: called before each step of building the placeholder document
/// (0: the document, 1..6: the placeholders, 7: publishing); a hook that
/// throws fails the build at that step. Null removes it.
using PlaceholderBuildHook = void (*)(int step);
void set_placeholder_build_hook(PlaceholderBuildHook hook) noexcept;

}  // namespace detail
}  // namespace vorlan::sysml
