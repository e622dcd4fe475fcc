#!/usr/bin/env python3
"""Checks that the includes between basic_parser's rooms point down.

The rooms, lowest first: ast/ (nothing of the folder), documents/, io/,
pipeline/. The headers at the top of the folder are the syntax layer:
documents/ may include the few of them that sit below it (the tree-sitter
wrapper, positions, diagnostics); the others may include ast/ and
documents/, never io/ or pipeline/. The executor headers are the floor of
pipeline/: documents/ and io/ post their tasks on them.

Usage: check_rooms.py [ROOT]  (ROOT defaults to the repository). Prints one
line per include that points up and exits 1 when there is any.
"""
from __future__ import annotations

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"basic_parser/([^"]+)"', re.MULTILINE)

# Top-level headers below documents/.
SYNTAX_FLOOR = {"tree_sitter.hpp", "position.hpp", "diagnostic.hpp"}
# pipeline/ headers below documents/ and io/.
EXECUTOR_FLOOR = {"pipeline/executor.hpp", "pipeline/executor_data.hpp"}


def room_of(relative: str) -> str:
    """The room of a path relative to basic_parser/; "top" for the rest."""
    head, _, rest = relative.partition("/")
    return head if rest and head in {"ast", "documents", "io", "pipeline"} else "top"


def allowed(source_room: str, target: str) -> bool:
    target_room = room_of(target)
    if source_room == target_room or target_room == "ast":
        return True
    if source_room == "ast":
        return False
    if source_room == "documents":
        return (target_room == "top" and target in SYNTAX_FLOOR) or target in EXECUTOR_FLOOR
    if source_room == "io":
        return target_room == "documents" or target in SYNTAX_FLOOR or target in EXECUTOR_FLOOR
    if source_room == "top":
        return target_room == "documents"
    return True  # pipeline/ stands on everything else


def main(argv: list[str]) -> int:
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    folder = root / "basic_parser"
    violations = []
    for path in sorted(folder.rglob("*")):
        if path.suffix not in {".hpp", ".cpp", ".h"}:
            continue
        relative = path.relative_to(folder).as_posix()
        source_room = room_of(relative)
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if not allowed(source_room, target):
                violations.append(f"basic_parser/{relative}: includes basic_parser/{target}, which is above it")
    for line in violations:
        print(line)
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
