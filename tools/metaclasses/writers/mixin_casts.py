"""generated/mixin_casts.cpp: conversions from an element to its mixins."""

from __future__ import annotations

from metaclasses.table import Table
from metaclasses.cpp import BANNER


def render_mixin_casts(t: Table) -> str:
    lines = [
        f"// {BANNER}",
        "// Conversions between elements and their mixin parts, one switch per",
        "// mixin over the kinds whose class has it.",
        "",
        '#include "core/contract.hpp"',
        '#include "sysml.model/generated/classes.hpp"',
        "",
        "namespace vorlan::sysml::detail {",
        "",
    ]
    for m in t.mixins:
        kinds = [k for k in t.kinds if m.name in k.all_mixins]
        lines.append(f"{m.name}* to_mixin(Element& element, std::type_identity<{m.name}>) noexcept {{")
        lines.append("  switch (element.type_id()) {")
        for k in kinds:
            lines.append(f"    case Types::{k.name}:")
            lines.append(f"      return static_cast<{k.name}*>(&element);")
        lines.append("    default:")
        lines.append("      return nullptr;")
        lines.append("  }")
        lines.append("}")
        lines.append("")
        lines.append(f"Element& from_mixin({m.name}& part, Types kind) noexcept {{")
        lines.append("  switch (kind) {")
        for k in kinds:
            lines.append(f"    case Types::{k.name}:")
            lines.append(f"      return static_cast<{k.name}&>(part);")
        lines.append("    default:")
        lines.append(f'      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::{m.name}.contains(kind)",')
        lines.append(f'                                            std::source_location::current(), "The kind has no {m.name}");')
        lines.append("  }")
        lines.append("}")
        lines.append("")
    lines += ["}  // namespace vorlan::sysml::detail", ""]
    return "\n".join(lines)
