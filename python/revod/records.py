"""The records of the --output file, one JSON object per line and file.

A validated file's record is its JSON report with "exit_code", "size" (bytes) and "seconds"
appended (a file that claims both a PDF/A and a PDF/UA profile has a record for each); a file that could not be validated has "file", the error text as
"validation_error", then the same three members. A record whose path is not UTF-8 also
carries "path", the exact name with each undecodable byte as a \\udcXX escape, so that
--resume recognises it.
"""

import json
import os

from revod.validation import shown_text

_COMPACT = {"separators": (",", ":")}


def record_lines(outcome):
    """The outcome's records: one per report (two for a document that claims both a PDF/A and
    a PDF/UA profile, each with its profile), or one for its error."""
    shown_path = shown_text(outcome.path)
    if outcome.error is None:
        # Each report without its closing brace, and the report's own exit code.
        heads = [(report.rendering[:-1], report.exit_code) for report in outcome.reports]
    else:
        heads = [(json.dumps({"file": shown_path, "validation_error": shown_text(outcome.error)},
                             ensure_ascii=False, **_COMPACT)[:-1], outcome.exit_code)]
    lines = []
    for head, exit_code in heads:
        tail = {"exit_code": exit_code, "size": outcome.size, "seconds": round(outcome.seconds, 4)}
        if shown_path != outcome.path:
            tail["path"] = outcome.path
        lines.append(head + "," + json.dumps(tail, **_COMPACT)[1:])
    return lines


def path_key(path):
    """What identifies a file across runs: its path as given, in normal form."""
    return os.path.normpath(path)


def record_key(record):
    return path_key(record.get("path", record["file"]))

