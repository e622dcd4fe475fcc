"""sysml.serde/generated/writers_*.cpp: the per-kind JSON writers.

One function per concrete kind writes the kind's attribute sequence (the
catalogue's writer layout): the scalars, group by group, each behind the
generic inclusion test (derived, then redefined) and then the value rules of
`put_scalar` (default, then presence); one flush; then the lists through the
collector the row names. The value of a row is read through its accessor on
the class that offers it for that kind: the declaring class when it is in
the kind's class chain, else the declaring class's mixin, else the mixin of
the kind's Relationship form, else the kind's own class. Whether the accessor
is a member or a static function taking the element is settled by the C++
reader template (`VORLAN_SERDE_READER`), so the table needs no column for it.

Rows that are no table walk go to the named steps of
sysml.serde/writer_steps.hpp (the composite lists, the projections)."""

from __future__ import annotations

from metaclasses.cpp import BANNER
from metaclasses.properties import group_rows, redefined, relationship_form, class_order
from metaclasses.table import Table, TableError

FILES = 4

# Rows the generic collectors do not cover: (class, property) -> step.
STEPS = {
    ("Element", "aliasIds"): "step_alias_ids",
    ("Element", "ownedRelationship"): "step_owned_relationship",
    ("Element", "ownedElement"): "step_owned_element",
    ("Relationship", "ownedRelatedElement"): "step_owned_related_element",
    ("Flow", "sourceOutputFeature"): "step_flow_end_feature<0>",
    ("Flow", "targetInputFeature"): "step_flow_end_feature<1>",
    ("Package", "filterCondition"): "step_filter_conditions",
}
PROJECTION_STEPS = {
    "types": "write_feature_types",
    "referenced_feature": "step_referenced_features",
    "value_expression": "step_value_expressions",
}
FORM_MIXIN = {"association": "AssociationMixin", "connector": "ConnectorMixin"}
# Relationship rows that a connector fills with its ends' referenced
# features ("target" without the first of them) rather than with the ends.
CONNECTOR_REFERENCED = {("Relationship", "relatedElement"), ("Relationship", "target")}


def _chain(t: Table, name: str) -> list[str]:
    out = []
    while name:
        out.append(name)
        k = t.kind(name) if name in t.kind_ids else None
        if k is None:
            break
        name = k.base or ""
        if name.startswith("detail::"):
            out.append(name)
            break
    return out


def _receiver(t: Table, kind: str, owner: str, form: str) -> str:
    chain = _chain(t, kind)
    if owner in chain:
        return owner
    mixins = t.kind(kind).all_mixins
    if owner + "Mixin" in mixins:
        return owner + "Mixin"
    if owner == "Relationship" and form in FORM_MIXIN:
        return FORM_MIXIN[form]
    return kind


def _kinds(names: list[str] | None) -> str:
    if not names:
        return "KindSet::all()"
    return " | ".join(f"metamodel_kinds::{n}" for n in names)


