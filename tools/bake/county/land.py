"""Paints the county from west to east: farmland, the market town beyond the river, the city and the harbour."""

import numpy
from art.canvas import Canvas

PIXELS_PER_UNIT = 17
LEFT, TOP, WIDTH, HEIGHT = -21, 15, 40, 30

# In world units, as the level map's camera has its chapters.
TOWN_FROM, CITY_FROM, HARBOUR_FROM = -1, 5, 11.5
HILLS_FROM_Y = 13
LAKES = ((-13.4, -13.6, 3.4, 1.5), (-20.6, -1, 1.3, 1.7))
LANDMARKS = (
    ("prison", -17.6, 9.6),
    ("church", -9.3, 4.2),
    ("church", 1.6, 5.5),
    ("lighthouse", 17.4, 9),
    ("ship", 17.6, -4),
    ("ship", 13.5, -13.6),
    ("boat", 18, 3),
    ("boat", -13, -13.7),
    ("boat", 9.5, -14.3),
)
CROPS = ("OB", "vF", "tB", "87", "OF", "F5")
COTTAGES = ("cottage", "cottage_slate", "cottage_thatch")
STREET_SPACING = 34


def to_pixels(x, y):
    return round((x - LEFT) * PIXELS_PER_UNIT), round((TOP - y) * PIXELS_PER_UNIT)


