"""sysml.serde/generated/: the JSON attribute catalogue as data. The
attribute keys (one per written property row), the group order and the
attribute sequence of every writer, the writer index of each kind, the two
reader key maps as perfect-hash tables, and the reader's enumerations
(`DataAttribute`, `ChildSlot`). The counts below are those of the format;
a table change that moves one fails here, not in a test run."""

from __future__ import annotations

from metaclasses.cpp import BANNER
from metaclasses.properties import (ASSEMBLY_HANDLERS, CHILD_SLOTS, COLLECTORS, DATA_ATTRIBUTES, RELATIONSHIP_FORMS, SLOT_HANDLERS,
                                    class_order, group_rows, reader_maps, redefined, relationship_form)
from metaclasses.table import Table, TableError

# The format's counts, asserted at generation.
ATTRIBUTE_KEYS = 416
WRITERS = 165
KEYS_WITH_EFFECT = 70
STANDARD_IGNORED = 275
INTERNAL_IGNORED = 293
# Where the values come from: every list row names its collector; so many
# of them walk an existing selector or types view, and so many rows of each
# collector form there are.
LISTS_WITH_SELECTOR = 158
COLLECTOR_COUNTS = {"accessor": 235, "related": 128, "relationships": 25, "types": 1, "featuring_types": 1,
                    "types_of_kinds": 16, "span": 4, "range": 3, "text": 2, "owned_children": 1}
# The reader's assembly: kinds per handler, and the type kinds per slot handler.
ASSEMBLY_COUNTS = {"none": 11, "dependency": 1, "membership": 1, "import": 4, "annotation": 1, "single_end": 23,
                   "type_relationship": 13, "namespace": 3, "comment": 2, "type": 116}
SLOT_HANDLER_COUNTS = {"default": 37, "result": 40, "definition": 13, "connector_usage": 5, "connector": 3}

MASK64 = (1 << 64) - 1
GOLDEN = 0x9E3779B97F4A7C15


def key_hash(text: str) -> int:
    """The key hash of the C++ `detail::key_hash`: little-endian words of
    eight bytes (the last padded with zeros), seeded with the length."""
    data = text.encode()
    h = GOLDEN ^ ((len(data) * 0xFF51AFD7ED558CCD) & MASK64)
    for i in range(0, len(data), 8):
        w = int.from_bytes(data[i:i + 8].ljust(8, b"\0"), "little")
        h = ((h ^ w) * 0xBF58476D1CE4E5B9) & MASK64
        h ^= h >> 29
    return h


def mix(h: int, d: int) -> int:
    """The slot hash of a key hash under a bucket's displacement; the C++
    `detail::mix_slot` computes the same."""
    x = (h ^ ((d * GOLDEN) & MASK64)) & MASK64
    x ^= x >> 31
    x = (x * 0xBF58476D1CE4E5B9) & MASK64
    x ^= x >> 29
    return x


