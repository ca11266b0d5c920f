"""Windows, input and screenshots on one X display, through xdotool, xwininfo, xprop and import."""

import os
import subprocess

from geometry import Rect
from pictures import Picture

DOUBLE_CLICK_GAP_MS = 50
DRAG_STEP_PAUSE_SECONDS = 0.02


class X11Tools:
    def __init__(self, display, pictures_folder):
        self.env = dict(os.environ, DISPLAY=display)
        self._pictures_folder = pictures_folder
        self._pictures_taken = 0

    def tool(self, *argv, check=True):
        """Runs an X client on this display and returns what it printed."""
        done = subprocess.run([str(arg) for arg in argv], env=self.env, check=check,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
        return done.stdout

    # Windows

    def find_windows(self, name=None, class_name=None, pid=None, visible_only=True):
        """Ids of the windows matching every criterion given (name and class are regexes)."""
        searches = [option for option in (("--name", name), ("--class", class_name),
                                          ("--pid", pid)) if option[1] is not None]
        found = None
        for option, value in searches:
            argv = ["xdotool", "search"] + (["--onlyvisible"] if visible_only else [])
            argv += [option, value]
            ids = {int(line) for line in self.tool(*argv, check=False).split()}
            found = ids if found is None else found & ids
        return sorted(found or [])

    def window_geometry(self, window):
        """The window's rectangle in root-window pixels."""
        fields = dict(line.split("=", 1) for line in
                      self.tool("xdotool", "getwindowgeometry", "--shell", window).split())
        return Rect(int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"]))

    def window_info(self, window):
        """xwininfo's report as a dict, e.g. info["Map State"] == "IsViewable"."""
        lines = self.tool("xwininfo", "-id", window).splitlines()
        return dict(line.strip().split(": ", 1) for line in lines if ": " in line)

    def window_property(self, window, name):
        """The property's value as xprop prints it, or None when the window has none."""
        line = self.tool("xprop", "-id", window, name).strip()
        return line.split(" = ", 1)[1] if " = " in line else None

    # Input

    def move(self, x, y):
        self.tool("xdotool", "mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.tool("xdotool", "mousemove", "--sync", x, y, "click", button)

    def double_click(self, x, y, button=1):
        self.tool("xdotool", "mousemove", "--sync", x, y,
                  "click", "--repeat", 2, "--delay", DOUBLE_CLICK_GAP_MS, button)

    def press(self, x, y, button=1):
        self.tool("xdotool", "mousemove", "--sync", x, y, "mousedown", button)

    def release(self, x, y, button=1):
        self.tool("xdotool", "mousemove", "--sync", x, y, "mouseup", button)

    def drag(self, start, end, steps=10, button=1):
        """Presses at start, moves to end in even steps, and releases there."""
        argv = ["xdotool", "mousemove", "--sync", *start, "mousedown", button]
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step // steps
            y = start[1] + (end[1] - start[1]) * step // steps
            argv += ["sleep", DRAG_STEP_PAUSE_SECONDS, "mousemove", "--sync", x, y]
        self.tool(*argv, "mouseup", button)

    def key(self, *keys):
        """Presses and releases each key in turn, in xdotool's names: "Return", "ctrl+w"."""
        self.tool("xdotool", "key", "--clearmodifiers", *keys)

    # Screenshots

    def screenshot(self, name=None):
        """Saves the whole screen as a PNG in the test's folder and reads it back."""
        self._pictures_taken += 1
        name = name or f"screen-{self._pictures_taken:03d}"
        path = os.path.join(self._pictures_folder, f"{name}.png")
        self.tool("import", "-window", "root", path)
        return Picture(path)
