"""conversions.hpp and conversions_N.cpp: one writer and one reader per
record, in the model's order, spread over several translation units so
that the library builds in parallel.

A writer runs its bases' writers on the target, makes the target an object
(keeping an object's keys), reserves room for its own keys and sets them in
member order. A reader fails on a non-object, reads its own members in
member order (the first failure ends the read) and then its bases; records
that are bases of others have a field reader (detail::read_fields) that
derived readers call on the same object."""

from __future__ import annotations

from lsp.cpp import NAMESPACE, preamble, string_literal
from lsp.model import Member, Model, Record

# Translation units of record conversions. Each one parses the records'
# header first (about 5 s and 400 MB), so more units repeat that work: with
# four, the library builds cold in about 1.5 minutes on two cores (measured
# with six: 1.7, with eight: 2.8, on a loaded machine), at 1.3 GB per
# compiler.
UNITS = 4

_WRITE = {
    "required": "write_required",
    "required_any": "write_required",
    "optional": "write_optional",
    "optional_any": "write_optional",
    "or_null": "write_or_null",
    "optional_union": "write_if_present",
    "absent_as_empty": "write_required",
}
_READ = {
    "required": "read_required",
    "optional": "read_optional",
    "or_null": "read_optional",
    "optional_union": "read_if_present",
    "absent_as_empty": "read_if_present",
}


