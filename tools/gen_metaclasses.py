#!/usr/bin/env python3
"""Generates the per-kind C++ of sysml.model from the metaclass table.

The table, sysml.model/metaclasses.toml, is the one place where the element
kinds are listed by hand. This script reads it, checks it (ids in order,
every name defined, no cycles, no overlapping attribute fields, the sizes of
the named kind sets) and writes the C++ that repeats per kind into
sysml.model/generated/, the implicit-specialisation tables into
sysml.stdlib/generated/, the JSON attribute catalogue into
sysml.serde/generated/, the JSON Schemas of the model format into
sysml.serde/schema/ the reflection tables into sysml.interpreter/generated/ and the Python
classes into bindings/python/src/generated/.

    tools/gen_metaclasses.py            rewrite both generated folders
    tools/gen_metaclasses.py --check    regenerate into a temporary folder and
                                        fail (exit 1, with a diff) when the
                                        committed files differ

Standard library only (Python 3.11 or later, for tomllib). The output depends
only on the table: no dates, no paths, no set or dict iteration that is not
in table order.

The work is split over the package metaclasses/ beside this script: table.py
(the rows as data), loading.py (reading and checking), closures.py (the
derived sets), cpp.py (shared C++ helpers) and writers/ (one module per
output). This script is the driver: it renders every output and writes or
compares the folder.
"""

from __future__ import annotations

import argparse
import pathlib
import sys

import generated_files

from metaclasses.loading import read_table
from metaclasses.table import Table, TableError
from metaclasses.writers.checks import render_checks
from metaclasses.writers.class_checks import render_class_checks
from metaclasses.writers.class_traits import render_class_traits
from metaclasses.writers.classes import render_class_headers, render_classes
from metaclasses.writers.dispatch import render_dispatch
from metaclasses.writers.document import (render_document_construct, render_document_pools,
                                          render_document_positions, render_document_slots)
from metaclasses.writers.implicit_specializations import render_stdlib
from metaclasses.writers.kind_sets import render_kind_set_headers, render_kind_sets
from metaclasses.writers.kind_traits import render_kind_traits
from metaclasses.writers.members import render_members
from metaclasses.writers.mixin_casts import render_mixin_casts
from metaclasses.writers.printer import render_printer
from metaclasses.writers.python_classes import render_python_classes
from metaclasses.writers.reflection import render_reflection
from metaclasses.writers.reference_rules import render_reference_rules
from metaclasses.writers.relationship_info import render_relationship_info
from metaclasses.writers.serde_catalogue import render_serde
from metaclasses.writers.serde_schema import render_schemas
from metaclasses.writers.serde_writers import render_serde_writers
from metaclasses.writers.slot_catalogue import render_slot_catalogue
from metaclasses.writers.types import render_types

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "sysml.model" / "metaclasses.toml"
OUT_DIR = ROOT / "sysml.model" / "generated"
STDLIB_OUT_DIR = ROOT / "sysml.stdlib" / "generated"
PRINTER_OUT_DIR = ROOT / "sysml.printer" / "generated"

SERDE_OUT_DIR = ROOT / "sysml.serde" / "generated"
SCHEMA_OUT_DIR = ROOT / "sysml.serde" / "schema"
INTERPRETER_OUT_DIR = ROOT / "sysml.interpreter" / "generated"
# The Python classes: their order and docstrings come from a file of their own.
PYTHON_CLASSES = ROOT / "bindings" / "python" / "classes.toml"
PYTHON_OUT_DIR = ROOT / "bindings" / "python" / "src" / "generated"

__all__ = ["TABLE", "OUT_DIR", "STDLIB_OUT_DIR", "PRINTER_OUT_DIR", "SERDE_OUT_DIR", "SCHEMA_OUT_DIR", "INTERPRETER_OUT_DIR", "render_stdlib", "render_reflection",
           "render_printer", "render_serde", "render_schemas", "TableError", "read_table", "render", "write", "check",
           "main"]


def render(t: Table) -> dict[str, str]:
    return {
        "types.hpp": render_types(t),
        "kind_sets.hpp": render_kind_sets(t),
        "kind_traits.hpp": render_kind_traits(t),
        "dispatch.hpp": render_dispatch(t),
        "checks.cpp": render_checks(t),
        "class_traits.hpp": render_class_traits(t),
        "relationship_info.hpp": render_relationship_info(t),
        "reference_rules.hpp": render_reference_rules(t),
        "classes.hpp": render_classes(t),
        "class_checks.cpp": render_class_checks(t),
        "mixin_casts.cpp": render_mixin_casts(t),
        "document_construct.cpp": render_document_construct(t),
        "document_slots.cpp": render_document_slots(t),
        "document_positions.cpp": render_document_positions(t),
        "document_pools.cpp": render_document_pools(t),
        "slot_catalogue.cpp": render_slot_catalogue(t),
        **render_kind_set_headers(t),
        **render_class_headers(t),
        **render_members(t),
    }


def write(files: dict[str, str], out_dir: pathlib.Path) -> None:
    """Writes the files below out_dir and removes every other file there: the
    folder belongs to the generator (a class that becomes hand-written loses
    its generated header)."""
    generated_files.write(files, out_dir)


def check(files: dict[str, str], committed_dir: pathlib.Path) -> list[str]:
    """Writes the files into a temporary folder and compares them with the
    committed ones. Answers a list of problems (with diffs); empty when equal."""
    return generated_files.check(files, committed_dir, "tools/gen_metaclasses.py", "the table")


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--table", type=pathlib.Path, default=TABLE, help="the metaclass table (TOML)")
    parser.add_argument("--out", type=pathlib.Path, default=OUT_DIR, help="folder of the generated files")
    parser.add_argument("--stdlib-out", type=pathlib.Path, default=STDLIB_OUT_DIR,
                        help="folder of the generated implicit-specialisation tables")
    parser.add_argument("--printer-out", type=pathlib.Path, default=PRINTER_OUT_DIR,
                        help="folder of the generated printer dispatch")
    parser.add_argument("--serde-out", type=pathlib.Path, default=SERDE_OUT_DIR,
                        help="folder of the generated JSON attribute catalogue")
    parser.add_argument("--schema-out", type=pathlib.Path, default=SCHEMA_OUT_DIR,
                        help="folder of the generated JSON Schemas of the model format")
    parser.add_argument("--interpreter-out", type=pathlib.Path, default=INTERPRETER_OUT_DIR,
                        help="folder of the generated reflection tables")
    parser.add_argument("--python-classes", type=pathlib.Path, default=PYTHON_CLASSES,
                        help="order and docstrings of the Python classes (TOML)")
    parser.add_argument("--python-out", type=pathlib.Path, default=PYTHON_OUT_DIR,
                        help="folder of the generated Python classes")
    parser.add_argument("--check", action="store_true", help="compare instead of writing; exit 1 on a difference")
    args = parser.parse_args(argv)
    try:
        table = read_table(args.table.read_text(encoding="utf-8"))
        python_classes = render_python_classes(table, args.python_classes)
    except TableError as e:
        print(f"{args.table}: {e}", file=sys.stderr)
        return 2
    outputs = [(render(table), args.out), (render_stdlib(table), args.stdlib_out),
               (render_printer(table), args.printer_out), (render_serde(table) | render_serde_writers(table), args.serde_out),
               (render_schemas(table), args.schema_out), (render_reflection(table), args.interpreter_out),
               (python_classes, args.python_out)]
    if args.check:
        problems = [p for files, out in outputs for p in check(files, out)]
        return generated_files.report(problems, [out for _, out in outputs], args.table.name)
    for files, out in outputs:
        write(files, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
