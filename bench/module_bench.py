"""Per-call cost and memory use of the _revod module, seen from Python.

Validates one small PDF (a built-in one-page file, or FILE) CALLS times in one thread and
then split over 2 threads, by bytes and by path, and once more with a profile the module
refuses before any document work: that last figure is the module's own per-call overhead
(argument conversion, releasing and retaking the interpreter lock, raising the error).
Memory: the resident set size before and after each run of CALLS calls, which stays flat
when nothing leaks.

Run from the repository root, after building (scripts/build):
    PYTHONPATH=build/python:python pypy3 bench/module_bench.py [FILE] [--calls N]
"""

import argparse
import gc
import os
import pathlib
import sys
import tempfile
import threading
import time

import _revod
from _revod import ValidationProfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "python"))
from pdf_builder import minimal_document  # noqa: E402  (the test PDF builder)


def resident_kib():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE") // 1024


def touch(report):
    """Uses every part of a report, so that leaks in the getters and renderings show."""
    str(report), repr(report), report.checks, report.document, report.exit_code()
    for failure in report.failures:
        failure.rule_id, failure.message, failure.object_id, failure.category
    try:
        report.to_json()
    except ValueError:
        pass


def call_many(function, argument, profile, count, outcomes):
    for _ in range(count):
        try:
            touch(function(argument, profile))
            outcomes["report"] = outcomes.get("report", 0) + 1
        except _revod.ValidationError as error:
            outcomes[str(error)] = outcomes.get(str(error), 0) + 1


def run(function, argument, profile, calls, threads):
    outcomes = {}
    gc.collect()
    rss_before = resident_kib()
    workers = [threading.Thread(target=call_many, args=(function, argument, profile, calls // threads, outcomes))
               for _ in range(threads)]
    start = time.perf_counter()
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    elapsed = time.perf_counter() - start
    gc.collect()
    return elapsed, rss_before, resident_kib(), outcomes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("file", nargs="?", type=pathlib.Path, help="the PDF to validate (default: a built-in one)")
    parser.add_argument("--calls", type=int, default=10_000)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        path = arguments.file or pathlib.Path(folder) / "minimal.pdf"
        if arguments.file is None:
            path.write_bytes(minimal_document())
        data = path.read_bytes()
        print(f"{sys.implementation.name} {sys.version.split()[0]}, {os.cpu_count()} processors; "
              f"{path.name}, {len(data)} bytes; {arguments.calls} calls per run")
        cases = [
            ("validate_pdf_bytes", _revod.validate_pdf_bytes, data, ValidationProfile.PDF_A_1B),
            ("validate_pdf", _revod.validate_pdf, path, ValidationProfile.PDF_A_1B),
            ("refused profile", _revod.validate_pdf_bytes, data, ValidationProfile.PDF_A_4),
        ]
        call_many(_revod.validate_pdf_bytes, data, ValidationProfile.PDF_A_1B, 1000, {})  # warm-up
        print(f"{'case':<20} {'threads':>7} {'us/call':>9} {'calls/s':>9} {'RSS KiB before':>15} {'after':>9}  outcome")
        for name, function, argument, profile in cases:
            for threads in (1, 2):
                elapsed, before, after, outcomes = run(function, argument, profile, arguments.calls, threads)
                outcome = ", ".join(f"{count}x {text}" for text, count in sorted(outcomes.items()))
                print(f"{name:<20} {threads:>7} {elapsed / arguments.calls * 1e6:>9.1f} "
                      f"{arguments.calls / elapsed:>9.0f} {before:>15} {after:>9}  {outcome}")


if __name__ == "__main__":
    main()
