"""`vorlan.core.cli.main`: the command line from Python."""

import contextlib
import io
import os
import pathlib

import pytest

import _vorlan_test
from vorlan import core

main = core.cli.main


@pytest.fixture
def model(tmp_path, monkeypatch):
    (tmp_path / "ok.sysml").write_text("package P { part def A; }\n")
    (tmp_path / "bad.sysml").write_text("package Q { part x : Nope; }\n")
    monkeypatch.chdir(tmp_path)
    return tmp_path


def run(args, **options):
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = main(args, **options)
    return code, out.getvalue(), err.getvalue()


def test_interpreter_and_dash_m_are_skipped(model):
    direct = run(["vorlan", "check", "--colour", "no", "ok.sysml"])
    via_m = run(["python", "-m", "vorlan", "check", "--colour", "no", "ok.sysml"])
    assert sorted(direct[1].splitlines()) == sorted(via_m[1].splitlines())
    assert (direct[0], direct[2]) == (via_m[0], via_m[2])
    assert run(["python", "-m", "vorlan", "check", "--colour", "no", "nope.sysml"])[0] == 1


def test_two_arguments_pass_unchanged():
    # "vorlan -m": too short to be an interpreter line, so "-m" is parsed.
    code, out, err = run(["vorlan", "-m"])
    assert code == 2
    assert "-m" in err


def test_output_goes_to_the_current_streams(model):
    code, out, err = run(["vorlan", "check", "--colour", "no", "bad.sysml"])
    assert code == 1
    assert "No Type named 'Nope' found." in out
    code, out, err = run(["vorlan", "rule", "list"])
    assert code == 0 and out.count("\n") > 10 and err == ""


def test_help_and_version():
    code, out, _ = run(["vorlan", "--version"])
    assert code == 0 and out.startswith("vorlan 0.9.0")
    code, out, _ = run(["vorlan", "--help"])
    assert code == 0 and "check" in out


def test_interactive_needs_a_function():
    code, out, err = run(["vorlan", "interactive"])
    assert code == 2
    assert "unrecognized subcommand 'interactive'" in err


def test_interactive_runs_the_function(model):
    seen = []

    def shell(options):
        seen.append((options.paths, options.werror))
        return 7

    assert run(["vorlan", "interactive", "-Werror", "a.sysml", "b"], interactive=shell)[0] == 7
    assert seen == [([pathlib.Path("a.sysml"), pathlib.Path("b")], True)]
    assert run(["vorlan", "interactive"], interactive=lambda o: len(o.paths))[0] == 0


def test_interactive_errors_are_raised_again():
    def shell(options):
        raise KeyError("inside")

    with pytest.raises(KeyError, match="inside"):
        main(["vorlan", "interactive"], interactive=shell)
    with pytest.raises(TypeError):
        main(["vorlan", "interactive"], interactive=lambda o: "not an int")


def test_interactive_options_class():
    def shell(options):
        assert isinstance(options, core.cli.Interactive)
        with pytest.raises(TypeError):
            options.paths = ("tuple",)
        with pytest.raises(TypeError):
            options.werror = 1
        options.paths = ["x"]
        options.werror = True
        return len(options.paths) + options.werror

    assert main(["vorlan", "interactive"], interactive=shell) == 2


class Echo(core.cli.ExternalCommand):
    def __init__(self):
        super().__init__("echo", "Print the arguments", ["e", "ec"])
        self.calls = []

    def help(self, arguments, ctx):
        self.calls.append(("help", arguments, list(ctx.path)))
        return "echo help\n"

    def execute(self, arguments, ctx):
        self.calls.append(("execute", arguments, list(ctx.path), ctx.term_width > 0))
        print(" ".join(arguments))
        return 3


