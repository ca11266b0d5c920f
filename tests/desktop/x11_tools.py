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

    def pointer(self):
        """Where the pointer is, in root-window pixels."""
        fields = dict(line.split("=", 1) for line in
                      self.tool("xdotool", "getmouselocation", "--shell").split())
        return int(fields["X"]), int(fields["Y"])

    def move(self, x, y):
        if self.pointer() != (x, y):
            self.tool("xdotool", "mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.tool("xdotool", *self._pointer_to(x, y), "click", button)

    def double_click(self, x, y, button=1):
        self.tool("xdotool", *self._pointer_to(x, y),
                  "click", "--repeat", 2, "--delay", DOUBLE_CLICK_GAP_MS, button)

    def press(self, x, y, button=1):
        self.tool("xdotool", *self._pointer_to(x, y), "mousedown", button)

    def release(self, x, y, button=1):
        self.tool("xdotool", *self._pointer_to(x, y), "mouseup", button)

    def drag(self, start, end, steps=10, button=1):
        """Presses at start, moves to end in even steps, and releases there."""
        argv = ["xdotool", *self._pointer_to(*start), "mousedown", button]
        last = tuple(start)
        for step in range(1, steps + 1):
            point = (start[0] + (end[0] - start[0]) * step // steps,
                     start[1] + (end[1] - start[1]) * step // steps)
            if point != last:
                argv += ["sleep", DRAG_STEP_PAUSE_SECONDS, "mousemove", "--sync", *point]
            last = point
        self.tool(*argv, "mouseup", button)

    def _pointer_to(self, x, y):
        """xdotool's words that move the pointer to x, y and wait until it is there;
        none when it is there already, as xdotool would wait 15 s for it to move."""
        return [] if self.pointer() == (x, y) else ["mousemove", "--sync", x, y]

    def key(self, *keys):
        """Presses and releases each key in turn, in xdotool's names: "Return", "ctrl+w"."""
        self.tool("xdotool", "key", "--clearmodifiers", *keys)

    # Screenshots

    def screenshot(self, name=None, rect=None):
        """Saves the whole screen, or only rect of it, as a PNG in the test's folder and
        reads it back; its pixels count from rect's corner."""
        self._pictures_taken += 1
        name = name or f"screen-{self._pictures_taken:03d}"
        path = os.path.join(self._pictures_folder, f"{name}.png")
        crop = ["-crop", f"{rect.width}x{rect.height}+{rect.x}+{rect.y}", "+repage"] if rect else []
        self.tool("import", "-window", "root", *crop, path)
        return Picture(path)
