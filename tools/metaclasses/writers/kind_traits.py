"""generated/kind_traits.hpp: per-kind facts indexed by kind."""

from __future__ import annotations

from metaclasses.table import ATTRIBUTE_BYTES, Table
from metaclasses.closures import attribute_bytes
from metaclasses.cpp import camel_case, cpp_name, preamble


def render_kind_traits(t: Table) -> str:
    out = ["namespace vorlan::sysml {", ""]

    # Packages.
    out.append("/// The OMG library package that declares a metaclass.")
    out.append("/// (Not `Package`: that is the metaclass.)")
    out.append("enum class LibraryPackageId : std::uint8_t {")
    out += [f"  {p.split('::')[1]}," for p in t.packages]
    out.append("};")
    out.append(f"inline constexpr std::size_t package_count = {len(t.packages)};")
    out.append("")

    # Placeholder roles.
    out.append("/// Which placeholder element an unresolved reference to an element of a")
    out.append("/// kind points to.")
    out.append("enum class PlaceholderRole : std::uint8_t {")
    out += [f"  {camel_case(p.role)}," for p in t.placeholders]
    out.append("};")
    out.append(f"inline constexpr std::size_t placeholder_role_count = {len(t.placeholders)};")
    out.append("")

    # Mixins.
    out.append("/// Mixin classes: shared operations of a second metamodel generalisation.")
    out.append("enum class Mixin : std::uint8_t {")
    out += [f"  {m.name}," for m in t.mixins]
    out.append("};")
    out.append(f"inline constexpr std::size_t mixin_count = {len(t.mixins)};")
    out.append("/// A set of mixins, bit m standing for `Mixin` m.")
    mask_type = "std::uint32_t" if len(t.mixins) <= 32 else "std::uint64_t"
    out.append(f"using MixinMask = {mask_type};")
    out.append("")

    # Attributes.
    defaults = attribute_bytes(t.attributes, {})
    out.append("/// The seven packed attribute bytes A0..A6 that every element carries.")
    out.append(f"using AttributeBytes = std::array<std::uint8_t, {ATTRIBUTE_BYTES}>;")
    out.append("")
    out.append("/// A field of the packed attribute bytes: `width` bits from bit `shift` of")
    out.append("/// byte `byte`.")
    out.append("struct AttributeField {")
    out.append("  std::uint8_t byte;")
    out.append("  std::uint8_t shift;")
    out.append("  std::uint8_t width;")
    out.append("  std::uint8_t default_value;")
    out.append("")
    out.append("  [[nodiscard]] constexpr std::uint8_t mask() const noexcept {")
    out.append("    return static_cast<std::uint8_t>(((1u << width) - 1u) << shift);")
    out.append("  }")
    out.append("  [[nodiscard]] constexpr std::uint8_t get(const AttributeBytes& bytes) const noexcept {")
    out.append("    return static_cast<std::uint8_t>((bytes[byte] & mask()) >> shift);")
    out.append("  }")
    out.append("  /// Stores the low `width` bits of `value`.")
    out.append("  constexpr void set(AttributeBytes& bytes, std::uint8_t value) const noexcept {")
    out.append("    bytes[byte] = static_cast<std::uint8_t>((bytes[byte] & ~mask()) | ((value << shift) & mask()));")
    out.append("  }")
    out.append("};")
    out.append("")
    out.append("namespace attribute {")
    for a in t.attributes:
        out.append(f"inline constexpr AttributeField {cpp_name(a.name)}{{{a.byte}, {a.shift}, {a.width}, {a.default}}};")
    out.append("}  // namespace attribute")
    out.append("")
    out.append("/// The attribute bytes with every field at its default, before any class")
    out.append("/// constructor sets its own.")
    out.append(f"inline constexpr AttributeBytes base_default_attributes{{{', '.join(f'0x{b:02x}' for b in defaults)}}};")
    out.append("")

    # Traits.
    out.append("/// What the metaclass table says about one kind.")
    out.append("struct KindTraits {")
    out.append("  Types kind;")
    out.append("  std::string_view name;")
    out.append("  /// Qualified name of the metaclass in the OMG library, e.g. \"KerML::Core::Feature\".")
    out.append("  std::string_view library_name;")
    out.append("  LibraryPackageId package;")
    out.append("  bool is_abstract;")
    out.append("  /// The nearest kind up the primary base chain; none for the root kind.")
    out.append("  std::optional<Types> base_kind;")
    out.append("  /// The primary base class as the class tree names it (\"Feature\",")
    out.append("  /// \"detail::TypeRelationship\"); empty for the root kind.")
    out.append("  std::string_view base_class;")
    out.append("  /// Mixins the class names directly, in declaration order.")
    out.append("  std::span<const Mixin> direct_mixins;")
    out.append("  /// Every mixin of the class, inherited ones included.")
    out.append("  MixinMask mixins;")
    out.append("  /// The metamodel generalisations, in declared order.")
    out.append("  std::span<const Types> metamodel_supertypes;")
    out.append("  PlaceholderRole placeholder;")
    out.append("  /// Index of the kind's pool among the concrete kinds; none when abstract.")
    out.append("  std::optional<std::uint8_t> pool_index;")
    out.append("  /// Elements per pool block; 0 when abstract.")
    out.append("  std::uint8_t block_items;")
    out.append("  /// The attribute bytes a new element of the kind starts with.")
    out.append("  AttributeBytes default_attributes;")
    out.append("  /// Connector kinds: the kind of end feature an emplaced declared end")
    out.append("  /// gets; none for every other kind.")
    out.append("  std::optional<Types> default_end;")
    out.append("};")
    out.append("")
    out.append("namespace detail {")
    out.append("")
    out.append("inline constexpr std::array<std::string_view, package_count> package_names{")
    out += [f'    "{p}",' for p in t.packages]
    out.append("};")
    out.append("")
    out.append("inline constexpr std::array<std::string_view, placeholder_role_count> placeholder_element_names{")
    out += [f'    "{p.element}",' for p in t.placeholders]
    out.append("};")
    out.append("")
    out.append("inline constexpr std::array<Types, placeholder_role_count> placeholder_kinds{")
    out += [f"    Types::{p.kind}," for p in t.placeholders]
    out.append("};")
    out.append("")
    out.append("inline constexpr std::array<std::string_view, mixin_count> mixin_names{")
    out += [f'    "{m.name}",' for m in t.mixins]
    out.append("};")
    out.append("")
    out.append("/// The base mixin of each mixin; a mixin without one names itself.")
    out.append("inline constexpr std::array<Mixin, mixin_count> mixin_bases{")
    out += [f"    Mixin::{m.base or m.name}," for m in t.mixins]
    out.append("};")
    out.append("")

    # Flat lists referenced by spans.
    # One line per kind: its entries, then its name.
    mm_lines: list[str] = []
    mx_lines: list[str] = []
    mm_pos: list[tuple[int, int]] = []
    mx_pos: list[tuple[int, int]] = []
    mm_count = mx_count = 0
    for k in t.kinds:
        mm_pos.append((mm_count, len(k.metamodel)))
        mx_pos.append((mx_count, len(k.mixins)))
        mm_count += len(k.metamodel)
        mx_count += len(k.mixins)
        if k.metamodel:
            mm_lines.append(f"    {', '.join(f'Types::{s}' for s in k.metamodel)},  // {k.name}")
        if k.mixins:
            mx_lines.append(f"    {', '.join(f'Mixin::{m}' for m in k.mixins)},  // {k.name}")
    out.append("/// The metamodel supertypes of all kinds, kind after kind.")
    out.append(f"inline constexpr std::array<Types, {mm_count}> metamodel_supertype_list{{")
    out += mm_lines
    out.append("};")
    out.append("")
    out.append("/// The direct mixins of all kinds, kind after kind.")
    out.append(f"inline constexpr std::array<Mixin, {mx_count}> direct_mixin_list{{")
    out += mx_lines
    out.append("};")
    out.append("")
    mixin_index = {m.name: m.index for m in t.mixins}
    out.append("inline constexpr std::array<KindTraits, kind_count> kind_traits_table{{")
    for k, (mm_at, mm_n), (mx_at, mx_n) in zip(t.kinds, mm_pos, mx_pos):
        mask = sum(1 << mixin_index[m] for m in k.all_mixins)
        base_kind = f"Types::{k.base_kind}" if k.base_kind else "std::nullopt"
        pool = f"std::uint8_t{{{k.pool_index}}}" if k.pool_index is not None else "std::nullopt"
        attrs = ", ".join(f"0x{b:02x}" for b in k.default_attributes)
        library = f"{k.package}::{k.name}"
        out += [
            f"    {{.kind = Types::{k.name},",
            f'     .name = "{k.name}",',
            f'     .library_name = "{library}",',
            f"     .package = LibraryPackageId::{k.package.split('::')[1]},",
            f"     .is_abstract = {'true' if k.abstract else 'false'},",
            f"     .base_kind = {base_kind},",
            f'     .base_class = "{k.base}",',
            f"     .direct_mixins = {{direct_mixin_list.data() + {mx_at}, {mx_n}}},",
            f"     .mixins = 0x{mask:x}u,  // {', '.join(k.all_mixins) or 'none'}",
            f"     .metamodel_supertypes = {{metamodel_supertype_list.data() + {mm_at}, {mm_n}}},",
            f"     .placeholder = PlaceholderRole::{camel_case(k.placeholder)},",
            f"     .pool_index = {pool},",
            f"     .block_items = {k.block_items},",
            f"     .default_attributes = {{{attrs}}},",
            f"     .default_end = {f'Types::{k.default_end}' if k.default_end else 'std::nullopt'}}},",
        ]
    out.append("}};")
    out.append("")
    out.append("}  // namespace detail")
    out.append("}  // namespace vorlan::sysml")
    includes = ["<array>", "<cstddef>", "<cstdint>", "<optional>", "<span>", "<string_view>", "", '"sysml.model/generated/types.hpp"']
    return preamble(includes, "\n".join(out) + "\n")
