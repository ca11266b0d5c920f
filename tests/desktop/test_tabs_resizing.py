"""Maximise and restore: the current page fills the page area at every window size,
and the tabs keep their widths, also when a restore leaves them too wide for the
strip."""

import harness
from main_window import FIRST_RESTORE, FULL_TAB_WIDTH, TITLE_BAR_SPOT, page_area, tab_strip

SCREEN = (1280, 800)
HOME_COLOR = (200, 220, 160)
GAME_COLOR = (90, 120, 200)
TAB_COUNT = 9  # 1080 pixels of tabs: they fit the maximised strip, not the restored one


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        popups = ["/blank"] * (TAB_COUNT - 2) + ["/game"]
        server = desktop.serve_home({"/": harness.game_page("home", HOME_COLOR, popups),
                                     "/blank": "<title>blank</title>",
                                     "/game": harness.game_page("game", GAME_COLOR)})
        window = harness.MainWindow(desktop, desktop.launch())
        check_page_fills_area(server, window, *SCREEN)
        check_tabs_kept(window)

        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(FIRST_RESTORE)
        check_page_fills_area(server, window, FIRST_RESTORE.width, FIRST_RESTORE.height)
        check_tabs_kept(window)

        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(harness.Rect(0, 0, *SCREEN))
        check_page_fills_area(server, window, *SCREEN)
        check_tabs_kept(window)


def check_page_fills_area(server, window, width, height):
    """The current page reports the page area's size and shows over all of it."""
    area = page_area(width, height)
    harness.wait_until(lambda: reports_size(server, area.width, area.height),
                       what=f"the page to report {area.width} x {area.height}")
    harness.wait_until(lambda: window.screenshot().colors(area) == {GAME_COLOR: area.width * area.height},
                       what="the page over the whole page area")


def reports_size(server, width, height):
    reports = harness.reports_from(server, "game")
    return reports and (reports[-1]["width"], reports[-1]["height"]) == (width, height)


def check_tabs_kept(window):
    """All tabs stay 120 wide side by side, the last one current; past the strip's end
    a tab is cut off."""
    picture = window.screenshot()
    strip = tab_strip(picture.width)
    strip_end = strip.right - 1  # inside its bevel
    expected = []
    for index in range(TAB_COUNT):
        left = strip.x + 1 + index * FULL_TAB_WIDTH
        shown = min(FULL_TAB_WIDTH, strip_end - left)
        if shown > 0:
            expected.append((left, shown, index == TAB_COUNT - 1, shown < FULL_TAB_WIDTH))
    tabs = window.tabs(picture)
    assert [(tab.rect.x, tab.rect.width, tab.current, tab.cut) for tab in tabs] == expected, tabs


harness.main(test)
