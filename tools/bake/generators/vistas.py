"""The backdrops of the login screen and of the opening, put together from the world's own props."""

import numpy
from art.canvas import Canvas
from PIL import Image, ImageChops, ImageOps

# Shown five times as large; a 9:16 screen sees the rows from 48 to 432.
WIDTH, HEIGHT = 216, 480
SKY = "0d0b1a 131129 1b1638 271b47 382055 4e2660 6b2c66 8f3566 b8445f dc5f54 f08c4a f7b957".split()
BAYER = numpy.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16
DUSK_LIGHT = (176, 160, 205)

# Each finger from its knuckle to its tip, with its thickness.
FINGERS = (
    (((96, 203), (83, 192), (77, 178), (81, 170)), 8),
    (((101, 186), (94, 164), (94, 147), (100, 140)), 7),
    (((109, 183), (109, 158), (112, 140), (119, 134)), 7),
    (((117, 185), (123, 163), (128, 149), (135, 146)), 7),
    (((123, 192), (134, 178), (141, 169), (147, 169)), 6),
)


class Vista:
    """A picture that is built up from the back to the front."""

    def __init__(self, bakery, horizon):
        self.bakery = bakery
        rows, columns = numpy.mgrid[:HEIGHT, :WIDTH]
        steps = (rows / horizon) ** 1.9 * (len(SKY) - 1) + BAYER[rows % 4, columns % 4]
        ramp = numpy.array([[*bytes.fromhex(color), 255] for color in SKY], numpy.uint8)
        self.image = Image.fromarray(ramp[steps.astype(int).clip(0, len(SKY) - 1)])
        stars = Canvas(WIDTH, horizon * 2 // 3, seed=3)
        self.paint(stars.speckle(70, "g", on=".").speckle(25, "c", on="."))

    def paint(self, canvas):
        self.image.alpha_composite(Image.fromarray(self.bakery.palette.paint(canvas, "a vista")))

    def stand(self, name, x, bottom, light=DUSK_LIGHT, mirror=False):
        """Stands a prop in the dusk; lit windows keep their colour."""
        prop = self.bakery.picture(f"World/{name}")
        pixels = numpy.asarray(prop)
        is_lit = (pixels[..., 0] > 230) & (pixels[..., 2] < 100)
        dimmed = ImageChops.multiply(prop, Image.new("RGBA", prop.size, (*light, 255)))
        prop = Image.composite(prop, dimmed, Image.fromarray(is_lit))
        layer = Image.new("RGBA", self.image.size)
        layer.paste(ImageOps.mirror(prop) if mirror else prop, (x - prop.width // 2, bottom - prop.height))
        self.image.alpha_composite(layer)


def _layer(seed=0):
    return Canvas(WIDTH, HEIGHT, seed=seed)


def _moon(x, y, radius):
    moon = _layer().disc(x, y, radius + 7, "*").disc(x, y, radius, "z").disc(x - 2, y - 1, radius - 2, "Z")
    for across, down, size in ((-0.55, -0.3, 0.16), (0.5, -0.5, 0.11), (0.62, 0.25, 0.15), (-0.45, 0.5, 0.1)):
        centre = (x + across * radius, y + down * radius)
        moon.disc(*centre, size * radius, "z").disc(centre[0] + 1, centre[1] + 1, size * radius - 1.5, "Z")
    return moon.speckle(900, "z", on="Z", size=(2, 1))


def _giant_hand():
    hand = _layer(5).polygon([(98, 280), (102, 216), (93, 202), (97, 183), (121, 183), (127, 194), (120, 216), (126, 280)], "f")
    for joints, thickness in FINGERS:
        for index, (start, end) in enumerate(zip(joints, joints[1:])):
            hand.line([start, end], "f", thickness - index * 2 + 1).disc(*start, (thickness - index + 1) / 2, "f")
    solid = hand.cells != "."
    for shift, color in ((4, "F"), (1, "v")):
        hand.cells[solid & ~numpy.roll(solid, shift, axis=1)] = color
    hand.line([(104, 200), (118, 195)], "k")
    for x in range(106, 118, 3):
        hand.line([(x, 196 - (x - 106) // 3), (x + 1, 202 - (x - 106) // 3)], "z")
    # A prisoner's cuff, with what is left of its chain.
    hand.panel(98, 218, 26, 8, "Gdk").box(103, 221, 2, 2, "G").box(117, 221, 2, 2, "G")
    for link in range(3):
        hand.ring(127 + link * 2, 225 + link * 5, 2.6, 3.6, "d", 1.4)
    return hand.outlined().cropped(1, 1, WIDTH, HEIGHT)


def _skyline(base, tallest, color, seed):
    town, x = _layer(seed), -4
    while x < WIDTH:
        width, height = town.random.randrange(9, 19), town.random.randrange(tallest // 3, tallest)
        town.box(x, base - height, width, HEIGHT, color)
        if town.random.random() < 0.5:
            town.polygon([(x, base - height), (x + width / 2, base - height - 6), (x + width - 1, base - height)], color)
        for _ in range(height // 9):
            town.box(x + town.random.randrange(2, width - 2), base - town.random.randrange(height - 2), 1, 2, "o")
        x += width
    return town


def _ridge(base, height, color, phase):
    ridge = _layer()
    rows, columns = numpy.ogrid[:HEIGHT, :WIDTH]
    ridge.cells[rows > base - height * (numpy.sin(columns / 31 + phase) + 0.3 * numpy.sin(columns / 9))] = color
    return ridge


def _town(bakery):
    vista = Vista(bakery, horizon=262)
    vista.paint(_moon(110, 180, 56))
    vista.paint(_skyline(262, 40, "p", 2))
    vista.paint(_giant_hand())
    vista.paint(_skyline(280, 36, "K", 4))

    street = _layer().courses(0, 304, WIDTH, 12, (9, 4), "443").box(0, 316, WIDTH, 2, "g").box(0, 318, WIDTH, 60, "1")
    for x in range(4, WIDTH, 22):
        street.box(x, 334, 11, 1, "g")
    vista.paint(street.speckle(1500, "2", on="1", size=(3, 1)))
    for name, x in (("chapel", 22), ("house_blue", 196), ("tree_small", 152), ("tree_dead", 74)):
        vista.stand(name, x, 308)
    for x in (96, 113, 130):
        vista.stand("fence_iron", x, 307)
    vista.stand("lamp", 164, 315)

    vista.paint(_ridge(358, 3, "k", 1).speckle(700, "f", on="k", size=(1, 3)))
    for name, x, bottom in (("gravestone", 14, 368), ("grave_cross", 34, 365), ("gravestone", 203, 368)):
        vista.stand(name, x, bottom, light=(110, 110, 140))
    return vista.image


def _prison(bakery):
    vista = Vista(bakery, horizon=215)
    vista.paint(_moon(150, 118, 26))
    vista.paint(_ridge(190, 9, "p", 0))
    vista.paint(_ridge(208, 6, "K", 2))
    yard = _layer().courses(0, 250, WIDTH, HEIGHT - 250, (17, 12), "214")
    vista.paint(yard.speckle(900, "1", on="2", size=(2, 1)))
    for x in range(0, WIDTH + 17, 17):
        vista.stand("wall_prison", x, 252)
    props = (
        ("cell_block", 108, 262),
        ("watchtower", 18, 260),
        ("watchtower", 198, 260),
        ("lamp", 46, 292),
        ("crate", 176, 286),
        ("bench", 150, 282),
        ("bin", 62, 278),
        ("tyres", 196, 350),
        ("cone", 30, 356),
    )
    for prop in props:
        vista.stand(*prop)
    for x in range(0, WIDTH + 17, 17):
        vista.stand("fence_chain", x, 392, light=(110, 110, 140))
    return vista.image


def _deploy_smoke(frame, frames):
    """Puffs that fly apart and shrink."""
    progress = frame / (frames - 1)
    smoke = Canvas(36, 30)
    for angle in numpy.linspace(numpy.pi, 3 * numpy.pi, 8, endpoint=False):
        reach = 4 + 9 * progress**0.6
        x, y = 18 + numpy.cos(angle) * reach, 18 + numpy.sin(angle) * reach * 0.5 - progress * 4
        smoke.ball(x, y, 5 - 4 * progress, "ZzvF")
    return smoke


def generate(bakery):
    bakery.add("Backdrops", "town", _town(bakery))
    bakery.add("Backdrops", "prison", _prison(bakery))
    for frame in range(7):
        bakery.add("Backdrops", f"deploy_smoke_{frame}", _deploy_smoke(frame, 7))
