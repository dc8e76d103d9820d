"""A one-line progress display on stderr, drawn only when stderr is a terminal: files done of
the total, the rate and the time left."""

import sys
import time

REDRAW_INTERVAL_SECONDS = 0.2


class Progress:
    def __init__(self, total, stream=sys.stderr, clock=time.monotonic):
        self._total = total
        self._done = 0
        self._stream = stream
        self._clock = clock
        self._started = clock()
        self._drawn_at = None
        self._enabled = total > 1 and stream.isatty()

    def step(self):
        """One more file is done."""
        self._done += 1
        now = self._clock()
        if self._drawn_at is None or now - self._drawn_at >= REDRAW_INTERVAL_SECONDS:
            self._draw(now)

    def clear(self):
        """Removes the line so that other output starts on a clean line; the next step draws
        it again."""
        if self._enabled and self._drawn_at is not None:
            self._stream.write("\r\033[K")
            self._stream.flush()
            self._drawn_at = None

    def _draw(self, now):
        if not self._enabled or self._done >= self._total:
            self.clear()
            return
        self._stream.write("\r\033[K" + progress_text(self._done, self._total, now - self._started))
        self._stream.flush()
        self._drawn_at = now


def progress_text(done, total, seconds):
    text = f"revod: {done}/{total} files"
    if done and seconds > 0:
        rate = done / seconds
        text += f", {rate:.1f} files/s, {duration_text((total - done) / rate)} left"
    return text


def duration_text(seconds):
    seconds = round(seconds)
    if seconds < 60:
        return f"{seconds}s"
    if seconds < 3600:
        return f"{seconds // 60}m {seconds % 60:02}s"
    return f"{seconds // 3600}h {seconds // 60 % 60:02}m"
