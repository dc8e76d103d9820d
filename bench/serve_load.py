"""Load test of `revod serve` over loopback: starts the service, sends REQUESTS requests from
CLIENTS concurrent clients (a tenth of them bad inputs: truncated, not a PDF, over the input
limit), checks that each gets the status it should, and prints requests per second, latency
percentiles and the service's memory.

Usage (from the repository, after building _revod_cpython):
    PYTHONPATH=build/python-cpython:python /usr/bin/python3 bench/serve_load.py [PDF...]
        [--requests 400] [--clients 8] [--workers 2]

Without PDF arguments it sends the realworld files of ../shared up to 2.5 MB. Exits 1 when a
request got a wrong status or a 5xx other than 503 and 504, or when the service's memory at the
end is more than 20 % above its memory after the first tenth of the requests.
"""

import argparse
import collections
import concurrent.futures
import http.client
import itertools
import math
import pathlib
import statistics
import subprocess
import sys
import time

import _revod

ROOT = pathlib.Path(__file__).resolve().parents[1]
REALWORLD = ROOT.parent / "shared" / "realworld"
MAX_FILE_SIZE = 5 * (1 << 19)
INPUT_LIMIT = 8 << 20  # the service's input limit here: the over-size inputs exceed it
PROFILES = ("1b", "2b", "ua1")
SECONDS_PER_REQUEST = 300
ALLOWED_GROWTH = 0.20


def expected_status(data, profile_code):
    """What the service must answer for a valid-size upload: a report, or the validator's error."""
    profile = getattr(_revod.ValidationProfile, "PDF_UA_1" if profile_code == "ua1" else "PDF_A_" + profile_code.upper())
    try:
        _revod.validate_pdf_bytes(data, profile)
        return 200
    except _revod.ValidationError:
        return 422


def workload(paths, count):
    """(label, body, query, expected status) for each request: every tenth a bad input."""
    good = []
    for path, profile in zip(paths, itertools.cycle(PROFILES)):
        data = path.read_bytes()
        good.append((path.name, data, f"?profile={profile}&details=1", expected_status(data, profile)))
    bad = [("truncated", good[0][1][: len(good[0][1]) // 3], "?profile=1b", 422),
           ("not-pdf", b"GIF89a not a PDF at all" * 100, "", 422),
           ("over-limit", b"%PDF-1.7\n" + b"%" * INPUT_LIMIT, "", 413)]
    cycle_good, cycle_bad = itertools.cycle(good), itertools.cycle(bad)
    return [next(cycle_bad) if index % 10 == 9 else next(cycle_good) for index in range(count)]


def rss_kib(pid, field="VmRSS"):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0


def start_service(workers):
    process = subprocess.Popen([sys.executable, "-m", "revod", "serve", "--port", "0", "--workers", str(workers),
                                "--max-input-size", str(INPUT_LIMIT)], stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline()
    if not line:
        raise SystemExit("the service did not start")
    host, port = line.strip().removeprefix("revod: serving on http://").rstrip("/").rsplit(":", 1)
    return process, (host, int(port))


def send(address, label, body, query):
    started = time.monotonic()
    connection = http.client.HTTPConnection(*address, timeout=SECONDS_PER_REQUEST)
    try:
        connection.request("POST", f"/validate{query}", body=body, headers={"Content-Type": "application/pdf"})
        response = connection.getresponse()
        response.read()
        status = response.status
    except (OSError, http.client.HTTPException) as error:
        status = f"{type(error).__name__}: {error}"
    finally:
        connection.close()
    return label, status, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("pdfs", nargs="*", type=pathlib.Path)
    parser.add_argument("--requests", type=int, default=400)
    parser.add_argument("--clients", type=int, default=8)
    parser.add_argument("--workers", type=int, default=2)
    arguments = parser.parse_args()
    paths = arguments.pdfs or sorted(path for path in REALWORLD.glob("*.pdf") if path.stat().st_size <= MAX_FILE_SIZE)
    requests = workload(paths, arguments.requests)
    print(f"{len(requests)} requests from {arguments.clients} clients, {len(paths)} files, "
          f"{sum(1 for request in requests if request[3] != 200)} expecting an error", flush=True)

    process, address = start_service(arguments.workers)
    results, wrong = [], []
    early_memory = None
    started = time.monotonic()
    try:
        with concurrent.futures.ThreadPoolExecutor(arguments.clients) as clients:
            futures = {clients.submit(send, address, label, body, query): expected
                       for label, body, query, expected in requests}
            for future in concurrent.futures.as_completed(futures):
                label, status, seconds = future.result()
                results.append((status, seconds))
                if len(results) == len(requests) // 10:
                    early_memory = rss_kib(process.pid)
                if status != futures[future] and status not in (503, 504):
                    wrong.append(f"{label}: {status}, expected {futures[future]}")
        elapsed = time.monotonic() - started
        end_memory, peak_memory = rss_kib(process.pid), rss_kib(process.pid, "VmHWM")  # VmHWM: the peak
    finally:
        process.terminate()
        process.wait()

    latencies = sorted(seconds for _, seconds in results)
    statuses = sorted(collections.Counter(status for status, _ in results).items(), key=str)
    growth = end_memory / early_memory - 1
    print(f"statuses:        {', '.join(f'{status}: {count}' for status, count in statuses)}")
    print(f"requests/s:      {len(results) / elapsed:.1f} ({elapsed:.1f} s)")
    print(f"latency:         p50 {statistics.median(latencies) * 1000:.0f} ms, "
          f"p99 {latencies[math.ceil(len(latencies) * 0.99) - 1] * 1000:.0f} ms, max {latencies[-1] * 1000:.0f} ms")
    print(f"memory (RSS):    after {len(requests) // 10} requests {early_memory / 1024:.0f} MiB, "
          f"at the end {end_memory / 1024:.0f} MiB ({growth:+.1%}), peak {peak_memory / 1024:.0f} MiB")
    for line in wrong:
        print("wrong status:", line)
    failed = wrong or growth > ALLOWED_GROWTH
    print("FAILED" if failed else "OK")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
