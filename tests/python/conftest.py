import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))

SHARED_DIR = pathlib.Path(os.environ.get("REVOD_SHARED_DIR", pathlib.Path(__file__).parents[3] / "shared"))


def check_total(profile):
    """How many checks a report under `profile` counts: the numbers live in the profile table alone."""
    import _revod
    from pdf_builder import PdfBuilder, minimal_document
    return _revod.validate_pdf_bytes(minimal_document(PdfBuilder("1.4")), profile).checks.total
