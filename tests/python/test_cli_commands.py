"""`cli.main` with the host's commands: `interactive`, Python-implemented
commands, their registration and the `cli` option classes."""

import contextlib
import gc
import io
import os
import pathlib
import subprocess
import sys

import pytest

from vorlan import core

cli = core.cli


def run(args, **options):
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = cli.main(args, **options)
    return code, out.getvalue(), err.getvalue()


class Recorder(cli.ExternalCommand):
    def __init__(self, name, description="Records its calls", aliases=(), help_text="recorded help\n", code=0):
        super().__init__(name, description, aliases)
        self.calls = []
        self.help_text = help_text
        self.code = code

    def help(self, arguments, ctx):
        self.calls.append(("help", list(arguments), list(ctx.path)))
        return self.help_text

    def execute(self, arguments, ctx):
        self.calls.append(("execute", list(arguments), list(ctx.path)))
        return self.code


# ---------------------------------------------------------------------------
# The program's own commands


def test_dash_m_runs_the_program():
    program = os.environ.get("VORLAN_CLI_PROGRAM")
    via_python = subprocess.run([sys.executable, "-m", "vorlan", "rule", "list"], capture_output=True, text=True)
    assert via_python.returncode == 0 and via_python.stdout.count("\n") > 10
    if program:
        native = subprocess.run([program, "rule", "list"], capture_output=True, text=True)
        assert (native.returncode, native.stdout) == (via_python.returncode, via_python.stdout)


def test_only_the_program_name_prints_the_root_help():
    code, out, err = run(["vorlan"])
    assert code == 0 and "check" in out and err == ""


def test_an_unknown_option_exits_2_on_stderr():
    code, out, err = run(["vorlan", "--no-such-option"])
    assert code == 2 and "--no-such-option" in err and out == ""


# ---------------------------------------------------------------------------
# interactive


