"""bindings/python/src/generated/metaclass_classes.cpp: the Python class of
every metaclass, created in the order of bindings/python/classes.toml, each
with its single Python base, kind byte, `__cpp_name__` and docstring."""

from __future__ import annotations

import pathlib
import tomllib

from metaclasses.table import Table, TableError

BANNER = "generated from sysml.model/metaclasses.toml and bindings/python/classes.toml by tools/gen_metaclasses.py; do not edit"

# Where the links of the docstrings point, by specification.
DOCUMENTS = {
    "KerML": "https://www.omg.org/spec/KerML/1.0/PDF",
    "SysML": "https://www.omg.org/spec/SysML/2.0/PDF",
}

WIDTH = 76


class PythonClass:
    def __init__(self, name: str, quote: str, notation: list | None, model: list | None):
        self.name = name
        self.quote = quote
        self.notation = notation
        self.model = model


def read_classes(path: pathlib.Path, t: Table) -> list[PythonClass]:
    """The rows of the class file, checked against the metaclass table: every
    kind exactly once, each class after its Python base."""
    data = tomllib.loads(path.read_text(encoding="utf-8"))
    rows = data.get("class", [])
    classes = []
    seen: set[str] = set()
    for i, row in enumerate(rows):
        name = row.get("name")
        if name not in t.kind_ids:
            raise TableError(f"{path.name}: [[class]] #{i}: {name!r} is no kind")
        if name in seen:
            raise TableError(f"{path.name}: [[class]] #{i}: {name} listed twice")
        base = python_base(t, name)
        if base != "AstNode" and base not in seen:
            raise TableError(f"{path.name}: [[class]] #{i}: {name} comes before its base {base}")
        seen.add(name)
        for column in ("notation", "model"):
            value = row.get(column)
            if value is not None and (len(value) != 2 or not isinstance(value[1], int)):
                raise TableError(f"{path.name}: [[class]] {name}: {column} must be [section, page]")
        classes.append(PythonClass(name, row.get("quote", ""), row.get("notation"), row.get("model")))
    missing = [k.name for k in t.kinds if k.name not in seen]
    if missing:
        raise TableError(f"{path.name}: no [[class]] row for {', '.join(missing)}")
    return classes


def python_base(t: Table, name: str) -> str:
    """The Python base: the primary base, with the detail classes (which have
    no Python class) standing for Relationship."""
    kind = t.kind(name)
    if not kind.base:
        return "AstNode"
    if kind.base.startswith("detail::"):
        return "Relationship"
    return kind.base


def specification(t: Table, name: str) -> str:
    return "SysML" if t.kind(name).package.startswith("SysML") else "KerML"


def _words(text: str) -> list[str]:
    """Words of a paragraph; an inline literal (``...``) is one word, spaces
    inside included."""
    words: list[str] = []
    rest = " ".join(text.split())
    while rest:
        if rest.startswith(" "):
            rest = rest[1:]
            continue
        start = rest.find("``")
        space = rest.find(" ")
        if start != -1 and (space == -1 or start < space):
            end = rest.find("``", start + 2)
            if end == -1:
                end = len(rest) - 2
            stop = rest.find(" ", end + 2)
            stop = len(rest) if stop == -1 else stop
        else:
            stop = len(rest) if space == -1 else space
        words.append(rest[:stop])
        rest = rest[stop:]
    return words


def fill(text: str, indent: int, width: int = WIDTH) -> list[str]:
    """The paragraph filled into lines of at most `width` characters, the
    indentation included; a word longer than a line stands alone."""
    lines: list[str] = []
    line = ""
    for word in _words(text):
        candidate = word if not line else line + " " + word
        if line and indent + len(candidate) > width:
            lines.append(" " * indent + line)
            line = word
        else:
            line = candidate
    if line:
        lines.append(" " * indent + line)
    return lines


def _paragraph(text: str, indent: int) -> list[str]:
    if text.lstrip().startswith("- "):
        first, *cont = fill(text.lstrip()[2:], indent + 2)
        return [" " * indent + "- " + first.lstrip()] + cont
    return fill(text, indent)


def docstring(t: Table, c: PythonClass) -> str:
    spec = specification(t, c.name)
    lines = [""] + fill(f"Implementation of ``{c.name}`` defined in the {spec} specification.", 4)
    paragraphs = [p for p in c.quote.strip().split("\n\n") if p.strip()]
    if paragraphs:
        lines += ["", "    **Specification**:", ""]
        for i, p in enumerate(paragraphs):
            if i:
                lines.append("")
            lines += _paragraph(p, 7)
    if c.notation and c.model:
        address = DOCUMENTS[spec]
        lines += ["", "    For language description, see section",
                  f"    `{c.notation[0]} <{address}#page={c.notation[1]}>`__",
                  f"    of the {spec} specification. For more details on the model, see section",
                  f"    `{c.model[0]} <{address}#page={c.model[1]}>`__",
                  f"    of the {spec} specification."]
    return "\n".join(lines) + "\n  "


def _literal(text: str) -> str:
    """A C++ string literal, one source line per text line."""
    parts = text.split("\n")
    out = []
    for i, part in enumerate(parts):
        piece = part.replace("\\", "\\\\").replace('"', '\\"')
        if i + 1 < len(parts):
            piece += "\\n"
        out.append(f'"{piece}"')
    return "\n    ".join(out)


def render_python_classes(t: Table, classes_file: pathlib.Path) -> dict[str, str]:
    classes = read_classes(classes_file, t)
    out = [f"// {BANNER}", "#include <cstdint>", "", "#include <nanobind/nanobind.h>", "",
           '#include "sysml/elements.hpp"', "", "namespace vorlan::py {", "", "namespace {", "",
           "// One handle type per class, derived as the Python classes are: the",
           "// binding library needs a native type per class and its native base.",
           "namespace handles {"]
    for c in classes:
        base = python_base(t, c.name)
        base_type = "AstNodeHandle" if base == "AstNode" else base
        out.append(f"using {c.name} = KindHandle<{t.kind_ids[c.name]}, {base_type}>;")
    out += ["}  // namespace handles", "", "// The class docstrings."]
    for c in classes:
        out.append(f"constexpr const char doc_{c.name}[] =\n    {_literal(docstring(t, c))};")
    out += ["", "}  // namespace", "",
            "void bind_metaclass_classes(nanobind::module_& scope, ClassTable& classes) {"]
    for c in classes:
        kind = t.kind_ids[c.name]
        out.append(f'  classes[{kind}] = define_metaclass<handles::{c.name}>(scope, "{c.name}", doc_{c.name},'
                   f' "vorlan::sysml::{c.name}");')
    out += ["}", "", "}  // namespace vorlan::py", ""]
    return {"metaclass_classes.cpp": "\n".join(out)}
