"""Helpers shared by the writers: the banner and header preamble, kind-set
literals, C++ names and the header paths of classes."""

from __future__ import annotations

import re

from metaclasses.table import KIND_SET_WORDS, Kind, Table


BANNER = "generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit"


# The hand-written header of the mixin classes; every class header includes it.
MIXIN_HEADER = "sysml.model/types/mixins.hpp"


def preamble(includes: list[str], body: str) -> str:
    lines = [f"// {BANNER}", "#pragma once", ""]
    lines += [f"#include {i}" if i else "" for i in includes]
    return "\n".join(lines) + "\n\n" + body


def _words(members: list[int]) -> str:
    words = [0] * KIND_SET_WORDS
    for m in members:
        words[m >> 6] |= 1 << (m & 63)
    return ", ".join(f"0x{w:016x}u" for w in words)


def set_literal(members: list[int]) -> str:
    return f"KindSet::from_words({{{_words(members)}}})"


def set_line(name: str, members) -> str:
    """One named kind set as a constexpr definition, with its size."""
    return f"inline constexpr KindSet {name} = {set_literal(members)};  // {len(members)}"


# Names of the table that are C++ keywords get a trailing underscore.
CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
    "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export", "extern",
    "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new",
    "noexcept", "not", "operator", "or", "private", "protected", "public", "register", "return", "short",
    "signed", "sizeof", "static", "struct", "switch", "template", "this", "throw", "true", "try", "typedef",
    "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while", "xor",
}


def cpp_name(name: str) -> str:
    return name + "_" if name in CPP_KEYWORDS else name


def camel_case(snake: str) -> str:
    return "".join(part.capitalize() for part in snake.split("_"))


def snake_case(name: str) -> str:
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", name).lower()


def _generated_header(name: str) -> str:
    return f"sysml.model/generated/types/{snake_case(name)}.hpp"


def class_header(t: Table, qualified: str) -> str:
    """The header that defines a class of the tree (kind or detail class)."""
    if qualified.startswith("detail::"):
        d = next(d for d in t.detail_classes if d.qualified == qualified)
        return d.header or _generated_header(d.name)
    k = t.kind(qualified)
    return k.header or _generated_header(k.name)


def doc_kind(k: Kind) -> str:
    return f"{k.package}::{k.name}"
