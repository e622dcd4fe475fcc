"""Reading the table: TOML to rows, the columns of each section, and the
checks that need no derived set (names, ids, bases, bit fields, headers)."""

from __future__ import annotations

import re
import tomllib

from metaclasses.cpp import MIXIN_HEADER
from metaclasses.table import (ATTRIBUTE_BYTES, MAX_KINDS, Attribute, DetailClass, Kind, KindSetDef, Mixin, Placeholder,
                               Selector, Slot, Table, TableError, TypesView, check_unique)
from metaclasses.closures import derive_sets
from metaclasses.implicit import IMPLICIT_SECTIONS, read_implicit
from metaclasses.properties import PROPERTY_SECTIONS, read_properties


IDENTIFIER = re.compile(r"[A-Za-z][A-Za-z0-9]*\Z")


SNAKE = re.compile(r"[a-z][a-z0-9_]*\Z")


HEADER_PATH = re.compile(r"sysml\.model/types/[a-z][a-z0-9_]*\.hpp\Z")


# Columns of each section: name -> (type, required).
SECTIONS: dict[str, dict[str, tuple[type, bool]]] = {
    "package": {"name": (str, True)},
    "placeholder": {"role": (str, True), "kind": (str, True), "element": (str, True)},
    "attribute": {"name": (str, True), "byte": (int, True), "shift": (int, True), "width": (int, True),
                  "default": (int, False)},
    "mixin": {"name": (str, True), "base": (str, False), "slots": (list, False)},
    "detail_class": {"name": (str, True), "base": (str, True), "header": (str, False)},
    "kind": {"id": (int, True), "name": (str, True), "abstract": (bool, False), "base": (str, True),
             "mixins": (list, False), "package": (str, True), "metamodel": (list, True),
             "placeholder": (str, True), "block_items": (int, False), "attributes": (dict, False),
             "header": (str, False), "sources": (list, False), "targets": (list, False), "chaining": (bool, False),
             "reference_order": (int, False), "target_placeholder": (str, False), "slots": (list, False),
             "default_end": (str, False), "after_create": (str, False), "slot_overrides": (bool, False),
             "referenced_order": (int, False), "referenced_ends": (str, False),
             "reference_path": (str, False), "reference_end_types": (list, False),
             "reset_placeholder": (str, False), "scope_rule": (str, False),
             "printer": (str, False), "print_refused": (bool, False), "print_mode": (str, False),
             "print_arguments": (list, False), "result_expression": (bool, False),
             "print_children": (str, False), "json_supertypes": (list, False),
             "json_relationship": (str, False), "json_redefined": (list, False), "json_assembly": (str, False),
             "json_slot_handler": (str, False), "print_group": (dict, False)},
    "kind_set": {"name": (str, True), "doc": (str, True), "kinds": (list, False), "classes": (list, False),
                 "metamodel": (list, False), "count": (int, True), "header": (str, False)},
    "selector": {"class": (str, True), "name": (str, True), "code": (int, True), "doc": (str, True),
                 "relation": (str, False), "related": (str, False), "filter": (str, False), "when": (str, False),
                 "when_code": (int, False), "skip": (int, False), "kinds": (str, False)},
    "types_view": {"class": (str, True), "name": (str, True), "kinds": (list, True), "first": (bool, False),
                   "doc": (str, True)},
}
# Columns that hold a list of tables rather than a list of names.
TABLE_LISTS = {"slots"}
# Columns of a slot: name -> (type, required).
SLOT_COLUMNS: dict[str, tuple[type, bool]] = {
    "name": (str, True), "membership": (str, True), "element": (str, True), "accessor": (str, False),
}
# The implicit-specialisation sections have readers of their own
# (metaclasses/implicit.py); listed here so that they count as known.
SECTIONS.update(IMPLICIT_SECTIONS)
# The property rows have a reader of their own (metaclasses/properties.py).
SECTIONS.update(PROPERTY_SECTIONS)


