"""The desktop tests' harness (tests/desktop), which the benchmarks share:
Xvfb, the recording loopback server, programs with fresh folders ended by pid."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "desktop"))

from loopback_server import LoopbackServer, Page  # noqa: E402
from processes import Processes  # noqa: E402
from programs import Program  # noqa: E402
from waiting import wait_until  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

__all__ = ["LoopbackServer", "Page", "Processes", "Program", "start_xvfb", "wait_until"]
