"""The "Tiles" atlas, and the picture that Tiled shows for content/tilesets/Ground.json.

The tileset owns the ids; a tile's `type` says what is drawn:
`<surface>_<variant>`, `<surface>_<detail>`, `<surface>_edge_<open sides>`, `<surface>_inner_<corner>` or an overlay.
A tile of content/art/ground/surfaces.px is drawn by hand, whole.
"""

import io
import json
import math

import numpy
from PIL import Image

from art import ArtError
from art.atlas import write_if_changed
from art.canvas import Canvas
from art.grid import read_grids

SIZE = 17
CORNER_RADIUS = 4


def generate(bakery):
    tileset = json.loads((bakery.content / "tilesets" / "Ground.json").read_text())
    details = read_grids(bakery.art / "ground" / "details.px")
    drawn = read_grids(bakery.art / "ground" / "surfaces.px")
    sheet = Image.new("RGBA", (tileset["imagewidth"], tileset["imageheight"]))
    for tile in tileset["tiles"]:
        image = Image.fromarray(bakery.palette.paint(_draw(tile["type"], details, drawn), tile["type"]))
        bakery.add("Tiles", tile["type"], image)
        row, column = divmod(tile["id"], tileset["columns"])
        sheet.paste(image, (column * SIZE, row * SIZE))
    picture = io.BytesIO()
    sheet.save(picture, "PNG")
    write_if_changed(bakery.baked / "tilesets" / "Ground.png", picture.getvalue())


def _draw(name, details, drawn):
    tile = Canvas(SIZE, SIZE, seed=name)
    surface, _, rest = name.partition("_")
    # A surface that is drawn by hand ends and wears on its first tile.
    hand_drawn = drawn.get(name, drawn.get(f"{surface}_0"))
    if hand_drawn is not None:
        tile.centre(hand_drawn, SIZE / 2, SIZE / 2)
    elif surface in SURFACES:
        SURFACES[surface](tile)
    shape, _, sides = rest.partition("_")
    if shape in ("edge", "inner"):
        _cut_edge(tile, surface, sides, shape == "inner")
    elif name in MARKINGS:
        MARKINGS[name](tile)
    elif name in details:
        tile.centre(details[name], SIZE / 2, SIZE / 2)
    elif not (name in drawn or (surface in SURFACES and rest.isdigit())):
        raise ArtError(f"Tiles/{name}: nothing draws this tile")
    return tile


def _fill(tile, color):
    return tile.box(0, 0, SIZE, SIZE, color)


def _grass(tile):
    _fill(tile, "5").speckle(5, "6", size=(3, 1))
    for _ in range(3):
        x, y = tile.random.randrange(1, SIZE - 2), tile.random.randrange(SIZE - 3)
        tile.box(x - 1, y + 1, 1, 1, "F").box(x + 1, y, 1, 2, "F").box(x, y + 2, 2, 1, "6")


def _slabs(tile, face, joint):
    _fill(tile, face).speckle(4, joint)
    for seam in (8, 16):
        tile.box(seam, 0, 1, SIZE, joint).box(0, seam, SIZE, 1, joint)


def _boards(tile, face, joint):
    _fill(tile, face).speckle(2, joint, size=(3, 1))
    for top in (0, 6, 12):
        tile.box(0, top, SIZE, 1, joint).box(tile.random.randrange(SIZE), top, 1, 6, joint)


def _checker(tile, light, dark):
    _fill(tile, light).box(0, 0, 8, 8, dark).box(8, 8, 9, 9, dark)


def _marble(tile, light, dark, vein):
    # Warm stone squares with grouted seams and a few veins, so that the floor never reads as an empty picture.
    _checker(tile, light, dark)
    tile.speckle(3, vein, on=light, size=(2, 1)).speckle(2, light, on=dark, size=(2, 1))
    for seam in (0, 8):
        tile.box(seam, 0, 1, SIZE, vein).box(0, seam, SIZE, 1, vein)