def _rows(data: dict, section: str) -> list[dict]:
    rows = data.get(section, [])
    if not isinstance(rows, list):
        raise TableError(f"[[{section}]] must be an array of tables")
    columns = SECTIONS[section]
    for i, row in enumerate(rows):
        where = f"[[{section}]] #{i} ({row.get('name', row.get('role', '?'))})"
        for key, (kind, required) in columns.items():
            if key not in row:
                if required:
                    raise TableError(f"{where}: missing column {key}")
                continue
            value = row[key]
            # bool is an int in Python; keep the two apart.
            if not isinstance(value, kind) or (kind is int and isinstance(value, bool)):
                raise TableError(f"{where}: column {key} must be {kind.__name__}, not {value!r}")
            if kind is list and key in TABLE_LISTS:
                _check_slot_rows(value, f"{where}: column {key}")
            elif kind is list and not all(isinstance(x, str) for x in value):
                raise TableError(f"{where}: column {key} must list names")
        unknown = row.keys() - columns.keys()
        if unknown:
            raise TableError(f"{where}: unknown column {', '.join(sorted(unknown))}")
    return rows


def _check_slot_rows(value: list, where: str) -> None:
    for j, slot in enumerate(value):
        if not isinstance(slot, dict):
            raise TableError(f"{where} #{j}: a slot is an inline table")
        for key, (kind, required) in SLOT_COLUMNS.items():
            if key not in slot:
                if required:
                    raise TableError(f"{where} #{j}: missing {key}")
            elif not isinstance(slot[key], kind):
                raise TableError(f"{where} #{j}: {key} must be {kind.__name__}")
        unknown = slot.keys() - SLOT_COLUMNS.keys()
        if unknown:
            raise TableError(f"{where} #{j}: unknown column {', '.join(sorted(unknown))}")


def _slots(row: dict) -> list[Slot]:
    return [Slot(s["name"], s["membership"], s["element"], s.get("accessor")) for s in row.get("slots", [])]


def read_table(text: str) -> Table:
    try:
        data = tomllib.loads(text)
    except tomllib.TOMLDecodeError as e:
        raise TableError(f"not valid TOML: {e}") from None
    unknown = data.keys() - SECTIONS.keys()
    if unknown:
        raise TableError(f"unknown section {', '.join(sorted(unknown))}")

    packages = [r["name"] for r in _rows(data, "package")]
    check_unique(packages, "package")
    for p in packages:
        if not re.fullmatch(r"[A-Za-z]+::[A-Za-z]+", p):
            raise TableError(f"package {p!r}: expected Library::Package")

    attributes = [
        Attribute(r["name"], r["byte"], r["shift"], r["width"], r.get("default", 0)) for r in _rows(data, "attribute")
    ]
    check_unique([a.name for a in attributes], "attribute")
    _check_attributes(attributes)

    mixins = [Mixin(i, r["name"], r.get("base"), _slots(r)) for i, r in enumerate(_rows(data, "mixin"))]
    detail_classes = [DetailClass(r["name"], r["base"], r.get("header")) for r in _rows(data, "detail_class")]
    placeholders = [Placeholder(i, r["role"], r["kind"], r["element"]) for i, r in enumerate(_rows(data, "placeholder"))]
    check_unique([p.role for p in placeholders], "placeholder role")

    kinds = []
    for r in _rows(data, "kind"):
        kinds.append(
            Kind(
                id=r["id"],
                name=r["name"],
                abstract=r.get("abstract", False),
                base=r["base"],
                mixins=list(r.get("mixins", [])),
                package=r["package"],
                metamodel=list(r["metamodel"]),
                placeholder=r["placeholder"],
                block_items=r.get("block_items", 0),
                attribute_overrides=dict(r.get("attributes", {})),
                header=r.get("header"),
                sources=list(r["sources"]) if "sources" in r else None,
                targets=list(r["targets"]) if "targets" in r else None,
                chaining=r.get("chaining", False),
                reference_order=r.get("reference_order"),
                referenced_order=r.get("referenced_order"),
                referenced_ends=r.get("referenced_ends"),
                target_placeholder=r.get("target_placeholder"),
                slots=_slots(r),
                slot_overrides=r.get("slot_overrides", False),
                default_end=r.get("default_end"),
                after_create=r.get("after_create"),
                reference_path=r.get("reference_path"),
                reference_end_types=list(r["reference_end_types"]) if "reference_end_types" in r else None,
                reset_placeholder=r.get("reset_placeholder"),
                scope_rule=r.get("scope_rule"),
                printer=r.get("printer"),
                print_refused=r.get("print_refused", False),
                print_mode=r.get("print_mode"),
                print_arguments=list(r.get("print_arguments", [])),
                result_expression=r.get("result_expression", False),
                print_children=r.get("print_children"),
                json_supertypes=list(r["json_supertypes"]) if "json_supertypes" in r else None,
                json_relationship=r.get("json_relationship"),
                json_redefined=list(r.get("json_redefined", [])),
                json_assembly=r.get("json_assembly"),
                json_slot_handler=r.get("json_slot_handler"),
                print_group=dict(r["print_group"]) if "print_group" in r else None,
            )
        )
    kind_sets = [
        KindSetDef(
            r["name"], r["doc"], list(r.get("kinds", [])), list(r.get("classes", [])), list(r.get("metamodel", [])),
            r["count"], header=r.get("header"),
        )
        for r in _rows(data, "kind_set")
    ]

    selectors = [
        Selector(r["class"], r["name"], r["code"], r["doc"], r.get("relation", "Relationship"),
                 r.get("related", "Element"), r.get("filter"), r.get("when"), r.get("when_code"), r.get("skip", 0),
                 r.get("kinds"))
        for r in _rows(data, "selector")
    ]
    types_views = [
        TypesView(r["class"], r["name"], list(r["kinds"]), r.get("first", False), r["doc"])
        for r in _rows(data, "types_view")
    ]

    table = Table(packages, placeholders, attributes, mixins, detail_classes, kinds, kind_sets, selectors,
                  types_views)
    table.kind_ids = {k.name: k.id for k in kinds}
    _check_names(table)
    _check_kinds(table)
    derive_sets(table)
    _check_members(table)
    _check_construction(table)
    read_implicit(data, table)
    read_properties(data, table)
    return table


