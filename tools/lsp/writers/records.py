"""records.hpp: the aliases and the record structures, each defined after
everything it holds by value."""

from __future__ import annotations

from lsp.cpp import NAMESPACE, Spelling, preamble, string_literal
from lsp.model import CppType, Model, Record, union_selections

_INCLUDES = [
    "<memory>",
    "<memory_resource>",
    "<optional>",
    "<string>",
    "<tuple>",
    "<variant>",
    "<vector>",
    "",
    "<boost/json/array.hpp>",
    "<boost/json/conversion.hpp>",
    "<boost/json/object.hpp>",
    "<boost/json/value.hpp>",
    "<boost/system/result.hpp>",
    "<boost/url/url.hpp>",
    "",
    '"protocol.lsp/generated/enumerations.hpp"',
    '"protocol.lsp/record_support.hpp"',
    '"protocol/types.hpp"',
]


def _comparable(model: Model) -> dict[str, bool]:
    """Whether a record can have a defaulted equality: not when it holds a
    boxed record (an owning pointer compares addresses), directly or
    through a member."""
    result: dict[str, bool] = {}

    def type_ok(t: CppType, seen: set[str]) -> bool:
        for inner in t.walk():
            if inner.kind == "box":
                return False
            if inner.kind == "record" and not record_ok(inner.name, seen):
                return False
            if inner.kind == "alias" and not type_ok(model.alias(inner.name).type, seen):
                return False
        return True

    def record_ok(name: str, seen: set[str]) -> bool:
        if name in result:
            return result[name]
        if name in seen:
            return True  # a record holding itself through an array
        r = model.find_record(name)
        if r is None:
            return True  # the base layer's records compare
        seen = seen | {name}
        ok = all(record_ok(b, seen) for b in r.bases)
        ok = ok and all(m.type is None or type_ok(m.type, seen) for m in r.members)
        result[name] = ok
        return ok

    for r in model.records:
        record_ok(r.name, set())
    return result


def _record(r: Record, spell: Spelling, comparable: bool) -> list[str]:
    lines: list[str] = []
    if r.origin == "structure" and r.protocol_name != r.name:
        lines.append(f"/// The protocol's {r.protocol_name}.")
    elif r.origin == "extra":
        lines.append("/// Registration options the protocol spells as an intersection of records.")
    bases = f" : {', '.join(r.bases)}" if r.bases else ""
    lines.append(f"struct {r.name}{bases} {{")
    origin = ""
    for m in r.members:
        if m.origin != origin:
            origin = m.origin
            if origin:
                lines.append(f"  // from {origin}")
        if m.type is None:
            lines.append(f'  // "{m.key}" is always "{m.literal}" (not held)')
            continue
        suffix = {
            "or_null": "  // written as null when empty",
            "optional_any": "  // missing: JSON null; null: empty",
            "absent_as_empty": "  // missing: empty; null fails",
        }.get(m.presence, "")
        if m.nesting:
            suffix = "  // nested levels: written and destroyed without recursion"
        lines.append(f"  {spell.type(m.type)} {m.key}{spell.initialiser(m.type)};{suffix}")
    nesting = r.nesting
    if nesting is not None:
        name, key = r.name, nesting.key
        release = "dismantle_links" if nesting.nesting == "link" else "dismantle_children"
        copyable = nesting.nesting == "children"
        lines.append("")
        lines.append(f"  {name}() = default;")
        if copyable:
            lines.append(f"  {name}(const {name}&) = default;")
        lines.append(f"  {name}({name}&&) = default;")
        if copyable:
            lines.append(f"  {name}& operator=(const {name}&) = default;")
        lines.append(f"  {name}& operator=({name}&&) = default;")
        lines.append(f"  ~{name}() {{ detail::{release}({key}, &{name}::{key}); }}")
    if comparable:
        lines.append("")
        lines.append(f"  friend bool operator==(const {r.name}&, const {r.name}&) = default;")
    lines.append("};")
    return lines


def _own_conversion(name: str, source: str) -> list[str]:
    """The hand-written conversions of a union, declared with the union so
    that no conversion of it can pick Boost.JSON's generic one instead."""
    return [
        f"// Converted by hand ({source}; see protocol.lsp/overrides.toml).",
        f"void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const {name}& value);",
        f"boost::system::result<{name}> tag_invoke(boost::json::try_value_to_tag<{name}>, "
        "const boost::json::value& source);",
        "namespace detail {",
        "template <>",
        f"inline constexpr bool has_own_conversion<{name}> = true;",
        "}  // namespace detail",
    ]


def _selections(model: Model, spell: Spelling) -> list[str]:
    """The selecting keys of the unions whose record alternatives differ only
    by required keys (lsp.model.union_selections)."""
    found = union_selections(model)
    if not found:
        return []
    lines = [
        "",
        "// Unions whose record alternatives differ only by required keys: a rule",
        "// reads its alternative when an object has all the rule's keys, before",
        "// the alternatives are tried in order (protocol.lsp/record_support.hpp).",
        "namespace detail {",
    ]
    for n, (union, rules) in enumerate(found):
        lines.append("")
        for k, (_, keys) in enumerate(rules):
            spelled = ", ".join(string_literal(key) for key in keys)
            lines.append(f"inline constexpr std::string_view selecting_keys_{n}_{k}[] = {{{spelled}}};")
        spelled_rules = ", ".join(f"{{{index}, selecting_keys_{n}_{k}}}" for k, (index, _) in enumerate(rules))
        lines.append(f"inline constexpr SelectingKeys selecting_rules_{n}[] = {{{spelled_rules}}};")
        lines.append("template <>")
        lines.append(f"inline constexpr std::span<const SelectingKeys> selecting_keys<{spell.type(union)}> = "
                     f"selecting_rules_{n};")
    lines += ["", "}  // namespace detail"]
    return lines


def render_records(model: Model, spell: Spelling) -> str:
    comparable = _comparable(model)
    lines = preamble(_INCLUDES, [
        "The LSP records: one structure per record of the protocol, strings and",
        "arrays on polymorphic allocators, optional members as std::optional,",
        "unions as std::variant (an optional union begins with std::monostate).",
        "Their JSON conversions: protocol.lsp/generated/conversions.hpp.",
    ], header=True)
    lines += ["", f"namespace {NAMESPACE} {{", ""]
    lines.append("// Every record, declared in the model's order (literal records after their owner).")
    lines += [f"struct {r.name};" for r in model.records]
    lines.append("")
    lines.append("// Definitions, each after everything it holds by value.")
    for kind, name in model.definition_order:
        lines.append("")
        if kind == "alias":
            a = model.alias(name)
            if a.type.kind == "external":
                lines.append(f"using {name} = ::vorlan::protocol::{spell.type(a.type)};  // of the base layer")
            else:
                lines.append(f"using {name} = {spell.type(a.type)};")
            if name in model.own_conversions:
                lines += _own_conversion(name, model.own_conversions[name])
            continue
        lines += _record(model.record(name), spell, comparable[name])
    lines += _selections(model, spell)
    lines += ["", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)
