"""Annotations, interactive forms and widgets, end to end: which rule each document breaks, with
the message and object of its first offending annotation or field."""

import pytest

import _revod
from _revod import ValidationProfile as P
from pdf_builder import PdfBuilder, ref

OWN_RULES = ("ANNOTATION", "WIDGET", "ACROFORM", "FORM-FIELD", "XFA", "LINK", "TRAPNET", "PRINTER-MARK",
             "PAGE-TABS")


def annotated(annotations, *, catalog_extra=b"", page_extra=b"", objects=()):
    """A one-page document whose page lists `annotations` (each its own object, in order); returns
    the bytes, the annotations' object numbers and the page's.

    In `catalog_extra`, FIELD stands for a reference to the first annotation. `objects` are
    (number, body) pairs with numbers from 20 up."""
    b = PdfBuilder("1.4")
    pages, page = b.reserve(), b.reserve()
    numbers = [b.reserve() for _ in annotations]
    catalog_extra = catalog_extra.replace(b"FIELD", ref(numbers[0]) if numbers else b"null")
    catalog = b.add(b"<< /Type /Catalog /Pages " + ref(pages) + b" " + catalog_extra + b" >>")
    for number, body in objects:
        b.add(body, number=number)
    for number, body in zip(numbers, annotations):
        b.add(body, number=number)
    b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 612 792] /Annots ["
          + b" ".join(ref(n) for n in numbers) + b"] " + page_extra + b" >>", number=page)
    b.add(b"<< /Type /Pages /Kids [" + ref(page) + b"] /Count 1 >>", number=pages)
    return b.build(root=catalog), numbers, page


def own_failures(data, profile):
    report = _revod.validate_pdf_bytes(data, profile)
    return [(f.rule_id, f.message, f.object_id.object_number if f.object_id else None)
            for f in report.failures if any(name in f.rule_id for name in OWN_RULES)]


SQUARE = b"<< /Type /Annot /Subtype /Square /Rect [10 10 50 50] >>"


def test_flags_and_opacity_follow_the_profile():
    data, (square,), _ = annotated([b"<< /Type /Annot /Subtype /Square /Rect [10 10 10 10] /CA 0.5 >>"])
    label = "annotation 0 on page 1 "
    assert own_failures(data, P.PDF_A_1B) == [
        ("PDFA1B-ANNOTATION-FLAGS-001", label + "is not printable or is hidden, invisible, or not viewable", square),
        ("PDFA1B-ANNOTATION-OPACITY-001", label + "has /CA other than 1", square),
    ]
    assert own_failures(data, P.PDF_A_2B) == [
        ("PDFA2B-ANNOTATION-FLAGS-PRESENT-001", label + "has no required /F annotation flags", square),
    ]


def test_one_failure_per_rule_and_no_object_for_several():
    data, _, _ = annotated([b"<< /Subtype /Sound /F 4 /Rect [0 0 0 0] >>",
                            b"<< /Subtype /Movie /F 4 /Rect [0 0 0 0] >>"])
    assert own_failures(data, P.PDF_A_2U) == [
        ("PDFA2U-ANNOTATION-SUBTYPE-001", "annotation 0 on page 1 has a missing or forbidden /Subtype", None),
    ]


@pytest.mark.parametrize("output_intent, expected", [(b"", ["PDFA1B-ANNOTATION-COLOR-001"]), (b"RGB ", [])])
def test_colour_arrays_need_an_rgb_output_intent(output_intent, expected):
    extra, objects = b"", ()
    if output_intent:
        header = bytearray(128)
        header[12:16], header[16:20], header[36:40] = b"mntr", output_intent, b"acsp"
        header[8] = 2
        profile = b"<< /N 3 /Length %d >>\nstream\n" % len(header) + bytes(header) + b"\nendstream"
        objects = [(20, profile)]
        extra = (b"/OutputIntents [<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (sRGB)"
                 b" /DestOutputProfile 20 0 R >>]")
    data, _, _ = annotated([b"<< /Subtype /Text /F 4 /Rect [0 0 0 0] /C [1 0 0] >>"], catalog_extra=extra,
                        objects=objects)
    assert [rule for rule, _, _ in own_failures(data, P.PDF_A_1B)] == expected


def test_untagged_link_under_pdfua():
    data, (link,), page = annotated([b"<< /Type /Annot /Subtype /Link /Rect [10 10 50 50] /F 4 >>"])
    failures = own_failures(data, P.PDF_UA_1)
    label = "annotation 0 on page 1 "
    assert failures == [
        ("PDFUA1-LINK-CONTENTS-001", label + "does not include a non-empty /Contents alternate description", link),
        ("PDFUA1-LINK-LINK-TAG-001", label + "is not nested within a Link structure element", link),
        ("PDFUA1-PAGE-TABS-001", "page 1 has annotations but no /Tabs /S entry", page),
    ]