def test_interactive_gets_its_parsed_options(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    seen = []

    def f(options):
        seen.append((list(options.paths), options.werror))
        return 7

    code, _, _ = run(["vorlan", "interactive", "model.sysml", "lib", "-Werror"], interactive=f)
    assert code == 7
    assert seen == [([pathlib.Path("model.sysml"), pathlib.Path("lib")], True)]
    assert all(type(p) is type(pathlib.Path()) for p in seen[0][0])


def test_interactive_none_leaves_the_command_out():
    code, out, _ = run(["vorlan", "--help"])
    assert "interactive" not in out
    code, out, _ = run(["vorlan", "--help"], interactive=lambda o: 0)
    assert "interactive" in out
    with pytest.raises(TypeError):
        cli.main(["vorlan"], interactive="not callable")


# ---------------------------------------------------------------------------
# Python-implemented commands


def test_external_arguments_and_path():
    rule = Recorder("rule", code=4)
    assert run(["vorlan", "rule", "--all"], external=[rule])[0] == 4
    kind, arguments, path = rule.calls[-1]
    assert (kind, arguments) == ("execute", ["--all"]) and path[-1] == "rule"


def test_external_help_text_is_printed_unchanged():
    rule = Recorder("rule", help_text="  two\n\nparagraphs \u00e9\0x\n")
    code, out, _ = run(["vorlan", "help", "rule", "list"], external=[rule])
    assert code == 0 and out == "  two\n\nparagraphs \u00e9\0x\n"
    assert rule.calls == [("help", ["list"], ["vorlan", "rule"])]


def test_aliases():
    rule = Recorder("rule", aliases=["r"])
    run(["vorlan", "r", "x"], external=[rule])
    assert rule.calls[-1][:2] == ("execute", ["x"])
    letters = Recorder("letters", aliases="ab")
    for word in ("a", "b"):
        run(["vorlan", word], external=[letters])
    assert [c[0] for c in letters.calls] == ["execute", "execute"]


def test_two_calls_see_only_their_own_commands():
    first, second = Recorder("first"), Recorder("second")
    assert run(["vorlan", "first"], external=[first])[0] == 0
    code, _, err = run(["vorlan", "first"], external=[second])
    assert code == 2 and first.calls and not second.calls


def test_names_are_taken_whole():
    word = Recorder("with\0nul", description="d\0e")
    code, out, _ = run(["vorlan", "--help"], external=[word])
    assert code == 0
    assert "with\0nul" in out


# ---------------------------------------------------------------------------
# Faults mended: errors are Python errors, never the end of the process


@pytest.mark.parametrize(
    "commands, word",
    [
        ([Recorder("one"), Recorder("one")], "one"),
        ([Recorder("one", aliases=["x"]), Recorder("two", aliases=["x"])], "x"),
        ([Recorder("one", aliases=["two"]), Recorder("two")], "two"),
        ([Recorder("one", aliases=["help"])], "help"),
        ([Recorder("interactive")], "interactive"),
    ],
)
def test_duplicate_words_are_refused_before_the_run(commands, word):
    with pytest.raises(ValueError, match=f"'{word}'"):
        cli.main(["vorlan"], interactive=lambda o: 0, external=commands)


def test_missing_overrides_raise_type_error():
    plain = cli.ExternalCommand("plain", "No overrides")
    with pytest.raises(TypeError):
        cli.main(["vorlan", "plain"], external=[plain])
    with pytest.raises(TypeError):
        cli.main(["vorlan", "help", "plain"], external=[plain])


@pytest.mark.parametrize("result", [None, 1.5, b"0", "0"])
def test_results_of_the_wrong_type(result):
    class Wrong(cli.ExternalCommand):
        def help(self, arguments, ctx):
            return result

        def execute(self, arguments, ctx):
            return result

    wrong = Wrong("wrong", "Returns the wrong type")
    with pytest.raises(TypeError):
        cli.main(["vorlan", "wrong"], external=[wrong])
    if not isinstance(result, str):
        with pytest.raises(TypeError):
            cli.main(["vorlan", "help", "wrong"], external=[wrong])


def test_a_failing_stream_stops_and_raises():
    class Broken(io.StringIO):
        writes = 0

        def write(self, text):
            Broken.writes += 1
            raise OSError("closed")

    with contextlib.redirect_stdout(Broken()):
        with pytest.raises(OSError, match="closed"):
            cli.main(["vorlan", "rule", "list"])
    assert Broken.writes == 1


def test_lone_surrogates_are_refused_at_registration():
    with pytest.raises(UnicodeEncodeError):
        cli.main(["vorlan"], external=[Recorder("bad\ud800")])
    with pytest.raises(UnicodeEncodeError):
        cli.main(["vorlan"], external=[Recorder("ok", aliases=["\udc80"])])


# ---------------------------------------------------------------------------
# The option classes


def test_interactive_paths():
    seen = []

    def f(options):
        first = options.paths
        assert options.paths is first
        with pytest.raises(TypeError):
            options.paths = ("a",)
        options.paths = []
        assert options.paths == []
        with pytest.raises(TypeError):
            options.werror = 1
        seen.append(True)
        return 0

    run(["vorlan", "interactive", "a"], interactive=f)
    assert seen == [True]


def test_ext_context_properties():
    contexts = []

    class Keep(cli.ExternalCommand):
        def help(self, arguments, ctx):
            return ""

        def execute(self, arguments, ctx):
            contexts.append(ctx)
            return 0

    run(["vorlan", "keep"], external=[Keep("keep", "Keeps its context")])
    ctx = contexts[0]
    ctx.term_width = 2**32 - 1
    assert ctx.term_width == 2**32 - 1
    for bad in (2**32, -1):
        with pytest.raises(TypeError):
            ctx.term_width = bad
    text = "a/b"
    ctx.path = text
    assert ctx.path is text
    del contexts[:]
    gc.collect()


@pytest.mark.parametrize(
    "args",
    [
        ("n", 5),
        (5, "d"),
        ("n", "d", 5),
    ],
)
def test_external_command_construction_types(args):
    with pytest.raises(TypeError):
        cli.ExternalCommand(*args)
    # Items are checked when the command is registered.
    with pytest.raises(TypeError):
        cli.main(["vorlan"], external=[cli.ExternalCommand("n", "d", [1])])


def test_host_commands_replace_standard_words():
    rule = Recorder("rule", aliases=["c"])
    run(["vorlan", "c", "x"], external=[rule])
    assert rule.calls[-1][:2] == ("execute", ["x"])
    code, out, _ = run(["vorlan", "check", "--help"], external=[rule])
    assert code == 0 and "check" in out
