"""`revod serve` end to end: a service on a free loopback port, its endpoints and its bounds."""

import json
import re
import socket
import subprocess

import pytest

import _revod
from _revod import ValidationProfile as P
from pdf_builder import PdfBuilder, minimal_document
from revod.arguments import SERVE, UsageError, parse
from service_process import multipart, request, running_service
from test_document_level_rules import pdfa_document

MINIMAL = minimal_document(PdfBuilder("1.4"))
LIMIT = 64 * 1024
CAPACITY_POLLS = 200


@pytest.fixture(scope="module")
def temp_dir(tmp_path_factory):
    return tmp_path_factory.mktemp("service-temp")


@pytest.fixture(scope="module")
def service(temp_dir):
    with running_service("--workers", 2, temp_dir=temp_dir) as address:
        yield address


@pytest.fixture(scope="module")
def encrypted(tmp_path_factory):
    directory = tmp_path_factory.mktemp("encrypted")
    (directory / "plain.pdf").write_bytes(MINIMAL)
    subprocess.run(["qpdf", "--encrypt", "user", "owner", "256", "--", directory / "plain.pdf",
                    directory / "encrypted.pdf"], check=True)
    return (directory / "encrypted.pdf").read_bytes()


def post(address, query, data, as_form=False):
    body, headers = multipart("upload.pdf", data) if as_form else (data, {"Content-Type": "application/pdf"})
    return request(address, "POST", f"/validate{query}", body, headers)


def test_health(service):
    status, _, body = request(service, "GET", "/health")
    assert (status, body["status"], body["validations"]) == (200, "ok", 0)


@pytest.mark.parametrize("as_form", [False, True], ids=["body", "form"])
def test_a_report_is_the_one_of_the_json_command_line(service, as_form):
    status, _, report = post(service, "?profile=1b", MINIMAL, as_form)
    expected = json.loads(_revod.validate_pdf_bytes(MINIMAL, P.PDF_A_1B).to_json())
    if as_form:
        expected = {"file": "upload.pdf", **expected}
    assert (status, report) == (200, expected)


def test_details_add_occurrences_checks_and_document(service):
    status, _, report = post(service, "?profile=2b&details=1", MINIMAL)
    plain = _revod.validate_pdf_bytes(MINIMAL, P.PDF_A_2B)
    assert status == 200
    assert [failure["rule"] for failure in report["failures"]] == [failure.rule_id for failure in plain.failures]
    assert all(failure["occurrences"] and failure["count"] >= 1 for failure in report["failures"])
    assert report["checks"] == plain.checks.total
    assert report["document"] == {"pages": 1, "objects": plain.document.object_count}


def test_a_dual_claim_gets_a_report_for_each_declared_profile(service):
    status, _, reports = post(service, "", pdfa_document(b"2", b"B", pdfua_part=b"1"))
    assert (status, [report["profile"] for report in reports]) == (200, ["2b", "ua1"])


