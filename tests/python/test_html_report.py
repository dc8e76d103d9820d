"""`revod --html`: one self-contained page of a run, from the records the run writes."""

import re

from pdf_builder import PdfBuilder, minimal_document
from revod_command import read_records, revod
from test_document_level_rules import pdfa_document

FILES = {"compliant.pdf": pdfa_document(), "a <b> & c.pdf": minimal_document(PdfBuilder("1.4")),
         "broken.pdf": b"not a PDF"}


def write_files(directory):
    for name, data in FILES.items():
        (directory / name).write_bytes(data)


def test_the_page_holds_every_file_and_explains_each_rule_that_occurs(tmp_path):
    write_files(tmp_path)
    page, output = tmp_path / "report.html", tmp_path / "records.jsonl"
    run = revod("--html", page, "--output", output, "--profile", "1b", tmp_path)
    assert run.returncode == 1, run.stderr
    text = page.read_text(encoding="utf-8")
    records = read_records(output)
    rules = {failure["rule"] for record in records for failure in record.get("failures", ())}
    assert rules and all(failure["occurrences"] for record in records for failure in record.get("failures", ()))
    assert set(re.findall(r'<dt id="rule-([^"]+)"', text)) == rules
    assert ">a &lt;b&gt; &amp; c.pdf</" in text.replace(str(tmp_path) + "/", "")
    assert "Not validated: PDF parser rejected the input" in text
    # Self-contained: nothing to fetch, links only within the page.
    assert not re.search(r"<(script|link|img)\b|\bsrc=|url\(", text)
    assert set(re.findall(r'href="(.)', text)) == {"#"}


def test_a_resumed_run_shows_the_files_of_the_earlier_one(tmp_path):
    write_files(tmp_path)
    output = tmp_path / "records.jsonl"
    first = sorted(tmp_path.glob("*.pdf"))[0]
    revod("--output", output, "--profile", "1b", first)
    revod("--html", tmp_path / "report.html", "--output", output, "--resume", "--profile", "1b", tmp_path)
    text = (tmp_path / "report.html").read_text(encoding="utf-8")
    assert re.search(r'data-count="files">3<', text) and len(read_records(output)) == 3


def test_html_takes_the_reports_that_json_would_print(tmp_path):
    run = revod("--html", tmp_path / "report.html", "--json", tmp_path)
    assert (run.returncode, run.stderr.startswith("revod: error: --json does not apply with --html")) == (1, True)
