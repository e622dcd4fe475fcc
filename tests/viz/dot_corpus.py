"""Renders both diagram views of every corpus model with vorlan-viz and
hands each to Graphviz's `dot`, which must exit 0 (its warnings do not
count: the exit code and the output decide). Exits 77 (skipped) when `dot`
is not installed; lists every failing file and view otherwise."""
import concurrent.futures
import pathlib
import shutil
import subprocess
import sys


def check(program, path, view):
    drawn = subprocess.run([program, str(path), "--view", view], capture_output=True, timeout=600)
    if drawn.returncode not in (0, 1) or not drawn.stdout.startswith(b"digraph G {"):
        return f"{path} ({view}): vorlan-viz exited {drawn.returncode}: {drawn.stderr[-400:]!r}"
    laid = subprocess.run(["dot", "-Tsvg", "-o", "/dev/null"], input=drawn.stdout, capture_output=True, timeout=600)
    if laid.returncode != 0:
        return f"{path} ({view}): dot exited {laid.returncode}: {laid.stderr[-400:]!r}"
    return None


def main():
    program, corpus = sys.argv[1], pathlib.Path(sys.argv[2])
    if shutil.which("dot") is None:
        print("skipped: Graphviz `dot` is not installed (scripts/dev setup installs it)")
        return 77
    files = sorted(p for p in corpus.rglob("*") if p.suffix in (".sysml", ".kerml") and p.is_file())
    jobs = [(f, view) for f in files for view in ("nested", "interconnection")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        failures = [r for r in pool.map(lambda job: check(program, *job), jobs) if r]
    for failure in failures:
        print(failure)
    print(f"{len(jobs) - len(failures)} of {len(jobs)} renderings accepted by dot ({len(files)} files)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
