"""The files a command line names: files as given, directories walked for PDF files."""

import os


def collect_inputs(arguments, report_problem):
    """Files to validate, in a stable order: each argument that is a directory becomes the
    PDF files below it (extension .pdf in any case, sorted), any other argument stays as it
    is, so that a missing file is reported by the validator itself. report_problem(text) is
    told about directories that cannot be read or hold no PDF file."""
    files = []
    for argument in arguments:
        if os.path.isdir(argument):
            found = _pdf_files_below(argument, report_problem)
            if not found:
                report_problem(f"{argument}: no PDF files found")
            files.extend(found)
        else:
            files.append(argument)
    return files


def _pdf_files_below(directory, report_problem):
    found = []

    def unreadable(error):
        report_problem(f"{error.filename}: {error.strerror}")

    for root, subdirectories, names in os.walk(directory, onerror=unreadable):
        subdirectories.sort()
        found.extend(os.path.join(root, name) for name in sorted(names) if name.lower().endswith(".pdf"))
    return found
