"""Font dictionary, embedding, CMap and CID-font rules, end to end: pages show text with fonts
that embed tiny real programs (tests/fixtures/fonts)."""

import pathlib
import re

import pytest

import _revod
from _revod import ValidationProfile as P
from pdf_builder import PdfBuilder, ref
from test_document_level_rules import PACKET

FIXTURES = pathlib.Path(__file__).resolve().parents[1] / "fixtures" / "fonts"
TRUETYPE = (FIXTURES / "dejavu-sans-ab.ttf").read_bytes()
FONT_RULES = ("FONT-", "CMAP-", "CIDTOGIDMAP", "TYPE0-CID", "CID-SUBSET", "TYPE1-SUBSET")
DECLARATIONS = {P.PDF_A_1B: (b"1", b"B"), P.PDF_A_2B: (b"2", b"B"), P.PDF_UA_1: (b"1", b"B")}


def font_document(profile, make_font, content=b"BT /F1 12 Tf (AB) Tj ET"):
    """A one-page PDF/A document whose page shows `content` with the font `make_font(builder)` returns."""
    b = PdfBuilder("1.4")
    pages = b.reserve()
    packet = b.add_stream(b"<< /Type /Metadata /Subtype /XML >>", PACKET % DECLARATIONS[profile])
    catalog = b.add(b"<< /Type /Catalog /Pages " + ref(pages) + b" /Metadata " + ref(packet) + b" >>")
    font = make_font(b)
    contents = b.add_stream(b"<< >>", content)
    page = b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 612 792] /Resources << /Font << /F1 "
                 + ref(font) + b" >> >> /Contents " + ref(contents) + b" >>")
    b.add(b"<< /Type /Pages /Kids [" + ref(page) + b"] /Count 1 >>", number=pages)
    return b.build(root=catalog)


def font_failures(profile, make_font, **options):
    report = _revod.validate_pdf_bytes(font_document(profile, make_font, **options), profile)
    # The font's object number depends on what the font needs; "FONT" stands for it.
    return [(f.rule_id, re.sub(r"font object \d+ 0", "FONT", f.message))
            for f in report.failures if any(k in f.rule_id for k in FONT_RULES)]


def truetype_font(program=TRUETYPE, widths=b"[684.082 686.035]"):
    def make(b):
        file = b.add_stream(b"<< >>", program, compress=True)
        descriptor = b.add(b"<< /Type /FontDescriptor /FontName /ABCDEF+Sans /Flags 32 /FontBBox [0 0 1000 1000] "
                           b"/ItalicAngle 0 /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 /FontFile2 "
                           + ref(file) + b" >>")
        return b.add(b"<< /Type /Font /Subtype /TrueType /BaseFont /ABCDEF+Sans /FirstChar 65 /LastChar 66 "
                     b"/Widths " + widths + b" /Encoding /WinAnsiEncoding /FontDescriptor " + ref(descriptor) + b" >>")
    return make


def simple_font(entries):
    return lambda b: b.add(b"<< /Type /Font " + entries + b" >>")


def type0_font(encoding=b"/Identity-H", cid_font=b"/CIDToGIDMap /Identity"):
    def make(b):
        file = b.add_stream(b"<< >>", TRUETYPE)
        descriptor = b.add(b"<< /Type /FontDescriptor /FontName /F /FontFile2 " + ref(file) + b" >>")
        descendant = b.add(b"<< /Type /Font /Subtype /CIDFontType2 /BaseFont /F /CIDSystemInfo << /Registry (Adobe) "
                           b"/Ordering (Japan1) /Supplement 6 >> /FontDescriptor " + ref(descriptor) + b" "
                           + cid_font + b" >>")
        return b.add(b"<< /Type /Font /Subtype /Type0 /BaseFont /F /Encoding " + encoding + b" /DescendantFonts ["
                     + ref(descendant) + b"] >>")
    return make


