"""The title bar shows no shortcut panels: only its colour, its white title text and
the window buttons, also with the pointer where the first shortcut would be; a press
there drags the window and opens no tab."""

import harness
from main_window import (FIRST_RESTORE, TITLE_BAR_COLOR, TITLE_BAR_SPOT, TITLE_TEXT, WHITE, title_bar,
                         window_buttons)

SCREEN = (1280, 800)
YELLOW = (255, 255, 0)
FIRST_SHORTCUT_SPOT = (64, 24)  # in the first shortcut's place, 4..124 by 5..26, below the title
DRAG = (40, 30)
WIDEST_GAP_IN_TEXT = 8  # pixel columns without ink between two of its glyphs


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        server = desktop.serve_home({"/": "<title>Home</title>"})
        window = harness.MainWindow(desktop, desktop.launch())
        harness.wait_until(lambda: len(window.tabs()) == 1, what="the first tab")
        window.move(*FIRST_SHORTCUT_SPOT)
        check_title_bar(window.screenshot())

        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(FIRST_RESTORE)
        requests = server.requests()
        end = (FIRST_SHORTCUT_SPOT[0] + DRAG[0], FIRST_SHORTCUT_SPOT[1] + DRAG[1])
        window.drag(FIRST_SHORTCUT_SPOT, end)
        window.wait_for_rect(FIRST_RESTORE._replace(x=FIRST_RESTORE.x + DRAG[0], y=FIRST_RESTORE.y + DRAG[1]))
        picture = window.screenshot()
        check_title_bar(picture)
        assert len(window.tabs(picture)) == 1
        assert server.requests() == requests


def check_title_bar(picture):
    """No yellow in the title bar; left of the window buttons only the title bar's colour
    and white ink blended into it, in one line of text from the title's left edge."""
    bar = title_bar(picture.width)
    assert not picture.colors(bar)[YELLOW], "yellow in the title bar"
    minimise, _, _ = window_buttons(picture.width)
    left_of_buttons = bar._replace(width=minimise.x - bar.x)
    colors = picture.colors(left_of_buttons)
    assert colors[WHITE] and all(is_white_on_title_bar(color) for color in colors), colors
    ink = [(x, y) for y in range(bar.y, bar.bottom) for x in range(bar.x, left_of_buttons.right)
           if picture.pixel(x, y) != TITLE_BAR_COLOR]
    assert all(TITLE_TEXT.contains(x, y) for x, y in ink), "ink outside the title text"
    columns = sorted({x for x, _ in ink})
    assert columns[0] - TITLE_TEXT.x <= 2, f"the title starts at {columns[0]}"
    gaps = [right - left - 1 for left, right in zip(columns, columns[1:])]
    assert max(gaps) <= WIDEST_GAP_IN_TEXT, f"more than the title's line of text: {columns}"


def is_white_on_title_bar(color):
    """Whether color lies between the title bar's colour and white, as antialiased white text does."""
    shares = [(c - t) / (255 - t) for c, t in zip(color, TITLE_BAR_COLOR)]
    return min(shares) >= 0 and max(shares) - min(shares) <= 0.02


harness.main(test)
