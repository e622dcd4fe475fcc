"""`Stdlib` over an empty and a full index."""

import pytest

import vorlan.core as c
from library_road import library


@pytest.fixture(scope="module")
def road(shared_dir):
    return library(shared_dir)


def test_empty():
    lib = c.Stdlib()
    assert not lib.all_complete
    assert lib.metaclasses == [None] * 175
    assert lib.anything is None and lib.integer is None
    assert lib.metaclass_for(c.Namespace) is None


def test_library_is_complete(road):
    _, documents, index, _ = road
    lib = c.Stdlib(index)
    assert lib.all_complete
    assert str(lib.anything) == "Base::Anything" and str(lib.array) == "Collections::Array"
    assert lib.metaclass_for(c.Namespace) is lib.metaclasses[5]
    assert str(lib.metaclass_for(c.PartUsage)) == "SysML::Systems::PartUsage"
    assert lib.update(c.StaticIndex()) is True  # a complete cache looks nothing up


def test_update_fills_an_empty_cache(road):
    _, _, index, _ = road
    lib = c.Stdlib()
    assert lib.update(index) is True and lib.all_complete


@pytest.mark.parametrize("value", [3, None])
def test_refused(value):
    with pytest.raises(TypeError):
        c.Stdlib(value)


def test_metaclass_for_wants_a_class(road):
    lib = c.Stdlib()
    with pytest.raises(TypeError):
        lib.metaclass_for(3)
    with pytest.raises(TypeError, match="type is not an AstNode"):
        lib.metaclass_for(int)
