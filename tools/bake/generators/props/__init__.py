"""Scenery in the "World" atlas, and the database of static props."""

from art.canvas import Canvas
from art.grid import read_drawings, read_grids

from . import base, buildings, trees, vehicles, walls
from .catalogue import Catalogue
from .facade import Facade

DRAWN_PROPS = ("street", "indoors", "arenas")
THUNDER_AREA_PIXELS = 85


def generate(bakery):
    folder = bakery.art / "props"
    Facade.alphabet = read_grids(folder / "letters.px")["alphabet"]
    Facade.pictograms = read_grids(folder / "pictograms.px")
    drawings = {name: drawing for file in DRAWN_PROPS for name, drawing in read_drawings(folder / f"{file}.px").items()}

    catalogue = Catalogue(bakery)
    for name, drawing in drawings.items():
        hp, effect = int(drawing.options.get("hp", 0)), drawing.options.get("effect", "ItemBreaking")
        catalogue.add_standing("Item", name, drawing.grid, hp, effect)
    buildings.add_all(catalogue)
    vehicles.add_all(catalogue)
    walls.add_walls(catalogue)
    walls.add_doors(catalogue, bakery)
    trees.add_all(catalogue)
    bakery.write_json("config/Common/StaticUnitDatabase.json", catalogue.database())

    base.add_all(bakery, {name: drawing.grid for name, drawing in drawings.items()})
    bakery.add("World", "range_ring", _area(THUNDER_AREA_PIXELS, "w"))
    bakery.add("World", "thunder_area", _area(THUNDER_AREA_PIXELS, "A"))
    for frame, (radius, color) in enumerate(((11, "R"), (7, "w"), (14, "y"), (12, "o"))):
        bakery.add("World", f"sniper_sight_{frame}", _sight(radius, color))


def _area(size, rim):
    middle = size / 2
    return Canvas(size, size).disc(middle, middle, middle, "*").ring(middle, middle, middle, middle, rim, 1.5)


def _sight(radius, color):
    sight = Canvas(33, 33).ring(16.5, 16.5, radius, radius, color, 1.3).box(16, 16, 1, 1, color)
    for start in (14 - radius, 12 + radius):
        sight.box(start, 16, 7, 1, color).box(16, start, 1, 7, color)
    return sight.outlined()
