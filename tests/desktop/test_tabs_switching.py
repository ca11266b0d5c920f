"""Switching tabs: a parked page goes on running at full rate, its timer and its
animation frames alike, and a click on its tab brings it back as it was, without a
reload; a background tab's caption turns black under the pointer."""

import harness
from main_window import (BACKGROUND_TAB_TEXT, CURRENT_TAB_TEXT, HOVERED_TAB_TEXT, page_area,
                         tab_spot)

SCREEN = (1280, 800)
HOME_COLOR = (200, 220, 160)
GAME_COLOR = (90, 120, 200)
SPAN_TICKS = 20  # the current page's timer ticks over which the parked page is watched


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        server = desktop.serve_home({"/": harness.game_page("home", HOME_COLOR, ["/game"]),
                                     "/game": harness.game_page("game", GAME_COLOR)})
        window = harness.MainWindow(desktop, desktop.launch())
        window.wait_for_page(GAME_COLOR)
        check_keeps_running(server, parked="home", current="game")

        check_caption_under_pointer(window)
        window.click(*tab_spot(0))
        window.wait_for_page(HOME_COLOR)
        wait_for_caption(window, CURRENT_TAB_TEXT)
        check_keeps_running(server, parked="game", current="home")
        window.move(*page_center())
        wait_for_caption(window, CURRENT_TAB_TEXT)

        assert [len(server.requests(path)) for path in ("/", "/game")] == [1, 1], server.requests()
        ticks = [report["tick"] for report in harness.reports_from(server, "home")]
        assert sorted(ticks) == list(range(1, len(ticks) + 1)), f"the home page restarted: {ticks}"


def check_keeps_running(server, parked, current):
    """While the current page's timer ticks SPAN_TICKS times, the parked page's timer
    and animation frames advance at least half as much as the current page's."""
    start = {name: latest_report(server, name) for name in (parked, current)}

    def current_ticks():
        return latest_report(server, current)["tick"] - start[current]["tick"]
    harness.wait_until(lambda: current_ticks() >= SPAN_TICKS, what=f"{SPAN_TICKS} ticks of the {current} page")
    end = {name: latest_report(server, name) for name in (parked, current)}
    for count in ("tick", "frames"):
        gained = {name: end[name][count] - start[name][count] for name in (parked, current)}
        assert 2 * gained[parked] >= gained[current], f"{count} while parked: {gained}"


def check_caption_under_pointer(window):
    """Tab 0 lies in the background: its caption is black under the pointer, grey after."""
    window.move(*tab_spot(0))
    wait_for_caption(window, HOVERED_TAB_TEXT)
    window.move(*page_center())
    wait_for_caption(window, BACKGROUND_TAB_TEXT)


def wait_for_caption(window, text_color):
    """Waits until tab 0's caption is drawn in text_color and in no other caption colour."""
    others = {BACKGROUND_TAB_TEXT, CURRENT_TAB_TEXT, HOVERED_TAB_TEXT} - {text_color}

    def drawn():
        colors = window.screenshot().colors(window.tabs()[0].rect)
        return colors[text_color] > 0 and not any(colors[other] for other in others)
    harness.wait_until(drawn, what=f"tab 0's caption in {text_color}")


def latest_report(server, name):
    return harness.wait_until(lambda: harness.reports_from(server, name), what=f"a report of {name}")[-1]


def page_center():
    return page_area(*SCREEN).center


harness.main(test)
