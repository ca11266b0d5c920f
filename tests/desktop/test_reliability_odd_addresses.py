"""Odd addresses, opened by a page as pop-ups and by the shortcut panels' way of opening
a tab: an empty one, javascript:, data:, file:, 64 KB long, a host written in full-width
characters, a bare host name. Each becomes a tab, no dialog or window comes up, a file
is not loaded for a web page, the long address and the full-width host reach the
server as they should, and every tab can be selected and closed while the first
page goes on running."""

import os

import harness
from main_window import (BACKGROUND_TAB_COLOR, CURRENT_TAB_COLOR, FULL_TAB_WIDTH, close_button,
                         tab_spot, tab_strip)

SCREEN = (1280, 800)
HERE = "http://127.0.0.1:18431"
LONG = 64 * 1024
TICKS = 20  # timer reports that show the first page still runs


def long_address(route):
    """An address of 64 KB to route; the server still takes its request line."""
    address = f"{HERE}{route}?"
    return address + "a" * (LONG - len(address))


def odd_addresses(route, file_address):
    """The odd addresses of one run: a script and a data page report to the server."""
    return ["", f"javascript:fetch('{HERE}/report?step=javascript')",
            f"data:text/html,%3Cscript%3Efetch('{HERE}/report?step=data')%3C/script%3E",
            file_address, long_address(f"/long-{route}"), f"http://１２７．０．０．１:18431/wide-{route}"]


def test(options):
    from_a_page(options)
    from_shortcuts(options)


def from_a_page(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        secret = os.path.join(desktop.folder, "secret.html")
        with open(secret, "w", encoding="utf-8") as page:
            page.write(f"<script>fetch('{HERE}/report?step=file')</script>")
        addresses = odd_addresses("page", "file://" + secret)
        home = harness.game_page("home", (200, 220, 160), addresses)
        server = desktop.serve_home({"/": home})
        browser = desktop.launch()
        check_tabs_work(desktop, browser, server, 1 + len(addresses), "page")
        assert "file" not in steps(server), "a web page opened a file"


def from_shortcuts(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        addresses = odd_addresses("tab", "file:///nonexistent/tessaly.html") + ["127.0.0.1:18431/bare"]
        server = desktop.serve_home({"/": harness.game_page("home", (200, 220, 160))})
        shortcuts = os.path.join(os.path.dirname(options.fake_dock), "shortcut_tabs")
        browser = desktop.launch(*addresses, program=shortcuts)
        check_tabs_work(desktop, browser, server, 1 + len(addresses), "tab")
        harness.wait_until(lambda: server.requests("/bare"), what="the bare host's page")


def check_tabs_work(desktop, browser, server, count, route):
    """count tabs open, the last one current; the long address and the full-width host
    reach the server; every tab but the first is selected and closed by the mouse."""
    window = harness.MainWindow(desktop, browser)
    wait_for_tabs(window, count - 1, count)
    harness.wait_until(lambda: server.requests(f"/wide-{route}"), what="the full-width host's page")
    long = harness.wait_until(lambda: server.requests(f"/long-{route}"), what="the long address's page")
    assert len(HERE + long[0].path) == LONG, len(long[0].path)
    for tab in reversed(range(1, count)):
        window.click(*tab_spot(tab))
        wait_for_tabs(window, tab, tab + 1)
        window.click(*close_button(tab_left(tab)).center)
        wait_for_tabs(window, tab - 1, tab)
    harness.wait_for_ticks(server, ["home"], TICKS)
    assert desktop.find_windows(pid=browser.pid) == [window.id]
    assert browser.running()


def steps(server):
    return [report["step"] for report in server.reports() if "step" in report]


def tab_left(index):
    return tab_strip(SCREEN[0]).x + 1 + index * FULL_TAB_WIDTH


def wait_for_tabs(window, current, count):
    expected = [CURRENT_TAB_COLOR if i == current else BACKGROUND_TAB_COLOR for i in range(count)]
    harness.wait_until(lambda: [tab.color for tab in window.tabs()] == expected,
                       what=f"{count} tabs, tab {current} current")


harness.main(test)