def render_serde_writers(t: Table) -> dict[str, str]:
    written = [p for p in t.properties if p.written]
    key_index = {id(p): i for i, p in enumerate(written)}
    groups = group_rows(t)
    accessors: set[str] = set()
    bodies: list[tuple[str, list[str]]] = []
    for k in t.kinds:
        if k.abstract:
            continue
        order = class_order(t, k.name)
        form = relationship_form(t, order)
        gated = redefined(t, order)
        scalars = [p for c in order for p in groups.get(c, ([], []))[0]]
        lists = [p for c in order for p in groups.get(c, ([], []))[1]]
        lines: list[str] = []

        def gate(p) -> str:
            r = "true" if (p.owner, p.name) in gated else "false"
            return f"a.should_write(keys[{key_index[id(p)]}], {r})"

        for p in scalars:
            step = STEPS.get((p.owner, p.name))
            if step:
                lines.append(f"  if ({gate(p)}) {step}(a, e, keys[{key_index[id(p)]}]);  // {p.owner}::{p.name}")
                continue
            acc = p.source
            accessors.add(acc)
            c = _receiver(t, k.name, p.owner, form)
            lines.append(f"  if ({gate(p)}) put_scalar(a, e, keys[{key_index[id(p)]}], read_{acc}<{c}, {k.name}>(e));"
                         f"  // {p.owner}::{p.name}")
        lines.append("  a.flush_attributes();")
        for p in lists:
            key = f"keys[{key_index[id(p)]}]"
            c = _receiver(t, k.name, p.owner, form)
            step = STEPS.get((p.owner, p.name))
            if (p.owner, p.name) == ("Relationship", "source") and form == "association":
                step = "step_association_source"
            if (p.owner, p.name) == ("Relationship", "ownedRelatedElement") and form in FORM_MIXIN:
                # The ends form: what the mixin's selector yields (a
                # connector none, an association its owned ends); the
                # children stay under "ownedRelationship".
                step = None
            acc = p.accessor or p.selector or p.key
            if step:
                call = f"{step}(a, e, {key})"
            elif form == "connector" and (p.owner, p.name) in CONNECTOR_REFERENCED:
                # A connector relates the features its ends reference.
                accessors.add(acc)
                call = f"step_referenced_features(a, e, {key}, read_{acc}<{c}, {k.name}>(e))"
            elif p.projection == "stakeholders":
                call = f"write_viewpoint_stakeholders(a, e, {key})"
            elif p.projection:
                accessors.add(acc)
                call = f"{PROJECTION_STEPS[p.projection]}(a, e, {key}, read_{acc}<{c}, {k.name}>(e))"
            elif p.collector == "types":
                call = f"step_all_types(a, e, {key})"
            elif p.collector == "featuring_types":
                call = f"write_featuring_types(a, e, {key})"
            elif p.collector == "text":
                accessors.add(acc)
                call = f"write_text_list(a, e, {key}, read_{acc}<{c}, {k.name}>(e))"
            else:
                accessors.add(acc)
                relationships = "true" if p.collector == "relationships" else "false"
                relation = _kinds([p.relation] if p.relation else None)
                related = _kinds(p.related)
                call = (f"put_list(a, e, {key}, read_{acc}<{c}, {k.name}>(e), {relationships}, {relation}, {related})")
            lines.append(f"  if ({gate(p)}) {call};  // {p.owner}::{p.name}")
        bodies.append((k.name, lines))

    files: dict[str, str] = {}
    reads = [f"// {BANNER}", "// The accessor readers of the generated writers: one per accessor name.", "#pragma once",
             "", '#include "sysml.serde/writer_steps.hpp"', "", "namespace vorlan::sysml::serde::generated {", ""]
    reads += [f"VORLAN_SERDE_READER({a})" for a in sorted(accessors)]
    reads += ["", "}  // namespace vorlan::sysml::serde::generated", ""]
    files["writer_reads.hpp"] = "\n".join(reads)

    per_file = (len(bodies) + FILES - 1) // FILES
    for f in range(FILES):
        chunk = bodies[f * per_file:(f + 1) * per_file]
        out = [f"// {BANNER}", "// Per-kind JSON writers (see tools/metaclasses/writers/serde_writers.py).", "",
               '#include "sysml.serde/generated/writer_reads.hpp"', "",
               "namespace vorlan::sysml::serde::generated {", "",
               "namespace {", "const std::span<const AttributeKey> keys = attribute_keys();", "}  // namespace", ""]
        for name, lines in chunk:
            out.append(f"void write_{name}(Accepter& a, const Element& e) {{")
            out += lines
            out += ["}", ""]
        out += ["}  // namespace vorlan::sysml::serde::generated", ""]
        files[f"writers_{f}.cpp"] = "\n".join(out)

    dispatch = [f"// {BANNER}", "// The writer of each kind, in kind order.", "",
                '#include "sysml.serde/writer_steps.hpp"', "", "namespace vorlan::sysml::serde::generated {", ""]
    dispatch += [f"void write_{name}(Accepter& a, const Element& e);" for name, _ in bodies]
    dispatch += ["", "namespace {", "using KindWriter = void (*)(Accepter&, const Element&);",
                 f"constexpr std::array<KindWriter, {len(t.kinds)}> kind_writers{{{{"]
    for k in t.kinds:
        dispatch.append("    nullptr," if k.abstract else f"    &write_{k.name},")
    dispatch += ["}};", "}  // namespace", "",
                 "bool write_kind(Accepter& a, const Element& e) {",
                 "  const auto index = static_cast<std::size_t>(e.type_id());",
                 "  if (index >= kind_writers.size() || kind_writers[index] == nullptr) return false;",
                 "  kind_writers[index](a, e);", "  return true;", "}", "",
                 "}  // namespace vorlan::sysml::serde::generated", ""]
    files["writers_dispatch.cpp"] = "\n".join(dispatch)
    if len(bodies) != 165:
        raise TableError(f"{len(bodies)} generated writers, the format has 165")
    return files
