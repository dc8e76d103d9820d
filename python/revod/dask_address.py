"""The --dask addresses: "local:N" for N worker processes on this machine, or the address of a
running scheduler, "[PROTOCOL://]HOST:PORT"."""

import re

LOCAL_PREFIX = "local:"
_SCHEDULER = re.compile(r"(?:[a-z][a-z0-9+.-]*://)?(?:\[[0-9a-f:.]+\]|[^\s:/\[\]]+):(\d{1,5})", re.IGNORECASE)


def local_worker_count(address):
    """N for an address "local:N", else None."""
    if not address.startswith(LOCAL_PREFIX):
        return None
    count = address[len(LOCAL_PREFIX):]
    return int(count) if count.isdigit() and int(count) > 0 else 0


def address_problem(address):
    """Why the address cannot be used, or None when it can."""
    workers = local_worker_count(address)
    if workers == 0:
        return f"expected local:N with N a positive integer, got {address!r}"
    if workers is None:
        scheduler = _SCHEDULER.fullmatch(address)
        if not scheduler or not 0 < int(scheduler.group(1)) < 65536:
            return f"expected local:N or a scheduler address [PROTOCOL://]HOST:PORT, got {address!r}"
    return None
