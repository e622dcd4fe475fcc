// The element filter of name resolution: a member found through an import
// that carries filter conditions (`import P::*[@Safety]`, or `filter`
// members of a package) is visible only when it passes every condition.
// The scope query asks the filter; the filter asks the evaluator seam.
//
// A condition that cannot be evaluated never hides a member: it is
// reported at the name segment being resolved and counts as passed. When
// the failure arose in a classification or cast (`istype`, `hastype`, `@`,
// `as`, `meta`), the likely cause is a name that the filter itself hides,
// and the report says so ("filter-reference", a warning).
//
// Threads: the filter runs on the thread of the resolution that called the
// scope query and holds nothing but its two references.
#pragma once

#include <span>

#include "basic_parser/diagnostic.hpp"
#include "sema/scope_query.hpp"

namespace vorlan::sysml {
class Element;
class Linker;
}  // namespace vorlan::sysml

namespace vorlan {
struct ResolutionContext;
}

namespace vorlan::sysml::sema {

class Evaluator;

/// The scope query's filter over `linker`'s current resolution and
/// `evaluator`; both must outlive the filter's use.
[[nodiscard]] ScopeQuery::Filter make_element_filter(Linker& linker, const Evaluator& evaluator);

/// Re-targets an evaluator diagnostic `diagnostic` (about `source`, with
/// the evaluation `stack` innermost last) to the segment `context` is
/// resolving and reports it through the context's reporter: its own
/// message becomes the first related entry, the message and code say why
/// the filter could not decide.
void report_filter_diagnostic(const ResolutionContext& context, const Element& source, DiagnosticArgs&& diagnostic,
                              std::span<const Element* const> stack, fmt::string_view format, fmt::format_args args);

}  // namespace vorlan::sysml::sema
