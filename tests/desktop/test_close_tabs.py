"""Closing tabs with the mouse: a double-click on a background tab and a click on the
current tab's close button leave the right tabs, with a neighbour current, and the
closed pages stop running; after the last tab the strip and page area are empty and
the window's title bar and buttons still work."""

import time

import harness
from game_pages import REPORT_INTERVAL_MS
from main_window import (BACKGROUND_TAB_COLOR, CURRENT_TAB_COLOR, FIRST_RESTORE, FULL_TAB_WIDTH,
                         TITLE_BAR_SPOT, WHITE, close_button, page_area, tab_spot, tab_strip,
                         window_buttons)

SCREEN = (1280, 800)
COLORS = {"home": (200, 220, 160), "b": (90, 120, 200), "c": (200, 120, 90), "d": (120, 200, 90)}
WATCHED_TICKS = 30  # timer ticks of the pages left, over which the closed ones must stay silent


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        pages = {f"/{name}": harness.game_page(name, color) for name, color in COLORS.items()}
        pages["/"] = harness.game_page("home", COLORS["home"], ["/b", "/c", "/d"])
        server = desktop.serve_home(pages)
        window = harness.MainWindow(desktop, desktop.launch())
        wait_for_tabs(window, current=3, count=4, page="d")

        window.double_click(*tab_spot(1))  # b, in the background: selected, then closed
        wait_for_tabs(window, current=1, count=3, page="c")
        check_stopped(server, closed=["b"], running=["home", "c", "d"])

        window.click(*close_button(tab_left(1)).center)  # c, the current tab
        wait_for_tabs(window, current=1, count=2, page="d")
        check_stopped(server, closed=["c"], running=["home", "d"])

        window.double_click(*tab_spot(0))  # home, in the background
        wait_for_tabs(window, current=0, count=1, page="d")
        check_stopped(server, closed=["home"], running=["d"])

        window.click(*close_button(tab_left(0)).center)  # d, the last tab, opened at full width
        wait_for_empty(window)
        check_stopped(server, closed=["d"], running=[])

        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(FIRST_RESTORE)
        wait_for_empty(window)
        _, maximise, _ = window_buttons(FIRST_RESTORE.width)
        window.click(*maximise.center)
        window.wait_for_rect(harness.Rect(0, 0, *SCREEN))


def tab_left(index):
    return tab_strip(SCREEN[0]).x + 1 + index * FULL_TAB_WIDTH


def wait_for_tabs(window, current, count, page):
    """Waits until count tabs of full width show, tab current white and the others in
    the background colour, with the page called page in view."""
    expected = [(tab_left(i), FULL_TAB_WIDTH, CURRENT_TAB_COLOR if i == current else BACKGROUND_TAB_COLOR)
                for i in range(count)]

    def shown():
        picture = window.screenshot()
        tabs = [(tab.rect.x, tab.rect.width, tab.color) for tab in window.tabs(picture)]
        return tabs == expected and picture.pixel(*page_area(*SCREEN).center) == COLORS[page]
    harness.wait_until(shown, what=f"{count} tabs, tab {current} current showing page {page}")


def wait_for_empty(window):
    """Waits until the strip and the page area show only white inside their bevels."""
    def empty():
        picture = window.screenshot()
        areas = [tab_strip(picture.width), page_area(picture.width, picture.height)]
        return all(only_white(picture, inside_bevel(area)) for area in areas)
    harness.wait_until(empty, what="an empty tab strip and page area")


def only_white(picture, rect):
    return picture.colors(rect) == {WHITE: rect.width * rect.height}


def inside_bevel(rect):
    return harness.Rect(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2)


def check_stopped(server, closed, running):
    """While the running pages tick WATCHED_TICKS times (or, with none, for as long),
    at most one report of a closed page, already on its way, still arrives."""
    if running:
        gained = harness.wait_for_ticks(server, running, WATCHED_TICKS)
    else:
        gained = harness.reports_since(server)
        time.sleep(WATCHED_TICKS * REPORT_INTERVAL_MS / 1000)
    for name in closed:
        assert gained(name) <= 1, f"page {name} still reports after its tab closed: {gained(name)} reports"


harness.main(test)
