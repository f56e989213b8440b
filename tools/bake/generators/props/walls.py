"""Walls and fences, one cell long, and the doors that go between them."""

from art.animators import animation
from art.canvas import Canvas
from art.palette import EMPTY

from .catalogue import wrecked

CELL = 17
THICKNESS = 7
TALLEST_FACE = 21
DOOR_HEIGHT = 25
WOBBLE = (2, -2, 1, -1, 0)


def _capped(face, cap):
    """A solid wall: its lit top over its face."""
    wall = Canvas(CELL, face.height + 6, "k").panel(0, 1, CELL, 4, cap)
    return wall.draw(face, 0, 5)


def _brick():
    face = Canvas(18, 14, seed=3)
    return _capped(face.courses(0, 0, 18, 14, (6, 3), "hjB"), "lGg")


def _plaster():
    return _capped(Canvas(CELL, 14, "H").speckle(4, "J", size=(2, 1)).panel(0, 10, CELL, 4, "Bbu"), "wlJ")


def _concrete():
    return _capped(
        Canvas(CELL, 14, "g").speckle(8, "3", size=(1, 3)).box(16, 0, 1, 14, "d").box(0, 12, CELL, 2, "4"), "lGd"
    )


def _prison():
    face = Canvas(CELL, 20, "g").speckle(10, "3", size=(1, 4)).box(16, 0, 1, 20, "d").box(0, 12, CELL, 3, "e")
    wall = Canvas(CELL, 32).stand(_capped(face, "lGd"), CELL / 2, 32)
    return wall.ring(4.5, 4, 4.5, 4, "G").ring(13, 4, 4.5, 4, "l")


def _bars(height=24, colors="lgk"):
    bars = Canvas(CELL, height)
    for x in (1, 5, 9, 13):
        bars.box(x, 0, 1, height, colors[0]).box(x + 1, 0, 1, height, colors[2])
    return bars.panel(0, 2, CELL, 3, colors).panel(0, height - 4, CELL, 3, colors)


def _picket():
    fence = Canvas(CELL, 14).panel(0, 4, CELL, 3, "Jgk").panel(0, 9, CELL, 3, "Jgk")
    for x in (0, 6, 12):
        fence.draw(
            Canvas(3, 12, "l").box(2, 0, 1, 12, "H").box(0, 0, 3, 1, EMPTY).box(1, 0, 1, 1, "w").outlined(), x, 0
        )
    return fence


def _planks():
    fence = Canvas(CELL, 18, seed=2)
    for x in range(0, CELL, 4):
        top = fence.random.randrange(3)
        fence.box(x, top, 4, 18, "k").box(x, top + 1, 4, 16 - top, "u").panel(x, top + 1, 3, 16 - top, "Bbu")
    return fence.panel(0, 7, CELL, 3, "tBu")


def _chain():
    fence = Canvas(CELL, 20)
    for x in range(-18, 36, 6):
        fence.line([(x, 2), (x + 17, 19)], "g").line([(x, 2), (x - 17, 19)], "G")
    return fence.panel(0, 1, CELL, 2, "llk").box(7, 0, 3, 20, "k").box(8, 1, 1, 18, "l")


def _hedge():
    hedge = Canvas(CELL, 17, "k").box(0, 1, CELL, 15, "f").box(0, 1, CELL, 10, "F").box(0, 1, CELL, 4, "v")
    return hedge.speckle(22, "F", on="vf", size=(2, 1)).speckle(10, "f", on="F", size=(2, 1))


def _sandbags():
    bags = Canvas(CELL, 14)
    for row, y in enumerate((10.5, 7, 3.5)):
        for x in (0, 8.5, 17) if row % 2 else (4.25, 12.75):
            bags.oval(x, y, 5.4, 3.5, "k").oval(x, y, 4.2, 2.5, "B").oval(x, y - 0.8, 3.6, 1.6, "t")
    return bags


def _side(front, colors, thickness):
    """The same wall running away from the viewer: its top, and the end of its face."""
    side = Canvas(CELL, front.height + CELL)
    left = (CELL - thickness) // 2
    _, fill, shade = colors
    side.box(left, 2, thickness, side.height, "k").box(left + 1, 2, thickness - 2, CELL + 3, fill)
    side.box(left + 1, 2, 1, CELL + 3, colors[0]).box(left + 1, 10, thickness - 2, 1, shade)
    if thickness < THICKNESS:
        side.box(left + 1, CELL + 5, thickness - 2, front.height - 6, shade)
        for top in (2, 10):
            side.box(left - 1, top, thickness + 2, 6, "k").panel(left, top + 1, thickness, 4, colors)
        return side
    face = min(front.height - 5, TALLEST_FACE)
    side.box(left + 1, 2, 1, front.height + CELL - face - 2, colors[0]).box(
        left + 2, CELL, thickness - 3, front.height - face, fill
    )
    side.speckle(10 * (thickness - THICKNESS) + 6, shade, on=fill, size=(2, 1))
    return side.stand(front.cropped(left + 1, front.height - face, thickness - 2, face), CELL / 2, side.height)


