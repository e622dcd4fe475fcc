"""Reading protocol.lsp/overrides.toml: the rows where the records depart from
the protocol's model. Every row must say why it exists (`reason`); unknown
tables and keys are refused so that a misspelt row cannot go unnoticed."""

from __future__ import annotations

import tomllib
from dataclasses import dataclass, field


class OverrideError(Exception):
    """A row of the override table that cannot be used."""


@dataclass
class Overrides:
    integer: str = ""
    uinteger: str = ""
    enumeration: str = ""
    literals_held: bool = False
    # protocol name -> (C++ spelling or "" when nothing refers to it, sample JSON text or "")
    external: dict[str, tuple[str, str]] = field(default_factory=dict)
    free_json: dict[str, str] = field(default_factory=dict)
    dropped: set[str] = field(default_factory=set)
    hand_written: set[str] = field(default_factory=set)
    renames: dict[str, str] = field(default_factory=dict)
    # (structure, property) -> base type word that replaces the model's
    member_types: dict[tuple[str, str], str] = field(default_factory=dict)
    boxes: set[tuple[str, str]] = field(default_factory=set)
    # (structure, property): required record members whose missing key reads as an empty record
    absent_as_empty: set[tuple[str, str]] = field(default_factory=set)
    # record name -> request method whose registration options it holds
    extra_records: dict[str, str] = field(default_factory=dict)
    # union name -> the hand-written source that converts it
    own_conversions: dict[str, str] = field(default_factory=dict)
    # methods described although the server's table of messages leaves them out
    kept_messages: set[str] = field(default_factory=set)


_ROW_KEYS = {
    "external": {"name", "cpp", "sample", "reason"},
    "free_json": {"name", "cpp", "reason"},
    "dropped": {"name", "reason"},
    "hand_written": {"name", "reason"},
    "rename": {"structure", "name", "reason"},
    "member_type": {"structure", "property", "type", "reason"},
    "box": {"structure", "property", "reason"},
    "absent_as_empty": {"structure", "property", "reason"},
    "extra_record": {"name", "request", "reason"},
    "own_conversion": {"union", "source", "reason"},
}
_TABLE_KEYS = {
    "numbers": {"integer", "uinteger", "enumeration", "reason"},
    "literals": {"held", "reason"},
    "kept_messages": {"methods", "reason"},
}

# The base type words a member may be given instead of the model's.
MEMBER_TYPE_WORDS = {"string", "URI", "DocumentUri", "boolean", "integer", "uinteger", "decimal"}


def _checked(where: str, row: object, allowed: set[str]) -> dict:
    if not isinstance(row, dict):
        raise OverrideError(f"{where}: expected a table")
    unknown = set(row) - allowed
    if unknown:
        raise OverrideError(f"{where}: unknown keys {sorted(unknown)}")
    missing = {k for k in allowed if k not in ("cpp", "sample")} - set(row)
    if missing:
        raise OverrideError(f"{where}: missing {sorted(missing)}")
    reason = row["reason"]
    if not isinstance(reason, str) or len(reason.split()) < 3:
        raise OverrideError(f"{where}: every row needs a reason in words")
    return row


def read_overrides(text: str) -> Overrides:
    try:
        data = tomllib.loads(text)
    except tomllib.TOMLDecodeError as e:
        raise OverrideError(str(e)) from None
    unknown = set(data) - set(_ROW_KEYS) - set(_TABLE_KEYS)
    if unknown:
        raise OverrideError(f"unknown tables {sorted(unknown)}")
    o = Overrides()
    numbers = _checked("[numbers]", data.get("numbers"), _TABLE_KEYS["numbers"])
    o.integer, o.uinteger, o.enumeration = numbers["integer"], numbers["uinteger"], numbers["enumeration"]
    if o.enumeration != "std::uint8_t":
        # The enumeration writers and readers (protocol.lsp/enumeration_conversion.hpp)
        # hold and read one byte; another spelling would change nothing they emit.
        raise OverrideError("[numbers]: enumerations are held in one byte (std::uint8_t) by the writers")
    literals = _checked("[literals]", data.get("literals"), _TABLE_KEYS["literals"])
    o.literals_held = bool(literals["held"])
    if o.literals_held:
        raise OverrideError("[literals]: held literal members are not supported by the writers")

    def rows(table: str):
        for i, row in enumerate(data.get(table, [])):
            yield _checked(f"[[{table}]] #{i + 1}", row, _ROW_KEYS[table])

    def unique(where: str, seen: set, key) -> None:
        if key in seen:
            raise OverrideError(f"{where}: {key} appears twice")
        seen.add(key)

    names: set[str] = set()
    for row in rows("external"):
        unique("[[external]]", names, row["name"])
        o.external[row["name"]] = (row.get("cpp", ""), row.get("sample", ""))
    for row in rows("free_json"):
        unique("[[free_json]]", names, row["name"])
        o.free_json[row["name"]] = row["cpp"]
    for row in rows("dropped"):
        unique("[[dropped]]", names, row["name"])
        o.dropped.add(row["name"])
    for row in rows("hand_written"):
        unique("[[hand_written]]", names, row["name"])
        o.hand_written.add(row["name"])
    for row in rows("rename"):
        unique("[[rename]]", names, row["structure"])
        o.renames[row["structure"]] = row["name"]
    for row in rows("member_type"):
        key = (row["structure"], row["property"])
        if row["type"] not in MEMBER_TYPE_WORDS:
            raise OverrideError(f"[[member_type]] {key}: unknown type word {row['type']!r}")
        if key in o.member_types:
            raise OverrideError(f"[[member_type]]: {key} appears twice")
        o.member_types[key] = row["type"]
    for row in rows("box"):
        key = (row["structure"], row["property"])
        unique("[[box]]", o.boxes, key)
    for row in rows("absent_as_empty"):
        unique("[[absent_as_empty]]", o.absent_as_empty, (row["structure"], row["property"]))
    for row in rows("extra_record"):
        unique("[[extra_record]]", names, row["name"])
        o.extra_records[row["name"]] = row["request"]
    if "kept_messages" in data:
        kept = _checked("[kept_messages]", data["kept_messages"], _TABLE_KEYS["kept_messages"])
        if not isinstance(kept["methods"], list) or not all(isinstance(m, str) for m in kept["methods"]):
            raise OverrideError("[kept_messages]: methods is a list of method names")
        o.kept_messages = set(kept["methods"])
    for row in rows("own_conversion"):
        if row["union"] in o.own_conversions:
            raise OverrideError(f"[[own_conversion]]: {row['union']} appears twice")
        o.own_conversions[row["union"]] = row["source"]
    return o
