"""Starts `revod serve` in a child process on a free loopback port, under CPython with the
CPython build of the module (as the revod launcher does), and talks to it with the standard library."""

import contextlib
import http.client
import json
import pathlib
import subprocess

import pytest

import _revod

CPYTHON = "/usr/bin/python3"
ROOT = pathlib.Path(__file__).parents[2]
SECONDS_TO_START = 60


def cpython_module_dir():
    """build/python-cpython beside the module under test (which is that one under CPython)."""
    module_dir = pathlib.Path(_revod.__file__).parent
    return module_dir if module_dir.name == "python-cpython" else module_dir.parent / "python-cpython"


def _service_runs_here():
    probe = subprocess.run([CPYTHON, "-c", "import aiohttp"], capture_output=True)
    return probe.returncode == 0 and any(cpython_module_dir().glob("_revod.cpython*.so"))


@contextlib.contextmanager
def running_service(*arguments, temp_dir=None):
    """The service's address, e.g. ("127.0.0.1", 40123), while it runs, with temp_dir as its
    temporary directory."""
    if not _service_runs_here():
        pytest.skip("the service needs /usr/bin/python3 with aiohttp and the module's CPython build")
    env = {"PYTHONPATH": f"{cpython_module_dir()}:{ROOT / 'python'}", "PATH": "/usr/bin:/bin"}
    if temp_dir is not None:
        env["TMPDIR"] = str(temp_dir)
    process = subprocess.Popen([CPYTHON, "-m", "revod", "serve", "--port", "0", *map(str, arguments)],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    try:
        line = process.stdout.readline()  # "revod: serving on http://127.0.0.1:PORT/"
        if not line:
            raise AssertionError(f"the service did not start: {process.stderr.read()}")
        host, port = line.strip().removeprefix("revod: serving on http://").rstrip("/").rsplit(":", 1)
        yield host, int(port)
    finally:
        process.terminate()
        process.wait(SECONDS_TO_START)
        process.stdout.close()
        process.stderr.close()


def request(address, method, path, body=None, headers=None):
    """(status, headers, body parsed as JSON when it is JSON)."""
    connection = http.client.HTTPConnection(*address, timeout=SECONDS_TO_START)
    try:
        connection.request(method, path, body=body, headers=headers or {})
        response = connection.getresponse()
        data = response.read()
        parsed = json.loads(data) if response.getheader("Content-Type", "").startswith("application/json") else data
        return response.status, response, parsed
    finally:
        connection.close()


def multipart(name, data, boundary="revod-test-boundary"):
    """A multipart/form-data body holding one file, and its Content-Type."""
    body = (f'--{boundary}\r\nContent-Disposition: form-data; name="file"; filename="{name}"\r\n'
            "Content-Type: application/pdf\r\n\r\n").encode() + data + f"\r\n--{boundary}--\r\n".encode()
    return body, {"Content-Type": f"multipart/form-data; boundary={boundary}"}
