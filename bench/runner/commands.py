"""Talking to the benchmark pages through the loopback server.

Pages report with /report?kind=KIND&id=ID&...; a listening page fetches
/command/ID/1, /command/ID/2, ... in turn, each held until its command is
given. Times are time.monotonic() seconds.
"""

import json
import time

from desktop_harness import LoopbackServer, Page, wait_until

# Pages tell wall-clock times; the server keeps monotonic ones.
_WALL_CLOCK_AHEAD = time.time() - time.monotonic()


def monotonic_of(wall_clock_ms: str) -> float:
    return float(wall_clock_ms) / 1000 - _WALL_CLOCK_AHEAD


class PageChannel:
    def __init__(self, server: LoopbackServer):
        self._server = server
        self._next: dict[str, int] = {}

    def listen_to(self, page: str):
        """Holds the page's first command; call before the page can ask for it."""
        self._next[page] = 1
        self._server.hold(self._path(page, 1))

    def send(self, page: str, command: dict):
        number = self._next[page]
        self._server.set_page(self._path(page, number), Page(json.dumps(command), "application/json"))
        self._server.hold(self._path(page, number + 1))
        self._next[page] = number + 1
        self._server.release(self._path(page, number))

    def reports(self, kind: str) -> list[tuple[float, dict]]:
        """(arrival, query) of every report of kind so far."""
        return [(r.time, r.query) for r in self._server.requests("/report")
                if r.query.get("kind") == kind]

    def wait_for(self, kind: str, pages: list[str], timeout: float) -> dict[str, tuple[float, dict]]:
        """The first report of kind from each of pages."""
        def first_of_each():
            found = {}
            for arrival, query in self.reports(kind):
                found.setdefault(query.get("id"), (arrival, query))
            return {p: found[p] for p in pages} if all(p in found for p in pages) else None
        return wait_until(first_of_each, timeout, interval=0.005, what=f"{kind} from {pages[:3]}")

    @staticmethod
    def _path(page: str, number: int) -> str:
        return f"/command/{page}/{number}"
