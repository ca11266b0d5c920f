"""Start-up: the built-in home page is asked for as it stands; the window is first
seen maximised over the screen less the desktop's panel (all of it without one),
with its frame, title bar, window buttons and first tab where the layout puts them;
the close button ends it, and its fresh home is left as it was."""

import harness
from geometry import Rect
from main_window import (CLOSE_CROSS, CURRENT_TAB_TEXT, TITLE_BAR_COLOR, TITLE_TEXT, WHITE, Tab,
                         close_button, page_area, read_tabs, tab_strip, title_bar, window_buttons)

SCREEN = (1280, 800)
PANEL = Rect(0, 760, 1280, 40)
HOME_COLOR = (192, 224, 255)
BUTTON_FACE = (54, 104, 57)
BUTTON_SYMBOL = (181, 236, 185)
TITLE = "Tumbleweald 127.0.0.1"
WIDEST_CHARACTER = 9  # pixels, in the 12-pixel font of the title
FIRST_TAB = Rect(5, 32, 120, 22)
CORNER = 3  # the rounded corners' reach into the frame


NO_SUCH_DISPLAY = ":59999"


def test(options):
    starts_above_the_panel(options)
    starts_over_the_whole_screen(options)
    fails_without_a_display(options)


def starts_above_the_panel(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        desktop.start_dock(PANEL)
        server = desktop.serve_home({"/": harness.game_page("home", HOME_COLOR)})
        browser = desktop.launch()
        window = harness.MainWindow(desktop, browser)
        assert window.rect() == Rect(0, 0, SCREEN[0], PANEL.y)
        window.wait_for_page(HOME_COLOR)
        assert [request.path for request in server.requests("/")] == ["/?kwel"]

        window.move(*page_area(*SCREEN).center)
        picture = window.screenshot("started")
        check_frame(picture)
        check_title_text(picture)
        check_window_buttons(picture)
        check_first_tab(picture)
        assert set(picture.colors(page_area(picture.width, picture.height))) == {HOME_COLOR}

        window.click(*window_buttons(picture.width)[2].center)
        assert browser.wait_for_exit() == 0
        # The home and temporary folders were made empty for this run.
        assert browser.files_written() == [], browser.files_written()


def starts_over_the_whole_screen(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        desktop.serve_home({"/": harness.game_page("home", HOME_COLOR)})
        # The program takes no arguments: the window system's own options are not read either.
        window = harness.MainWindow(desktop, desktop.launch(f"--display={NO_SUCH_DISPLAY}"))
        assert window.rect() == Rect(0, 0, *SCREEN)


def fails_without_a_display(options):
    with harness.Desktop(options, *SCREEN) as desktop:
        browser = desktop.launch(env_changes={"DISPLAY": NO_SUCH_DISPLAY})
        assert browser.wait_for_exit() == 1
        assert ("Exception Exception in module tessaly: cannot open the X display."
                in browser.output()), browser.output()


def check_frame(picture):
    width, height = picture.width, picture.height
    sides = [Rect(CORNER, 0, width - 2 * CORNER, 3), Rect(CORNER, height - 3, width - 2 * CORNER, 3),
             Rect(0, CORNER, 3, height - 2 * CORNER), Rect(width - 3, CORNER, 3, height - 2 * CORNER)]
    for side in sides:
        assert set(picture.colors(side)) == {TITLE_BAR_COLOR}, side


def check_title_text(picture):
    """White text, left-aligned in its label, with nothing drawn beyond the title."""
    bar = title_bar(picture.width)
    left_of_buttons = Rect(bar.x, bar.y, window_buttons(picture.width)[0].x - bar.x, bar.height)
    text = extent(picture, left_of_buttons, lambda color: color != TITLE_BAR_COLOR)
    assert text and TITLE_TEXT.x <= text.x <= TITLE_TEXT.x + 1, text
    assert TITLE_TEXT.y <= text.y and text.bottom <= TITLE_TEXT.bottom, text
    assert text.right <= TITLE_TEXT.x + WIDEST_CHARACTER * len(TITLE), text
    assert picture.colors(text)[WHITE] > 0


def check_window_buttons(picture):
    """Each button is its face with its symbol; together they are all the title bar
    shows on its right, past the text."""
    buttons = window_buttons(picture.width)
    bar = title_bar(picture.width)
    right_part = Rect(TITLE_TEXT.right, bar.y, bar.right - TITLE_TEXT.right, bar.height)
    assert extent(picture, right_part, lambda color: color != TITLE_BAR_COLOR) == Rect(
        buttons[0].x, buttons[0].y, buttons[2].right - buttons[0].x, buttons[0].height)
    for button in buttons:
        colors = picture.colors(button)
        assert set(colors) == {BUTTON_FACE, BUTTON_SYMBOL}, (button, colors)


def check_first_tab(picture):
    """One white tab at the strip's left, captioned in dark green, with its close
    cross (9 by 9, 3 pixels inside the button) in the form colour."""
    strip = tab_strip(picture.width)
    assert read_tabs(picture, strip) == [Tab(FIRST_TAB, WHITE, False)]
    assert picture.colors(FIRST_TAB)[CURRENT_TAB_TEXT] > 0
    button = close_button(FIRST_TAB.x)
    cross = extent(picture, FIRST_TAB, lambda color: color == CLOSE_CROSS)
    assert cross == Rect(button.x + 3, button.y + 3, 9, 9), cross
    rest_of_strip = Rect(FIRST_TAB.right, FIRST_TAB.y, strip.right - 1 - FIRST_TAB.right, FIRST_TAB.height)
    assert set(picture.colors(rest_of_strip)) == {WHITE}


def extent(picture, rect, matches):
    """The smallest rectangle around the pixels of rect whose colour matches; None
    when there are none."""
    points = [(x, y) for y in range(rect.y, rect.bottom) for x in range(rect.x, rect.right)
              if matches(picture.pixel(x, y))]
    if not points:
        return None
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return Rect(min(xs), min(ys), max(xs) + 1 - min(xs), max(ys) + 1 - min(ys))


harness.main(test)
