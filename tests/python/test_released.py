"""Element objects outliving their elements: the release hook marks them,
every entry raises, and a reused slot gets a fresh object."""

import gc
import threading

import pytest

import _vorlan_test as t
import vorlan.core as c

RELEASED = "Element has been released"


def parse(text: str):
    shared, _ = c.Document.parse_string_mt(text, c.ModelLanguage.SysML)
    with shared.lock() as document:
        return document


ENTRIES = [
    ("parent", lambda e: e.parent),
    ("document", lambda e: e.document),
    ("isinstance", lambda e: e.isinstance(c.Element)),
    ("isinstance tuple", lambda e: e.isinstance((c.Element,))),
    ("cast", lambda e: e.cast(c.Element)),
    ("try_cast", lambda e: e.try_cast(c.Element)),
    ("str", str),
    ("sexp", c.sexp),
]


@pytest.mark.parametrize("what, entry", ENTRIES, ids=[w for w, _ in ENTRIES])
def test_released_subtree_raises(what, entry):
    document = parse("package P { part x { part y; } part z; }")
    parts = {str(e): e for e in document.all_nodes(c.PartUsage)}
    x, y, z = parts["P::x"], parts["P::x::y"], parts["P::z"]
    t.release_subtree(x.parent)
    for released in (x, y):
        with pytest.raises(RuntimeError, match=RELEASED):
            entry(released)
    entry(z)  # a sibling outside the subtree stays usable
    hash(x)  # the hash stays, so a released object can leave a dict


def test_rebuilt_model_gives_new_objects():
    document = parse("package P { part x; }")
    root = document.root_node
    (x,) = document.all_nodes(c.PartUsage)
    t.release_model(root)
    with pytest.raises(RuntimeError, match=RELEASED):
        str(root)
    with pytest.raises(RuntimeError, match=RELEASED):
        x.parent
    fresh = document.root_node  # the same slot, revived
    assert fresh is not root and type(fresh) is c.Namespace
    assert fresh.parent is None and list(document.all_nodes(c.PartUsage)) == []


def test_stale_object_beside_a_live_sibling():
    first = parse("package P { part a; part b; }")
    parts = {str(e): e for e in first.all_nodes(c.PartUsage)}
    a, b = parts["P::a"], parts["P::b"]
    t.release_subtree(a)
    # The stale object and the live sibling keep working as they should.
    with pytest.raises(RuntimeError, match=RELEASED):
        a.document
    assert str(b) == "P::b"
    del a
    gc.collect()


def test_release_on_a_native_thread_while_python_holds_the_gil():
    document = parse("package P { part x { part y; } }")
    parts = {str(e): e for e in document.all_nodes(c.PartUsage)}
    x, y = parts["P::x"], parts["P::x::y"]
    t.release_subtree_on_thread(x)  # joins with the GIL held
    with pytest.raises(RuntimeError, match=RELEASED):
        y.parent


def test_objects_dropped_before_release():
    document = parse("package P { part x; }")
    list(document.all_nodes(c.PartUsage))  # made and dropped at once
    gc.collect()
    t.release_model(document.root_node)
    assert list(document.all_nodes(c.PartUsage)) == []


def test_python_threads_see_releases():
    document = parse("package P { part x; }")
    (x,) = document.all_nodes(c.PartUsage)
    seen = []

    def read():
        try:
            x.parent
        except RuntimeError as e:
            seen.append(str(e))

    t.release_subtree(x)
    worker = threading.Thread(target=read)
    worker.start()
    worker.join()
    assert seen == [RELEASED]


def test_element_in_a_reused_slot_is_watched_too():
    document = parse("package P { part x; }")
    root = document.root_node
    t.release_model(root)  # the root slot is revived for the new root
    fresh = document.root_node
    assert fresh is not root
    t.release_model(fresh)  # the stale object of the first root is still alive
    with pytest.raises(RuntimeError, match=RELEASED):
        fresh.parent
    assert document.root_node is not fresh
