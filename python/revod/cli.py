"""revod FILE... [--profile NAME] [--json] [--jobs N]

Validates PDF files and prints a text report per file, or one JSON line per file with
--json. The exit code is the report's exit code for one file and the worst over several
(1 for errors, then 2 for non-compliance, then 0).
"""

import argparse
import concurrent.futures
import os
import sys

import _revod
from revod.inputs import collect_inputs
from revod.progress import Progress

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
# Exit codes from the least to the most severe: an error hides non-compliance, as in a
# report's own exit code.
SEVERITY = {0: 0, 2: 1, EXIT_ERROR: 2}


def worst_exit_code(codes):
    """The exit code for several files: the most severe of theirs, 0 for none."""
    return max(codes, key=SEVERITY.__getitem__, default=0)


class UsageError(Exception):
    pass


class _Parser(argparse.ArgumentParser):
    # A usage error exits with 1 like any other error, never with 2, which means "not compliant".
    def error(self, message):
        raise UsageError(message)


def _positive_integer(text):
    try:
        value = int(text)
    except ValueError:
        value = 0
    if value < 1:
        raise argparse.ArgumentTypeError(f"expected a positive integer, got {text!r}")
    return value


def _parser():
    parser = _Parser(prog="revod", description="Validate PDF files against PDF/A or PDF/UA profiles.")
    parser.add_argument("files", nargs="+", metavar="FILE", help="a PDF file, or a directory searched for *.pdf")
    parser.add_argument("--profile", choices=list(PROFILES),
                        help="the profile to validate against (default: the one each document declares)")
    parser.add_argument("--json", action="store_true", help="print one JSON line per file")
    parser.add_argument("--jobs", type=_positive_integer, default=os.cpu_count() or 1, metavar="N",
                        help="files validated at the same time (default: the number of processors)")
    return parser


class _Outcome:
    def __init__(self, path, output=None, error=None, exit_code=EXIT_ERROR):
        self.path = path
        self.output = output
        self.error = error
        self.exit_code = exit_code


def _validate(path, profile, as_json):
    try:
        report = _revod.validate_pdf(path, profile)
        output = report.to_json() if as_json else str(report)
        return _Outcome(path, output=output, exit_code=report.exit_code())
    except _revod.ValidationError as error:
        return _Outcome(path, error=str(error))
    except ValueError as error:  # the JSON writer refused a text of the report
        return _Outcome(path, error=f"could not write the JSON report: {error}")
    except (MemoryError, RuntimeError) as error:
        return _Outcome(path, error=f"internal error: {error}")


def shown_path(path):
    """A path as printable text: bytes that are not UTF-8 become U+FFFD, as in the JSON report."""
    return os.fsencode(path).decode("utf-8", "replace")


def _print_outcome(outcome, as_json, several):
    if outcome.error is not None:
        print(f"{shown_path(outcome.path)}: {outcome.error}", file=sys.stderr, flush=True)
        return
    if as_json:
        print(outcome.output, flush=True)
        return
    if several:
        print(f"File: {shown_path(outcome.path)}")
    print(outcome.output, end="\n" if several else "", flush=True)


def _validate_all(files, arguments, progress):
    """Exit codes of the files, printing each outcome in input order as soon as it and those
    before it are done."""
    profile = PROFILES.get(arguments.profile)
    several = len(files) > 1
    codes = []
    executor = concurrent.futures.ThreadPoolExecutor(max_workers=min(arguments.jobs, max(len(files), 1)))
    try:
        futures = [executor.submit(_validate, path, profile, arguments.json) for path in files]
        for future in futures:
            future.add_done_callback(lambda _: progress.step())
        for future in futures:
            outcome = future.result()
            progress.clear()
            _print_outcome(outcome, arguments.json, several)
            progress.redraw()
            codes.append(outcome.exit_code)
    finally:
        # On an interrupt or a closed stdout, runs not yet started are dropped.
        executor.shutdown(wait=False, cancel_futures=True)
        progress.clear()
    return codes


def main(argv=None):
    try:
        arguments = _parser().parse_args(argv)
    except UsageError as error:
        _parser().print_usage(sys.stderr)
        print(f"revod: error: {error}", file=sys.stderr)
        return EXIT_ERROR

    problems = []

    def report_problem(text):
        problems.append(text)
        print(text, file=sys.stderr, flush=True)

    files = collect_inputs(arguments.files, report_problem)
    try:
        codes = _validate_all(files, arguments, Progress(len(files)))
    except KeyboardInterrupt:
        return 130
    except BrokenPipeError:
        # The reader of stdout went away (e.g. "| head"): stop quietly, and keep Python from
        # failing again when it flushes stdout at exit.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        return EXIT_ERROR
    return worst_exit_code(codes + ([EXIT_ERROR] if problems else []))
