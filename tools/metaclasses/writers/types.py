"""generated/types.hpp: the kind enumeration."""

from __future__ import annotations

from metaclasses.table import Table
from metaclasses.cpp import preamble


def render_types(t: Table) -> str:
    n = len(t.kinds)
    enum = "\n".join(f"  {k.name} = {k.id}," for k in t.kinds)
    names = "\n".join(f'    "{k.name}",' for k in t.kinds)
    by_name = "\n".join(f'    {{"{k.name}", Types::{k.name}}},' for k in sorted(t.kinds, key=lambda k: k.name))
    abstract = sum(k.abstract for k in t.kinds)
    body = f"""namespace vorlan::sysml {{

/// The kind of a model element, one byte: the metaclass of the element. The
/// values and their order are fixed; pools, per-kind tables and stored kind
/// sets depend on them.
enum class Types : std::uint8_t {{
{enum}
}};

/// Number of kinds; every value below it is a kind.
inline constexpr std::size_t kind_count = {n};
/// Kinds that no element ever has (they have a class and are members of kind
/// sets, but no pool).
inline constexpr std::size_t abstract_kind_count = {abstract};
inline constexpr std::size_t concrete_kind_count = {n - abstract};

namespace detail {{

/// Name of each kind, in kind order.
inline constexpr std::array<std::string_view, kind_count> kind_names{{
{names}
}};

/// (name, kind) in name order, for lookups by name.
inline constexpr std::array<std::pair<std::string_view, Types>, kind_count> kinds_by_name{{{{
{by_name}
}}}};

}}  // namespace detail
}}  // namespace vorlan::sysml
"""
    return preamble(["<array>", "<cstddef>", "<cstdint>", "<string_view>", "<utility>"], body)
