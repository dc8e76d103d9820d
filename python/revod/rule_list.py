"""The rule table as `revod --list-rules` prints it: one line per rule a profile can report,
with its id as the report shows it, category, source file of its row, message and clause."""

from revod.details import category_name
from revod.validation import PROFILES


def rule_lines(profile_codes):
    """Lines for the profiles; a heading line before each profile's rules when there are several."""
    lines = []
    for code in profile_codes:
        if len(profile_codes) > 1:
            lines.append(f"# {code}")
        for rule_id, category, message, gating, file, clause, _ in PROFILES[code].rules():
            condition = f" [{gating}]" if gating else ""
            lines.append(f"{rule_id}\t{category_name(category)}\t{file}\t{message}{condition}\t{clause}")
    return lines
