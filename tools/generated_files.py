"""Writing and checking a folder of generated files, for every generator in
tools/: the folder belongs to its generator, files are rewritten only when
their text changes, and a check compares a fresh rendering with the
committed folder and reports each difference with a diff.

Standard library only (Python 3.11 or later).
"""

from __future__ import annotations

import difflib
import pathlib
import sys
import tempfile

__all__ = ["files_under", "write", "check", "report"]

# A diff longer than this is cut in a report: the first lines tell enough.
_DIFF_LIMIT = 4000


def files_under(folder: pathlib.Path) -> set[str]:
    """Relative paths ('types/step.hpp') of the files below a folder."""
    if not folder.is_dir():
        return set()
    return {p.relative_to(folder).as_posix() for p in folder.rglob("*") if p.is_file()}


def write(files: dict[str, str], out_dir: pathlib.Path) -> None:
    """Writes the files below out_dir and removes every other file there: the
    folder belongs to the generator (an output that is no longer produced
    must not linger)."""
    out_dir.mkdir(parents=True, exist_ok=True)
    for name in sorted(files_under(out_dir) - files.keys()):
        (out_dir / name).unlink()
    for name, text in files.items():
        path = out_dir / name
        path.parent.mkdir(parents=True, exist_ok=True)
        # Rewrite only what changed, so that the build does not recompile
        # everything after a no-op regeneration.
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8", newline="\n")


def check(files: dict[str, str], committed_dir: pathlib.Path, regenerate: str, source: str) -> list[str]:
    """Writes the files into a temporary folder and compares them with the
    committed ones. Answers a list of problems (with diffs); empty when
    equal. `regenerate` is the command that mends the folder, `source` what
    the files are made from (both for the messages)."""
    problems: list[str] = []
    with tempfile.TemporaryDirectory(prefix="vorlan_generated.") as tmp:
        fresh_dir = pathlib.Path(tmp)
        write(files, fresh_dir)
        fresh = files_under(fresh_dir)
        committed = files_under(committed_dir)
        for name in sorted(committed - fresh):
            problems.append(f"{committed_dir / name}: not produced by the generator; remove it")
        for name in sorted(fresh):
            new = (fresh_dir / name).read_text(encoding="utf-8")
            path = committed_dir / name
            if name not in committed:
                problems.append(f"{path}: missing; run {regenerate}")
                continue
            old = path.read_text(encoding="utf-8")
            if old != new:
                diff = difflib.unified_diff(
                    old.splitlines(keepends=True), new.splitlines(keepends=True),
                    fromfile=f"committed/{name}", tofile=f"generated/{name}", n=2,
                )
                text = "".join(diff)
                if len(text) > _DIFF_LIMIT:
                    text = text[:_DIFF_LIMIT] + "\n... (diff cut)\n"
                problems.append(f"{path}: differs from {source}; run {regenerate}\n{text}")
    return problems


def report(problems: list[str], out_dirs: list[pathlib.Path], source: str) -> int:
    """Prints the problems of a check (to standard error) or that the folders
    are up to date; answers the exit code of a --check run: 1 or 0."""
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    for out_dir in out_dirs:
        print(f"{out_dir}: up to date with {source}")
    return 0
