"""The records, unions and enumerations that the generator emits, built from
the protocol's machine-readable model and the override table.

Rules (the override table names the exceptions):
- Entries marked "proposed", or introduced after the model's own protocol
  version ("since" later than metaData.version), are dropped.
- A structure becomes a record of the same name. Its bases ("extends") are
  base classes, in the model's order; the members of its mix-ins are copied
  in, mix-ins first, then its own properties, in the model's order.
- A structure literal becomes a named record: inside a property, the owner's
  name followed by the property's name with a capital first letter, a second
  literal under the same property taking the suffix 0, a third 1, and so on;
  as an alternative of a named union, the union's name followed by its index
  among the union's literal alternatives, from 0.
- Member types: string -> std::pmr::string, URI and DocumentUri ->
  boost::urls::url, integer, uinteger and enumerations as [numbers] says,
  decimal -> double, arrays -> std::pmr::vector, maps keyed by URI or
  string -> UrlMap or StringMap, tuples -> std::tuple, unions ->
  std::variant of the alternatives in the model's order.
- Presence: an optional property is a std::optional, an optional union a
  variant whose first alternative is std::monostate; a required `T | null`
  is a std::optional written as null when empty ("or null"); an optional
  `T | null` is a plain optional. A string literal property is not held.
  A required record member of an [[absent_as_empty]] row is always
  written, and a missing key reads as the value-initialised record (null
  still fails).
  Free JSON (LSPAny) is read by read_optional_any_field / read_any_field.
- A record that holds itself does so through a boxed link
  (optional<unique_ptr<R>>) or an optional array of itself; both are
  written and destroyed without recursion.
"""

from __future__ import annotations

from dataclasses import dataclass, field

from lsp.overrides import Overrides


class ModelError(Exception):
    """The model and the override table do not make a consistent set of records."""


@dataclass(frozen=True)
class CppType:
    """A member type. `kind` is one of the scalars (bool, int, uint, double,
    string, url, monostate), json (free JSON; `name` is its C++ spelling),
    record, enum, alias, external (a type of the base layer; `name` is the
    protocol's name), or a shape over `args`: vector, optional, variant,
    tuple, url_map, string_map, box."""

    kind: str
    name: str = ""
    args: tuple["CppType", ...] = ()

    def walk(self):
        """This type and every type inside it, depth first."""
        yield self
        for a in self.args:
            yield from a.walk()


BOOL = CppType("bool")
INT = CppType("int")
UINT = CppType("uint")
DOUBLE = CppType("double")
STRING = CppType("string")
URL = CppType("url")
MONOSTATE = CppType("monostate")

_BASE_WORDS = {
    "boolean": BOOL, "integer": INT, "uinteger": UINT, "decimal": DOUBLE, "string": STRING,
    "URI": URL, "DocumentUri": URL,
}

# How a member is present in JSON: see the module docstring.
PRESENCES = ("required", "optional", "optional_union", "or_null", "literal", "optional_any", "required_any",
             "absent_as_empty")


@dataclass
class Member:
    key: str
    type: CppType | None  # None for a literal
    presence: str
    literal: str = ""
    origin: str = ""  # the mix-in the member was copied from, if any
    nesting: str = ""  # "link" or "children" for the member through which a record holds itself


@dataclass
class Record:
    name: str
    protocol_name: str  # the model's name ("CreateFile"), or the literal's generated name
    origin: str  # "structure", "literal" or "extra"
    bases: list[str] = field(default_factory=list)
    members: list[Member] = field(default_factory=list)
    is_base: bool = False  # some other record derives from it

    @property
    def nesting(self) -> Member | None:
        return next((m for m in self.members if m.nesting), None)


@dataclass
class Alias:
    name: str
    type: CppType


@dataclass
class Enumeration:
    name: str
    is_string: bool
    values: list[tuple[str, str | int]]  # (enumerator, wire value)


