"""The records of the --output file, one JSON object per line and file.

A validated file's record is its JSON report with "exit_code", "size" (bytes) and "seconds"
appended; a file that could not be validated has "file", the error text as
"validation_error", then the same three members. A record whose path is not UTF-8 also
carries "path", the exact name with each undecodable byte as a \\udcXX escape, so that
--resume recognises it.
"""

import json
import os

from revod.validation import shown_text

_COMPACT = {"separators": (",", ":")}


def record_line(outcome):
    shown_path = shown_text(outcome.path)
    if outcome.error is None:
        head = outcome.rendering[:-1]  # the report without its closing brace
    else:
        head = json.dumps({"file": shown_path, "validation_error": shown_text(outcome.error)},
                          ensure_ascii=False, **_COMPACT)[:-1]
    tail = {"exit_code": outcome.exit_code, "size": outcome.size, "seconds": round(outcome.seconds, 4)}
    if shown_path != outcome.path:
        tail["path"] = outcome.path
    return head + "," + json.dumps(tail, **_COMPACT)[1:]


def path_key(path):
    """What identifies a file across runs: its path as given, in normal form."""
    return os.path.normpath(path)


def record_key(record):
    return path_key(record.get("path", record["file"]))

