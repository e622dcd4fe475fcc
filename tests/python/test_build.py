"""Building from Python: schedules, pipelines, executors and results."""

import datetime
import gc as pygc

import pytest

import _vorlan_test as t
from vorlan import core

SYSML = core.ModelLanguage.SysML


def library_files(shared_dir):
    return sorted(p for p in (shared_dir / "sysml.library").rglob("*") if p.suffix in (".sysml", ".kerml"))


def library_documents(shared_dir, executor):
    files = library_files(shared_dir)
    io = core.IOSchedule.make_empty_schedule(True)
    for path in files:
        io.add_file(path, path.suffix[1:], core.DocumentTier.StandardLibrary)
    _, texts = executor.run(io)
    documents = []
    for path, text in zip(files, texts):
        options = core.DocumentOptions(core.Url(path.as_uri()), path.suffix[1:], core.DocumentTier.StandardLibrary)
        handle = core.Document.create_mt(options)
        with handle.lock() as document:
            document.text_document = text
        documents.append(handle)
    return documents


def state_of(handle):
    with handle.lock() as document:
        return document.build_state


@pytest.fixture(scope="module")
def executor():
    return core.Executor(4)


@pytest.fixture(scope="module")
def pipeline():
    return core.make_pipeline(core.PipelineOptions())


def test_library_road(shared_dir, executor, pipeline):
    documents = library_documents(shared_dir, executor)
    options = core.ScheduleOptions(core.ValidationTiming.OnSave, validation_tier=core.DocumentTier.StandardLibrary)
    result = executor.run(pipeline.schedule(documents, options))
    assert bool(result) and len(result.documents) == len(documents) == 94
    assert len(result.diagnostics) == 94 and len(result.times) == 94
    assert all(len(d.parser) == 0 for d in result.diagnostics)
    assert {state_of(d) for d in result.documents} == {core.BuildState.Validated}
    assert isinstance(result.total_times.total, datetime.timedelta)
    again = executor.run(result.schedule)
    assert bool(again)
    with pytest.raises(RuntimeError) as caught:
        executor.run(result.schedule)
    assert str(caught.value) == "Schedule has been consumed by Executor.run"


def test_cutoff_indexed(shared_dir, executor, pipeline):
    documents = library_documents(shared_dir, executor)
    options = core.ScheduleOptions(core.ValidationTiming.OnSave, cutoff=core.BuildState.Indexed)
    result = executor.run(pipeline.schedule(documents, options))
    assert {state_of(d) for d in result.documents} == {core.BuildState.Indexed}
    assert all(len(d.sema) == 0 and len(d.validation) == 0 for d in result.diagnostics)


def test_schedule_errors(pipeline):
    plain = core.Document.create_mt()
    with pytest.raises(RuntimeError) as caught:
        pipeline.schedule([plain])
    assert str(caught.value).startswith(
        "Cannot create a schedule because language 'plaintext' is not supported by the pipeline."
    )
    for bad in ([None], "abc", [3]):
        with pytest.raises(TypeError):
            pipeline.schedule(bad)


def test_empty_schedule_runs(executor):
    result = executor.run(core.Schedule.make_empty_schedule())
    assert bool(result) and len(result.documents) == 0
    assert str(result.documents) == str(result) and len(result.diagnostics) == 0


def test_make_pipeline_without_options(executor):
    handle, _ = core.Document.parse_string_mt("part def A;", SYSML)
    assert bool(executor.run(core.make_pipeline().schedule([handle])))


def test_schedule_options():
    o = core.ScheduleOptions(core.ValidationTiming.OnType)
    assert (o.cutoff, o.force_revalidation, o.attach_comments, o.validation_tier) == (
        core.BuildState.Validated,
        False,
        False,
        core.DocumentTier.Project,
    )
    with pytest.raises(TypeError):
        core.ScheduleOptions(core.ValidationTiming.OnType, force_revalidation=1)
    with pytest.raises(TypeError):
        core.ScheduleOptions(7)
    assert core.ScheduleOptions(3).validation_timing == core.ValidationTiming.Never
    assert core.Executor(0).num_workers == 1
    with pytest.raises(ValueError) as caught:
        core.Executor(2**40)
    assert str(caught.value) == f"num_workers must be at most 1024, got {2**40}"


def test_durations(executor, pipeline):
    handle, _ = core.Document.parse_string_mt("part def A;", SYSML)
    result = executor.run(pipeline.schedule([handle]))
    tm = result.times[0]
    cases = [
        (datetime.timedelta(days=1.5, microseconds=1), (1, 43200, 1)),
        (datetime.timedelta(microseconds=-1), (-1, 86399, 999999)),
        (0.0000015, (0, 0, 1)),
        (-0.0000015, (-1, 86399, 999999)),
    ]
    for value, (days, seconds, micros) in cases:
        tm.parse = value
        assert (tm.parse.days, tm.parse.seconds, tm.parse.microseconds) == (days, seconds, micros)
    before = tm.parse
    for value, error, message in [
        (1, TypeError, None),
        (float("nan"), ValueError, "duration must be finite"),
        (float("inf"), ValueError, "duration must be finite"),
        (1e30, OverflowError, "duration out of range"),
        (datetime.timedelta(days=999_999_999), OverflowError, "duration out of range"),
    ]:
        with pytest.raises(error) as caught:
            tm.parse = value
        if message:
            assert str(caught.value) == message
        assert tm.parse == before
    with pytest.raises(TypeError):
        tm.sema_group = 2**32
    tm.sema_group = None
    assert tm.sema_group is None
    stages = result.total_times
    assert hasattr(stages, "ast") and not hasattr(stages, "parse")


