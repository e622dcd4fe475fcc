"""The [[property]] rows: the properties of the metaclasses with their JSON
columns. Reading, checks, and what the JSON catalogue derives from them (the
group order of every writer, the reader's key maps)."""

from __future__ import annotations

import re
from dataclasses import dataclass

from metaclasses.table import Table, TableError

PROPERTY_SECTIONS: dict[str, dict[str, tuple[type, bool]]] = {
    "property": {
        "class": (str, True), "name": (str, True), "type": (str, True), "lower": (int, True), "upper": (int, True),
        "ordered": (bool, False), "derived": (bool, False), "composite": (bool, False), "library": (bool, False),
        "key": (str, False), "json": (str, False), "value": (str, False), "json_derived": (bool, False),
        "optional": (bool, False), "owned": (bool, False), "default": (str, False), "gate": (str, False),
        "reader": (str, False), "accessor": (str, False), "selector": (str, False), "collector": (str, False),
        "relation": (str, False), "related": (list, False), "kinds": (str, False), "filter": (str, False),
        "projection": (str, False),
    },
}

CAMEL = re.compile(r"[a-z][A-Za-z0-9]*\Z")
SNAKE = re.compile(r"[a-z][a-z0-9]*(_[a-z0-9]+)*_?\Z")  # "operator_" keeps its trailing mark

HALVES = ("header", "scalar", "list")
SCALAR_VALUES = ("boolean", "string", "enumeration", "reference", "identifier", "integer", "real")
LIST_VALUES = ("references", "strings")
DEFAULTS = ("false", "true", "public", "private")
GATES = ("never_absent", "when_present")

# The reader's data attributes, in value order (the `DataAttribute`
# enumeration); 15 and 24 are values no key reaches.
DATA_ATTRIBUTES = (
    "body", "declared_name", "declared_short_name", "direction", "element_id", "imports_all", "is_abstract",
    "is_composite", "is_default", "is_derived", "is_end", "is_implied", "is_implied_included", "is_individual",
    "is_initial", "is_initial_node", "is_negated", "is_unique", "is_ordered", "is_parallel", "is_portion",
    "is_constant", "is_variable", "is_recursive", "is_reference", "is_standard", "is_sufficient", "is_variation",
    "kind", "language", "literal", "locale", "name", "operator", "portion_kind", "short_name", "visibility",
)

# The reader's sections (`ChildSlot`), in value order.
CHILD_SLOTS = (
    "crossing_feature", "prefixes", "heritage", "multiplicity", "type_relationships", "value", "about",
    "transition_source", "transition_link_source", "payload", "ends", "messages", "trigger", "guard", "effect",
    "transition_succession", "transition_link", "source", "target", "target_member", "assigned_value", "client",
    "supplier", "condition", "variable", "sequence", "body", "until", "else", "then", "range", "sender", "receiver",
    "satisfaction_subject", "terminate", "reference", "children", "result",
)

# The reader's assembly handlers and slot handlers, in value order (the
# generated `AssemblyHandler` and `SlotHandlerKind`; 0 is "none"/"default").
ASSEMBLY_HANDLERS = ("none", "dependency", "membership", "import", "annotation", "single_end", "type_relationship",
                     "namespace", "comment", "type")
SLOT_HANDLERS = ("default", "result", "metadata_access", "metadata", "connector", "flow", "multiplicity_range",
                 "connector_usage", "flow_usage", "definition", "port_definition", "transition", "accept_action",
                 "send_action", "assignment_action", "if_action", "for_loop", "while_loop", "satisfy_requirement",
                 "terminate_action")
RELATIONSHIP_FORMS = ("none", "plain", "association", "connector")

# How a list row's value is gathered at write time (the `Collector`
# enumeration, in value order; 0 is a scalar's plain accessor call).
COLLECTORS = ("accessor", "related", "relationships", "types", "featuring_types", "types_of_kinds", "span", "range",
              "text", "owned_children")
# Predicates a collector applies to each kept pair besides the selector
# filters of [[selector]] rows (which are valid here too).
WRITER_FILTERS = ("IsDirection", "IsComposite", "IsTrigger", "IsGuard", "IsEffect")
# What a collector pushes instead of the kept related element.
PROJECTIONS = ("types", "referenced_feature", "stakeholders", "value_expression")
# The columns that say where a value comes from, and those only list rows take.
SOURCE_COLUMNS = ("accessor", "selector", "collector", "relation", "related", "kinds", "filter", "projection")
LIST_SOURCE_COLUMNS = SOURCE_COLUMNS[1:]

# Keys every element object has besides its properties; ignored by the reader.
HEADER_KEYS = ("@id", "@type")

