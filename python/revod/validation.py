"""Validating one file into an Outcome: the unit of work of every runner, in threads here or
on Dask workers."""

from __future__ import annotations

import dataclasses
import os
import time

import _revod

PROFILES = {
    "1b": _revod.ValidationProfile.PDF_A_1B,
    "1a": _revod.ValidationProfile.PDF_A_1A,
    "2b": _revod.ValidationProfile.PDF_A_2B,
    "2a": _revod.ValidationProfile.PDF_A_2A,
    "2u": _revod.ValidationProfile.PDF_A_2U,
    "3b": _revod.ValidationProfile.PDF_A_3B,
    "3a": _revod.ValidationProfile.PDF_A_3A,
    "3u": _revod.ValidationProfile.PDF_A_3U,
    "ua1": _revod.ValidationProfile.PDF_UA_1,
}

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


@dataclasses.dataclass(frozen=True)
class Task:
    """How every file of a run is validated: the profile by its code (None: the declared
    one) and the rendering of the report."""

    profile_code: str | None
    as_json: bool


def validate_file(path, task):
    started = time.monotonic()
    try:
        size = os.stat(path).st_size
    except OSError:
        size = None
    try:
        report = _revod.validate_pdf(path, PROFILES.get(task.profile_code))
        rendering = report.to_json() if task.as_json else str(report)
        exit_code, error = report.exit_code(), None
    except _revod.ValidationError as failure:
        rendering, exit_code, error = None, EXIT_ERROR, str(failure)
    except ValueError as failure:  # the JSON writer refused a text of the report
        rendering, exit_code, error = None, EXIT_ERROR, f"could not write the JSON report: {failure}"
    except (MemoryError, RuntimeError) as failure:
        rendering, exit_code, error = None, EXIT_ERROR, f"internal error: {failure}"
    return Outcome(path, exit_code, time.monotonic() - started, size, rendering, error)


def shown_text(text):
    """A path or message as printable text: bytes that are not UTF-8 (kept in a str as
    surrogate escapes) become U+FFFD, as in the JSON report."""
    return os.fsencode(text).decode("utf-8", "replace")
