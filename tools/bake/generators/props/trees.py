"""Trees and bushes."""

import math

from art.canvas import Canvas
from art.grid import Grid

from .catalogue import grounded

STUMP = Grid.from_rows(["..t.t..", ".tBtBt.", ".Bttbu.", ".Bbbbu.", "Bbbubuu"])


def _trunk(tree, height, width):
    left, ground = (tree.width - width) // 2, tree.height
    tree.box(left, ground - height, width, height, "b").box(left - 1, ground - 2, width + 2, 2, "b")
    tree.box(left + width - 2, ground - height, 2, height, "u").box(left, ground - height, 1, height - 2, "B")


def _crown(tree, radius, ramp):
    """Clumps of leaves, the lower and farther right the darker."""
    light, fill, shade, dark = ramp
    middle = tree.width / 2
    tree.oval(middle, radius, radius * 0.85, radius * 0.85, dark)
    for reach, count in ((0.64, 9), (0.3, 4)):
        for index in range(count):
            angle = (index + tree.random.random() * 0.5) / count * 2 * math.pi
            x, y = math.cos(angle) * reach, math.sin(angle) * reach
            colors = (
                (shade, shade, dark)
                if y + x * 0.5 > 0.25
                else (light, fill, shade)
                if y + x < -0.1
                else (fill, fill, shade)
            )
            tree.ball(middle + x * radius, radius + y * radius * 0.95, radius * tree.random.uniform(0.3, 0.38), colors)
    for color, below in ((shade, dark), (fill, shade), (light, fill)):
        tree.speckle(radius * 2, color, on=below, size=(2, 1))
    return tree


def _leafy(seed, radius, ramp):
    tree = Canvas(2 * radius + 1, 2 * radius + 10, seed=seed)
    _trunk(tree, 16, 5)
    return _crown(tree, radius, ramp)


def _pine(height):
    tree = Canvas(height * 3 // 5 | 1, height, seed=height)
    _trunk(tree, 8, 3)
    middle = tree.width // 2
    for bottom in range(height - 7, 8, -7):
        reach, tip = middle * bottom / (height - 7), (middle, max(bottom - 15, 0))
        tree.polygon([(middle - reach + 2, bottom + 2), tip, (middle + reach - 2, bottom + 2)], "f")
        tree.polygon([(middle - reach, bottom - 1), tip, (middle + reach, bottom - 1), (middle, bottom)], "e")
        tree.polygon([(middle - reach, bottom - 1), tip, (middle - reach * 0.45, bottom - 3)], "E")
    return tree.speckle(40, "f", on="e", size=(1, 2)).speckle(60, "e", on="E", size=(1, 2))


def _dead(seed):
    tree = Canvas(35, 42, seed=seed)

    def branch(x, y, angle, length, thickness):
        end = (x + math.sin(angle) * length, y - math.cos(angle) * length)
        tree.line([(x, y), end], "8" if thickness > 2 else "J", thickness)
        if thickness > 1:
            for turn in (-1, 1):
                branch(*end, angle + turn * tree.random.uniform(0.35, 0.75), length * 0.7, thickness - 1)

    branch(17, 41, 0, 15, 4)
    return tree.box(14, 40, 8, 2, "8").speckle(30, "u", on="8", size=(1, 3))


def add_all(catalogue):
    trees = {
        "tree_oak": _leafy(1, 19, "vFf9"),
        "tree_small": _leafy(2, 13, "vFf9"),
        "tree_teal": _leafy(5, 16, "Ee9K"),
        "tree_autumn": _leafy(3, 17, "oBhj"),
        "tree_blossom": _leafy(4, 16, "iPpK"),
        "tree_pine": _pine(52),
        "tree_pine_small": _pine(38),
        "tree_dead": _dead(1),
        "tree_dead_crooked": _dead(7).mirrored(),
    }
    for name, tree in trees.items():
        catalogue.add("Tree", name, grounded(tree), 150, grounded(STUMP))
    for name, radius, berries in (("bush", 9, 0), ("bush_small", 6, 0), ("bush_berries", 9, 14)):
        bush = _crown(Canvas(2 * radius + 1, radius * 5 // 3, seed=name), radius, "vFf9").speckle(berries, "R")
        catalogue.add_standing("Tree", name, bush, 30)
