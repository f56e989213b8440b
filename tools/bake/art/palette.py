"""The colours that pixel grids name by one character each."""

import numpy

from . import ArtError

EMPTY = "."
OUTLINE = "k"
SHADOW = "_"


class Palette:
    def __init__(self, path):
        self.colors = {EMPTY: (0, 0, 0, 0)}
        for line in path.read_text().splitlines():
            if line.strip() and not line.startswith("#"):
                character, digits = line.split()[:2]
                self.colors[character] = tuple(bytes.fromhex(digits.ljust(8, "f")))
        self._table = numpy.zeros((128, 4), numpy.uint8)
        for character, color in self.colors.items():
            self._table[ord(character)] = color

    def paint(self, grid, name):
        """The grid's RGBA pixels; the name is for the error that an unknown character raises."""
        unknown = set(numpy.unique(grid.cells)) - self.colors.keys()
        if unknown:
            raise ArtError(f"{name}: the palette has no colour {', '.join(sorted(unknown))}")
        return self._table[numpy.ascontiguousarray(grid.cells).view(numpy.uint32)]
