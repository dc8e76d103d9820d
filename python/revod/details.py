"""A report with the occurrences of its failures (--details): in text, one indented line per
occurrence under each failure line; in JSON, the failure's category, object, count and
occurrences, and the report's check count and document facts."""

import json

# The category words of the text report's failure lines, by category ordinal.
_CATEGORY_WORDS = ("Operational", "Parser", "Metadata", "Conformance")
_INDENT = "    "


def object_text(object_id):
    """"12 0" for object 12 generation 0, None for none."""
    return None if object_id is None else f"{object_id.object_number} {object_id.generation}"


def occurrence_line(occurrence):
    """"    page 3, object 12 0: message", leaving out the parts the occurrence lacks."""
    place = []
    if occurrence.page is not None:
        place.append(f"page {occurrence.page}")
    if occurrence.object is not None:
        place.append(f"object {object_text(occurrence.object)}")
    return _INDENT + (", ".join(place) + ": " if place else "") + occurrence.message


def occurrence_lines(failure):
    lines = [occurrence_line(occurrence) for occurrence in failure.occurrences]
    unlisted = failure.count - len(failure.occurrences)
    if unlisted > 0:
        lines.append(f"{_INDENT}\u2026 and {unlisted} more")
    return lines


def _failure_line(failure):
    """The failure's line as the text report writes it."""
    line = f"[{failure.rule_id}] {_CATEGORY_WORDS[int(failure.category)]}: {failure.message}"
    if failure.object_id is not None:
        line += f" (object {object_text(failure.object_id)})"
    return line + "\n"


def detailed_text(report):
    """The text report with each failure line followed by its occurrence lines."""
    text = str(report)
    failure_lines = [_failure_line(failure) for failure in report.failures]
    head = text[:len(text) - len("".join(failure_lines))]
    return head + "".join(line + "".join(f"{detail}\n" for detail in occurrence_lines(failure))
                          for line, failure in zip(failure_lines, report.failures))


def category_name(category):
    """"CONFORMANCE" for FailureCategory.CONFORMANCE, as the JSON and the rule list write it."""
    return str(category).rpartition(".")[2]


def _detailed_failure(entry, failure):
    return {**entry, "category": category_name(failure.category), "object": object_text(failure.object_id),
            "count": failure.count,
            "occurrences": [{"message": occurrence.message, "object": object_text(occurrence.object),
                             "page": occurrence.page} for occurrence in failure.occurrences]}


def detailed_json(report):
    """The JSON report with the details; its failures are the report's, in the same order,
    unless an Operational or Parser failure took their place as "error"."""
    record = json.loads(report.to_json())
    if not record.get("error"):
        record["failures"] = [_detailed_failure(entry, failure)
                              for entry, failure in zip(record["failures"], report.failures)]
    document = report.document
    record["checks"] = report.checks.total
    record["document"] = None if document is None else {"pages": document.page_count,
                                                        "objects": document.object_count}
    return json.dumps(record, ensure_ascii=False, separators=(",", ":"))
