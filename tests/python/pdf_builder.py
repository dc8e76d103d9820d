"""Writes small, real PDF files for tests, with knobs for the malformations tests need.

    b = PdfBuilder()
    page = b.reserve()
    catalog = b.add(b"<< /Type /Catalog /Pages 2 0 R >>")
    b.add_stream(b"<< >>", b"BT ET", compress=True)
    pdf = b.build(root=catalog)

Offsets in cross-reference data are counted from the "%PDF-" header, so bytes placed before it
(`leading_bytes`) shift the file the way readers expect. Standard library only.
"""

import dataclasses
import zlib

DEFAULT_BINARY_COMMENT = b"%\xe2\xe3\xcf\xd3"
DEFAULT_ID = (bytes(range(16)), bytes(range(16)))


@dataclasses.dataclass
class Eols:
    """End-of-line bytes written at each kind of position."""

    header: bytes = b"\n"  # after the %PDF- line
    comment: bytes = b"\n"  # after the binary comment
    obj: bytes = b"\n"  # after "N G obj"
    endobj: bytes = b"\n"  # before "endobj"
    after_endobj: bytes = b"\n"
    before_stream: bytes = b"\n"  # between a stream's dictionary and "stream"
    stream: bytes = b"\n"  # after "stream"
    endstream: bytes = b"\n"  # before "endstream"
    xref: bytes = b"\n"  # after the "xref" keyword
    subsection: bytes = b"\n"  # after a subsection header line
    xref_entry: bytes = b" \n"  # the two bytes ending each 20-byte entry
    trailer: bytes = b"\n"  # after "trailer" and after its dictionary
    startxref: bytes = b"\n"  # after "startxref" and after the offset
    eof: bytes = b"\n"  # after "%%EOF"


@dataclasses.dataclass
class _Object:
    number: int
    generation: int
    body: bytes  # the value, a stream's dictionary and data included
    endobj: bool
    compressed: bool  # stored in an object stream


def ref(number, generation=0):
    """An indirect reference: ref(3) is b"3 0 R"."""
    return b"%d %d R" % (number, generation)


def _hex_string(data):
    return b"<" + data.hex().upper().encode() + b">"


def _id_entry(id):
    return b"" if id is None else b" /ID [" + _hex_string(id[0]) + b" " + _hex_string(id[1]) + b"]"


def _with_entries(dictionary, entries):
    """Adds entries before the closing ">>" of a dictionary written as bytes."""
    text = dictionary.rstrip()
    if not (text.startswith(b"<<") and text.endswith(b">>")):
        raise ValueError("a stream dictionary must be written as << ... >>")
    return text[:-2].rstrip() + b" " + entries + b" >>"


