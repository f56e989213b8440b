"""A grid with drawing tools, for pictures that are painted by code."""

import random

import numpy
from PIL import Image, ImageDraw

from .grid import Grid
from .palette import EMPTY


class Canvas(Grid):
    """Shapes are clipped to the canvas. Its `random` depends only on the seed, so that baking repeats."""

    def __init__(self, width, height, fill=EMPTY, seed=0):
        super().__init__(numpy.full((height, width), fill))
        self.random = random.Random(seed)

    def box(self, x, y, width, height, color):
        left, top = round(x), round(y)
        self.cells[max(top, 0) : max(top + height, 0), max(left, 0) : max(left + width, 0)] = color
        return self

    def panel(self, x, y, width, height, colors):
        """A box in the second of three colours, lit along its top with the first and shaded below with the third."""
        light, fill, shade = colors
        return self.box(x, y, width, height, shade).box(x, y, width, height - 1, fill).box(x, y, width, 1, light)

    def inside_oval(self, x, y, radius_x, radius_y):
        rows, columns = numpy.ogrid[: self.height, : self.width]
        across, down = (columns + 0.5 - x) / max(radius_x, 0.01), (rows + 0.5 - y) / max(radius_y, 0.01)
        return across**2 + down**2 <= 1

    def oval(self, x, y, radius_x, radius_y, color):
        self.cells[self.inside_oval(x, y, radius_x, radius_y)] = color
        return self

    def disc(self, x, y, radius, color):
        return self.oval(x, y, radius, radius, color)

    def ring(self, x, y, radius_x, radius_y, color, thickness=1):
        hole = self.inside_oval(x, y, radius_x - thickness, radius_y - thickness)
        self.cells[self.inside_oval(x, y, radius_x, radius_y) & ~hole] = color
        return self

    def ball(self, x, y, radius, colors):
        """A disc lit from the top left; the colours run from light to dark."""
        for step, color in enumerate(reversed(colors)):
            shift = radius * 0.2 * step
            self.disc(x - shift * 0.7, y - shift, radius * (1 - 0.26 * step), color)
        return self

    def line(self, points, color, thickness=1):
        return self._stencil(lambda pen: pen.line(_whole(points), 1, thickness), color)

    def polygon(self, points, color):
        return self._stencil(lambda pen: pen.polygon(_whole(points), 1), color)

    def speckle(self, count, color, on=None, size=(1, 1)):
        """Scatters flecks over what is drawn, or only over the colours of `on`."""
        for _ in range(count):
            x, y = self.random.randrange(self.width), self.random.randrange(self.height)
            fleck = self.cells[y : y + size[1], x : x + size[0]]
            fleck[fleck != EMPTY if on is None else numpy.isin(fleck, list(on))] = color
        return self

    def noise(self, size):
        """Smooth values from 0 to 1, in blotches of about that many pixels."""
        shape = (self.height // size + 2, self.width // size + 2)
        coarse = numpy.array([self.random.random() for _ in range(shape[0] * shape[1])], numpy.float32).reshape(shape)
        return numpy.asarray(Image.fromarray(coarse).resize((self.width, self.height), Image.BICUBIC))

    def courses(self, x, y, width, height, block, colors):
        """Staggered blocks, such as bricks or roof tiles. The colours are of face, joint and the odd block."""
        face, joint, odd = colors
        wall = Canvas(width, height, joint)
        for row, top in enumerate(range(0, height, block[1])):
            for left in range(-(row % 2) * (block[0] // 2), width, block[0]):
                wall.box(left, top, block[0] - 1, block[1] - 1, odd if self.random.random() < 0.12 else face)
        return self.draw(wall, x, y)

    def stand(self, other, x, bottom):
        """Draws the other grid with the middle of its lower edge at the point."""
        return self.draw(other, round(x - other.width / 2), round(bottom) - other.height)

    def centre(self, other, x, y):
        return self.stand(other, x, y + other.height / 2)

    def _stencil(self, paint, color):
        stencil = Image.new("1", (self.width, self.height))
        paint(ImageDraw.Draw(stencil))
        self.cells[numpy.asarray(stencil)] = color
        return self


def _whole(points):
    return [(round(x), round(y)) for x, y in points]
