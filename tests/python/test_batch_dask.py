"""Batch runs on a Dask LocalCluster (CPython only: PyPy cannot load distributed's compiled
dependencies): the same verdicts as in threads, and no file lost when workers die."""

import os

import pytest

from pdf_builder import minimal_document
from revod.dask_runner import WORKER_DIED
from revod_command import read_records, revod, verdicts

try:
    import distributed  # noqa: F401
except Exception:  # ImportError, or whatever a half-loadable package raises under PyPy
    pytest.skip("the distributed package cannot be imported here", allow_module_level=True)

NAMES = [f"f{number}.pdf" for number in range(6)]


@pytest.fixture
def inputs(tmp_path):
    """Small files: not compliant, not validatable, and one in a subdirectory."""
    directory = tmp_path / "inputs"
    (directory / "sub").mkdir(parents=True)
    for name in NAMES:
        (directory / name).write_bytes(minimal_document())
    (directory / "broken.pdf").write_bytes(b"%PDF-1.4\n")
    (directory / "sub" / "deeper.pdf").write_bytes(minimal_document())
    return directory


def run(tmp_path, inputs, name, *arguments, env=None):
    output = tmp_path / f"{name}.jsonl"
    result = revod("--profile", "1b", "--recursive", "--output", output, *arguments, inputs, env=env)
    return result, read_records(output)


def test_same_verdicts_in_threads_and_on_dask(tmp_path, inputs):
    ways = {"one": ["--jobs", "1"], "two": ["--jobs", "2"], "dask": ["--dask", "local:2"]}
    runs = {name: run(tmp_path, inputs, name, *arguments) for name, arguments in ways.items()}
    assert {name: result.returncode for name, (result, _) in runs.items()} == {"one": 1, "two": 1, "dask": 1}
    assert len(runs["one"][1]) == len(NAMES) + 2
    assert verdicts(runs["dask"][1]) == verdicts(runs["two"][1]) == verdicts(runs["one"][1])


def test_dying_workers_lose_no_file(tmp_path, inputs):
    # f1.pdf kills the worker that takes it up once, f4.pdf twice (see revod/dask_task.py).
    tokens = tmp_path / "tokens"
    tokens.mkdir()
    for token in ("f1.pdf.1", "f4.pdf.1", "f4.pdf.2"):
        (tokens / token).touch()
    env = dict(os.environ, REVOD_TEST_WORKER_EXIT=str(tokens))
    result, records = run(tmp_path, inputs, "dask", "--dask", "local:2", "--batch-size", "2", env=env)
    _, expected = run(tmp_path, inputs, "threads", "--jobs", "1")

    assert result.returncode == 1
    assert not list(tokens.iterdir())
    by_file = {record["file"]: record for record in records}
    assert len(records) == len(by_file) == len(expected)
    died = by_file.pop(str(inputs / "f4.pdf"))
    assert died["validation_error"] == WORKER_DIED
    assert verdicts(by_file.values()) == verdicts(record for record in expected if record["file"] != died["file"])