def _plate(tile, face, joint, rivet):
    _fill(tile, face).speckle(5, joint).box(16, 0, 1, SIZE, joint).box(0, 16, SIZE, 1, joint)
    tile.cells[1:15:13, 1:15:13] = rivet


def _pattern(tile, face, dot):
    _fill(tile, face)
    tile.cells[2::6, 2::6] = dot
    tile.cells[5::6, 5::6] = dot


def _cobbles(tile, face, joint):
    _fill(tile, joint)
    for row, top in enumerate((0, 4, 8, 12)):
        for left in (-3, 3, 9, 14) if row % 2 else (0, 6, 12):
            tile.box(left, top, 4 if left in (9, 12) else 5, 4 if top == 12 else 3, face)
    tile.speckle(5, joint)


def _furrows(tile):
    _fill(tile, "8").speckle(8, "7")
    for top in (3, 11):
        tile.box(0, top, SIZE, 3, "7").box(0, top + 1, SIZE, 1, "u")
    tile.speckle(14, "F", on="7", size=(2, 2))


SURFACES = {
    "street": lambda tile: _fill(tile, "1").speckle(9, "2").speckle(2, "2", size=(3, 1)),
    "pavement": lambda tile: _slabs(tile, "3", "4"),
    "plaza": lambda tile: _cobbles(tile, "4", "d"),
    "grass": _grass,
    "dirt": lambda tile: _fill(tile, "7").speckle(6, "8", size=(3, 1)).speckle(5, "8").speckle(2, "u", size=(2, 1)),
    "field": _furrows,
    "water": lambda tile: _fill(tile, "9").speckle(3, "0", size=(5, 1)).speckle(2, "0", size=(2, 1)),
    "prison": lambda tile: _plate(tile, "4", "d", "4"),
    "metal": lambda tile: _plate(tile, "d", "1", "g"),
    "wood": lambda tile: _boards(tile, "8", "u"),
    "bridge": lambda tile: _boards(tile, "b", "u"),
    "checker": lambda tile: _marble(tile, "H", "J", "g"),
    "lab": lambda tile: _slabs(tile, "e", "9"),
    "carpet": lambda tile: _pattern(tile, "j", "h"),
    "flesh": lambda tile: _fill(tile, "j").speckle(7, "m", size=(4, 2)).speckle(5, "h", size=(2, 1)),
    "brick": lambda tile: _cobbles(tile, "h", "j"),
    "concrete": lambda tile: _plate(tile, "g", "4", "4"),
    "plaster": lambda tile: _fill(tile, "H").speckle(5, "J", size=(2, 1)),
    "walltop": lambda tile: _fill(tile, "K").speckle(4, "1"),
    "roof": lambda tile: _fill(tile, "d").speckle(12, "4").speckle(6, "1"),
    "redroof": lambda tile: _cobbles(tile, "j", "u"),
    "slateroof": lambda tile: _cobbles(tile, "0", "9"),
}

# From the rim inwards: the colours along the north side, the south side and the other two; and how much the rim waves.
RIMS = {
    "pavement": ("KGg4", "KddGg4", "KGg4", 0),
    "grass": (".F", ".f6", ".6", 1),
    "dirt": (".", ".", ".", 1),
    "water": (".6uukE0", ".7E0", ".7uE0", 0.7),
    "walltop": ("kGgk", "kGgk", "kGgk", 0),
    "roof": ("kGgKK", "kgG4", "kGgK", 0),
    "dancefloor": ("kGgk", "kgGgkk", "kGgk", 0),
}


