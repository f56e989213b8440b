"""The "Valley" atlas: the ground of the home base at dusk, with all that never changes on it, and the trader's ship.

Places are in the units of the scene "1/ValleyBase", which puts the lots and buildings on the clearings.
"""

import numpy
from PIL import Image

from art.canvas import Canvas

PIXELS_PER_UNIT = 17
LEFT, TOP, WIDTH, HEIGHT = -26, 22.3, 60, 43.4
HORIZON = 15.6
SQUARE = (0.3, 0)
CLEARINGS = ((0.3, 9), (-7, 7.9), (7.6, 7.9), (-6.3, 1.2), (6.9, 1.2), (-6.6, -6.4), (7.2, -6.4), (0.3, -10.2))
PATHS = (
    ((0.3, 9), (0.6, 6.5), (0.3, 2), (0.1, -4), (0.3, -10)),
    ((-7, 7.6), (-3.5, 6.8), (0.5, 6.5), (4, 6.8), (7.6, 7.6)),
    ((-26, 2), (-19, 0.4), (-12, -0.4), (-6.3, 0.4), (0.3, -0.4), (6.9, 0.4), (13, -0.6), (20, 0.8), (34, -1)),
    ((-6.6, -6.8), (-4, -8.2), (0.3, -9.6), (4.6, -8.2), (7.2, -6.8)),
    ((-16.5, 0), (-16.5, 4)),
    ((23, 0.4), (24.5, -5), (24, -11)),
)
GRAVEYARD = (-21, 3.6, 9, 6)
PUMPKIN_FIELD = (17.5, 3.2, 8, 5)
PIER = (-0.9, -16, 2.4, 6)
LAMPS = ((-2.2, 2.2), (2.8, 2.2), (-2.4, -3), (3, -3), (-1.4, 7.2), (2, 7.2), (-14.8, 1), (16.6, 1.2), (1.3, -15.6))
PROPS = (
    ("base_lighthouse", 24, -11.5),
    ("statue", -16.5, 7),
    ("hay", 26.6, 3),
    ("tent", -15, -5),
    ("candles", -13, -5.6),
    ("logs", -12, -4.6),
    ("barrel_toxic", -3.9, -10.2),
    ("crate", -0.4, -14),
    ("buoy", -8, -15),
    ("buoy", 14, -17),
    ("water_tower", 18.6, -5),
)
SKY = "npPiRoy"
DUSK_TINT = (0.98, 0.93, 1.06)
LAMPLIGHT = (0.95, 0.55, 0.05)


def to_pixels(x, y):
    return round((x - LEFT) * PIXELS_PER_UNIT), round((TOP - y) * PIXELS_PER_UNIT)


