"""`StaticIndex` and `IndexedSymbol`."""

import gc

import pytest

import vorlan.core as c
from library_road import parse


def test_new_index():
    index = c.StaticIndex()
    assert len(index) == 0 and not index and index.empty


def test_insert_and_erase():
    _, document, _ = parse("package A; package B; private package C;")
    index = c.StaticIndex()
    assert index.insert(document) == 0  # exports not collected yet
    assert c.collect_exports(document) == 2
    assert index.insert(document) == 2 and len(index) == 2 and index
    assert index.insert(document) == 0
    assert index.erase(document) == 2 and index.empty


def test_visits():
    _, first, _ = parse("package A; package B;")
    _, second, _ = parse("package A;")
    index = c.StaticIndex()
    for document in (first, second):
        c.collect_exports(document)
        index.insert(document)
    seen = []
    index.visit("A", seen.append)
    assert len(seen) == 2 and all(type(s.node) is c.OwningMembership for s in seen)
    assert [str(s.node) for s in seen] == ["A/owningMembership"] * 2
    again = []
    index.visit("A", again.append)
    assert seen[0] == again[0] and seen[0] is not again[0] and seen[0] != seen[1]
    assert type(seen[0].document) is c.DocumentID and seen[0].document != seen[1].document
    assert seen[0].library is None
    index.visit("Nope", lambda s: pytest.fail("called"))
    bulk = []
    index.visit(["A", "Nope", "B"], lambda name, s: bulk.append(name))
    assert bulk == ["A", "A", "B"]
    stopped = []
    index.visit_while("A", lambda s: stopped.append(s) or False)
    assert len(stopped) == 1
    with pytest.raises(TypeError):
        index.visit_while("A", lambda s: 1)
    stopped.clear()
    index.visit_while(["A", "B"], lambda name, s: stopped.append(name) or False)
    assert stopped == ["A"]


def test_visitor_may_change_the_index():
    _, document, _ = parse("package A;")
    c.collect_exports(document)
    index = c.StaticIndex()
    index.insert(document)
    index.visit("A", lambda s: (index.erase(document), index.insert(document)))
    assert len(index) == 1


def test_clone_is_separate():
    _, document, _ = parse("package A;")
    c.collect_exports(document)
    index = c.StaticIndex()
    index.insert(document)
    copy = index.clone()
    copy.clear()
    assert len(index) == 1 and copy.empty


def test_symbol_keeps_its_document_and_checks_release():
    import _vorlan_test as t
    _, document, _ = parse("package A;")
    c.collect_exports(document)
    index = c.StaticIndex()
    index.insert(document)
    symbols = []
    index.visit("A", symbols.append)
    del document
    gc.collect()
    assert str(symbols[0].node) == "A/owningMembership"
    t.release_subtree(symbols[0].node)
    with pytest.raises(RuntimeError, match="Element has been released"):
        symbols[0].node


@pytest.mark.parametrize("value", [None, 3])
def test_insert_refuses_non_documents(value):
    with pytest.raises(TypeError):
        c.StaticIndex().insert(value)
