"""generated/dispatch.hpp: visiting a kind with its C++ class."""

from __future__ import annotations

from metaclasses.table import Table
from metaclasses.cpp import preamble


def render_dispatch(t: Table) -> str:
    all_cases = "\n".join(
        f"    case Types::{k.name}:\n      return std::forward<F>(f)(KindTag<Types::{k.name}>{{}});" for k in t.kinds
    )
    concrete_cases = []
    for k in t.kinds:
        if k.abstract:
            concrete_cases.append(f"    case Types::{k.name}:\n      return false;")
        else:
            concrete_cases.append(
                f"    case Types::{k.name}:\n      std::forward<F>(f)(KindTag<Types::{k.name}>{{}});\n      return true;"
            )
    body = f"""namespace vorlan::sysml {{

/// A kind as a type: the argument that the dispatchers pass, so the body can
/// use the kind as a constant (`decltype(tag)::value`, or `tag` where a
/// `Types` is expected).
template <Types K>
using KindTag = std::integral_constant<Types, K>;

/// Calls `f(KindTag<K>{{}})` for the K that equals `kind` and returns what it
/// returns; `f` is instantiated for every kind, so its result type must not
/// depend on K. One `switch` over all kinds, without a default: a kind
/// missing from this file is a compiler warning (-Wswitch). A value that is no kind is
/// a contract failure.
template <typename F>
constexpr decltype(auto) dispatch_kind(Types kind, F&& f) {{
  switch (kind) {{
{all_cases}
  }}
  ::vorlan::detail::contract_failed("Precondition failed: is_valid_kind(kind)", std::source_location::current());
}}

/// Calls `f(KindTag<K>{{}})` when `kind` is a concrete kind K and answers true;
/// answers false, calling nothing, for an abstract kind or a value that is no
/// kind. `f` is instantiated for the concrete kinds only.
template <typename F>
constexpr bool dispatch_concrete_kind(Types kind, F&& f) {{
  switch (kind) {{
{chr(10).join(concrete_cases)}
  }}
  return false;
}}

}}  // namespace vorlan::sysml
"""
    return preamble(
        ["<source_location>", "<type_traits>", "<utility>", "", '"core/contract.hpp"', '"sysml.model/generated/types.hpp"'],
        body,
    )
