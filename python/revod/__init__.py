"""Command line of the _revod validator: ``pypy3 -m revod FILE...`` (see ``revod --help``)."""
