"""Text documents from Python: conversions, edits, versions, lifetimes."""

import gc

import pytest

from vorlan import core

P8, P16, P32 = core.PositionUtf8, core.PositionUtf16, core.PositionUtf32
R8 = core.RangeUtf8
E8 = core.TextDocumentEditUtf8
URL = core.Url("file:///a.sysml")


@pytest.fixture(params=["create_st", "create_mt"])
def create(request):
    factory = getattr(core.TextDocument, request.param)
    return lambda text, version=0: factory(URL, "sysml", text, version)


def test_line_breaks(create):
    with create("a\r\nb\rc\n").lock() as doc:
        assert doc.line_count == 4
        assert (doc.utf8_position_at(7).line, doc.utf8_position_at(7).character) == (3, 0)
        assert doc.offset_at(P8(0, 10)) == 1
        assert doc.offset_at(P8(99, 0)) == 7
        assert doc.utf8_position_at(10**6) == P8(3, 0)


def test_encodings(create):
    with create("x\U0001F600y").lock() as doc:
        assert doc.offset_at(P16(0, 2)) == 1
        assert doc.offset_at(P16(0, 3)) == 5
        assert doc.offset_at(P32(0, 2)) == 5
        assert doc.utf16_position_at(5) == P16(0, 3)
        assert doc.utf32_position_at(5) == P32(0, 2)
        assert doc.utf16_position_at(2) == P16(0, 2)


def test_get_text_and_update(create):
    shared = create("abcd", 3)
    with shared.lock() as doc:
        backwards = R8(P8(0, 3), P8(0, 1))
        assert doc.get_text(backwards) == ""
        doc.update([E8("X", backwards)])
        assert doc.text == "aXd"
        assert doc.version == 4
        doc.update([])
        assert doc.version == 5
        doc.update([], 2)
        assert doc.version == 2
        doc.update([E8("new\ntext"), E8("!", R8(P8(1, 0), P8(1, 0)))])
        assert doc.text == "new\n!text" and doc.line_count == 2
        doc.update([E8("a\0b", R8(P8(0, 0), P8(0, 0)))])
        assert doc.text == "a\0bnew\n!text"


def test_a_bad_edit_changes_nothing(create):
    with create("abc").lock() as doc:
        with pytest.raises(UnicodeEncodeError):
            doc.update([E8("x"), E8("y"), E8("\ud800")])
        assert (doc.text, doc.version) == ("abc", 0)
        for bad in ([core.TextDocumentEditUtf16("x")], ["x"], "x", [5]):
            with pytest.raises(TypeError):
                doc.update(bad)
        assert doc.text == "abc"


def test_cut_characters_raise_a_decoding_error(create):
    with create("é").lock() as doc:
        with pytest.raises(UnicodeDecodeError):
            doc.get_text(R8(P8(0, 0), P8(0, 1)))


def test_empty_documents():
    for factory in (core.TextDocument.create_st, core.TextDocument.create_mt):
        with factory().lock() as doc:
            assert (doc.language_id, doc.version, doc.text, doc.line_count) == ("plaintext", 0, "", 1)
            assert str(doc.url) == ""


def test_the_document_outlives_its_holders(create):
    shared = create("kept")
    with shared.lock() as doc:
        pass
    url = doc.url
    del shared
    gc.collect()
    assert doc.text == "kept" and str(url) == str(URL)


def test_data_records():
    data = core.TextDocumentData(URL, "kerml", "text", 4)
    assert (str(data.url), data.language, data.content, data.version) == (str(URL), "kerml", "text", 4)
    data.content = "a\0b"
    assert data.content == "a\0b"
    partial = core.PartialTextDocumentData("p")
    assert (partial.content, partial.version) == ("p", 0)
    with pytest.raises(TypeError):
        core.TextDocumentData(URL, "kerml", "text", -1)
    with pytest.raises(TypeError):
        core.TextDocumentData(URL, "kerml", b"bytes")


def test_save_reasons():
    reason = core.TextDocumentSaveReason
    assert [(m.name, m.value) for m in reason] == [("Manual", 1), ("AfterDelay", 2), ("FocusOut", 3)]


