"""generated/checks.cpp: static checks of the set sizes and relations."""

from __future__ import annotations

from metaclasses.table import Table
from metaclasses.cpp import BANNER, cpp_name


def render_checks(t: Table) -> str:
    lines = [
        f"// {BANNER}",
        "// Compile-time checks of the generated tables; compiled once, into the",
        "// model library.",
        "",
        '#include "sysml.model/generated/dispatch.hpp"',
        '#include "sysml.model/generated/kind_sets.hpp"',
        '#include "sysml.model/generated/kind_traits.hpp"',
        '#include "sysml.model/generated/types.hpp"',
        "",
        "#include <utility>",
        "",
        "namespace vorlan::sysml {",
        "namespace {",
        "",
        "// Every enumerator has the value of its row, and every table has one row",
        "// per kind in kind order.",
        "constexpr bool tables_in_kind_order() {",
        "  for (std::size_t i = 0; i < kind_count; ++i) {",
        "    const auto& traits = detail::kind_traits_table[i];",
        "    if (std::to_underlying(traits.kind) != i || traits.name != detail::kind_names[i]) return false;",
        "    if (!detail::class_kind_sets[i].contains(traits.kind)) return false;",
        "    if (!detail::metamodel_kind_sets[i].contains(traits.kind)) return false;",
        "  }",
        "  return true;",
        "}",
        "static_assert(tables_in_kind_order());",
        "",
        "// The name index is sorted, so lookups may bisect it.",
        "constexpr bool names_sorted() {",
        "  for (std::size_t i = 1; i < kind_count; ++i)",
        "    if (!(detail::kinds_by_name[i - 1].first < detail::kinds_by_name[i].first)) return false;",
        "  return true;",
        "}",
        "static_assert(names_sorted());",
        "",
    ]
    for k in t.kinds:
        lines.append(f"static_assert(std::to_underlying(Types::{k.name}) == {k.id});")
    lines.append("")
    lines.append("// Sizes of the kind sets, as the table computed them.")
    lines.append(f"static_assert(kind_sets::abstract.count() == abstract_kind_count);")
    lines.append(f"static_assert(kind_sets::concrete.count() == concrete_kind_count);")
    for s in t.kind_sets:
        if s.header is None:
            lines.append(f"static_assert(kind_sets::{cpp_name(s.name)}.count() == {s.count});")
    lines += ["", "}  // namespace", "}  // namespace vorlan::sysml", ""]
    return "\n".join(lines)
