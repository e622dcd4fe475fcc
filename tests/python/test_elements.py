"""Element objects: the generated classes, one object per element, the node
iterators and the keep-alive of documents."""

import gc
import pathlib
import re
import tomllib

import pytest

import _vorlan_test as t
import vorlan.core as c

ROOT = pathlib.Path(__file__).resolve().parents[2]


def _table():
    """(name, id, base) of every kind, from the metaclass table."""
    data = tomllib.loads((ROOT / "sysml.model" / "metaclasses.toml").read_text(encoding="utf-8"))
    return [(k["name"], k["id"], k["base"]) for k in data["kind"]]


KINDS = _table()


def parse(text: str):
    shared, _ = c.Document.parse_string_mt(text, c.ModelLanguage.SysML)
    with shared.lock() as document:
        return document


def test_every_kind_has_its_class():
    assert len(KINDS) == 175
    for name, kind, base in KINDS:
        cls = getattr(c, name)
        expected_base = "AstNode" if not base else ("Relationship" if base.startswith("detail::") else base)
        assert cls.__mro__[1] is getattr(c, expected_base), name
        assert t.class_kind(cls) == kind, name
        assert cls.__cpp_name__ == "vorlan::sysml::" + name, name
        assert "__cpp_name__" in cls.__dict__, name


@pytest.mark.parametrize("name, base", [("Element", "AstNode"), ("Specialization", "Relationship"),
                                        ("TypeFeaturing", "Relationship"), ("IndexExpression", "OperatorExpression"),
                                        ("CrossSubsetting", "Subsetting")])
def test_single_bases(name, base):
    assert getattr(c, name).__bases__ == (getattr(c, base),)


def test_class_tree_is_no_metamodel():
    assert not issubclass(c.SuccessionFlow, c.Succession)
    assert not issubclass(c.ConnectorAsUsage, c.Connector)
    assert t.class_kind(c.IndexExpression) == 173 and t.class_kind(c.CrossSubsetting) == 174
    assert c.TNode.__bound__ is c.AstNode and c.TElement.__bound__ is c.Element


def test_classes_prohibit_subclassing():
    with pytest.raises(TypeError, match=r"^The type 'PartUsage' prohibits subclassing!$"):
        class Sub(c.PartUsage):  # noqa: F841
            pass


def test_docstrings_have_the_class_form():
    languages = {"KerML": 0, "SysML": 0}
    for name, _, _ in KINDS:
        doc = getattr(c, name).__doc__
        assert doc.startswith("\n    Implementation of ``" + name + "`` defined in the"), name
        assert doc.endswith(" specification.\n  "), name
        language = re.search(r"defined in the\s+(KerML|SysML)\s", doc).group(1)
        languages[language] += 1
        assert "\n    **Specification**:\n\n       " in doc, name
        assert "\n    For language description, see section\n    `" in doc, name
        for line in doc.split("\n"):
            if line.startswith("    `"):
                assert "#page=" in line and line.endswith(">`__"), name  # a link line is never filled
            else:
                assert len(line) <= 76 or line.strip().startswith("``") or " ``" in line, (name, line)
                assert not line.endswith(" ") or line == "  ", (name, line)
    assert languages == {"KerML": 82, "SysML": 93}


def test_identity_and_keep_alive():
    document = parse("package P { part x; part y; }")
    first = [e for e in document.all_nodes(c.PartUsage)]
    again = [e for e in document.all_nodes(c.PartUsage)]
    assert [a is b for a, b in zip(first, again)] == [True, True]
    assert first[0] is not first[1]
    assert hash(first[0]) == hash(first[0]) and hash(first[0]) != hash(first[1])
    assert [str(e) for e in first] == ["P::x", "P::y"]
    assert first[0].document is document
    held = id(document)
    del document, again
    gc.collect()
    assert id(first[0].document) == held  # the elements keep their document object


def test_node_iterators():
    document = parse("package P { part def A; part x : A; }")
    assert list(document.nodes(c.Element)) == []
    assert [type(e) for e in document.nodes(c.PartUsage)] == [c.PartUsage]
    kinds = [t.class_kind(type(e)) for e in document.all_nodes(c.Namespace)]
    assert kinds == sorted(kinds) and c.Namespace in map(type, document.all_nodes(c.Namespace))
    iterator = iter(document.all_nodes(c.PartUsage))
    del document
    gc.collect()
    assert [str(e) for e in iterator] == ["P::x"]
    with pytest.raises(StopIteration):
        next(iterator)
    with pytest.raises(TypeError, match="type is not an AstNode"):
        parse("package P;").nodes(int)


def test_root_and_parents():
    document = parse("package P { part x; }")
    root = document.root_node
    assert type(root) is c.Namespace and root.parent is None
    (x,) = document.all_nodes(c.PartUsage)
    assert type(x.parent) is c.OwningMembership and type(x.parent.parent) is c.Package


def test_library_elements(shared_dir):
    """Every element of the library, each in its kind's class."""
    count = 0
    kinds = {name: kind for name, kind, _ in KINDS}
    for path in sorted((shared_dir / "sysml.library").rglob("*.*ml")):
        language = c.ModelLanguage.KerML if path.suffix == ".kerml" else c.ModelLanguage.SysML
        shared, _ = c.Document.parse_string_mt(path.read_text(encoding="utf-8"), language)
        with shared.lock() as document:
            for element in document.all_nodes(c.Element):
                assert element.isinstance(c.Element)
                count += 1
            for element in document.nodes(c.PartDefinition):
                assert type(element) is c.PartDefinition and t.class_kind(type(element)) == kinds["PartDefinition"]
    assert count == 84241


@pytest.mark.parametrize("value", [None, 3, "x"])
def test_non_elements_are_refused(value):
    with pytest.raises(TypeError):
        c.sexp(value)
