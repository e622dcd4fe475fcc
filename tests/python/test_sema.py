"""The stages one at a time: `build_model`, `collect_exports`,
`Sema.resolve` in both forms, `sema_reset`."""

import threading

import pytest

import _vorlan_test as t
import vorlan.core as c
from library_road import library, parse


@pytest.fixture(scope="module")
def road(shared_dir):
    shareds, documents, index, counts = library(shared_dir)
    lib = c.Stdlib(index)
    assert lib.all_complete
    return shareds, documents, index, lib


def test_library_resolves_clean(road):
    shareds, documents, index, lib = road
    reported = []
    c.Sema().resolve(shareds, index, lib, lambda d, m: reported.append((d, m)))
    assert reported == []
    # Built now: a second resolve in either form changes nothing.
    before = c.sexp(documents[0].root_node)
    c.Sema().resolve(shareds, index, lib, lambda d, m: reported.append(m))
    c.Sema().resolve(documents, index, lib, lambda d, m: reported.append(m))
    assert reported == [] and c.sexp(documents[0].root_node) == before


def test_empty_resolve_calls_nothing():
    assert c.Sema().resolve([], c.StaticIndex(), c.Stdlib(), lambda *a: pytest.fail("called")) is None


def test_document_listed_twice_and_reporter_that_raises():
    shared, document, _ = parse("part a : Missing; part b : AlsoMissing;")
    calls = []

    def reporter(d, message):
        calls.append(message)
        raise KeyError("boom")

    with pytest.raises(KeyError, match="boom"):
        c.Sema().resolve([shared, shared], c.StaticIndex(), c.Stdlib(), reporter)
    assert len(calls) == 1  # no Python call after the first exception
    with shared.lock() as d:  # every lock was released
        assert d is document


def test_plain_form_reports(road):
    _, _, index, lib = road
    _, document, _ = parse("part a : Missing;")
    messages = []
    c.Sema().resolve([document], index, lib, lambda d, m: messages.append((d, m)))
    assert [(d is document, m.message) for d, m in messages] == [(True, "No Type named 'Missing' found.")]
    assert type(messages[0][1]) is c.Diagnostic


def test_python_thread_runs_during_a_locked_resolve(shared_dir):
    """The pass over reader/writer-locked documents runs with the GIL
    released: a second Python thread keeps counting meanwhile. Scheduling
    under load may starve the counter once; three fresh tries are given."""
    ticks = []
    stop = threading.Event()

    def count():
        while not stop.is_set():
            ticks.append(1)

    worker = threading.Thread(target=count)
    worker.start()
    during = 0
    try:
        for _ in range(3):
            shareds, _, index, _ = library(shared_dir, multi_threaded=True)
            lib = c.Stdlib(index)
            before = len(ticks)
            c.Sema().resolve(shareds, index, lib, lambda d, m: pytest.fail(m.message))
            during = len(ticks) - before
            if during > 0:
                break
    finally:
        stop.set()
        worker.join()
    assert during > 0


@pytest.mark.parametrize("call", [
    lambda: c.Sema().resolve(["x"], c.StaticIndex(), c.Stdlib()),
    lambda: c.Sema().resolve([], 3, c.Stdlib()),
    lambda: c.Sema().resolve([], c.StaticIndex(), c.StaticIndex()),
    lambda: c.Sema().resolve([], c.StaticIndex(), c.Stdlib(), 5),
    lambda: c.sema_reset(None),
    lambda: c.collect_exports(None),
    lambda: c.collect_exports(3),
])
def test_bad_arguments(call):
    with pytest.raises(TypeError):
        call()


def test_build_model_needs_text_and_language():
    no_text = c.Document.create_st(c.Url("file:///a.sysml"), c.ModelLanguage.SysML)
    with no_text.lock() as document:
        for args in ((), (c.ModelLanguage.SysML,)):
            with pytest.raises(ValueError, match="^Cannot build model without a source text document!$"):
                c.build_model(document, *args)
    with c.Document.create_st().lock() as plain:
        with pytest.raises(ValueError, match="^Unknown language 'plaintext'$"):
            c.build_model(plain)


def test_build_model_rebuilds_and_releases():
    _, document, _ = parse("package P { part x; }")
    (x,) = document.all_nodes(c.PartUsage)
    assert c.build_model(document) == []
    assert c.build_model(document, c.ModelLanguage.SysML) == []
    with pytest.raises(RuntimeError, match="Element has been released"):
        x.parent
    assert [str(e) for e in document.all_nodes(c.PartUsage)] == ["P::x"]
    assert len(c.build_model(document, None)) == 0
    _, broken, _ = parse("part x")
    diagnostics = c.build_model(broken)
    assert len(diagnostics) >= 1 and type(diagnostics[0]) is c.Diagnostic


def test_collect_exports():
    _, private_only, _ = parse("private package A;")
    assert c.collect_exports(private_only) == 0
    _, document, _ = parse("package A; package B;")
    assert c.collect_exports(document) == c.collect_exports(document) == 2


def test_sema_reset(road, capfd):
    _, _, index, lib = road
    shared, document, _ = parse("part def A; part a : A;")
    c.Sema().resolve([shared], index, lib, lambda d, m: pytest.fail(m.message))
    resolved = c.sexp(document.root_node)
    (a,) = document.nodes(c.PartUsage)
    implied = [e for e in document.all_nodes(c.Relationship) if e.parent is a and "Subsetting" in type(e).__name__]
    c.sema_reset(a)
    reports = []
    c.sema_reset(document, lambda element, error: reports.append((element, error)))
    assert reports == []
    for relationship in implied:  # implied relationships held before the reset are released
        with pytest.raises(RuntimeError, match="Element has been released"):
            relationship.parent
    # Resolvable again after the reset, to the same model.
    c.Sema().resolve([document], index, lib, lambda d, m: pytest.fail(m.message))
    assert c.sexp(document.root_node) == resolved
    c.sema_reset(document)
    assert capfd.readouterr().err == ""
