"""The manual road over the library, shared by the semantic-analysis
suites: every file parsed into its own document (library tier), exports
collected and indexed."""

import pathlib

import _vorlan_test as t
import vorlan.core as c


def parse(text: str, language=c.ModelLanguage.SysML, multi_threaded=False):
    make = c.Document.parse_string_mt if multi_threaded else c.Document.parse_string_st
    shared, diagnostics = make(text, language)
    with shared.lock() as document:
        return shared, document, diagnostics


def library(shared_dir: pathlib.Path, multi_threaded=False):
    """(shared documents, documents, index, exported counts)."""
    shareds, documents, counts = [], [], []
    index = c.StaticIndex()
    for path in sorted((shared_dir / "sysml.library").rglob("*.*ml")):
        language = c.ModelLanguage.KerML if path.suffix == ".kerml" else c.ModelLanguage.SysML
        shared, document, diagnostics = parse(path.read_text(encoding="utf-8"), language, multi_threaded)
        assert diagnostics == [], path
        t.set_library_tier(document)
        counts.append(c.collect_exports(document))
        assert index.insert(document) == counts[-1]
        shareds.append(shared)
        documents.append(document)
    return shareds, documents, index, counts
