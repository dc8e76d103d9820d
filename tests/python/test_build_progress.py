"""The filter of build output that ./revod shows while it builds the module on first use:
compiler messages pass, progress becomes one line that is redrawn, the rest is dropped."""

import pathlib
import subprocess

import pytest

FILTER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "build_progress"
CLEAR = "\r\033[K"

BUILD_OUTPUT = """[1/252] Building CXX object a.o
-- GLOB mismatch!
[2/252] Building CXX object b.o
b.cpp:1:2: error: expected ';'
ninja: build stopped: subcommand failed.
"""


def filtered(output, progress):
    """(stdout, stderr) of the filter, as bytes decoded without turning carriage returns into newlines."""
    result = subprocess.run([str(FILTER), "-v", f"progress={progress}"], input=output.encode(), capture_output=True,
                            check=True)
    return result.stdout.decode(), result.stderr.decode()


def test_without_a_terminal_only_compiler_messages_pass():
    assert filtered(BUILD_OUTPUT, 0) == ("", "b.cpp:1:2: error: expected ';'\n"
                                             "ninja: build stopped: subcommand failed.\n")


@pytest.mark.parametrize("output, shown", [
    (BUILD_OUTPUT, "step 2 of 252"),
    ("[ 49%] Building CXX object a.o\nConsolidate compiler generated dependencies of target x\n", " 49% done"),
])
def test_on_a_terminal_progress_is_one_line_redrawn_and_cleared(output, shown):
    _, stderr = filtered(output, 1)
    assert f"{CLEAR}revod: building the validator module, {shown}" in stderr
    assert stderr.endswith(CLEAR) or stderr.endswith("failed.\n")
    assert "GLOB" not in stderr and "Consolidate" not in stderr
