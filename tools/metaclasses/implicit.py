"""The implicit-specialisation sections of the table: [[implicit_supertype]]
(the library elements, in value order) and [[implicit_specialization]] (the
roles, each with the rules that give kinds their supertype). Reading, checks
and the derived (kind, role) cells."""

from __future__ import annotations

import re
from dataclasses import dataclass, field

from metaclasses.table import Table, TableError, check_unique


# Columns, for the check of unknown sections (the rows are read below).
IMPLICIT_SECTIONS: dict[str, dict[str, tuple[type, bool]]] = {
    "implicit_supertype": {"name": (str, True)},
    "implicit_specialization": {"name": (str, True), "count": (int, True), "rules": (list, True)},
}

RULE_COLUMNS = {"supertype": str, "kinds": list, "sets": list, "except": list}

NONE = 255  # the cell value of "no supertype"

SNAKE = re.compile(r"[a-z][a-z0-9_]*\Z")
SEGMENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")


@dataclass
class ImplicitRule:
    supertype: str
    kinds: list[str]
    sets: list[str]
    excluded: list[str]


@dataclass
class ImplicitRole:
    index: int
    name: str
    count: int
    rules: list[ImplicitRule]


@dataclass
class ImplicitTable:
    supertypes: list[str]  # qualified names, in value order
    roles: list[ImplicitRole]
    # Derived: cells[kind id][role index] = supertype value or NONE.
    cells: list[list[int]] = field(default_factory=list)

    @property
    def cell_count(self) -> int:
        return sum(c != NONE for row in self.cells for c in row)


def enumerator(qualified: str) -> str:
    """`Links::BinaryLink` -> LinksBinaryLink; the "." segment is Dot."""
    parts = []
    for segment in qualified.split("::"):
        parts.append("Dot" if segment == "." else segment[0].upper() + segment[1:])
    return "".join(parts)


def _names(value, where: str) -> list[str]:
    if not isinstance(value, list) or not all(isinstance(x, str) for x in value):
        raise TableError(f"{where} must list names")
    return list(value)


def read_implicit(data: dict, t: Table) -> None:
    """Reads and checks both sections into t.implicit (after the kind sets
    are derived)."""
    supertypes = []
    for i, row in enumerate(data.get("implicit_supertype", [])):
        where = f"[[implicit_supertype]] #{i}"
        if set(row) != {"name"} or not isinstance(row["name"], str):
            raise TableError(f"{where}: a row has exactly the column name")
        name = row["name"]
        segments = name.split("::")
        if len(segments) < 2 or not all(s == "." or SEGMENT.match(s) for s in segments):
            raise TableError(f"{where}: {name!r} is no qualified name of a library element")
        supertypes.append(name)
    if len(supertypes) >= NONE:
        raise TableError(f"{len(supertypes)} implicit supertypes do not fit in a byte below {NONE}")
    check_unique(supertypes, "implicit supertype")
    check_unique([enumerator(s) for s in supertypes], "implicit supertype enumerator")
    values = {s: i for i, s in enumerate(supertypes)}

    roles = []
    for i, row in enumerate(data.get("implicit_specialization", [])):
        where = f"[[implicit_specialization]] #{i} ({row.get('name', '?')})"
        for key, (kind, required) in IMPLICIT_SECTIONS["implicit_specialization"].items():
            if key not in row:
                raise TableError(f"{where}: missing column {key}")
            if not isinstance(row[key], kind) or isinstance(row[key], bool):
                raise TableError(f"{where}: column {key} must be {kind.__name__}")
        unknown = row.keys() - IMPLICIT_SECTIONS["implicit_specialization"].keys()
        if unknown:
            raise TableError(f"{where}: unknown column {', '.join(sorted(unknown))}")
        if not SNAKE.match(row["name"]):
            raise TableError(f"{where}: name must be snake_case")
        rules = []
        for j, r in enumerate(row["rules"]):
            rwhere = f"{where}: rule #{j}"
            if not isinstance(r, dict) or "supertype" not in r:
                raise TableError(f"{rwhere}: a rule is an inline table with a supertype")
            unknown = r.keys() - RULE_COLUMNS.keys()
            if unknown:
                raise TableError(f"{rwhere}: unknown column {', '.join(sorted(unknown))}")
            if r["supertype"] not in values:
                raise TableError(f"{rwhere}: supertype {r['supertype']!r} is no [[implicit_supertype]]")
            rule = ImplicitRule(r["supertype"], _names(r.get("kinds", []), f"{rwhere}: kinds"),
                                _names(r.get("sets", []), f"{rwhere}: sets"),
                                _names(r.get("except", []), f"{rwhere}: except"))
            if not rule.kinds and not rule.sets:
                raise TableError(f"{rwhere}: names no kinds and no kind sets")
            rules.append(rule)
        roles.append(ImplicitRole(i, row["name"], row["count"], rules))
    if len(roles) >= NONE:
        raise TableError(f"{len(roles)} implicit specialisation kinds do not fit in a byte")
    check_unique([r.name for r in roles], "implicit specialisation kind")
    t.implicit = ImplicitTable(supertypes, roles)
    _derive_cells(t, values)


def _derive_cells(t: Table, values: dict[str, int]) -> None:
    imp = t.implicit
    sets = {s.name: s for s in t.kind_sets}
    types = set(t.class_sets["Type"])
    cells = [[NONE] * len(imp.roles) for _ in t.kinds]
    for role in imp.roles:
        assigned = 0
        for j, rule in enumerate(role.rules):
            where = f"implicit specialisation {role.name}: rule #{j}"
            members: set[int] = set()
            for n in rule.kinds:
                if n not in t.kind_ids:
                    raise TableError(f"{where}: {n!r} is no kind")
                members.add(t.kind_ids[n])
            covered = set(members)
            for n in rule.sets:
                if n not in sets:
                    raise TableError(f"{where}: {n!r} is no kind set")
                members |= set(sets[n].members)
                covered |= set(sets[n].members)
            for n in rule.excluded:
                if n not in t.kind_ids or t.kind_ids[n] not in covered:
                    raise TableError(f"{where}: except {n!r} is no kind the rule covers")
                members.discard(t.kind_ids[n])
            for k in sorted(members):
                if k not in types:
                    raise TableError(f"{where}: {t.kinds[k].name} is no Type kind; only types specialise")
                if cells[k][role.index] != NONE:
                    raise TableError(f"{where}: {t.kinds[k].name} already has a supertype in this role")
                cells[k][role.index] = values[rule.supertype]
                assigned += 1
        if assigned != role.count:
            raise TableError(f"implicit specialisation {role.name}: gives {assigned} kinds a supertype, "
                             f"the table says {role.count}")
    base = next((r.index for r in imp.roles if r.name == "base"), None)
    if base is None:
        raise TableError("implicit specialisation 'base' is missing")
    for k in sorted(types):
        if cells[k][base] == NONE:
            raise TableError(f"implicit specialisation base: Type kind {t.kinds[k].name} has no supertype")
    imp.cells = cells

