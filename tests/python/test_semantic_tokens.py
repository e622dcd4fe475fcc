"""Semantic tokens from Python: the `ide.lsp` enumerations and records, the
modifier set, the token classes and the builder of the IDE layer."""

import gc

import pytest

from vorlan.core import ide

lsp = ide.lsp
Token = ide.AbsoluteSemanticToken
Set = ide.SemanticTokenModifiersSet


def token(line, character, length=1, type=0, modifiers=0):
    return Token(line, character, length, type, Set(modifiers))


def pairs(tokens, first="delta_line", second="delta_character"):
    return [(getattr(t, first), getattr(t, second)) for t in tokens]


# ---------------------------------------------------------------------------
# Enumerations and records


def test_enumerations():
    assert lsp.SemanticTokenTypes.Namespace == 0 and lsp.SemanticTokenTypes.Decorator == 22
    assert lsp.SemanticTokenModifiers.DefaultLibrary == 9
    assert len(lsp.SemanticTokenTypes.__members__) == 23 and len(lsp.SemanticTokenModifiers.__members__) == 10
    assert lsp.SemanticTokenTypes.TypeParameter == 6
    for name in ("PositionEncodingKind", "SemanticTokenTypes", "SemanticTokenModifiers"):
        assert getattr(lsp, name) is getattr(ide, name)
    assert [m.name for m in lsp.PositionEncodingKind] == ["Utf8", "Utf16", "Utf32"]


def test_records():
    edit = lsp.SemanticTokensEdit(0, 0)
    assert edit.data is None
    assert list(lsp.SemanticTokensEdit(0, 0, []).data) == []
    edit = lsp.SemanticTokensEdit(3, 2, [1, 2])
    assert (edit.start, edit.delete_count, list(edit.data)) == (3, 2, [1, 2])
    tokens = lsp.SemanticTokens("7", [1, 2, 3])
    assert tokens.result_id == "7" and tokens.data == [1, 2, 3]
    tokens.result_id = None
    assert tokens.result_id is None
    delta = lsp.SemanticTokensDelta("1", [edit])
    assert len(delta.edits) == 1 and delta.edits[0].start == 3
    # Edits are references into their owner: a change shows, and the view
    # keeps the owner alive.
    first = delta.edits[0]
    first.start = 9
    assert delta.edits[0].start == 9 and delta.edits[0] is first
    view = delta.edits
    del delta, first
    gc.collect()
    assert view[0].start == 9
    for bad in ([edit, 5], [None]):
        with pytest.raises(TypeError):
            lsp.SemanticTokensDelta(None, bad)
    for bad in ([-1], [1.5], [2**64], ["1"]):
        with pytest.raises(TypeError):
            lsp.SemanticTokens(None, bad)


# ---------------------------------------------------------------------------
# The modifier set and the tokens


def test_modifier_set():
    s = Set(5)
    assert str(s) == "0b101" and int(s) == 5 and s[0] and not s[1] and s[2]
    assert s[lsp.SemanticTokenModifiers.Readonly]
    assert len(s) == 64 and len(Set()) == 64
    with pytest.raises(IndexError, match="^Index 64 is out-of-bounds for container with size 64$"):
        s[64] = True
    assert s[64] is False
    for bad in (300, -1, "1"):
        with pytest.raises(TypeError):
            s[bad]
    with pytest.raises(TypeError):
        s[1] = 1
    s[1] = True
    s[0] = False
    assert int(s) == 6 and s == Set(6) and s != Set(5)
    big = Set(2**40)
    for convert in (int, str):
        with pytest.raises(OverflowError, match="^bitset overflow$"):
            convert(big)
    assert big[40]


def test_tokens():
    t = token(1, 2, 3, 4, 5)
    assert (t.line, t.character, t.length, t.type) == (1, 2, 3, 4)
    mods = t.modifiers
    mods[3] = True
    assert int(t.modifiers) == 13
    del t
    gc.collect()
    mods[4] = True
    assert int(mods) == 29
    t = token(1, 2)
    assert str(t) == "AbsoluteSemanticToken {\n  .line = 1,\n  .character = 2,\n  .length = 1,\n  .type = 0,\n  .modifiers = 0,\n}"
    assert t == token(1, 2) and t != token(1, 3)
    d = ide.DeltaSemanticToken(0, 4, 1, 2, Set(1))
    assert (d.delta_line, d.delta_character) == (0, 4)
    assert str(d).startswith("DeltaSemanticToken {\n  .delta_line = 0,")
    for bad in (1.5, -1, 2**64):
        with pytest.raises(TypeError):
            token(bad, 0)
        with pytest.raises(TypeError):
            t.length = bad
    assert ide.SemanticTokensBuilder.__cpp_name__ == "vorlan::ide::SemanticTokensBuilder"


