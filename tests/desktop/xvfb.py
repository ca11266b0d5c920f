"""A virtual X screen on a display number that Xvfb picks itself."""

import os
import select
import time

from waiting import DEFAULT_TIMEOUT_SECONDS


def start_xvfb(processes, width, height, log):
    """Starts Xvfb with one screen of width x height at 24 bits; returns (process, ":N")."""
    read_end, write_end = os.pipe()
    try:
        process = processes.start(
            ["Xvfb", "-displayfd", write_end, "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            stdout=log, pass_fds=(write_end,))
    finally:
        os.close(write_end)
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
