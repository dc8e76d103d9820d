"""The classes, constants and signatures the _revod module shows to Python."""

import operator

import pytest

import _revod
from _revod import FailureCategory, SafetyLimits, ValidationProfile

CLASSES = ["ValidationProfile", "FailureCategory", "SafetyLimits", "PdfObjectId", "ValidationFailure", "Occurrence",
           "ValidationCounts", "PdfDocument", "ComplianceResult", "ValidationReport"]
FUNCTIONS = ["is_pdf_compliant", "is_pdf_compliant_bytes", "validate_pdf", "validate_pdf_bytes"]

PROFILES = ["PDF_A_1B", "PDF_A_1A", "PDF_A_2B", "PDF_A_2A", "PDF_A_2U", "PDF_A_3B", "PDF_A_3A", "PDF_A_3U",
            "PDF_A_4", "PDF_A_4E", "PDF_A_4F", "PDF_UA_1", "PDF_UA_2"]
CATEGORIES = ["OPERATIONAL", "PARSER", "METADATA", "CONFORMANCE"]


def test_module_contents_in_order():
    public = [name for name in vars(_revod) if not name.startswith("__")]
    assert public == ["ValidationError"] + CLASSES + FUNCTIONS


def test_validation_error_is_a_plain_exception_subclass():
    error = _revod.ValidationError
    assert f"{error.__module__}.{error.__qualname__}" == "_revod.ValidationError"
    assert error.__bases__ == (Exception,)
    assert error.__doc__ is None


@pytest.mark.parametrize("function, signature", [
    (_revod.validate_pdf, "(path, profile=None, limits=None)"),
    (_revod.is_pdf_compliant, "(path, profile=None, limits=None)"),
    (_revod.validate_pdf_bytes, "(data, profile=None, limits=None)"),
    (_revod.is_pdf_compliant_bytes, "(data, profile=None, limits=None)"),
    (_revod.ValidationReport.to_json, "($self)"),
    (_revod.ValidationReport.exit_code, "($self)"),
    (_revod.ValidationReport.has_operational_failure, "($self)"),
    (SafetyLimits, "(*, max_input_size=None, max_decoded_stream_size=None, max_total_decoded_content_size=None, "
                   "max_object_count=None, max_reference_depth=None, max_xref_revisions=None)"),
])
def test_text_signatures(function, signature):
    assert function.__text_signature__ == signature


@pytest.mark.parametrize("name", CLASSES)
def test_no_class_can_be_subclassed(name):
    with pytest.raises(TypeError):
        type("Sub", (getattr(_revod, name),), {})


@pytest.mark.parametrize("name", [name for name in CLASSES if name != "SafetyLimits"])
def test_only_safety_limits_can_be_constructed(name):
    with pytest.raises(TypeError, match="cannot create"):
        getattr(_revod, name)()


@pytest.mark.parametrize("cls, names", [(ValidationProfile, PROFILES), (FailureCategory, CATEGORIES)])
def test_enumeration_members(cls, names):
    for ordinal, name in enumerate(names):
        member = getattr(cls, name)
        assert type(member) is cls
        assert int(member) == ordinal
        assert repr(member) == f"{cls.__name__}.{name}"
        assert getattr(cls, name) is member  # one shared instance per member


def test_enumeration_comparison_and_hashing():
    a, b = ValidationProfile.PDF_A_1B, ValidationProfile.PDF_A_1A
    assert a == ValidationProfile.PDF_A_1B and not a != ValidationProfile.PDF_A_1B
    assert a != b and not a == b
    assert not a == 0 and a != 0
    assert not a == FailureCategory.OPERATIONAL  # same ordinal, other class
    assert a.__eq__(0) is NotImplemented
    assert a.__eq__(FailureCategory.OPERATIONAL) is NotImplemented
    assert a.__lt__(b) is NotImplemented
    assert len({ValidationProfile.PDF_A_2U, ValidationProfile.PDF_A_2U, FailureCategory.METADATA}) == 2
    assert {FailureCategory.PARSER: 1}[FailureCategory.PARSER] == 1


@pytest.mark.parametrize("compare", [operator.lt, operator.le, operator.gt, operator.ge])
def test_enumerations_have_no_ordering(compare):
    with pytest.raises(TypeError):
        compare(ValidationProfile.PDF_A_1B, ValidationProfile.PDF_A_1A)


def test_class_constants_cannot_be_replaced():
    with pytest.raises((TypeError, AttributeError)):
        ValidationProfile.PDF_A_1B = ValidationProfile.PDF_A_1A
    assert int(ValidationProfile.PDF_A_1B) == 0
