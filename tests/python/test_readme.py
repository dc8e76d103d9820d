"""The README's sample commands that take a moment (the rule list, one file, a small directory)
print what the README shows, lines that depend on timing aside; the batch runs over the whole
corpus are left to the benchmarks."""

import pathlib
import re
import shlex
import subprocess
import sys

import pytest

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
SAMPLE = re.compile(r"    \$ \./revod (.*)")
SLOW_OPTIONS = ("--output", "--dask")
ELLIPSIS = "..."


def readme_samples():
    """(arguments, output lines) of each cheap `$ ./revod` sample of the README."""
    lines = (REPOSITORY / "README.md").read_text(encoding="utf-8").splitlines()
    samples = []
    for index, line in enumerate(lines):
        sample = SAMPLE.fullmatch(line)
        if not sample or any(option in sample.group(1) for option in SLOW_OPTIONS):
            continue
        output = []
        for following in lines[index + 1:]:
            if not following.startswith("    ") or SAMPLE.fullmatch(following):
                break
            output.append(following[4:])
        samples.append((sample.group(1), output))
    return samples


def line_matches(expected, actual):
    if expected.startswith("Time:"):
        return actual.startswith("Time:")
    head, ellipsis, tail = expected.partition(ELLIPSIS)
    if not ellipsis:
        return expected == actual
    return actual.startswith(head) and actual.endswith(tail) and len(actual) >= len(head) + len(tail)


def lines_match(expected, actual):
    """Whether the actual lines are the expected ones, where a line "..." stands for any lines,
    "..." inside a line for any text and a "Time:" line for any time."""
    if not expected:
        return not actual
    if expected[0] == ELLIPSIS:
        return any(lines_match(expected[1:], actual[start:]) for start in range(len(actual) + 1))
    return bool(actual) and line_matches(expected[0], actual[0]) and lines_match(expected[1:], actual[1:])


@pytest.mark.parametrize("expected, actual, matching", [
    (["a", "...", "d"], ["a", "b", "c", "d"], True),
    (["a", "..."], ["a"], True),
    (["a", "...", "d"], ["a", "b"], False),
    (['{"x":1,...]}'], ['{"x":1,"y":[2]}'], True),
    (["Time:  1.0 s"], ["Time:  3.5 s"], True),
    (["a"], ["a", "b"], False),
])
def test_sample_lines_match_with_ellipses(expected, actual, matching):
    assert lines_match(expected, actual) is matching


@pytest.mark.skipif(not (REPOSITORY.parent / "shared" / "realworld").is_dir(), reason="no ../shared here")
@pytest.mark.parametrize("arguments, expected", readme_samples(), ids=lambda value: str(value)[:40])
def test_readme_sample_prints_what_the_readme_shows(arguments, expected):
    command = f"{shlex.quote(sys.executable)} -m revod {arguments}"
    result = subprocess.run(command, shell=True, cwd=REPOSITORY, capture_output=True, encoding="utf-8", timeout=600)
    actual = (result.stdout + result.stderr).splitlines()
    assert lines_match(expected, actual), "\n".join(actual)


def test_the_cheap_samples_are_found():
    assert [arguments.split()[0] for arguments, _ in readme_samples()] == ["--list-rules", "--explain", "--profile",
                                                                          "--json", "--json"]
