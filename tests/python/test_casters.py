"""The casters of rationals, UUIDs, interned names and URL views."""

import fractions
import uuid

import pytest

import _vorlan_test
from vorlan import core

F = fractions.Fraction


@pytest.mark.parametrize(
    "value, parts",
    [(F(6, -4), (-3, 2)), (F(0, 5), (0, 1)), (7, (7, 1)), (F(2**63 - 1, 1), (2**63 - 1, 1)), (True, (1, 1))],
)
def test_rational_loads(value, parts):
    assert _vorlan_test.rational_parts(value) == parts


@pytest.mark.parametrize("value", [0.5, F(2**63, 1), F(1, 2**64), 2**63, -(2**63) - 1, "1/2", None])
def test_rational_refuses(value):
    with pytest.raises(TypeError):
        _vorlan_test.rational_parts(value)


def test_rational_casts_to_fraction():
    result = _vorlan_test.make_rational(3, 4)
    assert type(result) is F
    assert (result.numerator, result.denominator) == (3, 4)
    assert _vorlan_test.make_rational(6, -4) == F(-3, 2)


def test_uuid_round_trip():
    data = bytes(range(16))
    value = _vorlan_test.uuid_from_bytes(data)
    assert type(value) is uuid.UUID
    assert value.hex == "000102030405060708090a0b0c0d0e0f"
    assert _vorlan_test.uuid_bytes(value) == data


def test_uuid_subclass_loads():
    class Sub(uuid.UUID):
        pass

    assert _vorlan_test.uuid_bytes(Sub(int=5)) == (5).to_bytes(16, "big")


@pytest.mark.parametrize("value", ["000102030405060708090a0b0c0d0e0f", bytes(16), 5, None])
def test_uuid_refuses_other_types(value):
    with pytest.raises(TypeError):
        _vorlan_test.uuid_bytes(value)


def test_uuid_subclass_with_a_bad_int_is_refused():
    # An `int` that does not give 16 bytes: refused, not a process abort.
    class Short(uuid.UUID):
        @property
        def int(self):
            class Fake:
                def to_bytes(self, *args):
                    return b"\x01\x02"

            return Fake()

    class Huge(uuid.UUID):
        @property
        def int(self):
            return 2**200

    class Raising(uuid.UUID):
        @property
        def int(self):
            raise RuntimeError("no")

    for cls in (Short, Huge, Raising):
        with pytest.raises(TypeError):
            _vorlan_test.uuid_bytes(cls.__new__(cls))


def test_string_id():
    assert _vorlan_test.intern("name") == ("name", False)
    assert _vorlan_test.intern("") == ("", True)
    assert _vorlan_test.intern("é\0x") == ("é\0x", False)
    with pytest.raises(TypeError):
        _vorlan_test.intern(b"name")
    with pytest.raises(TypeError):
        _vorlan_test.intern("\ud800")


def test_url_view():
    url = core.Url("https://example.com/a?b#c")
    assert _vorlan_test.url_view_text(url) == "https://example.com/a?b#c"
    copy = _vorlan_test.url_view_copy(url)
    assert type(copy) is core.Url and copy is not url and copy == url
    with pytest.raises(TypeError):
        _vorlan_test.url_view_text("https://example.com")
