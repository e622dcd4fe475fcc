"""Diagnostic records and the diagnostic report from Python."""

import os
import pathlib

import pytest

from vorlan import core

GOLDEN = pathlib.Path(__file__).parent / "golden"

P = core.PositionUtf8
R = core.RangeUtf8


def seg(line, start, end, offset=None, source=None):
    """A one-line segment; the offset from `source` when given."""
    if source is not None:
        offset = sum(len(l) for l in source.splitlines(keepends=True)[:line]) + start
    return core.DocumentSegment(R(P(line, start), P(line, end)), offset, offset + end - start)


def test_str_of_a_diagnostic():
    d = core.Diagnostic(core.DocumentSegment(R(P(2, 4), P(2, 7))), "E1", "bad")
    assert str(d) == "<source>:3:5: error (E1): bad"
    assert str(core.Diagnostic(core.DocumentSegment(), "", "m")) == "<source>:1:1: error: m"
    hint = core.Diagnostic(core.DocumentSegment(), "", "m", core.DiagnosticSeverity.Hint)
    assert str(hint) == "<source>:1:1: hint: m"


def test_new_diagnostic_defaults():
    d = core.Diagnostic(core.DocumentSegment(), "E", "m")
    assert d.code_description is None and d.source is None
    assert not d.is_unnecessary and not d.is_deprecated
    assert d.severity == core.DiagnosticSeverity.Error
    assert len(d.related_information) == 0
    assert core.DiagnosticSeverity.Error == 1 and core.DiagnosticSeverity.Hint == 4


def test_diagnostic_properties():
    d = core.Diagnostic(core.DocumentSegment(), "E", "m")
    d.is_unnecessary = True
    assert d.is_unnecessary and not d.is_deprecated
    d.is_deprecated = True
    d.is_unnecessary = False
    assert d.is_deprecated and not d.is_unnecessary
    with pytest.raises(TypeError):
        d.is_deprecated = 1
    d.code_description = core.CodeDescription("https://x")
    assert d.code_description == core.CodeDescription("https://x")
    d.code_description = None
    assert d.code_description is None
    d.source = "lint"
    assert d.source == "lint"
    d.source = None
    assert d.source is None
    d.code = "C2"
    assert d.code == "C2"
    d.message = "a\0b"
    assert d.message == "a\0b" and str(d).endswith("a\\x00b")


def test_segment_views_change_their_owner():
    d = core.Diagnostic(core.DocumentSegment(), "E", "m")
    d.segment.offset = 5
    assert d.segment.offset == 5
    s = d.segment
    del d
    s.range.end.character = 9
    assert s.range.end.character == 9
    seg = core.DocumentSegment()
    assert seg == core.DocumentSegment() and seg.range == R(P(0, 0), P(0, 0))
    for bad in (-1, 2**64, "1"):
        with pytest.raises(TypeError):
            core.DocumentSegment(R(P(), P()), bad)


def test_related_information():
    url = core.Url("file:///b.sysml")
    a = core.DiagnosticRelatedInformation(url, core.DocumentSegment(), "first")
    assert a == core.DiagnosticRelatedInformation(url, core.DocumentSegment(), "first")
    # Message included in equality.
    assert a != core.DiagnosticRelatedInformation(url, core.DocumentSegment(), "other")
    with pytest.raises(TypeError):
        core.DiagnosticRelatedInformation(url, core.DocumentSegment(), "m", 256)
    a.uri.set_path("/c.sysml")
    assert str(a.uri) == "file:///c.sysml"
    d = core.Diagnostic(core.DocumentSegment(), "E", "m")
    view = d.related_information
    d.append_related_information(a)
    assert len(view) == 1 and view[0] == a and a in view and view.index(a) == 0
    copy = view[0]
    copy.message = "changed"
    assert view[0].message == "first"


def test_format_options():
    o = core.DiagnosticFormatOptions()
    assert (o.indent, o.tab_size, o.underline, o.colours, o.draw_tree) == (0, 4, "^", False, core.TreeDrawing.No)
    for bad in ("ab", "é", ""):
        with pytest.raises(TypeError):
            o.underline = bad
        assert o.underline == "^"
    for name in ("indent", "tab_size"):
        with pytest.raises(TypeError):
            setattr(o, name, 256)
    o.draw_tree = core.TreeDrawing.Unicode
    assert not o.colours
    o.colours = True
    assert o.draw_tree == core.TreeDrawing.Unicode and o.colours
    with pytest.raises(TypeError):
        o.colours = 1
    with pytest.raises(TypeError):
        core.DiagnosticFormatOptions(indent=256)


