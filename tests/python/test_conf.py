"""The `conf` submodule: option enumerations, FormatPreserved views, the
option classes and load_config, checked against the loader's key tables."""

import gc
import json
import os
import pathlib
import stat

import pytest

import _vorlan_test
from vorlan.core import conf

SCHEMA = {name: (base, fields) for name, base, fields in _vorlan_test.conf_schema()}


def all_fields(class_name):
    base, fields = SCHEMA[class_name]
    return list(fields) + (all_fields(base) if base else [])


def enum_class(names):
    """The conf enumeration whose members come from `names`, in order."""
    for value in vars(conf).values():
        if isinstance(value, type) and hasattr(value, "__members__"):
            texts = [m.name for m in value]
            if len(texts) == len(names) and all(_member_name(n) == t for n, t in zip(names, texts)):
                return value
    raise LookupError(names)


def _member_name(text):
    if text in ("none", "None"):
        return "none"
    parts = text.replace("_", "-").split("-")
    return "".join(p[:1].upper() + p[1:] for p in parts)


# ---------------------------------------------------------------------------
# One table: the classes show the key tables' fields, in order


def test_every_class_shows_its_keys_in_order():
    assert len(SCHEMA) == 30
    for name, (base, fields) in SCHEMA.items():
        cls = getattr(conf, name)
        shown = [k for k, v in vars(cls).items() if isinstance(v, property)]
        assert shown == [f[1] for f in fields if f[1] is not None], name
        if base:
            assert cls.__mro__[1] is getattr(conf, base)
    assert [f[0] for f in SCHEMA["KeywordOptions"][1]][:2] == ["comment", "rep"]
    assert not hasattr(conf.KeywordOptions(), "rep")
    assert not hasattr(conf.Config(), "tarmel_dir")
    names = {f[1] for fields in SCHEMA.values() for f in fields[1]}
    assert {"from_", "assert_", "if_", "true", "null", "public", "operator"} <= names


def test_enumerations():
    assert [m.name for m in conf.OptionalKwToken] == ["Token", "Keyword", "none"]
    assert conf.FloatFormat.none.value == 0 and conf.OptionalKwToken.none.value == 2
    assert conf.OptionalToken.OnBreak.value == 2 and conf.MultiPlacement.FirstSpecialization.value == 1
    assert conf.AlwaysNever.Never.value == 1 and conf.OptionalToken.Never.value == 0
    assert [m.value for m in conf.DiagnosticSeverity] == [0, 1, 2, 3, 4]
    assert conf.NameHintPreference.Off.value == 5 and conf.Toggle.Off.value == 1
    # Not the diagnostics' severity of the root module.
    import vorlan.core

    assert getattr(vorlan.core, "DiagnosticSeverity", None) is not conf.DiagnosticSeverity


# ---------------------------------------------------------------------------
# Defaults and values, data-driven from the key tables


def toml_value(kind, names, value):
    if kind == "flag":
        return "true" if value else "false"
    if kind == "unsigned":
        return str(value)
    if kind == "enum":
        return json.dumps(names[value.value])
    if kind == "string":
        return json.dumps(value)
    if kind == "string_list":
        return "[" + ", ".join(json.dumps(s) for s in value) + "]"
    raise AssertionError(kind)


def make_table(class_name, obj, choose):
    """Inline TOML of `obj` with each value `choose(kind, names, current)`;
    `choose` returns `...` to leave a key out."""
    items = []
    for key, prop, kind, optional, names, nested in all_fields(class_name):
        if prop is None:
            continue
        current = getattr(obj, prop)
        if kind == "record" and nested == "FormatPreserved":
            fallback = choose("enum", names_of(current), current.fallback)
            preserve = choose("flag", (), current.preserve)
            items.append(f'{key} = {{ fallback = {toml_value("enum", names_of(current), fallback)}, '
                         f'preserve = {toml_value("flag", (), preserve)} }}')
        elif kind == "record":
            items.append(f"{key} = {make_table(nested, current, choose)}")
        else:
            value = choose(kind, names, current if not optional or current is not None else None)
            if value is ...:
                continue
            items.append(f"{key} = {toml_value(kind, names, value)}")
    return "{ " + ", ".join(items) + " }"


def names_of(preserved):
    cls = type(preserved.fallback)
    texts = {
        conf.AlwaysNever: ("always", "never"),
        conf.OptionalKw: ("always", "as-needed"),
        conf.KwToken: ("token", "keyword"),
        conf.OptionalKwToken: ("token", "keyword", "none"),
        conf.MultiOrder: ("ordered", "nonunique"),
        conf.NullFormat: ("null", "brackets"),
    }
    return texts[cls]