def add_walls(catalogue):
    kinds = {
        "wall_brick": (_brick(), "lGg", THICKNESS, 300),
        "wall_plaster": (_plaster(), "wlJ", THICKNESS, 200),
        "wall_concrete": (_concrete(), "lGg", THICKNESS, 500),
        "wall_prison": (_prison(), "lGg", THICKNESS, 800),
        "wall_hedge": (_hedge(), "vFf", 9, 80),
        "wall_sandbags": (_sandbags(), "tBb", 9, 200),
        "fence_bars": (_bars(), "lgd", 4, 300),
        "fence_iron": (_bars(17, "gdk"), "gdK", 4, 200),
        "fence_picket": (_picket(), "wlJ", 4, 40),
        "fence_planks": (_planks(), "Bbu", 4, 60),
        "fence_chain": (_chain(), "lGg", 3, 80),
    }
    for name, (front, colors, thickness, hp) in kinds.items():
        side = _side(front, colors, thickness)
        catalogue.add("Wall", name, front, hp, _rubble(front, name))
        catalogue.add("Wall", f"{name}_side", side, hp, _rubble(side, name))
        margin = (CELL - thickness) // 2
        for flank, outside, rim in (("w", 0, margin), ("e", CELL - margin, CELL - margin - 1)):
            end = Canvas(CELL, front.height).draw(front, 0, 0).box(outside, 0, margin, front.height, EMPTY)
            end.box(rim, 2, 1, front.height, "k")
            catalogue.add("Wall", f"{name}_n{flank}", end)
            catalogue.add("Wall", f"{name}_s{flank}", Canvas(CELL, side.height).draw(side, 0, 0).draw(end, 0, CELL))


def _rubble(wall, seed):
    return wrecked(wall, seed, 0.3).outlined()


def _leaf(style, width):
    """A door leaf with its handle at the right."""
    height = DOOR_HEIGHT - 4
    if style == "bars":
        bars = Canvas(width, height).draw(_bars(height), 0, 0).draw(_bars(height), CELL - 1, 0)
        return bars.panel(width - 6, 9, 5, 5, "yoB").box(width - 4, 10, 1, 2, "k")
    light, fill, shade = {"wood": "tBb", "red": "Rrm", "steel": "lGg", "glass": "lGg", "boarded": "Bbu"}[style]
    leaf = Canvas(width, height, fill).box(0, 0, 1, height, light).box(width - 1, 0, 1, height, shade)
    leaf.panel(3, 2, width - 6, 7, shade + fill + light).panel(3, 12, width - 6, 7, shade + fill + light)
    if style == "glass":
        leaf.box(2, 2, width - 4, 16, "a").line([(3, 9), (8, 4)], "c").line([(3, 13), (10, 6)], "A")
    elif style == "steel":
        leaf.box(4, 4, width - 8, 3, "n").box(0, 17, width, 3, "K")
        leaf.cells[17:20, ::4] = leaf.cells[17:20, 1::4] = "y"
    elif style == "boarded":
        for start, end in ((3, 7), (16, 11)):
            leaf.line([(0, start + 1), (width, end + 1)], "k", 3).line([(0, start), (width, end)], "t", 3)
    return leaf.box(width - 3, 10, 2, 2, "y")


def _door(style, cells, shift):
    width = cells * CELL
    door = Canvas(width, DOOR_HEIGHT, EMPTY if style == "bars" else "k")
    leaf = _leaf(style, (width - 4) // min(cells, 2))
    for index, left in enumerate(range(2, width - 3, leaf.width)):
        door.draw(leaf.mirrored() if index % 2 else leaf, left + shift, 3 - abs(shift) // 2)
    for x, inner in ((0, 1), (width - 2, width - 2)):
        door.box(x, 0, 2, DOOR_HEIGHT, "k").box(inner, 1, 1, DOOR_HEIGHT - 2, "g")
    return door.box(0, 0, width, 1, "k").panel(1, 1, width - 2, 3, "lGk")


def _side_door(style, shift):
    """In a wall that runs away from the viewer; it stands a little ajar, so that one sees it is a door."""
    door = Canvas(CELL, DOOR_HEIGHT + CELL - 2)
    leaf = _leaf(style, 13)
    for x in range(leaf.width):
        door.draw(leaf.cropped(x, 0, 1, leaf.height), 1 + x + shift // 2, 1 + x)
    return door.outlined().cropped(0, 1, CELL, door.height)


def add_doors(catalogue, bakery):
    strengths = {"wood": 100, "red": 100, "glass": 60, "boarded": 180, "steel": 400, "bars": 250}
    for style, hp in strengths.items():
        forms = {
            f"door_{style}": ([_door(style, 1, shift) for shift in WOBBLE], hp, "DoorBreaking"),
            f"door_{style}_side": ([_side_door(style, shift) for shift in WOBBLE], hp, "SideDoorBreaking"),
            f"door_{style}_double": ([_door(style, 2, shift) for shift in WOBBLE], 2 * hp, "BigDoorBreaking"),
        }
        if style in ("steel", "bars"):
            forms[f"gate_{style}"] = ([_door(style, 3, shift) for shift in WOBBLE], 3 * hp, "BigDoorBreaking")
        for name, (frames, health, effect) in forms.items():
            hit = [bakery.add("World", f"{name}_hit_{index}", frame) for index, frame in enumerate(frames)]
            bakery.animators.add(name, [animation("Rest", 1, "Loop", hit[-1:]), animation("Hit", 24, "Once", hit)])
            catalogue.add("Door", name, frames[-1], health, effect=effect, animator=name)
