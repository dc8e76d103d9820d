"""Every occurrence of a failure with its page: the Python records, and the command line's
--details in text, JSON and --output records."""

import json

import pytest

import _revod
from _revod import ValidationProfile as P
from pdf_builder import PdfBuilder, ref
from revod_command import read_records, revod

FLAGS = "PDFA1B-ANNOTATION-FLAGS-001"
UNPRINTABLE = "is not printable or is hidden, invisible, or not viewable"
SQUARE = b"<< /Type /Annot /Subtype /Square /Rect [10 10 50 50] >>"


def paged(annotations_per_page):
    """A document whose pages list the given annotations, each its own object; returns the bytes
    and the annotations' object numbers, page by page."""
    b = PdfBuilder("1.4")
    pages = b.reserve()
    catalog = b.add(b"<< /Type /Catalog /Pages " + ref(pages) + b" >>")
    page_numbers, annotation_numbers = [], []
    for annotations in annotations_per_page:
        numbers = [b.add(body) for body in annotations]
        annotation_numbers.append(numbers)
        page_numbers.append(b.add(b"<< /Type /Page /Parent " + ref(pages) + b" /MediaBox [0 0 612 792] /Annots ["
                                  + b" ".join(ref(n) for n in numbers) + b"] >>"))
    b.add(b"<< /Type /Pages /Kids [" + b" ".join(ref(n) for n in page_numbers) + b"] /Count %d >>"
          % len(page_numbers), number=pages)
    return b.build(root=catalog), annotation_numbers


@pytest.fixture(scope="module")
def broken_on_pages_1_and_3(tmp_path_factory):
    """The annotation-flags rule broken three times: twice on page 1, once on page 3."""
    data, ((first, second), (), (third,)) = paged([[SQUARE, SQUARE], [], [SQUARE]])
    path = tmp_path_factory.mktemp("details") / "three.pdf"
    path.write_bytes(data)
    return path, (first, second, third)


def flags_failure(report):
    return next(failure for failure in report.failures if failure.rule_id == FLAGS)


def test_occurrences_carry_message_object_and_page(broken_on_pages_1_and_3):
    path, objects = broken_on_pages_1_and_3
    failure = flags_failure(_revod.validate_pdf(path, P.PDF_A_1B))
    assert (failure.count, failure.object_id) == (3, None)
    assert [(o.message, o.object.object_number, o.page) for o in failure.occurrences] == [
        (f"annotation 0 on page 1 {UNPRINTABLE}", objects[0], 1),
        (f"annotation 1 on page 1 {UNPRINTABLE}", objects[1], 1),
        (f"annotation 0 on page 3 {UNPRINTABLE}", objects[2], 3),
    ]
    occurrence = failure.occurrences[0]
    assert repr(occurrence) == (f'Occurrence(message="annotation 0 on page 1 {UNPRINTABLE}", '
                                f"object=PdfObjectId({objects[0]}, 0), page=1)")
    with pytest.raises(AttributeError):
        occurrence.page = 2


def test_a_failure_of_one_message_has_one_occurrence():
    data, _ = paged([[]])
    report = _revod.validate_pdf_bytes(data, P.PDF_A_1B)
    for failure in report.failures:
        if failure.count == 1:
            assert [(o.message, o.object) for o in failure.occurrences] == [(failure.message, failure.object_id)]


def test_text_details_list_each_occurrence_under_its_failure(broken_on_pages_1_and_3):
    path, (first, second, third) = broken_on_pages_1_and_3
    lines = revod(path, "--profile", "1b", "--details").stdout.splitlines()
    at = lines.index(f"[{FLAGS}] Conformance: annotation 0 on page 1 {UNPRINTABLE}")
    assert lines[at + 1:at + 4] == [
        f"    page 1, object {first} 0: annotation 0 on page 1 {UNPRINTABLE}",
        f"    page 1, object {second} 0: annotation 1 on page 1 {UNPRINTABLE}",
        f"    page 3, object {third} 0: annotation 0 on page 3 {UNPRINTABLE}",
    ]
    plain = revod(path, "--profile", "1b").stdout
    assert [line for line in lines if not line.startswith("    ")] == plain.splitlines()


@pytest.mark.parametrize("options", [("--json",), ("--output", "OUTPUT")])
def test_json_details(broken_on_pages_1_and_3, tmp_path, options):
    path, (first, second, third) = broken_on_pages_1_and_3
    options = [str(tmp_path / "out.jsonl") if option == "OUTPUT" else option for option in options]
    run = revod(path, "--profile", "1b", "--details", *options)
    record = read_records(tmp_path / "out.jsonl")[0] if "--output" in options else json.loads(run.stdout)
    report = _revod.validate_pdf(path, P.PDF_A_1B)
    assert record["checks"] == report.checks.total
    assert record["document"] == {"pages": 3, "objects": report.document.object_count}
    failure = next(entry for entry in record["failures"] if entry["rule"] == FLAGS)
    assert failure == {
        "rule": FLAGS, "message": f"annotation 0 on page 1 {UNPRINTABLE}", "category": "CONFORMANCE",
        "object": None, "count": 3,
        "occurrences": [
            {"message": f"annotation 0 on page 1 {UNPRINTABLE}", "object": f"{first} 0", "page": 1},
            {"message": f"annotation 1 on page 1 {UNPRINTABLE}", "object": f"{second} 0", "page": 1},
            {"message": f"annotation 0 on page 3 {UNPRINTABLE}", "object": f"{third} 0", "page": 3},
        ],
    }


def test_count_goes_past_the_kept_occurrences(tmp_path):
    path = tmp_path / "many.pdf"
    path.write_bytes(paged([[SQUARE] * 300])[0])
    failure = flags_failure(_revod.validate_pdf(path, P.PDF_A_1B))
    assert (failure.count, len(failure.occurrences)) == (300, 256)
    lines = revod(path, "--profile", "1b", "--details").stdout.splitlines()
    at = lines.index(f"[{FLAGS}] Conformance: annotation 0 on page 1 {UNPRINTABLE}")
    assert lines[at + 256].endswith(f"annotation 255 on page 1 {UNPRINTABLE}")
    assert lines[at + 257] == "    \u2026 and 44 more"
