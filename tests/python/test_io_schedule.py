"""Loading files and sources into text documents with `IOSchedule`."""

import os
import pathlib
import threading

import pytest

from vorlan import core


@pytest.fixture(scope="module")
def library(shared_dir):
    return sorted(p for p in (shared_dir / "sysml.library").rglob("*") if p.suffix in (".sysml", ".kerml"))


def test_empty_and_builders():
    io = core.IOSchedule.make_empty_schedule()
    assert (io.size, io.is_multithreaded, io.text_documents) == (0, False, None)
    assert core.IOSchedule.make_empty_schedule(True).is_multithreaded
    registry = core.TextDocuments.create_mt()
    assert io.set_multithreaded(True) is io
    assert io.assign_text_documents(registry) is io
    assert io.text_documents is not None
    assert io.add_source(core.Url("file:///a.sysml"), "part def A;", "sysml") is io
    assert io.add_file("/nonexistent.sysml", "sysml") is io
    assert io.set_completion_callback(None) is io
    assert io.size == 2
    with pytest.raises(TypeError):
        io.text_documents = None


@pytest.mark.parametrize(
    "call",
    [
        lambda io: io.add_file(3, "sysml"),
        lambda io: io.set_completion_callback(5),
        lambda io: io.add_source(core.Url("file:///x"), b"bytes", "sysml"),
    ],
)
def test_bad_arguments(call):
    with pytest.raises(TypeError):
        call(core.IOSchedule.make_empty_schedule())


def test_lone_surrogate_leaves_schedule_unchanged():
    io = core.IOSchedule.make_empty_schedule()
    with pytest.raises(UnicodeEncodeError):
        io.add_source(core.Url("file:///x.sysml"), "part def \ud800;", "sysml")
    assert io.size == 0


def test_library_road_order_and_callback(library):
    seen = []
    lock = threading.Lock()

    threads = set()

    def record(document, data):
        with lock:
            seen.append((data.index, data.tier))
            threads.add(threading.get_ident())

    io = core.IOSchedule.make_empty_schedule(True)
    for path in library:
        io.add_file(path, path.suffix[1:], core.DocumentTier.StandardLibrary)
    io.set_completion_callback(record)
    back, texts = core.Executor(4).run(io)
    assert len(texts) == len(library)
    assert sorted(i for i, _ in seen) == list(range(len(library)))
    assert {tier for _, tier in seen} == {core.DocumentTier.StandardLibrary}
    # Workers only queue; the thread in `run` calls back.
    assert threads == {threading.get_ident()}
    for path, text in zip(library, texts):
        with text.lock() as t:
            assert t.url == core.Url(path.as_uri())
            assert t.text == path.read_bytes().decode("utf-8")
    assert isinstance(back, core.IOSchedule)


def test_consumed_schedule_raises():
    io = core.IOSchedule.make_empty_schedule()
    io.add_source(core.Url("file:///a.sysml"), "part def A;", "sysml")
    core.Executor(1).run(io)
    for call in (lambda: io.size, lambda: io.add_file("x", "sysml"), lambda: core.Executor(1).run(io)):
        with pytest.raises(RuntimeError) as caught:
            call()
        assert str(caught.value) == "IOSchedule has been consumed by Executor.run"


def test_missing_file_names_the_path(tmp_path):
    missing = tmp_path / "missing.sysml"
    io = core.IOSchedule.make_empty_schedule().add_file(missing, "sysml")
    with pytest.raises(RuntimeError) as caught:
        core.Executor(2).run(io)
    assert str(caught.value).startswith("IOSchedule failed:\n  ")
    assert "missing.sysml" in str(caught.value)


def test_raising_callback_is_raised_after_loading():
    calls = []

    def fail(document, data):
        calls.append(data.index)
        raise KeyError(data.index)

    io = core.IOSchedule.make_empty_schedule(True)
    for i in range(5):
        io.add_source(core.Url(f"file:///s{i}.sysml"), f"part def S{i};", "sysml")
    io.set_completion_callback(fail)
    with pytest.raises(KeyError):
        core.Executor(3).run(io)
    assert sorted(calls) == list(range(5))


def test_bytes_path_not_utf8(tmp_path):
    name = os.fsencode(str(tmp_path)) + b"/caf\xe9.sysml"
    with open(name, "wb") as f:
        f.write(b"part def C;")
    io = core.IOSchedule.make_empty_schedule().add_file(name, "sysml")
    _, texts = core.Executor(1).run(io)
    with texts[0].lock() as t:
        assert t.text == "part def C;"
