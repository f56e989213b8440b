"""Collects the sprites of every atlas, from source folders and from generators."""

import json
from collections import defaultdict

from PIL import Image

from . import ArtError
from .animators import Animators
from .atlas import Sprite, write_atlas, write_if_changed
from .grid import Grid, read_drawings
from .palette import Palette
from .svg import draw_svg


class Bakery:
    """What a generator is handed: `content` and `art` are the source folders, and the methods take its results."""

    def __init__(self, content, baked):
        self.content = content
        self.art = content / "art"
        self.baked = baked
        self.palette = Palette(self.art / "palette")
        self.animators = Animators()
        self._atlases = defaultdict(dict)

    def add(self, atlas, name, picture, border=None, pivot=None):
        """Adds a Grid or a Pillow image to an atlas and returns the sprite's address."""
        address = f"{atlas}/{name}"
        if name in self._atlases[atlas]:
            raise ArtError(f"{address}: two sprites have this name")
        if isinstance(picture, Grid):
            picture = Image.fromarray(self.palette.paint(picture, address))
        self._atlases[atlas][name] = Sprite(picture.convert("RGBA"), border, pivot)
        return address

    def picture(self, address):
        """The Pillow image of a sprite that was added earlier. Generators run in the order of their names."""
        atlas, name = address.split("/")
        return self._atlases[atlas][name].image

    def add_svg(self, atlas, name, text):
        sprite = draw_svg(text, f"{atlas}/{name}", self.baked.parent / "bake" / "svg")
        return self.add(atlas, name, sprite.image, sprite.border, sprite.pivot)

    def add_folder(self, folder):
        """Adds each grid of each .px file and each .svg file, at any depth, to the atlas named like the folder."""
        for path in sorted(folder.rglob("*.px")):
            for name, drawing in read_drawings(path).items():
                self.add(folder.name, name, drawing.grid, drawing.numbers("border"), drawing.numbers("pivot", float))
        for path in sorted(folder.rglob("*.svg")):
            self.add_svg(folder.name, path.stem, path.read_text())

    def write_json(self, path, value):
        """Writes baked data, such as "config/Common/Name.json"."""
        write_if_changed(self.baked / path, json.dumps(value, indent=1).encode())

    def write_atlases(self):
        for name, sprites in self._atlases.items():
            path = self.art / name / "atlas.json"
            if not path.exists():
                raise ArtError(f"{path} is missing")
            settings = json.loads(path.read_text())
            if sprites:
                write_atlas(self.baked / "atlases", name, sprites, settings["PixelsPerUnit"], settings["Smooth"])
                if "Alias" in settings:
                    alias = json.dumps({"Same": name}).encode()
                    write_if_changed(self.baked / "atlases" / f"{settings['Alias']}.atlas", alias)
