"""revod FILE... [--profile NAME] [--json] [--details] [--jobs N] [--recursive] [--include PATTERN]
                [--max-input-size SIZE] [--max-decoded-stream-size SIZE] ...
                [--output FILE.jsonl [--resume]] [--html REPORT.html] [--dask ADDRESS [--batch-size N]]
   revod serve [--host 127.0.0.1] [--port 8080] [--workers N]
   revod --list-rules [--profile NAME]
   revod --explain RULE-ID
   revod --version

Validates PDF files and prints a text report per file, or one JSON line per file with
--json (with --details, each failure lists its occurrences and their pages); with --output,
writes one JSON record per file to a JSON Lines file as each file is done and closes with a
summary on stderr; with --html, writes the reports to one HTML page. `revod serve` validates
over HTTP (see revod.service). The exit code is the report's exit code for one
file and the worst over several (1 for errors, then 2 for non-compliance, then 0).
"""

import contextlib
import json
import os
import signal
import sys
import time

from revod.arguments import SERVE, parse_or_explain, set_limits
from revod.html_report import HtmlReport
from revod.dask_runner import ClusterError, connected, run_on_dask
from revod.inputs import DEFAULT_PATTERNS, collect_inputs, unique_files
from revod.jsonl_output import JsonLinesOutput, OutputError
from revod.progress import Progress
from revod.records import path_key, record_lines
from revod.report_printer import ReportPrinter
from revod.rule_explanation import explanation_lines
from revod.rule_list import rule_lines
from revod.summary import EXIT_ERROR, Summary, worst_exit_code
from revod.thread_runner import run_in_threads
from revod.validation import PROFILES, Task

EXIT_INTERRUPTED = 130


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
    """Validates the files, printing their reports, and over several files a summary;
    returns their exit codes."""
    task = Task(arguments.profile, arguments.json, set_limits(arguments), arguments.details)
    progress = Progress(len(files))
    printer = ReportPrinter(arguments.json, len(files) > 1, progress)
    summary = Summary()
    codes = []
    with _summarised(summary, len(files) > 1, len(files), progress):
        with _outcomes(files, task, arguments) as outcomes:
            for index, outcome in outcomes:
                printer.add(index, outcome)
                progress.step()
                codes.append(outcome.exit_code)
                for report in outcome.reports:
                    summary.add(report.exit_code, report.rules)
                if outcome.error is not None:
                    summary.add(outcome.exit_code, ())
    return codes


def _write_records(files, arguments):
    """Validates the files not yet in the --output file, appending their records, and prints the
    summary; returns the exit codes of all records."""
    summary = Summary(arguments.output)
    with _record_output(arguments, summary) as output:
        todo = list({path_key(path): path for path in files if path_key(path) not in output.done}.values())
        progress = Progress(len(todo))
        # The page lists the occurrences, so its records carry them.
        task = Task(arguments.profile, True, set_limits(arguments), arguments.details or bool(arguments.html))
        with _summarised(summary, True, summary.earlier + len(todo), progress):
            with _outcomes(todo, task, arguments) as outcomes:
                for _, outcome in outcomes:
                    for line in record_lines(outcome):
                        with _interrupt_held():
                            output.append(line)
                            summary.add_record(json.loads(line))
                    progress.step()
    return [summary.exit_code()]


@contextlib.contextmanager
def _interrupt_held():
    """Holds Ctrl-C back until the block ends, so that a record written is also counted."""
    caught = []
    previous = signal.signal(signal.SIGINT, lambda number, frame: caught.append(number))
    try:
        yield
    finally:
        signal.signal(signal.SIGINT, previous)
    if caught:
        signal.raise_signal(signal.SIGINT)


@contextlib.contextmanager
def _record_output(arguments, summary):
    """Where the records go: the --output file, the --html page, or both."""
    if not arguments.html:
        with JsonLinesOutput(arguments.output, arguments.resume, summary.add_earlier) as output:
            yield output
        return
    page = HtmlReport(arguments.html)

    def add_earlier(record):
        summary.add_earlier(record)
        page.add(record)

    with contextlib.closing(page):
        if arguments.output:
            with JsonLinesOutput(arguments.output, arguments.resume, add_earlier) as page.records_output:
                yield page
        else:
            yield page


@contextlib.contextmanager
def _summarised(summary, shown, total, progress):
    """Prints the summary on stderr when the run ends (if shown), saying so when it was
    interrupted, out of the total of files it was to do."""
    started = time.monotonic()
    interrupted_total = None
    try:
        yield
    except KeyboardInterrupt:
        interrupted_total = total
        raise
    finally:
        progress.clear()
        if shown:
            print(summary.render(time.monotonic() - started, interrupted_total), end="", file=sys.stderr, flush=True)


def _explain(rule_id):
    lines = explanation_lines(rule_id)
    if lines is None:
        print(f"revod: error: unknown rule id {rule_id} (see revod --list-rules)", file=sys.stderr, flush=True)
        return EXIT_ERROR
    print("\n".join(lines))
    return 0


def main(argv=None):
    arguments = parse_or_explain(sys.argv[1:] if argv is None else argv)
    if arguments is None:
        return EXIT_ERROR

    if arguments.command == SERVE:
        from revod.service import serve  # on CPython only, where aiohttp is
        return serve(arguments, set_limits(arguments))

    problems = []

    def report_problem(text):
        problems.append(text)
        print(text, file=sys.stderr, flush=True)

    try:
        if arguments.list_rules:
            print("\n".join(rule_lines([arguments.profile] if arguments.profile else list(PROFILES))))
            return 0
        if arguments.explain:
            return _explain(arguments.explain)
        files = unique_files(collect_inputs(arguments.files, report_problem, recursive=arguments.recursive,
                                            patterns=arguments.include or DEFAULT_PATTERNS))
        codes = (_write_records if arguments.output or arguments.html else _print_reports)(files, arguments)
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