def as_document(inline):
    # The top level as keys of the document, each nested record inline.
    body = inline[2:-2]
    lines, depth, start = [], 0, 0
    for i, ch in enumerate(body):
        if ch in "{[":
            depth += 1
        elif ch in "}]":
            depth -= 1
        elif ch == "," and depth == 0:
            lines.append(body[start:i].strip())
            start = i + 1
    lines.append(body[start:].strip())
    return "\n".join(l for l in lines if l) + "\n"


def walk(class_name, a, b, path=""):
    """Every property of `a` equals that of `b`; returns the count compared."""
    count = 0
    for key, prop, kind, optional, names, nested in all_fields(class_name):
        if prop is None:
            continue
        x, y = getattr(a, prop), getattr(b, prop)
        where = f"{path}.{prop}"
        if kind == "record" and nested == "FormatPreserved":
            assert (x.fallback, x.preserve) == (y.fallback, y.preserve), where
            count += 1
        elif kind == "record":
            count += walk(nested, x, y, where)
        else:
            assert x == y, where
            count += 1
    return count


def default_value(kind, names, current):
    return ... if current is None else current


def other_value(kind, names, current):
    if kind == "flag":
        return not current if current is not None else True
    if kind == "unsigned":
        return (current or 1) + 7
    if kind == "enum":
        cls = enum_class(names)
        members = list(cls)
        index = 1 if current is None else (current.value + 1) % len(members)
        return members[index]
    if kind == "string":
        return "x/é"
    if kind == "string_list":
        return ["a", "b/c"]
    raise AssertionError(kind)


def test_file_of_defaults_loads_to_defaults(tmp_path):
    text = as_document(make_table("Config", conf.Config(), default_value))
    path = tmp_path / "vorlan.toml"
    path.write_text(text)
    loaded = conf.load_config(path)
    assert walk("Config", loaded, conf.Config()) > 110


def test_file_of_other_values_reads_back(tmp_path):
    expected = conf.Config()
    text = as_document(make_table("Config", expected, other_value))
    path = tmp_path / "vorlan.toml"
    path.write_text(text)
    loaded = conf.load_config(path)

    def check(class_name, obj, fresh, where):
        for key, prop, kind, optional, names, nested in all_fields(class_name):
            if prop is None:
                continue
            got, default = getattr(obj, prop), getattr(fresh, prop)
            if kind == "record" and nested == "FormatPreserved":
                assert got.fallback != default.fallback and got.preserve != default.preserve, f"{where}.{prop}"
            elif kind == "record":
                check(nested, got, default, f"{where}.{prop}")
            else:
                assert got == other_value(kind, names, default), f"{where}.{prop}"

    check("Config", loaded, conf.Config(), "")


DEFAULT_CASES = [
    (lambda c: c.format.keywords.public.fallback, conf.AlwaysNever.Never),
    (lambda c: c.format.keywords.port.fallback, conf.AlwaysNever.Always),
    (lambda c: c.format.keywords.enum.fallback, conf.AlwaysNever.Always),
    (lambda c: c.format.keywords.true.fallback, conf.AlwaysNever.Always),
    (lambda c: c.format.keywords.assert_.fallback, conf.AlwaysNever.Always),
    (lambda c: c.format.keywords.from_.dependency.fallback, conf.OptionalKw.Always),
    (lambda c: [c.format.keywords.from_.flow.fallback, c.format.keywords.from_.succession_flow.fallback,
                c.format.keywords.from_.flow_usage.fallback, c.format.keywords.from_.succession_flow_usage.fallback,
                c.format.keywords.from_.connector.fallback], [conf.OptionalKw.AsNeeded] * 5),
    (lambda c: c.format.keywords.redefines.metadata_body.fallback, conf.OptionalKwToken.none),
    (lambda c: c.format.empty_brackets.fallback, conf.AlwaysNever.Never),
    (lambda c: c.lsp.completion_limit, 256),
    (lambda c: c.format.line_width, 100),
    (lambda c: (c.format.tab_width, c.format.tabs), (None, None)),
    (lambda c: (c.std, c.include, c.exclude, c.telemetry.crash_reports), (None, None, None, None)),
    (lambda c: c.lsp.edit, conf.Edit.Project),
    (lambda c: c.format.decl.multiplicity_placement, conf.MultiPlacement.FirstSpecialization),
]


@pytest.mark.parametrize("read, expected", DEFAULT_CASES)
def test_single_defaults(read, expected):
    assert read(conf.Config()) == expected


# ---------------------------------------------------------------------------
# FormatPreserved


