"""revod FILE... [--profile NAME] [--json] [--jobs N] [--recursive] [--include PATTERN]
                [--output FILE.jsonl [--resume]] [--dask ADDRESS [--batch-size N]]
   revod --list-rules [--profile NAME]

Validates PDF files and prints a text report per file, or one JSON line per file with
--json; with --output, writes one JSON record per file to a JSON Lines file as each file is
done and closes with a summary on stderr. The exit code is the report's exit code for one
file and the worst over several (1 for errors, then 2 for non-compliance, then 0).
"""

import argparse
import contextlib
import json
import os
import sys
import time

from revod.dask_runner import ClusterError, connected, local_worker_count, run_on_dask
from revod.inputs import DEFAULT_PATTERNS, collect_inputs
from revod.jsonl_output import JsonLinesOutput, OutputError
from revod.progress import Progress
from revod.records import path_key, record_line
from revod.report_printer import ReportPrinter
from revod.rule_list import rule_lines
from revod.summary import EXIT_ERROR, Summary, worst_exit_code
from revod.thread_runner import run_in_threads
from revod.validation import PROFILES, Task

EXIT_INTERRUPTED = 130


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


def _dask_address(text):
    if local_worker_count(text) == 0:
        raise argparse.ArgumentTypeError(f"expected local:N with N a positive integer, got {text!r}")
    return text


def _parser():
    parser = _Parser(prog="revod", description="Validate PDF files against PDF/A or PDF/UA profiles.")
    parser.add_argument("files", nargs="*", metavar="FILE",
                        help="a PDF file, or a directory searched for PDF files")
    parser.add_argument("--profile", choices=list(PROFILES),
                        help="the profile to validate against (default: the one each document declares)")
    parser.add_argument("--json", action="store_true", help="print one JSON line per file")
    parser.add_argument("--list-rules", action="store_true",
                        help="list the rules the profile (default: every profile) can report, with category, "
                             "source file and message, and exit")
    parser.add_argument("--jobs", type=_positive_integer, metavar="N",
                        help="files validated at the same time (default: the number of processors)")

    inputs = parser.add_argument_group("directories")
    inputs.add_argument("-r", "--recursive", action="store_true",
                        help="search directories and all their subdirectories")
    inputs.add_argument("--include", action="append", metavar="PATTERN",
                        help="validate the files of directories whose names match PATTERN, ignoring case; "
                             "may be repeated (default: *.pdf)")

    batch = parser.add_argument_group("batch runs")
    batch.add_argument("--output", metavar="FILE.jsonl",
                       help="write one JSON record per file to FILE.jsonl as each file is done, and a summary "
                            "on stderr")
    batch.add_argument("--resume", action="store_true",
                       help="continue the --output file of an interrupted run, skipping the files it holds")
    batch.add_argument("--dask", type=_dask_address, metavar="ADDRESS",
                       help="validate on the Dask cluster whose scheduler is at ADDRESS, or on local:N, "
                            "N worker processes started on this machine")
    batch.add_argument("--batch-size", type=_positive_integer, metavar="N",
                       help="files sent to a Dask worker at a time (default: by the number of files)")
    return parser


def _parse(argv):
    arguments = _parser().parse_args(argv)
    if arguments.list_rules:
        if arguments.files:
            raise UsageError("--list-rules takes no files")
        return arguments
    if not arguments.files:
        raise UsageError("the following arguments are required: FILE")
    if arguments.resume and not arguments.output:
        raise UsageError("--resume continues an --output file; name it")
    if arguments.dask and arguments.jobs:
        raise UsageError("--jobs does not apply with --dask, where the workers' threads validate")
    if arguments.batch_size and not arguments.dask:
        raise UsageError("--batch-size applies only with --dask")
    return arguments


@contextlib.contextmanager
def _outcomes(paths, task, arguments):
    """(index, outcome) pairs for the paths, validated where the arguments say."""
    if not paths:  # e.g. everything done already: no cluster to start
        yield iter(())
    elif arguments.dask:
        with connected(arguments.dask) as client, contextlib.closing(
                run_on_dask(client, paths, task, arguments.batch_size)) as outcomes:
            yield outcomes
    else:
        jobs = arguments.jobs or os.cpu_count() or 1
        with contextlib.closing(run_in_threads(paths, task, min(jobs, len(paths)))) as outcomes:
            yield outcomes


def _print_reports(files, arguments):
    """Validates the files, printing their reports; returns their exit codes."""
    task = Task(arguments.profile, arguments.json)
    progress = Progress(len(files))
    printer = ReportPrinter(arguments.json, len(files) > 1, progress)
    codes = []
    try:
        with _outcomes(files, task, arguments) as outcomes:
            for index, outcome in outcomes:
                printer.add(index, outcome)
                progress.step()
                codes.append(outcome.exit_code)
    finally:
        progress.clear()
    return codes


def _write_records(files, arguments):
    """Validates the files not yet in the --output file, appending their records, and prints the
    summary; returns the exit codes of all records."""
    summary = Summary(arguments.output)
    with JsonLinesOutput(arguments.output, arguments.resume, summary.add_earlier) as output:
        todo = list({path_key(path): path for path in files if path_key(path) not in output.done}.values())
        with _outcomes(todo, Task(arguments.profile, as_json=True), arguments) as outcomes:
            started = time.monotonic()
            progress = Progress(len(todo))
            try:
                for _, outcome in outcomes:
                    line = record_line(outcome)
                    output.append(line)
                    summary.add(json.loads(line))
                    progress.step()
            finally:
                progress.clear()
                print(summary.render(time.monotonic() - started), end="", file=sys.stderr, flush=True)
    return [summary.exit_code()]


def main(argv=None):
    try:
        arguments = _parse(argv)
    except UsageError as error:
        _parser().print_usage(sys.stderr)
        print(f"revod: error: {error}", file=sys.stderr)
        return EXIT_ERROR

    problems = []

    def report_problem(text):
        problems.append(text)
        print(text, file=sys.stderr, flush=True)

    try:
        if arguments.list_rules:
            print("\n".join(rule_lines([arguments.profile] if arguments.profile else list(PROFILES))))
            return 0
        files = collect_inputs(arguments.files, report_problem, recursive=arguments.recursive,
                              patterns=arguments.include or DEFAULT_PATTERNS)
        codes = (_write_records if arguments.output else _print_reports)(files, arguments)
    except KeyboardInterrupt:
        return EXIT_INTERRUPTED
    except BrokenPipeError:
        # The reader of stdout went away (e.g. "| head"): stop quietly, and keep Python from
        # failing again when it flushes stdout at exit.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        return EXIT_ERROR
    except (OutputError, ClusterError) as error:
        print(f"revod: {error}", file=sys.stderr, flush=True)
        return EXIT_ERROR
    return worst_exit_code(codes + ([EXIT_ERROR] if problems else []))
