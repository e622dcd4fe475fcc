#!/usr/bin/env python3
"""Generates the specialisation relation among the implicit supertypes.

The cache's implicit supertypes (sysml.model/metaclasses.toml,
[[implicit_supertype]]) are library types and features. Semantic analysis
keeps only the most specific of the supertypes it gathers for an element,
by the fixed relation written here: row g, column s is '1' when library
element s is a proper specialisation of library element g, directly or
through a chain of subclassification, typing, subsetting or redefinition.

The relation is read from the OMG library text with a small reader of its
own: declarations, their explicit specialisations, typings, subsettings and
redefinitions, names resolved through enclosing scopes, imports and
inherited members, and the base supertype a declaration without an explicit
one gets by its keyword. That is not the linker (feature chains, implicit
subsetting by role and conjugation are left out), so until the linker can
regenerate the table it is checked only for being a strict partial order
and for the rows the tests pin.

    tools/gen_supertype_relation.py LIBRARY            rewrite the table
    tools/gen_supertype_relation.py LIBRARY --check    exit 1 when it differs

Standard library only (Python 3.11).
"""

from __future__ import annotations

import argparse
import pathlib
import re
import sys
import tomllib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "sysml.model" / "metaclasses.toml"
OUT = ROOT / "sysml.stdlib" / "supertype_relation.inc"
BANNER = ("// generated from the standard library and sysml.model/metaclasses.toml by "
          "tools/gen_supertype_relation.py; do not edit")

TOKEN = re.compile(r"""
    (?P<ws>\s+)
  | (?P<note>//\*.*?\*/|/\*.*?\*/)
  | (?P<comment>//[^\n]*)
  | (?P<string>"(?:[^"\\]|\\.)*")
  | (?P<quoted>'(?:[^'\\]|\\.)*')
  | (?P<word>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<number>[0-9][0-9.eE]*)
  | (?P<symbol>::>|:>>|:>|::|\.\.|==|!=|<=|>=|=>|->|[^\sA-Za-z0-9_])
""", re.S | re.X)

# Words that open no declaration of a named element of interest.
SKIP_STATEMENTS = {"import", "alias", "doc", "comment", "language", "rep", "dependency", "filter", "expose",
                   "about", "locale", "first", "then", "if", "else", "while", "for",
                   "send", "accept", "assign", "assert", "assume", "require",
                   "inv", "succession", "binding", "bind", "connect", "transition",
                   "entry" if False else "", "satisfy", "perform", "exhibit", "include", "verify", "frame",
                   "render", "member", "specialization", "conjugation", "subclassifier", "disjoining",
                   "inverting", "featuring", "redefinition", "typing", "subset", "after", "at", "when"}
PREFIXES = {"abstract", "ref", "derived", "readonly", "var", "const", "constant", "composite", "portion",
            "end", "in", "out", "inout", "individual", "variation", "private", "public", "protected",
            "standard", "library", "default", "nonunique", "ordered", "all", "entry", "do", "exit",
            "snapshot", "timeslice", "event", "parallel"}