def test_format_preserved_views():
    k = conf.KeywordOptions()
    a, b = k.comment, k.comment
    assert a is not b
    a.preserve = False
    assert b.preserve is False and k.comment.preserve is False

    options = conf.FormatOptions()
    kept = options.binary.allocation
    del options
    gc.collect()
    kept.fallback = conf.AlwaysNever.Never
    assert kept.fallback == conf.AlwaysNever.Never and kept.preserve is True


def test_format_preserved_assignment():
    k = conf.KeywordOptions()
    before = (k.public.fallback, k.public.preserve)
    with pytest.raises(TypeError):
        k.public = k.specializes
    assert (k.public.fallback, k.public.preserve) == before

    source = conf.FormatOptions()
    b = conf.BinaryEndsFormat()
    c = source.binary.connector
    c.preserve, c.fallback = False, conf.AlwaysNever.Never
    b.allocation = c
    assert (b.allocation.fallback, b.allocation.preserve) == (conf.AlwaysNever.Never, False)
    c.preserve = True  # still usable, still its own
    assert source.binary.connector.preserve is True and b.allocation.preserve is False
    with pytest.raises(TypeError):
        source.decl.ordered_nonunique = source.empty_brackets


def test_format_preserved_values():
    p = conf.FormatOptions().empty_brackets
    with pytest.raises(TypeError):
        p.preserve = 1
    p.fallback = 1
    assert p.fallback is conf.AlwaysNever.Never
    for bad in ("never", 2, conf.OptionalKw.AsNeeded, 2**70):
        with pytest.raises(RuntimeError, match="^bad cast$"):
            p.fallback = bad
    assert p.fallback is conf.AlwaysNever.Never
    with pytest.raises(TypeError):
        conf.FormatPreserved()
    assert conf.FormatPreserved.__cpp_name__ == "vorlan::py::PyFormatPreserved"
    assert conf.FormatOptions.__cpp_name__ == "vorlan::sysml::conf::FormatOptions"


# ---------------------------------------------------------------------------
# Properties


def test_nested_views_share_and_keep_alive():
    cfg = conf.Config()
    hints = cfg.lsp.inlay_hints
    assert hints is cfg.lsp.inlay_hints
    hints.toggle = conf.Toggle.Off
    assert cfg.lsp.inlay_hints.toggle is conf.Toggle.Off
    del cfg
    gc.collect()
    assert hints.toggle is conf.Toggle.Off and hints.effective_names.features is conf.NameHintPreference.Both

    p = conf.ParenthesesFormat()
    p.while_loop.condition = conf.OptionalToken.Always
    assert p.while_loop.condition is conf.OptionalToken.Always

    f = conf.FormatOptions()
    f.decl.merge.unioning = True
    f.decl = conf.DeclFormat()
    assert f.decl.merge.unioning is False


def test_config_lists():
    cfg = conf.Config()
    cfg.include = ("src", "lib")
    read = cfg.include
    assert read == ["src", "lib"] and type(read) is list
    read.append("x")
    assert cfg.include == ["src", "lib"]
    for bad in ("src", [1], b"src", (s for s in ["a"]), 5):
        with pytest.raises(TypeError):
            cfg.include = bad
        assert cfg.include == ["src", "lib"]
    cfg.include = []
    assert cfg.include == []
    cfg.include = None
    assert cfg.include is None
    many = [f"d{i}" for i in range(10_000)]
    cfg.exclude = many
    assert cfg.exclude == many


def test_scalar_setters():
    cfg = conf.Config()
    for bad in (-1, 2**64, 1.5, "5", 5.0, None):
        with pytest.raises(TypeError):
            cfg.lsp.completion_limit = bad
        assert cfg.lsp.completion_limit == 256
    cfg.lsp.completion_limit = 2**64 - 1
    assert cfg.lsp.completion_limit == 2**64 - 1

    class Index:
        def __index__(self):
            return 7

    cfg.format.line_width = Index()
    assert cfg.format.line_width == 7
    with pytest.raises(TypeError):
        cfg.format.line_width = -1
    cfg.format.tab_width = 8
    cfg.format.tab_width = None
    assert cfg.format.tab_width is None
    with pytest.raises(TypeError):
        cfg.format.tabs = 1
    with pytest.raises(TypeError):
        cfg.format.markdown = None
    assert cfg.format.markdown is True
    cfg.format.breaks.operator = 0
    assert cfg.format.breaks.operator is conf.OperatorBreak.Before
    cfg.format.synth.literal_real = 2
    assert cfg.format.synth.literal_real is conf.FloatFormat.Prec
    with pytest.raises(TypeError):
        cfg.format.synth.literal_real = "prec"
    with pytest.raises(TypeError):
        cfg.format.synth.literal_real = conf.OptionalKwToken.none


