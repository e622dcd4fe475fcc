// The references a document's model makes to elements outside themselves:
// one walk over the pools of the reference-carrying relationship kinds and
// of the expressions, in one order (the table's `referenced_order`), which
// the document reports its referenced documents through
// (`Document<SysMLTraits>::visit_references`) and which yields the
// referenced elements themselves to whoever asks.
//
// Invariants:
// - The walk yields every reference that holds a count on another
//   document exactly once: the ends of each live relationship of the 24
//   reference-carrying kinds (each kind's own pool) as its kind's
//   `referenced_ends` rule says, then per live expression (ascending kind,
//   slot order) its stored instantiated type and its result typing.
// - A placeholder is never yielded, on any row: the placeholder document is
//   never counted, and it is shared by every thread. The test lives in one
//   place, `is_reported_reference`.
// - Ownership decides the rest, in one place as well
//   (`visit_referenced_ends`): an end the relationship owns is part of the
//   document, not a reference; nor is the source end that owns the
//   relationship.
// - The walk reads pools only: no recursion, no allocation, one callback
//   per reference; a callback answering false stops it at once.
//
// Threads: the walk only reads; the caller holds the document at least
// shared. The placeholder document is built on first use, thread-safely.
#pragma once

#include "core/function_ref.hpp"

namespace vorlan::sysml {

class Element;
class GeneratedDocument;

/// Called with each element reported; answers false to stop the walk.
using ReferencedElementVisitor = FunctionRef<bool(const Element&)>;

/// Whether an end is reported at all: present and not a placeholder.
[[nodiscard]] bool is_reported_reference(const Element* end) noexcept;

/// The referenced-end filter of the relationships with two ends of their
/// own: hands `source` to `on_source` unless it is no reported reference,
/// the relationship owns it or it owns the relationship; then `target` to
/// `on_target` unless it is no reported reference or the relationship owns
/// it. False as soon as a visitor answers false (the target is then not
/// looked at); true otherwise.
bool visit_referenced_ends(const Element& relationship, const Element* source, const Element* target,
                           ReferencedElementVisitor on_source, ReferencedElementVisitor on_target);

/// The walk: every element the document's relationships and expressions
/// refer to, in walk order (one call per reference; an element is yielded
/// as often as it is referenced, elements of the document itself
/// included). False when the visitor stopped it.
bool visit_referenced_elements(const GeneratedDocument& document, ReferencedElementVisitor visitor);

}  // namespace vorlan::sysml
