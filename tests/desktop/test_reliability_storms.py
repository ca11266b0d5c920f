"""Pop-up storms: a page that calls window.open 300 times in one script, then a chain
of 40 pop-ups each opened by the one before. Every request becomes a tab, in the order
asked, sharing the strip's width; the last one is current and in view. Afterwards the
program still answers the user: a double-click on the title bar restores the window and
another maximises it again."""

import harness
from main_window import BACKGROUND_TAB_COLOR, CURRENT_TAB_COLOR, FIRST_RESTORE, TITLE_BAR_SPOT, tab_strip

SCREEN = (1600, 900)
STORM = 300
CHAIN = 40
LAST_COLOR = (250, 170, 40)

HOME = f"""<!doctype html><title>storm</title><script>
for (let i = 0; i < {STORM}; i++) open('/storm?i=' + i);
open('/chain?depth=1');
</script>"""
STORM_PAGE = "<!doctype html><title>stormed</title>"
CHAIN_PAGE = f"""<!doctype html><title>chain</title><script>
const depth = Number(new URLSearchParams(location.search).get('depth'));
if (depth < {CHAIN}) open('/chain?depth=' + (depth + 1));
else document.documentElement.style.background = 'rgb{LAST_COLOR}';
</script>"""


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        server = desktop.serve_home({"/": HOME, "/storm": STORM_PAGE, "/chain": CHAIN_PAGE})
        browser = desktop.launch()
        window = harness.MainWindow(desktop, browser)
        harness.wait_until(lambda: len(server.requests("/chain")) == CHAIN, timeout=120,
                           what=f"{CHAIN} pop-ups in a chain")
        window.wait_for_page(LAST_COLOR)

        storm = [request.query["i"] for request in server.requests("/storm")]
        assert sorted(storm, key=int) == [str(i) for i in range(STORM)], storm
        chain = [request.query["depth"] for request in server.requests("/chain")]
        assert chain == [str(depth) for depth in range(1, CHAIN + 1)], chain
        check_tabs(window, 1 + STORM + CHAIN)

        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(FIRST_RESTORE)
        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(harness.Rect(0, 0, *SCREEN))
        window.wait_for_page(LAST_COLOR)
        assert browser.running()
        assert desktop.find_windows(pid=browser.pid) == [window.id]


def check_tabs(window, count):
    """count tabs side by side, each an equal share of the strip's width less 5, the
    last one current."""
    strip = tab_strip(SCREEN[0])
    width = (strip.width - 5) // count
    tabs = window.tabs()
    assert [tab.rect.x for tab in tabs] == [strip.x + 1 + i * width for i in range(count)], tabs
    assert {tab.rect.width for tab in tabs} == {width}, tabs
    colors = [BACKGROUND_TAB_COLOR] * (count - 1) + [CURRENT_TAB_COLOR]
    assert [tab.color for tab in tabs] == colors, tabs


harness.main(test)