NOT_EMBEDDED = ("PDFA1B-FONT-EMBEDDING-001", "font program is not embedded for FONT")


@pytest.mark.parametrize("profile, make_font, expected", [
    (P.PDF_A_1B, truetype_font(), []),
    (P.PDF_A_2B, truetype_font(), []),
    (P.PDF_UA_1, truetype_font(), []),
    (P.PDF_A_1B, truetype_font(TRUETYPE[:60]), [NOT_EMBEDDED]),
    (P.PDF_A_2B, truetype_font(b"garbage"), [("PDFA2B-FONT-EMBEDDING-001", NOT_EMBEDDED[1])]),
    (P.PDF_UA_1, truetype_font(b"garbage"), [("PDFUA1-FONT-EMBEDDING-001", "FONT")]),
    (P.PDF_A_1B, truetype_font(widths=b"[600]"),
     [("PDFA1B-FONT-WIDTHS-001",
       "FONT has a missing /Widths array or a size different from /LastChar - /FirstChar + 1")]),
    (P.PDF_A_1B, simple_font(b"/Subtype /Type1 /BaseFont /Helvetica"), [NOT_EMBEDDED]),
    (P.PDF_A_1B, simple_font(b"/Subtype /Type1 /BaseFont /ABCDEF+Helvetica /FirstChar 65 /LastChar 66 /Widths [1 2]"),
     [("PDFA1B-FONT-EMBEDDING-001", NOT_EMBEDDED[1]),
      ("PDFA1B-TYPE1-SUBSET-CHARSET-001", "FONT is a Type1 subset without a descriptor /CharSet string")]),
    # Only PDF/A-1 requires a /CharSet of a Type 1 subset.
    (P.PDF_A_2B, simple_font(b"/Subtype /Type1 /BaseFont /ABCDEF+Helvetica /FirstChar 65 /LastChar 66 /Widths [1 2]"),
     [("PDFA2B-FONT-EMBEDDING-001", NOT_EMBEDDED[1])]),
    (P.PDF_A_1B, type0_font(), []),
    (P.PDF_A_2B, type0_font(b"/UniJIS-UTF32-H"),
     [("PDFA2B-CMAP-EMBEDDING-001", "FONT uses a non-Identity CMap that is not embedded")]),
    # PDF/A-1 exempts the predefined CMaps and wants every other one embedded.
    (P.PDF_A_1B, type0_font(b"/UniJIS-UTF16-H"), []),
    (P.PDF_A_1B, type0_font(b"/Custom-H"),
     [("PDFA1B-CMAP-EMBEDDING-001", "FONT uses a non-Identity CMap that is not embedded")]),
    # The bytes "AB" show CID 16706, beyond the program's three glyphs.
    (P.PDF_UA_1, type0_font(cid_font=b""),
     [("PDFUA1-CIDTOGIDMAP-001", "FONT has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap"),
      ("PDFUA1-FONT-GLYPH-PRESENCE-001", "FONT has no embedded CIDFontType2 glyph for rendered CID 16706")]),
    (P.PDF_UA_1, truetype_font(widths=b"[684 690]"),
     [("PDFUA1-FONT-GLYPH-WIDTH-001",
       "FONT has rendered byte 66 width 686.035 in its embedded TrueType program but 690.000 in /Widths")]),
])
def test_font_rules(profile, make_font, expected):
    assert font_failures(profile, make_font) == expected


def test_invisible_text_needs_no_embedded_font():
    helvetica = simple_font(b"/Subtype /Type1 /BaseFont /Helvetica")
    assert font_failures(P.PDF_A_1B, helvetica, content=b"BT /F1 12 Tf 3 Tr (AB) Tj ET") == []
    # Rendered once is rendered: the first use's mode does not decide.
    assert font_failures(P.PDF_A_1B, helvetica, content=b"BT /F1 12 Tf 3 Tr (AB) Tj 0 Tr (AB) Tj ET") == [NOT_EMBEDDED]
