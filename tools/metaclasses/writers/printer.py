"""sysml.printer/generated/: the printer's per-kind dispatch and kind tables.

`dispatch.inc` is the body of the one switch over the element kind that
sends every element to its printer (sysml.printer/dispatch.cpp includes it
inside the switch); `kind_info.hpp` holds the result-expression kind set and
the family each kind's `has_children` reads. Both come from the printer
columns of [[kind]]; the counts the printer relies on are checked here and
asserted again in the C++.
"""

from __future__ import annotations

import re

from metaclasses.cpp import BANNER, camel_case, preamble, set_line
from metaclasses.table import Table, TableError

MODES = {"KerML", "SysML"}
FAMILIES = ["none", "namespace", "membership", "import", "type_relationship", "dependency"]
IDENT = re.compile(r"^print_[a-z_]+$")
LITERAL = re.compile(r'^"[a-z ]+"$')
RESULT_EXPRESSION_KINDS = 42
REFUSED_KINDS = 12
GROUP_KINDS = 16  # FeatureTyping holds two rows, one per language
GROUP_KEYS = {"keyword", "token", "style", "sysml_keyword", "sysml_style", "merge", "item_prefix", "chain", "join",
              "mode"}
MERGE_FLAGS = ["disjoining", "unioning", "intersecting", "differencing", "feature_chaining", "type_featuring"]
STYLE = re.compile(r"^[a-z_]+(\.[a-z_]+)?$")


def _check(t: Table) -> None:
    refused = 0
    result = 0
    groups = 0
    for k in t.kinds:
        where = f"kind {k.id} {k.name}"
        columns = [k.printer, k.print_mode, k.print_children] + ([True] if k.print_refused else []) \
            + k.print_arguments + ([True] if k.result_expression else [])
        if k.abstract:
            if any(c is not None for c in columns):
                raise TableError(f"{where}: an abstract kind has no printer columns")
            continue
        if k.print_children not in FAMILIES:
            raise TableError(f"{where}: print_children must be one of {FAMILIES}, not {k.print_children!r}")
        if k.printer is not None and not IDENT.match(k.printer):
            raise TableError(f"{where}: printer {k.printer!r} is no print_ function name")
        if k.print_refused and k.printer is not None:
            raise TableError(f"{where}: a refused kind has no printer")
        if k.print_mode is not None and k.print_mode not in MODES:
            raise TableError(f"{where}: print_mode must be KerML or SysML")
        for a in k.print_arguments:
            if a not in ("previous", "false") and not LITERAL.match(a):
                raise TableError(f"{where}: print argument {a!r} is neither previous, false nor a keyword literal")
        if k.print_group is not None:
            g = k.print_group
            unknown = set(g) - GROUP_KEYS
            if unknown:
                raise TableError(f"{where}: print_group has unknown keys {sorted(unknown)}")
            if not g.get("keyword"):
                raise TableError(f"{where}: print_group needs a keyword")
            if bool(g.get("token")) != bool(g.get("style")):
                raise TableError(f"{where}: print_group gives a token exactly with its style")
            for key in ("style", "sysml_style"):
                if key in g and not STYLE.match(g[key]):
                    raise TableError(f"{where}: print_group {key} {g[key]!r} is no keyword option")
            if "merge" in g and g["merge"] not in MERGE_FLAGS:
                raise TableError(f"{where}: print_group merge must be one of {MERGE_FLAGS}")
            if "mode" in g and g["mode"] not in MODES:
                raise TableError(f"{where}: print_group mode must be KerML or SysML")
            groups += 1
        refused += k.print_refused
        result += k.result_expression
    if refused != REFUSED_KINDS:
        raise TableError(f"{refused} refused kinds, expected {REFUSED_KINDS}")
    if groups != GROUP_KINDS:
        raise TableError(f"{groups} relationship-group kinds, expected {GROUP_KINDS}")
    if result != RESULT_EXPRESSION_KINDS:
        raise TableError(f"{result} result-expression kinds, expected {RESULT_EXPRESSION_KINDS}")


def _case(k) -> str:
    lines = [f"  case Types::{k.name}:"]
    if k.print_refused:
        lines.append("    refuse_kind(element);")
        return "\n".join(lines)
    if k.print_mode is not None:
        lines.append(f"    require_mode(element, ctx, PrintMode::{k.print_mode});")
    if k.printer is None:
        lines.append("    no_printer_yet(element);")
        return "\n".join(lines)
    args = [f"static_cast<const {k.name}&>(element)", "ctx"]
    args += [a for a in k.print_arguments]
    lines.append(f"    return {k.printer}({', '.join(args)});")
    return "\n".join(lines)


