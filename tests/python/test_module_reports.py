"""Reports and compliance results as Python sees them."""

import json

import pytest

import _revod
from _revod import FailureCategory, ValidationProfile
from conftest import SHARED_DIR, check_total
from pdf_builder import PdfBuilder, minimal_document


CATEGORY_NAMES = {FailureCategory.OPERATIONAL: "Operational", FailureCategory.PARSER: "Parser",
                  FailureCategory.METADATA: "Metadata", FailureCategory.CONFORMANCE: "Conformance"}
DECLARING_FILE = SHARED_DIR / "realworld" / "gen-lo-pdfa2b__form_english_in.pdf"
DOUBLY_DECLARING_FILE = SHARED_DIR / "realworld" / "gen-lo-pdfa2b-pdfua1__form_english_in.pdf"


def minimal_pdf():
    """A one-page PDF 1.4 file without metadata: it loads, declares no profile and is not PDF/A."""
    return minimal_document(PdfBuilder("1.4"))


def json_members(text):
    return json.loads(text, object_pairs_hook=lambda pairs: pairs)


def check_renderings(report, display, member, total):
    failures = report.failures
    checks = report.checks
    assert (checks.total, checks.failed) == (total, len(failures))
    assert checks.passed == max(total - len(failures), 0)
    assert report.is_compliant == (not failures)
    assert report.preliminary is False

    lines = str(report).split("\n")
    family = display.split("-")[0]
    assert lines[:4] == [f"Preliminary {family} validation", f"Profile: {display}",
                         "Result: " + ("no failures in implemented checks" if report.is_compliant else "failed"),
                         f"Checks: {checks.passed} passed, {checks.failed} failed, {checks.total} total"]
    document = report.document
    assert lines[4] == f"Document: PDF {document.version}, {document.page_count} page(s), " \
                       f"{document.object_count} object(s)"
    assert lines[-1] == "" and len(lines) == 6 + len(failures)
    for line, failure in zip(lines[5:], failures):
        suffix = f" (object {failure.object_id.object_number} {failure.object_id.generation})" \
            if failure.object_id else ""
        assert line == f"[{failure.rule_id}] {CATEGORY_NAMES[failure.category]}: {failure.message}{suffix}"

    operational = any(failure.category is FailureCategory.OPERATIONAL for failure in failures)
    assert report.has_operational_failure() is operational
    assert report.exit_code() == (1 if operational else 0 if report.is_compliant else 2)
    assert repr(report) == f"ValidationReport(profile={member}, is_compliant={str(report.is_compliant).lower()}, " \
                           f"failures={len(failures)})"


def test_report_from_bytes():
    report = _revod.validate_pdf_bytes(minimal_pdf(), ValidationProfile.PDF_A_1B)
    assert type(report) is _revod.ValidationReport
    assert report.profile is ValidationProfile.PDF_A_1B
    assert (report.document.version, report.document.page_count, report.document.encrypted) == ("1.4", 1, False)
    check_renderings(report, "PDF/A-1b", "PdfA1b", check_total(ValidationProfile.PDF_A_1B))
    members = json_members(report.to_json())
    errors = [f for f in report.failures if f.category in (FailureCategory.OPERATIONAL, FailureCategory.PARSER)]
    assert [key for key, _ in members] == ["profile", "valid", "failures"] + (["error"] if errors else [])
    assert members[0] == ("profile", "1b") and members[1] == ("valid", report.is_compliant)
    if not errors:
        assert [dict(entry) for entry in dict(members)["failures"]] == [
            {"rule": f.rule_id, "message": f.message} for f in report.failures]


def test_getters_build_new_objects_and_share_members():
    report = _revod.validate_pdf_bytes(minimal_pdf(), ValidationProfile.PDF_A_1B)
    assert report.failures is not report.failures
    assert report.checks is not report.checks
    assert report.document is not report.document
    for first, second in zip(report.failures, report.failures):
        assert first is not second and first.category is second.category
        assert (first.rule_id, first.message) == (second.rule_id, second.message)
        assert isinstance(first.category, FailureCategory)
        assert first.object_id is None or repr(first.object_id) == \
            f"PdfObjectId({first.object_id.object_number}, {first.object_id.generation})"
    failures = report.failures
    failures.clear()
    assert len(report.failures) == report.checks.failed  # the report itself is unchanged


def test_path_input_json_starts_with_file(tmp_path):
    path = tmp_path / "minimal.pdf"
    path.write_bytes(minimal_pdf())
    report = _revod.validate_pdf(path, ValidationProfile.PDF_A_1B)
    assert report.to_json().startswith('{"file":' + json.dumps(str(path), ensure_ascii=False) + ',"profile":"1b",')


def test_universal_accessibility_report():
    report = _revod.validate_pdf_bytes(minimal_pdf(), ValidationProfile.PDF_UA_1)
    assert report.profile is ValidationProfile.PDF_UA_1
    check_renderings(report, "PDF/UA-1", "PdfUa1", check_total(ValidationProfile.PDF_UA_1))
    assert json_members(report.to_json())[0] == ("profile", "ua1")


def test_pdfa1_rule_ids_take_the_profile_prefix():
    report = _revod.validate_pdf_bytes(minimal_pdf(), ValidationProfile.PDF_A_2U)
    assert report.failures
    assert not [f.rule_id for f in report.failures if f.rule_id.startswith(("PDFA1A-", "PDFA1B-"))]
    assert [f.rule_id for f in report.failures] == sorted(f.rule_id for f in report.failures)


def test_undeclared_profile_is_an_error():
    with pytest.raises(_revod.ValidationError) as raised:
        _revod.validate_pdf_bytes(minimal_pdf())
    assert str(raised.value) == \
        "document does not declare a PDF/A or PDF/UA validation profile, declare it with --profile"


def test_compliance_results_compare_and_hash_by_value():
    data = minimal_pdf()
    first = _revod.is_pdf_compliant_bytes(data, ValidationProfile.PDF_A_1B)
    second = _revod.is_pdf_compliant_bytes(data, ValidationProfile.PDF_A_1B)
    other = _revod.is_pdf_compliant_bytes(data, ValidationProfile.PDF_A_2B)
    assert first is not second and first == second and not first != second and hash(first) == hash(second)
    assert first != other
    assert first.profile is ValidationProfile.PDF_A_1B
    assert first.is_compliant is _revod.validate_pdf_bytes(data, ValidationProfile.PDF_A_1B).is_compliant
    assert first.__eq__(ValidationProfile.PDF_A_1B) is NotImplemented
    with pytest.raises(TypeError):
        first < second
    assert repr(first) == f"ComplianceResult(profile=PdfA1b, is_compliant={str(first.is_compliant).lower()})"


@pytest.mark.skipif(not DECLARING_FILE.exists(), reason="shared test files are not available")
def test_declared_profile_of_a_real_file():
    report = _revod.validate_pdf(DECLARING_FILE)
    assert report.profile is ValidationProfile.PDF_A_2B
    assert json_members(report.to_json())[0] == ("file", str(DECLARING_FILE))
    assert _revod.is_pdf_compliant(DECLARING_FILE).profile is report.profile
    with pytest.raises(_revod.ValidationError, match="both PDF/A and PDF/UA identification schemas are present"):
        _revod.validate_pdf(DOUBLY_DECLARING_FILE)
