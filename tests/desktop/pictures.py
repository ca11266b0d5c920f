"""Screenshots read back as pixels."""

import collections
import subprocess

from geometry import Rect


class Picture:
    """An RGB picture read from a PNG file through ImageMagick's PPM output."""

    def __init__(self, path):
        self.path = path
        ppm = subprocess.run(["convert", f"png:{path}", "ppm:-"], check=True,
                             stdout=subprocess.PIPE).stdout
        self.width, self.height, self._pixels = _parse_ppm(ppm)

    def pixel(self, x, y):
        """The (red, green, blue) colour at x, y, each 0 to 255."""
        start = (y * self.width + x) * 3
        return tuple(self._pixels[start:start + 3])

    def colors(self, rect=None):
        """How many pixels of each colour the rectangle (all by default) holds."""
        rect = rect or Rect(0, 0, self.width, self.height)
        counts = collections.Counter()
        for y in range(rect.y, rect.bottom):
            row = (y * self.width + rect.x) * 3
            counts.update(zip(*[iter(self._pixels[row:row + rect.width * 3])] * 3))
        return counts


def _parse_ppm(data):
    """Width, height and the RGB bytes of a binary PPM with 8-bit samples."""
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    magic, width, height, maximum = fields
    if magic != b"P6" or maximum != b"255":
        raise ValueError(f"not an 8-bit binary PPM: {magic!r} {maximum!r}")
    width, height = int(width), int(height)
    pixels = data[position + 1:position + 1 + width * height * 3]
    return width, height, pixels
