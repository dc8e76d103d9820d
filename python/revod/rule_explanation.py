"""What `revod --explain RULE-ID` prints: each rule row behind an id, with the profiles it applies
under, the clauses that state its requirement and what it checks in plain words."""

import re
import textwrap

from revod.details import category_name
from revod.validation import PROFILES

# A PDF/A report shows an id written PDFA1B-X, PDFA1A-X or PDFA4-X with its own profile's prefix
# (PDFA2U-X, PDFA4E-X): any of those forms names the rows whose ids end in X.
_PDFA_ID = re.compile(r"PDFA(?:[1-3][ABU]|4[EF]?)-(.+)")
_WIDTH = 100
_EXPLANATION = "Explanation: "


def _same_rule(wanted, reported_id):
    pdfa = _PDFA_ID.fullmatch(wanted)
    if pdfa is None:
        return reported_id == wanted
    reported = _PDFA_ID.fullmatch(reported_id)
    return reported is not None and reported.group(1) == pdfa.group(1)


def explanation_lines(rule_id):
    """The labelled lines for each row the id names, a blank line between rows; None for an unknown id."""
    rows = {}  # one row, as it reads, with the profiles that list it
    for code, profile in PROFILES.items():
        for reported_id, category, message, gating, file, clause, explanation in profile.rules():
            if _same_rule(rule_id, reported_id):
                key = (category_name(category), message, gating, file, clause, explanation)
                rows.setdefault(key, (reported_id, []))[1].append(code)
    if not rows:
        return None
    lines = []
    for (category, message, gating, _, clause, explanation), (first_id, codes) in rows.items():
        if lines:
            lines.append("")
        condition = f" [{gating}]" if gating else ""
        lines += [f"Rule: {first_id}", f"Category: {category}", f"Profiles: {' '.join(codes)}",
                  f"Clause: {clause}"]
        lines += textwrap.wrap(_EXPLANATION + explanation, _WIDTH, subsequent_indent=" " * len(_EXPLANATION))
        lines.append(f"Message: {message}{condition}")
    return lines
