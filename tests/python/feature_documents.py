"""One-page PDF/A documents with extra catalog and page entries, and validation in a child
process under a time limit for the documents whose object graphs loop."""

import json
import subprocess
import sys

from pdf_builder import PdfBuilder, ref
from test_document_level_rules import PACKET

SECONDS_PER_CHILD = 60

PART = {"1b": (b"1", b"B"), "2b": (b"2", b"B"), "3b": (b"3", b"B"), "ua1": (b"1", b"B")}


def document(profile="1b", *, catalog=b"", page=b"", objects=None):
    """The document for `profile` with the entries added to its catalog and page. `objects` maps
    numbers from 100 on to bodies, or to (dictionary, data) pairs for streams."""
    b = PdfBuilder("1.4")
    pages = b.reserve()
    packet = b.add_stream(b"<< /Type /Metadata /Subtype /XML >>", PACKET % PART[profile])
    root = b.add(b"<< /Type /Catalog /Pages " + ref(pages) + b" /Metadata " + ref(packet) + b" " + catalog + b" >>")
    page_number = b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 612 792] " + page + b" >>")
    b.add(b"<< /Type /Pages /Kids [" + ref(page_number) + b"] /Count 1 >>", number=pages)
    for number, body in (objects or {}).items():
        if isinstance(body, tuple):
            b.add_stream(body[0], body[1], number=number)
        else:
            b.add(body, number=number)
    return b.build(root=root)


_CHILD = """
import json, sys, _revod
profile = getattr(_revod.ValidationProfile, sys.argv[2])
try:
    report = _revod.validate_pdf(sys.argv[1], profile)
    print(json.dumps(sorted({f.rule_id for f in report.failures})))
except _revod.ValidationError as error:
    print(json.dumps(str(error)))
"""


def validate_in_child(tmp_path, data, profile_name):
    """The rule ids the document fails, or the text of its ValidationError; the child process
    must finish within SECONDS_PER_CHILD."""
    path = tmp_path / "document.pdf"
    path.write_bytes(data)
    done = subprocess.run([sys.executable, "-c", _CHILD, str(path), profile_name], capture_output=True,
                          encoding="utf-8", timeout=SECONDS_PER_CHILD, check=True)
    return json.loads(done.stdout)
