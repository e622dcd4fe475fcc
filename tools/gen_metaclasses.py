#!/usr/bin/env python3
"""Generates the per-kind C++ of sysml.model from the metaclass table.

The table, sysml.model/metaclasses.toml, is the one place where the element
kinds are listed by hand. This script reads it, checks it (ids in order,
every name defined, no cycles, no overlapping attribute fields, the sizes of
the named kind sets) and writes the C++ that repeats per kind into
sysml.model/generated/.

    tools/gen_metaclasses.py            rewrite sysml.model/generated/
    tools/gen_metaclasses.py --check    regenerate into a temporary folder and
                                        fail (exit 1, with a diff) when the
                                        committed files differ

Standard library only (Python 3.11 or later, for tomllib). The output depends
only on the table: no dates, no paths, no set or dict iteration that is not
in table order.
"""

from __future__ import annotations

import argparse
import difflib
import pathlib
import re
import sys
import tempfile
import tomllib
from dataclasses import dataclass, field

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "sysml.model" / "metaclasses.toml"
OUT_DIR = ROOT / "sysml.model" / "generated"

BANNER = "generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit"
ATTRIBUTE_BYTES = 7
KIND_SET_WORDS = 4  # 256 bits: any byte value indexes a bit (see KindSet)
MAX_KINDS = 256  # one byte per kind


class TableError(Exception):
    """The table is inconsistent; the message names the row and the column."""


# ----------------------------------------------------------------------------
# The model read from the table


@dataclass
class Attribute:
    name: str
    byte: int
    shift: int
    width: int
    default: int

    @property
    def mask(self) -> int:
        return ((1 << self.width) - 1) << self.shift


@dataclass
class Mixin:
    index: int
    name: str
    base: str | None


@dataclass
class DetailClass:
    name: str  # without the detail:: prefix
    base: str
    header: str | None = None  # hand-written header; None: generated

    @property
    def qualified(self) -> str:
        return "detail::" + self.name


@dataclass
class Kind:
    id: int
    name: str
    abstract: bool
    base: str  # "" for the root kind
    mixins: list[str]
    package: str
    metamodel: list[str]
    placeholder: str
    block_items: int  # 0 for abstract kinds
    attribute_overrides: dict[str, int]
    header: str | None = None  # hand-written header of the class; None: generated
    # Relationship kinds: the metaclasses of the two ends; None for other kinds.
    sources: list[str] | None = None
    targets: list[str] | None = None
    chaining: bool = False
    # Relationship kinds that carry references: their place in that list.
    reference_order: int | None = None
    # Relationship kinds: the placeholder role a cleared target points to
    # (None: derived from the targets).
    target_placeholder: str | None = None
    # Derived:
    pool_index: int | None = None
    base_kind: str | None = None
    default_attributes: list[int] = field(default_factory=list)
    all_mixins: list[str] = field(default_factory=list)  # in Mixin enumeration order
    has_subclasses: bool = False
    derived_target_placeholder: str | None = None


@dataclass
class KindSetDef:
    name: str
    doc: str
    kinds: list[str]
    classes: list[str]
    metamodel: list[str]
    count: int
    members: list[int] = field(default_factory=list)


@dataclass
class Placeholder:
    index: int
    role: str
    kind: str
    element: str


@dataclass
class Table:
    packages: list[str]
    placeholders: list[Placeholder]
    attributes: list[Attribute]
    mixins: list[Mixin]
    detail_classes: list[DetailClass]
    kinds: list[Kind]
    kind_sets: list[KindSetDef]
    # Derived: class name -> sorted kind ids (kinds, detail classes, mixins).
    class_sets: dict[str, list[int]] = field(default_factory=dict)
    # Derived: metaclass name -> sorted kind ids.
    metamodel_sets: dict[str, list[int]] = field(default_factory=dict)

    # Derived: kind name -> id.
    kind_ids: dict[str, int] = field(default_factory=dict)
    # Derived: the reference-carrying relationship kinds, in reference_order.
    reference_kinds: list[str] = field(default_factory=list)

    def kind(self, name: str) -> Kind:
        return self.kinds[self.kind_ids[name]]


# ----------------------------------------------------------------------------
# Reading and checking

IDENTIFIER = re.compile(r"[A-Za-z][A-Za-z0-9]*\Z")
SNAKE = re.compile(r"[a-z][a-z0-9_]*\Z")
HEADER_PATH = re.compile(r"sysml\.model/types/[a-z][a-z0-9_]*\.hpp\Z")
# The hand-written header of the mixin classes; every class header includes it.
MIXIN_HEADER = "sysml.model/types/mixins.hpp"

