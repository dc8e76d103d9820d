"""Validating one file into an Outcome: the unit of work of every runner, in threads here or
on Dask workers."""

from __future__ import annotations

import dataclasses
import json
import os
import re
import sys
import time

import _revod

from revod.arguments import PROFILE_CODES, STDIN, limit_option
from revod.details import detailed_json, detailed_text
from revod.summary import EXIT_ERROR, record_rules, worst_exit_code

# "2b" is ValidationProfile.PDF_A_2B, "ua1" ValidationProfile.PDF_UA_1.
PROFILES = {code: getattr(_revod.ValidationProfile, ("PDF_UA_" + code[2:]) if code.startswith("ua")
                          else "PDF_A_" + code.upper()) for code in PROFILE_CODES}

# The start of a run-ending error per limit the command line can raise, by option.
_LIMIT_ERRORS = (
    (re.compile(r"input is \d+ bytes, exceeding"), "max_input_size"),
    (re.compile(r"PDF contains \d+ objects, exceeding"), "max_object_count"),
    (re.compile(r"reference chain exceeds"), "max_reference_depth"),
    (re.compile(r"content streams exceed the total decoded-size limit"), "max_total_decoded_content_size"),
    (re.compile(r".* exceeds the decoded-size limit"), "max_decoded_stream_size"),
)


@dataclasses.dataclass(frozen=True)
class Report:
    """One report of a file, rendered as asked (text or JSON)."""

    rendering: str
    exit_code: int
    rules: tuple  # the rule ids it names, as its JSON rendering does


@dataclasses.dataclass(frozen=True)
class Outcome:
    """What became of one file: its report, or one for each profile a document claiming both a
    PDF/A and a PDF/UA profile declares, or the error that kept it from being validated. Plain
    values only, so that it travels between processes."""

    path: str
    exit_code: int  # the worst of its reports'
    seconds: float
    size: int | None  # None when the file could not be looked at
    reports: tuple = ()
    error: str | None = None


@dataclasses.dataclass(frozen=True)
class Task:
    """How every file of a run is validated: the profile by its code (None: the declared
    one), the rendering of the report (JSON or text, with the failures' occurrences or not) and
    the safety limits set, by SafetyLimits field."""

    profile_code: str | None
    as_json: bool
    limits: dict = dataclasses.field(default_factory=dict)
    details: bool = False


def validate_file(path, task):
    started = time.monotonic()
    size = None
    if path != STDIN:
        try:
            size = os.stat(path).st_size
        except OSError:
            pass
    try:
        reports = tuple(_rendered(report, path, task) for report in _reports(path, task))
        exit_code = worst_exit_code([report.exit_code for report in reports])
        return Outcome(path, exit_code, time.monotonic() - started, size, reports)
    except _revod.ValidationError as failure:
        error = with_limit_hint(str(failure))
    except ValueError as failure:  # the JSON writer refused a text of the report
        error = f"could not write the JSON report: {failure}"
    except (MemoryError, RuntimeError) as failure:
        error = f"internal error: {failure}"
    return Outcome(path, EXIT_ERROR, time.monotonic() - started, size, error=error)


def _reports(path, task):
    """The file's reports (declared_reports), read from the path or once from standard input."""
    limits = _revod.SafetyLimits(**task.limits)
    if path == STDIN:
        # Read once, as it may be validated twice; one byte past the limit lets the validator refuse it.
        source, validate = sys.stdin.buffer.read(limits.max_input_size + 1), _revod.validate_pdf_bytes
    else:
        source, validate = path, _revod.validate_pdf
    return declared_reports(validate, source, task.profile_code, limits)


def declared_reports(validate, source, profile_code, limits):
    """The reports of `validate(source, …)` under the profile, or the declared one; a document
    that claims both a PDF/A and a PDF/UA profile gets one report for each."""
    try:
        return [validate(source, PROFILES.get(profile_code), limits)]
    except _revod.ValidationError as failure:
        if profile_code is not None or not failure.declared_profiles:
            raise
        return [validate(source, profile, limits) for profile in failure.declared_profiles]


def _rendered(report, path, task):
    json_text = report.to_json() if task.as_json else None
    if task.details:
        rendering = detailed_json(report) if task.as_json else detailed_text(report)
    else:
        rendering = json_text or str(report)
    if json_text and path == STDIN:
        rendering = f'{{"file":"{STDIN}",' + rendering[1:]  # a report from bytes names no file
    return Report(rendering, report.exit_code(), _reported_rules(report, json_text))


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
