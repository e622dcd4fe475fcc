"""The GIL during `Executor.run`: released only when every document of the
run, `invalidated` included, has a reader/writer lock."""

import sys
import threading
import time

import pytest

from vorlan import core

from test_build import library_documents


@pytest.fixture(scope="module")
def executor():
    return core.Executor(4)


class Counter:
    """A Python thread counting while it holds the GIL. With a long switch
    interval it only runs when the main thread blocks with the GIL released."""

    def __init__(self):
        self.count = 0
        self.stop = threading.Event()
        started = threading.Event()

        def loop():
            started.set()
            while not self.stop.is_set():
                self.count += 1
                time.sleep(0)

        self.thread = threading.Thread(target=loop)
        self.thread.start()
        started.wait()

    def close(self):
        self.stop.set()
        self.thread.join()


@pytest.mark.parametrize("case", ["multi", "single_among", "single_invalidated"])
def test_counter_advances_only_without_single_threaded_documents(shared_dir, executor, case):
    documents = library_documents(shared_dir, executor)
    pipeline = core.make_pipeline(core.PipelineOptions())
    single, _ = core.Document.parse_string_st("part def S;", core.ModelLanguage.SysML)
    invalidated = []
    if case == "single_among":
        documents.append(single)
    elif case == "single_invalidated":
        invalidated.append(single)
    schedule = pipeline.schedule(documents, invalidated=invalidated)
    interval = sys.getswitchinterval()
    sys.setswitchinterval(100.0)
    counter = Counter()
    try:
        before = counter.count
        result = executor.run(schedule)
        during = counter.count - before
    finally:
        counter.close()
        sys.setswitchinterval(interval)
    assert bool(result)
    if case == "multi":
        assert during > 0
    else:
        assert during == 0