READER = re.compile(r"(data:(?P<data>\w+)|literal|owned(?P<owned>@(?P<owned_kind>\w+)\+)?"
                    r"|node:(?P<slot>\w+)(@(?P<kind>\w+)(?P<plus>\+)?)?)\Z")


@dataclass
class Property:
    index: int
    owner: str  # the declaring metaclass (a kind)
    name: str  # camelCase; the standard JSON key
    type: str
    lower: int
    upper: int  # -1: unbounded
    ordered: bool
    derived: bool
    composite: bool
    library: bool
    key: str | None  # the internal JSON key
    json: str | None  # "header", "scalar", "list" or None (not written)
    value: str | None
    json_derived: bool
    optional: bool
    owned: bool
    default: str | None
    gate: str | None
    reader: str | None
    # Where the value comes from (see the header comment of the table).
    accessor: str | None = None  # the model member function; None: the internal key
    selector: str | None = None  # a [[selector]] or [[types_view]] row yielding the list
    collector: str | None = None  # a COLLECTORS entry; lists only
    relation: str | None = None  # related/relationships: the relationship class kept
    related: list[str] | None = None  # related/relationships: the related classes kept (any of them)
    kinds: str | None = None  # types_of_kinds: the class or [[kind_set]] whose kinds are kept
    filter: str | None = None
    projection: str | None = None

    @property
    def source(self) -> str:
        """The model member function a scalar is read through."""
        return self.accessor or self.key or ""

    @property
    def written(self) -> bool:
        return self.json is not None


@dataclass(frozen=True)
class ReaderEntry:
    """One key with an effect: the `InternalAttribute` both maps hold for it."""
    category: int  # 0 data, 1 node, 3 owned list, 4 literal, 5 node of one kind, 6 node of a kind and below
    payload: int


def read_properties(data: dict, t: Table) -> None:
    from metaclasses.loading import _rows  # the generic column checks

    props = []
    for i, r in enumerate(_rows(data, "property")):
        props.append(Property(
            index=i, owner=r["class"], name=r["name"], type=r["type"], lower=r["lower"], upper=r["upper"],
            ordered=r.get("ordered", False), derived=r.get("derived", False), composite=r.get("composite", False),
            library=r.get("library", True), key=r.get("key"), json=r.get("json"), value=r.get("value"),
            json_derived=r.get("json_derived", False), optional=r.get("optional", False),
            owned=r.get("owned", False), default=r.get("default"), gate=r.get("gate"), reader=r.get("reader"),
            accessor=r.get("accessor"), selector=r.get("selector"), collector=r.get("collector"),
            relation=r.get("relation"), related=r.get("related"), kinds=r.get("kinds"), filter=r.get("filter"),
            projection=r.get("projection")))
    t.properties = props
    _check(t)


def _check(t: Table) -> None:
    seen: set[tuple[str, str]] = set()
    library_done = False
    for p in t.properties:
        where = f"[[property]] #{p.index} ({p.owner}::{p.name})"
        if p.owner not in t.kind_ids:
            raise TableError(f"{where}: class {p.owner!r} is no kind")
        if not CAMEL.match(p.name):
            raise TableError(f"{where}: name must be camelCase")
        if (p.owner, p.name) in seen:
            raise TableError(f"{where}: the class declares the property twice")
        seen.add((p.owner, p.name))
        if p.lower < 0 or (p.upper != -1 and p.upper < max(p.lower, 1)):
            raise TableError(f"{where}: bad multiplicity [{p.lower}..{p.upper}]")
        if not p.library:
            library_done = True
        elif library_done:
            raise TableError(f"{where}: library rows come before the rows the library does not declare")
        if p.key is not None and not SNAKE.match(p.key):
            raise TableError(f"{where}: key {p.key!r} must be snake_case")
        if p.json is None:
            extra = [c for c in ("value", "json_derived", "optional", "owned", "default", "gate") + SOURCE_COLUMNS
                     if getattr(p, c)]
            if extra:
                raise TableError(f"{where}: JSON column {extra[0]} on a row that is not written")
            if p.reader is not None:
                raise TableError(f"{where}: a reader effect on a row that is not written")
            continue
        if p.json not in HALVES:
            raise TableError(f"{where}: json must be one of {', '.join(HALVES)}")
        if p.key is None:
            raise TableError(f"{where}: a written row needs its key")
        values = LIST_VALUES if p.json == "list" else SCALAR_VALUES
        if p.value not in values:
            raise TableError(f"{where}: value must be one of {', '.join(values)}")
        if p.default is not None and (p.default not in DEFAULTS or p.value not in ("boolean", "enumeration")):
            raise TableError(f"{where}: a default is one of {', '.join(DEFAULTS)}, on a boolean or enumeration")
        if p.gate is not None and p.gate not in GATES:
            raise TableError(f"{where}: gate must be one of {', '.join(GATES)}")
        if p.json == "header" and p.owner != "Element":
            raise TableError(f"{where}: only Element has header rows")
        if p.reader is not None:
            reader_entry(t, p)  # checks the text
        _check_source(t, p, where)
    for k in t.kinds:
        for s in k.json_supertypes or []:
            if s not in t.kind_ids:
                raise TableError(f"[[kind]] {k.name}: json_supertypes names {s!r}, no kind")
        if k.json_supertypes is not None and sorted(k.json_supertypes) != sorted(k.metamodel):
            raise TableError(f"[[kind]] {k.name}: json_supertypes must reorder `metamodel`, not change it")
        where = f"[[kind]] {k.name}"
        if k.json_relationship is not None and k.json_relationship not in RELATIONSHIP_FORMS[2:]:
            raise TableError(f"{where}: json_relationship must be association or connector")
        if k.json_assembly is not None and k.json_assembly not in ASSEMBLY_HANDLERS[1:]:
            raise TableError(f"{where}: no assembly handler {k.json_assembly!r}")
        if k.abstract and k.json_assembly is not None:
            raise TableError(f"{where}: an abstract kind is never assembled")
        if k.json_slot_handler is not None:
            if k.json_assembly != "type":
                raise TableError(f"{where}: a slot handler needs type assembly")
            if k.json_slot_handler not in SLOT_HANDLERS[1:]:
                raise TableError(f"{where}: no slot handler {k.json_slot_handler!r}")
        declared = {(p.owner, p.name) for p in t.properties if p.json in ("scalar", "list")}
        for r in k.json_redefined:
            owner, _, name = r.partition("::")
            if (owner, name) not in declared:
                raise TableError(f"{where}: json_redefined names {r!r}, no written property")
    _check_reader(t)