# Declaration keywords and the base supertype of a declaration without an
# explicit specialisation (None: the keyword gives none here).
DEFINITIONS = {
    "package": None, "namespace": None,
    "type": "Base::Anything", "classifier": "Base::Anything", "class": "Occurrences::Occurrence",
    "struct": "Objects::Object", "datatype": "Base::DataValue", "assoc": "Links::Link",
    "behavior": "Performances::Performance", "function": "Performances::Evaluation",
    "predicate": "Performances::BooleanEvaluation", "interaction": "Links::Link", "metaclass": "Metaobjects::Metaobject",
}
USAGE_BASES = {
    "feature": "Base::things", "step": "Performances::performances", "expr": "Performances::evaluations",
    "bool": "Performances::booleanEvaluations", "connector": "Links::links", "succession": "Occurrences::happensBeforeLinks",
    "attribute": "Base::dataValues", "enum": "Base::dataValues", "occurrence": "Occurrences::occurrences",
    "item": "Items::items", "part": "Parts::parts", "port": "Ports::ports", "action": "Actions::actions",
    "state": "States::stateActions", "calc": "Calculations::calculations", "constraint": "Constraints::constraintChecks",
    "requirement": "Requirements::requirementChecks", "concern": "Requirements::concernChecks",
    "case": "Cases::cases", "analysis": "AnalysisCases::analysisCases",
    "verification": "VerificationCases::verificationCases", "use": "UseCases::useCases", "view": "Views::views",
    "viewpoint": "Views::viewpointChecks", "rendering": "Views::renderings", "connection": "Connections::connections",
    "interface": "Interfaces::interfaces", "allocation": "Allocations::allocations", "ref": "Base::things",
    "flow": "Transfers::transfers", "message": "Flows::messages", "multiplicity": "Base::naturals",
    "metadata": "Metadata::metadataItems", "objective": "Requirements::requirementChecks", "subject": "Base::things",
    "return": "Base::things", "actor": "Parts::parts", "stakeholder": "Parts::parts",
}
DEF_BASES = {
    "attribute": "Base::DataValue", "enum": "Base::DataValue", "occurrence": "Occurrences::Occurrence",
    "item": "Items::Item", "part": "Parts::Part", "port": "Ports::Port", "action": "Actions::Action",
    "state": "States::StateAction", "calc": "Calculations::Calculation", "constraint": "Constraints::ConstraintCheck",
    "requirement": "Requirements::RequirementCheck", "concern": "Requirements::ConcernCheck", "case": "Cases::Case",
    "analysis": "AnalysisCases::AnalysisCase", "verification": "VerificationCases::VerificationCase",
    "use": "UseCases::UseCase", "view": "Views::View", "viewpoint": "Views::ViewpointCheck",
    "rendering": "Views::Rendering", "connection": "Connections::Connection", "interface": "Interfaces::Interface",
    "allocation": "Allocations::Allocation", "flow": "Flows::MessageAction", "metadata": "Metadata::MetadataItem",
}
RELATIONS = {":": "typing", "typed": "typing", "defined": "typing", ":>": "general", "specializes": "general",
             "subsets": "general", ":>>": "general", "redefines": "general", "references": "general", "::>": "general"}


class Element:
    def __init__(self, name: str | None, parent: "Element | None", keyword: str | None):
        self.name = name
        self.parent = parent
        self.keyword = keyword
        self.members: dict[str, Element] = {}
        self.imports: list[tuple[list[str], bool]] = []  # (name, all members)
        self.generals: list[list[str]] = []  # qualified names, as written
        self.redefines_first: str | None = None
        self.subsets = False  # has a specialisation other than typing and redefinition
        self.resolved: list[Element] | None = None

    def qualified(self) -> str:
        names = []
        e = self
        while e is not None and e.name is not None:
            names.append(e.name)
            e = e.parent
        return "::".join(reversed(names))


def tokens(text: str) -> list[tuple[str, str]]:
    out = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("ws", "comment"):
            continue
        value = m.group()
        if kind == "quoted":
            value = bytes(value[1:-1], "utf-8").decode("unicode_escape")
            kind = "word"
        out.append((kind, value))
    return out


def qualified_name(toks, i):
    """A qualified name at toks[i]: its segments and the index after it."""
    segments = []
    while i < len(toks) and toks[i][0] == "word":
        segments.append(toks[i][1])
        i += 1
        if i < len(toks) and toks[i] == ("symbol", "::") and i + 1 < len(toks) and toks[i + 1][0] == "word":
            i += 1
            continue
        break
    return segments, i


def parse(toks, parent: Element, i: int = 0) -> int:
    """Reads the members of `parent` from toks[i] up to its closing brace."""
    while i < len(toks):
        if toks[i] == ("symbol", "}"):
            return i + 1
        if toks[i][0] == "note":
            i += 1
            continue
        if toks[i] in (("word", "doc"), ("word", "comment"), ("word", "language")):
            # Ends with its note, without a semicolon.
            while i < len(toks) and toks[i][0] != "note":
                i += 1
            i += 1
            continue
        start = i
        # One statement: up to ';' or a body.
        depth = 0
        j = i
        while j < len(toks):
            t = toks[j]
            if t == ("symbol", "(") or t == ("symbol", "["):
                depth += 1
            elif t == ("symbol", ")") or t == ("symbol", "]"):
                depth -= 1
            elif depth == 0 and t in (("symbol", ";"), ("symbol", "{"), ("symbol", "}")):
                break
            j += 1
        stmt = [t for t in toks[start:j] if t[0] != "note"]
        element = declare(stmt, parent)
        if j < len(toks) and toks[j] == ("symbol", "{"):
            i = parse(toks, element or Element(None, parent, None), j + 1)
        elif j < len(toks) and toks[j] == ("symbol", "}"):
            i = j  # an expression body's last statement: the brace closes the body
        else:
            i = j + 1
    return i


