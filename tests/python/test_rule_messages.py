"""Every message a report shows is one of its row's wordings (separated by " | "), with some text in
each placeholder: the row is the message's only home. Checked over the shared test files: the corpus
files under their own profile, the realworld files under every profile."""

import functools
import re

import pytest

import _revod
from _revod import ValidationProfile
from conftest import SHARED_DIR

PROFILES = {"1b": ValidationProfile.PDF_A_1B, "1a": ValidationProfile.PDF_A_1A, "2b": ValidationProfile.PDF_A_2B,
            "2a": ValidationProfile.PDF_A_2A, "2u": ValidationProfile.PDF_A_2U, "3b": ValidationProfile.PDF_A_3B,
            "3a": ValidationProfile.PDF_A_3A, "3u": ValidationProfile.PDF_A_3U, "ua1": ValidationProfile.PDF_UA_1}
PLACEHOLDER = re.compile(r"\{[a-z_ ]*\}")
MANIFEST = SHARED_DIR / "corpus" / "manifest.tsv"


def pattern_regex(message):
    """A leading "[text]" of a wording is text that some reports of the rule put first."""
    wordings = [re.sub(r"^\\\[(.*?)\\\]", r"(?:\1)?",
                       "".join(".*" if PLACEHOLDER.fullmatch(part) else re.escape(part)
                               for part in re.split(f"({PLACEHOLDER.pattern})", wording)))
                for wording in message.split(" | ")]
    return re.compile("|".join(f"(?:{wording})" for wording in wordings), re.DOTALL)


def row_patterns(profile):
    return {rule_id: pattern_regex(message) for rule_id, _, message, *_ in profile.rules()}


def runs():
    """(file, profile) for each corpus file under its manifest profile and each realworld file under all."""
    for row in MANIFEST.read_text().splitlines()[1:]:
        path, code = row.split("\t")[:2]
        if code in PROFILES:
            yield SHARED_DIR / "corpus" / path, PROFILES[code]
    for path in sorted((SHARED_DIR / "realworld").glob("*.pdf")):
        for profile in PROFILES.values():
            yield path, profile


@functools.cache
def reported():
    """(file name, profile, rule id, message) of every failure the runs report."""
    found = []
    for path, profile in runs():
        try:
            report = _revod.validate_pdf(path, profile)
        except _revod.ValidationError:
            continue
        found.extend((path.name, profile, failure.rule_id, failure.message) for failure in report.failures)
    return found


@pytest.mark.skipif(not MANIFEST.exists(), reason="shared test files are not available")
def test_every_reported_message_matches_its_row():
    patterns = {profile: row_patterns(profile) for profile in PROFILES.values()}
    found = [(name, str(profile), rule_id, message) for name, profile, rule_id, message in reported()
             if rule_id not in patterns[profile] or not patterns[profile][rule_id].fullmatch(message)]
    assert found == []


# How a program, not a sentence, writes an absent or empty value: Some(…), None (but not the PDF
# name /None), (undefined), [].
INTERNAL_TEXT = re.compile(r"Some\(|(?<![/\w])None\b|\(undefined\)|\[\]")


def test_no_row_pattern_shows_internal_text():
    found = [(str(profile), rule_id, message) for profile in PROFILES.values()
             for rule_id, _, message, _, _ in profile.rules() if INTERNAL_TEXT.search(message)]
    assert found == []


@pytest.mark.skipif(not MANIFEST.exists(), reason="shared test files are not available")
def test_no_reported_message_shows_internal_text():
    found = [(name, str(profile), rule_id, message) for name, profile, rule_id, message in reported()
             if INTERNAL_TEXT.search(message)]
    assert found == []


@pytest.mark.parametrize("text, internal", [
    ("the output colour space is None", True),
    ('the sole dc:creator entry Some(["Ann"])', True),
    ("xmp:CreateDate []", True),
    ("{urn:x}a (undefined)", True),
    ("/SMask other than /None", False),
    ('values ["1", "2"]', False),
])
def test_internal_text(text, internal):
    assert bool(INTERNAL_TEXT.search(text)) is internal


@pytest.mark.parametrize("pattern, message, matches", [
    ("a fixed text", "a fixed text", True),
    ("a fixed text", "a fixed text and more", False),
    ("font {font} lacks {}", "font /F1 lacks /Widths", True),
    ("font {font} lacks {}", "font /F1 has /Widths", False),
    ("a{colorant} halftone | none {}", "a halftone", True),
    ("a{colorant} halftone | none {}", "none at all", True),
    ("a{colorant} halftone | none {}", "a halftone | none", False),
    ("[direct space: ]{} uses", "page 1 uses", True),
    ("[direct space: ]{} uses", "direct space: page 1 uses", True),
])
def test_pattern_regex(pattern, message, matches):
    assert bool(pattern_regex(pattern).fullmatch(message)) is matches