def test_library_files_round_trip(shared_dir):
    files = sorted(p for p in (shared_dir / "sysml.library").rglob("*") if p.suffix in (".sysml", ".kerml"))
    assert len(files) == 94
    for path in files:
        text = path.read_text(encoding="utf-8")
        data = text.encode()
        with core.TextDocument.create_mt(core.make_file_url(str(path)), "sysml", text).lock() as doc:
            end = doc.utf8_position_at(len(data))
            assert doc.get_text(R8(P8(0, 0), end)) == text
            offsets = {doc.offset_at(P8(line, 0)) for line in range(doc.line_count)}
            boundaries = [0]
            for char in text:
                boundaries.append(boundaries[-1] + len(char.encode()))
            offsets.update(boundaries[::31])
            offsets.update(i for i, byte in enumerate(data) if byte >= 0xC0)
            for offset in offsets:
                assert doc.offset_at(doc.utf8_position_at(offset)) == offset, (path, offset)
                assert doc.offset_at(doc.utf16_position_at(offset)) == offset, (path, offset)
                assert doc.offset_at(doc.utf32_position_at(offset)) == offset, (path, offset)


@pytest.fixture(params=["create_st", "create_mt"])
def registry(request):
    return getattr(core.TextDocuments, request.param)()


def test_registry_lookup_and_close(registry):
    opened = registry.open(URL, "sysml", "text", 2)
    with registry[URL].lock() as doc:
        assert (doc.text, doc.version, doc.language_id) == ("text", 2, "sysml")
    nope = core.Url("file:///nope.sysml")
    with pytest.raises(KeyError) as error:
        registry[nope]
    assert error.value.args[0] == "Invalid key 'file:///nope.sysml'"
    assert registry.close(nope) is None
    assert registry.close(URL) is not None
    with pytest.raises(KeyError):
        registry[URL]
    with opened.lock() as doc:
        assert doc.text == "text"


def test_registry_find_or_open(registry):
    registry.open(core.TextDocumentData(URL, "sysml", "old"))
    calls = []

    def data():
        calls.append(1)
        return core.PartialTextDocumentData("new", 9)

    shared, opened = registry.find_or_open(URL, "sysml", data)
    assert (opened, calls) == (False, [])
    shared, opened = registry.find_or_open(URL, "kerml", data)
    assert (opened, calls) == (True, [1])
    with shared.lock() as doc:
        assert (doc.text, doc.version, doc.language_id) == ("new", 9, "kerml")
    with pytest.raises(TypeError):
        registry.find_or_open(core.Url("file:///other.sysml"), "sysml", lambda: "not data")


def test_registry_move_and_change(registry):
    old = registry.open(URL, "sysml", "abc")
    assert registry.move(core.Url("file:///unknown.sysml"), URL) is None
    dst = core.Url("file:///b.sysml")
    moved = registry.move(URL, dst)
    with moved.lock() as doc:
        assert (str(doc.url), doc.text) == ("file:///b.sysml", "abc")
    with old.lock() as doc:
        assert doc.text == ""
    registry.change_content(dst, [])
    with registry[dst].lock() as doc:
        assert doc.version == 0
    registry.change_content(dst, [E8("Z", R8(P8(0, 0), P8(0, 1)))], 5)
    with registry[dst].lock() as doc:
        assert (doc.text, doc.version) == ("Zbc", 5)
    registry.will_save(dst, core.TextDocumentSaveReason.Manual)
    registry.save(dst)
    assert registry.will_save_wait_until(dst, core.TextDocumentSaveReason.FocusOut) == []


def test_registry_visits(registry):
    urls = [core.Url(f"file:///{name}.sysml") for name in "abc"]
    for url in urls:
        registry.open(url, "sysml", str(url))
    seen = []
    registry.visit_urls(lambda url: seen.append(str(url)))
    assert sorted(seen) == sorted(str(u) for u in urls)
    texts = []

    def read(shared):
        with shared.lock() as doc:
            texts.append(doc.text)

    registry.visit_documents(read)
    assert sorted(texts) == sorted(seen)
    # A visitor may close every document: nothing is locked while it runs.
    registry.visit(lambda url, shared: registry.close(url))
    after = []
    registry.visit_urls(after.append)
    assert after == []
    registry.open(urls[0], "sysml", "x")
    with pytest.raises(ZeroDivisionError):
        registry.visit_urls(lambda url: 1 / 0)
    with pytest.raises(TypeError):
        registry.visit_urls(None)
