"""Argument conversion of the _revod functions and SafetyLimits, and the errors of a run
that need no document loading."""

import pathlib
import threading

import pytest

import _revod
from _revod import SafetyLimits, ValidationProfile

LIMITS = [
    ("max_input_size", 268_435_456, 2**64 - 1),
    ("max_decoded_stream_size", 33_554_432, 2**64 - 1),
    ("max_total_decoded_content_size", 268_435_456, 2**64 - 1),
    ("max_object_count", 1_000_000, 2**64 - 1),
    ("max_reference_depth", 256, 2**64 - 1),
    ("max_xref_revisions", 1024, 2**64 - 1),
]
NAMES = [name for name, _, _ in LIMITS]
NOT_IMPLEMENTED = [(ValidationProfile.PDF_UA_2, "PDF/UA-2")]
MISSING = "/nonexistent/revod-test/missing.pdf"


class FsPath:
    def __init__(self, path):
        self.path = path

    def __fspath__(self):
        return self.path


# SafetyLimits

def test_limits_default_and_class_constants():
    limits = SafetyLimits()
    for name, default, _ in LIMITS:
        assert getattr(limits, name) == default
        assert getattr(SafetyLimits, "DEFAULT_" + name.upper()) == default


def test_one_limit_given_keeps_the_other_defaults():
    limits = SafetyLimits(max_object_count=5, max_reference_depth=None)
    assert [getattr(limits, name) for name in NAMES] == [268_435_456, 33_554_432, 268_435_456, 5, 256, 1024]
    assert repr(limits) == (
        "SafetyLimits(max_input_size=268435456, max_decoded_stream_size=33554432, "
        "max_total_decoded_content_size=268435456, max_object_count=5, max_reference_depth=256, "
        "max_xref_revisions=1024)")


@pytest.mark.parametrize("name, _, largest", LIMITS)
def test_limit_accepts_zero_to_its_width(name, _, largest):
    for value in (0, largest, True):
        assert getattr(SafetyLimits(**{name: value}), name) == value
        limits = SafetyLimits()
        setattr(limits, name, value)
        assert getattr(limits, name) == value


@pytest.mark.parametrize("value, error", [(-1, OverflowError), (2**64, OverflowError), (1.0, TypeError),
                                          ("5", TypeError)])
@pytest.mark.parametrize("name", NAMES)
def test_bad_limit_values_name_the_parameter(name, value, error):
    with pytest.raises(error, match=rf"^SafetyLimits\(\) argument '{name}': "):
        SafetyLimits(**{name: value})
    limits = SafetyLimits()
    with pytest.raises(error, match=f"'{name}'"):
        setattr(limits, name, value)
    assert getattr(limits, name) == getattr(SafetyLimits(), name)


def test_limit_setters_refuse_none_and_deletion():
    limits = SafetyLimits()
    with pytest.raises(TypeError):
        limits.max_object_count = None
    with pytest.raises(AttributeError, match="property has no deleter"):
        del limits.max_object_count


@pytest.mark.parametrize("call", [
    lambda: SafetyLimits(5),
    lambda: SafetyLimits(max_objects=5),
])
def test_limits_are_keyword_only(call):
    with pytest.raises(TypeError):
        call()


# Arguments of the four functions

