"""A map while it is being sketched."""
import math
import random
from dataclasses import dataclass, field

from .lines import Rect

SIDES = {"n": (0, -1), "s": (0, 1), "e": (1, 0), "w": (-1, 0)}


def beside(cell, offset):
    return cell[0] + offset[0], cell[1] + offset[1]


def cell_of(point):
    return math.floor(point[0] + 0.5), math.floor(point[1] + 0.5)


def merged(base, overlay):
    if not (isinstance(base, dict) and isinstance(overlay, dict)):
        return overlay
    return base | {key: merged(base.get(key), value) for key, value in overlay.items()}


@dataclass
class Placed:
    """An object of the map: a point, or a rectangle from its top left corner. All in cells."""
    type: str
    x: float
    y: float
    width: float = 0
    height: float = 0
    name: str = ""
    # Of its own script, and further scripts by name. A text "@Name" refers to the object of that name.
    fields: dict = field(default_factory=dict)
    scripts: dict = field(default_factory=dict)
    is_hidden: bool = False


class Plan:
    def __init__(self):
        self.area = Rect(0, 0, 0, 0)
        self.seed = 1
        self.clutter = 1.0
        self.legend = {}
        # By cell.
        self.ground = {}
        self.details = {}
        self.decals = {}
        self.walls = {}
        self.doors = {}
        self.solid = set()
        self.opaque = set()
        # Cells that scattered props keep off.
        self.reserved = set()
        self.roads = []
        self.buildings = []
        self.scatters = []
        self.props = []
        self.objects = []
        self.map_fields = {}
        self.map_scripts = {}
        self.warnings = []

    def random(self, *purpose):
        """A generator of its own for each purpose, so that one change to a sketch does not reshuffle the rest."""
        return random.Random(repr((self.seed, purpose)))

    def world(self, point):
        """The middle of a cell in the game's units, which count upwards."""
        left, bottom = self.map_fields.get("Origin", (0, 0))
        return [left + point[0] + 0.5, bottom + self.area.height - point[1] - 0.5]

    def add(self, line, objects):
        """Adds objects with the options that every kind takes."""
        name, parent, include = line.option("name"), line.option("parent"), line.option("include")
        scripts = {}
        for index, goal in enumerate(filter(None, line.option("goal", "").split(","))):
            scripts["AddToGoal" + (f"#{index + 1}" if index else "")] = {"SubGoalId": goal}
        if chance := line.option("chance"):
            scripts["RandomActive"] = {"Probability": float(chance)}
        if line.flag("keep"):
            scripts["EntityConverter"] = {"Mode": "ConvertAndKeep"}
        scripts = merged(scripts, line.scripts())
        is_hidden = line.flag("hidden")

        for placed in objects:
            if name and placed.type in ("DeployStaticUnit", "DeployDoor"):
                placed.fields["AssetGuid"] = placed.name
            placed.name = name or placed.name
            placed.scripts = merged(placed.scripts, scripts)
            placed.is_hidden = is_hidden
            if parent:
                placed.fields["Parent"] = "@" + parent
            if include:
                placed.fields["Include"] = include
            self.objects.append(placed)

    def at(self, kind, point, **details):
        """An object in the middle of a cell, which stays free."""
        self.reserved.add(cell_of(point))
        return Placed(kind, point[0] + 0.5, point[1] + 0.5, **details)
