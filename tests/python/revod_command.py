"""Runs the revod command line in a child process, the way the tests of the command line do."""

import json
import subprocess
import sys

import _revod

SECONDS_PER_RUN = 600


def revod(*arguments, command=(sys.executable, "-m", "revod"), env=None):
    return subprocess.run([*command, *map(str, arguments)], capture_output=True, encoding="utf-8",
                          errors="replace", timeout=SECONDS_PER_RUN, env=env)


def expected_exit_code(path, profile=None):
    try:
        return _revod.validate_pdf(path, profile).exit_code()
    except _revod.ValidationError:
        return 1


def error_lines(stderr):
    """The lines of a run's errors on stderr, before the summary that closes a run over several files."""
    lines = stderr.splitlines()
    summary = [index for index, line in enumerate(lines) if line.startswith("Files:")]
    return lines[:summary[0]] if summary else lines


def read_records(path):
    """The records of an --output file, each line parsed."""
    return [json.loads(line) for line in path.read_text(encoding="utf-8").splitlines()]


def verdicts(records):
    """What the records say about each file, without the times, which vary from run to run."""
    return sorted(json.dumps({key: value for key, value in record.items() if key != "seconds"}, sort_keys=True)
                  for record in records)
