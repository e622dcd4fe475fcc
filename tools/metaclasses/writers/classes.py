"""generated/classes.hpp and generated/types/*.hpp: the classes that add
nothing to their bases."""

from __future__ import annotations

from metaclasses.table import Table
from metaclasses.cpp import MIXIN_HEADER, class_header, doc_kind, preamble, snake_case
from metaclasses.writers.members import has_members, members_file


def render_class_header(t: Table, name: str, qualified: str, base: str, mixins: list[str], doc: str,
                        final: bool) -> str:
    includes = [f'"{class_header(t, base)}"']
    if mixins:
        includes.append(f'"{MIXIN_HEADER}"')
    bases = ", ".join(f"public {b}" for b in [base] + mixins)
    short_base = base.removeprefix("detail::") if qualified.startswith("detail::") else base
    in_detail = qualified.startswith("detail::")
    ns = "vorlan::sysml::detail" if in_detail else "vorlan::sysml"
    members = ""
    if not in_detail and has_members(t, name):
        members = f'\n#include "sysml.model/generated/{members_file(name)}"'
    body = f"""namespace {ns} {{

/// {doc}
class {name}{' final' if final else ''} : {bases} {{
 public:
  using {short_base}::{short_base.split('::')[-1]};{members}
}};

}}  // namespace {ns}
"""
    return preamble(sorted(includes), body)


def render_class_headers(t: Table) -> dict[str, str]:
    files: dict[str, str] = {}
    for d in t.detail_classes:
        if d.header is None:
            users = [k.name for k in t.kinds if k.base == d.qualified]
            doc = f"Shared base of {', '.join(users)}; adds nothing so far."
            files[f"types/{snake_case(d.name)}.hpp"] = render_class_header(t, d.name, d.qualified, d.base, [], doc, False)
    for k in t.kinds:
        if k.header is not None:
            continue
        what = "abstract metaclass" if k.abstract else "metaclass"
        adds = "adds selectors only" if has_members(t, k.name) else "adds no state and overrides nothing"
        doc = f"The {what} `{doc_kind(k)}`; {adds}."
        files[f"types/{snake_case(k.name)}.hpp"] = render_class_header(
            t, k.name, k.name, k.base, k.mixins, doc, final=not k.has_subclasses)
    return files


def render_classes(t: Table) -> str:
    headers: list[str] = []
    for q in [k.name for k in t.kinds] + [d.qualified for d in t.detail_classes]:
        h = class_header(t, q)
        if h not in headers:
            headers.append(h)
    body = "// Every class of the tree, in kind order: the header for code that needs\n"
    body += "// them all (pools, dispatch, checks). Code that needs one class includes\n"
    body += "// that class's header.\n"
    return preamble([MIXIN_HEADER.join('""')] + [h.join('""') for h in headers], body)
