"""Batch runs of the command line: directories searched by depth and pattern, the --output
JSON Lines file, --resume after an interruption, and the closing summary."""

import json
import os
import signal
import subprocess
import sys
import time

import pytest

import _revod
from pdf_builder import minimal_document
from revod.cli import _interrupt_held
from revod.inputs import collect_inputs
from revod.progress import duration_text, progress_text
from revod.summary import Summary
from revod_command import error_lines, read_records, revod, verdicts

NOT_A_PDF = b"%PDF-1.4\n"  # a header and nothing else: cannot be validated


def write_files(directory, contents_by_name):
    for name, contents in contents_by_name.items():
        path = directory / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(contents)


def validated_names(result, directory):
    """The files a --json run named, on stdout or in its errors, relative to `directory`."""
    named = [json.loads(line)["file"] for line in result.stdout.splitlines()]
    named += [line.split(": ", 1)[0] for line in error_lines(result.stderr)]
    return sorted(os.path.relpath(path, directory) for path in named)


@pytest.mark.parametrize("arguments, expected", [
    ([], ["a.PDF", "b.pdf"]),
    (["--recursive"], ["a.PDF", "b.pdf", "sub/c.pdf", "sub/deeper/e.pdf"]),
    (["-r", "--include", "*.txt"], ["notes.txt", "sub/d.pdf.txt"]),
    (["-r", "--include", "c*", "--include", "*.PDF"], ["a.PDF", "b.pdf", "sub/c.pdf", "sub/deeper/e.pdf"]),
    (["-r", "--include", "[ab].pdf"], ["a.PDF", "b.pdf"]),
])
def test_directories_are_searched_by_depth_and_pattern(tmp_path, arguments, expected):
    write_files(tmp_path, dict.fromkeys(["b.pdf", "a.PDF", "notes.txt", "sub/c.pdf", "sub/d.pdf.txt",
                                         "sub/deeper/e.pdf"], NOT_A_PDF))
    result = revod("--json", "--profile", "1b", *arguments, tmp_path)
    assert validated_names(result, tmp_path) == expected


def test_directory_without_matching_files_names_the_patterns(tmp_path):
    (tmp_path / "a.pdf").write_bytes(NOT_A_PDF)
    result = revod("--include", "*.ps", "--include", "*.eps", tmp_path)
    assert (result.returncode, result.stderr) == (1, f"{tmp_path}: no files matching *.ps *.eps found\n")


@pytest.fixture
def batch(tmp_path):
    """A directory with a PDF file that is not compliant, one that cannot be validated and one
    whose name is not UTF-8."""
    inputs = tmp_path / "inputs"
    write_files(inputs, {"report.pdf": minimal_document(), "broken.pdf": NOT_A_PDF})
    with open(os.path.join(os.fsencode(inputs), b"caf\xe9.pdf"), "wb") as file:
        file.write(minimal_document())
    return inputs


def test_records_carry_the_report_or_the_error(batch, tmp_path):
    output = tmp_path / "out.jsonl"
    result = revod("--profile", "1b", "--output", output, batch)
    assert (result.returncode, result.stdout) == (1, "")
    records = {os.path.basename(record.get("path", record["file"])): record for record in read_records(output)}
    assert sorted(records) == sorted(["report.pdf", "broken.pdf", os.fsdecode(b"caf\xe9.pdf")])

    report = records["report.pdf"]
    path = batch / "report.pdf"
    expected = json.loads(_revod.validate_pdf(path, _revod.ValidationProfile.PDF_A_1B).to_json())
    assert list(report)[:len(expected)] == list(expected)
    assert {key: report[key] for key in expected} == expected
    assert list(report)[len(expected):] == ["exit_code", "size", "seconds"]
    assert (report["exit_code"], report["size"]) == (2, path.stat().st_size)
    assert 0 <= report["seconds"] < 600

    broken = records["broken.pdf"]
    assert list(broken) == ["file", "validation_error", "exit_code", "size", "seconds"]
    assert broken["validation_error"].startswith("PDF parser rejected the input")
    assert (broken["file"], broken["exit_code"], broken["size"]) == (str(batch / "broken.pdf"), 1, len(NOT_A_PDF))

    odd = records[os.fsdecode(b"caf\xe9.pdf")]
    assert odd["file"] == f"{batch}/caf\ufffd.pdf"
    assert odd["path"] == os.fsdecode(os.path.join(os.fsencode(batch), b"caf\xe9.pdf"))


