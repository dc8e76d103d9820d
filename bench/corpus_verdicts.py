"""Compares our verdicts with the expected ones of the conformance corpus.

Usage: PYTHONPATH=build/python pypy3 bench/corpus_verdicts.py [CORPUS_DIR] [--profiles 1b,2b,ua1]

For each profile: how many pass- and fail-expected files we judge the same way, how many end in a
ValidationError, and which rule ids fire on pass-expected files (with how many files each).
"""

import argparse
import collections
import pathlib

import _revod

PROFILES = {"1b": _revod.ValidationProfile.PDF_A_1B, "1a": _revod.ValidationProfile.PDF_A_1A,
            "2b": _revod.ValidationProfile.PDF_A_2B, "2a": _revod.ValidationProfile.PDF_A_2A,
            "2u": _revod.ValidationProfile.PDF_A_2U, "3b": _revod.ValidationProfile.PDF_A_3B,
            "3a": _revod.ValidationProfile.PDF_A_3A, "3u": _revod.ValidationProfile.PDF_A_3U,
            "4": _revod.ValidationProfile.PDF_A_4, "4e": _revod.ValidationProfile.PDF_A_4E,
            "4f": _revod.ValidationProfile.PDF_A_4F, "ua1": _revod.ValidationProfile.PDF_UA_1}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("corpus", nargs="?", default=pathlib.Path(__file__).resolve().parents[2] / "shared" / "corpus")
    parser.add_argument("--profiles", default=",".join(PROFILES))
    arguments = parser.parse_args()
    corpus = pathlib.Path(arguments.corpus)
    wanted = arguments.profiles.split(",")

    rows = [line.split("\t") for line in (corpus / "manifest.tsv").read_text().splitlines()[1:]]
    for code in wanted:
        counts = collections.Counter()
        rules_on_pass = collections.Counter()
        errors = collections.Counter()
        for path, profile, expected, _group in rows:
            if profile != code:
                continue
            try:
                report = _revod.validate_pdf(corpus / path, PROFILES[code])
            except _revod.ValidationError as error:
                errors[str(error)] += 1
                continue
            counts[(expected, report.is_compliant)] += 1
            if expected == "pass":
                for rule in sorted({failure.rule_id for failure in report.failures}):
                    rules_on_pass[rule] += 1
        print(f"{code}: pass-expected compliant {counts[('pass', True)]} of "
              f"{counts[('pass', True)] + counts[('pass', False)]}; fail-expected non-compliant "
              f"{counts[('fail', False)]} of {counts[('fail', True)] + counts[('fail', False)]}")
        for rule, files in rules_on_pass.most_common():
            print(f"    fires on {files} pass-expected file(s): {rule}")
        for text, files in errors.most_common():
            print(f"    error in {files} file(s): {text}")


if __name__ == "__main__":
    main()
