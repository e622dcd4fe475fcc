"""Index rule, failure texts, table checks and enumeration names."""

import enum

import pytest

import _vorlan_test


@pytest.mark.parametrize("index, size, expected", [(-1, 3, 2), (0, 3, 0), (2, 3, 2), (-3, 3, 0)])
def test_wrap_index(index, size, expected):
    assert _vorlan_test.wrap_index(index, size) == expected


@pytest.mark.parametrize("index, size", [(3, 3), (-4, 3), (0, 0), (-(2**63), 2**63 - 1), (2**63 - 1, 5)])
def test_wrap_index_out_of_range(index, size):
    with pytest.raises(IndexError) as error:
        _vorlan_test.wrap_index(index, size)
    assert str(error.value) == f"Index {index} is out-of-bounds for container with size {size}"


def test_internal_cast_error():
    class X:
        def __repr__(self):
            return "X"

    with pytest.raises(RuntimeError) as error:
        _vorlan_test.throw_internal_cast_error("vorlan::sysml::Element", X())
    assert str(error.value) == "Internal error: could not cast X to vorlan::sysml::Element"


def test_internal_cast_error_with_a_failing_repr():
    class Bad:
        def __repr__(self):
            raise ValueError("no repr")

    with pytest.raises(RuntimeError) as error:
        _vorlan_test.throw_internal_cast_error("T", Bad())
    assert str(error.value).endswith(" to T")


def test_check_table_types(capfd):
    _vorlan_test.check_table_types(True, True)
    assert capfd.readouterr().err == ""
    _vorlan_test.check_table_types(False, True)
    err = capfd.readouterr().err
    assert ": Miscompiled self type: runtime != static with:\n    " in err
    assert err.rstrip().endswith("!= long")
    assert "value type" not in err
    _vorlan_test.check_table_types(True, False)
    err = capfd.readouterr().err
    assert ": Miscompiled value type: runtime != static with:\n    " in err
    assert err.rstrip().endswith("!= float")


@pytest.mark.parametrize(
    "text, name",
    [
        ("in", "In"),
        ("inout", "Inout"),
        ("first-specialization", "FirstSpecialization"),
        ("prefer-regular", "PreferRegular"),
        ("on-break", "OnBreak"),
        ("as-needed", "AsNeeded"),
        ("utf-8", "Utf8"),
        ("typeParameter", "TypeParameter"),
        ("defaultLibrary", "DefaultLibrary"),
        ("accessed_feature", "AccessedFeature"),
        ("Manual", "Manual"),
        ("AfterDelay", "AfterDelay"),
        ("nonunique", "Nonunique"),
        ("x_", "X"),
        ("a__b", "AB"),
        ("x__", "X"),
        ("_x", "X"),
        ("é-b", "éB"),
    ],
)
def test_to_pascal_case(text, name):
    assert _vorlan_test.to_pascal_case(text) == name
    assert _vorlan_test.python_member_name(text) == name


@pytest.mark.parametrize("text", ["none", "None"])
def test_none_is_kept_lower_case(text):
    assert _vorlan_test.python_member_name(text) == "none"


def test_empty_text_form():
    with pytest.raises(IndexError, match="invalid string position"):
        _vorlan_test.to_pascal_case("")


def test_bind_enum_kinds_and_members():
    sample = _vorlan_test.Sample
    assert issubclass(sample, enum.Enum) and not issubclass(sample, enum.IntEnum)
    assert sample.__doc__ == "A test enumeration."
    assert [m.name for m in sample] == [
        "In",
        "FirstSpecialization",
        "Utf8",
        "TypeParameter",
        "AccessedFeature",
        "Manual",
        "none",
        "Nonunique",
    ]
    assert [m.value for m in sample] == list(range(8))
    assert issubclass(_vorlan_test.SampleInt, enum.IntEnum)
    assert _vorlan_test.SampleInt.Utf8 == 2
    assert issubclass(_vorlan_test.SampleFlag, enum.IntFlag)
    assert _vorlan_test.SampleFlag.DefaultLibrary.value == 1
