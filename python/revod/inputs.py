"""The files a command line names: files as given, directories searched for files whose
names match the include patterns."""

import fnmatch
import os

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
            found = _matching_files(argument, recursive, wanted, report_problem)
            if not found:
                report_problem(f"{argument}: no {described} found")
            files.extend(found)
        else:
            files.append(argument)
    return files


def _matching_files(directory, recursive, patterns, report_problem):
    found = []

    def unreadable(error):
        report_problem(f"{error.filename}: {error.strerror}")

    for root, subdirectories, names in os.walk(directory, onerror=unreadable):
        if recursive:
            subdirectories.sort()
        else:
            subdirectories.clear()
        found.extend(os.path.join(root, name) for name in sorted(names)
                     if any(fnmatch.fnmatchcase(name.lower(), pattern) for pattern in patterns))
    return found
