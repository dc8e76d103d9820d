"""Implementation limits of PDF/A over the document's objects, end to end."""

import pytest

import _revod
from _revod import ValidationProfile as P
from pdf_builder import PdfBuilder
from test_document_level_rules import pdfa_document


def limit_failures(extra_object, profile, *, compressed=False):
    builder = PdfBuilder("1.5")
    builder.add(extra_object, compressed=compressed)
    part, conformance = {P.PDF_A_1B: (b"1", b"B"), P.PDF_A_2B: (b"2", b"B")}[profile]
    data = pdfa_document(part, conformance, builder=builder, xref="stream" if compressed else "table")
    return [(f.rule_id, f.object_id) for f in _revod.validate_pdf_bytes(data, profile).failures]


@pytest.mark.parametrize("value, profile, expected", [
    (b"2147483647", P.PDF_A_1B, []),
    (b"2147483648", P.PDF_A_1B, ["PDFA1B-INTEGER-RANGE-001"]),
    (b"-2147483649", P.PDF_A_2B, ["PDFA2B-INTEGER-RANGE-001"]),
    (b"32767.0", P.PDF_A_1B, []),
    (b"32767.5", P.PDF_A_1B, ["PDFA1B-REAL-RANGE-001"]),
    (b"32767.5", P.PDF_A_2B, []),
    (b"0.0", P.PDF_A_2B, []),
    (b"/" + b"n" * 127, P.PDF_A_1B, []),
    (b"/" + b"n" * 128, P.PDF_A_2B, ["PDFA2B-NAME-LENGTH-001"]),
    (b"(" + b"s" * 32768 + b")", P.PDF_A_1B, []),
    (b"(" + b"s" * 32768 + b")", P.PDF_A_2B, ["PDFA2B-STRING-LENGTH-001"]),
])
def test_value_limits(value, profile, expected):
    failures = limit_failures(b"[" + value + b"]", profile)
    assert [rule for rule, _ in failures] == expected
    assert all(object_id.object_number == 1 for _, object_id in failures)


def test_strings_inside_object_streams_are_measured():
    failures = limit_failures(b"(" + b"s" * 65536 + b")", P.PDF_A_1B, compressed=True)
    # Object streams need a cross-reference stream, which the earliest profiles forbid as well.
    assert [rule for rule, _ in failures] == ["PDFA1B-STRING-LENGTH-001", "PDFA1B-XREF-STREAM-001"]


def test_one_failure_without_object_id_for_several_offenders():
    builder = PdfBuilder("1.4")
    builder.add(b"/" + b"a" * 128)
    builder.add(b"/" + b"b" * 128)
    report = _revod.validate_pdf_bytes(pdfa_document(builder=builder), P.PDF_A_1B)
    names = [f for f in report.failures if f.rule_id == "PDFA1B-NAME-LENGTH-001"]
    assert len(names) == 1 and names[0].object_id is None
