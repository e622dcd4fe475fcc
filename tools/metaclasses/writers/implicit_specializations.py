"""sysml.stdlib/generated/: the implicit-specialisation enumerations, the
qualified names of the implicit supertypes and the (kind, role) table."""

from __future__ import annotations

from metaclasses.cpp import BANNER, camel_case, preamble
from metaclasses.implicit import NONE, enumerator
from metaclasses.table import Table


def _cpp_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render_implicit_header(t: Table) -> str:
    imp = t.implicit
    segments: list[str] = []
    offsets = [0]
    for name in imp.supertypes:
        segments += name.split("::")
        offsets.append(len(segments))
    out = ["namespace vorlan::sysml::stdlib {", ""]
    out.append("/// The library types and features that semantic analysis adds as implicit")
    out.append("/// specialisations, in value order; the value indexes the cache's entries.")
    out.append("enum class ImplicitSupertype : std::uint8_t {")
    for i, name in enumerate(imp.supertypes):
        out.append(f"  {enumerator(name)} = {i},  // {name}")
    out.append("};")
    out.append(f"inline constexpr std::size_t implicit_supertype_count = {len(imp.supertypes)};")
    out.append("")
    out.append("/// The role in which an implicit supertype is asked for.")
    out.append("enum class ImplicitSpecializationKind : std::uint8_t {")
    for r in imp.roles:
        out.append(f"  {camel_case(r.name)} = {r.index},")
    out.append("};")
    out.append(f"inline constexpr std::size_t implicit_specialization_kind_count = {len(imp.roles)};")
    out.append("")
    out.append("namespace detail {")
    out.append("")
    out.append("/// The text name of every role, by value.")
    out.append(f"inline constexpr std::array<std::string_view, {len(imp.roles)}> implicit_specialization_kind_names{{")
    out += [f"    {_cpp_string(r.name)}," for r in imp.roles]
    out.append("};")
    out.append("")
    out.append("/// The qualified-name segments of every implicit supertype, one after the")
    out.append("/// other; supertype v has the segments [offsets[v], offsets[v + 1]).")
    out.append(f"inline constexpr std::array<std::string_view, {len(segments)}> implicit_supertype_segments{{")
    for name in imp.supertypes:
        out.append("    " + ", ".join(_cpp_string(s) for s in name.split("::")) + ",")
    out.append("};")
    out.append(f"inline constexpr std::array<std::uint16_t, {len(offsets)}> implicit_supertype_offsets{{")
    for i in range(0, len(offsets), 16):
        out.append("    " + ", ".join(str(o) for o in offsets[i:i + 16]) + ",")
    out.append("};")
    out.append("")
    out.append(f"/// The cell of a (kind, role) without a supertype.")
    out.append(f"inline constexpr std::uint8_t no_implicit_supertype = {NONE};")
    out.append(f"/// Cells that hold a supertype.")
    out.append(f"inline constexpr std::size_t implicit_supertype_cell_count = {imp.cell_count};")
    out.append("/// The table: one row per kind, one cell per role, each an ImplicitSupertype")
    out.append("/// value or `no_implicit_supertype`. Only Type kinds have set cells.")
    out.append(f"using ImplicitSupertypeRow = std::array<std::uint8_t, {len(imp.roles)}>;")
    out.append(f"extern const std::array<ImplicitSupertypeRow, {len(t.kinds)}> implicit_supertype_table;")
    out.append("")
    out.append("}  // namespace detail")
    out.append("}  // namespace vorlan::sysml::stdlib")
    return preamble(["<array>", "<cstddef>", "<cstdint>", "<string_view>"], "\n".join(out) + "\n")


def render_implicit_table(t: Table) -> str:
    imp = t.implicit
    lines = [
        f"// {BANNER}",
        "// The implicit supertype of every (kind, role); rows in kind order.",
        "",
        '#include "sysml.stdlib/generated/implicit_specializations.hpp"',
        "",
        "namespace vorlan::sysml::stdlib::detail {",
        "",
        f"constinit const std::array<ImplicitSupertypeRow, {len(t.kinds)}> implicit_supertype_table{{{{",
    ]
    for k in t.kinds:
        row = imp.cells[k.id]
        if all(c == NONE for c in row):
            lines.append(f"    // {k.id} {k.name}: none")
            lines.append("    ImplicitSupertypeRow{" + ", ".join(["255"] * len(row)) + "},")
        else:
            lines.append(f"    // {k.id} {k.name}")
            lines.append("    ImplicitSupertypeRow{" + ", ".join(str(c) for c in row) + "},")
    lines += ["}};", "", "}  // namespace vorlan::sysml::stdlib::detail", ""]
    return "\n".join(lines)


def render_stdlib(t: Table) -> dict[str, str]:
    return {
        "implicit_specializations.hpp": render_implicit_header(t),
        "implicit_table.cpp": render_implicit_table(t),
    }