# Columns of each section: name -> (type, required).
SECTIONS: dict[str, dict[str, tuple[type, bool]]] = {
    "package": {"name": (str, True)},
    "placeholder": {"role": (str, True), "kind": (str, True), "element": (str, True)},
    "attribute": {"name": (str, True), "byte": (int, True), "shift": (int, True), "width": (int, True),
                  "default": (int, False)},
    "mixin": {"name": (str, True), "base": (str, False)},
    "detail_class": {"name": (str, True), "base": (str, True), "header": (str, False)},
    "kind": {"id": (int, True), "name": (str, True), "abstract": (bool, False), "base": (str, True),
             "mixins": (list, False), "package": (str, True), "metamodel": (list, True),
             "placeholder": (str, True), "block_items": (int, False), "attributes": (dict, False),
             "header": (str, False), "sources": (list, False), "targets": (list, False), "chaining": (bool, False),
             "reference_order": (int, False), "target_placeholder": (str, False)},
    "kind_set": {"name": (str, True), "doc": (str, True), "kinds": (list, False), "classes": (list, False),
                 "metamodel": (list, False), "count": (int, True)},
}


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
            if kind is list and not all(isinstance(x, str) for x in value):
                raise TableError(f"{where}: column {key} must list names")
        unknown = row.keys() - columns.keys()
        if unknown:
            raise TableError(f"{where}: unknown column {', '.join(sorted(unknown))}")
    return rows


def _unique(names: list[str], what: str) -> None:
    seen: set[str] = set()
    for n in names:
        if n in seen:
            raise TableError(f"{what} {n!r} is defined twice")
        seen.add(n)


def _camel(snake: str) -> str:
    return "".join(part.capitalize() for part in snake.split("_"))


def read_table(text: str) -> Table:
    try:
        data = tomllib.loads(text)
    except tomllib.TOMLDecodeError as e:
        raise TableError(f"not valid TOML: {e}") from None
    unknown = data.keys() - SECTIONS.keys()
    if unknown:
        raise TableError(f"unknown section {', '.join(sorted(unknown))}")

    packages = [r["name"] for r in _rows(data, "package")]
    _unique(packages, "package")
    for p in packages:
        if not re.fullmatch(r"[A-Za-z]+::[A-Za-z]+", p):
            raise TableError(f"package {p!r}: expected Library::Package")

    attributes = [
        Attribute(r["name"], r["byte"], r["shift"], r["width"], r.get("default", 0)) for r in _rows(data, "attribute")
    ]
    _unique([a.name for a in attributes], "attribute")
    _check_attributes(attributes)

    mixins = [Mixin(i, r["name"], r.get("base")) for i, r in enumerate(_rows(data, "mixin"))]
    detail_classes = [DetailClass(r["name"], r["base"], r.get("header")) for r in _rows(data, "detail_class")]
    placeholders = [Placeholder(i, r["role"], r["kind"], r["element"]) for i, r in enumerate(_rows(data, "placeholder"))]
    _unique([p.role for p in placeholders], "placeholder role")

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
                target_placeholder=r.get("target_placeholder"),
            )
        )
    kind_sets = [
        KindSetDef(
            r["name"], r["doc"], list(r.get("kinds", [])), list(r.get("classes", [])), list(r.get("metamodel", [])),
            r["count"],
        )
        for r in _rows(data, "kind_set")
    ]

    table = Table(packages, placeholders, attributes, mixins, detail_classes, kinds, kind_sets)
    table.kind_ids = {k.name: k.id for k in kinds}
    _check_names(table)
    _check_kinds(table)
    _derive(table)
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
    _unique(kind_names, "kind")
    _unique([m.name for m in t.mixins], "mixin")
    _unique([d.name for d in t.detail_classes], "detail class")
    _unique(kind_names + [m.name for m in t.mixins] + [d.name for d in t.detail_classes], "class")
    _unique([s.name for s in t.kind_sets], "kind set")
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
        _unique(k.mixins, f"{where}: mixin")
        for s in k.metamodel:
            if s not in names:
                raise TableError(f"{where}: metamodel supertype {s!r} is no kind")
        _unique(k.metamodel, f"{where}: metamodel supertype")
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


