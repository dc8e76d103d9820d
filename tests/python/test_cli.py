"""The revod command line: arguments, files and directories, output and exit codes."""

import json
import os
import pathlib
import subprocess
import sys

import pytest

import _revod
import revod as revod_package
from _revod import ValidationProfile as P
from revod import arguments as revod_arguments
from pdf_builder import minimal_document
from revod.cli import worst_exit_code
from revod_command import error_lines, expected_exit_code, read_records, revod
from test_document_level_rules import pdfa_document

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
    (["--profile", "5", "x.pdf"], "invalid choice: '5'"),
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
    (["--explain", "PDFA1B-HEADER-001", "x.pdf"], "--explain takes no files"),
    (["--dask", "foo", "x.pdf"], "expected local:N or a scheduler address [PROTOCOL://]HOST:PORT, got 'foo'"),
    (["--dask", "tcp://host:99999", "x.pdf"], "got 'tcp://host:99999'"),
    (["--dask", "local:2", "-"], "standard input (-) cannot be sent to Dask workers"),
    (["--max-input-size", "12X", "x.pdf"], "expected a positive size such as 512M, got '12X'"),
    (["--max-decoded-stream-size", "0", "x.pdf"], "expected a positive size"),
    (["--max-object-count", "1K", "x.pdf"], "expected a positive integer, got '1K'"),
])
def test_usage_errors_exit_with_one(arguments, message):
    # Never 2: that would read as "not compliant"; one line, never a traceback.
    result = revod(*arguments)
    assert (result.returncode, result.stdout) == (1, "")
    assert message in result.stderr
    assert len(result.stderr.splitlines()) == 1


def test_launcher_refuses_arguments_and_answers_version_before_building(tmp_path):
    # An empty build folder: anything that reached the build would create files in it.
    env = dict(os.environ, BUILD_DIR=str(tmp_path))
    launcher = [str(REPOSITORY / "revod")]
    refused = revod("--dask", "local:0", "x.pdf", command=launcher, env=env)
    assert (refused.returncode, refused.stderr.count("\n")) == (1, 1)
    version = revod("--version", command=launcher, env=env)
    assert (version.returncode, version.stdout) == (0, f"revod {revod_package.__version__}\n")
    assert "exit codes:" in revod("--help", command=launcher, env=env).stdout
    assert list(tmp_path.iterdir()) == []


def test_help_lists_exit_codes_and_limits():
    help_text = revod("--help").stdout
    assert "exit codes:\n  0    every file complies\n  2    a file does not comply\n" in help_text
    for option in ["--max-input-size SIZE", "--max-decoded-stream-size SIZE", "--max-object-count N"]:
        assert option in help_text


@pytest.mark.parametrize("text, size", [("512M", 512 << 20), ("1k", 1024), ("2GiB", 2 << 30), ("300", 300)])
def test_sizes_take_binary_units(text, size):
    assert revod_arguments.parse(["--max-input-size", text, "x.pdf"]).max_input_size == size


def test_standard_input_is_read_as_dash(pdf_files):
    data = pdf_files[0].read_bytes()
    for name in ["-", "/dev/stdin"]:
        result = subprocess.run([sys.executable, "-m", "revod", "--profile", "1b", "--json", name], input=data,
                                capture_output=True)
        assert result.returncode == expected_exit_code(pdf_files[0], _revod.ValidationProfile.PDF_A_1B)
        assert json.loads(result.stdout)["file"] == name
    text = subprocess.run([sys.executable, "-m", "revod", "--profile", "1b", "-"], input=data, capture_output=True)
    assert text.stdout.decode() == str(_revod.validate_pdf(pdf_files[0], _revod.ValidationProfile.PDF_A_1B))


def test_limit_errors_name_the_option_that_raises_them(pdf_files):
    size = pdf_files[0].stat().st_size
    result = revod("--profile", "1b", "--max-input-size", "100", pdf_files[0])
    assert (result.returncode, result.stdout) == (1, "")
    assert result.stderr == (f"{pdf_files[0]}: input is {size} bytes, exceeding the 100-byte limit; "
                             "raise it with --max-input-size\n")
    assert revod("--profile", "1b", "--max-input-size", "1M", pdf_files[0]).returncode == 2
    objects = revod("--profile", "1b", "--max-object-count", "2", pdf_files[0])
    assert objects.stderr.endswith("-object limit; raise it with --max-object-count\n")


STREAM_LENGTH_CLAUSE = "ISO 19005-1 6.1.7; ISO 19005-2 6.1.7.1; ISO 19005-3 6.1.7.1; ISO 19005-4 6.1.6.1"


def test_list_rules_names_each_rule_with_its_file():
    result = revod("--list-rules", "--profile", "2b")
    assert result.returncode == 0
    rows = {line.split("\t")[0]: line.split("\t")[1:] for line in result.stdout.splitlines()}
    assert rows["PDFA2B-STREAM-LENGTH-001"] == [
        "CONFORMANCE", "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp",
        "a stream /Length does not match its raw content length", STREAM_LENGTH_CLAUSE]
    assert all(rule_id.startswith("PDFA2B-") for rule_id in rows)