@dataclass
class Model:
    records: list[Record] = field(default_factory=list)  # in the model's order, literals after their owner
    aliases: list[Alias] = field(default_factory=list)
    enumerations: list[Enumeration] = field(default_factory=list)
    own_conversions: dict[str, str] = field(default_factory=dict)
    structures_read: int = 0
    literal_records: int = 0
    aliases_read: int = 0
    # Definitions in an order where everything a definition holds by value
    # is defined before it: ("record" | "alias", name).
    definition_order: list[tuple[str, str]] = field(default_factory=list)
    messages: list = field(default_factory=list)  # lsp.messages.Message, every method of the model
    # The keys an object must have to be read as a record (its bases' and
    # mix-ins' included), by the name of its CppType: records and the base
    # layer's external types alike.
    required_keys: dict[str, frozenset[str]] = field(default_factory=dict)

    def __post_init__(self) -> None:
        self._records_by_name: dict[str, Record] = {}

    def add_record(self, r: Record) -> None:
        self.records.append(r)
        self._records_by_name[r.name] = r

    def record(self, name: str) -> Record:
        return self._records_by_name[name]

    def find_record(self, name: str) -> Record | None:
        return self._records_by_name.get(name)

    def alias(self, name: str) -> Alias:
        return next(a for a in self.aliases if a.name == name)


def _capital(name: str) -> str:
    return name[:1].upper() + name[1:]


def _version(text: str) -> tuple[int, ...]:
    """The version at the start of a "since" text ("3.17 renamed from ..."
    is 3.17)."""
    numbers = []
    for part in text.split()[0].split("."):
        if not part.isdigit():
            break
        numbers.append(int(part))
    return tuple(numbers)


class _LiteralNames:
    """Names the structure literals met under one property or one union."""

    def __init__(self, stem: str, numbered_from_first: bool):
        self.stem = stem
        self.numbered_from_first = numbered_from_first
        self.count = 0

    def next(self) -> str:
        n = self.count
        self.count += 1
        if self.numbered_from_first:
            return f"{self.stem}{n}"
        return self.stem if n == 0 else f"{self.stem}{n - 1}"