def _derive(t: Table) -> None:
    ids = t.kind_ids
    detail = {d.qualified: d for d in t.detail_classes}
    mixin_base = {m.name: m.base for m in t.mixins}
    kind_by_name = {k.name: k for k in t.kinds}

    # Mixin ancestry (a mixin has at most one base mixin).
    def mixin_chain(name: str) -> list[str]:
        chain: list[str] = []
        while name is not None:
            if name in chain:
                raise TableError(f"mixin {name}: its bases form a cycle")
            chain.append(name)
            name = mixin_base[name]
        return chain

    # Primary chain of a class, the class itself first.
    def primary_chain(name: str) -> list[str]:
        chain: list[str] = []
        while name:
            if name in chain:
                raise TableError(f"class {name}: its primary bases form a cycle")
            chain.append(name)
            name = kind_by_name[name].base if name in kind_by_name else detail[name].base
        return chain

    mixin_order = {m.name: m.index for m in t.mixins}
    class_sets: dict[str, set[int]] = {n: set() for n in list(ids) + list(detail) + [m.name for m in t.mixins]}
    pool = 0
    for k in t.kinds:
        chain = primary_chain(k.name)
        k.base_kind = next((c for c in chain[1:] if c in kind_by_name), None)
        mixins: set[str] = set()
        for c in chain:
            class_sets[c].add(k.id)
            if c in kind_by_name:
                for m in kind_by_name[c].mixins:
                    reached = mixin_chain(m)
                    # A mixin reached twice would be an ambiguous base class.
                    twice = mixins.intersection(reached)
                    if twice:
                        raise TableError(f"kind {k.id} {k.name}: mixin {sorted(twice)[0]} is inherited twice")
                    mixins.update(reached)
        for m in mixins:
            class_sets[m].add(k.id)
        k.all_mixins = sorted(mixins, key=mixin_order.__getitem__)
        if not k.abstract:
            k.pool_index = pool
            pool += 1
        k.default_attributes = _attribute_bytes(t.attributes, k.attribute_overrides)
    for k in t.kinds:
        if k.base in kind_by_name:
            kind_by_name[k.base].has_subclasses = True
    t.class_sets = {n: sorted(s) for n, s in class_sets.items()}

    # Metamodel closure (several generalisations per metaclass).
    ancestors: dict[str, set[str]] = {}

    def metamodel_ancestors(name: str, visiting: tuple[str, ...] = ()) -> set[str]:
        if name in ancestors:
            return ancestors[name]
        if name in visiting:
            raise TableError(f"kind {name}: its metamodel supertypes form a cycle")
        result = {name}
        for s in kind_by_name[name].metamodel:
            result |= metamodel_ancestors(s, visiting + (name,))
        ancestors[name] = result
        return result

    metamodel_sets: dict[str, set[int]] = {n: set() for n in ids}
    for k in t.kinds:
        for a in metamodel_ancestors(k.name):
            metamodel_sets[a].add(k.id)
    t.metamodel_sets = {n: sorted(s) for n, s in metamodel_sets.items()}

    relationships = set(t.class_sets["Relationship"]) if "Relationship" in t.class_sets else set()
    for k in t.kinds:
        where = f"kind {k.id} {k.name}"
        if k.id in relationships:
            if k.sources is None or k.targets is None:
                raise TableError(f"{where}: a relationship kind lists its sources and targets")
            for n in k.sources + k.targets:
                if n not in ids:
                    raise TableError(f"{where}: end metaclass {n!r} is no kind")
        elif (k.sources is not None or k.targets is not None or k.chaining or k.reference_order is not None
              or k.target_placeholder is not None):
            raise TableError(f"{where}: only relationship kinds have sources, targets, chaining, reference_order "
                             "and target_placeholder")
    _derive_relationship_ends(t)

    for s in t.kind_sets:
        members: set[int] = set()
        for n in s.kinds:
            if n not in ids:
                raise TableError(f"kind set {s.name}: {n!r} is no kind")
            members.add(ids[n])
        for n in s.classes:
            if n not in class_sets:
                raise TableError(f"kind set {s.name}: {n!r} is no class")
            members |= set(t.class_sets[n])
        for n in s.metamodel:
            if n not in ids:
                raise TableError(f"kind set {s.name}: {n!r} is no metaclass")
            members |= set(t.metamodel_sets[n])
        if len(members) != s.count:
            raise TableError(f"kind set {s.name}: has {len(members)} kinds, the table says {s.count}")
        s.members = sorted(members)


def _derive_relationship_ends(t: Table) -> None:
    """The target placeholder of each relationship kind, and the order of the
    reference-carrying kinds."""
    roles = {p.role: p for p in t.placeholders}
    orders: dict[int, str] = {}
    for k in t.kinds:
        if k.sources is None:
            continue
        where = f"kind {k.id} {k.name}"
        target_mask = set().union(*[t.class_sets[n] for n in k.targets]) if k.targets else set()
        if k.target_placeholder is not None:
            if k.target_placeholder not in roles:
                raise TableError(f"{where}: target_placeholder {k.target_placeholder!r} is not a placeholder role")
            k.derived_target_placeholder = k.target_placeholder
        elif k.targets:
            first = t.kind(k.targets[0]).placeholder
            if t.kind_ids[roles[first].kind] in target_mask:
                k.derived_target_placeholder = first
            else:
                k.derived_target_placeholder = next(
                    (p.role for p in t.placeholders if t.kind_ids[p.kind] in target_mask), None)
        if k.derived_target_placeholder is not None:
            kind = roles[k.derived_target_placeholder].kind
            if t.kind_ids[kind] not in target_mask:
                raise TableError(f"{where}: the {k.derived_target_placeholder} placeholder ({kind}) is no valid "
                                 "target of the kind")
        if k.reference_order is not None:
            if k.reference_order in orders:
                raise TableError(f"{where}: reference_order {k.reference_order} is also {orders[k.reference_order]}'s")
            orders[k.reference_order] = k.name
    if sorted(orders) != list(range(len(orders))):
        raise TableError(f"reference_order must number the kinds 0..{len(orders) - 1} without gaps")
    t.reference_kinds = [orders[i] for i in range(len(orders))]