def render_conversions_header(model: Model) -> str:
    lines = preamble([
        "<boost/json/conversion.hpp>",
        "<boost/json/object.hpp>",
        "<boost/json/value.hpp>",
        "<boost/system/error_code.hpp>",
        "<boost/system/result.hpp>",
        "",
        '"protocol.lsp/generated/records.hpp"',
    ], [
        "The JSON conversions of the LSP records: a writer (reached through",
        "boost::json::value_from) and a reader (through boost::json::try_value_to)",
        "per record, following protocol.lsp/conversion.hpp. Readers never throw",
        "for bad input; their errors carry the location of the innermost check.",
    ], header=True)
    lines += ["", f"namespace {NAMESPACE} {{", ""]
    for r in model.records:
        lines.append(f"void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const {r.name}& value);")
        lines.append(f"boost::system::result<{r.name}> tag_invoke(boost::json::try_value_to_tag<{r.name}>, "
                     "const boost::json::value& source);")
    lines += ["", "namespace detail {", ""]
    lines.append("// The members of a record that others extend, read from an object into a")
    lines.append("// derived record's base part: its own members, then its bases.")
    for r in model.records:
        if r.is_base:
            lines.append(f"boost::system::error_code read_fields(const boost::json::object& object, {r.name}& record);")
    lines += ["", "}  // namespace detail", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def _key(m: Member) -> str:
    return string_literal(m.key)


def _write_member(m: Member) -> str:
    if m.presence == "literal":
        return f"  write_literal(object, {_key(m)}, {string_literal(m.literal)});"
    if m.nesting == "link":
        return f"  write_link_placeholder(object, {_key(m)}, record.{m.key});"
    if m.nesting == "children":
        return f"  write_children_placeholder(object, {_key(m)}, record.{m.key});"
    return f"  {_WRITE[m.presence]}(object, {_key(m)}, record.{m.key});"


def _read_member(m: Member, object_expr: str) -> str:
    if m.presence == "literal":
        call = f"read_literal({object_expr}, {_key(m)}, {string_literal(m.literal)}, VORLAN_JSON_HERE)"
    elif m.presence == "optional_any":
        call = f"read_optional_any({object_expr}, {_key(m)}, record.{m.key})"
    elif m.presence == "required_any":
        call = f"read_any({object_expr}, {_key(m)}, record.{m.key})"
    else:
        call = f"{_READ[m.presence]}({object_expr}, {_key(m)}, record.{m.key}, VORLAN_JSON_HERE)"
    return f"  if (auto error = {call}) return error;"


def _own_key_count(r: Record) -> int:
    return len(r.members)


def _writer(r: Record, model: Model) -> list[str]:
    nesting = r.nesting
    body: list[str] = []
    if nesting is None:
        body.extend(f"  tag_invoke(tag, target, static_cast<const {b}&>(record));" for b in r.bases)
    if r.members:
        body.append(f"  boost::json::object& object = prepare_object(target, {_own_key_count(r)});")
    else:
        body.append("  prepare_object(target, 0);  // no keys of its own")
    body.extend(_write_member(m) for m in r.members)
    if nesting is None:
        tag = "boost::json::value_from_tag tag" if r.bases else "boost::json::value_from_tag"
        record = f"const {r.name}& record" if r.bases or r.members else f"const {r.name}&"
        return [f"void tag_invoke({tag}, boost::json::value& target, {record}) {{", *body, "}"]
    if r.bases:
        raise ValueError(f"{r.name}: a record that holds itself cannot have bases")
    queue = "queue_link" if nesting.nesting == "link" else "queue_children"
    level = f"write_level_of_{r.name}"
    return [
        "namespace {",
        "",
        f"// One level of a nested {r.name}; the levels it holds are queued.",
        f"void {level}(boost::json::value& target, const {r.name}& record, NestedWrites<{r.name}>& pending) {{",
        *body,
        f"  {queue}(object, {_key(nesting)}, record.{nesting.key}, pending);",
        "}",
        "",
        "}  // namespace",
        "",
        f"void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const {r.name}& record) {{",
        f"  write_nested(target, record, {level});",
        "}",
    ]


def _member_reads(r: Record, model: Model, object_expr: str) -> list[str]:
    lines = [_read_member(m, object_expr) for m in r.members]
    for b in r.bases:
        if model.find_record(b) is not None:
            lines.append(f"  if (auto error = detail::read_fields({object_expr}, static_cast<{b}&>(record))) return error;")
        elif r.is_base:
            raise ValueError(f"{r.name}: a base of other records cannot extend a type of the base layer")
        else:
            lines.append(f"  if (auto error = read_base(source, static_cast<{b}&>(record))) return error;")
    return lines


def _reader(r: Record, model: Model) -> list[str]:
    lines: list[str] = []
    if r.is_base:
        lines += [
            "namespace detail {",
            "",
            f"boost::system::error_code read_fields(const boost::json::object& object, {r.name}& record) {{",
            *_member_reads(r, model, "object"),
            "  return {};",
            "}",
            "",
            "}  // namespace detail",
            "",
        ]
    lines += [
        f"boost::system::result<{r.name}> tag_invoke(boost::json::try_value_to_tag<{r.name}>, "
        "const boost::json::value& source) {",
        "  const boost::json::object* object = source.if_object();",
        "  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);",
        f"  {r.name} record;",
    ]
    if r.is_base:
        lines.append("  if (auto error = detail::read_fields(*object, record)) return error;")
    else:
        lines += _member_reads(r, model, "*object")
    lines += ["  return record;", "}"]
    return lines


def _units(model: Model) -> list[list[Record]]:
    """The records in model order, cut into UNITS runs of about equal size."""
    weights = [2 + len(r.members) for r in model.records]
    total = sum(weights)
    units: list[list[Record]] = [[]]
    filled = 0
    for r, w in zip(model.records, weights):
        if filled >= total * len(units) / UNITS and len(units) < UNITS:
            units.append([])
        units[-1].append(r)
        filled += w
    return units


def render_conversion_sources(model: Model) -> dict[str, str]:
    files: dict[str, str] = {}
    for i, records in enumerate(_units(model), start=1):
        lines = preamble([
            '"protocol.lsp/generated/conversions.hpp"',
            "",
            '"protocol.lsp/conversion.hpp"',
        ], [f"Record conversions, unit {i} of {UNITS}: {records[0].name} to {records[-1].name}."], header=False)
        lines += ["", f"namespace {NAMESPACE} {{", "", "using namespace detail;"]
        for r in records:
            lines.append("")
            lines.append(f"// {r.name}")
            lines += _writer(r, model)
            lines.append("")
            lines += _reader(r, model)
        lines += ["", f"}}  // namespace {NAMESPACE}", ""]
        files[f"conversions_{i}.cpp"] = "\n".join(lines)
    return files
