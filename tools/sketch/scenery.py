"""The commands that lay ground and put up walls, doors and props."""
from . import catalogue
from .catalogue import HUMAN_TEAM
from .lines import Rect, numbers
from .plan import SIDES, Placed, beside, cell_of

LEGEND = {".": ["grass"], ":": ["dirt"], "=": ["street"], "-": ["pavement"], "+": ["plaza"], "~": ["water"],
          '"': ["field"], "_": ["wood"], "#": ["wall_brick"], "H": ["wall_hedge"], "F": ["fence_picket"],
          "D": ["door_wood"], "T": ["tree_oak,tree_small,tree_teal"], "P": ["tree_pine,tree_pine_small"],
          "b": ["bush,bush_small,bush_berries"]}
UNWALKABLE_GROUND = ("water", "roof", "redroof", "slateroof", "walltop", "brick", "concrete", "plaster")
# Something small stands a little inside its cell, not on the line between two.
SMALL_PROP_INSET = 0.2
# Nobody could be seen or reached in a closed pocket of fewer cells.
SMALLEST_REGION = 12


def size(plan, line):
    plan.area = Rect(0, 0, *line.size())
    plan.ground = dict.fromkeys(plan.area.cells())
    plan.seed = int(line.option("seed", 1))
    plan.clutter = float(line.option("clutter", 1))
    if origin := line.option("origin"):
        column, row = numbers(origin)
        plan.map_fields["Origin"] = [-column, row + 1 - plan.area.height]
    plan.legend = dict(LEGEND)
    lay(plan, line.word("the ground"), plan.area.cells())


def lay(plan, surface, cells):
    if not catalogue.fills(surface):
        raise ValueError(f'there is no ground "{surface}"')
    for cell in cells:
        if cell in plan.ground:
            plan.ground[cell] = surface
            plan.details.pop(cell, None)


def fill(plan, line):
    surface, is_round = line.word("the ground"), line.flag("round")
    for rect in line.rects():
        lay(plan, surface, [cell for cell in rect.cells() if not is_round or is_in_oval(cell, rect)])


def is_in_oval(cell, rect):
    across = 2 * (cell[0] + 0.5 - rect.x) / rect.width - 1
    down = 2 * (cell[1] + 0.5 - rect.y) / rect.height - 1
    return across ** 2 + down ** 2 <= 1


def road(plan, line):
    kerb = int(line.option("kerb", 2))
    for rect in line.rects():
        verge = rect.grown(0, kerb) if rect.width > rect.height else rect.grown(kerb, 0)
        lay(plan, "pavement", [cell for cell in verge.cells() if plan.ground.get(cell) != "street"])
        lay(plan, "street", rect.cells())
        plan.roads.append(rect)


def tile(plan, line):
    name = line.word("a tile")
    if name not in catalogue.tile_ids():
        raise ValueError(f'there is no tile "{name}"')
    for rect in line.rects():
        put(plan, name, rect.cells())


def raise_wall(plan, kind, cells):
    if kind not in catalogue.WALLS:
        raise ValueError(f'"{kind}" is none of {" ".join(catalogue.WALLS)}')
    plan.walls.update({cell: kind for cell in cells if cell in plan.ground and cell not in plan.doors})


def wall(plan, line):
    kind = line.word("a wall")
    for rect in line.rects():
        raise_wall(plan, kind, rect.outline())


def gap(plan, line):
    for rect in line.rects():
        for cell in rect.cells():
            plan.walls.pop(cell, None)


def block(plan, line):
    is_opaque = line.flag("opaque")
    for rect in line.rects():
        plan.solid.update(rect.cells())
        if is_opaque:
            plan.opaque.update(rect.cells())


def hang_door(plan, kind, cell):
    rect = Rect(*cell, catalogue.door_width(kind))
    placed = Placed("DeployDoor", *rect, name=kind)
    for covered in rect.cells():
        plan.walls.pop(covered, None)
        plan.doors[covered] = placed
    plan.reserved.update(rect.grown(1, 1).cells())
    return placed


def door(plan, line):
    kind = line.word("a door")
    plan.add(line, [hang_door(plan, kind, cell_of(point)) for point in line.points()])


def stand(plan, name, point, blocks=True):
    """`point` is the leftmost cell of the row that the prop stands on."""
    width, depth, blocks_sight = catalogue.footprint(name)
    x, y = cell_of(point)
    cells = Rect(x, y - max(depth, 1) + 1, width, max(depth, 1)).cells()
    plan.reserved.update(cells)
    if blocks and depth:
        plan.solid.update(cells)
        if blocks_sight:
            plan.opaque.update(cells)
    inset = SMALL_PROP_INSET if depth <= 1 else 0
    return Placed("DeployStaticUnit", point[0] + width / 2, point[1] + 1 - inset, name=name)


def choose(plan, names, point):
    return plan.random("choice", point).choice(names.split(","))


def prop(plan, line):
    names = line.word("a prop")
    # Paths must lead to what is to be attacked, and a prop that may be absent must leave no invisible wall.
    blocks = not (line.flag("free") or line.mentions("goal", "chance", "hidden", "parent"))
    fields = {"Scale": [-1, 1]} if line.flag("flip") else {}
    if team := line.option("team", HUMAN_TEAM if line.mentions("goal") else None):
        fields["TeamId"] = int(team)
    if z_offset := line.option("z"):
        fields["ZOffset"] = float(z_offset)
    props = [stand(plan, choose(plan, names, point), point, blocks) for point in line.points()]
    for placed in props:
        placed.fields.update(fields)
        if not blocks:
            width = catalogue.footprint(placed.name).width
            placed.fields["Bounds"] = [width, 1]
    plan.add(line, props)


