"""Packs sprites into one picture and describes where each lies."""

import io
import json
import math
from dataclasses import dataclass

import numpy
from PIL import Image

from . import ArtError

LARGEST_SIDE = 4096
PADDING = 2


@dataclass
class Sprite:
    image: Image.Image
    border: list = None
    pivot: list = None


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def write_atlas(folder, name, sprites, pixels_per_unit, smooth):
    """Writes <name>.png and <name>.atlas. Sprites that look alike share one rectangle."""
    keys = {sprite_name: (sprite.image.size, sprite.image.tobytes()) for sprite_name, sprite in sprites.items()}
    images = {keys[sprite_name]: sprite.image for sprite_name, sprite in sprites.items()}
    size, places = _pack({key: image.size for key, image in images.items()}, name)

    sheet = Image.new("RGBA", size)
    for key, (x, y) in places.items():
        # Repeating the edge keeps a stretched or tiled sprite from sampling the gap beside it.
        extruded = numpy.pad(numpy.asarray(images[key]), ((1, 1), (1, 1), (0, 0)), mode="edge")
        sheet.paste(Image.fromarray(extruded), (x - 1, y - 1))
    picture = io.BytesIO()
    (_bleed(sheet) if smooth else sheet).save(picture, "PNG", compress_level=3)
    write_if_changed(folder / f"{name}.png", picture.getvalue())

    entries = {}
    for sprite_name, sprite in sprites.items():
        entry = {"Rect": [*places[keys[sprite_name]], *sprite.image.size], "Border": sprite.border, "Pivot": sprite.pivot}
        entries[sprite_name] = {field: value for field, value in entry.items() if value}
    description = {"PixelsPerUnit": pixels_per_unit, "Smooth": smooth, "Sprites": entries}
    write_if_changed(folder / f"{name}.atlas", json.dumps(description).encode())


def _pack(sizes, name):
    """Shelves, tallest first, in the narrowest power-of-two width that leaves the sheet about square."""
    cells = {key: (width + 2 * PADDING, height + 2 * PADDING) for key, (width, height) in sizes.items()}
    area = sum(width * height for width, height in cells.values())
    least_width = max(min(math.sqrt(area), LARGEST_SIDE), *(width for width, _ in cells.values()))
    sheet_width = 2 ** math.ceil(math.log2(least_width))
    places, x, shelf_top, shelf_bottom = {}, 0, 0, 0
    for key, (width, height) in sorted(cells.items(), key=lambda item: -item[1][1]):
        if x + width > sheet_width:
            x, shelf_top = 0, shelf_bottom
        places[key] = (x + PADDING, shelf_top + PADDING)
        x += width
        shelf_bottom = max(shelf_bottom, shelf_top + height)
    if max(sheet_width, shelf_bottom) > LARGEST_SIDE:
        raise ArtError(f"{name}: the sprites do not fit into {LARGEST_SIDE} pixels square; split the atlas")
    return (sheet_width, shelf_bottom), places


def _bleed(sheet):
    """Gives clear pixels the colour of a drawn neighbour, so that smooth filtering leaves no dark fringe."""
    pixels = numpy.array(sheet)
    colored = pixels[..., 3] > 0
    for axis in (0, 1):
        for step in (1, -1):
            reached = numpy.roll(colored, step, axis) & ~colored
            pixels[reached, :3] = numpy.roll(pixels, step, axis)[reached, :3]
            colored |= reached
    return Image.fromarray(pixels)