class _Builder:
    def __init__(self, meta: dict, o: Overrides):
        self.o = o
        version = _version(meta["metaData"]["version"])

        def current(entry: dict) -> bool:
            return not entry.get("proposed") and not ("since" in entry and _version(entry["since"]) > version)

        self.current = current
        self.structures = {s["name"]: s for s in meta["structures"] if current(s)}
        self.enumerations = [e for e in meta["enumerations"] if current(e)]
        self.alias_defs = {a["name"]: a for a in meta["typeAliases"] if current(a)}
        self.requests = {r["method"]: r for r in meta["requests"]}
        self.enum_names = {e["name"] for e in self.enumerations}
        self.model = Model()
        self.literal_sources: dict[str, list] = {}
        self.in_hand_written = False
        self.used_rows: set[tuple[str, str]] = set()
        self.model.own_conversions = dict(o.own_conversions)
        known = set(self.structures) | self.enum_names | set(self.alias_defs)
        for name in [*o.external, *o.free_json, *o.dropped, *o.hand_written, *o.renames, *o.own_conversions]:
            if name not in known:
                raise ModelError(f"overrides: {name} is not defined by the model")

    # -- names ------------------------------------------------------------

    def record_name(self, structure: str) -> str:
        return self.o.renames.get(structure, structure)

    def reference(self, name: str, where: str) -> CppType:
        o = self.o
        if name in o.free_json:
            return CppType("json", o.free_json[name])
        if name in o.external:
            if not o.external[name][0]:
                raise ModelError(f"{where}: refers to {name}, which has no C++ spelling in the overrides")
            return CppType("external", name)
        if name in o.dropped:
            raise ModelError(f"{where}: refers to the dropped {name}")
        if name in o.hand_written and not self.in_hand_written:
            raise ModelError(f"{where}: refers to {name}, which is written by hand above this layer")
        if name in self.structures:
            return CppType("record", self.record_name(name))
        if name in self.enum_names:
            return CppType("enum", name)
        if name in self.alias_defs:
            return CppType("alias", name)
        raise ModelError(f"{where}: unknown type {name}")

    # -- types ------------------------------------------------------------

    def type_of(self, t: dict, names: _LiteralNames, where: str) -> CppType:
        kind = t["kind"]
        if kind == "base":
            if t["name"] not in _BASE_WORDS:
                raise ModelError(f"{where}: {t['name']} cannot stand here")
            return _BASE_WORDS[t["name"]]
        if kind == "reference":
            return self.reference(t["name"], where)
        if kind == "array":
            return CppType("vector", args=(self.type_of(t["element"], names, where),))
        if kind == "map":
            key = self.type_of(t["key"], names, where)
            if key.kind == "alias":
                key = self.type_of(self.alias_defs[key.name]["type"], names, where)
            value = self.type_of(t["value"], names, where)
            if key == URL:
                return CppType("url_map", args=(value,))
            if key == STRING:
                return CppType("string_map", args=(value,))
            raise ModelError(f"{where}: a map keyed by {key} is not supported")
        if kind == "tuple":
            return CppType("tuple", args=tuple(self.type_of(x, names, where) for x in t["items"]))
        if kind == "or":
            if any(x["kind"] == "base" and x["name"] == "null" for x in t["items"]):
                raise ModelError(f"{where}: null inside a nested union is not supported")
            return CppType("variant", args=tuple(self.type_of(x, names, where) for x in t["items"]))
        if kind == "literal":
            name = names.next()
            self.add_literal(name, t["value"]["properties"], where)
            return CppType("record", name)
        raise ModelError(f"{where}: a {kind} type cannot stand here")

    def add_literal(self, name: str, properties: list[dict], where: str) -> None:
        if self.literal_sources.get(name) is properties:
            return  # met again through a record that copies its owner in
        if self.model.find_record(name) is not None or name in self.structures:
            raise ModelError(f"{where}: the literal name {name} is taken")
        self.literal_sources[name] = properties
        record = Record(name, name, "literal")
        self.model.add_record(record)
        self.model.required_keys[name] = self.required_of(properties)
        record.members = [self.member(p, name, name) for p in properties if self.current(p)]
        self.model.literal_records += 1

    def member(self, prop: dict, owner: str, structure: str, origin: str = "") -> Member:
        key = prop["name"]
        where = f"{structure}.{key}"
        optional = bool(prop.get("optional"))
        t = prop["type"]
        names = _LiteralNames(owner + _capital(key), numbered_from_first=False)
        if (structure, key) in self.o.member_types:
            self.used_rows.add((structure, key))
            if t["kind"] != "base":
                raise ModelError(f"{where}: only a base type can be replaced")
            t = {"kind": "base", "name": self.o.member_types[(structure, key)]}
        if t["kind"] == "stringLiteral":
            if optional:
                raise ModelError(f"{where}: an optional literal is not supported")
            return Member(key, None, "literal", literal=t["value"], origin=origin)
        if t["kind"] == "reference" and t["name"] in self.o.free_json and self.o.free_json[t["name"]] == "boost::json::value":
            value = self.reference(t["name"], where)
            if optional:
                return Member(key, CppType("optional", args=(value,)), "optional_any", origin=origin)
            return Member(key, value, "required_any", origin=origin)
        if t["kind"] == "or":
            items = [x for x in t["items"] if not (x["kind"] == "base" and x["name"] == "null")]
            if len(items) != len(t["items"]):
                if len(items) != 1:
                    raise ModelError(f"{where}: a union of several types and null is not supported")
                inner = self.type_of(items[0], names, where)
                return Member(key, CppType("optional", args=(inner,)), "optional" if optional else "or_null",
                              origin=origin)
            alternatives = tuple(self.type_of(x, names, where) for x in items)
            if optional:
                return Member(key, CppType("variant", args=(MONOSTATE, *alternatives)), "optional_union",
                              origin=origin)
            return Member(key, CppType("variant", args=alternatives), "required", origin=origin)
        inner = self.type_of(t, names, where)
        if (structure, key) in self.o.boxes:
            self.used_rows.add((structure, key))
            if not optional or inner.kind != "record":
                raise ModelError(f"{where}: only an optional record member can be boxed")
            inner = CppType("box", args=(inner,))
        if optional:
            return Member(key, CppType("optional", args=(inner,)), "optional", origin=origin)
        if (structure, key) in self.o.absent_as_empty:
            self.used_rows.add((structure, key))
            if inner.kind != "record":
                raise ModelError(f"{where}: only a required record member can read an absent key as empty")
            return Member(key, inner, "absent_as_empty", origin=origin)
        return Member(key, inner, "required", origin=origin)

    # -- structures ---------------------------------------------------------

    def required_of(self, properties: list[dict]) -> frozenset[str]:
        return frozenset(p["name"] for p in properties if self.current(p) and not p.get("optional"))

    def structure_required_keys(self, structure: str) -> frozenset[str]:
        s = self.structures[structure]
        keys = set(self.required_of(s.get("properties", [])))
        for inherited in [*s.get("extends", []), *s.get("mixins", [])]:
            keys |= self.structure_required_keys(inherited["name"])
        return frozenset(keys)

    def own_and_mixed_members(self, structure: str) -> list[Member]:
        """The members a record holds itself: its mix-ins' (each with the
        mix-in's own mix-ins and bases), then its own properties. Literals
        are named after the structure that declares them, so a mix-in's
        literal is one record wherever the mix-in is copied."""
        s = self.structures[structure]
        members: list[Member] = []
        for mixin in s.get("mixins", []):
            for m in self.all_members(mixin["name"]):
                m.origin = m.origin or mixin["name"]
                members.append(m)
        owner = self.record_name(structure)
        members += [self.member(p, owner, structure) for p in s.get("properties", []) if self.current(p)]
        return members

    def all_members(self, structure: str) -> list[Member]:
        """Every member of a structure, its bases' first: what a record that
        copies it in holds."""
        members: list[Member] = []
        for base in self.structures[structure].get("extends", []):
            members += self.all_members(base["name"])
        return members + self.own_and_mixed_members(structure)

    def add_structure(self, s: dict) -> None:
        self.model.structures_read += 1
        name = s["name"]
        if name in self.o.external:
            self.model.required_keys[name] = self.structure_required_keys(name)
            return
        if name in self.o.hand_written:
            # Not emitted, but the literals inside it are records of their own.
            self.in_hand_written = True
            for p in s.get("properties", []):
                if self.current(p):
                    self.member(p, name, name)
            self.in_hand_written = False
            return
        record = Record(self.record_name(name), name, "structure")
        self.model.add_record(record)
        self.model.required_keys[record.name] = self.structure_required_keys(name)
        for base in s.get("extends", []):
            if base["kind"] != "reference" or base["name"] not in self.structures:
                raise ModelError(f"{name}: unknown base {base}")
            if base["name"] in self.o.external and not self.o.external[base["name"]][0]:
                raise ModelError(f"{name}: its base {base['name']} has no C++ spelling in the overrides")
            record.bases.append(self.record_name(base["name"]))
        record.members = self.own_and_mixed_members(name)
        keys = [m.key for m in record.members]
        if len(keys) != len(set(keys)):
            raise ModelError(f"{name}: a member key appears twice")

    def add_extra(self, name: str, method: str) -> None:
        request = self.requests.get(method)
        if request is None or request.get("registrationOptions", {}).get("kind") != "and":
            raise ModelError(f"{name}: {method} has no registration options made of several structures")
        record = Record(name, name, "extra")
        self.model.add_record(record)
        keys: set[str] = set()
        for item in request["registrationOptions"]["items"]:
            record.members += self.all_members(item["name"])
            keys |= self.structure_required_keys(item["name"])
        self.model.required_keys[name] = frozenset(keys)

    def add_alias(self, a: dict) -> None:
        name = a["name"]
        self.model.aliases_read += 1
        if name in self.o.free_json:
            self.model.aliases.append(Alias(name, CppType("json", self.o.free_json[name])))
            return
        if name in self.o.external:
            self.model.aliases.append(Alias(name, CppType("external", name)))
            return
        names = _LiteralNames(name, numbered_from_first=True)
        self.model.aliases.append(Alias(name, self.type_of(a["type"], names, name)))

    def add_enumeration(self, e: dict) -> None:
        name = e["name"]
        if name in self.o.dropped or name in self.o.external:
            return
        word = e["type"]["name"]
        values = [(_capital(v["name"]), v["value"]) for v in e["values"] if self.current(v)]
        if word == "string":
            self.model.enumerations.append(Enumeration(name, True, values))
            return
        if any(not 0 <= int(v) <= 255 for _, v in values):
            raise ModelError(f"{name}: a value does not fit one byte")
        self.model.enumerations.append(Enumeration(name, False, values))