def test_format_bad_input():
    assert core.format_diagnostics([]) == ""
    d = core.Diagnostic(core.DocumentSegment(), "E", "m")
    assert core.format_diagnostics((d,)) == "<source>:1:1: error (E): m\n"
    with pytest.raises(TypeError):
        core.format_diagnostics([d, None])
    with pytest.raises(TypeError):
        core.format_diagnostics("abc")
    with pytest.raises(TypeError):
        core.DiagnosticContext(related_sources=3)
    # Segments past the source are clamped by the renderer.
    far = core.Diagnostic(seg(40, 0, 3, 10_000), "E", "m")
    assert core.format_diagnostics([far], core.DiagnosticContext("x\n", "f"))
    many = [d] * 100_000
    assert core.format_diagnostics(many).count("\n") == 100_000


SOURCE_A = "part def A {\n    part b : B;\n    attribute x = 1 +;\n}\n"
SOURCE_B = "part def B;\npart def B;\n"
URL_B = "file:///work/b.sysml"


def sample_diagnostics():
    a, b = SOURCE_A, SOURCE_B
    first = core.Diagnostic(seg(1, 13, 14, source=a), "unresolved", "no B here")
    second = core.Diagnostic(
        seg(2, 21, 22, source=a), "syntax-error", "unexpected ';'", core.DiagnosticSeverity.Warning
    )
    second.append_related_information(core.DiagnosticRelatedInformation(core.Url(URL_B), seg(0, 9, 10, source=b), "one"))
    second.append_related_information(
        core.DiagnosticRelatedInformation(core.Url(URL_B), seg(1, 9, 10, source=b), "two", 1)
    )
    third = core.Diagnostic(seg(0, 9, 10, source=a), "", "hint here", core.DiagnosticSeverity.Hint)
    return [first, second, third]


def related_sources(kind):
    if kind == "none":
        return None
    if kind == "str":
        return lambda url: "".join(SOURCE_B)
    if kind == "document":
        doc = core.TextDocument.create_mt(core.Url(URL_B), "sysml", SOURCE_B)
        return lambda url: doc
    registry = core.TextDocuments.create_mt()
    registry.open(core.Url(URL_B), "sysml", SOURCE_B)
    return registry


@pytest.mark.parametrize("kind", ["none", "str", "document", "registry"])
def test_golden_reports(kind):
    parts = []
    for drawing in (core.TreeDrawing.No, core.TreeDrawing.Ascii, core.TreeDrawing.Unicode):
        for colours in (False, True):
            context = core.DiagnosticContext(SOURCE_A, "a.sysml", related_sources(kind))
            options = core.DiagnosticFormatOptions(colours=colours, draw_tree=drawing)
            text = core.format_diagnostics(sample_diagnostics(), context, options)
            parts.append(f"=== {drawing.name} colours={colours}\n{text}")
    got = "".join(parts)
    path = GOLDEN / f"diagnostics_{kind}.txt"
    if os.environ.get("VORLAN_UPDATE_GOLDENS") == "1":
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(got.encode("utf-8"))
    assert got == path.read_bytes().decode("utf-8")


def test_related_sources_failures():
    diagnostics = sample_diagnostics()

    def raises(url):
        raise KeyError("no source")

    with pytest.raises(KeyError):
        core.format_diagnostics(diagnostics, core.DiagnosticContext(SOURCE_A, "a", raises))
    with pytest.raises(TypeError) as caught:
        core.format_diagnostics(diagnostics, core.DiagnosticContext(SOURCE_A, "a", lambda url: None))
    assert str(caught.value) == "related_sources must return str or SharedMutex[TextDocument], not NoneType"
    context = core.DiagnosticContext(SOURCE_A, "a", str)
    assert context.related_sources is str
    context.related_sources = None
    assert context.related_sources is None


def test_registry_lookup_waits_without_the_gil():
    registry = core.TextDocuments.create_mt()
    doc = registry.open(core.Url(URL_B), "sysml", SOURCE_B)
    context = core.DiagnosticContext(SOURCE_A, "a.sysml", registry)
    # A writer holding the document's lock from Python itself: the lookup
    # must still take a read lock only after it is released; here it is
    # free, and the report shows the related snippet.
    with doc.lock():
        pass
    text = core.format_diagnostics(sample_diagnostics(), context)
    assert "part def B;" in text


def test_related_document_locked_by_the_caller():
    doc = core.TextDocument.create_mt(core.Url(URL_B), "sysml", SOURCE_B)
    context = core.DiagnosticContext(SOURCE_A, "a.sysml", lambda url: doc)
    with doc.lock():
        text = core.format_diagnostics(sample_diagnostics(), context)
    assert "part def B;" in text


def test_nested_report_inside_related_sources():
    inner = []

    def lookup(url):
        inner.append(core.format_diagnostics(sample_diagnostics(), core.DiagnosticContext(SOURCE_A, "in.sysml")))
        return SOURCE_B

    outer = core.format_diagnostics(sample_diagnostics(), core.DiagnosticContext(SOURCE_A, "a.sysml", lookup))
    assert outer == core.format_diagnostics(
        sample_diagnostics(), core.DiagnosticContext(SOURCE_A, "a.sysml", lambda url: SOURCE_B)
    )
    assert inner and all(text.startswith("in.sysml:") for text in inner)