def test_summary_counts_the_whole_output_file(batch, tmp_path):
    output = tmp_path / "out.jsonl"
    revod("--profile", "1b", "--output", output, batch / "report.pdf", batch / "broken.pdf")
    result = revod("--profile", "1b", "--output", output, "--resume", batch)
    lines = result.stderr.splitlines()
    assert lines[:4] == [f"Files:          3 (2 already in {output})", "Compliant:      0",
                         "Not compliant:  2", "Errors:         1"]
    assert lines[4].startswith("Time:           ") and " s for 1 files, " in lines[4]
    # The minimal document shows text with a Helvetica it does not embed, in the initial
    # DeviceGray colour without an output intent.
    assert lines[5:] == ["Most frequent rules (files):", "         2  PDFA1B-DEVICE-GRAY-001",
                         "         2  PDFA1B-FONT-EMBEDDING-001", "         2  PDFA1B-ID-SCHEMA-001",
                         "         2  PDFA1B-METADATA-STRUCTURE-001"]
    assert (result.returncode, len(read_records(output))) == (1, 3)


def test_resume_skips_every_recorded_file(batch, tmp_path):
    output = tmp_path / "out.jsonl"
    revod("--profile", "1b", "--output", output, batch)
    before = output.read_bytes()
    result = revod("--profile", "1b", "--output", output, "--resume", "--recursive", str(batch) + "/")
    assert " for 0 files, " in result.stderr
    assert output.read_bytes() == before


@pytest.mark.parametrize("contents, message", [
    (b'{"file":"a.pdf","exit_code":0}\n', "already holds results; continue them with --resume"),
])
def test_output_with_results_is_never_overwritten(batch, tmp_path, contents, message):
    output = tmp_path / "out.jsonl"
    output.write_bytes(contents)
    result = revod("--output", output, batch)
    assert (result.returncode, output.read_bytes()) == (1, contents)
    assert message in result.stderr


@pytest.mark.parametrize("contents, message", [
    (b'{"file":"a.pdf","exit_code":0}\nnot json\n', ":2: not a revod record"),
    (b'["a.pdf"]\n', ":1: not a revod record"),
])
def test_resume_refuses_an_output_file_it_did_not_write(batch, tmp_path, contents, message):
    output = tmp_path / "out.jsonl"
    output.write_bytes(contents)
    result = revod("--output", output, "--resume", batch)
    assert (result.returncode, output.read_bytes()) == (1, contents)
    assert message in result.stderr


def wait_for_first_record(path, process):
    deadline = time.monotonic() + 120
    while not (path.exists() and b"\n" in path.read_bytes()):
        assert process.poll() is None and time.monotonic() < deadline, "the run ended or stalled too early"
        time.sleep(0.01)


