"""Bakes the atlases: every folder of content/art with an atlas.json, and what the generators add to them."""

import importlib
import pkgutil
import sys
from pathlib import Path

import generators
from art import ArtError
from art.bakery import Bakery
from art.grid import read_drawings


def sprite_sheet_database(bakery):
    emojis = read_drawings(bakery.art / "World" / "emojis.px")
    return {
        "SpriteAtlas": "World",
        "SpriteSheetAnimators": bakery.animators.records(),
        "Bubble": ["World/bubble_0", "World/bubble_1", "World/bubble_2"],
        "EmojiSprite": {name.removeprefix("emoji_"): f"World/{name}" for name in emojis},
        "ReloadingSprite": "World/reloading",
        "HpBarSprite": "World/hp_bar",
        "HpBarFillSprite": "World/hp_bar_fill",
    }


def bake(content, baked):
    bakery = Bakery(content, baked)
    for settings in sorted(bakery.art.glob("*/atlas.json")):
        bakery.add_folder(settings.parent)
    for module in pkgutil.iter_modules(generators.__path__):
        importlib.import_module(f"generators.{module.name}").generate(bakery)
    bakery.write_atlases()
    bakery.write_json("config/Common/SpriteSheetDatabase.json", sprite_sheet_database(bakery))


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]))
    except ArtError as error:
        sys.exit(f"error: {error}")
