"""Document preparation seen through the module: the facts of prepared files, the withheld facts
of encrypted ones, and the errors that end a run."""

import shutil
import subprocess

import pytest

import _revod
from _revod import SafetyLimits, ValidationProfile
from pdf_builder import PdfBuilder, minimal_document, ref

PDF_A_1B = ValidationProfile.PDF_A_1B


@pytest.mark.parametrize("build_options", [{}, {"xref_separator": b"\t"}, {"xref": "stream"}])
def test_facts_of_a_one_page_document(build_options):
    report = _revod.validate_pdf_bytes(minimal_document(PdfBuilder("1.4"), **build_options), PDF_A_1B)
    document = report.document
    assert (document.version, document.page_count, document.encrypted) == ("1.4", 1, False)
    assert document.object_count == (5 if "xref" not in build_options else 6)  # the stream has an object


QPDF_ENCRYPTIONS = [
    ["--allow-weak-crypto", "--encrypt", "", "", "128", "--"],
    ["--encrypt", "", "", "128", "--use-aes=y", "--"],
    ["--encrypt", "", "", "256", "--"],
]


@pytest.mark.skipif(shutil.which("qpdf") is None, reason="qpdf is not installed")
@pytest.mark.parametrize("arguments", QPDF_ENCRYPTIONS, ids=["rc4-128", "aes-128", "aes-256"])
def test_encrypted_documents_the_reader_opens_keep_their_facts(tmp_path, arguments):
    plain, encrypted = tmp_path / "plain.pdf", tmp_path / "encrypted.pdf"
    plain.write_bytes(minimal_document())
    subprocess.run(["qpdf", *arguments, str(plain), str(encrypted)], check=True)
    report = _revod.validate_pdf(encrypted, PDF_A_1B)
    assert (report.document.encrypted, report.document.page_count) == (True, 1)
    assert report.document.object_count >= 6
    # PDF/A judges an encrypted document on its encryption alone, out of two checks.
    assert [failure.rule_id for failure in report.failures] == ["PDFA1B-ENCRYPTION-001"]
    assert report.checks.total == 2


@pytest.mark.skipif(shutil.which("qpdf") is None, reason="qpdf is not installed")
def test_encrypted_documents_with_a_user_password_withhold_their_facts(tmp_path):
    plain, encrypted = tmp_path / "plain.pdf", tmp_path / "encrypted.pdf"
    plain.write_bytes(minimal_document())
    subprocess.run(["qpdf", "--encrypt", "secret", "owner", "256", "--", str(plain), str(encrypted)], check=True)
    report = _revod.validate_pdf(encrypted, PDF_A_1B)
    assert (report.document.encrypted, report.document.page_count) == (True, 0)
    assert [failure.rule_id for failure in report.failures] == ["PDFA1B-ENCRYPTION-001"]
    assert report.checks.total == 2


def _page_tree(pages_body):
    b = PdfBuilder()
    catalog = b.add(b"<< /Type /Catalog /Pages 2 0 R >>")
    b.add(pages_body, number=2)
    return b.build(root=catalog)


def _metadata_document(packet):
    b = PdfBuilder()
    metadata = b.add_stream(b"<< /Type /Metadata /Subtype /XML >>", packet)
    catalog = b.add(b"<< /Type /Catalog /Pages 3 0 R /Metadata " + ref(metadata) + b" >>")
    b.add(b"<< /Type /Pages /Kids [] /Count 0 >>", number=3)
    return b.build(root=catalog)


@pytest.mark.parametrize("data, limits, message", [
    (b"not a PDF", None, "PDF parser rejected the input: no %PDF-x.y header in the first kilobyte"),
    (minimal_document(), SafetyLimits(max_object_count=4), "PDF contains 5 objects, exceeding the 4-object limit"),
    (_page_tree(b"<< /Kids [] >>"), None,
     "required object has an unexpected type: page tree node has a missing or unrecognized /Type"),
    (_page_tree(b"<< /Type /Pages /Kids [2 0 R] >>"), None, "reference chain exceeds the configured depth of 256"),
    (_metadata_document(b"x" * 100), SafetyLimits(max_decoded_stream_size=99),
     "XMP metadata stream exceeds the decoded-size limit: "),
], ids=["not a PDF", "too many objects", "untyped page tree node", "self-containing page tree", "large XMP"])
def test_errors_that_end_the_run(data, limits, message):
    with pytest.raises(_revod.ValidationError) as raised:
        _revod.validate_pdf_bytes(data, PDF_A_1B, limits)
    assert str(raised.value).startswith(message)