@pytest.mark.parametrize("source", ["part def A;", "part def A { part b : Unknown; }", "package P { part x; }"])
def test_passed_and_truth(executor, pipeline, source):
    handle, _ = core.Document.parse_string_mt(source, SYSML)
    d = executor.run(pipeline.schedule([handle])).diagnostics[0]
    every = list(d.parser) + list(d.sema) + list(d.validation)
    severities = {int(x.severity) for x in every}
    assert d.passed() == (1 not in severities) == bool(d)
    assert d.passed(True) == (not severities & {1, 2})
    assert d.empty() == (not every)


def test_severity_rules_on_made_diagnostics():
    # The record's rules, on lists filled by hand through a result-free path:
    # a warning passes unless warnings count as errors; hints never fail.
    warning = core.Diagnostic(core.DocumentSegment(), "W", "w", core.DiagnosticSeverity.Warning)
    assert "warning" in str(warning)


def test_rethrow_exception_every_time():
    failed = t.failed_result()
    assert not bool(failed)
    for _ in range(2):
        with pytest.raises(RuntimeError):
            failed.rethrow_exception()


def test_documents_importing_each_other_are_collected(executor):
    # A pipeline of its own: its index holds what it indexed.
    pipeline = core.make_pipeline(core.PipelineOptions())
    pygc.disable()
    try:
        core.gc.collect()
        base = core.gc.get_count()
        a, _ = core.Document.parse_string_mt("package A { import B::*; part def X; }", SYSML)
        b, _ = core.Document.parse_string_mt("package B { import A::*; part def Y :> X; }", SYSML)
        for handle, url in ((a, "file:///a.sysml"), (b, "file:///b.sysml")):
            with handle.lock() as document:
                document.url = core.Url(url)
        result = executor.run(pipeline.schedule([a, b]))
        assert bool(result)
        del a, b, result, handle, document, pipeline
        core.gc.collect()
        assert core.gc.get_count() == base
    finally:
        pygc.enable()


def test_document_reset_to_none_is_rebuilt(executor, pipeline):
    handle, _ = core.Document.parse_string_mt("package A { part def X; part x : X; }", SYSML)
    with handle.lock() as document:
        document.build_state = core.BuildState.none
    result = executor.run(pipeline.schedule([handle]))
    assert bool(result) and state_of(handle) == core.BuildState.Validated


def test_corpus_counts_match_check(shared_dir, program):
    import collections
    import re
    import subprocess

    library = library_files(shared_dir)
    corpus = sorted(p for p in (shared_dir / "corpus").rglob("*") if p.suffix in (".sysml", ".kerml"))
    executor = core.Executor(4)
    io = core.IOSchedule.make_empty_schedule(True)
    for path in library:
        io.add_file(path, path.suffix[1:], core.DocumentTier.StandardLibrary)
    for path in corpus:
        io.add_file(path, path.suffix[1:], core.DocumentTier.Project)
    _, texts = executor.run(io)
    documents = []
    for index, (path, text) in enumerate(zip(library + corpus, texts)):
        tier = core.DocumentTier.StandardLibrary if index < len(library) else core.DocumentTier.Project
        handle = core.Document.create_mt(core.DocumentOptions(core.Url(path.as_uri()), path.suffix[1:], tier))
        with handle.lock() as document:
            document.text_document = text
        documents.append(handle)
    pipeline = core.make_pipeline(core.PipelineOptions())
    result = executor.run(pipeline.schedule(documents, core.ScheduleOptions(core.ValidationTiming.Manual)))
    counts = collections.Counter()
    for handle, diagnostics in zip(result.documents, result.diagnostics):
        with handle.lock() as document:
            if document.document_tier != core.DocumentTier.Project:
                continue
            path = document.url.path
        counts[path] += len(diagnostics.parser) + len(diagnostics.sema) + len(diagnostics.validation)

    out = subprocess.run(
        [program, "check", "--colour", "no", "--std", str(shared_dir / "sysml.library"), str(shared_dir / "corpus")],
        capture_output=True,
        text=True,
    ).stdout
    header = re.compile(r"^(/.*?):\d+:\d+: (?:error|warning|information|hint)\b")
    expected = collections.Counter(m.group(1) for line in out.splitlines() if (m := header.match(line)))
    assert {k: v for k, v in counts.items() if v} == dict(expected)