def build_model(meta: dict, o: Overrides) -> Model:
    b = _Builder(meta, o)
    for s in meta["structures"]:
        if b.current(s):
            b.add_structure(s)
    for name, method in o.extra_records.items():
        b.add_extra(name, method)
    for e in meta["enumerations"]:
        if b.current(e):
            b.add_enumeration(e)
    for a in meta["typeAliases"]:
        if b.current(a):
            b.add_alias(a)
    model = b.model
    for row in sorted((set(o.member_types) | o.boxes | o.absent_as_empty) - b.used_rows):
        raise ModelError(f"overrides: {row[0]}.{row[1]} is no property of the model")
    for name in o.own_conversions:
        if model.alias(name).type.kind != "variant":
            raise ModelError(f"{name}: only a union can be converted by hand")
    for r in model.records:
        for base in r.bases:
            if model.find_record(base) is not None:
                model.record(base).is_base = True
    _mark_nesting(model)
    model.definition_order = _definition_order(model)
    from lsp.messages import build_messages  # it builds on this module's rules

    model.messages = build_messages(meta, o)
    return model


def _mark_nesting(model: Model) -> None:
    """Finds the members through which a record holds itself and checks that
    they have one of the two shapes the writers handle without recursion."""
    for r in model.records:
        for m in r.members:
            if m.type is None:
                continue
            inside = [t for t in m.type.walk() if t.kind == "record" and t.name == r.name]
            boxed = [t for t in m.type.walk() if t.kind == "box"]
            if not inside and not boxed:
                continue
            if m.type == CppType("optional", args=(CppType("box", args=(CppType("record", r.name),)),)):
                m.nesting = "link"
            elif m.type == CppType("optional", args=(CppType("vector", args=(CppType("record", r.name),)),)):
                m.nesting = "children"
            else:
                raise ModelError(f"{r.name}.{m.key}: a record may hold itself only as an optional boxed link "
                                 "or an optional array")
        if sum(1 for m in r.members if m.nesting) > 1:
            raise ModelError(f"{r.name}: holds itself through more than one member")


