"""generated/class_checks.cpp: layout checks of every class."""

from __future__ import annotations

from metaclasses.table import Table
from metaclasses.cpp import BANNER


def render_class_checks(t: Table) -> str:
    lines = [
        f"// {BANNER}",
        "// The layout every element class promises (Element at offset 0, the",
        "// primary base and mixins of the table, alignment within the pools' 8",
        "// bytes) as compile-time checks, and the per-kind tables of the most",
        "// derived classes.",
        "",
        "#include <array>",
        "#include <cstddef>",
        "#include <type_traits>",
        "#include <typeinfo>",
        "",
        '#include "sysml.model/class_info.hpp"',
        '#include "sysml.model/generated/classes.hpp"',
        "",
        "namespace vorlan::sysml {",
        "namespace {",
        "",
        "template <typename T>",
        "constexpr bool element_first() {",
        "  return std::is_base_of_v<Element, T> && std::has_virtual_destructor_v<T> &&",
        "         detail::ElementLayout::element_offset<T>() == 0 && alignof(T) <= detail::element_alignment;",
        "}",
        "",
    ]
    for d in t.detail_classes:
        lines.append(f"static_assert(element_first<{d.qualified}>() && std::is_base_of_v<{d.base}, {d.qualified}>);")
    for k in t.kinds:
        conds = [f"element_first<{k.name}>()"]
        if k.base:
            conds.append(f"std::is_base_of_v<{k.base}, {k.name}>")
        conds += [f"std::is_base_of_v<{m}, {k.name}>" for m in k.all_mixins]
        if not k.abstract:
            conds.append(f"!std::is_abstract_v<{k.name}>")
        joiner = " &&\n              "
        lines.append(f"static_assert({joiner.join(conds)});")
    for m in t.mixins:
        conds = ["!std::is_polymorphic_v<" + m.name + ">"]
        if m.base:
            conds.append(f"std::is_base_of_v<{m.base}, {m.name}>")
        lines.append(f"static_assert({' && '.join(conds)});")
    lines += [
        "",
        "// Storage for the offset computations below: no object is made there.",
        "// Converting a pointer to an object's storage to a non-virtual base",
        "// only adjusts the address, which is all the table needs.",
        "alignas(detail::element_alignment) unsigned char offset_probe[1024];",
        "",
        "template <typename T, typename M>",
        "std::int16_t mixin_offset_in() noexcept {",
        "  static_assert(sizeof(T) <= sizeof(offset_probe));",
        "  T* object = reinterpret_cast<T*>(offset_probe);",
        "  M* part = object;",
        "  return static_cast<std::int16_t>(reinterpret_cast<unsigned char*>(part) - offset_probe);",
        "}",
        "",
        "}  // namespace",
        "",
        "namespace detail {",
        "",
        "const MixinOffsetTable& mixin_offset_table() noexcept {",
        "  static const MixinOffsetTable table = [] {",
        "    MixinOffsetTable t;",
        "    for (auto& row : t) row.fill(-1);",
    ]
    mixin_index = {m.name: m.index for m in t.mixins}
    for k in t.kinds:
        for m in k.all_mixins:
            lines.append(f"    t[{k.id}][{mixin_index[m]}] = mixin_offset_in<{k.name}, {m}>();")
    lines += [
        "    return t;",
        "  }();",
        "  return table;",
        "}",
        "",
    ]
    lines.append("const std::array<const std::type_info*, kind_count> kind_type_infos{")
    lines += [f"    &typeid({k.name})," for k in t.kinds]
    lines.append("};")
    lines.append("")
    lines.append("const std::array<std::uint32_t, kind_count> kind_object_sizes{")
    lines += [f"    sizeof({k.name})," for k in t.kinds]
    lines.append("};")
    lines += ["", "}  // namespace detail", "}  // namespace vorlan::sysml", ""]
    return "\n".join(lines)
