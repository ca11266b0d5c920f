"""Shared helpers of the desktop tests: a virtual screen, a fake panel, loopback
pages, the program under test with a fresh home, screenshots and input.

    import harness

    def test(options):
        with harness.Desktop(options, 1280, 800) as desktop:
            desktop.start_dock(harness.Rect(0, 760, 1280, 40))
            server = desktop.serve_home({"/": "<title>Home</title>"})
            browser = desktop.launch()
            harness.wait_until(lambda: server.requests("/"), what="the home page request")
            desktop.click(100, 10)

    harness.main(test)
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import urllib.parse

from game_pages import game_page, reports_from, reports_since, wait_for_ticks
from geometry import Rect
from loopback_server import LoopbackServer, Page, attachment, auth_challenge
from main_window import MainWindow
from pictures import Picture
from processes import Processes
from programs import Program
from waiting import wait_until
from x11_tools import X11Tools
from xvfb import start_xvfb

__all__ = ["DOCK_COLOR", "Desktop", "LoopbackServer", "MainWindow", "Page", "Picture", "Program", "Rect",
           "attachment", "auth_challenge", "game_page", "main", "reports_from", "reports_since",
           "wait_for_ticks", "wait_until"]

DOCK_COLOR = (0x30, 0x30, 0x30)
_LOG_LINES_SHOWN = 40


class Desktop(X11Tools):
    """An Xvfb screen of its own and everything a test starts on it.

    Leaving the with-block ends every program by its pid and stops every server;
    after a failure it prints their logs and keeps the test's folder.
    """

    def __init__(self, options, width=1920, height=1080):
        self.options = options
        self.width, self.height = width, height
        self.folder = tempfile.mkdtemp(prefix="tessaly-desktop-")
        self._processes = Processes()
        self._servers = []
        self._logs = [os.path.join(self.folder, "xvfb.log")]
        try:
            with open(self._logs[0], "wb") as log:
                _, display = start_xvfb(self._processes, width, height, log)
        except BaseException:
            self._processes.end_all()
            raise
        super().__init__(display, self.folder)

    def __enter__(self):
        return self

    def __exit__(self, kind, error, traceback):
        if kind is not None:
            self._show_logs()
        self._processes.end_all()
        for server in self._servers:
            server.stop()
        if kind is None:
            shutil.rmtree(self.folder, ignore_errors=True)
        else:
            print(f"The test's files are kept in {self.folder}", file=sys.stderr)

    @property
    def display(self):
        return self.env["DISPLAY"]

    def start_dock(self, rect):
        """Shows a panel of the dock type at rect, painted DOCK_COLOR; returns its window id."""
        process = self._processes.start([self.options.fake_dock, *rect], env=self.env,
                                        stdout=subprocess.PIPE, stderr=None)
        line = process.stdout.readline()
        if not line:
            raise RuntimeError(f"the fake dock did not show (exit status {process.wait()})")
        return int(line)

    def serve(self, pages=None, folder=None, port=0):
        """Starts a loopback server on port (0: any free one) until the test ends."""
        server = LoopbackServer(pages, folder, port).start()
        self._servers.append(server)
        return server

    def serve_home(self, pages=None, folder=None):
        """A loopback server on the home page's port, which the program opens first."""
        return self.serve(pages, folder, self.options.home_port)

    def launch(self, *args, program=None, env_changes=None):
        """Starts the program (Tessaly by default) with a fresh HOME, TMPDIR and runtime folder,
        in the desktop's environment with env_changes made to it."""
        program_folder = tempfile.mkdtemp(prefix="program-", dir=self.folder)
        launched = Program(self._processes, [program or self.options.tessaly, *args],
                           {**self.env, **(env_changes or {})}, program_folder)
        self._logs.append(launched.log_path)
        return launched

    def end(self, program):
        """Ends a program now, by its pid, with whatever it started."""
        self._processes.end(program.process)

    def _show_logs(self):
        for path in self._logs:
            print(f"--- last lines of {path}", file=sys.stderr)
            with open(path, encoding="utf-8", errors="replace") as log:
                print("".join(log.readlines()[-_LOG_LINES_SHOWN:]), file=sys.stderr)
        for server in self._servers:
            print(f"--- requests to port {server.port}", file=sys.stderr)
            for request in server.requests()[-_LOG_LINES_SHOWN:]:
                print(f"{request.time:.3f} {request.method} {request.path}", file=sys.stderr)


def main(test):
    """Runs test(options) with the paths CMake passes; a test fails by raising."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    test(_parse_options())


def _parse_options():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tessaly", required=True, help="the program under test")
    parser.add_argument("--fake-dock", required=True, help="the fake desktop panel")
    parser.add_argument("--platform-smoke", help="the GTK platform's smoke program")
    parser.add_argument("--home-url", required=True, help="the home page built into the program")
    options = parser.parse_args()
    options.home_port = urllib.parse.urlsplit(options.home_url).port
    return options
