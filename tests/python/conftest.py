"""Shared set-up of the Python suites: the build's package directory is on
``sys.path`` (ctest sets PYTHONPATH); the paths of the build come from the
environment ctest gives every test."""

import os
import pathlib
import subprocess
import sys

import pytest


@pytest.fixture(scope="session")
def shared_dir() -> pathlib.Path:
    # Real path: the programs name files by where they lie, so a shared
    # folder reached through a symbolic link must compare the same way.
    return pathlib.Path(os.environ["VORLAN_SHARED_DIR"]).resolve()


@pytest.fixture(scope="session")
def program() -> str:
    """The `vorlan` executable of the build: the reference for the module."""
    return os.environ["VORLAN_CLI_PROGRAM"]


def run_module(*arguments: str, **options) -> subprocess.CompletedProcess:
    """`python -m vorlan ARGUMENTS` with the build's package."""
    return subprocess.run([sys.executable, "-m", "vorlan", *arguments], capture_output=True, **options)
