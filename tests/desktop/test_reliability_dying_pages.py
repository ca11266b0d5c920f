"""Web processes that die: the home page opens two pop-ups that ask to be kept apart
from their opener (Cross-Origin-Opener-Policy), so each runs in a web process of its
own. Killing the process of a parked tab, and later that of the current tab, leaves
the program running with no dialog; the other pages go on ticking and opening
pop-ups; the dead tabs stay in the strip, are selected and closed with the mouse, and
the close button then ends the program normally."""

import os
import signal

import harness
from engine_processes import WEB, engine_processes
from main_window import (BACKGROUND_TAB_COLOR, CURRENT_TAB_COLOR, FULL_TAB_WIDTH, close_button,
                         page_area, tab_spot, tab_strip, window_buttons)

SCREEN = (1280, 800)
COLORS = {"home": (200, 220, 160), "a": (90, 120, 200), "b": (200, 120, 90), "late": (120, 200, 90)}
TICKS = 20  # timer reports that show a page still runs
SETTLING_TICKS = 2

# The home page opens a, then b once /go-b is answered, then late once /go-late is.
HOME = harness.game_page("home", COLORS["home"]) + """<script>
open('/a');
fetch('/go-b').then(() => open('/b'));
fetch('/go-late').then(() => open('/late'));
</script>"""
APART = {"Cross-Origin-Opener-Policy": "same-origin"}


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        server = desktop.serve_home({"/": HOME, "/late": harness.game_page("late", COLORS["late"])})
        for name in ("a", "b"):
            server.set_page(f"/{name}", harness.Page(harness.game_page(name, COLORS[name]), headers=APART))
        for held in ("/a", "/go-b", "/go-late"):
            server.hold(held)
        browser = desktop.launch()
        window = harness.MainWindow(desktop, browser)

        home = new_web_process(browser, server, "home", known=[])
        server.release("/a")
        a = new_web_process(browser, server, "a", known=[home])
        server.release("/go-b")
        b = new_web_process(browser, server, "b", known=[home, a])
        wait_for_tabs(window, current=2, count=3, page="b")

        kill(a)  # a's tab is parked
        check_running(server, running=["home", "b"], dead=["a"])
        server.release("/go-late")
        wait_for_tabs(window, current=3, count=4, page="late")
        window.click(*tab_spot(1))  # the dead a
        wait_for_tabs(window, current=1, count=4)
        window.click(*tab_spot(2))
        wait_for_tabs(window, current=2, count=4, page="b")

        kill(b)  # b's tab is current
        check_running(server, running=["home", "late"], dead=["a", "b"])
        window.click(*close_button(tab_left(2)).center)  # b
        wait_for_tabs(window, current=2, count=3, page="late")
        window.click(*tab_spot(1))  # a
        wait_for_tabs(window, current=1, count=3)
        window.click(*close_button(tab_left(1)).center)
        wait_for_tabs(window, current=1, count=2, page="late")
        check_running(server, running=["home", "late"], dead=[])
        assert desktop.find_windows(pid=browser.pid) == [window.id]

        window.click(*window_buttons(SCREEN[0])[2].center)
        assert browser.wait_for_exit() == 0


def new_web_process(browser, server, name, known):
    """Waits until page name runs, in a web process that the known ones were joined by;
    returns that process."""
    harness.wait_until(lambda: harness.reports_from(server, name), what=f"page {name} running")
    processes = engine_processes(browser.pid, WEB)
    assert processes[:-1] == known, processes
    return processes[-1]


def kill(process):
    os.kill(process.pid, signal.SIGKILL)
    harness.wait_until(lambda: not process.alive(), what=f"web process {process.pid} to end")


def check_running(server, running, dead):
    """The running pages report TICKS more times; the dead ones no more. Counting starts
    once every running page has reported twice after the kill: a report that a page
    sent just before its process died may still be on its way through the engine's
    network process, and reaches the server a moment later."""
    harness.wait_for_ticks(server, running, SETTLING_TICKS)
    gained = harness.wait_for_ticks(server, running, TICKS)
    for name in dead:
        assert gained(name) == 0, f"page {name} reports after its web process was killed"


def tab_left(index):
    return tab_strip(SCREEN[0]).x + 1 + index * FULL_TAB_WIDTH


def wait_for_tabs(window, current, count, page=None):
    """Waits until count full-width tabs show, only tab current white; with page, until
    that page fills the page area, which no dialog covers."""
    expected = [(tab_left(i), CURRENT_TAB_COLOR if i == current else BACKGROUND_TAB_COLOR)
                for i in range(count)]
    area = page_area(*SCREEN)

    def shown():
        picture = window.screenshot()
        tabs = [(tab.rect.x, tab.color) for tab in window.tabs(picture)]
        return tabs == expected and (page is None or set(picture.colors(area)) == {COLORS[page]})
    harness.wait_until(shown, what=f"{count} tabs, tab {current} current" + (f" showing {page}" if page else ""))


harness.main(test)
