"""A one-line progress display on stderr, drawn only when stderr is a terminal."""

import sys
import threading


class Progress:
    def __init__(self, total, stream=sys.stderr):
        self._total = total
        self._done = 0
        self._stream = stream
        self._enabled = total > 1 and stream.isatty()
        self._lock = threading.Lock()

    def step(self):
        """One more file is done; safe to call from worker threads."""
        with self._lock:
            self._done += 1
            self._draw()

    def clear(self):
        """Removes the line so that other output starts on a clean line."""
        with self._lock:
            if self._enabled:
                self._stream.write("\r\033[K")
                self._stream.flush()

    def redraw(self):
        with self._lock:
            self._draw()

    def _draw(self):
        if self._enabled and self._done < self._total:
            self._stream.write(f"\r\033[Krevod: {self._done}/{self._total} files validated")
            self._stream.flush()