def _check_attributes(attributes: list[Attribute]) -> None:
    used = [0] * ATTRIBUTE_BYTES
    for a in attributes:
        if not SNAKE.match(a.name):
            raise TableError(f"attribute {a.name!r}: name must be snake_case")
        if not 0 <= a.byte < ATTRIBUTE_BYTES:
            raise TableError(f"attribute {a.name}: byte {a.byte} is not in 0..{ATTRIBUTE_BYTES - 1}")
        if a.width < 1 or a.shift < 0 or a.shift + a.width > 8:
            raise TableError(f"attribute {a.name}: bits {a.shift}+{a.width} do not fit in a byte")
        if not 0 <= a.default < (1 << a.width):
            raise TableError(f"attribute {a.name}: default {a.default} does not fit in {a.width} bits")
        if used[a.byte] & a.mask:
            raise TableError(f"attribute {a.name}: overlaps another field of byte {a.byte}")
        used[a.byte] |= a.mask


def _check_names(t: Table) -> None:
    kind_names = [k.name for k in t.kinds]
    check_unique(kind_names, "kind")
    check_unique([m.name for m in t.mixins], "mixin")
    check_unique([d.name for d in t.detail_classes], "detail class")
    check_unique(kind_names + [m.name for m in t.mixins] + [d.name for d in t.detail_classes], "class")
    check_unique([s.name for s in t.kind_sets], "kind set")
    for n in kind_names + [m.name for m in t.mixins] + [d.name for d in t.detail_classes]:
        if not IDENTIFIER.match(n):
            raise TableError(f"class name {n!r} is not an identifier")
    for m in t.mixins:
        if not m.name.endswith("Mixin"):
            raise TableError(f"mixin {m.name}: mixin names end in 'Mixin'")
        if m.base is not None and m.base not in {x.name for x in t.mixins}:
            raise TableError(f"mixin {m.name}: base {m.base!r} is no mixin")
    for s in t.kind_sets:
        if not SNAKE.match(s.name):
            raise TableError(f"kind set {s.name!r}: name must be snake_case")
    for p in t.placeholders:
        if not SNAKE.match(p.role):
            raise TableError(f"placeholder role {p.role!r}: name must be snake_case")


