"""`python -m vorlan` against the `vorlan` program of the build: the same
output (as a multiset of lines: workers print in any order) and the same
exit codes over the OMG corpus and library; version; a closed pipe."""

import subprocess
import sys

import pytest

from conftest import run_module


def normalised(text: bytes) -> list[bytes]:
    return sorted(text.splitlines())


@pytest.mark.parametrize("folder", ["corpus", "sysml.library"])
def test_check_matches_the_program(shared_dir, program, folder, tmp_path):
    arguments = ["check", "--colour", "no", "-j", "2", str(shared_dir / folder)]
    expected = subprocess.run([program, *arguments], capture_output=True, cwd=tmp_path)
    got = run_module(*arguments, cwd=tmp_path)
    assert got.returncode == expected.returncode, got.stderr.decode(errors="replace")
    assert normalised(got.stdout) == normalised(expected.stdout)
    assert normalised(got.stderr) == normalised(expected.stderr)


def test_check_uses_the_packaged_library(shared_dir, program, tmp_path):
    # No --std: the library beside the package is found, and the run is the
    # program's with the library named.
    (tmp_path / "uses.sysml").write_text("package U { private import ScalarValues::*; attribute a : Real; }\n")
    got = run_module("check", "--colour", "no", "uses.sysml", cwd=tmp_path)
    expected = subprocess.run(
        [program, "check", "--colour", "no", "--std", str(shared_dir / "sysml.library"), "uses.sysml"],
        capture_output=True,
        cwd=tmp_path,
    )
    assert got.returncode == expected.returncode
    assert normalised(got.stdout) == normalised(expected.stdout)
    assert got.stderr == expected.stderr == b""
    assert b"uses.sysml" not in got.stdout


def test_version(program):
    import re

    got = run_module("--version")
    expected = subprocess.run([program, "--version"], capture_output=True)
    assert got.returncode == 0
    # The commit is each binary's own (a target rebuilt alone may carry a
    # newer one).
    commit = re.compile(rb"\([0-9a-f]{40}\)")
    assert commit.sub(b"(commit)", got.stdout) == commit.sub(b"(commit)", expected.stdout)
    assert got.stdout.startswith(b"vorlan 0.9.0 (")


def test_help_and_errors_match_the_program(program):
    for arguments in (["--help"], ["check", "--help"], ["nope"], ["check", "--nope"]):
        got = run_module(*arguments)
        expected = subprocess.run([program, *arguments], capture_output=True)
        assert got.returncode == expected.returncode, arguments
        assert got.stdout.replace(b"__main__.py", b"vorlan") == expected.stdout, arguments


def test_closed_pipe_ends_without_a_traceback():
    # `python -m vorlan rule list | head -n 1`
    process = subprocess.Popen(
        [sys.executable, "-m", "vorlan", "rule", "list"], stdout=subprocess.PIPE, stderr=subprocess.PIPE
    )
    process.stdout.readline()
    process.stdout.close()
    stderr = process.stderr.read()
    process.wait()
    assert b"Traceback" not in stderr, stderr
    assert b"Exception ignored" not in stderr, stderr


def test_main_restores_the_default_sigint_handler(monkeypatch):
    # The command line runs without the GIL, so Python's handler could not
    # run until the end: `__main__` puts the default one back first.
    import signal

    import vorlan.__main__
    from vorlan import core

    seen = []
    monkeypatch.setattr(core.cli, "main", lambda args: seen.append(signal.getsignal(signal.SIGINT)) or 4)
    previous = signal.getsignal(signal.SIGINT)
    try:
        assert vorlan.__main__.main() == 4
    finally:
        signal.signal(signal.SIGINT, previous)
    assert seen == [signal.SIG_DFL]