def _attribute_bytes(attributes: list[Attribute], overrides: dict[str, int]) -> list[int]:
    result = [0] * ATTRIBUTE_BYTES
    for a in attributes:
        value = overrides.get(a.name, a.default)
        result[a.byte] |= value << a.shift
    return result


# ----------------------------------------------------------------------------
# C++ output


def _header(includes: list[str], body: str) -> str:
    lines = [f"// {BANNER}", "#pragma once", ""]
    lines += [f"#include {i}" if i else "" for i in includes]
    return "\n".join(lines) + "\n\n" + body


def _words(members: list[int]) -> str:
    words = [0] * KIND_SET_WORDS
    for m in members:
        words[m >> 6] |= 1 << (m & 63)
    return ", ".join(f"0x{w:016x}u" for w in words)


def _set_literal(members: list[int]) -> str:
    return f"KindSet::from_words({{{_words(members)}}})"


# Names of the table that are C++ keywords get a trailing underscore.
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
    "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export", "extern",
    "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
    "noexcept", "not", "operator", "or", "private", "protected", "public", "register", "return", "short",
    "signed", "sizeof", "static", "struct", "switch", "template", "this", "throw", "true", "try", "typedef",
    "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while", "xor",
}


def _cpp_name(name: str) -> str:
    return name + "_" if name in CPP_KEYWORDS else name


def render_types(t: Table) -> str:
    n = len(t.kinds)
    enum = "\n".join(f"  {k.name} = {k.id}," for k in t.kinds)
    names = "\n".join(f'    "{k.name}",' for k in t.kinds)
    by_name = "\n".join(f'    {{"{k.name}", Types::{k.name}}},' for k in sorted(t.kinds, key=lambda k: k.name))
    abstract = sum(k.abstract for k in t.kinds)
    body = f"""namespace vorlan::sysml {{

/// The kind of a model element, one byte: the metaclass of the element. The
/// values and their order are fixed; pools, per-kind tables and stored kind
/// sets depend on them.
enum class Types : std::uint8_t {{
{enum}
}};

/// Number of kinds; every value below it is a kind.
inline constexpr std::size_t kind_count = {n};
/// Kinds that no element ever has (they have a class and are members of kind
/// sets, but no pool).
inline constexpr std::size_t abstract_kind_count = {abstract};
inline constexpr std::size_t concrete_kind_count = {n - abstract};

namespace detail {{

/// Name of each kind, in kind order.
inline constexpr std::array<std::string_view, kind_count> kind_names{{
{names}
}};

/// (name, kind) in name order, for lookups by name.
inline constexpr std::array<std::pair<std::string_view, Types>, kind_count> kinds_by_name{{{{
{by_name}
}}}};

}}  // namespace detail
}}  // namespace vorlan::sysml
"""
    return _header(["<array>", "<cstddef>", "<cstdint>", "<string_view>", "<utility>"], body)


def _set_line(name: str, members) -> str:
    """One named kind set as a constexpr definition, with its size."""
    return f"inline constexpr KindSet {name} = {_set_literal(members)};  // {len(members)}"


