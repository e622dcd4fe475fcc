"""sysml.interpreter/generated/: the metamodel reflection tables.

One accessor per library [[property]] row (428), one table per kind (175;
the kinds whose metaclass declares nothing get the shared empty table), one
name function per distinct property name. An accessor admits exactly the
kinds of the metamodel closure of its declaring class (its mask) and reads
the property the way the JSON writer reads the same row, so reflection and
the JSON format give the same values: a scalar through the row's model
accessor on the class that offers it for the element's kind, a list through
the row's collector (relation and related classes kept), the rows that are no
table walk through the named steps of sysml.interpreter/reflection_steps.hpp.
A row the JSON writer does not write (a redefinition that adds nothing) reads
through the nearest generalisation's row of the same name.

An accessor is a switch over the admitted concrete kinds: kinds that read
through the same offering class share one case; a kind whose class does not
derive from the declaring class (a ConnectionUsage is a metamodel PartUsage,
not a class one) reads through its own class or mixin. Anything else,
abstract kinds included, is the kind-mismatch error."""

from __future__ import annotations

import re

from metaclasses.cpp import BANNER
from metaclasses.properties import Property, class_order, relationship_form
from metaclasses.table import Table, TableError
from metaclasses.writers.serde_writers import FORM_MIXIN, STEPS, _receiver

FILES = 6

# Rows read by a hand-written step (sysml.interpreter/reflection_steps.hpp).
REFLECTION_STEPS = {
    ("Element", "aliasIds"): "null_value",
    ("Element", "ownedRelationship"): "owned_relationships_value",
    ("Element", "ownedElement"): "owned_elements_value",
    ("Element", "qualifiedName"): "qualified_name_value",
    ("Relationship", "ownedRelatedElement"): "owned_related_elements_value",
    ("Flow", "sourceOutputFeature"): "flow_end_feature_value<0>",
    ("Flow", "targetInputFeature"): "flow_end_feature_value<1>",
    ("Package", "filterCondition"): "filter_conditions_value",
}
PROJECTION_STEPS = {
    "types": "feature_types_value",
    "referenced_feature": "referenced_features_value",
    "value_expression": "value_expressions_value",
}

# Rows whose JSON selector keeps the class kinds where the metamodel's
# property takes the metamodel kinds (a ConnectionUsage is an "ownedPart").
REFLECTION_SELECTORS = {
    ("Definition", "ownedPart"): "owned_part_usages",
    ("Definition", "ownedAction"): "owned_action_usages",
    ("Usage", "nestedPart"): "nested_part_usages",
    ("Usage", "nestedAction"): "nested_action_usages",
}

# Texts whose empty value counts as absent.
EMPTY_IS_NULL = {("Comment", "locale")}

# Mixins that do not offer a row's accessor themselves: their kinds read it
# one by one through their own classes. (A shared read that the offering
# class lacks fails to compile, so a missing entry cannot go unnoticed.)
PER_KIND_READS = {
    ("ExpressionMixin", "is_model_level_evaluable"),
    ("MetadataFeatureMixin", "metaclass"),
}

# The counts the tables must have.
ROWS = 428
TABLES = 139


def _kind_set(names: list[str] | None) -> str:
    if not names:
        return "KindSet::all()"
    return " | ".join(f"metamodel_kinds::{n}" for n in names)


def library_rows(t: Table) -> list[Property]:
    return [p for p in t.properties if p.library]


def _source_row(t: Table, p: Property, kind: str) -> Property:
    """The row whose reading serves `p` for an element of `kind`: `p` when
    the JSON writer writes it, else the written row of the same name on the
    nearest generalisation of `p`'s class."""
    if p.written:
        return p
    order = class_order(t, p.owner)
    for c in reversed(order[:-1]):
        for q in t.properties:
            if q.owner == c and q.name == p.name and q.written:
                return q
    raise TableError(f"[[property]] {p.owner}::{p.name}: no written row of the same name to read through")


