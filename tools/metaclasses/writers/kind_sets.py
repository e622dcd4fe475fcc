"""generated/kind_sets.hpp: class, mixin, metamodel and named kind sets."""

from __future__ import annotations

from metaclasses.table import KindSetDef, Table
from metaclasses.cpp import cpp_name, preamble, set_line, set_literal


def set_definition(s: KindSetDef) -> list[str]:
    parts = [f"kinds {', '.join(s.kinds)}"] if s.kinds else []
    if s.classes:
        parts.append(f"classes {', '.join(s.classes)}")
    if s.metamodel:
        parts.append(f"metamodel {', '.join(s.metamodel)}")
    return ["", f"/// {s.doc}", f"/// From: {'; '.join(parts)}.",
            f"inline constexpr KindSet {cpp_name(s.name)} = {set_literal(s.members)};  // {len(s.members)}"]


def render_kind_set_headers(t: Table) -> dict[str, str]:
    """generated/<header>.hpp for the kind sets with a `header` column: the
    same `kind_sets` namespace, with their sizes asserted there."""
    files: dict[str, str] = {}
    for header in sorted({s.header for s in t.kind_sets if s.header is not None}):
        sets = [s for s in t.kind_sets if s.header == header]
        out = ["namespace vorlan::sysml::kind_sets {"]
        for s in sets:
            out += set_definition(s)
        out.append("")
        for s in sets:
            out.append(f"static_assert({cpp_name(s.name)}.count() == {s.count});")
        out += ["", "}  // namespace vorlan::sysml::kind_sets"]
        includes = ['"sysml.model/generated/types.hpp"', '"sysml.model/kind_set.hpp"']
        files[f"{header}.hpp"] = preamble(includes, "\n".join(out) + "\n")
    return files


def render_kind_sets(t: Table) -> str:
    out = ["namespace vorlan::sysml {", ""]
    out.append("/// Class kind sets: the kinds whose class is C or derives from C, through")
    out.append("/// the primary bases and the mixins. `class_kinds::Feature` holds every kind")
    out.append("/// whose element is a `Feature` object. Abstract kinds are members too.")
    out.append("namespace class_kinds {")
    out.append("")
    out.append("// Metaclasses, in kind order.")
    for k in t.kinds:
        m = t.class_sets[k.name]
        out.append(set_line(k.name, m))
    out.append("")
    out.append("// Internal classes of vorlan::sysml::detail.")
    for d in t.detail_classes:
        m = t.class_sets[d.qualified]
        out.append(set_line(d.name, m))
    out.append("")
    out.append("// Mixins: the kinds whose class has the mixin, directly, through a base")
    out.append("// class or through a derived mixin.")
    for mx in t.mixins:
        m = t.class_sets[mx.name]
        out.append(set_line(mx.name, m))
    out.append("")
    out.append("}  // namespace class_kinds")
    out.append("")
    out.append("/// Metamodel kind sets: the kinds whose metaclass is M or specialises M in")
    out.append("/// the KerML/SysML metamodel (all generalisations, not only the primary")
    out.append("/// base). `metamodel_kinds::Expression` includes `ConstraintUsage`;")
    out.append("/// `class_kinds::Expression` does not.")
    out.append("namespace metamodel_kinds {")
    out.append("")
    for k in t.kinds:
        m = t.metamodel_sets[k.name]
        out.append(set_line(k.name, m))
    out.append("")
    out.append("}  // namespace metamodel_kinds")
    out.append("")
    out.append("/// Named kind sets that are no single class closure.")
    out.append("namespace kind_sets {")
    out.append("")
    abstract = [k.id for k in t.kinds if k.abstract]
    concrete = [k.id for k in t.kinds if not k.abstract]
    out.append("/// Kinds that no element ever has.")
    out.append(f"inline constexpr KindSet abstract = {set_literal(abstract)};  // {len(abstract)}")
    out.append("/// Kinds with a pool.")
    out.append(f"inline constexpr KindSet concrete = {set_literal(concrete)};  // {len(concrete)}")
    for s in t.kind_sets:
        if s.header is None:
            out += set_definition(s)
    out.append("")
    out.append("}  // namespace kind_sets")
    out.append("")
    out.append("namespace detail {")
    out.append("")
    out.append("/// The class kind set of each kind's own class, in kind order.")
    out.append("inline constexpr std::array<KindSet, kind_count> class_kind_sets{")
    out += [f"    class_kinds::{k.name}," for k in t.kinds]
    out.append("};")
    out.append("")
    out.append("/// The class kind set of each mixin, in `Mixin` order.")
    out.append("inline constexpr std::array<KindSet, mixin_count> mixin_kind_sets{")
    out += [f"    class_kinds::{m.name}," for m in t.mixins]
    out.append("};")
    out.append("")
    out.append("/// The metamodel kind set of each kind, in kind order.")
    out.append("inline constexpr std::array<KindSet, kind_count> metamodel_kind_sets{")
    out += [f"    metamodel_kinds::{k.name}," for k in t.kinds]
    out.append("};")
    out.append("")
    out.append("}  // namespace detail")
    out.append("}  // namespace vorlan::sysml")
    includes = ["<array>", "", '"sysml.model/generated/kind_traits.hpp"', '"sysml.model/generated/types.hpp"',
                '"sysml.model/kind_set.hpp"']
    return preamble(includes, "\n".join(out) + "\n")
