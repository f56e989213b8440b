"""Chooses the tiles of the ground: edges and kerbs, road markings, variation and litter."""
from . import catalogue
from .plan import SIDES, beside

# A surface draws its edge over those of a lower rank. Floors that are not listed end square.
RANKS = {"street": 0, "pavement": 1, "plaza": 1, "grass": 2, "dirt": 3, "field": 3, "water": 4}
FLOOR_RANK = 5
CORNERS = {"ne": (1, -1), "nw": (-1, -1), "se": (1, 1), "sw": (-1, 1)}

# Tiles and decals that turn up by themselves, with the share of the surface's cells that each takes.
WEAR = {
    "street": {"street_crack": 0.025, "street_patch": 0.012, "street_manhole": 0.005},
    "pavement": {"pavement_crack": 0.04, "pavement_weeds": 0.03},
    "grass": {"grass_flowers": 0.04, "grass_stones": 0.02},
    "dirt": {"dirt_stones": 0.06},
    "water": {"water_lily": 0.05},
    "prison": {"prison_crack": 0.04, "prison_drain": 0.008},
    "roof": {"roof_vent": 0.04},
}
LITTER = {
    "street": {"decal_oil": 0.006, "decal_puddle": 0.008, "decal_litter": 0.008},
    "pavement": {"decal_litter": 0.02, "decal_leaves": 0.012},
    "plaza": {"decal_litter": 0.012, "decal_leaves": 0.012},
    "grass": {"decal_leaves": 0.012},
    "dirt": {"decal_puddle": 0.012, "decal_rubble": 0.008},
    "prison": {"decal_litter": 0.012, "decal_puddle": 0.005},
    "flesh": {"decal_bones": 0.03, "decal_slime": 0.03},
}


def rank(surface):
    return RANKS.get(surface, FLOOR_RANK)


def edge_of(plan, cell):
    """The edge tile of the cell and the surface that shows through it, or None in the open."""
    surface = plan.ground[cell]
    if f"{surface}_edge_n" not in catalogue.tile_ids():
        return None

    def lower(offsets):
        around = {side: plan.ground.get(beside(cell, offset), surface) for side, offset in offsets.items()}
        return {side: other for side, other in around.items() if rank(other) < rank(surface)}

    if sides := lower(SIDES):
        return f"{surface}_edge_{''.join(sides)}", max(sides.values(), key=rank)
    for corner, other in lower(CORNERS).items():
        return f"{surface}_inner_{corner}", other
    return None


def road_markings(plan):
    """A dashed middle line, which gives way to a crossing before each junction."""
    markings = {}
    for road in plan.roads:
        is_level = road.width > road.height
        axis, across = (0, "v") if is_level else (1, "h")
        others = [other for other in plan.roads if (other.width > other.height) != is_level]
        touching = set(road.grown(1, 1).cells())
        junctions = {cell[axis] for other in others for cell in touching.intersection(other.cells())}
        middle = road.y + road.height // 2 if is_level else road.x + road.width // 2
        for cell in road.cells():
            distance = min((abs(cell[axis] - junction) for junction in junctions), default=plan.area.width)
            if distance == 2:
                markings[cell] = f"street_crossing_{across}"
            elif distance > 3 and cell[1 - axis] == middle:
                markings[cell] = "street_dash_h" if is_level else "street_dash_v"
    return {cell: name for cell, name in markings.items() if plan.ground.get(cell) == "street"}


def draw(chance, shares, amount):
    return next((name for name, share in shares.items() if chance.random() < share * amount), None)


def ground_layers(plan):
    """Tile names by cell, for each of three layers from the bottom up."""
    base, edges, decals = {}, {}, {}
    details = road_markings(plan) | plan.details
    for cell, surface in plan.ground.items():
        chance = plan.random("ground", cell)
        edge = edge_of(plan, cell)
        if cell in details:
            base[cell] = details[cell]
        elif edge:
            edges[cell], beneath = edge
            base[cell] = chance.choice(catalogue.fills(beneath))
        else:
            base[cell] = draw(chance, WEAR.get(surface, {}), plan.clutter) or chance.choice(catalogue.fills(surface))
            if litter := draw(chance, LITTER.get(surface, {}), plan.clutter):
                decals[cell] = litter
    return {"Ground": base, "Edges": edges, "Decals": decals | plan.decals}
