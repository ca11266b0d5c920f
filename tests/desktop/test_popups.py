"""Pop-ups open as tabs: a script's window.open without a user gesture, and then a
target="_blank" link clicked in that pop-up, each open a new current tab showing
the page the server was asked for. The pop-up knows its opener, and the opener,
parked behind it, goes on sending requests at about the rate it had in view."""

import time

import harness
from main_window import BACKGROUND_TAB_COLOR, CLOSE_CROSS, CURRENT_TAB_COLOR, close_button, page_area

SCREEN = (1280, 800)
HOME_COLOR = (192, 224, 255)
POPUP_COLOR = (255, 224, 160)
LINKED_COLOR = (255, 192, 224)
OBSERVED_SECONDS = 3  # how long the home page's requests are counted in each state

# The home page opens its pop-up once the server answers /go: no user gesture.
HOME = harness.game_page("home", HOME_COLOR) + "<script>fetch('/go').then(() => open('/popup'))</script>"
POPUP = f"""<!doctype html>
<style>html, body, a {{ margin: 0; height: 100%; display: block; background: rgb{POPUP_COLOR}; }}</style>
<a href="/linked" target="_blank"></a>
<script>
  const where = opener ? opener.location.pathname + opener.location.search : "";
  fetch("/report?opener=" + encodeURIComponent(where));
</script>"""
LINKED = harness.game_page("linked", LINKED_COLOR)


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        server = desktop.serve_home({"/": HOME, "/popup": POPUP, "/linked": LINKED})
        server.hold("/go")
        window = harness.MainWindow(desktop, desktop.launch())
        window.wait_for_page(HOME_COLOR)
        harness.wait_until(lambda: server.requests("/go"), what="the home page asking /go")
        in_view = home_requests_over(server, OBSERVED_SECONDS)

        server.release("/go")
        window.wait_for_page(POPUP_COLOR)
        check_tabs(window, current=1, count=2)
        openers = harness.wait_until(lambda: [r["opener"] for r in server.reports() if "opener" in r],
                                     what="the pop-up's report of its opener")
        assert openers == ["/?kwel"], openers
        parked = home_requests_over(server, OBSERVED_SECONDS)
        assert 2 * parked >= in_view, f"home page requests: {in_view} in view, {parked} parked"

        window.click(*page_area(*SCREEN).center)
        window.wait_for_page(LINKED_COLOR)
        check_tabs(window, current=2, count=3)

        asked = [request.path for request in server.requests() if request.route in ("/", "/popup", "/linked")]
        assert asked == ["/?kwel", "/popup", "/linked"], asked


def home_requests_over(server, seconds):
    """How many requests the home page sends in the next seconds."""
    start = time.monotonic()
    time.sleep(seconds)
    return len([request for request in server.requests("/report")
                if request.query.get("page") == "home" and start <= request.time < start + seconds])


def check_tabs(window, current, count):
    """count tabs, all in the background but the one at current, which alone shows
    its close cross."""
    picture = window.screenshot()
    tabs = window.tabs(picture)
    colors = [CURRENT_TAB_COLOR if index == current else BACKGROUND_TAB_COLOR for index in range(count)]
    assert [tab.color for tab in tabs] == colors, tabs
    crosses = [picture.colors(close_button(tab.rect.x))[CLOSE_CROSS] > 0 for tab in tabs]
    assert crosses == [index == current for index in range(count)], crosses


harness.main(test)