def _check_source(t: Table, p: Property, where: str) -> None:
    """The source columns of a written row: every name they hold is one the
    table knows (a selector or types view, a class, a kind set, a filter).
    A row may still lack them; the catalogue counts how many carry them."""
    if p.accessor is not None and not SNAKE.match(p.accessor):
        raise TableError(f"{where}: accessor {p.accessor!r} must be snake_case")
    if p.json != "list":
        extra = [c for c in LIST_SOURCE_COLUMNS if getattr(p, c)]
        if extra:
            raise TableError(f"{where}: {extra[0]} on a row that is not a list")
        return
    if p.selector is not None and p.selector not in source_names(t):
        raise TableError(f"{where}: no [[selector]] or [[types_view]] row {p.selector!r}")
    if p.collector is None:
        extra = [c for c in LIST_SOURCE_COLUMNS[2:] if getattr(p, c)]
        if extra:
            raise TableError(f"{where}: {extra[0]} without a collector")
        return
    if p.collector not in COLLECTORS[1:]:
        raise TableError(f"{where}: collector must be one of {', '.join(COLLECTORS[1:])}")
    walks = p.collector in ("related", "relationships")
    if (walks and (p.relation is None or not p.related)) or (not walks and (p.relation or p.related)):
        raise TableError(f"{where}: relation and related belong to the related and relationships collectors, "
                         "which need both")
    for c in ([p.relation] if p.relation else []) + (p.related or []):
        if c not in t.class_sets:
            raise TableError(f"{where}: no class {c!r}")
    if (p.collector == "types_of_kinds") != (p.kinds is not None):
        raise TableError(f"{where}: kinds belongs to the types_of_kinds collector, which needs it")
    if p.kinds is not None and p.kinds not in t.class_sets and p.kinds not in {s.name for s in t.kind_sets}:
        raise TableError(f"{where}: kinds names {p.kinds!r}, no class or kind set")
    if p.filter is not None and p.filter not in filter_names(t):
        raise TableError(f"{where}: no filter {p.filter!r}")
    if p.projection is not None and p.projection not in PROJECTIONS:
        raise TableError(f"{where}: projection must be one of {', '.join(PROJECTIONS)}")


def source_names(t: Table) -> set[str]:
    return {s.name for s in t.selectors} | {v.name for v in t.types_views}


def filter_names(t: Table) -> set[str]:
    return {s.filter for s in t.selectors if s.filter} | set(WRITER_FILTERS)


