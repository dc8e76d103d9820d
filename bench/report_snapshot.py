"""Writes the JSON report of every file of the corpus and realworld sets, one line each, so that two
builds can be compared byte for byte (diff the outputs).

Usage: PYTHONPATH=build/python pypy3 bench/report_snapshot.py OUTPUT [--shared DIR]

Corpus files are validated against their manifest profile; realworld files against every profile.
"""

import argparse
import pathlib

import _revod

PROFILES = {"1b": _revod.ValidationProfile.PDF_A_1B, "1a": _revod.ValidationProfile.PDF_A_1A,
            "2b": _revod.ValidationProfile.PDF_A_2B, "2a": _revod.ValidationProfile.PDF_A_2A,
            "2u": _revod.ValidationProfile.PDF_A_2U, "3b": _revod.ValidationProfile.PDF_A_3B,
            "3a": _revod.ValidationProfile.PDF_A_3A, "3u": _revod.ValidationProfile.PDF_A_3U,
            "ua1": _revod.ValidationProfile.PDF_UA_1}


def report_line(path, code):
    try:
        report = _revod.validate_pdf(path, PROFILES[code])
        failures = [(f.rule_id, str(f.category), f.message, str(f.object_id)) for f in report.failures]
        return f"{path.name}\t{code}\t{report.checks}\t{failures!r}"
    except _revod.ValidationError as error:
        return f"{path.name}\t{code}\terror: {error}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output")
    parser.add_argument("--shared", default=pathlib.Path(__file__).resolve().parents[2] / "shared")
    arguments = parser.parse_args()
    shared = pathlib.Path(arguments.shared)
    lines = []
    for row in (shared / "corpus" / "manifest.tsv").read_text().splitlines()[1:]:
        path, code = row.split("\t")[:2]
        if code in PROFILES:
            lines.append(report_line(shared / "corpus" / path, code))
    for path in sorted((shared / "realworld").glob("*.pdf")):
        lines.extend(report_line(path, code) for code in PROFILES)
    pathlib.Path(arguments.output).write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