def union_selections(model: Model) -> list[tuple[CppType, list[tuple[int, tuple[str, ...]]]]]:
    """The unions whose record alternatives differ only by required keys
    (one requires every key another requires, and more), with the rules
    that pick such an alternative before the others are tried in order.

    Tried in order alone, an object of the richer alternative also reads as
    the poorer one when that comes first (an AnnotatedTextEdit as a TextEdit,
    its "annotationId" dropped), and a bad value of the richer one falls
    through to the poorer one. So each richer alternative is selected by its
    selecting keys, the required keys that none of the alternatives it
    extends requires: when an object has them all, that alternative is read
    and its result is final. Rules come richest first (more required keys),
    then in alternative order; a rule is (index in the variant, keys sorted).
    Unions converted by hand are left out. The result is in the order the
    variants are met: records' members in model order, then the aliases."""
    hand_written = {a.type for a in model.aliases if a.name in model.own_conversions}
    types = [m.type for r in model.records for m in r.members if m.type is not None]
    types += [a.type for a in model.aliases]
    seen: list[CppType] = []
    for t in types:
        for inner in t.walk():
            if inner.kind == "variant" and inner not in seen and inner not in hand_written:
                seen.append(inner)
    found = []
    for union in seen:
        keyed = [(i, model.required_keys[a.name]) for i, a in enumerate(union.args)
                 if a.kind in ("record", "external") and a.name in model.required_keys]
        rules = []
        for i, keys in keyed:
            poorer = [other for j, other in keyed if j != i and other < keys]
            if poorer:
                rules.append((i, keys, tuple(sorted(keys - frozenset().union(*poorer)))))
        if rules:
            rules.sort(key=lambda rule: (-len(rule[1]), rule[0]))
            found.append((union, [(i, selecting) for i, _, selecting in rules]))
    return found


def complete_needs(t: CppType) -> set[tuple[str, str]]:
    """The records and aliases that must be defined before a member of type
    t can be declared."""
    if t.kind == "record":
        return {("record", t.name)}
    if t.kind == "alias":
        return {("alias", t.name)}
    if t.kind == "box":
        return set()
    needs: set[tuple[str, str]] = set()
    for a in t.args:
        needs |= complete_needs(a)
    return needs


def _definition_order(model: Model) -> list[tuple[str, str]]:
    needs: dict[tuple[str, str], list[tuple[str, str]]] = {}
    for r in model.records:
        node = ("record", r.name)
        found = [("record", b) for b in r.bases if model.find_record(b) is not None]
        for m in r.members:
            if m.type is not None and not m.nesting:
                found += sorted(complete_needs(m.type))
        needs[node] = found
    for a in model.aliases:
        needs[("alias", a.name)] = sorted(complete_needs(a.type))
    order: list[tuple[str, str]] = []
    state: dict[tuple[str, str], int] = {}  # 1 while visiting, 2 when placed

    def place(node: tuple[str, str], path: list[str]) -> None:
        if state.get(node) == 2:
            return
        if state.get(node) == 1:
            raise ModelError("records hold each other by value: " + " -> ".join(path + [node[1]]))
        state[node] = 1
        for dep in needs[node]:
            place(dep, path + [node[1]])
        state[node] = 2
        order.append(node)

    for node in needs:
        place(node, [])
    return order
