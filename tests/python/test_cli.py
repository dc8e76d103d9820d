"""The revod command line: arguments, files and directories, output and exit codes."""

import json
import os
import pathlib

import pytest

import _revod
from pdf_builder import minimal_document
from revod.cli import worst_exit_code
from revod_command import expected_exit_code, revod

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture
def pdf_files(tmp_path):
    """Two small one-page PDF files without metadata."""
    paths = [tmp_path / "first.pdf", tmp_path / "second.pdf"]
    for path in paths:
        path.write_bytes(minimal_document())
    return paths


def test_missing_file_is_reported_on_stderr():
    result = revod("/nonexistent/missing.pdf")
    assert (result.returncode, result.stdout) == (1, "")
    assert result.stderr.startswith("/nonexistent/missing.pdf: could not read input: ")


@pytest.mark.parametrize("arguments, message", [
    (["--profile", "4", "x.pdf"], "invalid choice: '4'"),
    (["--profile", "pdfa-1b", "x.pdf"], "invalid choice: 'pdfa-1b'"),
    (["--jobs", "0", "x.pdf"], "expected a positive integer"),
    (["--jobs", "many", "x.pdf"], "expected a positive integer"),
    ([], "required: FILE"),
    (["--colour", "x.pdf"], "unrecognized arguments: --colour"),
    (["--resume", "x.pdf"], "--resume continues an --output file"),
    (["--dask", "local:0", "x.pdf"], "expected local:N with N a positive integer"),
    (["--dask", "local:2", "--jobs", "2", "x.pdf"], "--jobs does not apply with --dask"),
    (["--batch-size", "2", "x.pdf"], "--batch-size applies only with --dask"),
    (["--batch-size", "0", "--dask", "local:2", "x.pdf"], "expected a positive integer"),
    (["--list-rules", "x.pdf"], "--list-rules takes no files"),
])
def test_usage_errors_exit_with_one(arguments, message):
    # Never 2: that would read as "not compliant".
    result = revod(*arguments)
    assert (result.returncode, result.stdout) == (1, "")
    assert message in result.stderr


def test_list_rules_names_each_rule_with_its_file():
    result = revod("--list-rules", "--profile", "2b")
    assert result.returncode == 0
    rows = {line.split("\t")[0]: line.split("\t")[1:] for line in result.stdout.splitlines()}
    assert rows["PDFA2B-STREAM-LENGTH-001"] == [
        "CONFORMANCE", "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp",
        "a stream /Length does not match its raw content length"]
    assert all(rule_id.startswith("PDFA2B-") for rule_id in rows)


def test_list_rules_of_every_profile_under_headings():
    lines = revod("--list-rules").stdout.splitlines()
    headings = [line for line in lines if line.startswith("# ")]
    assert headings == ["# 1b", "# 1a", "# 2b", "# 2a", "# 2u", "# 3b", "# 3a", "# 3u", "# ua1"]
    assert "PDFUA1-STRUCT-TREE-ROLE-MAP-CYCLE-001\tCONFORMANCE" in "\n".join(lines[lines.index("# ua1"):])


def test_directory_without_pdf_files(tmp_path):
    (tmp_path / "notes.txt").write_text("no pdf here")
    result = revod(tmp_path)
    assert result.returncode == 1
    assert result.stderr == f"{tmp_path}: no PDF files found\n"


def test_directory_is_walked_for_pdf_files_in_order(tmp_path):
    for name in ("b.pdf", "a.PDF", "sub/c.pdf", "notes.txt", "sub/d.pdf.txt"):
        (tmp_path / name).parent.mkdir(exist_ok=True)
        (tmp_path / name).write_bytes(b"%PDF-1.4\n")
    result = revod("--json", "--profile", "1b", "--jobs", "2", "--recursive", tmp_path)
    named = [json.loads(line)["file"] for line in result.stdout.splitlines()]
    named += [line.split(": ", 1)[0] for line in result.stderr.splitlines()]
    assert sorted(named) == [str(tmp_path / name) for name in ("a.PDF", "b.pdf", "sub/c.pdf")]
    assert "\r" not in result.stderr  # no progress line when stderr is not a terminal


@pytest.mark.parametrize("codes, worst", [([], 0), ([0], 0), ([0, 2, 0], 2), ([2, 1], 1), ([1, 0, 2], 1)])
def test_worst_exit_code_ranks_errors_above_non_compliance(codes, worst):
    assert worst_exit_code(codes) == worst


def test_file_names_that_are_not_utf8_are_shown_with_replacement(tmp_path):
    with open(os.path.join(os.fsencode(tmp_path), b"bad\xff.pdf"), "wb") as file:
        file.write(b"%PDF-1.4\n")
    (tmp_path / "good.pdf").write_bytes(b"%PDF-1.4\n")
    result = revod("--profile", "1b", tmp_path)
    assert "Traceback" not in result.stderr
    assert f"{tmp_path}/bad\ufffd.pdf" in result.stdout + result.stderr


def test_exit_code_is_the_worst_over_several_files(tmp_path):
    present = tmp_path / "present.pdf"
    present.write_bytes(b"%PDF-1.4\n")
    result = revod("--profile", "1b", present, tmp_path / "missing.pdf")
    assert result.returncode == 1
    assert f"{tmp_path / 'missing.pdf'}: could not read input: " in result.stderr


@pytest.mark.parametrize("profile", [None, "1b", "ua1"])
def test_text_report_of_one_file(pdf_files, profile):
    path = pdf_files[0]
    arguments = [path] + (["--profile", profile] if profile else [])
    result = revod(*arguments)
    profile_value = _revod.ValidationProfile.PDF_A_1B if profile == "1b" else \
        _revod.ValidationProfile.PDF_UA_1 if profile == "ua1" else None
    assert result.returncode == expected_exit_code(path, profile_value)
    if result.returncode == 1 and not result.stdout:
        assert result.stderr.startswith(f"{path}: ")
    else:
        assert result.stdout == str(_revod.validate_pdf(path, profile_value))


def test_json_lines_for_several_files_in_argument_order(pdf_files):
    files = list(reversed(pdf_files))
    result = revod("--json", "--profile", "2b", *files)
    lines = [json.loads(line) for line in result.stdout.splitlines()]
    assert [line["file"] for line in lines] == [str(path) for path in files]
    assert all(list(line)[:4] == ["file", "profile", "valid", "failures"] and line["profile"] == "2b"
               for line in lines)
    codes = [expected_exit_code(path, _revod.ValidationProfile.PDF_A_2B) for path in files]
    assert result.returncode == worst_exit_code(codes)


def test_several_text_reports_are_headed_by_their_file(pdf_files, tmp_path):
    result = revod("--profile", "2b", tmp_path)
    headers = [line for line in result.stdout.splitlines() if line.startswith("File: ")]
    assert headers == [f"File: {path}" for path in pdf_files]
    assert result.stderr == ""


def test_launcher_runs_the_command_line():
    build_dir = pathlib.Path(_revod.__file__).resolve().parents[1]
    if not list((build_dir / "python").glob("_revod.pypy*")):
        pytest.skip("the launcher runs the PyPy module, which this interpreter did not load")
    env = dict(os.environ, BUILD_DIR=str(build_dir))
    result = revod("/nonexistent/missing.pdf", command=[str(REPOSITORY / "revod")], env=env)
    assert result.returncode == 1
    assert result.stderr.startswith("/nonexistent/missing.pdf: could not read input: ")
