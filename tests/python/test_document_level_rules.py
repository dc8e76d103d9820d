"""Rules over the file as a whole, end to end: header, data after %%EOF, trailer /ID, catalog,
the Metadata stream and its packet, the declared profile, and the compliance answer."""

import pytest

import _revod
from _revod import ValidationProfile as P
from conftest import check_total
from pdf_builder import PdfBuilder, ref

PACKET = (b'<?xpacket begin="\xef\xbb\xbf" id="W5M0MpCehiHzreSzNTczkc9d"?>'
          b'<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
          b'<rdf:Description rdf:about="" xmlns:pdfaid="http://www.aiim.org/pdfa/ns/id/"'
          b' xmlns:dc="http://purl.org/dc/elements/1.1/" pdfaid:part="%s" pdfaid:conformance="%s">'
          b'<dc:title><rdf:Alt><rdf:li xml:lang="x-default">Test</rdf:li></rdf:Alt></dc:title>'
          b'</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>')


def pdfa_document(part=b"1", conformance=b"B", *, builder=None, metadata=True, compress_metadata=False,
                  pdfua_part=None, **build_options):
    """A one-page document with a PDF/A identification in its XMP packet, and with pdfua_part a
    PDF/UA identification as well."""
    b = builder or PdfBuilder("1.4")
    pages = b.reserve()
    catalog_entries = b"/Type /Catalog /Pages " + ref(pages)
    if metadata:
        data = PACKET % (part, conformance)
        if pdfua_part:
            data = data.replace(b" pdfaid:part=", b' xmlns:pdfuaid="http://www.aiim.org/pdfua/ns/id/" pdfuaid:part="'
                                + pdfua_part + b'" pdfaid:part=', 1)
        packet = b.add_stream(b"<< /Type /Metadata /Subtype /XML >>", data, compress=compress_metadata)
        catalog_entries += b" /Metadata " + ref(packet)
    catalog = b.add(b"<< " + catalog_entries + b" >>")
    page = b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 612 792] >>")
    b.add(b"<< /Type /Pages /Kids [" + ref(page) + b"] /Count 1 >>", number=pages)
    return b.build(root=catalog, **build_options)


def rule_ids(data, profile):
    return sorted(failure.rule_id for failure in _revod.validate_pdf_bytes(data, profile).failures)


def test_a_conforming_file_reports_nothing():
    data = pdfa_document()
    report = _revod.validate_pdf_bytes(data)
    assert report.profile is P.PDF_A_1B and report.failures == [] and report.is_compliant
    assert _revod.is_pdf_compliant_bytes(data).is_compliant


@pytest.mark.parametrize("builder, build_options, profile, expected", [
    (PdfBuilder("1.4", leading_bytes=b"abc"), {}, P.PDF_A_1B, ["PDFA1B-HEADER-001"]),
    (PdfBuilder("1.4", leading_bytes=b"abc"), {}, P.PDF_UA_1, ["PDFUA1-HEADER-001"]),
    (PdfBuilder("1.8"), {}, P.PDF_A_1B, []),
    (PdfBuilder("1.8"), {}, P.PDF_A_2B, ["PDFA2B-HEADER-001"]),
    (PdfBuilder("a.4"), {}, P.PDF_A_2B, ["PDFA2B-HEADER-001"]),
    (PdfBuilder("1.4", binary_comment=b"%abcd"), {}, P.PDF_A_1B, ["PDFA1B-HEADER-BINARY-COMMENT-001"]),
    (PdfBuilder("1.4"), {"after_eof": b"junk"}, P.PDF_A_3B, ["PDFA3B-POST-EOF-DATA-001"]),
    (PdfBuilder("1.4"), {"id": None}, P.PDF_A_2B, ["PDFA2B-TRAILER-ID-001"]),
    (PdfBuilder("1.4"), {"id": (b"", b"")}, P.PDF_A_2U, ["PDFA2U-TRAILER-ID-001"]),
])
def test_file_structure_rules(builder, build_options, profile, expected):
    declaration = {P.PDF_A_2B: (b"2", b"B"), P.PDF_A_2U: (b"2", b"U"), P.PDF_A_3B: (b"3", b"B")}
    data = pdfa_document(*declaration.get(profile, (b"1", b"B")), builder=builder, **build_options)
    file_rules = ("HEADER", "POST-EOF", "TRAILER-ID")
    assert [rule for rule in rule_ids(data, profile) if any(name in rule for name in file_rules)] == expected


def test_metadata_stream_rules():
    assert rule_ids(pdfa_document(compress_metadata=True), P.PDF_A_1B) == ["PDFA1B-METADATA-FILTER-001"]
    without = _revod.validate_pdf_bytes(pdfa_document(metadata=False), P.PDF_A_2B)
    structure = [f for f in without.failures if f.rule_id == "PDFA2B-METADATA-STRUCTURE-001"]
    assert len(structure) == 1 and structure[0].object_id is None
    assert "PDFA2B-ID-SCHEMA-001" in [f.rule_id for f in without.failures]


def test_the_declared_profile_is_validated():
    report = _revod.validate_pdf_bytes(pdfa_document(b"2", b"U"))
    assert report.profile is P.PDF_A_2U and report.checks.total == check_total(P.PDF_A_2U)
    with pytest.raises(_revod.ValidationError, match=r'pdfaid:part 2 and pdfaid:conformance "u"'):
        _revod.validate_pdf_bytes(pdfa_document(b"2", b"u"))


@pytest.mark.parametrize("pdfua_part, declared", [(b"1", (P.PDF_A_2B, P.PDF_UA_1)), (b"9", ())])
def test_a_dual_claim_names_its_profiles_on_the_error(pdfua_part, declared):
    data = pdfa_document(b"2", b"B", pdfua_part=pdfua_part)
    for entry in (_revod.validate_pdf_bytes, _revod.is_pdf_compliant_bytes):
        with pytest.raises(_revod.ValidationError, match="both PDF/A and PDF/UA identification schemas") as error:
            entry(data)
        assert error.value.declared_profiles == declared
    assert _revod.ValidationError("any").declared_profiles == ()
    assert [_revod.validate_pdf_bytes(data, profile).profile for profile in declared] == list(declared)


@pytest.mark.parametrize("builder", [PdfBuilder("1.4", leading_bytes=b"abc"), PdfBuilder("a.4")],
                         ids=["bytes before the header", "no version"])
def test_compliance_answer_matches_the_report(builder):
    bad_header = pdfa_document(builder=builder)
    report = _revod.validate_pdf_bytes(bad_header, P.PDF_A_1B)
    assert not report.is_compliant
    assert _revod.is_pdf_compliant_bytes(bad_header, P.PDF_A_1B).is_compliant is False
