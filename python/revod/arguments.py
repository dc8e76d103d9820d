"""The arguments of the revod command line, checked without the validator module, so that
`./revod` refuses a wrong command (and answers --help and --version) before it builds anything:

    python3 -m revod.arguments ARGUMENTS...

prints the answer to --help or --version, or a usage error on stderr (exit 1), and nothing
when the arguments are good and the validator has work to do."""

import argparse
import os
import re
import sys

import revod
from revod.dask_address import address_problem
from revod.summary import EXIT_ERROR

# The profile codes, in the order --list-rules shows them.
PROFILE_CODES = ("1b", "1a", "2b", "2a", "2u", "3b", "3a", "3u", "4", "4e", "4f", "ua1")
STDIN = "-"
SERVE = "serve"  # the first argument that starts the service (./serve names a file of that name)

EXIT_CODES = """exit codes:
  0    every file complies
  2    a file does not comply
  1    a file could not be validated, a failure of the Operational category, or a usage error
  130  interrupted (Ctrl-C)
Over several files the code is the worst of theirs, 1 before 2 before 0."""

_SIZE = re.compile(r"(\d+)\s*([kmg]?)(?:i?b)?", re.IGNORECASE)
_SIZE_UNITS = {"": 1, "k": 1 << 10, "m": 1 << 20, "g": 1 << 30}

# The safety limits the command line can set: SafetyLimits field, what it bounds, whether it is a size.
LIMITS = (
    ("max_input_size", "the size of an input file", True),
    ("max_decoded_stream_size", "the decoded size of one stream", True),
    ("max_total_decoded_content_size", "the decoded size of all content streams of a file", True),
    ("max_object_count", "the number of objects of a file", False),
    ("max_reference_depth", "the length of a chain of references", False),
    ("max_xref_revisions", "the number of cross-reference sections of a file", False),
)


def limit_option(field):
    return "--" + field.replace("_", "-")


class UsageError(Exception):
    pass


class _Parser(argparse.ArgumentParser):
    # A usage error exits with 1 like any other error, never with 2, which means "not compliant".
    def error(self, message):
        raise UsageError(message)


def _positive(convert, expected):
    """An argument type: `convert` of the text, which must come out above 0."""
    def positive(text):
        try:
            value = convert(text)
        except ValueError:
            value = 0
        if not value > 0:
            raise argparse.ArgumentTypeError(f"expected {expected}, got {text!r}")
        return value
    return positive


_positive_integer = _positive(int, "a positive integer")
_seconds = _positive(float, "a positive number of seconds")


def _size(text):
    size = _SIZE.fullmatch(text.strip())
    if not size or int(size.group(1)) < 1:
        raise argparse.ArgumentTypeError(f"expected a positive size such as 512M, got {text!r}")
    return int(size.group(1)) * _SIZE_UNITS[size.group(2).lower()]


def _port(text):
    if not text.isdigit() or int(text) > 65535:
        raise argparse.ArgumentTypeError(f"expected a port number (0 for any free port), got {text!r}")
    return int(text)


def _dask_address(text):
    problem = address_problem(text)
    if problem:
        raise argparse.ArgumentTypeError(problem)
    return text


def parser():
    parser = _Parser(prog="revod", description="Validate PDF files against PDF/A or PDF/UA profiles. "
                                               f"`revod {SERVE}` starts the validation service "
                                               f"(see revod {SERVE} --help).",
                     epilog=EXIT_CODES, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="*", metavar="FILE",
                        help="a PDF file, a directory searched for PDF files, or - for standard input")
    parser.add_argument("--profile", choices=PROFILE_CODES,
                        help="the profile to validate against (default: the one each document declares)")
    parser.add_argument("--json", action="store_true", help="print one JSON line per file")
    parser.add_argument("--details", action="store_true",
                        help="list under each failure where it occurs: page, object and message of each "
                             "occurrence (up to 256 per rule); in JSON and --output records also the "
                             "failure's category, object and count, and the report's checks and document")
    parser.add_argument("--list-rules", action="store_true",
                        help="list the rules the profile (default: every profile) can report, with category, "
                             "source file, message and clause, and exit")
    parser.add_argument("--explain", metavar="RULE-ID",
                        help="print what the rule checks, the profiles it applies under, the clauses of the "
                             "standards behind it and its message, and exit")
    parser.add_argument("--jobs", type=_positive_integer, metavar="N",
                        help="files validated at the same time (default: the number of processors)")
    parser.add_argument("--version", action="version", version=f"revod {revod.__version__}")

    inputs = parser.add_argument_group("directories")
    inputs.add_argument("-r", "--recursive", action="store_true",
                        help="search directories and all their subdirectories")
    inputs.add_argument("--include", action="append", metavar="PATTERN",
                        help="validate the files of directories whose names match PATTERN, ignoring case; "
                             "may be repeated (default: *.pdf)")

    _add_limits(parser)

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
    batch.add_argument("--html", metavar="REPORT.html",
                       help="write the reports to one self-contained HTML page: a summary table, a section "
                            "per file and the explanations of the rules that occur")
    parser.set_defaults(command=None)
    return parser


