"""Bakes the atlases: every folder of content/art with an atlas.json, and what the generators add to them."""

import importlib
import pkgutil
import sys
from pathlib import Path

import generators
from art import ArtError
from art.bakery import Bakery


def bake(content, baked):
    bakery = Bakery(content, baked)
    for settings in sorted(bakery.art.glob("*/atlas.json")):
        bakery.add_folder(settings.parent)
    for module in pkgutil.iter_modules(generators.__path__):
        importlib.import_module(f"generators.{module.name}").generate(bakery)
    bakery.write_atlases()


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]))
    except ArtError as error:
        sys.exit(f"error: {error}")