def declare(stmt, parent: Element) -> Element | None:
    if not stmt:
        return None
    words = [v for k, v in stmt if k == "word"]
    first = stmt[0][1]
    k = 0
    while k < len(stmt) and stmt[k][0] == "word" and stmt[k][1] in {"private", "public", "protected"}:
        k += 1
    if k < len(stmt) and stmt[k] == ("word", "import"):
        segments, n = qualified_name(stmt, k + 1)
        all_members = n < len(stmt) and stmt[n] == ("symbol", "::") and n + 1 < len(stmt) and stmt[n + 1][1] == "*"
        if segments:
            parent.imports.append((segments, all_members))
        return None
    if first in SKIP_STATEMENTS or stmt[0][0] != "word" and first not in (":>>", ":>", ":"):
        return None
    # Prefix words, then declaration keywords, then the name.
    keyword = None
    is_def = False
    while k < len(stmt) and stmt[k][0] == "word" and (stmt[k][1] in PREFIXES or stmt[k][1] in DEFINITIONS
                                                     or stmt[k][1] in USAGE_BASES or stmt[k][1] == "def"):
        w = stmt[k][1]
        nxt = stmt[k + 1] if k + 1 < len(stmt) else ("symbol", ";")
        if w in PREFIXES and nxt[0] == "symbol" and nxt[1] in ("[", ":", ":>", ":>>", ";", "{", "="):
            break  # a prefix word used as the name (`ref var[0..1] :> seq`)
        if w == "def":
            is_def = True
        elif w in DEFINITIONS or w in USAGE_BASES:
            keyword = w
        k += 1
        # `end self2 [1] feature x`: a short name and multiplicity before the keyword
        if k < len(stmt) and stmt[k][0] == "word" and stmt[k][1] not in PREFIXES and keyword is None and \
                stmt[k][1] not in DEFINITIONS and stmt[k][1] not in USAGE_BASES and "feature" in words[k:]:
            while k < len(stmt) and stmt[k] != ("word", "feature"):
                k += 1
    if keyword is None and k == 0 and stmt[0][1] not in (":>>", ":>", ":"):
        return None
    name = None
    if k < len(stmt) and stmt[k] == ("symbol", "<"):
        k += 3  # short name
    if k < len(stmt) and stmt[k][0] == "word" and stmt[k][1] not in RELATIONS:
        name = stmt[k][1]
        k += 1
    element = Element(name, parent, ("def:" if is_def else "") + (keyword or ""))
    # Relationships: a keyword or symbol, then comma-separated names.
    while k < len(stmt):
        t = stmt[k][1]
        if t in ("typed", "defined") and k + 1 < len(stmt) and stmt[k + 1][1] == "by":
            k += 1
        if t in RELATIONS and (stmt[k][0] == "symbol" or t in ("typed", "defined", "specializes", "subsets",
                                                                "redefines", "references")):
            k += 1
            while True:
                segments, n = qualified_name(stmt, k)
                if not segments:
                    break
                if n < len(stmt) and stmt[n] == ("symbol", "."):  # a feature chain: not followed
                    while n < len(stmt) and stmt[n] in (("symbol", "."),) or (n < len(stmt) and stmt[n][0] == "word" and stmt[n - 1] == ("symbol", ".")):
                        n += 1
                else:
                    element.generals.append(segments)
                    if t not in (":>>", "redefines", ":", "typed", "defined"):
                        element.subsets = True
                    if t in (":>>", "redefines") and element.redefines_first is None:
                        element.redefines_first = segments[-1]
                k = n
                if k < len(stmt) and stmt[k] == ("symbol", ","):
                    k += 1
                    continue
                break
            continue
        if t == "[":
            depth = 0
            while k < len(stmt):
                if stmt[k][1] == "[":
                    depth += 1
                elif stmt[k][1] == "]":
                    depth -= 1
                    if depth == 0:
                        break
                k += 1
        if t in ("=", ":="):
            break
        k += 1
    if element.name is None and element.redefines_first is not None:
        element.name = element.redefines_first
    if element.name is not None and element.name not in parent.members:
        parent.members[element.name] = element
    if not element.subsets:
        base = (DEF_BASES if is_def else USAGE_BASES).get(keyword) if keyword else None
        if keyword in DEFINITIONS:
            base = DEFINITIONS[keyword]
        if base is not None and not element.qualified() == base:
            element.generals.append(base.split("::"))
    return element


