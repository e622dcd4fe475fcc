"""Enumerations, operators, qualified names, paths and the S-expression
dump."""

import threading

import pytest

import vorlan.core as c


def test_model_enumerations():
    assert [m.name for m in c.FeatureDirectionKind] == ["In", "Inout", "Out"]
    assert [m.name for m in c.VisibilityKind] == ["Private", "Protected", "Public"]
    assert [m.name for m in c.SemaState] == ["none", "Active", "Resolved", "Cached"]
    assert c.SemaState.none.value == 0 and not hasattr(c.SemaState, "None")
    assert c.FeatureDirectionKind.In != 0 and c.FeatureDirectionKind.In.value == 0
    assert str(c.TriggerKind.After) == "TriggerKind.After"
    assert c.ModelLanguage.KerML.value == 1 and c.ModelLanguage.SysML.value == 0


def test_operators():
    assert str(c.Operator.Select) == ".?"
    assert [m.value for m in c.Operator] == list(range(35)) + [36, 37, 35, 38]
    assert [m.value for m in c.ExplicitOperator] == list(range(35))
    for op in c.Operator:
        assert c.Operator.from_string(str(op)) is op
    for op in c.ExplicitOperator:
        assert c.ExplicitOperator.from_string(str(op)) is op
    assert c.Operator.from_string("collect") is c.Operator.Collect
    assert c.Operator.from_string("if") is c.Operator.If


@pytest.mark.parametrize("cls, text", [(c.Operator, " or"), (c.Operator, "If"), (c.Operator, ""),
                                       (c.ExplicitOperator, "collect"), (c.ExplicitOperator, ".?")])
def test_operator_texts_refused(cls, text):
    name = "ExplicitOperator" if cls is c.ExplicitOperator else "Operator"
    with pytest.raises(ValueError) as info:
        cls.from_string(text)
    assert str(info.value) == f'Cannot convert "{text}" to vorlan::sysml::{name}'


def test_qualified_name():
    assert list(c.QualifiedName("A::B")) == ["A", ":", ":", "B"]  # a str is iterated
    assert str(c.QualifiedName(["A", "b c", ""])) == "A::'b c'::''"
    assert str(c.QualifiedName(["_a1"])) == "_a1" and str(c.QualifiedName()) == ""
    name = c.QualifiedName(["A", "B"])
    name.append("C")
    name.insert(0, "R")
    assert list(name) == ["R", "A", "B", "C"] and "A" in name and 1 not in name
    assert name == c.QualifiedName(["R", "A", "B", "C"]) and name != c.QualifiedName()
    assert name[-1] == "C" and list(name[1:3]) == ["A", "B"]
    assert name.pop() == "C" and len(name) == 3
    with pytest.raises(TypeError):
        c.QualifiedName([1])


def test_path():
    path = c.Path(["A", 2, "B"])
    assert str(path) == "A/2::B" and list(path) == ["A", 2, "B"]
    path.to_owning_membership = True
    assert str(path) == "A/2::B/owningMembership"
    empty = c.Path()
    empty.to_owning_membership = True
    assert str(empty) == ""
    with pytest.raises(TypeError):
        path.to_owning_membership = 1
    with pytest.raises(IndexError):
        path.insert(len(path) + 1, "x")
    path.insert(len(path), "x")
    assert path[-1] == "x"
    path.append(True)
    assert path[-1] == 1 and type(path[-1]) is int
    with pytest.raises(IndexError, match="The left and right hand side of the slice assignment have mismatched sizes!"):
        path[0:1] = ["a", "b"]
    path[0:2] = ["a", 7]
    assert list(path)[:2] == ["a", 7]
    del path[0:2]
    assert list(path) == ["B", "x", 1]


@pytest.mark.parametrize("value", [-1, 2**32, 1.5, None])
def test_path_segments_refused(value):
    with pytest.raises(TypeError):
        c.Path().append(value)


def test_iterator_keeps_its_list():
    iterator = iter(c.Path(["A", 1]))
    assert list(iterator) == ["A", 1]


def document():
    shared, _ = c.Document.parse_string_mt("package P { part x { part y; } }", c.ModelLanguage.SysML)
    with shared.lock() as d:
        return d


def test_sexp():
    root = document().root_node
    options = c.SexpOptions()
    assert (options.indent, options.include_implicit, options.print_references) == (2, True, False)
    assert c.sexp(root) == c.sexp(root, 2, True, False) == c.sexp(root, options)
    flat = c.sexp(root, 0)
    assert "\n" not in flat and flat.startswith("(Namespace (OwningMembership")
    for bad in (dict(indent=256), dict(include_implicit=1), dict(indent=-1)):
        with pytest.raises(TypeError):
            c.SexpOptions(**bad)
        with pytest.raises(TypeError):
            c.sexp(root, **bad)


def test_deep_sexp_on_a_small_thread():
    depth = 20000
    text = "package P { " + "part x { " * depth + "}" * depth + " }"
    shared, _ = c.Document.parse_string_mt(text, c.ModelLanguage.SysML)
    with shared.lock() as d:
        root = d.root_node
    out = []
    threading.stack_size(256 * 1024)
    try:
        worker = threading.Thread(target=lambda: out.append(c.sexp(root, 0)))
        worker.start()
        worker.join()
    finally:
        threading.stack_size(0)
    assert out and out[0].count("(PartUsage x") == depth