@pytest.mark.parametrize("signal_number, exit_code", [(signal.SIGINT, 130), (signal.SIGKILL, -signal.SIGKILL)])
def test_interrupted_run_resumes_with_each_file_once(tmp_path, signal_number, exit_code):
    # Enough files that validating them one at a time takes a second or two, far longer than
    # the test takes to see the first record and interrupt the run.
    inputs = tmp_path / "inputs"
    paths = [str(inputs / f"f{number:04}.pdf") for number in range(2000)]
    write_files(inputs, {os.path.basename(path): minimal_document() for path in paths})
    output = tmp_path / "out.jsonl"
    process = subprocess.Popen([sys.executable, "-m", "revod", "--profile", "1b", "--jobs", "1",
                                "--output", output, inputs], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               encoding="utf-8")
    try:
        wait_for_first_record(output, process)
        process.send_signal(signal_number)
        _, stderr = process.communicate(timeout=60)
        assert process.returncode == exit_code
    finally:
        process.kill()
    recorded = [record["file"] for record in read_records(output)]
    assert recorded == paths[:len(recorded)] and len(recorded) < len(paths)
    if signal_number == signal.SIGINT:
        assert stderr.splitlines()[-1] == (f"interrupted: {len(recorded):,} of 2,000 files done; "
                                           "run again with --resume to finish")

    # As a kill in the middle of a write would leave it: the start of the next record.
    with open(output, "ab") as file:
        file.write(f'{{"file":"{paths[len(recorded)]}","profile":"1b","va'.encode())
    resumed = revod("--profile", "1b", "--jobs", "2", "--output", output, "--resume", inputs)
    assert resumed.returncode == 2
    records = read_records(output)
    assert sorted(record["file"] for record in records) == paths

    uninterrupted = tmp_path / "uninterrupted.jsonl"
    revod("--profile", "1b", "--jobs", "1", "--output", uninterrupted, inputs)
    assert verdicts(records) == verdicts(read_records(uninterrupted))


@pytest.mark.parametrize("done, total, seconds, text", [
    (0, 10, 0.0, "revod: 0/10 files"),
    (5, 20, 2.0, "revod: 5/20 files, 2.5 files/s, 6s left"),
    (100, 1000, 50.0, "revod: 100/1000 files, 2.0 files/s, 7m 30s left"),
    (1, 10000, 1.0, "revod: 1/10000 files, 1.0 files/s, 2h 46m left"),
])
def test_progress_line(done, total, seconds, text):
    assert progress_text(done, total, seconds) == text


@pytest.mark.parametrize("seconds, text", [(0.4, "0s"), (59.4, "59s"), (60, "1m 00s"), (3599, "59m 59s"),
                                           (3600, "1h 00m")])
def test_durations(seconds, text):
    assert duration_text(seconds) == text


@pytest.mark.parametrize("output, last_line", [
    ("out.jsonl", "interrupted: 2 of 1,436 files done; run again with --resume to finish"),
    (None, "interrupted: 2 of 1,436 files done"),
])
def test_summary_of_an_interrupted_run(output, last_line):
    summary = Summary(output)
    summary.add(0, [])
    summary.add(2, ["PDFA1B-HEADER-001"])
    lines = summary.render(1.0, interrupted_total=1436).splitlines()
    assert lines[:4] == ["Files:          2", "Compliant:      1", "Not compliant:  1", "Errors:         0"]
    assert lines[-1] == last_line
    assert "interrupted" not in summary.render(1.0)


def test_several_files_without_output_are_summed_up_and_each_validated_once(tmp_path):
    paths = [tmp_path / "a.pdf", tmp_path / "b.pdf"]
    for path in paths:
        path.write_bytes(minimal_document())
    (tmp_path / "link.pdf").symlink_to(paths[0])
    result = revod("--json", "--profile", "1b", paths[0], paths[1], tmp_path / "link.pdf", paths[0])
    assert [json.loads(line)["file"] for line in result.stdout.splitlines()] == [str(path) for path in paths]
    assert result.stderr.splitlines()[:4] == ["Files:          2", "Compliant:      0", "Not compliant:  2",
                                              "Errors:         0"]
    assert "Most frequent rules (files):" in result.stderr
    assert revod("--profile", "1b", paths[0], paths[0]).stderr == ""


def test_unreadable_directory_is_one_line(tmp_path, monkeypatch):
    locked = tmp_path / "locked\udcff"
    problems = []

    def refuse(path):
        raise PermissionError(13, "Permission denied", path)

    monkeypatch.setattr(os, "scandir", refuse)
    monkeypatch.setattr(os.path, "isdir", lambda path: True)
    assert collect_inputs([str(locked)], problems.append) == []
    assert problems == [f"{tmp_path}/locked\ufffd: Permission denied"]


def test_an_interrupt_waits_until_the_written_record_is_counted():
    steps = []
    with pytest.raises(KeyboardInterrupt):
        with _interrupt_held():
            os.kill(os.getpid(), signal.SIGINT)
            steps.append("written and counted")
    assert steps == ["written and counted"]