def render_kind_sets(t: Table) -> str:
    out = ["namespace vorlan::sysml {", ""]
    out.append("/// Class kind sets: the kinds whose class is C or derives from C, through")
    out.append("/// the primary bases and the mixins. `class_kinds::Feature` holds every kind")
    out.append("/// whose element is a `Feature` object. Abstract kinds are members too.")
    out.append("namespace class_kinds {")
    out.append("")
    out.append("// Metaclasses, in kind order.")
    for k in t.kinds:
        m = t.class_sets[k.name]
        out.append(_set_line(k.name, m))
    out.append("")
    out.append("// Internal classes of vorlan::sysml::detail.")
    for d in t.detail_classes:
        m = t.class_sets[d.qualified]
        out.append(_set_line(d.name, m))
    out.append("")
    out.append("// Mixins: the kinds whose class has the mixin, directly, through a base")
    out.append("// class or through a derived mixin.")
    for mx in t.mixins:
        m = t.class_sets[mx.name]
        out.append(_set_line(mx.name, m))
    out.append("")
    out.append("}  // namespace class_kinds")
    out.append("")
    out.append("/// Metamodel kind sets: the kinds whose metaclass is M or specialises M in")
    out.append("/// the KerML/SysML metamodel (all generalisations, not only the primary")
    out.append("/// base). `metamodel_kinds::Expression` includes `ConstraintUsage`;")
    out.append("/// `class_kinds::Expression` does not.")
    out.append("namespace metamodel_kinds {")
    out.append("")
    for k in t.kinds:
        m = t.metamodel_sets[k.name]
        out.append(_set_line(k.name, m))
    out.append("")
    out.append("}  // namespace metamodel_kinds")
    out.append("")
    out.append("/// Named kind sets that are no single class closure.")
    out.append("namespace kind_sets {")
    out.append("")
    abstract = [k.id for k in t.kinds if k.abstract]
    concrete = [k.id for k in t.kinds if not k.abstract]
    out.append("/// Kinds that no element ever has.")
    out.append(f"inline constexpr KindSet abstract = {_set_literal(abstract)};  // {len(abstract)}")
    out.append("/// Kinds with a pool.")
    out.append(f"inline constexpr KindSet concrete = {_set_literal(concrete)};  // {len(concrete)}")
    for s in t.kind_sets:
        out.append("")
        out.append(f"/// {s.doc}")
        parts = [f"kinds {', '.join(s.kinds)}"] if s.kinds else []
        if s.classes:
            parts.append(f"classes {', '.join(s.classes)}")
        if s.metamodel:
            parts.append(f"metamodel {', '.join(s.metamodel)}")
        out.append(f"/// From: {'; '.join(parts)}.")
        out.append(f"inline constexpr KindSet {_cpp_name(s.name)} = {_set_literal(s.members)};  // {len(s.members)}")
    out.append("")
    out.append("}  // namespace kind_sets")
    out.append("")
    out.append("namespace detail {")
    out.append("")
    out.append("/// The class kind set of each kind's own class, in kind order.")
    out.append("inline constexpr std::array<KindSet, kind_count> class_kind_sets{")
    out += [f"    class_kinds::{k.name}," for k in t.kinds]
    out.append("};")
    out.append("")
    out.append("/// The class kind set of each mixin, in `Mixin` order.")
    out.append("inline constexpr std::array<KindSet, mixin_count> mixin_kind_sets{")
    out += [f"    class_kinds::{m.name}," for m in t.mixins]
    out.append("};")
    out.append("")
    out.append("/// The metamodel kind set of each kind, in kind order.")
    out.append("inline constexpr std::array<KindSet, kind_count> metamodel_kind_sets{")
    out += [f"    metamodel_kinds::{k.name}," for k in t.kinds]
    out.append("};")
    out.append("")
    out.append("}  // namespace detail")
    out.append("}  // namespace vorlan::sysml")
    includes = ["<array>", "", '"sysml.model/generated/kind_traits.hpp"', '"sysml.model/generated/types.hpp"',
                '"sysml.model/kind_set.hpp"']
    return _header(includes, "\n".join(out) + "\n")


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
    out += [f"  {_camel(p.role)}," for p in t.placeholders]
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
    defaults = _attribute_bytes(t.attributes, {})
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
        out.append(f"inline constexpr AttributeField {_cpp_name(a.name)}{{{a.byte}, {a.shift}, {a.width}, {a.default}}};")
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
            f"     .placeholder = PlaceholderRole::{_camel(k.placeholder)},",
            f"     .pool_index = {pool},",
            f"     .block_items = {k.block_items},",
            f"     .default_attributes = {{{attrs}}}}},",
        ]
    out.append("}};")
    out.append("")
    out.append("}  // namespace detail")
    out.append("}  // namespace vorlan::sysml")
    includes = ["<array>", "<cstddef>", "<cstdint>", "<optional>", "<span>", "<string_view>", "", '"sysml.model/generated/types.hpp"']
    return _header(includes, "\n".join(out) + "\n")


def render_dispatch(t: Table) -> str:
    all_cases = "\n".join(
        f"    case Types::{k.name}:\n      return std::forward<F>(f)(KindTag<Types::{k.name}>{{}});" for k in t.kinds
    )
    concrete_cases = []
    for k in t.kinds:
        if k.abstract:
            concrete_cases.append(f"    case Types::{k.name}:\n      return false;")
        else:
            concrete_cases.append(
                f"    case Types::{k.name}:\n      std::forward<F>(f)(KindTag<Types::{k.name}>{{}});\n      return true;"
            )
    body = f"""namespace vorlan::sysml {{

/// A kind as a type: the argument that the dispatchers pass, so the body can
/// use the kind as a constant (`decltype(tag)::value`, or `tag` where a
/// `Types` is expected).
template <Types K>
using KindTag = std::integral_constant<Types, K>;

/// Calls `f(KindTag<K>{{}})` for the K that equals `kind` and returns what it
/// returns; `f` is instantiated for every kind, so its result type must not
/// depend on K. One `switch` over all kinds, without a default: a kind
/// missing from this file is a compiler warning (-Wswitch). A value that is no kind is
/// a contract failure.
template <typename F>
constexpr decltype(auto) dispatch_kind(Types kind, F&& f) {{
  switch (kind) {{
{all_cases}
  }}
  ::vorlan::detail::contract_failed("Precondition failed: is_valid_kind(kind)", std::source_location::current());
}}

/// Calls `f(KindTag<K>{{}})` when `kind` is a concrete kind K and answers true;
/// answers false, calling nothing, for an abstract kind or a value that is no
/// kind. `f` is instantiated for the concrete kinds only.
template <typename F>
constexpr bool dispatch_concrete_kind(Types kind, F&& f) {{
  switch (kind) {{
{chr(10).join(concrete_cases)}
  }}
  return false;
}}

}}  // namespace vorlan::sysml
"""
    return _header(
        ["<source_location>", "<type_traits>", "<utility>", "", '"core/contract.hpp"', '"sysml.model/generated/types.hpp"'],
        body,
    )


