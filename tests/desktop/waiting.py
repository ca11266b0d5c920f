"""Waiting for a condition with a deadline, which is a safety net, not a timing check."""

import time

DEFAULT_TIMEOUT_SECONDS = 30.0


def wait_until(condition, timeout=DEFAULT_TIMEOUT_SECONDS, interval=0.1, what="the condition"):
    """Polls condition() until it returns something truthy, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise TimeoutError(f"gave up waiting for {what} after {timeout:g} s")
        time.sleep(interval)
