"""The rule table as ValidationProfile.rules() shows it: every rule id in the sources has a row,
and every row names the file that holds it."""

import pathlib
import re

import pytest

import _revod
from _revod import FailureCategory, ValidationProfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
IMPLEMENTED = ["PDF_A_1B", "PDF_A_1A", "PDF_A_2B", "PDF_A_2A", "PDF_A_2U", "PDF_A_3B", "PDF_A_3A", "PDF_A_3U",
               "PDF_A_4", "PDF_A_4E", "PDF_A_4F", "PDF_UA_1"]
CLAUSE = re.compile(r"ISO (19005-[1-4]|14289-1) [0-9]+(\.[0-9]+)*")
RULE_ID = re.compile(r'"((?:PDFA1[AB]|PDFA4|PDFUA1)-[A-Za-z0-9]+(?:-[A-Za-z0-9]+)*-\d{3})"')


def own_prefix(name):
    """The family a PDF/A-2, PDF/A-3 or PDF/A-4 report gives PDF/A-1 ids, e.g. "PDFA2U", "PDFA4E"."""
    return "PDFA" + name[6:].replace("_", "") if name[6] in "234" else None


def reported(rule_id, name):
    prefix = own_prefix(name)
    if prefix and rule_id[:6] in ("PDFA1A", "PDFA1B"):
        return prefix + rule_id[6:]
    if prefix and name[6] == "4" and rule_id.startswith("PDFA4-"):
        return prefix + rule_id[5:]
    return rule_id


def listed_ids():
    return {name: [row[0] for row in getattr(ValidationProfile, name).rules()] for name in IMPLEMENTED}


def test_every_rule_id_in_the_sources_has_a_row():
    listed = listed_ids()
    sources = [*ROOT.glob("zezav_ivoridovid/**/*.cpp"), *ROOT.glob("zezav_ivoridovid/**/*.hpp")]
    written = {match for path in sources for match in RULE_ID.findall(path.read_text())}
    assert written
    missing = [rule_id for rule_id in sorted(written)
               if not any(reported(rule_id, name) in listed[name] for name in IMPLEMENTED)]
    assert missing == []


def test_rows_are_unique_well_formed_and_name_their_file():
    for name in IMPLEMENTED:
        rows = getattr(ValidationProfile, name).rules()
        ids = [row[0] for row in rows]
        assert ids == sorted(ids) and len(set(ids)) == len(ids), name
        for rule_id, category, message, gating, file, _, _ in rows:
            assert re.fullmatch(r"PDF(A[123][ABU]|A4[EF]?|UA1)-[A-Za-z0-9]+(-[A-Za-z0-9]+)*-\d{3}", rule_id)
            assert rule_id.startswith(own_prefix(name) or ("PDFUA1" if name == "PDF_UA_1" else "PDFA1"))
            assert category in (FailureCategory.METADATA, FailureCategory.CONFORMANCE)
            assert message and isinstance(gating, str)
            assert file.startswith("zezav_ivoridovid/") and (ROOT / file).is_file()


def standard_part(name):
    """The part of ISO 19005 or ISO 14289 a profile comes from, e.g. "19005-2"."""
    return "14289-1" if name.startswith("PDF_UA") else "19005-" + name[6]


def test_every_row_names_its_clauses_and_explains_itself():
    # One "ISO <part> <clause>" per part, in order of the parts: exactly the parts of the profiles the row
    # applies under, told apart from other rows by file, id (without its family prefix) and message.
    faulty = []
    parts_listing = {}
    for name in IMPLEMENTED:
        for rule_id, _, message, _, file, clause, explanation in getattr(ValidationProfile, name).rules():
            entries = [CLAUSE.fullmatch(entry) for entry in clause.split("; ")]
            if not (all(entries) and explanation.strip()):
                faulty.append((name, rule_id))
                continue
            parts = [entry.group(1) for entry in entries]
            if parts != sorted(set(parts)):
                faulty.append((name, rule_id))
            parts_listing.setdefault((file, rule_id.partition("-")[2], message, clause), set()).add(standard_part(name))
    faulty += [(clause, rule_id) for (_, rule_id, _, clause), parts in parts_listing.items()
               if {entry.group(1) for entry in CLAUSE.finditer(clause)} != parts]
    assert faulty == []


@pytest.mark.parametrize("name, rule_id, present", [
    ("PDF_A_2B", "PDFA2B-STREAM-LENGTH-001", True),
    ("PDF_A_1B", "PDFA1B-XREF-STREAM-001", True),
    ("PDF_A_2B", "PDFA2B-XREF-STREAM-001", False),
    ("PDF_A_1A", "PDFA1A-STRUCT-TREE-ROLE-MAP-CYCLE-001", True),
    ("PDF_A_1B", "PDFA1A-STRUCT-TREE-ROLE-MAP-CYCLE-001", False),
    ("PDF_A_3U", "PDFA3U-ID-CONFORMANCE-001", True),
    ("PDF_A_3A", "PDFA3A-ID-CONFORMANCE-001", True),
    ("PDF_UA_1", "PDFUA1-STRUCT-TREE-ROLE-MAP-CYCLE-001", True),
    ("PDF_UA_1", "PDFA1B-HEADER-001", False),
    ("PDF_A_4", "PDFA4-ID-REV-001", True),
    ("PDF_A_4E", "PDFA4E-ANNOTATION-SUBTYPE-001", True),
    ("PDF_A_4F", "PDFA4F-EMBEDDED-FILES-001", True),
    ("PDF_A_4", "PDFA4-EMBEDDED-FILES-001", False),
    ("PDF_A_2B", "PDFA2B-ID-REV-001", False),
])
def test_profiles_list_what_they_can_report(name, rule_id, present):
    assert (rule_id in listed_ids()[name]) == present


def test_unimplemented_profiles_list_nothing():
    assert ValidationProfile.PDF_UA_2.rules() == []


def test_every_row_id_appears_in_a_test():
    """A row that no test names is a rule that nothing exercises; this file's own mentions do not count."""
    listed = listed_ids()
    written = {match for path in [*ROOT.glob("zezav_ivoridovid/**/*.cpp"), *ROOT.glob("zezav_ivoridovid/**/*.hpp")]
               for match in RULE_ID.findall(path.read_text())}
    tests = [path for pattern in ("tests/**/*.py", "tests/**/*.cpp", "tests/**/*.hpp") for path in ROOT.glob(pattern)]
    text = "\n".join(path.read_text(errors="replace") for path in tests if path != pathlib.Path(__file__).resolve())
    untested = [rule_id for rule_id in sorted(written)
                if rule_id not in text
                and not any(reported(rule_id, name) in listed[name] and reported(rule_id, name) in text
                            for name in IMPLEMENTED)]
    assert untested == []
