"""Validating one file into an Outcome: the unit of work of every runner, in threads here or
on Dask workers."""

from __future__ import annotations

import dataclasses
import json
import os
import re
import time

import _revod

from revod.arguments import PROFILE_CODES, STDIN, limit_option
from revod.summary import record_rules

# "2b" is ValidationProfile.PDF_A_2B, "ua1" ValidationProfile.PDF_UA_1.
PROFILES = {code: getattr(_revod.ValidationProfile, ("PDF_UA_" + code[2:]) if code.startswith("ua")
                          else "PDF_A_" + code.upper()) for code in PROFILE_CODES}

# Standard input is read by the validator itself, within the input-size limit.
_STDIN_PATH = "/dev/stdin"

# The start of a run-ending error per limit the command line can raise, by option.
_LIMIT_ERRORS = (
    (re.compile(r"input is \d+ bytes, exceeding"), "max_input_size"),
    (re.compile(r"PDF contains \d+ objects, exceeding"), "max_object_count"),
    (re.compile(r"reference chain exceeds"), "max_reference_depth"),
    (re.compile(r"content streams exceed the total decoded-size limit"), "max_total_decoded_content_size"),
    (re.compile(r".* exceeds the decoded-size limit"), "max_decoded_stream_size"),
)

EXIT_ERROR = 1


@dataclasses.dataclass(frozen=True)
class Outcome:
    """What became of one file: its report rendered as asked (text or JSON), or the error
    that kept it from being validated. Plain values only, so that it travels between
    processes."""

    path: str
    exit_code: int
    seconds: float
    size: int | None  # None when the file could not be looked at
    rendering: str | None = None
    error: str | None = None
    rules: tuple = ()  # the rule ids the report names, as its JSON rendering does


@dataclasses.dataclass(frozen=True)
class Task:
    """How every file of a run is validated: the profile by its code (None: the declared
    one), the rendering of the report and the safety limits set, by SafetyLimits field."""

    profile_code: str | None
    as_json: bool
    limits: dict = dataclasses.field(default_factory=dict)


def validate_file(path, task):
    started = time.monotonic()
    size = None
    if path != STDIN:
        try:
            size = os.stat(path).st_size
        except OSError:
            pass
    try:
        report = _revod.validate_pdf(_STDIN_PATH if path == STDIN else path, PROFILES.get(task.profile_code),
                                     _revod.SafetyLimits(**task.limits))
        json_text = report.to_json() if task.as_json else None
        rendering = json_text or str(report)
        rules = _reported_rules(report, json_text)
        if task.as_json and path == STDIN:
            rendering = rendering.replace(f'{{"file":"{_STDIN_PATH}"', f'{{"file":"{STDIN}"', 1)
        exit_code, error = report.exit_code(), None
    except _revod.ValidationError as failure:
        rendering, rules, exit_code, error = None, (), EXIT_ERROR, with_limit_hint(str(failure))
    except ValueError as failure:  # the JSON writer refused a text of the report
        rendering, rules, exit_code, error = None, (), EXIT_ERROR, f"could not write the JSON report: {failure}"
    except (MemoryError, RuntimeError) as failure:
        rendering, rules, exit_code, error = None, (), EXIT_ERROR, f"internal error: {failure}"
    return Outcome(path, exit_code, time.monotonic() - started, size, rendering, error, rules)


def _reported_rules(report, json_text):
    """The rule ids the report names, as its JSON rendering does (only the error's, when one
    ended the validation)."""
    try:
        return tuple(record_rules(json.loads(json_text or report.to_json())))
    except ValueError:  # a text the JSON writer refuses: the ids of all failures
        return tuple(failure.rule_id for failure in report.failures)


def shown_text(text):
    """A path or message as printable text: bytes that are not UTF-8 (kept in a str as
    surrogate escapes) become U+FFFD, as in the JSON report."""
    return os.fsencode(text).decode("utf-8", "replace")


def with_limit_hint(error):
    """The error text of a run stopped by a limit, naming the option that raises it."""
    for pattern, field in _LIMIT_ERRORS:
        if pattern.match(error):
            return f"{error}; raise it with {limit_option(field)}"
    return error