def scatter(plan, line):
    names = line.word("props").split(",")
    cells = [cell for rect in line.rects() for cell in rect.cells()]
    surfaces = line.option("on", "grass").split(",")
    plan.scatters.append((names, cells, int(line.required("count")), surfaces, line.flag("dense")))


def key(plan, line):
    """The character stands in quotes, as in: key 'W' prison wall_prison"""
    character = line.word("a character in single quotes").strip("'")
    plan.legend[character] = [line.word()]
    while line.has_word():
        plan.legend[character].append(line.word())


def grid(plan, line):
    corners = line.points() if line.has_word() else [(0, 0)]
    marks = [((x, y), mark) for y, row in enumerate(line.rows) for x, mark in enumerate(row) if mark != " "]
    for corner in corners:
        for offset, mark in marks:
            if mark not in plan.legend:
                raise ValueError(f'row {offset[1]} has "{mark}", which no key explains')
            for name in plan.legend[mark]:
                put(plan, name, [beside(cell_of(corner), offset)])


def put(plan, name, cells):
    """Puts down whatever the name stands for."""
    if catalogue.fills(name):
        lay(plan, name, cells)
    elif name in catalogue.tile_ids():
        (plan.decals if name.startswith("decal_") else plan.details).update(dict.fromkeys(cells, name))
    elif name in catalogue.WALLS:
        raise_wall(plan, name, cells)
    elif name.startswith(("door_", "gate_")):
        plan.objects += [hang_door(plan, name, cell) for cell in cells if cell not in plan.doors]
    else:
        plan.props += [stand(plan, choose(plan, name, cell), cell) for cell in cells]


def finish(plan):
    plan.solid.update(cell for cell, surface in plan.ground.items() if surface in UNWALKABLE_GROUND)
    plan.solid.update(plan.walls)
    plan.opaque.update(cell for cell, kind in plan.walls.items() if kind not in catalogue.SEE_THROUGH_WALLS)
    for cell, kind in sorted(plan.walls.items()):
        plan.props += [Placed("DeployStaticUnit", cell[0] + 0.5, cell[1] + 1, name=kind + piece)
                       for piece in wall_pieces(plan, cell)]
    turn_side_doors(plan)
    for building, outline in plan.buildings:
        doors = {id(plan.doors[cell]): plan.doors[cell] for cell in outline if cell in plan.doors}
        building.fields["Doors"] = list(doors.values())
        building.fields["IsOpen"] = any(cell not in plan.solid and cell not in plan.doors for cell in outline)
    for index, request in enumerate(plan.scatters):
        scatter_props(plan, plan.random("scatter", index), *request)
    seal_pockets(plan)


def joined_sides(plan, cell):
    """A wall that runs on through the cell grows no stub towards a wall of another kind."""
    around = {side: beside(cell, offset) for side, offset in SIDES.items()}
    joined = {side for side, other in around.items() if other in plan.walls or other in plan.doors}
    alike = {side for side in joined if plan.walls.get(around[side]) in (None, plan.walls.get(cell))}
    return alike if alike in ({"n", "s"}, {"e", "w"}) else joined


def wall_pieces(plan, cell):
    """A piece that joins the north reaches up to the wall in the cell above it."""
    sides = joined_sides(plan, cell)
    across = sides & {"e", "w"}
    if not sides & {"n", "s"}:
        return [""]
    if not across:
        return ["_side"]
    if len(across) == 2:
        return ["_side", ""] if "n" in sides else [""]
    return ["_" + ("s" if "n" in sides else "n") + ("w" if "e" in across else "e")]


def turn_side_doors(plan):
    for cell, placed in plan.doors.items():
        sides = joined_sides(plan, cell)
        kind = placed.fields.get("AssetGuid", placed.name)
        if placed.width == 1 and sides and not sides & {"e", "w"} and not kind.endswith("_side"):
            placed.fields["AssetGuid"] = kind + "_side"


def scatter_props(plan, chance, names, cells, count, surfaces, is_dense):
    """Unless they are dense, props keep a cell away from all that blocks, and so close no way."""
    margin = 0 if is_dense else 1
    for x, y in chance.sample(cells, len(cells)):
        if count == 0:
            return
        name = chance.choice(names)
        width, depth, _ = catalogue.footprint(name)
        rect = Rect(x, y - max(depth, 1) + 1, width, max(depth, 1))
        if any(plan.ground.get(cell) not in surfaces or cell in plan.reserved for cell in rect.cells()):
            continue
        if "water" in surfaces or plan.solid.isdisjoint(rect.grown(margin, margin).cells()):
            plan.props.append(stand(plan, name, (x + chance.uniform(-0.25, 0.25), y - chance.uniform(0, 0.3))))
            count -= 1


def seal_pockets(plan):
    unvisited = plan.ground.keys() - plan.solid
    regions = []
    while unvisited:
        region = [min(unvisited)]
        unvisited.remove(region[0])
        for cell in region:
            neighbours = [beside(cell, offset) for offset in SIDES.values() if beside(cell, offset) in unvisited]
            unvisited.difference_update(neighbours)
            region += neighbours
        regions.append(region)

    for region in sorted(regions, key=len)[:-1]:
        if len(region) < SMALLEST_REGION:
            plan.solid.update(region)
        else:
            plan.warnings.append(f"no way leads to the {len(region)} cells around {region[0][0]},{region[0][1]}")


COMMANDS = {command.__name__: command
            for command in (size, fill, road, tile, wall, gap, block, door, prop, scatter, key, grid)}
