"""The colour of one pixel of the screen, read straight from the X server: a
screenshot one pixel large, cheap enough to poll every few milliseconds."""

import ctypes
import time

_ALL_PLANES = ctypes.c_ulong(-1)
_Z_PIXMAP = 2


class PixelProbe:
    def __init__(self, display: str):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.c_void_p
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XGetPixel.restype = ctypes.c_ulong
        x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self._x11 = x11
        self._display = x11.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display}")
        self._root = x11.XDefaultRootWindow(self._display)

    def colour(self, x: int, y: int) -> int:
        """The pixel's colour as 0xRRGGBB."""
        image = self._x11.XGetImage(self._display, self._root, x, y, 1, 1, _ALL_PLANES, _Z_PIXMAP)
        try:
            return self._x11.XGetPixel(image, 0, 0) & 0xFFFFFF
        finally:
            self._x11.XDestroyImage(image)

    def wait_for(self, x: int, y: int, colour: int, timeout: float) -> float:
        """The time.monotonic() the pixel first showed colour, polled every 2 ms."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.colour(x, y) == colour:
                return time.monotonic()
            time.sleep(0.002)
        raise TimeoutError(f"the pixel at {x},{y} never became #{colour:06x}")
