"""The strongly typed identifiers."""

import subprocess
import sys

import pytest

from vorlan import core

IDS = [
    (core.DocumentID, "Document#{}", 2**32 - 1, "vorlan::DocumentID"),
    (core.LibraryID, "Library#{}", 2**32 - 1, "vorlan::LibraryID"),
    (core.Symbol, "Symbol({})", 65535, "tree_sitter::Symbol"),
    (core.FieldId, "Field({})", 65535, "tree_sitter::FieldId"),
    (core.StateId, "State({})", 65535, "tree_sitter::StateId"),
]


def fnv1a(value):
    h = 0xCBF29CE484222325
    for byte in (value & 0xFF, value >> 8):
        h = ((h ^ byte) * 0x100000001B3) & (2**64 - 1)
    return h


@pytest.mark.parametrize("cls, text, largest, cpp_name", IDS)
def test_each_id(cls, text, largest, cpp_name):
    assert cls.__cpp_name__ == cpp_name
    assert str(cls(7)) == text.format(7)
    assert int(cls(7)) == 7 and [0, 1, 2, 3, 4, 5, 6, 7][cls(7)] == 7
    assert cls(largest) == cls(largest)
    assert cls(3) < cls(4) <= cls(4) and cls(5) > cls(4) >= cls(4) and cls(3) != cls(4)
    for bad in (-1, largest + 1, "5", 5.0, None):
        with pytest.raises(TypeError):
            cls(bad)
    with pytest.raises(TypeError):
        cls()
    assert cls(5) != 5
    assert {cls(9): "x"}[cls(9)] == "x"


def test_hashes():
    assert hash(core.DocumentID(5)) == 5
    assert hash(core.Symbol(0)) == hash(fnv1a(0))
    assert hash(core.Symbol(256)) == hash(fnv1a(256))
    assert hash(core.Symbol(5)) == hash(585901192238661664)


def test_classes_never_mix():
    assert core.DocumentID(1) != core.LibraryID(1)
    assert not (core.Symbol(1) == core.FieldId(1))
    with pytest.raises(TypeError):
        core.DocumentID(1) < core.LibraryID(2)


def test_reserve_new_in_a_fresh_process():
    script = (
        "from vorlan import core\n"
        "print(int(core.LibraryID.reserve_new()), int(core.LibraryID.reserve_new()))\n"
        "a = core.DocumentID.reserve_new(); b = core.DocumentID.reserve_new()\n"
        "print(int(b) - int(a))\n"
    )
    out = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, check=True).stdout
    assert out.split() == ["0", "1", "1"]