class Valley:
    def __init__(self, bakery):
        self.bakery = bakery
        self.canvas = Canvas(WIDTH * PIXELS_PER_UNIT, round(HEIGHT * PIXELS_PER_UNIT), "F", seed=11)
        self.random = self.canvas.random
        self.rows, self.columns = numpy.mgrid[: self.canvas.height, : self.canvas.width]
        self.x, self.y = LEFT + self.columns / PIXELS_PER_UNIT, TOP - self.rows / PIXELS_PER_UNIT
        self.dither = (self.rows + self.columns) % 2
        self.ragged = self.canvas.noise(9) - 0.5
        # Where no tree may stand.
        self.taken = (abs(self.x - SQUARE[0]) < 11.3 + self.ragged * 2) & (self.y < 13.5)
        self.standing = [*PROPS, *(("lamp", x, y) for x, y in LAMPS)]

    def paint(self):
        self.paint_grass()
        self.paint_sky()
        self.paint_paths()
        self.lay_out_graveyard()
        self.plough_field()
        self.paint_water()
        self.paint_square()
        self.plant_woods()
        picture = Image.fromarray(self.bakery.palette.paint(self.canvas, "Valley/ground")).convert("RGBA")
        for name, x, y in sorted(self.standing, key=lambda prop: -prop[2]):
            _stand(picture, self.bakery.picture(f"World/{name}"), *to_pixels(x, y))
        return self.lit(picture)

    def distance(self, x, y, flatness=1):
        return numpy.hypot(self.x - x, (self.y - y) * flatness)

    def area(self, left, bottom, width, height):
        return (self.x >= left) & (self.x < left + width) & (self.y >= bottom) & (self.y < bottom + height)

    def paint_grass(self):
        height = self.canvas.noise(70) * 0.7 + self.canvas.noise(13) * 0.3 + self.dither * 0.04
        height -= numpy.clip(self.distance(*SQUARE) - 14, 0, 10) * 0.025
        self.canvas.cells[height < 0.42] = "5"
        self.canvas.cells[height < 0.2] = "6"
        self.canvas.speckle(5000, "v", on="F", size=(1, 2)).speckle(5000, "F", on="56", size=(1, 2))
        for color in "yiP":
            self.canvas.speckle(350, color, on="F")

    def paint_sky(self):
        is_sky = self.y > HORIZON
        descent = (TOP - self.y) / (TOP - HORIZON - 1)
        band = (descent * (len(SKY) - 1) + self.dither * 0.3 + self.ragged * 0.2).astype(int)
        self.canvas.cells[is_sky] = numpy.array(list(SKY))[band.clip(0, len(SKY) - 1)][is_sky]
        self.canvas.speckle(1500, "w", on="np").disc(*to_pixels(6, 17.4), 24, "y").disc(*to_pixels(6, 17.4), 20, "w")
        for color, rise, size in (("p", 2.2, 60), ("K", 0.8, 40)):
            sides = numpy.clip(abs(self.x - 3) * 0.11, 0, 2)
            ridge = HORIZON + sides + rise * self.canvas.noise(size)[0] + self.canvas.noise(6)[0] * 0.25
            self.canvas.cells[is_sky & (self.y < ridge)] = color
        self.taken |= self.y > HORIZON - 1.5

    def paint_paths(self):
        for color, width in (("7", 26), ("8", 21)):
            layer = Canvas(self.canvas.width, self.canvas.height)
            for path in PATHS:
                points = [to_pixels(*point) for point in path]
                layer.line(points, color, width)
                for point in points:
                    layer.disc(*point, width / 2, color)
            for x, y in CLEARINGS:
                layer.oval(*to_pixels(x, y + 0.8), 36 + width, 4 + width, color)
            shift = (self.ragged * 7).astype(int)
            rows, columns = (self.rows + shift).clip(0, layer.height - 1), (self.columns + shift) % layer.width
            trodden = layer.cells[rows, columns] != "."
            self.canvas.cells[trodden] = color
            self.taken |= trodden | numpy.roll(trodden, 22, axis=0)
        self.canvas.speckle(14000, "7", on="8", size=(3, 1)).speckle(3500, "J", on="8", size=(2, 1))

    def paint_square(self):
        cobbles = Canvas(self.canvas.width, self.canvas.height, seed=3)
        left, top = to_pixels(SQUARE[0] - 4, SQUARE[1] + 4)
        cobbles.courses(left, top, 8 * PIXELS_PER_UNIT, 8 * PIXELS_PER_UNIT, (7, 5), "34g")
        distance = self.distance(*SQUARE, 1.2)
        self.canvas.cells[distance < 3.2] = "K"
        self.canvas.cells[distance < 3.14] = "g"
        self.canvas.cells[distance < 2.95] = cobbles.cells[distance < 2.95]
        self.standing.append(("fountain", SQUARE[0], SQUARE[1] - 0.9))

    def lay_out_graveyard(self):
        left, bottom, width, height = GRAVEYARD
        self.taken |= self.area(left - 1, bottom - 3, width + 2, height + 3.5)
        for step in range(width):
            self.standing.append(("fence_iron", left + step + 0.5, bottom + height))
            if step == width // 2:
                continue
            self.standing.append(("fence_iron", left + step + 0.5, bottom))
            for row in (1.7, 3.9) if step % 2 else ():
                self.canvas.oval(*to_pixels(left + step + 0.5, bottom + row - 0.3), 7, 5, "7")
                self.standing.append(
                    (self.random.choice(("gravestone", "grave_cross")), left + step + 0.5, bottom + row)
                )

    def plough_field(self):
        left, bottom, width, height = PUMPKIN_FIELD
        field = self.area(*PUMPKIN_FIELD)
        self.canvas.cells[field] = numpy.where(self.rows % 6 < 2, "u", "7")[field]
        self.taken |= self.area(left - 1, bottom - 2, width + 2, height + 2)
        for column in range(width):
            self.standing.append(("fence_picket", left + column + 0.5, bottom + height))
            for row in range(0, height - 1):
                if (row + column) % 2 and self.random.random() < 0.8:
                    self.standing.append(("pumpkin", left + column + 0.5, bottom + row + 0.3))

    def paint_water(self):
        """A lake along the foot of the valley, fed by a brook. `depth` is the distance from the shore."""
        headland = 3.2 * numpy.exp(-(((self.x - 24) / 3.4) ** 2))
        lake = -10.6 + numpy.clip(abs(self.x) * 0.09, 0, 1.4) + 0.45 * numpy.sin(self.x * 0.55) - headland - self.y
        brook = 0.75 - abs(self.x - 13.6 - 0.9 * numpy.sin(self.y * 0.4)) - numpy.clip(self.y - 13, 0, 9) * 0.4
        depth = numpy.maximum(lake, brook) + self.ragged * 0.25
        for least, color in ((-0.45, "8"), (-0.25, "J"), (0, "E"), (0.1, "a"), (0.3, "0"), (2.2, "9")):
            self.canvas.cells[depth + self.dither * least * 0.1 > least] = color
        self.canvas.speckle(3000, "0", on="9", size=(7, 1)).speckle(2500, "a", on="0", size=(4, 1))
        self.canvas.speckle(700, "p", on="9", size=(9, 1)).speckle(260, "i", on="09", size=(4, 1))
        self.taken |= depth > -0.9
        for x, y in ((-5, -12.4), (-6, -13), (-4.4, -13.4), (-11, -11.6), (-12.2, -12.4), (12.5, -12), (-19, -12)):
            self.canvas.oval(*to_pixels(x, y), 6, 3, "F").oval(*to_pixels(x, y + 0.05), 5, 2, "v").put(
                *to_pixels(x, y), "i"
            )
        self.lay_planks(*PIER, is_along_x=False)
        self.lay_planks(11.9, -1.2, 3.4, 1.6, is_along_x=True)

    def lay_planks(self, left, bottom, width, height, is_along_x):
        self.canvas.cells[self.area(left - 0.06, bottom - 0.25, width + 0.12, height + 0.25)] = "k"
        deck = self.area(left, bottom, width, height)
        joints = (self.columns if is_along_x else self.rows) % 5
        self.canvas.cells[deck] = numpy.array(list("uBbbb"))[joints][deck]
        for x in (left, left + width):
            for y in numpy.linspace(bottom, bottom + height - 0.2, max(2, round(height / 1.5))):
                column, row = to_pixels(x, y)
                self.canvas.box(column - 3, row - 7, 6, 11, "k").panel(column - 2, row - 6, 4, 9, "tBu")

    def plant_woods(self):
        for _, x, y in PROPS:
            self.taken |= self.distance(x, y - 0.6) < 2.4
        pines = self.canvas.noise(120)
        for _ in range(5000):
            column, row = self.random.randrange(self.canvas.width), self.random.randrange(self.canvas.height)
            if self.taken[row, column]:
                continue
            x, y = self.x[row, column], self.y[row, column]
            if y > 12 or pines[row, column] > 0.6:
                kinds = ("tree_pine",) * 5 + ("tree_pine_small", "tree_teal", "tree_dead")
            else:
                kinds = (
                    "tree_oak",
                    "tree_teal",
                    "tree_autumn",
                    "tree_small",
                    "tree_oak",
                    "tree_blossom",
                    "bush",
                    "rock",
                )
            self.standing.append((self.random.choice(kinds), x, y))
            self.taken[max(row - 15, 0) : row + 15, max(column - 22, 0) : column + 22] = True

    def lit(self, picture):
        """Darker towards the woods, and warm around the lamps, in steps that suit the pixels."""
        shade = 1.12 - numpy.clip(self.distance(*SQUARE, 0.8) - 10, 0, 14) * 0.026
        shade = numpy.where(self.y > HORIZON + 1, 1, shade)
        warmth = sum(numpy.clip(1 - self.distance(x, y + 0.4, 1.25) / 2.8, 0, 1) for x, y in LAMPS)
        warmth = numpy.floor(numpy.minimum(warmth, 0.8) * 5 + self.dither * 0.5) / 6
        pixels = numpy.array(picture, float)
        pixels[..., :3] *= shade[..., None] * DUSK_TINT + warmth[..., None] * LAMPLIGHT
        return Image.fromarray(pixels.clip(0, 255).astype(numpy.uint8))


