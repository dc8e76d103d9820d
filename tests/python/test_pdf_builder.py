import re
import shutil
import subprocess
import zlib

import pytest

from pdf_builder import Eols, PdfBuilder, minimal_document, ref

QPDF = shutil.which("qpdf")


def table_sections(pdf, leading=0):
    """Every cross-reference table reachable from the last startxref, newest first: {number: (offset, gen)}."""
    offset = int(re.findall(rb"startxref\s+(\d+)", pdf)[-1])
    sections = []
    while offset is not None:
        section = {}
        position = leading + offset
        assert pdf[position:position + 4] == b"xref"
        body = pdf[position:pdf.index(b"trailer", position)]
        for first, count, entries in re.findall(rb"(\d+)[ \t]+(\d+)\s*\r?\n((?:\d{10} \d{5} [nf](?: \n| \r|\r\n))*)", body):
            for index, entry in enumerate(re.findall(rb"(\d{10}) (\d{5}) ([nf])", entries)):
                if entry[2] == b"n":
                    section[int(first) + index] = (int(entry[0]), int(entry[1]))
            assert len(re.findall(rb"\d{10} \d{5} [nf]", entries)) == int(count)
        sections.append(section)
        trailer_start = pdf.index(b"trailer", position)
        trailer = pdf[trailer_start:pdf.index(b"startxref", trailer_start)]
        prev = re.search(rb"/Prev (\d+)", trailer)
        offset = int(prev.group(1)) if prev else None
    return sections


def assert_offsets_point_at_objects(pdf, leading=0):
    for section in table_sections(pdf, leading):
        for number, (offset, generation) in section.items():
            assert pdf[leading + offset:].startswith(b"%d %d obj" % (number, generation)), number


def qpdf_check(tmp_path, pdf):
    path = tmp_path / "built.pdf"
    path.write_bytes(pdf)
    return subprocess.run([QPDF, "--check", str(path)], capture_output=True, text=True)


def test_default_build_offsets_and_trailer():
    pdf = minimal_document()
    assert pdf.startswith(b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
    assert pdf.endswith(b"startxref\n%d\n%%%%EOF\n" % pdf.rindex(b"xref\n0 "))
    assert_offsets_point_at_objects(pdf)
    assert b"/Size 6 /Root 2 0 R /ID [<000102" in pdf


def eol_variant(name):
    return Eols(**{field: value for field, value in {
        "crlf": dict(header=b"\r\n", comment=b"\r\n", obj=b"\r\n", endobj=b"\r\n", after_endobj=b"\r\n",
                     stream=b"\r\n", endstream=b"\r\n", xref=b"\r\n", subsection=b"\r\n", xref_entry=b"\r\n",
                     trailer=b"\r\n", startxref=b"\r\n", eof=b"\r\n"),
        "cr": dict(header=b"\r", comment=b"\r", obj=b"\r", endobj=b"\r", after_endobj=b"\r", stream=b"\r\n",
                   endstream=b"\r", xref=b"\r", subsection=b"\r", xref_entry=b" \r", trailer=b"\r",
                   startxref=b"\r", eof=b"\r"),
    }[name].items()})


VALID_VARIANTS = {
    "table": dict(),
    "crlf": dict(builder=lambda: PdfBuilder(eols=eol_variant("crlf"))),
    "cr": dict(builder=lambda: PdfBuilder(eols=eol_variant("cr"))),
    "version 1.4": dict(builder=lambda: PdfBuilder("1.4")),
    "xref stream": dict(options=dict(xref="stream")),
    "no id": dict(options=dict(id=None)),
}


@pytest.mark.parametrize("name", sorted(VALID_VARIANTS))
def test_valid_variants(tmp_path, name):
    variant = VALID_VARIANTS[name]
    builder = variant.get("builder", PdfBuilder)()
    pdf = minimal_document(builder, **variant.get("options", {}))
    for (number, generation), offset in builder.offsets.items():
        assert pdf[offset:].startswith(b"%d %d obj" % (number, generation))
    if b"/XRef" not in pdf:
        assert_offsets_point_at_objects(pdf)
    if QPDF:
        result = qpdf_check(tmp_path, pdf)
        assert result.returncode == 0, result.stdout + result.stderr


def test_object_streams_and_compressed_streams(tmp_path):
    b = PdfBuilder()
    pages = b.reserve()
    catalog = b.add(b"<< /Type /Catalog /Pages " + ref(pages) + b" >>", compressed=True)
    contents = b.add_stream(b"<< >>", b"0 0 m 10 10 l S", compress=True)
    page = b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 10 10] /Contents " + ref(contents)
                 + b" >>", compressed=True)
    b.add(b"<< /Type /Pages /Kids [" + ref(page) + b"] /Count 1 >>", number=pages, compressed=True)
    pdf = b.build(root=catalog, xref="stream")
    assert b"/Type /ObjStm /N 3" in pdf
    data_start = pdf.index(b"stream\n", b.offsets[(contents, 0)]) + len(b"stream\n")
    assert zlib.decompress(pdf[data_start:pdf.index(b"\nendstream", data_start)]) == b"0 0 m 10 10 l S"
    with pytest.raises(ValueError):
        b.build(root=catalog)  # object streams need a cross-reference stream
    if QPDF:
        result = qpdf_check(tmp_path, pdf)
        assert result.returncode == 0, result.stdout + result.stderr


