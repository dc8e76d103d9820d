"""The structure content rules of PDF/UA-1 end to end: tagged documents built in code, and
encrypted PDF/UA-1 documents, which PDF/UA-1 admits when they permit accessibility extraction."""

import shutil
import subprocess

import pytest

import _revod
from _revod import ValidationProfile as P
from conftest import SHARED_DIR
from pdf_builder import PdfBuilder, ref

UA_PACKET = (b'<?xpacket begin="\xef\xbb\xbf" id="W5M0MpCehiHzreSzNTczkc9d"?>'
             b'<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
             b'<rdf:Description rdf:about="" xmlns:pdfuaid="http://www.aiim.org/pdfua/ns/id/"'
             b' xmlns:dc="http://purl.org/dc/elements/1.1/" pdfuaid:part="1">'
             b'<dc:title><rdf:Alt>%s</rdf:Alt></dc:title>'
             b'</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>')


def tagged_document(elements, *, catalog_lang=b"(en)", title_langs=(b"x-default",)):
    """A PDF/UA-1 document whose structure tree root has the given kids, each a body whose
    "{root}" is replaced by the root's reference."""
    b = PdfBuilder("1.7")
    pages, root = b.reserve(), b.reserve()
    titles = b"".join(b'<rdf:li xml:lang="%s">Test</rdf:li>' % lang for lang in title_langs)
    packet = b.add_stream(b"<< /Type /Metadata /Subtype /XML >>", UA_PACKET % titles)
    kids = [b.add(body.replace(b"{root}", ref(root))) for body in elements]
    b.add(b"<< /Type /StructTreeRoot /K [" + b" ".join(ref(kid) for kid in kids) + b"] >>", number=root)
    lang = b" /Lang " + catalog_lang if catalog_lang else b""
    catalog = b.add(b"<< /Type /Catalog /Pages " + ref(pages) + b" /Metadata " + ref(packet) +
                    b" /MarkInfo << /Marked true >> /ViewerPreferences << /DisplayDocTitle true >>"
                    b" /StructTreeRoot " + ref(root) + lang + b" >>")
    page = b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 612 792] >>")
    b.add(b"<< /Type /Pages /Kids [" + ref(page) + b"] /Count 1 >>", number=pages)
    return b.build(root=catalog)


def failures(data):
    return [(f.rule_id, f.message) for f in _revod.validate_pdf_bytes(data, P.PDF_UA_1).failures]


@pytest.mark.parametrize("elements, expected", [
    ([b"<< /S /H1 /P {root} >>", b"<< /S /H3 /P {root} >>"],
     [("PDFUA1-HEADING-NESTING-001", "heading level H3 skips an intervening heading level")]),
    ([b"<< /S /Figure /P {root} /Alt () >>"],
     [("PDFUA1-FIGURE-ALTERNATIVE-TEXT-001",
       "a Figure structure element has neither a non-empty /Alt nor an /ActualText string")]),
    ([b"<< /S /Table /P {root} /K [<< /S /TR /K [<< /S /TH >>] >> << /S /TR /K [<< /S /TD /K 0 >>] >>] >>"],
     [("PDFUA1-TABLE-HEADERS-SCOPE-001",
       "a TD has no /Headers attribute and its headers cannot be determined algorithmically")]),
    ([b"<< /S /Table /P {root} /K [<< /S /TR /K [<< /S /TH /A << /O /Table /Scope /Column >> >>] >>"
      b" << /S /TR /K [<< /S /TD /K 0 >>] >>] >>"], []),
])
def test_structure_content_rules(elements, expected):
    assert [f for f in failures(tagged_document(elements)) if f[0] != "PDFUA1-STRUCT-ELEMENT-PARENT-001"] == expected


def test_metadata_language_needs_x_default_or_a_catalog_lang():
    message = ("natural language for document metadata must be determinable from an x-default language alternative"
               " or the catalog /Lang")
    assert ("PDFUA1-METADATA-LANGUAGE-001", message) in failures(tagged_document([], catalog_lang=None,
                                                                                  title_langs=(b"de", b"fr")))
    assert failures(tagged_document([], title_langs=(b"de", b"fr"))) == []
    assert failures(tagged_document([], catalog_lang=None)) == []


@pytest.mark.skipif(shutil.which("qpdf") is None, reason="qpdf is not installed")
@pytest.mark.parametrize("permissions, expected", [
    ([], []),
    (["--accessibility=n"], ["PDFUA1-ENCRYPTION-P-001"]),
], ids=["bit 10 set", "bit 10 clear"])
def test_encrypted_pdfua_documents_are_judged_on_their_facts(tmp_path, permissions, expected):
    plain, encrypted = tmp_path / "plain.pdf", tmp_path / "encrypted.pdf"
    plain.write_bytes(tagged_document([b"<< /S /P /P {root} >>"]))
    subprocess.run(["qpdf", "--allow-weak-crypto", "--encrypt", "", "owner", "128", *permissions, "--",
                    str(plain), str(encrypted)], check=True)
    report = _revod.validate_pdf(encrypted, P.PDF_UA_1)
    assert report.document.encrypted
    assert [f.rule_id for f in report.failures] == expected


def test_corpus_encrypted_pdfua_file_reports_only_its_permission():
    path = SHARED_DIR / "corpus" / "ua1" / "7.16 Security" / "7.16-t01-fail-a.pdf"
    if not path.exists():
        pytest.skip("corpus not available")
    report = _revod.validate_pdf(path, P.PDF_UA_1)
    assert [f.rule_id for f in report.failures] == ["PDFUA1-ENCRYPTION-P-001"]
