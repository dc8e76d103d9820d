"""Colour spaces, ICC profiles, output intents, graphics state and transparency, end to end: which
colour and graphics rules a one-page document breaks, with their messages."""

import pathlib

import pytest

import _revod
from _revod import ValidationProfile as P
from pdf_builder import PdfBuilder, ref

ICC = pathlib.Path(__file__).resolve().parents[1] / "fixtures" / "icc"
RGB_PROFILE = (ICC / "rgb.icc").read_bytes()
OWN_RULES = ("DEVICE-", "ICCBASED", "DEVICEN", "SEPARATION", "EXTGSTATE", "TRANSPARENCY", "HALFTONE",
             "RENDERING-INTENT", "XOBJECT-SMASK")


def cmyk_header():
    """128 bytes of a printer profile header for CMYK, version 2.1."""
    header = bytearray(128)
    header[8], header[9] = 2, 0x10
    header[12:20] = b"prtrCMYK"
    return bytes(header)


def page_document(content, *, resources=b"", page_extra=b"", output_profile=None, objects=()):
    """A one-page document painting `content`; with `output_profile`, a GTS_PDFA1 output intent
    of that profile. `objects` are (number, body) pairs, or (number, dictionary, data) for
    streams, with numbers from 20 up."""
    b = PdfBuilder("1.4")
    pages, page = b.reserve(), b.reserve()
    intents = b""
    if output_profile is not None:
        profile = b.add_stream(b"<< /N %d >>" % (4 if output_profile[16:20] == b"CMYK" else 3), output_profile)
        intents = (b"/OutputIntents [<< /Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (x)"
                   b" /DestOutputProfile " + ref(profile) + b" >>]")
    catalog = b.add(b"<< /Type /Catalog /Pages " + ref(pages) + b" " + intents + b" >>")
    for entry in objects:
        if len(entry) == 2:
            b.add(entry[1], number=entry[0])
        else:
            b.add_stream(entry[1], entry[2], number=entry[0])
    contents = b.add_stream(b"<< >>", content)
    b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 100 100] /Contents " + ref(contents)
          + b" /Resources << " + resources + b" >> " + page_extra + b" >>", number=page)
    b.add(b"<< /Type /Pages /Kids [" + ref(page) + b"] /Count 1 >>", number=pages)
    return b.build(root=catalog)


def own_failures(data, profile):
    report = _revod.validate_pdf_bytes(data, profile)
    return [(f.rule_id, f.message) for f in report.failures if any(name in f.rule_id for name in OWN_RULES)]


@pytest.mark.parametrize("output_profile, expected", [
    (None, [("PDFA1B-DEVICE-RGB-001",
             "DeviceRGB is selected in page 1/DeviceRGB, but no PDF/A-1 output colour space is defined")]),
    (RGB_PROFILE, []),
    (cmyk_header(), [("PDFA1B-DEVICE-RGB-001",
                      'DeviceRGB is selected in page 1/DeviceRGB, but the PDF/A-1 output colour space is "CMYK"')]),
])
def test_device_rgb_needs_an_rgb_output_intent(output_profile, expected):
    data = page_document(b"0 0 1 rg 0 0 10 10 re f", output_profile=output_profile)
    assert own_failures(data, P.PDF_A_1B) == expected


def test_default_rgb_stands_in_for_every_device_rgb_selection():
    resources = b"/ColorSpace << /DefaultRGB [/ICCBased 20 0 R] >> /XObject << /Im 21 0 R >>"
    objects = [(20, b"<< /N 3 >>", RGB_PROFILE),
               (21, b"<< /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceRGB >>", b"abc")]
    content = b"/DeviceRGB cs 0 0 1 sc 0 0 10 10 re f /Im Do BI /W 1 /H 1 /BPC 8 /CS /RGB ID abc EI"
    assert own_failures(page_document(content, resources=resources, objects=objects), P.PDF_A_1B) == []


def test_embedded_profile_of_a_later_version():
    header = bytearray(RGB_PROFILE)
    header[8] = 4
    resources = b"/ColorSpace << /CS0 [/ICCBased 20 0 R] >>"
    data = page_document(b"/CS0 cs 1 0 0 sc 0 0 10 10 re f", resources=resources,
                         objects=[(20, b"<< /N 3 >>", bytes(header))])
    assert own_failures(data, P.PDF_A_1B) == [
        ("PDFA1B-ICCBASED-001", 'ICCBased profile has class "mntr", colour space "RGB ", and version 4.2')]
    assert own_failures(data, P.PDF_A_2B) == []


@pytest.mark.parametrize("blend_mode, pdfa1, pdfa2", [
    (b"/Multiply", ["used ExtGState dictionary has /BM /Multiply outside PDF/A-1's allowed set"], []),
    # An array of blend modes is judged by each mode it names.
    (b"[/Multiply]", ["used ExtGState dictionary has /BM /Multiply outside PDF/A-1's allowed set"], []),
    (b"[/Normal /Foo]", ["used ExtGState dictionary has /BM /Foo outside PDF/A-1's allowed set"],
     ["used ExtGState dictionary has unsupported blend mode /Foo"]),
])
def test_blend_modes(blend_mode, pdfa1, pdfa2):
    data = page_document(b"/G gs 0 0 10 10 re f", resources=b"/ExtGState << /G 20 0 R >>",
                         page_extra=b"/Group << /S /Transparency /CS /DeviceRGB >>", output_profile=RGB_PROFILE,
                         objects=[(20, b"<< /BM " + blend_mode + b" >>")])
    assert [m for r, m in own_failures(data, P.PDF_A_1B) if "BLEND" in r] == pdfa1
    assert [m for r, m in own_failures(data, P.PDF_A_2B) if "BLEND" in r] == pdfa2


def test_a_soft_mask_paints_nothing():
    resources = b"/XObject << /Im 20 0 R >>"
    objects = [(21, b"<< /N 3 >>", RGB_PROFILE),
               (22, b"<< /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceGray >>", b"a"),
               (20, b"<< /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace [/ICCBased 21 0 R]"
                    b" /SMask 22 0 R >>", b"abc")]
    data = page_document(b"/Im Do", resources=resources, objects=objects,
                         page_extra=b"/Group << /S /Transparency /CS [/ICCBased 21 0 R] >>")
    assert own_failures(data, P.PDF_A_2B) == []
    assert own_failures(data, P.PDF_A_1B) == [
        ("PDFA1B-TRANSPARENCY-GROUP-001", "page contains a transparency group"),
        ("PDFA1B-XOBJECT-SMASK-001", "invoked XObject dictionary contains /SMask"),
    ]