@pytest.mark.parametrize("data, query, status, error_start", [
    (b"this is not a PDF", "", 422, "PDF parser rejected the input: no %PDF-x.y header"),
    (MINIMAL[:len(MINIMAL) // 2], "?profile=1b", 422, "PDF parser rejected the input"),
    (MINIMAL, "?profile=5", 400, "unknown profile '5'"),
    (b"", "", 422, "PDF parser rejected the input"),
], ids=["not-pdf", "truncated", "unknown-profile", "empty"])
def test_bad_inputs_get_their_one_line_error(service, data, query, status, error_start):
    answer, _, body = post(service, query, data)
    assert (answer, list(body)) == (status, ["error"])
    assert body["error"].startswith(error_start) and "\n" not in body["error"]


@pytest.mark.parametrize("content_type, body, error_start", [
    ("multipart/form-data", b"x", "the multipart form is malformed"),
    ("multipart/form-data; boundary=b", b"no parts", "the multipart form is malformed"),
    ("multipart/form-data; boundary=" + "b" * 80, b"x", "the multipart form is malformed"),
    ("multipart/form-data; boundary=b", b'--b\r\nContent-Disposition: form-data; name="x"\r\n\r\nv\r\n--b--\r\n',
     "the form holds no file"),
], ids=["no-boundary", "no-parts", "long-boundary", "no-file"])
def test_a_bad_form_gets_400(service, content_type, body, error_start):
    status, _, answer = request(service, "POST", "/validate", body, {"Content-Type": content_type})
    assert status == 400 and answer["error"].startswith(error_start)


def test_an_encrypted_upload(service, encrypted):
    status, _, body = post(service, "", encrypted)
    assert (status, body) == (422, {"error": "document does not declare a PDF/A or PDF/UA validation profile, "
                                             "name one with ?profile="})
    status, _, report = post(service, "?profile=1b", encrypted)
    assert status == 200 and "PDFA1B-ENCRYPTION-001" in [failure["rule"] for failure in report["failures"]]


def test_rules(service):
    status, _, tables = request(service, "GET", "/rules")
    assert status == 200 and list(tables) == ["1b", "1a", "2b", "2a", "2u", "3b", "3a", "3u", "4", "4e", "4f",
                                           "ua1"]
    status, _, rows = request(service, "GET", "/rules?profile=2b")
    assert [row["id"] for row in rows] == [row[0] for row in P.PDF_A_2B.rules()]
    assert {"clause", "explanation", "message", "category"} <= set(rows[0])
    status, _, row = request(service, "GET", "/rules/PDFA1B-ENCRYPTION-001")
    assert (status, row["profiles"]) == (200, ["1b", "1a"])
    assert request(service, "GET", "/rules/PDFA9Z-NOTHING-001")[0] == 404


@pytest.mark.parametrize("path, status", [
    ("/", 200), ("/static/page.js", 200), ("/static/../service.py", 404), ("/static/%2e%2e/service.py", 404),
    ("/pdfjs/../../../../etc/passwd", 404), ("/static/index.html?x=/etc/passwd", 200),
])
def test_only_the_page_files_are_served(service, path, status):
    assert request(service, "GET", path)[0] == status


@pytest.mark.parametrize("method, path, status, error", [
    ("GET", "/nothing", 404, "not found"), ("GET", "/validate", 405, "method not allowed"),
])
def test_refusals_are_json_too(service, method, path, status, error):
    assert request(service, method, path)[::2] == (status, {"error": error})


def test_uploads_never_reach_the_temporary_directory(service, temp_dir):
    for as_form in (False, True):
        post(service, "?profile=1b", MINIMAL + b"%" * (2 << 20), as_form)
    assert list(temp_dir.iterdir()) == []


def half_sent(address, length, path="/validate"):
    """A connection that sent the headers of an upload of `length` bytes and 100 of them."""
    connection = socket.create_connection(address)
    connection.sendall(f"POST {path} HTTP/1.1\r\nHost: x\r\nContent-Type: application/pdf\r\n"
                       f"Content-Length: {length}\r\n\r\n".encode() + b"%" * 100)
    return connection


def validations_taken(address, expected):
    """Waits until the service counts `expected` validations taken on (each poll is a request)."""
    for _ in range(CAPACITY_POLLS):
        if request(address, "GET", "/health")[2]["validations"] == expected:
            return True
    return False


@pytest.fixture(scope="module")
def small_service(tmp_path_factory):
    with running_service("--workers", 1, "--queue", 0, "--max-input-size", LIMIT,
                         temp_dir=tmp_path_factory.mktemp("small-temp")) as address:
        yield address


@pytest.mark.parametrize("as_form", [False, True], ids=["body", "form"])
def test_an_upload_over_the_input_limit_gets_413(small_service, as_form):
    status, _, body = post(small_service, "", b"%" * (LIMIT + 1), as_form)
    assert (status, body) == (413, {"error": f"the upload exceeds the {LIMIT}-byte input limit"})


def test_413_comes_before_the_upload_is_read_whole(small_service):
    with half_sent(small_service, 1 << 30) as connection:
        answer = connection.makefile("rb").readline()
    assert answer.startswith(b"HTTP/1.1 413 ")


def test_a_full_queue_gets_503_with_retry_after(small_service):
    with half_sent(small_service, LIMIT):
        assert validations_taken(small_service, 1)
        status, response, body = post(small_service, "?profile=1b", MINIMAL)
        assert (status, response.getheader("Retry-After"), list(body)) == (503, "1", ["error"])
    assert validations_taken(small_service, 0)
    assert post(small_service, "?profile=1b", MINIMAL)[0] == 200


def test_a_validation_past_its_time_limit_gets_504(tmp_path):
    slow = minimal_document(PdfBuilder("1.4"), content=b"0 0 m 1 1 l S\n" * 300_000)
    with running_service("--timeout", 0.001, temp_dir=tmp_path) as address:
        status, _, body = post(address, "?profile=1b", slow)
        assert (status, body) == (504, {"error": "the validation took longer than its 0.001-second limit"})
        assert request(address, "GET", "/health")[0] == 200
        assert list(tmp_path.iterdir()) == []  # while that validation goes on in its thread


@pytest.mark.parametrize("arguments, error", [
    (["--port", "70000"], "expected a port number"),
    (["--timeout", "0"], "expected a positive number of seconds"),
    (["--queue", "-1"], "--queue takes a number of validations"),
    (["--workers", "0"], "expected a positive integer"),
])
def test_serve_refuses_bad_bounds(arguments, error):
    with pytest.raises(UsageError, match=re.escape(error)):
        parse([SERVE, *arguments])


def test_serve_binds_loopback_by_default():
    arguments = parse([SERVE])
    assert (arguments.host, arguments.port, arguments.queue) == ("127.0.0.1", 8080, 4 * arguments.workers)


def test_an_upload_past_the_time_limit_gets_408(tmp_path):
    with running_service("--upload-timeout", 0.5, temp_dir=tmp_path) as address:
        with half_sent(address, LIMIT) as connection:
            assert connection.makefile("rb").readline().startswith(b"HTTP/1.1 408 ")
        assert validations_taken(address, 0)
