"""A virtual X screen on a display number that Xvfb picks itself."""

import os
import select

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
    ready, _, _ = select.select([read_end], [], [], DEFAULT_TIMEOUT_SECONDS)
    number = os.read(read_end, 32).decode().strip() if ready else ""
    if not number:
        raise RuntimeError(f"Xvfb did not start (exit status {process.poll()})")
    return int(number)
