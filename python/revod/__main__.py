"""Command line of the _revod validator: ``pypy3 -m revod FILE...`` (see ``revod --help``)."""
import os
import sys

from revod.cli import EXIT_INTERRUPTED, main

# Dask starts its local workers by importing this module again under another name; only the
# command itself runs main.
if __name__ == "__main__":
    code = main()
    if code == EXIT_INTERRUPTED:
        # Validations still running in threads cannot be stopped, and waiting for them could
        # take long (a file on a stalled mount, say): leave at once, with everything written.
        sys.stdout.flush()
        sys.stderr.flush()
        os._exit(code)
    sys.exit(code)