@pytest.mark.parametrize("call, error, message", [
    (lambda: _revod.validate_pdf_bytes(bytearray(b"%PDF")), TypeError, r"validate_pdf_bytes\(\) argument 'data'"),
    (lambda: _revod.is_pdf_compliant_bytes("text"), TypeError, r"is_pdf_compliant_bytes\(\) argument 'data'"),
    (lambda: _revod.validate_pdf(3), TypeError, r"validate_pdf\(\) argument 'path'"),
    (lambda: _revod.is_pdf_compliant(None), TypeError, r"is_pdf_compliant\(\) argument 'path'"),
    (lambda: _revod.validate_pdf("a\0b"), ValueError, r"validate_pdf\(\) argument 'path'"),
    (lambda: _revod.validate_pdf(MISSING, "1b"), TypeError, r"validate_pdf\(\) argument 'profile'"),
    (lambda: _revod.validate_pdf(MISSING, 0), TypeError, r"argument 'profile'"),
    (lambda: _revod.validate_pdf(MISSING, _revod.FailureCategory.PARSER), TypeError, r"argument 'profile'"),
    (lambda: _revod.validate_pdf_bytes(b"", None, {}), TypeError, r"validate_pdf_bytes\(\) argument 'limits'"),
    (lambda: _revod.validate_pdf(), TypeError, "path"),
    (lambda: _revod.validate_pdf(MISSING, None, None, None), TypeError, ""),
    (lambda: _revod.validate_pdf(MISSING, path=MISSING), TypeError, "path"),
    (lambda: _revod.validate_pdf(MISSING, profiles=None), TypeError, "profiles"),
    (lambda: _revod.validate_pdf_bytes(data=b"", limit=None), TypeError, "limit"),
])
def test_argument_errors_come_before_any_work(call, error, message):
    # The paths here do not exist: a conversion error must win over the read error.
    with pytest.raises(error, match=message):
        call()


@pytest.mark.parametrize("path", [MISSING, MISSING.encode(), pathlib.Path(MISSING), FsPath(MISSING)])
@pytest.mark.parametrize("function", [_revod.validate_pdf, _revod.is_pdf_compliant])
def test_path_protocol_and_missing_file(function, path):
    with pytest.raises(_revod.ValidationError, match="^could not read input: ") as raised:
        function(path)
    assert len(raised.value.args) == 1 and isinstance(raised.value.args[0], str)


def test_directory_is_not_readable_input(tmp_path):
    with pytest.raises(_revod.ValidationError, match="^could not read input: "):
        _revod.validate_pdf(tmp_path)


def test_error_of_fspath_itself_passes_unchanged():
    class Broken:
        def __fspath__(self):
            raise KeyError("nope")

    with pytest.raises(KeyError):
        _revod.validate_pdf(Broken())


@pytest.mark.parametrize("profile, text", NOT_IMPLEMENTED)
@pytest.mark.parametrize("function, data", [(_revod.validate_pdf, MISSING), (_revod.is_pdf_compliant, MISSING),
                                            (_revod.validate_pdf_bytes, b""),
                                            (_revod.is_pdf_compliant_bytes, b"not a pdf")])
def test_unimplemented_profiles_are_refused_before_reading(function, data, profile, text):
    with pytest.raises(_revod.ValidationError) as raised:
        function(data, profile=profile)
    assert str(raised.value) == f"validation profile {text} is not implemented yet"


def test_input_size_limit_for_bytes_and_paths(tmp_path):
    data = b"%PDF-1.4\n" + b"x" * 91
    path = tmp_path / "big.pdf"
    path.write_bytes(data)
    limits = SafetyLimits(max_input_size=99)
    for call in (lambda: _revod.validate_pdf_bytes(data, ValidationProfile.PDF_A_1B, limits),
                 lambda: _revod.is_pdf_compliant(path, limits=limits)):
        with pytest.raises(_revod.ValidationError) as raised:
            call()
        assert str(raised.value) == "input is 100 bytes, exceeding the 99-byte limit"


def test_limits_are_copied_into_the_run():
    limits = SafetyLimits(max_input_size=0)
    with pytest.raises(_revod.ValidationError, match="exceeding the 0-byte limit"):
        _revod.validate_pdf_bytes(b"%PDF", None, limits)
    limits.max_input_size = 1
    with pytest.raises(_revod.ValidationError, match="^input is 4 bytes, exceeding the 1-byte limit$"):
        _revod.validate_pdf_bytes(b"%PDF", limits=limits)


def test_concurrent_calls_each_get_their_own_outcome():
    outcomes = [None] * 16

    def run(index):
        try:
            _revod.validate_pdf_bytes(b"x" * (index + 1), None, SafetyLimits(max_input_size=0))
        except _revod.ValidationError as error:
            outcomes[index] = str(error)

    threads = [threading.Thread(target=run, args=(index,)) for index in range(len(outcomes))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert outcomes == [f"input is {index + 1} bytes, exceeding the 0-byte limit" for index in range(len(outcomes))]