def test_tagged_annotations_pass_under_pdfua():
    objects = [(30, b"<< /Type /StructTreeRoot /ParentTree << /Nums [0 31 0 R 1 32 0 R] >>"
                    b" /RoleMap << /Hyperlink /Link >> >>"),
               (31, b"<< /S /Hyperlink >>"), (32, b"<< /S /Annot /Alt (A stamp) >>")]
    data, _, _ = annotated([b"<< /Subtype /Link /Rect [10 10 50 50] /Contents (Home) /StructParent 0 >>",
                         b"<< /Subtype /Stamp /Rect [10 10 50 50] /StructParent 1 >>"],
                        catalog_extra=b"/Lang (en) /StructTreeRoot 30 0 R", page_extra=b"/Tabs /S", objects=objects)
    assert own_failures(data, P.PDF_UA_1) == []


def widget(extra=b"", field_type=b"/Tx"):
    return (b"<< /Type /Annot /Subtype /Widget /FT " + field_type + b" /T (name) /Rect [10 10 50 50] /F 4 " + extra
            + b" >>")


def test_acro_form_and_widget_rules():
    data, (field,), page = annotated([widget()],
                                     catalog_extra=b"/AcroForm << /Fields [FIELD] /NeedAppearances true >>")
    assert own_failures(data, P.PDF_A_1B) == [
        ("PDFA1B-ACROFORM-NEED-APPEARANCES-001",
         "the catalog AcroForm has /NeedAppearances true or a non-boolean value", None),
        ("PDFA1B-WIDGET-APPEARANCE-001", "Widget annotation 0 on page 1 has no appearance dictionary", field),
    ]
    assert own_failures(data, P.PDF_UA_1) == [
        ("PDFUA1-FORM-FIELD-TU-ALT-001", "Widget annotation 0 on page 1 has neither a non-empty inherited /TU entry"
         " nor a non-empty /Alt entry in its enclosing structure element", field),
        ("PDFUA1-PAGE-TABS-001", "page 1 has annotations but no /Tabs /S entry", page),
        ("PDFUA1-WIDGET-FORM-TAG-001", "Widget annotation 0 on page 1 is not nested within a Form structure element",
         field),
    ]


def test_field_tu_language_and_dynamic_xfa_under_pdfua():
    xfa = (b"<xdp><config><acrobat><acrobat7><dynamicRender>required</dynamicRender></acrobat7></acrobat>"
           b"</config></xdp>")
    objects = [(20, b"<< /Length %d >>\nstream\n" % len(xfa) + xfa + b"\nendstream")]
    data, (field,), _ = annotated([widget(b"/TU (Your name)")],
                                  catalog_extra=b"/AcroForm << /Fields [FIELD] /XFA 20 0 R >>", objects=objects)
    rules = {rule: (message, object_id) for rule, message, object_id in own_failures(data, P.PDF_UA_1)}
    assert rules["PDFUA1-DYNAMIC-XFA-001"] == ("the catalog AcroForm contains dynamic XFA", None)
    assert rules["PDFUA1-FORM-FIELD-TU-LANGUAGE-001"] == (
        "AcroForm field 0 has /TU without an associated structure or catalog /Lang", field)
    assert "PDFUA1-FORM-FIELD-TU-ALT-001" not in rules


def test_hostile_annotation_and_field_structures_give_reports_or_depth_errors():
    stream = (22, b"<< /Length 0 >>\nstream\n\nendstream")
    cyclic = [(20, b"<< /T (a) /Kids [21 0 R] >>"), (21, b"<< /T (b) /Kids [20 0 R 21 0 R] >>"), stream]
    data, _, _ = annotated([widget(b"/AP << /N 22 0 R >>")],
                           catalog_extra=b"/AcroForm << /Fields [20 0 R 20 0 R] >>", objects=cyclic)
    assert own_failures(data, P.PDF_A_1B) == []

    many_states = b"<< " + b" ".join(b"/S%d 22 0 R" % i for i in range(5000)) + b" >>"
    data, _, _ = annotated([widget(b"/AP << /N " + many_states + b" >>", b"/Btn")], objects=[stream])
    assert own_failures(data, P.PDF_A_2B) == []

    deep = [(100 + i, b"<< /T (f) /Kids [%d 0 R] >>" % (101 + i)) for i in range(300)]
    data, _, _ = annotated([SQUARE], catalog_extra=b"/AcroForm << /Fields [100 0 R] >>", objects=deep)
    with pytest.raises(_revod.ValidationError, match="reference chain exceeds the configured depth of 256"):
        _revod.validate_pdf_bytes(data, P.PDF_A_1B)
