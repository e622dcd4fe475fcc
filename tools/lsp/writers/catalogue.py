"""catalogue.inc: every generated record with a JSON value of it, for tests
that go over all records (the round-trip test)."""

from __future__ import annotations

import json

from lsp.cpp import preamble, raw_string
from lsp.model import Model
from lsp.samples import Samples


def render_catalogue(model: Model, samples: Samples) -> str:
    lines = preamble([], [
        "Every generated record, in the model's order, with a JSON value that",
        "holds all of its members: VORLAN_LSP_RECORD(Record, json_text).",
        "Include it with the macro defined.",
    ], header=False)
    lines = lines[:-1]  # no includes
    for r in model.records:
        text = json.dumps(samples.of_record(r), separators=(",", ":"), ensure_ascii=True)
        lines.append(f"VORLAN_LSP_RECORD({r.name}, {raw_string(text)})")
    lines.append("")
    return "\n".join(lines)
