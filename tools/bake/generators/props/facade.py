"""The parts that buildings are put together from."""

from art.canvas import Canvas

WALLS = {
    "brick": ((6, 3), "hjB"),
    "stone": ((9, 5), "g43"),
    "plaster": ((200, 200), "HJH"),
    "white": ((17, 14), "lGl"),
    "boards": ((26, 4), "buB"),
    "blue": ((200, 4), "0n0"),
    "teal": ((200, 4), "EeE"),
    "barn": ((4, 200), "rmr"),
    "sheet": ((3, 200), "gd3"),
    "purple": ((8, 4), "pKP"),
}
LIT, DARK, TOXIC = "yo", "an", "xv"


class Facade(Canvas):
    """A canvas that knows architecture. Parts are placed by their top left corner, signs by their middle."""

    alphabet = None
    pictograms = {}

    def wall(self, x, y, width, height, material):
        self.courses(x, y, width, height, *WALLS[material])
        return self.panel(x, y + height - 3, width, 3, "gdK").box(x, y, width, 2, "K")

    def window(self, x, y, glass=LIT, width=9, height=11):
        self.box(x - 1, y - 1, width + 2, height + 2, "k").box(x, y, width, height, glass[1])
        self.box(x, y, width, height // 2, glass[0]).box(x, y + height // 2, width, 1, "u")
        for bar in range(4, width - 2, 9):
            self.box(x + bar, y, 1, height, "u")
        return self.panel(x - 2, y + height + 1, width + 4, 2, "llK")

    def porthole(self, x, y, radius, glass=LIT):
        return self.disc(x, y, radius + 2, "k").disc(x, y, radius + 1, "G").ball(x, y, radius, glass)

    def door(self, x, bottom, colors="Bbu", width=13, height=21):
        top = bottom - height
        self.box(x - 1, top - 1, width + 2, height + 1, "k").panel(x, top, width, height, colors)
        self.box(x + 3, top + 3, width - 6, 5, "y").box(x + width // 2, top + 3, 1, 5 if width < 16 else height, "k")
        return self.box(x + width - 3, top + 12, 2, 1, "y").panel(x - 2, bottom - 2, width + 4, 2, "lGg")

    def shutter(self, x, bottom, width, height):
        self.box(x - 1, bottom - height - 1, width + 2, height + 1, "k")
        return self.courses(x, bottom - height, width, height, (200, 3), "GgG")

    def awning(self, x, y, width, colors):
        self.box(x - 1, y - 1, width + 2, 9, "k")
        for index, left in enumerate(range(x, x + width, 5)):
            light, shade = ("w", "l") if index % 2 else colors
            stripe = min(5, x + width - left)
            self.box(left, y, stripe, 5, light).box(left, y + 5, stripe, 2, shade).box(
                left + 1, y + 7, stripe - 2, 1, shade
            )
        return self

    def sign(self, x, y, text, ink="w", board="K", scale=1):
        lettering = Canvas(4 * len(text) - 1, 5)
        for index, letter in enumerate(text):
            if letter != " ":
                lettering.draw(self.alphabet.cropped(4 * (ord(letter) - ord("A")), 0, 3, 5), 4 * index, 0)
        return self._plate(x, y, lettering, ink, board, scale)

    def emblem(self, x, y, picture, ink="w", board="K", scale=1):
        """A sign with a picture of `pictograms.px` in place of words, for what players of every language read."""
        return self._plate(x, y, self.pictograms[picture], ink, board, scale)

    def _plate(self, x, y, ink_grid, ink, board, scale):
        grown = Canvas(ink_grid.width * scale, ink_grid.height * scale)
        grown.cells = ink_grid.cells.repeat(scale, 0).repeat(scale, 1)
        plate = Canvas(grown.width + 6, grown.height + 4, board).draw(grown.recolored("w", ink), 3, 2)
        return self.centre(plate.outlined(), x, y)

    def flat_roof(self, x, y, width, depth):
        roof = (
            Canvas(width, depth, "G", seed=width + depth)
            .box(2, 2, width - 4, depth - 6, "d")
            .box(2, 2, width - 4, 2, "K")
        )
        roof.speckle(width * depth // 25, "4", on="d").panel(0, depth - 4, width, 4, "lGg")
        for left in range(7, width - 18, 31):
            top = roof.random.randint(4, max(depth - 18, 4))
            unit = (
                Canvas(12, 9)
                .panel(0, 0, 12, 4, "llG")
                .panel(0, 4, 12, 5, "ggd")
                .box(2, 5, 5, 2, "K")
                .oval(6, 2, 3, 1.2, "d")
            )
            skylight = Canvas(13, 7).panel(0, 0, 13, 7, "cag").box(6, 0, 1, 7, "g")
            roof.draw(roof.random.choice((unit, unit, skylight)).outlined(), left + roof.random.randrange(6), top)
        return self.draw(roof, x, y)

    def pitched_roof(self, x, y, width, depth, colors, hip=6):
        """Tiles that slope towards the viewer and draw in by `hip` towards the ridge."""
        roof = Canvas(width, depth, seed=width)
        roof.courses(0, 0, width, depth, (5, 4), colors).panel(0, 0, width, 3, colors[2] * 2 + colors[1])
        for row in range(depth):
            inset = round(hip * (1 - row / depth))
            for edge, outside in ((inset, 0), (width - inset - 1, width - inset)):
                roof.box(outside, row, inset, 1, ".").box(edge, row, 1, 1, colors[2])
        return self.draw(roof.panel(0, depth - 2, width, 2, colors[2] * 2 + "u").outlined(), x - 1, y - 1)

    def gable(self, x, bottom, reach, height, fill, trim):
        corners = [(x - reach, bottom), (x, bottom - height), (x + reach, bottom)]
        return self.polygon(corners, fill).line(corners, "k", 4).line(corners, trim, 2)

    def chimney(self, x, y, height=12):
        stack = Canvas(8, height)
        stack.courses(1, 0, 6, height, (4, 3), "hjh").panel(0, 0, 8, 4, "lGg").box(2, 1, 4, 1, "k")
        return self.draw(stack.outlined(), x, y)

    def cylinder(self, x, y, width, height, ramp):
        """Upright and lit from the left."""
        light, fill, shade = ramp
        body = Canvas(width, height, fill).box(width // 6, 0, max(width // 7, 1), height, light)
        return self.draw(body.box(width * 3 // 4, 0, width, height, shade).outlined(), x - 1, y - 1)

    def pipe(self, points, colors="Gg"):
        return self.line(points, "k", 5).line(points, colors[1], 3).line([(x - 1, y - 1) for x, y in points], colors[0])

    def trestle(self, x, y, width, height, colors="Gg"):
        for top in range(y, y + height - 6, 12):
            bottom = min(top + 12, y + height - 1)
            self.line([(x, top), (x + width - 2, bottom), (x, bottom), (x + width - 2, top)], colors[1])
        for left in (x, x + width - 2):
            self.box(left, y, 2, height, colors[1]).box(left, y, 1, height, colors[0])
        return self

    def orb(self, x, y, radius, ramp):
        return self.disc(x, y, radius + 1, "k").ball(x, y, radius, ramp)