def render_checks(t: Table) -> str:
    lines = [
        f"// {BANNER}",
        "// Compile-time checks of the generated tables; compiled once, into the",
        "// model library.",
        "",
        '#include "sysml.model/generated/dispatch.hpp"',
        '#include "sysml.model/generated/kind_sets.hpp"',
        '#include "sysml.model/generated/kind_traits.hpp"',
        '#include "sysml.model/generated/types.hpp"',
        "",
        "#include <utility>",
        "",
        "namespace vorlan::sysml {",
        "namespace {",
        "",
        "// Every enumerator has the value of its row, and every table has one row",
        "// per kind in kind order.",
        "constexpr bool tables_in_kind_order() {",
        "  for (std::size_t i = 0; i < kind_count; ++i) {",
        "    const auto& traits = detail::kind_traits_table[i];",
        "    if (std::to_underlying(traits.kind) != i || traits.name != detail::kind_names[i]) return false;",
        "    if (!detail::class_kind_sets[i].contains(traits.kind)) return false;",
        "    if (!detail::metamodel_kind_sets[i].contains(traits.kind)) return false;",
        "  }",
        "  return true;",
        "}",
        "static_assert(tables_in_kind_order());",
        "",
        "// The name index is sorted, so lookups may bisect it.",
        "constexpr bool names_sorted() {",
        "  for (std::size_t i = 1; i < kind_count; ++i)",
        "    if (!(detail::kinds_by_name[i - 1].first < detail::kinds_by_name[i].first)) return false;",
        "  return true;",
        "}",
        "static_assert(names_sorted());",
        "",
    ]
    for k in t.kinds:
        lines.append(f"static_assert(std::to_underlying(Types::{k.name}) == {k.id});")
    lines.append("")
    lines.append("// Sizes of the kind sets, as the table computed them.")
    lines.append(f"static_assert(kind_sets::abstract.count() == abstract_kind_count);")
    lines.append(f"static_assert(kind_sets::concrete.count() == concrete_kind_count);")
    for s in t.kind_sets:
        lines.append(f"static_assert(kind_sets::{_cpp_name(s.name)}.count() == {s.count});")
    lines += ["", "}  // namespace", "}  // namespace vorlan::sysml", ""]
    return "\n".join(lines)


# ----------------------------------------------------------------------------
# The class tree: traits by C++ type, the classes that add nothing, checks of
# the hand-written ones, conversions to mixins.


def _snake(name: str) -> str:
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", name).lower()


def _generated_header(name: str) -> str:
    return f"sysml.model/generated/types/{_snake(name)}.hpp"


def _class_header(t: Table, qualified: str) -> str:
    """The header that defines a class of the tree (kind or detail class)."""
    if qualified.startswith("detail::"):
        d = next(d for d in t.detail_classes if d.qualified == qualified)
        return d.header or _generated_header(d.name)
    k = t.kind(qualified)
    return k.header or _generated_header(k.name)


def _doc_kind(k: Kind) -> str:
    return f"{k.package}::{k.name}"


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
    return _header(includes, "\n".join(out) + "\n")


def render_class_header(t: Table, name: str, qualified: str, base: str, mixins: list[str], doc: str,
                        final: bool) -> str:
    includes = [f'"{_class_header(t, base)}"']
    if mixins:
        includes.append(f'"{MIXIN_HEADER}"')
    bases = ", ".join(f"public {b}" for b in [base] + mixins)
    short_base = base.removeprefix("detail::") if qualified.startswith("detail::") else base
    in_detail = qualified.startswith("detail::")
    ns = "vorlan::sysml::detail" if in_detail else "vorlan::sysml"
    body = f"""namespace {ns} {{

/// {doc}
class {name}{' final' if final else ''} : {bases} {{
 public:
  using {short_base}::{short_base.split('::')[-1]};
}};

}}  // namespace {ns}
"""
    return _header(sorted(includes), body)