def _call(t: Table, p: Property, kind: str) -> tuple[str, str]:
    """(group key, C++ expression) of reading `p` for an element of `kind`.
    Kinds with the same group key share one case (the expression of the
    first kind serves them all)."""
    q = _source_row(t, p, kind)
    order = class_order(t, kind)
    form = relationship_form(t, order)
    c = _receiver(t, kind, q.owner, form)
    # Read through the declaring class or its mixin: the same code for every
    # kind. The Relationship rows of the association and connector forms are
    # offered by the kinds' own classes, not by the form's mixin.
    acc = REFLECTION_SELECTORS.get((q.owner, q.name)) or q.accessor or q.selector or q.key
    own = c != kind and c not in FORM_MIXIN.values() and (c, acc) not in PER_KIND_READS
    step = REFLECTION_STEPS.get((q.owner, q.name))
    if (q.owner, q.name) == ("Relationship", "source") and form == "association":
        step = "association_source_value"
    if (q.owner, q.name) == ("Relationship", "ownedRelatedElement") and form in FORM_MIXIN:
        step = None  # the ends form: what the mixin's selector yields
    if step:
        return (f"step:{step}", f"{step}(e, c)")
    key = f"{c}" if own else f"kind:{kind}"
    # A shared read must be offered by the class itself (checked by the C++
    # reader), else the element's own class decides per kind.
    read = f"read_shared_{acc}<{c}>(e)" if own else f"read_{acc}<{c}, {kind}>(e)"
    if q.json in ("header", "scalar"):
        if (q.owner, q.name) in EMPTY_IS_NULL:
            read = f"non_empty_text({read})"
        return (f"scalar:{acc}:{key}", f"scalar_value(c, {read})")
    if q.projection == "stakeholders":
        return ("step:viewpoint_stakeholders_value", "viewpoint_stakeholders_value(e, c)")
    if q.projection:
        return (f"proj:{acc}:{key}", f"{PROJECTION_STEPS[q.projection]}(c, {read})")
    if q.collector == "types":
        return ("step:all_types_value", "all_types_value(e, c)")
    if q.collector == "featuring_types":
        return ("step:featuring_types_value", "featuring_types_value(e, c)")
    if q.collector == "text":
        return (f"text:{acc}:{key}", f"texts_value(c, {read})")
    if q.collector == "types_of_kinds" or (q.collector is None and q.value == "references"):
        return (f"list:{acc}:{key}", f"list_value(c, {read}, false, KindSet::all(), KindSet::all())")
    if q.value == "strings":
        return (f"strings:{acc}:{key}", f"strings_value(c, {read})")
    relationships = "true" if q.collector == "relationships" else "false"
    relation = _kind_set([q.relation] if q.relation else None)
    related = _kind_set(q.related)
    return (f"list:{acc}:{key}:{relationships}:{relation}:{related}",
            f"list_value(c, {read}, {relationships}, {relation}, {related})")


def _accessor_name(p: Property) -> str:
    return f"reflect_{p.owner}_{p.name}"


def _name_function(name: str) -> str:
    return f"property_name_{name}"