class PdfBuilder:
    def __init__(self, version="1.7", *, header=None, binary_comment=DEFAULT_BINARY_COMMENT,
                 leading_bytes=b"", eols=None):
        self.header = header if header is not None else b"%PDF-" + version.encode()
        self.binary_comment = binary_comment
        self.leading_bytes = leading_bytes
        self.eols = eols or Eols()
        self._revisions = [{}]  # one dict per revision: object number -> _Object
        self._next_number = 1
        self.offsets = {}  # after build(): (number, generation) -> offset of "N G obj" in the file

    # Objects.

    def reserve(self):
        """An object number for a forward reference; define it later with add(..., number=n)."""
        number = self._next_number
        self._next_number += 1
        return number

    def add(self, body, *, number=None, generation=0, endobj=True, compressed=False):
        """Adds (or, in a later revision, replaces) an object; returns its number."""
        if number is None:
            number = self.reserve()
        self._next_number = max(self._next_number, number + 1)
        if compressed and generation != 0:
            raise ValueError("objects in object streams have generation 0")
        self._revisions[-1][number] = _Object(number, generation, body, endobj, compressed)
        return number

    def add_stream(self, dictionary, data, *, compress=False, length=None, number=None, generation=0,
                   endobj=True):
        """Adds a stream; /Length (or the given wrong `length`) and the Flate filter are filled in."""
        if compress:
            data = zlib.compress(data)
            dictionary = _with_entries(dictionary, b"/Filter /FlateDecode")
        dictionary = _with_entries(dictionary, b"/Length %d" % (len(data) if length is None else length))
        return self.add(self._stream_body(dictionary, data), number=number, generation=generation, endobj=endobj)

    def new_revision(self):
        """Starts an incremental update: later objects go into a new section with its own /Prev."""
        self._revisions.append({})

    # Output.

    def build(self, *, root, info=None, id=DEFAULT_ID, xref="table", xref_separator=b" ",
              trailer_extra=b"", after_eof=b"", linearized=False, first_page_id=None,
              compress_object_streams=True):
        """The file's bytes.

        xref: "table" or "stream" (required when objects are compressed).
        xref_separator: the bytes between the two numbers of each subsection header.
        linearized: writes a linearization dictionary as the first object, with a first-page
            cross-reference section whose trailer carries `first_page_id` (default: `id`).
        """
        if xref not in ("table", "stream"):
            raise ValueError("xref must be 'table' or 'stream'")
        if xref == "table" and any(o.compressed for r in self._revisions for o in r.values()):
            raise ValueError("objects in object streams need a cross-reference stream")
        if linearized and (len(self._revisions) > 1 or xref != "table"):
            raise ValueError("a linearized file is written with one revision and a table")

        trailer_entries = b"/Root " + ref(root)
        if info is not None:
            trailer_entries += b" /Info " + ref(info)
        if trailer_extra:
            trailer_entries += b" " + trailer_extra
        if linearized:
            return self._build_linearized(trailer_entries, id, id if first_page_id is None else first_page_id,
                                          xref_separator, after_eof)

        first_free_number = self._next_number  # numbers reserved while writing are given back
        try:
            out = bytearray(self._file_start())
            self.offsets = {}
            previous_xref = None
            for index, revision in enumerate(self._revisions):
                entries = self._write_objects(out, revision, compress_object_streams)
                entries_text = trailer_entries + _id_entry(id)
                if previous_xref is not None:
                    entries_text += b" /Prev %d" % previous_xref
                xref_offset = len(out) - len(self.leading_bytes)
                if xref == "table":
                    self._write_xref_table(out, entries, full=index == 0, separator=xref_separator)
                    out += b"trailer" + self.eols.trailer + b"<< /Size %d " % self._next_number + entries_text
                    out += b" >>" + self.eols.trailer
                else:
                    self._write_xref_stream(out, entries, full=index == 0, trailer_entries=entries_text)
                self._write_file_end(out, xref_offset, after_eof if index == len(self._revisions) - 1 else b"")
                previous_xref = xref_offset
            return bytes(out)
        finally:
            self._next_number = first_free_number

    def _file_start(self):
        out = self.leading_bytes + self.header + self.eols.header
        if self.binary_comment is not None:
            out += self.binary_comment + self.eols.comment
        return out

    def _object_bytes(self, obj):
        e = self.eols
        text = b"%d %d obj" % (obj.number, obj.generation) + e.obj + obj.body
        if obj.endobj:
            text += e.endobj + b"endobj"
        return text + e.after_endobj

    def _write_object(self, out, obj):
        """Appends the object; returns its offset as cross-reference data records it."""
        self.offsets[(obj.number, obj.generation)] = len(out)
        out += self._object_bytes(obj)
        return self.offsets[(obj.number, obj.generation)] - len(self.leading_bytes)

    def _stream_body(self, dictionary, data):
        e = self.eols
        return dictionary + e.before_stream + b"stream" + e.stream + data + e.endstream + b"endstream"

    def _write_objects(self, out, revision, compress_object_streams):
        """Writes one revision's objects; returns its entries: number -> (kind, field 2, field 3)."""
        entries = {}
        for obj in sorted(revision.values(), key=lambda o: o.number):
            if not obj.compressed:
                entries[obj.number] = (1, self._write_object(out, obj), obj.generation)
        packed = [o for o in sorted(revision.values(), key=lambda o: o.number) if o.compressed]
        if packed:
            stream_number = self.reserve()
            positions, data = [], b""
            for obj in packed:
                positions.append(len(data))
                data += obj.body + b"\n"
            header = b" ".join(b"%d %d" % (o.number, p) for o, p in zip(packed, positions)) + b"\n"
            stream_data = header + data
            dictionary = b"<< /Type /ObjStm /N %d /First %d >>" % (len(packed), len(header))
            if compress_object_streams:
                stream_data = zlib.compress(stream_data)
                dictionary = _with_entries(dictionary, b"/Filter /FlateDecode")
            dictionary = _with_entries(dictionary, b"/Length %d" % len(stream_data))
            stream = _Object(stream_number, 0, self._stream_body(dictionary, stream_data), True, False)
            entries[stream_number] = (1, self._write_object(out, stream), 0)
            for index, obj in enumerate(packed):
                entries[obj.number] = (2, stream_number, index)
        return entries

    @staticmethod
    def _subsections(numbers):
        """Runs of consecutive object numbers: [(first, count), ...]."""
        runs = []
        for number in sorted(numbers):
            if runs and runs[-1][0] + runs[-1][1] == number:
                runs[-1][1] += 1
            else:
                runs.append([number, 1])
        return [tuple(run) for run in runs]

    def _section_numbers(self, entries, full):
        # The first section covers every number from 0; an update lists only what it changes.
        return range(0, max(entries, default=0) + 1) if full else sorted(entries)

    def _write_xref_table(self, out, entries, *, full, separator):
        e = self.eols
        out += b"xref" + e.xref
        numbers = self._section_numbers(entries, full)
        for first, count in self._subsections(numbers):
            out += b"%d" % first + separator + b"%d" % count + e.subsection
            for number in range(first, first + count):
                kind, offset, generation = entries.get(number, (0, 0, 65535 if number == 0 else 0))
                flag = b"n" if kind == 1 else b"f"
                out += b"%010d %05d " % (offset, generation) + flag + e.xref_entry

    def _write_xref_stream(self, out, entries, *, full, trailer_entries):
        number = self.reserve()
        offset = len(out) - len(self.leading_bytes)
        entries = dict(entries)
        entries[number] = (1, offset, 0)
        numbers = list(self._section_numbers(entries, full))
        data = b""
        for n in numbers:
            kind, field2, field3 = entries.get(n, (0, 0, 65535 if n == 0 else 0))
            data += bytes([kind]) + field2.to_bytes(4, "big") + field3.to_bytes(2, "big")
        data = zlib.compress(data)
        index = b" ".join(b"%d %d" % run for run in self._subsections(numbers))
        dictionary = (b"<< /Type /XRef /Size %d /W [1 4 2] /Index [" % self._next_number + index + b"] "
                      + trailer_entries + b" /Filter /FlateDecode /Length %d >>" % len(data))
        self._write_object(out, _Object(number, 0, self._stream_body(dictionary, data), True, False))

    def _write_file_end(self, out, xref_offset, after_eof):
        e = self.eols
        out += b"startxref" + e.startxref + b"%d" % xref_offset + e.startxref + b"%%EOF" + e.eof + after_eof

    def _build_linearized(self, trailer_entries, last_id, first_page_id, separator, after_eof):
        """Linearization dictionary first, then a first-page section whose /Prev is the main one.

        The dictionary's /L (file length) and the offsets depend on each other's digit counts,
        so the file is written until they agree.
        """
        objects = self._revisions[0]
        number = self._next_number
        size = number + 1
        guess = {"length": 0, "main_xref": 0}
        for _ in range(8):
            lin_body = b"<< /Linearized 1 /L %d /H [0 0] /O %d /E 0 /N 1 /T %d >>" % (
                guess["length"], min(objects, default=1), guess["main_xref"])
            out = bytearray(self._file_start())
            self.offsets = {}
            lin_offset = self._write_object(out, _Object(number, 0, lin_body, True, False))
            first_xref = len(out) - len(self.leading_bytes)
            e = self.eols
            out += b"xref" + e.xref + b"%d" % number + separator + b"1" + e.subsection
            out += b"%010d 00000 n" % lin_offset + e.xref_entry
            out += b"trailer" + e.trailer + b"<< /Size %d " % size + trailer_entries + _id_entry(first_page_id)
            out += b" /Prev %d >>" % guess["main_xref"] + e.trailer
            out += b"startxref" + e.startxref + b"0" + e.startxref + b"%%EOF" + e.eof
            entries = self._write_objects(out, objects, True)
            main_xref = len(out) - len(self.leading_bytes)
            self._write_xref_table(out, entries, full=True, separator=separator)
            out += b"trailer" + e.trailer + b"<< /Size %d" % number + _id_entry(last_id) + b" >>" + e.trailer
            self._write_file_end(out, first_xref, after_eof)
            actual = {"length": len(out), "main_xref": main_xref}
            if actual == guess:
                return bytes(out)
            guess = actual
        raise AssertionError("linearized layout did not settle")


def minimal_document(builder=None, *, content=b"BT /F1 12 Tf 72 720 Td (Hello) Tj ET", **build_options):
    """A valid one-page document (catalog, page tree, page, content, font) built with `builder`."""
    b = builder or PdfBuilder()
    pages = b.reserve()
    catalog = b.add(b"<< /Type /Catalog /Pages " + ref(pages) + b" >>")
    font = b.add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>")
    contents = b.add_stream(b"<< >>", content)
    page = b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 612 792] /Contents " + ref(contents)
                 + b" /Resources << /Font << /F1 " + ref(font) + b" >> >> >>")
    b.add(b"<< /Type /Pages /Kids [" + ref(page) + b"] /Count 1 >>", number=pages)
    return b.build(root=catalog, **build_options)
