"""generated/relationship_info.hpp: relationship ends and placeholders by kind."""

from __future__ import annotations

from metaclasses.table import Table, TableError
from metaclasses.cpp import camel_case, preamble, set_literal


def render_relationship_info(t: Table) -> str:
    out = ["namespace vorlan::sysml {", "", "namespace detail {", ""]
    flat: list[str] = []
    pos: dict[int, tuple[int, int, int, int]] = {}
    lines: list[str] = []
    for k in t.kinds:
        if k.sources is None:
            continue
        s_at = len(flat)
        flat += k.sources
        t_at = len(flat)
        flat += k.targets
        pos[k.id] = (s_at, len(k.sources), t_at, len(k.targets))
        if k.sources or k.targets:
            lines.append(f"    {', '.join(f'Types::{n}' for n in k.sources + k.targets)},  // {k.name}")
    out.append("/// The end metaclasses of all relationship kinds: sources, then targets,")
    out.append("/// kind after kind.")
    out.append(f"inline constexpr std::array<Types, {len(flat)}> relationship_end_list{{")
    out += lines
    out.append("};")
    out.append("")
    out.append("}  // namespace detail")
    out.append("")
    out.append("/// What the metamodel says about the ends of a relationship kind. Empty for")
    out.append("/// the kinds that are no relationship.")
    out.append("struct RelationshipTypeInfo {")
    out.append("  /// The metaclasses of the source end, in declared order.")
    out.append("  std::span<const Types> sources;")
    out.append("  /// The metaclasses of the target end, in declared order; the first is")
    out.append("  /// the one reported as expected.")
    out.append("  std::span<const Types> targets;")
    out.append("  /// Every kind that derives (class derivation) from one of `sources`.")
    out.append("  KindSet source_mask;")
    out.append("  KindSet target_mask;")
    out.append("  /// The target may be a feature chain.")
    out.append("  bool chaining_allowed = false;")
    out.append("  /// The kind may own its related element (the OwningMembership kinds")
    out.append("  /// and Annotation).")
    out.append("  bool owning = false;")
    out.append("  /// The placeholder a cleared target is pointed at; none without targets.")
    out.append("  std::optional<PlaceholderRole> target_placeholder;")
    out.append("};")
    out.append("")
    out.append("namespace detail {")
    out.append("")
    owning_set = next((s for s in t.kind_sets if s.name == "owning_relationship"), None)
    if owning_set is None:
        raise TableError("kind set owning_relationship is missing")
    owning = set(owning_set.members)
    out.append("inline constexpr std::array<RelationshipTypeInfo, kind_count> relationship_type_infos{{")
    for k in t.kinds:
        if k.sources is None:
            out.append(f"    {{}},  // {k.name}")
            continue
        s_at, s_n, t_at, t_n = pos[k.id]
        placeholder = ("PlaceholderRole::" + camel_case(k.derived_target_placeholder)
                       if k.derived_target_placeholder else "std::nullopt")
        smask = sorted(set().union(*[t.class_sets[n] for n in k.sources]) if k.sources else set())
        tmask = sorted(set().union(*[t.class_sets[n] for n in k.targets]) if k.targets else set())
        out += [
            f"    {{.sources = {{relationship_end_list.data() + {s_at}, {s_n}}},  // {k.name}",
            f"     .targets = {{relationship_end_list.data() + {t_at}, {t_n}}},",
            f"     .source_mask = {set_literal(smask)},  // {len(smask)}",
            f"     .target_mask = {set_literal(tmask)},  // {len(tmask)}",
            f"     .chaining_allowed = {'true' if k.chaining else 'false'},",
            f"     .owning = {'true' if k.id in owning else 'false'},",
            f"     .target_placeholder = {placeholder}}},",
        ]
    out.append("}};")
    out.append("")
    out.append("/// The relationship kinds that carry references, in `reference_order`.")
    out.append(f"inline constexpr std::array<Types, {len(t.reference_kinds)}> reference_relationship_kind_list{{")
    out += [f"    Types::{n}," for n in t.reference_kinds]
    out.append("};")
    out.append("")
    out.append("}  // namespace detail")
    out.append("")
    out.append("/// Which ends of a relationship the walk over a model's references reads")
    out.append("/// (the table's `referenced_ends`).")
    out.append("enum class ReferencedEnds : std::uint8_t {")
    out.append("  /// Every source, then every target.")
    out.append("  SourcesAndTargets,")
    out.append("  /// The target, unless it is the relationship's parent.")
    out.append("  Annotated,")
    out.append("  /// The target, when it is of the kind's target classes.")
    out.append("  Target,")
    out.append("  /// The same, unless the relationship owns it.")
    out.append("  UnownedTarget,")
    out.append("  /// The source, then the target, through the referenced-end filter.")
    out.append("  BothEnds,")
    out.append("};")
    out.append("")
    out.append("/// One step of that walk: the live relationships of one kind's own pool.")
    out.append("struct ReferencedWalkStep {")
    out.append("  Types kind;")
    out.append("  ReferencedEnds ends;")
    out.append("};")
    out.append("")
    out.append("namespace detail {")
    out.append("")
    out.append("/// The walk's steps, in `referenced_order`: every reference-carrying kind once.")
    out.append(f"inline constexpr std::array<ReferencedWalkStep, {len(t.referenced_walk)}> referenced_walk_steps{{{{")
    out += [f"    {{Types::{n}, ReferencedEnds::{camel_case(e)}}}," for n, e in t.referenced_walk]
    out.append("}};")
    out.append("")
    out.append("}  // namespace detail")
    out.append("}  // namespace vorlan::sysml")
    includes = ["<array>", "<cstdint>", "<optional>", "<span>", "", '"sysml.model/generated/kind_traits.hpp"',
                '"sysml.model/generated/types.hpp"', '"sysml.model/kind_set.hpp"']
    return preamble(includes, "\n".join(out) + "\n")
