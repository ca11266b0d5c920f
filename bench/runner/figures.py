"""The scenarios the figures come from: one run of one contender each.

Every run starts the contender on the start page, drives it through the
pages' command channel, measures, and ends the contender and all it started.
"""

import contextlib
import os
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

import measures
from commands import PageChannel, monotonic_of
from contenders import Contender
from desktop_harness import LoopbackServer, Processes, Program
from pixels import PixelProbe

START_COLOUR = 0x123456  # the start page's background
PROBE_POINT = (320, 320)  # inside every contender's page area
SETTLE_SECONDS = 1.5  # after the last load, before memory is read
GAME_WARM_UP_SECONDS = 2
GAME_SECONDS = 10
TIMEOUT = 60
PAGES = Path(__file__).resolve().parent.parent / "pages"


def drop_file_cache() -> bool:
    """Empties the kernel's file cache; False where this is not allowed."""
    subprocess.run(["sync"], check=True)
    try:
        Path("/proc/sys/vm/drop_caches").write_text("3\n")
        return True
    except OSError:
        return False


class Bench:
    """The screen, the port and the processes all runs share."""

    def __init__(self, processes: Processes, display: str, port: int):
        self.processes = processes
        self.probe = PixelProbe(display)
        self.env = dict(os.environ, DISPLAY=display)
        self.port = port

    @contextlib.contextmanager
    def run(self, contender: Contender):
        """A fresh loopback server and the contender started on its start page."""
        server = LoopbackServer(folder=str(PAGES), port=self.port).start()
        channel = PageChannel(server)
        channel.listen_to("start")
        address = server.url("/start.html")
        with tempfile.TemporaryDirectory(prefix="tessaly-bench-") as folder:
            launched = time.monotonic()
            program = Program(self.processes, contender.command(address, Path(folder)), self.env,
                              folder)
            try:
                yield Run(channel, program.pid, launched)
            finally:
                started = measures.tree(program.pid)
                self.processes.end(program.process)
                measures.end_survivors(started)
                server.stop()


class Run:
    def __init__(self, channel: PageChannel, pid: int, launched: float):
        self.channel = channel
        self.pid = pid
        self.launched = launched

    def start_page_loaded(self) -> float:
        return self.channel.wait_for("load", ["start"], TIMEOUT)["start"][0]

    def open_from(self, page: str, urls: list[str]) -> dict:
        """Has page open urls as pop-ups; their load reports by page id."""
        for url in urls:
            if "listen=1" in url:
                self.channel.listen_to(_page_id(url))
        self.channel.send(page, {"do": "open", "urls": urls})
        return self.channel.wait_for("load", [_page_id(url) for url in urls], TIMEOUT)


def _page_id(url: str) -> str:
    return url.split("id=", 1)[1].split("&", 1)[0]


def _tabs(first: int, last: int, listening: int | None = None) -> list[str]:
    return [f"tab.html?id=f{n}" + ("&listen=1" if n == listening else "")
            for n in range(first, last + 1)]


def _popup_ms(load: tuple[float, dict]) -> float:
    arrival, query = load
    return 1000 * (arrival - monotonic_of(query["t0"]))


def startup(bench: Bench, contender: Contender) -> dict:
    """Seconds from launch until the start page shows and its load event arrived."""
    with bench.run(contender) as run:
        frame = bench.probe.wait_for(*PROBE_POINT, START_COLOUR, TIMEOUT)
        loaded = run.start_page_loaded()
        return {"startup": max(frame, loaded) - run.launched}


def _memory(run: Run, tabs: int) -> dict:
    return {f"pss_{tabs}": measures.pss_mb(run.pid), f"private_{tabs}": measures.private_mb(run.pid)}


def popups_and_memory(bench: Bench, contender: Contender) -> dict:
    """Pop-up latency at 1 and at 50 tabs, memory at 1, 10 and 50 tabs.

    The first tab opens every other tab as a pop-up; the pop-up timed at 50
    tabs comes from the current tab, the newest."""
    found = {}
    with bench.run(contender) as run:
        run.start_page_loaded()
        time.sleep(SETTLE_SECONDS)
        found.update(_memory(run, 1))
        found["popup_1"] = _popup_ms(run.open_from("start", ["tab.html?id=p1"])["p1"])
        run.open_from("start", _tabs(2, 9))
        time.sleep(SETTLE_SECONDS)
        found.update(_memory(run, 10))
        run.open_from("start", _tabs(10, 49, listening=49))
        time.sleep(SETTLE_SECONDS)
        found.update(_memory(run, 50))
        found["anon_50"] = measures.own_anonymous_mb(run.pid)
        run.channel.send("start", {"do": "stop"})
        found["popup_50"] = _popup_ms(run.open_from("f49", ["tab.html?id=p50"])["p50"])
        run.channel.send("f49", {"do": "stop"})
    return found


def _frame_rates(run: Run, games: list[str], since: float) -> float:
    """The median over games of each game's median frame rate reported since."""
    rates = []
    for game in games:
        reported = [float(query["fps"]) for arrival, query in run.channel.reports("fps")
                    if query.get("id") == game and arrival >= since]
        rates.append(statistics.median(reported) if reported else 0.0)
    return statistics.median(rates)


def _measure_games(run: Run, games: list[str]) -> dict:
    run.channel.wait_for("fps", games, TIMEOUT)
    time.sleep(GAME_WARM_UP_SECONDS)
    since = time.monotonic()
    cpu = measures.cpu_percent(run.pid, GAME_SECONDS)
    return {"cpu": cpu, "fps": _frame_rates(run, games, since)}


def game_in_current_tab(bench: Bench, contender: Contender) -> dict:
    with bench.run(contender) as run:
        run.start_page_loaded()
        run.channel.send("start", {"do": "go", "url": "game.html?id=g"})
        found = _measure_games(run, ["g"])
    return {"cpu_current": found["cpu"], "fps_current": found["fps"]}


def game_in_parked_tabs(bench: Bench, contender: Contender) -> dict:
    """Ten games opened from the first tab, then a plain tab in front of them."""
    games = [f"g{n}" for n in range(1, 11)]
    with bench.run(contender) as run:
        run.start_page_loaded()
        urls = [f"game.html?id={game}" for game in games] + ["tab.html?id=front"]
        run.open_from("start", urls)
        run.channel.send("start", {"do": "stop"})
        found = _measure_games(run, games)
    return {"cpu_parked": found["cpu"], "fps_parked": found["fps"]}
