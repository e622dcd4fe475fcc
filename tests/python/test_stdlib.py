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
    lengths = [len(lib.metaclasses), len(lib.implicit_supertypes), len(lib.operator_functions),
               len(lib.portion_kinds), len(lib.trigger_kinds)]
    assert lengths == [175, 183, 39, 2, 3]
    for view in (lib.metaclasses, lib.implicit_supertypes, lib.operator_functions, lib.visibility_kinds):
        assert set(view) == {None}
    assert lib.anything is None and lib.boolean is None and lib.this is None
    assert lib.metaclass_for(c.Namespace) is None
    assert c.Stdlib.literal_integer is c.Stdlib.integer
    assert c.Stdlib.array.__doc__ == "Cached ``Collections::Aray``."
    assert c.Stdlib.visibility_kinds.__doc__ == "Cached standard ``KerML::Root::VisibilityKind`` features."
    assert len(c.ImplicitSpecializationKind) == 74
    assert list(c.ImplicitSpecializationKind)[0].name == "AccessedFeature"


def test_library_is_complete(road):
    _, documents, index, _ = road
    lib = c.Stdlib(index)
    assert lib.all_complete
    assert str(lib.anything) == "Base::Anything" and str(lib.array) == "Collections::Array"
    assert lib.metaclass_for(c.Namespace) is lib.metaclasses[5]
    assert str(lib.metaclass_for(c.PartUsage)) == "SysML::Systems::PartUsage"
    assert lib.update(c.StaticIndex()) is True  # a complete cache looks nothing up
    assert lib.metaclass_for(c.Element) is lib.metaclasses[0]
    assert lib.operator_function_for(c.Operator.Plus) is lib.operator_functions[23]
    assert lib.operator_function_for(operator=c.Operator.Plus) is lib.operator_functions[23]
    assert lib.trigger_kind(operator=c.TriggerKind.At) is lib.trigger_kinds[1]
    assert lib.visibility_kind(c.VisibilityKind.Public) is lib.visibility_kinds[2]
    with pytest.raises(TypeError):
        lib.visibility_kind(value=c.VisibilityKind.Public)
    assert [str(e) for e in lib.visibility_kinds] == [
        "KerML::Root::VisibilityKind::private", "KerML::Root::VisibilityKind::protected",
        "KerML::Root::VisibilityKind::public"]
    assert all(e is not None for e in lib.implicit_supertypes)
    base = lib.implicit_supertype_for(c.PartUsage, c.ImplicitSpecializationKind.Base)
    assert str(base) == "Parts::parts"
    for element in lib.operator_functions:
        assert element.isinstance(c.Function)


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
    _, documents, _, _ = road
    with pytest.raises(TypeError):
        lib.metaclass_for(documents[0].root_node)