def _stand(picture, prop, x, bottom):
    left, top = x - prop.width // 2, bottom - prop.height
    picture.alpha_composite(prop, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))


def _thicket(bakery):
    """Overgrows a lot until the story opens it."""
    picture = Image.new("RGBA", (120, 90))
    for name, x, bottom in (
        ("tree_dead_crooked", 42, 66),
        ("tree_teal", 80, 70),
        ("bush", 20, 76),
        ("rock", 60, 78),
        ("bush_berries", 100, 82),
        ("bush_small", 38, 86),
        ("gravestone", 76, 88),
    ):
        _stand(picture, bakery.picture(f"World/{name}"), x, bottom)
    return picture


def _ship():
    ship = Canvas(108, 88)
    ship.box(50, 2, 3, 62, "B").polygon([(53, 2), (68, 5), (53, 9)], "x").line([(50, 6), (4, 54)], "H")
    ship.polygon([(28, 14), (76, 14), (81, 32), (76, 50), (28, 50), (33, 32)], "p")
    for left in (36, 52, 68):
        ship.polygon([(left, 14), (left + 7, 14), (left + 12, 32), (left + 7, 50), (left, 50), (left + 5, 32)], "P")
    ship.box(25, 12, 54, 2, "t").box(25, 50, 54, 2, "t").disc(56, 30, 8, "w").box(52, 35, 8, 6, "w")
    ship.disc(53, 30, 2, "k").disc(59, 30, 2, "k").box(54, 38, 1, 3, "k").box(57, 38, 1, 3, "k")
    ship.panel(26, 55, 12, 10, "tBb").panel(62, 57, 10, 8, "yoB").panel(82, 50, 22, 14, "tbu").box(89, 54, 8, 6, "y")
    hull = Canvas(108, 88).polygon([(1, 55), (20, 63), (106, 62), (98, 84), (20, 84)], "b")
    hull.cells[67::5][hull.cells[67::5] == "b"] = "u"
    ship.draw(hull, 0, 0).line([(1, 55), (20, 63), (106, 62)], "t", 2)
    for x in (34, 52, 70, 88):
        ship.disc(x, 72, 3, "k").disc(x, 72, 2, "y")
    return Canvas(114, 92).oval(60, 86, 50, 4, "a").draw(ship.outlined(), 2, 0)


def _signboard():
    board = Canvas(52, 30).box(8, 18, 3, 12, "b").box(41, 18, 3, 12, "b").panel(0, 0, 52, 20, "tBb")
    return board.box(2, 2, 48, 15, "K").outlined()


def generate(bakery):
    bakery.add("Valley", "ground", Valley(bakery).paint())
    bakery.add("Valley", "thicket", _thicket(bakery), pivot=[0.5, 0])
    bakery.add("Valley", "ship", _ship(), pivot=[0.5, 0])
    bakery.add("Valley", "signboard", _signboard(), pivot=[0.5, 0])
