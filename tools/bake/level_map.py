"""Bakes the "LevelMap" atlas: the county, drawn around the campaign's levels, with its signs and clouds."""

import sys
from pathlib import Path

from art import ArtError
from art.bakery import Bakery
from art.canvas import Canvas
from art.grid import read_grids
from county.campaign import read_campaign
from county.land import County

# The emblem and the colours, from light to dark, of each kind of level.
SIGNS = {
    "sign1": ("house", "yoh"),
    "sign3": ("star", "iPp"),
    "sign4": ("swords", "Aan"),
    "sign5": ("speech", "cEe"),
    "sign7": ("skull", "Rrm"),
    "sign8": ("hourglass", "zvF"),
}


def sign(emblem, colors):
    light, fill, shade = colors
    pin = Canvas(22, 25).polygon([(4, 16), (17, 16), (11, 24), (10, 24)], "l").disc(11, 10.5, 10.6, "w")
    pin.disc(11, 10.5, 8.9, shade).disc(11, 10, 8.3, light).disc(11, 11, 8.2, fill).centre(emblem, 11, 10.5)
    return Canvas(24, 29).oval(12, 26, 7, 2.5, "_").draw(pin.outlined(), 0, 0)


def cloud_bank(width, height, colors, seed):
    """Flat puffs that overlap from the top down, each lit from above."""
    light, fill, shade = colors
    bank = Canvas(width, height, seed=seed).box(24, 14, width - 48, height - 28, shade)
    for y in range(12, height - 11, 7):
        for left in range(18, width - 26, 20):
            x, radius = left + bank.random.uniform(0, 12), bank.random.uniform(10, 17)
            middle = y + bank.random.uniform(-3, 3)
            bank.oval(x, middle + 1, radius, radius / 2, shade).oval(x, middle - 1, radius - 1, radius / 2 - 1, light)
            bank.oval(x + 1, middle + 1, radius - 2, radius / 2 - 1.5, fill)
    return bank


def bake(content, baked):
    bakery = Bakery(content, baked)
    folder = bakery.art / "level_map"
    sites, roads = read_campaign(content / "config" / "Common" / "ChapterDatabase")
    bakery.add("LevelMap", "county", County(sites, roads, read_grids(folder / "miniatures.px")).paint())

    emblems = read_grids(folder / "emblems.px")
    for name, (emblem, colors) in SIGNS.items():
        bakery.add("LevelMap", name, sign(emblems[emblem], colors))
    bakery.add("LevelMap", "arrow", emblems["arrow"])
    bakery.add("LevelMap", "cloud_bank", cloud_bank(170, 560, "lGg", 1))
    bakery.add("LevelMap", "storm", cloud_bank(110, 44, "dKk", 2))
    bakery.write_atlases()


if __name__ == "__main__":
    try:
        bake(Path(sys.argv[1]), Path(sys.argv[2]))
    except ArtError as error:
        sys.exit(f"error: {error}")
