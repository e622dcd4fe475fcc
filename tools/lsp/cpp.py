"""C++ spellings shared by the writers: the banner, member types, default
member initialisers and string literals."""

from __future__ import annotations

import json

from lsp.model import CppType
from lsp.overrides import Overrides

BANNER = ("generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml "
          "by tools/gen_lsp.py; do not edit")

NAMESPACE = "vorlan::protocol::lsp"


class Spelling:
    """Spells the model's types as C++ in namespace vorlan::protocol::lsp."""

    def __init__(self, o: Overrides):
        self.o = o

    def type(self, t: CppType) -> str:
        k = t.kind
        if k == "bool":
            return "bool"
        if k == "int":
            return self.o.integer
        if k == "uint":
            return self.o.uinteger
        if k == "double":
            return "double"
        if k == "string":
            return "std::pmr::string"
        if k == "url":
            return "boost::urls::url"
        if k == "monostate":
            return "std::monostate"
        if k == "json":
            return t.name
        if k in ("record", "enum", "alias"):
            return t.name
        if k == "external":
            return self.o.external[t.name][0]
        inner = ", ".join(self.type(a) for a in t.args)
        return {
            "vector": f"std::pmr::vector<{inner}>",
            "optional": f"std::optional<{inner}>",
            "variant": f"std::variant<{inner}>",
            "tuple": f"std::tuple<{inner}>",
            "url_map": f"UrlMap<{inner}>",
            "string_map": f"StringMap<{inner}>",
            "box": f"std::unique_ptr<{inner}>",
        }[k]

    def initialiser(self, t: CppType) -> str:
        """The default member initialiser of a member of type t (with its
        leading space), or nothing where the type's default constructor
        already gives a value."""
        if t.kind == "bool":
            return " = false"
        if t.kind in ("int", "uint", "double"):
            return " = 0"
        if t.kind in ("enum", "external"):
            return "{}"  # the base layer's enumerations have no default of their own
        return ""


def string_literal(text: str) -> str:
    """A C++ string literal of the text (JSON escaping is valid C++ for the
    ASCII text the protocol uses)."""
    if any(ord(c) > 0x7E or c in "?" for c in text):
        raise ValueError(f"unexpected text in a literal: {text!r}")
    return json.dumps(text)


def raw_string(text: str) -> str:
    """A C++ raw string literal of the text."""
    if ")json\"" in text:
        raise ValueError("text closes the raw string")
    return f'R"json({text})json"'


def preamble(includes: list[str], comment: list[str], header: bool) -> list[str]:
    """The banner, a comment on the file, the include guard of a header and
    the includes (an empty entry is a blank line)."""
    lines = [f"// {BANNER}"] + [f"// {c}" if c else "//" for c in comment]
    if header:
        lines.append("#pragma once")
    return lines + [""] + [f"#include {i}" if i else "" for i in includes]
