"""A virtual X screen on a display number of its own."""

import errno
import fcntl
import os
import select
import time

from waiting import DEFAULT_TIMEOUT_SECONDS

# Tests in network namespaces of their own would all be given display 0 by
# Xvfb, and their servers would then share the files named by it (the
# compiled keymap among them) and spoil each other's start. Each screen
# takes a number that a lock file holds for as long as its Xvfb runs.
_DISPLAY_NUMBERS = range(100, 1000)
_DISPLAY_LOCKS = "/tmp/tessaly-xvfb-displays"


def start_xvfb(processes, width, height, log):
    """Starts Xvfb with one screen of width x height at 24 bits; returns (process, ":N")."""
    number, lock = _claim_display_number()
    read_end, write_end = os.pipe()
    try:
        process = processes.start(
            ["Xvfb", f":{number}", "-displayfd", write_end, "-screen", "0",
             f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
            stdout=log, pass_fds=(write_end, lock))
    finally:
        os.close(write_end)
        os.close(lock)  # Xvfb holds the lock from here on
    try:
        return process, f":{_read_display_number(read_end, process)}"
    finally:
        os.close(read_end)


def _read_display_number(read_end, process):
    # Xvfb writes the number, then a newline, and dies if the pipe closes between the two.
    deadline = time.monotonic() + DEFAULT_TIMEOUT_SECONDS
    text = b""
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
        chunk = os.read(read_end, 32) if ready else b""
        if not chunk:
            raise RuntimeError(f"Xvfb did not start (exit status {process.poll()})")
        text += chunk
    return int(text)


def _claim_display_number():
    """A display number that no X server and no other screen of these tests holds, with the
    open file whose lock holds it."""
    os.makedirs(_DISPLAY_LOCKS, mode=0o777, exist_ok=True)
    for number in _DISPLAY_NUMBERS:
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        lock = os.open(os.path.join(_DISPLAY_LOCKS, str(number)), os.O_CREAT | os.O_RDWR, 0o666)
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return number, lock
        except OSError as error:
            os.close(lock)
            if error.errno != errno.EWOULDBLOCK:
                raise
    raise RuntimeError("no free display number for Xvfb")