def _cut_edge(tile, surface, sides, inner):
    """Gives the tile its rim where the surface ends; what lies beyond the rim is clear."""
    north, south, flank, waviness = RIMS[surface]
    rows, columns = numpy.mgrid[:SIZE, :SIZE]
    distances = {"n": rows, "s": SIZE - 1 - rows, "w": columns, "e": SIZE - 1 - columns}
    far = numpy.full((SIZE, SIZE), SIZE)
    vertical, horizontal = (
        numpy.minimum.reduce([far] + [distances[side] for side in pair if side in sides]) for pair in ("ns", "ew")
    )
    if inner:
        depth = numpy.hypot(vertical, horizontal)
    else:
        rounded = CORNER_RADIUS - numpy.hypot(CORNER_RADIUS - vertical, CORNER_RADIUS - horizontal)
        in_corner = (vertical < CORNER_RADIUS) & (horizontal < CORNER_RADIUS)
        depth = numpy.where(in_corner, rounded, numpy.minimum(vertical, horizontal))
    wave = numpy.sin((rows + columns) * 4 * math.pi / SIZE) + 0.6 * numpy.sin((rows - columns) * 10 * math.pi / SIZE)
    depth = numpy.floor(depth + waviness * wave * 0.8 + 0.4).astype(int)
    for (y, x), steps in numpy.ndenumerate(depth):
        faces_flank = (horizontal[y, x] < vertical[y, x]) != inner
        rim = flank if faces_flank else north if y < SIZE / 2 else south
        if steps < len(rim):
            tile.cells[y, x] = rim[steps] if steps >= 0 else "."


def _paint(*boxes, color="G"):
    """Road paint, a little worn."""

    def mark(tile):
        for box in boxes:
            tile.box(*box, color)
        tile.speckle(14, "2", on=color)

    return mark


def _hazard(tile):
    rows, columns = numpy.mgrid[6:11, :SIZE]
    tile.cells[6:11] = numpy.where((rows + columns) * 4 // SIZE % 2, "t", "K")


def _rails(tile):
    for left in (1, 7, 12):
        tile.box(left, 1, 3, 15, "u")
    tile.panel(0, 3, SIZE, 3, "Ggk").panel(0, 11, SIZE, 3, "Ggk")


def _foot(tile):
    tile.box(0, 14, SIZE, 2, "d").box(0, 16, SIZE, 1, "k")


def _window(tile):
    tile.box(3, 2, 11, 11, "k").box(4, 3, 9, 9, "o").box(4, 3, 9, 4, "y").box(8, 3, 1, 9, "u").box(2, 13, 13, 1, "l")


def _ridge(tile):
    tile.box(0, 0, SIZE, 1, "k").panel(0, 1, SIZE, 3, "Ggk")


def _eave(tile):
    tile.panel(0, 14, SIZE, 3, "gKk")


def _marker(color):
    """Only the map's author sees these."""
    return lambda tile: _fill(tile, color).box(1, 1, 15, 15, "_").line([(0, 0), (16, 16)], color)


MARKINGS = {
    "street_dash_h": _paint((3, 8, 10, 2), color="t"),
    "street_dash_v": _paint((8, 3, 2, 10), color="t"),
    "street_line_h": _paint((0, 8, SIZE, 1)),
    "street_line_v": _paint((8, 0, 1, SIZE)),
    "street_crossing_h": _paint((2, 0, 4, SIZE), (10, 0, 5, SIZE)),
    "street_crossing_v": _paint((0, 2, SIZE, 4), (0, 10, SIZE, 5)),
    "street_parking": _paint((0, 0, 1, SIZE)),
    "street_patch": lambda tile: tile.box(2, 4, 12, 9, "K").box(3, 5, 10, 7, "2"),
    "prison_hazard": _hazard,
    "dirt_rails": _rails,
    "decal_shadow": lambda tile: tile.box(0, 0, SIZE, 5, "_"),
    **{f"{wall}_foot": _foot for wall in ("brick", "concrete", "plaster")},
    **{f"{wall}_window": _window for wall in ("brick", "concrete", "plaster")},
    **{f"{roof}_ridge": _ridge for roof in ("redroof", "slateroof")},
    **{f"{roof}_eave": _eave for roof in ("redroof", "slateroof")},
    "marker_solid": _marker("R"),
    "marker_door": _marker("y"),
    "marker_costly": _marker("A"),
    "marker_wall": _marker("i"),
}
