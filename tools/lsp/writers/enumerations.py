"""enumerations.hpp and enumerations.cpp: the one-byte LSP enumerations, the
wire names of the string-valued ones, and their JSON conversions."""

from __future__ import annotations

import re

from lsp.cpp import NAMESPACE, preamble, string_literal
from lsp.model import Enumeration, Model


def _snake(name: str) -> str:
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def render_enumerations_header(model: Model) -> str:
    lines = preamble([
        "<cstdint>",
        "<optional>",
        "<string_view>",
        "",
        "<boost/json/conversion.hpp>",
        "<boost/json/value.hpp>",
        "<boost/system/result.hpp>",
    ], [
        "The LSP enumerations, one byte each. A numeric enumeration is written as",
        "its number and reads any number from 0 to 255, named or not; a",
        "string-valued one is numbered from 0 in the protocol's order, written as",
        "its wire name (\"unknown\" past the table) and reads an unknown name as",
        "enumerator 0.",
    ], header=True)
    lines += ["", f"namespace {NAMESPACE} {{", ""]
    lines += [
        "/// The enumerator of a string-valued enumeration whose wire name is",
        "/// exactly `name` (same bytes, case included); empty for any other text.",
        "/// The readers take enumerator 0 for an unknown name; callers that must",
        "/// skip unknown names instead (position encodings, code-action kinds)",
        "/// look names up here.",
        "template <typename Enumeration>",
        "[[nodiscard]] std::optional<Enumeration> enumerator_named(std::string_view name) noexcept;",
    ]
    for e in model.enumerations:
        lines.append("")
        lines.append(f"enum class {e.name} : std::uint8_t {{")
        for i, (enumerator, wire) in enumerate(e.values):
            if e.is_string:
                lines.append(f"  {enumerator} = {i},  // {string_literal(wire)}")
            else:
                lines.append(f"  {enumerator} = {wire},")
        lines.append("};")
        if e.is_string:
            lines.append("template <>")
            lines.append(f"[[nodiscard]] std::optional<{e.name}> enumerator_named<{e.name}>(std::string_view name) noexcept;")
            lines.append(f'/// The wire name; "unknown" for a value past the table.')
            lines.append(f"[[nodiscard]] std::string_view wire_name({e.name} value) noexcept;")
        lines.append(f"void tag_invoke(boost::json::value_from_tag, boost::json::value& target, {e.name} value);")
        lines.append(f"boost::system::result<{e.name}> tag_invoke(boost::json::try_value_to_tag<{e.name}>, "
                     "const boost::json::value& source);")
    lines += ["", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)


def _table(e: Enumeration) -> str:
    return f"{_snake(e.name)}_names"


def render_enumerations_source(model: Model) -> str:
    lines = preamble([
        '"protocol.lsp/generated/enumerations.hpp"',
        "",
        "<array>",
        "<cstddef>",
        "",
        '"protocol.lsp/enumeration_conversion.hpp"',
    ], [], header=False)
    lines += ["", f"namespace {NAMESPACE} {{", "namespace {", ""]
    for e in model.enumerations:
        if not e.is_string:
            continue
        names = ", ".join(string_literal(str(w)) for _, w in e.values)
        lines.append(f"constexpr std::array<std::string_view, {len(e.values)}> {_table(e)} = {{{names}}};")
    lines += ["", "}  // namespace"]
    for e in model.enumerations:
        n = e.name
        lines.append("")
        if e.is_string:
            t = _table(e)
            lines += [
                "template <>",
                f"std::optional<{n}> enumerator_named<{n}>(std::string_view name) noexcept {{",
                f"  return detail::find_wire_name<{n}>({t}, name);",
                "}",
                f"std::string_view wire_name({n} value) noexcept {{ return detail::wire_name_of({t}, value); }}",
                f"void tag_invoke(boost::json::value_from_tag, boost::json::value& target, {n} value) {{",
                f"  detail::write_wire_name({t}, target, value);",
                "}",
                f"boost::system::result<{n}> tag_invoke(boost::json::try_value_to_tag<{n}>, "
                "const boost::json::value& source) {",
                f"  return detail::read_wire_name<{n}>({t}, source);",
                "}",
            ]
        else:
            lines += [
                f"void tag_invoke(boost::json::value_from_tag, boost::json::value& target, {n} value) {{",
                "  detail::write_number(target, value);",
                "}",
                f"boost::system::result<{n}> tag_invoke(boost::json::try_value_to_tag<{n}>, "
                "const boost::json::value& source) {",
                f"  return detail::read_number<{n}>(source);",
                "}",
            ]
    lines += ["", f"}}  // namespace {NAMESPACE}", ""]
    return "\n".join(lines)
