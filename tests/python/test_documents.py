"""Documents from Python: versions, options, the build-state enumerations,
`BasicDocument` and the model's `Document` factories."""

import pathlib

import pytest

import _vorlan_test as t
from vorlan import core


def test_versions():
    V = core.DocumentVersion
    assert V(1, 0) > V(0, 4294967295)
    assert int(V(1, 2)) == 4294967298 and int(V()) == 0
    assert str(V()) == "DocumentVersion {\n  .source = 0,\n  .sema = 0,\n}"
    assert V(3, 1) == V(3, 1) and V(3, 1) != V(3, 2)
    assert (V(1, 2) == 4294967298) is False
    with pytest.raises(TypeError):
        V(1, 0) < 5
    for bad in (-1, 2**32, 1.0):
        with pytest.raises(TypeError):
            V(bad, 0)


def test_options():
    url = core.Url("file:///a.sysml")
    a, b = core.DocumentOptions(url), core.DocumentOptions(url)
    assert (a.language, a.tier, a.owning_library) == ("plaintext", core.DocumentTier.Project, None)
    assert a.document_id != b.document_id
    c = core.DocumentOptions(url, "sysml", core.DocumentTier.External, core.DocumentID(7), core.LibraryID(2))
    assert (c.document_id, c.owning_library) == (core.DocumentID(7), core.LibraryID(2))
    c.owning_library = None
    assert c.owning_library is None
    with pytest.raises(TypeError):
        core.DocumentOptions(3)


def test_enumerations():
    assert core.BuildState.none == 0 and core.BuildState.Built == 4
    assert core.BuildState.Parsed < core.BuildState.Built
    assert list(core.BuildState)[0] is core.BuildState.none
    assert int(core.BuildState.Validated) == 5 and core.DocumentState.Error == 4
    assert core.DocumentTier.Project != 2 and core.DocumentTier.Project.value == 2
    assert core.ModelLanguage.KerML.value == 1 and core.ModelLanguage.SysML.value == 0


def document_of(handle):
    with handle.lock() as document:
        return document


def test_factories():
    first, second = document_of(core.Document.create_st()), document_of(core.Document.create_st())
    assert (first.language, first.document_tier, str(first.url)) == ("plaintext", core.DocumentTier.Project, "")
    url = core.Url("file:///m.kerml")
    kerml = document_of(core.Document.create_mt(url, core.ModelLanguage.KerML))
    assert kerml.language == "kerml" and kerml.url == url
    sysml = core.Document.create_mt(url, core.ModelLanguage.SysML, core.DocumentTier.External, core.DocumentID(4242))
    assert document_of(sysml).language == "sysml"
    assert t.lock_kind(core.Document.create_st()) == "noop"
    assert t.lock_kind(core.Document.create_mt()) == "shared_mutex"
    with pytest.raises(TypeError):
        core.Document.create_st(None)
    options = core.DocumentOptions(core.Url("file:///o.sysml"), "sysml")
    made = document_of(core.Document.create_mt(options))
    assert made.language == "sysml" and str(made.url) == "file:///o.sysml"


def test_parse_string_locks_and_diagnostics():
    st, none = core.Document.parse_string_st("part def A;", core.ModelLanguage.SysML)
    mt, _ = core.Document.parse_string_mt("part def A;", core.ModelLanguage.SysML)
    assert none == []
    assert (t.lock_kind(st), t.lock_kind(mt)) == ("noop", "shared_mutex")
    handle, diagnostics = core.Document.parse_string_mt("part def A { part b : ", core.ModelLanguage.SysML)
    assert diagnostics and all(isinstance(d, core.Diagnostic) for d in diagnostics)
    assert document_of(handle).language == "sysml"


def test_parse_string_bad_input():
    with pytest.raises(UnicodeEncodeError):
        core.Document.parse_string_mt("part def \ud800;", core.ModelLanguage.SysML)
    _, diagnostics = core.Document.parse_string_mt("part def A;\0 part def B;", core.ModelLanguage.SysML)
    assert diagnostics and diagnostics[0].segment.offset == 11
    with pytest.raises(TypeError):
        core.Document.parse_string_mt(b"part def A;", core.ModelLanguage.SysML)


def test_library_and_corpus_parse(shared_dir):
    library = sorted(p for p in (shared_dir / "sysml.library").rglob("*") if p.suffix in (".sysml", ".kerml"))
    assert library
    for path in library:
        language = core.ModelLanguage.KerML if path.suffix == ".kerml" else core.ModelLanguage.SysML
        _, diagnostics = core.Document.parse_string_mt(path.read_text(encoding="utf-8"), language)
        assert diagnostics == [], path
    corpus = sorted(p for p in (shared_dir / "corpus").rglob("*") if p.suffix in (".sysml", ".kerml"))
    for path in corpus:
        language = core.ModelLanguage.KerML if path.suffix == ".kerml" else core.ModelLanguage.SysML
        core.Document.parse_string_mt(path.read_text(encoding="utf-8", errors="replace"), language)


def test_basic_document_members():
    handle = core.Document.create_mt()
    d = document_of(handle)
    assert d is document_of(handle)
    # Members that lock the document work inside the caller's own lock.
    with handle.lock() as d:
        assert d.text_document is None
        text = core.TextDocument.create_mt(core.Url("file:///t.sysml"), "sysml", "part def T;")
        d.text_document = text
        assert d.text_document is not None
        d.text_document = None
        assert d.text_document is None
        d.url = core.Url("file:///x.sysml")
        assert str(d.url) == "file:///x.sysml"
        d.build_state = core.BuildState.Parsed
        assert d.build_state == core.BuildState.Parsed
        d.change_document_tier(core.DocumentTier.StandardLibrary)
        assert d.document_tier == core.DocumentTier.StandardLibrary
        d.increment_version()
        d.increment_version()
        assert (d.version.source, d.version.sema) == (0, 2)
        assert d.document_state == core.DocumentState.Created
    # One Python object per document: both wrappers are the same object.
    assert document_of(handle) is document_of(handle)
    assert hash(document_of(handle)) == hash(d)
    with d.mutex.lock() as same:
        assert same is d
    assert t.mx3_mix(1) == 511322238924462111


def test_document_outlives_its_handle():
    handle = core.Document.create_mt(core.Url("file:///keep.sysml"), core.ModelLanguage.SysML)
    d = document_of(handle)
    del handle
    url = d.url
    del d
    assert str(url) == "file:///keep.sysml"


def test_large_source():
    # One long note keeps the model small: the size is what is tested.
    text = "part def P;\n//" + "x" * (50 * 1024 * 1024) + "\npart def Q;\n"
    handle, diagnostics = core.Document.parse_string_mt(text, core.ModelLanguage.SysML)
    assert diagnostics == []
    del handle