def render_class_headers(t: Table) -> dict[str, str]:
    files: dict[str, str] = {}
    for d in t.detail_classes:
        if d.header is None:
            users = [k.name for k in t.kinds if k.base == d.qualified]
            doc = f"Shared base of {', '.join(users)}; adds nothing so far."
            files[f"types/{_snake(d.name)}.hpp"] = render_class_header(t, d.name, d.qualified, d.base, [], doc, False)
    for k in t.kinds:
        if k.header is not None:
            continue
        what = "abstract metaclass" if k.abstract else "metaclass"
        doc = f"The {what} `{_doc_kind(k)}`; adds no state and overrides nothing."
        files[f"types/{_snake(k.name)}.hpp"] = render_class_header(
            t, k.name, k.name, k.base, k.mixins, doc, final=not k.has_subclasses)
    return files


def render_classes(t: Table) -> str:
    headers: list[str] = []
    for q in [k.name for k in t.kinds] + [d.qualified for d in t.detail_classes]:
        h = _class_header(t, q)
        if h not in headers:
            headers.append(h)
    body = "// Every class of the tree, in kind order: the header for code that needs\n"
    body += "// them all (pools, dispatch, checks). Code that needs one class includes\n"
    body += "// that class's header.\n"
    return _header([MIXIN_HEADER.join('""')] + [h.join('""') for h in headers], body)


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


# ----------------------------------------------------------------------------
# The pools of the generated document: one branch per concrete kind, each
# with the kind's class and items per block as constants
# (sysml.model/pool_ops.hpp holds the algorithms).


def _ops(k: Kind) -> str:
    return f"detail::PoolOps<{k.name}, {k.block_items}>"


def _document_source(t: Table, what: str, body: list[str]) -> str:
    lines = [
        f"// {BANNER}",
        f"// {what}",
        "",
        '#include "sysml.model/generated/classes.hpp"',
        '#include "sysml.model/pool_ops.hpp"',
        "",
        "namespace vorlan::sysml {",
        "",
    ]
    return "\n".join(lines + body + ["}  // namespace vorlan::sysml", ""])


def _kind_switch(t: Table, head: str, concrete: str, abstract: str, tail: list[str]) -> list[str]:
    out = [head, "  switch (kind) {"]
    for k in t.kinds:
        out.append(f"    case Types::{k.name}:")
        if k.abstract:
            out.append(f"      {abstract.format(k=k)}")
        else:
            out.append(f"      {concrete.format(k=k, ops=_ops(k), pool=f'pools_[{k.pool_index}]')}")
    out.append("  }")
    return out + tail + ["}", ""]


def render_document_construct(t: Table) -> str:
    body = _kind_switch(
        t,
        "std::expected<Element*, std::string_view> GeneratedDocument::emplace_by_kind(Types kind) {",
        "return {ops}::emplace(*this, {pool}, kind);",
        'return std::unexpected(std::string_view("Cannot construct an abstract element of type {k.name}"));',
        ['  return std::unexpected(std::string_view("Cannot construct an element of unknown type"));'],
    )
    return _document_source(t, "Construction by kind: the new element's class, pool and block size per kind.", body)


def render_document_slots(t: Table) -> str:
    body: list[str] = []
    body += _kind_switch(
        t, "void GeneratedDocument::release_slot(Element& element) {\n  const Types kind = element.type_id();",
        "return {ops}::release_slot({pool}, element);", "return;", [])
    body += _kind_switch(
        t, "void GeneratedDocument::reuse_by_kind(Element& element, Types kind) {",
        "return {ops}::reuse({pool}, element);", "return;", [])
    return _document_source(t, "Release and reuse of one element's slot; one branch per kind.", body)


def render_document_positions(t: Table) -> str:
    body: list[str] = []
    body += _kind_switch(
        t,
        "std::optional<ElementPosition> GeneratedDocument::position_of(const Element& element) const noexcept {\n"
        "  const Types kind = element.type_id();",
        "return {ops}::position_of({pool}, element, kind);", "return std::nullopt;", ["  return std::nullopt;"])
    body += _kind_switch(
        t, "Element* GeneratedDocument::element_at(ElementPosition position) const noexcept {\n"
        "  const Types kind = position.kind;",
        "return {ops}::element_at({pool}, position);", "return nullptr;", ["  return nullptr;"])
    body += _kind_switch(
        t, "void GeneratedDocument::for_each_live(Types kind, FunctionRef<void(Element&)> f) const {",
        "return {ops}::for_each_live({pool}, f);", "return;", [])
    return _document_source(t, "Positions, lookups and walks of one kind's pool; one branch per kind.", body)


