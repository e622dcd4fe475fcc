"""The sequence classes over a native integer vector of the test module:
`LazyIterator`, `Stream`, `ContainerView` and the views' span iterators."""

import sys

import pytest

import _vorlan_test as t
from vorlan import core


def make(*items):
    v = t.IntVector()
    v.extend(list(items))
    return v


@pytest.fixture
def view():
    return t.int_view(make(10, 20, 30))


@pytest.mark.parametrize(
    "call, expected",
    [
        (lambda v: v[-1], 30),
        (lambda v: v[-3], 10),
        (lambda v: v[0], 10),
        (lambda v: v.at(5), None),
        (lambda v: v.at(-1), 30),
        (lambda v: v[1:], [20, 30]),
        (lambda v: v[::-1], [30, 20, 10]),
        (lambda v: v[5:1:-2], [30]),
        (lambda v: v[2:1], []),
        (lambda v: v.index(30, -1), 2),
        (lambda v: v.index(10), 0),
        (lambda v: 20 in v, True),
        (lambda v: "20" in v, False),
        (lambda v: 20.0 in v, False),
        (lambda v: None in v, False),
        (lambda v: v.count(None), 0),
        (lambda v: v.count(7), 0),
        (lambda v: v.count(True), 0),
        (lambda v: len(v), 3),
        (lambda v: bool(v), True),
        (lambda v: v.empty(), False),
        (lambda v: str(v), "[10, 20, 30]"),
        (lambda v: list(v), [10, 20, 30]),
        (lambda v: list(reversed(v)), [30, 20, 10]),
    ],
)
def test_view_cases(view, call, expected):
    assert call(view) == expected


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda v: v[3], IndexError, "Index 3 is out-of-bounds for container with size 3"),
        (lambda v: v[-4], IndexError, "Index -4 is out-of-bounds for container with size 3"),
        (lambda v: v[::0], ValueError, None),
        (lambda v: v.index(30, 0, -1), ValueError, "30 is not in container"),
        (lambda v: v.index("x"), ValueError, "'x' is not in container"),
        (lambda v: v["1"], TypeError, None),
        (lambda v: v[1.5], TypeError, None),
        (lambda v: v.at("1"), TypeError, None),
        (lambda v: v[2**64], IndexError, None),
    ],
)
def test_view_errors(view, call, error, message):
    with pytest.raises(error) as caught:
        call(view)
    if message is not None:
        assert str(caught.value) == message


def test_view_at_default_is_the_object_itself(view):
    d = object()
    assert view.at(5, d) is d
    assert view.at(0, d) == 10


def test_empty_view():
    v = t.int_view(t.IntVector())
    assert (len(v), bool(v), str(v), v.empty()) == (0, False, "[]", True)
    for make_iter in (iter, reversed):
        it = make_iter(v)
        for _ in range(2):
            with pytest.raises(StopIteration):
                next(it)


def test_view_is_live_and_keeps_owner():
    owner = make(1)
    v = t.int_view(owner)
    del owner
    assert list(v) == [1]
    vec = make(1, 2)
    live = t.int_view(vec)
    vec.append(3)
    assert list(live) == [1, 2, 3] and len(live) == 3


def test_forward_iterator_sees_appends_and_stays_exhausted():
    vec = make(1)
    it = iter(t.int_view(vec))
    assert next(it) == 1
    vec.append(2)
    assert next(it) == 2
    with pytest.raises(StopIteration):
        next(it)
    vec.append(3)
    with pytest.raises(StopIteration):
        next(it)


def test_reverse_iterator_after_clear_ends():
    vec = make(1, 2, 3)
    it = reversed(t.int_view(vec))
    assert next(it) == 3
    vec.clear()
    with pytest.raises(StopIteration):
        next(it)
    vec.extend([7])
    rit = reversed(t.int_view(vec))
    vec.clear()
    # The first element was read at creation; nothing past the end after.
    assert list(rit) == [7]


def test_iterator_class_names():
    v = t.int_view(make(1))
    fwd, rev = type(iter(v)).__name__, type(reversed(v)).__name__
    assert fwd.startswith("span_") and rev == fwd + "_rev"
    assert getattr(core.ContainerView, fwd) is type(iter(v))


@pytest.fixture
def lazy():
    return make(1, 2, 3).lazy


@pytest.mark.parametrize(
    "call, expected",
    [
        (lambda v: v.at(3), None),
        (lambda v: v.at(0), 1),
        (lambda v: v.at(2**63), None),
        (lambda v: v[2], 3),
        (lambda v: v.count(), 3),
        (lambda v: v.empty(), False),
        (lambda v: bool(v), True),
        (lambda v: v.collect(), [1, 2, 3]),
        (lambda v: list(v), [1, 2, 3]),
    ],
)
def test_lazy_cases(lazy, call, expected):
    assert call(lazy) == expected


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda v: v[3], IndexError, "Index 3 out of bounds"),
        (lambda v: v.at(-1), TypeError, None),
        (lambda v: v.at(2**64), TypeError, None),
        (lambda v: v.at(1.5), TypeError, None),
        (lambda v: v.at("1"), TypeError, None),
        (lambda v: v["1"], TypeError, None),
        (lambda v: v.for_each(None), TypeError, None),
    ],
)
def test_lazy_errors(lazy, call, error, message):
    with pytest.raises(error) as caught:
        call(lazy)
    if message is not None:
        assert str(caught.value) == message


def test_empty_lazy():
    v = t.IntVector().lazy
    assert v.empty() and not v and v.count() == 0 and v.collect() == []


@pytest.mark.parametrize(
    "answer, calls",
    [(False, 2), (core.VisitAction.Stop, 2), (None, 3), (True, 3), (core.VisitAction.Continue, 3)],
)
def test_for_each_stops(lazy, answer, calls):
    seen = []

    def visit(item):
        seen.append(item)
        return answer if item == 2 else None

    assert lazy.for_each(visit) is None
    assert len(seen) == calls


def test_for_each_bad_visitors_leave_no_state(lazy):
    def raises(item):
        raise KeyError("boom")

    with pytest.raises(KeyError):
        lazy.for_each(raises)
    with pytest.raises(TypeError):
        lazy.for_each(lambda item: "x")
    seen = []
    lazy.for_each(seen.append)
    assert seen == [1, 2, 3]


def test_visitor_may_edit_what_it_walks():
    vec = make(1, 2)
    seen = []

    def visit(item):
        seen.append(item)
        vec.clear()

    vec.lazy.for_each(visit)
    assert seen == [1, 2]


def test_stream_iterator_keeps_stream_alive():
    it = iter(make(4, 5).stream)
    assert isinstance(make(1).stream, core.Stream)
    assert isinstance(make(1).stream, core.LazyIterator)
    assert list(it) == [4, 5]


def test_visit_action_enum():
    assert [m.name for m in core.VisitAction] == ["Continue", "Stop"]
    assert core.VisitAction.Stop.value == 1


def test_count_and_empty_allocate_nothing():
    lazy = make(1, 2, 3).lazy
    lazy.count(), lazy.empty()
    before = sys.getallocatedblocks()
    for _ in range(10_000):
        lazy.count()
        lazy.empty()
    assert sys.getallocatedblocks() - before <= 2


def test_large_view_iterates():
    vec = t.IntVector()
    vec.extend(list(range(100_000)))
    assert sum(t.int_view(vec)) == sum(range(100_000))
