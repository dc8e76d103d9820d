"""Prints outcomes on stdout in input order: each file's report as soon as it and the files
before it are done, errors on stderr as "FILE: message"."""

import sys

from revod.validation import shown_text


class ReportPrinter:
    def __init__(self, as_json, several, progress):
        self._as_json = as_json
        self._several = several
        self._progress = progress
        self._waiting = {}
        self._next = 0

    def add(self, index, outcome):
        self._waiting[index] = outcome
        while self._next in self._waiting:
            self._progress.clear()
            self._print(self._waiting.pop(self._next))
            self._next += 1

    def _print(self, outcome):
        if outcome.error is not None:
            print(f"{shown_text(outcome.path)}: {outcome.error}", file=sys.stderr, flush=True)
            return
        for number, report in enumerate(outcome.reports, start=1):
            if self._as_json:
                print(report.rendering, flush=True)
                continue
            if self._several:
                print(f"File: {shown_text(outcome.path)}")
            # Reports of one file (one per profile it claims) are set apart as those of several.
            apart = self._several or number < len(outcome.reports)
            print(report.rendering, end="\n" if apart else "", flush=True)
