"""generated/class_traits.hpp: traits by C++ type."""

from __future__ import annotations

from metaclasses.table import Table
from metaclasses.cpp import preamble


def render_class_traits(t: Table) -> str:
    out = ["namespace vorlan::sysml {", ""]
    out.append("// Every class of the tree, declared; the headers that define them are")
    out.append("// listed in sysml.model/generated/classes.hpp.")
    out += [f"class {k.name};" for k in t.kinds]
    out.append("namespace detail {")
    out += [f"class {d.name};" for d in t.detail_classes]
    out.append("}  // namespace detail")
    out += [f"class {m.name};" for m in t.mixins]
    out.append("")
    out.append("/// Where a class stands in the tree.")
    out.append("enum class ClassRole : std::uint8_t {")
    out.append("  /// A metaclass: the class of one kind.")
    out.append("  Metaclass,")
    out.append("  /// An internal class of vorlan::sysml::detail with no kind of its own.")
    out.append("  Detail,")
    out.append("  /// A mixin: shared operations of a second generalisation, never a")
    out.append("  /// primary base.")
    out.append("  Mixin,")
    out.append("};")
    out.append("")
    out.append("/// What the metaclass table says about a class, by C++ type: `role`, `name`,")
    out.append("/// `kinds` (its class kind set: the kinds whose class is it or derives from")
    out.append("/// it), `base` (the primary base, or the base mixin; void for none), and")
    out.append("/// `kind` (metaclasses) or `mixin` (mixins). Only declarations are needed,")
    out.append("/// so kind tests compile without the class definitions.")
    out.append("template <typename T>")
    out.append("struct ClassTraits;")
    out.append("")
    for k in t.kinds:
        base = "void" if not k.base else k.base
        out += [
            "template <>",
            f"struct ClassTraits<{k.name}> {{",
            "  static constexpr ClassRole role = ClassRole::Metaclass;",
            f'  static constexpr std::string_view name = "{k.name}";',
            f"  static constexpr Types kind = Types::{k.name};",
            f"  static constexpr const KindSet& kinds = class_kinds::{k.name};",
            f"  using base = {base};",
            "};",
        ]
    for d in t.detail_classes:
        out += [
            "template <>",
            f"struct ClassTraits<{d.qualified}> {{",
            "  static constexpr ClassRole role = ClassRole::Detail;",
            f'  static constexpr std::string_view name = "{d.qualified}";',
            f"  static constexpr const KindSet& kinds = class_kinds::{d.name};",
            f"  using base = {d.base};",
            "};",
        ]
    for m in t.mixins:
        out += [
            "template <>",
            f"struct ClassTraits<{m.name}> {{",
            "  static constexpr ClassRole role = ClassRole::Mixin;",
            f'  static constexpr std::string_view name = "{m.name}";',
            f"  static constexpr Mixin mixin = Mixin::{m.name};",
            f"  static constexpr const KindSet& kinds = class_kinds::{m.name};",
            f"  using base = {m.base or 'void'};",
            "};",
        ]
    out.append("")
    out.append("/// The class of a kind: `KindClass<Types::Feature>::type` is `Feature`.")
    out.append("template <Types K>")
    out.append("struct KindClass;")
    for k in t.kinds:
        out.append(f"template <>\nstruct KindClass<Types::{k.name}> {{\n  using type = {k.name};\n}};")
    out.append("")
    out.append("namespace detail {")
    out.append("")
    out.append("// Conversions between an element and its mixin parts. A mixin's offset in")
    out.append("// the object differs from class to class, so both directions go through")
    out.append("// the element's kind (sysml.model/generated/mixin_casts.cpp). `to_mixin`")
    out.append("// answers null when the element's class has no such mixin; `from_mixin`")
    out.append("// needs the kind of the element that holds the part.")
    for m in t.mixins:
        out.append(f"[[nodiscard]] {m.name}* to_mixin(Element& element, std::type_identity<{m.name}>) noexcept;")
        out.append(f"[[nodiscard]] Element& from_mixin({m.name}& part, Types kind) noexcept;")
    out.append("")
    out.append("}  // namespace detail")
    out.append("}  // namespace vorlan::sysml")
    includes = ["<cstdint>", "<string_view>", "<type_traits>", "", '"sysml.model/generated/kind_sets.hpp"',
                '"sysml.model/generated/kind_traits.hpp"', '"sysml.model/generated/types.hpp"',
                '"sysml.model/kind_set.hpp"']
    return preamble(includes, "\n".join(out) + "\n")