def _check_kinds(t: Table) -> None:
    if not t.kinds:
        raise TableError("the table has no kinds")
    if len(t.kinds) > MAX_KINDS:
        raise TableError(f"{len(t.kinds)} kinds do not fit in one byte")
    names = set(t.kind_ids)
    detail = {d.qualified for d in t.detail_classes}
    mixins = {m.name for m in t.mixins}
    attributes = {a.name: a for a in t.attributes}
    roles = {p.role for p in t.placeholders}
    for i, k in enumerate(t.kinds):
        where = f"kind {k.id} {k.name}"
        if k.id != i:
            raise TableError(f"{where}: rows must be in id order; expected id {i}")
        if i == 0:
            if k.base or k.metamodel:
                raise TableError(f"{where}: the root kind has no base and no metamodel supertype")
        else:
            if k.base not in names and k.base not in detail:
                raise TableError(f"{where}: base {k.base!r} is neither a kind nor a detail class")
            if not k.metamodel:
                raise TableError(f"{where}: every kind but the root has a metamodel supertype")
        for m in k.mixins:
            if m not in mixins:
                raise TableError(f"{where}: mixin {m!r} is not defined")
        check_unique(k.mixins, f"{where}: mixin")
        for s in k.metamodel:
            if s not in names:
                raise TableError(f"{where}: metamodel supertype {s!r} is no kind")
        check_unique(k.metamodel, f"{where}: metamodel supertype")
        if k.package not in t.packages:
            raise TableError(f"{where}: package {k.package!r} is not defined")
        if k.placeholder not in roles:
            raise TableError(f"{where}: placeholder role {k.placeholder!r} is not defined")
        if k.abstract:
            if k.block_items or k.attribute_overrides:
                raise TableError(f"{where}: an abstract kind has no pool and no constructor defaults")
        else:
            b = k.block_items
            if not (1 <= b <= 128 and b & (b - 1) == 0):
                raise TableError(f"{where}: block_items must be a power of two in 1..128, not {b}")
        for a, v in k.attribute_overrides.items():
            if a not in attributes:
                raise TableError(f"{where}: attribute {a!r} is not defined")
            if not isinstance(v, int) or not 0 <= v < (1 << attributes[a].width):
                raise TableError(f"{where}: attribute {a} = {v!r} does not fit in {attributes[a].width} bits")
    for d in t.detail_classes:
        if d.base not in names:
            raise TableError(f"detail class {d.name}: base {d.base!r} is no kind")
    for where, header in [(f"kind {k.id} {k.name}", k.header) for k in t.kinds] + [
        (f"detail class {d.name}", d.header) for d in t.detail_classes
    ]:
        if header is not None and not HEADER_PATH.match(header):
            raise TableError(f"{where}: header {header!r} is not a sysml.model/types/<name>.hpp path")
    if t.kinds[0].header is None:
        raise TableError(f"kind 0 {t.kinds[0].name}: the root class is written by hand; give its header")
    for p in t.placeholders:
        if p.kind not in names or t.kind(p.kind).abstract:
            raise TableError(f"placeholder role {p.role}: kind {p.kind!r} is no concrete kind")


def _check_construction(t: Table) -> None:
    """The connector end defaults and the after-create steps."""
    connectors = set(t.class_sets["ConnectorMixin"])
    features = set(t.class_sets["Feature"])
    for k in t.kinds:
        where = f"kind {k.id} {k.name}"
        wants_end = k.id in connectors and not k.abstract
        if wants_end and k.default_end is None:
            raise TableError(f"{where}: a concrete connector kind gives its default_end")
        if k.default_end is not None:
            if not wants_end:
                raise TableError(f"{where}: only concrete connector kinds have a default_end")
            if k.default_end not in t.kind_ids or t.kind_ids[k.default_end] not in features \
                    or t.kind(k.default_end).abstract:
                raise TableError(f"{where}: default_end {k.default_end!r} is no concrete Feature kind")
        if k.after_create is not None:
            if not SNAKE.match(k.after_create):
                raise TableError(f"{where}: after_create {k.after_create!r} must be snake_case")
            if k.abstract or k.header is None:
                raise TableError(f"{where}: after_create needs a concrete kind with a hand-written header")


