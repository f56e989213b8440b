"""Bakes the "Thumbnails" atlas: for each map, a picture of its ground and props, named after the map's file.

The picture is centred on the object named "Thumbnail", or else on the place where the camera starts.
"""

import base64
import gzip
import json
import struct
import sys
from pathlib import Path

from PIL import Image, ImageOps

from art import ArtError
from art.atlas import Sprite, write_atlas

TILE = 17
WIDTH, HEIGHT = 26 * TILE, 12 * TILE
PICTURED_TYPES = ("DeployStaticUnit", "DeployDoor", "DeployVehicle")


def read_atlas(baked, name):
    sheet = Image.open(baked / "atlases" / f"{name}.png").convert("RGBA")
    sprites = json.loads((baked / "atlases" / f"{name}.atlas").read_text())["Sprites"]
    rects = {sprite: entry["Rect"] for sprite, entry in sprites.items()}
    return {sprite: sheet.crop((x, y, x + width, y + height)) for sprite, (x, y, width, height) in rects.items()}


def properties(owner):
    return {each["name"]: each["value"] for each in owner.get("properties", [])}


def vector(owner, name, default):
    return json.loads(properties(owner)[name]) if name in properties(owner) else default


def tile_numbers(layer):
    if isinstance(layer["data"], list):
        return layer["data"]
    data = base64.b64decode(layer["data"])
    if layer.get("compression") == "gzip":
        data = gzip.decompress(data)
    return struct.unpack(f"<{len(data) // 4}I", data)


def top_left(level_map, objects):
    """Of the picture, in the map's pixels."""
    left, bottom = vector(level_map, "Origin", (0, 0))
    camera_x, camera_y = vector(level_map, "CameraStartPos", (left, bottom))[:2]
    camera = ((camera_x - left) * TILE, (level_map["height"] - camera_y + bottom) * TILE)
    x, y = next(((placed["x"], placed["y"]) for placed in objects if placed["name"] == "Thumbnail"), camera)
    return (round(max(0, min(x - WIDTH / 2, level_map["width"] * TILE - WIDTH))),
            round(max(0, min(y - HEIGHT / 2, level_map["height"] * TILE - HEIGHT))))


def ground_pieces(level_map, tiles):
    first_number = level_map["tilesets"][0]["firstgid"]
    for layer in level_map["layers"]:
        if layer["type"] == "tilelayer" and layer.get("visible", True):
            for index, number in enumerate(tile_numbers(layer)):
                if number:
                    row, column = divmod(index, layer["width"])
                    yield tiles[number - first_number], column * TILE, row * TILE


def prop_pieces(objects, sprites):
    """From back to front."""
    for placed in sorted(objects, key=lambda placed: placed["y"] + placed.get("height", 0)):
        sprite = sprites.get(properties(placed).get("AssetGuid", placed["name"]))
        if sprite and placed.get("type") in PICTURED_TYPES and placed.get("visible", True):
            if vector(placed, "Scale", (1, 1))[0] < 0:
                sprite = ImageOps.mirror(sprite)
            yield (sprite, round(placed["x"] + (placed.get("width", 0) - sprite.width) / 2),
                   round(placed["y"] + placed.get("height", 0) - sprite.height))


def thumbnail(level_map, tiles, sprites):
    objects = [placed for layer in level_map["layers"] for placed in layer.get("objects", [])]
    left, top = top_left(level_map, objects)
    picture = Image.new("RGB", (WIDTH, HEIGHT))
    for piece, x, y in (*ground_pieces(level_map, tiles), *prop_pieces(objects, sprites)):
        if -piece.width < x - left < WIDTH and -piece.height < y - top < HEIGHT:
            picture.paste(piece, (x - left, y - top), piece)
    return picture.convert("RGBA")


def bake(content, baked):
    tile_sprites, sprites = read_atlas(baked, "Tiles"), read_atlas(baked, "World")
    tileset = json.loads((content / "tilesets" / "Ground.json").read_text())
    tiles = {tile["id"]: tile_sprites[tile["type"]] for tile in tileset["tiles"]}
    thumbnails = {}
    for path in sorted((content / "maps").rglob("*.json")):
        if path.stem in thumbnails:
            raise ArtError(f"{path}: another map has this file name")
        thumbnails[path.stem] = Sprite(thumbnail(json.loads(path.read_text()), tiles, sprites))
    write_atlas(baked / "atlases", "Thumbnails", thumbnails, TILE, smooth=False)


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]))
    except ArtError as error:
        sys.exit(f"error: {error}")
