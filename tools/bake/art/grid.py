"""Pictures made of palette characters, and the text files (.px) that hold them.

    # A comment.
    @crate outline pivot=0.5,0
    BBBB
    BbbB
    @red_crate from=crate recolor=Bb:rm mirror

`from` starts from the rows of an earlier grid of the file; `recolor`, `mirror` and `outline` then apply in this order.
"""

import math
from dataclasses import dataclass

import numpy

from . import ArtError
from .palette import EMPTY, OUTLINE, SHADOW


class Grid:
    """A picture whose `cells[y, x]` are palette characters, from the top left. Only `draw` and `put` change it."""

    def __init__(self, cells):
        self.cells = numpy.array(cells, dtype="U1")

    @staticmethod
    def blank(width, height, fill=EMPTY):
        return Grid(numpy.full((height, width), fill))

    @staticmethod
    def from_rows(rows):
        """Short rows are filled up with empty cells."""
        width = max(map(len, rows))
        return Grid([list(row.ljust(width, EMPTY)) for row in rows])

    @staticmethod
    def ellipse(width, height, fill):
        y, x = numpy.mgrid[:height, :width]
        inside = ((2 * x + 1) / width - 1) ** 2 + ((2 * y + 1) / height - 1) ** 2 <= 1
        return Grid(numpy.where(inside, fill, EMPTY))

    @property
    def width(self):
        return self.cells.shape[1]

    @property
    def height(self):
        return self.cells.shape[0]

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.cells[y, x] = color

    def draw(self, other, x, y):
        """Lays the other grid over this one with its top left at (x, y), clipped. Returns this grid."""
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + other.width, self.width), min(y + other.height, self.height)
        if left < right and top < bottom:
            source = other.cells[top - y : bottom - y, left - x : right - x]
            numpy.copyto(self.cells[top:bottom, left:right], source, where=source != EMPTY)
        return self

    def cropped(self, x, y, width, height):
        return Grid.blank(width, height).draw(self, -x, -y)

    def padded(self, margin):
        return self.cropped(-margin, -margin, self.width + 2 * margin, self.height + 2 * margin)

    def bounds(self):
        """(x, y, width, height) of what is drawn."""
        rows, columns = numpy.nonzero(self.cells != EMPTY)
        if not len(rows):
            return 0, 0, 1, 1
        left, top = int(columns.min()), int(rows.min())
        return left, top, int(columns.max()) - left + 1, int(rows.max()) - top + 1

    def trimmed(self):
        return self.cropped(*self.bounds())

    def mirrored(self):
        return Grid(self.cells[:, ::-1])

    def flipped(self):
        return Grid(self.cells[::-1])

    def turned(self, quarters=1):
        """Turned anticlockwise by quarter turns."""
        return Grid(numpy.rot90(self.cells, quarters))

    def rotated(self, degrees):
        """Turned anticlockwise about its centre by any angle, in a square that holds every angle."""
        side = math.ceil(math.hypot(self.width, self.height))
        y, x = numpy.mgrid[:side, :side] + 0.5 - side / 2
        sine, cosine = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
        columns = numpy.floor(x * cosine - y * sine + self.width / 2 + 1e-6).astype(int)
        rows = numpy.floor(x * sine + y * cosine + self.height / 2 + 1e-6).astype(int)
        return Grid(self.padded(1).cells[rows.clip(-1, self.height) + 1, columns.clip(-1, self.width) + 1])

    def recolored(self, old, new):
        """Each character of `old` becomes the one at the same place in `new`, all at once."""
        result = Grid(self.cells)
        for before, after in zip(old, new, strict=True):
            result.cells[self.cells == before] = after
        return result

    def outlined(self, color=OUTLINE):
        """One cell larger on every side, with a line around everything but shadows."""
        result = self.padded(1)
        solid = numpy.pad((result.cells != EMPTY) & (result.cells != SHADOW), 1)
        beside = solid[:-2, 1:-1] | solid[2:, 1:-1] | solid[1:-1, :-2] | solid[1:-1, 2:]
        result.cells[beside & ~solid[1:-1, 1:-1]] = color
        return result


@dataclass
class Drawing:
    """A grid of a .px file with the options of its heading; an option without a value is an empty text."""

    grid: Grid
    options: dict

    def numbers(self, option, kind=int):
        return [kind(number) for number in self.options[option].split(",")] if option in self.options else None


def read_drawings(path):
    """The drawings of a .px file by name, in the file's order."""
    drawings, originals = {}, {}
    for name, options, rows in _sections(path):
        if name in drawings:
            raise ArtError(f"{path}: {name} is drawn twice")
        grid = Grid.from_rows(rows) if rows else originals.get(options.get("from"))
        if grid is None:
            raise ArtError(f"{path}: {name} has neither rows nor an earlier grid to start from")
        originals[name] = grid
        if "recolor" in options:
            grid = grid.recolored(*options["recolor"].split(":"))
        if "mirror" in options:
            grid = grid.mirrored()
        if "outline" in options:
            grid = grid.outlined(options["outline"] or OUTLINE)
        drawings[name] = Drawing(grid, options)
    return drawings


def read_grids(path):
    return {name: drawing.grid for name, drawing in read_drawings(path).items()}


def _sections(path):
    sections = []
    for number, line in enumerate(map(str.strip, path.read_text().splitlines()), 1):
        if line.startswith("@"):
            name, *options = line[1:].split()
            sections.append((name, dict(option.partition("=")[::2] for option in options), []))
        elif line and not line.startswith("#"):
            if not sections:
                raise ArtError(f"{path}:{number}: rows before the first @name")
            sections[-1][2].append(line)
    return sections
