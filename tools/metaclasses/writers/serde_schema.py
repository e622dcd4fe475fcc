"""sysml.serde/schema/: a JSON Schema (draft 2020-12) of the model format per
key vocabulary. A document is an array of element objects; an object's
"@type" names a concrete metaclass, and for each the schema allows exactly
the keys its writer writes (the header's, then the writer's attributes) with
their value forms: a reference is {"@id", "@uri"?}, a list an array, and null
only where the key is optional or derived. No other key is allowed."""

from __future__ import annotations

import json

from metaclasses.properties import Property, group_rows
from metaclasses.table import Table, TableError
from metaclasses.writers.serde_catalogue import writer_layouts

SCHEMA_DIALECT = "https://json-schema.org/draft/2020-12/schema"

# The literal texts of the enumerations the format writes, by property type;
# "unknown" stands for a stored value outside the table.
LITERALS = {
    "VisibilityKind": ["private", "protected", "public"],
    "FeatureDirectionKind": ["in", "inout", "out"],
    "PortionKind": ["timeslice", "snapshot"],
    "TriggerKind": ["when", "at", "after"],
    "RequirementConstraintKind": ["assumption", "requirement"],
    "StateSubactionKind": ["entry", "do", "exit"],
    "TransitionFeatureKind": ["trigger", "guard", "effect"],
}

ID = {"type": "string", "pattern": "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"}


def _value(p: Property) -> dict:
    if p.value == "boolean":
        form: dict = {"type": "boolean"}
    elif p.value == "string":
        form = {"type": "string"}
    elif p.value == "enumeration":
        if p.type not in LITERALS:
            raise TableError(f"[[property]] #{p.index} ({p.owner}::{p.name}): no literals for {p.type}")
        form = {"enum": LITERALS[p.type] + ["unknown"]}
    elif p.value == "identifier":
        form = {"$ref": "#/$defs/id"}
    elif p.value == "integer":
        form = {"type": "integer"}
    elif p.value == "real":
        form = {"type": "number"}
    elif p.value == "reference":
        form = {"$ref": "#/$defs/reference"}
    elif p.value == "references":
        form = {"type": "array", "items": {"$ref": "#/$defs/reference"}}
    elif p.value == "strings":
        form = {"type": "array", "items": {"type": "string"}}
    else:
        raise TableError(f"[[property]] #{p.index}: value {p.value!r} has no schema form")
    # An absent optional scalar is written as null, and so is an absent
    # derived one (analysis computes it; an unlinked model lacks it); an
    # empty list as [].
    if (p.optional or p.derived) and p.json != "list":
        return {"anyOf": [form, {"type": "null"}]}
    return form


def _schema(t: Table, standard: bool) -> dict:
    """The kinds' object schemas are built from one schema per class group
    (its keys and their forms) and close themselves with
    unevaluatedProperties, so a group is spelled once however many writers
    hold it."""
    groups = group_rows(t)
    layouts = writer_layouts(t)
    defs: dict = {
        "id": ID,
        "reference": {
            "type": "object",
            "properties": {"@id": {"$ref": "#/$defs/id"}, "@uri": {"type": "string"}},
            "required": ["@id"],
            "additionalProperties": False,
        },
    }

    def group(name: str, rows: list[Property]) -> None:
        defs[name] = {"properties": {(p.name if standard else p.key): _value(p) for p in rows}}

    group("attributes.header", [p for p in t.properties if p.json == "header"])
    for k in t.kinds:
        scalars, lists = groups.get(k.name, ([], []))
        if scalars or lists:
            group(f"attributes.{k.name}", scalars + lists)
    dispatch = []
    for k in t.kinds:
        if k.abstract:
            continue
        order, _, _ = layouts[k.name]
        keys: set[str] = set()
        for c in order:
            for p in sum(groups.get(c, ([], [])), []):
                key = p.name if standard else p.key
                if key in keys:
                    raise TableError(f"writer {k.name}: key {key!r} written twice")
                keys.add(key)
        parts = [{"$ref": "#/$defs/attributes.header"}]
        parts += [{"$ref": f"#/$defs/attributes.{c}"} for c in order if f"attributes.{c}" in defs]
        defs[k.name] = {
            "type": "object",
            "properties": {"@type": {"const": k.name}, "@id": {"$ref": "#/$defs/id"}},
            "required": ["@type", "@id"],
            "allOf": parts,
            "unevaluatedProperties": False,
        }
        dispatch.append({"if": {"properties": {"@type": {"const": k.name}}},
                         "then": {"$ref": f"#/$defs/{k.name}"}})
    vocabulary = "standard (camelCase)" if standard else "internal (snake_case)"
    return {
        "$schema": SCHEMA_DIALECT,
        "$id": f"urn:vorlan:json-model:{'standard' if standard else 'internal'}",
        "title": f"vorlan JSON model, {vocabulary} keys",
        "description": "Generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit.",
        "type": "array",
        "items": {
            "type": "object",
            "required": ["@type", "@id"],
            "properties": {"@type": {"enum": [k.name for k in t.kinds if not k.abstract]}},
            "allOf": dispatch,
        },
        "$defs": defs,
    }


def render_schemas(t: Table) -> dict[str, str]:
    group_rows(t)  # the same checks as the catalogue
    return {
        f"model-{name}.schema.json": json.dumps(_schema(t, standard), indent=1) + "\n"
        for name, standard in (("standard", True), ("internal", False))
    }