FILTERS = {"IsEnd", "IsDirected", "IsMetadata", "IsAssumption", "IsRequirement"}


def _check_members(t: Table) -> None:
    """Slots and selectors: names, classes, and that what they yield exists."""
    kinds = {k.name: k for k in t.kinds}
    classes = set(kinds) | {m.name for m in t.mixins}
    owners = [(f"kind {k.id} {k.name}", k.name, k.slots, k.header) for k in t.kinds]
    owners += [(f"mixin {m.name}", m.name, m.slots, MIXIN_HEADER) for m in t.mixins]
    for k in t.kinds:
        if k.slot_overrides and not k.slots:
            raise TableError(f"kind {k.id} {k.name}: slot_overrides needs slots of its own")
    for where, _, slots, header in owners:
        if slots and header is None:
            raise TableError(f"{where}: a class with slots is written by hand; give its header")
        check_unique([s.name for s in slots], f"{where}: slot")
        for s in slots:
            if not SNAKE.match(s.name):
                raise TableError(f"{where}: slot {s.name!r}: name must be snake_case")
            if s.membership not in kinds or kinds[s.membership].id not in t.class_sets["Membership"]:
                raise TableError(f"{where}: slot {s.name}: membership {s.membership!r} is no membership kind")
            if s.element not in classes:
                raise TableError(f"{where}: slot {s.name}: element {s.element!r} is no class")
            if s.accessor is not None and not IDENTIFIER.match(s.accessor):
                raise TableError(f"{where}: slot {s.name}: accessor {s.accessor!r} is not an identifier")
    seen: set[tuple[str, str]] = set()
    mixins = {m.name for m in t.mixins}
    for s in t.selectors:
        where = f"selector {s.owner}.{s.name}"
        _check_member_owner(where, s.owner, kinds, mixins, seen, s.name)
        if not 0 <= s.code < (1 << 32) or (s.when_code is not None and not 0 <= s.when_code < (1 << 32)):
            raise TableError(f"{where}: a visit mode is 32 bits")
        for n in (s.relation, s.related) + ((s.when,) if s.when else ()) + ((s.kinds,) if s.kinds else ()):
            if n not in classes:
                raise TableError(f"{where}: {n!r} is no class")
        if (s.when is None) != (s.when_code is None):
            raise TableError(f"{where}: when and when_code go together")
        if s.filter is not None and s.filter not in FILTERS:
            raise TableError(f"{where}: filter {s.filter!r} is not one of {', '.join(sorted(FILTERS))}")
        if s.filter is not None and s.kinds is not None:
            raise TableError(f"{where}: filter and kinds exclude each other")
        if s.skip < 0:
            raise TableError(f"{where}: skip counts pairs; it is not negative")
    for v in t.types_views:
        where = f"types view {v.owner}.{v.name}"
        _check_member_owner(where, v.owner, kinds, mixins, seen, v.name)
        if not v.classes:
            raise TableError(f"{where}: kinds names at least one class")
        members: set[int] = set()
        named = {k.name: k for k in t.kind_sets}
        for n in v.classes:
            if n in classes:
                members |= set(t.class_sets[n])
            elif n in named:
                members |= set(named[n].members)
            else:
                raise TableError(f"{where}: {n!r} is neither a class nor a kind set")
        if not members <= set(t.class_sets["Type"]):
            raise TableError(f"{where}: the typing walk reaches types only")
        v.members = sorted(members)


def _check_member_owner(where: str, owner: str, kinds: dict, mixins: set[str], seen: set[tuple[str, str]],
                        name: str) -> None:
    if owner not in kinds and owner not in mixins:
        raise TableError(f"{where}: class {owner!r} is neither a kind nor a mixin")
    if (owner, name) in seen:
        raise TableError(f"{where}: defined twice")
    seen.add((owner, name))
    if not SNAKE.match(name):
        raise TableError(f"{where}: name must be snake_case")
