"""The files a command line names: files as given, directories searched for files whose
names match the include patterns."""

import fnmatch
import os

from revod.arguments import STDIN
from revod.validation import shown_text

DEFAULT_PATTERNS = ("*.pdf",)


def collect_inputs(arguments, report_problem, *, recursive=False, patterns=DEFAULT_PATTERNS):
    """Files to validate, in a stable order: each argument that is a directory becomes the
    files in it (and, when recursive, below it) whose names match one of the patterns,
    ignoring case, sorted, a directory's own files before its subdirectories'; any other
    argument stays as it is, so that a missing file is reported by the validator itself.
    report_problem(text) is told about directories that cannot be read or hold no match."""
    wanted = [pattern.lower() for pattern in patterns]
    described = "PDF files" if tuple(patterns) == DEFAULT_PATTERNS else "files matching " + " ".join(patterns)
    files = []
    for argument in arguments:
        if os.path.isdir(argument):
            found, readable = _matching_files(argument, recursive, wanted, report_problem)
            if not found and readable:
                report_problem(f"{shown_text(argument)}: no {described} found")
            files.extend(found)
        else:
            files.append(argument)
    return files


def _matching_files(directory, recursive, patterns, report_problem):
    """The matching files, and whether the directory itself could be read (if not, the
    problem reported is all there is to say about it)."""
    found = []
    unreadable_top = []

    def unreadable(error):
        report_problem(f"{shown_text(os.fsdecode(error.filename))}: {error.strerror}")
        if error.filename == directory:
            unreadable_top.append(directory)

    for root, subdirectories, names in os.walk(directory, onerror=unreadable):
        if recursive:
            subdirectories.sort()
        else:
            subdirectories.clear()
        found.extend(os.path.join(root, name) for name in sorted(names)
                     if any(fnmatch.fnmatchcase(name.lower(), pattern) for pattern in patterns))
    return found, not unreadable_top


def unique_files(files):
    """The files without repeats: a file named twice (by the same path, or through another path or
    a link to it) is validated once, where it first appears."""
    seen = set()
    unique = []
    for path in files:
        key = path if path == STDIN else os.path.realpath(path)
        if key not in seen:
            seen.add(key)
            unique.append(path)
    return unique
