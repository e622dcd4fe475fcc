"""Kind tests and checked casts of element objects."""

import pytest

import vorlan.core as c


@pytest.fixture(scope="module")
def part():
    shared, _ = c.Document.parse_string_mt("part p;", c.ModelLanguage.SysML)
    with shared.lock() as document:
        (p,) = document.all_nodes(c.PartUsage)
        return p


TRUE_FALSE = [
    (lambda p: p.isinstance(c.Usage), True),
    (lambda p: p.isinstance(c.Namespace), True),
    (lambda p: p.isinstance(c.Element), True),
    (lambda p: p.isinstance((c.Comment, c.Usage)), True),
    (lambda p: p.isinstance((c.AstNode,)), True),
    (lambda p: p.isinstance((c.ItemDefinition, c.Usage)), True),
    (lambda p: p.isinstance(()), False),
    (lambda p: p.isinstance(c.ConnectionUsage), False),
    (lambda p: p.isinstance(c.Step), False),  # a class test, not the metamodel's
]


@pytest.mark.parametrize("call, expected", TRUE_FALSE)
def test_isinstance(part, call, expected):
    assert call(part) is expected


def test_try_cast(part):
    assert part.try_cast() is None
    assert part.try_cast(c.ItemDefinition) is None
    assert part.try_cast(c.PartUsage, 5) is part
    assert part.try_cast((c.Comment, c.Usage)) is part
    assert part.cast(c.Usage, 3) is part


ERRORS = [
    (lambda p: p.isinstance(c.AstNode), TypeError, None),
    (lambda p: p.isinstance(int), TypeError, "type is not an AstNode"),
    (lambda p: p.isinstance(5), TypeError, None),
    (lambda p: p.isinstance((int,)), TypeError, "type is not an AstNode"),
    (lambda p: p.isinstance((5,)), RuntimeError, None),
    (lambda p: p.cast(), TypeError, "PartUsage is not "),
    (lambda p: p.cast((c.ItemDefinition, c.PortDefinition)), TypeError,
     "PartUsage is not ItemDefinition | PortDefinition"),
    (lambda p: p.cast(c.ItemDefinition, c.AttributeUsage), TypeError,
     "PartUsage is not ItemDefinition | AttributeUsage"),
    (lambda p: p.try_cast(5, c.PartUsage), TypeError, "Expected `type` object but received 5"),
    (lambda p: p.try_cast(3, c.Usage), TypeError, "Expected `type` object but received 3"),
    (lambda p: p.cast([c.PartUsage]), TypeError,
     "Expected `type` object but received [<class 'vorlan.core.PartUsage'>]"),
    (lambda p: p.try_cast(int), TypeError, "type is not an AstNode"),
]


@pytest.mark.parametrize("call, error, text", ERRORS)
def test_errors(part, call, error, text):
    with pytest.raises(error) as info:
        call(part)
    if text is not None:
        assert str(info.value) == text


def test_many_classes(part):
    classes = [c.Comment] * 9999 + [c.PartUsage]
    assert part.cast(*classes) is part
    assert part.try_cast(tuple(classes[:-1])) is None
