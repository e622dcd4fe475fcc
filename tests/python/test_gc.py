"""The document collector from Python: the `gc` submodule and its hook in
Python's `gc.callbacks`. The first test checks the fresh process state, so
it stays first."""

import gc as pygc
import time

import pytest

from vorlan import core

vgc = core.gc


def hook():
    return next(c for c in pygc.callbacks if getattr(c, "__name__", "") == "documents_gc_callback")


@pytest.fixture(autouse=True)
def quiet_python_gc():
    """Python's own collections would call the hook at random moments."""
    was = pygc.isenabled()
    pygc.disable()
    yield
    if was:
        pygc.enable()
    vgc.set_threshold(25)
    vgc.enable()


def test_fresh_state():
    assert vgc.get_threshold() == 25 and vgc.isenabled()
    assert vgc.get_count() == 0 and vgc.get_executor() is None
    d = vgc.get_debug()
    assert not (d.stats or d.collected or d.reachable or d.unreachable)


def test_tracking():
    handle = core.Document.create_st()
    with handle.lock() as document:
        pass
    assert vgc.is_tracked(handle) and vgc.is_tracked(document)
    assert vgc.untrack(handle) is True
    assert vgc.untrack(document) is False
    assert not vgc.is_tracked(handle)
    assert vgc.track(handle) is True
    assert vgc.track(handle) is False
    with pytest.raises(TypeError):
        vgc.track(document)


def test_threshold_and_debug():
    with pytest.raises(ValueError) as caught:
        vgc.set_threshold(-1)
    assert str(caught.value) == "Invalid threshold value -1, must be non-negative"
    assert vgc.get_threshold() == 25
    for bad in (2**63, 1.5):
        with pytest.raises(TypeError):
            vgc.set_threshold(bad)
    d = core.gc.Debug(stats=True)
    assert (d.stats, d.collected, d.reachable, d.unreachable) == (True, False, False, False)
    with pytest.raises(TypeError):
        core.gc.Debug(stats=1)
    vgc.set_debug(core.gc.Debug())
    got = vgc.get_debug()
    got.stats = True
    assert not vgc.get_debug().stats
    d = core.gc.Debug()
    vgc.set_debug(d)
    d.collected = True
    assert not vgc.get_debug().collected
    vgc.set_executor(core.Executor(2))
    assert vgc.get_executor().num_workers == 2
    vgc.set_executor(None)
    assert vgc.get_executor() is None
    vgc.disable()
    assert not vgc.isenabled()
    vgc.enable()
    assert vgc.isenabled()


def test_hook_arguments():
    with pytest.raises(TypeError):
        hook()("start", [])
    with pytest.raises(TypeError):
        hook()(3, {})


def make_dropped(n):
    for _ in range(n):
        core.Document.create_st()


def settle():
    vgc.collect()
    time.sleep(0.011)


def test_hook_collects_after_threshold():
    cb = hook()
    settle()
    base = vgc.get_count()
    make_dropped(24)
    cb("start", {"generation": 2})
    assert vgc.get_count() == base + 24
    make_dropped(1)
    for gen in (0, 1):
        cb("start", {"generation": gen})
    cb("stop", {"generation": 2})
    assert vgc.get_count() == base + 25
    cb("start", {"generation": 2})
    assert vgc.get_count() == base
    # Within 10 ms of that collection: no second one.
    make_dropped(30)
    cb("start", {"generation": 2})
    assert vgc.get_count() == base + 30
    settle()


@pytest.mark.parametrize("setup", ["threshold0", "disabled"])
def test_hook_off(setup):
    cb = hook()
    settle()
    base = vgc.get_count()
    if setup == "threshold0":
        vgc.set_threshold(0)
    else:
        vgc.disable()
    make_dropped(30)
    cb("start", {"generation": 2})
    assert vgc.get_count() == base + 30
    vgc.collect()
    assert vgc.get_count() == base


def test_collect_frees_dropped_documents():
    settle()
    base = vgc.get_count()
    kept = [core.Document.create_mt() for _ in range(3)]
    make_dropped(30)
    assert vgc.get_count() == base + 33
    vgc.collect()
    assert vgc.get_count() == base + 3
    del kept
    vgc.collect()
    assert vgc.get_count() == base