class Resolver:
    def __init__(self, root: Element):
        self.root = root
        self.busy: set[int] = set()
        self.import_targets: dict[tuple[int, int], Element | None] = {}

    def supertypes(self, e: Element) -> list[Element]:
        if e.resolved is None:
            if id(e) in self.busy:
                return []
            self.busy.add(id(e))
            found = []
            for g in e.generals:
                r = self.resolve(g, e.parent, exclude=e)
                if r is not None and r is not e:
                    found.append(r)
            self.busy.discard(id(e))
            e.resolved = found
        return e.resolved

    def member(self, ns: Element, name: str, seen=None, exclude=None) -> Element | None:
        seen = seen if seen is not None else set()
        if id(ns) in seen:
            return None
        seen.add(id(ns))
        m = ns.members.get(name)
        if m is not None and m is not exclude:
            return m
        for s in self.supertypes(ns):
            m = self.member(s, name, seen, exclude)
            if m is not None:
                return m
        for n, (segments, all_members) in enumerate(ns.imports):
            key = (id(ns), n)
            if key not in self.import_targets:
                self.import_targets[key] = None  # while it resolves: a cycle finds nothing
                self.import_targets[key] = self.resolve(segments, ns.parent or self.root)
            target = self.import_targets[key]
            if target is None:
                continue
            if all_members:
                m = self.member(target, name, seen)
                if m is not None:
                    return m
            elif target.name == name:
                return target
        return None

    def resolve(self, segments: list[str], scope: Element | None, exclude=None, imports=True) -> Element | None:
        current = None
        s = scope
        while s is not None:
            current = self.member(s, segments[0], exclude=exclude) if imports else s.members.get(segments[0])
            if current is not None:
                break
            s = s.parent
        if current is None:
            current = self.root.members.get(segments[0])
        for segment in segments[1:]:
            if current is None:
                return None
            current = self.member(current, segment)
        return current


def read_library(library: pathlib.Path) -> Element:
    root = Element(None, None, None)
    for path in sorted(library.rglob("*")):
        if path.suffix in (".kerml", ".sysml"):
            parse(tokens(path.read_text(encoding="utf-8")), root)
    return root


def relation(library: pathlib.Path, names: list[str]) -> list[list[int]]:
    root = read_library(library)
    resolver = Resolver(root)
    elements = [resolver.resolve(n.split("::"), root) for n in names]
    missing = [n for n, e in zip(names, elements) if e is None]
    if missing:
        raise SystemExit("not found in the library: " + ", ".join(missing))
    index = {id(e): i for i, e in enumerate(elements)}
    bits = [[0] * len(names) for _ in names]  # bits[g][s]
    for s, e in enumerate(elements):
        stack, seen = list(resolver.supertypes(e)), {id(e)}
        while stack:
            g = stack.pop()
            if id(g) in seen:
                continue
            seen.add(id(g))
            if id(g) in index:
                bits[index[id(g)]][s] = 1
            stack.extend(resolver.supertypes(g))
    # A cycle in the reading (a feature typed by its own owner's subtype)
    # would break antisymmetry: such pairs are dropped both ways.
    for g in range(len(names)):
        for s in range(len(names)):
            if bits[g][s] and bits[s][g]:
                bits[g][s] = bits[s][g] = 0
    return bits


def render(bits: list[list[int]], names: list[str]) -> str:
    lines = [BANNER, "// Row g, column s: '1' when implicit supertype s specialises implicit supertype g."]
    for g, row in enumerate(bits):
        lines.append(f'"{"".join(str(b) for b in row)}",  // {g} {names[g]}')
    return "\n".join(lines) + "\n"


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("library", type=pathlib.Path, help="the sysml.library folder")
    parser.add_argument("--check", action="store_true", help="compare instead of writing; exit 1 on a difference")
    args = parser.parse_args(argv)
    names = [r["name"] for r in tomllib.loads(TABLE.read_text(encoding="utf-8"))["implicit_supertype"]]
    text = render(relation(args.library, names), names)
    if args.check:
        if OUT.read_text(encoding="utf-8") != text:
            print(f"{OUT}: differs from the library; run tools/gen_supertype_relation.py", file=sys.stderr)
            return 1
        return 0
    OUT.write_text(text, encoding="utf-8", newline="\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
