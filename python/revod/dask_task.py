"""What a Dask worker runs: the validation of a batch of files, which it reads itself from the
file system the cluster shares."""

import glob
import os

from revod.validation import validate_file

# Test hook, a worker crash on demand: when this variable names a directory, a worker about to
# validate a file NAME takes (removes) one token file NAME.1, NAME.2, ... from it, if any is
# left, and exits at once as if that file had crashed it.
TEST_EXIT_VARIABLE = "REVOD_TEST_WORKER_EXIT"
TEST_EXIT_STATUS = 70


def validate_batch(paths, task):
    outcomes = []
    for path in paths:
        _exit_when_told(path)
        outcomes.append(validate_file(path, task))
    return outcomes


def _exit_when_told(path):
    directory = os.environ.get(TEST_EXIT_VARIABLE)
    if not directory:
        return
    tokens = glob.escape(os.path.join(directory, os.path.basename(path))) + ".*"
    for token in sorted(glob.glob(tokens)):
        try:
            os.remove(token)
        except FileNotFoundError:  # another worker took it
            continue
        os._exit(TEST_EXIT_STATUS)
