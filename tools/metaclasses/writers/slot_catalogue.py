"""generated/slot_catalogue.cpp: every member slot of the model as data, in
table order (kinds in kind order, then mixins), each slot of a class in
field order. Tests hold the catalogue against the documented one, and the
boundaries that name a slot by its text (the JSON reader, Python) find it
here with the kinds it accepts."""

from __future__ import annotations

from metaclasses.cpp import BANNER, set_literal
from metaclasses.table import Table


def slot_rows(t: Table) -> list[tuple[str, bool, object]]:
    """(owner, is mixin, slot) in catalogue order."""
    rows = [(k.name, False, s) for k in t.kinds for s in k.slots]
    rows += [(m.name, True, s) for m in t.mixins for s in m.slots]
    return rows


def render_slot_catalogue(t: Table) -> str:
    rows = slot_rows(t)
    fields: list[str] = []
    entries: list[str] = []
    for owner, mixin, s in rows:
        function = f"{owner}_{s.name}"
        part = f"mixin_part<{owner}>(owner)" if mixin else f"static_cast<{owner}&>(owner)"
        fields.append(f"  static Element*& {function}(Element& owner) noexcept {{ return {part}.{s.name}_; }}")
        accessor = s.accessor or "MemberAccessor"
        element_kinds = set_literal(t.class_sets[s.element])
        entries += [
            f"    SlotInfo{{.owner = \"{owner}\",",
            f"             .owner_kinds = {set_literal(t.class_sets[owner])},",
            f"             .name = \"{s.name}\",",
            f"             .membership = Types::{s.membership},",
            f"             .element = \"{s.element}\",",
            f"             .element_kinds = {element_kinds},",
            f"             .accessor = \"{accessor}\",",
            f"             .field = &SlotCatalogueAccess::{function},",
            f"             .spec = &MemberAccessor<{s.membership}, {s.element}, Mut>::spec}},",
        ]
    lines = [
        f"// {BANNER}",
        "// The member slots of the model, in table order; each with the way to its",
        "// field (the classes befriend SlotCatalogueAccess in their members files).",
        "",
        '#include "sysml.model/generated/classes.hpp"',
        "",
        "#include <array>",
        "",
        "namespace vorlan::sysml {",
        "namespace detail {",
        "",
        "struct SlotCatalogueAccess {",
        *fields,
        "};",
        "",
        "namespace {",
        f"constexpr std::array<SlotInfo, {len(rows)}> catalogue{{{{",
        *entries,
        "}};",
        "}  // namespace",
        "",
        "}  // namespace detail",
        "",
        "std::span<const SlotInfo> slot_catalogue() noexcept { return detail::catalogue; }",
        "",
        "}  // namespace vorlan::sysml",
    ]
    return "\n".join(lines) + "\n"
