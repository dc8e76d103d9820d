"""Runs validations in threads of this process (the module releases the interpreter lock while
it validates)."""

import concurrent.futures
import itertools

from revod.validation import validate_file

QUEUED_PER_THREAD = 2  # files handed out ahead, so threads never wait, and memory stays flat


def run_in_threads(paths, task, jobs):
    """Yields (index, outcome) for the paths, each as soon as its file is done."""
    executor = concurrent.futures.ThreadPoolExecutor(max_workers=jobs)
    upcoming = enumerate(paths)
    running = {}
    try:
        while True:
            for index, path in itertools.islice(upcoming, jobs * QUEUED_PER_THREAD - len(running)):
                running[executor.submit(validate_file, path, task)] = index
            if not running:
                return
            done, _ = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in sorted(done, key=running.get):  # in input order when several are done
                yield running.pop(future), future.result()
    finally:
        # On an interrupt or a closed stdout, files not yet started are dropped.
        executor.shutdown(wait=False, cancel_futures=True)