class County:
    """The land gives way to the levels: each has dry, open ground, with roads to the next ones."""

    def __init__(self, sites, roads, miniatures):
        self.canvas = Canvas(WIDTH * PIXELS_PER_UNIT, HEIGHT * PIXELS_PER_UNIT, "5", seed=7)
        self.random = self.canvas.random
        self.sites, self.roads, self.miniatures = sites, roads, miniatures
        self.rows, self.columns = numpy.mgrid[: self.canvas.height, : self.canvas.width]
        self.x, self.y = LEFT + self.columns / PIXELS_PER_UNIT, TOP - self.rows / PIXELS_PER_UNIT
        self.to_site = numpy.full(self.x.shape, numpy.inf)
        for x, y in sites:
            self.to_site = numpy.minimum(self.to_site, numpy.hypot(self.x - x, self.y - y + 0.2))
        self.taken = self.to_site < 0.9
        self.standing = []
        # The borders between the districts wander.
        self.east = self.x + (self.canvas.noise(60) - 0.5) * 2.5

    def paint(self):
        self.paint_grass()
        self.paint_city()
        water = self.paint_water()
        self.paint_roads(water)
        for name, x, y in LANDMARKS:
            self.place(self.miniatures[name], *to_pixels(x, y), anywhere=True)
        self.raise_hills()
        self.plough_fields()
        self.build_hamlets()
        self.build_districts()
        self.plant_woods()
        for bottom, x, picture in sorted(self.standing, key=lambda item: item[:2]):
            self.canvas.stand(picture, x, bottom)
        return self.canvas

    def paint_grass(self):
        dither = (self.rows + self.columns) % 2 * 0.04
        height = self.canvas.noise(48) * 0.75 + self.canvas.noise(11) * 0.25 + dither
        self.canvas.cells[height < 0.33] = "6"
        self.canvas.cells[(height > 0.55) | (self.to_site + dither * 4 < 1.5)] = "F"
        self.canvas.speckle(2500, "v", on="F").speckle(2500, "F", on="5", size=(2, 1)).speckle(250, "y", on="F")

    def paint_city(self):
        paved = (self.east > CITY_FROM) & (self.y < HILLS_FROM_Y - 1) & (self.canvas.noise(40) > 0.24)
        across, down = self.columns % STREET_SPACING, self.rows % STREET_SPACING
        street = paved & ((across < 5) | (down < 5))
        self.canvas.cells[paved] = "4"
        self.canvas.cells[street] = "1"
        self.canvas.cells[street & (((across == 2) & (down % 4 == 3)) | ((down == 2) & (across % 4 == 3)))] = "g"
        self.canvas.speckle(9000, "3", on="4", size=(2, 1)).speckle(1500, "y", on="1").speckle(900, "R", on="1")
        self.taken |= street

    def paint_water(self):
        """Gives where the water is. `depth` is the distance from the shore, negative on land."""
        river = 0.5 - abs(self.x - (TOWN_FROM - 0.7 + 0.5 * numpy.sin(self.y * 0.55) + 0.2 * numpy.sin(self.y * 1.3)))
        headland = 2.2 * numpy.exp(-(((self.y - 9.5) / 1.6) ** 2))
        sea = numpy.maximum(self.x - 16.3 - headland, (self.x - 6) * 0.45 - (self.y + 15))
        lakes = [(1 - numpy.hypot((self.x - x) / wide, (self.y - y) / high)) * high for x, y, wide, high in LAKES]
        depth = numpy.maximum.reduce([river, sea, *lakes]) + (self.canvas.noise(14) - 0.5) * 0.35
        depth = numpy.minimum(depth, self.to_site - 1.1)
        for least, color in ((-0.2, "8"), (-0.12, "J"), (0, "E"), (0.07, "a"), (0.22, "0"), (0.8, "9")):
            self.canvas.cells[depth > least] = color
        self.canvas.speckle(2500, "0", on="9", size=(4, 1)).speckle(1500, "a", on="0", size=(3, 1))
        self.canvas.speckle(500, "i", on="09", size=(2, 1))
        self.taken |= depth > -0.2
        return depth > -0.1

    def paint_roads(self, water):
        layer = Canvas(self.canvas.width, self.canvas.height)
        for color, width in (("7", 6), ("B", 4)):
            for road in self.roads:
                layer.line([to_pixels(x, y - 0.6) for x, y in road], color, width)
            for x, y in self.sites:
                layer.oval(*to_pixels(x, y - 0.6), 7 + width, 2 + width, color)
        layer.speckle(30000, "b", on="B")
        paved = layer.cells != "."
        layer.cells[paved & water] = numpy.where(self.columns % 2, "t", "b")[paved & water]
        self.canvas.draw(layer, 0, 0)
        self.taken |= paved

    def claim(self, left, top, width, height):
        """Takes the area if it is free and on the map."""
        area = self.taken[max(top, 0) : top + height, max(left, 0) : left + width]
        if not area.size or area.any():
            return False
        area[:] = True
        return True

    def place(self, picture, x, bottom, anywhere=False, depth=None):
        """`depth` is how much ground it needs behind its foot; things may overlap above that."""
        depth = depth or picture.height
        left = x - picture.width // 2
        if anywhere:
            self.taken[bottom - depth : bottom + 3, left : left + picture.width] = True
        if anywhere or self.claim(left + 1, bottom - depth, picture.width - 2, depth):
            self.standing.append((bottom, x, picture))

    def spots(self, count):
        for _ in range(count):
            yield self.random.randrange(self.canvas.width), self.random.randrange(self.canvas.height)

    def raise_hills(self):
        for x, bottom in self.spots(9000):
            if self.y[bottom, x] > HILLS_FROM_Y - 0.5 and self.x[bottom, x] < 15:
                self.place(self.hill(self.random.randrange(16, 30)), x, bottom, depth=5)

    def hill(self, height):
        width = height * 3 // 2
        peak, foot = (width // 2, 0), (width // 2 + self.random.randint(-4, 4), height)
        hill = Canvas(width, height, seed=height).polygon([(0, height), peak, (width, height)], "K")
        hill.polygon([(0, height), peak, (peak[0] - 2, height // 2), foot], "p")
        hill.speckle(height * 2, "d", on="pK", size=(1, 2))
        snow = hill.cropped(0, 0, width, height // 3).recolored("pKd", "iPP")
        return hill.draw(snow, 0, 0).outlined("n").cropped(0, 0, width + 2, height + 1)

    def plough_fields(self):
        farmland = self.canvas.noise(70)
        for x, y in self.spots(1500):
            width, height = self.random.randrange(14, 28), self.random.randrange(10, 18)
            if farmland[y, x] > 0.55 and self.east[y, x] < CITY_FROM - 2 and self.claim(x, y, width, height):
                crop, furrow = self.random.choice(CROPS)
                field = Canvas(width - 2, height - 2, crop)
                (field.cells if self.random.random() < 0.5 else field.cells.T)[::2] = furrow
                self.canvas.draw(field.outlined("f"), x, y)

    def build_hamlets(self):
        for x, y in self.spots(3500):
            if self.to_site[y, x] < 1.9 and self.x[y, x] < TOWN_FROM:
                self.place(self.miniatures[self.random.choice(COTTAGES)], x, y)

    def build_districts(self):
        density = self.canvas.noise(45)
        for x, y in self.spots(22000):
            east = self.east[y, x]
            if self.x[y, x] < TOWN_FROM or self.y[y, x] > HILLS_FROM_Y - 1:
                continue
            if east < CITY_FROM:
                kinds = ("townhouse", "townhouse_blue", "cottage") if density[y, x] > 0.5 else ()
            elif self.canvas.cells[y, x] not in "34":
                kinds = ()
            elif east < HARBOUR_FROM:
                kinds = ("tower", "tower_stone", "block") if density[y, x] > 0.45 else ("block", "block_brick")
            else:
                kinds = ("shed", "containers", "block_brick")
            if kinds:
                self.place(self.miniatures[self.random.choice(kinds)], x, y, depth=10)

    def plant_woods(self):
        woods, pines = self.canvas.noise(42), self.canvas.noise(90)
        for x, y in self.spots(26000):
            is_wooded = woods[y, x] + min(self.to_site[y, x], 4) * 0.14 > 0.85
            if self.canvas.cells[y, x] not in "56F" or not (is_wooded or self.random.random() < 0.03):
                continue
            if self.x[y, x] > TOWN_FROM:
                kinds = ("maple", "maple", "oak", "blossom")
            else:
                kinds = ("pine", "pine_tall") if pines[y, x] > 0.45 else ("oak",) * 9 + ("maple",)
            self.place(self.miniatures[self.random.choice(kinds)], x, y, depth=4)