def render_document_pools(t: Table) -> str:
    concrete = [k for k in t.kinds if not k.abstract]
    body = ["void GeneratedDocument::release_live_elements(bool free_slots) {"]
    body += [f"  {_ops(k)}::release_live(*this, pools_[{k.pool_index}], free_slots);" for k in concrete]
    body += ["}", ""]
    body += ["void GeneratedDocument::destroy_pools() noexcept {"]
    body += [f"  {_ops(k)}::destroy(pools_[{k.pool_index}]);" for k in concrete]
    body += ["}", ""]
    return _document_source(t, "Walks over all pools in kind order: release of every element, clearing.", body)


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
        placeholder = ("PlaceholderRole::" + _camel(k.derived_target_placeholder)
                       if k.derived_target_placeholder else "std::nullopt")
        smask = sorted(set().union(*[t.class_sets[n] for n in k.sources]) if k.sources else set())
        tmask = sorted(set().union(*[t.class_sets[n] for n in k.targets]) if k.targets else set())
        out += [
            f"    {{.sources = {{relationship_end_list.data() + {s_at}, {s_n}}},  // {k.name}",
            f"     .targets = {{relationship_end_list.data() + {t_at}, {t_n}}},",
            f"     .source_mask = {_set_literal(smask)},  // {len(smask)}",
            f"     .target_mask = {_set_literal(tmask)},  // {len(tmask)}",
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
    out.append("}  // namespace vorlan::sysml")
    includes = ["<array>", "<optional>", "<span>", "", '"sysml.model/generated/kind_traits.hpp"',
                '"sysml.model/generated/types.hpp"', '"sysml.model/kind_set.hpp"']
    return _header(includes, "\n".join(out) + "\n")


def render(t: Table) -> dict[str, str]:
    return {
        "types.hpp": render_types(t),
        "kind_sets.hpp": render_kind_sets(t),
        "kind_traits.hpp": render_kind_traits(t),
        "dispatch.hpp": render_dispatch(t),
        "checks.cpp": render_checks(t),
        "class_traits.hpp": render_class_traits(t),
        "relationship_info.hpp": render_relationship_info(t),
        "classes.hpp": render_classes(t),
        "class_checks.cpp": render_class_checks(t),
        "mixin_casts.cpp": render_mixin_casts(t),
        "document_construct.cpp": render_document_construct(t),
        "document_slots.cpp": render_document_slots(t),
        "document_positions.cpp": render_document_positions(t),
        "document_pools.cpp": render_document_pools(t),
        **render_class_headers(t),
    }


# ----------------------------------------------------------------------------
# Driver


def _files_under(folder: pathlib.Path) -> set[str]:
    """Relative paths ('types/step.hpp') of the files below a folder."""
    if not folder.is_dir():
        return set()
    return {p.relative_to(folder).as_posix() for p in folder.rglob("*") if p.is_file()}


def write(files: dict[str, str], out_dir: pathlib.Path) -> None:
    """Writes the files below out_dir and removes every other file there: the
    folder belongs to the generator (a class that becomes hand-written loses
    its generated header)."""
    out_dir.mkdir(parents=True, exist_ok=True)
    for name in sorted(_files_under(out_dir) - files.keys()):
        (out_dir / name).unlink()
    for name, text in files.items():
        path = out_dir / name
        path.parent.mkdir(parents=True, exist_ok=True)
        # Rewrite only what changed, so that the build does not recompile
        # everything after a no-op regeneration.
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8", newline="\n")


def check(files: dict[str, str], committed_dir: pathlib.Path) -> list[str]:
    """Writes the files into a temporary folder and compares them with the
    committed ones. Answers a list of problems (with diffs); empty when equal."""
    problems: list[str] = []
    with tempfile.TemporaryDirectory(prefix="gen_metaclasses.") as tmp:
        fresh_dir = pathlib.Path(tmp)
        write(files, fresh_dir)
        fresh = _files_under(fresh_dir)
        committed = _files_under(committed_dir)
        for name in sorted(committed - fresh):
            problems.append(f"{committed_dir / name}: not produced by the generator; remove it")
        for name in sorted(fresh):
            new = (fresh_dir / name).read_text(encoding="utf-8")
            path = committed_dir / name
            if name not in committed:
                problems.append(f"{path}: missing; run tools/gen_metaclasses.py")
                continue
            old = path.read_text(encoding="utf-8")
            if old != new:
                diff = difflib.unified_diff(
                    old.splitlines(keepends=True), new.splitlines(keepends=True),
                    fromfile=f"committed/{name}", tofile=f"generated/{name}", n=2,
                )
                text = "".join(diff)
                if len(text) > 4000:
                    text = text[:4000] + "\n... (diff cut)\n"
                problems.append(f"{path}: differs from the table; run tools/gen_metaclasses.py\n{text}")
    return problems


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--table", type=pathlib.Path, default=TABLE, help="the metaclass table (TOML)")
    parser.add_argument("--out", type=pathlib.Path, default=OUT_DIR, help="folder of the generated files")
    parser.add_argument("--check", action="store_true", help="compare instead of writing; exit 1 on a difference")
    args = parser.parse_args(argv)
    try:
        table = read_table(args.table.read_text(encoding="utf-8"))
    except TableError as e:
        print(f"{args.table}: {e}", file=sys.stderr)
        return 2
    files = render(table)
    if args.check:
        problems = check(files, args.out)
        for p in problems:
            print(p, file=sys.stderr)
        if problems:
            return 1
        print(f"{args.out}: up to date with {args.table.name}")
        return 0
    write(files, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
