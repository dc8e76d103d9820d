"""Runs validations on a Dask distributed cluster, an existing one or a LocalCluster of worker
processes on this machine.

Paths go to the workers in batches, at most one batch per worker thread at a time, so that a
worker that dies takes only the batch it was validating with it. The scheduler reports such a
batch as lost (KilledWorker) once its allowed failures are used up (none on a LocalCluster
started here); its files are then retried one per task on the remaining workers, and a file
whose task is lost as well has been with a dying worker twice: it is reported as an error and
the run goes on.
"""

import collections
import contextlib
import logging
import signal

from revod.dask_address import local_worker_count
from revod.dask_task import validate_batch
from revod.validation import EXIT_ERROR, Outcome

CONNECT_TIMEOUT_SECONDS = 30
DEATHS_BEFORE_ERROR = 2
WORKER_DIED = "a Dask worker died twice while validating this file (killed, or crashed on the file)"
MAX_BATCH_SIZE = 32
BATCHES_PER_THREAD = 4  # enough batches that threads finishing early find work


class ClusterError(Exception):
    pass


@contextlib.contextmanager
def connected(address):
    """A distributed.Client for the address: "local:N" starts a LocalCluster of N single-thread
    worker processes for the run; anything else is the address of a running scheduler."""
    try:
        import dask
        import distributed
    except (ImportError, SyntaxError) as error:
        raise ClusterError(f"--dask needs the Python package distributed (Debian: python3-distributed), "
                           f"which this interpreter cannot import ({error}); ./revod runs --dask under "
                           f"CPython") from None
    workers = local_worker_count(address)
    with contextlib.ExitStack() as stack:
        if workers:
            # A file that kills its worker fails its batch at once, rather than killing more.
            stack.enter_context(dask.config.set({"distributed.scheduler.allowed-failures": 0}))
            # No worker extensions: none is used, and the shuffle extension fails an assertion,
            # printing a traceback, when a worker that its nanny restarted is closed.
            cluster = stack.enter_context(_without_interrupts(lambda: distributed.LocalCluster(
                n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None,
                silence_logs=logging.ERROR, extensions={})))
            client = stack.enter_context(distributed.Client(cluster))
        else:
            try:
                client = stack.enter_context(distributed.Client(address, timeout=CONNECT_TIMEOUT_SECONDS))
            except (OSError, TimeoutError) as error:
                raise ClusterError(f"could not connect to the Dask scheduler at {address}: {error}") from None
        try:
            client.wait_for_workers(workers or 1, timeout=CONNECT_TIMEOUT_SECONDS)
        except TimeoutError:
            raise ClusterError(f"the Dask scheduler at {address} has no workers") from None
        yield client


def _without_interrupts(start):
    """start(), with Ctrl-C ignored by the processes it starts: they inherit that, and this
    process, which receives Ctrl-C as they do, stops them."""
    previous = signal.signal(signal.SIGINT, signal.SIG_IGN)
    try:
        return start()
    finally:
        signal.signal(signal.SIGINT, previous)


def run_on_dask(client, paths, task, batch_size=None):
    """Yields (index, outcome) for the paths as their batches come back."""
    from distributed import wait
    from distributed.scheduler import KilledWorker

    size = batch_size or _automatic_batch_size(len(paths), _threads(client))
    queue = collections.deque(range(start, min(start + size, len(paths))) for start in range(0, len(paths), size))
    deaths = collections.Counter()
    running = {}
    try:
        while queue or running:
            while queue and len(running) < _threads(client):
                indexes = queue.popleft()
                running[client.submit(validate_batch, [paths[i] for i in indexes], task, pure=False)] = indexes
            for future in wait(list(running), return_when="FIRST_COMPLETED").done:
                indexes = running.pop(future)
                if future.status == "finished":
                    yield from zip(indexes, future.result())
                    continue
                failure = future.exception() if future.status == "error" else future.status
                if not isinstance(failure, KilledWorker):
                    raise ClusterError(f"a batch failed on the Dask cluster: {failure!r}")
                deaths.update(indexes)
                for index in reversed(indexes):
                    if deaths[index] >= DEATHS_BEFORE_ERROR:
                        yield index, Outcome(paths[index], EXIT_ERROR, 0.0, None, error=WORKER_DIED)
                    else:
                        queue.appendleft([index])
    finally:
        client.cancel(list(running))


def _threads(client):
    return max(1, sum(client.nthreads().values()))


def _automatic_batch_size(files, threads):
    return max(1, min(MAX_BATCH_SIZE, files // (threads * BATCHES_PER_THREAD)))