def perfect_hash(keys: list[str]) -> tuple[int, list[int], list[str | None]]:
    """Hash and displace: keys go to buckets by their hash; the buckets,
    largest first, each get the smallest displacement that puts all their
    keys into free slots. Answers (slot count, displacements, slot keys)."""
    size = 1
    while size < len(keys) * 5 // 4:  # load at most 0.8
        size *= 2
    buckets_n = max(1, size // 4)
    buckets: list[list[str]] = [[] for _ in range(buckets_n)]
    for k in keys:
        buckets[key_hash(k) & (buckets_n - 1)].append(k)
    order = sorted(range(buckets_n), key=lambda b: (-len(buckets[b]), b))
    slots: list[str | None] = [None] * size
    disp = [0] * buckets_n
    for b in order:
        if not buckets[b]:
            continue
        for d in range(1 << 16):
            taken = [mix(key_hash(k), d) & (size - 1) for k in buckets[b]]
            if len(set(taken)) == len(taken) and all(slots[s] is None for s in taken):
                for k, s in zip(buckets[b], taken):
                    slots[s] = k
                disp[b] = d
                break
        else:
            raise TableError("no perfect hash for the reader keys")
    return size, disp, slots


def _str(s: str) -> str:
    return '"' + s + '"'


VALUE = {"boolean": "Boolean", "string": "String", "enumeration": "Enumeration", "reference": "Reference",
         "identifier": "Identifier", "integer": "Integer", "real": "Real", "references": "References",
         "strings": "Strings"}
DEFAULT = {None: "None", "false": "False", "true": "True", "public": "Public", "private": "Private"}
GATE = {None: "Always", "never_absent": "NeverAbsent", "when_present": "WhenPresent"}
HALF = {"header": "Header", "scalar": "Scalar", "list": "List"}


def writer_layouts(t: Table):
    """Per concrete kind: its class order and its scalar and list rows in
    writing order (Element's included, header rows not)."""
    groups = group_rows(t)
    out = {}
    for k in t.kinds:
        if k.abstract:
            continue
        order = class_order(t, k.name)
        if order[0] != "Element":
            raise TableError(f"[[kind]] {k.name}: the class order does not start at Element")
        scalars = [p for c in order for p in groups.get(c, ([], []))[0]]
        lists = [p for c in order for p in groups.get(c, ([], []))[1]]
        out[k.name] = (order, scalars, lists)
    return out


def render_serde(t: Table) -> dict[str, str]:
    written = [p for p in t.properties if p.written]
    if len(written) != ATTRIBUTE_KEYS:
        raise TableError(f"[[property]]: {len(written)} written rows, the format has {ATTRIBUTE_KEYS}")
    key_index = {id(p): i for i, p in enumerate(written)}
    layouts = writer_layouts(t)
    if len(layouts) != WRITERS:
        raise TableError(f"{len(layouts)} writers, the format has {WRITERS}")
    standard, internal = reader_maps(t)
    effects = sum(v is not None for v in standard.values())
    if effects != KEYS_WITH_EFFECT or sum(v is not None for v in internal.values()) != KEYS_WITH_EFFECT:
        raise TableError(f"{effects} reader keys with an effect, the format has {KEYS_WITH_EFFECT}")
    for name, m, want in (("standard", standard, STANDARD_IGNORED), ("internal", internal, INTERNAL_IGNORED)):
        ignored = sum(v is None for v in m.values())
        if ignored != want:
            raise TableError(f"the {name} reader map ignores {ignored} keys, the format {want}")

    out: list[str] = [f"// {BANNER}", "// Included once, by sysml.serde/catalogue.cpp.", "#pragma once", "",
                      "#include <array>", "#include <cstdint>", "#include <string_view>", "",
                      '#include "sysml.serde/attribute_map.hpp"', '#include "sysml.serde/catalogue.hpp"', "", "namespace vorlan::sysml::serde::generated {", ""]

    out.append(f"inline constexpr std::array<AttributeKey, {len(written)}> attribute_keys{{{{")
    for p in written:
        out.append(
            f"    {{{_str(p.name)}, {_str(p.key)}, {str(p.json_derived).lower()}, true, "
            f"{str(p.optional).lower()}, {str(p.owned).lower()}, Types::{p.owner}, AttributeHalf::{HALF[p.json]}, "
            f"AttributeValue::{VALUE[p.value]}, AttributeDefault::{DEFAULT[p.default]}, "
            f"AttributeGate::{GATE[p.gate]}}},")
    out += ["}};", ""]

    out += _sources(written)

    # Writers, in kind order.
    group_ids: list[str] = []
    sequence: list[int] = []
    redefined_keys: list[int] = []
    rows: list[str] = []
    writer_of_kind: list[int] = []
    for k in t.kinds:
        if k.abstract:
            writer_of_kind.append(255)
            continue
        order, scalars, lists = layouts[k.name]
        writer_of_kind.append(len(rows))
        g0, s0 = len(group_ids), len(sequence)
        group_ids += order
        sequence += [key_index[id(p)] for p in scalars]
        l0 = len(sequence)
        sequence += [key_index[id(p)] for p in lists]
        gated = redefined(t, order)
        r0 = len(redefined_keys)
        redefined_keys += [key_index[id(p)] for p in scalars + lists if (p.owner, p.name) in gated]
        if len(redefined_keys) - r0 != len(gated):
            raise TableError(f"[[kind]] {k.name}: a redefined attribute is not among the writer's keys")
        form = _camel(relationship_form(t, order))
        rows.append(f"    {{Types::{k.name}, {g0}, {len(order)}, {s0}, {len(scalars)}, {l0}, {len(lists)}, "
                    f"{r0}, {len(redefined_keys) - r0}, RelationshipForm::{form}}},")
    out.append(f"inline constexpr std::array<WriterLayout, {len(rows)}> writer_layouts{{{{")
    out += rows
    out += ["}};", ""]
    out.append(f"inline constexpr std::array<Types, {len(group_ids)}> writer_groups{{{{")
    out += [f"    Types::{g}," for g in group_ids]
    out += ["}};", ""]
    out.append(f"inline constexpr std::array<std::uint16_t, {len(sequence)}> writer_sequence{{{{")
    for i in range(0, len(sequence), 16):
        out.append("    " + " ".join(f"{v}," for v in sequence[i:i + 16]))
    out += ["}};", ""]
    out.append(f"inline constexpr std::array<std::uint16_t, {max(1, len(redefined_keys))}> writer_redefined{{{{")
    out.append("    " + " ".join(f"{v}," for v in redefined_keys or [0]))
    out += ["}};", ""]
    out.append("// The writer of each kind (255: abstract, no writer).")
    out.append(f"inline constexpr std::array<std::uint8_t, {len(writer_of_kind)}> writer_of_kind{{{{")
    for i in range(0, len(writer_of_kind), 16):
        out.append("    " + " ".join(f"{v}," for v in writer_of_kind[i:i + 16]))
    out += ["}};", ""]

    for name, m in (("standard", standard), ("internal", internal)):
        size, disp, slots = perfect_hash(list(m))
        out.append(f"// The {name} key map: {len(m)} keys in {size} slots.")
        out.append(f"inline constexpr std::size_t {name}_key_count = {len(m)};")
        out.append(f"inline constexpr std::array<std::uint16_t, {len(disp)}> {name}_displacements{{{{")
        for i in range(0, len(disp), 16):
            out.append("    " + " ".join(f"{v}," for v in disp[i:i + 16]))
        out += ["}};"]
        out.append(f"inline constexpr std::array<KeySlot, {size}> {name}_slots{{{{")
        for key in slots:
            if key is None:
                out.append("    {{}, {0, AttributeCategory::Ignored}},")
            else:
                e = m[key]
                cat, payload = (2, 0) if e is None else (e.category, e.payload)
                signed = payload - (1 << 32) if payload >= 1 << 31 else payload
                out.append(f"    {{{_str(key)}, {{{signed}, AttributeCategory{{{cat}}}}}}},")
        out += ["}};", ""]
    assembly = [k.json_assembly or "none" for k in t.kinds]
    slot_handlers = [k.json_slot_handler or "default" for k in t.kinds if k.json_assembly == "type"]
    for what, values, counts in (("assembly", assembly, ASSEMBLY_COUNTS),
                                 ("slot handler", slot_handlers, SLOT_HANDLER_COUNTS)):
        for name, want in counts.items():
            if values.count(name) != want:
                raise TableError(f"{values.count(name)} kinds with {what} {name!r}, the reader has {want}")
    out.append("// The reader's assembly handler and slot handler of each kind.")
    out.append(f"inline constexpr std::array<AssemblyHandler, {len(t.kinds)}> assembly_of_kind{{{{")
    out += [f"    AssemblyHandler::{_camel(k.json_assembly or 'none')},  // {k.name}" for k in t.kinds]
    out += ["}};"]
    out.append(f"inline constexpr std::array<SlotHandlerKind, {len(t.kinds)}> slot_handler_of_kind{{{{")
    out += [f"    SlotHandlerKind::{_camel(k.json_slot_handler or 'default')},  // {k.name}" for k in t.kinds]
    out += ["}};", ""]

    longest = max(len(k) for m in (standard, internal) for k in m)
    out.append(f"inline constexpr std::size_t longest_key = {longest};")
    out.append("")
    out.append("}  // namespace vorlan::sysml::serde::generated")
    out.append("")

    enums = [f"// {BANNER}", "#pragma once", "", "#include <array>", "#include <cstdint>",
             "#include <string_view>", "", "namespace vorlan::sysml::serde {", ""]
    enums += _enumeration("DataAttribute", DATA_ATTRIBUTES, "data_attribute_texts", [
        "The data attributes of the reader: what a data key sets on the element",
        "(the value is the position here; 15 and 24 have no key)."])
    enums += _enumeration("ChildSlot", CHILD_SLOTS, "child_slot_texts", [
        "The sections of an element, in the order of the textual notation: where",
        "the reader places a referenced or owned element."])
    enums += _enumeration("AssemblyHandler", ASSEMBLY_HANDLERS, None, [
        "How the reader assembles an element of a kind once its object is read."])
    enums += _enumeration("SlotHandlerKind", SLOT_HANDLERS, None, [
        "The slot handler of a kind that the reader assembles as a type."])
    enums += _enumeration("RelationshipForm", RELATIONSHIP_FORMS, None, [
        "How a writer writes the Relationship group: not at all, plain, or from",
        "the association or connector ends."])
    enums += ["}  // namespace vorlan::sysml::serde", ""]
    return {"catalogue_data.hpp": "\n".join(out), "reader_enums.hpp": "\n".join(enums)}


def _enumeration(name: str, values: tuple[str, ...], texts: str | None, doc: list[str]) -> list[str]:
    """A one-byte enumeration in value order, with its text table when named."""
    out = [f"/// {line}" for line in doc] + [f"enum class {name} : std::uint8_t {{"]
    out += [f"  {_camel(v)} = {i}," for i, v in enumerate(values)]
    out += ["};", ""]
    if texts:
        out.append(f"inline constexpr std::array<std::string_view, {len(values)}> {texts}{{")
        out += [f"    {_str(v)}," for v in values]
        out += ["};", ""]
    return out


def _camel(snake: str) -> str:
    return "".join(w[:1].upper() + w[1:] for w in snake.split("_"))


def _sources(written) -> list[str]:
    """The `attribute_sources` array, parallel to `attribute_keys`; checks
    that every list names its collector and the counts of each form."""
    counts = dict.fromkeys(COLLECTORS, 0)
    with_selector = 0
    rows = []
    for p in written:
        collector = p.collector or "accessor"
        if p.json == "list" and p.collector is None:
            raise TableError(f"[[property]] #{p.index} ({p.owner}::{p.name}): a list row needs its collector")
        counts[collector] += 1
        with_selector += p.selector is not None
        related = (p.related or []) + [""] * (3 - len(p.related or []))
        if len(related) > 3:
            raise TableError(f"[[property]] #{p.index}: at most three related classes")
        accessor = p.accessor or p.selector or p.key
        rows.append(f"    {{{_str(accessor)}, {_str(p.selector or '')}, Collector::{_camel(collector)}, "
                    f"{_str(p.relation or '')}, {{{', '.join(_str(r) for r in related)}}}, {_str(p.kinds or '')}, "
                    f"{_str(p.filter or '')}, {_str(p.projection or '')}}},")
    if counts != COLLECTOR_COUNTS:
        diff = ", ".join(f"{k} {counts[k]} (the format {COLLECTOR_COUNTS.get(k)})" for k in counts
                         if counts[k] != COLLECTOR_COUNTS.get(k))
        raise TableError(f"[[property]]: collector counts differ: {diff}")
    if with_selector != LISTS_WITH_SELECTOR:
        raise TableError(f"[[property]]: {with_selector} lists walk a selector, the format has {LISTS_WITH_SELECTOR}")
    return [f"inline constexpr std::array<AttributeSource, {len(rows)}> attribute_sources{{{{", *rows, "}};", ""]
