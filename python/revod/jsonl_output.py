"""The --output file: JSON Lines appended as files finish, continued by --resume.

Each line is written by one append and undone if the write fails, so a line is in the file
whole or not at all; only a process killed inside a write can leave a cut-off last line,
which resuming removes. The file is synced to disk at most once a second and when closed,
so a power cut costs at most the last second's lines, which --resume redoes.
"""

import fcntl
import json
import os
import time

from revod.records import record_key

SYNC_INTERVAL_SECONDS = 1.0


class OutputError(Exception):
    pass


class JsonLinesOutput:
    def __init__(self, path, resume, on_earlier_record):
        """Opens `path` for appending. With resume, the records already in it are passed to
        on_earlier_record(record) and their files become `done`; without, the file must be
        empty or new, so that a finished run is never overwritten by mistake."""
        self._path = path
        self.done = set()
        try:
            self._fd = os.open(path, os.O_RDWR | os.O_CREAT | os.O_APPEND | os.O_CLOEXEC, 0o666)
        except OSError as error:
            raise OutputError(f"{path}: {error.strerror}") from None
        try:
            self._lock()
            if resume:
                self._length = self._read_records(on_earlier_record)
                os.ftruncate(self._fd, self._length)  # drops a line cut off by a killed run
            elif os.fstat(self._fd).st_size > 0:
                raise OutputError(f"{path}: already holds results; continue them with --resume, "
                                  "or remove the file")
            else:
                self._length = 0
        except BaseException:
            os.close(self._fd)
            raise
        self._synced_at = time.monotonic()

    def _lock(self):
        try:
            fcntl.flock(self._fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            raise OutputError(f"{self._path}: another revod run is writing to it") from None

    def _read_records(self, on_record):
        """Reads the complete lines; returns the length they take up."""
        length = 0
        with open(self._fd, "rb", closefd=False) as file:
            for number, line in enumerate(file, start=1):
                if not line.endswith(b"\n"):
                    break
                try:
                    record = json.loads(line)
                    key = record_key(record)
                except (ValueError, KeyError, TypeError, AttributeError):
                    raise OutputError(f"{self._path}:{number}: not a revod record") from None
                self.done.add(key)
                on_record(record)
                length += len(line)
        return length

    def append(self, line):
        data = memoryview((line + "\n").encode("utf-8"))
        try:
            written = 0
            while written < len(data):
                written += os.write(self._fd, data[written:])
        except BaseException as error:
            os.ftruncate(self._fd, self._length)
            if isinstance(error, OSError):
                raise OutputError(f"{self._path}: {error.strerror}") from None
            raise
        self._length += len(data)
        if time.monotonic() - self._synced_at >= SYNC_INTERVAL_SECONDS:
            self._sync()

    def _sync(self):
        os.fsync(self._fd)
        self._synced_at = time.monotonic()

    def close(self):
        try:
            self._sync()
        finally:
            os.close(self._fd)

    def __enter__(self):
        return self

    def __exit__(self, *exc_info):
        self.close()