def render_reflection(t: Table) -> dict[str, str]:
    rows = library_rows(t)
    if len(rows) != ROWS:
        raise TableError(f"{len(rows)} library property rows, reflection has {ROWS}")
    owners = list(dict.fromkeys(p.owner for p in rows))
    if len(owners) != TABLES:
        raise TableError(f"{len(owners)} metaclasses declare properties, reflection has {TABLES}")
    concrete = [k.name for k in t.kinds if not k.abstract]
    orders = {k: set(class_order(t, k)) for k in concrete}
    names = list(dict.fromkeys(p.name for p in rows))
    accessors: set[str] = set()

    bodies: list[list[str]] = []
    for p in rows:
        admitted = [k for k in concrete if p.owner in orders[k]]
        groups: dict[str, tuple[list[str], str]] = {}
        for k in admitted:
            key, expr = _call(t, p, k)
            groups.setdefault(key, ([], expr))[0].append(k)
            m = re.search(r"read_(?:shared_)?(\w+)<", expr)
            if m:
                accessors.add(m.group(1))
        lines = [f"Result {_accessor_name(p)}(const Element& e, const Context& c) {{",
                 "  switch (e.type_id()) {"]
        for kinds, expr in groups.values():
            for k in kinds:
                lines.append(f"    case Types::{k}:")
            lines.append(f"      return {expr};")
        lines += ["    default:", f"      return kind_mismatch(Types::{p.owner}, e);", "  }", "}", ""]
        bodies.append(lines)

    files: dict[str, str] = {}
    reads = [f"// {BANNER}", "// The accessor readers of the reflection accessors: one per model accessor name.",
             "#pragma once", "", '#include "sysml.interpreter/reflection_steps.hpp"', "",
             "namespace vorlan::sysml::vm::detail::generated {", ""]
    reads += [f"VORLAN_REFLECTION_READER({a})" for a in sorted(accessors)]
    reads += ["", "}  // namespace vorlan::sysml::vm::detail::generated", ""]
    files["reflection_reads.hpp"] = "\n".join(reads)

    # One declaration of every accessor, for the tables and the row catalogue.
    decls = [f"// {BANNER}", "// The reflection accessors, one per library property row (see",
             "// tools/metaclasses/writers/reflection.py).", "#pragma once", "",
             '#include "sysml.interpreter/reflection_tables.hpp"', "",
             "namespace vorlan::sysml::vm::detail::generated {", ""]
    decls += [f"Result {_accessor_name(p)}(const Element& e, const Context& c);" for p in rows]
    decls += ["", "}  // namespace vorlan::sysml::vm::detail::generated", ""]
    files["reflection_accessors.hpp"] = "\n".join(decls)

    # Contiguous chunks of about equal weight (a body's returns: each is one
    # reader instantiation to compile).
    weights = [sum(1 for line in b if line.lstrip().startswith("return ")) for b in bodies]
    total = sum(weights)
    chunks: list[list[list[str]]] = [[] for _ in range(FILES)]
    done = 0
    for body, w in zip(bodies, weights):
        chunks[min(FILES - 1, done * FILES // total)].append(body)
        done += w
    for f in range(FILES):
        chunk = chunks[f]
        out = [f"// {BANNER}", "// Reflection accessors (see tools/metaclasses/writers/reflection.py).", "",
               '#include "sysml.interpreter/generated/reflection_accessors.hpp"',
               '#include "sysml.interpreter/generated/reflection_reads.hpp"', "",
               "namespace vorlan::sysml::vm::detail::generated {", ""]
        for lines in chunk:
            out += lines
        out += ["}  // namespace vorlan::sysml::vm::detail::generated", ""]
        files[f"reflection_accessors_{f}.cpp"] = "\n".join(out)

    # Declarations, names, tables.
    tables = [f"// {BANNER}", "// The reflection property tables: names, builders, the fill (see",
              "// tools/metaclasses/writers/reflection.py).", "",
              '#include "sysml.interpreter/generated/reflection_accessors.hpp"', "",
              "namespace vorlan::sysml::vm::detail::generated {", ""]
    tables += ["// -- Property names: one interned name each, never released", "", "namespace {", ""]
    for n in names:
        tables += [f"const StringID& {_name_function(n)}() {{",
                   f"  static const StringID& name = *new StringID(std::string_view(\"{n}\"));",
                   "  return name;", "}", ""]
    tables += ["}  // namespace", "", "// -- Builders, in building order", "", "namespace {", ""]
    for o in owners:
        own = [p for p in rows if p.owner == o]
        tables.append(f"const PropertyTable& properties_{o}() {{")
        tables.append(f"  static const PropertyTable& table = make_property_table({{")
        for p in own:
            tables.append(f"      PropertyRow{{{_name_function(p.name)}(), &{_accessor_name(p)}}},")
        tables += ["  });", "  return table;", "}", ""]
    tables += ["}  // namespace", "",
               "void fill_property_tables(std::array<const PropertyTable*, kind_count>& tables) {",
               "  tables.fill(nullptr);"]
    for k in t.kinds:
        if k.name in owners:
            tables.append(f"  tables[{k.id}] = &properties_{k.name}();  // {k.name}")
        else:
            tables.append(f"  tables[{k.id}] = &empty_property_table();  // {k.name}")
    tables += ["}", "", f"static_assert(kind_count == {len(t.kinds)});", "",
               "}  // namespace vorlan::sysml::vm::detail::generated", ""]
    files["reflection_tables.cpp"] = "\n".join(tables)

    # The row catalogue for tests and tools.
    cat = [f"// {BANNER}", "// The reflection rows in building order: declaring kind, name, accessor, and the",
           "// library's type and multiplicity (see tools/metaclasses/writers/reflection.py).", "",
           '#include "sysml.interpreter/generated/reflection_accessors.hpp"', "",
           "namespace vorlan::sysml::vm::detail::generated {", ""]
    cat += ["namespace {", f"const std::array<ReflectionRow, {len(rows)}> rows{{{{"]
    for p in rows:
        cat.append(f"    {{Types::{p.owner}, \"{p.name}\", &{_accessor_name(p)}, \"{p.type}\", {p.lower}, {p.upper}, "
                   f"{'true' if p.ordered else 'false'}, {'true' if p.derived else 'false'}, "
                   f"{'true' if p.composite else 'false'}}},")
    cat += ["}};", "}  // namespace", "", "std::span<const ReflectionRow> reflection_rows() noexcept { return rows; }",
            "", "}  // namespace vorlan::sysml::vm::detail::generated", ""]
    files["reflection_rows.cpp"] = "\n".join(cat)
    return files