def test_list_rules_of_every_profile_under_headings():
    lines = revod("--list-rules").stdout.splitlines()
    headings = [line for line in lines if line.startswith("# ")]
    assert headings == ["# 1b", "# 1a", "# 2b", "# 2a", "# 2u", "# 3b", "# 3a", "# 3u", "# 4", "# 4e", "# 4f", "# ua1"]
    assert "PDFUA1-STRUCT-TREE-ROLE-MAP-CYCLE-001\tCONFORMANCE" in "\n".join(lines[lines.index("# ua1"):])


@pytest.mark.parametrize("rule_id", ["PDFA1B-STREAM-LENGTH-001", "PDFA3U-STREAM-LENGTH-001"])
def test_explain_shows_the_row_behind_an_id_in_any_of_its_forms(rule_id):
    result = revod("--explain", rule_id)
    assert (result.returncode, result.stderr) == (0, "")
    lines = result.stdout.splitlines()
    assert lines[:4] == ["Rule: PDFA1B-STREAM-LENGTH-001", "Category: CONFORMANCE",
                         "Profiles: 1b 1a 2b 2a 2u 3b 3a 3u 4 4e 4f", f"Clause: {STREAM_LENGTH_CLAUSE}"]
    assert lines[-1] == "Message: a stream /Length does not match its raw content length"
    explanation = " ".join(line.strip() for line in lines[4:-1])
    row = next(row for row in P.PDF_A_1B.rules() if row[0] == "PDFA1B-STREAM-LENGTH-001")
    assert explanation == "Explanation: " + row[6] and all(len(line) <= 100 for line in lines[4:-1])


def test_explain_shows_each_row_of_an_id_with_rows_per_profile_family():
    blocks = revod("--explain", "PDFA2B-STREAM-FILTER-001").stdout.split("\n\n")
    assert [block.splitlines()[:3] for block in blocks] == [
        ["Rule: PDFA2B-STREAM-FILTER-001", "Category: CONFORMANCE", "Profiles: 2b 2a 2u 3b 3a 3u 4 4e 4f"]]
    lines = revod("--explain", "PDFA2U-ID-CONFORMANCE-001").stdout.splitlines()
    assert [line for line in lines if line.startswith(("Rule: ", "Profiles: "))] == [
        "Rule: PDFA1B-ID-CONFORMANCE-001", "Profiles: 1b 2b 2u 3b 3u 4 4e 4f",
        "Rule: PDFA1A-ID-CONFORMANCE-001", "Profiles: 1a 2a 3a"]


def test_explain_refuses_an_unknown_id():
    result = revod("--explain", "PDFA1B-NO-SUCH-RULE-001")
    assert (result.returncode, result.stdout) == (1, "")
    assert result.stderr == "revod: error: unknown rule id PDFA1B-NO-SUCH-RULE-001 (see revod --list-rules)\n"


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
    named += [line.split(": ", 1)[0] for line in error_lines(result.stderr)]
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
    assert result.stderr.startswith("Files:          2\nCompliant:      0\nNot compliant:  2\nErrors:         0\n")


def test_launcher_runs_the_command_line():
    build_dir = pathlib.Path(_revod.__file__).resolve().parents[1]
    if not list((build_dir / "python").glob("_revod.pypy*")):
        pytest.skip("the launcher runs the PyPy module, which this interpreter did not load")
    env = dict(os.environ, BUILD_DIR=str(build_dir))
    result = revod("/nonexistent/missing.pdf", command=[str(REPOSITORY / "revod")], env=env)
    assert result.returncode == 1
    assert result.stderr.startswith("/nonexistent/missing.pdf: could not read input: ")


def test_a_document_claiming_pdfa_and_pdfua_gets_a_report_for_each(tmp_path):
    path = tmp_path / "dual.pdf"
    path.write_bytes(pdfa_document(b"2", b"B", pdfua_part=b"1"))
    reports = [_revod.validate_pdf(path, profile) for profile in (P.PDF_A_2B, P.PDF_UA_1)]
    worst = worst_exit_code([report.exit_code() for report in reports])

    text = revod(path)
    assert (text.returncode, text.stderr) == (worst, "")
    assert text.stdout == str(reports[0]) + "\n" + str(reports[1])

    lines = revod("--json", path).stdout.splitlines()
    assert [json.loads(line)["profile"] for line in lines] == ["2b", "ua1"]

    output = tmp_path / "out.jsonl"
    batch = revod("--output", output, path)
    records = read_records(output)
    assert [(record["profile"], record["exit_code"]) for record in records] == [
        ("2b", reports[0].exit_code()), ("ua1", reports[1].exit_code())]
    assert batch.returncode == worst and batch.stderr.startswith("Files:          2\n")
    assert revod("--profile", "ua1", "--json", path).stdout.count("\n") == 1
