"""Command line of the _revod validator: ``pypy3 -m revod FILE...`` (see ``revod --help``)."""

__version__ = "0.1.0"