def reader_entry(t: Table, p: Property) -> ReaderEntry:
    """The `InternalAttribute` a row's reader column stands for."""
    m = READER.match(p.reader or "")
    where = f"[[property]] #{p.index} ({p.owner}::{p.name})"
    if not m:
        raise TableError(f"{where}: reader {p.reader!r} is not understood")
    if m.group("data"):
        if m.group("data") not in DATA_ATTRIBUTES:
            raise TableError(f"{where}: no data attribute {m.group('data')!r}")
        return ReaderEntry(0, DATA_ATTRIBUTES.index(m.group("data")))
    if p.reader == "literal":
        return ReaderEntry(4, 0)
    if p.reader.startswith("owned"):
        kind = m.group("owned_kind")
        if kind is not None and kind not in t.kind_ids:
            raise TableError(f"{where}: no kind {kind!r}")
        return ReaderEntry(3, 0 if kind is None else 0x100 | t.kind_ids[kind])
    slot = m.group("slot")
    if slot not in CHILD_SLOTS:
        raise TableError(f"{where}: no reader section {slot!r}")
    # The slot byte with its slot-given bit; the owned flag (bits 16-23) is clear.
    node = CHILD_SLOTS.index(slot) | 0x100
    kind = m.group("kind")
    if kind is None:
        return ReaderEntry(1, node)
    if kind not in t.kind_ids:
        raise TableError(f"{where}: no kind {kind!r}")
    return ReaderEntry(6 if m.group("plus") else 5, node | (t.kind_ids[kind] << 24))


def _check_reader(t: Table) -> None:
    """A key with an effect has it under both spellings; no spelling has two."""
    standard: dict[str, Property] = {}
    internal: dict[str, Property] = {}
    for p in t.properties:
        if p.reader is None:
            continue
        for name, seen in ((p.name, standard), (p.key, internal)):
            if name in seen:
                raise TableError(f"[[property]] #{p.index}: key {name!r} has a reader effect twice")
            seen[name] = p


def reader_maps(t: Table) -> tuple[dict[str, ReaderEntry | None], dict[str, ReaderEntry | None]]:
    """The two key maps, standard and internal: every key the format knows,
    with its effect, or None for a key the reader accepts and ignores. The
    standard map knows every property name; the internal map the keys of the
    written rows (the rows that are never written have no internal key)."""
    standard: dict[str, ReaderEntry | None] = {k: None for k in HEADER_KEYS}
    internal: dict[str, ReaderEntry | None] = {k: None for k in HEADER_KEYS}
    for p in t.properties:
        if p.reader is not None:
            e = reader_entry(t, p)
            standard[p.name] = e
            internal[p.key] = e
    for p in t.properties:
        standard.setdefault(p.name, None)
        if p.written:
            internal.setdefault(p.key, None)
    return standard, internal


def writer_supertypes(t: Table, name: str) -> list[str]:
    k = t.kind(name)
    return k.json_supertypes if k.json_supertypes is not None else k.metamodel


def class_order(t: Table, name: str) -> list[str]:
    """The classes whose groups a writer writes, most general first: walk the
    generalisations breadth-first upward from the metaclass, recording every
    visit, keep each class at its last visit, reverse."""
    visits: list[str] = []
    queue = [name]
    head = 0
    while head < len(queue):  # a queue, not recursion: the graph is the table's
        c = queue[head]
        head += 1
        visits.append(c)
        queue.extend(writer_supertypes(t, c))
        if len(queue) > 100_000:
            raise TableError(f"[[kind]] {name}: the generalisations do not end")
    last = {c: i for i, c in enumerate(visits)}
    kept = [c for i, c in enumerate(visits) if last[c] == i]
    return list(reversed(kept))


def relationship_form(t: Table, order: list[str]) -> str:
    """How a writer with this class order writes the Relationship group."""
    if "Relationship" not in order:
        return "none"
    forms = {t.kind(c).json_relationship for c in order} - {None}
    if len(forms) > 1:
        raise TableError(f"{order[-1]}: more than one form of the Relationship group ({', '.join(sorted(forms))})")
    return forms.pop() if forms else "plain"


def redefined(t: Table, order: list[str]) -> set[tuple[str, str]]:
    """The attributes a writer with this class order writes only with
    include_redefined: what any of its classes redefines."""
    return {tuple(r.split("::", 1)) for c in order for r in t.kind(c).json_redefined}


def group_rows(t: Table) -> dict[str, tuple[list[Property], list[Property]]]:
    """Per declaring class: its written scalar rows and list rows, each in
    ascending byte order of the standard name (the writing order)."""
    groups: dict[str, tuple[list[Property], list[Property]]] = {}
    for p in t.properties:
        if p.json in ("scalar", "list"):
            scalars, lists = groups.setdefault(p.owner, ([], []))
            (scalars if p.json == "scalar" else lists).append(p)
    for scalars, lists in groups.values():
        scalars.sort(key=lambda p: p.name.encode())
        lists.sort(key=lambda p: p.name.encode())
    return groups