def _add_limits(parser):
    limits = parser.add_argument_group("limits", "Bounds on the work for one file; sizes in bytes, or with "
                                                 "K, M or G for KiB, MiB or GiB (512M).")
    for field, bounded, is_size in LIMITS:
        limits.add_argument(limit_option(field), dest=field, type=_size if is_size else _positive_integer,
                            metavar="SIZE" if is_size else "N", help=f"the limit on {bounded}")


def serve_parser():
    parser = _Parser(prog=f"revod {SERVE}", description="Validate PDF files sent over HTTP, with a page for "
                                                        "people at / (see the README for the API).")
    parser.add_argument("--host", default="127.0.0.1", help="the address to listen on (default: 127.0.0.1)")
    parser.add_argument("--port", type=_port, default=8080, help="the port to listen on (default: 8080)")
    workers = os.cpu_count() or 1
    parser.add_argument("--workers", type=_positive_integer, default=workers, metavar="N",
                        help=f"validations run at the same time (default: the number of processors, {workers})")
    parser.add_argument("--queue", type=int, default=None, metavar="N",
                        help="validations that may wait for a worker before more get 503 (default: 4 per worker)")
    parser.add_argument("--timeout", type=_seconds, default=60.0, metavar="SECONDS",
                        help="the time limit of one validation, its wait for a worker included (default: 60)")
    parser.add_argument("--upload-timeout", type=_seconds, default=60.0, metavar="SECONDS",
                        help="the time limit of one upload (default: 60)")
    _add_limits(parser)
    parser.set_defaults(command=SERVE)
    return parser


def parse(argv):
    if argv[:1] == [SERVE]:
        arguments = serve_parser().parse_args(argv[1:])
        if arguments.queue is None:
            arguments.queue = 4 * arguments.workers
        elif arguments.queue < 0:
            raise UsageError("--queue takes a number of validations, 0 or more")
        return arguments
    arguments = parser().parse_args(argv)
    if arguments.list_rules:
        if arguments.files:
            raise UsageError("--list-rules takes no files")
        return arguments
    if arguments.explain:
        if arguments.files:
            raise UsageError("--explain takes no files")
        return arguments
    if not arguments.files:
        raise UsageError("the following arguments are required: FILE")
    if arguments.resume and not arguments.output:
        raise UsageError("--resume continues an --output file; name it")
    if arguments.dask and arguments.jobs:
        raise UsageError("--jobs does not apply with --dask, where the workers' threads validate")
    if arguments.batch_size and not arguments.dask:
        raise UsageError("--batch-size applies only with --dask")
    if arguments.dask and STDIN in arguments.files:
        raise UsageError("standard input (-) cannot be sent to Dask workers")
    if arguments.html and arguments.json:
        raise UsageError("--json does not apply with --html, which takes the reports")
    return arguments


def set_limits(arguments):
    """The limits the arguments set, by SafetyLimits field."""
    return {field: getattr(arguments, field) for field, _, _ in LIMITS if getattr(arguments, field) is not None}


def parse_or_explain(argv):
    """The parsed arguments, or None after a usage error was printed on stderr, in one line."""
    try:
        return parse(argv)
    except UsageError as error:
        print(f"revod: error: {error} (see revod --help)", file=sys.stderr)
        return None


if __name__ == "__main__":
    sys.exit(EXIT_ERROR if parse_or_explain(sys.argv[1:]) is None else 0)
