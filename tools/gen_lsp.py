#!/usr/bin/env python3
"""Generates the LSP 3.17 records and their JSON conversions.

Reads the protocol's machine-readable model (../shared/notation/
lsp-3.17-metaModel.json beside the repository; it is never copied in) and
the project's override table (protocol.lsp/overrides.toml), and writes
protocol.lsp/generated/: the enumerations, the records, their conversions
over several translation units, a catalogue of every record with a JSON
value of it for the round-trip test, and the descriptors of every message
with its payload types. The rules are in tools/lsp/model.py and
tools/lsp/messages.py.

    tools/gen_lsp.py            rewrite protocol.lsp/generated/
    tools/gen_lsp.py --check    regenerate into a temporary folder and fail
                                (exit 1, with a diff) when the committed
                                files differ

Prints what it read: structures, literal records, aliases, enumerations,
messages and their distinct payload types.
Standard library only (Python 3.11 or later, for tomllib). The output depends
only on its two inputs: no dates, no paths, no unordered iteration.
"""

from __future__ import annotations

import argparse
import json
import pathlib
import sys

import generated_files
from lsp.cpp import Spelling
from lsp.model import Model, ModelError, build_model
from lsp.overrides import OverrideError, Overrides, read_overrides
from lsp.samples import Samples
from lsp.writers.catalogue import render_catalogue
from lsp.writers.conversions import render_conversion_sources, render_conversions_header
from lsp.writers.enumerations import render_enumerations_header, render_enumerations_source
from lsp.writers.messages import payload_counts, render_messages
from lsp.writers.records import render_records

ROOT = pathlib.Path(__file__).resolve().parent.parent
META_MODEL = ROOT.parent / "shared" / "notation" / "lsp-3.17-metaModel.json"
OVERRIDES = ROOT / "protocol.lsp" / "overrides.toml"
OUT_DIR = ROOT / "protocol.lsp" / "generated"

__all__ = ["load", "render", "main"]


def _default_meta_model() -> pathlib.Path:
    # A worktree one level deeper than the main checkout finds ../../shared.
    for candidate in (META_MODEL, ROOT.parent.parent / "shared" / "notation" / META_MODEL.name):
        if candidate.exists():
            return candidate
    return META_MODEL


def load(meta_path: pathlib.Path, overrides_path: pathlib.Path) -> tuple[Model, Overrides]:
    overrides = read_overrides(overrides_path.read_text(encoding="utf-8"))
    meta = json.loads(meta_path.read_text(encoding="utf-8"))
    return build_model(meta, overrides), overrides


def render(model: Model, overrides: Overrides) -> dict[str, str]:
    spell = Spelling(overrides)
    return {
        "enumerations.hpp": render_enumerations_header(model),
        "enumerations.cpp": render_enumerations_source(model),
        "records.hpp": render_records(model, spell),
        "conversions.hpp": render_conversions_header(model),
        **render_conversion_sources(model),
        "catalogue.inc": render_catalogue(model, Samples(model, overrides)),
        "messages.hpp": render_messages(model, spell),
    }


def main(argv: list[str] | None = None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--meta-model", type=pathlib.Path, default=None, help="the protocol's model (JSON)")
    parser.add_argument("--overrides", type=pathlib.Path, default=OVERRIDES, help="the override table (TOML)")
    parser.add_argument("--out", type=pathlib.Path, default=OUT_DIR, help="folder of the generated files")
    parser.add_argument("--check", action="store_true", help="compare instead of writing; exit 1 on a difference")
    args = parser.parse_args(argv)
    meta_path = args.meta_model or _default_meta_model()
    try:
        model, overrides = load(meta_path, args.overrides)
    except (OverrideError, ModelError) as e:
        print(f"gen_lsp: {e}", file=sys.stderr)
        return 2
    except OSError as e:
        print(f"gen_lsp: {e}", file=sys.stderr)
        return 2
    print(f"gen_lsp: {model.structures_read} structures read, {model.literal_records} literal records, "
          f"{model.aliases_read} aliases, {len(model.enumerations)} enumerations; "
          f"{len(model.records)} records emitted")
    every, listed = payload_counts(model)
    print(f"gen_lsp: {len(model.messages)} messages described; {listed} distinct payload types "
          f"({every} with the messages of [kept_messages])")
    files = render(model, overrides)
    if args.check:
        source = "the model and the overrides"
        return generated_files.report(generated_files.check(files, args.out, "tools/gen_lsp.py", source),
                                      [args.out], source)
    generated_files.write(files, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
