"""The module body: version, debug switches, submodules, failures."""

import datetime
import subprocess
import sys

import pytest

import _vorlan_test
from vorlan import core


def test_version_attributes():
    assert core.__version__ == "0.9.0"
    assert (core.version.major, core.version.minor, core.version.patch) == (0, 9, 0)
    assert len(core.version.sha) == 40
    assert len(core.version.timestamp) == 20 and core.version.timestamp.endswith("Z")
    assert core.version.date() == datetime.datetime.fromisoformat(core.version.timestamp)
    assert core.version.__doc__ == "Structured access to Vorlan version"


def test_module_documentation():
    assert core.__doc__.lstrip().startswith("Vorlan\n======")
    assert "**Native Vorlan module for Python.**" in core.__doc__


def test_submodules_exist():
    assert core.experimental.__unstable__ is True
    assert core.experimental.viz.__name__ == "vorlan.core.experimental.viz"
    assert core.ide.__doc__ == "Submodule for IDE related functions."
    assert core.cli.__doc__ == "Internal CLI exposed to Python."
    assert hasattr(core._internal, "_ControlBlock")
    assert core.debug.__doc__.startswith("Various debugging related utilities.")
    # The root's type variables.
    assert core.T.__name__ == "T"
    assert core.U.__name__ == "U" and core.U.__covariant__


@pytest.mark.parametrize("value", [1, 0, None, "yes"])
def test_debug_switches_take_only_bools(value):
    with pytest.raises(TypeError):
        core.debug.set_crash_report_upload(value)
    with pytest.raises(TypeError):
        core.debug.set_leak_warnings(value)


def test_uploads_are_off_until_chosen():
    assert "disabled by default" in core.debug.set_crash_report_upload.__doc__
    assert _vorlan_test.upload_enabled() is False
    core.debug.set_crash_report_upload(True)
    try:
        assert _vorlan_test.upload_enabled() is True
    finally:
        core.debug.set_crash_report_upload(False)
    assert _vorlan_test.upload_enabled() is False


def test_control_block_has_no_constructor():
    with pytest.raises(TypeError):
        core._internal._ControlBlock()


def test_failed_registration_is_an_import_error():
    # `typing` made unimportable: the step that creates the type variables
    # fails, and the import reports it chained to the cause.
    script = (
        "import sys\n"
        "sys.modules['typing'] = None\n"
        "try:\n"
        "    import vorlan.core\n"
        "except ImportError as e:\n"
        "    print(type(e).__name__, '|', e, '|', type(e.__cause__).__name__)\n"
    )
    result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True)
    assert result.stdout.strip() == (
        "ImportError | Encountered an error while initializing the extension. | ModuleNotFoundError"
    ), result.stderr
