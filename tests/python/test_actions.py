"""Actions end to end: the types each profile permits, where actions hide, and action graphs
that loop."""

import pytest

import _revod
from _revod import ValidationProfile as P
from feature_documents import document, validate_in_child

PROFILES = {"1b": P.PDF_A_1B, "2b": P.PDF_A_2B, "3b": P.PDF_A_3B, "ua1": P.PDF_UA_1}


def failures(data, profile):
    return _revod.validate_pdf_bytes(data, PROFILES[profile]).failures


def rule_ids(data, profile):
    return sorted({failure.rule_id for failure in failures(data, profile)})


def link_with(action):
    return document(page=b"/Annots [100 0 R]", objects={100: b"<< /Type /Annot /Subtype /Link /Rect [0 0 10 10]"
                                                              b" /F 4 /A " + action + b" >>"})


@pytest.mark.parametrize("action, profile, expected", [
    (b"<< /S /URI /URI (http://example.org) >>", "1b", []),
    (b"<< /S /Launch /F (run.exe) >>", "1b", ["PDFA1B-ACTION-TYPE-001"]),
    (b"<< /S /JavaScript /JS (1) >>", "1b", ["PDFA1B-ACTION-TYPE-001"]),
    (b"<< /S /GoToE >>", "1b", ["PDFA1B-ACTION-TYPE-001"]),
    (b"<< /S /Named /N /Print >>", "1b", ["PDFA1B-NAMED-ACTION-001"]),
    (b"<< /S /Named /N /NextPage >>", "1b", []),
    (b"<< /S /URI /URI (x) /Next [<< /S /Hide >>] >>", "1b", ["PDFA1B-ACTION-TYPE-001"]),
])
def test_action_types_under_pdfa1(action, profile, expected):
    assert rule_ids(link_with(action), profile) == expected


def test_pdfa2_permits_goto_embedded():
    data = document("2b", page=b"/Annots [100 0 R]",
                    objects={100: b"<< /Subtype /Link /Rect [0 0 10 10] /F 4 /A << /S /GoToE >> >>"})
    assert rule_ids(data, "2b") == []


def test_the_message_names_where_the_action_is():
    [failure] = failures(link_with(b"<< /S /Launch >>"), "1b")
    assert failure.message == "annotation 0 on page 1 /A has a missing or forbidden /S"


@pytest.mark.parametrize("profile, entries, expected", [
    ("1b", {"page": b"/AA << >>"}, []),
    ("2b", {"page": b"/AA << >>"}, ["PDFA2B-PAGE-ADDITIONAL-ACTIONS-001"]),
    ("2b", {"catalog": b"/AA << /WC << /S /URI /URI (x) >> >>"}, ["PDFA2B-CATALOG-ADDITIONAL-ACTIONS-001"]),
    # Reached only through the document's JavaScript, or a field that is no widget on a page.
    ("1b", {"catalog": b"/Names << /JavaScript << /Names [(a) << /S /JavaScript /JS (1) >>] >> >>"},
     ["PDFA1B-ACTION-TYPE-001"]),
    ("3b", {"catalog": b"/AcroForm << /Fields [<< /T (a) /A << /S /ResetForm >> >>] >>"},
     ["PDFA3B-ACTION-TYPE-001"]),
])
def test_where_actions_are_found(profile, entries, expected):
    assert rule_ids(document(profile, **entries), profile) == expected


def test_rendition_media_clip_under_pdfua():
    data = link_with(b"<< /S /Rendition /R << /S /MR /C << /Alt [(en) ()] >> >> >>")
    ids = rule_ids(data, "ua1")
    assert "PDFUA1-MEDIA-CLIP-CT-001" in ids and "PDFUA1-MEDIA-CLIP-ALT-001" in ids


def outline(count):
    """`count` top-level bookmarks, objects 100 on."""
    items = {100 + i: b"<< /Title (b) /Parent 99 0 R" + (b" /Next %d 0 R" % (101 + i) if i + 1 < count else b"")
             + b" >>" for i in range(count)}
    items[99] = b"<< /Type /Outlines /First 100 0 R /Last %d 0 R /Count %d >>" % (99 + count, count)
    return items


def test_a_long_flat_outline_validates():
    assert rule_ids(document(catalog=b"/Outlines 99 0 R", objects=outline(300)), "1b") == []


# Each graph the action inspection follows, made to loop, under the child's time limit.
@pytest.mark.parametrize("entries, expected", [
    ({"page": b"/Annots [<< /Subtype /Link /Rect [0 0 1 1] /F 4 /A 100 0 R >>]",
      "objects": {100: b"<< /S /URI /URI (x) /Next 101 0 R >>", 101: b"<< /S /Launch /Next [100 0 R 101 0 R] >>"}},
     ["PDFA1B-ACTION-TYPE-001"]),
    ({"catalog": b"/Outlines << /First 100 0 R >>",
      "objects": {100: b"<< /Next 101 0 R /First 101 0 R >>", 101: b"<< /Next 100 0 R /First 100 0 R >>"}},
     []),
    ({"catalog": b"/Names << /JavaScript 100 0 R >>",
      "objects": {100: b"<< /Kids [101 0 R] >>", 101: b"<< /Kids [100 0 R] >>"}},
     "reference chain exceeds the configured depth of 256"),
])
def test_loops_end(tmp_path, entries, expected):
    assert validate_in_child(tmp_path, document(**entries), "PDF_A_1B") == expected
