// Import filters and the filter conditions of packages: the conjunction of
// condition expressions over one candidate element's metadata.
//
// A condition that fails to evaluate neither passes nor fails the filter
// (its diagnostics reach the caller with the filter context appended); a
// condition that yields no bool is reported and judged by its truth (null
// is false); the first false condition ends the walk.
#pragma once

#include <span>

#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "core/function_ref.hpp"

namespace vorlan::sysml {
class Element;
class Expression;
namespace stdlib {
class Cached;
}
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

class Compiler;

struct FilterInput {
  std::span<const Expression* const> conditions;
  /// May be null: an empty cache.
  const stdlib::Cached* stdlib = nullptr;
};

/// Receives each diagnostic: the element it originates from, the
/// diagnostic without its message, the elements being compiled when it
/// arose (outermost first; empty for the filter's own diagnostic), and the
/// message's format and arguments. Stores nothing.
using FilterReporter = FunctionRef<void(const Element& source, DiagnosticArgs&&, std::span<const Element* const>,
                                        fmt::string_view, fmt::format_args)>;

/// True when every condition holds on `target` (also for none).
bool evaluate_filter_conditions(Compiler& compiler, const Element& target, const FilterInput& input,
                                FilterReporter reporter);

}  // namespace vorlan::sysml::vm
