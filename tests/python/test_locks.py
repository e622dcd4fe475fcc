"""`SharedMutex` and `WriteLocked` over a native reader/writer lock."""

import faulthandler
import gc

import pytest

import _vorlan_test
from vorlan import core


def test_with_binds_the_protected_object():
    data = {"a": 1}
    mutex = _vorlan_test.make_shared_mutex(data)
    assert isinstance(mutex, core.SharedMutex)
    with mutex.lock() as bound:
        assert bound is data
        assert not _vorlan_test.try_lock_exclusive(mutex)
    assert _vorlan_test.try_lock_exclusive(mutex)


def test_exit_without_enter_does_nothing():
    mutex = _vorlan_test.make_shared_mutex([])
    locked = mutex.lock()
    assert isinstance(locked, core.WriteLocked)
    assert _vorlan_test.try_lock_exclusive(mutex)
    assert locked.__exit__(None, None, None) is None
    assert _vorlan_test.try_lock_exclusive(mutex)


def test_enter_twice_locks_once():
    data = object()
    mutex = _vorlan_test.make_shared_mutex(data)
    locked = mutex.lock()
    assert locked.__enter__() is data
    assert locked.__enter__() is data
    locked.__exit__(None, None, None)
    assert _vorlan_test.try_lock_exclusive(mutex)
    # And it can be entered again.
    assert locked.__enter__() is data
    assert not _vorlan_test.try_lock_exclusive(mutex)
    del locked
    gc.collect()
    assert _vorlan_test.try_lock_exclusive(mutex)


@pytest.mark.parametrize("exc_type", [1, "ValueError", object()])
def test_exit_checks_its_type_argument(exc_type):
    mutex = _vorlan_test.make_shared_mutex(None)
    locked = mutex.lock()
    locked.__enter__()
    with pytest.raises(TypeError):
        locked.__exit__(exc_type, None, None)
    # A failed conversion leaves the lock held.
    assert not _vorlan_test.try_lock_exclusive(mutex)
    locked.__exit__(ValueError, ValueError("x"), None)
    assert _vorlan_test.try_lock_exclusive(mutex)


def test_exception_in_the_block_propagates_and_unlocks():
    mutex = _vorlan_test.make_shared_mutex(1)
    with pytest.raises(KeyError):
        with mutex.lock():
            raise KeyError("inside")
    assert _vorlan_test.try_lock_exclusive(mutex)


def test_lock_keeps_the_mutex_alive():
    data = []
    locked = _vorlan_test.make_shared_mutex(data).lock()
    gc.collect()
    with locked as bound:
        assert bound is data


def test_waiting_releases_the_gil():
    # A worker holds the shared lock and needs the GIL before it lets go;
    # entering waits for it without holding the GIL, so both finish. A
    # deadlock would hang: the watchdog dumps the stacks and ends the run.
    calls = []
    faulthandler.dump_traceback_later(60, exit=True)
    try:
        mutex = _vorlan_test.make_shared_mutex("doc")
        reader = _vorlan_test.start_reader(mutex, lambda: calls.append("reader"))
        with mutex.lock() as bound:
            calls.append("writer")
            assert bound == "doc"
        reader.join()
    finally:
        faulthandler.cancel_dump_traceback_later()
    assert calls == ["reader", "writer"]


def test_lock_never_blocks():
    # `lock()` only makes the context manager; another holder of the lock
    # does not make it wait.
    faulthandler.dump_traceback_later(60, exit=True)
    try:
        mutex = _vorlan_test.make_shared_mutex("doc")
        held = mutex.lock()
        held.__enter__()
        locked = mutex.lock()
        assert isinstance(locked, core.WriteLocked)
        assert not _vorlan_test.try_lock_exclusive(mutex)
        held.__exit__(None, None, None)
        with locked as bound:
            assert bound == "doc"
    finally:
        faulthandler.cancel_dump_traceback_later()


def test_dropping_an_entered_lock_unlocks():
    mutex = _vorlan_test.make_shared_mutex([])
    locked = mutex.lock()
    locked.__enter__()
    assert not _vorlan_test.try_lock_exclusive(mutex)
    del locked
    gc.collect()
    assert _vorlan_test.try_lock_exclusive(mutex)


def test_cyclic_garbage_is_collected():
    import weakref

    class Holder:
        pass

    holder = Holder()
    holder.mutex = _vorlan_test.make_shared_mutex(holder)
    ref = weakref.ref(holder)
    del holder
    gc.collect()
    assert ref() is None


def test_no_python_constructors():
    with pytest.raises(TypeError):
        core.SharedMutex()
    with pytest.raises(TypeError):
        core.WriteLocked()