def render_printer_dispatch(t: Table) -> str:
    _check(t)
    cases = "\n".join(_case(k) for k in t.kinds if not k.abstract)
    return f"""// {BANNER}
// The cases of the printer's kind switch (sysml.printer/dispatch.cpp): in
// scope are `element` (const Element&), `ctx` (ModelPrinterContext&) and
// `previous` (const Element*), and the helpers `refuse_kind`,
// `require_mode` and `no_printer_yet`.
{cases}
"""


def _style(name: str | None) -> str:
    if name is None:
        return "nullptr"
    return f"+[](const conf::KeywordOptions& k) noexcept {{ return k.{name}; }}"


def _group_row(k) -> str:
    g = k.print_group
    if g is None:
        return f"    {{}},  // {k.name}"
    mode = {"KerML": "0", "SysML": "1"}.get(g.get("mode"), "-1")
    merge = MERGE_FLAGS.index(g["merge"]) if "merge" in g else -1
    sysml_keyword = g.get("sysml_keyword", g["keyword"])
    sysml_style = g.get("sysml_style", g.get("style"))
    fields = [
        f'"{g["keyword"]}"', f'"{g.get("token", "")}"', f'"{sysml_keyword}"', _style(g.get("style")),
        _style(sysml_style), str(merge), f'"{g.get("item_prefix", "")}"', str(g.get("chain", False)).lower(),
        str(g.get("join", False)).lower(), mode, "true",
    ]
    return f"    {{{', '.join(fields)}}},  // {k.name}"


def render_printer_kind_info(t: Table) -> str:
    _check(t)
    result = [k.id for k in t.kinds if k.result_expression]
    printers = sum(1 for k in t.kinds if k.printer is not None)
    families = "\n".join(
        f"    ChildrenFamily::{camel_case(k.print_children or 'none')},  // {k.name}" for k in t.kinds
    )
    enumerators = ", ".join(camel_case(f) for f in FAMILIES)
    groups = sum(1 for k in t.kinds if k.print_group is not None)
    rows = "\n".join(_group_row(k) for k in t.kinds)
    body = f"""namespace vorlan::sysml::printer_kinds {{

/// Where `has_children` reads an element's own members.
enum class ChildrenFamily : std::uint8_t {{ {enumerators} }};

/// The function-like kinds whose bodies end with their result expression.
{set_line("result_expression", result)}
inline constexpr std::size_t result_expression_count = {len(result)};
inline constexpr std::size_t refused_count = {sum(1 for k in t.kinds if k.print_refused)};
/// Kinds with a printer today (the others fail with a print error).
inline constexpr std::size_t printer_count = {printers};

/// The family of every kind, in kind order (abstract kinds: none).
inline constexpr std::array<ChildrenFamily, {len(t.kinds)}> children_family{{
{families}
}};

/// A relationship's place in a declaration's relationship list.
struct GroupRow {{
  using Style = conf::FormatPreserved<conf::KwToken> (*)(const conf::KeywordOptions&) noexcept;
  std::string_view keyword;
  std::string_view token;  ///< empty: the keyword always
  std::string_view sysml_keyword;
  Style style = nullptr;
  Style sysml_style = nullptr;
  /// The `decl.merge` flag gathering the kind in one group (in member
  /// order, disjoining 0 ... type_featuring 5), -1 for none.
  std::int8_t merge = -1;
  std::string_view item_prefix;
  bool chain = false;  ///< items joined by a soft break and "."
  bool join = false;   ///< a run of the kind shares one group
  std::int8_t mode = -1;  ///< the one language it prints in (0 KerML, 1 SysML), -1 both
  bool present = false;
}};

inline constexpr std::size_t group_row_count = {groups};
/// The row of every kind, in kind order (`present` false: none).
inline constexpr std::array<GroupRow, {len(t.kinds)}> group_rows{{{{
{rows}
}}}};

}}  // namespace vorlan::sysml::printer_kinds
"""
    return preamble(["<array>", "<cstddef>", "<cstdint>", "<string_view>", "", '"conf/format_options.hpp"',
                     '"sysml.model/kind_set.hpp"'], body)


def render_printer(t: Table) -> dict[str, str]:
    return {"dispatch.inc": render_printer_dispatch(t), "kind_info.hpp": render_printer_kind_info(t)}