def test_external_command():
    echo = Echo()
    code, out, _ = run(["vorlan", "echo", "a", "--all", "-x"], external=[echo])
    assert (code, out) == (3, "a --all -x\n")
    assert echo.calls[-1] == ("execute", ["a", "--all", "-x"], ["vorlan", "echo"], True)
    assert run(["vorlan", "ec", "b"], external=[echo])[:2] == (3, "b\n")
    code, out, _ = run(["vorlan", "help", "echo", "list"], external=[echo])
    assert (code, out) == (0, "echo help\n")
    assert echo.calls[-1][:2] == ("help", ["list"])
    code, out, _ = run(["vorlan", "--help"], external=[echo])
    assert "echo" in out and "Print the arguments" in out


def test_external_command_properties():
    plain = core.cli.ExternalCommand("n", "d")
    assert plain.aliases == () and plain.name == "n" and plain.description == "d"
    with pytest.raises(TypeError):
        main(["vorlan", "n"], external=[plain])


def test_external_command_errors():
    class Failing(core.cli.ExternalCommand):
        def help(self, arguments, ctx):
            return 5

        def execute(self, arguments, ctx):
            raise KeyError("execute")

    failing = Failing("fail", "Fails")
    with pytest.raises(KeyError):
        main(["vorlan", "fail"], external=[failing])
    with pytest.raises(TypeError):
        main(["vorlan", "help", "fail"], external=[failing])


def test_a_host_command_replaces_the_standard_one_of_its_name():
    # The host's `check` runs (and, without overrides, is a TypeError).
    with pytest.raises(TypeError):
        main(["vorlan", "check"], external=[core.cli.ExternalCommand("check", "again")])


def test_native_fault_is_reported_and_raised(capfd):
    fault = _vorlan_test.FaultyCommand("fault", "Fails natively")
    with pytest.raises(RuntimeError, match="native fault in execute"):
        main(["vorlan", "fault"], external=[fault])
    assert "An unhandled exception" in capfd.readouterr().err


@pytest.mark.parametrize(
    "args, kwargs",
    [
        ("vorlan check", {}),
        (b"vorlan", {}),
        (["vorlan", 5], {}),
        (["vorlan", b"check"], {}),
        (5, {}),
        (["vorlan"], {"interactive": 5}),
        (["vorlan"], {"external": [5]}),
        (["vorlan"], {"external": "abc"}),
    ],
)
def test_wrong_argument_types(args, kwargs):
    with pytest.raises(TypeError):
        main(args, **kwargs)


def test_non_utf8_file_names(tmp_path, monkeypatch):
    name = os.fsdecode(b"caf\xe9.sysml")
    (tmp_path / name).write_text("package P { part x : Nope; }\n")
    monkeypatch.chdir(tmp_path)
    code, out, err = run(["vorlan", "check", "--colour", "no", name])
    assert code == 1, err
    # Found by its own bytes, and named as the program names it.
    assert "caf\\xe9.sysml:1:22: error" in out


class Sink(io.StringIO):
    pass


def test_text_reaches_the_stream_whole():
    class Collect(core.cli.ExternalCommand):
        def help(self, arguments, ctx):
            return "a\0b\n"

        def execute(self, arguments, ctx):
            return 0

    code, out, _ = run(["vorlan", "help", "collect"], external=[Collect("collect", "d")])
    assert out == "a\0b\n"


def test_ill_formed_utf8_reaches_the_stream_as_replacement():
    # An argument with a byte that is not UTF-8 is quoted in the error: the
    # byte arrives as U+FFFD and the text after it arrives too.
    code, out, err = run(["vorlan", "check", "--colour", os.fsdecode(b"a\xffb")])
    assert code == 2
    assert "invalid value `a\ufffdb`, expected one of" in err
    assert err.endswith("For more information, try '--help'.\n")


def test_a_failing_stream_is_raised():
    class Broken(io.StringIO):
        def write(self, text):
            raise BrokenPipeError("closed")

    with contextlib.redirect_stdout(Broken()):
        with pytest.raises(BrokenPipeError):
            main(["vorlan", "rule", "list"])