@pytest.mark.parametrize("xref", ["table", "stream"])
def test_incremental_update(tmp_path, xref):
    b = PdfBuilder()
    minimal_document(b)
    b.new_revision()
    b.add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>", number=3)
    info = b.add(b"<< /Title (Updated) >>")
    pdf = b.build(root=2, info=info, xref=xref)
    assert pdf.count(b"%%EOF") == 2
    assert re.search(rb"/Prev \d+", pdf)
    if xref == "table":
        newest, oldest = table_sections(pdf)
        assert sorted(newest) == [3, info] and sorted(oldest) == [1, 2, 3, 4, 5]
        assert_offsets_point_at_objects(pdf)
    if QPDF:
        result = qpdf_check(tmp_path, pdf)
        assert result.returncode == 0, result.stdout + result.stderr
        shown = subprocess.run([QPDF, "--show-object=3", str(tmp_path / "built.pdf")], capture_output=True)
        assert b"/Courier" in shown.stdout


def test_header_comment_and_leading_bytes():
    b = PdfBuilder(header=b"%PDF-1.8", binary_comment=b"%\x80\x81\x82A", leading_bytes=b"abc")
    pdf = minimal_document(b)
    assert pdf.startswith(b"abc%PDF-1.8\n%\x80\x81\x82A\n")
    assert_offsets_point_at_objects(pdf, leading=3)  # offsets count from the header
    assert minimal_document(PdfBuilder(binary_comment=None)).startswith(b"%PDF-1.7\n1 0 obj")


def test_malformation_knobs():
    b = PdfBuilder(eols=Eols(xref=b"\n\n", obj=b" \n", eof=b"\r\n"))
    b.add_stream(b"<< /Type /XObject >>", b"12345", length=99)
    b.add(b"<< /Type /Catalog >>", endobj=False)
    pdf = b.build(root=2, xref_separator=b"  ", after_eof=b"junk")
    assert b"1 0 obj \n<< /Type /XObject /Length 99 >>\nstream\n12345\nendstream\nendobj\n" in pdf
    assert b"2 0 obj \n<< /Type /Catalog >>\nxref\n\n0  3\n" in pdf
    assert pdf.endswith(b"%%EOF\r\njunk")
    assert_offsets_point_at_objects(pdf)


def test_linearized_layout():
    pdf = minimal_document(linearized=True, first_page_id=(b"\x01", b"\x02"))
    first = re.search(rb"%PDF-1.7\n%.{4}\n(\d+) 0 obj\n<< /Linearized 1 /L (\d+) ", pdf, re.S)
    assert first and int(first.group(2)) == len(pdf)
    first_section, main_section = table_sections(pdf)
    assert list(first_section) == [int(first.group(1))]
    assert sorted(main_section) == [1, 2, 3, 4, 5]
    assert_offsets_point_at_objects(pdf)
    ids = re.findall(rb"/ID \[(<[0-9A-F]*>) (<[0-9A-F]*>)\]", pdf)
    assert ids == [(b"<01>", b"<02>"), (b"<000102030405060708090A0B0C0D0E0F>",) * 2]
