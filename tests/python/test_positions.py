"""Positions, ranges and edits in the three encodings."""

import gc

import pytest

from vorlan import core

FAMILIES = [
    (core.PositionUtf8, core.RangeUtf8, core.TextDocumentEditUtf8, "Utf8"),
    (core.PositionUtf16, core.RangeUtf16, core.TextDocumentEditUtf16, "Utf16"),
    (core.PositionUtf32, core.RangeUtf32, core.TextDocumentEditUtf32, "Utf32"),
]


@pytest.mark.parametrize("position, range_, edit, tag", FAMILIES)
def test_names_and_defaults(position, range_, edit, tag):
    assert position.__cpp_name__ == f"vorlan::Position<{tag}Tag>"
    assert range_.__cpp_name__ == f"vorlan::Range<{tag}Tag>"
    assert edit.__cpp_name__ == f"vorlan::py::PyTextDocumentEdit<vorlan::{tag}Tag>"
    label = tag.replace("Utf", "Utf-")
    assert position.__doc__ == f"{label} based text position"
    p = position()
    assert (p.line, p.character) == (0, 0)
    assert (position(3).line, position(character=4).character) == (3, 4)


def test_debug_forms():
    assert str(core.PositionUtf8(1, 2)) == "PositionUtf8 {\n  .line = 1,\n  .character = 2,\n}"
    r = core.RangeUtf16(core.PositionUtf16(0, 1), core.PositionUtf16(2, 3))
    assert str(r) == (
        "RangeUtf16 {\n"
        "  .start = PositionUtf16 {\n    .line = 0,\n    .character = 1,\n  },\n"
        "  .end = PositionUtf16 {\n    .line = 2,\n    .character = 3,\n  },\n"
        "}"
    )


def test_order_and_equality():
    P = core.PositionUtf8
    assert P(1, 2) < P(1, 3) < P(2, 0)
    assert P(2, 0) >= P(1, 3) and P(1, 2) <= P(1, 2) and P(2, 0) > P(1, 9)
    assert P(1, 2) == P(1, 2) and P(1, 2) != P(1, 3)
    # Families never mix.
    assert P(1, 2) != core.PositionUtf16(1, 2)
    assert not (P(1, 2) == core.PositionUtf16(1, 2))
    with pytest.raises(TypeError):
        P(1, 2) < core.PositionUtf16(1, 3)
    assert P(0, 0) != (0, 0)
    with pytest.raises(TypeError):
        hash(P())


@pytest.mark.parametrize("line", [-1, 2**64, 1.5, 5.0, "1", None])
def test_bad_numbers(line):
    with pytest.raises(TypeError):
        core.PositionUtf8(line, 0)
    p = core.PositionUtf8()
    with pytest.raises(TypeError):
        p.line = line
    assert p.line == 0


def test_integer_like_numbers():
    class Index:
        def __index__(self):
            return 9

    assert core.PositionUtf8(True, Index()).character == 9
    assert core.PositionUtf8(2**64 - 1, 0).line == 2**64 - 1


def test_ranges_keep_their_order_and_are_views():
    P, R = core.PositionUtf8, core.RangeUtf8
    reversed_ = R(P(3, 0), P(1, 0))
    assert (reversed_.start.line, reversed_.end.line) == (3, 1)
    r = R(P(0, 0), P(0, 1))
    end = r.end
    end.character = 7
    assert r.end.character == 7
    assert r == R(P(0, 0), P(0, 7)) and r != reversed_
    del r
    gc.collect()
    assert end.character == 7
    r2 = R(P(0, 0), P(0, 0))
    r2.start = P(5, 5)
    assert r2.start == P(5, 5)
    with pytest.raises(TypeError):
        R(P(0, 0))
    with pytest.raises(TypeError):
        R(P(0, 0), core.PositionUtf16(0, 0))


def test_edits():
    text = "inserted"
    edit = core.TextDocumentEditUtf8(text)
    assert edit.text is text
    assert edit.range is None
    r = core.RangeUtf8(core.PositionUtf8(0, 1), core.PositionUtf8(0, 2))
    edit.range = r
    assert edit.range == r
    view = edit.range
    view.start.character = 0
    assert edit.range.start.character == 0
    edit.range = None
    assert edit.range is None
    other = "x"
    edit.text = other
    assert edit.text is other
    with pytest.raises(TypeError):
        edit.text = b"bytes"
    with pytest.raises(TypeError):
        core.TextDocumentEditUtf8("x", core.RangeUtf16(core.PositionUtf16(), core.PositionUtf16()))
    with pytest.raises(TypeError):
        core.TextDocumentEditUtf8(5)
    assert core.TextDocumentEditUtf16("a", core.RangeUtf16(core.PositionUtf16(), core.PositionUtf16())).range.end.line == 0


def test_an_edit_gives_its_whole_text():
    import _vorlan_test

    assert _vorlan_test.edit_utf8(core.TextDocumentEditUtf8("a\0bé")) == "a\0bé".encode()
    with pytest.raises(UnicodeEncodeError):
        _vorlan_test.edit_utf8(core.TextDocumentEditUtf8("a\ud800"))