def test_config_sections():
    cfg = conf.Config()
    with pytest.raises(TypeError):
        cfg.format = conf.FormatOptions()
    assert isinstance(cfg.format, conf.FormatOptions)
    fmt = conf.Format()
    fmt.line_width = 80
    cfg.format = fmt
    assert cfg.format.line_width == 80
    cfg.lint.standard_library_package = conf.DiagnosticSeverity.Off
    assert cfg.lint.standard_library_package is conf.DiagnosticSeverity.Off
    cfg.lint.standard_library_package = None
    assert cfg.lint.standard_library_package is None
    cfg.std = "a\0b"
    assert cfg.std == "a\0b"
    with pytest.raises(UnicodeEncodeError):
        cfg.std = "\ud800"
    assert cfg.std == "a\0b"


# ---------------------------------------------------------------------------
# load_config


def test_load_config_paths(tmp_path):
    path = tmp_path / "a.toml"
    path.write_text("std = 'lib'\n[format]\nline-width = 90\n")
    for arg in (path, str(path), os.fsencode(str(path))):
        assert conf.load_config(arg).format.line_width == 90
    assert walk("Config", conf.load_config(path), conf.load_config(str(path))) > 0
    empty = tmp_path / "empty.toml"
    empty.write_text("")
    assert walk("Config", conf.load_config(empty), conf.Config()) > 110
    with pytest.raises(TypeError):
        conf.load_config(3)


def test_load_config_non_utf8_name(tmp_path):
    raw = os.fsencode(str(tmp_path)) + b"/\xff.toml"
    with open(raw, "wb") as f:
        f.write(b"[lsp]\ncompletion-limit = 3\n")
    assert conf.load_config(raw).lsp.completion_limit == 3
    assert conf.load_config(os.fsdecode(raw)).lsp.completion_limit == 3


def test_load_config_errors(tmp_path):
    missing = tmp_path / "missing.toml"
    with pytest.raises(FileNotFoundError) as e:
        conf.load_config(missing)
    assert str(e.value).startswith(f"{missing}: ")

    bad = tmp_path / "bad.toml"
    bad.write_text("[lsp\n")
    with pytest.raises(RuntimeError) as e:
        conf.load_config(bad)
    assert str(e.value).startswith(f"{bad}: ") and "bad.toml:1" in str(e.value)

    wrong = tmp_path / "wrong.toml"
    wrong.write_text("[lsp]\ncompletion-limit = -1\n")
    with pytest.raises(RuntimeError):
        conf.load_config(wrong)

    with pytest.raises(RuntimeError) as e:
        conf.load_config(tmp_path)
    assert str(e.value).startswith(f"{tmp_path}: ")


@pytest.mark.skipif(os.geteuid() == 0, reason="root reads every file")
def test_load_config_unreadable(tmp_path):
    path = tmp_path / "locked.toml"
    path.write_text("")
    path.chmod(0)
    with pytest.raises(RuntimeError) as e:
        conf.load_config(path)
    assert str(e.value).startswith(f"{path}: ")


def test_load_config_refuses_fifo_and_devices(tmp_path):
    fifo = tmp_path / "fifo.toml"
    os.mkfifo(fifo)
    for path in (str(fifo), "/dev/zero"):
        with pytest.raises(RuntimeError) as e:
            conf.load_config(path)
        assert str(e.value) == f"{path}: not a regular file"


def test_load_config_unbound_keys_survive(tmp_path):
    path = tmp_path / "a.toml"
    path.write_text('tarmel-dir = ".tarmel"\n[format.keywords.rep]\nfallback = "always"\npreserve = false\n')
    cfg = conf.load_config(path)
    other = conf.FormatOptions()
    other.keywords = cfg.format.keywords
    # `rep` has no property: its copy shows through a file that sets it in
    # neither, compared with the loaded one field by field.
    assert walk("KeywordOptions", other.keywords, cfg.format.keywords) > 0
    assert _vorlan_test.conf_keyword_rep(other.keywords) == ("always", False)
    assert _vorlan_test.conf_keyword_rep(conf.KeywordOptions()) == ("as-needed", True)


def test_crash_report_upload_in_a_file_switches_nothing_on(tmp_path):
    path = tmp_path / "a.toml"
    path.write_text('[telemetry]\ncrash-reports = "upload"\n')
    cfg = conf.load_config(path)
    assert cfg.telemetry.crash_reports is conf.CrashTelemAction.Upload
    assert _vorlan_test.upload_enabled() is False
