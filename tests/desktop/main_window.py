"""Tessaly's main window as a test sees it: its parts in window pixels, input and
screenshots relative to the window, and the tabs a screenshot shows."""

import dataclasses

from geometry import Rect
from waiting import wait_until

TITLE_BAR_COLOR = (57, 104, 54)
WHITE = (255, 255, 255)
CURRENT_TAB_COLOR = WHITE
BACKGROUND_TAB_COLOR = (243, 239, 226)
CURRENT_TAB_TEXT = (0, 64, 5)
BACKGROUND_TAB_TEXT = (112, 112, 112)
HOVERED_TAB_TEXT = (0, 0, 0)
TAB_BORDER = (160, 160, 160)
CLOSE_CROSS = (57, 104, 54)

FULL_TAB_WIDTH = 120
FIRST_RESTORE = Rect(156, 65, 1000, 700)
TITLE_BAR_SPOT = (8, 10)  # on the title bar's left margin, before its text
TITLE_TEXT = Rect(16, 9, 846, 12)  # the title's label, which takes the mouse over all of it


def title_bar(width):
    return Rect(3, 3, width - 6, 27)


def window_buttons(width):
    """The minimise, maximise (or restore) and close buttons, left to right."""
    return Rect(width - 116, 4, 33, 23), Rect(width - 83, 4, 29, 23), Rect(width - 55, 4, 49, 23)


def tab_strip(width):
    return Rect(4, 31, width - 8, 24)


def page_area(width, height):
    return Rect(4, 55, width - 8, height - 59)


def tab_spot(index, width=FULL_TAB_WIDTH):
    """A point on the caption of tab index, while every tab before it is width wide."""
    return 5 + index * width + width // 2, 42


def close_button(tab_left, width_when_opened=FULL_TAB_WIDTH):
    return Rect(tab_left + width_when_opened - 18, 36, 16, 16)


@dataclasses.dataclass(frozen=True)
class Tab:
    rect: Rect  # as much of the tab as the strip shows
    color: tuple  # its background
    cut: bool  # it runs past the strip's end

    @property
    def current(self):
        return self.color == CURRENT_TAB_COLOR


def read_tabs(picture, strip):
    """The tabs a window picture shows in the strip, left to right: each drawn from a
    border column to the next, read on a row above captions and close buttons."""
    row, top, height = strip.y + 3, strip.y + 1, strip.height - 2
    tabs, left = [], None
    for x in range(strip.x + 1, strip.right - 1):
        if picture.pixel(x, row) != TAB_BORDER:
            continue
        if left is None:
            left = x
        elif x > left + 1:
            tabs.append(Tab(Rect(left, top, x + 1 - left, height), picture.pixel(left + 2, row), False))
            left = None
    if left is not None:
        tabs.append(Tab(Rect(left, top, strip.right - 1 - left, height), picture.pixel(left + 2, row), True))
    return tabs


class MainWindow:
    """The program's one visible window; points and pictures are in its own pixels."""

    def __init__(self, desktop, program):
        self.desktop = desktop
        self.id = wait_until(lambda: desktop.find_windows(pid=program.pid), what="the main window")[0]

    def rect(self):
        return self.desktop.window_geometry(self.id)

    def screenshot(self, name=None):
        return self.desktop.screenshot(name, self.rect())

    def tabs(self, picture=None):
        picture = picture or self.screenshot()
        return read_tabs(picture, tab_strip(picture.width))

    def wait_for_page(self, color):
        """Waits until the page area shows a page of color at its centre."""
        def shown():
            picture = self.screenshot()
            return picture.pixel(*page_area(picture.width, picture.height).center) == color
        wait_until(shown, what=f"a page of colour {color} in the page area")

    def wait_for_rect(self, rect):
        return wait_until(lambda: self.rect() == rect, what=f"the main window at {rect}")

    def move(self, x, y):
        self.desktop.move(*self._on_screen(x, y))

    def click(self, x, y):
        self.desktop.click(*self._on_screen(x, y))

    def double_click(self, x, y):
        self.desktop.double_click(*self._on_screen(x, y))

    def drag(self, start, end):
        self.desktop.drag(self._on_screen(*start), self._on_screen(*end))

    def _on_screen(self, x, y):
        corner = self.rect()
        return corner.x + x, corner.y + y
