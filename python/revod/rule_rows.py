"""The rule rows as the service and the HTML report hand them out: dicts of the rule table's
fields, with their clause and explanation."""

from revod.details import category_name

_ROW_FIELDS = ("id", "category", "message", "gating", "file", "clause", "explanation")


def rule_rows(profile):
    """The rules the profile (a ValidationProfile) can report."""
    rows = []
    for row in profile.rules():
        fields = dict(zip(_ROW_FIELDS, row))
        fields["category"] = category_name(fields["category"])
        rows.append(fields)
    return rows
