"""Catalog features, page boundaries, optional content and embedded files end to end."""

import pytest

import _revod
from _revod import ValidationProfile as P
from feature_documents import document, validate_in_child

PROFILES = {"1b": P.PDF_A_1B, "2b": P.PDF_A_2B, "3b": P.PDF_A_3B, "ua1": P.PDF_UA_1}


def rule_ids(data, profile):
    return sorted({failure.rule_id for failure in _revod.validate_pdf_bytes(data, PROFILES[profile]).failures})


@pytest.mark.parametrize("profile, entries, expected", [
    ("1b", {"catalog": b"/OCProperties << /OCGs [] /D << >> >>"}, ["PDFA1B-OPTIONAL-CONTENT-001"]),
    ("2b", {"catalog": b"/OCProperties << /OCGs [] /D << /Name (Default) >> >>"}, []),
    ("2b", {"catalog": b"/OCProperties << /OCGs [] /D << >> >>"}, ["PDFA2B-OPTIONAL-CONTENT-NAME-001"]),
    ("2b", {"catalog": b"/OCProperties << /OCGs [100 0 R] /D << /Name (D) /Order [] >> >>",
            "objects": {100: b"<< /Type /OCG /Name (a) >>"}}, ["PDFA2B-OPTIONAL-CONTENT-ORDER-001"]),
    ("2b", {"page": b"/CropBox [0 0 2 2]"}, ["PDFA2B-PAGE-BOUNDARY-001"]),
    ("2b", {"catalog": b"/NeedsRendering true /Requirements []"},
     ["PDFA2B-CATALOG-NEEDS-RENDERING-001", "PDFA2B-CATALOG-REQUIREMENTS-001"]),
    ("1b", {"catalog": b"/NeedsRendering true"}, []),
])
def test_catalog_page_and_optional_content_rules(profile, entries, expected):
    assert rule_ids(document(profile, **entries), profile) == expected


def test_optional_content_under_pdfua():
    data = document("ua1", catalog=b"/OCProperties << /OCGs [] /D << /AS [] >> >>")
    ids = rule_ids(data, "ua1")
    assert "PDFUA1-OPTIONAL-CONTENT-NAME-001" in ids and "PDFUA1-OPTIONAL-CONTENT-AS-001" in ids


def embedded(data, *, subtype=b"/application#2Fpdf"):
    return (b"<< /Type /EmbeddedFile /Subtype " + subtype + b" >>", data)


SPEC = b"<< /Type /Filespec /F (a.pdf) /UF (a.pdf) /AFRelationship /Source /EF << /F 101 0 R >> >>"


def with_embedded_file(profile, data, *, spec=SPEC, catalog=b"/AF [100 0 R]", subtype=b"/application#2Fpdf"):
    return document(profile, catalog=catalog + b" /Names << /EmbeddedFiles << /Names [(a.pdf) 100 0 R] >> >>",
                    objects={100: spec, 101: embedded(data, subtype=subtype)})


@pytest.mark.parametrize("profile, options, expected", [
    ("3b", {}, []),
    ("3b", {"catalog": b""}, ["PDFA3B-FILE-SPEC-ASSOCIATION-001"]),
    ("3b", {"subtype": b"/pdf"}, ["PDFA3B-EMBEDDED-FILE-MIME-001"]),
    ("3b", {"spec": SPEC.replace(b" /UF (a.pdf)", b"")}, ["PDFA3B-FILE-SPEC-F-AND-UF-001"]),
    ("2b", {}, []),
    ("1b", {}, ["PDFA1B-FILE-SPEC-EMBEDDED-FILE-001", "PDFA1B-NAMES-EMBEDDED-FILES-001"]),
])
def test_embedded_pdfa_file(profile, options, expected):
    assert rule_ids(with_embedded_file(profile, document("1b"), **options), profile) == expected


def test_embedded_file_that_is_no_pdfa_document():
    assert rule_ids(with_embedded_file("2b", b"plain text"), "2b") == ["PDFA2B-EMBEDDED-FILE-PDFA-001"]
    assert rule_ids(with_embedded_file("2b", document("1b", page=b"/AA << >>")), "2b") == []  # PDF/A-1 permits it
    assert rule_ids(with_embedded_file("2b", document("1b", catalog=b"/AA << >>")), "2b") == \
        ["PDFA2B-EMBEDDED-FILE-PDFA-001"]


def test_a_file_specification_written_into_the_name_tree_is_examined():
    data = document("3b", catalog=b"/Names << /EmbeddedFiles << /Names [(a.txt) << /F (a.txt) /UF (a.txt)"
                                  b" /EF << /F 100 0 R >> >>] >> >>",
                    objects={100: embedded(b"text", subtype=b"/text#2Fplain")})
    assert rule_ids(data, "3b") == ["PDFA3B-FILE-SPEC-AF-RELATIONSHIP-001", "PDFA3B-FILE-SPEC-ASSOCIATION-001"]


def test_an_image_may_carry_the_association():
    data = document("3b", page=b"/Resources << /XObject << /Im 102 0 R >> >>",
                    objects={100: SPEC, 101: embedded(document("1b")),
                             102: (b"<< /Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray"
                                   b" /BitsPerComponent 8 /AF [100 0 R] >>", b"\x00")})
    assert rule_ids(data, "3b") == []


def nested(levels):
    """A PDF/A-2b document embedding one that embeds one ... `levels` deep."""
    data = document("2b")
    for _ in range(levels):
        data = with_embedded_file("2b", data)
    return data


def test_embedded_files_nest_to_a_bound(tmp_path):
    assert validate_in_child(tmp_path, nested(3), "PDF_A_2B") == []
    assert validate_in_child(tmp_path, nested(6), "PDF_A_2B") == ["PDFA2B-EMBEDDED-FILE-PDFA-001"]


def test_a_name_tree_that_contains_itself_ends_the_run(tmp_path):
    data = document("2b", catalog=b"/Names << /EmbeddedFiles 100 0 R >>",
                    objects={100: b"<< /Kids [101 0 R] >>", 101: b"<< /Kids [100 0 R] >>"})
    assert validate_in_child(tmp_path, data, "PDF_A_2B") == "reference chain exceeds the configured depth of 256"
