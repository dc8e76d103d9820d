"""The detailed JSON report (what `--json --details` prints) and the rule rows with their clause
and explanation, as the service and the HTML report hand them out.

The report's failures carry their category, object, count and occurrences where the module
has them; a module without occurrences yields one occurrence per failure, naming its object."""

import json

_COMPACT = {"separators": (",", ":"), "ensure_ascii": False}
_ROW_FIELDS = ("id", "category", "message", "gating", "file", "clause", "explanation")


def category_name(category):
    return str(category).rpartition(".")[2].capitalize()  # FailureCategory.METADATA: Metadata


def object_text(object_id):
    return None if object_id is None else f"{object_id.object_number} {object_id.generation}"


def detailed_report(report):
    """The report's JSON as a dict, each failure with "category", "object", "count" and
    "occurrences", the report with "checks" and "document"."""
    record = json.loads(report.to_json())
    failures = {failure.rule_id: failure for failure in report.failures}
    for shown in record["failures"]:
        failure = failures[shown["rule"]]
        occurrences = [{"message": occurrence.message, "object": object_text(occurrence.object),
                        "page": occurrence.page} for occurrence in getattr(failure, "occurrences", ())]
        occurrences = occurrences or [{"message": failure.message, "object": object_text(failure.object_id),
                                       "page": None}]
        shown.update(category=category_name(failure.category), object=object_text(failure.object_id),
                     count=getattr(failure, "count", len(occurrences)), occurrences=occurrences)
    checks = report.checks
    record["checks"] = {"total": checks.total, "passed": checks.passed, "failed": checks.failed}
    document = report.document
    record["document"] = None if document is None else {"pages": document.page_count,
                                                        "objects": document.object_count}
    return record


def detailed_json(report):
    return json.dumps(detailed_report(report), **_COMPACT)


def rule_rows(profile):
    """The rules the profile (a ValidationProfile) can report, as dicts of the rule table's fields."""
    rows = []
    for row in profile.rules():
        fields = dict(zip(_ROW_FIELDS, row))
        fields["category"] = category_name(fields["category"])
        rows.append(fields)
    return rows
