"""Loopback pages that act like small games: a page of one colour whose timer reports
its ticks, its animation frames and its size to the server, and which may open
pop-ups as it loads."""

import collections
import json

from waiting import wait_until

REPORT_INTERVAL_MS = 100

_SCRIPT = """
const name = %(name)s;
let ticks = 0, frames = 0;
function countFrame() { frames++; requestAnimationFrame(countFrame); }
requestAnimationFrame(countFrame);
setInterval(() => fetch('/report?page=' + name + '&tick=' + ++ticks + '&frames=' + frames +
                        '&width=' + innerWidth + '&height=' + innerHeight), %(interval)d);
for (const address of %(popups)s) window.open(address, '_blank');
"""


def game_page(name, color, popups=()):
    """The page's HTML; color is (red, green, blue); popups are addresses it opens."""
    script = _SCRIPT % {"name": json.dumps(name), "interval": REPORT_INTERVAL_MS,
                        "popups": json.dumps(list(popups))}
    return (f"<!doctype html><title>{name}</title>"
            f"<style>html {{ background: rgb{tuple(color)}; }}</style><script>{script}</script>")


def reports_from(server, name):
    """The reports of the page called name, in order, their numbers as ints."""
    return [{key: int(value) for key, value in report.items() if key != "page"}
            for report in server.reports() if report.get("page") == name]


def reports_since(server):
    """A function that tells how many reports a page has made since this call."""
    before = collections.Counter(report.get("page") for report in server.reports())
    return lambda name: len(reports_from(server, name)) - before[name]


def wait_for_ticks(server, names, ticks):
    """Waits until each page in names has reported ticks more times than at the call;
    returns reports_since that call."""
    gained = reports_since(server)
    wait_until(lambda: all(gained(name) >= ticks for name in names), what=f"{ticks} ticks of {names}")
    return gained