# ---------------------------------------------------------------------------
# The builder


def test_in_order_tokens_are_delta_encoded():
    b = ide.SemanticTokensBuilder()
    for line, character in ((0, 5), (0, 9), (2, 1)):
        b.append(token(line, character))
    assert pairs(b.delta_tokens) == [(0, 5), (0, 4), (2, 1)]
    built = b.build()
    assert len(built.data) == 15 and built.result_id == str(b.id)


def test_out_of_order_tokens_are_sorted_on_the_way_out():
    b = ide.SemanticTokensBuilder()
    b.append(token(2, 1))
    b.append(token(0, 5))
    assert pairs(b.absolute_tokens, "line", "character") == [(2, 1), (0, 5)]
    assert pairs(b.delta_tokens) == [(0, 5), (2, 1)]
    b.append(token(3, 0))
    assert pairs(b.delta_tokens)[-1] == (1, 0)


def fill(b, tokens):
    for t in tokens:
        b.append(t)


def test_edits_against_the_previous_result():
    tokens = [token(0, 5), token(0, 9, type=1), token(2, 1, type=2)]
    b = ide.SemanticTokensBuilder()
    fill(b, tokens)
    b.previous_result(b.id)
    assert b.can_build_edits and len(b.previous_tokens) == 3
    fill(b, tokens)
    same = b.build_edits()
    assert isinstance(same, lsp.SemanticTokensDelta) and len(same.edits) == 0 and same.result_id == str(b.id)

    b.previous_result(b.id)
    fill(b, tokens[:-1] + [token(2, 1, type=3)])
    changed = b.build_edits()
    assert len(changed.edits) == 1
    edit = changed.edits[0]
    assert (edit.start, edit.delete_count, list(edit.data)) == (5 * 3 - 2, 1, [3])


def test_previous_result_texts():
    b = ide.SemanticTokensBuilder()
    b.append(token(0, 1))
    b.previous_result(f"{b.id}abc")
    assert b.can_build_edits
    # A leading number other than the id discards; so does unreadable text.
    for text in ("", "x1", "99999999999999999999"):
        b = ide.SemanticTokensBuilder()
        b.append(token(0, 1))
        before = b.id
        b.previous_result(text)
        assert len(b.absolute_tokens) == 0 and not b.can_build_edits and b.id != before
    b = ide.SemanticTokensBuilder()
    b.previous_result("123abc")  # uses 123: no match
    assert not b.can_build_edits
    for bad in (2**64, -1, 1.5, None):
        with pytest.raises(TypeError):
            b.previous_result(bad)


def test_a_mismatch_after_a_match_answers_full_tokens():
    b = ide.SemanticTokensBuilder()
    b.append(token(0, 1))
    b.previous_result(b.id)
    assert b.can_build_edits
    b.previous_result(b.id + 1)
    assert not b.can_build_edits
    assert isinstance(b.build_edits(), lsp.SemanticTokens)


def test_build_after_a_match_ends_the_edits():
    b = ide.SemanticTokensBuilder()
    b.append(token(0, 1))
    b.previous_result(b.id)
    assert b.can_build_edits
    b.build()
    assert not b.can_build_edits


def test_views_are_live_and_iterators_clamp():
    b = ide.SemanticTokensBuilder()
    fill(b, [token(0, i) for i in range(5)])
    view = b.delta_tokens
    backwards = reversed(view)
    next(backwards)
    b.previous_result(b.id + 1)  # discards the tokens
    assert list(backwards) == [] and len(view) == 0
    fill(b, [token(1, 0)])
    assert len(view) == 1
    with pytest.raises(IndexError):
        view[1]
    assert view[-1].delta_line == 1
