"""Window states by the title bar and its buttons: a double-click restores the window
to its designed place, a drag moves it with the pointer, a double-click maximises it
again, minimising changes nothing of it, and the close button ends the program."""

import harness
from geometry import Rect
from main_window import FIRST_RESTORE, TITLE_BAR_COLOR, TITLE_BAR_SPOT, window_buttons

SCREEN = (1280, 800)
PANEL = Rect(0, 760, 1280, 40)
MAXIMISED = Rect(0, 0, SCREEN[0], PANEL.y)
HOME_COLOR = (200, 220, 160)
DRAGGED_BY = (150, 80)
CORNER = 3  # the rounded corners' reach into the frame


def test(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        desktop.start_dock(PANEL)
        desktop.serve_home({"/": harness.game_page("home", HOME_COLOR)})
        browser = desktop.launch()
        window = harness.MainWindow(desktop, browser)
        window.wait_for_rect(MAXIMISED)

        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(FIRST_RESTORE)
        check_rounded_top_corners(desktop.screenshot("restored"), FIRST_RESTORE)

        # The drag's first move may be dropped after a double-click; the window
        # catches up with the pointer on the next.
        x, y = TITLE_BAR_SPOT
        window.drag((x, y), (x + DRAGGED_BY[0], y + DRAGGED_BY[1]))
        dragged = Rect(FIRST_RESTORE.x + DRAGGED_BY[0], FIRST_RESTORE.y + DRAGGED_BY[1],
                       FIRST_RESTORE.width, FIRST_RESTORE.height)
        window.wait_for_rect(dragged)

        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(MAXIMISED)

        window.click(*window_buttons(MAXIMISED.width)[0].center)
        assert window.rect() == MAXIMISED
        # Still maximised, with the dragged place kept for the next restore.
        window.double_click(*TITLE_BAR_SPOT)
        window.wait_for_rect(dragged)

        window.click(*window_buttons(dragged.width)[2].center)
        assert browser.wait_for_exit() == 0


def check_rounded_top_corners(screen, rect):
    """The window's shape follows its restored size: its top corners are cut."""
    for corner_x, inward in ((rect.x, 1), (rect.right - 1, -1)):
        assert screen.pixel(corner_x, rect.y) != TITLE_BAR_COLOR
        assert screen.pixel(corner_x + inward * CORNER, rect.y) == TITLE_BAR_COLOR


harness.main(test)
